// Both programs as built carry their maker, product, description and version where the system
// reads them (the version resource), and their manifests name the Windows versions they support.
#include <gtest/gtest.h>

#include <cstring>
#include <windows.h>

#include <string>
#include <vector>

#include "ZelvaniVersion.h"
#include "ProgramManifest.h"

namespace zelvani {
namespace {

using testing::ManifestOf;

// One built program with the FileDescription and OriginalFilename its version resource must carry.
struct Program {
    const char* path;
    const wchar_t* description;
    const wchar_t* originalName;
};

const Program kPrograms[] = {
    {ZELVANI_READER_EXE, L"Zelvani 育儿读本", L"Zelvani.exe"},
    {ZELVANI_SETUP_EXE, L"Zelvani 育儿读本安装程序", L"ZelvaniSetup.exe"},
};

// Converts UTF-8 to a wide string in two calls: the first, with no buffer, returns the length
// including the terminating null because the input length is -1. For "1.2" that is 4, and the
// resize drops the null to leave 3. A failed conversion gives length 0 and an empty string.
std::wstring Wide(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<size_t>(length > 0 ? length - 1 : 0));
    return wide;
}

// Holds a copy of a file's whole version resource; Fixed, Translations and Text each query it
// through VerQueryValueW.
class VersionBlock {
public:
    explicit VersionBlock(const char* path) {
        const std::wstring file = Wide(path);
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
        // Size 0 means no resource or an unreadable file; data_ stays empty and Present reports
        // false.
        if (size == 0) return;
        data_.resize(size);
        // A failed read empties the buffer again, so Present never reports a half-filled block.
        if (!GetFileVersionInfoW(file.c_str(), 0, size, data_.data())) data_.clear();
    }
    bool Present() const { return !data_.empty(); }

    // The root query "\" yields the fixed part; null when it is absent or shorter than
    // VS_FIXEDFILEINFO.
    const VS_FIXEDFILEINFO* Fixed() {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return nullptr;
        return static_cast<const VS_FIXEDFILEINFO*>(value);
    }
    // Each DWORD is one language and code page pair, the language in the low word; the pair count
    // is the byte length over 4.
    std::vector<DWORD> Translations() {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length)) return {};
        const auto* pairs = static_cast<const DWORD*>(value);
        return std::vector<DWORD>(pairs, pairs + length / sizeof(DWORD));
    }
    // The text of NAME in the Chinese (PRC), Unicode block; "<none>" when it is missing.
    std::wstring Text(const wchar_t* name) {
        // The key is the language 0x0804 and code page 1200 (0x04b0) in hex, the same pair
        // Translations must report.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data_.data(), query.c_str(), &value, &length) || !value) return L"<none>";
        // Copies the value up to its terminating null.
        return std::wstring(static_cast<const wchar_t*>(value));
    }

private:
    // Pointers that VerQueryValueW returns point into this buffer, so they live only as long as
    // the block.
    std::vector<uint8_t> data_;
};

TEST(VersionResource, BothProgramsNameTheirMakerProductDescriptionAndTheBuildsVersion) {
    const std::wstring version = Wide(ZELVANI_VERSION_TEXT);
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.path);
        VersionBlock block(program.path);
        ASSERT_TRUE(block.Present()) << "no version resource";

        const VS_FIXEDFILEINFO* fixed = block.Fixed();
        ASSERT_NE(fixed, nullptr);
        // The signature every VS_FIXEDFILEINFO carries; a different value means the block is not
        // one.
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        const DWORD high = MAKELONG(ZELVANI_VERSION_MINOR, ZELVANI_VERSION_MAJOR);
        const DWORD low = MAKELONG(ZELVANI_VERSION_BUILD, ZELVANI_VERSION_PATCH);
        EXPECT_EQ(fixed->dwFileVersionMS, high);
        EXPECT_EQ(fixed->dwFileVersionLS, low);
        EXPECT_EQ(fixed->dwProductVersionMS, high);
        EXPECT_EQ(fixed->dwProductVersionLS, low);
        // Both programs must be marked as applications, not libraries or drivers.
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

        // Chinese (PRC), strings in Unicode.
        EXPECT_EQ(block.Translations(), std::vector<DWORD>{MAKELONG(0x0804, 1200)});

        EXPECT_EQ(block.Text(L"CompanyName"), L"泽瓦尼教育");
        EXPECT_EQ(block.Text(L"ProductName"), L"Zelvani");
        EXPECT_EQ(block.Text(L"FileDescription"), program.description);
        EXPECT_EQ(block.Text(L"OriginalFilename"), program.originalName);
        EXPECT_EQ(block.Text(L"FileVersion"), version);
        EXPECT_EQ(block.Text(L"ProductVersion"), version);
        // The year comes from the build's own definition, so the text follows it without edits
        // here.
        EXPECT_EQ(block.Text(L"LegalCopyright"), L"版权所有 (C) " + Wide(ZELVANI_COPYRIGHT_YEAR) + L" 泽瓦尼教育");
    }
}

