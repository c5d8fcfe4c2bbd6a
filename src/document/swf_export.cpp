// The SWF export driver and the commands that drive it directly: Export as
// SWF and the SWF statistics.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

#include "actions/action_export.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "base/system/trace_log.h"
#include "document/component_media.h"
#include "document/doc_frame.h"
#include "document/doc_walks.h"
#include "document/export_fonts.h"
#include "document/export_settings.h"
#include "document/fun_doc.h"
#include "document/script_context.h"
#include "document/swf_body.h"
#include "document/swf_clip_actions.h"
#include "document/swf_effects.h"
#include "document/swf_media.h"
#include "document/swf_preloader.h"
#include "document/swf_prepare.h"
#include "document/swf_video_holder.h"
#include "export/swf/body_export.h"
#include "export/swf/movie_queries.h"
#include "export/swf/nested_movies.h"
#include "formats/swf/file_attributes.h"
#include "formats/swf/swf_writer.h"
#include "kinds/builtin.h"
#include "kinds/component/component_export.h"
#include "kinds/text/text_swf.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_length.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace fs = std::filesystem;

// Every movie of the tree and of the nested-movie list loses its exported
// mark, and its sounds and bitmaps their ids of an earlier export.
void ResetExportState(CFunDoc& doc) {
    auto reset = [](CFunMovie& m) {
        m.m_Sprite.exported = false;
        for (auto& s : m.m_Sounds) {
            if (s) s->m_nCharacterId = -1;
        }
        for (auto& b : m.m_ShapeBitmaps) {
            if (b) b->m_nCharacterId = -1;
        }
        for (auto& f : m.m_ShapeFonts) {
            if (f) f->m_nSwfId = -1;
        }
    };
    WalkMovieTree(doc.GetMainMovie(), reset);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) WalkMovieTree(doc.GetMovieClip(i).Movie(), reset);
}

namespace {

// A SWF file can hold 16,000 frames at most (key frames plus tweens).
constexpr int kMaxSwfFrames = 16000;

// A clip of the document's movie list exported for its linkage name. The components document's
// movies are left to the components, which export the ones a movie uses.
bool IsLinkedLibraryClip(const MovieEntry& entry) {
    const CFunMovie* m = entry.Movie();
    return m && !m->m_LinkageName.empty() && !entry.m_bLibrary;
}

// Whether the movie names anything for scripts: a linked library clip, sound or bitmap, or a
// component clip. `tree`: what the version check found of the main movie's tree.
bool NeedsExportedAssets(CFunDoc& doc, const MainTreeFacts& tree) {
    for (int i = 0; i < doc.GetMovieClipCount(); ++i)
        if (IsLinkedLibraryClip(doc.GetMovieClip(i))) return true;
    if (!UsedComponentClips(doc).empty()) return true;
    if (!EffectNamedLibraryClips(doc, tree.effectClipNames).empty()) return true;
    for (const auto& entry : doc.m_ExportSounds)
        if (entry.object && !entry.object->m_LinkName.empty()) return true;
    for (const auto& entry : doc.m_ExportBitmaps)
        if (entry.object && !entry.object->m_LinkName.empty()) return true;
    return UsesSlideShowComponent(doc, tree.component);
}

// How a step that failed ends the export. A quiet stop leaves the telling to the step (its own
// message, or the writer's); the full stop also says that no movie was made.
enum class ExportStop { None, Quiet, Full };

// The clips and buttons written before the body, when they load first or assets name them: the
// linked library clips (a failure among them stops the export in full), then every clip of the
// main movie's tree (a failure there stops it quietly).
ExportStop WriteClipsFirst(CFunDoc& doc, swf::SwfWriterBase& w, swf::MediaExport& media, swf::NestedMovieExport& nested,
                           const EffectClipExport& effectClips, const MainTreeFacts& tree) {
    if (!doc.m_Settings.m_bLoadFirst && !NeedsExportedAssets(doc, tree)) return ExportStop::None;
    nested.deferred = false;
    DocumentScriptContext scripts(doc);
    const swf::BodyExportOptions body = ClipsFirstBody(doc, scripts, media, nested, effectClips);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        MovieEntry& entry = doc.GetMovieClip(i);
        if (IsLinkedLibraryClip(entry) && !nested.ExportLibraryClip(w, *entry.Movie(), body)) return ExportStop::Full;
    }
    for (CFunMovie* clip : UsedComponentClips(doc))
        if (!nested.ExportLibraryClip(w, *clip, body)) return ExportStop::Full;
    for (CFunMovie* clip : EffectNamedLibraryClips(doc, tree.effectClipNames))
        if (!nested.ExportLibraryClip(w, *clip, body)) return ExportStop::Full;
    if (w.Failed()) return ExportStop::Full;
    const bool ok = nested.ExportNestedSprites(w, *doc.GetMainMovie(), body);
    // The bodies that place them compile their scripts with a context of their own.
    nested.frameActionsFor = nullptr;
    return ok && !w.Failed() ? ExportStop::None : ExportStop::Quiet;
}

}  // namespace

