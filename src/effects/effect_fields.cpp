/*
 * Moves lists of tagged values between effects and documents, and turns gradient bands into text
 * and back. Each field points into its effect, so reading fills the effect directly.
 */
#include "effects/effect_fields.h"

#include <algorithm>
#include <cctype>

#include "base/text/numbers.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"

namespace glim {

// List order is record order; reading expects the same order, so reordering a list changes the
// document format.
void WriteEffectFields(FunWriter& out, const std::vector<EffectField>& fields) {
    for (const EffectField& f : fields) {
        if (f.i)
            out.TagInt(f.tag, *f.i);
        else if (f.s)
            out.TagString(f.tag, *f.s);
        else if (f.real)
            out.TagReal(f.tag, *f.real);
    }
}

bool ReadEffectField(FunReader& in, const char* className, const EffectField& f) {
    if (f.i) return in.TagInt(f.tag, className, *f.i);
    if (f.s) return in.TagString(f.tag, className, *f.s);
    return f.real && in.TagFloat(f.tag, className, *f.real);
}

bool ReadEffectFields(FunReader& in, const char* className, const std::vector<EffectField>& fields) {
    // Stops at the first field that fails; the fields before it keep their new values.
    for (const EffectField& f : fields)
        if (!ReadEffectField(in, className, f)) return false;
    return true;
}

void CopyEffectFields(const std::vector<EffectField>& from, const std::vector<EffectField>& to) {
    // Fields are paired by position and not by tag, so both lists must be built alike.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (from[i].i && to[i].i) *to[i].i = *from[i].i;
        if (from[i].s && to[i].s) *to[i].s = *from[i].s;
        if (from[i].real && to[i].real) *to[i].real = *from[i].real;
    }
}

void WriteBand(FunWriter& out, const char* tag, const FilterBand& b) {
    out.Tag(tag);
    out.TagUInt("$col$", b.color);
    out.TagReal("$pos$", b.position);
    out.TagInt("$tra$", b.transparency);
}

std::string GradientText(const std::vector<FilterBand>& bands) {
    std::string text;
    for (const FilterBand& b : bands) {
        // The clamp keeps the subtraction below from wrapping round.
        const auto t = static_cast<std::uint32_t>(std::clamp(b.transparency, 0, 255));
        // Red (0x0000FF) at position 0.5 with transparency 255 has opacity 0 and gives
        // "#16711680|5000"; the same band with transparency 0 would start with 4294901760.
        text += "#" + platform::FormatUInt(((255u - t) << 24) | SwapRedBlue(b.color & 0xFFFFFF)) + "|" +
                platform::FormatInt(static_cast<long long>(static_cast<double>(b.position) * 10000.0));
    }
    return text;
}

std::vector<FilterBand> ParseGradientText(const std::string& text) {
    std::vector<FilterBand> bands;
    std::size_t pos = text.find('#');
    while (pos != std::string::npos) {
        const std::size_t bar = text.find('|', pos + 1);
        // A last band without its bar is dropped, and the bands before it are kept.
        if (bar == std::string::npos) break;
        const std::size_t next = text.find('#', bar + 1);
        // The number is a 32-bit pattern: values of 2^31 and above keep their bits.
        const auto a = static_cast<std::uint32_t>(platform::LeadingInt(text.substr(pos + 1, bar - pos - 1)));
        const long long p =
            platform::LeadingInt(text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1));
        // The inverse of GradientText: "#16711680|5000" gives 0x0000FF, 0.5 and 255 again.
        bands.push_back({SwapRedBlue(a & 0xFFFFFF), static_cast<float>(static_cast<double>(p) / 10000.0),
                         std::clamp(255 - static_cast<int>(a >> 24), 0, 255)});
        pos = next;
    }
    return bands;
}

std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace glim
