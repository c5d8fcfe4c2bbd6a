#pragma once
// The library dialogs the insert commands run: a gallery, Insert Movie, the Story Board and the
// text effects templates. The main window implements every function; a test gives a fake.

namespace glim::editor {

class GalleryModel;
class InsertMovieModel;
class StoryBoardModel;
struct TextTemplatesRun;

class LibraryDialogs {
public:
    virtual ~LibraryDialogs() = default;

    // Each answers as its dialog ends: the button that closed it (2 is Cancel).
    virtual int Gallery(GalleryModel& gallery) = 0;
    virtual int InsertMovie(InsertMovieModel& model) = 0;
    virtual int TextEffectsTemplates(TextTemplatesRun& run) = 0;
    virtual void StoryBoard(StoryBoardModel& board) = 0;
};

}  // namespace glim::editor
