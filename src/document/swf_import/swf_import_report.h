#pragma once
// The "SWF Import Report": what the user sees while a movie is imported as editable shapes - how
// far through the file the import is, the elements it could not carry over, and a "Stop" that
// ends the import after the tag being read. The window (ui) shows this state and calls back.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace glim {

inline constexpr const char* kSwfImportReportCaption = "SWF Import Report";
inline constexpr const char* kSwfMissingElementsLabel = "Missing Elements";
inline constexpr const char* kSwfImporting = "Importing...";
inline constexpr const char* kSwfImportDone = "Done";
inline constexpr const char* kSwfImportStop = "Stop";
inline constexpr const char* kSwfImportClose = "Close";

// The window showing one report: the report calls it as the import runs.
class SwfImportReportView {
public:
    virtual ~SwfImportReportView() = default;
    // The report's state changed: the window shows it again.
    virtual void ReportChanged() = 0;
    // The window closes.
    virtual void CloseReport() = 0;
};

class SwfImportReport {
public:
    // `length`: the bytes of the file, the end of the progress range.
    explicit SwfImportReport(size_t length) : m_nLength(length) {}

    // ---- the importer's side ----
    void SetLength(size_t length);
    void SetProgress(size_t bytesRead);
    // One element not carried over; the window shows it at once (and lets the user reach Stop).
    void AddLine(const std::string& line);
    // The import ended: "Done", and Stop becomes Close.
    void SetFinished();
    // After the import: finished, and the window closes at once when nothing was missing.
    void ImportEnded();
    // False once the user stopped the import.
    bool Continue() const { return m_bContinue; }

    // ---- the window's side ----
    // Stop, Escape or the close box: the import ends after the current tag and the window goes.
    void Stop();

    size_t Length() const { return m_nLength; }
    size_t Progress() const { return m_nProgress; }
    const std::vector<std::string>& Lines() const { return m_Lines; }
    bool HasMissingElements() const { return !m_Lines.empty(); }
    const char* Status() const { return m_bFinished ? kSwfImportDone : kSwfImporting; }
    const char* StopText() const { return m_bFinished ? kSwfImportClose : kSwfImportStop; }
    bool Finished() const { return m_bFinished; }

    // The window showing the report; none without one.
    SwfImportReportView* window = nullptr;

private:
    void Changed() const {
        if (window) window->ReportChanged();
    }

    size_t m_nLength;
    size_t m_nProgress = 0;
    std::vector<std::string> m_Lines;
    bool m_bContinue = true;
    bool m_bFinished = false;
};

// The window that shows the report of an import as it runs. The document's window implements
// it; a test gives a fake.
class SwfImportReportWindow {
public:
    virtual ~SwfImportReportWindow() = default;

    // Opens the report window on the report, whose state it shares with the import.
    virtual void ShowReport(std::shared_ptr<SwfImportReport> report) = 0;
};

}  // namespace glim
