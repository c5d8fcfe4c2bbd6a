#pragma once
// The Ease In/Out chooser's previews as test pages: the whole movie, or the two-frame movie the
// chooser stages in the current movie's alternative frames, each exported without the preloader
// from the main movie and handed on to be shown.

#include <functional>
#include <string>
#include <utility>

#include "editor/tools/choosers/ease_chooser.h"

namespace glim::editor {

class EaseTestPageHost : public EasePreviewHost {
public:
    explicit EaseTestPageHost(CFunDoc& doc) : m_Doc(doc) {}

    // The size of the browser that shows the pages (pixels), asked before each export: a movie
    // larger than it is scrolled to its middle. None: the page is not scrolled.
    std::function<std::pair<int, int>()> browserSize;
    // Each page written, to be shown (its path is also kept in the document).
    std::function<void(const std::string& page)> onPage;

    void ExportMovieTest(CShapeParent& shape) override;
    void ExportAltFramesTest(CFunMovie& movie) override;

private:
    void ExportFromMainMovie();

    CFunDoc& m_Doc;
};

}  // namespace glim::editor
