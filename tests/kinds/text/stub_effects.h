#pragma once
// Stand-in effects for the text tests: each does one thing to every frame.

#include "model/effect/effect.h"

namespace glim::test {

// An expand that doubles the size; a fade that hides the shape.
class Doubling : public CEffect {
public:
    bool IsExpand() const override { return true; }
    void ApplyScaleFactor(int, int, int, int, float* zoom) override { *zoom *= 2.0f; }
};
class Hiding : public CEffect {
public:
    bool IsFadeOut() const override { return true; }
    void ApplyColorFade(int, int, int, int, int* body, int*) override { *body = 255; }
};
// A quarter turn: x goes to y and y to -x.
class QuarterTurn : public CEffect {
public:
    bool IsSpinRotate() const override { return true; }
    bool IsRotate() const override { return true; }
    int ScaleXFactor(int, int, int, int, float* v) override { return *v = 0.0f, 1; }
    int ScaleYFactor(int, int, int, int, float* v) override { return *v = 0.0f, 1; }
    int RotateSkew0Factor(int, int, int, int, float* v) override { return *v = 1.0f, 1; }
    int RotateSkew1Factor(int, int, int, int, float* v) override { return *v = -1.0f, 1; }
};
class LetterScript : public CEffect {
public:
    bool IsTextEffect() const override { return true; }
};

}  // namespace glim::test
