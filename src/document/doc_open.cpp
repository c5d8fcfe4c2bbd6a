// Opening a document: the file is parsed into a new movie first; only a
// complete read replaces what the document holds, so a failed open leaves the
// current document exactly as it was.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/files/folders.h"
#include "base/files/path_info.h"
#include "base/host/host.h"
#include "document/doc_frame.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "effects/preloader/preloaders.h"
#include "formats/fun/doc_header.h"
#include "formats/fun/movie/buffer_doc.h"
#include "formats/fun/movie/reader_kinds.h"
#include "formats/image/image_decode.h"
#include "kinds/component/component.h"
#include "kinds/media/media_files.h"
#include "kinds/media/media_kind.h"
#include "kinds/text/letter_splitter.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/shape_upgrade.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace fs = std::filesystem;

struct CFunDoc::ContentParts {
    std::unique_ptr<CFunMovieHolder> mainHolder;
    CFunMovie* main = nullptr;
    std::vector<std::unique_ptr<CScene>> scenes, clipboard;
    int currentScene = 0;
    std::vector<std::unique_ptr<MovieEntry>> clips;
    decltype(CFunDoc::m_ExportBitmaps) exportBitmaps;
    decltype(CFunDoc::m_ExportSounds) exportSounds;
    decltype(CFunDoc::m_SolidSamples) solidSamples;
    decltype(CFunDoc::m_GradientSamples) gradientSamples;
    std::vector<CFunMovie*> spriteMovies;
    std::unique_ptr<CEffect> preloader;
    int hasPreloader = 0;
    bool componentsLoaded = false, firstDrawDone = false;
};

void CFunDoc::SwapContentParts(ContentParts& parts) noexcept {
    using std::swap;
    swap(m_pMainMovieHolder, parts.mainHolder);
    swap(m_pMainMovie, parts.main);
    swap(m_Scenes.m_Scenes, parts.scenes);
    swap(m_Scenes.m_Clipboard, parts.clipboard);
    const int scene = m_Scenes.GetCurrentScene();
    m_Scenes.SetCurrentScene(parts.currentScene);
    parts.currentScene = scene;
    swap(m_MovieClips, parts.clips);
    swap(m_ExportBitmaps, parts.exportBitmaps);
    swap(m_ExportSounds, parts.exportSounds);
    swap(m_SolidSamples, parts.solidSamples);
    swap(m_GradientSamples, parts.gradientSamples);
    swap(m_SpriteMovies, parts.spriteMovies);
    swap(m_pPreloader, parts.preloader);
    swap(m_bHasPreloader, parts.hasPreloader);
    swap(m_bComponentsLoaded, parts.componentsLoaded);
    swap(m_bFirstDrawDone, parts.firstDrawDone);
}

bool CFunDoc::OpenFunFile(const std::string& path) {
    bool outOfMemory = false;
    bool ok = false;
    try {
        ok = OpenFunFileSteps(path, outOfMemory);
    } catch (const std::bad_alloc&) {
        // Before the read document took the old one's place (the steps put the old one back).
        outOfMemory = true;
        ok = false;
    }
    if (outOfMemory) platform::GetHost().Error(docmsg::kNotEnoughMemory);
    return ok;
}

namespace {

// Reads the file into the document's current movie. A read that runs out of memory fails as any
// other and says so: what was read goes as for any failed read, the document stays as it was.
bool ReadFunFileInto(CFunDoc& doc, const std::string& path, bool& outOfMemory) {
    doc.m_bOpening = true;
    doc.m_bLoading = true;
    bool ok;
    try {
        CFunFileDocument reader(doc, path);
        ok = reader.ReadDocument();
    } catch (const std::bad_alloc&) {
        ok = false;
        outOfMemory = true;
    }
    doc.m_bOpening = false;
    doc.m_bLoading = false;
    return ok;
}

}  // namespace

