#pragma once
// A selected static text "Hi" on a document's first key frame, for tests of commands that treat
// text apart from other shapes.

#include <gtest/gtest.h>

#include <memory>

#include "document/fun_doc.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"

namespace glim::test {

inline void AddSelectedText(CFunDoc& doc) {
    CFunMovie& movie = *doc.GetMainMovie();
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
    CShapeFont* f = font.get();
    movie.AddShapeFont(std::move(font));
    auto text = std::make_unique<CShapeText>("hi", "Hi", f, 40, 0);
    CShapeText* raw = text.get();
    movie.AddShapeParent(std::move(text));
    auto state = std::make_unique<CTextByFrame>(raw, MakeRgb(0, 0, 255), MakeRgb(0, 0, 255), 1);
    const PointI o = doc.GetStageOffset();
    state->SetPosition({static_cast<float>(o.x) + 100, static_cast<float>(o.y) + 100});
    state->Select();
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    ASSERT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc));
}

}  // namespace glim::test
