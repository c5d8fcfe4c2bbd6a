#pragma once
// The action lists' font: the program's font size ("nFontSize") at medium weight, in the face of
// the program's interface font.

#include <QFont>
#include <QWidget>

#include "base/app/fun_app.h"

namespace glim::ui {

inline void UseActionListFont(QWidget& list, const app::CFunApp& app) {
    QFont font = list.font();
    if (!app.m_strMessageFontName.empty()) font.setFamily(QString::fromStdString(app.m_strMessageFontName));
    if (app.m_nFontSize > 0) font.setPointSize(app.m_nFontSize);
    font.setWeight(QFont::Medium);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    list.setFont(font);
}

}  // namespace glim::ui