// What the read and the set-up change in place, for a set-up that runs out of memory.
struct CFunDoc::KeptDocument {
    CFunMovieHolder* holder;
    CFunMovie* current;
    DocSettings settings;
    int fileVersion;
    BaseCounts base;
    std::vector<CFunMovie*> savedMovies;
    std::string movedFolder;
    bool lookInMovedFolderFirst, bonesChanged;
    bool modified, firstDocument, justOpened;
    int prevFileVersion;
    std::string pathName, workFolder;
    std::string docFolder;
};

bool CFunDoc::CarryClipboardIntoOpen(int& carried, std::string& carriedText) {
    RecordUserAction("Open Document");
    if (Frame().IsBusy()) return false;
    Frame().EndEditsDiscardingFrameUndo(true, true);
    if (CFunMovie* movie = GetCurrentMovie(); movie && movie->GetKeyFrameCount() > 0) {
        carried = WriteClipboardBuffer(*this, *movie, "", false);
        // The set-up of the read document passes other texts through the same buffer.
        if (carried) carriedText = m_strTempBuffer;
    }
    Frame().OnClipboardCarriedOver();
    return true;
}

// The read document goes with what its set-up made; the old one is back as it was.
void CFunDoc::PutBackKeptDocument(KeptDocument& kept, ContentParts& old) {
    DropContents();
    ReleaseMainMovie();
    SwapContentParts(old);
    m_Settings = std::move(kept.settings);
    m_nFileVersion = kept.fileVersion;
    m_nPrevFileVersion = kept.prevFileVersion;
    m_Base = kept.base;
    m_SavedMovies = std::move(kept.savedMovies);
    m_strDocFolder = std::move(kept.docFolder);
    m_strMovedFilesFolder = std::move(kept.movedFolder);
    m_bLookInMovedFolderFirst = kept.lookInMovedFolderFirst;
    m_bBonesChanged = kept.bonesChanged;
    m_strPathName = kept.pathName;
    m_strWorkFolder = kept.workFolder;
    m_bModified = kept.modified;
    m_bFirstDocument = kept.firstDocument;
    m_bJustOpened = kept.justOpened;
    SetCurrentMovie(kept.holder, kept.current);
}

// The old document goes; the read one is set up for the editor, which is told of it.
void CFunDoc::LeaveOldDocument(ContentParts& old, const Bitmap32& background, bool duplicateNames, bool& outOfMemory) {
    platform::Host& host = platform::GetHost();
    ContentParts read;
    SwapContentParts(read);
    SwapContentParts(old);
    SetCurrentMovie(m_pMainMovieHolder.get(), m_pMainMovie);
    ClearDocument();
    ReleaseMainMovie();
    SwapContentParts(read);
    SetCurrentMovie(m_pMainMovieHolder.get(), m_pMainMovie);

    const bool firstDocument = m_bFirstDocument;
    m_bFirstDocument = false;
    SetModifiedFlag(false);
    if (firstDocument) m_bJustOpened = true;
    try {
        if (!firstDocument) SetUpDocument();
        if (!background.pixels.empty() && !ShowBackgroundImage(background)) outOfMemory = true;
        if (duplicateNames) host.Warning(docmsg::kDuplicateNames);
        if (m_bBonesChanged)
            host.Warning(
                "Bones behavior has changed since this file was modified.\r\n\r\nIn the bones editing environment, "
                "set the orientation of the bones.");
    } catch (const std::bad_alloc&) {
        // The read document is whole and stays; the editor has dropped what it held of the old one
        // before reading anything of this one, and draws it again when the panes are refreshed.
        outOfMemory = true;
        try {
            host.RefreshPanes(platform::REFRESH_ALL);
        } catch (const std::bad_alloc&) {
            // The panes are drawn again with the next change.
        }
    }
}

