#include "installer/Class1.h"

namespace zelvani::installer {

namespace {

// Only file-system folders can be confirmed in the folder browser.
constexpr uint32_t kReturnOnlyFileSystemFolders = 1;
// The file dialogs' name buffers, terminator included. They start empty: a buffer of blanks
// would be taken as an initial file name of blanks, which the dialog then refuses.
constexpr uint32_t kNameBufferSize = 255;
// The custom colours start as empty white slots, as the colour dialog shows unused ones.
constexpr uint32_t kInitialCustomColour = 0x00FFFFFF;

std::u16string UpToFirstNul(std::u16string_view text) { return std::u16string(text.substr(0, text.find(u'\0'))); }

std::u16string TrimSpaces(std::u16string_view text) {
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    const size_t last = text.find_last_not_of(u' ');
    return std::u16string(text.substr(first, last - first + 1));
}

}  // namespace

Class1::Class1(platform::CommonDialogs& dialogs) : dialogs_(dialogs), fileDialog_(dialogs.NewFileDialogRecord()) {
    customColours_.fill(kInitialCustomColour);
}

std::u16string Class1::getFolder(platform::WindowHandle hwn, std::u16string_view title) {
    const auto path = dialogs_.BrowseForFolder(hwn, title, kReturnOnlyFileSystemFolders);
    if (!path) return {};
    return UpToFirstNul(*path);
}

std::u16string Class1::BuildFilter() {
    if (initdir.empty()) initdir = u"C:\\";
    const size_t comma = filter.find(u',');
    std::u16string pair;
    if (comma == std::u16string::npos) {
        pair = u"文本文件 (*.txt)";
        pair += u'\0';
        pair += u"*.txt";
        return pair;
    }
    const std::u16string extension = filter.substr(comma + 1);
    pair = filter.substr(0, comma) + u"(*." + extension + u")";
    pair += u'\0';
    pair += u"*." + extension;
    return pair;
}

std::u16string Class1::ShowFileDialog(platform::FileDialogKind kind, platform::WindowHandle owner,
                                      std::u16string_view title) {
    platform::FileDialogRequest request;
    request.owner = owner;
    request.filter = BuildFilter();
    request.filter += u'\0';
    request.filter += u"All Files (*.*)";
    request.filter += u'\0';
    request.filter += u"*.*";
    request.filter += u'\0';
    request.maxFile = kNameBufferSize;
    request.maxFileTitle = kNameBufferSize;
    request.initialDir = initdir;
    request.title = title;
    request.flags = 0;
    const auto name = dialogs_.ShowFileDialog(kind, *fileDialog_, request);
    if (!name) return {};
    return TrimSpaces(UpToFirstNul(*name));
}

std::u16string Class1::ShowOpen(platform::WindowHandle x) {
    return ShowFileDialog(platform::FileDialogKind::Open, x, u"Open File");
}

std::u16string Class1::ShowSave(platform::WindowHandle x) {
    return ShowFileDialog(platform::FileDialogKind::Save, x, u"Save File");
}

int32_t Class1::ShowColor(platform::WindowHandle x) {
    // The dialog edits a copy: a cancelled dialog leaves the object's colours as they were.
    platform::CustomColours edited = customColours_;
    const auto colour = dialogs_.ChooseColour(x, edited);
    if (!colour) return -1;
    customColours_ = edited;
    return static_cast<int32_t>(*colour);
}

}  // namespace zelvani::installer
