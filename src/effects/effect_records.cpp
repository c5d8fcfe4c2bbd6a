#include "effects/effect_records.h"

#include <memory>
#include <string>
#include <vector>

#include "formats/fun/body_parser.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"

namespace glim {

std::unique_ptr<CEffect> MakeEffectOfTag(const std::vector<EffectClass>& classes, std::string_view tag) {
    for (const EffectClass& c : classes)
        if (c.tag == tag) return c.make();
    return nullptr;
}

bool AddEffectFamily(KindRegistry& registry, EffectFamilyRegistration family) {
    EffectFamilyEntry entry;
    entry.family = family.family;
    for (const EffectClass& c : family.classes) entry.tags.push_back(c.tag);
    const EffectList list = family.family->list;
    // Every tag of the family gets a copy of the reader: they share the one list of classes.
    auto classes = std::make_shared<const std::vector<EffectClass>>(std::move(family.classes));
    entry.read = [classes = std::move(classes), list](BodyParse& p) {
        std::unique_ptr<CEffect> effect = MakeEffectOfTag(*classes, p.In().Line());
        if (!effect) return p.In().Fail("unknown tag " + std::string(p.In().Line()));
        CEffect* e = effect.get();
        // The effect joins its shape before it reads, so a failed read leaves it there.
        if (p.cur.shapeParent) p.cur.shapeParent->AddEffect(list, std::move(effect));
        p.cur.effect = p.cur.shapeParent ? e : nullptr;
        p.cur.state = nullptr;
        p.cur.keyFrame = nullptr;
        return e->ReadTokens(p.In()) != 0;
    };
    entry.makeCanned = family.makeCanned;
    entry.modifyCanned = family.modifyCanned;
    return registry.AddEffectFamily(std::move(entry));
}

}  // namespace glim
