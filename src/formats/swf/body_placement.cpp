/*
 * Writes the place tags that put an object, its shadow and its scroll bar on the display list, and
 * holds a few small calculations that go with them. The three placement functions fill in a
 * PlacementValues and, with few exceptions, hand it with a mode to WriteForMode. That one first
 * tries the direct PlaceObject2 encoders and otherwise builds a PlaceObject record, which Write
 * sends out as version 2 or 3. Both routes switch over the same modes and must choose the same
 * fields for each. Depth, morph cost, scroll bar position and clip name are computed from the
 * arguments alone, with no shared state.
 */
#include "formats/swf/body_placement.h"

#include <cmath>

#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

ColorTransform AddsOf(const PlacementValues& v) { return ColorTransform::Add(v.A, v.R, v.G, v.B); }

// Keeps the position and drops scale and skew, for the modes that place by translation alone.
Matrix TranslationOf(const Matrix& m) { return Matrix::Translate(m.tx, m.ty); }

void Write(SwfWriterBase& w, const PlaceObject& p, const std::optional<PlaceObject3Extras>& extras) {
    // The presence of the extras decides the version, not their content: extras with no filter in
    // them still give a PlaceObject3.
    if (!extras) {
        WritePlaceObject2(w, p);
        return;
    }
    PlaceObject p3 = p;
    p3.filters = extras->filters;
    p3.blendMode = extras->blendMode;
    p3.cacheAsBitmap = extras->cacheAsBitmap;
    WritePlaceObject3(w, p3);
}

// The colour's additions of the values, or none where the colour is unchanged.
std::optional<ColorTransform> AddsOrNone(const PlacementValues& v) {
    // No transform leaves the colour out of the tag, which differs from a transform that adds 0 to
    // each channel.
    return v.colourUnchanged ? std::nullopt : std::optional<ColorTransform>(AddsOf(v));
}

// The modes written by their own PlaceObject2 encoder when there are no extras (most placements),
// without a placement record being made and dropped for each; false, nothing written, for the modes
// of a name or clip actions, which take a record.
bool WriteWithoutExtras(SwfWriterBase& w, PlaceMode mode, const PlacementValues& v) {
    // True means that the mode is dealt with, even where no tag was needed; false sends the caller
    // on to build a record.
    switch (mode) {
        case PlaceMode::NewWithMatrix:
            WritePlaceObject2Matrix(w, v.id, v.depth, v.matrix, v.clip);
            return true;
        case PlaceMode::Replace:
            WritePlaceObject2Character(w, v.id, v.depth, v.clip);
            return true;
        // The id is 0 here because only the ratio changes. ReplaceRatio0 is the opposite: it
        // passes the new id and sets the ratio to 0, whatever v.ratio holds.
        case PlaceMode::MoveRatio:
            WritePlaceObject2Ratio(w, 0, v.depth, v.ratio, v.clip);
            return true;
        case PlaceMode::ReplaceRatio0:
            WritePlaceObject2Ratio(w, v.id, v.depth, 0, v.clip);
            return true;
        case PlaceMode::NewTranslateColor:
            WritePlaceObject2MatrixColor(w, v.id, v.depth, TranslationOf(v.matrix), AddsOrNone(v), v.clip);
            return true;
        // The additions are written even when colourUnchanged is set, since the colour is all this
        // tag carries.
        case PlaceMode::MoveColor:
            WritePlaceObject2MoveColor(w, v.depth, AddsOf(v));
            return true;
        case PlaceMode::MoveMatrixColor:
        case PlaceMode::MoveMatrixColorAlways:
            // Skipped only when all four flags are set. One changed part is enough for the whole
            // matrix to be written, and the colour joins it only if it changed too.
            if (!(v.colourUnchanged && v.translationUnchanged && v.scaleUnchanged && v.skewUnchanged))
                WritePlaceObject2MoveMatrixColor(w, v.depth, v.matrix, AddsOrNone(v));
            return true;
        case PlaceMode::MoveMatrix:
            WritePlaceObject2MoveMatrix(w, v.depth, v.matrix);
            return true;
        case PlaceMode::NewMatrixColor:
            WritePlaceObject2MatrixColor(w, v.id, v.depth, v.matrix, AddsOrNone(v), v.clip);
            return true;
        // Without extras there are no effects to write, so this mode ends like the two below it;
        // with extras WriteForMode makes a tag for it.
        case PlaceMode::MoveEffectsOnly:
        case PlaceMode::Nothing:
        case PlaceMode::Keep:
            return true;
        case PlaceMode::NewMatrixColorName:
        case PlaceMode::NewTranslateColorName:
        case PlaceMode::NewMatrixName:
            return false;
    }
    return false;
}

