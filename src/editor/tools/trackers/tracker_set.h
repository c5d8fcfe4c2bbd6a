#pragma once
// The ten transform trackers of a main window, one per Transforms command,
// made with the window and kept for its life. Arming a Transforms command
// starts its tracker on the selection and makes it the one the view hands the
// mouse and the keys to.

#include <memory>
#include <vector>

#include "editor/tools/trackers/transform_tracker.h"

namespace glim::editor {

class TrackerSet {
public:
    // Makes the trackers and lets the window's Transforms commands start them.
    explicit TrackerSet(FrameController& owner);
    ~TrackerSet();
    TrackerSet(const TrackerSet&) = delete;
    TrackerSet& operator=(const TrackerSet&) = delete;

    // The tracker of a command id; null for 0 or an unknown id.
    TransformTracker* Find(int commandId) const;
    // The tracker the window has armed; null when none.
    TransformTracker* Active() const;
    // Starts a tracker on a box in view pixels measured from the workspace corner, about a
    // centre in stage units when given (the rotate trackers), and makes it the view's.
    void StartTracker(int commandId, const RectI& box, std::optional<PointF> centre);
    // Before a key frame is copied: the window keeps the active tracker and its centre, which
    // the next start of a rotate or perspective tracker takes.
    void RememberActiveTracker();

private:
    FrameController& m_Owner;
    std::vector<std::unique_ptr<TransformTracker>> m_Trackers;
};

}  // namespace glim::editor
