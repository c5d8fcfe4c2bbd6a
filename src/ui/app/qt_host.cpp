/*
 * Carries out the host's requests with Qt: message boxes, file and folder prompts, posted
 * commands, timers, clipboard, wait cursor and progress. Dialogs take m_pMainWindow as parent, and
 * commands and pane refreshes go to handlers set from outside; with no handler they are dropped.
 * File prompts share m_lastFolder, so each choice moves the place where the next prompt may start.
 * Timers live in a map under the ids handed out, and at most one progress dialog exists at a time.
 */
#include "ui/app/qt_host.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "document/swf_import/swf_file_import.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/import_dialogs.h"
#include "ui/widgets/file_filter.h"
#include "ui/widgets/title_bar_width.h"

namespace glim::ui {

using namespace glim::platform;

QtHost::QtHost() = default;

QtHost::~QtHost() {
    // Deleting a timer also takes it out of this object's children, so the QObject destructor does
    // not delete it a second time.
    for (auto& [id, timer] : m_timers) delete timer;
    EndProgress();
}

namespace {

QMessageBox::StandardButton ToQtButton(int result) {
    switch (result) {
        case IDOK:
            return QMessageBox::Ok;
        case IDCANCEL:
            return QMessageBox::Cancel;
        case IDABORT:
            return QMessageBox::Abort;
        case IDRETRY:
            return QMessageBox::Retry;
        case IDIGNORE:
            return QMessageBox::Ignore;
        case IDYES:
            return QMessageBox::Yes;
        case IDNO:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

// The reverse of ToQtButton, but with another fallback: an unknown button counts as Cancel, while
// an unknown id there becomes Ok.
int FromQtButton(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Abort:
            return IDABORT;
        case QMessageBox::Retry:
            return IDRETRY;
        case QMessageBox::Ignore:
            return IDIGNORE;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return IDCANCEL;
    }
}

}  // namespace

int QtHost::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // Without a check box text ShowMessage neither reads nor writes this flag.
    bool unused = false;
    return ShowMessage(text, caption, flags, nullptr, unused);
}

int QtHost::MessageWithCheckBox(const std::string& text, const std::string& caption, unsigned flags,
                                const std::string& checkBoxText, bool& checked) {
    return ShowMessage(text, caption, flags, &checkBoxText, checked);
}

// Translates the flags into icon, buttons and default button, runs the box and translates the
// answer back. With a check box, checked is its starting state and receives its final one.
int QtHost::ShowMessage(const std::string& text, const std::string& caption, unsigned flags,
                        const std::string* checkBoxText, bool& checked) {
    QMessageBox box(m_pMainWindow);
    box.setWindowTitle(QString::fromStdString(caption.empty() ? ProgramName() : caption));
    box.setText(QString::fromStdString(text));
    switch (flags & MB_ICONMASK) {
        case MB_ICONSTOP:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONWARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    QMessageBox::StandardButtons buttons;
    for (int i = 0; i < ButtonCount(flags); ++i) buttons |= ToQtButton(ButtonAt(flags, i));
    box.setStandardButtons(buttons);
    box.setDefaultButton(ToQtButton(DefaultButton(flags)));
    QCheckBox* check = nullptr;
    if (checkBoxText) {
        // The box owns the check box, so its state has to be read before the box goes out of
        // scope.
        check = new QCheckBox(QString::fromStdString(*checkBoxText), &box);
        check->setChecked(checked);
        box.setCheckBox(check);
    }
    ui::MakeRoomForTitle(box);
    const int pressed = box.exec();
    // The state is handed back whatever the answer was, cancelling included.
    if (check) checked = check->isChecked();
    const int result = FromQtButton(pressed);
    // Closing the box with the window's close button counts as its cancel answer, or the only one.
    if (box.clickedButton() == nullptr) return ButtonCount(flags) == 1 ? ButtonAt(flags, 0) : IDCANCEL;
    return result;
}

// With no folder asked for, the name "a.png" and the last folder "/home/pics", the start is
// "/home/pics/a.png". An absolute name with no folder is returned as it is, and an empty name
// gives the folder alone.
QString QtHost::PromptStart(const FilePrompt& prompt) const {
    const QString name = QString::fromStdString(prompt.defaultName);
    QString folder = QString::fromStdString(prompt.defaultFolder);
    // A proposed name with its own folder says where to start.
    if (folder.isEmpty() && !QFileInfo(name).isAbsolute()) folder = m_lastFolder;
    if (name.isEmpty()) return folder;
    return folder.isEmpty() ? name : folder + "/" + name;
}

void QtHost::Chosen(const QString& path) { m_lastFolder = QFileInfo(path).absolutePath(); }

// Returns nullopt when nothing was chosen; m_lastFolder changes only after a real choice. Prompts
// with a picture preview use their own dialog, the others Qt's standard one.
std::optional<std::string> QtHost::PromptOpenFile(const FilePrompt& prompt) {
    const QString start = PromptStart(prompt);
    QString path;
    if (prompt.imagePreview) {
        ui::ImagePreviewFileDialog dialog(QString::fromStdString(prompt.title), ToQtFilter(prompt.filter),
                                          m_pMainWindow);
        // A folder alone is entered; selecting it would show it picked in its parent's list.
        if (!prompt.defaultName.empty())
            dialog.selectFile(start);
        else if (!start.isEmpty())
            dialog.setDirectory(start);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        path = dialog.selectedFiles().front();
    } else {
        path = QFileDialog::getOpenFileName(m_pMainWindow, QString::fromStdString(prompt.title), start,
                                            ToQtFilter(prompt.filter));
    }
    if (path.isEmpty()) return std::nullopt;
    Chosen(path);
    return path.toStdString();
}

std::optional<std::string> QtHost::PromptSaveFile(const FilePrompt& prompt) {
    QString path = QFileDialog::getSaveFileName(m_pMainWindow, QString::fromStdString(prompt.title),
                                                PromptStart(prompt), ToQtFilter(prompt.filter));
    if (path.isEmpty()) return std::nullopt;
    // The default extension goes only to names without a suffix: with "swf", "poster" becomes
    // "poster.swf", while "poster.v2" stays as typed.
    if (!prompt.defaultExt.empty() && QFileInfo(path).suffix().isEmpty())
        path += "." + QString::fromStdString(prompt.defaultExt);
    Chosen(path);
    return path.toStdString();
}

// Folder prompts neither read nor change m_lastFolder, so they have no influence on where file
// prompts start.
std::optional<std::string> QtHost::PromptFolder(const FolderPrompt& prompt) {
    // The SWF import asks where its images and sounds go in a dialog of its own, with a browser
    // behind its "..." button.
    if (prompt.title == kSwfMediaFolderTitle) {
        ui::ImportFolderDialog dialog(ui::ImportFolderDialog::Kind::SwfMedia, prompt.startFolder, m_pMainWindow);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Folder();
    }
    // Every other folder button opens the folder picker, where a missing folder typed in is
    // offered for creation.
    ui::FolderPicker picker(QString::fromStdString(prompt.title), QString::fromStdString(prompt.startFolder),
                            m_pMainWindow);
    if (picker.Browse() != 1) return std::nullopt;
    return picker.GetFolder().toStdString();
}

void QtHost::RefreshPanes(unsigned flags) {
    if (m_refreshHandler) m_refreshHandler(flags);
}

void QtHost::PostCommand(int commandId) {
    // Queued, so the command runs after the current one has returned, as a posted message does.
    QMetaObject::invokeMethod(
        this,
        [this, commandId] {
            // The handler is looked up when the command runs and not when it is posted, so
            // commands still queued after the handler was cleared do nothing.
            if (m_commandHandler) m_commandHandler(commandId);
        },
        Qt::QueuedConnection);
}

// Starts a repeating timer that runs until StopTimer. Ids count up from 1, which leaves 0 free to
// report that the timer could not start.
int QtHost::StartTimer(unsigned intervalMs, TimerCallback callback) {
    auto* timer = new QTimer(this);
    timer->setInterval(static_cast<int>(intervalMs));
    connect(timer, &QTimer::timeout, this, [cb = std::move(callback)] { cb(); });
    timer->start();
    if (!timer->isActive()) {
        delete timer;
        return 0;
    }
    const int id = m_nextTimerId++;
    m_timers[id] = timer;
    return id;
}

void QtHost::StopTimer(int timerId) {
    auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return;
    it->second->stop();
    // A callback may stop its own timer, and the timer is then still emitting its signal, so its
    // deletion waits for the event loop. An id that is unknown or already stopped has returned
    // above.
    it->second->deleteLater();
    m_timers.erase(it);
}

// Commands queued by PostCommand can run inside this call, so the caller must be ready for its own
// state to change. User input is held back until later.
void QtHost::ProcessPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::string QtHost::GetClipboardText() { return QApplication::clipboard()->text().toStdString(); }

void QtHost::SetClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

// Override cursors form a stack: each call needs its own EndWaitCursor, or the wait cursor stays.
void QtHost::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtHost::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

void QtHost::BeginProgress(const std::string& text, int range) {
    // A dialog still open from an earlier run is closed first, since one pointer holds the only
    // one.
    EndProgress();
    m_pProgress = new QProgressDialog(QString::fromStdString(text), QStringLiteral("Cancel"), 0, range, m_pMainWindow);
    m_pProgress->setWindowTitle(QString::fromUtf8(platform::ProgramName()));
    m_pProgress->setWindowModality(Qt::ApplicationModal);
    // A short wait shows nothing.
    m_pProgress->setMinimumDuration(500);
    // Reaching the maximum would otherwise reset and hide the dialog; this way it stays until
    // EndProgress.
    m_pProgress->setAutoClose(false);
    m_pProgress->setAutoReset(false);
    m_pProgress->setValue(0);
}

// Returns false once the user has pressed Cancel, and the caller has to stop the work itself. With
// no dialog open it returns true, so work without a progress display goes on.
bool QtHost::StepProgress(int position) {
    if (!m_pProgress) return true;
    // Setting the value lets the dialog's own events run (it is modal: only its Cancel takes input).
    m_pProgress->setValue(std::min(position, m_pProgress->maximum()));
    QCoreApplication::processEvents();
    return !m_pProgress->wasCanceled();
}

// May be called with no dialog open, as BeginProgress and the destructor do.
void QtHost::EndProgress() {
    delete m_pProgress;
    m_pProgress = nullptr;
}

}  // namespace glim::ui
