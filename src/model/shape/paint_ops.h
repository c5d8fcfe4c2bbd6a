#pragma once
// Changing the fill, the border, the drop shadow and the colours of a shape in
// one key frame: by the paint tools with the window's current colours, by the
// colour and line dialogs with a live preview that Cancel takes back (the
// drop-shadow window keeps its own preview), by the document's colour table and by the eyedropper. The
// paint and dialog operations act on a selected, editable state, the eyedropper on an editable one;
// the kinds that play a movie of their own are left alone. Fill kinds and shadows belong to the shape parent and so
// change the shape in every key frame; the solid colours are per key frame.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geom/affine.h"
#include "geom/geom_types.h"
#include "model/shape/colour_table.h"

namespace glim {

class CGradient;
class CShapeBitmap;
class CShapeParent;
class ShapeByFrame;

inline constexpr const char* kNoFillNoBorderMessage = "No fill with no border is not allowed.";

namespace paint {

// Dialog percentages (0..100) to transparencies (0..255).
std::uint32_t PercentToTransparency(int percent);

// The window's current paint values.
struct PaintSettings {
    ColorRef fillColour = 0;
    std::uint32_t fillTrans = 0;
    ColorRef borderColour = 0;
    std::uint32_t borderTrans = 0;
    int borderWidth = 1;            // whole pixels; 0: no border
    float borderWidthScale = 1.0f;  // "$su$"
    int lineStyle = 0;              // "$bos$"
    int widestLineWidth = 2;        // "$t2$"
};

// What the operations need from the document and the window.
class PaintContext {
public:
    virtual ~PaintContext() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    // The document's update of a shape in all key frames after its fill kind changed.
    virtual void UpdateShapeInAllFrames(CShapeParent* /*parent*/) {}
    // The document's bitmap for a picture file, imported when new; null when it cannot be had.
    virtual CShapeBitmap* FindOrImportBitmap(const std::string& /*path*/) { return nullptr; }
    // The colour of the window's pixel at a point (view pixels); false outside its client area.
    virtual bool ReadPixel(PointI /*p*/, ColorRef& /*colour*/) { return false; }
    // Whether an edit of a symbol instance goes on to the symbol's own shape, and
    // so to every instance of it: the editor asks once per operation (and not
    // at all once the user said no, or while a symbol's content is edited).
    // The default goes on without asking.
    virtual bool ConfirmInstanceEdit() { return true; }
};

// ---- the document's colour table
// These act on every state they are given, selected or not: the insert dialogs run them over the
// frames they stage. A group passes each on to its members.
// Enters the state's (body colour, transparency) pair unless an entry in use already has it as its
// current pair; a full table takes nothing.
void RegisterBodyColor(const ShapeByFrame& s, ColourTable& table);
int InvertBodyColor(ShapeByFrame& s);
// The state takes the given pair when its own equals entry `entry`'s current pair (From Old) or
// the pair the entry was found as (From New).
void ReplaceColorFromOld(ShapeByFrame& s, const ColourTable& table, int entry, ColorRef colour, std::uint32_t trans);
void ReplaceColorFromNew(ShapeByFrame& s, const ColourTable& table, int entry, ColorRef colour, std::uint32_t trans);

// ---- the paint tools and buttons with the window's current values
void PaintCurrentBorder(ShapeByFrame& s, const PaintSettings& paint);
// Both refuse, with the message, to leave an unfilled shape without a border; 1 when changed.
int ApplyCurrentBorderWidth(ShapeByFrame& s, const PaintSettings& paint, PaintContext& ctx);
int ApplyCurrentBorderStyle(ShapeByFrame& s, const PaintSettings& paint, PaintContext& ctx);
int ApplyBitmapFill(ShapeByFrame& s, CShapeBitmap* bitmap, const AffineF& matrix, PointF offset,
                    const PaintSettings& paint, PaintContext& ctx);
void ApplyGradientFill(ShapeByFrame& s, const CGradient& gradient, PaintContext& ctx);
void PaintCurrentFill(ShapeByFrame& s, const PaintSettings& paint, PaintContext& ctx);
int SetFilledOn(ShapeByFrame& s);
int SetFilledOff(ShapeByFrame& s, PaintContext& ctx);
void SetParentShadow(ShapeByFrame& s, bool on, PointI offset, ColorRef colour, std::uint32_t trans);

// ---- the dialogs
struct GradientBandValues {
    ColorRef colour = 0;
    float position = 0.0f;
    int transparency = 0;  // 0..255
};
struct GradientValues {
    bool linear = true;
    std::vector<GradientBandValues> bands;
    float transform[6] = {1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f};  // scale x, y, skew b, c, centre x, y
};
// A gradient object of the dialog's values, and the values of a gradient object.
std::unique_ptr<CGradient> MakeGradient(const GradientValues& v);
GradientValues GradientValuesOf(const CGradient& g);
// The Color Option dialog: mode 0 solid, 1 gradient, 2 bitmap.
struct FillDialogValues {
    int mode = 0;
    ColorRef colour = 0;
    int percent = 0;
    GradientValues gradient;
    std::string imagePath;
    AffineF bitmapMatrix{};  // a, b, c, d; the offset is bitmapOffset
    PointF bitmapOffset{};
};
// A dialog's live preview: each shape's values are saved on its first preview
// and given back by the restores (Cancel).
class PaintPreview {
public:
    PaintPreview();
    ~PaintPreview();
    PaintPreview(const PaintPreview&) = delete;
    PaintPreview& operator=(const PaintPreview&) = delete;

    // *text is set when a gradient or bitmap goes to a text (the caller warns once).
    int ApplyFill(ShapeByFrame& s, const FillDialogValues& d, bool* text, PaintContext& ctx);
    int RestoreFill(ShapeByFrame& s);
    // A symbol instance's border is its symbol's shape's (after the
    // context's confirmation; without a context it goes on).
    void ApplyBorder(ShapeByFrame& s, ColorRef colour, int percent, PaintContext* ctx = nullptr);
    void RestoreBorder(ShapeByFrame& s);

private:
    struct Saved;
    Saved* Find(const ShapeByFrame& s);
    std::map<const ShapeByFrame*, std::unique_ptr<Saved>> m_Saved;
};

// ---- the eyedropper and the gradient editor
// Both answer 1 when `p` (stage units) lies on an editable state, so that the caller asks no state
// below it; a group asks its members top first. A state shown as a symbol instance answers with
// its symbol's shape's fill.
struct PickedColour {
    ColorRef colour = 0;
    std::uint32_t trans = 0;
};
// Without a bitmap fill, the body colour and transparency; with one, the colour of the window's
// pixel under the mouse (`mouse`, view pixels) with transparency 0, when it can be read (`out`
// stays empty when it cannot).
int PickColorAt(const ShapeByFrame& s, PointF p, PointI mouse, std::optional<PickedColour>& out, PaintContext& ctx);
// The state's gradient; `out` stays empty for a state without one.
int EditGradientAt(const ShapeByFrame& s, PointF p, std::optional<GradientValues>& out);

}  // namespace paint
}  // namespace glim
