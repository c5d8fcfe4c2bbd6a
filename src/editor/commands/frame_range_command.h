#pragma once
// Runs one change of the selected shapes over the key frames the selection
// scope names, recording one undo state in each key frame it touches under one
// undo name and one group value, so that a single Undo takes the change back
// in every frame.

#include <functional>
#include <string>

namespace glim {
class CFunMovie;
class CKeyFrame;
class MovieContext;
struct EditSettings;
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kChangeOtherFramesQuestion = "Are you sure you want to change other frames?";

// What the main window keeps for these commands.
struct FrameRangeState {
    int scope = 0;  // 0 this frame, 1 all frames, 2 to the first, 3 to the last
    int currentFrame = 0;
    // Set: a command reaching other frames asks first (once; the flag is then cleared).
    bool askOtherFrames = false;
    // Its ask-once state of symbol edits starts again with every command (may be null).
    EditSettings* edit = nullptr;
    // Called when the user declines to change other frames: the scope goes back to this frame.
    std::function<void()> resetScope;
};

// Asks once (while the state's flag is set and there are two key frames or
// more) whether other frames may change. On No the scope goes back to this
// frame and the current frame's change becomes a change of its own: false.
bool ConfirmOtherFrames(CKeyFrame& current, int keyFrameCount, FrameRangeState& state);

// Joins the current frame's state to the undo group, then pushes a state of the
// group in every other key frame and hands the frame to `each`, which answers
// false to end the walk (that frame keeps its pushed state). The number of
// frames that `each` changed.
int PushInOtherFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame& current, const std::string& undoName, int group,
                      const std::function<bool(CKeyFrame&)>& each);

class FrameRangeCommand {
public:
    // `apply` changes one key frame; it may report through the result word,
    // which starts at 0 for each command (not for each frame).
    using Apply = std::function<void(CKeyFrame& keyFrame, int& result)>;
    FrameRangeCommand(std::string undoName, Apply apply) : m_UndoName(std::move(undoName)), m_Apply(std::move(apply)) {}

    // The number of key frames changed (0 when the movie has none).
    int Execute(CFunMovie& movie, MovieContext& doc, FrameRangeState& state);
    int Result() const { return m_nResult; }
    const std::string& UndoName() const { return m_UndoName; }

private:
    std::string m_UndoName;
    Apply m_Apply;
    int m_nResult = 0;
};

}  // namespace glim::editor
