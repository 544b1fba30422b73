/*
 * Splits a typed destination folder into its root and folder names, checks it, and words the
 * refusal. SplitDestination records each name and where it ends in the typed text. FolderLevels
 * cuts the text at those ends. CheckDestination runs the text checks in a fixed order (blank,
 * absolute, characters, names, length) and only then asks the file system about the root and each
 * existing level. It returns the first fault found, with a detail that DestinationMessage puts
 * into the message.
 */
#include "installer/Destination.h"

#include "forms/Decimal.h"

namespace zelvani::installer {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
bool IsBlank(char16_t c) { return c == u' '; }
bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
// Control characters below 0x20 and the seven listed characters. The colon is among them, so a
// caller must skip a drive's own colon.
bool IsForbidden(char16_t c) { return c < 0x20 || std::u16string_view(u"<>:\"|?*").find(c) != std::u16string_view::npos; }

// Changes only ASCII letters. Any other character passes through unchanged.
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// Windows opens the device, not a folder, for these names, whatever extension follows them.
bool IsDeviceName(std::u16string_view name) {
    // The stem is the text before the first dot, upper-cased, and its trailing blanks are then
    // dropped. So "con.txt" and "Nul .log" both reduce to a reserved stem.
    std::u16string stem;
    for (char16_t c : name.substr(0, name.find(u'.'))) stem += Upper(c);
    while (!stem.empty() && IsBlank(stem.back())) stem.pop_back();
    for (std::u16string_view device : {u"CON", u"PRN", u"AUX", u"NUL"}) {
        if (stem == device) return true;
    }
    // Only a single digit 1 to 9 counts: "lpt3.log" gives "LPT3" and is a device, while "COM0" and
    // "COM10" are not.
    return stem.size() == 4 && (stem.starts_with(u"COM") || stem.starts_with(u"LPT")) && stem[3] >= u'1' &&
           stem[3] <= u'9';
}

// The end of the run of characters up to the next separator.
size_t NameEnd(std::u16string_view path, size_t from) {
    while (from < path.size() && !IsSeparator(path[from])) ++from;
    // Returns path.size() when no separator follows.
    return from;
}

}  // namespace

DestinationPath SplitDestination(std::u16string_view path) {
    DestinationPath split;
    size_t at = 0;
    // A drive needs letter, colon and separator, so "D:" or "D:folder" stays not absolute.
    // rootToAsk upper-cases the letter and uses a backslash: "d:/x" gives root "d:/" and rootToAsk
    // "D:\".
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == u':' && IsSeparator(path[2])) {
        split.root = path.substr(0, 3);
        const char16_t drive = path[0] >= u'a' ? static_cast<char16_t>(path[0] - u'a' + u'A') : path[0];
        split.rootToAsk = std::u16string{drive, u':', u'\\'};
        at = 3;
    } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // For "\\srv\pub\app": serverEnd 5, shareStart 6, shareEnd 9, root "\\srv\pub", rootToAsk
        // "\\srv\pub\". The guard keeps NameEnd from starting past the end for "\\srv". An empty
        // server ("\\\x") or share ("\\srv\") returns the split still not absolute.
        const size_t serverEnd = NameEnd(path, 2);
        const size_t shareStart = serverEnd + 1;
        const size_t shareEnd = shareStart <= path.size() ? NameEnd(path, shareStart) : serverEnd;
        if (serverEnd == 2 || shareStart > path.size() || shareEnd == shareStart) return split;
        split.root = path.substr(0, shareEnd);
        split.rootToAsk = u"\\\\" + std::u16string(path.substr(2, serverEnd - 2)) + u"\\" +
                          std::u16string(path.substr(shareStart, shareEnd - shareStart)) + u"\\";
        at = shareEnd;
    } else {
        // Relative text such as "Program Files" keeps absolute false and no names.
        return split;
    }
    split.absolute = true;
    // Runs of separators are skipped, so "C:\\a//b\" gives the names "a" and "b". The names are
    // never empty, and a trailing separator adds nothing.
    while (at < path.size()) {
        if (IsSeparator(path[at])) {
            ++at;
            continue;
        }
        const size_t end = NameEnd(path, at);
        split.names.push_back(path.substr(at, end - at));
        split.nameEnds.push_back(end);
        at = end;
    }
    return split;
}

std::vector<std::u16string> FolderLevels(std::u16string_view path) {
    const DestinationPath split = SplitDestination(path);
    std::vector<std::u16string> levels;
    // "C:\A\B" gives "C:\A" and then "C:\A\B", each cut from the text as typed.
    for (size_t end : split.nameEnds) levels.emplace_back(path.substr(0, end));
    return levels;
}

