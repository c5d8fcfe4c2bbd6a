#include "ui/script/action_script_editor_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/help_pages.h"
#include "editor/text/script_editor.h"
#include "script/syntax_display.h"
#include "ui/dialogs/action_script_debug_dialog.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/link_names_dialog.h"
#include "ui/script/text_printing.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

namespace cmd = editor::script_editor_cmd;

constexpr int kFocusDelayMs = 500;

// The buttons that show a picture of the shared strip; the others show their names.
std::optional<StripPicture> PictureOf(int frame) {
    switch (frame) {
        case 6: return StripPicture::Cut;
        case 7: return StripPicture::Copy;
        case 8: return StripPicture::Paste;
        case 23: return StripPicture::Browse;
        case 28: return StripPicture::Help;
        case 31: return StripPicture::Add;
        default: return std::nullopt;
    }
}

}  // namespace

ActionScriptEditorDialog::ActionScriptEditorDialog(const Action& action, const std::string& script, CFunDoc* doc,
                                                   QWidget* parent)
    : ResizableDialog(445, nullptr, parent), m_action(action), m_pDoc(doc), m_strScript(script) {
    setWindowTitle(editor::kScriptEditorCaption);
    Build();
    UpdateControls();
    // The editor takes the keyboard focus a moment after the dialog opens.
    QTimer::singleShot(kFocusDelayMs, this, [this] {
        if (editor) EditorWidget()->setFocus();
    });
}

ActionScriptEditorDialog::~ActionScriptEditorDialog() = default;

}  // namespace glim::ui
