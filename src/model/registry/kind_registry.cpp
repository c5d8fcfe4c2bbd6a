/*
 * Keeps the shape kinds, effect families and actions a document can hold, and one map from record
 * tag to reader that they all share. Every Add that brings a list of tags checks the whole list
 * before it stores anything, so a refused entry leaves no stray tag behind. Lookups walk the entry
 * vectors from the front and answer with pointers into them; a later registration can move the
 * entries, so such pointers should be taken once the registry is filled.
 */
#include "model/registry/kind_registry.h"

#include <algorithm>

#include "model/shape/shape_by_frame.h"

namespace glim {

KindRegistry::KindRegistry() = default;
KindRegistry::~KindRegistry() = default;

// Looks both in the shared map and among the earlier tags of the same list, since AddTags would
// drop a repeated tag without a word.
bool KindRegistry::TagsFree(const std::vector<std::string_view>& tags) const {
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (m_Tags.find(tags[i]) != m_Tags.end()) return false;
        // A tag named twice in one entry clashes with itself.
        if (std::find(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(i), tags[i]) !=
            tags.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
    }
    return true;
}

void KindRegistry::AddTags(const std::vector<std::string_view>& tags, const FunTagHandler& handler) {
    for (std::string_view tag : tags) m_Tags.emplace(std::string(tag), handler);
}

bool KindRegistry::AddKind(KindEntry entry) {
    if (!entry.kind || Find(entry.kind)) return false;
    std::vector<std::string_view> all = entry.parentTags;
    all.insert(all.end(), entry.stateTags.begin(), entry.stateTags.end());
    if (!TagsFree(all)) return false;
    // The readers are copied into the map while the entry is still whole; the move into m_Entries
    // has to come last.
    AddTags(entry.parentTags, entry.readParent);
    AddTags(entry.stateTags, entry.readState);
    m_Entries.push_back(std::move(entry));
    return true;
}

bool KindRegistry::AddFunTag(std::string_view tag, FunTagHandler handler) {
    // emplace leaves the handler of a known tag in place, and second is then false.
    return m_Tags.emplace(std::string(tag), std::move(handler)).second;
}

bool KindRegistry::AddEffectFamily(EffectFamilyEntry entry) {
    if (!entry.family || FindEffectFamily(entry.family) || !TagsFree(entry.tags)) return false;
    AddTags(entry.tags, entry.read);
    m_Families.push_back(std::move(entry));
    return true;
}

bool KindRegistry::AddAction(ActionEntry entry) {
    // An action has no id to compare, so only its tags can show that it is already registered.
    if (!TagsFree(entry.tags)) return false;
    AddTags(entry.tags, entry.read);
    m_Actions.push_back(std::move(entry));
    return true;
}

const KindEntry* KindRegistry::Find(KindId kind) const {
    for (const KindEntry& e : m_Entries)
        if (e.kind == kind) return &e;
    return nullptr;
}

const KindEntry* KindRegistry::Find(const ShapeByFrame& state) const { return Find(state.Kind()); }

const KindEntry* KindRegistry::FindByClassName(std::string_view parentClass) const {
    // e.kind needs no null check, because AddKind refuses an entry without a kind.
    for (const KindEntry& e : m_Entries)
        if (e.kind->parentClass == parentClass) return &e;
    return nullptr;
}

const EffectFamilyEntry* KindRegistry::FindEffectFamily(EffectFamilyId family) const {
    for (const EffectFamilyEntry& e : m_Families)
        if (e.family == family) return &e;
    return nullptr;
}

const EffectFamilyEntry* KindRegistry::CannedFamily() const {
    for (const EffectFamilyEntry& e : m_Families)
        if (e.makeCanned) return &e;
    return nullptr;
}

std::vector<std::string> KindRegistry::FunTags() const {
    std::vector<std::string> tags;
    tags.reserve(m_Tags.size());
    for (const auto& [tag, handler] : m_Tags) tags.push_back(tag);
    // The hashed map has no useful order of its own; sorting makes the list the same on every run.
    std::sort(tags.begin(), tags.end());
    return tags;
}

}  // namespace glim
