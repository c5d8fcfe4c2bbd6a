#pragma once
// The modeless "Add Drop Shadow" window without its window: the shadow's on flag, direction,
// offsets, colour and transparency for the selected shapes of the current key frame. Preview
// changes the shapes directly (Cancel puts their own shadows back); OK applies the values through
// one frame-range command over the frames of the selection scope.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "geom/color.h"

namespace glim {
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

class EditorContext;

inline constexpr const char* kDropShadowCaption = "Add Drop Shadow";
inline constexpr const char* kDropShadowUndo = "Drop shadow";
inline constexpr const char* kPositiveIntegerMessage = "Please enter a positive integer.";
inline constexpr int kDropShadowMaxOffset = 50;
inline constexpr int kDropShadowMaxPercent = 100;

// A shape's shadow as the shape keeps it: signed offsets, transparency 0 (opaque) to 255.
struct DropShadowValues {
    bool on = false;
    int x = 0;
    int y = 0;
    ColorRef colour = 0;
    std::uint32_t transparency = 0;
    bool operator==(const DropShadowValues&) const = default;
};
DropShadowValues ReadDropShadow(const CShapeParent& shape);

// 0 right and down, 1 left and down, 2 left and up, 3 right and up; 0 when an offset is 0.
int DropShadowDirection(int x, int y);

class DropShadowWindow {
public:
    enum Field { kOffsetX, kOffsetY, kPercent };

    // Starts from the shape's shadow.
    DropShadowWindow(EditorContext& frame, const CShapeParent& shape);
    ~DropShadowWindow();

    // The values the window shows: offset magnitudes, transparency in percent.
    bool on = false;
    int direction = 0;
    int offsetX = 0;
    int offsetY = 0;
    int percent = 0;
    ColorRef colour = 0;

    static int Maximum(Field field) { return field == kPercent ? kDropShadowMaxPercent : kDropShadowMaxOffset; }
    // Typing: the number in the text (0 when it is none) is stored; a number above the field's
    // maximum or below 0 answers the text to put in its place, nothing when the text may stay.
    std::optional<std::string> Typed(Field field, const std::string& text);
    // A spin arrow: the field's text plus the step, as the edit's new text.
    std::string Spun(Field field, const std::string& text, int step);
    void SetPercent(int value);
    // The check box "Drop Shadow ".
    void ToggleOn() { on = !on; }
    // The direction, offsets, colour and transparency edit follow the check box.
    bool ValuesEnabled() const { return on; }

    // The edits' texts read back: false (after the message) when one holds no whole number in
    // its range; the values read before it are kept.
    bool ReadFields(const std::string& x, const std::string& y, const std::string& percentText);
    // The signed offsets of the direction.
    std::pair<int, int> SignedOffsets() const;
    DropShadowValues Values() const;

    // Shows the values on the selected shapes of the current key frame, keeping each shape's own
    // shadow the first time. False when the frame has no shapes.
    bool Preview();
    bool Previewed() const { return m_bPreviewed; }
    // Applies the values over the selection scope's frames. The previewed shapes get their own
    // shadows back first: the window stays open while the user works, and a shape previewed but
    // no longer selected keeps its own.
    bool Ok();
    // Puts the previewed shadows back.
    void Cancel();

private:
    void PutBack();

    EditorContext& m_Frame;
    bool m_bPreviewed = false;
    std::map<CShapeParent*, DropShadowValues> m_Saved;
};

}  // namespace glim::editor
