#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/Buttons.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "installer/InstallerServices.h"
#include "platform/WindowHandle.h"

namespace zelvani::installer {

// Pages of the wizard, the values of curPage.
inline constexpr int16_t kWelcomePage = 0, kAgreementPage = 1, kFolderPage = 2, kReadyPage = 3,
                         kInstallingPage = 4, kFinishedPage = 5;

// Key codes the wizard answers.
inline constexpr int16_t kKeyTab = 9, kKeyEnter = 13, kKeyEscape = 27, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39,
                         kKeyDown = 40;

// The installer's one window: a six-page wizard on a painted skin. Its three push buttons are
// painted in the skin; the image controls over them either let them show or cover them.
class Form1 final : public forms::Form {
public:
    explicit Form1(const InstallerServices& services);

    int16_t curPage = 0;
    // The destination folder, exactly as accepted on the folder page.
    std::u16string installDir;
    std::u16string exeName;
    std::u16string decoName;
    // The window's handle in the system, for the dialogs it owns; set by main once the host has
    // made the window.
    platform::WindowHandle hWnd = 0;

    void ShowPage(int16_t p);

    // The installation, run while the installing page shows. False when it failed, in which
    // case the program has been ended.
    bool DoInstall();
    bool WritePayload(int32_t id, const std::u16string& path);
    // The bytes the payload puts on the disk; nothing when a row's size cannot be had.
    std::optional<uint64_t> PayloadSize() const;
    void MakeShortcut();
    // The installed reader: the destination folder, a backslash and the program's file name.
    std::u16string TargetPath() const;
    void StartInstalledReader();

    // Whether a wizard button lets its painted button show (and so takes clicks).
    bool ButtonShown(const forms::Image& button) const;

    // On the window.
    forms::Label* Label12 = nullptr;
    forms::Label* Label13 = nullptr;
    forms::Label* Label3 = nullptr;
    forms::Label* Label4 = nullptr;
    forms::Label* Label1 = nullptr;
    forms::ControlArray<forms::Label> Label2{"Label2"};
    forms::ControlArray<forms::Label> Label19{"Label19"};
    forms::Label* Label20 = nullptr;
    forms::Label* Label17 = nullptr;
    forms::Label* Label18 = nullptr;
    forms::Image* cmdback = nullptr;
    forms::Image* cmdnext = nullptr;
    forms::Image* cmdcanel = nullptr;
    forms::Image* Image3 = nullptr;
    forms::Image* Image1 = nullptr;
    forms::Image* Image2 = nullptr;
    forms::Line* Line1 = nullptr;

    // Page 1: the agreement.
    forms::PictureBox* Picture1 = nullptr;
    forms::TextBox* Text1 = nullptr;
    forms::OptionButton* Option1 = nullptr;
    forms::OptionButton* Option2 = nullptr;

    // Page 2: the destination folder.
    forms::PictureBox* Picture2 = nullptr;
    forms::Label* Label5 = nullptr;
    forms::Label* Label6 = nullptr;
    forms::TextBox* Text2 = nullptr;
    forms::CommandButton* Command1 = nullptr;
    forms::ControlArray<forms::Label> Label7{"Label7"};
    forms::Label* Label8 = nullptr;

    // Pages 3 and 4: ready, installing.
    forms::PictureBox* Picture3 = nullptr;
    forms::Label* Label15 = nullptr;
    forms::Label* Label11 = nullptr;
    forms::Label* Label16 = nullptr;
    forms::PictureBox* Picture5 = nullptr;
    forms::Shape* Shape1 = nullptr;
    forms::Label* Label14 = nullptr;

    // Page 5: finished.
    forms::PictureBox* Picture4 = nullptr;
    forms::Label* Label9 = nullptr;
    forms::ControlArray<forms::Label> Label10{"Label10"};
    forms::CheckBox* Check1 = nullptr;

private:
    void BuildWindow();
    void BuildAgreementPage();
    void BuildFolderPage();
    void BuildProgressPage();
    void BuildFinishedPage();
    void WireEvents();

    void Load();
    void SetButton(forms::Image& button, bool shown);
    void KeyDown(int16_t& keyCode, int16_t shift);
    // The controls Tab moves among on the page shown, in order; an option group is one stop,
    // its selected button.
    std::vector<forms::Control*> TabStops() const;
    // The focus to the shown page's first control, or to the window when the page has none.
    void FocusPage();
    void MoveFocus(int step);
    bool FolderPageAccepts(const std::u16string& path);
    bool RoomOnTheDisk();
    void CreateFolderLevels();
    void Next();
    void Back();
    void Cancel();
    void CloseArea();
    void Finish();
    void ChangeFolder();
    void AgreementChoice();
    void CommandLineLink();
    void ShellLink();

    const InstallerServices& services_;
};

// The bar's width after `written` of `rows` payload rows: (track ÷ rows) × written, in single
// precision, the division first.
float ProgressWidth(forms::Twips track, int32_t rows, int32_t written);

// A size as the wizard shows it: whole kilobytes of 1024 bytes, rounded up, then "k".
std::u16string SizeText(uint64_t bytes);

// Names for the file a payload row is written into before it takes the target's place: beside
// the target, its extension replaced by "tmp" for the first attempt and by "t01" to "t99" for the
// next ones (a file of the user's may have the name), so that none is longer than the target.
inline constexpr int kTemporaryNames = 100;
std::u16string TemporaryBeside(const std::u16string& target, int attempt);

}  // namespace zelvani::installer
