#pragma once
// What the Find dialog of a script editor shows when it opens: the script editor opened by
// `openEditor` (a window's command that leads to it), its "find" button pressed, and every
// dialog cancelled again. Empty when no editor or no Find dialog opened.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <string>

#include "ui/script/action_script_editor_dialog.h"
#include "ui/script/find_replace_dialog.h"
#include "ui_fixture.h"

namespace glim::test {

inline std::string FindTextOfOpenedScriptEditor(const std::function<void()>& openEditor) {
    std::string shown;
    int answered = 0;
    AnswerNextModal<ui::ActionScriptEditorDialog>(
        [&](ui::ActionScriptEditorDialog& editor) {
            AnswerNextModal<ui::TextFindDialog>(
                [&](ui::TextFindDialog& find) {
                    shown = find.findText->text().toStdString();
                    find.reject();
                },
                answered);
            if (QAbstractButton* button = editor.Button("find")) button->click();
            editor.reject();
        },
        answered);
    openEditor();
    return answered == 2 ? shown : std::string();
}

}  // namespace glim::test
