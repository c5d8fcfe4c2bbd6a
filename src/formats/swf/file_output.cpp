#include "formats/swf/file_output.h"

#include <algorithm>

#include "base/files/folders.h"
#include "base/memory/large_pages.h"

namespace glim::swf {

namespace {

std::string CreateError(const std::string& path, const std::error_code& e) {
    std::string text = "Can't create " + path;
    std::string cause = platform::FileErrorText(e);
    if (!cause.empty()) text += "\n\n" + cause;
    return text;
}

// The buffer's next large page after `to` (the end of a range handed, which the movie has gone
// past), made while the movie goes on: its first touch would otherwise stop the movie while the
// kernel clears the page, on some systems for milliseconds. Only pages of the buffer's own room
// are made, and what they hold does not change.
void MakeNextLargePage(const uint8_t* data, size_t capacity, size_t to) {
    const size_t next = platform::RoundUpToLargePage(to);
    if (next >= capacity) return;
    platform::MakePages(const_cast<uint8_t*>(data) + next, std::min(capacity - next, platform::kLargePageSize));
}

}  // namespace

bool WriteFileReplacing(const std::string& path, std::span<const uint8_t> data, std::string& error) {
    std::error_code ec;
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (platform::ReplaceFileAtomically(path, bytes, ec)) return true;
    error = CreateError(path, ec);
    return false;
}

StreamedFile::StreamedFile(const BitWriter& buffer) : m_Buffer(buffer) {}

StreamedFile::~StreamedFile() { Discard(); }

bool StreamedFile::Open(const std::string& path, platform::WriteStepProbe* probe) {
    Discard();
    auto file = std::make_unique<platform::AtomicFileWriter>();
    std::error_code ec;
    if (!file->Open(path, ec, probe)) return false;
    m_pFile = std::move(file);
    m_strPath = path;
    m_Error.clear();
    m_nEnd = 0;
    m_bStop = false;
    m_bThreadTried = false;
    return true;
}

void StreamedFile::Hand(size_t from, size_t to, bool flush) {
    if (!m_pFile || from >= to) return;
    if (!flush && !m_bThreadTried) {
        // Unflushed: a flush would commit the new file while the movie is made, and Finish would
        // wait for that commit before its own.
        if (!m_Error && WriteRange(m_Buffer.Data(), from, to)) m_pFile->StartWriteback(from, to - from);
        return;
    }
    // The thread comes with the first range: a small movie, never handed a range, needs none.
    if (!m_bThreadTried) {
        m_bThreadTried = true;
        try {
            m_Thread = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            // No thread to be had: the ranges are written as they are handed.
        }
    }
    if (!m_Thread.joinable()) {
        // Written here and flushed at Finish: a flush here would keep the movie waiting.
        if (!m_Error) WriteRange(m_Buffer.Data(), from, to);
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.emplace_back(from, to);
    }
    m_Changed.notify_all();
}

void StreamedFile::WaitIdle() {
    if (!m_Thread.joinable()) return;
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return m_Queue.empty() && !m_bBusy; });
}

void StreamedFile::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [this] { return m_bStop || !m_Queue.empty(); });
        if (m_Queue.empty()) return;  // stopped, every range written
        const auto [from, to] = m_Queue.front();
        m_Queue.erase(m_Queue.begin());
        m_bBusy = true;
        // The buffer does not move while a range is handed and unwritten (it waits for WaitIdle).
        const uint8_t* data = m_Buffer.Data();
        const size_t capacity = m_Buffer.Capacity();
        const bool failed = static_cast<bool>(m_Error);
        lock.unlock();
        const bool written = !failed && WriteRange(data, from, to);
        if (written) MakeNextLargePage(data, capacity, to);
        lock.lock();
        m_bBusy = false;
        m_Changed.notify_all();
        if (!written) continue;
        // The flush reads the file alone: the movie may go on meanwhile, the buffer grow.
        lock.unlock();
        std::error_code ec;
        if (!m_pFile->FlushWritten(ec)) KeepError(ec);
        lock.lock();
    }
}

bool StreamedFile::WriteRange(const uint8_t* data, size_t from, size_t to) {
    std::error_code ec;
    if (!m_pFile->WriteAt(data + from, to - from, from, ec)) {
        KeepError(ec);
        return false;
    }
    m_nEnd = std::max<uint64_t>(m_nEnd, to);
    return true;
}

void StreamedFile::KeepError(std::error_code ec) {
    // Read by the thread for its next range and by Finish once the thread has ended.
    std::lock_guard lock(m_Mutex);
    if (!m_Error) m_Error = ec ? ec : std::make_error_code(std::errc::io_error);
}

void StreamedFile::Stop() {
    if (!m_Thread.joinable()) return;
    {
        std::lock_guard lock(m_Mutex);
        m_bStop = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

bool StreamedFile::Finish(std::span<const uint8_t> bytes, size_t handed, size_t headEnd, std::string& error) {
    Stop();
    std::error_code ec = m_Error;
    bool ok = m_pFile && !ec;
    handed = std::min(handed, bytes.size());
    headEnd = std::min(headEnd, handed);
    if (ok && handed < bytes.size()) ok = m_pFile->WriteAt(bytes.data() + handed, bytes.size() - handed, handed, ec);
    if (ok && headEnd > 0) ok = m_pFile->WriteAt(bytes.data(), headEnd, 0, ec);
    // Bytes written past the end that a truncation took away.
    if (ok && m_nEnd > bytes.size()) ok = m_pFile->Truncate(bytes.size(), ec);
    if (ok) ok = m_pFile->Commit(ec);
    if (!ok) {
        if (!ec) ec = std::make_error_code(std::errc::bad_file_descriptor);
        error = CreateError(m_strPath, ec);
    }
    Discard();
    return ok;
}

void StreamedFile::Discard() {
    {
        // The ranges not yet written are not wanted any more.
        std::lock_guard lock(m_Mutex);
        m_Queue.clear();
    }
    Stop();
    m_bBusy = false;
    m_bStop = false;
    if (m_pFile) m_pFile->Discard();
    m_pFile.reset();
}

}  // namespace glim::swf
