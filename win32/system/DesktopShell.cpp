#include "win32/system/DesktopShell.h"

#include <windows.h>
// Before the shell's interfaces: its ShellExecute macro then names their method alike.
#include <shellapi.h>
#include <exdisp.h>
#include <oleauto.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <string>
#include <utility>

#include "win32/system/ComApartment.h"

namespace zelvani::win32 {

namespace {

// One reference to a COM object, released when it goes.
template <class Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { Reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Where a call puts the reference it hands over.
    Interface** Out() {
        Reset();
        return &object_;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }
    // The same object through another of its interfaces.
    template <class Other>
    bool As(ComRef<Other>& other) const {
        return object_ && SUCCEEDED(object_->QueryInterface(__uuidof(Other), other.OutVoid()));
    }
    void Reset() {
        if (object_) std::exchange(object_, nullptr)->Release();
    }

private:
    Interface* object_ = nullptr;
};

// A variant that clears what it holds when it goes.
class Variant {
public:
    Variant() { VariantInit(&value_); }
    explicit Variant(int number) : Variant() {
        V_VT(&value_) = VT_I4;
        V_I4(&value_) = number;
    }
    ~Variant() { VariantClear(&value_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    VARIANT* Pointer() { return &value_; }
    VARIANT Get() const { return value_; }

private:
    VARIANT value_;
};

class Bstr {
public:
    explicit Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    explicit operator bool() const { return text_ != nullptr; }
    BSTR Get() const { return text_; }

private:
    BSTR text_;
};

// The shell's automation object of the desktop window's view: the desktop among the shell's
// windows, its browser, the view it shows, and that view's application object.
bool DesktopShellDispatch(ComRef<IShellDispatch2>& shell) {
    ComRef<IShellWindows> windows;
    if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, __uuidof(IShellWindows),
                                windows.OutVoid())))
        return false;
    Variant desktop(CSIDL_DESKTOP);
    Variant noRoot;
    LONG window = 0;
    ComRef<IDispatch> found;
    // S_FALSE (nothing found) succeeds too; then nothing is handed over.
    if (windows->FindWindowSW(desktop.Pointer(), noRoot.Pointer(), SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, found.Out()) != S_OK ||
        !found)
        return false;
    ComRef<IServiceProvider> services;
    ComRef<IShellBrowser> browser;
    if (!found.As(services) ||
        FAILED(services->QueryService(SID_STopLevelBrowser, __uuidof(IShellBrowser), browser.OutVoid())))
        return false;
    ComRef<IShellView> view;
    ComRef<IDispatch> background;
    if (FAILED(browser->QueryActiveShellView(view.Out())) || !view ||
        FAILED(view->GetItemObject(SVGIO_BACKGROUND, __uuidof(IDispatch), background.OutVoid())))
        return false;
    ComRef<IShellFolderViewDual> folderView;
    ComRef<IDispatch> application;
    if (!background.As(folderView) || FAILED(folderView->get_Application(application.Out())) || !application)
        return false;
    return application.As(shell);
}

}  // namespace

bool StartThroughDesktopShell(std::wstring_view path, int show) {
    const ComApartment com;
    ComRef<IShellDispatch2> shell;
    if (!DesktopShellDispatch(shell)) return false;
    const Bstr file(path);
    if (!file) return false;
    // The program alone: no arguments, no folder of its own, the shell's default operation.
    Variant none;
    Variant showCommand(show);
    return SUCCEEDED(shell->ShellExecute(file.Get(), none.Get(), none.Get(), none.Get(), showCommand.Get()));
}

}  // namespace zelvani::win32
