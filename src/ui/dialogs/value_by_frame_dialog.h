#pragma once
// "Specify Value by Frame": the graph of an effect parameter's value over the frames of the
// effect, whose points the user drags; OK gives the edited value-by-frame text back. The points
// and the grid's layout are editor/dialogs/value_by_frame's; the graph paints them.

#include <QAbstractButton>
#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>
#include <string>

#include "editor/dialogs/value_by_frame.h"

class QPushButton;

namespace glim::ui {

class SpreadParmGraph : public QAbstractButton {
    Q_OBJECT
public:
    explicit SpreadParmGraph(QWidget* parent = nullptr);
    editor::CSpreadParmGraph& Graph() { return m_Graph; }
    // Lays the grid out for the current size (painting does it too).
    void UpdateLayout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    editor::CSpreadParmGraph m_Graph;
    // Drawn off screen and copied in one go, so that dragging does not flicker.
    QImage m_Canvas;
};

class ValueByFrameDialog : public QDialog {
    Q_OBJECT
public:
    ValueByFrameDialog(int signedFlag, const std::string& text, QWidget* parent = nullptr);
    // The points written back as text (after OK).
    const std::string& Text() const { return m_Text; }
    void accept() override;

    SpreadParmGraph* graph = nullptr;
    QPushButton* help = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    std::function<void(const std::string& topic)> showHelp;

private:
    std::string m_Text;
};

// Runs the dialog modally: the edited text on OK, nothing on Cancel.
std::optional<std::string> EditValueByFrameWithDialog(int signedFlag, const std::string& text, QWidget* parent,
                                                      std::function<void(const std::string&)> showHelp = {});

}  // namespace glim::ui
