// The wizard: start-up, the pages, and what the buttons, the close area and the links do.
#include <algorithm>

#include "installer/Class1.h"
#include "installer/Destination.h"
#include "installer/Form1.h"
#include "installer/Product.h"

namespace zelvani::installer {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

void Form1::WireEvents() {
    onLoad = [this] { Load(); };
    onKeyDown = [this](int16_t& keyCode, int16_t shift) { KeyDown(keyCode, shift); };
    // The image buttons have no disabled state of their own: a click acts only while the button
    // shows Image2's picture, which is how SetButton marks a button as available.
    cmdnext->onClick = [this] {
        if (ButtonShown(*cmdnext)) Next();
    };
    cmdback->onClick = [this] {
        if (ButtonShown(*cmdback)) Back();
    };
    cmdcanel->onClick = [this] {
        if (ButtonShown(*cmdcanel)) Cancel();
    };
    Label13->onClick = [this] { CloseArea(); };
    // A close request of the system (Alt+F4, the taskbar) is the painted close cross: the window
    // closes only through what CloseArea decides, never by the request itself.
    onUnload = [this](int16_t& cancel) {
        // During installation CloseArea returns at once, so the request is simply refused; on
        // other pages it ends the program or asks through Cancel.
        cancel = 1;
        CloseArea();
    };
    Image3->onClick = [this] { Finish(); };
    Command1->onClick = [this] { ChangeFolder(); };
    Option1->onClick = [this] { AgreementChoice(); };
    Option2->onClick = [this] { AgreementChoice(); };
    Label17->onClick = [this] { CommandLineLink(); };
    Label18->onClick = [this] { CommandLineLink(); };
    Label20->onClick = [this] { ShellLink(); };
}

void Form1::Load() {
    // All four page panels are moved to one spot, keeping their sizes, so whichever is visible
    // fills the same place.
    for (forms::PictureBox* panel : {Picture1, Picture2, Picture3, Picture4}) panel->Move(80, 1400, panel->Width(), panel->Height());
    // Sizes are whole kilobytes rounded up, 1025 bytes giving 2k; when the payload's size is
    // unknown the label reads 0k.
    Label7(1).SetCaption(SizeText(PayloadSize().value_or(0)));
    decoName = u"《" + std::u16string(kProductName) + u"》";
    exeName = std::u16string(kProductName) + u".exe";
    Label12->SetCaption(decoName + u"安装");
    std::u16string agreement = Text1->Text();
    // Every # in the agreement becomes the decorated name; the next search starts after the
    // inserted name, so a # inside it is not replaced again.
    for (size_t at = agreement.find(u'#'); at != std::u16string::npos; at = agreement.find(u'#', at + decoName.size()))
        agreement.replace(at, 1, decoName);
    Text1->SetText(std::move(agreement));
    curPage = kWelcomePage;
    ShowPage(curPage);
}

bool Form1::ButtonShown(const forms::Image& button) const { return button.Picture() == Image2->Picture(); }

void Form1::SetButton(forms::Image& button, bool shown) {
    button.SetPicture(shown ? Image2->Picture() : Image1->Picture());
}

void Form1::ShowPage(int16_t p) {
    if (p < kWelcomePage || p > kFinishedPage) return;
    // Indexed by page number, so its order follows the page constants; Picture3 appears twice, so
    // two pages share one panel and differ only in what their cases show or hide.
    forms::PictureBox* const panels[] = {nullptr, Picture1, Picture2, Picture3, Picture3, Picture4};
    for (forms::PictureBox* panel : {Picture1, Picture2, Picture3, Picture4}) panel->SetVisible(panel == panels[p]);

    const std::u16string& N = decoName;
    switch (p) {
        case kWelcomePage:
            Label3->SetCaption(u"欢迎使用");
            Label4->SetCaption(u"");
            Label2(0).SetCaption(u"欢迎使用 " + N + u" 安装程序。");
            SetButton(*cmdback, false);
            SetButton(*cmdnext, true);
            SetButton(*cmdcanel, true);
            break;
        case kAgreementPage:
            Label3->SetCaption(u"许可协议");
            Label4->SetCaption(u"请仔细阅读以下许可协议");
            SetButton(*cmdback, true);
            // Next stays hidden until the first option of the agreement is chosen.
            SetButton(*cmdnext, Option1->Value());
            SetButton(*cmdcanel, true);
            break;
        case kFolderPage:
            Label3->SetCaption(u"安装文件夹");
            Label4->SetCaption(u"您想将 " + N + u" 安装到何处？");
            Label6->SetCaption(u"将 " + N + u" 安装到:");
            // The default goes in only when the box is empty, so a path typed earlier survives
            // going back and forth.
            if (Text2->Text().empty()) Text2->SetText(DefaultFolder());
            SetButton(*cmdback, true);
            SetButton(*cmdnext, true);
            SetButton(*cmdcanel, true);
            break;
        case kReadyPage:
            Label3->SetCaption(u"准备安装");
            Label4->SetCaption(u"现在正准备安装 " + N);
            Label11->SetCaption(u"正在安装 " + N);
            Label11->SetVisible(false);
            Label14->SetVisible(true);
            Label15->SetVisible(true);
            Label16->SetVisible(true);
            Label16->SetCaption(installDir);
            Picture5->SetVisible(false);
            SetButton(*cmdback, true);
            SetButton(*cmdnext, true);
            SetButton(*cmdcanel, true);
            break;
        case kInstallingPage:
            Label3->SetCaption(u"正在安装");
            Label4->SetCaption(u"正在安装 " + N);
            Picture5->SetVisible(true);
            Label11->SetVisible(true);
            Label14->SetVisible(false);
            Label15->SetVisible(false);
            Label16->SetVisible(false);
            // All three buttons are hidden: their clicks do nothing while installing, and KeyDown
            // swallows every key.
            SetButton(*cmdback, false);
            SetButton(*cmdnext, false);
            SetButton(*cmdcanel, false);
            break;
        case kFinishedPage:
            Label3->SetCaption(u"安装完成");
            Label4->SetCaption(u"安装" + N + u"已完成");
            Label10(0).SetCaption(N + u" 安装已完成。");
            // The buttons stay hidden as the installing page left them; Image3, or Enter, leads to
            // Finish.
            Image3->SetVisible(true);
            Check1->SetCaption(u"启动 " + N);
            break;
    }
    // Keys go to the page that shows, never to a control left focused on a hidden one.
    FocusPage();

    if (p == kInstallingPage) {
        // Lets the installing page paint before DoInstall holds the thread; on success ShowPage
        // calls itself once more for the finished page.
        services_.events.ProcessPending();
        // A failed installation has ended the program; the wizard goes no further.
        if (!DoInstall()) return;
        curPage = kFinishedPage;
        ShowPage(curPage);
    }
}

void Form1::Next() {
    switch (curPage) {
        case kWelcomePage:
        case kAgreementPage:
            ++curPage;
            ShowPage(curPage);
            break;
        case kFolderPage: {
            const std::u16string path = Text2->Text();
            if (!FolderPageAccepts(path)) return;
            // installDir is set only after the path passes, so a refused path never reaches the
            // ready page or the installation.
            installDir = path;
            curPage = kReadyPage;
            ShowPage(curPage);
            break;
        }
        case kReadyPage:
            if (!RoomOnTheDisk()) return;
            curPage = kInstallingPage;
            ShowPage(curPage);
            break;
        default: break;
    }
}

// A destination fault is reported and sends the user back to the path box; an existing folder
// needs an explicit Yes, and any other answer keeps them on the page.
bool Form1::FolderPageAccepts(const std::u16string& path) {
    const DestinationVerdict verdict = CheckDestination(path, exeName, services_.files);
    if (verdict.fault != DestinationFault::None) {
        services_.messages.Show(DestinationMessage(verdict), u"提示", MessageButtons::Ok, MessageIcon::None);
        Text2->SetFocus();
        return false;
    }
    if (services_.files.Exists(path) &&
        services_.messages.Show(u"文件夹已存在，确定安装到这里吗", u"提示", MessageButtons::YesNo,
                                MessageIcon::Question) != MessageAnswer::Yes) {
        Text2->SetFocus();
        return false;
    }
    return true;
}

bool Form1::RoomOnTheDisk() {
    // Asked of the nearest folder of the destination that exists: the one the disk is known by
    // before the installation makes the rest.
    std::u16string existing = SplitDestination(installDir).rootToAsk;
    // FolderLevels runs from the outermost level down, so the loop ends holding the deepest level
    // that exists; when even the first is missing, rootToAsk from SplitDestination is used.
    for (const std::u16string& level : FolderLevels(installDir)) {
        if (!services_.files.Exists(level)) break;
        existing = level;
    }
    const auto needed = PayloadSize();
    const auto free = services_.files.FreeSpace(existing);
    // When either is unknown the installation goes ahead; a write that then fails changes nothing.
    if (!needed || !free || *free >= *needed) return true;
    // Reached only when both sizes are known and the free space is smaller; both are shown in
    // rounded-up kilobytes.
    services_.messages.Show(u"磁盘空间不足，无法安装到“" + installDir + u"”。\r\n所需空间：" + SizeText(*needed) +
                                u"\r\n可用空间：" + SizeText(*free),
                            u"提示", MessageButtons::Ok, MessageIcon::None);
    FocusPage();
    return false;
}

std::vector<forms::Control*> Form1::TabStops() const {
    switch (curPage) {
        // The two options count as one stop, the chosen one, as in a dialog's option group.
        case kAgreementPage: return {Text1, Option1->Value() ? Option1 : Option2};
        case kFolderPage: return {Text2, Command1};
        case kFinishedPage: return {Check1};
        default: return {};
    }
}

void Form1::FocusPage() {
    const auto stops = TabStops();
    if (stops.empty()) {
        // A page without stops, such as the welcome page, focuses the form itself.
        SetFocus();
    } else {
        stops.front()->SetFocus();
    }
}

void Form1::MoveFocus(int step) {
    const auto stops = TabStops();
    if (stops.empty()) return FocusPage();
    forms::Control* active = ActiveControl();
    if (active == Option1 || active == Option2) active = stops.back();  // the group's one stop
    const auto at = std::find(stops.begin(), stops.end(), active);
    const int count = static_cast<int>(stops.size());
    int next = step > 0 ? 0 : count - 1;
    // Wraps around: on the folder page with Command1 active, Tab gives (1+1+2)%2 = 0, Text2, and
    // Shift+Tab from Text2 gives (0-1+2)%2 = 1; a control outside the list sends Tab to the first
    // stop and Shift+Tab to the last.
    if (at != stops.end()) next = (static_cast<int>(at - stops.begin()) + step + count) % count;
    stops[static_cast<size_t>(next)]->SetFocus();
}

void Form1::KeyDown(int16_t& keyCode, int16_t shift) {
    if (curPage == kInstallingPage) {
        // Setting keyCode to 0 consumes the key; during installation every key is consumed.
        keyCode = 0;
        return;
    }
    forms::Control* active = ActiveControl();
    if (active && !active->IsShown()) {
        // A control of a page no longer shown kept the focus: the key goes nowhere.
        FocusPage();
        keyCode = 0;
        return;
    }
    switch (keyCode) {
        case kKeyEnter:
            keyCode = 0;
            if (curPage == kFinishedPage) {
                Finish();
            } else if (ButtonShown(*cmdnext)) {
                Next();
            }
            break;
        case kKeyEscape:
            keyCode = 0;
            CloseArea();
            break;
        case kKeyTab:
            keyCode = 0;
            MoveFocus((shift & forms::kShiftMask) ? -1 : 1);
            break;
        case kKeyLeft:
        case kKeyUp:
        case kKeyRight:
        case kKeyDown:
            // Within the agreement's two options the arrows choose, as in every dialog.
            if (curPage == kAgreementPage && (active == Option1 || active == Option2)) {
                keyCode = 0;
                forms::OptionButton* other = active == Option1 ? Option2 : Option1;
                other->SetFocus();
                // Any of the four arrows moves to the other option and chooses it, so with two
                // options each arrow toggles between them.
                other->UserChose();
            }
            break;
        default: break;
    }
}

void Form1::Back() {
    // No bound check here: the click handler calls Back only while the back button is shown, and
    // ShowPage ignores pages out of range.
    --curPage;
    ShowPage(curPage);
}

void Form1::Cancel() {
    forms::Control* hadFocus = ActiveControl();
    const auto answer = services_.messages.Show(u"安装尚未完成，你确定要取消安装吗？", u"取消安装",
                                                MessageButtons::YesNo, MessageIcon::Question);
    if (answer == MessageAnswer::Yes) {
        services_.end.EndProgram(0);
        return;
    }
    // The box took the focus with it; the user goes on where they were.
    if (hadFocus && hadFocus->IsShown()) {
        hadFocus->SetFocus();
    } else {
        FocusPage();
    }
}

void Form1::CloseArea() {
    if (curPage == kInstallingPage) return;
    if (curPage == kFinishedPage) {
        // On the finished page closing hides the window and ends without starting the reader,
        // whatever Check1 says; only Finish looks at it.
        SetVisible(false);
        services_.end.EndProgram(0);
        return;
    }
    Cancel();
}

void Form1::Finish() {
    // The reader starts only when the check box is fully checked; either way EndProgram is then
    // given 0.
    if (Check1->Value() == forms::CheckState::Checked) StartInstalledReader();
    services_.end.EndProgram(0);
}

void Form1::ChangeFolder() {
    Class1 dialogs(services_.dialogs);
    const std::u16string folder = dialogs.getFolder(hWnd, u"请选择文件夹");
    // An empty answer from getFolder puts the default folder back rather than leaving the box
    // blank.
    Text2->SetText(folder.empty() ? DefaultFolder() : folder);
    // Back in the path box, where what was chosen can be mended and typing goes on.
    Text2->SetFocus();
}

void Form1::AgreementChoice() { SetButton(*cmdnext, Option1->Value()); }

void Form1::CommandLineLink() {
    // The address goes unquoted to the command interpreter through start, which is why Product.h
    // keeps it free of that interpreter's special characters; the console window is minimised.
    services_.processes.StartCommandLine(u"cmd.exe /c start " + std::u16string(kMakerAddress),
                                         platform::kShowMinimised);
}

void Form1::ShellLink() {
    // Here the shell opens the address itself, with the wizard's window as owner.
    services_.processes.ShellOperation(hWnd, u"open", kMakerAddress, platform::kShowNormal);
}

}  // namespace zelvani::installer
