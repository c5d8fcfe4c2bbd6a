// Movie clips and buttons in an exported document: their actions, and where their characters
// stand in the file.

#include "doc_fixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "actions/action.h"
#include "effects/filter/filters.h"
#include "kinds/component/component.h"
#include "kinds/media/media_sound.h"
#include "support/clip_shapes.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using swf::test::ReadTag;

using swf::TagCode;

class ClipExport : public DocTest {
protected:
    // The document exported and read back.
    swf::test::ReadSwf Export(CFunDoc& doc) {
        const std::string path = Path("clips.swf");
        EXPECT_TRUE(doc.ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
        const std::string bytes = ReadBytes(path);
        swf::test::ReadSwf swf;
        std::string error;
        EXPECT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
        return swf;
    }

    // A clip (or button) with a square in its first frame, placed in key frame k of the main movie.
    template <class Clip = CShapeSprite, class State = CSpriteByFrame>
    Clip* AddPlacedClip(CFunDoc& doc, const std::string& name, int k) {
        CFunMovie& main = *doc.GetMainMovie();
        Clip* clip = AddClipTo<Clip>(doc, main, name);
        AddSquareTo(doc, *clip->GetMovie(), 0, 0, 0, 20, MakeRgb(0, 0, 255));
        const PointI o = doc.GetStageOffset();
        PlaceClip<State>(doc, main, k, clip, static_cast<float>(o.x + 10), static_cast<float>(o.y + 10));
        return clip;
    }
};

std::unique_ptr<Action> ScriptOf(ActionClass kind, const std::string& text) {
    auto a = MakeAction(kind);
    a->SetText(text);
    return a;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8); }

const ReadTag* FirstOf(const std::vector<ReadTag>& tags, TagCode code) {
    for (const auto& t : tags)
        if (t.code == code) return &t;
    return nullptr;
}

size_t IndexOf(const std::vector<ReadTag>& tags, TagCode code) {
    for (size_t i = 0; i < tags.size(); ++i)
        if (tags[i].code == code) return i;
    return tags.size();
}

TEST_F(ClipExport, ButtonHandlersAreConditionRecordsClipScriptsClipActionsAndInitClipsRunFirst) {
    auto doc = NewDoc();
    doc->m_Settings.m_bCompress = false;
    auto* button = AddPlacedClip<CShapeButton, CButtonByFrame>(*doc, "btn", 0);
    button->AddAction(
        ScriptOf(ActionClass::BtnActionScripting,
                 "on (press)\r\n{\r\n  trace(\"down\");\r\n}\r\non (release)\r\n{\r\n  trace(\"up\");\r\n}"));
    auto* clip = AddPlacedClip(*doc, "mc", 0);
    clip->AddAction(
        ScriptOf(ActionClass::SpriteActionScripting,
                 "onClipEvent (load)\r\n{\r\n  n = 0;\r\n}\r\nonClipEvent (enterFrame)\r\n{\r\n  n++;\r\n}"));
    clip->GetMovie()->GetKeyFrame(0)->AddAction(
        ScriptOf(ActionClass::ActionScripting, "#initclip\r\ntrace(\"init\");\r\n#endinitclip"));
    const auto swf = Export(*doc);

    // Two handlers, two condition records: press, then release with size 0.
    const ReadTag* b = FirstOf(swf.tags, TagCode::DefineButton2);
    ASSERT_NE(b, nullptr);
    const size_t first = 3 + U16(b->body, 3);
    const uint16_t size = U16(b->body, first);
    ASSERT_GT(size, 0);
    EXPECT_EQ(U16(b->body, first + 2), 0x0004);
    EXPECT_EQ(U16(b->body, first + size), 0) << "the last record";
    EXPECT_EQ(U16(b->body, first + size + 2), 0x0008);

    // The clip is placed under its name with the events of both handlers.
    const ReadTag* sprite = FirstOf(swf.tags, TagCode::DefineSprite);
    ASSERT_NE(sprite, nullptr);
    bool placed = false;
    for (const ReadTag& t : swf.tags) {
        if (t.code != TagCode::PlaceObject2) continue;
        swf::test::ReadPlace3 p;
        std::string error;
        ASSERT_TRUE(swf::test::ReadPlaceObject2(t.body, p, error)) << error;
        if (p.characterId != U16(sprite->body, 0)) continue;
        placed = true;
        EXPECT_EQ(p.name, "mc");
        EXPECT_EQ(p.clipEventFlags, 0x0003u) << "load and enter frame";
        EXPECT_EQ(p.clipRecordEvents, (std::vector<uint32_t>{0x0001, 0x0002}));
    }
    EXPECT_TRUE(placed);

    // The clip's init script, for its sprite, in the first frame.
    const ReadTag* init = FirstOf(swf.tags, TagCode::DoInitAction);
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(U16(init->body, 0), U16(sprite->body, 0));
    EXPECT_LT(IndexOf(swf.tags, TagCode::DoInitAction), IndexOf(swf.tags, TagCode::ShowFrame));
}