// The clips that the components document brought in before the read, at the end of the old
// document's list, go over to the read document after its own clips, where the set-up would have
// read them in; the movies that read listed follow the read document's, the movie it was read into
// now the read one. The old document is left as it was before that read. The caller made room for
// the clips.
void CFunDoc::TakeComponentsReadFirst(KeptDocument& kept, ContentParts& old, std::size_t clipsFrom,
                                      std::size_t savedFrom) {
    clipsFrom = std::min(clipsFrom, old.clips.size());
    savedFrom = std::min(savedFrom, kept.savedMovies.size());
    std::vector<CFunMovie*> listed(kept.savedMovies.begin() + static_cast<std::ptrdiff_t>(savedFrom),
                                   kept.savedMovies.end());
    std::replace(listed.begin(), listed.end(), old.main, m_pMainMovie);
    m_SavedMovies.reserve(m_SavedMovies.size() + listed.size());
    // Nothing below allocates.
    for (std::size_t i = clipsFrom; i < old.clips.size(); ++i) m_MovieClips.push_back(std::move(old.clips[i]));
    old.clips.erase(old.clips.begin() + static_cast<std::ptrdiff_t>(clipsFrom), old.clips.end());
    kept.savedMovies.resize(savedFrom);
    m_SavedMovies.insert(m_SavedMovies.end(), listed.begin(), listed.end());
    old.componentsLoaded = false;
    m_bComponentsLoaded = true;
}

