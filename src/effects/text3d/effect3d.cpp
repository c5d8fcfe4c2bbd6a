/*
 * Keeps the settings of 3D text effects and moves them between document tokens, parameter rows and
 * engine script variables. C3dEffect handles the settings common to all of them, and
 * CTable3dEffect adds integer values described by an Effect3dDesc. The values run parallel to the
 * descriptor's fields, so one index means the same field in both, and the order lists change only
 * the sequence in which they are visited. Effects are made from the descriptor table by tag or by
 * position, and the table is registered as one family.
 */
#include "effects/text3d/effect3d.h"

#include <algorithm>

#include "effects/effect_fields.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/effect/effect_strings.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// Documents before these versions stored other light angles, or lacked the last two pairs.
constexpr int kLightVersion = 82, kPointsVersion = 78;

// The labels are also the keys by which edited values are found again, so building and reading
// have to use the same ones.
constexpr int kLoopLabel = 2903, kDirectionLabel = 2993, kFramesLabel = 3583;
constexpr int kFocalLabel = 3587, kThicknessLabel = 3588, kLineLabel = 3589, kPointsLabel = 3604;
constexpr int kAmbientLabel = 3590, kLightXLabel = 3591, kLightYLabel = 3592, kLightZLabel = 3593;
constexpr int kEffect3dHueLabel = 3605;

}  // namespace

// ---- the shared part ----

int C3dEffect::WriteTokens(FunWriter& out, int) {
    // ReadTokens expects exactly this order. The last two tokens stay at the end because older
    // documents stop before them.
    const Shared3dSettings& s = m_Shared;
    out.TagInt("$nf$", s.frames);
    out.TagInt("$lo$", s.loop);
    out.TagInt("$fl$", s.focalLength);
    out.TagInt("$t$", s.thickness);
    out.TagInt("$lt$", s.lineThickness);
    out.TagInt("$pa$", s.ambient);
    out.TagInt("$lx$", s.lightX);
    out.TagInt("$ly$", s.lightY);
    out.TagInt("$lz$", s.lightZ);
    out.TagInt("$ms$", s.pointRemoval);
    out.TagReal("$hf$", s.hueCycles);
    return 1;
}

int C3dEffect::ReadTokens(FunReader& in) {
    Shared3dSettings& s = m_Shared;
    // Pairs each token with the member it fills; the member's address later identifies the two
    // light angles that need converting.
    const struct {
        const char* token;
        int* field;
    } ints[] = {{"$nf$", &s.frames},   {"$lo$", &s.loop},          {"$fl$", &s.focalLength},
                {"$t$", &s.thickness}, {"$lt$", &s.lineThickness}, {"$pa$", &s.ambient},
                {"$lx$", &s.lightX},   {"$ly$", &s.lightY},        {"$lz$", &s.lightZ}};
    const int version = in.FileVersion();
    for (const auto& pair : ints) {
        if (!in.Expect(pair.token, kClassName)) return 0;
        *pair.field = in.ReadInt();
        // The token has been read even though its value is dropped; skipping it would put the
        // following tokens out of step.
        if (version < kLightVersion && pair.field == &s.lightX) s.lightX = 0;
        // An older angle is turned by 270 and wrapped once past 360: a stored 0 becomes 270, and
        // 100 becomes 370 and then 10.
        if (version < kLightVersion && pair.field == &s.lightY) {
            // A stored 90 becomes 360, not 0.
            s.lightY += 270;
            if (s.lightY > 360) s.lightY -= 360;
        }
    }
    // An older document has nothing more to read here, so point removal and hue cycles keep the
    // values they had before the read.
    if (version < kPointsVersion) return 1;
    if (!in.Expect("$ms$", kClassName)) return 0;
    s.pointRemoval = in.ReadInt();
    if (!in.Expect("$hf$", kClassName)) return 0;
    s.hueCycles = static_cast<float>(in.ReadReal());
    return 1;
}

