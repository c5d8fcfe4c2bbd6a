#pragma once
// The status bar's read-outs while the mouse moves over the stage: the position in movie pixels,
// the selected point's anchor or the selection box with its size and, during a transform, the
// scale and rotation. The window shows the text through its shell.

#include <optional>
#include <string>

#include "geom/point.h"

namespace glim {
struct DrawExtent;
}

namespace glim::editor {

class EditorContext;

class StatusReadouts {
public:
    explicit StatusReadouts(EditorContext& frame) : m_Frame(frame) {}

    // The position read-out of a view point; near a stage edge the movie's size.
    void FormatPositionReadout(int x, int y);
    void FormatSelectionReadout();
    // After the view drew the current key frame: the selection's extent becomes what its
    // selected shapes drew (empty when none drew); while the size read-out is on the status
    // bar shows the selection box, otherwise the position read-out of the last mouse point
    // (but not while a rotate tracker shows its own).
    void KeyFrameDrawn(const DrawExtent& selection);
    // The selection rectangle's left and top in view pixels; false while it is empty.
    bool SelectionTopLeft(float& left, float& top) const {
        left = m_fExtentMinX;
        top = m_fExtentMinY;
        return m_fExtentMinX <= m_fExtentMaxX;
    }
    // The last status text written (two blanks, then the read-out).
    const std::string& StatusText() const { return m_strStatus; }
    // Forgets the selection as last drawn.
    void ResetBoundingBox();
    // Forgets the anchor of a document left.
    void ResetAnchor() {
        m_fReadoutAnchorX = 0.0f;
        m_fReadoutAnchorY = 0.0f;
        m_fReadoutMode = 0.0f;
    }

    // The read-out's anchor and the transform values of the scale read-out.
    float m_fReadoutAnchorX = 0.0f;
    float m_fReadoutAnchorY = 0.0f;
    float m_fReadoutMode = 0.0f;
    float m_fReadoutScaleX = 0.0f;
    float m_fReadoutScaleY = 0.0f;
    float m_fReadoutRotB = 0.0f;
    float m_fReadoutRotC = 0.0f;
    bool m_bShowScaleReadout = false;
    // Where the mouse last moved over the view (view pixels), which a redrawn frame reads out
    // again; unset until the mouse has been over the view.
    std::optional<PointI> m_ptViewMouse;
    // The selection as last drawn (read-out coordinates are taken from these view pixels); empty
    // while the minima lie above the maxima.
    float m_fExtentMinX = 2147483648.0f, m_fExtentMaxX = -2147483648.0f;
    float m_fExtentMinY = 2147483648.0f, m_fExtentMaxY = -2147483648.0f;

private:
    void SetStatusText(const std::string& text);
    std::string SelectionBoxText(bool whileMoving) const;

    EditorContext& m_Frame;
    std::string m_strStatus;
};

}  // namespace glim::editor
