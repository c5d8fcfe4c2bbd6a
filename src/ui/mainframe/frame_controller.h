#pragma once
// The main window's state and command table without any toolkit: the current key frame, the
// stage placement (pan origin and zoom), the playback flags the document and the view read, and
// the command routing to the document. The Qt main window maps its actions to these ids and
// forwards them here; the drawing view asks here what to draw and whom to give the mouse.

#include "document/doc_frame.h"

#include <functional>
#include <string>

namespace glim {
class CFunDoc;
class CKeyFrame;
} // namespace glim

namespace glim::ui {

// Command ids of the main window.
inline constexpr int ID_FILE_EXIT = 57665;         // "E&xit"
inline constexpr int ID_FIRST_KEY_FRAME = 111;     // "First Key Frame"
inline constexpr int ID_LAST_KEY_FRAME = 112;      // "Last Key Frame"
// The navigation slider's one-step moves; the slider sends no command of its own, so these ids
// are the window's, chosen apart from every other command id.
inline constexpr int ID_PREVIOUS_KEY_FRAME = 48896;
inline constexpr int ID_NEXT_KEY_FRAME = 48897;
inline constexpr int ID_ZOOM_NONE = 110;           // Options/"No Zoom"

// The workspace the stage is placed in, in unzoomed pixels.
inline constexpr int kWorkspaceWidth = 609;
inline constexpr int kWorkspaceHeight = 406;

// Where the stage lies for a movie size, a pan origin (the workspace's top-left corner in view
// pixels) and a zoom factor.
struct StagePlacement {
    // The stage rectangle in view pixels (right and bottom exclusive).
    int left = 0, top = 0, right = 0, bottom = 0;
    // The stage's top-left corner in the unzoomed workspace: the SWF export places the main
    // movie's shapes relative to it.
    int stagePixelsX = 0, stagePixelsY = 0;
    // Stage size at the zoom rounded to a whole factor (printing and the status texts).
    int stageWidth = 0, stageHeight = 0;
};
StagePlacement PlaceStage(unsigned movieWidth, unsigned movieHeight, int originX, int originY, float zoom);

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
};

class FrameController : public DocumentFrame {
public:
    FrameController();
    ~FrameController() override;

    // The one document; the controller becomes its frame.
    void SetDocument(CFunDoc* doc);
    CFunDoc* GetDocument() const { return m_pDoc; }

    // ---- DocumentFrame ----
    bool IsBusy() const override { return m_bBusy; }
    bool IsPlaying() const override { return m_bPlaying; }
    int GetCurrentFrameIndex() const override { return m_nCurrentFrame; }
    int GetSelectionScope() const override { return m_nFrameScope; }
    void GetStageOffset(int& x, int& y) const override;
    void OnDocumentLoaded(CFunDoc& doc, int frameCount) override;
    void OnKeyFramesTidied(CFunMovie& movie) override;

    // ---- commands ----
    // Runs a command; false when the id is not one of the window's or it did nothing.
    bool RunCommand(int commandId);
    bool IsCommandEnabled(int commandId) const;

    // ---- key frames ----
    int KeyFrameCount() const;
    // Makes key frame index current, clamped to the movie's key frames.
    void GoToKeyFrame(int index);
    CKeyFrame* CurrentKeyFrame() const;

    // ---- stage placement ----
    float Zoom() const { return m_fZoom; }
    // Zoom factors are kept within 1/16 .. 32.
    void SetZoom(float zoom);
    // The view's pan: how far the workspace is scrolled from its centred place, in view pixels.
    int ScrollX() const { return m_nScrollX; }
    int ScrollY() const { return m_nScrollY; }
    void ScrollBy(int dx, int dy);
    void SetScroll(int x, int y);
    // The workspace's top-left corner in a view of the given size: centred, then scrolled.
    void WorkspaceOrigin(int viewWidth, int viewHeight, int& x, int& y) const;
    StagePlacement Stage(int viewWidth, int viewHeight) const;

    // ---- playback flags (the preview sets them) ----
    bool m_bPlaying = false;
    bool m_bPlayOnce = false;
    bool m_bPlayLoop = false;
    bool m_bSingleStep = false;
    bool m_bBusy = false;
    // Set by a drawing tool between button down and up.
    bool m_bMouseDrag = false;

    // ---- the editing objects the view routes input to (later tools install them) ----
    ViewInputTarget* m_pTracker = nullptr;
    ViewInputTarget* m_pTool = nullptr;
    ViewInputTarget* CurrentInputTarget() const { return m_pTracker ? m_pTracker : m_pTool; }

    // ---- title ----
    // "<document name>[*] - Glimmerstride": the "[*]" is where the window shows its modified mark.
    std::string TitleTemplate() const;
    bool DocumentModified() const;

    // Called after anything that changes what the window shows (frame, document, zoom).
    std::function<void()> onChanged;

private:
    void Changed();

    CFunDoc* m_pDoc = nullptr;
    int m_nCurrentFrame = 0;
    int m_nFrameScope = 0;
    float m_fZoom = 1.0f;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
};

} // namespace glim::ui
