#pragma once
// The gradient page of the colour dialog without its window: the colour pointers (markers) of a
// gradient in position order, the current one, and the edits of its colour, transparency and
// position; adding a pointer by a click in the slider's track, deleting one with a question, and
// dragging one along the track. The fill dialog that edits a gradient alone is this page with
// OK and Cancel.

#include <functional>
#include <string>
#include <vector>

#include "geom/color.h"

namespace glim::editor {

inline constexpr const char* kColorOptionCaption = "Color Option";
inline constexpr const char* kDeletePointerQuestion = "Are you sure you want to delete the selected color pointer?";
inline constexpr const char* kPointerLocked = "Transparency or position can't be changed.";
inline constexpr int kMaxGradientPointers = 8;
inline constexpr int ID_ADD_POINTER = 1201;
inline constexpr int ID_DELETE_POINTER = 1195;

// Which pointer of a filter's gradient stays put: a gradient bevel's middle one, a gradient glow's
// first one.
enum class GradientPointerLock { None, Middle, First };

// One colour pointer: its colour, its place on the bar (0 to 1) and its transparency in percent.
struct GradientMarker {
    ColorRef colour = 0;
    double position = 0;
    int transparencyPercent = 0;
    bool operator==(const GradientMarker&) const = default;
};

// The colour a pointer's swatch is painted in: moved towards white as its transparency grows
// (never quite reaching it), its own colour when opaque.
ColorRef SwatchColour(const GradientMarker& marker);

class GradientPageModel {
public:
    // With no markers the page starts from white at 0 and black at 1, both opaque.
    explicit GradientPageModel(std::vector<GradientMarker> markers);

    const std::vector<GradientMarker>& Markers() const { return m_Markers; }
    int Current() const { return m_nCurrent; }
    const GradientMarker& CurrentMarker() const { return m_Markers[static_cast<std::size_t>(m_nCurrent)]; }

    // The two pointers that never move nor lose their transparency, as a caller sets them: a
    // pointer within 0.01 of the middle, and the first pointer.
    bool lockMiddle = false;
    bool lockFirst = false;
    // 0 linear, 1 radial.
    int kind = 0;

    // Red, green and blue of the current pointer, each held to 0..255.
    void SetRgb(int red, int green, int blue);
    // The transparency of the current pointer held to 0..100 (a locked pointer stays at 100, and
    // the first time the page says so once); returns the value taken.
    int SetTransparency(int percent, const std::function<void(const char*)>& message = {});
    // The current pointer keeps its transparency at 100 and its place.
    bool CurrentLocked() const { return IsLocked(m_nCurrent); }
    // The position text of the current pointer ("%#5.3f").
    std::string PositionText() const;

    // Add: the next click in the track inserts a black, opaque pointer there.
    bool addMode = false;
    // A click in the track at a fraction of its width: in add mode, with fewer than eight
    // pointers and the fraction within 0..1, a new pointer goes before the first one further along
    // and becomes current (true). Any click ends add mode.
    bool ClickTrack(double fraction);
    // A click on a pointer makes it current and starts dragging it.
    void PressPointer(int index);
    // Dragging to a fraction of the track: the pointer moves there (outside 0..1 nothing happens;
    // a locked pointer stays and the page says so once) and swaps one step with a neighbour it
    // passed, so the list stays in position order. False when nothing moved.
    bool DragTo(double fraction, const std::function<void(const char*)>& message = {});
    void Release();
    bool Dragging() const { return m_bDragging; }

    bool CanDelete() const { return m_Markers.size() > 2; }
    // Deletes the current pointer when the question is answered yes: the one before it becomes
    // current. Nothing for a locked pointer or with the fewest pointers the locks allow.
    bool DeleteCurrent(const std::function<bool(const char*)>& confirm);

private:
    bool IsLocked(int index) const;
    void SayLocked(const std::function<void(const char*)>& message);

    std::vector<GradientMarker> m_Markers;
    int m_nCurrent = 0;
    bool m_bDragging = false;
    bool m_bLockSaid = false;
};

}  // namespace glim::editor
