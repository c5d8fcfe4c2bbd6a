/*
 * Turns the body of a PlaceObject2 or PlaceObject3 tag into a plain struct that tests can compare
 * field by field. Flag bytes decide which fields are present, and the fields are taken strictly in
 * body order because each one starts where the last one ended. Reads go through a small wrapper
 * that remembers a failure, so truncation is reported once near the end instead of after each
 * field. PlaceObject2 bodies are reshaped and sent down the same path. A body with bytes left over
 * is refused as well.
 */
#include "support/swf/place_reader.h"

#include <cstring>

#include "support/swf/swf_reader.h"

namespace glim::swf::test {

namespace {

// Wraps BitReader so that fields can be read as plain expressions. Once a read fails, ok stays
// false and later reads return 0 without touching the bits, so a value means something only while
// ok is true.
struct Reader {
    BitReader bits;
    bool ok = true;
    uint32_t UB(int n) {
        uint32_t v = 0;
        ok = ok && bits.ReadUB(n, v);
        return v;
    }
    int32_t SB(int n) {
        int32_t v = 0;
        ok = ok && bits.ReadSB(n, v);
        return v;
    }
    uint8_t U8() {
        bits.Align();
        uint8_t v = 0;
        ok = ok && bits.ReadU8(v);
        return v;
    }
    uint16_t U16() {
        bits.Align();
        uint16_t v = 0;
        ok = ok && bits.ReadU16(v);
        return v;
    }
    uint32_t U32() {
        bits.Align();
        uint32_t v = 0;
        ok = ok && bits.ReadU32(v);
        return v;
    }
    // The cast to a signed type comes before the division, so negative values survive: 0x00018000
    // gives 1.5 and 0xFFFF8000 gives -0.5.
    double Fixed() { return static_cast<int32_t>(U32()) / 65536.0; }
    double Fixed8() { return static_cast<int16_t>(U16()) / 256.0; }
    float Float() {
        const uint32_t b = U32();
        float f = 0;
        std::memcpy(&f, &b, sizeof f);
        return f;
    }
    uint32_t Rgba() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | U8();
        return v;
    }
    std::string String() {
        std::string text;
        // A failed U8 clears ok, so text without its terminator ends the loop too.
        for (uint8_t c = U8(); ok && c != 0; c = U8()) text += static_cast<char>(c);
        return text;
    }
};

void Gradient(Reader& r, ReadFilter& f) {
    const int n = r.U8();
    // All colours come before all ratios, hence two loops; entry i of one list belongs to entry i
    // of the other.
    for (int i = 0; i < n; ++i) f.colors.push_back(r.Rgba());
    for (int i = 0; i < n; ++i) f.ratios.push_back(r.U8());
    for (int i = 0; i < 4; ++i) f.fixed.push_back(r.Fixed());
    f.strength = r.Fixed8();
    // The comma operator fixes the order of the bit reads. Four flags and a 4-bit pass count fill
    // one byte; filters without onTop use 5 bits for the count instead.
    f.inner = r.UB(1), f.knockout = r.UB(1), f.composite = r.UB(1), f.onTop = r.UB(1);
    f.passes = static_cast<int>(r.UB(4));
}

// Truncated data does not make this return false; the caller finds it through r.ok. Blur and
// convolution judge success by error.empty(), so error must be empty on entry.
bool Filter(Reader& r, ReadFilter& f, std::string& error) {
    f.id = r.U8();
    switch (f.id) {
        case 0:  // drop shadow
            f.colors.push_back(r.Rgba());
            for (int i = 0; i < 4; ++i) f.fixed.push_back(r.Fixed());
            f.strength = r.Fixed8();
            f.inner = r.UB(1), f.knockout = r.UB(1), f.composite = r.UB(1);
            f.passes = static_cast<int>(r.UB(5));
            return true;
        case 1:  // blur
            f.fixed.push_back(r.Fixed());
            f.fixed.push_back(r.Fixed());
            f.passes = static_cast<int>(r.UB(5));
            if (r.UB(3) != 0) error = "blur: reserved bits set";
            return error.empty();
        case 2:  // glow
            f.colors.push_back(r.Rgba());
            f.fixed.push_back(r.Fixed());
            f.fixed.push_back(r.Fixed());
            f.strength = r.Fixed8();
            f.inner = r.UB(1), f.knockout = r.UB(1), f.composite = r.UB(1);
            f.passes = static_cast<int>(r.UB(5));
            return true;
        case 3:  // bevel
            f.colors.push_back(r.Rgba());
            f.colors.push_back(r.Rgba());
            for (int i = 0; i < 4; ++i) f.fixed.push_back(r.Fixed());
            f.strength = r.Fixed8();
            f.inner = r.UB(1), f.knockout = r.UB(1), f.composite = r.UB(1), f.onTop = r.UB(1);
            f.passes = static_cast<int>(r.UB(4));
            return true;
        case 4:  // gradient glow
        case 7:  // gradient bevel
            Gradient(r, f);
            return true;
        case 5: {  // convolution
            f.matrixX = r.U8();
            f.matrixY = r.U8();
            f.floats.push_back(r.Float());  // divisor
            f.floats.push_back(r.Float());  // bias
            // The matrix follows divisor and bias, so its first term is floats[2]; a 3 by 3 matrix
            // leaves 11 floats in the list.
            for (int i = 0; i < f.matrixX * f.matrixY; ++i) f.floats.push_back(r.Float());
            f.colors.push_back(r.Rgba());
            if (r.UB(6) != 0) error = "convolution: reserved bits set";
            f.clamp = r.UB(1), f.preserveAlpha = r.UB(1);
            return error.empty();
        }
        case 6:  // colour matrix
            for (int i = 0; i < 20; ++i) f.floats.push_back(r.Float());
            return true;
        default:
            error = "unknown filter id " + std::to_string(f.id);
            return false;
    }
}

}  // namespace

