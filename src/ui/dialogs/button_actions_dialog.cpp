/*
 * Builds the panels and dialogs that edit a button's actions and sounds, and binds them to the
 * commands that open them. The panels hold no data of their own: a click or edit goes to a model,
 * and the panel then shows the model's state again, with m_bFilling marking changes made by that
 * refill. Each dialog owns its model and lends it to its panels by reference. InstallButtonDialogs
 * creates two window objects that the commands call; these run the dialogs modally and pass on or
 * store the outcome.
 */
#include "ui/dialogs/button_actions_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>
#include <utility>
#include <vector>

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/sound_dialog.h"
#include "editor/state/button_sound_dialogs.h"
#include "editor/state/selection_state.h"
#include "editor/tools/shape_view_commands.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/action_list_font.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/sound_controls.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

namespace bac = editor::button_actions_cmd;

QPushButton* ButtonOfPanel(QWidget* owner, const char* text, const char* name, const char* tip, StripPicture picture) {
    auto* b = new QPushButton(text, owner);
    b->setObjectName(name);
    b->setToolTip(tip);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
    // one of them.
    b->setAutoDefault(false);
    SetStripPicture(b, picture);
    return b;
}

// The actions' edit dialogs open over the dialog that asks for them.
void WireButtonActionEditor(editor::ButtonActionList& list, editor::EditorContext& frame, QWidget* owner,
                            platform::AppProfile* profile) {
    // The frame is held by reference and the owner and profile as pointers, so all of them must
    // outlive the list's use of this callback. The document is looked up at each edit, and without
    // one the scenes flag is simply false. The editor lives for a single edit.
    list.editAction = [&frame, owner, profile](Action& action, bool isNew,
                                               const std::vector<TextObjectChoice>& objects) {
        CFunDoc* doc = frame.Document();
        QtActionEditor editor(owner, doc, profile);
        editor.ShowHelpThrough(frame);
        return EditAction(action, isNew, editor, doc && doc->ScenesActive(), objects);
    };
}

}  // namespace

// ---- the action list

ButtonActionsPanel::ButtonActionsPanel(editor::ButtonActionList& list, int skillLevel, QWidget* parent)
    : QWidget(parent), m_List(list), m_nSkillLevel(skillLevel) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    using editor::kButtonActionTips;
    add = ButtonOfPanel(this, "add", "Add", kButtonActionTips[0], StripPicture::Add);
    edit = ButtonOfPanel(this, "edit", "Edit", kButtonActionTips[1], StripPicture::Edit);
    remove = ButtonOfPanel(this, "Del", "Delete", kButtonActionTips[2], StripPicture::Delete);
    up = ButtonOfPanel(this, "up", "Up", kButtonActionTips[3], StripPicture::Up);
    down = ButtonOfPanel(this, "down", "Down", kButtonActionTips[4], StripPicture::Down);
    help = ButtonOfPanel(this, "help", "Help", kButtonActionTips[5], StripPicture::Help);
    for (QPushButton* b : {add, edit, remove, up, down}) row->addWidget(b);
    row->addStretch();
    row->addWidget(help);
    lines = new QListWidget(this);
    lines->setObjectName("Actions");
    layout->addWidget(lines);

    connect(add, &QPushButton::clicked, this, [this] { Run(bac::kAdd); });
    connect(edit, &QPushButton::clicked, this, [this] { Run(bac::kEdit); });
    connect(remove, &QPushButton::clicked, this, [this] { Run(bac::kDelete); });
    connect(up, &QPushButton::clicked, this, [this] { Run(bac::kUp); });
    connect(down, &QPushButton::clicked, this, [this] { Run(bac::kDown); });
    connect(help, &QPushButton::clicked, this, [this] { Run(bac::kHelp); });
    // Only a row picked by the user is passed to the list; a row set by Refill came from the list
    // in the first place.
    connect(lines, &QListWidget::currentRowChanged, this, [this](int line) {
        if (m_bFilling) return;
        m_List.Select(line);
        UpdateStates();
    });
    connect(lines, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (m_List.DoubleClick(lines->row(item))) Refill();
    });
    // exec blocks until the menu closes, and a picked item calls Run from within it. The menu is a
    // child of the panel, so without the delete each opening would leave one more behind until the
    // panel goes.
    m_List.showAddMenu = [this] {
        QMenu* menu = BuildAddMenu();
        menu->exec(add->mapToGlobal(add->rect().bottomLeft()));
        delete menu;
    };
    Refill();
}

// The list widget is a child, deleted by the base destructor after this body has run, so its
// connections to the panel have to be cut here.
ButtonActionsPanel::~ButtonActionsPanel() { lines->disconnect(this); }

