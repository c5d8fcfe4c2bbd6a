#pragma once
// "SWF Import Report": a modeless window over an editable SWF import, showing its progress and
// the elements it could not carry over, with "Stop" to end it.

#include <QDialog>
#include <QPointer>

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace glim {
class CFunDoc;
class SwfImportReport;
}  // namespace glim

namespace glim::ui {

class CFlatProgressCtrl;

class SwfImportReportDialog : public QDialog {
    Q_OBJECT
public:
    SwfImportReportDialog(std::shared_ptr<SwfImportReport> report, QWidget* parent = nullptr);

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

    std::shared_ptr<SwfImportReport> m_pReport;
};

// Gives the document its report window: at most one is open, over `parent`; a new import closes
// the one still open. Null `parent` takes it away, as the window must before it goes.
void InstallSwfImportReport(CFunDoc& doc, QWidget* parent);

}  // namespace glim::ui
