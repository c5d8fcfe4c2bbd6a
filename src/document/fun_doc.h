#pragma once
// CFunDoc: the one document of the run. It keeps the main movie and the
// current movie (the main movie or a nested one while that is edited or
// exported), the document-level settings that the .fun header stores
// (FunDocContext::m_Settings), the scenes and the document-wide lists, and
// the per-document services: the SWF writers, the easing curves and the
// history of user actions for bug reports. New and open refill the same
// object; nothing here needs Qt.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/script_marks.h"
#include "base/system/user_actions.h"
#include "document/doc_frame.h"
#include "document/media_resources.h"
#include "document/swf_body.h"
#include "formats/fun/current_movie_lists.h"
#include "formats/fun/fun_doc_context.h"
#include "model/movie/movie_handle.h"
#include "model/movie/scene.h"
#include "model/shape/colour_table.h"
#include "render/canvas/raster_canvas.h"

namespace glim {

namespace app {
class CFunApp;
}
namespace platform {
class WriteStepProbe;
}
namespace swf {
class SwfWriter;
class NullSwfWriter;
}  // namespace swf
namespace movieops {
class MediaReloader;
}

class SwfImportReport;
class SwfImportReportWindow;
class CFunMovie;
class CFunMovieHolder;
class NameLabels;
class CKeyFrame;
class EaseCurve;
class DocumentFrame;
struct MainTreeFacts;

// The messages of the document's procedures.
namespace docmsg {
inline constexpr const char* kComponentsMissing = "Can't open components file";
inline constexpr const char* kComponentsFallback =
    "Can't open components file. The interface components are not available in this document.";
inline constexpr const char* kSaveNotFun =
    "Only files with extension .fun can be saved with File > Save. Perhaps you want to use File > Export Movie.";
inline constexpr const char* kOpenNotFun =
    "Only files with extension .fun can be opened with File > Open. Try one of the Import functions located "
    "under File.";
inline constexpr const char* kCouldNotCreate = "Could not create the file";
// "Changes cannot be saved." and the request to send the bug report, named by its full path, as
// it lies in the per-user cache folder where nobody would look for it.
std::string ChangesNotSavedMessage();
// A save whose text could not be written: the same, and the file on disk is still the old one.
std::string SaveTextFailedMessage();
inline constexpr const char* kSaveProblem =
    "There was a problem in saving the file which will result in one or more shapes missing when you open the "
    "file again.\n\nIt is strongly recommended that you rename ~backup.fun to a name that will not be "
    "overwritten in case you need to revert back to the previously saved version.";
inline constexpr const char* kDuplicateNames =
    "An imported Swf or dynamic text object has a name that is not unique. This may cause problems when "
    "exporting to swf. Use the Timeline to find the name duplication and rename objects. The name may be "
    "present in the cut/copy clipboard.";
inline constexpr const char* kExtensionNotSupported = "File extension is not supported.";
inline constexpr const char* kBackgroundNotLoaded = "The background image could not be loaded:";
inline constexpr const char* kSwfNotCreated = "SWF file was not created.";
inline constexpr const char* kTooManyFrames =
    "There are more than 16,000 frames (key frames plus tweens). SWF cannot be created.";
inline constexpr const char* kOneFramePreloader =
    "It is generally not a good idea to have a one key frame movie with a preloader. It is suggested that you "
    "increase the number of key frames to two.";
inline constexpr const char* kSceneWord = "Scene";
inline constexpr const char* kWebLinksCaption = "Http Urls with Local File Security";
inline constexpr const char* kWebLinksWithLocalSecurity =
    "Your animation has one or more references to web pages in other domains (e.g., http:// page urls). "
    "Exporting as Flash 8 with Local Playback Security set to Local may cause these pages not to display. "
    "Consider changing the file security to Network.";
inline constexpr const char* kDontDisplayAgain = "Don't display again";
// An open, import or export that ran out of memory: the command ends, the program goes on.
inline constexpr const char* kNotEnoughMemory = "There is not enough memory to finish this command; it was stopped.";
}  // namespace docmsg

// One nested movie of the document (movie clip, button, component). The entry
// holds a handle and one use of its movie.
struct MovieEntry {
    CFunMovie* Movie() const { return m_Movie.get(); }