// Makes a new menu at each call, so the enabled states are those of the moment. The caller should
// delete it when done; otherwise it lives as long as the panel.
QMenu* ButtonActionsPanel::BuildAddMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("AddActionMenu");
    std::map<std::string, QMenu*> subMenus;
    for (const editor::ButtonActionMenuItem& item : editor::ButtonActionAddMenu(m_nSkillLevel)) {
        // An id of 0 marks a separator, which always goes into the top menu, even between items of
        // a submenu.
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QMenu* target = menu;
        if (item.subMenu) {
            // The map yields a null pointer for a name not met before, and the reference lets the
            // new submenu be stored in place. A second item with the same name finds it, so both
            // share one submenu, placed where the first of them stood.
            QMenu*& sub = subMenus[item.subMenu];
            if (!sub) sub = menu->addMenu(item.subMenu);
            target = sub;
        }
        QAction* action = target->addAction(item.text);
        action->setEnabled(m_List.IsEnabled(item.id));
        // Copied because the action fires after the loop, when the item reference is no longer
        // valid.
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    }
    return menu;
}

// A false result from the list leaves the lines and button states as they are; a true one rebuilds
// both.
void ButtonActionsPanel::Run(int command) {
    if (m_List.Run(command)) Refill();
}

// Rebuilds every line, then takes the selection from the list. Setting the row emits
// currentRowChanged, whose handler returns early while m_bFilling is set, so the button states are
// updated explicitly at the end.
void ButtonActionsPanel::Refill() {
    m_bFilling = true;
    lines->clear();
    for (const std::string& line : m_List.Lines()) lines->addItem(Q(line));
    lines->setCurrentRow(m_List.Selection());
    m_bFilling = false;
    UpdateStates();
}

// Add and Help are left out and stay enabled whatever is selected.
void ButtonActionsPanel::UpdateStates() {
    edit->setEnabled(m_List.IsEnabled(bac::kEdit));
    remove->setEnabled(m_List.IsEnabled(bac::kDelete));
    up->setEnabled(m_List.IsEnabled(bac::kUp));
    down->setEnabled(m_List.IsEnabled(bac::kDown));
}

// ---- a sound slot

ButtonSoundPanel::ButtonSoundPanel(editor::score::ButtonSoundModel& model, bool helpButton, QWidget* parent)
    : QWidget(parent), m_Model(model) {
    auto* layout = new QVBoxLayout(this);
    controls = BuildSoundSlotControls(this, layout, helpButton);
    layout->addStretch();
    // Playing hands the file's full path to OpenUrl; the sound object itself is not used.
    m_Model.playSound = [](CSwfSound&, const std::string& fullPath) { editor::OpenUrl(fullPath); };
    // The model can change its fields by itself, and this brings the controls up to date. The
    // callback holds the panel, so the model must not call it once the panel is gone.
    m_Model.fieldsChanged = [this] { ShowFields(); };
    ConnectSoundSlotControls(
        this, controls, m_Model, [this] { ShowFields(); }, m_bFilling);
    ShowFields();
}

// Copies the model's fields into the controls under m_bFilling, so that the texts set here can be
// told from typing. Loops, remove and play are enabled only while the slot has a sound.
void ButtonSoundPanel::ShowFields() {
    m_bFilling = true;
    const auto& f = m_Model.Fields();
    controls.fileName->setText(Q(f.fileName));
    controls.info->setText(Q(f.info));
    controls.loops->setText(Q(f.loops));
    for (QWidget* w : {static_cast<QWidget*>(controls.loops), static_cast<QWidget*>(controls.remove),
                       static_cast<QWidget*>(controls.play)})
        w->setEnabled(f.hasSound);
    m_bFilling = false;
}

// ---- the dialogs

ButtonActionsDialog::ButtonActionsDialog(editor::EditorContext& frame, CShapeParent& button, QWidget* parent,
                                         platform::AppProfile* profile)
    : QDialog(parent), m_List(frame, button, editor::ButtonActionList::Host::Dialog) {
    setWindowTitle(editor::kButtonActionsCaption);
    // The callback goes into the list before the panel exists, so no click can ask for an edit
    // without it.
    WireButtonActionEditor(m_List, frame, this, profile);
    auto* layout = new QVBoxLayout(this);
    panel = new ButtonActionsPanel(m_List, frame.App().m_nSkillLevel, this);
    UseActionListFont(*panel->lines, frame.App());
    layout->addWidget(panel);
}

// The button is const here: choices stay in the model until the opener stores them.
ButtonSoundDialog::ButtonSoundDialog(editor::EditorContext& frame, const CShapeParent& button, QWidget* parent)
    : QDialog(parent), m_Model(frame, button, editor::score::ButtonSoundSlot::Up) {
    setWindowTitle(editor::score::kButtonSoundCaption);
    auto* layout = new QVBoxLayout(this);
    panel = new ButtonSoundPanel(m_Model, false, this);
    layout->addWidget(panel);
}

