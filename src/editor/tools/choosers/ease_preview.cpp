#include "editor/tools/choosers/ease_preview.h"

#include "document/fun_doc.h"
#include "document/web_publish.h"
#include "model/movie/scene.h"

namespace glim::editor {

std::optional<std::string> EaseTestPageHost::ExportMovieTest(CShapeParent&, int dx, int dy) {
    return ExportFromMainMovie(dx, dy);
}

// The staged frames are the current movie's alternative frames, which the export reads in that
// movie's stead.
std::optional<std::string> EaseTestPageHost::ExportAltFramesTest(CFunMovie&, int dx, int dy) {
    return ExportFromMainMovie(dx, dy);
}

std::optional<std::string> EaseTestPageHost::ExportFromMainMovie(int dx, int dy) {
    std::optional<std::filesystem::path> page;
    {
        CurrentSceneGuard guard(m_Doc);
        guard.SelectScene(m_Doc.GetMainMovieHolder());
        page = MakeMovieTestPage(m_Doc, dx, dy);
    }
    if (!page) return std::nullopt;
    return m_Doc.m_strTestPagePath;
}

}  // namespace glim::editor