bool CFunDoc::OpenFunFileSteps(const std::string& path, bool& outOfMemory) {
    platform::Host& host = platform::GetHost();
    if (!HasFileExtension(path, "fun")) {
        host.Warning(docmsg::kOpenNotFun);
        return false;
    }
    // What the user copied (shapes or key frames) goes into the opened movie, as with File/New.
    int carried = 0;
    std::string carriedText;
    if (!m_bFirstDocument && !CarryClipboardIntoOpen(carried, carriedText)) return false;
    WaitCursorScope wait(Frame());
    if (!m_pMainMovie) CreateMainMovie();
    // Converted components are bound to the components document's clips as they are read: a first
    // document (one named on the command line, before any new document) reads that document first.
    // Its clips then go over to the read document, which needs them read no second time.
    const std::size_t componentsFrom = m_MovieClips.size();
    const std::size_t componentsSavedFrom = m_SavedMovies.size();
    const bool componentsReadFirst = !m_bComponentsLoaded && LoadComponentsDocument();

    std::error_code ec;
    std::string fullPath = fs::absolute(path, ec).lexically_normal().string();
    if (ec) fullPath = path;
    // Temporary files that a save of this document (or of its backup), killed half-way, left
    // beside it; other programs' files named the same way stay.
    platform::RemoveStaleTempFiles(fs::path(fullPath).parent_path(),
                                   {fs::path(fullPath).filename().string(), "~backup.fun"});

    // The read fills a new movie and a new scene list; the document's own stay
    // untouched until the read has succeeded.
    KeptDocument kept{PeekCurrentMovieHolder(),
                      GetCurrentMovie(),
                      m_Settings,
                      m_nFileVersion,
                      m_Base,
                      m_SavedMovies,
                      m_strMovedFilesFolder,
                      m_bLookInMovedFolderFirst,
                      m_bBonesChanged,
                      m_bModified,
                      m_bFirstDocument,
                      m_bJustOpened,
                      m_nPrevFileVersion,
                      m_strPathName,
                      m_strWorkFolder,
                      m_strDocFolder};
    MovieHandle fresh = MakeMovie();
    fresh->SetDocument(this);
    fresh->m_bMainMovie = 1;
    CFunMovieHolder freshHolder(fresh);
    freshHolder.m_bRoot = 1;
    // Media files of the new document are found relative to its folder.
    std::string readDocFolder = fs::path(fullPath).parent_path().string() + "/";
    // From here to the read nothing allocates: the read's own failures, memory included, are put
    // right below.
    std::vector<std::unique_ptr<CScene>> oldScenes = std::exchange(m_Scenes.m_Scenes, {});
    const int oldCurrentScene = m_Scenes.GetCurrentScene();
    std::swap(m_strDocFolder, readDocFolder);
    m_strMovedFilesFolder.clear();
    m_bLookInMovedFolderFirst = true;
    m_bBonesChanged = false;
    m_Base = BaseCounts{};
    SetCurrentMovie(&freshHolder, fresh.get());
    // The export lists the read fills are kept apart from the document's own.
    auto oldExportBitmaps = std::exchange(m_ExportBitmaps, {});
    auto oldExportSounds = std::exchange(m_ExportSounds, {});
    // So are the colour samples: the old ones go with the old movie only once the read succeeded.
    auto oldSolidSamples = std::exchange(m_SolidSamples, {});
    auto oldGradientSamples = std::exchange(m_GradientSamples, {});
    // And the preloader: the file's own takes its place only with the rest of the file.
    std::unique_ptr<CEffect> oldPreloader = std::move(m_pPreloader);
    // A file from before the version setting was saved leaves it unchosen.
    m_Settings.m_nFlashVersion = -2;
    // The read lists the file's library movies after the document's own entries.
    const std::size_t listedBefore = m_MovieClips.size();
    const bool ok = ReadFunFileInto(*this, fullPath, outOfMemory);
    (void)freshHolder.TakeMovie();  // the movie's owner is decided below
    // They belong to the read document: kept apart while the old document's entries go.
    const auto firstRead = m_MovieClips.begin() + static_cast<std::ptrdiff_t>(listedBefore);
    std::vector<std::unique_ptr<MovieEntry>> readClips(std::make_move_iterator(firstRead),
                                                       std::make_move_iterator(m_MovieClips.end()));
    m_MovieClips.erase(firstRead, m_MovieClips.end());

    auto newExportBitmaps = std::exchange(m_ExportBitmaps, std::move(oldExportBitmaps));
    auto newExportSounds = std::exchange(m_ExportSounds, std::move(oldExportSounds));
    auto newSolidSamples = std::exchange(m_SolidSamples, std::move(oldSolidSamples));
    auto newGradientSamples = std::exchange(m_GradientSamples, std::move(oldGradientSamples));
    std::unique_ptr<CEffect> newPreloader = std::exchange(m_pPreloader, std::move(oldPreloader));
    if (!ok) {
        m_Settings = std::move(kept.settings);
        for (const auto& entry : readClips)
            if (entry && entry->m_Movie) entry->m_Movie->DropUse();
        m_Scenes.m_Scenes = std::move(oldScenes);
        m_Scenes.SetCurrentScene(oldCurrentScene);
        m_strDocFolder = std::move(kept.docFolder);
        SetCurrentMovie(kept.holder, kept.current);
        return false;  // the read movie goes with its last handle
    }

    // The read document takes the old one's place. The old one's contents are kept aside until the
    // read one is set up: memory that runs out meanwhile puts them back, and the editor, told only
    // once the set-up is done, still shows the old document.
    std::vector<std::unique_ptr<CScene>> newScenes = std::exchange(m_Scenes.m_Scenes, std::move(oldScenes));
    m_Scenes.SetCurrentScene(oldCurrentScene);
    ContentParts old;
    SwapContentParts(old);
    Bitmap32 background;
    bool duplicateNames = false;
    try {
        InstallMainMovie(std::move(fresh));
        const std::size_t componentClips =
            componentsReadFirst && old.clips.size() > componentsFrom ? old.clips.size() - componentsFrom : 0;
        m_MovieClips.reserve(m_MovieClips.size() + readClips.size() + componentClips);
        for (auto& entry : readClips) m_MovieClips.push_back(std::move(entry));
        if (componentsReadFirst) TakeComponentsReadFirst(kept, old, componentsFrom, componentsSavedFrom);
        m_ExportBitmaps = std::move(newExportBitmaps);
        m_ExportSounds = std::move(newExportSounds);
        m_SolidSamples = std::move(newSolidSamples);
        m_GradientSamples = std::move(newGradientSamples);
        m_pPreloader = std::move(newPreloader);
        m_bHasPreloader = m_pPreloader ? 1 : 0;
        m_Scenes.m_Scenes = std::move(newScenes);
        m_Scenes.SetCurrentScene(0);
        m_strWorkFolder = fs::path(fullPath).parent_path().string();
        SetPathName(fullPath);
        SetUpReadDocument();
        // What can run out of memory is done while the old document can still come back: the
        // copied shapes carried over, the background picture decoded, the names looked through.
        // What remains once it goes only tells the editor and the user.
        if (!m_bFirstDocument && carried && GetCurrentMovie()) {
            m_strTempBuffer = carriedText;
            MergeFromTempBuffer(*this, *GetCurrentMovie(), carried, 0, 0);
        }
        if (bool pictureOutOfMemory = false;
            !m_Settings.m_strBackgroundImage.empty() && !ReadBackgroundImage(background, pictureOutOfMemory)) {
            if (pictureOutOfMemory) throw std::bad_alloc();
            background = Bitmap32{};
        }
        duplicateNames = m_pMainMovie->AnyDuplicateInstanceNames();
    } catch (const std::bad_alloc&) {
        // The read document goes with what its set-up made; the old one is back as it was.
        if (!m_pMainMovieHolder) m_pMainMovie = nullptr;  // not installed: the movie went with its handle
        for (auto& entry : readClips)
            if (entry && entry->m_Movie) entry->m_Movie->DropUse();
        PutBackKeptDocument(kept, old);
        throw;
    }
    LeaveOldDocument(old, background, duplicateNames, outOfMemory);
    return true;
}

