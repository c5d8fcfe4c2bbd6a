#pragma once
// "Rotate Fill", "Scale Fill" and "Translate Fill" without their windows: the values each takes,
// the checks on OK, and what the colour option dialogs' rotate, scale and translate buttons do
// with the result to the fill being edited (a gradient's or a bitmap's matrix; a solid fill has
// none and stays as it is).

#include <string>

#include "geom/rect.h"
#include "model/shape/paint_ops.h"

namespace glim::editor {

inline constexpr const char* kRotateFillCaption = "Rotate Fill";
inline constexpr const char* kScaleFillCaption = "Scale Fill";
inline constexpr const char* kTranslateFillCaption = "Translate Fill";
inline constexpr const char* kRotateFillAngles[] = {"15",  "30",  "45",   "60",   "75",   "90",   "105",  "120",
                                                    "135", "150", "165",  "180",  "-15",  "-30",  "-45",  "-60",
                                                    "-75", "-90", "-105", "-120", "-135", "-150", "-165", "-180"};
// The unit shown beside the offsets: a gradient's centre moves in fractions of the shape.
inline constexpr const char* kFillOffsetPixels = "pixels";
inline constexpr const char* kFillOffsetGradient = "-.5 to .5 typical range";
inline constexpr int kScaleFillMinimum = 1, kScaleFillMaximum = 5000;
inline constexpr float kTranslateFillMinimum = -2000.0f, kTranslateFillMaximum = 2000.0f;

// The fill kinds of the colour option dialogs.
enum FillKind : int { kSolidFill = 0, kGradientFill = 1, kBitmapFill = 2 };

// The angle list's entry shown for a text: the first that begins with it; -1 when none does.
int RotateFillIndex(const std::string& angle);
const char* TranslateFillUnit(int fillKind);

struct ScaleFillValues {
    int horizontal = 100;
    int vertical = 100;
};
struct TranslateFillValues {
    float horizontal = 0.0f;
    float vertical = 0.0f;
};

// OK's check of the two edit fields: the first field that fails (0 or 1) and its message, or
// field -1 with the values read.
struct FillFieldCheck {
    int field = -1;
    std::string message;
};
FillFieldCheck ReadScaleFill(const std::string& horizontal, const std::string& vertical, ScaleFillValues& out);
FillFieldCheck ReadTranslateFill(const std::string& horizontal, const std::string& vertical, TranslateFillValues& out);
// An offset as its edit field shows it: six significant digits.
std::string FillOffsetText(float value);

// The fill turns by minus the angle's whole degrees; a bitmap turns about the middle of the
// shape's bounds.
void RotateFill(paint::FillDialogValues& fill, const std::string& angle, const RectF& shapeBounds);
void ScaleFill(paint::FillDialogValues& fill, const ScaleFillValues& scale);
void TranslateFill(paint::FillDialogValues& fill, const TranslateFillValues& offset);

}  // namespace glim::editor
