/*
 * Creates a desktop shortcut by driving the script host's shell object late-bound through
 * IDispatch. Automation owns one IDispatch reference and wraps Invoke with helpers that expect
 * back an object, a text, or nothing. TextArgument owns a BSTR variant for as long as a call needs
 * it. CreateOnDesktop runs these in order: the shell, its SpecialFolders, the Desktop item,
 * CreateShortcut on that path plus the name, then a TargetPath put and Save. It returns false at
 * the first step that fails.
 */
#include "win32/system/Win32ShortcutMaker.h"

#include <windows.h>
#include <oleauto.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "win32/system/ComApartment.h"

namespace zelvani::win32 {

namespace {

// An automation object held for one operation.
class Automation {
public:
    // Takes over a reference the caller already holds; it is released once here and never
    // AddRef'd.
    explicit Automation(IDispatch* object = nullptr) : object_(object) {}
    ~Automation() {
        if (object_) object_->Release();
    }
    // The source is left empty so that the reference is released only once.
    Automation(Automation&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    Automation(const Automation&) = delete;
    Automation& operator=(const Automation&) = delete;

    explicit operator bool() const { return object_ != nullptr; }

    // Calls a member by name with positional arguments (given in order, first first); the
    // result, or nothing when the call failed.
    std::optional<VARIANT> Invoke(const wchar_t* name, WORD kind, std::initializer_list<VARIANT> arguments) {
        DISPID member = 0;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        // The name is resolved to a DISPID on every call; an unknown name fails before Invoke is
        // reached.
        if (FAILED(object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member))) return std::nullopt;
        // IDispatch takes its arguments last first.
        VARIANT reversed[4];
        UINT count = 0;
        // At most four arguments are copied, last first: given {a, b}, reversed holds b then a.
        for (auto it = std::rbegin(arguments); it != std::rend(arguments) && count < 4; ++it) reversed[count++] = *it;
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{count ? reversed : nullptr, nullptr, count, 0};
        // A property put must name its single argument DISPID_PROPERTYPUT or IDispatch rejects the
        // call.
        if (kind == DISPATCH_PROPERTYPUT) {
            parameters.rgdispidNamedArgs = &putId;
            parameters.cNamedArgs = 1;
        }
        VARIANT result;
        VariantInit(&result);
        // A put passes no result variant, so result stays VT_EMPTY and clearing it later does
        // nothing.
        if (FAILED(object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                   kind == DISPATCH_PROPERTYPUT ? nullptr : &result, nullptr, nullptr)))
            return std::nullopt;
        return result;
    }

    // A call whose result is an object.
    Automation Object(const wchar_t* name, WORD kind, std::initializer_list<VARIANT> arguments) {
        std::optional<VARIANT> result = Invoke(name, kind, arguments);
        if (!result) return Automation();
        // A non-object result is cleared so that whatever it held is freed.
        if (V_VT(&*result) != VT_DISPATCH) {
            VariantClear(&*result);
            return Automation();
        }
        return Automation(V_DISPATCH(&*result));  // takes over the result's reference
    }

    // A call whose result is a text.
    std::optional<std::wstring> Text(const wchar_t* name, WORD kind, std::initializer_list<VARIANT> arguments) {
        std::optional<VARIANT> result = Invoke(name, kind, arguments);
        if (!result) return std::nullopt;
        std::optional<std::wstring> text;
        // The length comes from SysStringLen, so embedded NULs are kept.
        if (V_VT(&*result) == VT_BSTR) text = std::wstring(V_BSTR(&*result), SysStringLen(V_BSTR(&*result)));
        // Cleared whether or not it held text, which frees the BSTR after it has been copied.
        VariantClear(&*result);
        return text;
    }

    // Succeeds whenever the call did, whatever it returned; the result is thrown away.
    bool Call(const wchar_t* name, WORD kind, std::initializer_list<VARIANT> arguments) {
        std::optional<VARIANT> result = Invoke(name, kind, arguments);
        if (!result) return false;
        VariantClear(&*result);
        return true;
    }

private:
    IDispatch* object_;
};

// A text argument; the string is freed when the holder goes.
class TextArgument {
public:
    explicit TextArgument(const std::wstring& text) {
        VariantInit(&variant_);
        V_VT(&variant_) = VT_BSTR;
        // A failed allocation leaves a null BSTR, which Valid reports.
        V_BSTR(&variant_) = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
    ~TextArgument() { VariantClear(&variant_); }
    TextArgument(const TextArgument&) = delete;
    TextArgument& operator=(const TextArgument&) = delete;

    bool Valid() const { return V_BSTR(&variant_) != nullptr; }
    const VARIANT& Get() const { return variant_; }

private:
    VARIANT variant_;
};

}  // namespace

bool Win32ShortcutMaker::CreateOnDesktop(std::u16string_view shortcutName, std::u16string_view target) {
    // COM stays initialised for the whole call; the objects below are declared after it, so each
    // is released before it goes.
    ComApartment com;
    CLSID shellClass;
    // The shell class is looked up by its ProgID and fails if that is not registered.
    if (FAILED(CLSIDFromProgID(L"Wscript.Shell", &shellClass))) return false;
    IDispatch* created = nullptr;
    if (FAILED(CoCreateInstance(shellClass, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(&created))))
        return false;
    Automation shell(created);

    Automation folders = shell.Object(L"SpecialFolders", DISPATCH_PROPERTYGET, {});
    if (!folders) return false;
    const TextArgument desktopName(L"Desktop");
    if (!desktopName.Valid()) return false;
    const std::optional<std::wstring> desktop =
        folders.Text(L"Item", DISPATCH_METHOD | DISPATCH_PROPERTYGET, {desktopName.Get()});
    if (!desktop) return false;

    // For example, a desktop of D:\Desk and the name App.lnk give D:\Desk\App.lnk.
    const TextArgument linkPath(*desktop + L"\\" + std::wstring(shortcutName.begin(), shortcutName.end()));
    if (!linkPath.Valid()) return false;
    Automation shortcut = shell.Object(L"CreateShortcut", DISPATCH_METHOD, {linkPath.Get()});
    if (!shortcut) return false;

    const TextArgument targetPath(std::wstring(target.begin(), target.end()));
    if (!targetPath.Valid()) return false;
    // Setting TargetPath changes only the object; the .lnk file is written by Save.
    if (!shortcut.Call(L"TargetPath", DISPATCH_PROPERTYPUT, {targetPath.Get()})) return false;
    return shortcut.Call(L"Save", DISPATCH_METHOD, {});
}

}  // namespace zelvani::win32
