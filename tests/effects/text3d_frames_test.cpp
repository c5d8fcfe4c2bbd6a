// The 3D faces of one outline, and the frames and clip a 3D effect writes: what the eye sees
// of a square slab as it turns and moves, the light and transparency of the faces, the shapes
// and the clip of a text, the layout of its letters, and what goes wrong with the engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "effects/text3d/effect3d.h"
#include "effects/text3d/face_builder.h"
#include "effects/text3d/generator.h"
#include "formats/swf/swf_writer.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"
#include "support/temp_folder.h"

using namespace glim;

namespace {

using swf::TagCode;

// A closed square of half side h about (cx, cy), counter-clockwise when `ccw`.
std::vector<OutlineVertex> Square3d(float h, bool restart = false, bool ccw = true, float cx = 0, float cy = 0) {
    // Swapping the second and fourth corners reverses the direction of travel and keeps (-h, -h)
    // as the start, so both windings describe the same square.
    std::vector<std::pair<float, float>> corners{{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    if (!ccw) std::swap(corners[1], corners[3]);
    std::vector<OutlineVertex> v;
    for (auto [x, y] : corners) v.push_back(OutlineVertex{cx + x, cy + y, 0, 0, false, false});
    // The closing copy is pushed before `restart` is set, so the flag lands on the first vertex
    // alone. Setting it earlier would also mark the closing point as the start of a contour.
    v.push_back(v.front());
    v.front().restart = restart;
    return v;
}

// Writes the shape with id 1 into a fresh writer and parses the bytes back, so the tests judge the
// encoded DefineShape3 rather than the builder's inner state.
swf::test::ReadShape ShapeOf(swf::IncrementalShape& s) {
    swf::SwfWriter w;
    w.SetMessageSink([](const std::string&) {});
    w.Open(8);
    s.Write(w, 1);
    // The first 8 bytes are what stands ahead of the first tag once the writer is open; the
    // shape's tag follows them.
    const std::vector<uint8_t> b(w.Buffer().begin() + 8, w.Buffer().end());
    // An SWF tag header keeps the length in the low six bits of its first two bytes. The value
    // 0x3F there means that a 32-bit length follows, so the header takes 6 bytes instead of 2.
    const std::size_t header = (b[0] & 0x3F) == 0x3F ? 6 : 2;
    swf::test::ReadShape shape;
    std::string error;
    EXPECT_TRUE(
        swf::test::ReadDefineShape3(std::vector<uint8_t>(b.begin() + static_cast<long>(header), b.end()), shape, error))
        << error;
    return shape;
}

// The faces of a shape: each begins at a style change with fill 1.
struct Face3d {
    std::vector<swf::test::ReadFill> fills;
    std::vector<uint16_t> lineWidths;
    std::vector<std::vector<std::pair<int, int>>> contours;  // points in twips
};
// Splits the flat record list into faces, in the order they were written, which is also the order
// they are painted in. A face that brings no styles of its own takes those at the head of the
// shape.
std::vector<Face3d> FacesOf(const swf::test::ReadShape& shape) {
    std::vector<Face3d> faces;
    for (const swf::test::ReadEdge& e : shape.records) {
        if (e.kind == swf::test::ReadEdge::Move) {
            if (e.fill1 == 1) {
                faces.push_back({});
                faces.back().fills = e.newStyles ? e.newFills : shape.fills;
                faces.back().lineWidths = e.newStyles ? e.newLineWidths : shape.lineWidths;
            }
            // A move whose fill 1 is not 1 adds another contour, such as a hole, to the face
            // already open. Records ahead of the first face are dropped, and since each face gets
            // a contour as it is opened, back() below has something to return.
            if (!faces.empty()) faces.back().contours.push_back({{e.x, e.y}});
        } else if (!faces.empty()) {
            // Lines and curves are stored alike by their x and y, so a contour with curves is
            // measured as a polygon. Tests that care about curves must read the records
            // themselves.
            faces.back().contours.back().push_back({e.x, e.y});
        }
    }
    return faces;
}

// The shoelace sum, which is twice the area; its sign tells the direction of travel. It adds no
// closing term, so the contour must repeat its first point. A square from 2800 to 3200 twips gives
// 320000 one way round and -320000 the other.
double SignedArea(const std::vector<std::pair<int, int>>& p) {
    double a = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        a += static_cast<double>(p[i].first) * p[i + 1].second - static_cast<double>(p[i].second) * p[i + 1].first;
    return a;
}

// One slab: the outline about the origin, built at the shape's centre (0, 0).
std::vector<Face3d> Slab(const std::vector<OutlineVertex>& outline, const Letter3dPose& pose,
                         std::uint32_t colour = 0x0000C8) {
    // The shape and the face builder share the centre (0, 0), so the coordinates read back depend
    // on the outline and the pose alone.
    swf::IncrementalShape out(8, swf::Twips(0), swf::Twips(0));
    FaceBuilder faces(out, {0, 0});
    faces.Build3DFaces(Outline3d{&outline, 0, 0}, LetterPlace{false, 0, 0, 1, 0, 0}, colour, pose);
    return FacesOf(ShapeOf(out));
}

TEST(FaceBuilder3d, ASquareHeadOnShowsItsFrontFaceAloneAtTheFocalPlane) {
    const std::vector<Face3d> faces = Slab(Square3d(10), Letter3dPose{});
    ASSERT_EQ(faces.size(), 1u);
    ASSERT_EQ(faces[0].contours.size(), 1u);
    // A set drops the repeated closing point and ignores both the start corner and the winding.
    // For x = -10 the expected value is (-10 + 150) * 20 = 2800, and for x = 10 it is 3200.
    std::set<std::pair<int, int>> corners(faces[0].contours[0].begin(), faces[0].contours[0].end());
    // (x + 150, y + 150) pixels, in twips.
    EXPECT_EQ(corners, (std::set<std::pair<int, int>>{{2800, 2800}, {3200, 2800}, {3200, 3200}, {2800, 3200}}));
}

TEST(FaceBuilder3d, ATurnedSquareShowsASideBeforeItsFront) {
    Letter3dPose pose;
    pose.yrotate = 30;
    const std::vector<Face3d> faces = Slab(Square3d(10), pose);
    ASSERT_EQ(faces.size(), 2u);
    // Four corners and the repeated first point make five entries.
    EXPECT_EQ(faces[0].contours[0].size(), 5u) << "a side face is a quad";
    // The front face comes last, on top.
    const auto& front = faces[1].contours[0];
    EXPECT_EQ(front.size(), 5u);
    // Absolute values are compared because the two faces may run in opposite directions. At 30
    // degrees the front is still the larger face, which tells it apart from the side.
    EXPECT_GT(std::abs(SignedArea(faces[1].contours[0])), std::abs(SignedArea(faces[0].contours[0])));
}

TEST(FaceBuilder3d, LettersNearerThanTheNearLimitAreLeftOut) {
    const struct {
        float tz;
        bool written;
    } cases[] = {{-180, true}, {-181, false}, {0, true}, {-1000, false}};
    // The rows pin both sides of the limit: a tz of -180 is still drawn, and one pixel nearer the
    // slab is gone. The row at -1000 is far past the limit and must not come back as a mirrored
    // picture.
    for (const auto& c : cases) {
        Letter3dPose pose;
        pose.tz = c.tz;
        EXPECT_EQ(!Slab(Square3d(10), pose).empty(), c.written) << c.tz;
    }
    // The back points obey the limit too: a slab whose back reaches behind the eye is left out.
    Letter3dPose through;
    // The half turn swaps the ends of the slab, so the front lies the whole thickness of 400
    // beyond the back. The front alone would pass the limit; the back at 10 is what rejects the
    // slab.
    through.thickness = 400;
    through.yrotate = 180;
    through.tz = -190;  // the front at 410 pixels, the back at 10
    EXPECT_TRUE(Slab(Square3d(10), through).empty());
}

TEST(FaceBuilder3d, FacesAreLitByTheAmbientShareAndTheLight) {
    const struct {
        const char* what;
        float ambient, lightY;
        // The rows agree with a brightness of ambient / 100 + (1 + cos(lightY)) / 2. For the light
        // along the face that is 0 + 0.5, so 200 becomes 100; for an ambient of 50 with the light
        // straight on it is 1.5, and 300 is held at 255.
        int channel;  // of 200
    } cases[] = {
        {"all ambient, the light behind the face", 100, 180, 200},
        {"no ambient, the light straight on", 0, 0, 200},
        {"no ambient, the light along the face", 0, 90, 100},
        {"a brightness of 1.5 saturates", 50, 0, 255},
        {"no light at all", 0, 180, 0},
    };
    for (const auto& c : cases) {
        Letter3dPose pose;
        pose.ambient = c.ambient;
        // With the other two light angles at zero, lightY alone is the angle between the light and
        // the unturned front face.
        pose.lightX = 0;
        pose.lightY = c.lightY;
        pose.lightZ = 0;
        const std::vector<Face3d> faces = Slab(Square3d(10), pose);
        ASSERT_EQ(faces.size(), 1u) << c.what;
        // The default colour 0x0000C8 carries red in its low byte, so 200 is expected in channel 0
        // and green must stay 0.
        EXPECT_EQ(faces[0].fills[0].rgba[0], c.channel) << c.what;
        EXPECT_EQ(faces[0].fills[0].rgba[1], 0) << c.what;
    }
}

TEST(FaceBuilder3d, TransparencyAndOutlinesOfTheFaces) {
    const struct {
        float alpha;
        // The line thickness is in pixels and the widths read back are in twips, so 2 becomes 40.
        // A thickness of 0 gives an empty list of line styles rather than a line of width 0.
        int line;
        // Alpha is a percentage cut to a whole byte: 50 gives 127.5 and is stored as 127. The
        // value 150 is held at 255, and a face with alpha 0 is still written, so its outline can
        // show.
        int fillAlpha;
        std::vector<uint16_t> lines;
    } cases[] = {{100, 0, 255, {}}, {50, 0, 127, {}}, {0, 2, 0, {40}}, {150, 1, 255, {20}}};
    for (const auto& c : cases) {
        Letter3dPose pose;
        pose.alpha = c.alpha;
        pose.lineThickness = c.line;
        // The turn brings a side face into view, so the fill and line rules are checked on the
        // sides as well as on the front.
        pose.yrotate = 30;
        for (const Face3d& f : Slab(Square3d(10), pose)) {
            EXPECT_EQ(f.fills[0].rgba[3], c.fillAlpha) << c.alpha;
            EXPECT_EQ(f.lineWidths, c.lines) << c.line;
        }
    }
}

TEST(FaceBuilder3d, ARingIsBuiltTheSameWayWhicheverContourComesFirst) {
    // Reduces the front face to one bit, the winding of its outer contour, so that two builds can
    // be compared without matching them point by point.
    auto outerDirection = [](const std::vector<Face3d>& faces) {
        // The front face is last; its largest contour is the outer one.
        const auto& contours = faces.back().contours;
        double best = 0;
        for (const auto& c : contours)
            if (std::abs(SignedArea(c)) > std::abs(best)) best = SignedArea(c);
        return best > 0;
    };
    for (bool ccw : {true, false}) {
        // The hole runs against the outer square, as the contours of a ring do. Both carry
        // `restart`, which keeps them separate once they are joined in one vertex list.
        std::vector<OutlineVertex> a = Square3d(20, true, ccw), b = Square3d(8, true, !ccw);
        std::vector<OutlineVertex> first = a, second = b;
        // The same two contours are joined in both orders, outer first and hole first. A builder
        // that took the first contour for the outer one would give different results here.
        first.insert(first.end(), b.begin(), b.end());
        second.insert(second.end(), a.begin(), a.end());
        Letter3dPose pose;
        pose.yrotate = 20;
        const auto f1 = Slab(first, pose), f2 = Slab(second, pose);
        ASSERT_FALSE(f1.empty());
        ASSERT_FALSE(f2.empty());
        EXPECT_EQ(outerDirection(f1), outerDirection(f2)) << ccw;
        EXPECT_EQ(f1.size(), f2.size()) << "the same sides face the eye";
    }
}

TEST(FaceBuilder3d, CurvedEdgesGiveCurvedFaces) {
    // A lens of two curves: the turned slab shows curved side faces and the curved front.
    std::vector<OutlineVertex> lens{
        {-10, 0, 0, 0, false, false}, {10, 0, 0, -12, true, false}, {-10, 0, 0, 12, true, false}};
    Letter3dPose pose;
    pose.xrotate = 40;
    const std::vector<Face3d> faces = Slab(lens, pose);
    ASSERT_GE(faces.size(), 2u);
    // Slab keeps points without their edge kind, so the same slab is built again and its raw
    // records are counted.
    swf::IncrementalShape out(8, swf::Twips(0), swf::Twips(0));
    FaceBuilder builder(out, {0, 0});
    builder.Build3DFaces(Outline3d{&lens, 0, 0}, LetterPlace{false, 0, 0, 1, 0, 0}, 0xFF, pose);
    int curves = 0;
    for (const auto& e : ShapeOf(out).records) curves += e.kind == swf::test::ReadEdge::Curve;
    // The two curves around the front give two, and a visible curved side adds its front and back
    // edges.
    EXPECT_GE(curves, 4);
}

// ---- the generator ----

// A text whose letters are squares of 20 glyph units, 30 apart, at font size 51 (scale 1).
struct SquareFont3d {
    // The glyph is a square from (0, -20) to (20, 0), followed by its advance of 30 and its centre
    // (10, -10).
    Glyph3d letter{Square3d(10, false, true, 10, -10), 30, 10, -10};
    Glyph3d space{{}, 10, 0, 0};
    Shape3dSource Text(const std::string& text) const {
        Shape3dSource s;
        s.kind = Shape3dSource::Kind::Text;
        s.text = text;
        s.fontSize = 51;
        s.boxWidth = 200;
        s.boxHeight = 40;
        s.bounds = {100, 100, 300, 140};
        s.colour = 0x0000FF;
        // The callbacks capture this font and hand out pointers to its members, so the font must
        // outlive each source made from it.
        s.glyph = [this](char32_t c) -> const Glyph3d* {
            if (c == U' ') return &space;
            // Null stands for a character the font lacks; the layout test expects such a character
            // to take no room.
            return c >= U'A' && c <= U'Z' ? &letter : nullptr;
        };
        s.lineWidth = [this](const std::string& line) {
            float w = 0;
            // The width is the sum of the advances, including the gap after the last letter: "A B"
            // is 30 + 10 + 30 = 70.
            for (char c : line) w += c == ' ' ? space.advance : letter.advance;
            return w;
        };
        return s;
    }
};

struct Generated3d {
    bool ok = false;
    int counter = 0;
    std::vector<std::string> messages;
    swf::test::ReadSwf file;
};

// Runs a script without a data folder and reads the finished file back. The result holds the
// parsed tags, the messages and the counter as the generator left it.
Generated3d Generate(C3dEffect& effect, const Shape3dSource& shape, const std::string& script, int counter = 10) {
    Generated3d g;
    swf::SwfWriter w;
    w.SetMessageSink([](const std::string&) {});
    w.SetCompress(false);
    w.Open(8);
    w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
    // The counter is passed by reference. It goes in as the id of the first shape and, after a
    // successful run, comes back as the id of the clip.
    g.counter = counter;
    g.ok = Generate3dFramesFromScript(effect, w, shape, script, g.counter,
                                      [&g](const std::string& m) { g.messages.push_back(m); });
    // The file must be finished before it is parsed. A failed finish yields an empty result, which
    // the check below tests before it reads the bytes.
    auto bytes = w.FinishToBytes();
    std::string error;
    EXPECT_TRUE(bytes && swf::test::ReadSwfFile(*bytes, g.file, error)) << error;
    return g;
}

// Searches the top level only; tags inside a sprite are reached through its children. The pointers
// refer into `g`, which must outlive the returned list.
std::vector<const swf::test::ReadTag*> TagsOf(const Generated3d& g, TagCode code) {
    std::vector<const swf::test::ReadTag*> out;
    for (const auto& t : g.file.tags)
        if (t.code == code) out.push_back(&t);
    return out;
}

TEST(Generator3d, TwoLettersMakeAShapePerFrameAndAClip) {
    const SquareFont3d font;
    for (bool loop : {true, false}) {
        auto e = MakeTable3dEffect("$t3d$");
        e->SetLoop(loop ? 1 : 0);
        const Generated3d g = Generate(*e, font.Text("AB"), "xrotate = frame * 10;", 10);
        ASSERT_TRUE(g.ok);
        // Fifty frames take the ids 10 to 59, and the clip that uses them takes 60.
        EXPECT_EQ(g.counter, 60);
        const auto shapes = TagsOf(g, TagCode::DefineShape3);
        ASSERT_EQ(shapes.size(), 50u);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            swf::test::ReadShape s;
            std::string error;
            ASSERT_TRUE(swf::test::ReadDefineShape3(shapes[i]->body, s, error)) << i << error;
            EXPECT_EQ(s.id, 10 + i);
            EXPECT_FALSE(s.records.empty()) << i;
        }
        const auto sprites = TagsOf(g, TagCode::DefineSprite);
        ASSERT_EQ(sprites.size(), 1u);
        const swf::test::ReadTag& clip = *sprites[0];
        // SWF stores the id in two bytes, low byte first. The clip must come after its shapes, as
        // a file can place only characters already defined.
        EXPECT_EQ(clip.body[0] | (clip.body[1] << 8), 60);
        EXPECT_EQ(clip.spriteFrameCount, 50);
        // Frame 0 places shape 10 at depth 1; frame 1 removes depth 1 and places 11 at depth 2.
        std::vector<TagCode> codes;
        for (const auto& t : clip.children) codes.push_back(t.code);
        // Ends the test here if the clip is too short, since the checks below index its first
        // children directly.
        ASSERT_GE(codes.size(), 5u);
        EXPECT_EQ(codes[0], TagCode::PlaceObject2);
        EXPECT_EQ(codes[1], TagCode::ShowFrame);
        EXPECT_EQ(codes[2], TagCode::RemoveObject2);
        EXPECT_EQ(codes[3], TagCode::PlaceObject2);
        // The body of a PlaceObject2 starts with one byte of flags, then the depth and the
        // character id, each two bytes with the low byte first.
        const auto& place0 = clip.children[0].body;
        EXPECT_EQ(place0[1] | (place0[2] << 8), 1);   // depth
        EXPECT_EQ(place0[3] | (place0[4] << 8), 10);  // character
        const auto& place1 = clip.children[3].body;
        EXPECT_EQ(place1[1] | (place1[2] << 8), 2);
        EXPECT_EQ(place1[3] | (place1[4] << 8), 11);
        // Without the loop the last frame stops before it places its shape.
        const std::size_t stops = static_cast<std::size_t>(std::count(codes.begin(), codes.end(), TagCode::DoAction));
        EXPECT_EQ(stops, loop ? 0u : 1u);
        if (!loop) {
            const auto at = std::find(codes.begin(), codes.end(), TagCode::DoAction);
            EXPECT_EQ(*(at + 1), TagCode::PlaceObject2);
        }
        // The frames differ: the letters turn.
        EXPECT_NE(std::vector<uint8_t>(shapes[0]->body.begin() + 2, shapes[0]->body.end()),
                  std::vector<uint8_t>(shapes[25]->body.begin() + 2, shapes[25]->body.end()));
    }
}

TEST(Generator3d, AScriptWithASyntaxErrorLeavesTheLettersUnmoved) {
    const SquareFont3d font;
    auto e = MakeTable3dEffect("$t3d$");
    const Generated3d g = Generate(*e, font.Text("AB"), "xrotate = frame * ;");
    ASSERT_TRUE(g.ok);
    // One message is expected for the whole clip, although the same script serves two letters in
    // 50 frames.
    ASSERT_EQ(g.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with "Line ".
    EXPECT_EQ(g.messages[0].rfind("Line ", 0), 0u) << g.messages[0];
    const auto shapes = TagsOf(g, TagCode::DefineShape3);
    ASSERT_EQ(shapes.size(), 50u);
    // The first two bytes of each body are the shape's id, which differs from frame to frame. All
    // the rest must match, since no letter has moved.
    EXPECT_TRUE(std::equal(shapes[0]->body.begin() + 2, shapes[0]->body.end(), shapes[49]->body.begin() + 2,
                           shapes[49]->body.end()));
}

TEST(Generator3d, AMissingEngineOrTooManyCharactersWriteNothing) {
    const SquareFont3d font;
    auto e = MakeTable3dEffect("$ts3d$");
    // The folder is empty, so the engine's script cannot be opened there.
    test::TempFolder data;
    swf::SwfWriter w;
    w.SetMessageSink([](const std::string&) {});
    w.Open(8);
    // The size after opening is the mark to compare with: a refused run must add no bytes, or the
    // file would hold shapes without their clip.
    const std::size_t before = w.Buffer().size();
    int counter = 10;
    std::vector<std::string> messages;
    EXPECT_FALSE(Generate3dFrames(*e, w, font.Text("AB"), data.Path(), counter,
                                  [&](const std::string& m) { messages.push_back(m); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Could not open the file ", 0), 0u);
    EXPECT_NE(messages[0].find("Tossing"), std::string::npos);
    EXPECT_EQ(counter, 10);
    EXPECT_EQ(w.Buffer().size(), before);

    counter = 65535 - 39;  // Tossing writes 40 shapes and a clip: the clip would take 65536
    messages.clear();
    EXPECT_FALSE(Generate3dFramesFromScript(*e, w, font.Text("AB"), "", counter,
                                            [&](const std::string& m) { messages.push_back(m); }));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(counter, 65535 - 39);
    EXPECT_EQ(w.Buffer().size(), before);
    // One id lower, the shapes take 65495 to 65534 and the clip takes 65535, the largest id that
    // fits in 16 bits.
    counter = 65535 - 40;
    // The message sink may be null.
    EXPECT_TRUE(Generate3dFramesFromScript(*e, w, font.Text("AB"), "", counter, nullptr));
    EXPECT_EQ(counter, 65535);
}

TEST(Generator3d, FrameCountsFromADocumentAreHeldToTheRowsLimits) {
    const SquareFont3d font;
    // Each pair is the stored count and the count written: 1000 is cut to 200, zero and negative
    // counts are raised to 5, and 7 lies within the limits and stays.
    for (const auto& [stored, written] : {std::pair{1000, 200}, {0, 5}, {-4, 5}, {7, 7}}) {
        auto e = MakeTable3dEffect("$t3d$");
        e->SetNumberOfFrames(stored);
        // A negative focal length must not stop the run either.
        e->SetFocalLength(-50);
        const Generated3d g = Generate(*e, font.Text("A"), "", 1);
        ASSERT_TRUE(g.ok);
        EXPECT_EQ(TagsOf(g, TagCode::DefineShape3).size(), static_cast<std::size_t>(written)) << stored;
        EXPECT_EQ(g.counter, 1 + written);
    }
}

TEST(Generator3d, AShapeThatIsNoTextIsOneBody) {
    auto e = MakeTable3dEffect("$t3d$");
    Shape3dSource plain;
    plain.outline = Square3d(30, false, true, 200, 200);
    plain.bounds = {170, 170, 230, 230};
    plain.colour = 0x00FF00;
    // The script copies its inputs into a variable of its own that can be read after the run. With
    // letter 0 and a count of 1 it holds 0 + 1 * 10 = 10, so a plain shape acts as a text of one
    // letter.
    const Generated3d g = Generate(*e, plain, "letterSeen = letter + numletters * 10; zrotate = letterSeen;");
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(e->GetScriptVariable("letterSeen"), 10.0f) << "letter 0 of 1";
    const auto shapes = TagsOf(g, TagCode::DefineShape3);
    ASSERT_EQ(shapes.size(), 50u);
    swf::test::ReadShape s;
    std::string error;
    ASSERT_TRUE(swf::test::ReadDefineShape3(shapes[0]->body, s, error)) << error;
    EXPECT_FALSE(FacesOf(s).empty());
    // The clip is placed so that its last picture sits on the shape's centre.
    EXPECT_EQ(e->GetGenerationOrigin(), (PointI{200 - 304, 200 - 203}));
    // The shapes are drawn with their centre at (150, 150), so a placement of (50, 50) brings it
    // back to (200, 200).
    EXPECT_EQ(e->GetPlacementPoint(), (PointI{200 - 150, 200 - 150}));
}

TEST(Generator3d, ANestedMovieEditedInPlaceMovesTheEdgesTheScriptSees) {
    struct Case {
        PointF shift;
        float left, top, right, bottom, width;
    };
    // Each edge is truncated toward zero after the shift (-170 + 0.5 gives -169.5, then -169).
    for (const Case c : {Case{{0, 0}, -170, 170, 230, 230, 400}, Case{{12.5f, -7.75f}, -157, 162, 242, 222, 399},
                         Case{{0.5f, 0}, -169, 170, 230, 230, 399}}) {
        SCOPED_TRACE(c.shift.x);
        auto e = MakeTable3dEffect("$t3d$");
        Shape3dSource plain;
        plain.outline = Square3d(30, false, true, 200, 200);
        plain.bounds = {-170, 170, 230, 230};
        plain.edgeShift = c.shift;
        ASSERT_TRUE(Generate(*e, plain, "seenLeft = left; seenTop = top; seenRight = right; seenBottom = bottom;").ok);
        EXPECT_EQ(e->GetScriptVariable("seenLeft"), c.left);
        EXPECT_EQ(e->GetScriptVariable("seenTop"), c.top);
        EXPECT_EQ(e->GetScriptVariable("seenRight"), c.right);
        EXPECT_EQ(e->GetScriptVariable("seenBottom"), c.bottom);
        // The width comes from the edges after truncation: with a shift of 12.5 it is 242 - (-157)
        // = 399, although the shifted box is still 400 wide.
        EXPECT_EQ(e->GetScriptVariable("width"), c.width);
    }
}

TEST(Generator3d, AFrameWithoutFacesIsAnEmptyWellFormedShape) {
    const SquareFont3d font;
    auto e = MakeTable3dEffect("$t3d$");
    // A tz of -500 puts all the letters nearer than the near limit, so no frame has a face to
    // write.
    const Generated3d g = Generate(*e, font.Text("A B"), "tz = -500;");
    ASSERT_TRUE(g.ok);
    for (const auto* tag : TagsOf(g, TagCode::DefineShape3)) {
        swf::test::ReadShape s;
        std::string error;
        // The empty shape must still parse, because the clip goes on placing one shape per frame.
        ASSERT_TRUE(swf::test::ReadDefineShape3(tag->body, s, error)) << error;
        EXPECT_TRUE(s.fills.empty());
        EXPECT_TRUE(s.records.empty());
        EXPECT_EQ(s.xMax, 0);
    }
}

TEST(Generator3d, TheScriptSeesTheStandardVariablesAndTheClassValues) {
    const SquareFont3d font;
    auto e = MakeTable3dEffect("$ts3d$");
    // The script runs last for the last letter of the last frame.
    const Generated3d g = Generate(*e, font.Text("ABC"), "seen = frame * 1000 + letter * 100 + numletters;");
    ASSERT_TRUE(g.ok);
    // The effect has 40 frames, so the last run sees frame 39, letter 2 and 3 letters: 39000 + 200
    // + 3.
    EXPECT_EQ(e->GetScriptVariable("seen"), 39000.0f + 200 + 3);
    const struct {
        const char* name;
        float value;
    } cases[] = {{"focallength", 200}, {"thickness", 10},   {"deg90", 1.5707964f}, {"lastsubframe", 39},
                 {"left", 100},        {"width", 200},      {"height", 40},        {"alpha", 100},
                 {"lightAng_y", 276},  {"max_delta_y", 50}, {"x_rotations", 1},    {"bGlyphCentered", 1},
                 {"moviewidth", 550}};
    // These are read after the run, so they also show that evaluating the letters leaves the
    // standard variables in place.
    for (const auto& c : cases) EXPECT_EQ(e->GetScriptVariable(c.name), c.value) << c.name;
    // The last letter's centre from the box's centre: pen 60 + 10 - 100, line 0 + 10 - 20.
    EXPECT_EQ(e->GetScriptVariable("__x"), -30.0f);
    EXPECT_EQ(e->GetScriptVariable("__y"), -10.0f);
}

TEST(Layout3d, LinesAreAlignedAndJustified) {
    const SquareFont3d font;
    const struct {
        const char* what;
        const char* text;
        Shape3dSource::Align align;
        // In a box 200 wide, "AB" measures 60, which leaves 140 before it when aligned right and
        // 70 when centred. In the justified row the space grows from 10 to 140, so the second
        // letter starts at 30 + 140 = 170.
        std::vector<std::pair<float, int>> spots;  // pen x and line offset of each drawn letter
    } cases[] = {
        {"left", "AB", Shape3dSource::Align::Left, {{0, 0}, {30, 0}}},
        {"right: (W - w) / scale", "AB", Shape3dSource::Align::Right, {{140, 0}, {170, 0}}},
        {"centred", "AB", Shape3dSource::Align::Centre, {{70, 0}, {100, 0}}},
        // The first line's spare width (200 - 70) goes to its one space; the last line is not spread.
        {"justified", "A B\nA B", Shape3dSource::Align::Justified, {{0, 0}, {170, 0}, {0, 51}, {40, 51}}},
        {"characters without a glyph take no room", "A?B", Shape3dSource::Align::Left, {{0, 0}, {30, 0}}},
        {"control characters are skipped", "A\tB\r", Shape3dSource::Align::Left, {{0, 0}, {30, 0}}},
    };
    for (const auto& c : cases) {
        Shape3dSource s = font.Text(c.text);
        s.align = c.align;
        std::vector<std::pair<float, int>> spots;
        for (const Letter3dSpot& l : LayOut3dLetters(s)) spots.push_back({l.x, l.line});
        EXPECT_EQ(spots, c.spots) << c.what;
    }
    // The line advance: 70 percent of a line height of 10 is 6, not 7.
    Shape3dSource s = font.Text("A\nB");
    s.lineSpacing = 70;
    s.fontLineHeight = 10;
    // The last spot is the letter B on the second line, so its line offset is exactly one line
    // advance.
    EXPECT_EQ(LayOut3dLetters(s).back().line, 6);
}

TEST(Layout3d, EveryLetterIsDrawnInDepthOrder) {
    // More letters than a few passes of neighbour swaps could order.
    std::vector<float> depths;
    // Rising depths are the worst case for neighbour swaps, because the whole list has to be
    // reversed.
    for (int i = 0; i < 20; ++i) depths.push_back(static_cast<float>(i));
    std::vector<int> expected;
    for (int i = 19; i >= 0; --i) expected.push_back(i);
    // The result lists letter indices with the greatest depth first, so nearer letters are painted
    // over those behind them.
    EXPECT_EQ(DrawingOrder(depths), expected);
    EXPECT_EQ(DrawingOrder({5, 7, 5, 7}), (std::vector<int>{1, 3, 0, 2})) << "equal depths keep their order";
    // A NaN has no place in an ordering, so only the count is checked: no letter may be lost or
    // drawn twice in place of another's slot.
    EXPECT_EQ(DrawingOrder({1, std::nanf(""), 2}).size(), 3u);
}

TEST(Colour3d, HueCyclesAndSoftenedExtremes) {
    for (const auto& [cycles, hues] : {std::pair{1.0f, std::vector<int>{0, 90, 180, 270}},
                                       {-1.0f, std::vector<int>{0, 270, 180, 90}},
                                       {2.0f, std::vector<int>{0, 180, 0, 180}}}) {
        std::vector<int> got;
        // The hue advances by 360 * cycles / 4 per frame and wraps into 0 to 359. With -1 cycles
        // frame 1 is at -90, which becomes 270; with 2 cycles frame 2 is at 360, which becomes 0.
        for (int f = 0; f < 4; ++f) got.push_back(CycledHue(0, cycles, f, 4));
        EXPECT_EQ(got, hues) << cycles;
    }
    const struct {
        int r, g, b, h, s, v;
    } hsv[] = {{255, 0, 0, 0, 255, 255},
               {0, 255, 0, 120, 255, 255},
               {0, 0, 255, 240, 255, 255},
               {255, 0, 255, 300, 255, 255},
               {128, 128, 128, 0, 0, 128}};
    // Each colour goes to HSV and back without loss. Hue is in degrees, while saturation and value
    // run from 0 to 255; grey has no hue of its own and gets 0.
    for (const auto& c : hsv) {
        // The outputs start at -1, which no row expects, so a result left unwritten is noticed.
        int h = -1, s = -1, v = -1;
        RgbToHsv(c.r, c.g, c.b, h, s, v);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(s, c.s);
        EXPECT_EQ(v, c.v);
        int r = -1, g = -1, b = -1;
        HsvToRgb(h, s, v, r, g, b);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    // The colour is changed in place: black is lifted to 76 and white is lowered to 243.
    int r = 0, g = 0, b = 0;
    SoftenExtremeColour(r, g, b);
    EXPECT_EQ(r, 76);
    EXPECT_EQ(b, 76);
    r = g = b = 255;
    SoftenExtremeColour(r, g, b);
    EXPECT_EQ(g, 243);
}

// ---- the engines we ship ----

const std::filesystem::path kData3d = std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data";

// Fading and changes of light count as movement here as well as turns, scaling and shifts, so an
// engine that animates only the alpha passes too.
bool Moved(const Letter3dPose& a, const Letter3dPose& b) {
    const float da[] = {a.xscale, a.yscale, a.zscale, a.xrotate, a.yrotate, a.zrotate, a.tx,
                        a.ty,     a.tz,     a.alpha,  a.ambient, a.lightX,  a.lightY};
    const float db[] = {b.xscale, b.yscale, b.zscale, b.xrotate, b.yrotate, b.zrotate, b.tx,
                        b.ty,     b.tz,     b.alpha,  b.ambient, b.lightX,  b.lightY};
    // The tolerance of a thousandth keeps rounding from counting as movement. A NaN compares as no
    // difference, which is why the engine test checks for finite values separately.
    for (std::size_t i = 0; i < std::size(da); ++i)
        if (std::abs(da[i] - db[i]) > 1e-3f) return true;
    return false;
}

class Engines3d : public ::testing::TestWithParam<const Effect3dDesc*> {};

TEST_P(Engines3d, EveryEngineParsesAndMovesTheLetters) {
    const Effect3dDesc& desc = *GetParam();
    CTable3dEffect effect(desc);
    std::vector<std::string> messages;
    auto sink = [&messages](const std::string& m) { messages.push_back(m); };
    std::string script;
    ASSERT_TRUE(ReadEngineScript(effect, kData3d, script, sink)) << desc.folder;
    const SquareFont3d font;
    const Shape3dSource text = font.Text("ABCD");
    const int last = effect.GetFrameCount() - 1;
    std::vector<std::vector<Letter3dPose>> frames;
    // The middle frames are sampled as well as the ends, because an engine may bring the letters
    // back to where they began.
    for (int f : {0, last / 3, last / 2, last}) frames.push_back(EvaluateLetterPoses(effect, text, script, f, sink));
    // The streamed text is evaluated only when the check fails, and then there is a first message
    // to show.
    EXPECT_TRUE(messages.empty()) << messages.front();
    bool moved = false;
    for (const auto& poses : frames) {
        ASSERT_EQ(poses.size(), 4u);
        for (const Letter3dPose& p : poses) {
            for (float v : {p.xscale, p.yscale, p.xrotate, p.yrotate, p.zrotate, p.tx, p.ty, p.tz, p.alpha})
                EXPECT_TRUE(std::isfinite(v));
            moved = moved || Moved(p, frames[0][0]);
        }
    }
    EXPECT_TRUE(moved) << "the letters move over the clip";
    // The whole clip through the data folder, without a message.
    swf::SwfWriter w;
    w.SetMessageSink([](const std::string&) {});
    w.Open(8);
    int counter = 1;
    EXPECT_TRUE(Generate3dFrames(effect, w, text, kData3d, counter, sink));
    // The shapes start at id 1 and take one id per frame, which leaves the clip at 1 plus the
    // frame count.
    EXPECT_EQ(counter, 1 + effect.GetFrameCount());
    EXPECT_TRUE(messages.empty());
}

// The list holds pointers into the descriptor table, and GoogleTest keeps them until the tests
// run, so the table must live as long as the program.
std::vector<const Effect3dDesc*> ShippedEngines() {
    std::vector<const Effect3dDesc*> out;
    for (const Effect3dDesc& d : Effect3dDescs())
        if (d.kind != Class3dKind::User) out.push_back(&d);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, Engines3d, ::testing::ValuesIn(ShippedEngines()),
                         [](const ::testing::TestParamInfo<const Effect3dDesc*>& info) {
                             // GoogleTest needs these suffixes to be unique and made of letters,
                             // digits and underscores, so the class names must keep to that.
                             return std::string(info.param->className);
                         });

TEST(Engines3d, UserFoldersHoldNoEngine) {
    for (const Effect3dDesc& d : Effect3dDescs()) {
        if (d.kind != Class3dKind::User) continue;
        CTable3dEffect effect(d);
        std::string script;
        // Reading must fail in the real data folder, and with a null sink.
        EXPECT_FALSE(ReadEngineScript(effect, kData3d, script, nullptr)) << d.folder;
    }
}

}  // namespace
