// The installer's entry point: the wizard window on the Win32 host and the message loop.
#include <windows.h>

#include "installer/Form1.h"
#include "win32/system/Win32CommonDialogs.h"
#include "win32/system/Win32CustomResources.h"
#include "win32/system/Win32FileSystem.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32MessageBox.h"
#include "win32/system/Win32ProcessStarter.h"
#include "win32/system/Win32ProgramEnd.h"
#include "win32/system/Win32ScreenMetrics.h"
#include "win32/system/Win32ShortcutMaker.h"

using namespace zelvani;

namespace {

// Pending events go through the host, which knows the installer's windows.
class HostEvents final : public platform::EventPump {
public:
    // Adapts the host's pending-event processing to the EventPump the installer's services expect;
    // it holds the host by reference, so the host must outlive it.
    explicit HostEvents(win32::Win32FormsHost& host) : host_(host) {}
    void ProcessPending() override { host_.ProcessPending(); }

private:
    win32::Win32FormsHost& host_;
};

}  // namespace

// Every service is a local of this frame and InstallerServices holds only references, so they stay
// valid while host.Run keeps the program here.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    win32::Win32MessageBox messages;
    win32::Win32FileSystem files;
    const win32::Win32CustomResources resources;
    win32::Win32ShortcutMaker shortcuts;
    win32::Win32ProcessStarter processes;
    win32::Win32CommonDialogs dialogs;
    win32::Win32ProgramEnd end;
    const win32::Win32ScreenMetrics screen;
    win32::Win32FormsHost host(instance, instance, screen);
    HostEvents events(host);
    const installer::InstallerServices services{messages, files, resources, shortcuts, processes, dialogs, events, end};

    installer::Form1 form(services);
    form.AttachHost(&host);
    form.hWnd = reinterpret_cast<platform::WindowHandle>(host.WindowOf(form));
    // Message boxes get the wizard's window as their owner.
    messages.SetOwner(host.WindowOf(form));
    // Load fills the pages before Show makes the window visible; the result of host.Run becomes
    // the exit code.
    form.FireLoad();
    form.Show();
    return host.Run();
}
