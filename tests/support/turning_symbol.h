#pragma once
// A symbol that turns about its middle from key frame to key frame, for the tests of turning tweens.

#include <cmath>
#include <memory>
#include <numbers>

#include "kinds/nsided/nontext/nontext.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/clip_shapes.h"

namespace glim::test {

// A blue 40-pixel square symbol "wheel" added to `movie` and placed in its first `keyFrames` key
// frames (which must be there), an eighth of a turn more in each, its middle (20, 20) on the
// stage point `stage` in all of them. Null when a key frame refused the placement.
inline CShapeNonText* AddTurningSymbol(MovieContext& doc, CFunMovie& movie, PointF stage, int keyFrames = 3) {
    auto owned = std::make_unique<CShapeNonText>("wheel", AddSquareDrawing(movie, 0, 0, 40, MakeRgb(0, 0, 255)));
    CShapeNonText* symbol = owned.get();
    symbol->AssignNextLevel(movie);
    movie.AddShapeParent(std::move(owned));
    const PointF middle{20, 20};
    for (int k = 0; k < keyFrames; ++k) {
        const double t = 45.0 * k * std::numbers::pi / 180.0;
        const AffineF r{static_cast<float>(std::cos(t)),
                        static_cast<float>(std::sin(t)),
                        static_cast<float>(-std::sin(t)),
                        static_cast<float>(std::cos(t)),
                        0,
                        0};
        const PointF turned = r.ApplyLinear(middle);
        auto state = std::make_unique<CNonTextByFrame>(symbol, MakeRgb(0, 0, 255), 0, 1);
        state->SetPosition({stage.x - turned.x, stage.y - turned.y});
        state->SetInstanceTransform(r);
        std::unique_ptr<ShapeByFrame> placed(std::move(state));
        if (movie.GetKeyFrame(k)->AddShapeNoUndo(placed, &doc) != 1) return nullptr;
    }
    return symbol;
}

}  // namespace glim::test
