#pragma once
// Editing a bitmap or a sound of the movie in the user's external editor: when
// the editor ends, the object is loaded again from its file (through the
// reloader, which the bitmap and sound objects provide), provided it is still
// part of the movie.

#include <ctime>

#include "base/app/external_editors.h"

namespace glim {
class CFunMovie;
class CShapeBitmap;
class CSwfSound;
namespace movieops {
class MediaReloader;
}
}  // namespace glim

namespace glim::editor {

class MediaEditSession : public app::EditorEndReceiver {
public:
    MediaEditSession(app::ExternalEditors& editors, CFunMovie& movie, movieops::MediaReloader& reloader);
    ~MediaEditSession() override;
    MediaEditSession(const MediaEditSession&) = delete;
    MediaEditSession& operator=(const MediaEditSession&) = delete;

    // Starts image editor `index` on the bitmap's file (a bare name lies in `folder`).
    bool EditBitmap(int index, CShapeBitmap& bitmap, const std::string& folder);
    // Starts audio editor `index` on the sound's file; when it ends, every sound
    // of the movie whose file changed meanwhile is loaded again.
    bool EditSound(int index, CSwfSound& sound, const std::string& folder);

    void OnEditorEnded(pid_t pid) override;

private:
    app::ExternalEditors& m_Editors;
    CFunMovie& m_Movie;
    movieops::MediaReloader& m_Reloader;
    CShapeBitmap* m_pBitmap = nullptr;
    bool m_bSound = false;
    std::time_t m_Started = 0;
};

}  // namespace glim::editor