SwfBodyExporter CFunDoc::SetSwfBodyExporter(SwfBodyExporter exporter) {
    SwfBodyExporter previous = std::move(m_SwfBody);
    m_SwfBody = std::move(exporter);
    return previous;
}

bool WriteStandardBody(swf::SwfWriterBase& writer, CFunDoc& doc, CFunMovie& movie, const SwfBodyOptions& options) {
    swf::BodyExportOptions body;
    body.stageOffsetX = swf::Twips::FromWholePixels(options.stageOffsetX);
    body.stageOffsetY = swf::Twips::FromWholePixels(options.stageOffsetY);
    body.templateFile = options.templateFile;
    body.preloaderBody = options.preloaderBody;
    body.previewed = options.previewed;
    DocumentScriptContext scripts(doc);
    ActionEmitContext actions;
    actions.scriptDocument = &scripts;
    actions.movie = &movie;
    actions.preloaderFrames = doc.HasPreloader() ? doc.m_nPreloaderFrames + doc.m_nPreloaderFrames2 : 0;
    actions.variableIsObjectName = doc.m_Settings.m_bVarIsObjectName != 0;
    // A one-frame movie behind preloader frames gets two more, the first stopping it.
    body.preloaderStop = doc.HasPreloader() && doc.m_nPreloaderFrames >= 1;
    // A body exported on its own (tests, previews) keeps its media to itself.
    std::optional<swf::MediaExport> ownMedia;
    if (!options.media) ownMedia.emplace(MediaExportSettingsOf(doc), MediaExportHostOf(doc));
    body.media = options.media ? options.media : &*ownMedia;
    if (doc.HasBackgroundImage() && &movie == doc.GetMainMovie() && !options.preloaderBody) {
        body.background = [&doc, &body](swf::SwfWriterBase& w, uint16_t bitmapId, uint16_t shapeId) {
            return WriteBackgroundImage(doc, w, bitmapId, shapeId, body.stageOffsetX.value, body.stageOffsetY.value);
        };
    }
    // The main movie's first frame brings the control library when Flash 6 components need it.
    const bool libraryFrame = &movie == doc.GetMainMovie() && !options.preloaderBody &&
                              (doc.m_Settings.m_bFlash6Components ||
                               (!options.flash6ComponentsChecked &&
                                AnyMovieMatches(&movie, [](const CFunMovie& m) { return HasFlash6Component(m); })));
    const bool componentScripts =
        !options.preloaderBody && !(options.noComponentInMainTree && &movie == doc.GetMainMovie());
    body.frameActions = [&](swf::SwfWriterBase& w, const CKeyFrame& kf, int i) {
        if (libraryFrame && i == 0 && &kf == movie.GetKeyFrame(0)) {
            std::string message;
            if (!WriteComponentLibrary(w, (fs::path(doc.ProgramFolder()) / "Bin").string(), message)) return false;
            if (!message.empty()) platform::GetHost().Error(message);
        }
        // The Flash 6 components a key frame shows first are set up by a frame script of their
        // own, before the frame's actions.
        if (componentScripts && &kf == movie.GetKeyFrame(i) && !WriteComponentFrameScript(w, movie, i, 0, actions))
            return false;
        return WriteFrameActions(w, kf, actions);
    };
    // A body exported on its own writes its clips and buttons at the first frame that places one.
    std::optional<swf::NestedMovieExport> ownNested;
    if (!options.nestedMovies) ownNested.emplace(doc.Kinds());
    if (ownNested) AddBuiltInNestedWriters(*ownNested);
    body.nestedMovies = options.nestedMovies ? options.nestedMovies : &*ownNested;
    AttachClipActions(body, *body.nestedMovies, {&scripts, actions.variableIsObjectName, &doc});
    if (!options.preloaderBody) AttachInitClips(body, doc, {&scripts, actions.variableIsObjectName});
    if (const EffectClipExport* clips = options.effectClips; clips && !clips->Empty())
        body.effectStandIn = [clips](const ShapeByFrame& s) { return clips->StandInFor(s); };
    return swf::ExportSwfBody(writer, movie, body, doc.Kinds()) && !writer.Failed();
}

