#include "kinds/clip/button_swf.h"

#include <vector>

#include "export/swf/body_export.h"
#include "export/swf/media_export.h"
#include "export/swf/nested_movies.h"
#include "export/swf/shape_export.h"
#include "formats/swf/button.h"
#include "formats/swf/shape.h"
#include "formats/swf/sound.h"
#include "kinds/clip/button_states.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"
#include "model/shape/state_walk.h"

namespace glim {

namespace {

// The hit area: a filled rectangle (pixels of the button's movie), seen by the mouse only.
swf::ShapeDefinition HitAreaShape(const RectI& r, uint16_t id) {
    const auto px = [](int p) { return swf::Twips::FromWholePixels(p); };
    swf::ShapeDefinition box;
    box.id = id;
    box.bounds = swf::Rect{px(r.left), px(r.right), px(r.top), px(r.bottom)};
    box.fills.push_back(swf::FillStyle::Solid(swf::Rgba{0, 0, 0, 255}));
    swf::StyleChange start;
    start.moveTo = swf::TwipsPoint{px(r.left), px(r.top)};
    start.fillStyle1 = 1;
    box.records = {start, swf::StraightEdge{{px(r.right), px(r.top)}}, swf::StraightEdge{{px(r.right), px(r.bottom)}},
                   swf::StraightEdge{{px(r.left), px(r.bottom)}}, swf::StraightEdge{{px(r.left), px(r.top)}}};
    return box;
}

// The characters of one state frame's shapes (a group's members each), defined now, as button
// records with the state's flags: each shape two depths of its own, its drop shadow the lower.
bool StateRecords(swf::SwfWriterBase& w, swf::NestedMovieExport& nested, const CKeyFrame* kf, uint8_t flags,
                  const swf::ShapeStateExport& how, std::vector<swf::ButtonRecord>& out) {
    if (!kf || flags == 0) return true;
    std::vector<const ShapeByFrame*> states;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf->GetShape(i))
            ForEachStateDeep(
                *s, [&states](const ShapeByFrame& m) { states.push_back(&m); }, true);
    uint16_t depth = 0;
    for (const ShapeByFrame* s : states) {
        swf::StateCharacter c;
        if (!nested.DefineState(w, *s, how, c)) return false;
        depth = static_cast<uint16_t>(depth + 2);
        if (c.shadowId) out.push_back({flags, c.shadowId, static_cast<uint16_t>(depth - 1), c.shadowMatrix, {}});
        if (c.id) out.push_back({flags, c.id, depth, c.matrix, {}});
    }
    return !w.Failed();
}

// The sound of a button state and its loops, defined on first use; an empty one for none.
bool StateSound(swf::SwfWriterBase& w, swf::MediaExport* media, CSwfSound* sound, int loops, swf::ButtonSound& out) {
    out = {};
    if (!media || !sound) return true;
    if (sound->m_nCharacterId < 0 && !media->DefineSoundOnce(w, *sound, w.NextCharacterId())) return false;
    if (!media->IsDefinedEvent(sound->m_nCharacterId)) return true;  // missing: silent
    out.soundId = static_cast<uint16_t>(sound->m_nCharacterId);
    out.loops = loops;
    return true;
}

// Key frames 0, 1 and 2 of the button's movie are its up, over and down states; an empty over or
// down frame shows the up frame, which is also the hit area unless a hit-area rectangle is made.
// The button's actions follow its records, then its state sounds.
bool WriteButtonCharacter(swf::SwfWriterBase& w, const CFunMovie& placing, CShapeParent& p,
                          swf::NestedMovieExport& nested, const swf::BodyExportOptions& outer, uint16_t& id) {
    auto* button = dynamic_cast<CShapeButton*>(&p);
    CFunMovie* movie = button ? button->GetMovie() : nullptr;
    id = 0;
    if (!movie) return true;
    auto frame = [movie](int i) { return i < movie->GetKeyFrameCount() ? movie->GetKeyFrame(i) : nullptr; };

    swf::ShapeStateExport how;
    how.version = w.Version();
    how.bitmapContext =
        placing.m_bMainMovie ? swf::BitmapFillContext::ButtonMovie : swf::BitmapFillContext::NestedButton;
    const ButtonStatePlan plan = PlanButtonStates(*button);
    std::vector<swf::ButtonRecord> records;
    if (!StateRecords(w, nested, frame(0), plan.upFrame, how, records) ||
        !StateRecords(w, nested, frame(1), plan.overFrame, how, records) ||
        !StateRecords(w, nested, frame(2), plan.downFrame, how, records))
        return false;
    RectI hit;
    if (plan.hitShape && ButtonHitAreaRect(*button, hit)) {
        const uint16_t hitId = w.NextCharacterId();
        swf::WriteDefineShape3(w, HitAreaShape(hit, hitId));
        uint16_t top = 1;
        for (const swf::ButtonRecord& r : records) top = std::max<uint16_t>(top, static_cast<uint16_t>(r.depth + 1));
        records.push_back({swf::kButtonStateHit, hitId, top, swf::Matrix{}, {}});
    }
    swf::ButtonSound up, over, down;
    if (!StateSound(w, outer.media, button->GetUpSound(), button->GetUpSoundLoops(), up) ||
        !StateSound(w, outer.media, button->GetOverSound(), button->GetOverSoundLoops(), over) ||
        !StateSound(w, outer.media, button->GetDownSound(), button->GetDownSoundLoops(), down))
        return false;
    if (w.Failed()) return false;

    id = w.NextCharacterId();
    const size_t actionOffset = swf::BeginDefineButton2(w, id);
    for (const swf::ButtonRecord& r : records) swf::WriteButtonRecord(w, r);
    swf::EndButtonRecords(w, actionOffset);
    if (outer.buttonActions) {
        if (!outer.buttonActions(w, placing, p)) return false;
    } else {
        swf::WriteEmptyButtonCondition(w, swf::kButtonReleaseCondition);
    }
    w.EndTag();
    if (up.soundId || over.soundId || down.soundId) swf::WriteDefineButtonSound(w, id, up, over, down);
    return !w.Failed();
}

}  // namespace

void AddButtonSwf(swf::NestedMovieExport& nested) { nested.SetCharacterWriter(&kButtonKind, WriteButtonCharacter); }

}  // namespace glim
