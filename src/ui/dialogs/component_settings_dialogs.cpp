/*
 * Builds the settings dialogs for list items, sliders and bevels, which differ in when an edit
 * takes effect. The item list works on the caller's own model: a press changes the model's
 * selection and Refill then redraws the rows from it, so the model decides what is current. The
 * slider and bevel dialogs start from a copy of the caller's values and replace it in accept(), so
 * after Cancel their Values() still gives what was passed in. The single item dialog keeps no
 * copy; its Values() reads the fields directly, whichever way it was closed.
 */
#include "ui/dialogs/component_settings_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

#include "base/host/host.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/list_edit_buttons.h"

namespace glim::ui {

namespace {

// accept is virtual, so connecting &QDialog::accept still runs the overrides below. That is how a
// dialog that checks its fields can stay open after OK.
void AddSettingsOkCancel(QDialog* dialog, QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

// N comes from the array type, so the caller passes no count. No entry may be null, as each one
// builds a std::string.
template <size_t N>
std::vector<std::string> SettingsItems(const char* const (&items)[N]) {
    return std::vector<std::string>(std::begin(items), std::end(items));
}

}  // namespace

// ---- "List Box Items"

ListBoxItemsDialog::ListBoxItemsDialog(editor::ListBoxItemsModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kListBoxItemsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    items = new QTreeWidget(this);
    items->setColumnCount(2);
    items->setHeaderLabels({editor::kListItemColumns[0], editor::kListItemColumns[1]});
    // Name and value share the width equally.
    items->header()->setSectionResizeMode(QHeaderView::Stretch);
    items->setRootIsDecorated(false);
    items->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse presses are delivered to the viewport, not to the tree widget around it, so the filter
    // has to sit there for eventFilter to see them.
    items->viewport()->installEventFilter(this);
    row->addWidget(items, 1);
    auto* buttons = new QVBoxLayout;
    // Assigns the ListEditButtons base part alone and leaves the QDialog part untouched. Refill
    // ends with a call into that part, so this comes before the first Refill.
    static_cast<ListEditButtons&>(*this) = MakeListEditButtons(this, buttons, {"add", "edit", "Del", "up", "down"},
                                                               editor::kListItemTips, m_Model, [this] { Refill(); });
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);
    AddSettingsOkCancel(this, layout);
    Refill();
}

void ListBoxItemsDialog::PressAt(const QPoint& viewportPoint) {
    QTreeWidgetItem* hit = items->itemAt(viewportPoint);
    m_Model.Select(hit ? items->indexOfTopLevelItem(hit) : -1);
    Refill();
}

bool ListBoxItemsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == items->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) PressAt(press->position().toPoint());
    }
    // The press is not consumed, so the tree still handles it afterwards, by then on the rows that
    // Refill has rebuilt.
    return QDialog::eventFilter(watched, event);
}

void ListBoxItemsDialog::Refill() {
    // clear() deletes the old items, so no item pointer may be kept across a Refill; PressAt turns
    // its hit into an index first.
    items->clear();
    const std::vector<editor::ListItemValues> rows = m_Model.Rows();
    for (const editor::ListItemValues& r : rows) items->addTopLevelItem(new QTreeWidgetItem({Q(r.label), Q(r.value)}));
    // topLevelItem gives null for an index out of range, so a Current() of -1, or an empty list,
    // leaves no row selected.
    if (QTreeWidgetItem* current = items->topLevelItem(m_Model.Current())) {
        items->setCurrentItem(current);
        items->scrollToItem(current);
    }
    Enable(m_Model);
}

ListItemDialog::ListItemDialog(const editor::ListItemValues& values, QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kListItemCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    label = new QLineEdit(Q(values.label), this);
    form->addRow("List item", label);
    value = new QLineEdit(Q(values.value), this);
    form->addRow("Value (optional)", value);
    layout->addLayout(form);
    AddSettingsOkCancel(this, layout);
}

editor::ListItemValues ListItemDialog::Values() const { return {S(label->text()), S(value->text())}; }

// ---- "Slider Settings"

SliderSettingsDialog::SliderSettingsDialog(const editor::SliderValues& values, QWidget* parent)
    : QDialog(parent), m_Values(values) {
    setWindowTitle(editor::kSliderSettingsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const struct {
        QLineEdit** field;
        const char* label;
        int value;
    } rows[] = {{&minimum, "Minimum value", values.minimum},
                {&maximum, "Maximum value", values.maximum},
                {&initial, "Initial value", values.initial}};
    // Typing is limited to digits, but the pattern also matches an empty field and sets no upper
    // bound; accept() deals with both.
    for (const auto& r : rows) {
        *r.field = new QLineEdit(QString::number(r.value), this);
        (*r.field)->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), *r.field));
        form->addRow(r.label, *r.field);
    }
    layout->addLayout(form);
    AddSettingsOkCancel(this, layout);
}

// Reads into a local and commits only when all three fields parse and CheckSliderValues has no
// message. With "0", "100" and an empty third field, toInt fails on the last one, focus goes to
// initial, and m_Values stays as it was.
void SliderSettingsDialog::accept() {
    editor::SliderValues read;
    for (auto [field, out] :
         {std::pair{minimum, &read.minimum}, std::pair{maximum, &read.maximum}, std::pair{initial, &read.initial}}) {
        bool ok = false;
        *out = field->text().trimmed().toInt(&ok);
        // Reached for an empty field and for digits too large for an int, such as 99999999999.
        if (!ok) {
            platform::GetHost().Error("Please enter an integer.");
            field->setFocus();
            return;
        }
    }
    const std::string message = editor::CheckSliderValues(read);
    if (!message.empty()) {
        platform::GetHost().Warning(message);
        return;
    }
    m_Values = read;
    QDialog::accept();
}

// ---- "Bevel Settings"

BevelSettingsDialog::BevelSettingsDialog(const editor::BevelValues& values, QWidget* parent)
    : QDialog(parent), m_Values(values) {
    setWindowTitle(editor::kBevelSettingsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const struct {
        QComboBox** list;
        const char* label;
        std::vector<std::string> items;
        int value;
    } rows[] = {{&angle, "Bevel angle", SettingsItems(editor::kBevelAngleItems), values.angle},
                {&thickness, "Bevel thickness", SettingsItems(editor::kBevelThicknessItems), values.thickness}};
    for (const auto& r : rows) {
        *r.list = new QComboBox(this);
        // The entries must be in place before setCurrentIndex, which can only pick an existing
        // row. ItemOfValue is given the same r.items that fill the list.
        for (const std::string& item : r.items) (*r.list)->addItem(Q(item));
        (*r.list)->setCurrentIndex(editor::ItemOfValue(r.items, r.value));
        form->addRow(r.label, *r.list);
    }
    layout->addLayout(form);
    AddSettingsOkCancel(this, layout);
}

// Takes the numbers back from the displayed text, not from the index, so the entries' wording has
// to stay readable for BevelNumberOf.
void BevelSettingsDialog::accept() {
    m_Values.angle = editor::BevelNumberOf(S(angle->currentText()));
    m_Values.thickness = editor::BevelNumberOf(S(thickness->currentText()));
    QDialog::accept();
}

}  // namespace glim::ui