// A clip turned about one point from key frame to key frame turns about that point in the frames
// between as well: every placement puts the point at the same place on the stage and keeps the
// clip's size (a straight blend of the matrices would shrink it half-way).
TEST_F(ClipExport, AClipTurnedAboutAPointTurnsAboutItBetweenKeyFrames) {
    auto doc = NewDoc();
    doc->m_Settings.m_bCompress = false;
    CFunMovie& main = *doc->GetMainMovie();
    while (main.GetKeyFrameCount() < 3) doc->AppendNewKeyFrame();
    for (int k = 0; k < 3; ++k) main.GetKeyFrame(k)->m_nTweens = 4;
    CShapeSprite* clip = AddClipTo(*doc, main, "wheel");
    AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 20, MakeRgb(0, 0, 255));
    // The clip's own point (10, 10) stays on the stage point (200, 150) while it turns by 40°.
    const PointI o = doc->GetStageOffset();
    const PointF own{10, 10}, stage{static_cast<float>(o.x + 200), static_cast<float>(o.y + 150)};
    for (int k = 0; k < 3; ++k) {
        const double t = 40.0 * k * std::numbers::pi / 180.0;
        const AffineF r{static_cast<float>(std::cos(t)),
                        static_cast<float>(std::sin(t)),
                        static_cast<float>(-std::sin(t)),
                        static_cast<float>(std::cos(t)),
                        0,
                        0};
        const PointF turned = r.ApplyLinear(own);
        PlaceClip(*doc, main, k, clip, stage.x - turned.x, stage.y - turned.y)->SetInstanceTransform(r);
    }
    const auto swf = Export(*doc);

    std::vector<AffineF> placed;  // in twips
    int depth = -1;
    for (const ReadTag& t : swf.tags) {
        if (t.code != TagCode::PlaceObject2) continue;
        swf::test::ReadPlace3 p;
        std::string error;
        ASSERT_TRUE(swf::test::ReadPlaceObject2(t.body, p, error)) << error;
        if (depth < 0 && p.name == "wheel") depth = p.depth;
        if (p.depth != depth || !p.hasMatrix) continue;
        placed.push_back({p.scaleX / 65536.0f, p.rotate0 / 65536.0f, p.rotate1 / 65536.0f, p.scaleY / 65536.0f,
                          static_cast<float>(p.translateX), static_cast<float>(p.translateY)});
    }
    ASSERT_GE(placed.size(), 9u) << "a placement in every frame from the first key frame to the last";
    // The point the first and the last placement both put in one place.
    const AffineF& first = placed.front();
    const AffineF& last = placed.back();
    const double m00 = first.a - last.a, m01 = first.c - last.c, m10 = first.b - last.b, m11 = first.d - last.d;
    const double rx = last.tx - first.tx, ry = last.ty - first.ty, det = m00 * m11 - m01 * m10;
    ASSERT_GT(std::fabs(det), 0.1);
    const PointF fixed{static_cast<float>((rx * m11 - ry * m01) / det),
                       static_cast<float>((m00 * ry - m10 * rx) / det)};
    const PointF centre = first.Apply(fixed);
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        const PointF at = placed[i].Apply(fixed);
        EXPECT_NEAR(at.x, centre.x, 3.0);
        EXPECT_NEAR(at.y, centre.y, 3.0);
        EXPECT_NEAR(std::hypot(placed[i].a, placed[i].b), 1.0, 0.01);
    }
    // On the exported stage, whose corner is the workspace's stage corner.
    EXPECT_NEAR(centre.x, 200 * 20, 40.0);
    EXPECT_NEAR(centre.y, 150 * 20, 40.0);
}

