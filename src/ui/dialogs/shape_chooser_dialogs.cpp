/*
 * Lets the user pick one shape, from a flat list with a thumbnail or from a tree of group members.
 * In the list dialog a change of row leads through ShowChosen to the preview's SetShape, which
 * schedules a repaint. In the tree dialog a click leads to Pick, which applies the choice and
 * closes. Shapes, states, frame and document are held as plain pointers or references, so they
 * must outlive the dialogs.
 */
#include "ui/dialogs/shape_chooser_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/fun_doc.h"
#include "editor/dialogs/small_dialogs.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "render/frame/preview_draw.h"
#include "ui/dialogs/dialog_text.h"

namespace glim::ui {

ShapePreviewButton::ShapePreviewButton(QWidget* parent) : PreviewButton(parent) {
    SetBackground(kPreviewWhite, FillWhen::EveryDrawing);
    // Runs at every drawing, after the background is filled. The placement is worked out anew from
    // the canvas size and the shape's bounds, so it follows a resize or a new shape.
    m_Owner = [this](RasterCanvas& canvas) {
        if (!m_pState || !m_pKinds) return;
        draw::PreviewDrawArgs args;
        args.kinds = m_pKinds;
        args.canvas = &canvas;
        draw::DrawShapePreview(*m_pState,
                               draw::ShapePreviewPlacement(canvas.Width(), canvas.Height(), m_pState->Bounds()), args);
    };
}

// The pointers are kept for later paints, so they must stay valid until the next SetShape or the
// button's end. update only queues the paint.
void ShapePreviewButton::SetShape(ShapeByFrame* state, const KindRegistry* kinds, ColorRef background) {
    m_pState = state;
    m_pKinds = kinds;
    SetBackground(background, FillWhen::EveryDrawing);
    update();
}

ShapeChooserDialog::ShapeChooserDialog(const std::string& caption, const std::string& prompt,
                                       const std::vector<CShapeParent*>& rows, CKeyFrame* frame, const CFunDoc* doc,
                                       QWidget* parent)
    : QDialog(parent), m_Rows(rows), m_pFrame(frame), m_pDoc(doc) {
    setWindowTitle(Q(caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Q(prompt), this));
    m_pList = new QListWidget(this);
    // A null shape still gets a row, with an empty name, so that list rows and m_Rows keep the
    // same indices.
    for (const CShapeParent* shape : m_Rows) m_pList->addItem(shape ? Q(shape->GetName()) : QString());
    layout->addWidget(m_pList);
    m_pPreview = new ShapePreviewButton(this);
    m_pPreview->setObjectName("Preview");
    m_pPreview->setFixedSize(120, 90);
    layout->addWidget(m_pPreview, 0, Qt::AlignHCenter);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pButtons->button(QDialogButtonBox::Ok)->setText("Select");
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_pButtons);
    // Connected before the first row is chosen and after the preview exists, because choosing that
    // row is what fills the thumbnail.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
    if (!m_Rows.empty()) m_pList->setCurrentRow(0);
    // With nothing to choose there is nothing to select.
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(!m_Rows.empty());
}

// With three rows, 0 to 2 pass through; Qt's -1 for no current row stays -1.
int ShapeChooserDialog::ChosenRow() const {
    const int row = m_pList->currentRow();
    return row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1;
}

CShapeParent* ShapeChooserDialog::Chosen() const {
    const int row = ChosenRow();
    return row < 0 ? nullptr : m_Rows[static_cast<std::size_t>(row)];
}

// A shape with no state in the frame, or a missing frame, clears the thumbnail to the background.
void ShapeChooserDialog::ShowChosen() {
    CShapeParent* shape = Chosen();
    ShapeByFrame* state = shape && m_pFrame ? m_pFrame->FindShapeOfParent(shape) : nullptr;
    m_pPreview->SetShape(state, m_pDoc ? &m_pDoc->Kinds() : nullptr,
                         m_pDoc ? m_pDoc->m_Settings.m_clrBackground : kPreviewWhite);
}

std::optional<int> ChooseDepthTarget(bool above, const std::vector<CShapeParent*>& rows, CKeyFrame* frame,
                                     const CFunDoc* doc, QWidget* parent) {
    ShapeChooserDialog dialog(above ? "Bring Shapes Forward" : "Send Shapes Backward",
                              above ? "Position shapes above:" : "Position shapes below:", rows, frame, doc, parent);
    // The row is checked as well as the result, so the caller never receives -1 as a target.
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenRow() < 0) return std::nullopt;
    return dialog.ChosenRow();
}

SelectShapeDialog::SelectShapeDialog(ShapeByFrame& group, QWidget* parent) : QDialog(parent), m_Given(group) {
    setWindowTitle("Select Which Shape ");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    layout->addWidget(m_pTree);
    std::vector<QTreeWidgetItem*> parents;
    for (const editor::GroupMemberRow& row : editor::GroupMemberRows(group)) {
        // parents holds the path to the latest item, indexed by depth. For depths 0, 1, 2, 1 the
        // last row hangs under parents[0], then the path is cut to one entry and the row appended.
        // Rows must come parent first, with depth growing by at most one at a time.
        QTreeWidgetItem* item = row.depth == 0 ? new QTreeWidgetItem(m_pTree)
                                               : new QTreeWidgetItem(parents[static_cast<std::size_t>(row.depth - 1)]);
        item->setText(0, Q(row.name));
        // The item stores the index its state is about to get in m_States, so this must come
        // before the push_back.
        item->setData(0, Qt::UserRole, static_cast<int>(m_States.size()));
        m_States.push_back(row.state);
        parents.resize(static_cast<std::size_t>(row.depth));
        parents.push_back(item);
    }
    if (QTreeWidgetItem* root = m_pTree->topLevelItem(0)) root->setExpanded(true);
    // A click on a row ends the dialog; one beside the rows does not.
    connect(m_pTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Pick(item); });
}

// The choice is recorded and applied before accept ends the dialog. Closing it without a pick
// leaves m_pChosen null and the selection untouched.
void SelectShapeDialog::Pick(QTreeWidgetItem* item) {
    if (!item) return;
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= static_cast<int>(m_States.size())) return;
    m_pChosen = m_States[static_cast<std::size_t>(index)];
    editor::PickGroupMember(m_Given, m_pChosen);
    accept();
}

}  // namespace glim::ui
