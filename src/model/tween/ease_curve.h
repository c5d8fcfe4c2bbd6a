#pragma once

#include <memory>
#include <string>
#include <vector>

namespace glim {

// An easing curve: maps the linear fraction of a tween step (0..1) to the fraction used, so a
// motion can accelerate, decelerate, overshoot or bounce. The 31 kinds are fixed; kind 0 is linear.
class EaseCurve {
public:
    static constexpr int kKindCount = 31;
    static constexpr int kFirstNameId = 3658;

    explicit EaseCurve(int kind);

    int GetKind() const { return m_nKind; }
    // String-table id of the display name.
    int GetNameId() const { return m_nNameId; }
    // Points of the preview graph.
    int GetSampleCount() const { return m_nSampleCount; }
    // 1 when every value of the curve lies within 0..1.
    int GetTimingFlag() const;
    // 1 when the progress bends away from a straight line: every kind but linear.
    bool IsCurved() const { return m_nKind != 0; }
    // The curve's value at t.
    double Ease(float t) const;
    // Lower-cased display name ("quadratic ease in").
    std::string GetName() const;
    // The display name as shown in the ease chooser ("Quadratic ease in").
    const char* DisplayName() const;

private:
    int m_nKind;
    int m_nNameId;
    int m_nSampleCount;
};

// The document's list of curves: the 31 kinds in kind order.
std::vector<std::unique_ptr<EaseCurve>> CreateEaseCurves();

// The first curve of the given kind, or null (a kind outside 0..30 has none).
const EaseCurve* FindEaseCurve(const std::vector<std::unique_ptr<EaseCurve>>& curves, int kind);

}  // namespace glim
