#pragma once
// The status bar's scale read-out of a text field: shown while exactly one selected, editable
// shape of the key frame is a text field, with that field's scale and rotation terms.

namespace glim {
class CKeyFrame;
}

namespace glim::editor {

class EditorContext;

// Sets the window's read-out flag and its four values (Sx, Sy, Rb, Rc) from the one selected
// text field of `kf`; with none, or more than one selected shape being a field, all go to 0.
void UpdateTextFieldReadout(const CKeyFrame& kf, EditorContext& frame);

}  // namespace glim::editor
