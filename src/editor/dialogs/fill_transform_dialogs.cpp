/*
 * Reads the fields of the rotate, scale and translate fill dialogs and applies the result to the
 * fill being edited. The Read functions check the text and give numbers; RotateFill, ScaleFill and
 * TranslateFill then change the fill's matrix in place. FillMatrixOf hides where a gradient and a
 * bitmap keep their matrix, so the arithmetic is written once, and a solid fill passes through
 * unchanged. Each change builds on the present matrix, so repeated calls add up.
 */
#include "editor/dialogs/fill_transform_dialogs.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "base/text/numbers.h"

namespace glim::editor {

// Matches by prefix and the first hit wins, so an item may carry more text after the angle. An
// empty angle matches the first item.
int RotateFillIndex(const std::string& angle) {
    int index = 0;
    for (const char* item : kRotateFillAngles) {
        if (std::string_view(item).starts_with(angle)) return index;
        ++index;
    }
    return -1;
}

const char* TranslateFillUnit(int fillKind) {
    return fillKind == kGradientFill ? kFillOffsetGradient : kFillOffsetPixels;
}

namespace {

// An empty result means success, and only then is `out` written. The range is tested on the long
// long, before the narrowing to int could change the value.
std::string FillIntegerCheck(const std::string& text, int& out) {
    const std::optional<long long> v = platform::ParseInt(text);
    if (!v) return "Please enter an integer.";
    if (*v < kScaleFillMinimum || *v > kScaleFillMaximum)
        return "Please enter an integer between " + platform::FormatInt(kScaleFillMinimum) + " and " +
               platform::FormatInt(kScaleFillMaximum) + ".";
    out = static_cast<int>(*v);
    return {};
}

std::string FillNumberCheck(const std::string& text, float& out) {
    const std::optional<double> v = platform::ParseDouble(text);
    // NaN has to be stopped here: it compares false with both limits and would pass the range test
    // below.
    if (!v || !std::isfinite(*v)) return "Please enter a number.";
    if (*v < kTranslateFillMinimum || *v > kTranslateFillMaximum)
        return "Please enter a number between " + FillOffsetText(kTranslateFillMinimum) + " and " +
               FillOffsetText(kTranslateFillMaximum) + ".";
    out = static_cast<float>(*v);
    return {};
}

// The gradient's or the bitmap's matrix of the fill being edited; null for a solid fill.
struct FillMatrixRef {
    // These point into the caller's fill, so writing through them edits it; they must not outlive
    // it.
    float *scaleX, *scaleY, *skew0, *skew1, *tx, *ty;
};
std::optional<FillMatrixRef> FillMatrixOf(paint::FillDialogValues& fill) {
    if (fill.mode == kGradientFill) {
        float* t = fill.gradient.transform;
        return FillMatrixRef{&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]};
    }
    if (fill.mode == kBitmapFill) {
        AffineF& m = fill.bitmapMatrix;
        // The offset of a bitmap comes from bitmapOffset, not from the matrix. The order a, d, b,
        // c matches the gradient's scales first, skews second.
        return FillMatrixRef{&m.a, &m.d, &m.b, &m.c, &fill.bitmapOffset.x, &fill.bitmapOffset.y};
    }
    return std::nullopt;
}

}  // namespace

// The number returned with a message is the field at fault, 0 horizontal or 1 vertical, and the
// first bad one is reported. `out` changes only when both fields are good.
FillFieldCheck ReadScaleFill(const std::string& horizontal, const std::string& vertical, ScaleFillValues& out) {
    ScaleFillValues read;
    if (std::string m = FillIntegerCheck(horizontal, read.horizontal); !m.empty()) return {0, m};
    if (std::string m = FillIntegerCheck(vertical, read.vertical); !m.empty()) return {1, m};
    out = read;
    return {};
}

FillFieldCheck ReadTranslateFill(const std::string& horizontal, const std::string& vertical, TranslateFillValues& out) {
    TranslateFillValues read;
    if (std::string m = FillNumberCheck(horizontal, read.horizontal); !m.empty()) return {0, m};
    if (std::string m = FillNumberCheck(vertical, read.vertical); !m.empty()) return {1, m};
    out = read;
    return {};
}

std::string FillOffsetText(float value) {
    // Whatever locale the window set, the point is '.'.
    char text[32];
    // Six significant digits hide the float's rounding: 0.1f gives "0.1", not "0.10000000149".
    // to_chars writes no terminating zero, hence the string is built up to `end.ptr`.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 6);
    return std::string(text, end.ptr);
}

void RotateFill(paint::FillDialogValues& fill, const std::string& angle, const RectF& shapeBounds) {
    const std::optional<FillMatrixRef> m = FillMatrixOf(fill);
    if (!m) return;
    const double theta = -static_cast<double>(platform::LeadingInt(angle)) * 3.1415926535 / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    // The old values are copied first because each result mixes two of them. At 90 degrees c is 0
    // and s is -1, so scales 1, 1 with skews 0, 0 become scales 0, 0 with skews 1, -1.
    const double sx = *m->scaleX, sy = *m->scaleY, r0 = *m->skew0, r1 = *m->skew1;
    *m->scaleX = static_cast<float>(sx * c + r0 * s);
    *m->scaleY = static_cast<float>(sy * c - r1 * s);
    *m->skew0 = static_cast<float>(r0 * c - sx * s);
    *m->skew1 = static_cast<float>(r1 * c + sy * s);
    // A gradient keeps its offset; a bitmap's offset also turns about the centre of the shape.
    // With the centre at (50, 50) and 90 degrees, an offset of (50, 0) moves to (100, 50).
    if (fill.mode != kBitmapFill) return;
    const double cx = shapeBounds.left + (shapeBounds.right - shapeBounds.left) * 0.5;
    const double cy = shapeBounds.top + (shapeBounds.bottom - shapeBounds.top) * 0.5;
    const double dx = *m->tx - cx, dy = *m->ty - cy;
    *m->tx = static_cast<float>(cx + dx * c + dy * s);
    *m->ty = static_cast<float>(cy + dy * c - dx * s);
}

void ScaleFill(paint::FillDialogValues& fill, const ScaleFillValues& scale) {
    const std::optional<FillMatrixRef> m = FillMatrixOf(fill);
    if (!m) return;
    // Percent to factor: 150 gives 1.5. Each skew takes the factor of the axis it feeds into,
    // which is why skew0 goes with the vertical one. The offset is left alone.
    const float kx = static_cast<float>(scale.horizontal * 0.01), ky = static_cast<float>(scale.vertical * 0.01);
    *m->scaleX *= kx;
    *m->scaleY *= ky;
    *m->skew0 *= ky;
    *m->skew1 *= kx;
}

void TranslateFill(paint::FillDialogValues& fill, const TranslateFillValues& offset) {
    const std::optional<FillMatrixRef> m = FillMatrixOf(fill);
    if (!m) return;
    *m->tx += offset.horizontal;
    *m->ty += offset.vertical;
}

}  // namespace glim::editor
