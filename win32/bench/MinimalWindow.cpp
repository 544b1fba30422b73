// The yardstick of the start-up benchmark: the least a Win32 program does to show a painted
// 1024 × 768 window and wait for input. The reader's start is measured against it.
#include <windows.h>

namespace {

// Paints the client area on WM_PAINT and ends the message loop when the window is destroyed; every
// other message goes to the default procedure.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        // The brush is made and deleted within each paint.
        HBRUSH background = CreateSolidBrush(RGB(0xF4, 0xEE, 0xDC));
        FillRect(dc, &client, background);
        DeleteObject(background);
        SetBkMode(dc, TRANSPARENT);
        static const wchar_t kText[] = L"Zelvani";
        // ARRAYSIZE counts the terminating null, so one is taken off.
        TextOutW(dc, 40, 40, kText, static_cast<int>(ARRAYSIZE(kText) - 1));
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        // Posting quit makes GetMessageW return 0, which ends the loop in wWinMain.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"ZelvaniStartupMinimal";
    if (!RegisterClassW(&windowClass)) return 1;
    // Centres the 1024 × 768 window on the primary screen; for example, a 1920 × 1080 screen gives
    // left 448 and top 156.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - 1024) / 2, top = (GetSystemMetrics(SM_CYSCREEN) - 768) / 2;
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Zelvani", WS_OVERLAPPEDWINDOW, left, top, 1024, 768,
                                  nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, show);
    // UpdateWindow sends WM_PAINT at once, so the window is painted before the loop waits for
    // input.
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns -1 on error, so testing for > 0 also leaves the loop on failure.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