bool CFunDoc::ExportSwfMovie(const std::string& path, bool publish, bool toTargetFile) {
    try {
        return ExportSwfMovieSteps(path, publish, toTargetFile);
    } catch (const swf::OutputBufferFull&) {
        // A record writer filled the buffer past its limit directly: the writer's own overflow.
        if (m_pSwfWriter) m_pSwfWriter->Overflow();
        if (m_pMainMovie) ClearKeyFrameMarks(*m_pMainMovie);
        return false;
    } catch (const std::bad_alloc&) {
        // No file is written; the document keeps no mark of the export.
        if (m_pSwfWriter) m_pSwfWriter->Abort();
        if (m_pMainMovie) ClearKeyFrameMarks(*m_pMainMovie);
        platform::GetHost().Error(docmsg::kNotEnoughMemory);
        return false;
    }
}

namespace {

// The movie's head: its size, frame rate, file attributes, background and template marker. The
// frames the main movie exports, which the header's count is patched with.
int WriteMovieHead(CFunDoc& doc, CFunMovie& main, swf::SwfWriter& w, int version, bool templateFile,
                   app::TraceLog& trace) {
    const DocSettings& settings = doc.m_Settings;
    // Room for a movie of some hundred kilobytes from the start: a buffer grown to it by doubling
    // copies what it holds at every step (a later export takes the buffer the last one kept).
    w.ReserveRoom(size_t{1} << 20);
    w.SetCompress(settings.m_bCompress);

    trace.Write("before putmoviesize");
    trace.Write("before putframerate");
    trace.Write("before count frames");
    const int movieFrames = swf::GetExportFrameCount(main);
    trace.Write("after count frames");
    trace.Write("before putframecount");
    // The header's frame count is patched with the frames actually written.
    w.WriteHeader(static_cast<int>(settings.m_nMovieWidth), static_cast<int>(settings.m_nMovieHeight),
                  swf::Fixed8::FromWhole(static_cast<int>(settings.m_nFrameRate)));
    if (version >= 8) {
        swf::WriteFileAttributesAndMetadata(w, doc.m_nLocalPlaybackSecurity == 1 ? swf::kFileAttrUseNetwork : 0,
                                            settings.m_strMetaTitle, settings.m_strMetaDescription);
    }
    trace.Write("before putsetbackground");
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(settings.m_clrBackground));
    if (templateFile) w.WriteTemplateMarker();
    return movieFrames;
}

// The media written before any clip: the players' skins and the shared media and fonts that
// load first (a failure among them stops the export quietly), then the library's linked media
// and the slides' images, sounds and transitions (a failure there stops it in full).
ExportStop WriteMediaBeforeClips(CFunDoc& doc, swf::SwfWriter& w, swf::MediaExport& media, const ExportFontMerge& fonts,
                                 std::vector<swf::ExportedAsset>& skinImages,
                                 std::vector<swf::ExportedAsset>& slideAssets, const MainTreeFacts& tree,
                                 app::TraceLog& trace) {
    const DocSettings& settings = doc.m_Settings;
    MarkUsedMediaPlayerStyles(doc, tree.component);
    if (!WriteSkinImages(doc, w, skinImages)) return ExportStop::Quiet;
    if (settings.m_bLoadFirst && !WriteSharedMedia(doc, w, media)) return ExportStop::Quiet;
    trace.Write("before exportmotionscriptfonts");
    if (settings.m_bLoadFirst)
        for (const auto& font : fonts.Merged())
            if (!WriteFontDefinition(w, *font, w.NextCharacterId())) return ExportStop::Quiet;
    trace.Write("before exportmotionscriptbitmaps");
    if (w.Failed()) return ExportStop::Quiet;
    if (!WriteLibraryMedia(doc, w, media)) return ExportStop::Full;
    trace.Write("before exportspritedefineswithms");
    // The slides' images and sounds are named before any clip is written, so that a slide show
    // inside a clip names this export's characters.
    doc.m_nTransitionsBitmapId = -1;
    if (settings.m_bExportTransitionsGif || UsesSlideShowComponent(doc, tree.component)) {
        if ((settings.m_bExportTransitionsGif || SlideShowsUseTransitions(doc)) && !WriteTransitionsBitmap(doc, w))
            return ExportStop::Full;
        if (!WriteSlideShowMedia(doc, w, slideAssets)) return ExportStop::Full;
    }
    return ExportStop::None;
}

