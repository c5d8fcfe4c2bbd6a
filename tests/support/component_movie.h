#pragma once
// A document of one key frame for the tests that export interface components and play them:
// the components are placed by the case, and the export reports the host's first message when
// it fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::test {

struct ComponentMovie {
    ComponentMovie() {
        EXPECT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
    }

    // A new shape with its state in the first key frame, its corner at (x, y) of the stage.
    template <class Shape, class State>
    State* Place(const std::string& name, int x, int y, int w, int h) {
        auto shape = std::make_unique<Shape>(name);
        Shape* raw = shape.get();
        CFunMovie& movie = *doc.GetMainMovie();
        raw->m_nLevel = movie.GetShapeParentCount();
        movie.AddShapeParent(std::move(shape));
        auto state = std::make_unique<State>(raw);
        State* placed = state.get();
        const PointI o = doc.GetStageOffset();
        state->SetPosition({static_cast<float>(o.x + x), static_cast<float>(o.y + y)});
        state->SetWidth(static_cast<float>(w));
        state->SetHeight(static_cast<float>(h));
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        EXPECT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc));
        return placed;
    }

    template <class Shape, class State>
    Shape* Add(const std::string& name, int x, int y, int w, int h) {
        return static_cast<Shape*>(Place<Shape, State>(name, x, y, w, h)->GetShapeParent());
    }

    std::filesystem::path Export(const std::filesystem::path& folder, const std::string& name) {
        const std::filesystem::path swf = folder / (name + ".swf");
        EXPECT_TRUE(doc.ExportSwfMovie(swf.string(), true, true))
            << (host.Messages().empty() ? "" : host.Messages()[0].text);
        return swf;
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
};

}  // namespace glim::test
