#pragma once
// The dialogs of a movie clip (its actions, parameters and documentation) and the rename dialog of
// a shape. The main window implements every function; a test gives a fake.

namespace glim {
class CShapeParent;
}

namespace glim::editor {

class ClipWindows {
public:
    virtual ~ClipWindows() = default;

    // "Movie Clip Actions" on the clip, run modally.
    virtual void ClipActions(CShapeParent& clip) = 0;
    // The movie-clip parameters dialog, editing the clip's list directly: true on OK (on Cancel
    // the command puts the parameters back).
    virtual bool ClipParameters(CShapeParent& clip) = 0;
    // The documentation dialog of the clip (or button), which keeps the edited text on OK: true on OK.
    virtual bool Documentation(CShapeParent& clip) = 0;
    // The rename dialog: true when the name changed.
    virtual bool RenameShape(CShapeParent& shape) = 0;
};

}  // namespace glim::editor