// Where the movie goes: the path, or a new scratch file kept as the document's last one. The
// scratch file is made when the export starts, so that an uncompressed movie can be written to
// it as it is made; an export that does not finish removes it.
class ExportTarget {
public:
    ExportTarget(const std::string& path, bool toTargetFile) {
        if (toTargetFile) {
            m_strPath = path;
            return;
        }
        std::error_code ec;
        const fs::path scratch = platform::CreateUniqueTempFile("~temp2-", ".swf", ec);
        m_strPath = scratch.string();
        m_bScratch = !m_strPath.empty();
    }
    ~ExportTarget() {
        if (!m_bScratch) return;
        std::error_code ec;
        fs::remove(m_strPath, ec);
    }
    ExportTarget(const ExportTarget&) = delete;
    ExportTarget& operator=(const ExportTarget&) = delete;

    // Empty when no scratch file could be made.
    const std::string& Path() const { return m_strPath; }
    bool IsScratch() const { return m_bScratch; }
    // The scratch file stays, the document's last one.
    void Keep() { m_bScratch = false; }

private:
    std::string m_strPath;
    bool m_bScratch = false;
};

// Writes the finished movie to the target. Finish writes beside the target and renames over it:
// a failure leaves no partial file and an earlier file under that name as it was.
bool WriteSwfFile(CFunDoc& doc, swf::SwfWriter& w, ExportTarget& target) {
    if (target.Path().empty()) return false;
    if (!w.Finish(target.Path())) return false;
    if (target.IsScratch()) {
        doc.m_strLastScratchSwf = target.Path();
        target.Keep();
    }
    return true;
}

}  // namespace

