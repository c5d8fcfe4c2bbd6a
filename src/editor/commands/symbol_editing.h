#pragma once
// Symbol-editing mode: the editor edits one movie of the document's tree at a
// time. These operations move the editing level down into a movie clip's
// frames or a button's states and back up, carry the paste clipboard across
// (moved between the stage's and the symbol's origin), keep each movie's last
// key frame, and give the window the colour and bars of the level.

#include <functional>
#include <memory>
#include <string>

#include "editor/commands/command_group.h"
#include "geom/point.h"

namespace glim {
class CFunMovie;
class CFunMovieHolder;
class CKeyFrame;
class CShapeParent;
class CShapeSprite;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

// The level kinds, as the workspace colour and the bars know them.
enum class EditLevel { MainMovie, MovieClip, ButtonStates };

// The question put before a clip or button is copied into another button state: its name
// between the question's two halves.
inline std::string CompleteCopyQuestion(const std::string& name) {
    return "Do you want a complete copy of movie clip " + name + "?";
}

// How far the clipboard moves between two movies: between the stage's corner and a symbol's
// origin it moves by the stage's centre; between movies of one kind it stays.
void CopyBufferShift(const CFunMovie* left, const CFunMovie* entered, int& dx, int& dy);

class SymbolEditing : public CommandGroup {
public:
    using CommandGroup::CommandGroup;
    ~SymbolEditing() override;

    bool showParent = false;

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

    // frame -1: the movie's remembered key frame.
    bool EnterMovieClipFrames(CShapeParent& clip, int frame);
    bool EditButtonStates(CShapeParent& button, int state);
    bool ExitMovieClipFrames(CFunMovieHolder& target, int frame);
    bool ExitButtonStates(CFunMovieHolder& target, int frame);
    // Jumps to any level; the key frame, when given, is found in the target's movie.
    bool EditSymbol(CFunMovieHolder& target, const CKeyFrame* keyFrame);

    // While View Parent Movie is on inside a symbol: the enclosing movie's key frame (the one it
    // was left at) and where that movie's origin lies in the view, so that the symbol's origin
    // falls on its instance there. Nothing at the main movie, or when that key frame holds no
    // instance of the symbol.
    struct ParentBackdrop {
        CKeyFrame* frame = nullptr;
        PointI origin;
    };
    std::optional<ParentBackdrop> ParentBackdropAt(PointI symbolOrigin, float zoom) const;

    // The button whose states are being edited (a placed one or the library's); null outside
    // button states.
    CShapeParent* EditedButton() const;

    // Makes key frame `state` (0 Up, 1 Over, 2 Down) of the button being edited current.
    bool ShowButtonState(int state);

    // Edits a symbol of the library, placed or not, from the main movie: a shape kept here (until
    // the next such edit or the next document) holds its movie under the main movie, and the
    // editor enters its frames, or its Up state for a button.
    bool EditLibrarySymbol(CFunMovie& movie);
    // Drops that shape (the document it belongs to is going away).
    void ForgetLibrarySymbol();

private:
    // The start of leaving a level for `target`'s movie: null while the movie plays or when
    // `target` has none; else the hints pane is closed and the selection cleared.
    CFunMovie* LeaveLevelFor(CFunMovieHolder& target);
    // Leaves the current movie for `holder`'s: remembers the key frame, carries the clipboard,
    // colours the workspace and goes to `frame` (-1: the movie's remembered key frame).
    bool Switch(CFunMovieHolder* holder, CFunMovie& entered, EditLevel level, int frame, bool rememberLeft,
                const std::string& action);
    // A shape of one button state copied into another: the same shape, or a complete copy of a
    // clip or button when the user asks for one.
    void CopyShapeIntoState(ShapeByFrame& shape, CKeyFrame& target);
    CShapeParent* LastSelectedSymbol(bool buttonsOnly) const;
    CShapeParent* FindSymbolOf(const CFunMovieHolder& target) const;

    bool ExitSymbol(int commandId);
    bool EditClip(int commandId);
    bool EditButton(int commandId);
    bool EditClipFrames(int commandId);
    bool ToggleParentMovie(int commandId);
    bool RepositionStage(int commandId);
    bool ShowStateOfCommand(int commandId);
    static const CommandBinding<SymbolEditing> kCommands[];

    std::unique_ptr<CShapeSprite> m_pLibrarySymbol;
};

}  // namespace glim::editor
