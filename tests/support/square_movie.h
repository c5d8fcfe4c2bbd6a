#pragma once
// A movie of one filled square, in a document that knows the vertex kinds and
// the effects, exported to SWF bytes: for the tests of effects in exported movies.

#include <memory>
#include <optional>
#include <vector>

#include "effects/builtin.h"
#include "export/swf/body_export.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"

namespace glim::test {

struct SquareMovie {
    BasicMovieContext doc;
    CFunMovie movie;
    NSidedShape* square = nullptr;

    // The square's corners in stage pixels; colour is a COLORREF.
    SquareMovie(int left, int top, int size, ColorRef colour) {
        AddVertexKinds(doc.Kinds());
        RegisterBuiltInEffects(doc.Kinds());
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        auto parent = std::make_unique<NSidedShape>("square", 1);
        square = parent.get();
        movie.AddShapeParent(std::move(parent));
        CKeyFrame* kf = movie.AppendNewKeyFrame();
        const PointI o = doc.GetStageOffset();
        auto s = std::make_unique<NSidedByFrame>(square, colour, 0, colour, 1);
        for (auto [x, y] : {std::pair{0, 0}, {size, 0}, {size, size}, {0, size}})
            s->AddLineVertexAt(static_cast<float>(o.x + left + x), static_cast<float>(o.y + top + y), 0);
        std::unique_ptr<ShapeByFrame> owned(s.release());
        kf->AddShapeNoUndo(owned, &doc);
    }
    ~SquareMovie() { movie.DeleteContents(); }

    // The whole file (SWF 8, uncompressed, white stage); nullopt when the export failed.
    std::optional<std::vector<uint8_t>> Export(int width = 200, int height = 200) {
        swf::SwfWriter w;
        w.SetCompress(false);
        w.Open(8);
        w.WriteHeader(width, height, swf::Fixed8::FromWhole(12));
        w.WriteSetBackgroundColor(swf::Rgba{255, 255, 255, 255});
        if (!swf::ExportSwfBody(w, movie, {}, doc.Kinds())) return std::nullopt;
        w.WriteEnd();
        return w.FinishToBytes();
    }
};

}  // namespace glim::test
