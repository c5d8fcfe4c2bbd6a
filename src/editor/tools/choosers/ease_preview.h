#pragma once
// The Ease In/Out chooser's previews as test pages: the whole movie, or the two-frame movie the
// chooser stages in the current movie's alternative frames, each exported without the preloader
// from the main movie.

#include <optional>
#include <string>

#include "editor/tools/choosers/ease_chooser.h"

namespace glim::editor {

class EaseTestPageHost : public EasePreviewHost {
public:
    explicit EaseTestPageHost(CFunDoc& doc) : m_Doc(doc) {}

    std::optional<std::string> ExportMovieTest(CShapeParent& shape, int dx, int dy) override;
    std::optional<std::string> ExportAltFramesTest(CFunMovie& movie, int dx, int dy) override;

private:
    std::optional<std::string> ExportFromMainMovie(int dx, int dy);

    CFunDoc& m_Doc;
};

}  // namespace glim::editor
