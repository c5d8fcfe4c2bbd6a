#include "formats/swf/body_placement.h"

#include <cmath>

#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

std::optional<uint16_t> ClipDepthOf(uint16_t depth, int clip) {
    if (clip <= 0) return std::nullopt;
    return static_cast<uint16_t>(depth + clip);
}

ColorTransform AddsOf(const PlacementValues& v) { return ColorTransform::Add(v.A, v.R, v.G, v.B); }

Matrix TranslationOf(const Matrix& m) { return Matrix::Translate(m.tx, m.ty); }

void Write(SwfWriterBase& w, const PlaceObject& p, const std::optional<PlaceObject3Extras>& extras) {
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

// A new object with its matrix (the placement of most shapes and texts as they come), laid out
// straight: the bytes WritePlaceObject2 writes for it. False, with nothing written, for a matrix
// too wide for its record (the long way fails the export).
bool WriteNewWithMatrix(SwfWriterBase& w, const PlacementValues& v) {
    const std::optional<uint16_t> clipDepth = ClipDepthOf(v.depth, v.clip);
    uint8_t body[1 + 2 + 2 + kMaxMatrixBytes + 2];
    body[0] = static_cast<uint8_t>(kPlaceHasCharacter | kPlaceHasMatrix | (clipDepth ? kPlaceHasClipDepth : 0));
    body[1] = static_cast<uint8_t>(v.depth);
    body[2] = static_cast<uint8_t>(v.depth >> 8);
    body[3] = static_cast<uint8_t>(v.id);
    body[4] = static_cast<uint8_t>(v.id >> 8);
    const int bits = EncodeMatrix(v.matrix, body + 5);
    if (bits == 0) return false;
    size_t size = 5 + static_cast<size_t>(bits + 7) / 8;
    if (clipDepth) {
        body[size++] = static_cast<uint8_t>(*clipDepth);
        body[size++] = static_cast<uint8_t>(*clipDepth >> 8);
    }
    w.WriteShortTag(TagCode::PlaceObject2, std::span<const uint8_t>(body, size));
    return true;
}

// The tag for a mode, from the values given; shared by the object, its shadow
// and its scroll bar, which differ only in which modes they write.
void WriteForMode(SwfWriterBase& w, PlaceMode mode, const PlacementValues& v,
                  const std::optional<PlaceObject3Extras>& extras, const ClipActionRecordsWriter& clipActions) {
    if (mode == PlaceMode::MoveRatio && !extras) {
        WriteRatioMove(w, v.depth, v.clip, v.ratio);
        return;
    }
    if (mode == PlaceMode::NewWithMatrix && !extras && WriteNewWithMatrix(w, v)) return;
    const bool hasColor = !v.colourUnchanged;
    PlaceObject p;
    p.depth = v.depth;
    switch (mode) {
        case PlaceMode::NewWithMatrix:
            p.characterId = v.id;
            p.matrix = v.matrix;
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            break;
        case PlaceMode::Replace:
            p.move = true;
            p.characterId = v.id;
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            break;
        case PlaceMode::MoveRatio:
            // A mask's morph keeps clipping the depths above it as it moves.
            p.move = true;
            p.ratio = v.ratio;
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            break;
        case PlaceMode::ReplaceRatio0:
            p.move = true;
            p.characterId = v.id;
            p.ratio = 0;
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            break;
        case PlaceMode::NewTranslateColor:
            p.characterId = v.id;
            p.matrix = TranslationOf(v.matrix);
            if (hasColor) p.colorTransform = AddsOf(v);
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            break;
        case PlaceMode::MoveColor:
            p.move = true;
            p.colorTransform = AddsOf(v);
            break;
        case PlaceMode::MoveMatrixColor:
        case PlaceMode::MoveMatrixColorAlways:
            if (v.colourUnchanged && v.translationUnchanged && v.scaleUnchanged && v.skewUnchanged)
                return;  // the object is already placed so
            p.move = true;
            p.matrix = v.matrix;
            if (hasColor) p.colorTransform = AddsOf(v);
            break;
        case PlaceMode::MoveMatrix:
            p.move = true;
            p.matrix = v.matrix;
            break;
        case PlaceMode::NewMatrixColor:
            p.characterId = v.id;
            p.matrix = v.matrix;
            if (hasColor) p.colorTransform = AddsOf(v);
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            break;
        case PlaceMode::NewMatrixColorName:
        case PlaceMode::NewTranslateColorName:
            p.characterId = v.id;
            p.matrix = mode == PlaceMode::NewMatrixColorName ? v.matrix : TranslationOf(v.matrix);
            if (hasColor) p.colorTransform = AddsOf(v);
            p.name = v.name;
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            if (clipActions) p.clipActions = clipActions;
            break;
        case PlaceMode::NewMatrixName:
            p.characterId = v.id;
            p.matrix = v.matrix;
            p.name = v.name;
            p.clipDepth = ClipDepthOf(v.depth, v.clip);
            if (clipActions) p.clipActions = clipActions;
            break;
        case PlaceMode::MoveEffectsOnly:
            if (!extras) return;
            p.move = true;
            break;
        case PlaceMode::Nothing:
        case PlaceMode::Keep:
            return;
    }
    Write(w, p, extras);
}

}  // namespace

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

