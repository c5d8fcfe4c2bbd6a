#pragma once
// Choosing one shape of the current key frame: the depth choosers of Bring Forward Selection and
// Send Backward Selection and the "Select Group" chooser of Add to Group list shape names with a
// thumbnail of the chosen one; "Select Which Shape" shows a group's members as a tree.

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "geom/color.h"
#include "ui/dialogs/preview_button.h"

class QDialogButtonBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace glim {
class CFunDoc;
class CKeyFrame;
class CShapeParent;
class KindRegistry;
class ShapeByFrame;
}  // namespace glim

namespace glim::ui {

// A thumbnail of one shape's state, drawn on the document's background; none shows the
// background only.
class ShapePreviewButton : public PreviewButton {
    Q_OBJECT
public:
    explicit ShapePreviewButton(QWidget* parent = nullptr);
    void SetShape(ShapeByFrame* state, const KindRegistry* kinds, ColorRef background);
    ShapeByFrame* Shape() const { return m_pState; }

private:
    ShapeByFrame* m_pState = nullptr;
    const KindRegistry* m_pKinds = nullptr;
};

// The shapes given by parent, in the order given; the first row is chosen at the start. OK
// ("Select") answers the chosen row's shape, Cancel none.
class ShapeChooserDialog : public QDialog {
    Q_OBJECT
public:
    ShapeChooserDialog(const std::string& caption, const std::string& prompt, const std::vector<CShapeParent*>& rows,
                       CKeyFrame* frame, const CFunDoc* doc, QWidget* parent = nullptr);
    QListWidget* List() const { return m_pList; }
    QDialogButtonBox* Buttons() const { return m_pButtons; }
    ShapePreviewButton* Preview() const { return m_pPreview; }
    // The chosen row, -1 when none is; its shape, null then.
    int ChosenRow() const;
    CShapeParent* Chosen() const;

private:
    void ShowChosen();

    std::vector<CShapeParent*> m_Rows;
    CKeyFrame* m_pFrame = nullptr;
    const CFunDoc* m_pDoc = nullptr;
    QListWidget* m_pList = nullptr;
    ShapePreviewButton* m_pPreview = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};

// "Bring Shapes Forward" (above) or "Send Shapes Backward": the chosen row, nothing on Cancel or
// when the list is empty.
std::optional<int> ChooseDepthTarget(bool above, const std::vector<CShapeParent*>& rows, CKeyFrame* frame,
                                     const CFunDoc* doc, QWidget* parent);

// "Select Which Shape ": the group at the root and its members under it. A click on a row picks
// that shape (a member takes the selection from the group) and ends the dialog.
class SelectShapeDialog : public QDialog {
    Q_OBJECT
public:
    SelectShapeDialog(ShapeByFrame& group, QWidget* parent = nullptr);
    QTreeWidget* Tree() const { return m_pTree; }
    ShapeByFrame* Chosen() const { return m_pChosen; }
    // What a click on an item does.
    void Pick(QTreeWidgetItem* item);

private:
    ShapeByFrame& m_Given;
    ShapeByFrame* m_pChosen = nullptr;
    std::vector<ShapeByFrame*> m_States;
    QTreeWidget* m_pTree = nullptr;
};

}  // namespace glim::ui
