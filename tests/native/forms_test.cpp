/*
 * Tests the forms layer against a fake host. It covers hit testing through z-order and windowed
 * children, control arrays, turning system button events into Click and DblClick, deferred label
 * measurement, key preview, the unload question, drawing state, option and check groups, lines,
 * change reporting and borders. The fixture builds a 9000 by 7000 twip form and attaches the host
 * only when a test calls Attach, so tests can compare behaviour before and after a host exists.
 * Most assertions read the host: Find for hit tests, and counters such as measured, changes,
 * closeRequests and drawings for what reached it.
 */
#include <gtest/gtest.h>

#include "fakes/FakeFormsHost.h"
#include "forms/Buttons.h"
#include "forms/ClickSequence.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"

namespace zelvani::forms {
namespace {

using testing::FakeFormsHost;

class FormsTest : public ::testing::Test {
protected:
    // The host is built with a 15360 by 11520 twip size. The form is sized here but left
    // unattached and hidden until a test asks.
    FormsTest() : host(15360, 11520), form("Form1") { form.Move(0, 0, 9000, 7000); }

    void Attach() { form.AttachHost(&host); }

    // Returns the hit control's name, with its array index in parentheses when it has one, or the
    // empty string when Find returns null.
    std::string ClickedName(Twips x, Twips y) {
        Control* hit = host.Find(form, x, y);
        return hit ? hit->Name() + (hit->Index() == kNoIndex ? "" : "(" + std::to_string(hit->Index()) + ")") : "";
    }