void WriteRatioMove(SwfWriterBase& w, uint16_t depth, int clip, uint16_t ratio) {
    // Written in every in-between frame of a morph: the tag straight, without a placement record.
    const std::optional<uint16_t> clipDepth = ClipDepthOf(depth, clip);
    uint8_t body[7];
    size_t size = 0;
    auto put16 = [&](uint32_t x) {
        body[size++] = static_cast<uint8_t>(x);
        body[size++] = static_cast<uint8_t>(x >> 8);
    };
    body[size++] = static_cast<uint8_t>(kPlaceMove | kPlaceHasRatio | (clipDepth ? kPlaceHasClipDepth : 0));
    put16(depth);
    put16(ratio);
    if (clipDepth) put16(*clipDepth);
    w.WriteShortTag(TagCode::PlaceObject2, std::span<const uint8_t>(body, size));
}

void WriteObjectPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& v,
                          const std::optional<PlaceObject3Extras>& extras, const ClipActionRecordsWriter& clipActions) {
    WriteForMode(w, mode, v, extras, clipActions);
}

void WriteShadowPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& object, uint16_t shadowId, Twips xs,
                          Twips ys) {
    switch (mode) {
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
    s.depth = static_cast<uint16_t>(object.depth - 1);
    s.matrix.tx = xs;
    s.matrix.ty = ys;
    s.A = s.R = s.G = s.B = 0;
    WriteForMode(w, mode, s, std::nullopt, {});
}

void WriteScrollBarPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& object, uint16_t scrollBarId,
                             Twips x, Twips y) {
    PlacementValues s;
    s.id = scrollBarId;
    s.name = object.name + "sbar";
    s.depth = static_cast<uint16_t>(object.depth + 1);
    s.ratio = object.ratio;
    s.matrix = Matrix::Translate(x, y);
    s.colourUnchanged = true;  // no colour transform
    s.translationUnchanged = object.translationUnchanged;
    s.scaleUnchanged = object.scaleUnchanged;
    s.skewUnchanged = object.skewUnchanged;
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
        case PlaceMode::Replace:
        case PlaceMode::ReplaceRatio0:
        case PlaceMode::MoveEffectsOnly:
            return;
        default:
            WriteForMode(w, mode, s, std::nullopt, {});
            return;
    }
}

TwipsPoint ScrollBarTranslation(double width, double height, double thumb, Twips tx, Twips ty) {
    auto x = static_cast<int32_t>(std::trunc(width - thumb * 0.5)) * 20 + tx.value - 20;
    auto y = ty.value + 10 * static_cast<int32_t>(std::trunc(height));
    return TwipsPoint{Twips(x), Twips(y)};
}

bool MorphIsSmaller(int edges, bool noOutline, int inBetweenCount) {
    const long long e = edges, T = inBetweenCount;
    const long long k = noOutline ? 1 : 2;
    long long morphCost = 8 * k * e + 5 * T + 57;
    long long frameCost = (T + 1) * (4 * e + 14);
    return morphCost < frameCost;
}

std::string MotionScriptClipName(std::string_view instanceName, int shapeIndex, bool nameShared) {
    std::string cleaned;
    for (char ch : instanceName)
        if (ch != ' ' && ch != '.' && ch != '-' && ch != '/') cleaned += ch;
    bool usable = false;
    if (!cleaned.empty() && !instanceName.empty()) {
        auto first = static_cast<unsigned char>(instanceName.front());
        usable = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 128;
    }
    if (usable && !nameShared) return cleaned;
    return "mscrpt_" + std::to_string(shapeIndex);
}

}  // namespace glim::swf
