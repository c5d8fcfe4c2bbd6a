#include "formats/fun/doc_header.h"

#include <algorithm>
#include <climits>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_text.h"
#include "formats/fun/fun_writer.h"

namespace glim {

namespace {

constexpr const char* kDoc = "CFunDoc";

// The header's values held to what the program's settings accept, as the
// settings store holds its own: a damaged or hand-made file with a stage of
// 99,999,999 x -7 opens with the largest and the smallest stage instead. The
// unsigned fields are read as signed numbers reinterpreted, so -7 is -7 here.
void ClampToSettings(DocSettings& s) {
    auto clamp = [](auto value, int lo, int hi) {
        return static_cast<decltype(value)>(std::clamp(static_cast<int>(value), lo, hi));
    };
    s.m_nMovieWidth = clamp(s.m_nMovieWidth, app::kMinMovieSize, app::kMaxMovieSize);
    s.m_nMovieHeight = clamp(s.m_nMovieHeight, app::kMinMovieSize, app::kMaxMovieSize);
    s.m_nFrameRate = clamp(s.m_nFrameRate, app::kMinFrameRate, app::kMaxFrameRate);
    s.m_nDefaultTweens = clamp(s.m_nDefaultTweens, 0, app::kMaxDefaultTweens);
    // The Background Image dialog gives positions of -1000..1000 shifted by the
    // workspace; a stage's size either way is well beyond that.
    s.m_nBackgroundImageX = clamp(s.m_nBackgroundImageX, -app::kMaxMovieSize, app::kMaxMovieSize);
    s.m_nBackgroundImageY = clamp(s.m_nBackgroundImageY, -app::kMaxMovieSize, app::kMaxMovieSize);
    s.m_nBackgroundJpegQuality = clamp(s.m_nBackgroundJpegQuality, 0, 100);
    s.m_nJpegQuality = clamp(s.m_nJpegQuality, 0, 100);
    s.m_nSoundBits = clamp(s.m_nSoundBits, 2, 5);
}

// An unsigned field held to the settings. A 32-bit value is reinterpreted as ReadUInt does (a
// negative number written unsigned comes back negative); one beyond 32 bits saturates, so that
// ClampToSettings takes it to the largest (or smallest) value the setting allows instead of the
// small number it would wrap round to.
unsigned ReadSaturated(FunReader& in) {
    std::string_view line;
    in.NextLine(line);
    const long long v = docfile::ParseInt64Loose(line);
    if (v > static_cast<long long>(UINT_MAX)) return static_cast<unsigned>(INT_MAX);
    if (v < INT_MIN) return static_cast<unsigned>(INT_MIN);
    return static_cast<unsigned>(static_cast<unsigned long long>(v) & 0xFFFFFFFFULL);
}

bool TagSaturated(FunReader& in, const FunTag& tag, unsigned& value) {
    if (!in.Expect(tag, kDoc)) return false;
    value = ReadSaturated(in);
    return true;
}

}  // namespace

bool WriteDocHeader(FunWriter& out, FunDocContext& doc, HeaderForm form) {
    const DocSettings& s = doc.m_Settings;
    const bool full = form == HeaderForm::Document;
    out.TagInt("$v$", doc.m_nProgramVersion);
    out.TagUInt("$mw$", s.m_nMovieWidth);
    out.TagUInt("$mh$", s.m_nMovieHeight);
    out.TagUInt("$fr$", s.m_nFrameRate);
    out.TagColor("$bgc$", s.m_clrBackground);
    out.TagString("$jpeg$", full ? std::string_view(s.m_strBackgroundImage) : std::string_view());
    out.TagInt("$xi$", s.m_nBackgroundImageX);
    out.TagInt("$yi$", s.m_nBackgroundImageY);
    out.TagInt("$q$", s.m_nBackgroundJpegQuality);
    out.TagInt("$sq$", s.m_nJpegQuality);
    out.TagInt("$sb$", s.m_nSoundBits);
    out.TagUInt("$dt$", s.m_nDefaultTweens);
    if (full && doc.HasPreloader() && !doc.WritePreloader(out)) return false;
    if (full && !s.m_strRippleMode.empty()) out.TagString("$rmode$", s.m_strRippleMode);
    out.TagFlag("$loop$", s.m_bLoop);
    out.TagFlag("$wm$", s.m_bTransparent);
    out.TagFlag("$j32$", s.m_bJpegForAlphaImages);
    out.TagInt("$sjq$", s.m_nSkinJpegQuality);
    out.TagString("$fva$", s.m_strFlashVars);
    out.TagString("$mdt$", s.m_strMetaTitle);
    out.TagString("$mdd$", s.m_strMetaDescription);
    out.TagString("$fol$", s.m_strSwfSubfolder);
    out.TagFlag("$ldf$", s.m_bLoadFirst);
    out.TagFlag("$lcp$", s.m_bFlash6Components);
    out.TagFlag("$lcp8$", s.m_bFlash8Components);
    out.TagFlag("$ltg$", s.m_bExportTransitionsGif);
    out.TagFlag("$zc$", s.m_bCompress);
    out.TagInt("$fv$", s.m_nFlashVersion);
    out.TagInt("$vo$", s.m_bVarIsObjectName);
    out.Tag("$sam$");
    out.TagInt("$nss$", full ? doc.SolidSampleRecordCount() : 0);
    out.TagInt("$ngs$", full ? doc.GradientSampleRecordCount() : 0);
    if (full && !doc.WriteSamples(out)) return false;
    out.Tag("$esa$");
    return true;
}

namespace {

// The preloader block of documents older than version 72.
bool ReadLegacyPreloader(FunReader& in, int version, LegacyPreloader& p) {
    if (version >= 10) {
        if (!in.Expect("$ldp$", kDoc)) return false;
        int percent = in.ReadInt();
        if (version >= 12) {
            if (percent == 0) {
                p.on = false;
                p.percent = 100;
            } else {
                p.on = true;
                p.percent = percent;
            }
        }
    }
    if (version >= 17) {
        if (!in.Expect("$sty$", kDoc)) return false;
        p.style = in.ReadInt();
        if (!in.Expect("$pf$", kDoc)) return false;
        p.movieFile = in.ReadString();
    }
    if (version >= 10) {
        if (!in.TagString("$lds$", kDoc, p.loadingText)) return false;
        if (!in.TagColor("$ldc$", kDoc, p.textColor)) return false;
        if (!in.TagInt("$ldz$", kDoc, p.textSize)) return false;
    }
    if (version >= 34) {
        if (!in.Expect("$lcs$", "CFunFile")) return false;
        std::string line = in.ReadString();
        if (line == "$ltf$") {
            p.charSet = 0;
        } else {
            p.charSet = static_cast<unsigned char>(docfile::ParseIntLoose(line));
            if (!in.Expect("$ltf$", "CFunFile")) return false;
        }
        p.fontName = in.ReadString();
        if (!in.TagInt("$ltw$", "CFunFile", p.fontWeight)) return false;
        if (!in.TagInt("$lti$", "CFunFile", p.italic)) return false;
    }
    if (version >= 24) {
        if (!in.Expect("$pb$", kDoc)) return false;
        p.progressBar = in.ReadInt() != 0;
    }
    if (p.progressBar) {
        if (!in.TagColor("$pbc$", kDoc, p.barColor)) return false;
        if (!in.TagInt("$pbt$", kDoc, p.barThickness)) return false;
        if (!in.TagInt("$pbw$", kDoc, p.barWidth)) return false;
        if (!in.TagInt("$pbh$", kDoc, p.barHeight)) return false;
        if (!in.TagInt("$pbx$", kDoc, p.barX)) return false;
        if (!in.TagInt("$pby$", kDoc, p.barY)) return false;
    }
    return true;
}

}  // namespace

bool ReadDocHeader(FunReader& in, FunDocContext& doc, bool applyToDocument) {
    std::string_view line;
    in.NextLine(line);
    if (line != "$v$" && line != "$version$") {
        return in.Fail("This file was not created by Glimmerstride.");
    }
    int version = in.ReadInt();
    doc.m_nFileVersion = version;
    if (version > doc.m_nProgramVersion) {
        return in.Fail(
            "WARNING: File you are loading was created by a version of Glimmerstride later than "
            "the current one");
    }
    DocSettings s = doc.m_Settings;
    in.NextLine(line);
    if (line == "$lang$") {
        in.ReadString();
        in.NextLine(line);
    }
    if (line != "$mw$" && line != "$moviewidth$") return in.Expected("$mw$", kDoc);
    s.m_nMovieWidth = ReadSaturated(in);
    if (!TagSaturated(in, {"$mh$", "$movieheight$"}, s.m_nMovieHeight)) return false;
    if (!TagSaturated(in, {"$fr$", "$framerate$", "$framerate$"}, s.m_nFrameRate)) return false;
    if (!in.TagColor({"$bgc$", "$bgcolor$", "$bgcolor$"}, kDoc, s.m_clrBackground)) return false;
    if (version >= 3 && !in.TagString("$jpeg$", kDoc, s.m_strBackgroundImage)) return false;
    if (version >= 4) {
        if (!in.TagInt({"$xi$", "$ximage$", "$ximage$"}, kDoc, s.m_nBackgroundImageX)) return false;
        if (!in.TagInt({"$yi$", "$yimage$", "$yimage$"}, kDoc, s.m_nBackgroundImageY)) return false;
    }
    if (version >= 6 && !in.TagInt({"$q$", "$quality$", "$quality$"}, kDoc, s.m_nBackgroundJpegQuality)) return false;
    if (version >= 8 && !in.TagInt({"$sq$", {}, "$quality$"}, kDoc, s.m_nJpegQuality)) return false;
    if (version >= 16 && !in.TagInt("$sb$", kDoc, s.m_nSoundBits)) return false;
    if (!TagSaturated(in, {"$dt$", "$defaulttweens$", "$defaulttweens$"}, s.m_nDefaultTweens)) return false;
    LegacyPreloader legacy;
    if (version < 72 && !ReadLegacyPreloader(in, version, legacy)) return false;

    ClampToSettings(s);
    doc.m_nReadWidth = s.m_nMovieWidth;
    doc.m_nReadHeight = s.m_nMovieHeight;
    doc.m_clrReadBackground = s.m_clrBackground;
    if (applyToDocument) {
        doc.m_Settings = s;
        if (version < 72) doc.ApplyLegacyPreloader(legacy);
    }
    return true;
}

void LocateLegacyPreloaderFile(LegacyPreloader& values, const std::function<bool(const std::string&)>& canFind,
                               const std::function<std::string(const std::string&)>& relativePath) {
    if (values.style != 1 || !values.on || canFind(values.movieFile)) return;
    platform::FilePrompt prompt;
    prompt.filter = "*.fun|*.fun||";
    prompt.defaultExt = "fun";
    std::optional<std::string> chosen = platform::GetHost().PromptOpenFile(prompt);
    if (!chosen) {
        values.movieFile.clear();
        return;
    }
    const std::string& path = *chosen;
    const size_t dot = path.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ext != "fun") {
        platform::GetHost().Message("Preloader file is not a .fun file.");
        values.movieFile.clear();
        return;
    }
    values.movieFile = relativePath(path);
}

}  // namespace glim
