#pragma once
// A folder of the fuzzing process's own, for the readers that take a path: each input is written
// to a file there before it is read. The folder goes when the process ends normally.

#include "base/files/folders.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace glim::test {

class FuzzScratch {
public:
    FuzzScratch() {
        // In memory where the system offers a memory file system: the document target saves every
        // input, and each save's flushes to disk waited on the machine's disk, so that a flush held
        // up for seconds by other work on the machine was taken for a slow input.
        std::string inMemory = "/dev/shm/glim-fuzz-XXXXXX";
        if (::mkdtemp(inMemory.data())) {
            m_folder = inMemory;
            return;
        }
        std::error_code ec;
        m_folder = platform::CreateUniqueTempFile("glim-fuzz-", "", ec);
        std::filesystem::remove(m_folder, ec);
        std::filesystem::create_directories(m_folder, ec);
    }
    ~FuzzScratch() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    FuzzScratch(const FuzzScratch&) = delete;
    FuzzScratch& operator=(const FuzzScratch&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    // Writes the input to the named file of the folder and returns its path.
    std::string Write(const std::string& name, const uint8_t* data, size_t size) const {
        const std::string path = (m_folder / name).string();
        // A new file each time: one cut short and written again is flushed to disk when it closes.
        std::remove(path.c_str());
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
            if (size > 0) std::fwrite(data, 1, size, f);
            std::fclose(f);
        }
        return path;
    }

private:
    std::filesystem::path m_folder;
};

}  // namespace glim::test