// The target may be any 3D effect, not just one of the same class, so the shared settings can pass
// between different effects. A target outside the family is left alone.
void C3dEffect::CopyParametersTo(CEffect* target) const {
    auto* t = dynamic_cast<C3dEffect*>(target);
    if (!t) return;
    t->SetLoop(m_Shared.loop);
    t->SetNumberOfFrames(m_Shared.frames);
    t->SetFocalLength(m_Shared.focalLength);
    t->SetThickness(m_Shared.thickness);
    t->SetLineThickness(m_Shared.lineThickness);
    t->SetPercentAmbient(m_Shared.ambient);
    t->SetLightAngleX(m_Shared.lightX);
    t->SetLightAngleY(m_Shared.lightY);
    t->SetLightAngleZ(m_Shared.lightZ);
    t->SetPointRemovalDistance(m_Shared.pointRemoval);
    t->SetHueCycles(m_Shared.hueCycles);
}

void C3dEffect::GetDisplayName(std::string& out) const {
    // An id whose text is empty falls back to the name taken from the descriptor.
    const char* text = EffectString(m_EffectId);
    out = *text ? text : m_FallbackName;
}

void C3dEffect::GetShortName(std::string& out) const {
    GetDisplayName(out);
    out = LowerCase(out);
}

// Five choices match the values 0 to 4. A value outside that range is shown as the first choice,
// and the caller's stored value is not changed.
void C3dEffect::AddAlphaLettersDirectionOfEffectParameter(int value) {
    AddChoices(kDirectionLabel, {2959, 2960, 3594, 3595, 2601}, value >= 0 && value <= 4 ? value : 0);
}

// Adds the rows in table order and leaves out the one whose label is given. ReadShadingParameters
// must get the same label to match. The hue cycles are a real number and so stand outside the
// integer table.
void C3dEffect::AddShadingParameters(int omitLabel) {
    const Shared3dSettings& s = m_Shared;
    const struct {
        int label;
        int value, low, high;
    } rows[] = {{kFocalLabel, s.focalLength, 100, 1000}, {kThicknessLabel, s.thickness, 1, 100},
                {kLineLabel, s.lineThickness, 0, 10},    {kPointsLabel, s.pointRemoval, 0, 10},
                {kAmbientLabel, s.ambient, 0, 100},      {kLightXLabel, s.lightX, 0, 360},
                {kLightYLabel, s.lightY, 0, 360},        {kLightZLabel, s.lightZ, 0, 360}};
    for (const auto& r : rows)
        if (r.label != omitLabel) AddIntegerParameterById(r.value, r.label, r.low, r.high);
    AddNumberParameterById(s.hueCycles, kEffect3dHueLabel, -5.0f, 5.0f, "%#4.1f");
}

// The omitted label's member is not touched and keeps its value.
void C3dEffect::ReadShadingParameters(const ParamHolder& h, int omitLabel) {
    Shared3dSettings& s = m_Shared;
    const struct {
        int label;
        int* field;
    } rows[] = {{kFocalLabel, &s.focalLength},   {kThicknessLabel, &s.thickness}, {kLineLabel, &s.lineThickness},
                {kPointsLabel, &s.pointRemoval}, {kAmbientLabel, &s.ambient},     {kLightXLabel, &s.lightX},
                {kLightYLabel, &s.lightY},       {kLightZLabel, &s.lightZ}};
    for (const auto& r : rows)
        if (r.label != omitLabel) GetIntegerParameterById(h, r.field, r.label);
    GetNumberParameterById(h, &s.hueCycles, kEffect3dHueLabel);
}

// ---- the classes ----

CTable3dEffect::CTable3dEffect(const Effect3dDesc& desc) : m_Desc(&desc) {
    // The descriptor is kept by pointer and must outlive the effect. The loop below gives m_Values
    // one default per field, and the index-based access in the other methods depends on that equal
    // length.
    m_Shared = desc.shared;
    m_EngineFolder = desc.folder;
    m_EffectId = desc.effectId;
    m_CommandId = desc.effectId;
    m_FallbackName = desc.displayName;
    for (const Field3dDesc& f : desc.fields) m_Values.push_back(f.value);
}

int CTable3dEffect::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_Desc->fields.size(); ++i)
        if (name == m_Desc->fields[i].name) return static_cast<int>(i);
    return -1;
}

// An unknown name reads as 0 and cannot be told from a stored 0; SetValue reports an unknown name
// by returning false.
int CTable3dEffect::Value(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? 0 : m_Values[static_cast<std::size_t>(i)];
}