ButtonActionsSoundsDialog::ButtonActionsSoundsDialog(editor::EditorContext& frame, CShapeParent& button,
                                                     QWidget* parent, platform::AppProfile* profile)
    : QDialog(parent), m_Model(frame, button) {
    setWindowTitle(editor::kButtonActionsSoundsCaption);
    // One model holds the action list and both sound slots, so the three pages work on the same
    // button and are closed together.
    WireButtonActionEditor(m_Model.Actions(), frame, this, profile);
    auto* layout = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    layout->addWidget(pages);
    actions = new ButtonActionsPanel(m_Model.Actions(), frame.App().m_nSkillLevel, pages);
    UseActionListFont(*actions->lines, frame.App());
    overSound = new ButtonSoundPanel(m_Model.OverSound(), true, pages);
    downSound = new ButtonSoundPanel(m_Model.DownSound(), true, pages);
    pages->addTab(actions, editor::kButtonActionsPageTitle);
    pages->addTab(overSound, editor::score::kOverSoundTitle);
    pages->addTab(downSound, editor::score::kDownSoundTitle);
}

// accept and reject of a QDialog both lead here, which makes it the one place to close the model.
// m_bClosed allows that once only, so a second call cannot replace the first result.
void ButtonActionsSoundsDialog::done(int result) {
    // The close box, Esc and Enter all keep the sound pages' choices.
    if (!m_bClosed) {
        m_bClosed = true;
        m_bResult = m_Model.Close();
    }
    QDialog::done(result);
}

namespace {

// Opened from another dialog (the overviews), a dialog stays over it.
QWidget* OverModal(QWidget* parent) {
    // Asked at each opening; with no modal dialog up it is null and the window becomes the parent.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : parent;
}

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class ButtonDialogWindows final : public BoundWindows<editor::ButtonWindows> {
public:
    ButtonDialogWindows(editor::EditorContext& frame, QWidget* parent, std::function<platform::AppProfile*()> profile)
        : BoundWindows(parent, Places(frame)), m_frame(frame), m_parent(parent), m_profile(std::move(profile)) {}

    // The shape commands and the action commands open these dialogs.
    static std::vector<editor::ButtonWindows**> Places(editor::EditorContext& frame) {
        // Used both to bind and to unbind, so the two cannot disagree. It is static because the
        // base class needs the places before this object is constructed.
        return {&frame.Commands().ShapeView().buttonWindows, &frame.Commands().Actions().buttonWindows};
    }

    void ButtonActions(CShapeParent& button) override {
        ButtonActionsDialog dialog(m_frame, button, OverModal(m_parent), Profile());
        dialog.exec();
    }

    bool ButtonActionsSounds(CShapeParent& button) override {
        ButtonActionsSoundsDialog dialog(m_frame, button, OverModal(m_parent), Profile());
        dialog.exec();
        // done has set the result by the time exec returns.
        return dialog.Result();
    }

private:
    // The profile is fetched at each opening, not kept; an empty function gives null, which the
    // dialogs accept.
    platform::AppProfile* Profile() const { return m_profile ? m_profile() : nullptr; }

    editor::EditorContext& m_frame;
    QWidget* m_parent;
    std::function<platform::AppProfile*()> m_profile;
};

// Lives as a child of the window it opens the dialog over; the command loses it with the window.
class ButtonSoundWindow final : public BoundWindows<editor::ButtonSoundDialogs> {
public:
    ButtonSoundWindow(editor::EditorContext& frame, QWidget* parent)
        : BoundWindows(parent, {&frame.Commands().Bones().soundDialog}), m_frame(frame), m_parent(parent) {}

    void ButtonSound(CShapeParent& button) override {
        ButtonSoundDialog dialog(m_frame, button, OverModal(m_parent));
        dialog.exec();
        // The result of exec is not looked at, so the sound is stored however the dialog was
        // closed.
        dialog.Model().StoreInto(button, editor::score::ButtonSoundSlot::Up);
    }

private:
    editor::EditorContext& m_frame;
    QWidget* m_parent;
};

}  // namespace

// The window objects belong to the parent, so no pointer to them is kept here. With a null parent
// the commands' pointers are cleared while the objects live on; their destructors then find
// nothing of theirs to unbind. Installing again overwrites the pointers, and an older object's
// destructor leaves the newer binding alone, since it clears only pointers to itself.
void InstallButtonDialogs(editor::EditorContext& frame, QWidget* parent,
                          std::function<platform::AppProfile*()> profile) {
    editor::FrameCommandGroups& groups = frame.Commands();
    if (!parent) {
        UnbindWindows(ButtonDialogWindows::Places(frame));
        groups.Bones().soundDialog = nullptr;
        return;
    }
    new ButtonDialogWindows(frame, parent, profile);
    new ButtonSoundWindow(frame, parent);
}

}  // namespace glim::ui