namespace {

// The read bound each converted component to a library clip of the components document as the
// document held it then; the read document has the components document read anew. Its components
// take the new clips, as a new document's do, so that the clips the export lists and names are
// the ones they show.
void BindComponentsToLibrary(CFunDoc& doc) {
    std::unordered_set<const CFunMovie*> seen;
    std::vector<CShapeComponent*> bound;
    WalkMovieTree(doc.GetMainMovie(), [&](CFunMovie& m) {
        if (!seen.insert(&m).second) return;
        for (const auto& p : m.m_ShapeParents)
            if (p && p->Is(KindTrait::Component))
                if (auto* c = dynamic_cast<CShapeComponent*>(p.get()); c && c->IsConverted() && c->HasNestedMovie())
                    bound.push_back(c);
    });
    for (CShapeComponent* c : bound) {
        CFunMovie* library = doc.FindComponentMovie(c->GetComponentLinkage());
        if (library && library != c->GetNestedMovie()) c->AttachNestedMovie(&doc, library);
    }
}

}  // namespace

// The parts of an open's set-up that make the read document whole: they change the model only.
void CFunDoc::SetUpReadDocument() {
    platform::Host& host = platform::GetHost();
    // Texts draw from their fonts' glyphs: make sure each font holds its texts' characters.
    BuildTextGlyphs(*m_pMainMovie);
    ClearMovieNumbers(*this);

    if (!m_bComponentsLoaded) {
        if (LoadComponentsDocument())
            BindComponentsToLibrary(*this);
        else
            host.Warning(docmsg::kComponentsFallback);
    }
    if (!ScenesActive()) AddFirstScene(GetKeyFrameCount());

    UpgradeShapeStates(*m_pMainMovie, m_nFileVersion);
    m_nPrevFileVersion = m_nFileVersion;
    m_nFileVersion = m_nProgramVersion;
    if (!m_bFirstDocument && m_nPrevFileVersion == 79) {
        const PointI origin = GetStageOffset();
        ConvertShapePointsToStage(m_pMainMovie, origin.x, origin.y, Frame().GetZoom());
    }

    // Bitmaps are decoded and sounds measured from their files, found again
    // where they moved; what cannot be found is marked missing.
    WalkMovieTree(m_pMainMovie, [this](CFunMovie& m) { LoadMovieMedia(m, *this); });
    // Buttons of older documents are shapes with the button flag: they become button symbols.
    ConvertButtonShapesInMovieTree(*this, GetMainMovieHolder(), *m_pMainMovie);
    // Levels that disagree with the frames' stacking order (shared, missing or out of order) are
    // made again from the frames, in every movie of the document.
    WalkMovieTree(m_pMainMovie, [](CFunMovie& m) {
        if (!m.CheckLevelsAgainstFrames()) m.RebuildShapeLevels();
    });
    if (!m_bFirstDocument) {
        // Objects that nothing uses any more (an older program left them) go.
        WalkMovieTree(m_pMainMovie, [](CFunMovie& m) { m.PurgeUnreferencedObjects(); });
        // Made here rather than in the editor's set-up, which should not run out of memory.
        MakeWritersAndCurves();
    }
}

