#pragma once
// The shape and frame clipboards of the Edit menu and the List of Key Frames: copy, cut and paste
// of selected shapes and of marked key frames, Reverse Frames, Delete Shapes with the Delete key,
// and the lock buttons of the List of Shapes, with the bookkeeping of the last operation. Both
// clipboards are the current movie's parsed lists; the system clipboard is not used.

#include "editor/commands/command_group.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
}  // namespace glim

namespace glim::editor {

class ClipboardCommands : public FrameCommandFamily {
public:
    using FrameCommandFamily::FrameCommandFamily;

    // Registers the family's ids with the window's registry.
    void Register(CommandRegistry& registry);
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;

    // Empties the movie's clipboard for what goes on it next: shapes (`shapeOp` 1 cut, 2 copy) or
    // key frames (`frameOp` 1 cut, 2 copy); with neither it stays empty.
    void Refill(CFunMovie& movie, int shapeOp, int frameOp);
    // A new document starts with no last operation, no paste offset and Lock All locking.
    void ResetEditState();

    int m_nLastShapeOp = 0;  // 0 none, 1 cut, 2 copy, 3 paste
    int m_bPasteOffset = 0;  // paste repeat count
    int m_nPasteIndex = 0;
    bool m_bFramesCut = false;
    // Set, a paste never asks about complete copies (a document just opened or made, a clipboard
    // carried over).
    bool m_bClipboardFlag = false;

private:
    bool ToggleLocks(int commandId);
    bool DeleteShapes();
    bool CopyOrCutShapes(bool copy, CFunMovie& movie);
    bool PasteShapes(bool complete);
    bool PasteShapesToFrames(bool toEnd, CFunMovie& movie);
    // A paste ends with no tool armed and the document modified.
    void EndPaste();
    // Pastes the shape clipboard into a key frame: a shape the frame does not show yet continues
    // there, one it shows comes as a new shape 3 pixels further per paste. False when a copy
    // could not be made (the paste stops there).
    bool PasteShapesIntoFrame(CKeyFrame& target, bool ask, bool complete);
    // Into key frames first..last (indexes, both included), one shape spanning them.
    void PasteShapesIntoFrameRange(int first, int last);
    // The frame clipboard and frame order, once the pending modes have ended.
    bool RunFrameCommand(int commandId, CFunMovie& movie);
    bool CopyFrames(CFunMovie& movie);
    bool CutFrames(CFunMovie& movie);
    bool PasteFrames(CFunMovie& movie);
    bool ReverseFrames(CFunMovie& movie);
    // After a cut, paste or reversal the score's rows no longer match the key frames, and the
    // nearest key frame at or below `target` (1-based) becomes current.
    void GoNear(const CFunMovie& movie, int target);

    // The lock-all toggle of the List of Shapes.
    int m_nLockAll = 0;
};

}  // namespace glim::editor
