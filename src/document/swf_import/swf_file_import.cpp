#include "document/swf_import/swf_file_import.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/swf_import/swf_import_report.h"
#include "formats/swf/import/swf_file.h"
#include "kinds/clip/legacy_buttons.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/movie/shape_upgrade.h"

namespace glim {

std::string SwfImportMessage(const SwfMovieImportResult& result) {
    std::string text = result.error;
    std::vector<std::string> lines;
    for (const std::string& line : result.report)
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    if (lines.empty()) return text;
    if (!text.empty()) text += "\n\n";
    text += kSwfImportReportTitle;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

namespace {

// The entries of one of the movie's lists before the import, in order, and the same sorted for
// look-ups.
template <class T>
struct KeptList {
    std::vector<const T*> order;
    std::vector<const T*> sorted;

    explicit KeptList(const OwnedList<T>& list) {
        order.reserve(list.size());
        for (const auto& entry : list) order.push_back(entry.get());
        sorted = order;
        std::sort(sorted.begin(), sorted.end());
    }
    bool Has(const T* entry) const { return std::binary_search(sorted.begin(), sorted.end(), entry); }

    // Deletes what was added to the list and puts the kept entries back in their places. Only
    // frees and moves: it runs when memory is short.
    void PutBack(OwnedList<T>& list) const {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i] && !Has(list[i].get())) list[i].reset();
        for (std::size_t i = 0; i < order.size() && i < list.size(); ++i) {
            if (list[i].get() == order[i]) continue;
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (list[j].get() == order[i]) {
                    std::swap(list[i], list[j]);
                    break;
                }
            }
        }
        while (list.size() > order.size() && !list.back()) list.pop_back();
    }
};

// What the import may change of a key frame that was there before it.
struct KeptKeyFrame {
    CKeyFrame* kf = nullptr;
    std::vector<const FrameState*> states;  // sorted
    FrameState* current = nullptr;
    FrameState* last = nullptr;
    std::string label;
    int tweens = 0, tweenUnit = 0, streamSound = 0;
    std::size_t sounds = 0, actions = 0;
};

// The movie and the document settings as they were before an import, to put back when memory
// runs out part of the way: the import then leaves nothing of itself. Made before the import
// starts (it allocates); putting back only frees, moves and copies numbers.
class MovieBeforeImport {
public:
    MovieBeforeImport(MovieContext& doc, CFunMovie& movie)
        : m_Doc(doc),
          m_Movie(movie),
          m_KeyFrames(movie.m_KeyFrames),
          m_ShapeParents(movie.m_ShapeParents),
          m_SymbolGlyphParents(movie.m_SymbolGlyphParents),
          m_CharGlyphParents(movie.m_CharGlyphParents),
          m_Fonts(movie.m_ShapeFonts),
          m_Holders(movie.m_GlyphHolders),
          m_Bitmaps(movie.m_ShapeBitmaps),
          m_Sounds(movie.m_Sounds),
          m_Width(doc.m_Settings.m_nMovieWidth),
          m_Height(doc.m_Settings.m_nMovieHeight),
          m_FrameRate(doc.m_Settings.m_nFrameRate),
          m_FlashVersion(doc.m_Settings.m_nFlashVersion) {
        if (const CFunDoc* d = doc.GetDocument()) m_bModified = d->IsModified();
        m_Frames.reserve(movie.m_KeyFrames.size());
        for (const auto& owned : movie.m_KeyFrames) {
            if (!owned) continue;
            CKeyFrame& kf = *owned;
            KeptKeyFrame k;
            k.kf = &kf;
            k.states.reserve(kf.m_States.size());
            for (const auto& state : kf.m_States) k.states.push_back(state.get());
            std::sort(k.states.begin(), k.states.end());
            k.current = kf.m_pCurrentState;
            k.last = kf.m_pLastState;
            k.label = kf.m_strName;
            k.tweens = kf.m_nTweens;
            k.tweenUnit = kf.m_nTweenUnit;
            k.streamSound = kf.m_bStreamSound;
            k.sounds = kf.m_FrameSounds.size();
            k.actions = kf.m_Actions.size();
            m_Frames.push_back(std::move(k));
        }
    }

