/*
 * Writes and reads the settings at the head of a document, and handles the preloader fields that
 * versions below 72 kept there. The reader takes a fixed sequence of tags up to "$dt$", with the
 * file's version deciding which of them are present. What the writer puts after that is left for
 * the body parser, which finds those settings by tag. Reading collects values in local copies and
 * stores them in the document's settings only at the end, and only on request.
 */
#include "formats/fun/doc_header.h"

#include <algorithm>
#include <optional>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_text.h"
#include "formats/fun/fun_writer.h"

namespace glim {

namespace {

constexpr const char* kDoc = "CFunDoc";

// A header number held to what the program's settings accept, as the settings store holds its
// own: a damaged or hand-made file with a stage of 99,999,999 x -7 opens with the largest and the
// smallest stage instead. The line must be one decimal number (blanks around it allowed); a value
// beyond a limit takes that limit however far beyond it lies (1e400 too), so that a larger number
// never reads as a smaller one. Text that is no number, "nan" and "inf" are refused with the
// field's tag.
bool ReadHeaderNumber(FunReader& in, const FunTag& tag, int lo, int hi, int& value) {
    std::string_view line;
    in.NextLine(line);
    const std::optional<double> v = docfile::ParseRealStrict(line);
    if (!v) return in.BadValue(tag.Shown(), kDoc);
    // Clamped while still a double, because converting a double outside int's range is undefined.
    // The conversion then drops the fraction: with limits of 0 and 100, 250 becomes 100 and 99.7
    // becomes 99.
    value = static_cast<int>(std::clamp(*v, static_cast<double>(lo), static_cast<double>(hi)));
    return true;
}

// Goes through an int because the settings fields differ in type, some being unsigned. The field
// is changed only when both the tag and the number were read.
template <class T>
bool TagHeaderNumber(FunReader& in, const FunTag& tag, int lo, int hi, T& value) {
    int v = 0;
    if (!in.Expect(tag, kDoc) || !ReadHeaderNumber(in, tag, lo, hi, v)) return false;
    value = static_cast<T>(v);
    return true;
}

}  // namespace

// The tags from "$v$" to "$dt$" must keep this order, since ReadDocHeader expects them one after
// another. A false return leaves what was written so far in the writer.
bool WriteDocHeader(FunWriter& out, FunDocContext& doc, HeaderForm form) {
    const DocSettings& s = doc.m_Settings;
    const bool full = form == HeaderForm::Document;
    out.TagInt("$v$", doc.m_nProgramVersion);
    out.TagUInt("$mw$", s.m_nMovieWidth);
    out.TagUInt("$mh$", s.m_nMovieHeight);
    out.TagUInt("$fr$", s.m_nFrameRate);
    out.TagColor("$bgc$", s.m_clrBackground);
    // Other forms write an empty text rather than no tag, because the reader requires "$jpeg$" at
    // this place from version 3 on.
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
    // Written as an integer, not a flag, to match the body's handler, which takes any integer for
    // this tag.
    out.TagInt("$vo$", s.m_bVarIsObjectName);
    out.Tag("$sam$");
    // The two counts must directly follow "$sam$" in this order, as its handler reads them itself.
    // Forms other than the full document give 0 for both and write no samples, but still close the
    // block with "$esa$".
    out.TagInt("$nss$", full ? doc.SolidSampleRecordCount() : 0);
    out.TagInt("$ngs$", full ? doc.GradientSampleRecordCount() : 0);
    if (full && !doc.WriteSamples(out)) return false;
    out.Tag("$esa$");
    return true;
}

namespace {

// The preloader block of documents older than version 72.
bool ReadLegacyPreloader(FunReader& in, int version, LegacyPreloader& p) {
    // Each version test mirrors the lines that version's files contain. A wrong bound would put
    // the reader out of step, and the next expected tag would fail.
    if (version >= 10) {
        if (!in.Expect("$ldp$", kDoc)) return false;
        int percent = in.ReadInt();
        // Versions 10 and 11 hold the number too, so it is read but not used. From 12 on, 0 means
        // switched off, with the percentage set to 100, while 40 means on at 40.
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
        // The character set may be absent, in which case the line after "$lcs$" is already the
        // font tag. That tag is then used up, so it is expected again only in the other branch.
        if (line == "$ltf$") {
            p.charSet = 0;
        } else {
            // The cast keeps the low 8 bits: 204 stays 204, 300 becomes 44.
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
    // Below version 24 no "$pb$" is read, so the value p came with decides whether the six bar
    // fields are expected.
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

// A failure at any point leaves the document's settings untouched, though m_nFileVersion is
// already set once the version line has been read.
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
    // Starting from the present settings gives a value to fields the file's version lacks: a
    // version 5 file has no "$q$", "$sq$" or "$sb$", so these three stay as they are.
    DocSettings s = doc.m_Settings;
    in.NextLine(line);
    // The language entry is optional and its value is dropped; the line after it takes its place
    // as the one to test.
    if (line == "$lang$") {
        in.ReadString();
        in.NextLine(line);
    }
    // This tag's line has already been taken to look for "$lang$", so it is compared here and only
    // its number is read, without TagHeaderNumber.
    if (line != "$mw$" && line != "$moviewidth$") return in.Expected("$mw$", kDoc);
    int width = 0;
    if (!ReadHeaderNumber(in, "$mw$", app::kMinMovieSize, app::kMaxMovieSize, width)) return false;
    s.m_nMovieWidth = static_cast<unsigned>(width);
    if (!TagHeaderNumber(in, {"$mh$", "$movieheight$"}, app::kMinMovieSize, app::kMaxMovieSize, s.m_nMovieHeight))
        return false;
    if (!TagHeaderNumber(in, {"$fr$", "$framerate$", "$framerate$"}, app::kMinFrameRate, app::kMaxFrameRate,
                         s.m_nFrameRate))
        return false;
    if (!in.TagColor({"$bgc$", "$bgcolor$", "$bgcolor$"}, kDoc, s.m_clrBackground)) return false;
    if (version >= 3 && !in.TagString("$jpeg$", kDoc, s.m_strBackgroundImage)) return false;
    // The Background Image dialog gives positions of -1000..1000 shifted by the workspace; a
    // stage's size either way is well beyond that.
    if (version >= 4) {
        if (!TagHeaderNumber(in, {"$xi$", "$ximage$", "$ximage$"}, -app::kMaxMovieSize, app::kMaxMovieSize,
                             s.m_nBackgroundImageX))
            return false;
        if (!TagHeaderNumber(in, {"$yi$", "$yimage$", "$yimage$"}, -app::kMaxMovieSize, app::kMaxMovieSize,
                             s.m_nBackgroundImageY))
            return false;
    }
    if (version >= 6 && !TagHeaderNumber(in, {"$q$", "$quality$", "$quality$"}, 0, 100, s.m_nBackgroundJpegQuality))
        return false;
    if (version >= 8 && !TagHeaderNumber(in, {"$sq$", {}, "$quality$"}, 0, 100, s.m_nJpegQuality)) return false;
    // Out-of-range values are moved to the nearest limit, not refused: 1 becomes 2 and 16 becomes
    // 5.
    if (version >= 16 && !TagHeaderNumber(in, "$sb$", 2, 5, s.m_nSoundBits)) return false;
    if (!TagHeaderNumber(in, {"$dt$", "$defaulttweens$", "$defaulttweens$"}, 0, app::kMaxDefaultTweens,
                         s.m_nDefaultTweens))
        return false;
    LegacyPreloader legacy;
    // Read even when nothing is to be applied, because these lines stand before the body and must
    // be consumed for it to start at the right place.
    if (version < 72 && !ReadLegacyPreloader(in, version, legacy)) return false;

    // Set whether or not the settings are applied, so a caller that keeps the document's own
    // settings can still learn the file's stage size and background.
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
    // The search for the file comes last, so canFind is called only for a preloader that is on and
    // of style 1.
    if (values.style != 1 || !values.on || canFind(values.movieFile)) return;
    platform::FilePrompt prompt;
    prompt.filter = "*.fun|*.fun||";
    prompt.defaultExt = "fun";
    std::optional<std::string> chosen = platform::GetHost().PromptOpenFile(prompt);
    // Cancelling clears the file name but leaves the style and the on flag as they were.
    if (!chosen) {
        values.movieFile.clear();
        return;
    }
    const std::string& path = *chosen;
    const size_t dot = path.find_last_of('.');
    // The last dot of the whole path is used, so a dot in a folder name may be found instead:
    // "my.dir/file" gives "dir/file", which is not "fun" and is refused like any other ending.
    std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    // Lowers only A to Z, independent of the locale, so that "INTRO.FUN" is accepted.
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ext != "fun") {
        platform::GetHost().Message("Preloader file is not a .fun file.");
        values.movieFile.clear();
        return;
    }
    values.movieFile = relativePath(path);
}

}  // namespace glim
