// Saving a document: the text is written straight into a new file beside the
// target and renamed over it, so the previous file survives every failure.

#include <filesystem>
#include <system_error>

#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/doc_frame.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/media_rebase.h"
#include "effects/preloader/preloaders.h"
#include "formats/fun/doc_header.h"
#include "formats/fun/doc_io.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/records/scene_records.h"
#include "model/movie/fun_movie.h"

namespace glim {

namespace fs = std::filesystem;

namespace {

std::string FolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return {};
    std::string folder = parent.string();
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Scenes whose counts no longer add up to the key frames: the last scene
// takes the difference while it keeps at least one frame.
void RepairSceneCounts(SceneList& scenes, int keyFrameCount) {
    if (scenes.m_Scenes.empty()) return;
    int d = scenes.TotalFrameCount() - keyFrameCount;
    if (d == 0) return;
    CScene& last = *scenes.m_Scenes.back();
    if (last.GetFrameCount() - d > 0) last.SetFrameCount(last.GetFrameCount() - d);
}

}  // namespace

bool CFunDoc::WriteTo(FunWriter& out) {
    // Each state names its shape by its place in the movie's list: while the text is written the
    // lists stay as they are, and the places are looked up in a table per movie, not by a walk of
    // the list for every state (which made saving quadratic in the shapes).
    struct SaveLookup {
        explicit SaveLookup(CurrentMovieLists& lists) : m_lists(lists) { m_lists.BeginSave(); }
        ~SaveLookup() { m_lists.EndSave(); }
        CurrentMovieLists& m_lists;
    } lookup(m_Lists);
    m_nSaveCounter = 0;
    m_SavedMovies.clear();
    m_nNextSpriteNumber = 0;
    // Numbers of an earlier save would make clips refer to movies this text never holds.
    if (m_pMainMovie) ClearSaveIndices(*m_pMainMovie);
    for (const auto& entry : m_MovieClips)
        if (entry && entry->Movie()) ClearSaveIndices(*entry->Movie());
    bool ok = WriteDocHeader(out, *this, HeaderForm::Document);
    for (size_t i = 0; ok && i < m_Scenes.m_Scenes.size(); ++i) {
        const auto& scene = m_Scenes.m_Scenes[i];
        ok = scene && fun::WriteScene(out, *scene);
    }
    // Library movies take their numbers first, so the main movie names them.
    ok = ok && WriteMovieLibrary(out, *this);
    ok = ok && m_pMainMovie && SaveMovie(out, *m_pMainMovie, m_pMainMovieHolder.get(), *this);
    ok = ok && WriteExportMedia(out);
    if (!ok) return false;
    out.Tag("$end$");
    return true;
}

bool CFunDoc::OnSave(const std::string& path) {
    platform::Host& host = platform::GetHost();
    if (!HasFileExtension(path, "fun")) {
        host.Warning(docmsg::kSaveNotFun);
        return false;
    }
    m_Lists.ClearSaveProblem();
    if (Frame().IsBusy()) return false;
    Frame().EndEditsDiscardingFrameUndo(true, true);
    WaitCursorScope wait(Frame());

    // The whole save works on the main movie; the guard puts the current
    // movie back on every way out.
    CurrentSceneGuard guard(*this);
    guard.SelectScene(m_pMainMovieHolder.get());
    RecordUserAction("Save Document");

    // A font keeps only the glyphs its texts use; the parents of the glyphs it let go are not
    // written, so that the file reads back to the same document in either open path.
    WalkMovieTree(m_pMainMovie, [](CFunMovie& m) {
        m.MergeDuplicateFonts();
        m.PurgeUnusedCharGlyphParents();
    });
    WalkMovieTree(m_pMainMovie, [](CFunMovie& m) { m.MergeDuplicateSounds(); });
    WalkMovieTree(m_pMainMovie, [](CFunMovie& m) { m.MergeDuplicateBitmaps(); });

    // The document moves to the target's folder; a failed save moves it back.
    std::error_code ec;
    std::string target = fs::absolute(path, ec).lexically_normal().string();
    if (ec) target = path;
    const std::string oldDocFolder = m_strDocFolder;
    const std::string oldWorkFolder = m_strWorkFolder;
    const std::string oldBackground = m_Settings.m_strBackgroundImage;
    // A movie-file preloader names its movie like the background image: relative to the folder.
    auto* filePreloader = m_pPreloader && m_pPreloader->IsFunFilePreloader()
                              ? static_cast<CPreloaderEffect*>(m_pPreloader.get())
                              : nullptr;
    const std::string oldPreloaderFile = filePreloader ? filePreloader->m_FileName : std::string();
    const std::string newFolder = FolderOf(target);
    // Linked media are stored relative to the document's folder: a save into
    // another folder names them from there, and a failed save names them back.
    auto rebaseMedia = [this](const std::string& from, const std::string& to) {
        WalkMovieTree(m_pMainMovie, [&](CFunMovie& m) { RebaseMediaPaths(*this, m, from, to, &m == m_pMainMovie); });
    };
    auto undoFolderMove = [&] {
        if (m_strDocFolder != oldDocFolder) rebaseMedia(m_strDocFolder, oldDocFolder);
        m_strDocFolder = oldDocFolder;
        m_strWorkFolder = oldWorkFolder;
        m_Settings.m_strBackgroundImage = oldBackground;
        if (filePreloader) filePreloader->m_FileName = oldPreloaderFile;
    };
    if (!oldDocFolder.empty()) m_strWorkFolder = WithoutTrailingSlash(oldDocFolder);
    if (newFolder != oldDocFolder) {
        std::string image = m_Settings.m_strBackgroundImage;
        if (!image.empty()) image = MakeFullPath(image);
        const std::string movieFile = oldPreloaderFile.empty() ? std::string() : MakeFullPath(oldPreloaderFile);
        m_strDocFolder = newFolder;
        if (!image.empty()) m_Settings.m_strBackgroundImage = MakeRelativePath(image);
        if (!movieFile.empty()) filePreloader->m_FileName = MakeRelativePath(movieFile);
        rebaseMedia(oldDocFolder, newFolder);
    }

    RepairSceneCounts(m_Scenes, m_pMainMovie->GetKeyFrameCount());

    // Temporary files that an earlier save of this document (or of its backup), killed half-way,
    // left beside it go first; other programs' files named the same way stay.
    platform::RemoveStaleTempFiles(fs::path(target).parent_path(),
                                   {fs::path(target).filename().string(), "~backup.fun"});

    // The previous file is kept as "~backup.fun" beside the document. The copy
    // replaces the old backup only once it is complete, and a save that cannot
    // make it stops here: the backup is what a user recovers from. It comes
    // before the new text, which is never held whole to be written later.
    m_strBackupPath = m_strDocFolder + "~backup.fun";
    m_bNoPreviousFile = !fs::exists(target, ec);
    if (fs::is_regular_file(target, ec) && target != m_strBackupPath &&
        !platform::CopyFileAtomically(target, m_strBackupPath, ec, m_pSaveProbe)) {
        undoFolderMove();
        host.Error(CouldNotCreateMessage(m_strBackupPath, ec));
        return false;
    }

    // The text goes into the new file as it is written: it is never held whole.
    const DocSaveResult result = SaveDocumentStreamed(
        target, m_bSaveCompressed, *this, [this](FunWriter& out) { return WriteTo(out); }, ec, m_pSaveProbe);
    if (result == DocSaveResult::TextFailed) {
        // The object writers have traced the cause to the bug report; the
        // target has not been touched (the backup may now be a whole copy of it).
        undoFolderMove();
        host.Error(docmsg::SaveTextFailedMessage());
        return false;
    }
    if (result == DocSaveResult::FileFailed) {
        undoFolderMove();
        host.Error(CouldNotCreateMessage(target, ec));
        return false;
    }

    // Only now is the target safely replaced.
    m_strSavedPath = target;
    m_bDocumentSaved = true;
    SetPathName(target);
    SetModifiedFlag(false);
    if (m_Lists.HadSaveProblem()) host.Warning(docmsg::kSaveProblem);
    return true;
}

}  // namespace glim
