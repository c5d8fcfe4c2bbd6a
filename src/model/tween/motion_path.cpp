/*
 * Gives motion paths their names and copies, and spaces a shape's positions by time.
 * MotionPathTimeFractions turns in-between counts into fractions, and CLinearMotionPath places
 * points on a straight line by such fractions.
 */
#include "model/tween/motion_path.h"

#include <algorithm>

namespace glim {

CMotionPath::~CMotionPath() { m_nValid = 0; }

float CMotionPath::MapProgress(float) const { return 0.0f; }

void CMotionPath::LayOutPoints(MotionPoint*, int) const {}

std::string CMotionPath::GetName() const {
    switch (m_nKind) {
        case kLinear:
            return "Linear";
        case kQuadratic:
            return "Quadratic";
        case kCubic:
            return "Cubic";
        default:
            return {};
    }
}

std::unique_ptr<CMotionPath> CNoMotionPath::Clone() const { return std::make_unique<CNoMotionPath>(); }

std::unique_ptr<CMotionPath> CQuadraticMotionPath::Clone() const { return std::make_unique<CQuadraticMotionPath>(); }

std::unique_ptr<CMotionPath> CCubicMotionPath::Clone() const { return std::make_unique<CCubicMotionPath>(); }

std::unique_ptr<CMotionPath> CLinearMotionPath::Clone() const { return std::make_unique<CLinearMotionPath>(); }

// Each point's t must be set beforehand; the first and last points are read but not moved. From
// (0, 0) to (100, 40), a point with t = 0.25 lands on (25, 10). Fewer than three points leave none
// to place.
void CLinearMotionPath::LayOutPoints(MotionPoint* points, int count) const {
    if (!points || count < 3) return;
    const MotionPoint first = points[0];
    const MotionPoint last = points[count - 1];
    for (int i = 1; i < count - 1; ++i) {
        points[i].at.x = first.at.x + (last.at.x - first.at.x) * points[i].t;
        points[i].at.y = first.at.y + (last.at.y - first.at.y) * points[i].t;
    }
}

std::vector<float> MotionPathTimeFractions(const std::vector<int>& tweens) {
    std::vector<float> out(tweens.size(), 0.0f);
    if (tweens.size() < 2) return out;
    std::vector<long long> at(tweens.size(), 0);
    // Counts {3, 1, 5} put the key frames at frames 0, 4 and 6, giving 0, 0.667 and 1. The last
    // count is unused and a negative one counts as 0. Two or more entries make the total at least
    // 1, so the division is sound.
    for (size_t i = 1; i < tweens.size(); ++i) at[i] = at[i - 1] + 1 + std::max(0, tweens[i - 1]);
    const double total = static_cast<double>(at.back());
    for (size_t i = 0; i < tweens.size(); ++i) out[i] = static_cast<float>(at[i] / total);
    out.back() = 1.0f;
    return out;
}

}  // namespace glim
