#pragma once
// The window as the preview commands see it: the controller's playing and bones states, and the
// Play window (or the user's browser) that shows a page. The Play menu's commands and the web
// page windows that test a page use it.

#include <string>

#include "base/system/page_server.h"
#include "editor/commands/preview_commands.h"

namespace glim::editor {

class EditorContext;
class PlayPageCommands;

class FramePlayShell : public PlayShell {
public:
    // `server`, when given, serves the pages the user's browser opens.
    FramePlayShell(EditorContext& frame, const PlayPageCommands& group, platform::PageServer* server = nullptr)
        : m_Frame(frame), m_Group(group), m_pServer(server) {}
    bool IsPlaying() const override;
    bool IsPlayingOnceOrLooping() const override;
    bool InBonesMode() const override;
    void EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode) override;
    void ShowPlayWindow(const std::string& page, int width, int height, const std::string& caption) override;
    // Over the local server when it can listen; the file itself otherwise.
    std::string PageAddress(const std::string& page) override;

private:
    EditorContext& m_Frame;
    const PlayPageCommands& m_Group;
    platform::PageServer* m_pServer;
};

}  // namespace glim::editor