    int m_nFlag = 1;
    int m_nValue = 0;
    MovieHandle m_Movie;
    // Movies of the components document: kept across File/New, never numbered.
    bool m_bLibrary = false;
    // The interface-component kind its linkage name gives (0 for none).
    int m_nComponentKind = 0;
};

// True when the path's last "." is followed by exactly three characters equal
// to ext, compared without regard to letter case.
bool HasFileExtension(const std::string& path, const std::string& ext);

// What the SWF statistics command shows: byte counters of the writer, the
// uncompressed length and the size of the written file.
struct SwfFileStats {
    size_t soundBytes = 0;
    size_t bitmapBytes = 0;
    size_t actionBytes = 0;
    size_t totalLength = 0;
    size_t fileSize = 0;
    bool hasPreloader = false;

    // Kilobytes shown, each counter scaled by file size / total length.
    struct Shown {
        long sound = 0, jpeg = 0, scripts = 0, vectors = 0, total = 0;
    };
    Shown Kilobytes() const;
};

class CFunDoc;

// The window's side of the Cannot Find File question a moved image or sound asks.
class MissingFileWindow {
public:
    virtual ~MissingFileWindow() = default;
    // The question for the document's file at `fullPath` (an image or a sound) with its message:
    // true with the path the user gave in `chosen`, false when the file is skipped.
    virtual bool AskForMissingFile(CFunDoc& doc, const std::string& fullPath, bool image, const std::string& message,
                                   std::string& chosen) = 0;
};

class CFunDoc : public FunDocContext {
public:
    static constexpr const char* kClassName = "CFunDoc";

    CFunDoc();
    ~CFunDoc() override;

