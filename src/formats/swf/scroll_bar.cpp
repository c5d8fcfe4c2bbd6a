#include "formats/swf/scroll_bar.h"

#include <string>
#include <variant>

#include "formats/swf/box_shape.h"
#include "formats/swf/button.h"
#include "formats/swf/placement.h"
#include "formats/swf/shape.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

// Action codes the bar's scripts use.
enum : uint8_t {
    kAdd = 0x0A,
    kSubtract = 0x0B,
    kMultiply = 0x0C,
    kDivide = 0x0D,
    kPlay = 0x06,
    kToInteger = 0x18,
    kGetVariable = 0x1C,
    kGetProperty = 0x22,
    kStartDrag = 0x27,
    kEndDrag = 0x28,
    kGetMember = 0x4E,
    kSetMember = 0x4F,
};

// A rectangle of the bar from (left, top) to (right, bottom) pixels.
void WriteBarRectangle(SwfWriterBase& w, uint16_t id, const ScrollBarPart& part, int left, int top, int right,
                       int bottom) {
    WriteRectangleShape(w, id, left, top, right, bottom, part.line, part.lineColour,
                        part.filled ? std::optional<Rgba>(part.fillColour) : std::nullopt);
}

// ActionPush of one string in its literal form.
void PushString(SwfWriterBase& w, const std::string& text) {
    w.WriteU8(0x96);
    w.WriteU16(static_cast<uint32_t>(w.StringLength(text) + 2));
    w.WriteU8(0);  // a string
    w.WriteString(text, true);
}

}  // namespace

uint16_t WriteTextScrollSprite(SwfWriterBase& w, const ScrollBarLook& look, int fieldHeight,
                               const std::string& fieldName) {
    const int q = fieldHeight / 2;
    const int e = look.thumb.size / 2;
    const int r = look.track.line;
    const int range = q - e - r - 1;  // how far the thumb travels either way from the middle

    const uint16_t thumb = w.NextCharacterId();
    const int g = look.thumb.line > 0 ? 1 : 0;
    WriteBarRectangle(w, thumb, look.thumb, -e, -e, e - g, e - g);

    const uint16_t box = w.NextCharacterId();
    WriteBoxShape(w, box, -e - 1, e + 1, -e - 1, e + 1);

    // The thumb's button: a press starts dragging its clip up and down the track, a release ends it.
    const uint16_t button = w.NextCharacterId();
    ButtonCharacters characters;
    characters.buttonId = button;
    characters.up = thumb;
    characters.hit = box;
    WriteDefineButton2(w, characters);
    w.MarkPosition();
    w.WriteU16(0);
    w.WriteU16(0x0004);  // OverUpToOverDown
    // startDrag("", false, 0, -range, 0, range): pushed from the last argument.
    for (const std::string& value : {std::string("0"), std::to_string(-range), std::string("0"), std::to_string(range),
                                     std::string("1"), std::string("0"), std::string()})
        PushString(w, value);
    w.WriteU8(kStartDrag);
    w.WriteU8(0);
    w.PatchLength();
    w.MarkPosition();
    w.WriteU16(0);
    w.WriteU16(0x0048);  // OverDownToOverUp, OutDownToIdle
    w.WriteU8(kEndDrag);
    w.WriteU8(0);
    w.PatchLength(true);
    w.EndTag();

    const uint16_t thumbClip = w.NextCharacterId();
    BeginDefineSprite(w, thumbClip, 1);
    WritePlaceObject2Matrix(w, button, 1, Matrix{}, 0);
    w.WriteShowFrame();
    EndDefineSprite(w);

    const uint16_t track = w.NextCharacterId();
    const int v = look.track.size / 2;
    const int h = look.track.line > 0 ? 1 : 0;
    WriteBarRectangle(w, track, look.track, -v, 1 - q, v - h, q - h - 1);

    const uint16_t bar = w.NextCharacterId();
    BeginDefineSprite(w, bar, 2);
    // _parent[name].scroll = int((range + slider._y) / (2 * range) * (_parent[name].maxscroll - 1)) + 1
    w.BeginTag(TagCode::DoAction);
    PushString(w, "_parent");
    w.WriteU8(kGetVariable);
    PushString(w, fieldName);
    w.WriteU8(kGetMember);
    PushString(w, "scroll");
    PushString(w, std::to_string(range));
    PushString(w, "slider");
    PushString(w, "1");  // _y
    w.WriteU8(kGetProperty);
    w.WriteU8(kAdd);
    PushString(w, std::to_string(range * 2));
    w.WriteU8(kDivide);
    PushString(w, "_parent");
    w.WriteU8(kGetVariable);
    PushString(w, fieldName);
    w.WriteU8(kGetMember);
    PushString(w, "maxscroll");
    w.WriteU8(kGetMember);
    PushString(w, "1");
    w.WriteU8(kSubtract);
    w.WriteU8(kMultiply);
    w.WriteU8(kToInteger);
    PushString(w, "1");
    w.WriteU8(kAdd);
    w.WriteU8(kSetMember);
    w.WriteU8(0);
    w.EndTag();
    WritePlaceObject2Matrix(w, track, 1, Matrix{}, 0);
    PlaceObject slider;
    slider.depth = 2;
    slider.characterId = thumbClip;
    slider.matrix = Matrix::Translate(Twips(0), Twips(-range * 20));
    slider.name = "slider";
    WritePlaceObject2(w, slider);
    w.WriteShowFrame();
    // The second frame goes back to the first and plays on, so the scroll follows the thumb.
    w.BeginTag(TagCode::DoAction);
    w.WriteU8(0x81);  // GotoFrame
    w.WriteU16(2);
    w.WriteU16(0);
    w.WriteU8(kPlay);
    w.WriteU8(0);
    w.EndTag();
    w.WriteShowFrame();
    EndDefineSprite(w);
    return bar;
}

}  // namespace glim::swf
