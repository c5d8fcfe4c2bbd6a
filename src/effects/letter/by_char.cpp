/*
 * Puts together the script text that drives a letter-by-letter effect and keeps the values of the
 * spin effect. WriteLetterSetupScript appends a set-up line, the concrete class's parameter block
 * and the engine file to one string, in that order. The set-up line depends on the stored engine
 * kind, which LocateEngineScript only reports, so SetEngineKind has to come first. For the spin
 * effect a single field table serves saving, loading and copying, while the parameter list and the
 * script block name the fields themselves.
 */
#include "effects/letter/by_char.h"

#include <fstream>

#include "base/files/folders.h"
#include "base/text/numbers.h"
#include "effects/effect_fields.h"
#include "effects/effect_records.h"
#include "effects/letter/float_to_center.h"
#include "effects/letter/letter_table.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/effect/effect_strings.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// Returns false before touching the script when the file cannot be opened, so the caller can try
// another path with the same string. An empty file that opens counts as success.
bool AppendEngineFile(const std::filesystem::path& path, std::string& script) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::string clean;
        clean.reserve(line.size());
        // The stream is binary, so a CR LF file leaves a CR on each line; kept, it would turn the
        // CR LF joins into CR CR LF.
        for (char c : line)
            if (c != '\r') clean += c;
        if (!script.empty()) script += "\r\n";
        script += clean;
    }
    return true;
}

}  // namespace

// Walks the text as UTF-8, one character a step: "a b\r\nc" gives 3, an empty text 0.
int LetterCount(const LetterSource& shape) {
    if (!shape.isText) return 1;
    int n = 0;
    const std::string& t = shape.text;
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        // The lead byte tells the length of the sequence: 0x41 gives 1, 0xC3 gives 2, 0xE3 gives
        // 3.
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A sequence cut short by the end of the text takes the bytes that are left, so it still
        // counts once and i stops exactly at the size.
        if (i + len > t.size()) len = t.size() - i;
        const bool fullWidthSpace = len == 3 && t.compare(i, 3, "\xE3\x80\x80") == 0;
        // Spaces and line ends are left out; every other character counts, tabs and other
        // control characters included.
        if (c != ' ' && c != '\r' && c != '\n' && !fullWidthSpace) ++n;
        i += len;
    }
    return n;
}

int CByCharAS::LocateEngineScript(const std::filesystem::path& programFolder) const {
    // With an error code, exists does not throw: a folder that cannot be queried reads as one
    // without the file.
    std::error_code ec;
    const std::filesystem::path folder = programFolder / m_EngineFolder;
    if (std::filesystem::exists(folder / "effect.txt", ec)) return 1;
    if (std::filesystem::exists(folder / "effect2.txt", ec)) return 2;
    return 0;
}

// Looks at the disk on each call instead of using m_EngineKind. A folder with no engine also gives
// 5.
int CByCharAS::GetEngineGeneration() const { return LocateEngineScript(platform::ProgramDataFolder()) == 2 ? 6 : 5; }

// The qualified call bypasses virtual dispatch, so a subclass that overrides GetEngineGeneration
// does not change this answer.
int CByCharAS::GetMinPlayerVersion() const { return CByCharAS::GetEngineGeneration(); }

bool CByCharAS::WriteLetterSetupScript(const std::filesystem::path& enginePath,
                                       const std::filesystem::path& fallbackPath, const LetterSource& shape,
                                       std::string& script, int padding, const EffectMessageSink& message) {
    // Neither set-up line ends itself: the "\r\n" that opens the parameter block does it. A kind
    // other than 1 or 2 gets no set-up line.
    if (m_EngineKind == 1) script += "numChar = " + platform::FormatInt(LetterCount(shape));
    if (m_EngineKind == 2) script += "initial_wait = " + platform::FormatInt(m_InitialWait);
    WriteParameterScript(script, padding);
    if (AppendEngineFile(enginePath, script) || AppendEngineFile(fallbackPath, script)) return true;
    if (message) message(std::string(EffectString(2038)) + " " + fallbackPath.string());
    return false;
}

// A target of another class is left as it is. The engine kind, clip name and line values are not
// copied.
void CByCharAS::CopyParametersTo(CEffect* target) const {
    if (auto* t = dynamic_cast<CByCharAS*>(target)) t->SetInitialWait(m_InitialWait);
}

// ---- spin ----

CSpinAS::CSpinAS() : CByCharAS("Motion Scripts/Spin") {
    m_CommandId = 33118;
    m_Name = EffectString(2581);
}

