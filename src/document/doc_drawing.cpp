// The document's side of the drawing view: loading what a drawing needs (and
// loading it again after an outside editor changed it), and the workspace and
// stage under the shapes.

#include <algorithm>

#include "base/memory/byte_buffer.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "kinds/media/media_reload.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/skeleton.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/preview_draw.h"

namespace glim {

int CFunDoc::LoadImagesInAllMovies() {
    int loaded = 0;
    WalkMovieTree(GetMainMovie(), [&](CFunMovie& movie) {
        for (const auto& bitmap : movie.m_ShapeBitmaps) {
            if (!bitmap || bitmap->IsLoaded() || bitmap->m_bMissing) continue;
            if (bitmap->Load(this, true, true, false)) ++loaded;
        }
    });
    return loaded;
}

void CFunDoc::PrepareDrawing() {
    if (!m_bFirstDrawDone && GetMainMovie()) {
        // As open and export do: shapes with the button flag are drawn as the button symbols they
        // become. A movie without one keeps its selection.
        m_bFirstDrawDone = true;
        ConvertButtonShapesInMovieTree(*this, GetMainMovieHolder(), *GetMainMovie(), true);
    }
    m_bDrawingPass = true;
    if (!m_Settings.m_strBackgroundImage.empty() && !m_bHasBackgroundImage) LoadBackgroundImage();
    LoadImagesInAllMovies();
    m_bDrawingPass = false;
}

void CFunDoc::DrawStageBackground(RasterCanvas& canvas, int width, int height) {
    canvas.EnsureSize(width, height);
    Frame().PaintStageBackground(*this, canvas, m_Settings.m_clrBackground, m_nCanvasColor);
}

namespace {

// The cells the binding pass needs in one key frame: every shape and every bone, with room for
// the outline marks around them. Empty when no shape of the frame holds a skeleton.
RectI SkeletonExtent(const CKeyFrame& kf) {
    RectI shapes, bones;
    bool anySkeleton = false;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (!s) continue;
        shapes = shapes.Union(s->Bounds());
        const ShapeBones* facet = s->Bones();
        const CSkeleton* k = facet ? facet->GetSkeleton() : nullptr;
        if (!k) continue;
        anySkeleton = true;
        for (int b = 0; b < k->GetBoneStateCount(); ++b)
            if (const ShapeByFrame* bone = k->GetBoneState(b)) bones = bones.Union(bone->Bounds());
    }
    return anySkeleton ? shapes.Union(bones).Inflated(4) : RectI{};
}

// A grid this wide or high is not made: a binding across it would be meaningless anyway.
constexpr int kMostSkeletonGridSide = 8192;

}  // namespace

void CFunDoc::RefreshAllSkeletons() {
    CFunMovie* movie = GetCurrentMovie();
    if (!movie) return;
    app::ByteGrid grid;
    for (int f = 0; f < movie->GetKeyFrameCount(); ++f) {
        CKeyFrame* kf = movie->GetKeyFrame(f);
        if (!kf) continue;
        const RectI extent = SkeletonExtent(*kf);
        if (extent.IsEmpty()) continue;
        const int w = std::min(extent.Width(), kMostSkeletonGridSide);
        const int h = std::min(extent.Height(), kMostSkeletonGridSide);
        draw::FillViewGrid(Kinds(), *kf, grid, w, h, {-extent.left, -extent.top});
    }
}

movieops::MediaReloader& CFunDoc::MediaReloader() {
    if (!m_pMediaReloader) m_pMediaReloader = std::make_unique<MediaFileReloader>(*this);
    return *m_pMediaReloader;
}

}  // namespace glim