bool CFunDoc::ExportSwfMovieSteps(const std::string& path, bool publish, bool toTargetFile) {
    platform::Host& host = platform::GetHost();
    if (!m_pSwfWriter) m_pSwfWriter = std::make_unique<swf::SwfWriter>();
    swf::SwfWriter& w = *m_pSwfWriter;
    CFunMovie& main = *m_pMainMovie;
    app::CFunApp* app = GetApp();
    app::TraceLog trace(app && app->m_bTraceExportSwf);
    auto checkpoint = [&](const char* text) { trace.Write(text); };

    m_nVideoHolderSpriteId = -1;
    checkpoint("before test for extension");
    const bool templateFile = HasFileExtension(path, "swt");
    WaitCursorScope wait(Frame());

    checkpoint("before cleanup resource lists");
    // A scratch movie of an earlier run must never stand in for this one.
    if (!toTargetFile && !m_strLastScratchSwf.empty()) {
        std::error_code ec;
        fs::remove(m_strLastScratchSwf, ec);
        m_strLastScratchSwf.clear();
    }

    // Every failure ends here: the writer drops its output (no file is written) and the frames
    // lose their marks. A full stop tells the user that there is no movie; a quiet one leaves that
    // to the step that failed, which has said why (or the writer has), and says it only when
    // nothing has been shown since `shownBefore` - a failure never passes in silence.
    auto fail = [&](bool showMessage, unsigned shownBefore = ~0u) {
        w.Abort();
        ClearKeyFrameMarks(main);
        if (showMessage || host.MessagesShown() == shownBefore) host.Error(docmsg::kSwfNotCreated);
        checkpoint("after endwaitcursor");
        return false;
    };
    auto stop = [&](ExportStop how, unsigned shownBefore) { return fail(how == ExportStop::Full, shownBefore); };

    checkpoint("before swfexportcleanup");
    // A shape with the button flag (a group made a button) plays as a button once it is a button
    // symbol. Only the movies holding one are converted: an export leaves the selection as it is.
    ConvertButtonShapesInMovieTree(*this, GetMainMovieHolder(), main, true);
    if (publish) PrepareShapesForExport(*this);
    // From here on the export adds or removes no shape parent of the tree's movies.
    NestedMovieLists nestedLists;

    checkpoint("before exportswf.init");
    // The version check's walk of the main movie's tree also tells what the export asks of it below.
    MainTreeFacts tree;
    const int version = GetSwfVersion(&tree);
    // The writer has shown why it cannot start.
    unsigned shown = host.MessagesShown();
    if (!w.Open(version)) return fail(false, shown);
    if (publish && toTargetFile) WarnWebLinksWithLocalSecurity(version);
    const int movieFrames = WriteMovieHead(*this, main, w, version, templateFile, trace);
    ExportTarget target(path, toTargetFile);
    // An uncompressed movie goes to its file as it is made (nothing when it is compressed).
    if (!target.Path().empty()) w.StreamTo(target.Path());

    w.SetCharacterIdCounter(0);
    m_nPreloaderFrames = 0;
    m_nPreloaderFrames2 = 0;
    checkpoint("before preload section");
    // The preloader tells why it stops (and, where its movie cannot be made, that there is none).
    shown = host.MessagesShown();
    if (!WritePreloadSection(w, *this, m_nPreloaderFrames)) return fail(false, shown);
    checkpoint("before cleanup resource lists");
    checkpoint("before assignsharedresources");
    ResetExportState(*this);
    // A published movie defines equal fonts of different movies once, with all their glyphs.
    ExportFontMerge mergedFonts;
    if (publish) mergedFonts.Merge(*this);
    PrepareMovieClipsForExport(*this, false);
    UpdateEffectFrameSpans(&main);
    if (w.Failed()) return fail(true);

    // A Flash 6 component anywhere in the movie tree brings the Flash 6 control library.
    if (tree.flash6Component) m_Settings.m_bFlash6Components = true;

    checkpoint("before initshaperesourceids");
    checkpoint("before loadresourcesfirst");
    // Sounds and bitmaps that load first, the library's linked ones, the transitions bitmap and
    // the assets that name them for scripts all come before the first frame.
    ResetLibraryMediaIds(*this);
    swf::MediaExport media(MediaExportSettingsOf(*this), MediaExportHostOf(*this));
    std::vector<swf::ExportedAsset> skinImages;
    // The skins are read from the program folder when first needed, and on every export when the
    // program is set to reload them (so that skins edited meanwhile are taken).
    if (m_MediaPlayerStyles.empty() || (app && app->m_bLoadStylesOnExport)) LoadMediaPlayerSkins(app);
    std::vector<swf::ExportedAsset> slideAssets;
    shown = host.MessagesShown();
    if (const ExportStop how =
            WriteMediaBeforeClips(*this, w, media, mergedFonts, skinImages, slideAssets, tree, trace);
        how != ExportStop::None)
        return stop(how, shown);
    swf::NestedMovieExport nestedMovies(Kinds());
    AddBuiltInNestedWriters(nestedMovies);
    // The clips of letter-by-letter effects are sprites the bodies place, the main movie's and
    // each clip's; their random numbers are drawn from one generator seeded for this export, so
    // that an export can be repeated.
    EffectClipExport effectClips;
    checkpoint("before exportmotionscripts");
    shown = host.MessagesShown();
    if (!effectClips.WriteClips(w, *this, main)) return stop(ExportStop::Quiet, shown);
    checkpoint("before loadresourcesfirst");
    shown = host.MessagesShown();
    if (const ExportStop how = WriteClipsFirst(*this, w, media, nestedMovies, effectClips, tree);
        how != ExportStop::None)
        return stop(how, shown);
    if (m_Settings.m_bFlash8Components && !ExportVideoHolder(*this, w, media, nestedMovies)) return fail(true);
    swf::WriteExportAssets(w, MovieExportAssets(*this, skinImages, slideAssets));

    checkpoint("before loadorhascomponents");
    if (movieFrames + m_nPreloaderFrames + m_nPreloaderFrames2 > kMaxSwfFrames) {
        host.Error(docmsg::kTooManyFrames);
        return fail(true);
    }

    checkpoint("before exportswfbody");
    m_nBodyExtraFrames = 0;
    SwfBodyOptions options;
    options.media = &media;
    options.nestedMovies = &nestedMovies;
    options.publish = publish;
    options.templateFile = templateFile;
    options.effectClips = &effectClips;
    options.flash6ComponentsChecked = true;
    options.noComponentInMainTree = !tree.component;
    // Shapes keep workspace coordinates; the stage's corner follows from the movie size alone,
    // so an export without a window places them as the editor shows them.
    const PointI stageOffset = GetStageOffset();
    options.stageOffsetX = stageOffset.x;
    options.stageOffsetY = stageOffset.y;
    {
        // The body works on the main movie, whatever movie is being edited.
        CurrentSceneGuard guard(*this);
        guard.SelectScene(m_pMainMovieHolder.get());
        if (!(m_SwfBody ? m_SwfBody : WriteStandardBody)(w, *this, main, options) || w.Failed()) return fail(true);
    }

    checkpoint("before resetframeskips");
    ClearKeyFrameMarks(main);
    checkpoint("before update frame count");
    checkpoint("before putend");
    w.WriteEnd();

    checkpoint("before writefile");
    // The writer tells why it could not finish the file.
    shown = host.MessagesShown();
    if (!WriteSwfFile(*this, w, target)) return fail(false, shown);
    checkpoint("before copycomponentswf");
    checkpoint("before initsharedpointers");
    checkpoint("after endwaitcursor");
    return true;
}

