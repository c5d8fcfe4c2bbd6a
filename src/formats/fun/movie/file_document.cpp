#include "formats/fun/movie/file_document.h"

#include <algorithm>
#include <utility>

#include "formats/fun/doc_header.h"
#include "formats/fun/doc_io.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/movie/reader_kinds.h"
#include "formats/fun/records/scene_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/shape/shape_parent.h"

namespace glim {

FileDocument::FileDocument() { ResetMainMovie(MakeMovie()); }

FileDocument::~FileDocument() {
    ClearExportMedia();
    ResetMainMovie(nullptr);
}

SceneList& FileDocument::UseScenes() {
    if (!m_pScenes) m_pScenes = std::make_unique<SceneList>();
    return *m_pScenes;
}

void FileDocument::ResetMainMovie(MovieHandle movie) {
    if (m_pMainHolder) {
        // The movie goes with its last handle, here the holder's.
        m_pMainHolder->Release();
        m_pMainHolder.reset();
        m_pMainMovie = nullptr;
    }
    SetCurrentMovie(nullptr, nullptr);
    if (!movie) return;
    m_pMainMovie = movie.get();
    m_pMainMovie->SetDocument(this);
    m_pMainMovie->m_bMainMovie = 1;
    m_pMainHolder = std::make_unique<CFunMovieHolder>(std::move(movie));
    m_pMainHolder->m_bRoot = 1;
    m_pMainHolder->AddRef();
    SetCurrentMovie(m_pMainHolder.get(), m_pMainMovie);
}

bool FileDocument::WriteTo(FunWriter& out) {
    m_Lists.BeginSave();
    m_nSaveCounter = 0;
    m_SavedMovies.clear();
    // Numbers of an earlier save would make clips refer to movies this text never holds.
    ClearSaveIndices(*m_pMainMovie);
    for (CFunMovie* m : GetLibraryMovies())
        if (m) ClearSaveIndices(*m);
    bool ok = WriteDocHeader(out, *this, HeaderForm::Document);
    if (ok && GetScenes()) {
        for (const auto& scene : GetScenes()->m_Scenes) {
            if (!scene || !fun::WriteScene(out, *scene)) {
                ok = false;
                break;
            }
        }
    }
    ok = ok && WriteMovieLibrary(out, *this);
    ok = ok && SaveMovie(out, *m_pMainMovie, m_pMainHolder.get(), *this) && !m_Lists.HadSaveProblem();
    ok = ok && WriteExportMedia(out);
    m_Lists.EndSave();
    if (!ok) {
        ShowMessage("Problem encountered. Movie cannot be saved.");
        return false;
    }
    out.Tag("$end$");
    return true;
}

bool FileDocument::WriteText(std::string& text) {
    FunWriter out(*this);
    if (!WriteTo(out)) return false;
    text = out.TakeText();
    return true;
}

bool FileDocument::Save(const std::string& path) {
    // The text goes into the file as it is written: it is never held whole.
    std::error_code ec;
    const DocSaveResult result = SaveDocumentStreamed(
        path, m_bSaveCompressed, *this, [this](FunWriter& out) { return WriteTo(out); }, ec);
    if (result == DocSaveResult::FileFailed) ShowMessage(CouldNotCreateMessage(path, ec));
    return result == DocSaveResult::Saved;
}

bool FileDocument::OpenWith(const std::string& path, std::string* text) {
    // The read builds a new movie under a new root holder (the holders of the
    // clips read link to it); the current movie stays until the read succeeded.
    CFunMovie* oldMovie = m_pMainMovie;
    CFunMovieHolder* oldHolder = m_pMainHolder.get();
    auto freshHolder = std::make_unique<CFunMovieHolder>(MakeMovie());  // the movie's one handle
    CFunMovie* fresh = freshHolder->GetMovie();
    fresh->SetDocument(this);
    fresh->m_bMainMovie = 1;
    freshHolder->m_bRoot = 1;
    freshHolder->AddRef();
    SetCurrentMovie(freshHolder.get(), fresh);
    SceneList* scenes = GetScenes();
    std::vector<std::unique_ptr<CScene>> oldScenes;
    if (scenes) oldScenes = std::exchange(scenes->m_Scenes, {});

    // The export lists the read fills are kept apart from the document's own.
    auto oldExportBitmaps = std::exchange(m_ExportBitmaps, {});
    auto oldExportSounds = std::exchange(m_ExportSounds, {});
    CFunFileDocument reader(*this, path);
    bool ok = text ? reader.ReadDocumentText(std::move(*text)) : reader.ReadDocument();
    auto newExportBitmaps = std::exchange(m_ExportBitmaps, std::move(oldExportBitmaps));
    auto newExportSounds = std::exchange(m_ExportSounds, std::move(oldExportSounds));
    if (!ok) {
        if (scenes) scenes->m_Scenes = std::move(oldScenes);
        SetCurrentMovie(oldHolder, oldMovie);
        freshHolder->Release();  // the holder's handle is the last: the movie goes with it
        return false;
    }
    ClearExportMedia();
    ResetMainMovie(nullptr);
    m_ExportBitmaps = std::move(newExportBitmaps);
    m_ExportSounds = std::move(newExportSounds);
    m_pMainMovie = fresh;
    m_pMainHolder = std::move(freshHolder);
    SetCurrentMovie(m_pMainHolder.get(), m_pMainMovie);
    return true;
}

bool FileDocument::Open(const std::string& path) { return OpenWith(path, nullptr); }

bool FileDocument::OpenText(std::string text) { return OpenWith("", &text); }

}  // namespace glim
