// The installer's entry point: the wizard window on the Win32 host and the message loop.
#include <windows.h>

#include "installer/Form1.h"
#include "platform/win32/Win32CommonDialogs.h"
#include "platform/win32/Win32CustomResources.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32FormsHost.h"
#include "platform/win32/Win32MessageBox.h"
#include "platform/win32/Win32ProcessStarter.h"
#include "platform/win32/Win32ProgramEnd.h"
#include "platform/win32/Win32ScreenMetrics.h"
#include "platform/win32/Win32ShortcutMaker.h"

using namespace zelvani;

namespace {

// Pending events go through the host, which knows the installer's windows.
class HostEvents final : public platform::EventPump {
public:
    explicit HostEvents(platform::win32::Win32FormsHost& host) : host_(host) {}
    void ProcessPending() override { host_.ProcessPending(); }

private:
    platform::win32::Win32FormsHost& host_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    platform::win32::Win32MessageBox messages;
    platform::win32::Win32FileSystem files;
    const platform::win32::Win32CustomResources resources;
    platform::win32::Win32ShortcutMaker shortcuts;
    platform::win32::Win32ProcessStarter processes;
    platform::win32::Win32CommonDialogs dialogs;
    platform::win32::Win32ProgramEnd end;
    const platform::win32::Win32ScreenMetrics screen;
    platform::win32::Win32FormsHost host(instance, instance, screen);
    HostEvents events(host);
    const installer::InstallerServices services{messages, files, resources, shortcuts, processes, dialogs, events, end};

    installer::Form1 form(services);
    form.AttachHost(&host);
    form.hWnd = reinterpret_cast<platform::WindowHandle>(host.WindowOf(form));
    messages.SetOwner(host.WindowOf(form));
    form.FireLoad();
    form.Show();
    return host.Run();
}
