#pragma once
// The Numeric Transform window's model: the selection of the current key frame
// moved, scaled or rotated by typed values. Apply changes the current key frame
// at once, as one undo step; the same operation reaches the other key frames of
// the frame scope when it is committed (the next Apply, another operation or
// reference point, or closing the window). The Qt window shows these values
// and calls these operations; tests and scripts drive the model directly.

#include <string>

#include "editor/tools/trackers/transform_commands.h"

namespace glim::editor {

// The topic the Numeric Transform window's help button opens.
inline constexpr const char* kNumericHelpTopic = "Context Help\\numeric.htm";

class EditorContext;

// The values the window exchanges with its controls, as the fields show them.
struct NumericTransformValues {
    bool constrain = true;     // "Constrain proportions"
    bool absoluteAll = false;  // "Absolute all frames"
    bool position = true;
    bool rotate = false;
    bool scale = false;
    int unit = 1;    // 0 "percent", 1 "pixels"
    int at = 0;      // the reference point: upper left, upper right, lower left, lower right, center
    int anchor = 0;  // center, upper left, upper right, lower left, lower right, top, bottom, left, right
    std::string x = "0.0", y = "0.0";
    std::string width = "100.0", height = "100.0";
    std::string angle = "0";
};

// Numbers shown in the fields: one decimal, leading blanks stripped.
std::string FormatNumericField(double value);

// The window over the model's fields.
class NumericTransformWindow {
public:
    virtual ~NumericTransformWindow() = default;
    // The model changed the fields: the window shows them again.
    virtual void FieldsChanged() = 0;
};

class NumericTransformModel {
public:
    enum class Operation { Position, Scale, Rotate };
    // The operation applied to the current key frame and not yet committed.
    enum class Applied { None = 0, Scale = 1, Rotate = 2, MoveShapes = 4, MovePoints = 5 };

    explicit NumericTransformModel(EditorContext& owner);

    // The window opens: a new gesture, the box of the selection, its size and position shown.
    void Init();
    NumericTransformValues& Values() { return m_Values; }
    const NumericTransformValues& Values() const { return m_Values; }

    // Apply: false when a typed value is refused (the message is shown; nothing changes).
    bool Apply();
    // The window closes: the pending operation reaches the other frames.
    void CommitPending() { CommitToOtherFrames(); }

    // A click on the Position, Scale or Rotate box: the three act as one choice.
    void ClickOperation(Operation op);
    void ToggleConstrain();
    void ToggleAbsoluteAll() { m_Values.absoluteAll = !m_Values.absoluteAll; }
    void ChooseUnit(int unit);
    void ChooseAnchor(int anchor);
    void ChooseReferencePoint(int at);
    // A width or height typed: with proportions constrained the other follows.
    void TypeWidth(const std::string& text);
    void TypeHeight(const std::string& text);

    // The controls enabled with each operation.
    bool PositionFieldsEnabled() const { return m_Values.position; }
    bool ScaleFieldsEnabled() const { return m_Values.scale; }
    bool AngleEnabled() const { return m_Values.rotate; }

    Applied LastApplied() const { return m_LastApplied; }
    int ApplyCount() const { return m_nApplyCount; }
    // The selection box (view pixels) the pending operation started from.
    float BoxLeft() const { return m_fLeft; }
    float BoxRight() const { return m_fRight; }
    float BoxTop() const { return m_fTop; }
    float BoxBottom() const { return m_fBottom; }

    // Reads the typed values (a "-0.0" in X, Y or the angle counts as 0); false, with the
    // range message shown, when one lies outside its limits.
    bool ValidateAndUpdate();

    // The window told after the model changed the fields; none without a window.
    NumericTransformWindow* window = nullptr;

private:
    void RefreshBox();
    void ShowSize();
    void ShowPosition();
    void CommitToOtherFrames();
    void ApplyToCurrentFrame();
    // The current key frame's box in view pixels (the points' box when points are selected),
    // each extent below 0.01 widened to 1.
    void ReadBox(float& l, float& r, float& t, float& b) const;
    // A point in view pixels as X and Y show it.
    void ToShown(float vx, float vy, float& sx, float& sy) const;
    // The reference point of a box, view pixels.
    void ReferencePoint(float l, float r, float t, float b, float& x, float& y) const;
    // The command of the chosen operation for the dialog's box; false when none is chosen.
    bool BuildOperation(TransformKind& kind, TransformParams& p, SelectionBox& box, Applied& applied);
    void Uncheck(Operation op);
    void Changed() {
        if (window) window->FieldsChanged();
    }

    EditorContext& m_Owner;
    NumericTransformValues m_Values;
    // The numbers last read from the fields.
    float m_fX = 0.0f, m_fY = 0.0f, m_fWidth = 100.0f, m_fHeight = 100.0f;
    int m_nAngle = 0;
    bool m_bFieldsGuard = false;
    bool m_bChecksGuard = false;
    Applied m_LastApplied = Applied::None;
    // The operation applied to the current key frame, as it was applied: the commit carries
    // exactly this into the other frames, whatever was typed since.
    TransformKind m_PendingKind{};
    TransformParams m_PendingParams;
    SelectionBox m_PendingBox;
    int m_nApplyCount = 0;
    float m_fLeft = 0.0f, m_fRight = 0.0f, m_fTop = 0.0f, m_fBottom = 0.0f;
};

}  // namespace glim::editor
