// The installation: the folder, the reader's image written out, the bar, the desktop shortcut;
// and the start of the installed reader.
#include <array>
#include <cmath>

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

std::u16string Form1::TargetPath() const { return installDir + u"\\" + exeName; }

bool Form1::DoInstall() {
    platform::FileSystem& files = services_.files;
    if (!files.Exists(installDir)) files.CreateFolder(installDir);
    services_.events.ProcessPending();

    const std::u16string target = TargetPath();
    if (files.IsOrdinaryFile(target)) files.RemoveFile(target);
    services_.events.ProcessPending();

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
    const auto image = services_.resources.Load(kPayloadType, id);
    std::unique_ptr<platform::WritableFile> file;
    if (image) file = services_.files.OpenReadWrite(path);
    bool written = file && file->WriteFromStart(*image);
    if (file) written = file->Close() && written;
    if (written) return true;

    services_.messages.Show(u"安装错误，请关闭正在运行的程序。", u"提示", platform::MessageButtons::Ok,
                            platform::MessageIcon::None);
    if (services_.files.IsOrdinaryFile(path)) services_.files.RemoveFile(path);
    services_.end.EndProgram(1);
    return false;
}

void Form1::MakeShortcut() {
    // A shortcut that cannot be made is no reason to stop: the reader is installed.
    services_.shortcuts.CreateOnDesktop(std::u16string(kProductName) + u".lnk", TargetPath());
}

void Form1::StartInstalledReader() {
    // The reader shows its window even when asked to start hidden; the result is not checked.
    services_.processes.StartProgram(TargetPath(), platform::kShowHidden);
}

}  // namespace zelvani::installer
