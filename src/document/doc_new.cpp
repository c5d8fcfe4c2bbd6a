// New document, the set-up after every new and open, and the components document.

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/component_kinds.h"
#include "document/doc_frame.h"
#include "document/fun_doc.h"
#include "formats/fun/doc_io.h"
#include "formats/fun/movie/buffer_doc.h"
#include "formats/fun/movie/reader_kinds.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/fun_movie.h"
#include "model/tween/ease_curve.h"

namespace glim {

namespace fs = std::filesystem;

int ComponentKindForLinkage(const std::string& linkageName) {
    static const struct {
        const char* name;
        int kind;
    } kTable[] = {
        {"VQ8_Button", 16001}, {"VQ8_ComboBox", 16002}, {"VQ8_ContentPane", 16003}, {"VQ8_Object", 16004},
        {"VQ8_Slider", 16005}, {"VQ8_Switch", 16006},   {"VQ8_SlideShow", 16007},   {"VQ8_MediaPlayer", 16009},
    };
    for (const auto& row : kTable) {
        if (linkageName == row.name) return row.kind;
    }
    return 0;
}

namespace {

// The components document's text, unpacked from its file once for each state of the file (its
// path, size and modification time): every File/New and File/Open reads the components in again,
// and unpacking the file each time cost those most of their time. The text is lent to a read and
// given back after it, not copied: a copy of it was as dear as a read of the file. A read on
// another thread meanwhile reads the file itself.
struct ComponentsText {
    std::string path;
    std::uintmax_t size = 0;
    fs::file_time_type written{};
};

std::mutex componentsTextLock;
ComponentsText componentsTextState;
std::string componentsText;
bool componentsTextHeld = false;

// Lends the text of the file at `path` into `text` and answers which state of the file it is;
// false when the file cannot be read as a document (the caller then reads it the ordinary way,
// which says why).
bool LendComponentsText(const std::string& path, std::string& text, ComponentsText& state) {
    std::error_code ec;
    state = ComponentsText{path, fs::file_size(path, ec), {}};
    if (ec) return false;
    state.written = fs::last_write_time(path, ec);
    if (ec) return false;
    const std::lock_guard<std::mutex> hold(componentsTextLock);
    const ComponentsText& cached = componentsTextState;
    if (componentsTextHeld && cached.path == path && cached.size == state.size && cached.written == state.written) {
        text = std::move(componentsText);
        componentsTextHeld = false;
        return true;
    }
    // The text kept is of another file, or of the file as it was.
    componentsText = std::string();
    componentsTextHeld = false;
    return LoadDocumentText(path, text) == DocLoadError::None;
}

// Keeps the text lent for `state` for the next read, unless another read gave one back first.
void GiveBackComponentsText(const ComponentsText& state, std::string text) {
    const std::lock_guard<std::mutex> hold(componentsTextLock);
    if (componentsTextHeld) return;
    componentsTextState = state;
    componentsText = std::move(text);
    componentsTextHeld = true;
}

}  // namespace

void CFunDoc::TakeNewDocumentSettings() {
    DocSettings& s = m_Settings;
    s.m_nMovieWidth = 550;
    s.m_nMovieHeight = 300;
    s.m_nFrameRate = 16;
    s.m_nDefaultTweens = 6;
    if (app::CFunApp* app = GetApp()) {
        if (app->m_nMovieWidth > 0) s.m_nMovieWidth = static_cast<unsigned>(app->m_nMovieWidth);
        if (app->m_nMovieHeight > 0) s.m_nMovieHeight = static_cast<unsigned>(app->m_nMovieHeight);
        if (app->m_nFrameRate > 0) s.m_nFrameRate = static_cast<unsigned>(app->m_nFrameRate);
        if (app->m_nDefaultTweens >= 0) s.m_nDefaultTweens = static_cast<unsigned>(app->m_nDefaultTweens);
    }
    s.m_clrBackground = 0xFFFFFF;
    s.m_strBackgroundImage.clear();
    s.m_bFlash6Components = false;
    s.m_bFlash8Components = false;
    s.m_nFlashVersion = -2;
    m_nFileVersion = m_nProgramVersion;
    m_bHasBackgroundImage = false;
    m_strDocFolder.clear();
    m_strWorkFolder = AppWorkFolder();
}

bool CFunDoc::OnNewDocument() {
    // What the user copied (shapes or key frames) goes into the new movie: written out of the old
    // one before it is cleared, read back once the new one is set up.
    int carried = 0;
    if (m_bFirstDocument) {
        // A command-line file that could not be opened has made the main movie already.
        if (!m_pMainMovie) CreateMainMovie();
    } else {
        RecordUserAction("New Document");
        if (Frame().IsBusy()) return false;
        Frame().EndEditsDiscardingFrameUndo(true, true);
        Frame().HidePaneWindows();
        if (CFunMovie* movie = GetCurrentMovie(); movie && movie->GetKeyFrameCount() > 0)
            carried = WriteClipboardBuffer(*this, *movie, "", false);
        Frame().OnClipboardCarriedOver();
    }
    // A nested movie may be current (a movie clip being edited).
    SetCurrentMovie(m_pMainMovieHolder.get(), m_pMainMovie);
    m_Scenes.SetCurrentScene(0);

    DeleteContents();
    m_strPathName.clear();

    // Without the components document the user still gets a working empty
    // document: one scene and one key frame, only the components are missing.
    if (!m_bComponentsLoaded && !LoadComponentsDocument()) platform::GetHost().Warning(docmsg::kComponentsFallback);

    AddFirstScene(1);
    AppendNewKeyFrame();
    TakeNewDocumentSettings();
    SetModifiedFlag(false);

    if (!m_bFirstDocument) {
        SetUpDocument();
        if (carried && GetCurrentMovie()) MergeFromTempBuffer(*this, *GetCurrentMovie(), carried, 0, 0);
        Frame().ReopenPaneWindows();
    }
    m_bFirstDocument = false;
    return true;
}

void CFunDoc::MakeWritersAndCurves() {
    if (!m_pSwfWriter) m_pSwfWriter = std::make_unique<swf::SwfWriter>();
    if (!m_pNullSwfWriter) m_pNullSwfWriter = std::make_unique<swf::NullSwfWriter>();
    if (m_EaseCurves.empty()) m_EaseCurves = CreateEaseCurves();
}

void CFunDoc::SetUpDocument() {
    MakeWritersAndCurves();

    Frame().EndEditsDiscardingFrameUndo(true, true);
    m_bShapesOnClipboard = false;
    m_bFramesOnClipboard = false;
    if (CFunMovie* m = GetCurrentMovie()) {
        m->SetTreeChanged(1);
        m->SetFramesChanged(1);
    }

    int range = 0;
    if (GetCurrentMovie()) {
        if (!ScenesActive()) AddFirstScene(GetKeyFrameCount());
        CScene* scene = GetScene(GetCurrentSceneIndex());
        range = scene ? scene->GetFrameCount() : GetKeyFrameCount();
    }
    Frame().OnDocumentLoaded(*this, range);
    m_bJustOpened = false;
    m_bMotionPathNoticeShown = false;
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
}

bool CFunDoc::LoadComponentsDocument() {
    CFunMovie* movie = GetCurrentMovie();
    if (!movie) return false;
    std::string path = ComponentsDocumentPath();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;

    std::vector<CFunMovie*> before = movie->GetNestedMovies();
    const size_t listedBefore = m_MovieClips.size();
    {
        // The reader adds to the current movie and puts everything back when
        // the file cannot be read; the document's own settings stay, and so does the version of
        // the file the document was read from, which an open brings the document up from.
        const int fileVersion = m_nFileVersion;
        CFunFileInsert reader(*this, path);
        std::string text;
        ComponentsText state;
        // The setting that keeps a plain copy of each packed document read needs the file itself.
        const bool lent = !m_bMakeAsciiFun && LendComponentsText(path, text, state);
        const bool read = lent ? reader.ReadLentDocumentText(text) : reader.ReadDocument();
        if (lent) GiveBackComponentsText(state, std::move(text));
        m_nFileVersion = fileVersion;
        if (!read) return false;
    }
    auto markComponentMovie = [](MovieEntry& entry, CFunMovie& nested) {
        entry.m_nComponentKind = ComponentKindForLinkage(nested.m_LinkageName);
        // A library movie is never written into a document: the components
        // that use it refer to it by its fixed number.
        nested.m_bComponentMovie = 1;
        if (entry.m_nComponentKind != 0) nested.SetComponentSaveId(entry.m_nComponentKind);
    };
    // The file's own library clips are library movies of the document too.
    for (size_t i = listedBefore; i < m_MovieClips.size(); ++i) {
        MovieEntry& entry = *m_MovieClips[i];
        if (!entry.Movie()) continue;
        entry.m_bLibrary = true;
        markComponentMovie(entry, *entry.Movie());
    }
    // Every nested movie the file brought in is a library movie of the document.
    for (CFunMovie* nested : movie->GetNestedMovies()) {
        if (std::find(before.begin(), before.end(), nested) != before.end()) continue;
        bool listed = false;
        for (auto& e : m_MovieClips) listed = listed || e->Movie() == nested;
        if (listed) continue;
        markComponentMovie(AddMovieClip(nested->shared_from_this(), true), *nested);
    }
    movie->DeleteAltFrames();
    m_bComponentsLoaded = true;
    return true;
}

CFunMovie* CFunDoc::FindComponentMovie(const std::string& linkageName) {
    for (const auto& e : m_MovieClips) {
        CFunMovie* movie = e ? e->Movie() : nullptr;
        if (movie && e->m_bLibrary && movie->m_bComponentMovie && movie->m_LinkageName == linkageName) return movie;
    }
    return nullptr;
}

}  // namespace glim