    // The movie as it was. What the import made goes first where other objects refer to it: the
    // key frames' new states and frames, then the shapes, the glyph holders and their parents,
    // the fonts and their letters, and last the pictures and sounds they use.
    void PutBack() {
        m_KeyFrames.PutBack(m_Movie.m_KeyFrames);
        for (KeptKeyFrame& k : m_Frames) PutBack(k);
        m_ShapeParents.PutBack(m_Movie.m_ShapeParents);
        m_Holders.PutBack(m_Movie.m_GlyphHolders);
        m_SymbolGlyphParents.PutBack(m_Movie.m_SymbolGlyphParents);
        m_Fonts.PutBack(m_Movie.m_ShapeFonts);
        m_CharGlyphParents.PutBack(m_Movie.m_CharGlyphParents);
        m_Bitmaps.PutBack(m_Movie.m_ShapeBitmaps);
        m_Sounds.PutBack(m_Movie.m_Sounds);
        m_Movie.ForgetFreeSlots();
        m_Movie.SetTreeChanged(1);
        m_Movie.SetFramesChanged(1);
        m_Doc.m_Settings.m_nMovieWidth = m_Width;
        m_Doc.m_Settings.m_nMovieHeight = m_Height;
        m_Doc.m_Settings.m_nFrameRate = m_FrameRate;
        m_Doc.m_Settings.m_nFlashVersion = m_FlashVersion;
        m_Doc.SetModifiedFlag(m_bModified);
    }

private:
    void PutBack(KeptKeyFrame& k) {
        CKeyFrame& kf = *k.kf;
        // Back to the state that was current, the symbol drawings stepping back with it; then the
        // import's states go.
        const int was = IndexOf(kf, k.current), is = IndexOf(kf, kf.m_pCurrentState);
        if (was >= 0 && is > was) kf.Undo(is - was, m_Doc);
        std::erase_if(kf.m_States, [&](const std::unique_ptr<FrameState>& s) {
            return !std::binary_search(k.states.begin(), k.states.end(), s.get());
        });
        kf.m_pCurrentState = k.current;
        kf.m_pLastState = k.last;
        for (std::size_t i = k.sounds; i < kf.m_FrameSounds.size(); ++i)
            if (CSwfSound* sound = kf.m_FrameSounds[i]) sound->Release();
        if (kf.m_FrameSounds.size() > k.sounds) kf.m_FrameSounds.resize(k.sounds);
        if (kf.m_Actions.size() > k.actions)
            kf.m_Actions.erase(kf.m_Actions.begin() + static_cast<std::ptrdiff_t>(k.actions), kf.m_Actions.end());
        kf.m_strName.swap(k.label);
        kf.m_nTweens = k.tweens;
        kf.m_nTweenUnit = k.tweenUnit;
        kf.m_bStreamSound = k.streamSound;
        kf.m_bRedraw = kf.m_bRedraw2 = 1;
    }

    static int IndexOf(const CKeyFrame& kf, const FrameState* state) {
        for (int i = 0; i < kf.GetStateCount(); ++i)
            if (kf.GetState(i) == state) return i;
        return -1;
    }

    MovieContext& m_Doc;
    CFunMovie& m_Movie;
    KeptList<CKeyFrame> m_KeyFrames;
    KeptList<CShapeParent> m_ShapeParents, m_SymbolGlyphParents, m_CharGlyphParents;
    KeptList<CShapeFont> m_Fonts;
    KeptList<CGlyphHolder> m_Holders;
    KeptList<CShapeBitmap> m_Bitmaps;
    KeptList<CSwfSound> m_Sounds;
    std::vector<KeptKeyFrame> m_Frames;
    unsigned m_Width, m_Height, m_FrameRate;
    int m_FlashVersion;
    bool m_bModified = true;
};

// The pictures and sounds an import of `file` writes into `folder` ("<stem>_Img<n>.<ext>",
// "<stem>_Aud<n>.mp3") that are there now: an import that memory ended removes the ones it wrote.
class MediaBeforeImport {
public:
    MediaBeforeImport(std::filesystem::path folder, const std::filesystem::path& file)
        : m_Folder(std::move(folder)), m_Stem(file.stem().string()) {
        m_Names = Current();
        std::sort(m_Names.begin(), m_Names.end());
    }

    void RemoveWritten() const {
        std::error_code ec;
        for (const std::string& name : Current())
            if (!std::binary_search(m_Names.begin(), m_Names.end(), name)) std::filesystem::remove(m_Folder / name, ec);
    }

private:
    std::vector<std::string> Current() const {
        std::vector<std::string> names = platform::FolderEntryNames(m_Folder);
        const std::string images = m_Stem + "_Img", sounds = m_Stem + "_Aud";
        std::erase_if(names,
                      [&](const std::string& name) { return !name.starts_with(images) && !name.starts_with(sounds); });
        return names;
    }

    std::filesystem::path m_Folder;
    std::string m_Stem;
    std::vector<std::string> m_Names;
};