    FakeFormsHost host;
    Form form;
};

// Controls added later lie above earlier ones. A transparent label without text still takes the
// mouse, while the shape and the line lie on top and are passed over. A point covered only by the
// shape therefore falls to the form. BringToFront and SendToBack reorder the ball within this
// order.
TEST_F(FormsTest, ClicksReachTheTopmostControlThatTakesTheMouse) {
    form.Show();
    Image& ball = form.Add<Image>("ball");
    ball.Move(1000, 1000, 2000, 2000);
    Label& words = form.Add<Label>("words");
    words.Move(1200, 1500, 1000, 300);
    words.SetCaption(u"enter");
    Label& area = form.Add<Label>("area");  // no text, transparent: still takes the click
    area.SetBackStyle(BackStyle::Transparent);
    area.Move(1100, 1100, 1500, 1500);
    Shape& over = form.Add<Shape>("over");  // on top of everything, but the mouse passes it
    over.Move(0, 0, 9000, 7000);
    Line& line = form.Add<Line>("line");
    line.SetEnds(0, 1600, 9000, 1600);
    Attach();

    EXPECT_EQ(ClickedName(1600, 1600), "area");      // the words lie under the click area
    EXPECT_EQ(ClickedName(1050, 1050), "ball");      // the rim of the ball outside the area
    EXPECT_EQ(ClickedName(5000, 5000), "Form1");     // nothing but the shape: the form itself
    area.SetVisible(false);
    EXPECT_EQ(ClickedName(1600, 1600), "words");     // hidden controls take nothing
    form.BringToFront(ball);
    EXPECT_EQ(ClickedName(1600, 1600), "ball");
    form.SendToBack(ball);
    EXPECT_EQ(ClickedName(1600, 1600), "words");
}

// The windowed picture box stands above the windowless label even though the label was added after
// it. Hiding the box hides its child while the child keeps its own Visible flag. ShowsWithItsForm
// is false while its container is hidden, and true when only the form is hidden.
TEST_F(FormsTest, WindowedChildrenStandAboveWindowlessOnesAndHideWhatTheyCover) {
    form.Show();
    PictureBox& cover = form.Add<PictureBox>("cover");
    cover.SetBorderStyle(BorderStyle::None);
    cover.Move(0, 0, 4000, 4000);
    Label& inside = cover.Add<Label>("inside");
    inside.Move(500, 500, 1000, 1000);
    Label& launcher = form.Add<Label>("launcher");  // added later, yet below the windowed box
    launcher.Move(1000, 1000, 500, 500);
    Attach();

    EXPECT_EQ(ClickedName(1100, 1100), "inside");
    EXPECT_EQ(ClickedName(3000, 3000), "cover");
    cover.SetVisible(false);
    EXPECT_EQ(ClickedName(1100, 1100), "launcher");
    EXPECT_FALSE(inside.IsShown());
    EXPECT_TRUE(inside.Visible());
    EXPECT_FALSE(inside.ShowsWithItsForm());
    cover.SetVisible(true);
    form.SetVisible(false);
    EXPECT_FALSE(inside.IsShown());
    EXPECT_TRUE(inside.ShowsWithItsForm()) << "it shows again when its form does";
}

// All elements share one array name and one set of handlers, and each handler receives the
// element's index. Element 3 lives in the panel yet still belongs to the array. Indexing a missing
// element throws out_of_range, and a disabled element raises no Click.
TEST_F(FormsTest, ControlArraysServeEveryElementWithOneHandlerThatGetsTheIndex) {
    ControlArray<Label> slots("Lab1");
    PictureBox& panel = form.Add<PictureBox>("panel");
    for (int16_t i = 1; i <= 3; ++i) slots.Add(i == 3 ? panel : form, i).Move(0, i * 1000, 500, 500);
    std::vector<int16_t> clicked;
    std::vector<int16_t> moved;
    std::vector<int16_t> doubled;
    slots.onClick = [&](int16_t index) { clicked.push_back(index); };
    slots.onDblClick = [&](int16_t index) { doubled.push_back(index); };
    slots.onMouseMove = [&](int16_t index, int16_t, int16_t, Twips, Twips) { moved.push_back(index); };

    // Fire* raise the events directly; the form is never attached in this test.
    slots(2).FireClick();
    slots(3).FireClick();
    slots(1).FireMouseMove(0, 0, 10, 10);
    slots(3).FireDblClick();
    EXPECT_EQ(clicked, (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(doubled, (std::vector<int16_t>{3}));
    EXPECT_EQ(moved, (std::vector<int16_t>{1}));
    EXPECT_EQ(slots(3).Parent(), &panel);
    EXPECT_TRUE(slots.Has(1));
    EXPECT_FALSE(slots.Has(4));
    EXPECT_THROW(slots(4), std::out_of_range);

    slots(1).SetEnabled(false);
    slots(1).FireClick();
    EXPECT_EQ(clicked.size(), 2u);
}

// The left button as the system reports it, on two controls in one place: "next" is the button
// a click shows, "finish" the one that takes its place when the click moves the page on (and
// hides "next"). The system reports the second press of a double-click as such only when it
// follows a first press on the same window quickly and nearby.
TEST_F(FormsTest, ADoubleClickIsOneClickThenDblClickNeverASecondClick) {
    // Each step stands for one system button event. Press::SecondOfDouble marks a press the system
    // reported as the second of a double-click.
    enum Step { DownNext, UpNext, SecondDownNext, DownFinish, UpFinish, SecondDownFinish, DisableNext, ForgetNext };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a click", {DownNext, UpNext}, {"next Click"}},
        {"a double-click", {DownNext, UpNext, SecondDownNext, UpNext}, {"next Click", "next DblClick"}},
        {"two clicks too far apart in time or place", {DownNext, UpNext, DownNext, UpNext}, {"next Click", "next Click"}},
        {"a triple click: the third press is a first one again",
         {DownNext, UpNext, SecondDownNext, UpNext, DownNext, UpNext},
         {"next Click", "next DblClick", "next Click"}},
        {"the first click put another button in the place",
         {DownNext, UpNext, SecondDownFinish, UpFinish},
         {"next Click", "finish DblClick"}},
        {"released over another control", {DownNext, UpFinish}, {}},
        {"pressed elsewhere, released over it", {DownFinish, UpNext}, {}},
        {"the second press released elsewhere", {DownNext, UpNext, SecondDownNext, UpFinish},
         {"next Click", "next DblClick"}},
        {"a second press whose first went to another window", {SecondDownNext, UpNext}, {"next DblClick"}},
        {"a disabled control takes neither", {DisableNext, DownNext, UpNext, SecondDownNext, UpNext}, {}},
        {"the pressed control went away before the release", {DownNext, ForgetNext, UpNext}, {}},
    };
    // Fresh controls and a fresh ClickSequence for every case, so no pressed control or pending
    // state carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image next("next", kNoIndex), finish("finish", kNoIndex);
        std::vector<std::string> events;
        for (Image* image : {&next, &finish}) {
            image->onClick = [&events, image] { events.push_back(image->Name() + " Click"); };
            image->onDblClick = [&events, image] { events.push_back(image->Name() + " DblClick"); };
        }
        ClickSequence clicks;
        // Per the cases, a Click needs a press and a release on the same enabled, still-known
        // control. A SecondOfDouble press raises DblClick on the control it lands on, whatever
        // happened before, and its release raises nothing more.
        for (Step step : c.steps) {
            switch (step) {
                case DownNext: clicks.ButtonDown(next, ClickSequence::Press::Single); break;
                case UpNext: clicks.ButtonUp(next); break;
                case SecondDownNext: clicks.ButtonDown(next, ClickSequence::Press::SecondOfDouble); break;
                case DownFinish: clicks.ButtonDown(finish, ClickSequence::Press::Single); break;
                case UpFinish: clicks.ButtonUp(finish); break;
                case SecondDownFinish: clicks.ButtonDown(finish, ClickSequence::Press::SecondOfDouble); break;
                case DisableNext: next.SetEnabled(false); break;
                case ForgetNext: clicks.Forget(next); break;
            }
        }
        EXPECT_EQ(events, c.events);
    }
}

// Without a host nothing is measured, so AutoSize keeps the given width. Once attached, the fake
// measures 240 twips per character and a 300-twip line for the 12-point font, so four characters
// are 960 wide, and the empty caption gives 0.
TEST_F(FormsTest, SelfSizingLabelsAreMeasuredOnceTheHostCanMeasure) {
    Label& label = form.Add<Label>("label");
    label.Move(100, 200, 50, 50);
    label.SetFont(Font{u"宋体", 12, true});
    label.SetAutoSize(true);
    label.SetCaption(u"点击进入");
    EXPECT_EQ(label.Width(), 50);  // no host yet: nothing can be measured

    Attach();
    EXPECT_EQ(label.Bounds(), (TwipsRect{100, 200, 4 * 240, 300}));
    label.SetCaption(u"退出");
    EXPECT_EQ(label.Width(), 2 * 240);
    label.SetCaption(u"");
    EXPECT_EQ(label.Width(), 0);

    // With word wrap the given width stays and the height grows: at 180 twips per character, 1000
    // twips hold 5 characters, so 10 characters take two lines of 225.
    Label& wrapped = form.Add<Label>("wrapped");  // added after attaching: measured at once
    wrapped.Move(0, 0, 1000, 0);
    wrapped.SetWordWrap(true);
    wrapped.SetAutoSize(true);
    wrapped.SetCaption(u"一二三四五六七八九十");
    EXPECT_EQ(wrapped.Width(), 1000);  // 5 characters of 180 twips fit a line
    EXPECT_EQ(wrapped.Height(), 2 * 225);

    // Without AutoSize the label keeps the bounds it was given, however long the caption.
    Label& fixed = form.Add<Label>("fixed");
    fixed.Move(0, 0, 700, 300);
    fixed.SetCaption(u"很长很长的一段文字");
    EXPECT_EQ(fixed.Bounds(), (TwipsRect{0, 0, 700, 300}));
}

// A label's text is measured when its bounds are first asked for, once for all the changes
// before, and a place given in the meantime wins as it would had the text been measured at once.
TEST_F(FormsTest, LabelsAreMeasuredWhenTheirBoundsAreFirstAskedFor) {
    // The page is hidden before attaching, so form.Show measures none of its labels.
    PictureBox& page = form.Add<PictureBox>("page");
    page.Move(0, 0, 5000, 5000);
    page.SetVisible(false);
    Label& label = TextLabel(page.Add<Label>("label"), 100, 200, u"软件介绍", Font{u"宋体", 12});
    Attach();
    form.Show();
    EXPECT_EQ(host.measured, 0) << "a label on a hidden page measured with the form";

    // Two caption changes before any bounds query cause no measurement. The first Bounds call
    // measures once, using the latest caption, and later queries reuse that result.
    label.SetCaption(u"点击");
    label.SetCaption(u"退出程序");
    EXPECT_EQ(host.measured, 0);
    EXPECT_EQ(label.Bounds(), (TwipsRect{100, 200, 4 * 240, 300}));
    EXPECT_EQ(label.Width(), 4 * 240);
    EXPECT_EQ(host.measured, 1);

    label.SetCaption(u"退出");
    // Move fixes the size and wins over the earlier caption change. A caption set after that is
    // measured again, and SetLeft changes only the position.
    label.Move(10, 20, 30, 40);
    EXPECT_EQ(label.Bounds(), (TwipsRect{10, 20, 30, 40}));
    label.SetCaption(u"一二三");
    label.SetLeft(5);  // keeps the measured size
    EXPECT_EQ(label.Bounds(), (TwipsRect{5, 20, 3 * 240, 300}));

    // The 9-point font measures 180 twips per character, and hit testing uses the new width: one
    // twip inside the right edge hits the label, one twip beyond hits the page.
    label.SetFont(Font{u"宋体", 9});
    page.SetVisible(true);
    EXPECT_EQ(host.Find(form, 5 + 3 * 180 - 1, 20 + 10), &label) << "the mouse finds it at its new size";
    EXPECT_EQ(host.Find(form, 5 + 3 * 180 + 1, 20 + 10), &page);
}

// Without KeyPreview only the target sees the key. With it, the form's handler runs first and may
// set the key to 0 to take it, as with 27, which then never reaches the box. A key sent to the
// form itself reaches the form's handler only once.
TEST_F(FormsTest, KeyPreviewLetsTheFormSeeKeysFirstWithoutTakingThem) {
    PictureBox& box = form.Add<PictureBox>("box");
    std::vector<std::string> seen;
    form.onKeyDown = [&](int16_t& key, int16_t) {
        seen.push_back("form " + std::to_string(key));
        if (key == 27) key = 0;  // the form may take a key for itself
    };
    box.onKeyDown = [&](int16_t& key, int16_t) { seen.push_back("box " + std::to_string(key)); };

    form.DispatchKeyDown(&box, 40, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"box 40"}));  // no preview: only the focused control

