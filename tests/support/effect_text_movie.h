// A movie of one line of text in DejaVu Sans on its first frame, carrying a letter-by-letter
// effect, exported to a private temporary file: the movie the effect engines are played with.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::testing {

// One line of text in DejaVu Sans, size 40, blue, carrying the effect (when there is one), on the
// document's first key frame with its base line starting at `at` of the stage.
inline void AddEffectText(CFunDoc& doc, std::unique_ptr<CEffect> effect, const std::string& line, PointF at) {
    CFunMovie& movie = *doc.GetMainMovie();
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
    CShapeFont* f = font.get();
    movie.AddShapeFont(std::move(font));
    SplitTextIntoLetters(movie, *f, line);
    auto text = std::make_unique<CShapeText>("hello", line, f, 40, 0);
    CShapeText* raw = text.get();
    if (effect) raw->AddEffect(EffectList::MotionScripts, std::move(effect));
    movie.AddShapeParent(std::move(text));
    auto state = std::make_unique<CTextByFrame>(raw, MakeRgb(0, 0, 255), MakeRgb(0, 0, 255), 1);
    const PointI o = doc.GetStageOffset();
    state->SetPosition({static_cast<float>(o.x) + at.x, static_cast<float>(o.y) + at.y});
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    EXPECT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc));
}

// The exported movie's path; the export's messages go to `messages` when given. A frame rate
// above 0 replaces the document's.
inline std::filesystem::path ExportEffectText(std::unique_ptr<CEffect> effect, const std::string& line,
                                              const std::string& name, std::vector<std::string>* messages = nullptr,
                                              unsigned frameRate = 0) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    if (frameRate > 0) doc.m_Settings.m_nFrameRate = frameRate;
    AddEffectText(doc, std::move(effect), line, {100, 100});
    const std::filesystem::path swf =
        platform::PrivateTempFolder() / (name + "-" + std::to_string(std::rand()) + ".swf");
    // The export compiles every frame script: a compiler error fails it with a message.
    EXPECT_TRUE(doc.ExportSwfMovie(swf.string(), true, true))
        << name << ": " << (host.Messages().empty() ? "" : host.Messages()[0].text);
    if (messages)
        for (const auto& m : host.Messages()) messages->push_back(m.text);
    return swf;
}

}  // namespace glim::testing
