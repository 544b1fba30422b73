// The installer window's controls: places, sizes, fonts, colours and the texts fixed at design.
#include "installer/Form1.h"

#include "installer/Agreement.h"
#include "installer/Product.h"
#include "resources/art/PictureIds.h"

namespace zelvani::installer {

using forms::BackStyle;
using forms::BitmapPicture;
using forms::Colour;
using forms::Font;
using forms::Twips;

namespace {

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlue = 0x00FF0000;
// The skin's footer colour, behind the maker's name.
constexpr Colour kFooter = 0x00F8F3EE;
// kCheckBack holds the same value as kBody below.
constexpr Colour kOptionBack = 0x00A6CFAF;
constexpr Colour kCheckBack = 0x00A8D3AE;
// The body's green, where a panel reaches beyond its background picture.
constexpr Colour kBody = 0x00A8D3AE;

// Every text on the window uses this one face; only the size and boldness vary.
Font Song(double size, bool bold = false) { return Font{u"宋体", size, bold}; }

using forms::TextLabel;

// A transparent label of a fixed size whose text breaks into lines within its width.
forms::Label& WrappingLabel(forms::Label& label, Twips left, Twips top, Twips width, Twips height,
                            std::u16string caption) {
    // Returns the same label, so a caller can keep its address, as BuildFolderPage does for
    // Label5.
    label.Move(left, top, width, height);
    label.SetBackStyle(BackStyle::Transparent);
    label.SetFont(Song(9));
    label.SetWordWrap(true);
    label.SetCaption(std::move(caption));
    return label;
}

forms::Image& ButtonImage(forms::Image& image, Twips left, Twips top) {
    // The three wizard buttons and both picture stores share this 1455 × 495 size. Stretching
    // makes any stored picture fill exactly the painted button it covers.
    image.Move(left, top, 1455, 495);
    image.SetStretch(true);
    return image;
}

// Every page panel starts at the window's top-left with height 3615; only the width differs per
// page. Each is built hidden, so no page shows until one is made visible.
forms::PictureBox& Panel(forms::PictureBox& panel, Twips width) {
    panel.SetBorderStyle(forms::BorderStyle::None);
    panel.Move(0, 0, width, 3615);
    panel.SetPicture(BitmapPicture(IDB_SETUP_PANEL));
    panel.SetBackColor(kBody);
    panel.SetVisible(false);
    return panel;
}

}  // namespace

// The window's own controls come first and the pages after them. WireEvents runs last, once every
// control pointer has been set.
Form1::Form1(const InstallerServices& services) : forms::Form("Form1"), services_(services) {
    BuildWindow();
    BuildAgreementPage();
    BuildFolderPage();
    BuildProgressPage();
    BuildFinishedPage();
    WireEvents();
}

void Form1::BuildWindow() {
    SetBorderStyle(forms::BorderStyle::None);
    // 7530 × 5940 twips; the origin given here is replaced by centring on the screen.
    Move(0, 0, 7530, 5940);
    SetStartUpPosition(forms::StartUpPosition::CentreScreen);
    SetShowInTaskbar(false);
    SetMinButton(false);
    SetMaxButton(false);
    // Enter, Esc and Tab act on the wizard whichever of its controls has the focus.
    SetKeyPreview(true);
    // The skin picture carries the painted push buttons that the image controls cover or reveal.
    SetPicture(BitmapPicture(IDB_SETUP_SKIN));
    SetIcon(forms::IconPicture(IDI_SETUP));
    // The product name between 《 and 》, then "安装".
    SetCaption(u"《" + std::u16string(kProductName) + u"》安装");

    // Label12, Label3 and Label4 start with empty captions.
    Label12 = &TextLabel(Add<forms::Label>("Label12"), 360, 120, u"", Song(10.5, true));
    Label12->SetForeColor(kWhite);
    Label13 = &Add<forms::Label>("Label13");
    // A transparent, captionless square in the top-right corner, spanning 7080 to 7455.
    Label13->Move(7080, 0, 375, 375);
    Label13->SetBackStyle(BackStyle::Transparent);
    Label3 = &TextLabel(Add<forms::Label>("Label3"), 240, 520, u"", Song(12, true));
    Label4 = &TextLabel(Add<forms::Label>("Label4"), 240, 915, u"");

    Label1 = &TextLabel(Add<forms::Label>("Label1"), 360, 1560, u"欢迎使用", Song(12, true));
    // Label2 element 0 starts empty; elements 1 and 2 hold the fixed welcome texts below it.
    TextLabel(Label2.Add(*this, 0), 240, 2160, u"");
    TextLabel(Label2.Add(*this, 1), 240, 2655, u"强烈建议您在继续该安装之前，退出所有 Windows 程序。");
    WrappingLabel(Label2.Add(*this, 2), 240, 3165, 7110, 1260,
                  std::u16string(kMakerName) +
                      u"专注于家庭早期教育，还出版了《亲子共读一百天》《幼儿数学游戏》《小手画大世界》等"
                      u"软件，陪伴父母和孩子一起成长。欢迎访问本公司网站，了解更多产品。");
    TextLabel(Label19.Add(*this, 0), 240, 4680, u"公司网址：");
    // The address sits right of "公司网址：" at 1320, in bold blue.
    Label20 = &TextLabel(Add<forms::Label>("Label20"), 1320, 4680, std::u16string(kMakerAddress), Song(10.5, true));
    Label20->SetForeColor(kBlue);

    Label17 = &TextLabel(Add<forms::Label>("Label17"), 120, 5280, std::u16string(kMakerName), Song(12, true));
    // Opaque with the footer colour, so the maker's name sits on a solid footer patch rather than
    // on the skin.
    Label17->SetBackStyle(BackStyle::Opaque);
    Label17->SetBackColor(kFooter);
    Label18 = &TextLabel(Add<forms::Label>("Label18"), 240, 5540, std::u16string(kMakerAddress));

    // Left to right at 2880, 4400 and 5880. At 1455 wide each, they end at 4335, 5855 and 7335.
    cmdback = &ButtonImage(Add<forms::Image>("cmdback"), 2880, 5240);
    cmdnext = &ButtonImage(Add<forms::Image>("cmdnext"), 4400, 5240);
    cmdcanel = &ButtonImage(Add<forms::Image>("cmdcanel"), 5880, 5240);
    // Finish lies over Next's place and above it.
    Image3 = &Add<forms::Image>("Image3");
    // 4440 to 5820 across and 5310 to 5625 down, inside Next's 4400 to 5855 by 5240 to 5735. It
    // starts hidden.
    Image3->Move(4440, 5310, 1380, 315);
    Image3->SetStretch(true);
    Image3->SetPicture(BitmapPicture(IDB_SETUP_FINISH));
    Image3->SetVisible(false);
    // The two picture stores: the footer-coloured cover of a hidden button, and no picture.
    Image1 = &ButtonImage(Add<forms::Image>("Image1"), 360, 5880);
    Image1->SetPicture(BitmapPicture(IDB_SETUP_COVER));
    Image1->SetVisible(false);
    // This store gets no picture at all. Both stores are hidden from the start.
    Image2 = &ButtonImage(Add<forms::Image>("Image2"), 2040, 5880);
    Image2->SetVisible(false);

    Line1 = &Add<forms::Line>("Line1");
    // Spans 7560 twips, past the window's 7530 width, at y 5890.
    Line1->SetEnds(0, 5890, 7560, 5890);
    Line1->SetBorderWidth(2);
}

void Form1::BuildAgreementPage() {
    // Page widths: agreement 7345, folder 7470, progress 7455, finished 7345.
    Picture1 = &Panel(Add<forms::PictureBox>("Picture1"), 7345);
    Text1 = &Picture1->Add<forms::TextBox>("Text1");
    Text1->Move(240, 240, 6615, 2535);
    Text1->SetMultiLine(true);
    Text1->SetScrollBars(forms::ScrollBars::Vertical);
    // Locked: the agreement can be scrolled and read but not edited.
    Text1->SetLocked(true);
    Text1->SetText(AgreementText());
    // Both options sit in the same panel, so they form one group. "Do not agree" starts selected,
    // so agreeing takes an explicit choice.
    Option1 = &Picture1->Add<forms::OptionButton>("Option1");
    Option1->Move(240, 2880, 2535, 255);
    Option1->SetBackColor(kOptionBack);
    Option1->SetCaption(u"我同意该许可协议的条款");
    Option2 = &Picture1->Add<forms::OptionButton>("Option2");
    Option2->Move(240, 3240, 2535, 255);
    Option2->SetBackColor(kOptionBack);
    Option2->SetCaption(u"我不同意该许可协议的条款");
    Option2->SetValue(true);
}

void Form1::BuildFolderPage() {
    Picture2 = &Panel(Add<forms::PictureBox>("Picture2"), 7470);
    Label5 = &WrappingLabel(Picture2->Add<forms::Label>("Label5"), 240, 480, 5940, 540,
                            u"软件将被安装到以下列出的文件夹中。要选择不同的位置，键入新的路径，或单击“更改”"
                            u"浏览现有的文件夹。");
    // Label6 starts with an empty caption.
    Label6 = &TextLabel(Picture2->Add<forms::Label>("Label6"), 360, 1320, u"");
    Text2 = &Picture2->Add<forms::TextBox>("Text2");
    Text2->Move(360, 1680, 4815, 375);
    Command1 = &Picture2->Add<forms::CommandButton>("Command1");
    Command1->Move(5400, 1680, 855, 375);
    Command1->SetCaption(u"更改");
    TextLabel(Label7.Add(*Picture2, 0), 360, 2520, u"所需空间：");
    // The value beside "所需空间：" starts empty.
    TextLabel(Label7.Add(*Picture2, 1), 1440, 2520, u"");
    Label8 = &TextLabel(Picture2->Add<forms::Label>("Label8"), 360, 3000, u"请单击“下一步”继续安装。");
}

void Form1::BuildProgressPage() {
    Picture3 = &Panel(Add<forms::PictureBox>("Picture3"), 7455);
    Label15 = &TextLabel(Picture3->Add<forms::Label>("Label15"), 720, 720, u"准备把程序安装到：");
    Label11 = &TextLabel(Picture3->Add<forms::Label>("Label11"), 1080, 720, u"", Song(10.5));
    Label16 = &TextLabel(Picture3->Add<forms::Label>("Label16"), 720, 1200, u"", Song(10.5, true));
    // The bar's white track, 4815 × 255. Shape1 lies inside it, starting 15 twips wide at the
    // track's full height.
    Picture5 = &Picture3->Add<forms::PictureBox>("Picture5");
    Picture5->SetBorderStyle(forms::BorderStyle::FixedSingle);
    Picture5->Move(960, 1320, 4815, 255);
    Picture5->SetBackColor(kWhite);
    Shape1 = &Picture5->Add<forms::Shape>("Shape1");
    Shape1->Move(0, 0, 15, 255);
    forms::Shape::Look bar;
    bar.kind = forms::ShapeKind::Rectangle;
    bar.borderColor = kBlue;
    bar.fillColor = kBlue;
    bar.backColor = kBlue;
    bar.backStyle = BackStyle::Transparent;
    bar.fillStyle = forms::FillStyle::HorizontalLine;
    // Everything the bar draws comes out black: a black outline hatched with black lines.
    bar.drawMode = forms::DrawMode::Blackness;
    Shape1->SetLook(bar);
    Label14 = &TextLabel(Picture3->Add<forms::Label>("Label14"), 720, 2040, u"如确定，请单击“下一步”继续安装。");
}

void Form1::BuildFinishedPage() {
    Picture4 = &Panel(Add<forms::PictureBox>("Picture4"), 7345);
    // The page title, larger than any other text on the window.
    Label9 = &TextLabel(Picture4->Add<forms::Label>("Label9"), 480, 360, u"安装完成", Song(14.25, true));
    TextLabel(Label10.Add(*Picture4, 0), 480, 960, u"");
    TextLabel(Label10.Add(*Picture4, 1), 480, 1440, u"感谢您选择本公司的软件！");
    TextLabel(Label10.Add(*Picture4, 2), 480, 1920, u"请单击“完成”退出该安装程序。");
    Check1 = &Picture4->Add<forms::CheckBox>("Check1");
    Check1->Move(480, 2640, 3135, 255);
    Check1->SetBackColor(kCheckBack);
    // Check1 starts checked; no caption is set for it here.
    Check1->SetValue(forms::CheckState::Checked);
}

}  // namespace zelvani::installer