TEST(VersionResource, BothManifestsDeclareWindows7To11AndTheBuildsVersion) {
    const char* const kSupported[] = {
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
    };
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.path);
        const std::string manifest = ManifestOf(program.path);
        ASSERT_FALSE(manifest.empty()) << "no manifest";
        EXPECT_NE(manifest.find("<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">"),
                  std::string::npos);
        for (const char* id : kSupported) {
            // Each element is matched as exact text, self-closing with no blank before "/>", so
            // spacing in the manifest matters.
            EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + id + "\"/>"), std::string::npos) << id;
        }
        // The version and the architecture must stand next to each other, in this order, separated
        // by one blank.
        const std::string identity = "version=\"" + std::string(ZELVANI_VERSION_TEXT) + "\" processorArchitecture=\"amd64\"";
        EXPECT_NE(manifest.find(identity), std::string::npos) << "the program's own identity lacks the version";
    }
}

// Both programs are laid out for 96 DPI: not DPI-aware, with GDI scaling asked for in the 2017
// settings' namespace; and the system's own manifest reader takes each manifest whole.
TEST(VersionResource, BothManifestsAreNotDpiAwareAndAskForGdiScaling) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.path);
        const std::string manifest = ManifestOf(program.path);
        ASSERT_FALSE(manifest.empty()) << "no manifest";
        const std::string settings2005 = "<asmv3:windowsSettings xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">";
        const std::string settings2017 = "<asmv3:windowsSettings xmlns=\"http://schemas.microsoft.com/SMI/2017/WindowsSettings\">";
        const size_t at2005 = manifest.find(settings2005);
        const size_t at2017 = manifest.find(settings2017);
        ASSERT_NE(at2005, std::string::npos);
        ASSERT_NE(at2017, std::string::npos);
        // A setting that is missing gives npos: the EXPECT_GT below still holds, but the EXPECT_LT
        // fails.
        const size_t dpiAware = manifest.find("<dpiAware>false</dpiAware>");
        const size_t gdiScaling = manifest.find("<gdiScaling>true</gdiScaling>");
        // Each setting inside its own namespace's element.
        EXPECT_GT(dpiAware, at2005);
        // The end of the element is the first closing tag after its start, so a setting found
        // after it lies outside.
        EXPECT_LT(dpiAware, manifest.find("</asmv3:windowsSettings>", at2005));
        EXPECT_GT(gdiScaling, at2017);
        EXPECT_LT(gdiScaling, manifest.find("</asmv3:windowsSettings>", at2017));

        const std::wstring path(program.path, program.path + std::strlen(program.path));
        ACTCTXW context{};
        context.cbSize = sizeof context;
        // Resource 1 is the manifest the system uses for a program; building an activation context
        // from it makes the system parse the manifest whole.
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = path.c_str();
        context.lpResourceName = MAKEINTRESOURCEW(1);
        HANDLE made = CreateActCtxW(&context);
        EXPECT_NE(made, INVALID_HANDLE_VALUE) << "the system refuses the manifest, error " << GetLastError();
        // Only a context that was made is released.
        if (made != INVALID_HANDLE_VALUE) ReleaseActCtx(made);
    }
}

}  // namespace
}  // namespace zelvani
