// The reader's entry point: one instance at a time, the main window on the Win32 host, and the
// message loop until the user confirms the exit.
#include <windows.h>

#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "win32/system/StringTableTextTable.h"
#include "win32/system/Win32CodePage.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32InstanceLock.h"
#include "win32/system/Win32MessageBox.h"
#include "win32/system/Win32ScreenMetrics.h"
#include "reader/Form1.h"

using namespace zelvani;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    win32::Win32MessageBox messages;

    // Held until the program ends: a later start finds it and leaves the running one alone.
    const win32::Win32InstanceLock lock(L"Local\\Zelvani.Reader.Running");
    if (lock.PreviousInstanceRunning()) {
        messages.Show(u"程序已在运行中", u"提示", platform::MessageButtons::Ok, platform::MessageIcon::None);
        return 0;
    }

    const win32::Win32ScreenMetrics screen;
    const win32::StringTableTextTable texts(instance);
    const win32::Win32CodePage936 codePage;
    const content::ContentCodec codec(content::ContentPassPhrase(), messages, codePage);
    const reader::ReaderServices services{messages, screen, texts, codec, codePage};

    win32::Win32FormsHost host(instance, instance, screen);
    reader::Form1 form(services);
    form.AttachHost(&host);
    messages.SetOwner(host.WindowOf(form));
    form.FireLoad();
    form.Show();
    return host.Run();
}
