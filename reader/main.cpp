// The reader's entry point. Its windows are not built yet: this start-up shows what exists, the
// content store, by displaying the introduction text read from the program's own string table.
#include <windows.h>

#include <string>

#include "content/TextNumbers.h"
#include "platform/win32/StringTableTextTable.h"

namespace {

constexpr wchar_t kWindowClass[] = L"ZelvaniPreview";
HWND g_textBox = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (g_textBox) MoveWindow(g_textBox, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const zelvani::platform::win32::StringTableTextTable table(instance);
    std::u16string text = u"（此版本只有内容库：阅读界面尚在制作中。以下是软件介绍。）\r\n\r\n";
    text += table.Fetch(zelvani::content::kIntroductionText).value_or(u"（找不到软件介绍）");

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);

    const int width = 1024, height = 768;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    HWND window = CreateWindowW(kWindowClass, L"Zelvani", WS_OVERLAPPEDWINDOW, left, top, width, height, nullptr,
                                nullptr, instance, nullptr);
    g_textBox = CreateWindowW(L"EDIT", reinterpret_cast<const wchar_t*>(text.c_str()),
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
                              width, height, window, nullptr, instance, nullptr);
    HFONT font = CreateFontW(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    SendMessageW(g_textBox, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
