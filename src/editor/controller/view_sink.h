#pragma once
// The drawing view as the editor knows it. The view registers with its frame controller when it
// is set up (MainWindowController::SetView) and unregisters as it goes; the controller's play loop
// draws the pictures of a preview into it. Nothing below the editor names a view.

#include "editor/playback/preview_playback.h"

namespace glim::editor {

class ViewSink : public PlaybackSource {
public:
    ~ViewSink() override = default;
};

}  // namespace glim::editor
