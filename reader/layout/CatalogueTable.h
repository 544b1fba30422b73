#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/TextNumbers.h"

namespace zelvani::reader {

// The chart of the catalogue and the titles of its topics and entries, as the reader shows
// them. Positions are twips inside the catalogue picture box Pic3.

inline constexpr int16_t kFirstTopic = 2;
inline constexpr int16_t kLastTopic = 17;
inline constexpr int16_t kEntrySlots = 15;

struct TwipsRect {
    int32_t left, top, width, height;
};

// Image1(1) .. Image1(17): the product box (1) and the sixteen topic buttons.
inline constexpr TwipsRect kProductBox{3120, 240, 1500, 615};
inline constexpr int32_t kTopicButtonWidth = 1305;
inline constexpr int32_t kTopicButtonHeight = 435;
struct TwipsPoint {
    int32_t x, y;
};
inline constexpr std::array<TwipsPoint, 18> kTopicButtonPlaces{{
    {0, 0},  // unused: numbers start at 1
    {3120, 240}, {3180, 1460}, {3180, 2370}, {1240, 3990}, {3180, 3990}, {5070, 3990},
    {1240, 5040}, {3180, 5040}, {5070, 5040}, {3180, 6660}, {3180, 7420}, {3180, 8190},
    {120, 9890}, {1650, 9890}, {3180, 9890}, {4720, 9890}, {6230, 9890},
}};

inline TwipsRect TopicButtonRect(int16_t n) {
    if (n == 1) return kProductBox;
    return {kTopicButtonPlaces[n].x, kTopicButtonPlaces[n].y, kTopicButtonWidth, kTopicButtonHeight};
}

// The painted buttons of this product's own subjects and the method are red; the topics that
// belong to the family's other products are grey.
inline bool IsGreyTopic(int16_t n) { return n <= kLastTopic && content::IsOtherProductTopic(n); }

// The entry panel Picture2 and the hot-spots over the painted help and return buttons.
inline constexpr TwipsRect kEntryPanel{8120, 540, 6720, 7800};
inline constexpr TwipsRect kHelpButton{480, 240, 1215, 375};    // Label7(0)
inline constexpr TwipsRect kReturnButton{600, 1920, 975, 375};  // Label7(2)

struct Topic {
    std::u16string_view title;
    std::vector<std::u16string_view> entries;
};

// Topic n (2 .. 17): its title and entry titles, written exactly as they show.
const Topic& TopicAt(int16_t n);

}  // namespace zelvani::reader
