#pragma once
// Builders and a document reader for the shape record tests.

#include <memory>
#include <string>
#include <vector>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/records/shape_records.h"
#include "kinds/nsided/nsided.h"
#include "kinds/nsided/nsided_records.h"
#include "support/test_doc.h"

namespace glim::test {

// Files the states it reads into frames: a state of a parent already in the
// current frame starts the next frame.
class FrameCollector : public CFunFile {
public:
    explicit FrameCollector(TestDoc& doc) : CFunFile(doc, "test.fun") {}
    bool PlaceInGroup(std::unique_ptr<ShapeByFrame>&, CKeyFrame*) override { return false; }
    void AddToKeyFrame(std::unique_ptr<ShapeByFrame>& state, CKeyFrame*) override {
        if (frames.empty()) frames.emplace_back();
        for (auto& s : frames.back()) {
            if (s->GetShapeParent() == state->GetShapeParent()) {
                frames.emplace_back();
                break;
            }
        }
        frames.back().push_back(std::move(state));
    }
    void AddBone(std::unique_ptr<CBonesByFrame>&, CSkeleton*) override {}

    std::vector<std::vector<std::unique_ptr<ShapeByFrame>>> frames;
};

inline NSidedShape* AddShape(TestDoc& doc, const std::string& name, int closed) {
    auto p = std::make_unique<NSidedShape>(name, closed);
    NSidedShape* raw = p.get();
    raw->m_nLevel = static_cast<int>(doc.parents.size());
    doc.AddShapeParent(std::move(p));
    return raw;
}

// Writes parents, then frames, then "$end$".
inline std::string WriteBody(TestDoc& doc, const std::vector<std::vector<ShapeByFrame*>>& frames) {
    FunWriter out(doc);
    for (auto& p : doc.parents) fun::WriteParent(out, doc, *p, true);
    for (auto& f : frames)
        for (ShapeByFrame* s : f) fun::WriteState(out, doc, *s, true);
    out.Tag("$end$");
    return out.TakeText();
}

inline std::vector<std::vector<ShapeByFrame*>> Raw(const FrameCollector& c) {
    std::vector<std::vector<ShapeByFrame*>> out;
    for (auto& f : c.frames) {
        out.emplace_back();
        for (auto& s : f) out.back().push_back(s.get());
    }
    return out;
}

// Reads a body into a fresh document; answers whether the parse succeeded.
inline bool ReadBody(const std::string& text, TestDoc& doc, FrameCollector& reader) {
    FunReader in(text, doc);
    return ParseBody(in, reader);
}

}  // namespace glim::test
