// The folder page's check of the destination, on the wizard with a file system in memory: what
// is refused, with which message, and what goes on to the ready page.
#include <gtest/gtest.h>

#include <functional>

#include "InstallerRig.h"
#include "installer/Destination.h"

namespace zelvani::installer {
namespace {

using testing::InstallerRig;

// The refusal for a destination that is neither a drive path with its root nor a server-and-share
// path. The cases with no drive, a drive without its root, a leading blank and a bare server all
// get it.
const std::u16string kNotAbsolute =
    u"安装路径不完整：请以盘符开头（例如 C:\\Program Files\\Zelvani），或使用 \\\\服务器\\共享 形式的网络路径。";

// The refusal naming one forbidden character. A colon anywhere but after the drive letter is
// refused.
std::u16string Forbidden(std::u16string c) {
    return u"安装路径中含有字符“" + c + u"”，Windows 不允许在文件夹名称中使用 < > : \" | ? * 这些字符。";
}
// The refusal for a folder name, at any level, that ends in a blank or a dot. The name is quoted
// as typed, blank or dot included.
std::u16string BadEnd(std::u16string name) {
    return u"文件夹名称“" + name + u"”以空格或句点结尾，Windows 不允许这样的名称。";
}
// The refusal when the root, either a drive with its backslash or a server with its share, is
// absent from the rig's file system.
std::u16string NoDrive(std::u16string root) { return u"驱动器或网络共享“" + root + u"”不存在。"; }
// The refusal when a file sits at the destination or at any folder above it, naming that file's
// path.
std::u16string AFile(std::u16string path) { return u"“" + path + u"”是一个文件，不是文件夹。"; }
// The refusal for "." or ".." used as a folder level, where meaning is the text for what that name
// stands for.
std::u16string DotName(std::u16string name, std::u16string meaning) {
    return u"“" + name + u"”不能用作文件夹名称：Windows 用它表示" + meaning + u"。请写出完整的文件夹路径。";
}
// The refusal for a device name at any level, matched regardless of case and also with an
// extension, even one after a blank.
std::u16string Device(std::u16string name) {
    return u"“" + name +
           u"”是 Windows 保留给设备的名称（CON、PRN、AUX、NUL、COM1 至 COM9、LPT1 至 LPT9，无论带不带扩展名），不能用作文件夹名称。";
}
const std::u16string kTooLong = u"安装路径太长：程序的完整路径不能超过 259 个字符。";

// A destination whose reader's path (folder, backslash, "Zelvani.exe") is `length` long.
std::u16string OfReaderLength(size_t length) { return u"D:\\" + std::u16string(length - 3 - 12, u'a'); }

// Each case types a destination on the folder page and clicks Next, and an empty refusal means the
// ready page must follow. Device names count only as the whole name before a dot, with ports 1 to
// 9, so COM0, LPT10, CONSOLE and Kova.CON pass. Missing folders below an existing root also pass.
TEST(InstallerDestination, TheFolderPageRefusesWhatCannotBeInstalledInto) {
    struct Case {
        const char* what;
        std::u16string typed;
        std::u16string refusal;  // empty: accepted, the ready page follows
        std::function<void(testing::MemoryFileSystem&)> arrange = [](testing::MemoryFileSystem&) {};
    };
    const Case cases[] = {
        {"empty", u"", u"请选择安装路径"},
        {"blanks only", u"   ", u"请选择安装路径"},
        {"relative", u"Zelvani Rel", kNotAbsolute},
        {"no drive", u"\\Apps\\Zelvani", kNotAbsolute},
        {"a drive without its root", u"D:Apps", kNotAbsolute},
        {"a leading blank", u" D:\\Apps", kNotAbsolute},
        {"a server without a share", u"\\\\nas", kNotAbsolute},
        {"a question mark", u"D:\\Apps\\Zel?vani", Forbidden(u"?")},
        {"an angle bracket", u"D:\\Apps\\a<b", Forbidden(u"<")},
        {"a second colon", u"D:\\Apps\\Zel:vani", Forbidden(u":")},
        {"a quote", u"D:\\\"Apps\"", Forbidden(u"\"")},
        {"a bar in a share's name", u"\\\\nas\\sh|are", Forbidden(u"|")},
        {"a control character", u"D:\\Apps\\Zel\tvani", u"安装路径中含有控制字符，Windows 不允许在文件夹名称中使用。"},
        {"a trailing blank", u"D:\\Apps\\Zelvani ", BadEnd(u"Zelvani ")},
        {"a trailing dot", u"D:\\Apps\\Zelvani.", BadEnd(u"Zelvani.")},
        {"a dot ending a folder above", u"D:\\Apps.\\Zelvani", BadEnd(u"Apps.")},
        {"a parent's step", u"D:\\Apps\\..\\Zelvani", DotName(u"..", u"上一级文件夹")},
        {"a parent's step under Program Files", u"C:\\Program Files\\..\\X", DotName(u"..", u"上一级文件夹")},
        {"the folder itself", u"D:\\Apps\\.\\Zelvani", DotName(u".", u"当前文件夹")},
        {"a device as a folder above", u"C:\\NUL\\Zelvani", Device(u"NUL")},
        {"a device as the folder", u"C:\\CON", Device(u"CON")},
        {"a device in small letters, with an extension", u"D:\\Apps\\aux.txt", Device(u"aux.txt")},
        {"a device with a blank before its extension", u"D:\\prn .log\\Zelvani", Device(u"prn .log")},
        {"the first serial port", u"D:\\COM1", Device(u"COM1")},
        {"the last printer port, with an extension", u"D:\\Lpt9.dat\\Kova", Device(u"Lpt9.dat")},
        {"no port 0", u"D:\\COM0", u""},
        {"no port 10", u"D:\\LPT10", u""},
        {"a device's name inside a longer one", u"D:\\CONSOLE\\Nullable", u""},
        {"a device's name after the dot", u"D:\\Kova.CON", u""},
        {"a drive that does not exist", u"Q:\\Zelvani", NoDrive(u"Q:\\")},
        {"a share that does not exist", u"\\\\nas\\gone\\Zelvani", NoDrive(u"\\\\nas\\gone")},
        {"a file in the folder's place", u"D:\\Kova", AFile(u"D:\\Kova"),
         [](testing::MemoryFileSystem& f) { f.AddFile(u"D:\\Kova", {1}); }},
        {"a file in a parent's place", u"D:\\notes.txt\\Zelvani", AFile(u"D:\\notes.txt"),
         [](testing::MemoryFileSystem& f) { f.AddFile(u"D:\\notes.txt", {1}); }},
        {"the reader's path one past the limit", OfReaderLength(260), kTooLong},
        {"the reader's path at the limit", OfReaderLength(259), u""},
        {"missing parent folders (made when installing)", u"D:\\No\\Such\\Kova", u""},
        {"the default", u"C:\\Program Files\\Zelvani", u""},
        {"a share that exists", u"\\\\nas\\share\\Zelvani", u"",
         [](testing::MemoryFileSystem& f) { f.AddFolder(u"\\\\nas\\share"); }},
        {"slashes", u"D:/Apps/Zelvani", u""},
        {"names in other scripts", u"D:\\家庭 教育\\Ζελβανι", u""},
        {"a drive's root", u"D:\\", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallerRig rig;
        c.arrange(rig.files);
        // The node count before the run, to show a refusal creates nothing.
        const size_t nodes = rig.files.nodes.size();
        Form1& form = rig.Start();
        rig.WalkTo(kFolderPage);
        // Queued in case an accepted destination already exists and the question is asked.
        rig.messages.recorded.answers = {platform::MessageAnswer::Yes};  // "already exists: install here?"
        form.Text2->UserEdited(c.typed);
        ASSERT_TRUE(rig.Click(*form.cmdnext));
        if (c.refusal.empty()) {
            EXPECT_EQ(form.curPage, kReadyPage);
            // An accepted destination is stored and shown exactly as typed, with no trimming or
            // normalizing.
            EXPECT_EQ(form.installDir, c.typed);
            EXPECT_EQ(form.Label16->Caption(), c.typed);
            continue;
        }
        EXPECT_EQ(form.curPage, kFolderPage);
        // A refusal stores no destination but leaves the typed text in the box.
        EXPECT_TRUE(form.installDir.empty());
        EXPECT_EQ(form.Text2->Text(), c.typed);
        // Exactly one message per refusal.
        ASSERT_EQ(rig.messages.recorded.shown.size(), 1u);
        EXPECT_EQ(rig.messages.recorded.shown[0].text, c.refusal);
        EXPECT_EQ(rig.messages.recorded.shown[0].title, u"提示");
        EXPECT_EQ(rig.messages.recorded.shown[0].buttons, platform::MessageButtons::Ok);
        // Back in the path box, to mend it.
        EXPECT_EQ(rig.host.Focus(), form.Text2);
        EXPECT_EQ(rig.files.nodes.size(), nodes);  // nothing made
    }
}

// FolderLevels gives each folder prefix below the root, outermost first, keeping the text as
// typed. A doubled separator stays, a trailing one is dropped, and forward slashes stay. A drive's
// root and a relative path give no levels, and in a network path the server and share form the
// root, not levels.
TEST(InstallerDestination, FolderLevelsFollowTheTextAsTyped) {
    const std::pair<std::u16string, std::vector<std::u16string>> cases[] = {
        {u"D:\\", {}},
        {u"D:\\Apps", {u"D:\\Apps"}},
        {u"D:\\Apps\\\\Kova\\", {u"D:\\Apps", u"D:\\Apps\\\\Kova"}},
        {u"D:/Apps/Kova", {u"D:/Apps", u"D:/Apps/Kova"}},
        {u"\\\\nas\\share\\Apps", {u"\\\\nas\\share\\Apps"}},
        {u"Apps\\Kova", {}},
    };
    for (const auto& [path, levels] : cases) EXPECT_EQ(FolderLevels(path), levels) << testing::Narrow(path);
}

}  // namespace
}  // namespace zelvani::installer
