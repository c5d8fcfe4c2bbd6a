/*
 * Loads a bitmap for tracing, centres it and blends it into the view, and reloads pictures whose
 * files have changed. Loading fills the document's trace bitmap, palette, canvas, size and
 * position, and sets the shown flag that drawing tests. The menu commands first end any open edit
 * and give up during playback, while LoadTraceImage itself makes no such check.
 */
#include "document/trace_image.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/host/host.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "formats/image/dib_file.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_files.h"
#include "kinds/media/media_reload.h"
#include "model/movie/fun_movie.h"

namespace glim {

namespace {

// The canvas, size and position keep their old values here; the cleared flag and null bitmap stop
// DrawTraceImage from using them.
void DropTraceImage(CFunDoc& doc) {
    doc.m_pTraceBitmap.reset();
    doc.m_TracePalette.clear();
    doc.m_bTraceImageShown = 0;
}

// Commands change nothing while the movie plays; otherwise the window's edit ends first.
bool BeginTraceCommand(CFunDoc& doc) {
    if (doc.Frame().IsPlaying()) return false;
    doc.Frame().EndEditsDiscardingFrameUndo(true, true);
    return true;
}

}  // namespace

bool DisplayTraceImage(CFunDoc& doc) {
    if (!BeginTraceCommand(doc)) return false;
    platform::FilePrompt prompt;
    prompt.filter = kTraceImageFilter;
    prompt.defaultExt = "bmp";
    const std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (!path) return false;
    return LoadTraceImage(doc, *path);
}

bool LoadTraceImage(CFunDoc& doc, const std::string& path) {
    DropTraceImage(doc);
    auto bitmap = std::make_unique<Bitmap32>();
    std::vector<std::uint32_t> palette;
    // The canvas takes its size from the decoded bitmap, so the file must be read first. A canvas
    // that cannot be created counts as a failed load.
    const bool loaded =
        LoadDibFromFile(path, *bitmap, &palette, false) && doc.m_TraceCanvas.Create(bitmap->width, bitmap->height);
    doc.m_bTraceImageShown = loaded ? 1 : 0;
    if (loaded) {
        doc.m_nTraceWidth = bitmap->width;
        doc.m_nTraceHeight = bitmap->height;
        // Must come before the bitmap is moved into the document below, which leaves the local
        // pointer null.
        doc.m_TraceCanvas.LoadBitmap(*bitmap);
        // A 409 x 206 image lands at (100, 100); one 800 wide would give -95, which is raised to
        // 0.
        doc.m_nTraceLeft = std::max(0, (kTraceAreaWidth - bitmap->width) / 2);
        doc.m_nTraceTop = std::max(0, (kTraceAreaHeight - bitmap->height) / 2);
        doc.m_pTraceBitmap = std::move(bitmap);
        doc.m_TracePalette = std::move(palette);
    }
    // Needed after a failed load too, because the previous image is already gone.
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW);
    return loaded;
}

void ClearTraceImage(CFunDoc& doc) {
    if (!BeginTraceCommand(doc)) return;
    DropTraceImage(doc);
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW);
}

TraceCommandState TraceImageCommandState(const CFunDoc& doc, int command) {
    TraceCommandState state;
    state.enabled = !doc.Frame().IsPlaying() && !doc.Frame().IsBusy() && !doc.IsMovieFlagSet();
    if (command == ID_CLEAR_TRACE_IMAGE) state.enabled = state.enabled && doc.m_pTraceBitmap != nullptr;
    if (command == ID_DISPLAY_TRACE_IMAGE) state.checked = doc.m_bTraceImageShown != 0;
    return state;
}

void CFunDoc::DrawTraceImage(RasterCanvas& target, PointI origin) const {
    if (!m_bTraceImageShown || !m_pTraceBitmap) return;
    const float z = Frame().GetZoom();
    int x = origin.x + m_nTraceLeft, y = origin.y + m_nTraceTop;
    // Zoom scales the image's offset but not the origin: at zoom 2, a left of 100 with origin 10
    // gives 210.
    if (z != 1.0f) {
        x = static_cast<int>(std::lround(z * m_nTraceLeft)) + origin.x;
        y = static_cast<int>(std::lround(z * m_nTraceTop)) + origin.y;
    }
    // A movie clip or button edited in place has its stage shifted in the view.
    if (GetCurrentMovie() && GetCurrentMovie() != GetMainMovie()) {
        // This offset is subtracted after the scaling and is not multiplied by the zoom.
        const DocumentFrame::StageOriginView view = Frame().GetStageOriginView();
        x -= view.offset.x;
        y -= view.offset.y;
    }
    target.BlendFrom(m_TraceCanvas, x, y, z, 127);
}

void CFunDoc::ReloadChangedImages() {
    // Each file is looked at against the time it was last loaded, so a picture changed once is
    // loaded again once, not at every resize.
    if (CFunMovie* movie = GetCurrentMovie()) movieops::ReloadChangedBitmaps(*movie, MediaReloader());
    // A background image whose file changed and no longer loads is dropped with its setting.
    if (m_bHasBackgroundImage && !m_Settings.m_strBackgroundImage.empty() &&
        MediaFileChange(MakeFullPath(m_Settings.m_strBackgroundImage), m_ImageTime, m_BackgroundWriteTime) ==
            FileChange::Changed)
        LoadBackgroundImage();
}

// Unlike ReloadChangedImages, this covers the whole movie tree and leaves the background image
// alone; the result sums the counts of the movies walked.
int CFunDoc::ReloadChangedBitmapsOfAllMovies() {
    int reloaded = 0;
    WalkMovieTree(GetMainMovie(),
                  [&](CFunMovie& movie) { reloaded += movieops::ReloadChangedBitmaps(movie, MediaReloader()); });
    return reloaded;
}

}  // namespace glim
