// The 3D Effects chooser's preview movie: the selected shape alone, with the effect to preview,
// in a movie of one frame that places the effect's clip at the middle of the stage.

#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/swf_effects.h"
#include "document/swf_effects3d_preview.h"
#include "document/test_movies.h"
#include "document/web_publish.h"
#include "effects/letter/letter_table.h"
#include "effects/text3d/effect3d.h"
#include "export/swf/test_movie.h"
#include "export/web/web_page.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

constexpr int kPreview3dVersion = 6;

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
    const TestMovieFiles files(*this);
    const auto failed = [&files] { return files.Remove(); };
    ShapeByFrame* state = FirstSelectedShapeOf(GetCurrentKeyFrame());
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
        // middle of the stage. The test frame places it at half of what it is given.
        const PointI p = effect3d->GetPlacementPoint(), q = effect3d->GetGenerationOrigin();
        const PointI stage = GetStageOffset();
        const int x = static_cast<int>(std::trunc((static_cast<double>(p.x - q.x) - stage.x) * 2));
        const int y = static_cast<int>(std::trunc((static_cast<double>(p.y - q.y) - stage.y) * 2));
        swf::WriteTestShapeFrame(w, clip->spriteId, x, y);
    }
    w.WriteEnd();
    if (w.Failed() || !w.Finish(files.movie.string())) {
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
    std::optional<std::string> page = WriteTestMoviePage(*this, files, v);
    if (page) m_strTestPagePath = *page;
    return page;
}

void Effect3dPreviewHost::ShowMessage(const std::string& text) { platform::GetHost().Message(text); }

std::optional<std::string> Effect3dPreviewHost::ExportPreview(CShapeParent& shape, EffectList list, bool entireMovie,
                                                              int dx, int dy) {
    if (entireMovie) {
        // The whole movie, the previewed shape marked in it.
        if (MakeShapeTestMovie(m_Doc, shape, dx, dy)) return m_Doc.m_strTestPagePath;
        return std::nullopt;
    }
    if (list == EffectList::ThreeD) {
        const CEffect* effect = shape.EffectAt(EffectList::ThreeD, 0);
        return effect ? m_Doc.Export3dEffectTest(*effect, dx, dy) : std::nullopt;
    }
    // "No effect": the shape with the placeholder letter effect, as the text stands.
    return MakeMotionScriptTestMovie(m_Doc, shape.EffectAt(EffectList::MotionScripts, 0), dx, dy);
}

void Effect3dPreviewHost::SetModified() { m_Doc.SetModifiedFlag(true); }

std::unique_ptr<CEffect> Effect3dPreviewHost::MakeNoEffect() { return MakeNoTextEffect(); }

}  // namespace glim
