#pragma once
// Text conversions the dialogs share: the core's UTF-8 strings to Qt's and back.

#include <QString>

#include <string>

namespace glim::ui {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

}  // namespace glim::ui
