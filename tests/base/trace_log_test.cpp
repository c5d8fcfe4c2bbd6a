/*
 * Pins down the exact text that the trace classes leave on disk, by writing into a temporary
 * folder and comparing the file's content. Where the end of an object's life matters, an inner
 * block closes the log before the file is read; elsewhere the file is read while the log is still
 * open, which proves that the line had already arrived. The default trace is the exception, as it
 * goes to the user's cache folder.
 */
#include "base/system/trace_log.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace glim::app;
using glim::test::ReadFile;
using glim::test::TempFolder;

namespace {

TEST(TraceLog, LinesAreFilteredByLevelAndEndInCrLf) {
    TempFolder dir;
    const auto file = dir / "trace.log";
    {
        Log log(file, 8192, LOG_LEVEL_WARNING);
        log.Write(LOG_LEVEL_INFO, "dropped");
        log.Write(LOG_LEVEL_WARNING, "kept warning");
        log.Write(LOG_LEVEL_ERROR, "kept error");
        log.SetEnabled(false);
        log.Write(LOG_LEVEL_ERROR, "switched off");
        log.SetEnabled(true);
        // WriteRaw adds no line end, so the expected text stops right after "raw". It comes after
        // SetEnabled(true) because the line written while the log was off must not appear.
        log.WriteRaw("raw");
    }
    EXPECT_EQ(ReadFile(file), "kept warning\r\nkept error\r\nraw");
}

TEST(TraceLog, EveryLineReachesTheFileBeforeWriteReturns) {
    TempFolder dir;
    const auto file = dir / "trace.log";
    Log log(file, 8192, LOG_LEVEL_INFO);
    log.Write(LOG_LEVEL_INFO, "before exportswfbody");
    EXPECT_EQ(ReadFile(file), "before exportswfbody\r\n");
    const std::string longMessage(5000, 'm');  // beyond any fixed line or scratch buffer
    log.Write(LOG_LEVEL_INFO, longMessage);
    EXPECT_EQ(ReadFile(file), "before exportswfbody\r\n" + longMessage + "\r\n");
}

// The buffer holds 8 bytes: "abc" fits and stays in memory, so the file still reads as empty. The
// next 7 would make 10, which forces both texts out in their order.
TEST(TraceLog, BufferedFileWritesWhenFullOrFlushed) {
    TempFolder dir;
    const auto file = dir / "buffered.log";
    LogFile out(file, 8);
    out.Write("abc");
    EXPECT_EQ(ReadFile(file), "");
    out.Write("defghij");  // does not fit: buffer written, then this text directly
    EXPECT_EQ(ReadFile(file), "abcdefghij");
    out.Write("k");
    out.SetBufferSize(4);  // flushes
    EXPECT_EQ(ReadFile(file), "abcdefghijk");
}

// The first trace is longer than the second, so bytes left over from it would show after "short".
TEST(TraceLog, RestartingEmptiesTheOldTrace) {
    TempFolder dir;
    const auto file = dir / "trace.log";
    {
        TraceLog first(true, file);
        first.Write("a long first trace line");
        first.Write("and another");
    }
    {
        TraceLog second(true, file);
        second.Write("short");
    }
    EXPECT_EQ(ReadFile(file), "short\r\n");
}

TEST(TraceLog, UnopenableFileLeavesTheOperationUntraced) {
    TempFolder dir;
    const auto missingFolder = dir / "no-such-folder" / "trace.log";
    TraceLog trace(true, missingFolder);
    EXPECT_FALSE(trace.IsActive());
    trace.Write("before exportswf.init");  // no exception, nothing written
    EXPECT_FALSE(std::filesystem::exists(missingFolder));

    Log log(missingFolder, 8192, LOG_LEVEL_INFO);
    // A log whose file could not be opened reports 0 from Write and does not throw.
    EXPECT_EQ(log.Write(LOG_LEVEL_INFO, "nowhere"), 0);

    TraceLog off(false, dir / "off.log");
    off.Write("x");
    EXPECT_FALSE(std::filesystem::exists(dir / "off.log"));
}

TEST(TraceLog, DefaultTraceGoesToTheUserCacheFolder) {
    const auto path = TraceLogPath();
    EXPECT_EQ(path.filename(), "trace.log");
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) {
        // Going up twice shows that exactly one folder lies between the cache folder and
        // trace.log.
        EXPECT_EQ(path.parent_path().parent_path(), std::filesystem::path(cache));
    }
    TraceLog trace(true);
    EXPECT_TRUE(trace.IsActive());
    trace.Write("before registry outputs");
    EXPECT_EQ(ReadFile(path), "before registry outputs\r\n");
}

// Process ids are padded to four hex digits, thread ids to two, and the level is right-aligned in
// twelve characters: "LOG INFO" gets four spaces before it, "LOG WARNING" one.
TEST(TraceLog, LoggerLineFormat) {
    EXPECT_EQ(FormatLoggerLine(0x1a2b, 0x1f, "2026-12-12 10:00:00", LOG_LEVEL_INFO, "hi"),
              "Process : 0x1a2b : Thread : 0x1f : Time : 2026-12-12 10:00:00 : Level :     LOG INFO"
              " : Message : hi\n");
    EXPECT_EQ(FormatLoggerLine(0x12, 0x3, "t", LOG_LEVEL_ERROR, "x"),
              "Process : 0x0012 : Thread : 0x03 : Time : t : Level :    LOG ERROR : Message : x\n");
    EXPECT_EQ(FormatLoggerLine(1, 1, "t", LOG_LEVEL_WARNING, "w"),
              "Process : 0x0001 : Thread : 0x01 : Time : t : Level :  LOG WARNING : Message : w\n");
    const std::string big(10000, 'b');
    EXPECT_NE(FormatLoggerLine(1, 1, "t", LOG_LEVEL_INFO, big).find(big + "\n"), std::string::npos);

    TempFolder dir;
    {
        Log log(dir / "logger.log", 8192, LOG_LEVEL_INFO, LogLineStyle::Logger);
        log.Write(LOG_LEVEL_WARNING, "disk almost full");
    }
    // Ids and time differ from run to run, so only the fixed head and tail of the line are
    // compared.
    const std::string line = ReadFile(dir / "logger.log");
    EXPECT_EQ(line.rfind("Process : 0x", 0), 0u);
    EXPECT_NE(line.find(" : Level :  LOG WARNING : Message : disk almost full\n"), std::string::npos);
}

TEST(TraceLog, ScopeWritesEnterAndLeave) {
    TempFolder dir;
    const auto file = dir / "scope.log";
    {
        Log log(file, 8192, LOG_LEVEL_INFO);
        // Declared after the log, the scope is destroyed before it, so its "leave" line still
        // finds the log open.
        LogScope scope(&log, "export");
        scope.Trace(LOG_LEVEL_INFO, " step");
    }
    EXPECT_EQ(ReadFile(file), "export enter\r\nexport step\r\nexport leave\r\n");
    LogScope silent(nullptr, "none");  // no log: nothing to do
}

}  // namespace
