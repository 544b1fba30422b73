// The page in real windows: an entry opened by a click on its title, pages turned by keys, and
// what the page's persistent image holds afterwards, pixel by pixel.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "WindowDriver.h"
#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "content/EntryText.h"
#include "fakes/RecordingMessageBox.h"
#include "win32/system/StringTableTextTable.h"
#include "win32/system/Win32CodePage.h"
#include "win32/host/Win32FormsHost.h"
#include "win32/system/Win32ScreenMetrics.h"
#include "reader/Form1.h"
#include "reader/PageLayout.h"

namespace zelvani::reader {
namespace {

// The reader's own texts, with some of them replaced by texts made for a test.
class OverlayTable final : public content::TextTable {
public:
    explicit OverlayTable(const content::TextTable& base) : base_(base) {}
    std::optional<std::u16string> Fetch(int32_t number) const override {
        const auto found = replaced.find(number);
        return found != replaced.end() ? std::optional(found->second) : base_.Fetch(number);
    }
    std::map<int32_t, std::u16string> replaced;

private:
    const content::TextTable& base_;
};

// The reader's main window on the Win32 host, its pictures and texts from Zelvani.exe.
struct ReaderWindow {
    explicit ReaderWindow(HMODULE module)
        : strings(module), texts(strings), host(GetModuleHandleW(nullptr), module, screen) {
        host.SetQuitWhenClosed(false);
    }

    win32::StringTableTextTable strings;
    OverlayTable texts;
    win32::Win32ScreenMetrics screen;
    win32::Win32CodePage936 codePage;
    testing::RecordingMessageBox messages;
    content::ContentCodec codec{content::ContentPassPhrase(), messages, codePage};
    ReaderServices services{messages, screen, texts, codec, codePage};
    win32::Win32FormsHost host;
    Form1 form{services};
    testing::WindowDriver driver{host};
};

// Colours in the persistent image.
bool IsDark(COLORREF c) { return GetRValue(c) < 0x50 && GetGValue(c) < 0x50 && GetBValue(c) < 0x50; }
bool IsRed(COLORREF c) { return GetRValue(c) > 0xB0 && GetGValue(c) < 0x50 && GetBValue(c) < 0x50; }

struct PixelCount {
    int dark = 0, red = 0, white = 0, other = 0, page = 0;
};

class PageWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA(ZELVANI_READER_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "cannot load " << ZELVANI_READER_EXE;
        reader_ = std::make_unique<ReaderWindow>(module_);
        reader_->texts.replaced[202] = MadeText();
        Form1& form = reader_->form;
        form.AttachHost(&reader_->host);
        form.FireLoad();
        form.Show();
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Window(form)) != FALSE; }));
        ClickOn(*form.Label17);
        ASSERT_TRUE(PumpUntil([&] { return form.Pic1->Visible() && form.state.CurTopic == 2; }));
    }
    void TearDown() override {
        reader_.reset();
        if (module_) FreeLibrary(module_);
    }

    // Entry 2 of topic 2 for these tests: a red heading, a black row, a character followed by
    // the NUL fill of a deciphered text, and enough short rows for three pages.
    static std::u16string MadeText() {
        std::u16string text = u"【红色的标题】\r\n黑色的正文\r\n末" + std::u16string(10, u'\0') + u"\r\n";
        for (int row = 0; row < 2 * 21 + 5; ++row) text += u"行\r\n";
        return text;
    }

    Form1& form() { return reader_->form; }
    HWND Window(const forms::Control& control) const { return reader_->host.WindowOf(control); }

    bool PumpUntil(const std::function<bool()>& done) { return reader_->driver.PumpUntil(done); }

    // A left click at the middle of a control, which must be what the screen shows there.
    void ClickOn(const forms::Control& control) {
        ASSERT_TRUE(reader_->driver.OnTop(control)) << control.Name() << " is covered";
        reader_->driver.Click(control);
    }

    void PressKey(WPARAM key) { testing::WindowDriver::KeyToFocus(key); }

    // The pixels of the page's persistent image inside a rectangle of twips.
    PixelCount Count(forms::Twips left, forms::Twips top, forms::Twips right, forms::Twips bottom) {
        HDC image = reader_->host.PersistentImage(*form().pp1);
        EXPECT_NE(image, nullptr);
        const auto& scale = reader_->host.Scale();
        const COLORREF page = win32::ToColorRef(form().pp1->BackColor());
        const testing::PixelCopy pixels(image, {scale.X(left), scale.Y(top), scale.X(right), scale.Y(bottom)});
        PixelCount count;
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                const COLORREF c = pixels.At(x, y);
                if (c == page) ++count.page;
                else if (IsDark(c)) ++count.dark;
                else if (IsRed(c)) ++count.red;
                else if (c == RGB(255, 255, 255)) ++count.white;
                else ++count.other;
            }
        }
        return count;
    }
    // Cells from column `first` up to (not including) column `end` of a row.
    PixelCount Cells(int16_t row, float first, float end) {
        const int16_t extra = form().state.RowExtra;
        return Count(CellX(first), CellY(row, extra), CellX(end), CellY(static_cast<int16_t>(row + 1), extra));
    }

    HMODULE module_ = nullptr;
    std::unique_ptr<ReaderWindow> reader_;
};

