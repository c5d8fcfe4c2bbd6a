/*
 * Holds the pointers of a gradient as a list ordered by position from 0 to 1, with one current
 * pointer that the colour, transparency, drag and delete calls act on. A click on the track
 * inserts a pointer when add mode is on; a press, drags and a release move one. Insertions and
 * drags keep the order, and m_nCurrent follows its pointer through them. Locked pointers refuse
 * moves and deletion, and their transparency is held at 100.
 */
#include "editor/dialogs/gradient_page.h"
#include "base/text/numbers.h"

#include "editor/controls/flat_toolkit.h"

#include <algorithm>
#include <cmath>

namespace glim::editor {

ColorRef SwatchColour(const GradientMarker& marker) {
    return controls::BlendTowardWhite(marker.colour, controls::WeightOfPercent(marker.transparencyPercent));
}

GradientPageModel::GradientPageModel(std::vector<GradientMarker> markers) : m_Markers(std::move(markers)) {
    // An empty list becomes white at 0 and black at 1, so there is a current pointer to work on.
    if (m_Markers.empty()) m_Markers = {{MakeRgb(255, 255, 255), 0.0, 0}, {MakeRgb(0, 0, 0), 1.0, 0}};
}

bool GradientPageModel::IsLocked(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Markers.size())) return false;
    // The middle lock goes by position, with a small tolerance: 0.495 counts as the middle, 0.52
    // does not. The first lock goes by index.
    if (lockMiddle && std::abs(m_Markers[static_cast<std::size_t>(index)].position - 0.5) < 0.01) return true;
    return lockFirst && index == 0;
}

void GradientPageModel::SayLocked(const std::function<void(const char*)>& message) {
    if (m_bLockSaid) return;
    // Set before the message is shown, so drag events arriving while it is open do not raise it
    // again.
    m_bLockSaid = true;
    if (message) message(kPointerLocked);
}

void GradientPageModel::SetRgb(int red, int green, int blue) {
    // Out-of-range input is clamped: 300 becomes 255 and -5 becomes 0.
    const auto byte = [](int v) { return std::clamp(v, 0, 255); };
    m_Markers[static_cast<std::size_t>(m_nCurrent)].colour = MakeRgb(byte(red), byte(green), byte(blue));
}

int GradientPageModel::SetTransparency(int percent, const std::function<void(const char*)>& message) {
    if (IsLocked(m_nCurrent)) {
        // Asking for 100 on a locked pointer changes nothing, so it brings no message. The value
        // returned is the one stored, which may differ from the one asked for.
        if (percent != 100) SayLocked(message);
        percent = 100;
    }
    percent = std::clamp(percent, 0, 100);
    m_Markers[static_cast<std::size_t>(m_nCurrent)].transparencyPercent = percent;
    return percent;
}

std::string GradientPageModel::PositionText() const {
    return platform::FormatPrintf("%#5.3f", CurrentMarker().position);
}

bool GradientPageModel::ClickTrack(double fraction) {
    const bool adding = addMode;
    // Add mode lasts for one click, even when that click is refused.
    addMode = false;
    if (!adding || m_Markers.size() >= kMaxGradientPointers || fraction < 0.0 || fraction > 1.0) return false;
    // Finds the first pointer beyond the click. With pointers at 0, 0.5 and 1, a click at 0.3
    // inserts at index 1 and one at exactly 0.5 at index 2, after its equal.
    const auto after = std::find_if(m_Markers.begin(), m_Markers.end(),
                                    [&](const GradientMarker& m) { return m.position > fraction; });
    const auto placed = m_Markers.insert(after, GradientMarker{MakeRgb(0, 0, 0), fraction, 0});
    m_nCurrent = static_cast<int>(placed - m_Markers.begin());
    return true;
}

void GradientPageModel::PressPointer(int index) {
    if (index < 0 || index >= static_cast<int>(m_Markers.size())) return;
    m_nCurrent = index;
    m_bDragging = true;
}

void GradientPageModel::Release() {
    m_bDragging = false;
    addMode = false;
}

bool GradientPageModel::DragTo(double fraction, const std::function<void(const char*)>& message) {
    if (!m_bDragging) return false;
    if (IsLocked(m_nCurrent)) {
        SayLocked(message);
        return false;
    }
    if (fraction < 0.0 || fraction > 1.0) return false;
    const std::size_t i = static_cast<std::size_t>(m_nCurrent);
    m_Markers[i].position = fraction;
    // One step per move keeps the list ordered while the pointer passes its neighbours.
    if (i > 0 && m_Markers[i - 1].position > fraction) {
        // The index moves with the pointer. Dragging index 1 of 0, 0.3, 0.6, 1 to 0.7 swaps it
        // with 0.6 and makes it index 2.
        std::swap(m_Markers[i - 1], m_Markers[i]);
        --m_nCurrent;
    } else if (i + 1 < m_Markers.size() && m_Markers[i + 1].position < fraction) {
        std::swap(m_Markers[i + 1], m_Markers[i]);
        ++m_nCurrent;
    }
    return true;
}

bool GradientPageModel::DeleteCurrent(const std::function<bool(const char*)>& confirm) {
    const std::size_t count = m_Markers.size();
    // A middle lock needs four pointers before one can go; otherwise three are enough, so at least
    // two remain. The question is asked only once deletion is possible.
    if (lockMiddle && count <= 3) return false;
    if (lockFirst && count <= 2) return false;
    if (IsLocked(m_nCurrent) || count <= 2) return false;
    if (!confirm || !confirm(kDeletePointerQuestion)) return false;
    m_Markers.erase(m_Markers.begin() + m_nCurrent);
    // The left neighbour becomes current; after deleting index 0 the next pointer takes its place.
    if (m_nCurrent > 0) --m_nCurrent;
    return true;
}

}  // namespace glim::editor
