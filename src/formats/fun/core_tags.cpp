#include "formats/fun/core_tags.h"

#include <string>
#include <string_view>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/records/gradient_records.h"
#include "formats/fun/records/motion_path_records.h"
#include "model/registry/kind_registry.h"
#include "model/shape/colour_samples.h"

namespace glim {

namespace {

bool EndTag(BodyParse& p) {
    p.ended = true;
    return true;
}

// Settings: the value is checked whatever the reader, kept only by the
// reader that opens the document.
template <auto Member>
bool FlagSetting(BodyParse& p, std::string_view tag) {
    bool value = false;
    // The message of these settings names no class.
    int v = p.In().ReadInt();
    if (v != 0 && v != 1) return p.In().Fail("bad value for " + std::string(tag));
    value = v == 1;
    if (p.Reader().IsDocumentOpen()) p.Doc().m_Settings.*Member = value;
    return true;
}

template <auto Member>
bool IntSetting(BodyParse& p) {
    int v = p.In().ReadInt();
    if (p.Reader().IsDocumentOpen()) p.Doc().m_Settings.*Member = v;
    return true;
}

template <auto Member>
bool TextSetting(BodyParse& p) {
    std::string v = p.In().ReadString();
    if (p.Reader().IsDocumentOpen()) p.Doc().m_Settings.*Member = std::move(v);
    return true;
}

bool RippleMode(BodyParse& p) {
    p.Doc().m_Settings.m_strRippleMode = p.In().ReadString();
    return true;
}

// List sizes. The objects of a list are appended in the order they come, so
// the i-th object of the text lands at base + i without reserving entries;
// the count is only checked against what the text can still hold.
bool ListCount(BodyParse& p, const char* tag) {
    int n = 0;
    return p.In().ReadCount(tag, "CFunMovie", n, -1, /*allowNegative=*/true);
}

bool FrameCount(BodyParse& p) {
    int n = 0;
    if (!p.In().ReadCount("$nfr$", "CFunMovie", n, -1, /*allowNegative=*/true)) return false;
    if (n > 0) p.Reader().SetKeyFrameCount(n);
    return true;
}

bool Samples(BodyParse& p) {
    FunReader& in = p.In();
    int solid = 0, gradient = 0;
    bool ok = in.Expect("$nss$", "CFunDoc") && in.ReadCount("$nss$", "CFunDoc", solid, -1, /*allowNegative=*/true) &&
              in.Expect("$ngs$", "CFunDoc") && in.ReadCount("$ngs$", "CFunDoc", gradient, -1, /*allowNegative=*/true);
    if (!ok) {
        p.Reader().RestoreCurrentMovie();
        in.Close();
        return false;
    }
    if (p.Reader().IsDocumentOpen()) p.Doc().ReserveSamples(solid, gradient);
    return true;
}

// The entries the header reserved and no record filled stay empty, where the samples added later go.
bool EndOfSamples(BodyParse&) { return true; }

bool SolidSampleRecord(BodyParse& p) {
    FunReader& in = p.In();
    auto sample = std::make_unique<CSolidSample>();
    std::uint32_t colour = 0;
    if (!in.TagColor("$c$", CSolidSample::kClassName, colour) ||
        !in.TagInt("$t$", CSolidSample::kClassName, sample->m_nTransparency)) {
        p.Reader().RestoreCurrentMovie();
        in.Close();
        return false;
    }
    sample->m_Color = colour;
    p.Doc().m_SolidSamples.Add(std::move(sample), -1);
    return true;
}

// A gradient sample reads nothing itself; the "$gsa$" record after it gives it its gradient.
bool GradientSampleRecord(BodyParse& p) {
    p.cur.gradientSample = p.Doc().m_GradientSamples.Add(std::make_unique<CGradientSample>(), -1);
    return true;
}

bool SampleGradientRecord(BodyParse& p) {
    auto gradient = std::make_unique<CGradient>();
    const bool ok = fun::ReadGradient(p.In(), *gradient);
    // A sample the full list had to drop takes no gradient: it and its bands are read and dropped.
    if (!p.cur.gradientSample) {
        p.cur.gradient = nullptr;
        return ok;
    }
    p.cur.gradient = gradient.get();
    p.cur.gradientSample->m_pGradient = std::move(gradient);
    return ok;
}

}  // namespace

bool RegisterCoreFunTags(KindRegistry& registry) {
    struct Tag {
        std::string_view tag;
        bool (*read)(BodyParse&);
    };
    static constexpr Tag kTags[] = {
        {"$end$", EndTag},
        {"$endmovie$", EndTag},
        {"$rmode$", RippleMode},
        {"$loop$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bLoop>(p, "$loop$"); }},
        {"$wm$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bTransparent>(p, "$wm$"); }},
        {"$j32$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bJpegForAlphaImages>(p, "$j32$"); }},
        {"$sjq$", IntSetting<&DocSettings::m_nSkinJpegQuality>},
        {"$fva$", TextSetting<&DocSettings::m_strFlashVars>},
        {"$mdt$", TextSetting<&DocSettings::m_strMetaTitle>},
        {"$mdd$", TextSetting<&DocSettings::m_strMetaDescription>},
        {"$fol$", TextSetting<&DocSettings::m_strSwfSubfolder>},
        {"$ldf$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bLoadFirst>(p, "$ldf$"); }},
        {"$lcp$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bFlash6Components>(p, "$lcp$"); }},
        {"$lcp8$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bFlash8Components>(p, "$lcp8$"); }},
        {"$ltg$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bExportTransitionsGif>(p, "$ltg$"); }},
        {"$zc$", [](BodyParse& p) { return FlagSetting<&DocSettings::m_bCompress>(p, "$zc$"); }},
        {"$fv$", IntSetting<&DocSettings::m_nFlashVersion>},
        {"$vo$", IntSetting<&DocSettings::m_bVarIsObjectName>},
        {"$nso$", [](BodyParse& p) { return ListCount(p, "$nso$"); }},
        {"$nbi$", [](BodyParse& p) { return ListCount(p, "$nbi$"); }},
        {"$ncp$", [](BodyParse& p) { return ListCount(p, "$ncp$"); }},
        {"$nfo$", [](BodyParse& p) { return ListCount(p, "$nfo$"); }},
        {"$ngp$", [](BodyParse& p) { return ListCount(p, "$ngp$"); }},
        {"$nho$", [](BodyParse& p) { return ListCount(p, "$nho$"); }},
        {"$nbp$", [](BodyParse& p) { return ListCount(p, "$nbp$"); }},
        {"$nsp$", [](BodyParse& p) { return ListCount(p, "$nsp$"); }},
        {"$nfr$", FrameCount},
        {"$sam$", Samples},
        {"$esa$", EndOfSamples},
        {"$ssam$", SolidSampleRecord},
        {"$gsam$", GradientSampleRecord},
        {"$gsa$", SampleGradientRecord},
        {"$lmp$", fun::ReadLinearMotionPath},
    };
    bool ok = true;
    for (const Tag& t : kTags) ok = registry.AddFunTag(t.tag, t.read) && ok;
    return AddMovieSectionTags(registry) && ok;
}

}  // namespace glim
