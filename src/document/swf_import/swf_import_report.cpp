/*
 * Each change to the import's state is stored first and then announced, so a window that redraws
 * inside the call reads the new values.
 */
#include "document/swf_import/swf_import_report.h"

namespace glim {

void SwfImportReport::SetLength(size_t length) {
    m_nLength = length;
    Changed();
}

void SwfImportReport::SetProgress(size_t bytesRead) {
    m_nProgress = bytesRead;
    Changed();
}

void SwfImportReport::AddLine(const std::string& line) {
    m_Lines.push_back(line);
    Changed();
}

void SwfImportReport::SetFinished() {
    m_bFinished = true;
    Changed();
}

void SwfImportReport::ImportEnded() {
    SetFinished();
    // After Stop() this closes a second time if `window` is still set.
    if (m_Lines.empty() && window) window->CloseReport();
}

void SwfImportReport::Stop() {
    // Nothing is interrupted here: the importer has to poll Continue().
    m_bContinue = false;
    if (window) window->CloseReport();
}

}  // namespace glim
