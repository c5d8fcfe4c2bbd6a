/*
 * Keeps the movie model's message and name texts in one place, so that files including the header
 * share a single definition of each.
 */
#pragma once
// Texts of the movie model's messages and names.

namespace glim {

inline constexpr const char* kInitialStateName = "Initial empty mod";
inline constexpr const char* kDrawActionName = "Draw";
// The trailing space is part of the text, so what follows can be joined on directly. Build the
// result through std::string: kKeyFramePrefix + 3 on the bare pointer only moves it and yields "
// frame ".
inline constexpr const char* kKeyFramePrefix = "Key frame ";
inline constexpr const char* kFramePrefix = "frame ";
inline constexpr const char* kMainMovieName = "Main movie";
inline constexpr const char* kParentNotUnique = "Cannot add this shape -- parent is not unique";
inline constexpr const char* kUndoNotEnabled = "Undo button should not have been enabled";
inline constexpr const char* kRedoNotEnabled = "Redo button should not have been enabled";
inline constexpr const char* kMovieCannotBeSaved = "Problem encountered. Movie cannot be saved.";
inline constexpr const char* kBadScenePointer = "bad scene pointer";

// CountedObject::Release subtracts without a test, so one AddRef followed by two Release calls
// leaves a use count of -1, the broken state. Each kind of counted object has its own text, so the
// message tells which count went wrong.
inline constexpr const char* kNegativeVertexParents = "Negative reference count for vertex parent. Quit the program.";
inline constexpr const char* kNegativeShapeParents = "Negative reference count for shape parent. Quit the program.";
inline constexpr const char* kNegativeBonesParents = "Negative reference count for bones parent. Quit the program.";
inline constexpr const char* kNegativeGlyphHolders = "Negative reference count for glyph holders. Quit the program.";
inline constexpr const char* kNegativeGlyphParents = "Negative reference count for glyph parent. Quit the program.";
inline constexpr const char* kNegativeShapeFonts = "Negative reference count for shape fonts. Quit the program.";
inline constexpr const char* kNegativeShapeBitmaps = "Negative reference count for shape bitmaps. Quit the program.";
inline constexpr const char* kNegativeSounds = "Negative reference count for sounds. Quit the program.";

// Component words of default instance names.
inline constexpr const char* kScrollBarWord = "scrollbar";
// As with the other constants here, == compares addresses, not letters; compare the words through
// std::string or strcmp.
inline constexpr const char* kPushButtonWord = "pushbutton";
inline constexpr const char* kCheckBoxWord = "checkbox";
inline constexpr const char* kSliderWord = "slider";
inline constexpr const char* kListBoxWord = "listbox";
inline constexpr const char* kComboBoxWord = "combobox";
inline constexpr const char* kContentPaneWord = "contentpane";
inline constexpr const char* kSlideShowWord = "slideshow";
inline constexpr const char* kMediaPlayerWord = "mediaplayer";

}  // namespace glim
