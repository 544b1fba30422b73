/*
 * Builds the reader's main window in code: window properties first, then the launcher, the
 * catalogue, the page frame and the page bar, and finally the event handlers. The order matters in
 * two ways. Controls added later to the same parent lie above earlier ones, and WireEvents
 * dereferences the control pointers that the builders set. Each handler only forwards to a Form1
 * method, so the behaviour lives in those methods and this file fixes layout and wiring.
 */
#include "reader/Form1.h"

#include "reader/layout/CatalogueTable.h"
#include "resources/Product.h"
#include "resources/art/PictureIds.h"

namespace zelvani::reader {

using forms::BackStyle;
using forms::BitmapPicture;
using forms::Colour;
using forms::Font;
using forms::IconPicture;
using forms::Twips;

namespace {

// Colours are written as 0x00BBGGRR, so red sits in the low byte and blue in the third.
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlack = 0x00000000;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;

// The third member of Font is the bold flag, set here for every font built this way.
Font Bold(std::u16string name, double size) { return Font{std::move(name), size, true}; }

using forms::TextLabel;

// A transparent label without text: a click area over something painted.
forms::Label& HotSpot(forms::Label& label, Twips left, Twips top, Twips width, Twips height) {
    // Returns the label so a caller can keep a pointer to it, as with Label17.
    label.Move(left, top, width, height);
    label.SetBackStyle(BackStyle::Transparent);
    return label;
}

// Every box built this way is borderless; the box is returned so the caller can keep it or go on
// setting it up.
forms::PictureBox& Box(forms::PictureBox& box, Twips left, Twips top, Twips width, Twips height, Colour back) {
    box.SetBorderStyle(forms::BorderStyle::None);
    box.Move(left, top, width, height);
    box.SetBackColor(back);
    return box;
}

forms::Image& PictureImage(forms::Image& image, Twips left, Twips top, Twips width, Twips height, forms::Picture picture) {
    image.Move(left, top, width, height);
    image.SetPicture(picture);
    return image;
}

// The circles and ovals behind the launcher's words.
void Backing(forms::Shape& shape, forms::ShapeKind kind, Twips left, Twips top, Twips width, Twips height) {
    // All backings share one solid fill and border colour; only the kind and the place differ.
    forms::Shape::Look look;
    look.kind = kind;
    look.fillStyle = forms::FillStyle::Solid;
    look.fillColor = 0x00FA753D;
    look.borderColor = 0x00FF8080;
    shape.SetLook(look);
    shape.Move(left, top, width, height);
}

// label is the Label4 index, circle the Shape1 index of the circle behind it. Indices 0 and 1
// belong to the two ovals, so circles start at 2, and the fifth and sixth characters use circles 8
// and 7.
struct SloganCharacter {
    int16_t label;
    std::u16string_view character;
    Twips left, top;
    double size;
    int16_t circle;
    Twips circleLeft, circleTop, circleSize;
};

// The slogan reads from Label4(0) to Label4(7) along an arc of circles under the enter button.
constexpr SloganCharacter kSlogan[] = {
    {0, u"孩", 7100, 6720, 15.75, 2, 7050, 6660, 430},  {1, u"子", 7320, 7080, 15.75, 3, 7270, 7040, 400},
    {2, u"命", 7620, 7400, 15, 4, 7560, 7340, 405},     {3, u"运", 7990, 7590, 15, 5, 7960, 7560, 405},
    {4, u"从", 8490, 7620, 14.25, 6, 8430, 7560, 405},  {5, u"此", 8930, 7440, 14.25, 8, 8880, 7380, 405},
    {6, u"改", 9240, 7100, 14.25, 7, 9180, 7050, 405},  {7, u"变", 9360, 6720, 12, 9, 9280, 6630, 405},
};

// Tops of the entry slots Lab1(1) .. Lab1(15); slots 10 and up stand a little further left.
constexpr Twips kSlotTops[] = {1200, 1980, 2760, 3525, 4305, 5085, 5865, 6645, 7410,
                               8205, 8895, 9600, 10305, 10995, 11700};

}  // namespace

// services_ is a reference, so the services must outlive the form. widths_ is initialised from
// services_.codePage, which works only because services_ is declared before widths_ in the class.
Form1::Form1(const ReaderServices& services) : forms::Form("Form1"), services_(services) {
    SetCaption(std::u16string(kProductName));
    SetBackColor(kBlack);
    SetForeColor(0x00FF9965);
    SetPicture(BitmapPicture(IDB_LAUNCHER));
    SetIcon(IconPicture(IDI_READER));
    SetBorderStyle(forms::BorderStyle::Sizable);
    SetMaxButton(false);
    SetKeyPreview(true);
    SetStartUpPosition(forms::StartUpPosition::CentreScreen);
    SetFont(Bold(u"华文中宋", 36));
    SetAutoRedraw(true);

    // The builders must run before WireEvents: it dereferences Label17, Label2, Picture1, Image3
    // and the other pointers, which are null until the builders set them.
    BuildLauncher();
    BuildCatalogue();
    BuildPageFrame();
    BuildPageBar();
    WireEvents();
}

void Form1::BuildLauncher() {
    // Stacking order from the bottom: the shapes, the ball, the button words, the slogan, and on
    // top the enter button's click area.
    Backing(Shape1.Add(*this, 0), forms::ShapeKind::Oval, 11760, 5760, 975, 495);
    // The ovals sit behind the two launcher words: this one at 6720,3160 encloses Label2 at
    // 6840,3330, and the one above encloses Label14 at 12000,5880.
    Backing(Shape1.Add(*this, 1), forms::ShapeKind::Oval, 6720, 3160, 1455, 615);
    for (const SloganCharacter& c : kSlogan) {
        Backing(Shape1.Add(*this, c.circle), forms::ShapeKind::Circle, c.circleLeft, c.circleTop, c.circleSize,
                c.circleSize);
    }

    Image4 = &PictureImage(Add<forms::Image>("Image4"), 7800, 5520, 1335, 1785, BitmapPicture(IDB_BALL));
    Image4->SetStretch(true);

    Label2 = &TextLabel(Add<forms::Label>("Label2"), 6840, 3330, u"软件介绍", Bold(u"宋体", 15), kWhite);
    Label3 = &TextLabel(Add<forms::Label>("Label3"), 8020, 6360, u"点击进入", Bold(u"宋体", 12), kWhite);
    Label14 = &TextLabel(Add<forms::Label>("Label14"), 12000, 5880, u"退出", Bold(u"新宋体", 14.25), kWhite);

    for (const SloganCharacter& c : kSlogan) {
        TextLabel(Label4.Add(*this, c.label), c.left, c.top, std::u16string(c.character), Bold(u"新宋体", c.size),
                  kWhite);
    }

    // The click area covers the ball (7800,5520, 1335 by 1785) and the "点击进入" label over it;
    // because it is added last, clicks anywhere there reach it rather than the controls beneath.
    Label17 = &HotSpot(Add<forms::Label>("Label17"), 7920, 5640, 1215, 1455);
}

void Form1::BuildCatalogue() {
    // Pic1 starts hidden so that only the launcher shows when the window opens.
    Pic1 = &Box(Add<forms::PictureBox>("Pic1"), 0, 0, 13935, 10695, 0x00FF9B65);
    Pic1->SetVisible(false);

    // Pic3 is larger than Pic1 (17565 by 11055 against 13935 by 10695).
    Pic3 = &Box(Pic1->Add<forms::PictureBox>("Pic3"), 0, 0, 17565, 11055, 0x00FF9965);
    Pic3->SetPicture(BitmapPicture(IDB_CATALOGUE));
    Pic3->SetAutoRedraw(true);

    for (int16_t n = 1; n <= kLastTopic; ++n) {
        const TwipsRect place = TopicButtonRect(n);
        forms::Image& button = Image1.Add(*Pic3, n);
        button.Move(place.left, place.top, place.width, place.height);
        // Tag "0" marks a topic button as unselected; SelectTopic ignores buttons whose tag is
        // non-zero and sets the tag to "1" on the one it selects.
        button.SetTag(u"0");
    }
    for (int16_t n = 1; n <= kLastTopic; ++n) {
        forms::Image& store = Image20.Add(*Pic3, n);
        store.SetVisible(false);
        // Highlight pictures have consecutive ids, so topic n takes IDB_HIGHLIGHT_01 + n - 1:
        // topic 3 uses IDB_HIGHLIGHT_01 + 2. SelectTopic copies Image20(n)'s picture into
        // Image1(n).
        store.SetPicture(BitmapPicture(static_cast<uint16_t>(IDB_HIGHLIGHT_01 + n - 1)));
    }

    Line1 = &Pic3->Add<forms::Line>("Line1");
    // SelectTopic later moves only the first end's y, to 3240, 3330 or 3500 depending on the
    // topic.
    Line1->SetEnds(8100, 3240, 8100, 3600);
    Line1->SetBorderWidth(2);

    // Label7 indices 0 and 2 are the help and return buttons; CatalogueButton tells them apart by
    // the index.
    HotSpot(Label7.Add(*Pic3, 0), kHelpButton.left, kHelpButton.top, kHelpButton.width, kHelpButton.height);
    HotSpot(Label7.Add(*Pic3, 2), kReturnButton.left, kReturnButton.top, kReturnButton.width, kReturnButton.height);

    Picture2 = &Box(Pic3->Add<forms::PictureBox>("Picture2"), kEntryPanel.left, kEntryPanel.top, kEntryPanel.width,
                    kEntryPanel.height, kWhite);
    Picture1 = &Box(Picture2->Add<forms::PictureBox>("Picture1"), 0, 0, 6650, 10080, kWhite);
    Picture1->SetForeColor(kBlue);
    Picture1->SetAutoRedraw(true);
    Picture1->SetFont(Bold(u"楷体_GB2312", 12));

    Lab2 = &TextLabel(Picture1->Add<forms::Label>("Lab2"), 2880, 240, u"", Bold(u"宋体", 15), kRed);
    for (int16_t slot = 1; slot <= kEntrySlots; ++slot) {
        // Slots 1 to 9 stand at 350 and slots 10 to 15 at 285; slot 10, for example, is at 285,
        // 8205.
        const Twips left = slot <= 9 ? 350 : 285;
        TextLabel(Lab1.Add(*Picture1, slot), left, kSlotTops[slot - 1], u"", Bold(u"宋体", 12), kBlue);
    }
    // MarkEntry moves the marker to 220 twips above its entry's top: for entry 2 that is 1980 -
    // 220 = 1760.
    Image2 = &PictureImage(Picture1->Add<forms::Image>("Image2"), -240, 960, 720, 720, IconPicture(IDI_MARKER));
    // The marker reaches into the first characters of its entry's title: beneath them, so that
    // a click there opens the entry.
    Picture1->SendToBack(*Image2);
}

void Form1::BuildPageFrame() {
    // The page frame lies above the catalogue in Pic1.
    Picture3 = &Box(Pic1->Add<forms::PictureBox>("Picture3"), -600, 14680, 14895, 10575, kBlack);
    Picture3->SetAutoRedraw(true);
    Picture3->SetVisible(false);

    PictureImage(Image9.Add(*Picture3, 0), -600, -840, 3225, 11400, BitmapPicture(IDB_STRIP_LEFT)).SetStretch(true);
    PictureImage(Image9.Add(*Picture3, 1), 12720, 0, 3300, 11400, BitmapPicture(IDB_STRIP_RIGHT)).SetStretch(true);

    // The page's starting colour 0x00F7F2E8 is the same as swatch 2.
    pp1 = &Box(Picture3->Add<forms::PictureBox>("pp1"), 2640, 0, 11055, 10575, 0x00F7F2E8);
    pp1->SetFont(Bold(u"仿宋_GB2312", 14.25));
    pp1->SetForeColor(kBlack);
    pp1->SetAutoRedraw(true);

    // Colour swatches, framed by Shape2, with their caption below.
    Shape2 = &pp1->Add<forms::Shape>("Shape2");
    forms::Shape::Look frame;
    frame.kind = forms::ShapeKind::Rectangle;
    frame.borderColor = kBlue;
    Shape2->SetLook(frame);
    Shape2->Move(0, 15, 1050, 245);
    struct Swatch {
        int16_t index;
        Twips left;
        Colour colour;
    };
    // Swatch indices run 1, 0, 2, 3 from left to right; SetPageColour receives the index, not the
    // position.
    for (const Swatch& s : {Swatch{1, 15, 0x00EEF9EC}, Swatch{0, 255, 0x00E0E0E0}, Swatch{2, 495, 0x00F7F2E8},
                            Swatch{3, 735, 0x00E9F4F6}}) {
        forms::Label& swatch = Label5.Add(*pp1, s.index);
        swatch.Move(s.left, 30, 255, 200);
        swatch.SetBackStyle(BackStyle::Opaque);
        swatch.SetBackColor(s.colour);
    }
    Label6 = &TextLabel(pp1->Add<forms::Label>("Label6"), 230, 300, u"背景色", Font{u"新宋体", 9}, kBlack);

    Label13 = &TextLabel(pp1->Add<forms::Label>("Label13"), 0, 240, u"", Bold(u"仿宋_GB2312", 14.25), 0x002C06FB);

    Image3 = &PictureImage(pp1->Add<forms::Image>("Image3"), 360, 0, 975, 405, BitmapPicture(IDB_PREV_ENTRY));
    Image8 = &PictureImage(pp1->Add<forms::Image>("Image8"), 1320, 0, 960, 435, BitmapPicture(IDB_NEXT_ENTRY));
    Image5 = &PictureImage(pp1->Add<forms::Image>("Image5"), 5160, 0, 945, 420, BitmapPicture(IDB_CLOSE_PAGE));
    Image7 = &PictureImage(pp1->Add<forms::Image>("Image7"), 8760, 0, 975, 405, BitmapPicture(IDB_PREV_PAGE));
    Image6 = &PictureImage(pp1->Add<forms::Image>("Image6"), 9720, 0, 960, 435, BitmapPicture(IDB_NEXT_PAGE));
    // The previous and next buttons start hidden; only the close button shows at first.
    for (forms::Image* hidden : {Image3, Image8, Image7, Image6}) hidden->SetVisible(false);

    Label12 = &TextLabel(pp1->Add<forms::Label>("Label12"), 10680, 0, u"", Bold(u"宋体", 12), kBlack);

    Picture6 = &Box(pp1->Add<forms::PictureBox>("Picture6"), 10020, 0, 1035, 340, 0x00F7F2E8);
    Picture6->SetPicture(BitmapPicture(IDB_PAGE_CAPTION));
    // The three hot-spots are 315 twips wide and start 360 apart over the caption picture;
    // CaptionButton tells them apart by index.
    HotSpot(Label1.Add(*Picture6, 5), 0, 0, 315, 375);
    HotSpot(Label1.Add(*Picture6, 4), 360, 0, 315, 375);
    HotSpot(Label1.Add(*Picture6, 3), 720, 0, 315, 375);
}

void Form1::BuildPageBar() {
    // The page bar stands for the minimised page frame; it lies on the catalogue, below the frame.
    Picture4 = &Box(Pic3->Add<forms::PictureBox>("Picture4"), 0, 8640, 1635, 345, 0x00DC5E24);
    Picture4->SetForeColor(0x00DC5E24);
    Picture4->SetPicture(BitmapPicture(IDB_PAGEBAR_CAPTION));
    Picture4->SetVisible(false);
    HotSpot(Label1.Add(*Picture4, 0), 0, 0, 315, 375);
    HotSpot(Label1.Add(*Picture4, 1), 360, 0, 315, 375);
    HotSpot(Label1.Add(*Picture4, 2), 720, 0, 315, 375);
    Label15 = &TextLabel(Picture4->Add<forms::Label>("Label15"), 1080, 120, u"答案", Bold(u"新宋体", 10.5), kWhite);
}

void Form1::WireEvents() {
    // The title is drawn before the controls are placed.
    onLoad = [this] {
        DrawTitle();
        PlaceControls();
    };
    // cancel is passed by reference so that AskToExit can set it and keep the window open.
    onUnload = [this](int16_t& cancel) { AskToExit(cancel); };
    onKeyDown = [this](int16_t& keyCode, int16_t) { HandleKey(keyCode); };

    Label17->onClick = [this] { EnterReadingView(); };
    Label2->onClick = [this] {
        // The flag is set before the reading view opens, so that HidePage sends the introduction
        // back to the launcher instead of to the catalogue.
        SetFromLauncher(true);
        EnterReadingView();
        OpenText(content::kIntroductionText, u"软件介绍");
    };
    Label14->onClick = [this] { Close(); };

    Image1.onClick = [this](int16_t index) { SelectTopic(index); };
    Label7.onClick = [this](int16_t index) { CatalogueButton(index); };
    Label1.onClick = [this](int16_t index) { CaptionButton(index); };
    Lab1.onClick = [this](int16_t index) { OpenEntry(index); };
    // Moving onto an entry turns it red; moving over Picture1 outside the entry labels turns every
    // entry blue again, which gives the hover effect.
    Lab1.onMouseMove = [this](int16_t index, int16_t, int16_t, Twips, Twips) { Lab1(index).SetForeColor(kRed); };
    Picture1->onMouseMove = [this](int16_t, int16_t, Twips, Twips) {
        for (const auto& [slot, label] : Lab1.Elements()) label->SetForeColor(kBlue);
    };

    Image3->onClick = [this] { PrevEntry(); };
    Image8->onClick = [this] { NextEntry(); };
    Image5->onClick = [this] { ClosePage(); };
    Image7->onClick = [this] { PrevPage(); };
    Image6->onClick = [this] { NextPage(); };
    Label5.onClick = [this](int16_t index) { SetPageColour(index); };
    // Only hides the frame; unlike ClosePage, it keeps the page's text.
    Label15->onClick = [this] { Picture3->SetVisible(false); };
}

}  // namespace zelvani::reader
