// Text fields in the exported movie: placed under their names where the version and the document
// allow, and a field that scrolls with its scroll bar one depth above it, which the next shape
// leaves free and which goes when the field goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/swf/tag_codes.h"
#include "formats/swf/types.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/exported_swf.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

struct FieldMovie {
    FieldMovie() {
        for (int k = 0; k < 2; ++k) {
            auto kf = std::make_unique<CKeyFrame>();
            kf->CreateInitialState();
            kf->m_nTweens = 0;
            frames[k] = kf.get();
            movie.AddKeyFrame(std::move(kf));
        }
    }

    CTextField* Field(const std::string& name, float height, bool scrollBar, std::initializer_list<int> inFrames) {
        auto p = std::make_unique<CTextField>();
        CTextField* raw = p.get();
        raw->SetName(name);
        raw->SetFontSize(12);
        raw->m_strFontName = "_sans";
        raw->m_bScrollBar = scrollBar ? 1 : 0;
        raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
        movie.AddShapeParent(std::move(p));
        for (int k : inFrames) {
            auto state = std::make_unique<CTextFieldByFrame>(raw, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), 1);
            const PointI o = doc.GetStageOffset();
            state->SetPosition({o.x + 10.0f, o.y + 20.0f});
            state->m_fBoxWidth = 100;
            state->m_fBoxHeight = height;
            std::unique_ptr<ShapeByFrame> s = std::move(state);
            EXPECT_TRUE(frames[k]->AddShapeNoUndo(s, &doc));
        }
        return raw;
    }

    // The placements and removals of the movie, in order.
    struct Event {
        bool removal = false;
        swf::test::ReadPlace3 place;
        uint16_t depth = 0;
    };
    std::vector<Event> Export(int version, int& scrollSprites) {
        doc.m_Settings.m_nFlashVersion = version;
        doc.m_Settings.m_bCompress = false;
        const auto bytes = test::ExportedSwf(doc);
        EXPECT_TRUE(bytes) << test::ExportMessages(doc);
        std::vector<Event> out;
        scrollSprites = 0;
        if (!bytes) return out;
        swf::test::ReadSwf read;
        std::string error;
        EXPECT_TRUE(swf::test::ReadSwfFile(*bytes, read, error)) << error;
        for (const auto& tag : read.tags) {
            if (tag.code == swf::TagCode::DefineSprite && tag.spriteFrameCount == 2) ++scrollSprites;
            Event e;
            if (tag.code == swf::TagCode::PlaceObject2) {
                EXPECT_TRUE(swf::test::ReadPlaceObject2(tag.body, e.place, error)) << error;
                e.depth = e.place.depth;
            } else if (tag.code == swf::TagCode::RemoveObject2) {
                e.removal = true;
                e.depth = static_cast<uint16_t>(tag.body[0] | tag.body[1] << 8);
            } else {
                continue;
            }
            out.push_back(e);
        }
        return out;
    }

    test::LiveDoc doc{test::LiveDoc::Start::NoKeyFrames};
    CFunMovie& movie = doc.MainMovie();
    CKeyFrame* frames[2] = {};
};

TEST(TextFieldInTheMovie, AScrollingFieldKeepsTheDepthAboveForItsBar) {
    FieldMovie m;
    m.Field("f1", 100, true, {0});
    m.Field("f2", 100, false, {0});
    int sprites = 0;
    const auto events = m.Export(8, sprites);
    EXPECT_EQ(sprites, 1);
    ASSERT_EQ(events.size(), 6u);
    // The field at depth 1 under its name, its bar at 2 under the name and "sbar", the next
    // field at 3.
    EXPECT_EQ(events[0].depth, 1);
    EXPECT_EQ(events[0].place.name, "f1");
    EXPECT_EQ(events[1].depth, 2);
    EXPECT_EQ(events[1].place.name, "f1sbar");
    // Beside the field's right edge (less half a thumb and a pixel), at half its height.
    EXPECT_EQ(events[1].place.translateX, (100 - 6) * 20 + 10 * 20 - 20);
    EXPECT_EQ(events[1].place.translateY, 20 * 20 + 50 * 20);
    EXPECT_EQ(events[2].depth, 3);
    EXPECT_EQ(events[2].place.name, "f2");
    // Each field leaves, the first with its bar.
    for (uint16_t depth = 1; depth <= 3; ++depth) {
        EXPECT_TRUE(events[depth + 2].removal) << depth;
        EXPECT_EQ(events[depth + 2].depth, depth);
    }
}

TEST(TextFieldInTheMovie, NamesFollowTheVersionAndTheDocumentAndShortFieldsHaveNoBar) {
    struct Case {
        int version;
        int varIsName;
        float height;
        const char* fieldName;
        int sprites;
    } cases[] = {
        {8, 0, 100, "f1", 1},   {5, 0, 100, "", 1},  // no instance names before version 6; the bar keeps its own
        {8, 1, 100, "", 1},                          // the variables are named after the fields
        {8, 0, 24, "f1", 0},                         // no taller than two 12-pixel thumbs
        {8, 0, 24.9f, "f1", 0},
    };
    for (const Case& c : cases) {
        FieldMovie m;
        m.doc.m_Settings.m_bVarIsObjectName = c.varIsName;
        m.Field("f1", c.height, true, {0});
        int sprites = 0;
        const auto events = m.Export(c.version, sprites);
        EXPECT_EQ(sprites, c.sprites) << c.version << " " << c.height;
        // Placed, then removed (with its bar).
        ASSERT_EQ(events.size(), c.sprites ? 4u : 2u);
        EXPECT_EQ(events[0].place.name, c.fieldName) << c.version << " " << c.varIsName;
        if (c.sprites) {
            EXPECT_EQ(events[1].place.name, "f1sbar") << c.version;
        }
    }
}

}  // namespace
}  // namespace glim
