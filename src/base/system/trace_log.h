#pragma once

// A small logging library: an output (a buffered file, or anything else), and a logger that
// filters lines by level and hands them to the output.
//
// Traced operations (export, preview, closing, score resizing) open a TraceLog on "trace.log" in
// the per-user cache folder when their switch is on. A log file that cannot be opened never stops
// the traced operation: the log is then silent.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace glim::app {

enum LogLevel : int {
    LOG_LEVEL_ERROR = 0,
    LOG_LEVEL_WARNING = 1,
    LOG_LEVEL_INFO = 2,
};

class LogOutput {
public:
    virtual ~LogOutput() = default;
    virtual int Flush() = 0;
    virtual int Write(std::string_view text) = 0;
    virtual void SetBufferSize(std::size_t size) = 0;
};

// A file written from its first byte (an earlier file of that name is emptied), with a buffer
// that is written out when full or on Flush.
class LogFile : public LogOutput {
public:
    LogFile(const std::filesystem::path& path, std::size_t bufferSize);
    ~LogFile() override;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // False when the file could not be opened; writes then go nowhere.
    bool IsOpen() const { return m_fd >= 0; }
    int Flush() override;
    int Write(std::string_view text) override;
    void SetBufferSize(std::size_t size) override;

private:
    bool WriteAll(std::string_view bytes);

    int m_fd = -1;
    std::size_t m_bufferSize = 0;
    std::string m_buffer;
};

// How a logger lays out a line.
enum class LogLineStyle {
    Plain,   // the message followed by CR LF
    Logger,  // "Process : ... : Thread : ... : Time : ... : Level : ... : Message : ...\n"
};

// The level names of the logger line: "LOG ERROR", "LOG WARNING", "LOG INFO".
const char* LogLevelName(int level);
// One logger line for the given process id, thread id, time text, level and message.
std::string FormatLoggerLine(unsigned processId, unsigned threadId, std::string_view timeText, int level,
                             std::string_view message);

class Log {
public:
    // A log that owns its output.
    Log(std::unique_ptr<LogOutput> output, int threshold, LogLineStyle style = LogLineStyle::Plain);
    // A log on an output owned elsewhere, which must outlive the log.
    Log(LogOutput* output, int threshold, LogLineStyle style = LogLineStyle::Plain);
    // A log on its own LogFile.
    Log(const std::filesystem::path& file, std::size_t bufferSize, int threshold,
        LogLineStyle style = LogLineStyle::Plain);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Writes one line unless its level is above the threshold or the log is switched off.
    int Write(int level, std::string_view message);
    int WriteLine(int level, std::string_view message);
    // Passes the text on as it is (no level test, no line end).
    int WriteRaw(std::string_view text);

    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetFlushEachLine(bool flush) { m_bFlushEachLine = flush; }
    int GetThreshold() const { return m_nThreshold; }

private:
    std::unique_ptr<LogOutput> m_ownedOutput;
    LogOutput* m_pOutput = nullptr;
    int m_nThreshold = LOG_LEVEL_INFO;
    bool m_bFlushEachLine = true;
    bool m_bEnabled = true;
    LogLineStyle m_style = LogLineStyle::Plain;
};

// Writes "<name> enter" when made and "<name> leave" when it ends, at the information level.
class LogScope {
public:
    LogScope(Log* log, std::string name);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;
    void Trace(int level, std::string_view message);

private:
    std::string m_strName;
    Log* m_pLog = nullptr;
};

// Where traced operations write: "trace.log" in the per-user cache folder.
std::filesystem::path TraceLogPath();

// The progress trace of one operation. When enabled it (re)starts "trace.log" and writes one line
// per step, flushed at once; when disabled, or when the file cannot be opened, it writes nothing.
class TraceLog {
public:
    explicit TraceLog(bool enabled, const std::filesystem::path& file = TraceLogPath());
    void Write(std::string_view message);
    bool IsActive() const { return m_log != nullptr; }
    // Writes out and closes the file; later lines go nowhere.
    void Close() { m_log.reset(); }

private:
    std::unique_ptr<Log> m_log;
};

}  // namespace glim::app
