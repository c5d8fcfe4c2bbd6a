#pragma once
// Small SWF movies written with the exporter's writer and imported into a
// movie of a plain movie context.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/swf_import/swf_movie_import.h"
#include "formats/swf/button.h"
#include "formats/swf/morph.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "kinds/text/text_kind.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"
#include "support/temp_folder.h"

namespace glim::swfimport_test {

using Bytes = std::vector<uint8_t>;

inline swf::TwipsPoint Tw(int x, int y) { return {swf::Twips(x), swf::Twips(y)}; }

// A square of `size` twips from the origin, filled with fill style 1 and
// outlined with line style `line` (0 none).
inline swf::ShapeDefinition Square(uint16_t id, int size, swf::Rgba fill, uint32_t line = 0,
                                   std::vector<swf::LineStyle> lines = {}) {
    swf::ShapeDefinition s;
    s.id = id;
    s.bounds = {swf::Twips(0), swf::Twips(size), swf::Twips(0), swf::Twips(size)};
    s.fills = {swf::FillStyle::Solid(fill)};
    s.lines = std::move(lines);
    swf::StyleChange start{Tw(0, 0), std::nullopt, 1u, std::nullopt};
    if (line) start.lineStyle = line;
    s.records = {start, swf::StraightEdge{Tw(size, 0)}, swf::StraightEdge{Tw(size, size)},
                 swf::StraightEdge{Tw(0, size)}, swf::StraightEdge{Tw(0, 0)}};
    return s;
}

// A morph from a square of `from` twips to one of `to` twips, both at the origin.
inline swf::MorphShapeDefinition SquareMorph(uint16_t id, int from, int to, swf::Rgba start, swf::Rgba end) {
    swf::MorphShapeDefinition d;
    d.id = id;
    d.startBounds = {swf::Twips(0), swf::Twips(from), swf::Twips(0), swf::Twips(from)};
    d.endBounds = {swf::Twips(0), swf::Twips(to), swf::Twips(0), swf::Twips(to)};
    swf::MorphFillStyle fill;
    fill.startColor = start;
    fill.endColor = end;
    d.fills = {fill};
    d.startRecords = Square(id, from, {}).records;
    d.endRecords = swf::MorphEndRecords(Square(id, to, {}).records);
    return d;
}

inline swf::PlaceObject PlaceAt(uint16_t id, uint16_t depth, int tx, int ty) {
    swf::PlaceObject p;
    p.depth = depth;
    p.characterId = id;
    p.matrix = swf::Matrix::Translate(swf::Twips(tx), swf::Twips(ty));
    return p;
}

inline swf::PlaceObject MoveTo(uint16_t depth, int tx, int ty) {
    swf::PlaceObject p;
    p.depth = depth;
    p.move = true;
    p.matrix = swf::Matrix::Translate(swf::Twips(tx), swf::Twips(ty));
    return p;
}

// A move of the morph at `depth` to `ratio` (0xFFFF: its end).
inline swf::PlaceObject RatioMove(uint16_t depth, uint16_t ratio) {
    swf::PlaceObject p;
    p.depth = depth;
    p.move = true;
    p.ratio = ratio;
    return p;
}

inline Bytes Movie(const std::function<void(swf::SwfWriter&)>& body, bool compress = false) {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(compress);
    w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
    body(w);
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    return bytes ? *bytes : Bytes{};
}

// A black square placed in the first frame and moved in the second: a movie to cut short.
inline Bytes SquareMovedInTheSecondFrame() {
    return Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, MoveTo(1, 100, 100));
        w.WriteShowFrame();
    });
}

// A DefineButton2 `id` showing character `up` in every state, without actions of its own.
inline void PlainButton(swf::SwfWriter& w, uint16_t id, uint16_t up) {
    swf::ButtonCharacters b;
    b.buttonId = id;
    b.up = up;
    swf::WriteDefineButton2(w, b);
    swf::WriteEmptyButtonCondition(w, swf::kButtonReleaseCondition);
    w.EndTag(false);
}

inline void DoAction(swf::SwfWriter& w, std::initializer_list<uint8_t> actions) {
    w.BeginTag(swf::TagCode::DoAction);
    for (uint8_t b : actions) w.WriteU8(b);
    w.EndTag(false);
}

// One MPEG-1 Layer III frame at 128 kbit/s and 44100 Hz: 4 header bytes and 413 more.
inline std::vector<uint8_t> MediaMp3Frame(uint8_t fill) {
    std::vector<uint8_t> f(417, fill);
    f[0] = 0xFF, f[1] = 0xFB, f[2] = 0x90, f[3] = 0x00;
    return f;
}

inline std::vector<uint8_t> MediaMp3Frames(int n) {
    std::vector<uint8_t> out;
    for (int i = 0; i < n; ++i) {
        const std::vector<uint8_t> f = MediaMp3Frame(static_cast<uint8_t>(i));
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

inline void MediaDefineSound(swf::SwfWriter& w, uint16_t id, uint8_t format, const std::vector<uint8_t>& frames) {
    w.BeginTag(swf::TagCode::DefineSound);
    w.WriteU16(id);
    w.WriteU8(static_cast<uint8_t>(format << 4 | 0x0E));  // 44 kHz, 16-bit, stereo
    w.WriteU32(1152);
    w.WriteU16(0);  // SeekSamples
    w.WriteBytes(frames);
    w.EndTag(false);
}

inline void MediaStartSound(swf::SwfWriter& w, uint16_t id) {
    w.BeginTag(swf::TagCode::StartSound);
    w.WriteU16(id);
    w.WriteU8(0);
    w.EndTag(false);
}

struct ImportedMovie {
    BasicMovieContext doc;
    CFunMovie movie;
    SwfMovieImportResult result;

    ImportedMovie() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        AddVertexKinds(doc.Kinds());
        RegisterNonText(doc.Kinds());
        RegisterText(doc.Kinds());
    }
    explicit ImportedMovie(const Bytes& bytes) : ImportedMovie() { result = ImportSwfMovie(bytes, movie, doc); }
    ~ImportedMovie() { movie.DeleteContents(); }
    ImportedMovie(const ImportedMovie&) = delete;
    ImportedMovie& operator=(const ImportedMovie&) = delete;

    CKeyFrame& Frame(int i) const { return *movie.GetKeyFrame(i); }
    CNonTextByFrame* Instance(int frame, int i) const {
        return dynamic_cast<CNonTextByFrame*>(movie.GetKeyFrame(frame)->GetShape(i));
    }
    int Tweens(int frame) const { return Frame(frame).GetTweenCountFor(doc); }
    // Stage place of an instance, back in twips from the movie's origin.
    std::pair<int, int> TwipsOf(const ShapeByFrame& s) const {
        const PointI o = doc.GetStageOffset();
        return {static_cast<int>(std::lround((s.Position().x - o.x) * 20)),
                static_cast<int>(std::lround((s.Position().y - o.y) * 20))};
    }
};

// Imports that write their bitmaps and sounds into a folder of their own.
class SwfMediaImport : public ::testing::Test {
protected:
    test::TempFolder m_tmp;

    SwfMovieImportOptions Options() const {
        SwfMovieImportOptions o;
        o.mediaFolder = m_tmp.Path();
        o.mediaStem = "clip";
        return o;
    }
    SwfMovieImportResult Import(ImportedMovie& m, const Bytes& bytes) const {
        return m.result = ImportSwfMovie(bytes, m.movie, m.doc, Options());
    }
};

}  // namespace glim::swfimport_test
