#pragma once
// What a shape kind is: its class names and the traits the rest of the program
// asks about. Each kind has one constexpr KindInfo in its own header, and the
// address of that KindInfo is the kind's identity.

#include <cstdint>
#include <string_view>

namespace glim {

// One bit per question the model, the drawing and the export ask of a kind.
enum class KindTrait : std::uint32_t {
    VertexShape = 1u << 0,
    NSided = 1u << 1,
    Group = 1u << 2,
    Text = 1u << 3,
    TextField = 1u << 4,
    Symbol = 1u << 5,
    NonTextSymbol = 1u << 6,
    Glyph = 1u << 7,
    SpriteLike = 1u << 8,
    Button = 1u << 9,
    HasStates = 1u << 10,
    Component = 1u << 11,
    EmbeddedSwf = 1u << 12,
    Flv = 1u << 13,
    FlvSprite = 1u << 14,
    HasInstanceName = 1u << 15,
    CanHaveBones = 1u << 16,
    Bones = 1u << 17,
    OutlineBody = 1u << 18,
    TreeShape = 1u << 19,  // stands in the structure tree as a shape
    Container = 1u << 20,  // holds shapes or a movie of its own
};

// A set of KindTrait flags.
class KindTraits {
public:
    constexpr KindTraits() = default;
    constexpr KindTraits(KindTrait t) : m_bits(static_cast<std::uint32_t>(t)) {}  // NOLINT: a trait is a set of one
    constexpr bool Has(KindTrait t) const { return (m_bits & static_cast<std::uint32_t>(t)) != 0; }
    constexpr KindTraits operator|(KindTraits o) const { return FromBits(m_bits | o.m_bits); }
    constexpr std::uint32_t Bits() const { return m_bits; }
    constexpr bool operator==(const KindTraits&) const = default;

private:
    static constexpr KindTraits FromBits(std::uint32_t bits) {
        KindTraits t;
        t.m_bits = bits;
        return t;
    }
    std::uint32_t m_bits = 0;
};

constexpr KindTraits operator|(KindTrait a, KindTrait b) { return KindTraits(a) | KindTraits(b); }

struct KindInfo {
    std::string_view parentClass;  // the name documents and messages use ("NSidedShape")
    std::string_view stateClass;   // "NSidedByFrame"
    KindTraits traits;
    constexpr bool Has(KindTrait t) const { return traits.Has(t); }
};

using KindId = const KindInfo*;

// The kind of the bare base classes (and of any kind that does not say).
inline constexpr KindInfo kUnknownKind{"unknown", "ShapeByFrame", {}};

}  // namespace glim
