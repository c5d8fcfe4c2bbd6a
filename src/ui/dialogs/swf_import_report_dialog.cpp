#include "ui/dialogs/swf_import_report_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "document/fun_doc.h"
#include "document/swf_import/swf_import_report.h"
#include "ui/widgets/flat_progress.h"

namespace glim::ui {

namespace {

int ProgressValue(size_t bytes) { return static_cast<int>(std::min<size_t>(bytes, std::numeric_limits<int>::max())); }

}  // namespace

SwfImportReportDialog::SwfImportReportDialog(std::shared_ptr<SwfImportReport> report, QWidget* parent)
    : QDialog(parent), m_pReport(std::move(report)) {
    setWindowTitle(QString::fromLatin1(kSwfImportReportCaption));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    status = new QLineEdit(this);
    status->setReadOnly(true);
    layout->addWidget(status);
    layout->addWidget(new QLabel(QString::fromLatin1(kSwfMissingElementsLabel), this));
    missing = new QListWidget(this);
    missing->setSelectionMode(QAbstractItemView::NoSelection);
    missing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    missing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(missing, 1);
    progress = new CFlatProgressCtrl(this);
    progress->setMinimumHeight(14);
    layout->addWidget(progress);
    stop = new QPushButton(this);
    layout->addWidget(stop, 0, Qt::AlignHCenter);
    connect(stop, &QPushButton::clicked, this, &SwfImportReportDialog::reject);
    resize(360, 260);

    m_pReport->window = this;
    Show();
    if (parent) move(parent->geometry().center() - rect().center());
}

SwfImportReportDialog::~SwfImportReportDialog() {
    // The report outlives the window when the user closes it during the import.
    if (m_pReport->window == this) m_pReport->window = nullptr;
}

void SwfImportReportDialog::ReportChanged() {
    Show();
    // Lets the window draw and the user reach Stop while the import runs (this may end the
    // window: nothing of it is touched afterwards).
    QCoreApplication::processEvents();
}

void SwfImportReportDialog::CloseReport() {
    if (!m_bStopped) close();
}

void SwfImportReportDialog::reject() {
    // Once the import ended, Stop reads "Close" and only closes the window.
    if (!m_pReport->Finished()) {
        m_bStopped = true;
        m_pReport->Stop();
    }
    QDialog::reject();
    if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

void SwfImportReportDialog::Show() {
    status->setText(QString::fromLatin1(m_pReport->Status()));
    stop->setText(QString::fromLatin1(m_pReport->StopText()));
    const auto& lines = m_pReport->Lines();
    for (int i = missing->count(); i < static_cast<int>(lines.size()); ++i)
        missing->addItem(QString::fromStdString(lines[static_cast<size_t>(i)]));
    progress->SetRange(0, ProgressValue(m_pReport->Length()));
    progress->SetPos(ProgressValue(m_pReport->Progress()));
}

namespace {

// A child of the window it opens the report over. The document may go before the window, so this
// never reaches back to it: the window takes it away through InstallSwfImportReport(doc, nullptr).
class SwfImportReportWindows final : public QObject, public SwfImportReportWindow {
public:
    explicit SwfImportReportWindows(QWidget* parent) : QObject(parent), m_parent(parent) {}

    void ShowReport(std::shared_ptr<SwfImportReport> report) override {
        if (m_open) m_open->close();
        auto* dialog = new SwfImportReportDialog(std::move(report), m_parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_open = dialog;
        dialog->show();
    }

private:
    QWidget* m_parent;
    QPointer<SwfImportReportDialog> m_open;
};

}  // namespace

void InstallSwfImportReport(CFunDoc& doc, QWidget* parent) {
    doc.swfImportReportWindow = parent ? new SwfImportReportWindows(parent) : nullptr;
}

}  // namespace glim::ui