TEST_F(PageWindowTest, AClickOnAnEntryOpensItAndKeysTurnItsPages) {
    ClickOn(form().Lab1(2));
    ASSERT_TRUE(PumpUntil([&] { return form().Picture3->Visible(); }));
    EXPECT_EQ(form().state.CurEntry, 2);
    EXPECT_EQ(form().Label13->Caption(), form().Lab1(2).Caption());
    // The title measured in its real font, centred above the grid.
    EXPECT_GT(form().Label13->Width(), 290 * 4);
    EXPECT_EQ(form().Label13->Left(), (form().pp1->Width() - form().Label13->Width()) / 2);
    EXPECT_EQ(form().Label12->Caption(), u"1");

    // Page 1: the heading red and no black in it; the next row black and no red; the cells of
    // the NUL fill and the margin plain page colour; text drawn without opaque cell backgrounds.
    const PixelCount heading = Cells(1, 1, 6);
    EXPECT_GT(heading.red, 40);
    EXPECT_EQ(heading.dark, 0);
    const PixelCount body = Cells(2, 1, 6);
    EXPECT_GT(body.dark, 40);
    EXPECT_EQ(body.red, 0);
    EXPECT_EQ(body.white, 0);
    EXPECT_GT(Cells(3, 1, 2).dark, 10);
    const PixelCount fill = Cells(3, 2, 12);
    EXPECT_EQ(fill.page, fill.dark + fill.red + fill.white + fill.other + fill.page);
    const PixelCount margin = Count(0, CellY(1, 0), 500, CellY(21, form().state.RowExtra));
    EXPECT_EQ(margin.dark + margin.red + margin.white + margin.other, 0);
    EXPECT_GT(margin.page, 0);

    PressKey(VK_NEXT);
    ASSERT_TRUE(PumpUntil([&] { return form().state.PageNo == 2; }));
    EXPECT_EQ(form().Label12->Caption(), u"2");
    EXPECT_TRUE(form().Image7->Visible());
    const PixelCount page2 = Count(0, CellY(1, 0), 11055, CellY(22, form().state.RowExtra));
    EXPECT_EQ(page2.red, 0);
    EXPECT_GT(Cells(1, 1, 2).dark, 10);
    EXPECT_EQ(Cells(1, 2, 6).dark, 0);

    PressKey(VK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return form().state.PageNo == 3; }));
    EXPECT_EQ(form().Label12->Caption(), u"3");
    EXPECT_FALSE(form().Image6->Visible());
    PressKey(VK_PRIOR);
    PressKey(VK_LEFT);
    ASSERT_TRUE(PumpUntil([&] { return form().state.PageNo == 1; }));
    EXPECT_EQ(form().Label12->Caption(), u"1");
    EXPECT_FALSE(form().Image7->Visible());
    EXPECT_GT(Cells(1, 1, 6).red, 40);
}

TEST_F(PageWindowTest, AColourRedrawsThePageAndTheMinimisedPageComesBackAsItWas) {
    ClickOn(form().Lab1(2));
    ASSERT_TRUE(PumpUntil([&] { return form().Picture3->Visible(); }));
    PressKey(VK_NEXT);
    ASSERT_TRUE(PumpUntil([&] { return form().state.PageNo == 2; }));

    ClickOn(form().Label5(3));
    ASSERT_TRUE(PumpUntil([&] { return form().pp1->BackColor() == 0x00E9F4F6u; }));
    EXPECT_EQ(form().state.PageNo, 2);
    const PixelCount margin = Count(0, CellY(1, 0), 500, CellY(21, form().state.RowExtra));
    EXPECT_GT(margin.page, 0);
    EXPECT_EQ(margin.dark + margin.red + margin.white + margin.other, 0);  // all of it the new colour
    const PixelCount row = Cells(1, 1, 2);
    EXPECT_GT(row.dark, 10);
    EXPECT_EQ(row.white, 0);

    ClickOn(form().Label1(5));  // minimise to the page bar
    ASSERT_TRUE(PumpUntil([&] { return form().Picture4->Visible() && !form().Picture3->Visible(); }));
    ClickOn(form().Label1(1));  // and back
    ASSERT_TRUE(PumpUntil([&] { return form().Picture3->Visible(); }));
    EXPECT_EQ(form().Label12->Caption(), u"2");
    EXPECT_GT(Cells(1, 1, 2).dark, 10);
    EXPECT_EQ(GetPixel(reader_->host.PersistentImage(*form().pp1), 5, reader_->host.Scale().Y(CellY(5, 0))),
              RGB(0xF6, 0xF4, 0xE9));
}

TEST_F(PageWindowTest, AStoredEntryShowsDecipheredWithItsRedHeading) {
    // Entry 1 of topic 2 as the program carries it.
    ClickOn(form().Lab1(1));
    ASSERT_TRUE(PumpUntil([&] { return form().Picture3->Visible(); }));
    const auto expected = content::LoadEntryText(reader_->texts, reader_->codec, 2, 1);
    ASSERT_TRUE(expected.has_value());
    EXPECT_TRUE(form().state.CurText == *expected);
    EXPECT_TRUE(reader_->messages.shown.empty());

    const PixelCount page = Count(CellX(1), CellY(1, 0), CellX(35), CellY(22, form().state.RowExtra));
    EXPECT_GT(page.dark, 2000);
    EXPECT_GT(page.red, 100);
    EXPECT_EQ(page.white, 0);

    PressKey(VK_NEXT);
    ASSERT_TRUE(PumpUntil([&] { return form().state.PageNo == 2; }));
    EXPECT_EQ(form().Label12->Caption(), u"2");
}

}  // namespace
}  // namespace zelvani::reader
