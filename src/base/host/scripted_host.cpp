/*
 * Plays the user's part in a test: requests are recorded in order, and those that need a reply
 * take it from the front of a queue. With that queue empty, a message box gives its default button
 * and a prompt counts as cancelled. Timers sit in a map by id and run only through FireTimer or
 * FireAllTimers, on the caller's thread.
 */
#include "base/host/scripted_host.h"

namespace glim::platform {

unsigned ScriptedHost::RefreshedPanes() const {
    unsigned all = 0;
    for (unsigned f : m_refreshes) all |= f;
    return all;
}

// Queued answers, timers, progress state and wait cursor counts survive this, so a test can drop
// its setup's records and keep its script.
void ScriptedHost::ClearRecords() {
    m_messages.clear();
    m_filePrompts.clear();
    m_folderPrompts.clear();
    m_posted.clear();
    m_refreshes.clear();
}

int ScriptedHost::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // A queued answer replaces this as it is, with no check that the flags offer such a button.
    int result = DefaultButton(flags);
    if (!m_answers.empty()) {
        result = m_answers.front();
        m_answers.pop_front();
    }
    m_messages.push_back({text, caption, flags, result, {}, false});
    return result;
}

int ScriptedHost::MessageWithCheckBox(const std::string& text, const std::string& caption, unsigned flags,
                                      const std::string& checkBoxText, bool& checked) {
    // This has to end in ShowMessageBox, because back() below must be the entry pushed for this
    // very message.
    const int result = MessageBox(text, caption, flags);
    if (!m_checkBoxAnswers.empty()) {
        checked = m_checkBoxAnswers.front();
        m_checkBoxAnswers.pop_front();
    }
    m_messages.back().checkBoxText = checkBoxText;
    m_messages.back().checked = checked;
    return result;
}

std::optional<std::string> ScriptedHost::PromptOpenFile(const FilePrompt& prompt) {
    // Recorded before the queue is looked at, so cancelled prompts show up too.
    m_filePrompts.push_back({false, prompt});
    if (m_fileAnswers.empty()) return std::nullopt;
    // A queued nullopt also cancels, but unlike an empty queue it uses up an entry.
    auto answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedHost::PromptSaveFile(const FilePrompt& prompt) {
    m_filePrompts.push_back({true, prompt});
    if (m_fileAnswers.empty()) return std::nullopt;
    auto answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedHost::PromptFolder(const FolderPrompt& prompt) {
    m_folderPrompts.push_back(prompt);
    if (m_folderAnswers.empty()) return std::nullopt;
    auto answer = std::move(m_folderAnswers.front());
    m_folderAnswers.pop_front();
    return answer;
}

void ScriptedHost::RefreshPanes(unsigned flags) { m_refreshes.push_back(flags); }

void ScriptedHost::PostCommand(int commandId) { m_posted.push_back(commandId); }

int ScriptedHost::StartTimer(unsigned intervalMs, TimerCallback callback) {
    // Ids count up from 1 and are not reused, so a stale id cannot reach a later timer.
    int id = m_nextTimer++;
    m_timers[id] = Timer{intervalMs, std::move(callback)};
    return id;
}

void ScriptedHost::StopTimer(int timerId) { m_timers.erase(timerId); }

std::optional<unsigned> ScriptedHost::TimerInterval(int timerId) const {
    auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return std::nullopt;
    return it->second.intervalMs;
}

bool ScriptedHost::FireTimer(int timerId) {
    auto it = m_timers.find(timerId);
    if (it == m_timers.end()) return false;
    // A copy: the callback may stop its own timer (or start others).
    TimerCallback callback = it->second.callback;
    // A running timer with an empty callback still counts as fired.
    if (callback) callback();
    return true;
}

int ScriptedHost::FireAllTimers() {
    // The ids are copied first because callbacks may insert into or erase from m_timers during the
    // loop. With timers 1, 2 and 3, if 1 stops 2 and starts 4, then 1 and 3 run, 4 waits for the
    // next round, and the result is 2.
    std::vector<int> ids;
    for (const auto& [id, timer] : m_timers) ids.push_back(id);
    int fired = 0;
    for (int id : ids) {
        // A timer stopped by an earlier callback in this round does not run.
        if (FireTimer(id)) ++fired;
    }
    return fired;
}

void ScriptedHost::BeginProgress(const std::string& text, int) {
    m_progressTexts.push_back(text);
    m_progressSteps = 0;
    m_progressShown = true;
}

bool ScriptedHost::StepProgress(int) {
    ++m_progressSteps;
    // With m_cancelAfter at 3, steps 1 and 2 return true and step 3 returns false; a negative
    // value never cancels.
    if (m_cancelAfter < 0 || m_progressSteps < m_cancelAfter) return true;
    // One cancel per request: later steps go on as normal.
    m_cancelAfter = -1;
    return false;
}

}  // namespace glim::platform