    seen.clear();
    form.SetKeyPreview(true);
    form.DispatchKeyDown(&box, 40, 0);
    form.DispatchKeyDown(&box, 27, 0);
    form.DispatchKeyDown(&form, 13, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"form 40", "box 40", "form 27", "form 13"}));
}

// The handler's cancel value decides: nonzero keeps the form shown, 0 lets it close. The host
// counts every Close request, whether it was refused or not.
TEST_F(FormsTest, UnloadMayRefuseTheClose) {
    Attach();
    form.Show();
    int16_t answer = 1;
    int asked = 0;
    form.onUnload = [&](int16_t& cancel) {
        ++asked;
        cancel = answer;
    };
    form.Close();
    EXPECT_TRUE(form.Visible());
    answer = 0;
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(host.closeRequests, 2);
}

// The question of the unload handler runs a message loop of its own; a close request that
// arrives meanwhile (a second click on an exit button, Alt+F4) asks nothing more.
TEST_F(FormsTest, ACloseRequestedWhileTheUnloadQuestionShowsAsksNothingMore) {
    // The Close nested in the handler asks no second question and does not close the form by
    // itself; visibility follows only the first answer. After a No answer, a later Close asks
    // again.
    for (const int16_t answer : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(answer == 0 ? "the question answered Yes" : "the question answered No");
        Form asking("asking");
        asking.Move(0, 0, 9000, 7000);
        asking.AttachHost(&host);
        asking.Show();
        int asked = 0;
        asking.onUnload = [&](int16_t& cancel) {
            if (++asked == 1) asking.Close();  // arrives while the question shows
            cancel = answer;
        };
        asking.Close();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(asking.Visible(), answer != 0);
        if (answer == 0) continue;
        asking.Close();  // once answered, the next request asks again
        EXPECT_EQ(asked, 2);
    }
}

