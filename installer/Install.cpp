// The installation: the folder, the reader's image written out, the bar, the desktop shortcut;
// and the start of the installed reader.
#include <array>
#include <cmath>

#include "forms/Decimal.h"
#include "installer/Destination.h"
#include "installer/Form1.h"
#include "installer/Product.h"

namespace zelvani::installer {

namespace {

// What the installation writes: each row a resource of the payload type, written into the
// destination folder as the reader's file.
struct PayloadRow {
    int32_t resourceId;
};
constexpr std::array<PayloadRow, 1> kPayload = {{{kReaderPayloadId}}};

}  // namespace

float ProgressWidth(forms::Twips track, int32_t rows, int32_t written) {
    const float perRow = static_cast<float>(track) / static_cast<float>(rows);
    return perRow * static_cast<float>(written);
}

std::u16string SizeText(uint64_t bytes) {
    return forms::Decimal((bytes + 1023) / 1024) + u"k";
}

std::u16string TemporaryBeside(const std::u16string& target, int attempt) {
    const size_t nameStart = target.find_last_of(u"\\/") + 1;  // 0 when there is no separator
    const size_t dot = target.rfind(u'.');
    const std::u16string stem = dot == std::u16string::npos || dot < nameStart ? target : target.substr(0, dot);
    if (attempt == 0) return stem + u".tmp";
    return stem + u".t" + (attempt < 10 ? u"0" : u"") + forms::Decimal(attempt);
}

std::u16string Form1::TargetPath() const { return installDir + u"\\" + exeName; }

std::optional<uint64_t> Form1::PayloadSize() const {
    uint64_t total = 0;
    for (const PayloadRow& row : kPayload) {
        const auto size = services_.resources.SizeOf(kPayloadType, row.resourceId);
        if (!size) return std::nullopt;
        total += *size;
    }
    return total;
}

void Form1::CreateFolderLevels() {
    // Every missing folder from the outermost down; the check on the folder page has made sure
    // that no file stands in the way and that the drive is there.
    platform::FileSystem& files = services_.files;
    const std::vector<std::u16string> levels = FolderLevels(installDir);
    size_t firstMissing = levels.size();
    while (firstMissing > 0 && !files.Exists(levels[firstMissing - 1])) --firstMissing;
    for (size_t level = firstMissing; level < levels.size(); ++level) files.CreateFolder(levels[level]);
}

bool Form1::DoInstall() {
    CreateFolderLevels();
    services_.events.ProcessPending();

    const std::u16string target = TargetPath();
    const int32_t rows = static_cast<int32_t>(kPayload.size());
    for (int32_t k = 1; k <= rows; ++k) {
        if (!WritePayload(kPayload[k - 1].resourceId, target)) return false;
        const float width = ProgressWidth(Picture5->Width(), rows, k);
        Shape1->SetWidth(static_cast<forms::Twips>(std::lround(width)));
        services_.events.ProcessPending();
    }

    MakeShortcut();
    return true;
}

bool Form1::WritePayload(int32_t id, const std::u16string& path) {
    // Written whole beside the target and only then moved into its place: a write that fails
    // (a full disk) leaves an installed reader exactly as it was. On the disk before the move,
    // as a rename does not wait for the data it moves: a power cut cannot leave a reader whose
    // name stands on a file not yet written.
    platform::FileSystem& files = services_.files;
    const auto image = services_.resources.Load(kPayloadType, id);
    std::u16string temporary;  // the file made here, and the only one removed on failure
    std::unique_ptr<platform::WritableFile> file;
    for (int attempt = 0; image && !file && attempt < kTemporaryNames; ++attempt) {
        const std::u16string name = TemporaryBeside(path, attempt);
        if (files.Exists(name)) continue;  // a file of the user's: never opened, never removed
        file = files.CreateNewFile(name);
        if (!file) break;
        temporary = name;
    }
    bool written = file && file->WriteFromStart(*image) && file->Flush();
    if (file) written = file->Close() && written;
    if (written && files.MoveReplacing(temporary, path)) return true;

    services_.messages.Show(u"安装错误，请关闭正在运行的程序。", u"提示", platform::MessageButtons::Ok,
                            platform::MessageIcon::None);
    if (!temporary.empty()) files.RemoveFile(temporary);
    services_.end.EndProgram(1);
    return false;
}

void Form1::MakeShortcut() {
    // A shortcut that cannot be made is no reason to stop: the reader is installed.
    services_.shortcuts.CreateOnDesktop(std::u16string(kProductName) + u".lnk", TargetPath());
}

void Form1::StartInstalledReader() {
    // The installer runs as administrator, and a program it starts would too. The desktop's
    // shell runs as the user who signed in: asked first, it starts the reader with that user's
    // rights. Without one to ask, the reader starts directly. It shows its window even when
    // asked to start hidden; the result is not checked.
    const std::u16string reader = TargetPath();
    if (services_.processes.StartThroughDesktopShell(reader, platform::kShowHidden)) return;
    services_.processes.StartProgram(reader, platform::kShowHidden);
}

}  // namespace zelvani::installer