bool CTable3dEffect::SetValue(std::string_view name, int value) {
    const int i = IndexOf(name);
    if (i < 0) return false;
    m_Values[static_cast<std::size_t>(i)] = value;
    return true;
}

// The position of the letter in the setters string is the index of the field it writes. With "BA",
// the letter A writes field 1 and B writes field 0. A letter that is absent or lies past the last
// value changes nothing.
bool CTable3dEffect::SetOption(char letter, int value) {
    const std::string_view setters = m_Desc->setters;
    const std::size_t i = setters.find(letter);
    if (i == std::string_view::npos || i >= m_Values.size()) return false;
    m_Values[i] = value;
    return true;
}

// An empty list stands for the fields' own order: three values give 0, 1, 2. A given list is used
// as it is, so its entries must be valid field indexes, and a field it leaves out is not visited.
std::vector<int> CTable3dEffect::Order(const std::vector<int>& order) const {
    if (!order.empty()) return order;
    std::vector<int> all(m_Values.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    return all;
}

int CTable3dEffect::WriteTokens(FunWriter& out, int version) {
    out.Tag(m_Desc->tag);
    // A user effect is stored as its tag alone.
    if (m_Desc->kind == Class3dKind::User) return 1;
    if (!C3dEffect::WriteTokens(out, version)) return 0;
    for (int i : Order(m_Desc->tokenOrder))
        out.TagInt(m_Desc->fields[static_cast<std::size_t>(i)].token, m_Values[static_cast<std::size_t>(i)]);
    return 1;
}

// The tag written by WriteTokens is not read here, so it must be consumed beforehand. A missing
// token ends the read with 0, and the values read up to then stay changed.
int CTable3dEffect::ReadTokens(FunReader& in) {
    if (m_Desc->kind == Class3dKind::User) return 1;
    if (!C3dEffect::ReadTokens(in)) return 0;
    for (int i : Order(m_Desc->tokenOrder)) {
        const auto k = static_cast<std::size_t>(i);
        if (!in.Expect(m_Desc->fields[k].token, m_Desc->className)) return 0;
        m_Values[k] = in.ReadInt();
    }
    return 1;
}

// The copy is built on the same descriptor, which is what lets CopyParametersTo carry over the
// effect's own values and not just the shared ones.
std::unique_ptr<CEffect> CTable3dEffect::Clone() const {
    auto copy = std::make_unique<CTable3dEffect>(*m_Desc);
    CopyParametersTo(copy.get());
    return copy;
}

void CTable3dEffect::CopyParametersTo(CEffect* target) const {
    C3dEffect::CopyParametersTo(target);
    auto* t = dynamic_cast<CTable3dEffect*>(target);
    // Descriptors are compared by address. Effects from different table entries get the shared
    // settings only, since their field indexes do not correspond.
    if (!t || t->m_Desc != m_Desc) return;
    // Through the target's setters A to H, each given the value of the field it writes, so that
    // classes whose setters and fields stand in different orders copy each value into its own
    // field; a field without a setter is copied by its name, so a copy loses nothing.
    const std::string_view setters = m_Desc->setters;
    for (char letter = 'A'; letter <= 'H'; ++letter) {
        // For an absent letter find gives npos, which is larger than any size, so the one
        // comparison below covers that case too.
        const std::size_t i = setters.find(letter);
        if (i < m_Values.size()) t->SetOption(letter, m_Values[i]);
    }
    for (std::size_t i = 0; i < m_Values.size(); ++i)
        if (i >= setters.size() || setters[i] < 'A' || setters[i] > 'H')
            t->SetValue(m_Desc->fields[i].name, m_Values[i]);
}

// Only the Canned kind has rows. Sequence matters here for display alone, because
// ReadValuesFromHolder finds the values by label.
void CTable3dEffect::BuildParameterList() {
    if (m_Desc->kind != Class3dKind::Canned) return;
    const auto& fields = m_Desc->fields;
    auto add = [this](const Field3dDesc& f, int value) {
        if (f.yesNo)
            AddYesNoParameterById(value, f.label);
        else
            AddIntegerParameterById(value, f.label, f.low, f.high);
    };
    AddYesNoParameterById(m_Shared.loop, kLoopLabel);
    // The head: the lead row, then the direction row.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].where == Field3dRow::Head && fields[i].label != kDirectionLabel) add(fields[i], m_Values[i]);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].where == Field3dRow::Head && fields[i].label == kDirectionLabel)
            AddAlphaLettersDirectionOfEffectParameter(m_Values[i]);
    AddIntegerParameterById(m_Shared.frames, kFramesLabel, kMin3dFrames, kMax3dFrames);
    // Goes by row number and not by table position: fields with rows 2 and 1 appear as 1, then 2.
    // Numbers run from 1 to the field count, and an Own field outside that range gets no row.
    for (int row = 1; row <= static_cast<int>(fields.size()); ++row)
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].where == Field3dRow::Own && fields[i].row == row) add(fields[i], m_Values[i]);
    AddShadingParameters(m_Desc->omitShading);
}