// Print draws at CurrentX and CurrentY in the current colour, then moves to the start of the next
// line; the 20-point font gives a 500-twip line. With false, the position stays on the line and
// CurrentX moves by the text width, 400 twips for one character. AutoRedraw decides whether each
// drawing is persistent, and Cls sends a Clear and resets the position to 0,0.
TEST_F(FormsTest, DrawingGoesToTheHostAtTheDrawingPosition) {
    Attach();
    form.SetFont(Font{u"华文中宋", 20, true});
    form.SetForeColor(0x00FF9965);
    form.SetAutoRedraw(true);
    form.SetCurrentX(3000);
    form.SetCurrentY(1000);
    form.Print(u"ab");
    EXPECT_EQ(form.CurrentX(), 0);
    EXPECT_EQ(form.CurrentY(), 1000 + 500);  // one line of the 20-point font
    form.SetForeColor(0x000000FF);
    form.Print(u"c", false);
    EXPECT_EQ(form.CurrentX(), 400);
    form.SetAutoRedraw(false);
    const PixelPoint triangle[] = {{1, 2}, {3, 4}, {5, 6}};
    form.DrawPolygon(triangle, 0xFFFFFF, 0x00FF00);
    form.Cls();
    EXPECT_EQ(form.CurrentX(), 0);
    EXPECT_EQ(form.CurrentY(), 0);

    using Kind = FakeFormsHost::Drawing::Kind;
    // Four drawings: the two Print calls, the polygon and the clear.
    ASSERT_EQ(host.drawings.size(), 4u);
    EXPECT_EQ(host.drawings[0].kind, Kind::Text);
    EXPECT_EQ(host.drawings[0].text, u"ab");
    EXPECT_EQ(host.drawings[0].x, 3000);
    EXPECT_EQ(host.drawings[0].y, 1000);
    EXPECT_EQ(host.drawings[0].colour, 0x00FF9965u);
    EXPECT_TRUE(host.drawings[0].persistent);
    EXPECT_EQ(host.drawings[1].y, 1500);
    EXPECT_EQ(host.drawings[1].colour, 0x000000FFu);
    EXPECT_EQ(host.drawings[2].kind, Kind::Polygon);
    EXPECT_EQ(host.drawings[2].points, (std::vector<PixelPoint>{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(host.drawings[2].fill, 0x00FF00u);
    EXPECT_FALSE(host.drawings[2].persistent);
    EXPECT_EQ(host.drawings[3].kind, Kind::Clear);
}

// UserChose sets the chosen option, clears the others in the same container only, and raises Click
// once. The option directly on the form is unaffected.
TEST_F(FormsTest, OptionButtonsExcludeEachOtherWithinTheirContainerOnly) {
    PictureBox& panel = form.Add<PictureBox>("panel");
    OptionButton& agree = panel.Add<OptionButton>("Option1");
    OptionButton& refuse = panel.Add<OptionButton>("Option2");
    OptionButton& elsewhere = form.Add<OptionButton>("Option3");
    int clicks = 0;
    agree.onClick = [&] { ++clicks; };
    refuse.SetValue(true);
    elsewhere.SetValue(true);

    agree.UserChose();
    EXPECT_TRUE(agree.Value());
    EXPECT_FALSE(refuse.Value());
    EXPECT_TRUE(elsewhere.Value());
    EXPECT_EQ(clicks, 1);

    CheckBox& start = panel.Add<CheckBox>("Check1");
    start.SetValue(CheckState::Checked);
    int toggles = 0;
    start.onClick = [&] { ++toggles; };
    // UserToggled flips the check box between Checked and Unchecked and raises Click on every
    // toggle.
    start.UserToggled();
    EXPECT_EQ(start.Value(), CheckState::Unchecked);
    start.UserToggled();
    EXPECT_EQ(start.Value(), CheckState::Checked);
    EXPECT_EQ(toggles, 2);
}

// Bounds span the ends in either order: the top is the smaller Y and the height is the difference.
// Changing one end resizes the line, and SetLeft moves both X ends while the Y ends stay.
TEST_F(FormsTest, LinesSpanTheirEndsAndMoveWithThem) {
    Line& line = form.Add<Line>("Line1");
    line.SetEnds(8100, 3600, 8100, 3240);
    EXPECT_EQ(line.Bounds(), (TwipsRect{8100, 3240, 0, 360}));
    line.SetEnds(8100, 3240, 8100, 3600);
    line.SetY1(3500);
    EXPECT_EQ(line.Bounds(), (TwipsRect{8100, 3500, 0, 100}));
    line.SetLeft(100);
    EXPECT_EQ(line.X1(), 100);
    EXPECT_EQ(line.X2(), 100);
    EXPECT_EQ(line.Y1(), 3500);
}

// Repeating the same Move and setting an already visible control visible report nothing. Only the
// first Move and the colour change reach the host.
TEST_F(FormsTest, TheHostLearnsOfChangesOnlyWhenSomethingChanges) {
    Label& label = form.Add<Label>("label");
    Attach();
    const int before = host.changes;
    label.Move(10, 20, 30, 40);
    label.Move(10, 20, 30, 40);
    label.SetVisible(true);  // already visible
    label.SetForeColor(0x123456);
    EXPECT_EQ(host.changes, before + 2);
}

// A bordered picture box loses 30 twips in each dimension, and without a border its inner size
// equals its outer size. With this host, the form's inner area is 240 twips narrower and 570 twips
// shorter than the form.
TEST_F(FormsTest, BordersNarrowTheInnerArea) {
    Attach();
    PictureBox& framed = form.Add<PictureBox>("framed");
    framed.Move(0, 0, 4815, 255);
    EXPECT_EQ(framed.InnerSize(), (TwipsSize{4815 - 30, 255 - 30}));
    framed.SetBorderStyle(BorderStyle::None);
    EXPECT_EQ(framed.InnerSize(), (TwipsSize{4815, 255}));
    EXPECT_EQ(form.InnerSize(), (TwipsSize{9000 - 240, 7000 - 570}));
}

}  // namespace
}  // namespace zelvani::forms
