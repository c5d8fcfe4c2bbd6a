#include "editor/tools/choosers/ease_preview.h"

#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "document/web_publish.h"
#include "model/movie/scene.h"

namespace glim::editor {

void EaseTestPageHost::ExportMovieTest(CShapeParent&) { ExportFromMainMovie(); }

// The staged frames are the current movie's alternative frames, which the export reads in that
// movie's stead.
void EaseTestPageHost::ExportAltFramesTest(CFunMovie&) { ExportFromMainMovie(); }

void EaseTestPageHost::ExportFromMainMovie() {
    const int movieWidth = static_cast<int>(m_Doc.m_Settings.m_nMovieWidth);
    const int movieHeight = static_cast<int>(m_Doc.m_Settings.m_nMovieHeight);
    const auto [width, height] = browserSize ? browserSize() : std::pair{movieWidth, movieHeight};
    const auto [dx, dy] = PreviewScrollFor(m_Doc, width, height);
    std::optional<std::filesystem::path> page;
    {
        CurrentSceneGuard guard(m_Doc);
        guard.SelectScene(m_Doc.GetMainMovieHolder());
        page = MakeMovieTestPage(m_Doc, dx, dy);
    }
    if (!page) return;
    m_Doc.m_strTestPagePath = page->string();
    if (onPage) onPage(m_Doc.m_strTestPagePath);
}

}  // namespace glim::editor
