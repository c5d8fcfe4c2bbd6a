#pragma once
// The trackers that turn the selection, or only its gradient or image fill,
// about a centre the user can move, and the one that shifts an image fill
// inside its shapes.

#include <string>

#include "editor/table/command_ids.h"
#include "editor/tools/trackers/transform_tracker.h"

namespace glim::editor {

// The angle of the pointer about the centre, y pointing up: the one-argument
// arctangent, a right angle straight above or below. `previous` when the
// pointer lies on the centre.
double PointerAngle(double dx, double up, double previous);

class RotateTracker : public TransformTracker {
public:
    static constexpr int kId = cmd::ID_ROTATE;
    explicit RotateTracker(EditorContext& owner) : RotateTracker(kId, owner) {}

    void StartAtCentre(const RectI& box, float x, float y) override;
    void Start(const RectI& box) override;
    void Draw(RasterCanvas& canvas) override;
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;

    // 0 idle, 1 rotating, 2 moving the centre.
    int Mode() const { return m_nMode; }
    double CurrentAngle() const { return m_dCurrent; }
    double Sine() const { return m_dSin; }
    double Cosine() const { return m_dCos; }
    RectI CentreSquare() const { return m_CentreSquare; }
    // The last "Rotation:" text shown.
    const std::string& RotationText() const { return m_strRotation; }

protected:
    RotateTracker(int id, EditorContext& owner) : TransformTracker(id, owner) {}
    virtual TransformKind Kind() const { return TransformKind::Rotate; }
    // Whether the tracker acts with the current selection.
    virtual bool Acts() const { return ShapesSelected() || PointsSelected(); }
    // The command runs while the centre moves too (the fill trackers).
    virtual bool CentreMoveApplies() const { return false; }
    virtual bool CarriesCentreMove() const { return false; }
    virtual void PlaceCentre(const RectI& box);
    void BeginRotation(const RectI& box);
    TransformParams Params(float rx, float ry) const;

    RectI m_CentreSquare{};
    int m_nCentreDx = 0, m_nCentreDy = 0;
    int m_nHalfTurnA = 0, m_nHalfTurnB = 0;
    int m_nMode = 0;
    double m_dCurrent = 0.0, m_dStart = 0.0, m_dPrevious = 0.0;
    std::string m_strRotation;
};

class GradientRotateTracker : public RotateTracker {
public:
    static constexpr int kId = cmd::ID_ROTATE_GRADIENT;
    explicit GradientRotateTracker(EditorContext& owner) : RotateTracker(kId, owner) {}
    void SetRelativeCentre(float x, float y) override {
        m_fGradientX = x;
        m_fGradientY = y;
    }

protected:
    TransformKind Kind() const override { return TransformKind::GradientRotate; }
    bool Acts() const override { return ShapesSelected(); }
    bool CentreMoveApplies() const override { return true; }
    bool CarriesCentreMove() const override { return true; }
    void PlaceCentre(const RectI& box) override;

private:
    float m_fGradientX = 0.0f, m_fGradientY = 0.0f;
};

class ImageRotateTracker : public RotateTracker {
public:
    static constexpr int kId = cmd::ID_ROTATE_IMAGE;
    explicit ImageRotateTracker(EditorContext& owner) : RotateTracker(kId, owner) {}

protected:
    TransformKind Kind() const override { return TransformKind::ImageRotate; }
    bool Acts() const override { return ShapesSelected(); }
    bool CentreMoveApplies() const override { return true; }
};

class ImageShiftTracker : public TransformTracker {
public:
    static constexpr int kId = cmd::ID_SHIFT_IMAGE;
    explicit ImageShiftTracker(EditorContext& owner) : TransformTracker(kId, owner) {}
    void Start(const RectI& box) override;
    // The arrow keys shift the fill a pixel per press (Escape does not end this tracker).
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    PointI Shift() const { return PointI{m_nDx, m_nDy}; }
    // The running total of the arrow presses of the gesture.
    PointI NudgeTotal() const { return m_Owner.Input().Gesture().origin; }

private:
    TransformParams Params() const;
    int m_nDx = 0, m_nDy = 0;
};

}  // namespace glim::editor
