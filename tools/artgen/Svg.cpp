/*
 * Builds SVG documents as text in a string stream. The constructor writes the opening tag with a
 * viewBox matching the width and height, each drawing call appends one element in call order, so
 * later elements paint over earlier ones, and Finish writes the closing tag and returns the text.
 * Every number written goes through Num and every colour through HexColour.
 */
#include "tools/artgen/Svg.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "content/Utf8.h"

namespace zelvani::art {

namespace {
constexpr const char* kLetteringFont = "Noto Sans CJK SC";
}

std::string HexColour(Rgb c) {
    char text[8];
    // Lower-case hex digits; the 8-byte buffer holds '#', six digits and the terminator.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string Num(double value) {
    char text[32];
    // Rounds to two decimals, then strips trailing zeros and a bare point: 12.50 gives "12.5",
    // 3.00 gives "3".
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A small negative such as -0.001 prints as "-0.00" and strips to "-0", written as "0".
    if (s == "-0") s = "0";
    return s;
}

// Works byte by byte; bytes of multi-byte UTF-8 characters never equal these ASCII characters, so
// they pass through unchanged.
std::string XmlEscape(std::string_view utf8) {
    std::string out;
    for (char ch : utf8) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += ch;
        }
    }
    return out;
}

SvgWriter::SvgWriter(int width, int height) {
    out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
         << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n";
}

void SvgWriter::Rect(double x, double y, double w, double h, double radius, Rgb fill) {
    out_ << "<rect x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" width=\"" << Num(w) << "\" height=\"" << Num(h)
         << '"';
    // A radius of zero or less omits rx, giving square corners.
    if (radius > 0) out_ << " rx=\"" << Num(radius) << '"';
    out_ << " fill=\"" << HexColour(fill) << "\"/>\n";
}

void SvgWriter::Stroke(std::string_view pathData, Rgb colour, double width) {
    out_ << "<path d=\"" << pathData << "\" fill=\"none\" stroke=\"" << HexColour(colour) << "\" stroke-width=\""
         << Num(width) << "\"/>\n";
}

void SvgWriter::Fill(std::string_view pathData, Rgb colour) {
    out_ << "<path d=\"" << pathData << "\" fill=\"" << HexColour(colour) << "\"/>\n";
}

void SvgWriter::Letters(std::u16string_view text, const double* centres, double baseline, double size, Rgb colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Each UTF-16 unit is encoded and placed alone, so surrogate halves are refused; centres
        // must hold at least text.size() entries.
        if (text[i] >= 0xD800 && text[i] < 0xE000) throw std::runtime_error("lettering outside the basic plane");
        Text(content::EncodeUtf8(text.substr(i, 1)), centres[i], baseline, size, colour);
    }
}

void SvgWriter::Text(std::string_view utf8, double centreX, double baseline, double size, Rgb colour) {
    out_ << "<text x=\"" << Num(centreX) << "\" y=\"" << Num(baseline) << "\" font-family=\"" << kLetteringFont
         << "\" font-weight=\"bold\" font-size=\"" << Num(size) << "\" text-anchor=\"middle\" fill=\""
         << HexColour(colour) << "\">" << XmlEscape(utf8) << "</text>\n";
}

void SvgWriter::Embed(std::string_view svgDocument) {
    // Anything before "<svg", such as an XML declaration, is dropped and the document is nested as
    // a child element; text without "<svg" throws.
    const size_t start = svgDocument.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error("the embedded picture is not an SVG document");
    out_ << svgDocument.substr(start) << '\n';
}

std::string SvgWriter::Finish() {
    // The closing tag is appended to the stream, so this is the last call on a writer.
    out_ << "</svg>\n";
    return out_.str();
}

}  // namespace zelvani::art
