#pragma once
// What the main window knows of the selection on the current key frame: whether shapes or points
// are selected (kept as flags the commands set and the menus read, and recomputed from the key
// frame when a command asks), and whether the selection's marks are hidden.

namespace glim::editor {

class EditorContext;

class SelectionState {
public:
    explicit SelectionState(const EditorContext& frame) : m_Frame(frame) {}
    SelectionState(const SelectionState&) = delete;
    SelectionState& operator=(const SelectionState&) = delete;

    // Recomputes the two selection flags from the current key frame: the first shape that is
    // selected, or has a selected point, decides.
    bool UpdateSelectionFlags();
    // The flags as the current key frame answers now (the menus' enable tests).
    bool SelectionNow(bool& shapes, bool& points) const;
    bool ShapesSelectedNow() const;
    bool PointsSelectedNow() const;
    bool CurrentFrameHasShapes() const;
    // Back to a new document's: nothing selected, the marks shown.
    void Reset();

    bool m_bShapesSelected = false;
    bool m_bPointsSelected = false;
    // Hide Selection: the view draws no marks of the selected shapes and points.
    bool m_bHideSelection = false;

private:
    const EditorContext& m_Frame;
};

}  // namespace glim::editor