void CFunDoc::UpdateEffectFrameSpans(CFunMovie* movie) {
    WalkMovieTree(movie, [](CFunMovie& m) { swf::ComputeFilterFrameSpans(m); });
}

std::string CFunDoc::ProposedExportName() const {
    const std::string& p = GetPathName();
    size_t slash = p.rfind('/');
    if (p.empty() || slash == std::string::npos) return {};
    std::string name = p.substr(slash + 1);
    return name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
}

bool CFunDoc::ExportAsSwf() {
    if (Frame().IsPlaying()) return false;
    Frame().EndEditsDiscardingFrameUndo(true, true);
    RecordUserAction("Export As SWF");
    platform::Host& host = platform::GetHost();
    if (HasPreloader() && m_pMainMovie->GetKeyFrameCount() == 1) host.Message(docmsg::kOneFramePreloader);

    platform::FilePrompt prompt;
    prompt.filter = "Flash Movie (*.swf)|*.swf||";
    prompt.defaultName = ProposedExportName();
    prompt.defaultFolder = m_strDocFolder;
    prompt.defaultExt = "swf";
    std::optional<std::string> chosen = host.PromptSaveFile(prompt);
    if (!chosen) return false;
    m_strLastSwfPath = *chosen;
    return ExportSwfMovie(*chosen, true, true);
}

SwfFileStats::Shown SwfFileStats::Kilobytes() const {
    Shown out;
    double scale = totalLength > 0 ? static_cast<double>(fileSize) / static_cast<double>(totalLength) : 1.0;
    auto kb = [&](double bytes) { return std::lround(bytes * scale / 1000.0); };
    double rest = static_cast<double>(totalLength) - static_cast<double>(soundBytes) -
                  static_cast<double>(bitmapBytes) - static_cast<double>(actionBytes);
    out.sound = kb(static_cast<double>(soundBytes));
    out.jpeg = kb(static_cast<double>(bitmapBytes));
    out.scripts = kb(static_cast<double>(actionBytes));
    out.vectors = kb(rest > 0 ? rest : 0.0);
    out.total = out.sound + out.jpeg + out.scripts + out.vectors;
    return out;
}

std::optional<SwfFileStats> CFunDoc::SwfFileStatistics() {
    if (Frame().IsPlaying()) return std::nullopt;
    Frame().EndEditsDiscardingFrameUndo(true, true);
    if (!ExportSwfMovie("", true, false)) return std::nullopt;

    SwfFileStats stats;
    const swf::WriterStatistics& counters = m_pSwfWriter->Statistics();
    stats.soundBytes = counters.soundBytes;
    stats.bitmapBytes = counters.bitmapBytes;
    stats.actionBytes = counters.actionBytes;
    stats.hasPreloader = HasPreloader();
    std::error_code ec;
    auto size = fs::file_size(m_strLastScratchSwf, ec);
    // The header's length field is the uncompressed length of the whole file.
    std::ifstream in(m_strLastScratchSwf, std::ios::binary);
    unsigned char header[8] = {};
    if (in.read(reinterpret_cast<char*>(header), 8)) {
        stats.totalLength = static_cast<size_t>(header[4]) | static_cast<size_t>(header[5]) << 8 |
                            static_cast<size_t>(header[6]) << 16 | static_cast<size_t>(header[7]) << 24;
    }
    stats.fileSize = ec ? stats.totalLength : static_cast<size_t>(size);
    in.close();
    fs::remove(m_strLastScratchSwf, ec);
    m_strLastScratchSwf.clear();
    return stats;
}

}  // namespace glim
