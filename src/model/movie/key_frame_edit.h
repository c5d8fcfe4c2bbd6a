#pragma once
// The edit operations of a key frame's current shapes behind the fill, border,
// easing and delete commands, and the queries of the point commands. Each
// shape decides for itself whether it is concerned (as a rule: when it is
// selected and may be edited).

#include <cstdint>
#include <functional>
#include <string>

#include "geom/affine.h"
#include "geom/geom_types.h"

namespace glim {

namespace paint {
struct PaintSettings;
class PaintContext;
}  // namespace paint

class CGradient;
class CShapeBitmap;
class CKeyFrame;
class CShapeParent;
class MovieContext;
class ShapeByFrame;
struct EditSettings;

inline constexpr const char* kPointsNotDeletedMessage = "One or more points could not be deleted.";
inline constexpr const char* kBreakIntoCharactersAction = "Break into characters";
inline constexpr const char* kConvertTextToShapesAction = "convert text to shapes";

namespace frameops {

// ---- fills, border and easing: the symbol marks are cleared first, so that a
// symbol's master changes once however many of its instances are selected.
void SetGradientFill(CKeyFrame& kf, const CGradient& gradient, paint::PaintContext& ctx);
void SetBitmapFill(CKeyFrame& kf, CShapeBitmap* bitmap, const AffineF& matrix, PointF offset,
                   const paint::PaintSettings& paint, paint::PaintContext& ctx);
void SetFilled(CKeyFrame& kf);
// Shapes that would be left without fill and border refuse, each with the message.
void SetTransparentFill(CKeyFrame& kf, paint::PaintContext& ctx);
// The fill dialog's solid fill: the window's current fill colour and transparency.
void SetColorFill(CKeyFrame& kf, const paint::PaintSettings& paint, paint::PaintContext& ctx);
// The window's current border width (and its scale).
void SetBorder(CKeyFrame& kf, const paint::PaintSettings& paint, paint::PaintContext& ctx);
// The window's current line style.
void SetLineStyle(CKeyFrame& kf, const paint::PaintSettings& paint, paint::PaintContext& ctx);
void SetEasingFromFrame(CKeyFrame& kf);
void SetEasing(CKeyFrame& kf, std::uint32_t value);

// ---- deletions (the shapes are deleted once they are out of the frame)
void DeleteSelectedShapes(CKeyFrame& kf);
void DeleteShapeOfParent(CKeyFrame& kf, const CShapeParent* parent);
// Deletes the selected points; a shape that must keep some of them makes the
// frame say so once, unless *reported is already set (a command over many
// frames clears it before its first frame, so the message comes once). Last,
// the skeletons forget the points that went.
void DeleteSelectedPoints(CKeyFrame& kf, EditSettings& ed, MovieContext& doc, int* reported);

// ---- bones: each shape passes the call on to its skeleton, in list order; shapes
// without one do nothing (CKeyFrame::NotifyShapeRemoved is the fourth of them).
void ForwardToBones(CKeyFrame& kf, void* object);
void ForwardToBonesPair(CKeyFrame& kf, void* a, void* b);
void UpdateBonesA(CKeyFrame& kf);
void UpdateBonesB(CKeyFrame& kf);

// ---- text break-up: `breakUp` adds the replacement shapes to the key frame and
// answers true when the shape was replaced; the replaced shape is then removed
// and deleted. Walks from the last shape so that the added ones are not visited.
using BreakUpShape = std::function<bool(ShapeByFrame& shape, CKeyFrame& kf)>;
void BreakApartText(CKeyFrame& kf, MovieContext& doc, const std::string& stateName, const BreakUpShape& breakUp);

// ---- queries of the point commands
int CanAppendToLine(const CKeyFrame& kf);
// The first selected point of the first shape that has one; 0 outside point mode.
int GetSelectedPointPosition(const CKeyFrame& kf, bool pointMode, float* x, float* y);
// Moves the first selected point found; 1 when one moved.
int SetSelectedPointPosition(CKeyFrame& kf, float x, float y);
// The one non-zero selected value among the shapes; 0 when none or several answer, or outside point mode.
int GetUniqueSelectedValue(const CKeyFrame& kf, bool pointMode);

}  // namespace frameops
}  // namespace glim
