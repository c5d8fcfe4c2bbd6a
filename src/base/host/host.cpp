#include "base/host/host.h"

#include <atomic>
#include <cstdio>

namespace glim::platform {

namespace {

const int kOk[] = {IDOK};
const int kOkCancel[] = {IDOK, IDCANCEL};
const int kAbortRetryIgnore[] = {IDABORT, IDRETRY, IDIGNORE};
const int kYesNoCancel[] = {IDYES, IDNO, IDCANCEL};
const int kYesNo[] = {IDYES, IDNO};
const int kRetryCancel[] = {IDRETRY, IDCANCEL};

struct ButtonSet {
    const int* buttons;
    int count;
};

ButtonSet Buttons(unsigned flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {kOkCancel, 2};
        case MB_ABORTRETRYIGNORE:
            return {kAbortRetryIgnore, 3};
        case MB_YESNOCANCEL:
            return {kYesNoCancel, 3};
        case MB_YESNO:
            return {kYesNo, 2};
        case MB_RETRYCANCEL:
            return {kRetryCancel, 2};
        default:
            return {kOk, 1};
    }
}

const char* IconWord(unsigned flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONSTOP:
            return "error";
        case MB_ICONQUESTION:
            return "question";
        case MB_ICONWARNING:
            return "warning";
        case MB_ICONINFORMATION:
            return "information";
        default:
            return "message";
    }
}

DefaultHost& TheDefaultHost() {
    static DefaultHost host;
    return host;
}

std::atomic<Host*> g_host{nullptr};

}  // namespace

int ButtonCount(unsigned flags) { return Buttons(flags).count; }

int ButtonAt(unsigned flags, int index) {
    ButtonSet set = Buttons(flags);
    if (index < 0 || index >= set.count) return IDOK;
    return set.buttons[index];
}

int DefaultButton(unsigned flags) {
    ButtonSet set = Buttons(flags);
    int index = static_cast<int>((flags & MB_DEFMASK) >> 8);
    if (index >= set.count) index = 0;
    return set.buttons[index];
}

const char* ProgramName() { return "Glimmerstride"; }

Host::~Host() = default;

HostWaitCursor::HostWaitCursor() : m_host(GetHost()) { m_host.BeginWaitCursor(); }
HostWaitCursor::~HostWaitCursor() { m_host.EndWaitCursor(); }

int Host::Message(const std::string& text, unsigned flags) { return MessageBox(text, std::string(), flags); }

int Host::Question(const std::string& text, unsigned flags) { return MessageBox(text, std::string(), flags); }

int Host::MessageWithCheckBox(const std::string& text, const std::string& caption, unsigned flags,
                              const std::string& /*checkBoxText*/, bool& /*checked*/) {
    return MessageBox(text, caption, flags);
}

int DefaultHost::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    int answer = DefaultButton(flags);
    std::fprintf(stderr, "%s: %s: %s\n", caption.empty() ? ProgramName() : caption.c_str(), IconWord(flags),
                 text.c_str());
    return answer;
}

std::optional<std::string> DefaultHost::PromptOpenFile(const FilePrompt&) { return std::nullopt; }
std::optional<std::string> DefaultHost::PromptSaveFile(const FilePrompt&) { return std::nullopt; }
std::optional<std::string> DefaultHost::PromptFolder(const FolderPrompt&) { return std::nullopt; }
void DefaultHost::RefreshPanes(unsigned) {}
void DefaultHost::PostCommand(int) {}

// Without an event loop there is nothing to run timers on: they get an id but
// never fire.
int DefaultHost::StartTimer(unsigned, TimerCallback) { return m_nextTimer++; }
void DefaultHost::StopTimer(int) {}

std::string DefaultHost::GetClipboardText() { return m_clipboard; }
void DefaultHost::SetClipboardText(const std::string& text) { m_clipboard = text; }

Host& GetHost() {
    Host* host = g_host.load();
    return host ? *host : TheDefaultHost();
}

Host* SetHost(Host* host) { return g_host.exchange(host); }

}  // namespace glim::platform
