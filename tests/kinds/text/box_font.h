#pragma once
// A hand-made font whose letters are boxes, for the text tests: the layout,
// drawing and records of texts checked against numbers worked out by hand.

#include <memory>
#include <string>

#include "kinds/text/char_glyph.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"

namespace glim::test {

// A font of boxes: "A" 30 wide and 40 high with advance 35, "B" 20 wide with
// advance 25, a space of advance 10 without outline; line height 60.
struct BoxFont {
    CFunMovie movie;
    CShapeFont* font = nullptr;
    BoxFont() {
        auto f = std::make_unique<CShapeFont>("Boxes", 400, 0, 0, 1);
        f->SetLineHeight(60);
        Add(*f, 'A', 30, 35);
        Add(*f, 'B', 20, 25);
        Add(*f, ' ', 0, 10);
        Add(*f, '-', 0, 12);  // no outline either
        font = f.get();
        movie.AddShapeFont(std::move(f));
    }
    void Add(CShapeFont& f, char c, float w, float advance) {
        auto parent = std::make_unique<CGlyphParent>(std::string(1, c));
        auto g = std::make_unique<CCharGlyph>(parent.get(), c, 0, 1, 0, 1);
        if (w > 0) {
            g->AddLineVertexAt(0, -40, 1);
            g->AddLineVertexAt(w, -40, 0);
            g->AddLineVertexAt(w, 0, 0);
            g->AddLineVertexAt(0, 0, 0);
        }
        g->m_fWidth = advance;
        movie.AddCharGlyphParent(std::move(parent));
        f.AddGlyph(std::move(g));
    }
    std::unique_ptr<CShapeText> Text(const std::string& text, int size = 51, int spacing = 0) {
        return std::make_unique<CShapeText>("t", text, font, size, spacing);
    }
};

}  // namespace glim::test
