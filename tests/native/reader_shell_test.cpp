/*
 * Tests the reader's window as a whole: placement at start, control layout across displays, task
 * bars and frame sizes, entering and leaving the reading view, moves between screens, the exit
 * question, launcher hit tests and keys. ScreenOf infers the showing screen from the visibility of
 * Pic1, Picture3 and Picture4, and also checks the window's bounds fit that screen. Do turns each
 * user act into a click or key on the rig, and the transition table replays act sequences, each on
 * a fresh rig. Sizes are in twips, at 15 twips per pixel.
 */
#include <gtest/gtest.h>

#include "ReaderRig.h"

namespace zelvani::reader {
namespace {

using forms::TwipsRect;
using testing::FakeFormsHost;
using testing::ReaderRig;

enum class Screen { Launcher, Catalogue, Page, PageMinimised };

// Gives readable screen names, so a mismatched screen prints its name rather than a number.
std::string Name(Screen screen) {
    switch (screen) {
        case Screen::Launcher: return "Launcher";
        case Screen::Catalogue: return "Catalogue";
        case Screen::Page: return "Page";
        case Screen::PageMinimised: return "Page minimised";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

// The screen state as the user sees it; the window's size must agree with it.
Screen ScreenOf(const Form1& form) {
    // A hidden Pic1 means the launcher, which must keep the design size.
    if (!form.Pic1->Visible()) {
        EXPECT_EQ(form.Width(), form.record.DesignWidth);
        EXPECT_EQ(form.Height(), form.record.DesignHeight);
        return Screen::Launcher;
    }
    // Every reading-view screen must cover the whole screen from its origin. Picture3 is checked
    // before Picture4, so a visible page wins over the page bar.
    EXPECT_EQ(form.Bounds(), (TwipsRect{0, 0, form.record.ScreenWidth, form.record.ScreenHeight}));
    if (form.Picture3->Visible()) return Screen::Page;
    if (form.Picture4->Visible()) return Screen::PageMinimised;
    return Screen::Catalogue;
}

// A 1280 x 1024 screen is 19200 x 15360 twips, so centring the 15360 x 11520 design gives left
// (19200 - 15360) / 2 = 1920 and top (15360 - 11520) / 2 = 1920. Nothing is selected until the
// reading view is entered, so CurTopic and CurEntry stay 0.
TEST(ReaderStart, OpensOnTheLauncherCentredAtTheDesignSizeWithNothingSelected) {
    ReaderRig rig(1280, 1024);
    Form1& form = rig.Start();
    EXPECT_EQ(ScreenOf(form), Screen::Launcher);
    EXPECT_EQ(form.Bounds(), (TwipsRect{(19200 - 15360) / 2, (15360 - 11520) / 2, 15360, 11520}));
    EXPECT_TRUE(form.KeyPreview());
    EXPECT_FALSE(form.MaxButton());
    EXPECT_EQ(form.Caption(), u"Zelvani");
    EXPECT_EQ(form.state.CurTopic, 0);
    EXPECT_EQ(form.state.CurEntry, 0);
    EXPECT_FALSE(form.state.FromLauncher);
    EXPECT_EQ(form.Label2->Tag(), u"");
    for (int16_t n = 1; n <= 17; ++n) {
        EXPECT_EQ(form.Image1(n).Tag(), u"0");
        EXPECT_TRUE(form.Image1(n).Picture().Empty());
    }
}

// Start must leave exactly two drawings: the same title twice on the form. The second copy, in
// red, is offset 45 twips left and 45 down from the first, at (2955,1045) against (3000,1000).
TEST(ReaderStart, DrawsTheTitleTwiceIntoThePersistentImage) {
    ReaderRig rig;
    Form1& form = rig.Start();
    using Kind = FakeFormsHost::Drawing::Kind;
    ASSERT_EQ(rig.host.drawings.size(), 2u);
    struct Expected {
        forms::Twips x, y;
        forms::Colour colour;
    };
    const Expected expected[] = {{3000, 1000, 0x00FF9965}, {2955, 1045, 0x000000FF}};
    for (size_t i = 0; i < 2; ++i) {
        const auto& drawn = rig.host.drawings[i];
        EXPECT_EQ(drawn.kind, Kind::Text);
        EXPECT_EQ(drawn.box, &form);
        EXPECT_TRUE(drawn.persistent);
        EXPECT_EQ(drawn.text, u"Z e l v a n i");
        EXPECT_EQ(drawn.x, expected[i].x);
        EXPECT_EQ(drawn.y, expected[i].y);
        EXPECT_EQ(drawn.colour, expected[i].colour);
        EXPECT_EQ(drawn.font, (forms::Font{u"华文中宋", 56, true}));
    }
    EXPECT_FALSE(form.AutoRedraw());
    EXPECT_EQ(form.ForeColor(), 0x000000FFu);
}

// One display setup for the placement test. workArea holds the work area in pixels, or nullopt
// when it is unknown. strip is the expected task-bar strip height in twips, and frame is the
// window frame the fake host reports.
struct PlacementCase {
    const char* what;
    int32_t width, height;
    std::optional<platform::PixelRect> workArea;
    forms::Twips strip;
    FakeFormsHost::Frame frame;
    forms::Twips buttonsAboveFoot;  // the page buttons' top, up from the screen's foot
};

// Frames of a sizable window with a title bar: as drawn at 96 dots per inch, and at 150 %,
// where the title bar has grown (the window's outer size stays the design's).
constexpr FakeFormsHost::Frame kFrameAt96Dpi{60, 345, 60};
// At 150 % each frame part grows by about half: 60 to 90 and 345 to 510 twips.
constexpr FakeFormsHost::Frame kFrameScaled{90, 510, 90};

// The strip is the height the work area loses at the bottom: 30 pixels make 30 * 15 = 450 twips,
// lifting the buttons from 980 to 1430 above the foot. Task bars at the left, right or top leave
// the strip at 0. 2560 x 1440 gives 38400 x 21600 twips, past the 32767 limit of a signed 16-bit
// value; its 40-pixel strip is 600, so the buttons stand 980 + 600 = 1580 up.
TEST(PlaceControls, SizesTheScreensForTheDisplayAndKeepsTheTaskBarFree) {
    const PlacementCase cases[] = {
        {"1024 x 768, no task bar", 1024, 768, platform::PixelRect{0, 0, 1024, 768}, 0, kFrameAt96Dpi, 980},
        {"task bar of 30 pixels at the bottom", 1024, 768, platform::PixelRect{0, 0, 1024, 738}, 450, kFrameAt96Dpi,
         1430},
        {"task bar at the left", 1024, 768, platform::PixelRect{30, 0, 1024, 768}, 0, kFrameAt96Dpi, 980},
        {"task bar at the right", 1024, 768, platform::PixelRect{0, 0, 994, 768}, 0, kFrameAt96Dpi, 980},
        {"task bar at the top", 1024, 768, platform::PixelRect{0, 30, 1024, 768}, 0, kFrameAt96Dpi, 980},
        {"work area unknown", 1024, 768, std::nullopt, 0, kFrameAt96Dpi, 980},
        {"2560 x 1440, beyond sixteen bits", 2560, 1440, platform::PixelRect{0, 0, 2560, 1400}, 600, kFrameAt96Dpi,
         1580},
        // The buttons (435 high at most) end at the foot of the inner area: 90 + 510 + 435.
        {"a grown title bar, no task bar: lifted into the inner area", 1024, 768,
         platform::PixelRect{0, 0, 1024, 768}, 0, kFrameScaled, 1035},
        // The task bar hides the frame's foot, and the design's room above it holds the title bar.
        {"a grown title bar above a task bar", 1024, 768, platform::PixelRect{0, 0, 1024, 738}, 450, kFrameScaled,
         1430},
        {"a title bar taller still, above a task bar", 1024, 768, platform::PixelRect{0, 0, 1024, 738}, 450,
         FakeFormsHost::Frame{90, 700, 90}, 450 + 700 + 435},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        ReaderRig rig(c.width, c.height);
        rig.screen.SetWorkArea(c.workArea);
        rig.host.frame = c.frame;
        Form1& form = rig.Start();
        // The expected screen size in twips, at 15 per pixel.
        const forms::Twips screenWidth = c.width * 15, screenHeight = c.height * 15;

        EXPECT_EQ(form.record.ScreenWidth, screenWidth);
        EXPECT_EQ(form.record.ScreenHeight, screenHeight);
        // Whatever the display, the design size stays 15360 x 11520, and the window starts at that
        // size.
        EXPECT_EQ(form.record.DesignWidth, 15360);
        EXPECT_EQ(form.record.DesignHeight, 11520);
        EXPECT_EQ(form.TaskbarStripHeight(), c.strip);
        EXPECT_EQ(form.Width(), 15360);
        EXPECT_EQ(form.Height(), 11520);

        EXPECT_EQ(form.Pic1->Left(), 0);
        EXPECT_EQ(form.Pic1->Top(), 0);
        EXPECT_EQ(form.Picture1->Left(), 0);
        EXPECT_EQ(form.Picture1->Top(), 0);
        EXPECT_EQ(form.Pic3->Width(), 15360);
        EXPECT_EQ(form.Pic3->Height(), 11520);
        EXPECT_EQ(form.Picture3->Width(), 15360);
        // Picture3 keeps the design width but takes the full screen height; pp1 spans that height
        // at left 2152 with width 11055.
        EXPECT_EQ(form.Picture3->Height(), screenHeight);
        EXPECT_EQ(form.pp1->Bounds(), (TwipsRect{2152, 0, 11055, screenHeight}));

        // All five page buttons share this top, and Label12 sits 50 twips below it.
        const forms::Twips buttonsTop = screenHeight - c.buttonsAboveFoot;
        for (forms::Image* button : {form.Image3, form.Image5, form.Image6, form.Image7, form.Image8}) {
            EXPECT_EQ(button->Top(), buttonsTop) << button->Name();
        }
        EXPECT_EQ(form.Image3->Left(), 360);
        EXPECT_EQ(form.Image6->Left(), 9720);
        EXPECT_EQ(form.Label12->Top(), buttonsTop + 50);
        // Image9(0) starts 600 twips left of its container's edge.
        EXPECT_EQ(form.Image9(0).Bounds(), (TwipsRect{-600, 0, 3225, screenHeight}));
        EXPECT_EQ(form.Image9(1).Bounds(), (TwipsRect{12720, 0, 3300, screenHeight}));
    }
}

// Entering must remember where the user moved the launcher, and leaving must put it back at the
// design size. The second move and return show the position is saved again on each entry.
TEST(ReadingView, EnteringCoversTheScreenAndLeavingRestoresTheMovedLauncher) {
    ReaderRig rig(1280, 1024);
    Form1& form = rig.Start();
    rig.host.UserMoves(form, 600, 900);

    ASSERT_TRUE(rig.Click(*form.Label17));
    EXPECT_EQ(ScreenOf(form), Screen::Catalogue);
    EXPECT_EQ(form.record.SavedLeft, 600);
    EXPECT_EQ(form.record.SavedTop, 900);
    const FakeFormsHost::Frame& frame = rig.host.frame;
    // The inner area is the screen in twips minus the frame: twice the side width, plus the top
    // and bottom.
    const forms::TwipsSize inner{19200 - 2 * frame.side, 15360 - frame.top - frame.bottom};
    EXPECT_EQ(form.Pic1->Bounds(), (TwipsRect{0, 0, inner.width, inner.height}));
    EXPECT_EQ(form.Pic3->Left(), (inner.width - 15360) / 2);
    // Pic3 is centred in the inner area, then lowered a further 280 twips.
    EXPECT_EQ(form.Pic3->Top(), (inner.height - 11520) / 2 + 280);
    EXPECT_EQ(form.state.CurTopic, 2);
    EXPECT_EQ(form.state.CurEntry, 1);
    EXPECT_EQ(form.Image1(2).Tag(), u"1");

    ASSERT_TRUE(rig.Click(form.Label7(2)));
    EXPECT_EQ(ScreenOf(form), Screen::Launcher);
    EXPECT_EQ(form.Bounds(), (TwipsRect{600, 900, 15360, 11520}));
    EXPECT_EQ(form.Image1(2).Tag(), u"0");
    EXPECT_TRUE(form.Image1(2).Picture().Empty());
    // Leaving clears the highlight but keeps CurTopic, so the next entry into the reading view
    // starts again from topic 2.
    EXPECT_EQ(form.state.CurTopic, 2);  // kept; the next entry starts again from topic 2

    rig.host.UserMoves(form, 30, 45);
    ASSERT_TRUE(rig.Click(*form.Label17));
    EXPECT_EQ(form.Image1(2).Tag(), u"1");
    EXPECT_FALSE(form.Image1(2).Picture().Empty());
    form.ReturnToLauncher();
    EXPECT_EQ(form.Bounds(), (TwipsRect{30, 45, 15360, 11520}));
}

// The user's moves between the screens.
enum class Act { Enter, Introduction, Help, Return, OpenEntry, ClosePage, EnterKey, CloseGlyph, Minimise, Restore, BarClose };

// Label1(0) to (5) are the caption glyphs used here: 3 closes the page, 5 minimises, 1 restores, 2
// closes the bar. A key has no hit test, so EnterKey counts as clicked.
void Do(ReaderRig& rig, Act act) {
    Form1& form = rig.form;
    bool clicked = false;
    switch (act) {
        case Act::Enter: clicked = rig.Click(*form.Label17); break;
        case Act::Introduction: clicked = rig.Click(*form.Label2); break;
        case Act::Help: clicked = rig.Click(form.Label7(0)); break;
        case Act::Return: clicked = rig.Click(form.Label7(2)); break;
        case Act::OpenEntry: clicked = rig.Click(form.Lab1(1)); break;
        case Act::ClosePage: clicked = rig.Click(*form.Image5); break;
        case Act::EnterKey:
            rig.Key(kKeyEnter);
            clicked = true;
            break;
        case Act::CloseGlyph: clicked = rig.Click(form.Label1(3)); break;
        case Act::Minimise: clicked = rig.Click(form.Label1(5)); break;
        case Act::Restore: clicked = rig.Click(form.Label1(1)); break;
        case Act::BarClose: clicked = rig.Click(form.Label1(2)); break;
    }
    // A failed click is reported but the sequence goes on, so ScreenOf still shows where it ended.
    EXPECT_TRUE(clicked) << "act " << static_cast<int>(act) << " found nothing to click";
}

// One act sequence with the screen it must reach and the FromLauncher value it must leave.
struct Transition {
    const char* what;
    std::vector<Act> acts;
    Screen to;
    bool fromLauncher;
};

// A fresh rig per sequence keeps earlier sequences from changing the start state. The
// introduction, opened from the launcher, is the only case that sets FromLauncher.
TEST(ScreenStates, EveryTransitionLeadsWhereItShould) {
    using enum Act;
    const Transition transitions[] = {
        {"launcher, enter", {Enter}, Screen::Catalogue, false},
        {"launcher, introduction", {Introduction}, Screen::Page, true},
        {"catalogue, return", {Enter, Return}, Screen::Launcher, false},
        {"catalogue, help", {Enter, Help}, Screen::Page, false},
        {"catalogue, entry opened", {Enter, OpenEntry}, Screen::Page, false},
        {"page, close button", {Enter, OpenEntry, ClosePage}, Screen::Catalogue, false},
        {"page, close glyph", {Enter, Help, CloseGlyph}, Screen::Catalogue, false},
        {"introduction, close button", {Introduction, ClosePage}, Screen::Launcher, false},
        {"introduction, close glyph", {Introduction, CloseGlyph}, Screen::Launcher, false},
        {"introduction cannot be minimised", {Introduction, Minimise}, Screen::Page, true},
        {"page, minimise", {Enter, OpenEntry, Minimise}, Screen::PageMinimised, false},
        {"page minimised, restore", {Enter, OpenEntry, Minimise, Restore}, Screen::Page, false},
        {"page minimised, bar close", {Enter, OpenEntry, Minimise, BarClose}, Screen::Catalogue, false},
        {"page minimised, return", {Enter, OpenEntry, Minimise, Return}, Screen::Launcher, false},
        {"the page bar left showing shows again", {Enter, OpenEntry, Minimise, Return, Enter}, Screen::PageMinimised,
         false},
        {"an entry opened over the page bar", {Enter, Help, Minimise, OpenEntry}, Screen::Page, false},
        // The bar stands for the page frame minimised: a page closed over it closes it too, and
        // leaves no restore button with nothing to bring back.
        {"an entry opened over the bar, closed", {Enter, Help, Minimise, OpenEntry, ClosePage}, Screen::Catalogue, false},
        {"an entry opened over the bar, closed by Enter", {Enter, OpenEntry, Minimise, OpenEntry, EnterKey},
         Screen::Catalogue, false},
        {"help opened over the bar, closed", {Enter, OpenEntry, Minimise, Help, ClosePage}, Screen::Catalogue, false},
        {"the introduction opened over the bar left in the reading view, closed",
         {Enter, OpenEntry, Minimise, Return, Introduction, ClosePage, Enter}, Screen::Catalogue, false},
        {"restore after the bar's page was opened over and minimised again",
         {Enter, OpenEntry, Minimise, OpenEntry, Minimise, Restore}, Screen::Page, false},
        {"restore after the bar's page was minimised again", {Enter, OpenEntry, Minimise, Help, Minimise, Restore},
         Screen::Page, false},
        {"introduction again after closing it", {Introduction, CloseGlyph, Introduction}, Screen::Page, true},
        {"help after the introduction can be minimised", {Introduction, ClosePage, Enter, Help, Minimise},
         Screen::PageMinimised, false},
    };
    for (const Transition& t : transitions) {
        SCOPED_TRACE(t.what);
        ReaderRig rig;
        Form1& form = rig.Start();
        for (Act act : t.acts) Do(rig, act);
        EXPECT_EQ(Name(ScreenOf(form)), Name(t.to));
        // A page bar must still hold a text, or its restore would have no page to bring back.
        if (ScreenOf(form) == Screen::PageMinimised) {
            EXPECT_FALSE(form.state.CurText.empty()) << "a page bar whose restore has no page to bring back";
        }
        EXPECT_EQ(form.state.FromLauncher, t.fromLauncher);
        // Label2's tag mirrors FromLauncher: "a" when set, empty otherwise.
        EXPECT_EQ(form.Label2->Tag(), t.fromLauncher ? u"a" : u"");
    }
}

// Both the introduction and help show the same stored text, each under its own title. The title is
// centred in pp1's 11055-twip width, and Picture3 is centred in Pic1 at top 0.
TEST(ScreenStates, TheIntroductionAndHelpShowText104UnderTheirTitles) {
    ReaderRig rig;
    Form1& form = rig.Start();
    Do(rig, Act::Introduction);
    EXPECT_EQ(form.Label13->Caption(), u"软件介绍");
    EXPECT_EQ(form.state.CurText, u"软件介绍的正文。");
    EXPECT_EQ(form.Label13->Left(), (11055 - form.Label13->Width()) / 2);
    EXPECT_FALSE(form.Image3->Visible());
    EXPECT_FALSE(form.Image8->Visible());
    EXPECT_EQ(form.Picture3->Top(), 0);
    EXPECT_EQ(form.Picture3->Left(), (form.Pic1->Width() - 15360) / 2);
    Do(rig, Act::ClosePage);
    EXPECT_TRUE(form.state.CurText.empty());

    Do(rig, Act::Enter);
    Do(rig, Act::Help);
    EXPECT_EQ(form.Label13->Caption(), u"帮助说明");
    EXPECT_EQ(form.state.CurText, u"软件介绍的正文。");
    Do(rig, Act::Minimise);
    Do(rig, Act::Restore);
    // Minimising and restoring keep CurText; only closing empties it.
    EXPECT_EQ(form.state.CurText, u"软件介绍的正文。");  // the caption buttons keep the text
}

// Restore on an open page, minimise on the bar, and the bar's caption Label15 each leave the
// screen as it was.
TEST(ScreenStates, CaptionButtonsThatDoNothing) {
    ReaderRig rig;
    Form1& form = rig.Start();
    Do(rig, Act::Enter);
    Do(rig, Act::OpenEntry);
    ASSERT_TRUE(rig.Click(form.Label1(4)));  // restore on the page
    EXPECT_EQ(ScreenOf(form), Screen::Page);
    Do(rig, Act::Minimise);
    ASSERT_TRUE(rig.Click(form.Label1(0)));  // minimise on the bar
    EXPECT_EQ(ScreenOf(form), Screen::PageMinimised);
    ASSERT_TRUE(rig.Click(*form.Label15));   // the bar's caption hides the (hidden) page frame
    EXPECT_EQ(ScreenOf(form), Screen::PageMinimised);
}

// Every close asks the same yes/no question. No keeps the page open on entry 1; Yes hides the
// form, and the question is asked once per attempt, so two in all.
TEST(ExitConfirmation, EveryCloseAsksAndNoKeepsEverything) {
    ReaderRig rig;
    Form1& form = rig.Start();
    Do(rig, Act::Enter);
    Do(rig, Act::OpenEntry);
    rig.messages.answers = {platform::MessageAnswer::No};
    form.Close();  // the close box, Alt+F4 and the system menu all ask the window to close
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    const auto& asked = rig.messages.shown[0];
    EXPECT_EQ(asked.text, u"你确定退出程序吗?");
    EXPECT_EQ(asked.title, u"提示");
    EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(asked.icon, platform::MessageIcon::Question);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(ScreenOf(form), Screen::Page);
    EXPECT_EQ(form.state.CurEntry, 1);

    rig.messages.answers = {platform::MessageAnswer::Yes};
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(rig.messages.shown.size(), 2u);
}

// Label14 makes a close request to the host (counted once), which brings up the same question;
// answering No keeps the launcher.
TEST(ExitConfirmation, TheLaunchersExitButtonAsksTheSameQuestion) {
    ReaderRig rig;
    Form1& form = rig.Start();
    rig.messages.answers = {platform::MessageAnswer::No};
    ASSERT_TRUE(rig.Click(*form.Label14));
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].text, u"你确定退出程序吗?");
    EXPECT_EQ(rig.host.closeRequests, 1);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(ScreenOf(form), Screen::Launcher);
}

// Find returns the control under a point in form coordinates. The ball's rim at (7850,5560) is
// found as Image4 but takes no click. At the exit oval's corner Find returns the form itself,
// since shapes take no mouse.
TEST(Launcher, ControlsStandWhereTheyShouldAndTheBallsRimTakesNoClick) {
    ReaderRig rig;
    Form1& form = rig.Start();
    EXPECT_EQ(rig.host.Find(form, 8100, 6400), form.Label17);  // on the words 点击进入
    EXPECT_EQ(rig.host.Find(form, 7850, 5560), form.Image4);   // the rim, outside the click area
    EXPECT_FALSE(rig.host.ClickAt(form, 7850, 5560));
    EXPECT_EQ(ScreenOf(form), Screen::Launcher);
    EXPECT_EQ(rig.host.Find(form, 7100 + 30, 6720 + 30), &form.Label4(0));  // a slogan label over its circle
    EXPECT_EQ(rig.host.Find(form, 11770, 5770), &form);  // the exit oval's corner: the mouse passes shapes

    EXPECT_EQ(form.Label3->Caption(), u"点击进入");
    EXPECT_EQ(form.Label2->Caption(), u"软件介绍");
    EXPECT_EQ(form.Label14->Caption(), u"退出");
    std::u16string slogan;
    for (int16_t i = 0; i <= 7; ++i) {
        slogan += form.Label4(i).Caption();
        EXPECT_EQ(form.Label4(i).ForeColor(), 0x00FFFFFFu);
        EXPECT_EQ(form.Label4(i).BackStyle(), forms::BackStyle::Transparent);
        EXPECT_EQ(form.Label4(i).GetFont().charset, forms::kGb2312Charset);
    }
    // The slogan is built from eight labels, 0 to 7, one per part, read in order.
    EXPECT_EQ(slogan, u"孩子命运从此改变");
    EXPECT_EQ(form.Label4(7).Bounds().left, 9360);
    EXPECT_EQ(form.Label4(7).GetFont(), (forms::Font{u"新宋体", 12, true}));
    EXPECT_EQ(form.Shape1(9).Bounds(), (TwipsRect{9280, 6630, 405, 405}));
    EXPECT_EQ(form.Shape1(9).GetLook().kind, forms::ShapeKind::Circle);
    EXPECT_EQ(form.Shape1(0).GetLook().kind, forms::ShapeKind::Oval);
    EXPECT_EQ(form.Shape1(0).GetLook().fillColor, 0x00FA753Du);
    EXPECT_EQ(form.Shape1(0).GetLook().borderColor, 0x00FF8080u);
}

// On the launcher no key changes topic, entry or page, draws anything or restores the highlight;
// topic 5, chosen before leaving, is kept.
TEST(Keys, WhileTheLauncherShowsTheyChangeNothing) {
    ReaderRig rig;
    Form1& form = rig.Start();
    Do(rig, Act::Enter);
    form.SelectTopic(5);
    Do(rig, Act::Return);
    const size_t drawings = rig.host.drawings.size();
    for (int16_t key : {kKeyEnter, kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyPageUp, kKeyPageDown}) rig.Key(key);
    EXPECT_EQ(form.state.CurTopic, 5);
    EXPECT_EQ(form.state.CurEntry, 1);
    EXPECT_FALSE(form.Picture3->Visible());
    EXPECT_EQ(rig.host.drawings.size(), drawings);
    EXPECT_EQ(form.Image1(5).Tag(), u"0");
}

TEST(Keys, OnTheCatalogueTheyMoveBetweenTopicsAndEntries) {
    ReaderRig rig;
    Form1& form = rig.Start();
    Do(rig, Act::Enter);
    auto& s = form.state;

    // Topic 2 is the first topic the keys reach, so Left does nothing there.
    rig.Key(kKeyLeft);  // Left on topic 2: there is nothing before it
    EXPECT_EQ(s.CurTopic, 2);
    rig.Key(kKeyRight);
    EXPECT_EQ(s.CurTopic, 3);
    rig.Key(kKeyLeft);
    EXPECT_EQ(s.CurTopic, 2);

    rig.Key(kKeyUp);  // Up on slot 1 stays on 1
    EXPECT_EQ(s.CurEntry, 1);
    EXPECT_EQ(form.Image2->Top(), 980);
    // Topic 2 fills five slots, so Down from 5 wraps to 1, and the marker follows each slot at its
    // top minus 220.
    for (int16_t expected : {2, 3, 4, 5, 1, 2}) {  // topic 2 fills 5 slots: Down wraps after the last
        rig.Key(kKeyDown);
        EXPECT_EQ(s.CurEntry, expected);
        EXPECT_EQ(form.Image2->Top(), form.Lab1(expected).Top() - 220);
    }
    rig.Key(kKeyUp);
    EXPECT_EQ(s.CurEntry, 1);

    // A CurEntry past the filled slots also wraps to 1 on Down.
    s.CurEntry = 15;  // past the last slot wraps too
    rig.Key(kKeyDown);
    EXPECT_EQ(s.CurEntry, 1);

    form.SelectTopic(17);
    const size_t drawings = rig.host.drawings.size();
    // Right on topic 17 neither moves nor draws.
    rig.Key(kKeyRight);  // Right on topic 17, the last
    EXPECT_EQ(s.CurTopic, 17);
    EXPECT_EQ(rig.host.drawings.size(), drawings);

    form.SelectTopic(2);
    rig.Key(kKeyDown);
    rig.Key(kKeyDown);
    // Two Downs from entry 1 mark entry 3, which Enter then opens under its own title.
    rig.Key(kKeyEnter);  // opens the marked entry
    EXPECT_TRUE(form.Picture3->Visible());
    EXPECT_EQ(s.CurEntry, 3);
    EXPECT_EQ(form.Label13->Caption(), u"3.什么是最好的教育方法？");
}

// 4 * 21 * 34 characters make four full pages. On page 1, PageUp and Left must not redraw, move
// TextPos or show the previous-page button. The loop checks this right after opening and again
// after PageDown then Left return to page 1.
TEST(Keys, PageUpAndLeftOnARealFirstPageDoNothing) {
    ReaderRig rig;
    rig.texts.Put(202, std::u16string(4 * 21 * 34, u'页'));  // four full pages
    Form1& form = rig.Start();
    Do(rig, Act::Enter);
    ASSERT_TRUE(rig.Click(form.Lab1(2)));
    auto& s = form.state;
    ASSERT_EQ(s.PageNo, 1);
    ASSERT_TRUE(form.Image6->Visible());
    ASSERT_FALSE(form.Image7->Visible());

    // Once freshly opened, and once come back to by the page keys.
    for (const char* how : {"opened", "turned back"}) {
        SCOPED_TRACE(how);
        const size_t drawings = rig.host.drawings.size();
        const int32_t textPos = s.TextPos;
        for (int16_t key : {kKeyPageUp, kKeyLeft}) rig.Key(key);
        EXPECT_EQ(s.PageNo, 1);
        EXPECT_EQ(form.Label12->Caption(), u"1");
        EXPECT_EQ(s.TextPos, textPos);
        EXPECT_EQ(rig.host.drawings.size(), drawings) << "page 1 was drawn again";
        EXPECT_FALSE(form.Image7->Visible());
        EXPECT_TRUE(form.Picture3->Visible());
        EXPECT_EQ(s.CurEntry, 2);

        rig.Key(kKeyPageDown);
        ASSERT_EQ(s.PageNo, 2);
        rig.Key(kKeyLeft);
        ASSERT_EQ(s.PageNo, 1);
    }
}

// Page keys follow the page buttons: with Image7 and Image6 hidden, none of the four moves from
// page 3. Left reaching page 1 hides Image7. Up and Down step between entries even with Image3 and
// Image8 hidden, and focus returns to Picture3. Enter then closes the page, keeping topic and
// entry.
TEST(Keys, OnThePageTheyTurnPagesStepEntriesAndClose) {
    ReaderRig rig;
    rig.texts.Put(202, std::u16string(4 * 21 * 34, u'页'));  // four full pages to turn
    Form1& form = rig.Start();
    Do(rig, Act::Enter);
    rig.Key(kKeyDown);
    rig.Key(kKeyEnter);  // entry 2 of topic 2
    auto& s = form.state;
    ASSERT_TRUE(form.Picture3->Visible());
    ASSERT_EQ(s.CurEntry, 2);

    // The page buttons govern the page keys.
    s.PageNo = 3;
    form.Image7->SetVisible(false);
    form.Image6->SetVisible(false);
    for (int16_t key : {kKeyPageUp, kKeyLeft, kKeyPageDown, kKeyRight}) rig.Key(key);
    EXPECT_EQ(s.PageNo, 3);
    form.Image7->SetVisible(true);
    rig.Key(kKeyPageUp);
    EXPECT_EQ(s.PageNo, 2);
    rig.Key(kKeyLeft);
    EXPECT_EQ(s.PageNo, 1);
    EXPECT_FALSE(form.Image7->Visible());
    form.Image6->SetVisible(true);
    rig.Key(kKeyPageDown);
    EXPECT_EQ(s.PageNo, 2);
    rig.Key(kKeyRight);
    EXPECT_EQ(s.PageNo, 3);

    // Up and Down step between entries, also while their buttons are hidden.
    form.Image3->SetVisible(false);
    rig.Key(kKeyUp);
    EXPECT_EQ(s.CurEntry, 1);
    EXPECT_EQ(form.Label13->Caption(), form.Lab1(1).Caption());
    rig.Key(kKeyUp);  // nothing before entry 1
    EXPECT_EQ(s.CurEntry, 1);
    form.Image8->SetVisible(false);
    rig.Key(kKeyDown);
    EXPECT_EQ(s.CurEntry, 2);
    ASSERT_FALSE(rig.host.focused.empty());
    EXPECT_EQ(rig.host.focused.back(), form.Picture3);

    rig.Key(kKeyEnter);
    EXPECT_FALSE(form.Picture3->Visible());
    EXPECT_TRUE(s.CurText.empty());
    EXPECT_EQ(s.CurTopic, 2);
    EXPECT_EQ(s.CurEntry, 2);
}

// Enter on the introduction leaves it for the launcher and clears FromLauncher.
TEST(Keys, EnterOnTheIntroductionGoesBackToTheLauncher) {
    ReaderRig rig;
    Form1& form = rig.Start();
    Do(rig, Act::Introduction);
    rig.Key(kKeyEnter);
    EXPECT_EQ(ScreenOf(form), Screen::Launcher);
    EXPECT_FALSE(form.state.FromLauncher);
}

}  // namespace
}  // namespace zelvani::reader
