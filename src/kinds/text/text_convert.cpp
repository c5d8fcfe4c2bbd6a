/*
 * Splits a selected static text into single letters or traces it into one outline, reading the raw
 * text rather than its laid-out form. Both commands walk the characters through the same helper
 * and keep a pen that spacing and glyph widths move right and a line feed sends back to the line
 * start. The letter command keeps its pen in movie units, while the outline command keeps it in
 * font design units and scales each point when placing it. Each checks its preconditions before
 * adding anything, then gives the new parent to the current movie and the state that points to it
 * to the key frame.
 */
#include "kinds/text/text_convert.h"

#include <memory>
#include <string>

#include "base/text/string_helpers.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// The size test keeps a multi-byte character from being taken for a control code. Line feed is
// absent because the callers must see it to start a new line.
bool SkippedCode(app::CharCode code, std::size_t size) {
    return size == 1 && (code == 13 || code == 7 || code == 8 || code == 12 || code == 9 || code == 11);
}

// Blanks, quotes and backslashes get words, so A is named "A" but a backslash "backslash". The
// caller also relies on the result "space" to recognise a blank.
std::string LetterName(app::CharCode code, std::string_view character) {
    switch (code) {
        case 32:
            return "space";
        case 39:
            return "single quote";
        case 34:
            return "double quote";
        case 92:
            return "backslash";
        default:
            return std::string(character);
    }
}

// Calls fn(code, character bytes) for each character of the text.
template <class Fn>
void ForEachCharacter(std::string_view text, Fn fn) {
    for (std::size_t pos = 0; pos < text.size();) {
        // A reported size of 0 would leave pos in place and loop forever, so at least one byte is
        // consumed.
        const std::size_t size = std::max<std::size_t>(1, app::MbcsCharSize(text, pos));
        const std::string_view character = text.substr(pos, size);
        fn(app::MbcsCharCode(character), character, size);
        pos += size;
    }
}

}  // namespace

// Works on the text's settings and the state's transform, and leaves the source state in place. An
// empty text passes the checks and returns 1 with nothing added.
int BreakTextIntoLetters(CTextByFrame& state, CKeyFrame& keyFrame, MovieContext& doc) {
    CShapeText* text = state.GetText();
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!text || !movie || !state.IsSelectedAndEditable()) return 0;
    const std::string& s = text->GetRawText();
    // The size is in bytes, so a single two-byte character is still converted.
    if (s.size() == 1) return 0;
    CShapeFont* font = text->GetFont();
    const AffineF own = state.InstanceTransform();
    // Turns design units into movie units along x: with own.a 2 and font size 102, k is 4, and a
    // glyph 10 wide with spacing 1 moves the pen 44.
    const double k = own.a * text->GetFontSize() / 51.0;
    // Without a font the line height is 0 and no glyph is found, so every letter lands on the
    // starting point.
    const int height = font ? font->GetLineHeight() : 0;
    const int lineStep = static_cast<int>(own.d * height * text->GetFontSize() / 51.0);
    const float x0 = state.Position().x;
    float x = x0;
    int v = 0;
    ForEachCharacter(s, [&](app::CharCode code, std::string_view character, std::size_t size) {
        if (SkippedCode(code, size)) return;
        if (size == 1 && code == '\n') {
            x = x0;
            v += lineStep;
            return;
        }
        const CCharGlyph* glyph = font ? FindCharGlyph(*font, static_cast<int>(code)) : nullptr;
        const std::string name = LetterName(code, character);
        // A blank adds no shape but still moves the pen below. No other character can match, since
        // their names are either one character or another word.
        if (name != "space") {
            auto letter = std::make_unique<CShapeText>(name, std::string(character), font, text->GetFontSize(),
                                                       text->GetSpacing());
            letter->AssignNextLevel(*movie);
            // The state keeps a plain pointer to the parent. Moving the unique_ptr into the movie
            // later leaves the object at the same address, so the pointer stays good.
            auto ls = std::make_unique<CTextByFrame>(letter.get(), state.GetBodyColor(), 0, 1);
            ls->SetScaleX(own.a);
            ls->SetScaleY(own.d);
            ls->SetBodyTrans(state.GetBodyTrans());
            ls->m_Position = {x, state.Position().y + static_cast<float>(v)};
            ls->Select();
            movie->AddShapeParent(std::move(letter));
            // AddShapeNoUndo takes a base-class unique_ptr by reference, so the derived one must
            // first be moved into a variable of that type.
            std::unique_ptr<ShapeByFrame> filed(std::move(ls));
            keyFrame.AddShapeNoUndo(filed, &doc);
        }
        // A character the font lacks has no advance.
        if (glyph) x += static_cast<float>((text->GetSpacing() + glyph->m_fWidth) * k);
    });
    return 1;
}

