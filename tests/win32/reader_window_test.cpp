// The reader's main window on the Win32 host: its place and size on the display, the title in
// its persistent image and on the screen, clicks and keys through real window messages, the
// exit question on Alt+F4, and no drawing objects left behind by the catalogue's pointer.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <tuple>
#include <vector>

#include "GdiObjectCount.h"
#include "ReaderResources.h"
#include "WindowDriver.h"
#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "fakes/RecordingMessageBox.h"
#include "win32/gdi/PngPicture.h"
#include "win32/system/StringTableTextTable.h"
#include "win32/system/Win32CodePage.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32ScreenMetrics.h"
#include "reader/Form1.h"
#include "resources/art/PictureIds.h"

namespace zelvani::reader {
namespace {

using testing::ReaderResources;

class ReaderWindowTest : public ::testing::Test {
protected:
    ReaderWindowTest()
        : texts(ReaderResources()),
          codec(content::ContentPassPhrase(), messages, codePage),
          host(GetModuleHandleW(nullptr), ReaderResources(), screen),
          form(services) {
        host.SetQuitWhenClosed(false);
        form.AttachHost(&host);
        form.FireLoad();
        form.Show();
        window = host.WindowOf(form);
        Pump([&] { return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); });
    }

    bool Pump(const std::function<bool()>& condition) { return driver.PumpUntil(condition); }
    void Click(const forms::Control& control) { driver.Click(control); }
    // Whether the control's window shows; a hidden page's windows are made when it first shows.
    bool OnScreen(const forms::Control& control) {
        const HWND hwnd = host.WindowOf(control);
        return hwnd && IsWindowVisible(hwnd);
    }
    void Key(const forms::Control& focused, WPARAM key) { testing::WindowDriver::KeyDown(host.WindowOf(focused), key); }

    void EnterReadingView() {
        Click(*form.Label17);
        ASSERT_TRUE(Pump([&] { return IsWindowVisible(host.WindowOf(*form.Pic1)) && form.state.CurTopic == 2; }));
    }

    RECT WindowRect() const {
        RECT r;
        GetWindowRect(window, &r);
        return r;
    }

    win32::Win32ScreenMetrics screen;
    testing::RecordingMessageBox messages;
    win32::StringTableTextTable texts;
    win32::Win32CodePage936 codePage;
    content::ContentCodec codec;
    ReaderServices services{messages, screen, texts, codec, codePage};
    win32::Win32FormsHost host;
    Form1 form;
    testing::WindowDriver driver{host};
    HWND window = nullptr;
};

TEST_F(ReaderWindowTest, EveryPictureTheControlsNameIsInTheProgram) {
    ASSERT_NE(ReaderResources(), nullptr);
    EXPECT_TRUE(host.MissingPictures().empty());
    for (int16_t n = 1; n <= 17; ++n) EXPECT_EQ(form.Image20(n).Picture().id, IDB_HIGHLIGHT_01 + n - 1);
}

// An icon drawn on white at its own size, pixel by pixel.
std::vector<COLORREF> IconPixels(HICON icon, int size) {
    const win32::WindowDc screenDc;
    const win32::MemoryImage canvas(screenDc.Get(), {size, size});
    const RECT all{0, 0, size, size};
    FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(canvas.Dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    const testing::PixelCopy copy(canvas.Dc(), all);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels.push_back(copy.At(x, y));
    return pixels;
}

// The icons as the shell finds them (the window's own, or else its class's), at both of the
// system's sizes. A second host after the first one is gone still gives them: the first does not
// take them along.
TEST(ReaderIcon, EveryHostsFormWindowCarriesTheReadersIconAtBothSizes) {
    win32::Win32ScreenMetrics screen;
    for (int round = 1; round <= 2; ++round) {
        win32::Win32FormsHost host(GetModuleHandleW(nullptr), ReaderResources(), screen);
        host.SetQuitWhenClosed(false);
        forms::Form form("Form1");
        form.Move(0, 0, 3000, 2000);
        form.SetIcon(forms::IconPicture(IDI_READER));
        form.AttachHost(&host);
        const HWND window = host.WindowOf(form);
        ASSERT_NE(window, nullptr);
        for (const auto& [which, classIndex, metric] :
             {std::tuple{ICON_BIG, GCLP_HICON, SM_CXICON}, std::tuple{ICON_SMALL, GCLP_HICONSM, SM_CXSMICON}}) {
            const int size = GetSystemMetrics(metric);
            auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
            if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, classIndex));
            ASSERT_NE(icon, nullptr) << "round " << round << ", " << size << " pixels";
            const win32::OwnedIcon expected(static_cast<HICON>(
                LoadImageW(ReaderResources(), MAKEINTRESOURCEW(IDI_READER), IMAGE_ICON, size, size, 0)));
            ASSERT_TRUE(expected);
            EXPECT_EQ(IconPixels(icon, size), IconPixels(expected.Get(), size))
                << "round " << round << ", the icon at " << size << " pixels";
        }
        DestroyWindow(window);
    }
}