void CFunDoc::ConvertShapePointsToStage(CFunMovie* movie, int originX, int originY, float zoom) {
    WalkMovieTree(movie, [&](CFunMovie& m) { m.ConvertRotationPointsToStage(PointI{originX, originY}, zoom); });
}

bool CFunDoc::FindFileInDocumentFolder(const std::string& path, std::string& out) const {
    if (m_strMovedFilesFolder.empty()) return false;
    // Stored names separate with backslashes, host paths with slashes.
    std::string host = app::StoredToHostPath(path);
    fs::path candidate = fs::path(m_strMovedFilesFolder) / fs::path(host).filename();
    std::error_code ec;
    if (!fs::is_regular_file(candidate, ec)) return false;
    std::ifstream probe(candidate, std::ios::binary);
    if (!probe) return false;
    out = MakeRelativePath(candidate.string());
    return true;
}

bool CFunDoc::LoadBackgroundImage() {
    const std::string& name = m_Settings.m_strBackgroundImage;
    if (name.empty()) return true;
    ReleaseBackgroundImage();
    Bitmap32 picture;
    bool outOfMemory = false;
    if (!ReadBackgroundImage(picture, outOfMemory)) {
        if (outOfMemory) platform::GetHost().Error(docmsg::kNotEnoughMemory);
        return false;
    }
    if (ShowBackgroundImage(picture)) {
        m_BackgroundWriteTime = MediaWriteTime(MakeFullPath(m_Settings.m_strBackgroundImage));
        return true;
    }
    platform::GetHost().Warning(std::string(docmsg::kBackgroundNotLoaded) + " " + name + "\n\n");
    m_Settings.m_strBackgroundImage.clear();
    return false;
}

bool CFunDoc::ReadBackgroundImage(Bitmap32& picture, bool& outOfMemory) {
    std::string& name = m_Settings.m_strBackgroundImage;
    if (name.empty()) return false;
    static const char* const kKinds[] = {"bmp", "jpg", "png", "gif", "tif", "pcx"};
    bool known = false;
    for (const char* ext : kKinds) known = known || HasFileExtension(name, ext);
    if (!known) {
        platform::GetHost().Warning(docmsg::kExtensionNotSupported);
        name.clear();
        return false;
    }
    std::error_code ec;
    std::string full = MakeFullPath(name);
    if (!fs::is_regular_file(full, ec)) {
        std::string moved;
        if (!FindFileInDocumentFolder(name, moved)) {
            name.clear();
            return false;
        }
        name = moved;
        full = MakeFullPath(moved);
    }
    // The picture is decoded by its content; a file that is not a picture we
    // can read is refused like a missing one, but with a message, since the
    // file is there.
    std::string error;
    if (!DecodeImageFile(full, picture, &error)) {
        // A picture that did not fit in memory is still the document's.
        outOfMemory = error == kImageOutOfMemory;
        if (outOfMemory) return false;
        platform::GetHost().Warning(std::string(docmsg::kBackgroundNotLoaded) + " " + name + "\n\n" + error);
        name.clear();
        return false;
    }
    return true;
}

