#include "formats/swf/box_shape.h"

#include <algorithm>
#include <variant>

#include "formats/swf/tag_codes.h"

namespace glim::swf {

void WriteBoxShape(SwfWriterBase& w, uint16_t id, int x1, int x2, int y1, int y2) {
    auto twips = [](int pixels, int margin) {
        return Twips(static_cast<int32_t>(std::clamp<int64_t>(int64_t{pixels} * 20 + margin, -65535, 65535)));
    };
    w.BeginTag(TagCode::DefineShape3);
    w.WriteU16(id);
    w.WriteRect(Rect{twips(x1, -50), twips(x2, 50), twips(y1, -50), twips(y2, 50)});
    w.WriteU8(1);
    w.WriteU8(0x00);  // solid
    w.WriteRgba(Rgba{255, 255, 255, 255});
    w.WriteU8(1);
    w.WriteU16(20);
    w.WriteRgba(Rgba{0, 0, 0, 255});
    w.WriteBits(1, 4);
    w.WriteBits(1, 4);
    WriteShapeRecords(w, RectangleRecords({twips(x1, 0), twips(y1, 0)}, {twips(x2, 0), twips(y2, 0)}), 1, 1);
    w.EndTag();
}

void WriteRectangleShape(SwfWriterBase& w, uint16_t id, int left, int top, int right, int bottom, int line,
                         Rgba lineColour, std::optional<Rgba> fill) {
    ShapeDefinition def;
    def.id = id;
    const bool lined = line > 0;
    const int reach = (lined ? line * 10 : 0) + 20;  // half the line and a twip margin
    def.bounds =
        Rect{Twips(left * 20 - reach), Twips(right * 20 + reach), Twips(top * 20 - reach), Twips(bottom * 20 + reach)};
    if (fill) def.fills.push_back(FillStyle::Solid(*fill));
    if (lined) def.lines.push_back(LineStyle{Twips(line * 20), lineColour});
    def.records = RectangleRecords({Twips(left * 20), Twips(top * 20)}, {Twips(right * 20), Twips(bottom * 20)});
    auto& move = std::get<StyleChange>(def.records.front());
    if (!fill) move.fillStyle1.reset();
    if (lined) move.lineStyle = 1;
    WriteDefineShape3(w, def);
}

std::vector<ShapeRecord> RectangleRecords(TwipsPoint topLeft, TwipsPoint bottomRight) {
    StyleChange move;
    move.moveTo = topLeft;
    move.fillStyle1 = 1;
    const Twips left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
    return {move, StraightEdge{{right, top}}, StraightEdge{{right, bottom}}, StraightEdge{{left, bottom}},
            StraightEdge{{left, top}}};
}

}  // namespace glim::swf
