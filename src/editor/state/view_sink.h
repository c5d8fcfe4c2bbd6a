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

// What the view hands the mouse and the keys to: the active transform tracker, else the current
// mouse tool. Points are view pixels; flags are the key-state flags of the event.
class ViewInputTarget {
public:
    virtual ~ViewInputTarget() = default;
    virtual void OnKeyDown(unsigned /*key*/, unsigned /*repeat*/, unsigned /*flags*/) {}
    virtual void OnChar(unsigned /*character*/, unsigned /*repeat*/, unsigned /*flags*/) {}
    virtual void OnButtonDown(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnDoubleClick(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    virtual void OnMouseMove(unsigned /*flags*/, int /*x*/, int /*y*/) {}
    // The cursor the target shows over the view now (a cursor id; 0 leaves it to the tool).
    virtual int CursorId() const { return 0; }
};

}  // namespace glim::editor
