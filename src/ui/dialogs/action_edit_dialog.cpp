#include "ui/dialogs/action_edit_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/link_names_dialog.h"

namespace glim::ui {

namespace {

using D = ActionDialog;

constexpr const char* kEventLabels[kEventCount] = {"Press",    "Release",   "Release outside", "Roll over",
                                                   "Roll out", "Drag over", "Drag out"};

}  // namespace

ActionEditDialog::ActionEditDialog(const Action& action, const ActionDialogInfo& dialog, const ActionEditValues& values,
                                   QWidget* parent)
    : QDialog(parent), m_action(action), m_dialog(dialog), m_values(values) {
    setWindowTitle(Q(dialog.caption));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto lineEdit = [&](const char* label, const std::string& value) {
        auto* edit = new QLineEdit(Q(value), this);
        form->addRow(label, edit);
        return edit;
    };
    auto urlTarget = [&](const char* label) {
        window = new QComboBox(this);
        window->setEditable(true);
        window->addItems({"", "_self", "_blank", "_parent", "_top"});
        window->setEditText(Q(values.window));
        form->addRow(label, window);
    };
    switch (dialog.kind) {
        case D::None:
        case D::Events:
            break;
        case D::EventsAndTarget:
            target = lineEdit("Target", values.target);
            break;
        case D::LoadMovie:
            url = lineEdit("URL", values.url);
            [[fallthrough]];
        case D::UnloadMovie:
            level = new QSpinBox(this);
            level->setRange(0, 65535);
            level->setValue(values.level);
            form->addRow("Level", level);
            break;
        case D::DynamicText:
            text = new QPlainTextEdit(EditLines(values.text), this);
            form->addRow("Text", text);
            object = new QComboBox(this);
            for (const TextObjectChoice& c : values.textObjects) object->addItem(Q(c.objectName), Q(c.variableName));
            object->setCurrentIndex(object->findText(Q(values.objectName)));
            form->addRow("Object", object);
            break;
        case D::SendVariables:
            url = lineEdit("URL", values.url);
            method = new QComboBox(this);
            method->addItems({"POST", "GET"});
            method->setCurrentIndex(values.sendMethod == 1 ? 1 : 0);
            form->addRow("Send using", method);
            urlTarget("URL target");
            break;
        case D::LoadVariables:
            url = lineEdit("Text file", values.url);
            break;
        case D::GetUrl:
            url = lineEdit("URL", values.url);
            urlTarget("URL target");
            break;
        case D::FSCommand:
            url = lineEdit("Command", values.url);
            arguments = lineEdit("Arguments", values.window);
            url->setMaxLength(static_cast<int>(kMaxFsCommandLength));
            arguments->setMaxLength(static_cast<int>(kMaxFsCommandLength));
            break;
        case D::Javascript:
            url = lineEdit("Code", values.url);
            url->setMaxLength(static_cast<int>(kMaxJavascriptLength));
            break;
        case D::DefineMovie: {
            url = lineEdit("URL", values.url);
            top = new QRadioButton("Top", this);
            bottom = new QRadioButton("Bottom", this);
            (values.layer == 0 ? top : bottom)->setChecked(true);
            auto* box = new QGroupBox("Layer", this);
            auto* row = new QVBoxLayout(box);
            row->addWidget(top);
            row->addWidget(bottom);
            form->addRow(box);
            break;
        }
        case D::Script:
            text = new QPlainTextEdit(EditLines(values.text), this);
            links = new QPushButton("links", this);
            links->setObjectName("links");
            links->setToolTip("Link Names for attachMovie and attachSound");
            links->setAutoDefault(false);
            connect(links, &QPushButton::clicked, this, [this] {
                if (onLinkNames) onLinkNames();
            });
            form->addRow(links);
            form->addRow(text);
            break;
        case D::GoTo: {
            toKeyFrame = new QRadioButton("Go to key frame", this);
            previous = new QRadioButton("Previous frame", this);
            next = new QRadioButton("Next frame", this);
            (values.toKeyFrame ? toKeyFrame : values.previous ? previous : next)->setChecked(true);
            keyFrame = new QSpinBox(this);
            keyFrame->setRange(0, 1 << 20);
            keyFrame->setValue(values.keyFrame);
            stop = new QCheckBox("Stop", this);
            stop->setChecked(values.stop != 0);
            form->addRow(toKeyFrame, keyFrame);
            form->addRow(previous);
            form->addRow(next);
            form->addRow(stop);
            break;
        }
    }
    if (dialog.events) {
        auto* box = new QGroupBox("On Mouse Events", this);
        auto* column = new QVBoxLayout(box);
        for (int e = 0; e < kEventCount; ++e) {
            events[static_cast<std::size_t>(e)] = new QCheckBox(kEventLabels[e], box);
            events[static_cast<std::size_t>(e)]->setChecked(values.events[static_cast<std::size_t>(e)] != 0);
            column->addWidget(events[static_cast<std::size_t>(e)]);
        }
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ActionEditValues ActionEditDialog::Values() const {
    ActionEditValues v = m_values;
    for (int e = 0; e < kEventCount; ++e)
        if (const QCheckBox* box = events[static_cast<std::size_t>(e)])
            v.events[static_cast<std::size_t>(e)] = box->isChecked() ? 1 : 0;
    if (target) v.target = S(target->text());
    if (url) v.url = S(url->text());
    if (window) v.window = S(window->currentText());
    if (arguments) v.window = S(arguments->text());
    if (level) v.level = level->value();
    if (text) v.text = DocumentLines(text->toPlainText());
    if (object && object->currentIndex() >= 0) {
        v.objectName = S(object->currentText());
        v.variableName = S(object->currentData().toString());
    }
    if (method) v.sendMethod = method->currentIndex();
    if (top) v.layer = top->isChecked() ? 0 : 1;
    if (toKeyFrame) {
        v.toKeyFrame = toKeyFrame->isChecked() ? 1 : 0;
        v.previous = previous->isChecked() ? 1 : 0;
        v.next = next->isChecked() ? 1 : 0;
        v.keyFrame = keyFrame->value();
        v.stop = stop->isChecked() ? 1 : 0;
    }
    return v;
}

void ActionEditDialog::accept() {
    if (m_dialog.kind == ActionDialog::Script) {
        switch (ConfirmEditedScript(m_action, DocumentLines(text->toPlainText()))) {
            case ScriptEditEnd::StayOpen:
                return;
            case ScriptEditEnd::CloseWithErrors:
                m_values.badScript = 1;
                break;
            case ScriptEditEnd::Close:
                m_values.badScript = 0;
                break;
        }
    }
    QDialog::accept();
}

std::optional<ActionEditValues> QtActionEditor::Run(const Action& action, const ActionDialogInfo& dialog,
                                                    const ActionEditValues& values) {
    ActionEditDialog box(action, dialog, values, m_pParent);
    if (m_pDoc) {
        box.onLinkNames = [this, &box] {
            LinkNamesDialog names(*m_pDoc, &box);
            names.exec();
        };
    }
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.Values();
}

}  // namespace glim::ui
