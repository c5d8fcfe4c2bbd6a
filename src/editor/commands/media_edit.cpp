/*
 * Opens a bitmap or sound of the movie in an external editor and reloads it when the editor ends.
 * EditBitmap and EditSound launch the editor and, if that succeeds, note what is being edited;
 * OnEditorEnded acts on that note and clears it.
 */
#include "editor/commands/media_edit.h"

#include <algorithm>

#include "model/movie/frame_order.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim::editor {

MediaEditSession::MediaEditSession(app::ExternalEditors& editors, CFunMovie& movie, movieops::MediaReloader& reloader)
    : m_Editors(editors), m_Movie(movie), m_Reloader(reloader) {}

// Each launch hands the editors a raw pointer to this session, so it must be withdrawn before the
// session is gone.
MediaEditSession::~MediaEditSession() { m_Editors.Detach(this); }

bool MediaEditSession::EditBitmap(int index, CShapeBitmap& bitmap, const std::string& folder) {
    if (!m_Editors.LaunchImageEditor(index, bitmap.GetFileName(), folder, this)) return false;
    m_pBitmap = &bitmap;
    m_bSound = false;
    return true;
}

bool MediaEditSession::EditSound(int index, CSwfSound& sound, const std::string& folder) {
    // A change within the second the editor starts still counts.
    const std::time_t started = std::time(nullptr) - 1;
    if (!m_Editors.LaunchAudioEditor(index, sound.GetFileName(), folder, this)) return false;
    m_pBitmap = nullptr;
    m_bSound = true;
    m_Started = started;
    return true;
}

void MediaEditSession::OnEditorEnded(pid_t /*pid*/) {
    if (m_bSound) {
        movieops::ReloadChangedSounds(m_Movie, m_Started, m_Reloader);
    } else if (m_pBitmap) {
        // The bitmap may have left the movie while the editor ran.
        const auto& list = m_Movie.m_ShapeBitmaps;
        // Compares addresses only: m_pBitmap may point to a deleted bitmap and must not be
        // dereferenced until it is found in the list.
        const bool present =
            std::any_of(list.begin(), list.end(), [this](const auto& b) { return b.get() == m_pBitmap; });
        if (present) m_Reloader.ReloadBitmap(*m_pBitmap);
    }
    m_pBitmap = nullptr;
    m_bSound = false;
}

}  // namespace glim::editor
