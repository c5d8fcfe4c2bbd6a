#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geom/point.h"

namespace glim {

// One point of a path lay-out: stage position and time fraction 0..1.
struct MotionPoint {
    PointF at;
    float t = 0;
};

// A motion path of a shape across the movie. A linear path lays the shape's positions between
// its first and last key frame on the straight line between them, spaced by time.
class CMotionPath {
public:
    static constexpr const char* kClassName = "CMotionPath";
    enum Kind : int { kNone = 0, kLinear = 6141, kQuadratic = 6142, kCubic = 6143 };

    virtual ~CMotionPath();

    int GetKind() const { return m_nKind; }
    bool IsValid() const { return m_nValid == 1; }

    // Every path's progress stays within 0..1.
    virtual int GetTimingFlag() const { return 1; }
    virtual float MapProgress(float t) const;
    virtual void LayOutPoints(MotionPoint* points, int count) const;
    // Name of the kind ("Linear"); empty for no path.
    std::string GetName() const;
    virtual std::unique_ptr<CMotionPath> Clone() const = 0;

protected:
    explicit CMotionPath(int kind) : m_nKind(kind) {}

private:
    int m_nKind;
    int m_nValid = 1;
};

class CNoMotionPath : public CMotionPath {
public:
    CNoMotionPath() : CMotionPath(kNone) {}
    std::unique_ptr<CMotionPath> Clone() const override;
};

class CLinearMotionPath : public CMotionPath {
public:
    static constexpr const char* kClassName = "CLinearMotionPath";
    static constexpr const char* kTag = "$lmp$";
    CLinearMotionPath() : CMotionPath(kLinear) {}
    float MapProgress(float t) const override { return t; }
    void LayOutPoints(MotionPoint* points, int count) const override;
    std::unique_ptr<CMotionPath> Clone() const override;
};

class CQuadraticMotionPath : public CMotionPath {
public:
    CQuadraticMotionPath() : CMotionPath(kQuadratic) {}
    std::unique_ptr<CMotionPath> Clone() const override;
};

class CCubicMotionPath : public CMotionPath {
public:
    CCubicMotionPath() : CMotionPath(kCubic) {}
    std::unique_ptr<CMotionPath> Clone() const override;
};

// Time fractions of the key frames from a shape's first to its last key frame: each key frame
// counts as one frame plus its in-between frames. tweens[i] is the in-between count after key
// frame i; the result has one fraction per key frame, 0 for the first and 1 for the last.
std::vector<float> MotionPathTimeFractions(const std::vector<int>& tweens);

}  // namespace glim
