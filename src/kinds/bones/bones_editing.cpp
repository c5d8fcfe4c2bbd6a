/*
 * Moves a shape's skeleton into a key frame of its own for editing, and back again. CreateBones
 * stashes the movie's key frames and hands the skeleton's bones and joints over to a new frame;
 * EndBonesEditing has CommitBonesFrame copy them back and then restores the stash. BonesEditing
 * carries the state between the two calls: its source is a plain pointer, so that shape must stay
 * alive until the mode ends.
 */
#include "kinds/bones/bones_editing.h"

#include <cmath>
#include <memory>
#include <utility>

#include "kinds/bones/bones_skeleton.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

namespace {

void DeleteBackward(OwnedList<CKeyFrame>& frames) {
    while (!frames.empty()) frames.pop_back();
}

}  // namespace

void PutKeyFramesAside(CFunMovie& movie, BonesEditing& mode) {
    movie.BonesStash().PutAside(movie.m_KeyFrames);
    movie.ForgetFreeSlots();
    mode.rememberedFrame = mode.currentFrame;
    mode.currentFrame = 0;
}

bool CreateBones(CFunMovie& movie, BonesEditing& mode, ShapeByFrame& source) {
    ShapeBones* bones = source.Bones();
    if (!bones) return false;
    if (!bones->GetSkeleton()) bones->SetSkeleton(std::make_unique<CBonesSkeleton>());
    auto* skeleton = dynamic_cast<CBonesSkeleton*>(bones->GetSkeleton());
    // The refusals come before the key frames are put aside, so a false return leaves the frame
    // list and the mode as they were.
    if (!skeleton) return false;
    PutKeyFramesAside(movie, mode);
    CKeyFrame* frame = movie.AppendNewBonesFrame();
    // The bones become the frame's shapes and the joints its joints; the
    // bindings go with the emptied skeleton and are made again by the next binding pass.
    skeleton->ClearMappings();
    for (auto& bone : skeleton->m_Bones) {
        if (!bone) continue;
        const ShapeByFrame* raw = bone.get();
        std::unique_ptr<ShapeByFrame> shape = std::move(bone);
        frame->AddShapeNoUndo(shape);
        // An empty pointer means that the frame took the bone. A bone still held here is destroyed
        // at the end of this pass, so the joint points naming it must go first; counting down
        // keeps the indexes still to be visited valid after a removal.
        if (!shape) continue;
        // A second bone of the same bones shape is refused by the frame: its joint points go with it.
        for (auto& joint : skeleton->m_SharedJoints)
            for (int p = joint ? joint->GetPointCount() - 1 : -1; p >= 0; --p)
                if (joint->GetPoint(p).shape == raw) joint->RemovePointAt(p);
    }
    for (auto& joint : skeleton->m_SharedJoints)
        if (joint) frame->AddSharedJoint(std::move(joint));
    skeleton->DeleteAll();
    mode.active = true;
    mode.source = &source;
    mode.sourceX = static_cast<int>(std::lround(source.Position().x));
    mode.sourceY = static_cast<int>(std::lround(source.Position().y));
    return true;
}

void CommitBonesFrame(CFunMovie& movie, BonesEditing& mode) {
    CKeyFrame* frame = movie.GetKeyFrame(0);
    CBonesSkeleton* skeleton = mode.source ? BonesSkeletonOf(*mode.source) : nullptr;
    if (frame && skeleton) {
        skeleton->DeleteAll();
        // The joints are cloned before the bones: their points still name the frame's bones, and
        // each bone copied below finds its points by that address and takes them over.
        for (int j = 0; j < frame->GetSharedJointCount(); ++j)
            if (CSharedJoint* joint = frame->GetSharedJoint(j)) skeleton->AddJoint(joint->Clone());
        for (int i = 0; i < frame->GetShapeCount(); ++i) {
            const auto* bone = dynamic_cast<const CBonesByFrame*>(frame->GetShape(i));
            if (!bone) continue;
            std::unique_ptr<ShapeWVByFrame> copied = bone->Duplicate();
            if (!copied) continue;
            std::unique_ptr<CBonesByFrame> copy(static_cast<CBonesByFrame*>(copied.release()));
            // The points keep their stage places with the bone at the origin.
            const PointF at = copy->Position();
            copy->SetPosition({0, 0});
            // Vertices are relative to the bone's position: with the bone at (100, 50), the point
            // (10, 5) becomes (110, 55) once the bone is at (0, 0). Control points need the same
            // offset to keep the curve's form.
            for (int k = 0; k < copy->GetVertexCount(); ++k) {
                CVertexByFrame* v = copy->GetVertex(k);
                if (!v) continue;
                v->m_x += at.x;
                v->m_y += at.y;
                if (v->IsSpline()) {
                    v->SetControlX(v->GetControlX() + at.x);
                    v->SetControlY(v->GetControlY() + at.y);
                }
            }
            for (const auto& joint : skeleton->m_SharedJoints) {
                for (int p = 0; joint && p < joint->GetPointCount(); ++p) {
                    CSharedJoint::Point& point = joint->GetPoint(p);
                    if (point.shape != bone) continue;
                    point.shape = copy.get();
                    // The copy's vertex is found through the vertex parent, so this relies on the
                    // duplicate sharing its vertex parents with the original.
                    point.vertex = point.vertex ? copy->VertexOfParent(point.vertex->GetParent()) : nullptr;
                }
            }
            skeleton->AddBone(std::move(copy));
        }
    }
    DeleteBackward(movie.m_KeyFrames);
}

bool EndBonesEditing(CFunMovie& movie, BonesEditing& mode) {
    const CKeyFrame* first = movie.GetKeyFrame(0);
    if (first && first->GetShapeCount() > 1 && movie.m_bSymbolMovie) return false;
    // The commit reads key frame 0 and then empties the list, so it must come before the stash
    // moves back and before mode.source is cleared.
    if (mode.active) CommitBonesFrame(movie, mode);
    movie.BonesStash().MoveBackInto(movie.m_KeyFrames);
    movie.ForgetFreeSlots();
    mode.currentFrame = mode.rememberedFrame;
    mode.rememberedFrame = 0;
    mode.active = false;
    mode.source = nullptr;
    mode.sourceX = 0;
    mode.sourceY = 0;
    return true;
}

}  // namespace glim
