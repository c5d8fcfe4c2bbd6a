#include "document/export_settings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "actions/action_swf.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/script_context.h"
#include "export/swf/movie_queries.h"
#include "kinds/component/component_export.h"
#include "model/movie/fun_movie.h"

namespace glim {

namespace {

// The movies the checks look at: the main movie's tree, then the document's clips. Of the
// components document's clips only those the export writes are in the movie: the clips that
// components of the tree are bound to, which the tree's walk reaches, and those that effects name.
class DocumentMovies {
public:
    // `names`: the names of the clips the effects of the main movie's tree use, when the caller
    // has gathered them already.
    explicit DocumentMovies(CFunDoc& doc, const std::vector<std::string>* names = nullptr)
        : m_pMain(doc.GetMainMovie()) {
        std::vector<CFunMovie*> named;
        bool namedKnown = false;
        for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
            const MovieEntry& entry = doc.GetMovieClip(i);
            if (entry.m_bLibrary) {
                if (!namedKnown) named = names ? EffectNamedLibraryClips(doc, *names) : EffectNamedLibraryClips(doc);
                namedKnown = true;
                if (std::find(named.begin(), named.end(), entry.Movie()) == named.end()) continue;
            }
            m_Clips.push_back(entry.Movie());
        }
    }

    bool Any(const std::function<bool(const CFunMovie&)>& test) const {
        return AnyMovieMatches(m_pMain, test) || AnyClip(test);
    }
    // The same, of the clips' trees only.
    bool AnyClip(const std::function<bool(const CFunMovie&)>& test) const {
        return std::any_of(m_Clips.begin(), m_Clips.end(), [&](CFunMovie* m) { return AnyMovieMatches(m, test); });
    }

private:
    CFunMovie* m_pMain;
    std::vector<CFunMovie*> m_Clips;
};

bool Found(CFunDoc& doc, const char* reason) {
    doc.m_strVersionReason = reason;
    return true;
}

// Compiles the movies' scripts until the mark `stop` is set (a movie whose scripts and answers
// are those of its last compile gives that compile's marks without compiling): both marks are
// cleared first, then each movie's are added. A compile only ever adds marks (a script that does
// not parse leaves them as they were), so a walk that stops at player 7 also answers the player 6
// test when it finds none.
void ProbeScripts(CFunDoc& doc, const DocumentMovies& movies, bool CFunDoc::*stop) {
    doc.m_bFlash6ActionScript = false;
    doc.m_bFlash7ActionScript = false;
    DocumentScriptContext scripts(doc);
    movies.Any([&](const CFunMovie& m) {
        const ScriptMarks marks = doc.m_ScriptMarks.Probe(m, scripts);
        doc.m_bFlash6ActionScript = doc.m_bFlash6ActionScript || marks.flash6;
        doc.m_bFlash7ActionScript = doc.m_bFlash7ActionScript || marks.flash7;
        return doc.*stop;
    });
    doc.m_ScriptMarks.Sweep();
}

// What the checks look for in the movies' shapes, all found in one walk of them (a movie of
// thousands of shapes is asked at every export).
struct ShapeFeatures {
    bool motionScript8 = false;
    bool flash8Shape = false;  // a filter, a blend mode other than normal, or bitmap caching
    bool motionScript6 = false;
    bool embeddedFont = false;  // a text field that draws with a font of the movie embeds its outlines
    bool flash6Component = false;
    bool flv = false;
    bool component = false;  // of any kind
};

// The features of one movie's shapes added to `f`; with `names`, the names of the clips their
// effects use added there as well.
void AddFeatures(ShapeFeatures& f, const CFunMovie& m, std::vector<std::string>* names) {
    for (const auto& p : m.m_ShapeParents) {
        if (!p) continue;
        // Most shapes have no effect lists and are no component: the kind and the lists are
        // looked at before anything is asked.
        const KindId kind = p->Kind();
        if (!p->Effects(EffectList::MotionScripts).empty()) {
            f.motionScript8 = f.motionScript8 || p->HasMotionScriptOfKind(8);
            f.motionScript6 = f.motionScript6 || p->HasMotionScriptOfKind(6);
            if (names) AddEffectLibraryClipNames(*p, *names);
        }
        f.flash8Shape = f.flash8Shape || swf::NeedsPlayer8(*p);
        f.embeddedFont = f.embeddedFont || (kind->Has(KindTrait::TextField) && p->GetFont() != nullptr);
        f.component = f.component || kind->Has(KindTrait::Component);
        f.flash6Component = f.flash6Component || (kind->Has(KindTrait::Component) && IsFlash6Component(*p));
        f.flv = f.flv || kind->Has(KindTrait::Flv) || kind->Has(KindTrait::FlvSprite);
    }
}

ShapeFeatures FeaturesOf(const DocumentMovies& movies) {
    ShapeFeatures f;
    movies.Any([&f](const CFunMovie& m) {
        AddFeatures(f, m, nullptr);
        return false;
    });
    return f;
}

// The tests of the player 6 check after its ActionScript test, in their order.
bool RequiresFlash6Besides(CFunDoc& doc, const ShapeFeatures& features) {
    if (features.motionScript6) return Found(doc, versionreason::kFlash6MotionScript);
    if (features.embeddedFont) return Found(doc, versionreason::kEmbeddedFont);
    if (features.flash6Component) {
        // Such a component needs the control library in the movie.
        doc.m_Settings.m_bFlash6Components = true;
        return Found(doc, versionreason::kFlash6Component);
    }
    // Video streams play from player 6 on.
    if (features.flv) return Found(doc, versionreason::kFlvObject);
    return false;
}

int ClampQuality(int q) { return std::clamp(q, 0, 100); }

bool Flash8(CFunDoc& doc, const ShapeFeatures& features) {
    bool found = false;
    // A component movie that an instance uses: the list holds one reference, each instance another.
    for (int i = 0; i < doc.GetMovieClipCount() && !found; ++i) {
        CFunMovie* m = doc.GetMovieClip(i).Movie();
        if (m && m->m_bComponentMovie && m->GetUseCount() > 1) {
            doc.m_Settings.m_bFlash8Components = true;
            found = Found(doc, versionreason::kFlash8Component);
        }
    }
    if (!found && features.motionScript8) found = Found(doc, versionreason::kFlash8MotionScript);
    if (!found && features.flash8Shape) found = Found(doc, versionreason::kFlash8Shape);
    if (found && doc.m_Settings.m_nFlashVersion >= 1 && doc.m_Settings.m_nFlashVersion <= 7)
        doc.m_Settings.m_nFlashVersion = -2;
    return found;
}

}  // namespace

