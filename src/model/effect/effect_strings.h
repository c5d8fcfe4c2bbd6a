#pragma once
// The string table of the effects: parameter labels, choice texts and effect names.

namespace glim {

// The text under a string-table id; "" for an id the table does not hold.
const char* EffectString(int id);

}  // namespace glim