    // ---- accessors ----
    CFunMovie* GetMainMovie() const { return m_pMainMovie; }
    CFunMovieHolder* GetMainMovieHolder() const { return m_pMainMovieHolder.get(); }
    swf::SwfWriter* GetSwfWriter() const { return m_pSwfWriter.get(); }
    swf::NullSwfWriter* GetNullSwfWriter() const { return m_pNullSwfWriter.get(); }
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified) override { m_bModified = modified; }
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path) { m_strPathName = path; }
    CFunDoc* GetDocument() override { return this; }
    // The movie's preloader (one at most; a new one replaces the old).
    void SetPreloader(std::unique_ptr<CEffect> preloader) override { m_pPreloader = std::move(preloader); }
    CEffect* GetPreloader() const override { return m_pPreloader.get(); }
    // The name labels the view draws with the boxes of text fields; their font is made on first use.
    NameLabels& GetNameLabels();
    bool HasPreloader() const override { return m_pPreloader != nullptr; }
    bool WritePreloader(FunWriter& out) override {
        m_pPreloader->WriteTokens(out, 0);
        return true;
    }

    // The application object whose settings and folders the document uses;
    // null when none was given (defaults apply).
    void SetApp(app::CFunApp* app) { m_pApp = app; }
    app::CFunApp* GetApp() const { return m_pApp; }
    // The main window's seam; an idle stand-in when none was given.
    void SetFrame(DocumentFrame* frame) { m_pFrame = frame; }
    DocumentFrame& Frame() const;

    // The program's data folder (holding "Bin"), and the application's working folder.
    std::string ProgramFolder() const;
    std::string AppWorkFolder() const;
    // "Bin/vq8.fun" below the program folder.
    std::string ComponentsDocumentPath() const;

    // ---- life cycle ----
    // Empties the document unless it is still before its first new document.
    void DeleteContents();
    void ClearDocument();
    // File/New (and the first document of the run).
    bool OnNewDocument();
    // The set-up after every new and open.
    void SetUpDocument();
    // Merges the components document into the current movie; false after its message.
    bool LoadComponentsDocument();
    // The first library movie of the components document with that linkage name.
    CFunMovie* FindComponentMovie(const std::string& linkageName) override;

    // ---- saving and opening ----
    bool OnSaveDocument(const std::string& path) { return OnSave(path); }
    bool OnSave(const std::string& path);
    // The whole document text (header, scenes, the main movie, "$end$") into a writer (that
    // may send it on as it goes).
    bool WriteTo(FunWriter& out);
    // Asked before each step of the file writes of a save (tests interrupt a
    // save there); none in the program.
    platform::WriteStepProbe* m_pSaveProbe = nullptr;
    bool OnOpenDocument(const std::string& path) { return OpenFunFile(path); }
    bool OpenFunFile(const std::string& path);
    // The steps of OpenFunFile, which ends them when memory runs out.
    bool OpenFunFileSteps(const std::string& path, bool& outOfMemory);
    // The preloader settings an old document keeps in its header become its preloader: a text
    // message or another movie (whose file, when it is not there, the user is asked for).
    void ApplyLegacyPreloader(const LegacyPreloader& legacy) override;

    // ---- bug report ----
    void TraceToBugReport(const std::string& message) override;
    void RecordUserAction(const std::string& action) override { m_Actions.RecordUserAction(action); }
    void ShowMessage(const std::string& text) override;

    // ---- paths ----
    // A full host path relative to the document folder, in the stored form
    // (backslashes); the name unchanged when no relative form applies.
    std::string MakeRelativePath(const std::string& name) const;
    // A stored name made a full host path below the document folder.
    std::string MakeFullPath(const std::string& name) const override;

    // A media file that is not where the document says: looked for by its
    // file name in the folder the user named for moved files. The name found
    // (relative to the document folder where possible) goes to out.
    bool FindFileInDocumentFolder(const std::string& path, std::string& out) const;
    bool FindMovedFile(const std::string& stored, std::string& found) const override {
        return FindFileInDocumentFolder(stored, found);
    }
    // The window's side of the Cannot Find File question; without it every missing file is skipped.
    MissingFileWindow* missingFileWindow = nullptr;
    // The window of the SWF import report. Without it the report's lines are shown in a message
    // afterwards.
    SwfImportReportWindow* swfImportReportWindow = nullptr;
    bool AskForMissingFile(const std::string& fullPath, bool image, const std::string& message,
                           std::string& chosen) override {
        return missingFileWindow && missingFileWindow->AskForMissingFile(*this, fullPath, image, message, chosen);
    }

    // Documents of format version 79 stored the shapes' rotation points in
    // view coordinates: they become stage coordinates, x = (x - originX) / zoom,
    // in the movie and every movie nested in it. Unset points (-1, -1) stay.
    void ConvertShapePointsToStage(CFunMovie* movie, int originX, int originY, float zoom);

    // ---- background image ----
    // True when an image is set and its picture was loaded into
    // m_BackgroundCanvas, or none is set; false (and the setting cleared)
    // when its kind is not one of the image kinds, its file is missing or its
    // picture cannot be decoded (the last with a message).
    bool LoadBackgroundImage();
    // The two halves of LoadBackgroundImage: finding and decoding the file (false, the setting
    // cleared, as above, but for a picture that did not fit in memory: outOfMemory, the setting
    // kept), then putting the picture behind the stage (false when memory for it ran out; the
    // setting stays).
    bool ReadBackgroundImage(Bitmap32& picture, bool& outOfMemory);
    bool ShowBackgroundImage(const Bitmap32& picture);
    // Draws the loaded picture into a view's canvas, opaque, scaled by zoom,
    // its top-left corner at the image position from the stage origin.
    void DrawBackgroundImage(RasterCanvas& target, int originX, int originY, float zoom) const;
    // Forgets the picture (the setting stays).
    void ReleaseBackgroundImage();
    bool HasBackgroundImage() const { return m_bHasBackgroundImage; }

    // ---- the drawing view's passes ----
    // Before the view draws: the background image and every picture of the movie tree
    // that is neither loaded nor missing are loaded, with the drawing-pass flag set meanwhile.
    // A document's first drawing also turns the shapes with the button flag into button symbols.
    void PrepareDrawing();
    bool IsDrawingPass() const { return m_bDrawingPass; }
    // Loads the pictures of the movie tree that are neither loaded nor missing; the number loaded.
    int LoadImagesInAllMovies();
    // Makes the view's canvas the given size and lets the window paint the workspace and
    // the stage into it.
    void DrawStageBackground(RasterCanvas& canvas, int width, int height);

    // Loads pictures and sounds again after an outside editor changed their files
    // (the editing sessions of the window use it).
    movieops::MediaReloader& MediaReloader();
    // The OK of the Background Image dialog: the file name, the position as the
    // dialog showed it (shifted by the workspace origin difference dx, dy, and
    // one more pixel down) and the typed JPEG quality (at most 95). An empty
    // name removes the image; another name loads it.
    void ApplyBackgroundImageChoice(const std::string& name, int left, int top, const std::string& qualityText, int dx,
                                    int dy);

    // ---- MovieContext ----
    int GetLocalUndoLimit() const override { return m_nLocalUndos; }
    int GetGlobalUndoLimit() const override { return m_nGlobalUndos; }
    int GetTweenUnitSetting() const override;
    int NextObjectId() override { return ++m_nObjectCounter; }
    SceneList* GetScenes() override { return &m_Scenes; }
    int GetCurrentFrameIndex() const override;
    int GetSelectionScope() const override;
    void OnKeyFramesTidied(CFunMovie& movie) override;
    void OnMemberReplaced(const ShapeByFrame& old) override;

    // ---- the lists of the current movie that records refer to ----
    ShapeDocLists* Lists() override { return &m_Lists; }
    void NoteOlderBonesFormat() override { m_bBonesChanged = true; }
    int DepthOfMovie(const CFunMovie& movie) const override;
    // A sound played for the user is heard through its test movie.
    bool PreviewSound(const CSwfSound& sound) override;

    // ---- forwarders to the current movie ----
    int GetKeyFrameCount() const;
    CKeyFrame* GetKeyFrame(int index) const;
    CKeyFrame* GetCurrentKeyFrame() const;
    int FindKeyFrameIndex(const CKeyFrame* frame) const;
    int FindNthKeyFrameIndex(int n) const;
    int GetKeyFrameOrdinal(int index) const;
    CKeyFrame* AppendNewKeyFrame();
    CKeyFrame* AppendNewBonesFrame();
    int AddKeyFrame(std::unique_ptr<CKeyFrame> frame);
    void InsertKeyFrame(std::unique_ptr<CKeyFrame> frame, int index);
    std::unique_ptr<CKeyFrame> RemoveKeyFrame(CKeyFrame* frame);
    int InsertKeyFrameAfter(int index, int toEnd);
    int AddCopyOfFrame(int index, int toEnd);
    int GetAltFrameCount() const;
    CKeyFrame* GetAltFrame(int index) const;
    void DeleteParsedObjects();
    int GetParsedShapeCount() const;
    int GetParsedKeyFrameCount() const;
    int GetShapeFontCount() const;
    CShapeFont* GetShapeFont(int index) const;
    int GetSoundCount() const;
    CSwfSound* GetSound(int index) const;
    int FindSoundIndex(const CSwfSound* sound) const;
    int GetCopySoundIndex(const CSwfSound* sound) const;
    int GetShapeBitmapCount() const;
    CShapeBitmap* GetShapeBitmap(int index) const;
    void MoveShapeToDepth(CShapeParent* a, CShapeParent* b);
    void MakeShapeLabel(std::string& out) const;
    void MakeGroupLabel(std::string& out) const;
    void MakeUniqueMovieClipName(std::string& out) const;
    void MakeUniqueButtonName(std::string& out) const;
    void MakeUniqueTextFieldName(std::string& out) const;
    bool IsInstanceNameUsed(const std::string& name) const;
    void MergeDuplicateFonts();
    void MergeDuplicateSounds();
    void MergeDuplicateBitmaps();
    void PurgeUnusedVertexParents();
    void CompactGlyphHolders();
    // Every key frame of the current movie binds the shapes under its skeletons again, from
    // where the shapes and the bones stand now.
    void RefreshAllSkeletons();
    // The button-movie flag of the current movie.
    bool IsMovieFlagSet() const;

    // ---- scenes ----
    bool ScenesActive() const { return m_Scenes.ScenesActive(); }
    int GetSceneCount() const { return m_Scenes.GetSceneCount(); }
    CScene* GetScene(int i) const { return m_Scenes.GetScene(i); }
    void AddScene(std::unique_ptr<CScene> scene) { m_Scenes.AddScene(std::move(scene)); }
    int GetCurrentSceneIndex() const { return m_Scenes.GetCurrentScene(); }
    int GetCurrentSceneStart() const;
    int GetCurrentSceneEnd() const;

    // ---- nested movies of the document ----
    // Adds an entry and takes a reference of the movie.
    MovieEntry& AddMovieClip(MovieHandle movie, bool library = false);
    int GetMovieClipCount() const { return static_cast<int>(m_MovieClips.size()); }
    MovieEntry& GetMovieClip(int i) { return *m_MovieClips[static_cast<size_t>(i)]; }
    bool IsInMovieClipList(const CFunMovie* movie) const;
    // Drops the entry's use of its movie and takes it out of the list (to `taken`, deleted
    // without one); false when it is not listed.
    bool RemoveMovieClipEntry(const MovieEntry* entry, std::unique_ptr<MovieEntry>* taken = nullptr);
    // The reader's library movies become entries of the list above.
    void AddLibraryMovie(MovieHandle movie) override { AddMovieClip(std::move(movie)); }
    std::size_t GetLibraryMovieCount() const override { return m_MovieClips.size(); }
    void DropLibraryMoviesFrom(std::size_t count) override;
    std::vector<CFunMovie*> GetLibraryMovies() const override;
    void PrepareMovieNumbers(bool forExport) override;

    // ---- easing curves ----
    int GetEaseCurveCount() const { return static_cast<int>(m_EaseCurves.size()); }
    const EaseCurve* GetEaseCurve(int i) const;

    // ---- SWF export ----
    // Writes the main movie as a SWF file: into path (toTargetFile) or into a
    // scratch file in the private temporary folder whose name goes to
    // m_strLastScratchSwf. False after "SWF file was not created." (or the
    // failing step's own message); no file is then left under path.
    bool ExportSwfMovie(const std::string& path, bool publish, bool toTargetFile);
    // The steps of ExportSwfMovie, which ends them when memory runs out.
    bool ExportSwfMovieSteps(const std::string& path, bool publish, bool toTargetFile);
    // Before a publish for player 8 or later whose movie may play local files only: warns when a
    // frame or button of any movie gets a web page ("http:"), unless the user asked not to be
    // warned again (the warning's check box keeps that in the program settings).
    void WarnWebLinksWithLocalSecurity(int version);
    // The body the export writes (null: the standard body, WriteStandardBody);
    // answers the previous one.
    SwfBodyExporter SetSwfBodyExporter(SwfBodyExporter exporter);
    // Every filtered shape of the movie and of the movies nested in it
    // recomputes the number of frames its filter spans.
    void UpdateEffectFrameSpans(CFunMovie* movie);
    // File/Export Movie/As SWF (Flash Movie)...: asks for the file and exports.
    // False when cancelled or failed.
    bool ExportAsSwf();
    // The proposed file name of the export prompts: the document's file name
    // without its folder and its extension; empty for a document never saved.
    std::string ProposedExportName() const;
    // Movie/SWF File Statistics...: exports into a scratch file and measures it.
    std::optional<SwfFileStats> SwfFileStatistics();
    // The 3D Effects chooser's preview: a one-frame movie "~player.swf" of the first selected
    // shape of the current key frame carrying a copy of `effect` in place of its own 3D effects
    // (put back afterwards), the effect's clip at the middle of the stage, and "~test.html"
    // around it in the test folder, scrolled by dx, dy. The page path, kept in
    // m_strTestPagePath too; nothing without a selected shape or after a failed export (which
    // has said why), and then no earlier test movie or page is left to be shown.
    std::optional<std::string> Export3dEffectTest(const CEffect& effect, int dx, int dy);

    // ---- small services ----
    // Index of s in the action constant pool (letter case counts), -1 when absent.
    int FindConstantPoolString(const std::string& s) const;
    // The SWF version of an export: the automatic version from the movie tree
    // and the chosen player version; with `tree`, what the check found of the main movie's tree.
    int GetSwfVersion(MainTreeFacts* tree = nullptr);

    // ---- members (see the notes of the document) ----
    app::UserActionHistory m_Actions;
    std::vector<std::string> m_ConstantPool;
    bool m_bUseConstantPool = false;

    // Flags of the life cycle.
    bool m_bFirstDocument = true;
    bool m_bNewBugReport = true;
    bool m_bComponentsLoaded = false;
    bool m_bJustOpened = false;
    bool m_bLoading = false;
    bool m_bOpening = false;
    bool m_bDocumentSaved = false;
    bool m_bNoPreviousFile = false;
    // The "Look in this folder first for other moved files" box of the Cannot Find File question,
    // as the user last left it; ticked again for every document opened.
    bool m_bLookInMovedFolderFirst = true;
    bool m_bBonesChanged = false;
    bool m_bShapesOnClipboard = false;
    bool m_bFramesOnClipboard = false;
    bool m_bOnionSkin = false;
    int m_nOnionBefore = 4;
    int m_nOnionAfter = 4;

    // Settings kept outside the header.
    int m_nGlobalUndos = 2;
    int m_nLocalUndos = 3;
    bool m_bSaveCompressed = true;
    std::uint32_t m_nCanvasColor = 0x787878;
    int m_nLocalPlaybackSecurity = 0;  // 0 local files only, 1 network only
    int m_nPrevFileVersion = 0;

    // Background image (the header's "$jpeg$", "$xi$", "$yi$" live in m_Settings).
    bool m_bHasBackgroundImage = false;
    bool m_bDrawingPass = false;
    // Set by the document's first drawing, which converts the older buttons of every movie.
    bool m_bFirstDrawDone = false;
    int m_nBackgroundWidth = 0;
    int m_nBackgroundHeight = 0;
    // The loaded picture, m_nBackgroundWidth x m_nBackgroundHeight.
    RasterCanvas m_BackgroundCanvas;
    // Its file's write time when it was loaded.
    std::optional<std::filesystem::file_time_type> m_BackgroundWriteTime;

    // ---- trace image (document/trace_image.cpp): a bitmap drawn half transparent behind the
    // frame being edited, never saved or exported
    std::unique_ptr<Bitmap32> m_pTraceBitmap;   // null when none
    std::vector<std::uint32_t> m_TracePalette;  // its colour table, empty when none
    int m_bTraceImageShown = 0;
    int m_nTraceWidth = 0, m_nTraceHeight = 0;
    // Its top-left corner on the stage, in pixels.
    int m_nTraceLeft = 0, m_nTraceTop = 0;
    RasterCanvas m_TraceCanvas;
    // Draws the trace image into a view's canvas whose stage origin is `origin`, scaled by the
    // window's zoom, at opacity 127 of 255; nothing unless one is shown.
    void DrawTraceImage(RasterCanvas& target, PointI origin) const;
    // After the main window was resized: the current movie's pictures whose files changed are
    // loaded again, and a changed background image that no longer loads is dropped.
    void ReloadChangedImages();
    // After the main window was maximised: the pictures of every movie whose files changed are
    // loaded again. The number loaded.
    int ReloadChangedBitmapsOfAllMovies();

    // Folders: the document's folder with its trailing "/" (empty for a new
    // document) and the working folder of previews and tests.
    std::string m_strDocFolder;
    std::string m_strWorkFolder;
    std::string m_strMovedFilesFolder;
    // The folders files were last chosen in: any file, a play-list entry, an FLV import.
    std::string m_strLastFolder;
    std::string m_strMediaFolder;
    std::string m_strFlvFolder;
    std::string m_strBackupPath;
    std::string m_strSavedPath;
    // The colour table the insert dialogs fill from the staged frames and recolour them with.
    ColourTable m_ColourTable;

    // Export state (the SWF export driver).
    int m_nNextSpriteNumber = 0;
    int m_nPreloaderFrames = 0;
    int m_nPreloaderFrames2 = 0;
    std::unique_ptr<CEffect> m_pPreloader;
    // The Preloader dialog's: whether the document has a preloader (the menu's check mark), and the
    // download its preview pretends (dial-up or cable) while m_bSimulatingDownload is set.
    int m_bHasPreloader = 0;
    int m_bSimulateDialUp = 1;
    bool m_bSimulatingDownload = false;
    std::unique_ptr<movieops::MediaReloader> m_pMediaReloader;
    int m_nBodyExtraFrames = 0;
    int m_nTransitionsBitmapId = -1;
    int m_nVideoHolderSpriteId = -1;
    // The media player's skins (LoadMediaPlayerStyles of MediaPlayerSkinRoot).
    std::vector<CMediaPlayerStyle> m_MediaPlayerStyles;
    // Reads the skins again from the "Bin/media player" folder of the application's program
    // folder (of the program's data folder without an application); a text file of a skin that
    // cannot be read is reported.
    void LoadMediaPlayerSkins(const app::CFunApp* app);
    bool m_bDeferredSprites = false;
    std::string m_strVersionReason;
    std::string m_strLastSwfPath;
    std::string m_strLastScratchSwf;
    // The last test page a preview export wrote for its dialog.
    std::string m_strTestPagePath;
    std::vector<CFunMovie*> m_SpriteMovies;  // not owned
    // Writers of the collecting pass set these while scripts compile.
    bool m_bFlash6ActionScript = false;
    bool m_bFlash7ActionScript = false;
    // What each movie's scripts gave the version rule when last compiled.
    ScriptMarksMemo m_ScriptMarks;

