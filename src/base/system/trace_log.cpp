/*
 * Turns messages into lines and carries them to a file through a buffer. A TraceLog or LogScope
 * hands its text to a Log, which tests the level, lays the line out and passes it to its
 * LogOutput; LogFile gathers small texts and writes them to its descriptor. With the flush after
 * each line left on, as it is by default, the buffer empties after every line. Nothing here takes
 * a lock, so a log shared between threads needs one outside.
 */
#include "base/system/trace_log.h"

#include "base/files/folders.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace glim::app {

// O_NOFOLLOW makes the open fail when the path's last part is a symbolic link, and O_CLOEXEC keeps
// the descriptor out of programs started later. On failure m_fd is -1, which the other methods
// test.
LogFile::LogFile(const std::filesystem::path& path, std::size_t bufferSize) : m_bufferSize(bufferSize) {
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    m_buffer.reserve(bufferSize);
}

LogFile::~LogFile() {
    // The Log flushes before it lets its output go; a file left alone keeps what was flushed.
    if (m_fd >= 0) ::close(m_fd);
}

// write may take only part of the bytes, so the loop drops what was taken and goes on with the
// rest; a call interrupted by a signal (EINTR) is simply repeated.
bool LogFile::WriteAll(std::string_view bytes) {
    if (m_fd < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int LogFile::Flush() {
    if (!m_buffer.empty()) {
        WriteAll(m_buffer);
        m_buffer.clear();
    }
    // Done even when the buffer was empty, because Write can send a long text straight to the file
    // without passing through the buffer.
    if (m_fd >= 0) ::fdatasync(m_fd);
    return 0;
}

int LogFile::Write(std::string_view text) {
    // The test is strict: with a size of 8192 and 8000 bytes held, a text of 191 is buffered,
    // while one of 192 causes a flush and is written directly. A size of 0 therefore buffers
    // nothing.
    if (text.size() + m_buffer.size() < m_bufferSize) {
        m_buffer.append(text);
        return 0;
    }
    // The held text must go out first, or the direct write below would overtake earlier lines.
    Flush();
    return WriteAll(text) ? 1 : 0;
}

void LogFile::SetBufferSize(std::size_t size) {
    // Must come before the swap, which throws the buffer's contents away.
    Flush();
    if (size != m_bufferSize) {
        m_bufferSize = size;
        // Swapping with an empty string gives the old memory back; clear would keep the capacity,
        // and a smaller reserve need not shrink it.
        std::string().swap(m_buffer);
        m_buffer.reserve(size);
    }
}

const char* LogLevelName(int level) {
    switch (level) {
        case LOG_LEVEL_ERROR:
            return "LOG ERROR";
        case LOG_LEVEL_WARNING:
            return "LOG WARNING";
        default:
            return "LOG INFO";
    }
}

std::string FormatLoggerLine(unsigned processId, unsigned threadId, std::string_view timeText, int level,
                             std::string_view message) {
    // The numbers and the level go into buffers that hold the longest of them; the texts, of any
    // length, are joined around them. The texts end at a zero byte, as C strings did.
    char process[24], thread[24], levelName[24];
    // The width counts the "0x": process 255 gives "0x00ff" and thread 10 gives "0x0a". Larger
    // numbers widen the field and are not cut.
    std::snprintf(process, sizeof process, "%#06x", processId);
    std::snprintf(thread, sizeof thread, "%#04x", threadId);
    // Right-aligned to twelve characters, so "LOG INFO" gets four leading spaces and the message
    // column stays in place.
    std::snprintf(levelName, sizeof levelName, "%12s", LogLevelName(level));
    const std::string_view time = timeText.substr(0, timeText.find('\0'));
    const std::string_view text = message.substr(0, message.find('\0'));
    std::string line;
    // The fixed words, two numbers of at most ten characters and the level come to 89, so 96 plus
    // the texts avoids growing the string.
    line.reserve(96 + time.size() + text.size());
    line.append("Process : ").append(process).append(" : Thread : ").append(thread).append(" : Time : ");
    line.append(time).append(" : Level : ").append(levelName).append(" : Message : ").append(text).append("\n");
    return line;
}

namespace {

std::string NowText() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills the caller's struct, unlike localtime, whose shared result another thread
    // could overwrite.
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

// Members are initialised in declaration order, so m_ownedOutput already holds the output when
// m_pOutput is taken from it.
Log::Log(std::unique_ptr<LogOutput> output, int threshold, LogLineStyle style)
    : m_ownedOutput(std::move(output)), m_pOutput(m_ownedOutput.get()), m_nThreshold(threshold), m_style(style) {}

// m_ownedOutput stays empty, so the output is not deleted here, yet the destructor still flushes
// it.
Log::Log(LogOutput* output, int threshold, LogLineStyle style)
    : m_pOutput(output), m_nThreshold(threshold), m_style(style) {}

Log::Log(const std::filesystem::path& file, std::size_t bufferSize, int threshold, LogLineStyle style)
    : Log(std::make_unique<LogFile>(file, bufferSize), threshold, style) {}

// The body runs before the members are destroyed, so an owned output is still alive for this last
// flush.
Log::~Log() {
    if (m_pOutput) m_pOutput->Flush();
}

int Log::Write(int level, std::string_view message) {
    // Messages are cut at a zero byte, as text handed over from C strings always was.
    return WriteLine(level, message.substr(0, message.find('\0')));
}

int Log::WriteLine(int level, std::string_view message) {
    // Higher numbers are less severe: a threshold of 1 passes errors (0) and warnings (1) and
    // drops information (2).
    if (!m_bEnabled || !m_pOutput || level > m_nThreshold) return 0;
    std::string line;
    if (m_style == LogLineStyle::Logger) {
        line = FormatLoggerLine(static_cast<unsigned>(::getpid()), static_cast<unsigned>(::gettid()), NowText(), level,
                                message);
    } else {
        line.reserve(message.size() + 2);
        line.append(message);
        line.append("\r\n");
    }
    m_pOutput->Write(line);
    if (m_bFlushEachLine) m_pOutput->Flush();
    return 0;
}

int Log::WriteRaw(std::string_view text) {
    if (!m_bEnabled || !m_pOutput) return 0;
    m_pOutput->Write(text);
    if (m_bFlushEachLine) m_pOutput->Flush();
    return 0;
}

// The name has been moved from, so the message is built from m_strName. A null log makes the whole
// scope silent.
LogScope::LogScope(Log* log, std::string name) : m_strName(std::move(name)), m_pLog(log) {
    if (m_pLog) m_pLog->Write(LOG_LEVEL_INFO, m_strName + " enter");
}

LogScope::~LogScope() {
    if (m_pLog) m_pLog->Write(LOG_LEVEL_INFO, m_strName + " leave");
    m_pLog = nullptr;
}

void LogScope::Trace(int level, std::string_view message) {
    // Name and message are joined with nothing between them, so the caller supplies any separator:
    // "Load" and ": 3 pages" give "Load: 3 pages".
    if (m_pLog) m_pLog->Write(level, m_strName + std::string(message));
}

std::filesystem::path TraceLogPath() { return platform::CacheFolder() / "trace.log"; }

TraceLog::TraceLog(bool enabled, const std::filesystem::path& file) {
    // Leaving before the file is opened means a disabled trace does not empty an earlier one. A
    // null m_log is what marks the trace as inactive.
    if (!enabled) return;
    auto output = std::make_unique<LogFile>(file, 8192);
    if (!output->IsOpen()) return;  // the operation goes on untraced
    m_log = std::make_unique<Log>(std::move(output), LOG_LEVEL_INFO);
}

void TraceLog::Write(std::string_view message) {
    if (m_log) m_log->Write(LOG_LEVEL_INFO, message);
}

}  // namespace glim::app