TEST_F(ReaderWindowTest, OpensCentredAtTheDesignSizeAndCoversTheScreenAfterEnter) {
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    ASSERT_EQ(screen.TwipsPerPixelX(), 15.0);
    EXPECT_EQ(form.Width(), 15360);
    EXPECT_EQ(form.Height(), 11520);
    const RECT launcher = WindowRect();
    EXPECT_EQ(launcher.right - launcher.left, 1024);
    EXPECT_EQ(launcher.bottom - launcher.top, 768);
    EXPECT_EQ(launcher.left, 0);  // centred on a screen of the same size
    EXPECT_EQ(launcher.top, 0);
    EXPECT_FALSE(host.HasWindow(*form.Pic1)) << "the reading view's windows are made when it first shows";

    EnterReadingView();
    const RECT reading = WindowRect();
    EXPECT_EQ(reading.left, 0);
    EXPECT_EQ(reading.top, 0);
    EXPECT_EQ(reading.right, 1024);
    EXPECT_EQ(reading.bottom, 768);
    RECT inner, cover;
    GetClientRect(window, &inner);
    GetClientRect(host.WindowOf(*form.Pic1), &cover);
    EXPECT_EQ(cover.right, inner.right);
    EXPECT_EQ(cover.bottom, inner.bottom);
    EXPECT_TRUE(IsWindowVisible(host.WindowOf(*form.Pic3)));
    EXPECT_FALSE(OnScreen(*form.Picture3));
    EXPECT_EQ(form.InnerSize().width, inner.right * 15);
}

TEST_F(ReaderWindowTest, TheRimOfTheBallTakesNoClickButItsWordsDo) {
    // The ball's corner lies outside the enter button's click area.
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7850 / 15, 5560 / 15));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(7850 / 15, 5560 / 15));
    Pump([] { return false; });
    EXPECT_FALSE(OnScreen(*form.Pic1));
    Click(*form.Label3);  // the words lie under the click area, which takes the click
    EXPECT_TRUE(Pump([&] { return IsWindowVisible(host.WindowOf(*form.Pic1)); }));
}

// Counts pixels of one colour in a rectangle of a device context.
int CountColour(HDC dc, RECT area, COLORREF colour) { return testing::PixelCopy(dc, area).Count(colour); }

TEST_F(ReaderWindowTest, HiddenBoxesGetTheirPersistentImageWhenFirstShownWithTheirPicture) {
    // The launcher hides the reading view: none of its drawing boxes holds a screen-sized image.
    for (const forms::PictureBox* box : {form.Pic3, form.Picture1, form.Picture3}) {
        EXPECT_EQ(host.PersistentImage(*box), nullptr) << box->Name();
    }

    EnterReadingView();
    ASSERT_TRUE(Pump([&] { return !GetUpdateRect(host.WindowOf(*form.Pic3), nullptr, FALSE); }));
    HDC image = host.PersistentImage(*form.Pic3);
    ASSERT_NE(image, nullptr);
    const win32::OwnedBitmap catalogue(win32::LoadPngResource(ReaderResources(), IDB_CATALOGUE));
    ASSERT_TRUE(catalogue);
    const win32::WindowDc screenDc;
    const win32::MemoryDc picture(screenDc.Get());
    const win32::Selection selected(picture.Get(), catalogue.Get());
    for (const POINT at : {POINT{0, 0}, POINT{1022, 0}, POINT{0, 737}, POINT{1022, 737}, POINT{511, 5}}) {
        EXPECT_EQ(GetPixel(image, at.x, at.y), GetPixel(picture.Get(), at.x, at.y)) << at.x << ", " << at.y;
    }
}

