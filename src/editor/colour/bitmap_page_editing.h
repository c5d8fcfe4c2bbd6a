#pragma once
// The Bitmap page's Edit button: the image of the fill goes to one of the image editors the user
// named in the preferences, and when that editor ends, the movie's bitmap of the file is loaded
// again and the page shows the image as it now is.
//
//   BitmapPageEditing editing(dialog, frame);
//   for (name : editing.EditorMenu()) ...          // empty: none configured (the user was told)
//   editing.RunEditorCommand(cmd::ID_FIRST_IMAGE_EDITOR);

#include <string>
#include <vector>

#include "base/app/external_editors.h"
#include "editor/table/command_ids.h"

namespace glim::editor {
class EditorContext;
}

namespace glim::editor::colour {

class ColourDialog;

inline constexpr const char* kNoImageEditors = "Assign image editors in File > Preferences.";
// The editors' menu commands, the first to the sixth.
inline constexpr int kImageEditorCommands[] = {cmd::ID_FIRST_IMAGE_EDITOR, cmd::ID_IMAGE_EDITOR_2,
                                               cmd::ID_IMAGE_EDITOR_3,     cmd::ID_IMAGE_EDITOR_4,
                                               cmd::ID_IMAGE_EDITOR_5,     cmd::ID_IMAGE_EDITOR_6};
inline constexpr const char* kEditImageTip = "Edit Image with Image Editor";

class BitmapPageEditing : public app::EditorEndReceiver {
public:
    BitmapPageEditing(ColourDialog& dialog, EditorContext& frame);
    ~BitmapPageEditing() override;
    BitmapPageEditing(const BitmapPageEditing&) = delete;
    BitmapPageEditing& operator=(const BitmapPageEditing&) = delete;

    // The Edit button works while the fill has an image.
    bool EditEnabled() const;
    // The names of the menu's editors (at most six); none configured: the user is told and the
    // list is empty.
    std::vector<std::string> EditorMenu() const;
    // Starts the editor of the command on the image; false when it did not start.
    bool RunEditorCommand(int command);
    bool Watching() const { return m_bWatching; }

    // The dialog's window shows the image again (its size, or no image when it no longer loads).
    void OnEditorEnded(pid_t pid) override;

private:
    ColourDialog& m_Dialog;
    EditorContext& m_Frame;
    bool m_bWatching = false;
};

}  // namespace glim::editor::colour
