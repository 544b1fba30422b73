#pragma once
#include <sstream>
#include <string>
#include <string_view>

#include "tools/artgen/Palette.h"

namespace zelvani::art {

// Just enough SVG to draw the generated pictures: shapes in pixels, lettering placed one
// character at a time so that a title never depends on the font's own spacing.
class SvgWriter {
public:
    SvgWriter(int width, int height);

    void Rect(double x, double y, double w, double h, double radius, Rgb fill);
    void Stroke(std::string_view pathData, Rgb colour, double width);
    void Fill(std::string_view pathData, Rgb colour);
    // Lettering whose glyphs stand centred on the given x positions, on one baseline.
    void Letters(std::u16string_view text, const double* centres, double baseline, double size, Rgb colour);
    void Text(std::string_view utf8, double centreX, double baseline, double size, Rgb colour);
    // A whole SVG document, drawn beneath everything drawn after it.
    void Embed(std::string_view svgDocument);

    std::string Finish();

private:
    std::ostringstream out_;
};

// Numbers as SVG wants them: at most two decimals, no trailing zeros.
std::string Num(double value);
// Text escaped for an XML attribute or element.
std::string XmlEscape(std::string_view utf8);

}  // namespace zelvani::art