TEST_F(ReaderWindowTest, TheTitleShowsInItsTwoColoursOverThePicture) {
    const COLORREF lightBlue = 0x00FF9965, red = 0x000000FF;
    // The title's letters, from (2955, 1000) twips: about 27 characters' width of a 56-point font.
    const RECT title{2955 / 15, 1000 / 15, 2955 / 15 + 420, 1000 / 15 + 110};

    // The launcher picture alone, as the measure of what the colours count without the title.
    const win32::WindowDc screen;
    const HDC screenDc = screen.Get();
    int pictureBlue = 0, pictureRed = 0;
    {
        const win32::OwnedBitmap launcher(win32::LoadPngResource(ReaderResources(), IDB_LAUNCHER));
        ASSERT_TRUE(launcher);
        const win32::MemoryDc picture(screenDc);
        const win32::Selection selected(picture.Get(), launcher.Get());
        pictureBlue = CountColour(picture.Get(), title, lightBlue);
        pictureRed = CountColour(picture.Get(), title, red);
    }

    HDC image = host.PersistentImage(form);
    ASSERT_NE(image, nullptr);
    const int imageBlue = CountColour(image, title, lightBlue);
    const int imageRed = CountColour(image, title, red);
    EXPECT_GT(imageBlue, pictureBlue + 300);  // the rim along the top and right of the letters
    EXPECT_GT(imageRed, pictureRed + 2000);   // the letters themselves
    EXPECT_GT(imageRed, imageBlue);

    // And on the screen, where the window's inner area lies.
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const RECT onScreen{origin.x + title.left, origin.y + title.top, origin.x + title.right, origin.y + title.bottom};
    EXPECT_GT(CountColour(screenDc, onScreen, lightBlue), pictureBlue + 300);
    EXPECT_GT(CountColour(screenDc, onScreen, red), pictureRed + 2000);
}

TEST_F(ReaderWindowTest, ArrowKeysReachTheFormFromTheFocusedBox) {
    EnterReadingView();
    Key(*form.Pic3, VK_RIGHT);
    ASSERT_TRUE(Pump([&] { return form.state.CurTopic == 3; }));
    Key(*form.Picture1, VK_DOWN);
    ASSERT_TRUE(Pump([&] { return form.state.CurEntry == 2; }));
    EXPECT_EQ(form.Image2->Top(), form.Lab1(2).Top() - 220);
}

void PressKey(WORD key) { testing::WindowDriver::TypeKey(key); }

TEST_F(ReaderWindowTest, TheKeyboardKeepsWorkingAfterThePageThatHadTheFocusCloses) {
    EnterReadingView();
    SetForegroundWindow(window);
    Click(form.Lab1(1));
    ASSERT_TRUE(Pump([&] { return IsWindowVisible(host.WindowOf(*form.Picture3)); }));
    PressKey(VK_DOWN);  // the next entry; the page frame takes the focus
    ASSERT_TRUE(Pump([&] { return form.state.CurEntry == 2; }));
    PressKey(VK_RETURN);  // closes the page: the frame that had the focus is hidden
    ASSERT_TRUE(Pump([&] { return !IsWindowVisible(host.WindowOf(*form.Picture3)); }));
    PressKey(VK_RIGHT);
    EXPECT_TRUE(Pump([&] { return form.state.CurTopic == 3; }));
    PressKey(VK_DOWN);
    EXPECT_TRUE(Pump([&] { return form.state.CurEntry == 2; }));
}

