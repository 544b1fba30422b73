/*
 * Turns the reader's twips rectangles into pixel rectangles and holds the list of chart arrows
 * between topic buttons.
 */
#include "tools/artgen/ChartGeometry.h"

#include <cmath>
#include <stdexcept>

namespace zelvani::art {

PixelRect SnapToPixels(reader::TwipsRect twips) {
    // Each coordinate and size is rounded to the nearest pixel on its own: 1000 twips / 15 = 66.67
    // gives 67.
    auto px = [](int32_t t) { return std::round(static_cast<double>(t) / kTwipsPerPixel); };
    return {px(twips.left), px(twips.top), px(twips.width), px(twips.height)};
}

PixelRect PaintedButton(int16_t n) {
    // Throws for any n outside 1 .. kLastTopic.
    if (n < 1 || n > reader::kLastTopic) throw std::out_of_range("no topic button " + std::to_string(n));
    const PixelRect control = SnapToPixels(reader::TopicButtonRect(n));
    return {control.x + 1, control.y + 1, control.w - 2, control.h - 2};
}

const std::vector<ChartLink>& ChartLinks() {
    // A function-local static, built on the first call and returned by reference after that.
    static const std::vector<ChartLink> links{
        {{1}, {2}},  {{2}, {3}},        {{3}, {4, 5, 6}},  {{4}, {7}},   {{5}, {8}},
        {{6}, {9}},  {{7, 8, 9}, {10}}, {{10}, {11}},      {{11}, {12}}, {{12}, {13, 14, 15, 16, 17}},
    };
    return links;
}

}  // namespace zelvani::art
