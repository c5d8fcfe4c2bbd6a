#pragma once
// "SWF Import Report": a modeless window over an editable SWF import, showing its progress and
// the elements it could not carry over, with "Stop" to end it.

#include <QDialog>
#include <QPointer>

#include <memory>

#include "document/swf_import/swf_import_report.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace glim {
class CFunDoc;
}  // namespace glim

namespace glim::ui {

class CFlatProgressCtrl;

class SwfImportReportDialog : public QDialog, private SwfImportReportView {
    Q_OBJECT
public:
    SwfImportReportDialog(std::shared_ptr<SwfImportReport> report, QWidget* parent = nullptr);
    ~SwfImportReportDialog() override;

    QLineEdit* status = nullptr;
    QListWidget* missing = nullptr;
    CFlatProgressCtrl* progress = nullptr;
    QPushButton* stop = nullptr;

    const SwfImportReport& Report() const { return *m_pReport; }

protected:
    // Escape and the close box stop the import as "Stop" does.
    void reject() override;

private:
    void Show();
    void ReportChanged() override;
    void CloseReport() override;

    std::shared_ptr<SwfImportReport> m_pReport;
    // Set once the user stopped the import: the report's close reaches the window no more.
    bool m_bStopped = false;
};

// Gives the document its report window: at most one is open, over `parent`; a new import closes
// the one still open. Null `parent` takes it away, as the window must before it goes.
void InstallSwfImportReport(CFunDoc& doc, QWidget* parent);

}  // namespace glim::ui
