#pragma once
// The line dialog of the selected shapes (symbol instances included): a
// border colour and its transparency in percent, shown on the shapes while
// the user chooses them; Cancel gives every shape its border back.

#include <QDialog>

#include <functional>
#include <vector>

#include "model/shape/paint_ops.h"
#include "ui/dialogs/colour_swatch.h"

class QSpinBox;

namespace glim::ui {

class BorderDialog : public QDialog {
    Q_OBJECT
public:
    // `targets` are the selected states of the key frame; `redraw` shows the preview.
    BorderDialog(std::vector<ShapeByFrame*> targets, ColorRef colour, int percent, paint::PaintContext& ctx,
                 std::function<void()> redraw, QWidget* parent = nullptr);

    // Applies the dialog's colour and transparency to the shapes.
    void Preview();
    void accept() override;
    void reject() override;

    ColourSwatch* colour = nullptr;
    QSpinBox* transparency = nullptr;  // percent

private:
    std::vector<ShapeByFrame*> m_Targets;
    paint::PaintContext& m_Context;
    std::function<void()> m_Redraw;
    paint::PaintPreview m_Preview;
};

}  // namespace glim::ui
