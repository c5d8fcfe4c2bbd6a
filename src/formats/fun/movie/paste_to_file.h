#pragma once
// Paste to File: the shapes or key frames last cut or copied (the movie's
// parsed lists) written as a document of their own.

namespace glim {

class CFunMovie;
class FunDocContext;

// Whether Paste to File is offered: the movie holds cut or copied shapes
// (`frames`: key frames), it is not a button's movie, the program is not busy
// and bones are not being edited.
bool CanPasteToFile(const CFunMovie& movie, bool frames, bool busy, bool bonesEditing);

// Asks for the file (a save prompt for "*.fun" documents) and writes the cut
// or copied content there. False when cancelled or nothing was written.
bool PasteToFile(FunDocContext& doc, CFunMovie& movie);

}  // namespace glim