// The tag for a mode, from the values given; shared by the object, its shadow
// and its scroll bar, which differ only in which modes they write. Without extras each
// mode is its PlaceObject2 encoder; with them, a PlaceObject3 of the same fields.
void WriteForMode(SwfWriterBase& w, PlaceMode mode, const PlacementValues& v,
                  const std::optional<PlaceObject3Extras>& extras, const ClipActionRecordsWriter& clipActions) {
    // Past this line there are either extras or one of the three modes with a name.
    if (!extras && WriteWithoutExtras(w, mode, v)) return;
    const std::optional<ColorTransform> adds = AddsOrNone(v);
    PlaceObject p;
    switch (mode) {
        case PlaceMode::NewWithMatrix:
            // The colour is left out even if the values hold a changed one, as in the direct
            // encoder for this mode.
            p = MatrixColorPlacement(v.id, v.depth, v.matrix, std::nullopt, v.clip);
            break;
        case PlaceMode::Replace:
            p = CharacterPlacement(v.id, v.depth, v.clip);
            break;
        case PlaceMode::MoveRatio:
            p = RatioPlacement(0, v.depth, v.ratio, v.clip);
            break;
        case PlaceMode::ReplaceRatio0:
            p = RatioPlacement(v.id, v.depth, 0, v.clip);
            break;
        case PlaceMode::NewTranslateColor:
            p = MatrixColorPlacement(v.id, v.depth, TranslationOf(v.matrix), adds, v.clip);
            break;
        case PlaceMode::MoveColor:
            p = MoveMatrixColorPlacement(v.depth, std::nullopt, AddsOf(v));
            break;
        case PlaceMode::MoveMatrixColor:
        case PlaceMode::MoveMatrixColorAlways:
            if (v.colourUnchanged && v.translationUnchanged && v.scaleUnchanged && v.skewUnchanged)
                return;  // the object is already placed so
            p = MoveMatrixColorPlacement(v.depth, v.matrix, adds);
            break;
        case PlaceMode::MoveMatrix:
            p = MoveMatrixColorPlacement(v.depth, v.matrix, std::nullopt);
            break;
        case PlaceMode::NewMatrixColor:
            p = MatrixColorPlacement(v.id, v.depth, v.matrix, adds, v.clip);
            break;
        case PlaceMode::NewMatrixColorName:
        case PlaceMode::NewTranslateColorName:
        case PlaceMode::NewMatrixName:
            // The three modes differ in two choices: NewTranslateColorName reduces the matrix to
            // its translation, and NewMatrixName leaves the colour out. NewMatrixColorName keeps
            // both whole.
            p = MatrixColorPlacement(v.id, v.depth,
                                     mode == PlaceMode::NewTranslateColorName ? TranslationOf(v.matrix) : v.matrix,
                                     mode == PlaceMode::NewMatrixName ? std::nullopt : adds, v.clip);
            p.name = v.name;
            if (clipActions) p.clipActions = clipActions;
            break;
        case PlaceMode::MoveEffectsOnly:
            // The record holds just the depth and the move flag; Write adds the filters, the blend
            // mode and the caching flag.
            p.depth = v.depth;
            p.move = true;
            break;
        case PlaceMode::Nothing:
        case PlaceMode::Keep:
            return;
    }
    Write(w, p, extras);
}

}  // namespace

// A mask moves down by maskDepthCount depths, but not below export depth 0, and clip records how
// far it went. With no background shift, export depth 5 and a count of 3 give depth 3 and clip 3;
// export depth 2 gives depth 1 and clip 2. A masked object moves up by one, so 5 gives 7, where a
// plain object gets 6. maskTween wins when both flags are set.
ObjectDepth ComputeObjectDepth(int exportDepth, int backgroundShift, bool maskTween, bool masked, int maskDepthCount) {
    int adjust = 0;
    ObjectDepth out;
    if (maskTween) {
        adjust = -maskDepthCount;
        if (exportDepth + adjust < 0) adjust = -exportDepth;
        out.clip = -adjust;
    } else if (masked) {
        adjust = 1;
    }
    auto d = static_cast<uint16_t>(exportDepth + backgroundShift + adjust + 1);
    if (d == 0 && adjust < 0) d = static_cast<uint16_t>(backgroundShift + 1);
    out.depth = d;
    return out;
}

// Only the object itself can carry extras and clip actions; the shadow and the scroll bar pass
// none.
void WriteObjectPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& v,
                          const std::optional<PlaceObject3Extras>& extras, const ClipActionRecordsWriter& clipActions) {
    WriteForMode(w, mode, v, extras, clipActions);
}

void WriteShadowPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& object, uint16_t shadowId, Twips xs,
                          Twips ys) {
    switch (mode) {
        // For these modes no shadow tag is written: the named placements, effects alone, and an
        // object that stays as it is.
        case PlaceMode::Keep:
        case PlaceMode::NewMatrixColorName:
        case PlaceMode::NewTranslateColorName:
        case PlaceMode::NewMatrixName:
        case PlaceMode::MoveEffectsOnly:
            return;
        default:
            break;
    }
    PlacementValues s = object;
    s.id = shadowId;
    // The shadow lies directly beneath its object: depth 5 gives 4. The object's depth must be at
    // least 1, or the 16-bit value would wrap.
    s.depth = static_cast<uint16_t>(object.depth - 1);
    // Only the position is replaced; scale and skew stay those of the object.
    s.matrix.tx = xs;
    s.matrix.ty = ys;
    // The object's colour is not passed on. The flags are still the object's, so a frame that
    // changes its colour writes additions of 0 for the shadow.
    s.A = s.R = s.G = s.B = 0;
    WriteForMode(w, mode, s, std::nullopt, {});
}

void WriteScrollBarPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& object, uint16_t scrollBarId,
                             Twips x, Twips y) {
    PlacementValues s;
    s.id = scrollBarId;
    // An object named "list" gets a scroll bar named "listsbar".
    s.name = object.name + "sbar";
    // One depth above the object, as the shadow is one below, so each object needs both
    // neighbouring depths free when it has them.
    s.depth = static_cast<uint16_t>(object.depth + 1);
    s.ratio = object.ratio;
    s.matrix = Matrix::Translate(x, y);
    s.colourUnchanged = true;  // no colour transform
    // Copied so that the bar is moved in the same frames as the object, although its own matrix is
    // a plain translation.
    s.translationUnchanged = object.translationUnchanged;
    s.scaleUnchanged = object.scaleUnchanged;
    s.skewUnchanged = object.skewUnchanged;
    // New placements are changed to their named counterparts, because the unnamed modes would drop
    // the name set above. With colourUnchanged set, none of them writes a colour.
    switch (mode) {
        case PlaceMode::NewWithMatrix:
            WriteForMode(w, PlaceMode::NewMatrixName, s, std::nullopt, {});
            return;
        case PlaceMode::NewTranslateColor:
            WriteForMode(w, PlaceMode::NewTranslateColorName, s, std::nullopt, {});
            return;
        case PlaceMode::NewMatrixColor:
            WriteForMode(w, PlaceMode::NewMatrixColorName, s, std::nullopt, {});
            return;
        case PlaceMode::MoveColor:
            WritePlaceObject2MoveColor(w, s.depth, ColorTransform::Add(0, 0, 0, 0));
            return;
        // These change the character or the effects of the object alone, so the bar stays as it
        // was placed.
        case PlaceMode::Replace:
        case PlaceMode::ReplaceRatio0:
        case PlaceMode::MoveEffectsOnly:
            return;
        default:
            // In the modes that move matrix and colour, a frame in which only the object's colour
            // changed writes nothing for the bar, as its colour always counts as unchanged.
            WriteForMode(w, mode, s, std::nullopt, {});
            return;
    }
}

TwipsPoint ScrollBarTranslation(double width, double height, double thumb, Twips tx, Twips ty) {
    // The position is cut to whole pixels before it becomes twips, then moved one pixel left. With
    // width 100, thumb 16 and tx 0 that is 92 x 20 - 20 = 1820.
    auto x = static_cast<int32_t>(std::trunc(width - thumb * 0.5)) * 20 + tx.value - 20;
    // 10 twips for each whole pixel of height is half the height: 50 pixels give 500.
    auto y = ty.value + 10 * static_cast<int32_t>(std::trunc(height));
    return TwipsPoint{Twips(x), Twips(y)};
}

// Weighs an estimate for one morph against one for separate shapes, T + 1 of them; an outline
// doubles the cost per edge of the morph. With 10 outlined edges, 5 in-between frames give 242
// against 324, so the morph wins, while 3 give 232 against 216 and it does not. A tie goes to the
// separate shapes.
bool MorphIsSmaller(int edges, bool noOutline, int inBetweenCount) {
    const long long e = edges, T = inBetweenCount;
    const long long k = noOutline ? 1 : 2;
    long long morphCost = 8 * k * e + 5 * T + 57;
    long long frameCost = (T + 1) * (4 * e + 14);
    return morphCost < frameCost;
}

// Spaces, dots, hyphens and slashes are removed, so "my-clip 2" becomes "myclip2". A name that
// cannot be used, or that several instances share, is replaced by one made from the shape index,
// such as "mscrpt_7".
std::string MotionScriptClipName(std::string_view instanceName, int shapeIndex, bool nameShared) {
    std::string cleaned;
    for (char ch : instanceName)
        if (ch != ' ' && ch != '.' && ch != '-' && ch != '/') cleaned += ch;
    bool usable = false;
    if (!cleaned.empty() && !instanceName.empty()) {
        // The first character of the original name is tested, not of the cleaned one: ".box" is
        // rejected although "box" would remain. The cast matters where char is signed, since bytes
        // from 128 up, as in UTF-8 letters beyond ASCII, would otherwise be negative and fail the
        // test.
        auto first = static_cast<unsigned char>(instanceName.front());
        usable = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 128;
    }
    if (usable && !nameShared) return cleaned;
    return "mscrpt_" + std::to_string(shapeIndex);
}

}  // namespace glim::swf
