// The status bar's read-outs while the mouse moves over the stage.

#include "editor/state/status_readouts.h"

#include "base/text/numbers.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "render/frame/draw_extent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace glim::editor {

namespace {

inline constexpr const char* kMovieFrame = "Movie Frame:";
inline constexpr const char* kMouse = "Mouse: (";
inline constexpr const char* kSelection = "  Selection: (";
inline constexpr const char* kScaleRot = "Scale/Rot";

// A number in a fixed layout, leading blanks trimmed.
std::string Trimmed(std::string text) {
    // A text of blanks only comes back empty: find_first_not_of then gives npos, and erase removes
    // everything.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The format pads to six columns and keeps one decimal, so 12.34 becomes "  12.3" and leaves here
// as "12.3".
std::string Fixed1(double v) { return Trimmed(platform::FormatPrintf("%#6.1f", v)); }

// Left and top belong to the rectangle, right and bottom do not.
bool InRect(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

void StatusReadouts::SetStatusText(const std::string& text) {
    // The text is kept before the shell is looked up, so StatusText() is current even when no
    // window is attached.
    m_strStatus = text;
    if (m_Frame.windowShell) m_Frame.windowShell->ShowStatusText(text);
}

void StatusReadouts::ResetBoundingBox() {
    // Minima above maxima are the mark of an empty extent that the read-outs and SelectionTopLeft
    // test for, so both pairs are reset together.
    m_fExtentMinX = m_fExtentMinY = 2147483648.0f;
    m_fExtentMaxX = m_fExtentMaxY = -2147483648.0f;
}

void StatusReadouts::FormatPositionReadout(int x, int y) {
    const CFunDoc* doc = m_Frame.Document();
    // The last text stays on the bar while a preview plays or no document is open.
    if (m_Frame.Preview().IsPlaying() || !doc) return;
    const StagePlacement s = m_Frame.Stage().CurrentPlacement();
    // Near a stage edge the read-out names the movie's size.
    if (InRect(x, y, s.left, s.top - 2, s.right, s.top + 2) ||
        InRect(x, y, s.left, s.bottom - 2, s.right, s.bottom + 2) ||
        InRect(x, y, s.left - 2, s.top, s.left + 2, s.bottom) ||
        InRect(x, y, s.right - 2, s.top, s.right + 2, s.bottom)) {
        // Each strip runs from two pixels before its edge to one pixel past it: with s.top at 50,
        // y from 48 to 51 matches.
        SetStatusText(std::string("  ") + kMovieFrame + " " + platform::FormatInt(doc->m_Settings.m_nMovieWidth) +
                      " x " + platform::FormatInt(doc->m_Settings.m_nMovieHeight));
        return;
    }
    // A point this far out leaves the previous text standing.
    if (std::abs(x) > 100000 || std::abs(y) > 100000) return;
    const PointI origin = m_Frame.Stage().ReadoutOrigin();
    const float zoom = m_Frame.Stage().Zoom();
    // View pixels become movie pixels by taking off the origin and dividing by the zoom: x 151
    // with origin 100 and zoom 2 gives 25.5.
    const double rx = (x - origin.x) / static_cast<double>(zoom);
    const double ry = (y - origin.y) / static_cast<double>(zoom);
    const auto coordinate = [&](double v) {
        // Up to zoom 1 a view pixel covers at least one movie pixel, so a decimal would add
        // nothing. The cast cuts toward zero: -1.3 reads as -1.
        return zoom > 1.0f ? Fixed1(v) : platform::FormatInt(static_cast<int>(v));
    };
    std::string text = std::string("  ") + kMouse + coordinate(rx) + ", " + coordinate(ry) + ")";
    // Testing x alone is enough here because ResetBoundingBox and KeyFrameDrawn set both axes
    // together.
    const bool emptyExtent = m_fExtentMinX > m_fExtentMaxX;
    if (emptyExtent) {
        // The anchor stands in for the box only while nothing selected was drawn. It is held in
        // view pixels too, hence the same origin and zoom conversion.
        if (m_fReadoutMode == 1.0f &&
            (IsPointEditingTool(m_Frame.m_Tools.currentTool) || m_Frame.Selection().m_bPointsSelected))
            text += std::string(kSelection) + Fixed1((m_fReadoutAnchorX - origin.x) / zoom) + ", " +
                    Fixed1((m_fReadoutAnchorY - origin.y) / zoom) + ")";
    } else {
        text += SelectionBoxText(true);
    }
    SetStatusText(text);
}

void StatusReadouts::FormatSelectionReadout() {
    // An empty extent blanks the status text instead of leaving an outdated box on it.
    SetStatusText(m_fExtentMinX > m_fExtentMaxX ? std::string() : SelectionBoxText(false));
}

void StatusReadouts::KeyFrameDrawn(const DrawExtent& selection) {
    // Resetting first leaves the extent empty when no selected shape was drawn.
    ResetBoundingBox();
    if (selection.used) {
        m_fExtentMinX = static_cast<float>(selection.left);
        m_fExtentMaxX = static_cast<float>(selection.right);
        m_fExtentMinY = static_cast<float>(selection.top);
        m_fExtentMaxY = static_cast<float>(selection.bottom);
    }
    // The extent has to be updated before this point, since both read-outs below format it.
    if (m_bShowScaleReadout) {
        FormatSelectionReadout();
        return;
    }
    // The rotate trackers write a read-out of their own while they are active.
    const int tracker = m_Frame.m_Tools.currentTracker;
    if (tracker == cmd::ID_ROTATE || tracker == cmd::ID_ROTATE_IMAGE || tracker == cmd::ID_ROTATE_GRADIENT) return;
    if (m_ptViewMouse) FormatPositionReadout(m_ptViewMouse->x, m_ptViewMouse->y);
}

std::string StatusReadouts::SelectionBoxText(bool whileMoving) const {
    const PointI origin = m_Frame.Stage().ReadoutOrigin();
    const float zoom = m_Frame.Stage().Zoom();
    const auto rx = [&](float v) { return Fixed1((v - origin.x) / zoom); };
    const auto ry = [&](float v) { return Fixed1((v - origin.y) / zoom); };
    // With origin 100 and zoom 2, an extent from 120 to 180 reads 10.0 to 40.0 and W=30.0. The
    // size needs no origin because it cancels out in the difference.
    std::string text = std::string(kSelection) + rx(m_fExtentMinX) + ", " + ry(m_fExtentMinY) + ")" + " x (" +
                       rx(m_fExtentMaxX) + ", " + ry(m_fExtentMaxY) + ")" +
                       "  W=" + Fixed1((m_fExtentMaxX - m_fExtentMinX) / zoom) +
                       ",  H=" + Fixed1((m_fExtentMaxY - m_fExtentMinY) / zoom);
    if (!m_bShowScaleReadout) return text;
    text += std::string("  ") + kScaleRot + ":";
    const std::pair<const char*, float> values[] = {
        {"Sx", m_fReadoutScaleX}, {"Sy", m_fReadoutScaleY}, {"Rb", m_fReadoutRotB}, {"Rc", m_fReadoutRotC}};
    for (const auto& [name, value] : values) {
        std::string number = Trimmed(whileMoving ? platform::FormatPrintf("%#6.2f", static_cast<double>(value))
                                                 : platform::FormatPrintf("%#6.1f", static_cast<double>(value)));
        // While moving, a leading "0." is written as "." to keep the line short.
        const std::size_t at = number.rfind("0.", number[0] == '-' ? 1 : 0);
        // The search may only match at the start or just after a minus sign: "0.50" becomes ".50"
        // and "-0.50" becomes "-.50", while "10.00" keeps its zero.
        if (whileMoving && at == (number[0] == '-' ? 1u : 0u)) number.erase(at, 1);
        text += std::string(" ") + name + "=" + number;
    }
    return text;
}

}  // namespace glim::editor