bool CFunDoc::ShowBackgroundImage(const Bitmap32& picture) {
    ReleaseBackgroundImage();
    if (!m_BackgroundCanvas.Create(picture.width, picture.height)) return false;
    m_BackgroundCanvas.LoadBitmap(picture);
    m_BackgroundCanvas.SetHasBitmap(1);
    m_nBackgroundWidth = picture.width;
    m_nBackgroundHeight = picture.height;
    m_bHasBackgroundImage = true;
    return true;
}

void CFunDoc::ReleaseBackgroundImage() {
    m_BackgroundCanvas.Release();
    m_bHasBackgroundImage = false;
    m_nBackgroundWidth = 0;
    m_nBackgroundHeight = 0;
}

void CFunDoc::DrawBackgroundImage(RasterCanvas& target, int originX, int originY, float zoom) const {
    if (!m_bHasBackgroundImage || m_BackgroundCanvas.Width() <= 0 || !(zoom > 0.0f)) return;
    const int x = m_Settings.m_nBackgroundImageX, y = m_Settings.m_nBackgroundImageY;
    int left = x + originX, top = y + originY;
    if (zoom != 1.0f) {
        const double z = zoom;
        left = static_cast<int>(std::trunc(z * (x + 1.0) - 1.0)) + originX;
        top = static_cast<int>(std::trunc(z * y)) + originY;
    }
    // Opaque: the picture's pixels replace the stage's.
    target.PasteScaled(m_BackgroundCanvas, left, top, zoom, zoom);
}

void CFunDoc::ApplyBackgroundImageChoice(const std::string& name, int left, int top, const std::string& qualityText,
                                         int dx, int dy) {
    const std::string previous = m_Settings.m_strBackgroundImage;
    SetModifiedFlag(true);
    m_Settings.m_strBackgroundImage = name;
    m_Settings.m_nBackgroundImageX = left - dx;
    m_Settings.m_nBackgroundImageY = top - (dy + 1);
    int quality = static_cast<int>(std::strtol(qualityText.c_str(), nullptr, 10));
    m_Settings.m_nBackgroundJpegQuality = std::clamp(quality, 0, 95);
    if (name.empty()) {
        ReleaseBackgroundImage();
    } else if (name != previous) {
        LoadBackgroundImage();
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW);
}

void CFunDoc::ApplyLegacyPreloader(const LegacyPreloader& legacy) {
    // Whatever the header says, the document keeps no other preloader.
    m_pPreloader.reset();
    // Before version 17 the header had no style, and no preloader comes of it.
    if (!legacy.on || m_nFileVersion < 17 || (legacy.style != 0 && legacy.style != 1)) return;
    LegacyPreloader values = legacy;
    std::unique_ptr<CPreloaderEffect> made =
        MakePreloader(values.style == 0 ? PreloaderKind::Text : PreloaderKind::FunFile);
    if (values.style == 1) {
        platform::Host& host = platform::GetHost();
        LocateLegacyPreloaderFile(
            values,
            [&](const std::string& name) {
                return made->ValidateFiles(MakeFullPath(name), [&host](const std::string& m) { host.Error(m); });
            },
            [this](const std::string& path) { return MakeRelativePath(path); });
        if (values.movieFile.empty()) return;
        made->m_FileName = values.movieFile;
    } else {
        made->m_Message = values.loadingText;
        made->m_FontSize = values.textSize;
        made->m_TextColor = static_cast<int>(values.textColor);
        made->m_FontName = values.fontName;
        made->m_FontWeight = values.fontWeight;
        made->m_Italic = values.italic;
        made->m_Charset = values.charSet & 0xFF;
    }
    made->m_PreloadPercent = values.percent;
    made->m_HasProgressBar = values.progressBar ? 1 : 0;
    made->m_BarWidth = values.barWidth;
    made->m_BarHeight = values.barHeight;
    // The colours stay in the document's own form (red in the low byte), as every other
    // colour of the document.
    made->m_BarColor = static_cast<int>(values.barColor);
    made->m_BarTransparency = values.barThickness;
    made->m_OffsetX = values.barX;
    made->m_OffsetY = values.barY;
    m_pPreloader = std::move(made);
}

}  // namespace glim
