/*
 * Holds the settings of one frame-counted letter effect and carries them between the document, the
 * parameter list, copies and the generated script. A single list ties document tags to members and
 * serves writing, reading and copying, so a field added there reaches all three. The parameter
 * list and the script lines are separate and have to be extended by hand. The pause before the
 * effect belongs to the base class, so it travels outside that list.
 */
#include "effects/letter/float_to_center.h"

#include "base/text/numbers.h"
#include "effects/effect_fields.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/effect/effect_strings.h"

namespace glim {

namespace {

// Documents from this file version on carry the pause before the effect.
constexpr int kInitialWaitVersion = 56;
// Used both to build the row and to read it back; the two have to agree or the pause would not be
// found.
constexpr int kInitialWaitLabel = 3282;

// The order is the document order. The entries point into the effect, so the list must not outlive
// it. The after image factor is a float and goes into a later slot, with nulls in the slots before
// it.
std::vector<EffectField> FloatFields(CFloatToCenterAS& e) {
    return {{"$oe$", &e.out_effect}, {"$lsf$", &e.lastsubframe}, {"$sd$", &e.sub_delay},
            {"$so$", &e.sub_order},  {"$gd$", &e.glow_delay},    {"$gf$", nullptr, nullptr, &e.glow_factor},
            {"$ld$", &e.loop_delay}};
}

}  // namespace

CFloatToCenterAS::CFloatToCenterAS() : CByCharAS("Motion Scripts/Float to Center") {
    m_CommandId = 842;
    m_Name = EffectString(2970);
}

int CFloatToCenterAS::WriteTokens(FunWriter& out, int version) {
    out.Tag("$ftc$");
    return WriteFieldTokens(out, version);
}

int CFloatToCenterAS::WriteFieldTokens(FunWriter& out, int) {
    // The pause pair goes first and is written whatever the version, as the reader expects it
    // ahead of the fields.
    out.TagInt("$pau$", GetInitialWait());
    WriteEffectFields(out, FloatFields(*this));
    return 1;
}

int CFloatToCenterAS::ReadTokens(FunReader& in) {
    // Documents before version 56 start directly with the fields, so reading a pair here would
    // swallow the first of them; the pause then keeps its present value.
    if (in.FileVersion() >= kInitialWaitVersion) {
        // The one message of these effects that names no class.
        if (in.ReadString() != "$pau$") {
            in.Fail("expected $pau$");
            return 0;
        }
        SetInitialWait(in.ReadInt());
    }
    return ReadEffectFields(in, kClassName, FloatFields(*this)) ? 1 : 0;
}

std::unique_ptr<CEffect> CFloatToCenterAS::Clone() const {
    auto copy = std::make_unique<CFloatToCenterAS>();
    CopyParametersTo(copy.get());
    return copy;
}

void CFloatToCenterAS::CopyParametersTo(CEffect* target) const {
    CByCharAS::CopyParametersTo(target);
    // A target of another class gets just the base parameters. The cast removes const because the
    // field list hands out writable pointers; the source list is the first argument.
    if (auto* t = dynamic_cast<CFloatToCenterAS*>(target))
        CopyEffectFields(FloatFields(const_cast<CFloatToCenterAS&>(*this)), FloatFields(*t));
}

void CFloatToCenterAS::GetDisplayName(std::string& out) const { out = EffectString(2970); }
void CFloatToCenterAS::GetShortName(std::string& out) const { out = LowerCase(EffectString(2970)); }

void CFloatToCenterAS::BuildParameterList() {
    AddUnboundedIntegerParameterById(GetInitialWait(), kInitialWaitLabel);
    AddReverseEffectParameter(out_effect);
    AddFrameSpeedParameter(lastsubframe);
    AddCharacterPauseFramesParameter(sub_delay);
    AddFlowDirectionParameter(sub_order);
    AddAfterImageDelayParameter(glow_delay);
    AddAfterImageTransparencyParameter(glow_factor);
    AddLoopWithPauseParameters(loop_delay);
}

int CFloatToCenterAS::ReadValuesFromHolder(const ParamHolder& h) {
    // An empty holder leaves the effect untouched and reports 0.
    if (h.GetItemCount() == 0) return 0;
    // The pause is reached through its getter and setter, so it is read into a local that starts
    // from the present value.
    int wait = GetInitialWait();
    GetIntegerParameterById(h, &wait, kInitialWaitLabel);
    SetInitialWait(wait);
    GetIntegerParameterById(h, &out_effect, 2990);
    GetFrameSpeedParameter(h, &lastsubframe);
    GetIntegerParameterById(h, &sub_delay, 2992);
    GetIntegerParameterById(h, &sub_order, effect_label::kFlowDirection);
    GetIntegerParameterById(h, &glow_delay, 2994);
    GetAfterImageTransparencyParameter(h, &glow_factor);
    GetLoopWithPauseParameters(h, &loop_delay);
    return 1;
}

// The names on the left are the variables the engine library and the engine text read, so they
// must stay spelled as they are there.
void CFloatToCenterAS::WriteParameterScript(std::string& script, int padding) const {
    auto line = [&](const char* name, const std::string& value) { script += std::string(name) + value + ";\r\n"; };
    script += "\r\n";
    line("$padding = ", platform::FormatInt(padding));
    line("out_effect = ", platform::FormatInt(out_effect));
    line("lastsubframe = ", platform::FormatInt(lastsubframe));
    line("sub_delay = ", platform::FormatInt(sub_delay));
    line("sub_order = ", platform::FormatInt(sub_order));
    line("glow_delay = ", platform::FormatInt(glow_delay));
    line("glow_factor = ", FormatFixedWidth(glow_factor, 5, 2));
    line("loop_delay = ", platform::FormatInt(loop_delay));
}

}  // namespace glim
