#pragma once
// The "Motion Path" dialog without a window: the path kind of one shape chosen from a list and
// given to the shape at once, the key frame the preview shows, and the preview itself, drawn into
// a canvas of the preview area's size a moment after the last change. OK keeps the chosen path
// (none for "None"); Cancel gives the shape back the path it had.

#include <functional>
#include <memory>
#include <vector>

#include "geom/geom_types.h"
#include "render/canvas/raster_canvas.h"

namespace glim {
class CFunDoc;
class CKeyFrame;
class CMotionPath;
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

inline constexpr int kMotionPathTemplate = 4704;
inline constexpr const char* kMotionPathCaption = "Motion Path";
inline constexpr const char* kMotionPathHelpTopic = "Context Help\\motionpath.htm";
inline constexpr const char* kSingleFrameObject = "The object must occupy more than a single frame.";

// The kind commands; the other three are the path kinds' own ids (CMotionPath::Kind).
inline constexpr int ID_MOTION_PATH_NONE = 6145;

// The View list: which key frame the preview shows.
inline constexpr const char* kMotionPathViewNames[] = {"first frame", "last frame"};
inline constexpr int kMotionPathViewFirst = 0;
inline constexpr int kMotionPathViewLast = 1;

// The preview waits this long after a change, so that a burst of changes draws once.
inline constexpr int kMotionPathTimerId = 1228;
inline constexpr unsigned kMotionPathTimerMs = 250;

// The drawing view's stage frame: its colour and width.
inline constexpr ColorRef kMotionPathStageColour = 0x99CCCC;
inline constexpr int kMotionPathStageBorder = 1;

struct MotionPathEntry {
    const char* text;
    int command;
};

// Scale of the preview: the movie with a fifth to spare fitted into w x h, never enlarged (and 1
// when the area has no size).
float MotionPathPreviewScale(int width, int height, unsigned movieWidth, unsigned movieHeight);

// Where the preview puts things, in the preview area's pixels.
struct MotionPathPreviewLayout {
    float scale = 1.0f;
    PointI origin;  // the workspace's top-left corner
    RectI stage;    // the stage at the scale, centred in the area
    PointI start;   // the path's ends: the centres of the first and last states' boxes,
    PointI end;     // or their top-left corners when the first state is an instance
};

// The window over the dialog's model.
class MotionPathView {
public:
    virtual ~MotionPathView() = default;
    // The preview was drawn into the model's canvas: the window shows it.
    virtual void PreviewDrawn() = 0;
    // After a kind command: the window shows the list's choice again.
    virtual void UpdateControls() = 0;
};

class CMotionPathDlg {
public:
    CMotionPathDlg(CShapeParent& shape, CFunDoc& doc);
    ~CMotionPathDlg();
    CMotionPathDlg(const CMotionPathDlg&) = delete;
    CMotionPathDlg& operator=(const CMotionPathDlg&) = delete;

    // Finds the shape's first and last key frame, keeps a copy of its path (a shape without one
    // gets "None" while the dialog is open), lists the kinds with the shape's selected, and starts
    // the preview timer.
    void OnInitDialog();

    const std::vector<MotionPathEntry>& Entries() const { return m_Entries; }
    int CurrentIndex() const { return m_nCurrent; }
    int PreviousIndex() const { return m_nPrevious; }
    int FirstKeyFrame() const { return m_nFirstKeyFrame; }
    int LastKeyFrame() const { return m_nLastKeyFrame; }

    // A list entry chosen: its kind command runs. An index outside the list changes nothing.
    void SelectEntry(int index);
    // The kind commands (ID_MOTION_PATH_NONE and the three kinds): the shape gets a new path of
    // the kind and the preview follows. False for any other id.
    bool OnKindCommand(int commandId);

    int View() const { return m_nView; }
    void SelectView(int view);

    // The preview area's size; from the third size on, a new size restarts the preview timer.
    void OnSize(int width, int height);
    int PreviewWidth() const { return m_nPreviewWidth; }
    int PreviewHeight() const { return m_nPreviewHeight; }

    // (Re)starts the preview timer; a host without timers shows "Unable to obtain timer" and the
    // preview waits for the next change.
    void StartTimer();
    bool TimerRunning() const { return m_nTimer != 0; }
    // The timer fired: it stops, and the preview is drawn once.
    void OnTimer();

    // The preview of the chosen kind and view at the preview area's size; nothing while no entry
    // is chosen. Drawn into `Canvas()`, then the window shows it.
    void DrawPreview();
    const RasterCanvas& Canvas() const { return m_Canvas; }
    MotionPathPreviewLayout Layout() const;
    // The key frame the preview shows.
    CKeyFrame* ShownKeyFrame() const;

    // OK: "None" leaves the shape without a path. Cancel (and closing): the shape's path before
    // the dialog comes back. Either stops the timer.
    void OnOK();
    void OnCancel();

    // The window over the dialog; none without one.
    MotionPathView* window = nullptr;

private:
    void KillTimer();

    CShapeParent& m_Shape;
    CFunDoc& m_Doc;
    int m_nFirstKeyFrame = -1;
    int m_nLastKeyFrame = -1;
    ShapeByFrame* m_pFirstState = nullptr;
    ShapeByFrame* m_pLastState = nullptr;
    std::unique_ptr<CMotionPath> m_pBackup;
    bool m_bRestored = false;
    bool m_bOpen = false;  // between OnInitDialog and OK or Cancel
    int m_nView = kMotionPathViewFirst;
    int m_nCurrent = -1;
    int m_nPrevious = -1;
    int m_nPreviewWidth = 0;
    int m_nPreviewHeight = 0;
    int m_nTimer = 0;
    int m_nSizeMessages = 0;
    std::vector<MotionPathEntry> m_Entries;
    RasterCanvas m_Canvas;
};

}  // namespace glim::editor
