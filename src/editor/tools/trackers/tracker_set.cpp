#include "editor/tools/trackers/tracker_set.h"

#include "editor/frame/command_groups.h"
#include "editor/frame/fill_transform_commands.h"
#include "editor/frame/tracker_commands.h"
#include "editor/tools/trackers/box_trackers.h"
#include "editor/tools/trackers/rotate_trackers.h"

namespace glim::editor {

TrackerSet::TrackerSet(FrameController& owner) : m_Owner(owner) {
    m_Trackers.push_back(std::make_unique<SlantTracker>(owner));
    m_Trackers.push_back(std::make_unique<ScaleTracker>(owner));
    m_Trackers.push_back(std::make_unique<GradientScaleTracker>(owner));
    m_Trackers.push_back(std::make_unique<ImageScaleTracker>(owner));
    m_Trackers.push_back(std::make_unique<SquishTracker>(owner));
    m_Trackers.push_back(std::make_unique<PerspectiveTracker>(owner));
    m_Trackers.push_back(std::make_unique<RotateTracker>(owner));
    m_Trackers.push_back(std::make_unique<GradientRotateTracker>(owner));
    m_Trackers.push_back(std::make_unique<ImageRotateTracker>(owner));
    m_Trackers.push_back(std::make_unique<ImageShiftTracker>(owner));
    const auto start = [this](int id, const RectI& box, std::optional<PointF> centre) {
        StartTracker(id, box, centre);
    };
    owner.Commands().Trackers().onStartTracker = start;
    owner.Commands().FillTransforms().onStartTracker = start;
}

TrackerSet::~TrackerSet() {
    for (const auto& t : m_Trackers)
        if (m_Owner.m_pTracker == t.get()) m_Owner.m_pTracker = nullptr;
    m_Owner.Commands().Trackers().onStartTracker = nullptr;
    m_Owner.Commands().FillTransforms().onStartTracker = nullptr;
}

TransformTracker* TrackerSet::Find(int commandId) const {
    if (commandId == 0) return nullptr;
    for (const auto& t : m_Trackers)
        if (t->CommandId() == commandId) return t.get();
    return nullptr;
}

TransformTracker* TrackerSet::Active() const { return Find(m_Owner.Commands().tools.currentTracker); }

void TrackerSet::StartTracker(int commandId, const RectI& box, std::optional<PointF> centre) {
    TransformTracker* tracker = Find(commandId);
    if (!tracker) return;
    const PointI o = TrackerStageOrigin(m_Owner);
    const RectI view{box.left + o.x, box.top + o.y, box.right + o.x, box.bottom + o.y};
    if (commandId == GradientRotateTracker::kId && centre) {
        // The gradient tracker's centre is the gradient's own, relative to the box.
        tracker->SetRelativeCentre(centre->x, centre->y);
        tracker->Start(view);
    } else if (centre) {
        tracker->StartAtCentre(view, centre->x, centre->y);
    } else {
        tracker->Start(view);
    }
    m_Owner.m_pTracker = tracker;
}

void TrackerSet::RememberActiveTracker() {
    TransformTracker* active = Active();
    m_Owner.RememberTracker();
    if (!active) return;
    m_Owner.m_fTrackerRefX = active->GetCentreX();
    m_Owner.m_fTrackerRefY = active->GetCentreY();
}

}  // namespace glim::editor
