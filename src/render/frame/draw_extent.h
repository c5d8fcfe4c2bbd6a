#pragma once
// The record a shape's drawing fills with the extent of what it drew.

namespace glim {

struct DrawExtent {
    virtual ~DrawExtent() = default;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool used = false;  // false after Clear: the first widening sets the extent

    void Clear() {
        left = right = top = bottom = 0;
        used = false;
    }
    void Widen(int l, int t, int r, int b) {
        if (!used) {
            left = l, top = t, right = r, bottom = b;
            used = true;
            return;
        }
        if (l < left) left = l;
        if (t < top) top = t;
        if (r > right) right = r;
        if (b > bottom) bottom = b;
    }
};

}  // namespace glim
