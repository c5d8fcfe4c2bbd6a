/*
 * Draws a symbol's name by building a short-lived text and state around a label font that is kept
 * between calls. The letters the name needs are added to that font first, since both the width
 * measurement and the drawing rest on its glyphs.
 */
#include "kinds/text/name_label.h"

#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_draw.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// The spacing is added to glyph advances before the text is scaled, so it is not in pixels.
constexpr int kLabelSize = 12;
constexpr int kLabelSpacing = 5;

}  // namespace

NameLabels::NameLabels(std::string face, int charSet) : m_Face(std::move(face)), m_nCharSet(charSet) {}

NameLabels::~NameLabels() = default;

// The scratch movie owns the font; m_pFont only borrows it and is valid as long as m_pMovie.
CShapeFont& NameLabels::LabelFont() {
    if (!m_pFont) {
        m_pMovie = std::make_unique<CFunMovie>();
        auto font = std::make_unique<CShapeFont>(m_Face, 400, 0, static_cast<std::uint8_t>(m_nCharSet));
        m_pFont = font.get();
        m_pMovie->AddShapeFont(std::move(font));
    }
    return *m_pFont;
}

void NameLabels::DrawNameLabel(RasterCanvas& canvas, const std::string& name, int left, int right, int top) {
    if (name.empty()) return;
    CShapeFont& font = LabelFont();
    if (!SplitTextIntoLetters(*m_pMovie, font, name) || font.GetGlyphCount() == 0) return;
    // Black over a light picture, white over a dark one (or off the canvas).
    const ColorRef under = canvas.GetPixel(left, top - 2);
    const int sum = static_cast<int>(RedOf(under)) + static_cast<int>(GreenOf(under)) + static_cast<int>(BlueOf(under));
    // The sum runs from 0 to 765: a grey of 51 gives 153 and a black label, a grey of 50 gives 150
    // and a white one.
    const ColorRef colour = sum > 151 ? MakeRgb(0, 0, 0) : MakeRgb(255, 255, 255);

    CShapeText text("", name, &font, kLabelSize, kLabelSpacing);
    text.SetAlignment(kAlignLeft);
    const int width = text.GetTextWidth();
    CTextByFrame state(&text, colour, colour, 1);
    if (right - left < width)
        state.m_Position = {static_cast<float>(left), static_cast<float>(top - 2)};
    else
        state.m_Position = {static_cast<float>((left + right - width) / 2), static_cast<float>(top + 11)};

    KindEntry drawing;
    AddTextDrawing(drawing);
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    args.noMarks = true;
    drawing.draw(state, args);
}

}  // namespace glim
