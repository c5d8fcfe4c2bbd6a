/*
 * Handles the joint commands and builds the basic human skeleton in a key frame. Execute finds the
 * handler through kCommands; Joints either arms the sharing tool or unjoins at once, while
 * HumanSkeleton checks its conditions and leaves the building to AddHumanSkeleton. That function
 * works in a fixed order: save the undo state, place one shape per chain in skeleton units, join
 * the chains where they meet, then scale and move them onto the target shape.
 */
#include "editor/tools/select/bones_tool_commands.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "editor/tools/draw/new_shape.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"

namespace glim::editor {

namespace {

constexpr int kJointCursor = 170;
constexpr const char* kAddSkeletonState = "Add Skeleton";

// The basic human skeleton in its own units (y downwards): 710 high, centred on (370, 215).
struct SkeletonPoint {
    int x, y;
};
// Arms, spine and legs, in this order. The joint table refers to chains and points by index, so
// inserting or reordering points means changing that table too.
const std::vector<std::vector<SkeletonPoint>>& SkeletonChains() {
    static const std::vector<std::vector<SkeletonPoint>> chains{
        {{0, 0}, {40, 0}, {160, 0}, {260, 0}, {310, 0}, {370, -30}, {430, 0}, {480, 0}, {580, 0}, {700, 0}, {740, 0}},
        {{370, -140}, {370, -60}, {370, -30}, {370, 80}, {370, 140}, {370, 200}, {370, 260}},
        {{230, 570},
         {260, 560},
         {290, 550},
         {290, 420},
         {290, 260},
         {370, 260},
         {450, 260},
         {450, 420},
         {450, 550},
         {420, 560},
         {390, 570}},
    };
    return chains;
}
// The neck joins arms point 5 and spine point 2; the hip the spine's last point and legs point 5.
struct SkeletonJoint {
    int chainA, pointA, chainB, pointB;
};
// Each pair names two points at the same place: arms point 5 and spine point 2 are both (370,
// -30), spine point 6 and legs point 5 both (370, 260).
constexpr SkeletonJoint kSkeletonJoints[] = {{0, 5, 1, 2}, {1, 6, 2, 5}};
// Taken from the chains: y runs from -140 to 570, so the height is 710 and the middle 215; x runs
// from 0 to 740, with its middle at 370. Changed points need new values here.
constexpr double kSkeletonHeight = 710.0;
constexpr double kSkeletonCentreX = 370.0;
constexpr double kSkeletonCentreY = 215.0;

}  // namespace

int AddHumanSkeleton(CFunMovie& movie, CFunDoc& doc, CKeyFrame& kf, const ShapeByFrame& target) {
    // One undo state is pushed before anything is added, because the shapes go in through
    // AddShapeNoUndo.
    kf.PushState(0, kAddSkeletonState, 0, doc);
    std::vector<ShapeByFrame*> bones;
    for (const std::vector<SkeletonPoint>& chain : SkeletonChains()) {
        draw::NewShape shape(movie, draw::NewShape::Bones{});
        for (const SkeletonPoint& p : chain) {
            shape.Holder().AddLineVertexAt(static_cast<float>(p.x), static_cast<float>(p.y), 0);
            // The points left of the spine are marked as the left side's.
            const VertexOutline* outline = shape.Holder().Outline();
            CVertexByFrame* v = outline ? outline->GetVertex(outline->GetVertexCount() - 1) : nullptr;
            if (v && v->GetParent()) v->GetParent()->SetRotationJoint(p.x < kSkeletonCentreX ? 1 : 0);
        }
        // The pointer is taken before Place hands the owning pointer to the key frame, since the
        // joints and the scaling still need the shape.
        ShapeByFrame* state = &shape.State();
        const bool placed =
            shape.Place([&](std::unique_ptr<ShapeByFrame>& s) { return kf.AddShapeNoUndo(s, &doc) > 0; });
        if (placed) bones.push_back(state);
    }
    // The joints index into all three chains, so with one missing the function stops and returns
    // how many were placed.
    if (bones.size() != SkeletonChains().size()) return static_cast<int>(bones.size());
    for (const SkeletonJoint& j : kSkeletonJoints) {
        auto joint = std::make_unique<CSharedJoint>();
        for (const auto& [chain, point] : {std::pair{j.chainA, j.pointA}, std::pair{j.chainB, j.pointB}}) {
            ShapeByFrame* s = bones[static_cast<std::size_t>(chain)];
            joint->AddPoint(s, s->Outline()->GetVertex(point));
        }
        kf.AddSharedJoint(std::move(joint));
    }
    // Scaled to the target's height, the skeleton's centre on the centre of the target's box.
    const RectI box = target.Bounds();
    // A target box 355 high gives 355 / 710 = 0.5.
    const double scale = (box.bottom - box.top) / kSkeletonHeight;
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    // The offset allows for the centre after scaling: at scale 0.5 it lies at 370 * 0.5 = 185, so
    // a box centred on x 300 gives 300 - 185 = 115.
    const auto dx = static_cast<float>(cx - static_cast<int>(std::trunc(scale * kSkeletonCentreX)));
    const auto dy = static_cast<float>(cy - static_cast<int>(std::trunc(scale * kSkeletonCentreY)));
    for (ShapeByFrame* s : bones) {
        s->MoveBy(dx, dy);
        const VertexOutline* outline = s->Outline();
        for (int v = 0; outline && v < outline->GetVertexCount(); ++v) {
            CVertexByFrame* vertex = outline->GetVertex(v);
            vertex->SetX(static_cast<float>(vertex->GetX() * scale));
            vertex->SetY(static_cast<float>(vertex->GetY() * scale));
        }
    }
    doc.SetModifiedFlag(true);
    return static_cast<int>(bones.size());
}

const CommandBinding<BonesToolCommands> BonesToolCommands::kCommands[] = {
    {cmd::ID_SHARE_JOINTS, &BonesToolCommands::Joints},
    {cmd::ID_UNJOIN_JOINTS, &BonesToolCommands::Joints},
    {cmd::ID_HUMAN_SKELETON, &BonesToolCommands::HumanSkeleton},
};

std::vector<int> BonesToolCommands::Ids() const { return BoundIds(kCommands); }

bool BonesToolCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool BonesToolCommands::Joints(int commandId) {
    m_Frame.PrepareForCommand(1, 0);
    m_Frame.m_bRefreshHandles = true;
    m_Frame.m_bHandlesShown = false;
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    ToolState& tools = m_Frame.Commands().tools;
    if (commandId == cmd::ID_SHARE_JOINTS) {
        tools.currentTool = cmd::ID_SHARE_JOINTS;
        tools.currentTracker = 0;
        tools.cursor = kJointCursor;
        // With no shape selected, the tool works on points.
        if (!CommandContext(m_Frame).ShapesSelected()) tools.pointMode = true;
    } else {
        // Unjoining is done on the spot and leaves no tool armed, so the default tool is chosen
        // again.
        kf->UnjoinSharedJoints();
        tools.currentTool = 0;
        m_Frame.Commands().Tools().SelectDefaultTool();
    }
    m_Frame.InvalidateView();
    return true;
}

bool BonesToolCommands::HumanSkeleton(int) {
    m_Frame.PrepareForCommand(1, 1);
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTracker = 0;
    tools.pointMode = false;
    const CommandContext c(m_Frame);
    CKeyFrame* kf = c.KeyFrame();
    // The skeleton is fitted to the shape whose bones are being made; without one there is
    // nothing to fit it to, and nothing is added.
    const ShapeByFrame* target = m_Frame.Commands().Bones().bones.source;
    if (!kf || !c.Movie() || !target || !m_Frame.IsBonesState()) return false;
    const int added = AddHumanSkeleton(*c.Movie(), *m_Frame.Document(), *kf, *target);
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE | platform::REFRESH_OVERVIEW);
    m_Frame.InvalidateView();
    // The switch to the select tool is posted, not called from inside this command.
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    // Even a partly placed skeleton counts as success; only zero chains give false.
    return added > 0;
}

}  // namespace glim::editor