// Builds the parent and state completely before either is handed over, so a return of 0 leaves
// movie and key frame unchanged.
int ConvertTextToOutline(CTextByFrame& state, CKeyFrame& keyFrame, MovieContext& doc) {
    CShapeText* text = state.GetText();
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!text || !movie || !state.IsSelectedAndEditable()) return 0;
    CShapeFont* font = text->GetFont();
    const std::string& s = text->GetRawText();
    // A single byte with no outline, such as a blank, counts as handled: the result is 1 though no
    // shape is added.
    if (s.size() == 1) {
        const CCharGlyph* g = font ? FindCharGlyph(*font, static_cast<unsigned char>(s[0])) : nullptr;
        if (!g || g->GetVertexCount() == 0) return 1;
    }
    const KindEntry* nsided = doc.Kinds().FindByClassName("NSidedShape");
    if (!nsided || !nsided->makeParent || !nsided->makeState) return 0;
    std::unique_ptr<CShapeParent> parent = nsided->makeParent();
    std::unique_ptr<ShapeByFrame> made = nsided->makeState();
    // A plain view of the state that made owns; it is used only until made goes to the key frame.
    auto* outline = dynamic_cast<ShapeWVByFrame*>(made.get());
    if (!parent || !outline) return 0;
    // The cut comes before the CRs are dropped, so a CR among the kept characters makes the name
    // shorter.
    std::string name = app::MbcsMid(s, 0, 12);
    std::erase(name, '\r');
    std::replace(name.begin(), name.end(), '\n', ' ');
    parent->SetName(name);
    parent->SetClosed(1);
    parent->AssignNextLevel(*movie);
    outline->SetShapeParent(parent.get());
    outline->SetBodyColor(state.GetBodyColor());
    outline->SetBodyTrans(state.GetBodyTrans());
    outline->m_Position = state.Position();
    outline->Select();

    const AffineF m = state.InstanceTransform();
    const float scale = static_cast<float>(text->GetFontSize() / 51.0);
    const int lineStep = static_cast<int>(m.d * (font ? font->GetLineHeight() : 0));
    // Adds the pen to the glyph point in design units, scales to the font size, then applies the
    // linear part of the transform. With size 102, gx 10 and u 5, px is 30. The translation is
    // left out because m_Position already carries the state's position.
    const auto place = [&](float gx, float gy, float u, float v) {
        const float px = (gx + u) * scale, py = (gy + v) * scale;
        return PointF{m.a * px + m.c * py, m.b * px + m.d * py};
    };
    // The outline takes every letter's vertices (and a closing one each): room for them first.
    std::size_t total = 0;
    // Skipped control codes may be counted too if the font has glyphs for them; that only reserves
    // more room than needed.
    ForEachCharacter(s, [&](app::CharCode code, std::string_view, std::size_t) {
        if (const CCharGlyph* g = font ? FindCharGlyph(*font, static_cast<int>(code)) : nullptr)
            total += static_cast<std::size_t>(g->GetVertexCount()) + 1;
    });
    outline->m_Vertices.reserve(total);
    if (auto* shape = dynamic_cast<ShapeWV*>(parent.get())) shape->m_VertexParents.reserve(total);
    float u = 0, v = 0;
    ForEachCharacter(s, [&](app::CharCode code, std::string_view, std::size_t size) {
        if (SkippedCode(code, size)) return;
        if (size == 1 && code == '\n') {
            u = 0;
            v += static_cast<float>(lineStep);
            return;
        }
        const CCharGlyph* g = font ? FindCharGlyph(*font, static_cast<int>(code)) : nullptr;
        if (!g) return;
        const int n = g->GetVertexCount();
        PointF first{}, last{};
        bool oneContour = true;
        for (int j = 0; j < n; ++j) {
            const CVertexByFrame* src = g->GetVertex(j);
            if (!src) continue;
            // The first vertex always starts a contour, otherwise a letter would be joined to the
            // one before it. A later restart marks a glyph of several contours, such as a ring
            // with a hole.
            const int restart = j == 0 ? 1 : (src->IsRestart() ? 1 : 0);
            if (j > 0 && restart) oneContour = false;
            const PointF p = place(src->GetX(), src->GetY(), u, v);
            if (src->IsSpline()) {
                const PointF c = place(src->GetControlX(), src->GetControlY(), u, v);
                outline->AddSplineVertexAt(p.x, p.y, c.x, c.y, restart);
            } else {
                outline->AddLineVertexAt(p.x, p.y, restart);
            }
            if (j == 0) first = p;
            last = p;
        }
        // Compares placed points, so a contour that already ends where it began gets no duplicate
        // vertex. Glyphs of several contours are taken as they are.
        if (n > 0 && oneContour && last != first) outline->AddLineVertexAt(first.x, first.y, 0);
        // Stays unscaled because place applies the scale: spacing 1 and width 10 add 11 here,
        // which is 22 at size 102.
        u += static_cast<float>(text->GetSpacing()) + g->m_fWidth;
    });
    movie->AddShapeParent(std::move(parent));
    keyFrame.AddShapeNoUndo(made, &doc);
    return 1;
}

}  // namespace glim