// Returns 0 and changes nothing for the other kinds or an empty holder. Fields marked None have no
// row, so their values stay as they are.
int CTable3dEffect::ReadValuesFromHolder(const ParamHolder& holder) {
    if (m_Desc->kind != Class3dKind::Canned || holder.GetItemCount() == 0) return 0;
    GetIntegerParameterById(holder, &m_Shared.loop, kLoopLabel);
    for (std::size_t i = 0; i < m_Desc->fields.size(); ++i)
        if (m_Desc->fields[i].where != Field3dRow::None)
            GetIntegerParameterById(holder, &m_Values[i], m_Desc->fields[i].label);
    GetIntegerParameterById(holder, &m_Shared.frames, kFramesLabel);
    ReadShadingParameters(holder, m_Desc->omitShading);
    return 1;
}

void CTable3dEffect::SetEngineVariables() {
    // The order here is separate from the token order, so the script sequence can change without
    // touching the document format.
    for (int i : Order(m_Desc->scriptOrder)) {
        const Field3dDesc& f = m_Desc->fields[static_cast<std::size_t>(i)];
        if (f.script) SetScriptVariable(f.name, static_cast<float>(m_Values[static_cast<std::size_t>(i)]));
    }
}

// Returns the first entry with this tag, or null. The result points into the table, and effects
// made from it keep that pointer.
const Effect3dDesc* FindEffect3dDesc(std::string_view tag) {
    for (const Effect3dDesc& d : Effect3dDescs())
        if (tag == d.tag) return &d;
    return nullptr;
}

std::unique_ptr<CTable3dEffect> MakeTable3dEffect(std::string_view tag) {
    const Effect3dDesc* d = FindEffect3dDesc(tag);
    return d ? std::make_unique<CTable3dEffect>(*d) : nullptr;
}

namespace {

// An effect class is registered with a plain function that takes no arguments, so the table index
// has to be part of the function's type. Each index gets a maker of its own.
template <std::size_t I>
std::unique_ptr<CEffect> Make3dOfIndex() {
    return std::make_unique<CTable3dEffect>(Effect3dDescs()[I]);
}

template <std::size_t... I>
std::vector<EffectClass> Effect3dClassesOf(std::index_sequence<I...>) {
    const auto descs = Effect3dDescs();
    // The fold below runs through the indexes in order and passes over those beyond the table's
    // end, so the sequence may be longer than the table.
    std::vector<EffectClass> out;
    ((I < descs.size() ? out.push_back({descs[I].tag, &Make3dOfIndex<I>}) : void()), ...);
    return out;
}

// Registration stores the address of this object, so it has to be a namespace-level constant and
// not a local.
const EffectFamilyInfo k3dFamily{"3D text", EffectList::ThreeD};

}  // namespace

// 64 is an upper limit and not the table's size: an entry at index 64 or later would get no maker,
// so a table that grows past it needs a larger number here.
std::vector<EffectClass> Table3dEffectClasses() { return Effect3dClassesOf(std::make_index_sequence<64>{}); }

bool RegisterText3dEffects(KindRegistry& registry) {
    EffectFamilyRegistration family;
    family.family = &k3dFamily;
    family.classes = Table3dEffectClasses();
    return AddEffectFamily(registry, std::move(family));
}

}  // namespace glim
