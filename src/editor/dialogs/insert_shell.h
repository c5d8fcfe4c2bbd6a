#pragma once
// What the insert commands hand their dialogs and ask of the main window: the Text Effects
// Templates dialog's run and the window's side of the library inserts, which the Web Interfaces
// dialog extends.

namespace glim {
class CFunDoc;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

class GalleryModel;
class InsertMovieModel;
class StoryBoardModel;

// The Text Effects Templates dialog's run (editor/dialogs/text_effects_templates): it reads a
// template into the current movie's alternate frames and rebuilds them with GenerateRipple as
// the user chooses; with "Add" it names the key frames the effect goes over.
struct TextTemplatesRun {
    CFunDoc& doc;
    app::CFunApp& app;
    int currentFrame = 0;
    int start = 0;
    int end = 0;
};

inline constexpr const char* kAddTextEffectsAction = "Add Text Effects";
// The Insert Movie dialog's result when it appended the movie's frames itself.
inline constexpr int kInsertMovieAppend = 1216;

// What these commands ask of the main window.
class InsertShell {
public:
    virtual ~InsertShell() = default;
    virtual bool IsPlaying() const { return false; }
    virtual bool IsBonesMode() const { return false; }
    virtual int CurrentFrame() const { return 0; }
    virtual void PrepareForCommand() {}
    virtual void HidePanes() {}
    virtual void RestorePanes() {}
    virtual void GoToKeyFrame(int /*index*/) {}
    // The dialogs, modal; a shell without them cancels.
    virtual int RunGallery(GalleryModel& /*gallery*/) { return 2; }
    virtual int RunInsertMovie(InsertMovieModel& /*dialog*/) { return 2; }
    virtual void RunStoryBoard(StoryBoardModel& /*board*/) {}
    virtual int RunTextEffectsTemplates(TextTemplatesRun& /*run*/) { return 2; }
    // A modal edit or mode of the main window that keeps the library inserts out.
    virtual bool IsBusy() const { return false; }
    // The side panel's hover button shows the command.
    virtual void ShowHoverCommand(int /*commandId*/) {}
    // The wizards view gives way to the basic skill level for the dialog.
    virtual void ApplyBasicLevel() {}
    // Add Movie Clip: a new movie clip in the current key frame, whose movie becomes current.
    virtual void AddNewSprite() {}
};

}  // namespace glim::editor