bool RequiresFlash8(CFunDoc& doc) { return Flash8(doc, FeaturesOf(DocumentMovies(doc))); }

bool RequiresFlash7(CFunDoc& doc) {
    // The compiler marks the document while it compiles a script that needs player 7.
    ProbeScripts(doc, DocumentMovies(doc), &CFunDoc::m_bFlash7ActionScript);
    return doc.m_bFlash7ActionScript && Found(doc, versionreason::kFlash7ActionScript);
}

bool RequiresFlash6(CFunDoc& doc) {
    const DocumentMovies movies(doc);
    ProbeScripts(doc, movies, &CFunDoc::m_bFlash6ActionScript);
    if (doc.m_bFlash6ActionScript) return Found(doc, versionreason::kFlash6ActionScript);
    return RequiresFlash6Besides(doc, FeaturesOf(movies));
}

int MinimumSwfVersion(CFunDoc& doc, MainTreeFacts* tree) {
    doc.m_strVersionReason.clear();
    // Compiling the scripts changes no shape: the shapes' features hold for every check. The walk
    // of the main movie's tree for them also gathers the names of the clips its effects use,
    // which tell the clips of the components document that are in the movie.
    ShapeFeatures features;
    MainTreeFacts own;
    MainTreeFacts& found = tree ? *tree : own;
    found.effectClipNames.clear();
    std::vector<std::string>& names = found.effectClipNames;
    AnyMovieMatches(doc.GetMainMovie(), [&](const CFunMovie& m) {
        AddFeatures(features, m, &names);
        return false;
    });
    found.component = features.component;
    found.flash6Component = features.flash6Component;
    const DocumentMovies movies(doc, &names);
    movies.AnyClip([&](const CFunMovie& m) {
        AddFeatures(features, m, nullptr);
        return false;
    });
    if (Flash8(doc, features)) return 8;
    // RequiresFlash7, then RequiresFlash6, with one walk of the scripts for both.
    ProbeScripts(doc, movies, &CFunDoc::m_bFlash7ActionScript);
    if (doc.m_bFlash7ActionScript) {
        Found(doc, versionreason::kFlash7ActionScript);
        return 7;
    }
    if (doc.m_bFlash6ActionScript) {
        Found(doc, versionreason::kFlash6ActionScript);
        return 6;
    }
    return RequiresFlash6Besides(doc, features) ? 6 : 5;
}

int ResolveSwfVersion(int chosen, int minimum) {
    if (chosen == -2) return std::max(minimum, 6);
    if (chosen > 0) return chosen;
    return minimum;
}

int CFunDoc::GetSwfVersion(MainTreeFacts* tree) {
    return ResolveSwfVersion(m_Settings.m_nFlashVersion, MinimumSwfVersion(*this, tree));
}

ExportSettingsValues PrepareExportSettings(CFunDoc& doc) {
    const int background = doc.m_Settings.m_nBackgroundJpegQuality;
    const int images = doc.m_Settings.m_nJpegQuality;
    doc.m_Settings.m_nBackgroundJpegQuality = 50;
    doc.m_Settings.m_nJpegQuality = 50;
    if (doc.ExportSwfMovie("", true, false)) {
        std::error_code ec;
        std::filesystem::remove(doc.m_strLastScratchSwf, ec);
        doc.m_strLastScratchSwf.clear();
    }
    doc.m_Settings.m_nBackgroundJpegQuality = background;
    doc.m_Settings.m_nJpegQuality = images;
    ExportSettingsValues values = ExportSettingsFromDocument(doc, MinimumSwfVersion(doc));
    ClearSwitchesBelowFlash6(values);
    return values;
}