bool ReadPlaceObject3(const std::vector<uint8_t>& body, ReadPlace3& out, std::string& error) {
    Reader r{BitReader(body.data(), body.size())};
    out.flags = r.U8();
    out.flags3 = r.U8();
    out.depth = r.U16();
    const bool hasImage = out.flags3 & 0x10, hasClassName = out.flags3 & 0x08;
    if (hasClassName || (hasImage && (out.flags & 0x02))) r.String();
    if (out.flags & 0x02) out.characterId = r.U16();
    if (out.flags & 0x04) {
        out.hasMatrix = true;
        r.bits.Align();
        if (r.UB(1)) {
            const int n = static_cast<int>(r.UB(5));
            out.scaleX = r.SB(n);
            out.scaleY = r.SB(n);
        }
        if (r.UB(1)) {
            const int n = static_cast<int>(r.UB(5));
            out.rotate0 = r.SB(n);
            out.rotate1 = r.SB(n);
        }
        // The translation has no presence bit. A width of 0 is valid and gives 0 for both terms.
        const int n = static_cast<int>(r.UB(5));
        out.translateX = r.SB(n);
        out.translateY = r.SB(n);
    }
    if (out.flags & 0x08) {
        r.bits.Align();
        out.hasColorTransform = true;
        out.hasAdd = r.UB(1);
        out.hasMult = r.UB(1);
        const int n = static_cast<int>(r.UB(4));
        // The multiply terms come first.
        if (out.hasMult)
            for (int32_t& m : out.mult) m = r.SB(n);
        if (out.hasAdd)
            for (int32_t& a : out.add) a = r.SB(n);
    }
    if (out.flags & 0x10) r.U16();
    if (out.flags & 0x20) out.name = r.String();
    if (out.flags & 0x40) out.clipDepth = r.U16();
    if (out.flags3 & 0x01) {
        const int count = r.U8();
        for (int i = 0; i < count && r.ok; ++i) {
            ReadFilter f;
            if (!Filter(r, f, error)) return false;
            out.filters.push_back(f);
        }
    }
    if (out.flags3 & 0x02) out.blendMode = r.U8();
    if (out.flags3 & 0x04) r.U8();
    if (out.flags & 0x80) {
        r.U16();  // reserved
        out.clipEventFlags = r.U32();
        // Each record: its events, its size, its actions; events 0 end the list.
        for (uint32_t events = r.U32(); events != 0 && r.ok; events = r.U32()) {
            out.clipRecordEvents.push_back(events);
            const uint32_t size = r.U32();
            // The action bytes are skipped, not decoded. Testing r.ok ends the loop early when the
            // size is larger than what is left.
            for (uint32_t i = 0; i < size && r.ok; ++i) r.U8();
        }
    }
    // This must come before the size comparison: after a failed read the position says nothing
    // about where the fields end.
    if (!r.ok) {
        error = "PlaceObject3 ends before its fields";
        return false;
    }
    r.bits.Align();
    if (r.bits.BytePos() != body.size()) {
        error = "PlaceObject3 holds " + std::to_string(body.size() - r.bits.BytePos()) + " bytes more than its fields";
        return false;
    }
    return true;
}

bool ReadPlaceObject2(const std::vector<uint8_t>& body, ReadPlace3& out, std::string& error) {
    if (body.empty()) {
        error = "PlaceObject2 without flags";
        return false;
    }
    std::vector<uint8_t> asPlace3 = body;
    // A zero second flag byte turns off the PlaceObject3 fields, so {flags, depth...} becomes
    // {flags, 0, depth...}. begin() + 1 relies on the check for an empty body above. Error texts
    // from the shared path name PlaceObject3.
    asPlace3.insert(asPlace3.begin() + 1, 0);
    return ReadPlaceObject3(asPlace3, out, error);
}

}  // namespace glim::swf::test
