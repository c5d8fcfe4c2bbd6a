#pragma once
// The main window as the document sees it while it runs its commands: whether the window is busy
// or playing, its current key frame and scope, and what the window does when the document is
// filled anew, tidies its key frames or shows a test page.

#include "document/doc_frame.h"

#include <string>

namespace glim::editor {

class MainWindowController;

class WindowDocumentFrame : public DocumentFrame {
public:
    explicit WindowDocumentFrame(MainWindowController& frame) : m_Frame(frame) {}

    bool IsBusy() const override;
    bool IsPlaying() const override;
    int GetCurrentFrameIndex() const override;
    int GetSelectionScope() const override;
    StageOriginView GetStageOriginView() const override;
    // What the editor held of the document just replaced goes; the window starts at frame 0.
    void OnDocumentLoaded(CFunDoc& doc, int frameCount) override;
    void OnClipboardCarriedOver() override;
    void HidePaneWindows() override;
    void ReopenPaneWindows() override;
    void OnKeyFramesTidied(CFunMovie& movie) override;
    // The List of Shapes keeps its rows between rebuilds: one may stand for the member replaced.
    void OnMemberReplaced(const ShapeByFrame& old) override;
    // The workspace in the window's scheme colour, the stage in the document's background
    // colour and the document's background image on it.
    void PaintStageBackground(CFunDoc& doc, RasterCanvas& canvas, ColorRef stageColour, ColorRef canvasColour) override;
    void ShowTestPage(CFunDoc& doc, const std::string& page, int width, int height) override;
    void EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode) override;

private:
    MainWindowController& m_Frame;
};

}  // namespace glim::editor
