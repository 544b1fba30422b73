#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zelvani::reader {

// The reading view's state: one record in the main window, alive for the whole run.
struct ReadingState {
    // The selected topic, 2 .. 17; 1 while the reading view is being entered, 0 before the
    // first time.
    int16_t CurTopic = 0;
    // The marked entry slot, 1 .. 15; 0 before the reading view is first entered.
    int16_t CurEntry = 0;

    // The plain text on the page; empty when no page is open.
    std::u16string CurText;
    // The page on show, from 1.
    int16_t PageNo = 0;
    // PageStart[p]: 1-based position in CurText of the first character of page p, from 1. Room
    // for 50 pages at first; laying out a page adds the start of the next when it is missing, so
    // a text of any length pages to its end.
    std::vector<int32_t> PageStart = std::vector<int32_t>(51, 0);

    // The layout cursor: the next character to read, the row (1 .. 21, 22 ends the page) and
    // the column (from 1.0 in half steps).
    int32_t TextPos = 0;
    int16_t CurRow = 0;
    float CurCol = 0.0f;
    // The last character drawn ended its row by wrapping.
    bool Wrapped = false;
    // Extra space between rows, in twips.
    int16_t RowExtra = 0;

    // The page shows the introduction opened from the launcher: closing it goes back there.
    // Mirrored in the tag of the launcher's introduction label ("a" while set).
    bool FromLauncher = false;
};

}  // namespace zelvani::reader