// The import of the file's bytes into the movie, its report, and the buttons of what it made.
// Memory that runs out ends it with r.outOfMemory set, the movie left to the caller to put back;
// `walked` tells that the button conversion after the import had begun. It gives up the key
// frames' earlier states and the drawings no state uses any more, so the movie can no longer be
// put back as it was: it keeps what the import made.
void ReadSwfFileInto(MovieContext& doc, CFunMovie& movie, const std::filesystem::path& file, std::ifstream& in,
                     const std::string& mediaFolder, const SwfFileImportOptions& options, SwfMovieImportResult& r,
                     bool& walked) {
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SwfMovieImportOptions o;
    o.startKeyFrame = doc.GetCurrentFrameIndex();
    o.importId = doc.NextObjectId();
    o.mediaFolder = mediaFolder;
    o.mediaStem = file.stem().string();
    o.useSwfSize = options.useSwfSize;
    // The report window, when there is one, lists what was not carried over as the import
    // meets it; a message tells why the file could not be read or where its damage ended it.
    std::shared_ptr<SwfImportReport> report;
    if (CFunDoc* d = doc.GetDocument(); d && d->swfImportReportWindow) {
        report = std::make_shared<SwfImportReport>(bytes.size());
        d->swfImportReportWindow->ShowReport(report);
        o.report = report.get();
    }
    try {
        r = ImportSwfMovie(bytes, movie, doc, o);
        if (CFunDoc* d = doc.GetDocument()) {
            walked = AnyMovieMatches(&movie, [](const CFunMovie& m) { return HasButtonShapesToConvert(m); });
            UpgradeShapeStates(movie, d->m_nFileVersion);
            ConvertButtonShapesInMovieTree(*d, d->PeekCurrentMovieHolder(), movie);
        }
    } catch (const std::bad_alloc&) {
        r = SwfMovieImportResult{};
        r.outOfMemory = true;
        // The report window ends with the import; the caller says why.
        if (report) report->ImportEnded();
        return;
    }
    if (report) {
        if (!r.error.empty()) doc.ShowMessage(r.error);
        report->ImportEnded();
    } else if (const std::string message = SwfImportMessage(r); !message.empty()) {
        doc.ShowMessage(message);
    }
}

}  // namespace

int ImportSwfFileIntoMovie(MovieContext& doc, const std::string& path, const SwfFileImportOptions& options,
                           SwfMovieImportResult* result) {
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return 0;
    CFunMovieHolder* const holder = doc.PeekCurrentMovieHolder();
    SwfMovieImportResult r;
    bool read = false, walked = false;
    std::optional<MovieBeforeImport> before;
    std::optional<MediaBeforeImport> media;
    // Memory that runs out ends the import and puts the movie back as it was: a half-made import
    // would leave shapes without their drawings and frames without their clips.
    try {
        if (options.deleteFirst) movie->DeleteAltFrames();
        const std::filesystem::path file(path);
        const std::optional<std::string> folder =
            platform::GetHost().PromptFolder({kSwfMediaFolderTitle, file.parent_path().string()});
        if (!folder) return 0;
        movie->CleanUpObjects();
        std::ifstream in(file, std::ios::binary);
        if (!in) platform::ThrowIfOpenLackedMemory();
        if (!in) {
            r.error = "ERROR: Can't open file";
            doc.ShowMessage(r.error);
        } else {
            read = true;
            media.emplace(*folder, file);
            before.emplace(doc, *movie);
            ReadSwfFileInto(doc, *movie, file, in, *folder, options, r, walked);
        }
    } catch (const std::bad_alloc&) {
        r = SwfMovieImportResult{};
        r.outOfMemory = true;
    }
    if (r.outOfMemory) {
        // The walks after the import make each clip's movie current in turn.
        doc.SetCurrentMovie(holder, movie);
        if (before && !walked) before->PutBack();
        try {
            if (media && !walked) media->RemoveWritten();
        } catch (const std::bad_alloc&) {
            // The files stay; the movie no longer names them.
        }
        r.error = docmsg::kNotEnoughMemory;
    }
    if (read) {
        // The current scene takes the key frames the import added to the main movie.
        if (SceneList* scenes = doc.GetScenes(); scenes && scenes->ScenesActive() && movie->m_bMainMovie) {
            int sum = 0;
            for (int i = 0; i < scenes->GetSceneCount(); ++i)
                if (const CScene* scene = scenes->GetScene(i)) sum += scene->GetFrameCount();
            if (CScene* current = scenes->GetScene(scenes->GetCurrentScene()))
                current->SetFrameCount(current->GetFrameCount() - (sum - movie->GetKeyFrameCount()));
        }
    }
    try {
        if (r.outOfMemory) doc.ShowMessage(r.error);
        if (read) platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    } catch (const std::bad_alloc&) {
        // The panes are drawn again with the next change.
    }
    if (result) *result = std::move(r);
    return 1;
}

}  // namespace glim
