#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "formats/swf/bit_writer.h"

namespace glim::platform {
class AtomicFileWriter;
class WriteStepProbe;
}  // namespace glim::platform

namespace glim::swf {

// Writes data to a new file beside path, flushes it and renames it over path,
// so that an existing file is replaced whole or not at all. On failure no new
// file remains and error holds "Can't create <path>" and the cause.
bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> data, std::string& error);

// The file of a movie written while the movie is made, the way WriteFileReplacing writes it: the
// new file beside the target is made at Open; the ranges of the buffer handed to it are written
// and flushed to the device on a thread of its own, while the movie goes on; Finish writes the
// rest and the head again, flushes the file and renames it over the target. Until then
// the target stays as it was, and a file that is not finished is removed (Discard, or the
// destructor), so that a failed export leaves nothing behind.
class StreamedFile final : public BufferReader {
public:
    explicit StreamedFile(const BitWriter& buffer);
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Makes the new file beside path; false (nothing made) when it cannot be made.
    bool Open(const std::string& path, platform::WriteStepProbe* probe = nullptr);
    const std::string& Path() const { return m_strPath; }
    // Bytes [from, to) of the buffer, complete: written as they stand, unless a change below the
    // buffer's handed mark hands them again first. With `flush`, on the file's thread and flushed
    // to the device after; without, until the thread has started, here and sent on their way to
    // the device unflushed (a few calls that return at once, where a thread to start and wait for
    // would cost a small movie more than it gains).
    void Hand(size_t from, size_t to, bool flush = true);
    void WaitIdle() override;
    // The finished file: `bytes` is the whole buffer, of which [0, handed) was handed and of which
    // [0, headEnd) changed since (the length and frame count of the header). False with the
    // message WriteFileReplacing gives when any write failed; the file is removed then.
    bool Finish(std::span<const uint8_t> bytes, size_t handed, size_t headEnd, std::string& error);
    // Stops the writing and removes the file.
    void Discard();

private:
    void Run();
    // Writes one range; false, the error kept, when it fails.
    bool WriteRange(const uint8_t* data, size_t from, size_t to);
    void KeepError(std::error_code ec);
    void Stop();

    const BitWriter& m_Buffer;
    std::unique_ptr<platform::AtomicFileWriter> m_pFile;
    std::string m_strPath;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::pair<size_t, size_t>> m_Queue;  // ranges handed, not yet taken by the thread
    bool m_bBusy = false;                            // the thread is reading the buffer
    bool m_bStop = false;
    bool m_bThreadTried = false;  // the thread was started, or could not be
    std::error_code m_Error;      // the first failed write (later ranges are not written)
    uint64_t m_nEnd = 0;          // the furthest byte written
};

}  // namespace glim::swf