DestinationVerdict CheckDestination(std::u16string_view path, std::u16string_view fileName,
                                    const platform::FileSystem& files) {
    // An empty path also counts as Blank.
    if (path.find_first_not_of(u' ') == std::u16string_view::npos) return {DestinationFault::Blank, {}};
    const DestinationPath split = SplitDestination(path);
    if (!split.absolute) return {DestinationFault::NotAbsolute, {}};

    // A drive's colon is the only one allowed; a share's names are checked like any other.
    const size_t namesFrom = split.root.size() == 3 && split.root[1] == u':' ? 3 : 2;
    // The first forbidden character in text order is reported as a one-character detail, e.g.
    // "C:\a?b" gives "?".
    for (size_t i = namesFrom; i < path.size(); ++i) {
        if (IsForbidden(path[i])) return {DestinationFault::ForbiddenCharacter, std::u16string(1, path[i])};
    }
    // Names are checked outermost first, and the first bad name is reported. back() is defined
    // because the split never yields an empty name.
    for (std::u16string_view name : split.names) {
        if (name == u"." || name == u"..") return {DestinationFault::DotName, std::u16string(name)};
        if (IsDeviceName(name)) return {DestinationFault::DeviceName, std::u16string(name)};
        // Windows drops a trailing blank or dot from a name: the folder made would not be the
        // one typed, and the next look for it would not find it.
        if (IsBlank(name.back()) || name.back() == u'.') return {DestinationFault::BadNameEnd, std::u16string(name)};
    }
    // The reader's path as the installation joins it: the folder as typed, a backslash, the name.
    if (path.size() + 1 + fileName.size() >= kSystemPathLimit)
        return {DestinationFault::TooLong, forms::Decimal(kSystemPathLimit - 1)};

    // Reached only when every text check has passed. The drive is asked about in its normalised
    // form but reported as typed.
    if (!files.Exists(split.rootToAsk)) return {DestinationFault::NoSuchDrive, std::u16string(split.root)};
    // Levels run outermost first. A level that exists as an ordinary file is reported as typed.
    for (const std::u16string& level : FolderLevels(path)) {
        if (!files.Exists(level)) break;  // nothing below a missing folder can be in the way
        if (files.IsOrdinaryFile(level)) return {DestinationFault::FileInTheWay, level};
    }
    // No fault, with an empty detail.
    return {};
}

std::u16string DestinationMessage(const DestinationVerdict& verdict) {
    const std::u16string& d = verdict.detail;
    switch (verdict.fault) {
        case DestinationFault::None: return {};
        case DestinationFault::Blank: return u"请选择安装路径";
        case DestinationFault::NotAbsolute:
            return u"安装路径不完整：请以盘符开头（例如 C:\\Program Files\\Zelvani），或使用 \\\\服务器\\共享 形式的网络路径。";
        case DestinationFault::ForbiddenCharacter:
            // For this fault the detail is exactly one character, so d[0] exists. A control
            // character is not shown in the text.
            if (d[0] < 0x20) return u"安装路径中含有控制字符，Windows 不允许在文件夹名称中使用。";
            return u"安装路径中含有字符“" + d + u"”，Windows 不允许在文件夹名称中使用 < > : \" | ? * 这些字符。";
        case DestinationFault::DotName:
            // The wording is chosen by whether the name is "." or "..".
            return u"“" + d + u"”不能用作文件夹名称：Windows 用它表示" + (d == u"." ? u"当前文件夹" : u"上一级文件夹") +
                   u"。请写出完整的文件夹路径。";
        case DestinationFault::DeviceName:
            return u"“" + d +
                   u"”是 Windows 保留给设备的名称（CON、PRN、AUX、NUL、COM1 至 COM9、LPT1 至 LPT9，无论带不带扩展名），不能用作文件夹名称。";
        case DestinationFault::BadNameEnd:
            return u"文件夹名称“" + d + u"”以空格或句点结尾，Windows 不允许这样的名称。";
        case DestinationFault::TooLong:
            // d holds the limit less its terminator, "259".
            return u"安装路径太长：程序的完整路径不能超过 " + d + u" 个字符。";
        case DestinationFault::NoSuchDrive: return u"驱动器或网络共享“" + d + u"”不存在。";
        case DestinationFault::FileInTheWay: return u"“" + d + u"”是一个文件，不是文件夹。";
    }
    // Reached only for a value outside the listed faults.
    return {};
}

}  // namespace zelvani::installer
