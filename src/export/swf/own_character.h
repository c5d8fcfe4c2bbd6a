#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/swf/text.h"
#include "formats/swf/units.h"

// What a kind that writes its own character tags (a text) hands the body to place. It comes in as
// the character the shape shows at its depth (empty when none), so that the kind can keep it.
namespace glim::swf {

struct OwnCharacter {
    uint16_t id = 0;        // 0: nothing to place
    uint16_t shadowId = 0;  // the drop shadow's character, placed one depth below (0: none)
    Matrix matrix;
    Matrix shadowMatrix;
    std::string name;          // the instance name it is placed under (empty: none)
    uint16_t scrollBarId = 0;  // a text field's scroll bar, placed one depth above (0: none)
    TwipsPoint scrollBarAt;    // the scroll bar's translation
    // A movie the frame that places the character loads into it by its name (empty: none).
    std::string loadName;
    // The text's records as defined (id 0): a text whose records stay the same is moved, not
    // defined again.
    TextDefinition definition;
    // A text written again from what its run kept: its definition is the one kept there (the
    // run's written texts, `textsKeptBy`, at place `keptDefinition` - 1), not `definition`.
    const void* textsKeptBy = nullptr;
    uint32_t keptDefinition = 0;
    bool kept = false;  // the character shown is kept and only moved
    // The records of the definition last cleared, with their lists of glyphs' room, for the next
    // definition to write over: not part of the character (an export defines thousands of texts
    // one after another, and a list of glyphs freed and asked for again costs more than its walk).
    std::vector<TextRecord> spareRecords;

    // Blank again, as a new one is, its definition's records kept aside as the spare ones.
    // (Field by field: a new character to assign from costs more than the rest of a text's walk.)
    void Clear() {
        id = shadowId = scrollBarId = 0;
        matrix = shadowMatrix = Matrix{};
        name.clear();
        scrollBarAt = TwipsPoint{};
        loadName.clear();
        definition.id = 0;
        definition.bounds = Rect{};
        definition.matrix = Matrix{};
        definition.glyphBits = definition.advanceBits = 0;
        if (!definition.records.empty()) spareRecords.swap(definition.records);
        definition.records.clear();
        textsKeptBy = nullptr;
        keptDefinition = 0;
        kept = false;
    }
};

}  // namespace glim::swf
