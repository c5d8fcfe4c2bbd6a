#pragma once
// "Ease In/Out" without a window: the 31 easing kinds of the tween that starts at one shape's
// state in the current key frame. Choosing a kind sets it on the state at once (so that the
// curve and the preview show it); whatever ends the chooser, every state of the shape gets back
// the kind it had when the chooser opened, and the caller applies the chosen kind for real.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/dialogs/preview_pane.h"
#include "geom/point.h"
#include "geom/rect.h"

namespace glim {
class DeviceContext;
struct FontRequest;
class CFunDoc;
class CFunMovie;
class CShapeParent;
class EaseCurve;
class ShapeByFrame;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

struct EaseRow {
    int commandId;  // also the row text's string id; command 3658 + k sets kind k
    int kind;
    const char* text;
};
// The rows in display order (the overshooting kinds come before the elastic ones).
const std::array<EaseRow, 31>& EaseRows();
// The row showing `kind`; -1 for none.
int EaseRowOfKind(int kind);
inline constexpr const char* kEaseNote = "* Requires many tweens for proper behavior";
inline constexpr const char* kEaseHelpTopic = "Context Help\\easing.htm";

// The curve box's graph: a plot of ten by ten cells with the percentage labels left of it and
// "Tweens" under it, and the curve's samples from the bottom-left (0) to the top-right (1).
struct EaseCurvePlot {
    int x0 = 0, y0 = 0;  // the plot's top-left
    int dx = 0, dy = 0;  // one cell
    int Width() const { return 10 * dx; }
    int Height() const { return 10 * dy; }
    std::vector<PointI> samples;  // rounded to whole pixels
};
inline constexpr const char* kEaseCaption = "Tweens";
inline constexpr const char* kEaseWidestLabel = "100%";
// The graph of `curve` in a box of `client` whose widest label ("100%") is `labelWidth` wide.
EaseCurvePlot LayOutEaseCurve(const EaseCurve& curve, const RectI& client, int labelWidth);
// Draws the graph into the curve box's canvas: white, the grey grid with its labels and caption
// in `labelFont`, the curve in red.
void DrawEaseCurvePreview(DeviceContext& dc, const EaseCurve& curve, const RectI& client, const FontRequest& labelFont);

// The export of a preview, its page scrolled by (dx, dy): the whole movie with the shape, or the
// movie's alternative frames (the two-frame test movie the chooser builds for the time of the
// call). Each gives the page written; none when the export failed.
class EasePreviewHost {
public:
    virtual ~EasePreviewHost() = default;
    virtual std::optional<std::string> ExportMovieTest(CShapeParent& shape, int dx, int dy) = 0;
    virtual std::optional<std::string> ExportAltFramesTest(CFunMovie& movie, int dx, int dy) = 0;
};

class EaseChooser {
public:
    // `target` is the shape's state in key frame `currentFrame` of the document's current movie;
    // "Preview all" starts from the application's setting.
    EaseChooser(ShapeByFrame& target, CFunDoc& doc, app::CFunApp& app, int currentFrame);
    ~EaseChooser();
    EaseChooser(const EaseChooser&) = delete;
    EaseChooser& operator=(const EaseChooser&) = delete;

    // Keeps every state's kind, and selects the row of the target's kind.
    void Open();
    int CurrentRow() const { return m_nCurrent; }
    int ChosenKind() const { return m_nChosenKind; }
    const app::CFunApp& App() const { return m_App; }

    // The user picks row i: its kind is set on the target. True when a preview should follow.
    bool SelectRow(int row);
    // Sets the kind on the target and makes it the chosen kind.
    void SetEaseKind(int kind);
    // The target's kind while a row is selected (it also becomes the chosen kind); else 0.
    int GetSelectedKind();
    // The document's curve of the selected kind, which the curve box draws; null for none.
    const EaseCurve* CurveToDraw();

    // The preview: every state of the shape that is selected takes the selected kind, and the
    // host exports it (nothing is exported without a host). Nothing happens while one runs.
    void Preview();
    void SetPreviewHost(EasePreviewHost* host) { m_pHost = host; }
    bool PreviewAll() const { return m_bPreviewAll; }
    // The box: the setting follows it.
    void SetPreviewAll(bool on);
    bool IsBusy() const { return m_Pane.IsBusy(); }

    // The pane's commands: preview (837), Replay (1596) and Preview all (1748); the commands the
    // pane's timers post go to `post` (run at once without one).
    void Command(int id);
    std::function<void(int)> post;
    // The window's side of the pane; fill it before the first preview.
    PreviewPaneHost& PaneHost() { return m_PaneHost; }
    PreviewPane& Pane() { return m_Pane; }

    // OK and Cancel both put every state's kind back; false while a preview runs (the dialog
    // stays open). The chosen kind stays readable.
    bool End();

private:
    std::vector<ShapeByFrame*> StatesOfShape() const;
    void RestoreEasings();
    std::optional<std::string> PreviewAltFrames(CFunMovie& movie, int dx, int dy);

    std::optional<std::string> Export(int dx, int dy);

    ShapeByFrame& m_Target;
    CFunDoc& m_Doc;
    app::CFunApp& m_App;
    int m_nCurrentFrame;
    bool m_bPreviewAll;
    EasePreviewHost* m_pHost = nullptr;
    int m_nCurrent = -1;
    int m_nPrevious = -1;
    int m_nChosenKind = 0;
    std::vector<std::pair<ShapeByFrame*, std::uint32_t>> m_Saved;
    PreviewPaneHost m_PaneHost;
    PreviewPane m_Pane;
};

}  // namespace glim::editor
