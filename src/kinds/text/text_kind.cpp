/*
 * Hands the registry the font writer, then registers fonts, static texts, text glyphs, text fields
 * and symbol records, going on after a refusal.
 */
#include "kinds/text/text_kind.h"

#include "kinds/symbol/symbol_records.h"
#include "kinds/text/text_records.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterText(KindRegistry& registry) {
    registry.SetFontWriter(fun::WriteShapeFont);
    bool ok = RegisterFontRecords(registry);
    ok = RegisterStaticText(registry) && ok;
    ok = RegisterTextGlyphs(registry) && ok;
    ok = RegisterTextFields(registry) && ok;
    return RegisterSymbolRecords(registry) && ok;
}

}  // namespace glim
