#pragma once
// Text conversions the dialogs share: the core's UTF-8 strings to Qt's and back.

#include <QString>

#include <string>

namespace glim::ui {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// Texts of several lines: CR LF in the document, LF in an edit field.
inline QString EditLines(const std::string& s) { return Q(s).replace("\r\n", "\n"); }
inline std::string DocumentLines(const QString& s) { return S(QString(s).replace("\n", "\r\n")); }

}  // namespace glim::ui
