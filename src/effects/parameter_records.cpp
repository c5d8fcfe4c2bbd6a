/*
 * Turns a parameter into a tagged token record and back. Writing puts out the kind's tag, then
 * name, help and value, with the bounds last for numeric kinds; reading takes the same sequence
 * and expects the tag to be consumed already. Tokens are matched by position, so both directions
 * have to change together. The registered callbacks make the parameter, hand it to its owner and
 * only then fill it in.
 */
#include "effects/parameter_records.h"

#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The common part: the name and the help (one line, or a block when it holds line breaks).
void WriteCommon(const CParameter& p, FunWriter& out) {
    out.TagString("$n$", p.m_Name);
    // Either line-break character alone selects the block form: "a\nb" goes out between "$hm$" and
    // "$hme$", while "ab" stays a single "$h$" string.
    if (p.m_Help.find('\r') == std::string::npos && p.m_Help.find('\n') == std::string::npos)
        out.TagString("$h$", p.m_Help);
    else
        out.TextBlock("$hm$", p.m_Help, "$hme$");
}

bool ReadCommon(CParameter& p, FunReader& in) {
    if (!in.Expect("$n$", CParameter::kClassName)) return false;
    p.m_Name = in.ReadString();
    std::string_view line;
    if (!in.NextLine(line)) return in.Expected("$hm$ or $hme$", CParameter::kClassName);
    // The token just read decides which of the two help forms follows; any other token fails the
    // read.
    if (line == "$h$") {
        p.m_Help = in.ReadString();
        return true;
    }
    if (line == "$hm$") {
        p.m_Help = in.ReadTextBlock("$hme$");
        return true;
    }
    return in.Expected("$hm$ or $hme$", CParameter::kClassName);
}

}  // namespace

int WriteParameterTokens(const CParameter& p, FunWriter& out) {
    const std::string tag = p.Tag();
    if (p.Kind() == ParamKind::Choice) {
        WriteCommon(p, out);
        return 1;
    }
    if (tag.empty()) return 1;
    out.Tag(tag);
    WriteCommon(p, out);
    // Booleans are stored as integers and all other values as text, so ReadParameterTokens makes
    // the same test before it reads "$v$".
    if (p.IsBoolean()) {
        out.TagInt("$v$", p.GetIntValue());
    } else {
        out.TagString("$v$", p.GetValue());
        if (p.IsNumeric()) {
            out.TagString("$mn$", p.GetMinimum());
            out.TagString("$mx$", p.GetMaximum());
        }
    }
    return 1;
}

int ReadParameterTokens(CParameter& p, FunReader& in) {
    if (p.Kind() == ParamKind::Gradient || p.Kind() == ParamKind::Choice) return 1;
    if (!ReadCommon(p, in)) return 0;
    const char* cls = p.Kind() == ParamKind::TextNoHelp ? "CTextParm" : p.ClassName();
    if (p.IsBoolean()) {
        int v = 0;
        if (!in.TagInt("$v$", cls, v)) return 0;
        p.SetIntValue(v);
        return 1;
    }
    std::string value;
    if (!in.TagString("$v$", cls, value)) return 0;
    p.SetValue(value);
    if (p.IsNumeric()) {
        // The bounds wait in locals until both have arrived, so a failed read leaves the old
        // bounds in place, though the value is already set.
        std::string minimum, maximum;
        if (!in.TagString("$mn$", cls, minimum) || !in.TagString("$mx$", cls, maximum)) return 0;
        p.SetBounds(minimum, maximum);
    }
    return 1;
}

bool RegisterParameterTags(KindRegistry& registry) {
    bool ok = true;
    for (ParamKind kind : {ParamKind::Array, ParamKind::Boolean, ParamKind::Color, ParamKind::Font, ParamKind::Numeric,
                           ParamKind::Text, ParamKind::TextNoHelp}) {
        // The registration stands left of && so that it still runs for later kinds after one has
        // failed; ok stays false from then on.
        ok = registry.AddFunTag(MakeParameter(kind)->Tag(), [kind](BodyParse& p) {
            std::unique_ptr<CParameter> parameter = MakeParameter(kind);
            // The raw pointer stays usable after the move below. Without an owner, the unique_ptr
            // keeps the parameter alive to the end of the callback, so its tokens are still
            // consumed.
            CParameter* read = parameter.get();
            ShapeParameters* owner = p.cur.shapeParent ? p.cur.shapeParent->Parameters() : nullptr;
            // The shape takes the parameter before it reads.
            if (owner) owner->AddParameter(std::move(parameter));
            p.cur.state = nullptr;
            p.cur.keyFrame = nullptr;
            return ReadParameterTokens(*read, p.In()) != 0;
        }) && ok;
    }
    return ok;
}

}  // namespace glim
