#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvani::art {

// The catalogue's background picture: the backdrop (a hand-drawn SVG document of the
// catalogue's size) with the chart drawn over it from the reader's catalogue table: the
// product box, the sixteen topic buttons, the arrows between them, the painted help and return
// buttons, and the white entry panel with its outline.
std::string CatalogueSvg(std::string_view backdropSvg);

// The highlight picture of button n (1 .. 17): the button drawn white with red lettering, on
// the ground colour, the size of the button.
std::string HighlightSvg(int16_t n);

}  // namespace zelvani::art
