// Moves and transforms of a state from the copy saved when a drag began, and
// the fill origin reset.

#include "model/movie/movie_context.h"
#include "model/selection/edit_settings.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/skeleton.h"

namespace glim {

// Kinds answered here are left out of the edits below: TransformFromState reports success without
// changing them, and ResetFillOrigin refuses them.
bool ShapeByFrame::PlaysOwnMovie() const {
    const KindInfo& k = *Kind();
    return k.Has(KindTrait::EmbeddedSwf) || k.Has(KindTrait::FlvSprite) || k.Has(KindTrait::SpriteLike) ||
           k.Has(KindTrait::Component);
}

int ShapeByFrame::RememberButtonPosition() {
    if (!Is(KindTrait::Button) || !IsSelectedAndEditable()) return 0;
    m_Start = m_Position;
    return 1;
}

int ShapeByFrame::HitTestSelectedForMove(CKeyFrame* keyFrame, const ShapeByFrame* saved, float dx, float dy,
                                         MovieContext* doc) {
    if (!saved || !IsSelectedAndEditable()) return 0;
    // Between its first and last key frame a shape on a motion path is placed by the path.
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    // The path test needs both a parent and a current movie; when either is missing the move goes
    // ahead.
    if (m_pShapeParent && movie && m_pShapeParent->IsPositionSetByMotionPath(keyFrame, *movie, *doc)) return 0;
    MatchPositionOf(saved, dx, dy);
    return 1;
}

void ShapeByFrame::MatchPositionOf(const ShapeByFrame* saved, float dx, float dy) {
    if (!saved) return;
    // Measuring from the saved copy keeps repeated drag steps from adding up: saved x 100 with dx
    // 5 and then dx 8 gives 105 and then 108, not 113.
    SetPosition({saved->m_Position.x + dx, saved->m_Position.y + dy});
    AffineF fill = FillTransform();
    const AffineF was = saved->FillTransform();
    // Only the translation follows the saved fill; the linear part stays as it is now.
    fill.tx = was.tx + dx;
    fill.ty = was.ty + dy;
    SetFillTransform(fill);
    // The bones of the state's skeleton go with it, each from its saved place.
    ShapeBones* bones = Bones();
    const ShapeBones* savedBones = saved->Bones();
    CSkeleton* skeleton = bones ? bones->GetSkeleton() : nullptr;
    const CSkeleton* savedSkeleton = savedBones ? savedBones->GetSkeleton() : nullptr;
    if (!skeleton || !savedSkeleton) return;
    // Bones are paired by index, so the loop ends at the shorter skeleton and a null on either
    // side skips that pair.
    for (int i = 0; i < skeleton->GetBoneStateCount() && i < savedSkeleton->GetBoneStateCount(); ++i) {
        ShapeByFrame* bone = skeleton->GetBoneState(i);
        const ShapeByFrame* was = savedSkeleton->GetBoneState(i);
        if (bone && was) bone->SetPosition({was->m_Position.x + dx, was->m_Position.y + dy});
    }
}

int ShapeByFrame::TransformFromState(const EditSettings& ed, int kind, const ShapeByFrame* saved, const float* v,
                                     int count) {
    if (PlaysOwnMovie()) return 1;
    if (!saved || !v || !IsEditable()) return 0;
    // While points are being edited, a shape that is not selected itself may still be transformed.
    if (!IsSelected() && !ed.pointsEdited) return 0;
    // The calls below read v without knowing its length, so this check is what keeps them inside
    // the array.
    const int need = (kind == 4) ? 10 : 8;
    if (count < need) return 0;
    switch (kind) {
        case 0:
            ScaleFrom(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            break;
        case 2:
            RotateFrom(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            break;
        default:
            TransformOther(kind, saved, v);
            break;
    }
    return 1;
}

int ShapeByFrame::ResetFillOrigin(CShapeParent* parent) {
    if (PlaysOwnMovie()) return 0;
    // A call naming another parent changes nothing and answers 0.
    if (parent != m_pShapeParent) return 0;
    return ResetFillOrigin();
}

int ShapeByFrame::ResetFillOrigin() {
    const RectI r = Bounds();
    // The whole fill matrix is replaced, so earlier scaling or turning of the fill is lost: bounds
    // starting at 20, 30 leave a plain shift by 20, 30.
    SetFillTransform(AffineF::Translation(static_cast<float>(r.left), static_cast<float>(r.top)));
    return 1;
}

}  // namespace glim
