#pragma once
// What the effects with many stored values share: their values as a list of
// tagged fields (written, read and copied in one order), their gradient bands
// as records and as the text of a gradient row, and their short names.

#include <string>
#include <vector>

#include "model/effect/effect.h"

namespace glim {

class FunWriter;
class FunReader;

// One stored value: its document tag and where it lives (exactly one is set).
struct EffectField {
    const char* tag;
    int* i = nullptr;
    std::string* s = nullptr;
    float* real = nullptr;
};

void WriteEffectFields(FunWriter& out, const std::vector<EffectField>& fields);
// False after the reader's "expected <tag> in <className>".
bool ReadEffectField(FunReader& in, const char* className, const EffectField& field);
bool ReadEffectFields(FunReader& in, const char* className, const std::vector<EffectField>& fields);
// Copies between two field lists of the same class.
void CopyEffectFields(const std::vector<EffectField>& from, const std::vector<EffectField>& to);

// A band record under its tag ("$fbd$", "$fbi$", "$fbo$").
void WriteBand(FunWriter& out, const char* tag, const FilterBand& band);
// The bands as a gradient row shows them: "#" and the unsigned decimal of
// opacity and colour (0xAARRGGBB), "|" and the position x 10000, band by band.
std::string GradientText(const std::vector<FilterBand>& bands);
std::vector<FilterBand> ParseGradientText(const std::string& text);

// A COLORREF (0x00BBGGRR) as 0xRRGGBB, and back.
inline std::uint32_t SwapRedBlue(std::uint32_t colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// The display name in lower case.
std::string LowerCase(std::string text);

}  // namespace glim
