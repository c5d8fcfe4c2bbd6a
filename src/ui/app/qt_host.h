#pragma once

#include "base/host/host.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QProgressDialog;
class QTimer;
class QWidget;

namespace glim::ui {

// The host the editor installs: message boxes, prompts, timers and the clipboard through Qt.
class QtHost : public QObject, public platform::Host {
    Q_OBJECT
public:
    QtHost();
    ~QtHost() override;

    // The window that owns dialogs and receives posted commands.
    void SetMainWindow(QWidget* window) { m_pMainWindow = window; }
    // Where posted commands go; the main frame installs its command handler.
    void SetCommandHandler(std::function<void(int)> handler) { m_commandHandler = std::move(handler); }
    // Where pane refreshes go.
    void SetRefreshHandler(std::function<void(unsigned)> handler) { m_refreshHandler = std::move(handler); }

    int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    int MessageWithCheckBox(const std::string& text, const std::string& caption, unsigned flags,
                            const std::string& checkBoxText, bool& checked) override;
    std::optional<std::string> PromptOpenFile(const platform::FilePrompt& prompt) override;
    std::optional<std::string> PromptSaveFile(const platform::FilePrompt& prompt) override;
    std::optional<std::string> PromptFolder(const platform::FolderPrompt& prompt) override;
    void RefreshPanes(unsigned flags) override;
    void PostCommand(int commandId) override;
    int StartTimer(unsigned intervalMs, TimerCallback callback) override;
    void StopTimer(int timerId) override;
    std::string GetClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void ProcessPendingEvents() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void BeginProgress(const std::string& text, int range) override;
    bool StepProgress(int position) override;
    void EndProgress() override;

private:
    // A message box, with a check box under it when `checkBoxText` is given.
    int ShowMessage(const std::string& text, const std::string& caption, unsigned flags,
                    const std::string* checkBoxText, bool& checked);
    // Where a file prompt starts: the folder the prompt asks for, else the folder of the file
    // last chosen in any file prompt of this run, else the working folder; with the proposed name.
    QString PromptStart(const platform::FilePrompt& prompt) const;
    // Remembers the folder of a chosen file for the next prompt.
    void Chosen(const QString& path);

    QWidget* m_pMainWindow = nullptr;
    std::function<void(int)> m_commandHandler;
    std::function<void(unsigned)> m_refreshHandler;
    std::map<int, QTimer*> m_timers;
    int m_nextTimerId = 1;
    QProgressDialog* m_pProgress = nullptr;
    QString m_lastFolder;
};

}  // namespace glim::ui
