#pragma once
// The document records of effects: each effect class has its tag; its record
// follows its shape's record, and the effect goes into the shape's list for
// its family before it reads its values.

#include <memory>
#include <string_view>
#include <vector>

#include "model/effect/effect.h"

namespace glim {

class KindRegistry;
struct EffectFamilyInfo;
struct CannedEffectValues;
enum class CannedEffectKind;

struct EffectClass {
    std::string_view tag;
    std::unique_ptr<CEffect> (*make)();
};

// Registers a family whose classes the reader makes by tag. An effect record
// without a shape before it is read and dropped. False when a tag is taken.
struct EffectFamilyRegistration {
    const EffectFamilyInfo* family = nullptr;
    std::vector<EffectClass> classes;
    std::unique_ptr<CEffect> (*makeCanned)(CannedEffectKind, const CannedEffectValues&) = nullptr;
    void (*modifyCanned)(CEffect&, CannedEffectKind, const CannedEffectValues&) = nullptr;
};
bool AddEffectFamily(KindRegistry& registry, EffectFamilyRegistration family);

// A new effect of the class of a tag among the classes; null for another tag.
std::unique_ptr<CEffect> MakeEffectOfTag(const std::vector<EffectClass>& classes, std::string_view tag);

}  // namespace glim
