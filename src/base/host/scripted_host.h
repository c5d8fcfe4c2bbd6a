#pragma once
// A host for tests: records everything the core asks of the user interface and
// answers from scripted queues.
//
//   glim::platform::ScriptedHost host;
//   glim::platform::HostGuard guard(host);
//   host.QueueAnswer(glim::platform::IDNO);
//   ... code under test ...
//   EXPECT_EQ(host.Messages().at(0).text, "Save changes?");

#include "base/host/host.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glim::platform {

class ScriptedHost : public Host {
public:
    struct RecordedMessage {
        std::string text;
        std::string caption;  // as passed (empty when the caller used the program's name)
        unsigned flags = 0;
        int result = 0;            // the answer given
        std::string checkBoxText;  // the check box under the message (empty: none)
        bool checked = false;      // the box's state as the answer left it
    };
    struct RecordedFilePrompt {
        bool save = false;
        FilePrompt prompt;
    };
    struct Timer {
        unsigned intervalMs = 0;
        TimerCallback callback;
    };

    // Answers for the next message boxes, in order. When the queue is empty a
    // message box gets its default button (DefaultButton).
    void QueueAnswer(int result) { m_answers.push_back(result); }
    // States the user leaves the next check boxes of messages in, in order; an empty queue
    // leaves each box as it was shown.
    void QueueCheckBoxAnswer(bool checked) { m_checkBoxAnswers.push_back(checked); }
    // Answers for the next file prompts (open and save share one queue) and
    // folder prompts; nothing means "cancelled". An empty queue cancels.
    void QueueFileAnswer(std::optional<std::string> path) { m_fileAnswers.push_back(std::move(path)); }
    void QueueFolderAnswer(std::optional<std::string> path) { m_folderAnswers.push_back(std::move(path)); }

    const std::vector<RecordedMessage>& Messages() const { return m_messages; }
    const std::vector<RecordedFilePrompt>& FilePrompts() const { return m_filePrompts; }
    const std::vector<FolderPrompt>& FolderPrompts() const { return m_folderPrompts; }
    const std::vector<int>& PostedCommands() const { return m_posted; }
    const std::vector<unsigned>& Refreshes() const { return m_refreshes; }
    // All refresh flags requested so far, or-ed together.
    unsigned RefreshedPanes() const;
    // Answers still queued (a test can check that every scripted answer was used).
    size_t PendingAnswers() const { return m_answers.size(); }
    void ClearRecords();

    // Fake timers: nothing fires by itself.
    bool FireTimer(int timerId);  // runs one timer's callback once; false when not running
    int FireAllTimers();          // runs each running timer once; returns how many ran
    bool IsTimerRunning(int timerId) const { return m_timers.count(timerId) != 0; }
    size_t RunningTimerCount() const { return m_timers.size(); }
    std::optional<unsigned> TimerInterval(int timerId) const;

    int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    int MessageWithCheckBox(const std::string& text, const std::string& caption, unsigned flags,
                            const std::string& checkBoxText, bool& checked) override;
    std::optional<std::string> PromptOpenFile(const FilePrompt& prompt) override;
    std::optional<std::string> PromptSaveFile(const FilePrompt& prompt) override;
    std::optional<std::string> PromptFolder(const FolderPrompt& prompt) override;
    void RefreshPanes(unsigned flags) override;
    void PostCommand(int commandId) override;
    int StartTimer(unsigned intervalMs, TimerCallback callback) override;
    void StopTimer(int timerId) override;
    std::string GetClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    void BeginWaitCursor() override {
        ++m_waitCursorsShown;
        ++m_waitCursorDepth;
    }
    void EndWaitCursor() override { --m_waitCursorDepth; }
    // How many times the wait cursor was asked for, and how many of those still show it.
    int WaitCursorsShown() const { return m_waitCursorsShown; }
    int WaitCursorDepth() const { return m_waitCursorDepth; }

    // Progress windows: the texts shown, the steps they were moved (and whether one still shows).
    // With CancelProgressAfter the user presses Cancel at that step of the next wait.
    void BeginProgress(const std::string& text, int range) override;
    bool StepProgress(int position) override;
    void EndProgress() override { m_progressShown = false; }
    void CancelProgressAfter(int steps) { m_cancelAfter = steps; }
    const std::vector<std::string>& ProgressTexts() const { return m_progressTexts; }
    int ProgressSteps() const { return m_progressSteps; }
    bool ProgressShown() const { return m_progressShown; }

private:
    std::deque<int> m_answers;
    std::deque<bool> m_checkBoxAnswers;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::deque<std::optional<std::string>> m_folderAnswers;
    std::vector<RecordedMessage> m_messages;
    std::vector<RecordedFilePrompt> m_filePrompts;
    std::vector<FolderPrompt> m_folderPrompts;
    std::vector<int> m_posted;
    std::vector<unsigned> m_refreshes;
    std::map<int, Timer> m_timers;
    int m_nextTimer = 1;
    std::string m_clipboard;
    int m_waitCursorsShown = 0;
    int m_waitCursorDepth = 0;
    std::vector<std::string> m_progressTexts;
    int m_progressSteps = 0;
    int m_cancelAfter = -1;
    bool m_progressShown = false;
};

}  // namespace glim::platform