TEST_F(ReaderWindowTest, ChoosingTopicsLeavesNoDrawingObjectsBehind) {
    testing::GdiObjectCount gdi;
    {  // the counter sees objects come and go
        const int before = gdi.Now();
        win32::OwnedBrush brushes[5];
        for (win32::OwnedBrush& brush : brushes) brush.Reset(CreateSolidBrush(RGB(1, 2, 3)));
        ASSERT_EQ(gdi.Now(), before + 5);
        for (win32::OwnedBrush& brush : brushes) brush.Reset();
        ASSERT_EQ(gdi.Now(), before);
    }

    EnterReadingView();
    auto choose = [&](int16_t topic) {
        Click(form.Image1(topic));
        return Pump([&] {
            return form.state.CurTopic == topic && !GetUpdateRect(host.WindowOf(*form.Pic3), nullptr, FALSE) &&
                   !GetUpdateRect(host.WindowOf(*form.Picture1), nullptr, FALSE);
        });
    };
    // Once round the chart first: every picture and font is loaded once and kept.
    for (int16_t topic = 3; topic <= 17; ++topic) ASSERT_TRUE(choose(topic));
    ASSERT_TRUE(choose(2));

    const int before = gdi.Now();
    for (int i = 0; i < 200; ++i) {
        const auto topic = static_cast<int16_t>(3 + i % 15);
        ASSERT_TRUE(choose(topic)) << "selection " << i;
    }
    EXPECT_EQ(gdi.Now(), before);
}

TEST_F(ReaderWindowTest, AltF4AsksAndNoKeepsEverything) {
    EnterReadingView();
    Click(form.Image1(5));
    ASSERT_TRUE(Pump([&] { return form.state.CurTopic == 5; }));
    Key(form, VK_DOWN);
    ASSERT_TRUE(Pump([&] { return form.state.CurEntry == 2; }));
    const RECT before = WindowRect();

    messages.answers = {platform::MessageAnswer::No};
    PostMessageW(window, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));  // with Alt held
    ASSERT_TRUE(Pump([&] { return messages.shown.size() == 1; }));
    EXPECT_EQ(messages.shown[0].text, u"你确定退出程序吗?");
    EXPECT_EQ(messages.shown[0].title, u"提示");
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Question);
    Pump([] { return false; });
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(form.state.CurTopic, 5);
    EXPECT_EQ(form.state.CurEntry, 2);
    EXPECT_TRUE(IsWindowVisible(host.WindowOf(*form.Pic1)));
    const RECT after = WindowRect();
    EXPECT_TRUE(EqualRect(&before, &after));

    messages.answers = {platform::MessageAnswer::Yes};
    PostMessageW(window, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
    EXPECT_TRUE(Pump([&] { return !IsWindow(window); }));
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The reader handles no DblClick: a double-click's second press does nothing, on the page
// buttons as on the launcher's exit.
TEST_F(ReaderWindowTest, ADoubleClickOnNextPageTurnsOnePage) {
    EnterReadingView();
    Click(form.Lab1(1));
    ASSERT_TRUE(Pump([&] { return OnScreen(*form.pp1) && form.Image6->Visible(); }));
    ASSERT_TRUE(driver.TakesDoubleClicks(*form.Image6));
    driver.DoubleClick(*form.Image6);
    host.ProcessPending();
    EXPECT_EQ(form.state.PageNo, 2);
    EXPECT_EQ(form.Label12->Caption(), u"2");
    EXPECT_TRUE(form.Image6->Visible()) << "a third page follows, which a second click would have shown";
}

TEST_F(ReaderWindowTest, ADoubleClickOnExitAsksOnceAndACloseMeanwhileAsksNothing) {
    ASSERT_TRUE(driver.TakesDoubleClicks(*form.Label14));
    messages.answers = {platform::MessageAnswer::No};
    // While the question shows, its own message loop meets another close request (Alt+F4).
    messages.whileShown = [&] {
        messages.whileShown = nullptr;
        PostMessageW(window, WM_CLOSE, 0, 0);
        host.ProcessPending();
    };
    driver.DoubleClick(*form.Label14);
    host.ProcessPending();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"你确定退出程序吗?");
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));

    // Answered, the next request asks again.
    messages.answers = {platform::MessageAnswer::No};
    PostMessageW(window, WM_CLOSE, 0, 0);
    host.ProcessPending();
    EXPECT_EQ(messages.shown.size(), 2u);
}

}  // namespace
}  // namespace zelvani::reader
