// The document's side of the drawing view: loading what a drawing needs (and
// loading it again after an outside editor changed it), and the workspace and
// stage under the shapes.

#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "kinds/media/media_reload.h"
#include "model/movie/fun_movie.h"
#include "render/canvas/raster_canvas.h"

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

movieops::MediaReloader& CFunDoc::MediaReloader() {
    if (!m_pMediaReloader) m_pMediaReloader = std::make_unique<MediaFileReloader>(*this);
    return *m_pMediaReloader;
}

}  // namespace glim
