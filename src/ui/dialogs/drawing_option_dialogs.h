#pragma once
// The choosers of one drawing setting: "Star Shape" and "Polygon Shape" (a count from a list) and
// "Line Style" (a style, and the widest width a tapered style uses). Each shows its Qt-free
// choice and writes the chosen rows back into it on OK.

#include <QDialog>

#include "editor/tools/draw/drawing_options.h"

class QComboBox;

namespace glim::ui {

class ShapeCountDialog : public QDialog {
    Q_OBJECT
public:
    ShapeCountDialog(editor::ShapeCountChoice& choice, QWidget* parent = nullptr);
    void accept() override;

    QComboBox* count = nullptr;

private:
    editor::ShapeCountChoice& m_Choice;
};

class LineStyleDialog : public QDialog {
    Q_OBJECT
public:
    LineStyleDialog(editor::LineStyleChoice& choice, QWidget* parent = nullptr);
    void accept() override;

    QComboBox* style = nullptr;
    QComboBox* width = nullptr;

private:
    editor::LineStyleChoice& m_Choice;
};

}  // namespace glim::ui
