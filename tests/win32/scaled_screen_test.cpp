// The reader on the display the prefix reports, at 96 DPI here and at 120 and 144 DPI through
// scripts/wine-dpi.sh: the launcher's texts, every topic's entry titles and a page's last row
// lie inside their frames, and text is drawn at the pixel sizes of 96 DPI.
#include <gtest/gtest.h>
#include <windows.h>

#include "ReaderResources.h"
#include "ScaledScreen.h"
#include "WindowDriver.h"
#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "fakes/RecordingMessageBox.h"
#include "reader/layout/CatalogueTable.h"
#include "reader/Form1.h"
#include "reader/layout/PageLayout.h"
#include "win32/system/StringTableTextTable.h"
#include "win32/system/Win32CodePage.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32ScreenMetrics.h"

namespace zelvani::reader {
namespace {

bool Inside(const forms::TwipsRect& inner, forms::Twips width, forms::Twips height) {
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= width && inner.top + inner.height <= height;
}
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}
RECT ScreenRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

class ScaledScreen : public ::testing::Test {
protected:
    ScaledScreen()
        : texts(testing::ReaderResources()),
          codec(content::ContentPassPhrase(), messages, codePage),
          host(GetModuleHandleW(nullptr), testing::ReaderResources(), screen),
          form(services) {
        host.SetQuitWhenClosed(false);
        form.AttachHost(&host);
        form.FireLoad();
        form.Show();
        window = host.WindowOf(form);
        driver.PumpUntil([&] { return IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); });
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

TEST_F(ScaledScreen, TextIsMeasuredInFontsOf96DpiPixelSizes) {
    testing::ExpectTheDisplaysDpi();
    EXPECT_EQ(screen.TwipsPerPixelX(), 15.0);
    EXPECT_EQ(screen.TwipsPerPixelY(), 15.0);
    // The same text in a font made here at the 96-DPI pixel size of 12 points (16 pixels).
    HFONT made = CreateFontW(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, made);
    RECT expected{0, 0, 0, 0};
    DrawTextW(dc, L"退出", -1, &expected, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(made);
    const forms::TwipsSize measured = host.MeasureText(u"退出", forms::Font{u"宋体", 12, true}, 0);
    EXPECT_EQ(measured.width, expected.right * 15);
    EXPECT_EQ(measured.height, expected.bottom * 15);
}

TEST_F(ScaledScreen, TheLauncherKeepsItsDesignSizeWithItsTextsInside) {
    testing::ExpectTheDisplaysDpi();
    RECT outer = ScreenRect(window);
    EXPECT_EQ(outer.right - outer.left, 1024);
    EXPECT_EQ(outer.bottom - outer.top, 768);
    const forms::TwipsSize inner = form.InnerSize();
    for (const forms::Label* label : {form.Label2, form.Label3, form.Label14, form.Label17, &form.Label4(0)}) {
        EXPECT_TRUE(Inside(label->Bounds(), inner.width, inner.height)) << label->Name();
    }
}

TEST_F(ScaledScreen, EveryTopicsEntriesAndAPagesLastRowLieInsideTheirFrames) {
    testing::ExpectTheDisplaysDpi();
    driver.Click(*form.Label17);
    ASSERT_TRUE(driver.PumpUntil([&] { return form.Pic1->Visible() && form.state.CurTopic == 2; }));
    for (int16_t topic = 2; topic <= 17; ++topic) {
        form.SelectTopic(topic);
        for (int16_t slot = 1; slot <= 15; ++slot) {
            const forms::Label& entry = form.Lab1(slot);
            if (entry.Caption().empty()) continue;
            // Picture1 scrolls inside the entry panel, Picture2, at its top left.
            EXPECT_TRUE(Inside(entry.Bounds(), kEntryPanel.width, kEntryPanel.height))
                << "topic " << topic << ", entry " << slot;
        }
    }
    host.ProcessPending();

    form.SelectTopic(2);
    driver.Click(form.Lab1(1));
    ASSERT_TRUE(driver.PumpUntil([&] { return form.Picture3->Visible() && IsWindowVisible(host.WindowOf(*form.pp1)); }));
    const forms::Twips lastRowBottom = CellY(kPageRows + 1, form.state.RowExtra);
    EXPECT_LE(lastRowBottom, form.pp1->Height());
    // The page inside its frame, in the pixels the screen shows.
    EXPECT_TRUE(Inside(ScreenRect(host.WindowOf(*form.pp1)), ScreenRect(host.WindowOf(*form.Picture3))));
}

// The reading view's window covers the screen, its frame and title bar included; a title bar
// grown with the DPI must not push the page's buttons below what the window shows.
TEST_F(ScaledScreen, ThePagesButtonsLieWholeInsideTheWindowsInnerArea) {
    testing::ExpectTheDisplaysDpi();
    driver.Click(*form.Label17);
    ASSERT_TRUE(driver.PumpUntil([&] { return form.Pic1->Visible() && form.state.CurTopic == 2; }));
    host.ProcessPending();
    driver.Click(form.Lab1(1));
    ASSERT_TRUE(driver.PumpUntil([&] { return form.Picture3->Visible() && IsWindowVisible(host.WindowOf(*form.pp1)); }));

    RECT inner;
    GetClientRect(window, &inner);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&inner), 2);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    POINT page{0, 0};
    ClientToScreen(host.WindowOf(*form.pp1), &page);
    const forms::Control* const bottomRow[] = {form.Image5, form.Image6, form.Image8, form.Label12};
    for (const forms::Control* shown : bottomRow) {
        ASSERT_TRUE(shown->Visible()) << shown->Name();
        const RECT place = host.Scale().Rect(shown->Bounds());
        EXPECT_LE(page.y + place.bottom, inner.bottom) << shown->Name() << " passes the inner area's foot";
        EXPECT_LE(page.y + place.bottom, workArea.bottom) << shown->Name() << " runs under the task bar";
    }
}

}  // namespace
}  // namespace zelvani::reader