namespace {

// The entries point into e, so the table must not outlive it. Their order is the order of the tags
// in the file for both writing and reading; moving an entry changes the format.
std::vector<EffectField> SpinFields(CSpinAS& e) {
    return {{"$sp$", nullptr, nullptr, &e.speed},
            {"$nc$", &e.numCir},
            {"$ra$", &e.random},
            {"$re$", &e.reverse},
            {"$lo$", &e.loop},
            {"$ld$", &e.loopDelay},
            {"$ax$", nullptr, &e.axis},
            {"$wc$", &e.waitCharEnd},
            {"$de$", &e.delay}};
}

}  // namespace

int CSpinAS::WriteTokens(FunWriter& out, int) {
    out.Tag("$spms$");
    WriteEffectFields(out, SpinFields(*this));
    return 1;
}

int CSpinAS::ReadTokens(FunReader& in) {
    // The speed is read as the C library reads a number: text that is no number gives 0.
    for (const EffectField& f : SpinFields(*this)) {
        if (f.real) {
            double v = 0;
            if (!in.TagReal(f.tag, kClassName, v)) return 0;
            *f.real = static_cast<float>(v);
        } else if (!ReadEffectField(in, kClassName, f)) {
            return 0;
        }
    }
    return 1;
}

std::unique_ptr<CEffect> CSpinAS::Clone() const {
    auto copy = std::make_unique<CSpinAS>();
    CopyParametersTo(copy.get());
    return copy;
}

void CSpinAS::CopyParametersTo(CEffect* target) const {
    CByCharAS::CopyParametersTo(target);
    auto* t = dynamic_cast<CSpinAS*>(target);
    if (!t) return;
    // SpinFields takes a mutable effect, hence the cast; this object's table is passed first, as
    // the source.
    CopyEffectFields(SpinFields(const_cast<CSpinAS&>(*this)), SpinFields(*t));
}

void CSpinAS::GetDisplayName(std::string& out) const { out = EffectString(2581); }
void CSpinAS::GetShortName(std::string& out) const { out = EffectString(2582); }

void CSpinAS::BuildParameterList() {
    AddSpinSpeedParameter(speed);
    AddSpinAxisParameter(axis);
    AddSpinsPerCharacterParameter(numCir);
    AddEffectDirectionParameter(reverse, random);
    AddCharacterSequencingParameter(waitCharEnd);
    AddCharacterPauseParameter(delay);
    AddLoopParameter(loop);
    AddLoopPauseParameter(loopDelay);
}

int CSpinAS::ReadValuesFromHolder(const ParamHolder& h) {
    // An empty holder is refused before any field is touched.
    if (h.GetItemCount() == 0) return 0;
    GetSpinSpeedParameter(h, &speed);
    GetSpinAxisParameter(h, &axis);
    GetIntegerParameterById(h, &numCir, effect_label::kSpinsPerCharacter);
    GetEffectDirectionParameter(h, &reverse, &random);
    GetCharacterSequencingParameter(h, &waitCharEnd);
    GetIntegerParameterById(h, &delay, effect_label::kCharacterPause);
    GetLoopParameter(h, &loop);
    GetIntegerParameterById(h, &loopDelay, effect_label::kLoopPause);
    return 1;
}

// These assignments stand ahead of the engine text in the finished script. With the default fields
// one of them reads "numCir = 1;".
void CSpinAS::WriteParameterScript(std::string& script, int) const {
    auto line = [&](const char* name, const std::string& value) { script += std::string(name) + value + ";\r\n"; };
    script += "\r\n";
    line("speed = ", FormatFixedWidth(speed, 4, 1));
    line("numCir = ", platform::FormatInt(numCir));
    // The axis comes from the document: it goes in as a string literal.
    line("axis = ", "\"" + EscapeForScript(axis) + "\"");
    line("random = ", platform::FormatInt(random));
    line("reverse = ", platform::FormatInt(reverse));
    line("loop = ", platform::FormatInt(loop));
    line("loopDelay = ", platform::FormatInt(loopDelay));
    line("waitCharEnd = ", platform::FormatInt(waitCharEnd));
    line("delay = ", platform::FormatInt(delay));
}

// ---- registration ----

namespace {

const EffectFamilyInfo kLetterFamily{"letter by letter", EffectList::MotionScripts};

template <class T>
std::unique_ptr<CEffect> MakeByChar() {
    return std::make_unique<T>();
}

}  // namespace

bool RegisterLetterEffects(KindRegistry& registry) {
    EffectFamilyRegistration letters;
    letters.family = &kLetterFamily;
    letters.classes = {{"$spms$", MakeByChar<CSpinAS>}, {"$ftc$", MakeByChar<CFloatToCenterAS>}};
    // The classes of the table join the two named above in the same family, so a single
    // AddEffectFamily call registers them together.
    for (const EffectClass& c : TableLetterEffectClasses()) letters.classes.push_back(c);
    return AddEffectFamily(registry, std::move(letters));
}

}  // namespace glim
