#pragma once
// A progress bar painted flat: one solid bar from the left edge, the rest in the background
// colour, without border, segments or text. It repaints only when the bar's width in pixels
// changes, so a run of small steps costs no painting.

#include "editor/bars/bar_set.h"

#include <QColor>
#include <QWidget>

namespace glim::ui {

class CFlatProgressCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CFlatProgressCtrl(QWidget* parent = nullptr);

    // No repaint: the new range shows at the next paint.
    void SetRange(int lower, int upper) { m_Model.SetRange(lower, upper); }
    // The previous position. The position is kept as given, not clamped to the range.
    int SetPos(int pos);
    int StepIt();
    int OffsetPos(int n) { return SetPos(m_Model.Pos() + n); }
    int SetStep(int n) { return m_Model.SetStep(n); }
    int Pos() const { return m_Model.Pos(); }
    // How often a position change asked for a repaint.
    int Redraws() const { return m_Model.Redraws(); }

    QColor m_crBar{0xF0, 0xE6, 0xDC};
    QColor m_crBack;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs a position change and repaints at once when the bar's width changed.
    template <class Move>
    int Repainting(Move move);

    editor::bars::FlatProgress m_Model;
};

}  // namespace glim::ui
