// The 3D Effects chooser's preview movie: the selected shape alone, with the effect to preview,
// in a movie of one frame that places the effect's clip at the middle of the stage.

#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/swf_effects3d_preview.h"
#include "document/swf_effects.h"
#include "document/web_publish.h"
#include "effects/letter/letter_table.h"
#include "effects/text3d/effect3d.h"
#include "export/web/web_page.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

constexpr int kPreview3dVersion = 6;

// The first selected shape of the key frame, in the frame's order.
ShapeByFrame* FirstSelectedOf(CKeyFrame* kf) {
    if (!kf) return nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->GetShapeParent()) return s;
    return nullptr;
}

// The shape's 3D effects give way to the previewed one until this goes.
class Previewed3dEffect {
public:
    Previewed3dEffect(CShapeParent& shape, std::unique_ptr<CEffect> effect)
        : m_Shape(shape), m_Own(shape.TakeEffects(EffectList::ThreeD)) {
        m_Shape.AddEffect(EffectList::ThreeD, std::move(effect));
    }
    ~Previewed3dEffect() {
        m_Shape.ClearEffects(EffectList::ThreeD);
        for (auto& e : m_Own) m_Shape.AddEffect(EffectList::ThreeD, std::move(e));
    }
    Previewed3dEffect(const Previewed3dEffect&) = delete;
    Previewed3dEffect& operator=(const Previewed3dEffect&) = delete;

private:
    CShapeParent& m_Shape;
    CShapeParent::EffectOwnedList m_Own;
};

}  // namespace

std::optional<std::string> CFunDoc::Export3dEffectTest(const CEffect& effect, int dx, int dy) {
    namespace fs = std::filesystem;
    const fs::path folder = TestFolder(*this);
    const fs::path movie = folder / web::kTestMovieName;
    const fs::path page = folder / web::kTestPageName;
    // A failed preview leaves no earlier movie or page to be shown in its place.
    auto failed = [&] {
        std::error_code ec;
        fs::remove(movie, ec);
        fs::remove(page, ec);
        return std::nullopt;
    };
    ShapeByFrame* state = FirstSelectedOf(GetCurrentKeyFrame());
    std::unique_ptr<CEffect> copy = effect.Clone();
    if (!state || !copy) return failed();
    CShapeParent& shape = *state->GetShapeParent();

    swf::SwfWriter w;
    if (!w.Open(kPreview3dVersion)) return failed();
    const int width = static_cast<int>(m_Settings.m_nMovieWidth), height = static_cast<int>(m_Settings.m_nMovieHeight);
    w.WriteHeader(width, height, swf::Fixed8::FromWhole(static_cast<int>(m_Settings.m_nFrameRate)));
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(m_Settings.m_clrBackground));
    w.SetCharacterIdCounter(0);
    m_nPreloaderFrames = 0;
    m_nBodyExtraFrames = 0;
    {
        Previewed3dEffect previewed(shape, std::move(copy));
        EffectClipExport clips;
        // The generator has said why it stopped.
        if (!clips.Write3dClipOfShape(w, *this, shape, *state)) {
            w.Abort();
            return failed();
        }
        const auto* effect3d = dynamic_cast<const C3dEffect*>(shape.EffectAt(EffectList::ThreeD, 0));
        const std::optional<swf::EffectStandIn> clip = clips.StandInFor(*state);
        if (!effect3d || !clip) {
            w.Abort();
            return failed();
        }
        // The clip's drawing is centred on the workspace's middle, less the stage's corner: the
        // middle of the stage.
        const PointI p = effect3d->GetPlacementPoint(), q = effect3d->GetGenerationOrigin();
        const PointI stage = GetStageOffset();
        const double x = std::trunc(static_cast<double>(p.x - q.x) - stage.x);
        const double y = std::trunc(static_cast<double>(p.y - q.y) - stage.y);
        swf::PlaceObject place;
        place.depth = 1;
        place.characterId = clip->spriteId;
        place.name = "test";
        place.matrix = swf::Matrix::Translate(swf::Twips(static_cast<std::int32_t>(x * 20)),
                                              swf::Twips(static_cast<std::int32_t>(y * 20)));
        swf::WritePlaceObject2(w, place);
        w.WriteShowFrame();
    }
    w.WriteEnd();
    if (w.Failed() || !w.Finish(movie.string())) {
        platform::GetHost().Error(docmsg::kSwfNotCreated);
        return failed();
    }
    web::TestPageValues v;
    v.body = web::TestPageBody::Scroll;
    v.x = dx;
    v.y = dy;
    v.color = m_Settings.m_clrBackground;
    v.width = width;
    v.height = height;
    v.version = kPreview3dVersion;
    v.flashVars = m_Settings.m_strFlashVars;
    if (const app::CFunApp* app = GetApp()) v.markOfTheWeb = app->m_bMarkOfWeb != 0;
    web::CopyRuffle(RufflePlayerFolder(), folder);
    if (!web::WriteTextFile(page, web::TestPage(v))) {
        platform::GetHost().Message(docmsg::kCouldNotCreate);
        return failed();
    }
    m_strTestPagePath = page.string();
    return m_strTestPagePath;
}

void Effect3dPreviewHost::SetBrowserSize(int width, int height) {
    m_nBrowserWidth = width;
    m_nBrowserHeight = height;
}

void Effect3dPreviewHost::ShowMessage(const std::string& text) { platform::GetHost().Message(text); }

void Effect3dPreviewHost::ExportPreview(CShapeParent& shape, EffectList list, bool entireMovie) {
    // Half of how much larger the movie is than the browser; the page scrolls by positive ones.
    const int dx = static_cast<int>((static_cast<double>(m_Doc.m_Settings.m_nMovieWidth) - m_nBrowserWidth) * 0.5);
    const int dy = static_cast<int>((static_cast<double>(m_Doc.m_Settings.m_nMovieHeight) - m_nBrowserHeight) * 0.5);
    std::optional<std::string> page;
    if (entireMovie) {
        if (auto whole = MakeMovieTestPage(m_Doc, dx, dy)) {
            m_Doc.m_strTestPagePath = whole->string();
            page = m_Doc.m_strTestPagePath;
        }
    } else if (list == EffectList::ThreeD) {
        if (const CEffect* effect = shape.EffectAt(EffectList::ThreeD, 0)) page = m_Doc.Export3dEffectTest(*effect, dx, dy);
    }
    if (page && onPage) onPage(*page);
}

void Effect3dPreviewHost::SetModified() { m_Doc.SetModifiedFlag(true); }

std::unique_ptr<CEffect> Effect3dPreviewHost::MakeNoEffect() { return MakeNoTextEffect(); }

}  // namespace glim