int VersionIndexOf(int chosenVersion, int minimumVersion) {
    if (chosenVersion == -2) return minimumVersion <= 6 ? 2 : (minimumVersion == 7 ? 3 : 4);
    if (chosenVersion >= 5 && chosenVersion <= 8) return chosenVersion - 4;
    return chosenVersion == -1 ? 0 : -1;
}

namespace {

// The version choice of a list entry; nothing for no selection.
std::optional<int> VersionOfIndex(int versionIndex) {
    static const int kVersions[] = {-1, 5, 6, 7, 8};
    if (versionIndex < 0 || versionIndex > 4) return std::nullopt;
    return kVersions[versionIndex];
}

}  // namespace

bool EffectiveVersionAtLeast6(const ExportSettingsValues& v) {
    if (v.versionIndex >= 2 && v.versionIndex <= 4) return true;
    return v.versionIndex == 0 &&
           (v.minimumVersionText == "6" || v.minimumVersionText == "7" || v.minimumVersionText == "8");
}

void ClearSwitchesBelowFlash6(ExportSettingsValues& v) {
    if (EffectiveVersionAtLeast6(v)) return;
    v.variableIsObjectName = false;
    v.flash6Components = false;
    v.flash8Components = false;
    v.compress = false;
}

int SkinQualityEntry(int quality) { return std::clamp((quality - 80) / 5, 0, 3); }

int SkinQualityOfEntry(int entry) { return 80 + 5 * std::clamp(entry, 0, 3); }

bool ApplyFlashVersionEntry(CFunDoc& doc, int versionIndex) {
    const std::optional<int> version = VersionOfIndex(versionIndex);
    if (!version || *version == doc.m_Settings.m_nFlashVersion) return false;
    doc.m_Settings.m_nFlashVersion = *version;
    doc.SetModifiedFlag(true);
    return true;
}

ExportSettingsValues ExportSettingsFromDocument(const CFunDoc& doc, int minimumVersion) {
    const DocSettings& s = doc.m_Settings;
    ExportSettingsValues v;
    v.jpegQualityText = std::to_string(s.m_nJpegQuality);
    v.skinJpegQuality = s.m_nSkinJpegQuality;
    v.wavCompressionIndex = s.m_nSoundBits - 2;
    v.minimumVersionText = std::to_string(minimumVersion);
    v.versionIndex = VersionIndexOf(s.m_nFlashVersion, minimumVersion);
    v.loadAtFirstUse = !s.m_bLoadFirst;
    v.loop = s.m_bLoop;
    v.variableIsObjectName = s.m_bVarIsObjectName != 0;
    v.flash6Components = s.m_bFlash6Components;
    v.flash8Components = s.m_bFlash8Components;
    v.transitionsBitmap = s.m_bExportTransitionsGif;
    v.compress = s.m_bCompress;
    v.localPlaybackSecurity = doc.m_nLocalPlaybackSecurity;
    v.transparent = s.m_bTransparent;
    v.jpegForAlphaImages = s.m_bJpegForAlphaImages;
    v.flashVars = s.m_strFlashVars;
    v.metaTitle = s.m_strMetaTitle;
    v.metaDescription = s.m_strMetaDescription;
    v.swfFolder = s.m_strSwfSubfolder;
    return v;
}

void ApplyExportSettings(CFunDoc& doc, const ExportSettingsValues& v) {
    DocSettings& s = doc.m_Settings;
    // Text that is not a number reads as 0, as the dialog always did.
    s.m_nJpegQuality = ClampQuality(static_cast<int>(std::strtol(v.jpegQualityText.c_str(), nullptr, 10)));
    s.m_nSkinJpegQuality = ClampQuality(v.skinJpegQuality);
    s.m_nSoundBits = v.wavCompressionIndex + 2;
    // No selection in the version list leaves the choice as it was.
    if (const std::optional<int> version = VersionOfIndex(v.versionIndex)) s.m_nFlashVersion = *version;
    s.m_bLoadFirst = !v.loadAtFirstUse;
    s.m_bLoop = v.loop;
    s.m_bVarIsObjectName = v.variableIsObjectName ? 1 : 0;
    s.m_bFlash6Components = v.flash6Components;
    s.m_bFlash8Components = v.flash8Components;
    s.m_bExportTransitionsGif = v.transitionsBitmap;
    s.m_bCompress = v.compress;
    doc.m_nLocalPlaybackSecurity = v.localPlaybackSecurity;
    s.m_bTransparent = v.transparent;
    s.m_bJpegForAlphaImages = v.jpegForAlphaImages;
    s.m_strFlashVars = v.flashVars;
    s.m_strMetaTitle = v.metaTitle;
    s.m_strMetaDescription = v.metaDescription;
    s.m_strSwfSubfolder = v.swfFolder;
    doc.SetModifiedFlag(true);
}

}  // namespace glim
