/*
 * Draws the catalogue's background picture and each topic button's highlight picture as SVG text.
 * CatalogueSvg embeds the backdrop first, then draws the arrows, then the topic buttons over their
 * ends, then the side buttons and the entry panel; later shapes cover earlier ones. Every position
 * comes from ChartGeometry, which turns the reader's twips layout into pixels, so the pictures
 * line up with the controls the reader places. Lettering is placed glyph by glyph from
 * GlyphCentres. Button 1 is the product box with its name; every other topic is a pill, grey or
 * red by IsGreyTopic, carrying its title.
 */
#include "tools/artgen/CatalogueArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Utf8.h"
#include "reader/layout/CatalogueTable.h"
#include "resources/Product.h"
#include "tools/artgen/ChartGeometry.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Svg.h"

namespace zelvani::art {

namespace {

using reader::TopicAt;

constexpr double kTitleSize = 16;
// A 16-pixel glyph plus one pixel between neighbours.
constexpr double kTitlePitch = 17;  // glyph cell plus a pixel between neighbours
constexpr double kArrowWidth = 3;
constexpr double kHeadLength = 7;
constexpr double kHeadHalfWidth = 5;
constexpr double kShadowDrop = 2;

// A one-to-one link's arrow keeps the target's centre; strokes of odd width sit on half
// pixels so that they cover whole pixels.
double StrokeX(double x) { return std::floor(x) + 0.5; }

// Baseline that centres a CJK glyph of this size on y: the ideographic body sits 0.88 em
// above and 0.12 em below the baseline.
double CentredBaseline(double centreY, double size) { return std::round(centreY + 0.38 * size); }

// Glyph centres for a title on a button: an even number of glyphs leaves a gap in the very
// middle, where the button's own colour shows.
std::vector<double> GlyphCentres(size_t count, double centreX, double pitch) {
    // Centres spread evenly around centreX: 2 glyphs at pitch 17 around x 100 give 91.5 and 108.5;
    // a count of 0 gives no centres, and count - 1 is taken in double so it never wraps.
    std::vector<double> centres;
    const double first = centreX - pitch * (static_cast<double>(count) - 1) / 2;
    for (size_t i = 0; i < count; ++i) centres.push_back(first + pitch * static_cast<double>(i));
    return centres;
}

void Title(SvgWriter& svg, std::u16string_view title, const PixelRect& pill, Rgb colour) {
    const std::vector<double> centres = GlyphCentres(title.size(), pill.CentreX(), kTitlePitch);
    // The baseline puts the glyph body on the pill's middle: a centre y of 50 gives round(50 +
    // 0.38 × 16) = 56.
    svg.Letters(title, centres.data(), CentredBaseline(pill.y + pill.h / 2, kTitleSize), kTitleSize, colour);
}

// The box that names the product: the name large, what it is beneath.
void ProductLettering(SvgWriter& svg, const PixelRect& box, Rgb name, Rgb subtitle, bool withSubtitle) {
    const std::string productName = content::EncodeUtf8(kProductName);
    if (!withSubtitle) {
        // Without a subtitle the name alone is centred, size 15, on a baseline 5.5 pixels below
        // the box's middle, rounded.
        svg.Text(productName, box.CentreX(), std::round(box.y + box.h / 2 + 5.5), 15, name);
        return;
    }
    svg.Text(productName, box.CentreX(), box.y + 16, 17, name);
    const std::u16string line = u"父母早教指南";
    const std::vector<double> centres = GlyphCentres(line.size(), box.CentreX(), 12);
    // The subtitle's glyphs sit at a pitch of 12 and size 11, their baseline 34 pixels below the
    // box's top.
    svg.Letters(line, centres.data(), box.y + 34, 11, subtitle);
}

// A corner radius of half the height gives fully rounded ends.
void Pill(SvgWriter& svg, const PixelRect& r, Rgb fill) { svg.Rect(r.x, r.y, r.w, r.h, r.h / 2, fill); }

void TopicButton(SvgWriter& svg, int16_t n) {
    const PixelRect pill = PaintedButton(n);
    // The shadow is drawn first, kShadowDrop pixels lower, so the button drawn over it leaves only
    // a 2-pixel band showing below; button 1 gets corners of radius 8 instead of pill ends.
    svg.Rect(pill.x, pill.y + kShadowDrop, pill.w, pill.h, n == 1 ? 8 : pill.h / 2, kGroundShade);
    if (n == 1) {
        svg.Rect(pill.x, pill.y, pill.w, pill.h, 8, kProductBox);
        ProductLettering(svg, pill, kWhite, kProductSubtitle, true);
        return;
    }
    Pill(svg, pill, reader::IsGreyTopic(n) ? kTopicGrey : kTopicRed);
    Title(svg, TopicAt(n).title, pill, kWhite);
}

void SideButton(SvgWriter& svg, reader::TwipsRect hotSpot, std::u16string_view caption) {
    const PixelRect control = SnapToPixels(hotSpot);
    // The face is inset one pixel from the snapped control on each side, as PaintedButton insets
    // the topic buttons.
    const PixelRect face{control.x + 1, control.y + 1, control.w - 2, control.h - 2};
    svg.Rect(face.x, face.y + kShadowDrop, face.w, face.h, face.h / 2, kGroundShade);
    Pill(svg, face, kSideButton);
    const std::vector<double> centres = GlyphCentres(caption.size(), face.CentreX(), 17);
    svg.Letters(caption, centres.data(), CentredBaseline(face.y + face.h / 2, 14), 14, kNavyInk);
}

void ArrowHead(SvgWriter& svg, double x, double tipY) {
    // A downward triangle: its base runs kHeadHalfWidth either side of x at tipY - kHeadLength.
    // For x 100.5 and a tip at 200, the base spans 95.5 to 105.5 at y 193.
    svg.Fill("M" + Num(x - kHeadHalfWidth) + ' ' + Num(tipY - kHeadLength) + 'H' + Num(x + kHeadHalfWidth) + 'L' +
                 Num(x) + ' ' + Num(tipY) + 'Z',
             kWhite);
}

void VerticalStroke(SvgWriter& svg, double x, double y1, double y2) {
    svg.Stroke("M" + Num(x) + ' ' + Num(y1) + 'V' + Num(y2), kWhite, kArrowWidth);
}

// Arrows leave a button below its shadow and stop just short of the next button.
void Link(SvgWriter& svg, const ChartLink& link) {
    // The arrows start below the lowest source's shadow and end one pixel above the highest
    // target.
    double sourcesBottom = 0, targetsTop = kCatalogueHeight;
    for (int16_t n : link.from) sourcesBottom = std::max(sourcesBottom, PaintedButton(n).Bottom() + kShadowDrop);
    for (int16_t n : link.to) targetsTop = std::min(targetsTop, PaintedButton(n).y - 1);

    // One to one: a single stroke on the target's centre; it ends at targetsTop - kHeadLength + 1,
    // reaching one pixel into the head's base so no gap shows.
    if (link.from.size() == 1 && link.to.size() == 1) {
        const double x = StrokeX(PaintedButton(link.to[0]).CentreX());
        VerticalStroke(svg, x, sourcesBottom, targetsTop - kHeadLength + 1);
        ArrowHead(svg, x, targetsTop);
        return;
    }
    // The horizontal bus runs halfway between; floor plus 0.5 keeps its 3-pixel stroke on whole
    // pixels: a gap from 100 to 140 puts the bus at 120.5.
    const double bus = std::floor((sourcesBottom + targetsTop) / 2) + 0.5;
    // The bus's ends start at opposite extremes, so the first stroke sets both.
    double left = kCatalogueWidth, right = 0;
    for (int16_t n : link.from) {
        const double x = StrokeX(PaintedButton(n).CentreX());
        VerticalStroke(svg, x, sourcesBottom, bus);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    for (int16_t n : link.to) {
        const PixelRect target = PaintedButton(n);
        const double x = StrokeX(target.CentreX());
        // Each target's stroke and head end above that target's own top, not the shared
        // targetsTop, so targets at different heights each get a full arrow.
        VerticalStroke(svg, x, bus, target.y - 1 - kHeadLength + 1);
        ArrowHead(svg, x, target.y - 1);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    // Half the stroke width is added at both ends so the bus covers the outer edges of the
    // outermost vertical strokes.
    const double half = kArrowWidth / 2;
    svg.Stroke("M" + Num(left - half) + ' ' + Num(bus) + 'H' + Num(right + half), kWhite, kArrowWidth);
}

void EntryPanel(SvgWriter& svg) {
    // The white panel is filled, then the outline is drawn outside it: the top and bottom bars
    // include the corners, and the right side runs full height.
    const PixelRect panel = SnapToPixels(reader::kEntryPanel);
    svg.Rect(panel.x, panel.y, panel.w, panel.h, 0, kWhite);
    const double w = kOutlineWidth;
    const double left = panel.x - w, top = panel.y - w, right = panel.x + panel.w, bottom = panel.y + panel.h;
    svg.Rect(left, top, panel.w + 2 * w, w, 0, kPanelOutline);
    svg.Rect(left, bottom, panel.w + 2 * w, w, 0, kPanelOutline);
    svg.Rect(right, top, w, panel.h + 2 * w, 0, kPanelOutline);
    // The left side is drawn in two pieces, above kOutlineGapTop and from kOutlineGapBottom down
    // to the outline's bottom, leaving those rows open.
    svg.Rect(left, top, w, kOutlineGapTop - top, 0, kPanelOutline);
    svg.Rect(left, kOutlineGapBottom, w, bottom + w - kOutlineGapBottom, 0, kPanelOutline);
}

}  // namespace

std::string CatalogueSvg(std::string_view backdropSvg) {
    // The order of calls below is the stacking order, with the backdrop at the bottom.
    SvgWriter svg(kCatalogueWidth, kCatalogueHeight);
    svg.Embed(backdropSvg);
    for (const ChartLink& link : ChartLinks()) Link(svg, link);
    for (int16_t n = 1; n <= reader::kLastTopic; ++n) TopicButton(svg, n);
    SideButton(svg, reader::kHelpButton, u"帮助");
    SideButton(svg, reader::kReturnButton, u"返回");
    EntryPanel(svg);
    return svg.Finish();
}

std::string HighlightSvg(int16_t n) {
    SvgWriter svg(kHighlightWidth, kHighlightHeight);
    // The highlight's pill lies one pixel inside the picture, which is first filled with the
    // ground colour.
    const PixelRect pill{1, 1, kHighlightWidth - 2.0, kHighlightHeight - 2.0};
    svg.Rect(0, 0, kHighlightWidth, kHighlightHeight, 0, kGround);
    svg.Rect(pill.x, pill.y + kShadowDrop, pill.w, pill.h, pill.h / 2, kGroundShade);
    Pill(svg, pill, kTopicRed);
    // A white pill inset 1.5 pixels over the red one leaves a 1.5-pixel red ring.
    Pill(svg, {pill.x + 1.5, pill.y + 1.5, pill.w - 3, pill.h - 3}, kWhite);
    if (n == 1) {
        // The product button's highlight shows only the name, in red, with no subtitle.
        ProductLettering(svg, pill, kTopicRed, kTopicRed, false);
    } else {
        Title(svg, TopicAt(n).title, pill, kTopicRed);
    }
    return svg.Finish();
}

}  // namespace zelvani::art