private:
    friend class CFunDocTestAccess;

    // Makes a fresh main movie with its holder the document's main and current pair.
    void CreateMainMovie();
    void InstallMainMovie(MovieHandle movie);
    void ReleaseMainMovie();
    void ReleaseMovieClips(bool keepLibrary);
    // What an open replaces as one: the main movie, scenes, listed movies, export lists and samples.
    struct ContentParts;
    void SwapContentParts(ContentParts& parts) noexcept;
    // An open's stages: the copied shapes or frames carried into the opened movie (false while
    // the frame is busy); what the read and the set-up change in place, put back when the set-up
    // runs out of memory; the old document's leaving once the read one is set up.
    struct KeptDocument;
    bool CarryClipboardIntoOpen(int& carried, std::string& carriedText);
    void PutBackKeptDocument(KeptDocument& kept, ContentParts& old);
    void TakeComponentsReadFirst(KeptDocument& kept, ContentParts& old, std::size_t clipsFrom, std::size_t savedFrom);
    void LeaveOldDocument(ContentParts& old, const Bitmap32& background, bool duplicateNames, bool& outOfMemory);
    // ClearDocument but for the background picture.
    void DropContents();
    // The set-up of a document just read, on the model alone (the editor is told afterwards).
    void SetUpReadDocument();
    // The export writers and ease curves a document set up for editing has.
    void MakeWritersAndCurves();
    void AddFirstScene(int frameCount);
    void TakeNewDocumentSettings();

    CFunMovie* m_pMainMovie = nullptr;  // kept alive by the main holder
    std::unique_ptr<CFunMovieHolder> m_pMainMovieHolder;
    std::unique_ptr<swf::SwfWriter> m_pSwfWriter;
    std::unique_ptr<swf::NullSwfWriter> m_pNullSwfWriter;
    std::unique_ptr<NameLabels> m_pNameLabels;
    std::vector<std::unique_ptr<EaseCurve>> m_EaseCurves;
    std::vector<std::unique_ptr<MovieEntry>> m_MovieClips;
    SceneList m_Scenes;
    CurrentMovieLists m_Lists{*this};
    app::CFunApp* m_pApp = nullptr;
    DocumentFrame* m_pFrame = nullptr;
    mutable DocumentFrame m_IdleFrame;  // answers while no main window is set
    SwfBodyExporter m_SwfBody;
    bool m_bModified = false;
    int m_nObjectCounter = 0;
    std::string m_strPathName;
};

}  // namespace glim