TEST_F(ClipExport, ClipsComeBeforeTheFrameThatNeedsThem) {
    struct Case {
        const char* what;
        bool loadFirst;
        bool linkedLibraryClip;
        bool linkedSound;
        bool spriteBeforeFirstFrame;
    };
    const Case cases[] = {
        {"loading first", true, false, false, true},
        {"written when first placed", false, false, false, false},
        {"a library clip named for scripts", false, true, false, true},
        {"a library sound named for scripts", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        doc->m_Settings.m_bCompress = false;
        doc->m_Settings.m_bLoadFirst = c.loadFirst;
        AddFrame(*doc, 0);
        doc->GetKeyFrame(0)->m_nTweens = 0;
        AddPlacedClip(*doc, "mc", 1);
        if (c.linkedLibraryClip) {
            MovieEntry& entry = doc->AddMovieClip(MakeMovie());
            CFunMovie& m = *entry.Movie();
            m.SetDocument(doc.get());
            m.m_LinkageName = "Linked";
            AddClipFrame(m, 0);
            AddSquareTo(*doc, m, 0, 0, 0, 5, MakeRgb(9, 9, 9));
        }
        if (c.linkedSound) {
            auto sound =
                std::make_unique<CMP3Sound>(std::string(GLIM_TEST_SOURCE_DIR) + "/tests/data/sound/tone_128k.mp3");
            sound->m_LinkName = "Tone";
            doc->AddExportSound(std::move(sound));
        }
        const auto swf = Export(*doc);
        const size_t sprite = IndexOf(swf.tags, TagCode::DefineSprite);
        ASSERT_LT(sprite, swf.tags.size());
        EXPECT_EQ(sprite < IndexOf(swf.tags, TagCode::ShowFrame), c.spriteBeforeFirstFrame);
        if (!c.linkedLibraryClip) continue;
        // The library clip's sprite comes first; the assets tag names it after it is defined.
        const ReadTag* assets = FirstOf(swf.tags, TagCode::ExportAssets);
        ASSERT_NE(assets, nullptr);
        EXPECT_LT(sprite, IndexOf(swf.tags, TagCode::ExportAssets));
        EXPECT_EQ(U16(assets->body, 0), 1) << "one asset";
        EXPECT_EQ(U16(assets->body, 2), U16(swf.tags[sprite].body, 0));
    }
}

// A Flash 6 component inside a clip is set up by a script in the clip's own frame, as one on the
// stage is by the main movie's.
TEST_F(ClipExport, AComponentInAClipIsSetUpInsideTheClip) {
    auto doc = NewDoc();
    doc->m_Settings.m_bCompress = false;
    CShapeSprite* clip = AddPlacedClip(*doc, "mc", 0);
    CFunMovie& inner = *clip->GetMovie();
    auto button = std::make_unique<CShapePushButton>("btn1");
    CShapePushButton* raw = button.get();
    inner.AddShapeParent(std::move(button));
    auto state = std::make_unique<CPushButtonByFrame>(raw);
    state->SetWidth(100);
    state->SetHeight(22);
    std::unique_ptr<ShapeByFrame> placed(std::move(state));
    ASSERT_TRUE(inner.GetKeyFrame(0)->AddShapeNoUndo(placed, doc.get()));
    const auto swf = Export(*doc);
    // The component's own clip, empty, comes before the clip that places it.
    std::vector<const ReadTag*> sprites;
    for (const auto& t : swf.tags)
        if (t.code == TagCode::DefineSprite) sprites.push_back(&t);
    ASSERT_EQ(sprites.size(), 2u);
    ASSERT_FALSE(sprites[0]->children.empty());
    EXPECT_EQ(sprites[0]->children.front().code, TagCode::ShowFrame) << "an empty clip of one frame";
    const ReadTag* sprite = sprites[1];
    const ReadTag* script = FirstOf(sprite->children, TagCode::DoAction);
    ASSERT_NE(script, nullptr);
    const std::string text(script->body.begin(), script->body.end());
    EXPECT_NE(text.find("VPushButton"), std::string::npos);
}

// A still clip whose drop shadow's distance follows a course over the clip's life, from -100 %
// to 100 %: every frame moves it with its filter, the distance rising from -14 to 14.
TEST_F(ClipExport, AStillClipsFilterFollowsItsCourseFrameByFrame) {
    auto doc = NewDoc();
    doc->m_Settings.m_bCompress = false;
    doc->m_Settings.m_nFlashVersion = 8;
    doc->GetKeyFrame(0)->m_nTweens = 4;
    AddClipFrame(*doc->GetMainMovie(), 0);
    CShapeSprite* clip = AddPlacedClip(*doc, "mc", 0);
    const PointI o = doc->GetStageOffset();
    PlaceClip(*doc, *doc->GetMainMovie(), 1, clip, static_cast<float>(o.x + 10), static_cast<float>(o.y + 10));
    std::unique_ptr<CFilterEffect> shadow = MakeFilter(FilterKind::DropShadow);
    shadow->m_Distance = 14;
    shadow->m_DistanceCurve = "#-100|0#100|100";
    clip->AddEffect(EffectList::Filters, std::move(shadow));

    const swf::test::ReadSwf swf = Export(*doc);
    std::vector<double> distances;  // the filter's distance written in each frame, NaN: none
    distances.push_back(std::nan(""));
    for (const ReadTag& t : swf.tags) {
        if (t.code == TagCode::ShowFrame) {
            distances.push_back(std::nan(""));
        } else if (t.code == TagCode::PlaceObject3) {
            swf::test::ReadPlace3 place;
            std::string error;
            ASSERT_TRUE(swf::test::ReadPlaceObject3(t.body, place, error)) << error;
            ASSERT_EQ(place.filters.size(), 1u);
            distances.back() = place.filters[0].fixed.at(3);
        }
    }
    distances.pop_back();  // after the last frame
    ASSERT_EQ(distances.size(), 6u);
    for (std::size_t f = 0; f < distances.size(); ++f)
        EXPECT_NEAR(distances[f], -14.0 + 28.0 * static_cast<double>(f) / 5.0, 0.01) << "frame " << f;
}

// Between two key frames a movie clip is moved to its new place, and so is a component: the movie
// shows it where each key frame has it, as the editor does.
TEST_F(ClipExport, AComponentIsMovedToItsNextPlaceAsAClipIs) {
    for (bool component : {false, true}) {
        SCOPED_TRACE(component ? "component" : "movie clip");
        auto doc = NewDoc();
        doc->m_Settings.m_bCompress = false;
        doc->GetKeyFrame(0)->m_nTweens = 0;
        AddFrame(*doc, 0);
        CFunMovie& main = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        CShapeSprite* clip = nullptr;
        CShapePushButton* button = nullptr;
        if (component) {
            auto parent = std::make_unique<CShapePushButton>("btn1");
            button = parent.get();
            main.AddShapeParent(std::move(parent));
        } else {
            clip = AddClipTo(*doc, main, "mc");
            AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 20, MakeRgb(0, 0, 255));
        }
        for (int k = 0; k < 2; ++k) {
            const float x = static_cast<float>(o.x + 10 + 50 * k), y = static_cast<float>(o.y + 10);
            if (clip) {
                PlaceClip(*doc, main, k, clip, x, y);
                continue;
            }
            auto state = std::make_unique<CPushButtonByFrame>(button);
            state->SetWidth(100);
            state->SetHeight(22);
            state->SetPosition({x, y});
            std::unique_ptr<ShapeByFrame> placed(std::move(state));
            ASSERT_TRUE(main.GetKeyFrame(k)->AddShapeNoUndo(placed, doc.get()));
        }
        const swf::test::ReadSwf swf = Export(*doc);
        // The placements of each frame.
        std::vector<std::vector<swf::test::ReadPlace3>> frames(1);
        for (const ReadTag& t : swf.tags) {
            if (t.code == TagCode::ShowFrame) {
                frames.emplace_back();
            } else if (t.code == TagCode::PlaceObject2) {
                std::string error;
                ASSERT_TRUE(swf::test::ReadPlaceObject2(t.body, frames.back().emplace_back(), error)) << error;
            }
        }
        ASSERT_GE(frames.size(), 2u);
        ASSERT_EQ(frames[0].size(), 1u);
        const swf::test::ReadPlace3& entered = frames[0][0];
        EXPECT_NE(entered.characterId, 0);
        ASSERT_EQ(frames[1].size(), 1u);
        EXPECT_EQ(frames[1][0].depth, entered.depth);
        EXPECT_EQ(frames[1][0].characterId, 0) << "moved, not placed anew";
        EXPECT_EQ(frames[1][0].translateX - entered.translateX, 50 * 20);
    }
}

}  // namespace
}  // namespace glim::test
