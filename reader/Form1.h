#pragma once
#include <string>
#include <string_view>

#include "forms/Buttons.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "reader/layout/PageLayout.h"
#include "reader/ReaderServices.h"
#include "reader/layout/ReadingState.h"
#include "reader/WindowRecord.h"

namespace zelvani::reader {

// Key codes the reader answers.
inline constexpr int16_t kKeyEnter = 13, kKeyPageUp = 33, kKeyPageDown = 34, kKeyLeft = 37, kKeyUp = 38,
                         kKeyRight = 39, kKeyDown = 40;

// The reader's one main window: the launcher drawn on the window itself and the reading view
// (catalogue, page frame, page bar) in the container Pic1. It owns all of the reader's state.
class Form1 final : public forms::Form {
public:
    explicit Form1(const ReaderServices& services);

    WindowRecord record;
    ReadingState state;

    // Shell.
    void DrawTitle();
    void PlaceControls();
    forms::Twips TaskbarStripHeight() const;
    // Top of the page's buttons: above the task bar as designed, and within what the reading
    // view's inner area shows.
    forms::Twips PageButtonsTop() const;
    void EnterReadingView();
    void ReturnToLauncher();
    void HandleKey(int16_t keyCode);
    void SetFromLauncher(bool set);

    // Catalogue.
    void SelectTopic(int16_t index);
    void FillEntries(int16_t topic);
    void MarkEntry();
    void UnmarkTopic();

    // The page.
    // A text shown by its number, without decoding (the introduction and the help).
    void OpenText(int32_t number, std::u16string_view title);
    void ShowText(std::u16string_view title);
    void LayoutPage(int32_t start);
    void PrintChar(char16_t ch);
    void OpenEntry(int16_t index);
    void NextEntry();
    void PrevEntry();
    void NextPage();
    void PrevPage();
    // Draws page `page` from its recorded start, with its number and the previous-page button.
    void TurnToPage(int16_t page);
    // Closes the page and forgets its text.
    void ClosePage();
    // Hides the page; the introduction opened from the launcher returns to the launcher.
    void HidePage();
    void SetPageColour(int16_t index);

    // Launcher (children of the form, drawn over its background picture).
    forms::ControlArray<forms::Shape> Shape1{"Shape1"};
    forms::Image* Image4 = nullptr;
    forms::Label* Label2 = nullptr;
    forms::Label* Label3 = nullptr;
    forms::Label* Label14 = nullptr;
    forms::ControlArray<forms::Label> Label4{"Label4"};
    forms::Label* Label17 = nullptr;

    // Reading view.
    forms::PictureBox* Pic1 = nullptr;
    forms::PictureBox* Pic3 = nullptr;
    forms::ControlArray<forms::Image> Image1{"Image1"};
    forms::ControlArray<forms::Image> Image20{"Image20"};
    forms::Line* Line1 = nullptr;
    forms::ControlArray<forms::Label> Label7{"Label7"};
    forms::PictureBox* Picture2 = nullptr;
    forms::PictureBox* Picture1 = nullptr;
    forms::Label* Lab2 = nullptr;
    forms::ControlArray<forms::Label> Lab1{"Lab1"};
    forms::Image* Image2 = nullptr;
    forms::PictureBox* Picture4 = nullptr;
    forms::Label* Label15 = nullptr;

    // Page frame and page.
    forms::PictureBox* Picture3 = nullptr;
    forms::ControlArray<forms::Image> Image9{"Image9"};
    forms::PictureBox* pp1 = nullptr;
    forms::Shape* Shape2 = nullptr;
    forms::ControlArray<forms::Label> Label5{"Label5"};
    forms::Label* Label6 = nullptr;
    forms::Label* Label13 = nullptr;
    forms::Image* Image3 = nullptr;
    forms::Image* Image8 = nullptr;
    forms::Image* Image5 = nullptr;
    forms::Image* Image7 = nullptr;
    forms::Image* Image6 = nullptr;
    forms::Label* Label12 = nullptr;
    forms::PictureBox* Picture6 = nullptr;
    // Caption hot-spots: 5, 4, 3 on the page (Picture6); 0, 1, 2 on the page bar (Picture4).
    forms::ControlArray<forms::Label> Label1{"Label1"};

private:
    void BuildLauncher();
    void BuildCatalogue();
    void BuildPageFrame();
    void BuildPageBar();
    void WireEvents();

    void AskToExit(int16_t& cancel);
    void CatalogueButton(int16_t index);
    void CaptionButton(int16_t index);
    void PageFrameKey(int16_t keyCode);
    void CatalogueKey(int16_t keyCode);

    const ReaderServices& services_;
    // Widths of the characters on the page, learnt from the code page as they first appear.
    CharacterWidths widths_{services_.codePage};
};

}  // namespace zelvani::reader
