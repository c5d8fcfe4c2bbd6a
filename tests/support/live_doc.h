#pragma once
// The program's document for tests outside tests/document: made as File/New makes it, saved and
// opened through the program's own save and open. Texts go through .fun files in a folder of the
// document's own. What the document shows the user goes to a scripted host of its own, installed
// while the document lives: the documents of a test end in the reverse order of their making, and
// the newest one hears every message (header only).

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "base/system/user_actions.h"
#include "document/fun_doc.h"
#include "formats/fun/doc_io.h"
#include "formats/fun/fun_writer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::test {

class LiveDoc : public CFunDoc {
public:
    enum class Start {
        NewDocument,  // the new document's one scene and empty key frame
        NoKeyFrames,  // the same without its key frame, for tests that lay out their own
        FirstOpen,    // nothing yet: the first open of a run (a file named on the command line) reads into it
    };

    explicit LiveDoc(Start start = Start::NewDocument) {
        std::error_code ec;
        m_folder = platform::CreateUniqueTempFile("live-doc-", "", ec);
        std::filesystem::remove(m_folder, ec);
        std::filesystem::create_directories(m_folder, ec);
        if (start == Start::FirstOpen) return;
        OnNewDocument();
        SetUpDocument();
        if (start == Start::NoKeyFrames)
            while (GetKeyFrameCount() > 0) RemoveKeyFrame(GetKeyFrame(GetKeyFrameCount() - 1));
    }
    ~LiveDoc() override {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    LiveDoc(const LiveDoc&) = delete;
    LiveDoc& operator=(const LiveDoc&) = delete;

    CFunMovie& MainMovie() { return *GetMainMovie(); }
    CFunMovieHolder* MainHolder() { return GetMainMovieHolder(); }

    // A file of the document's own folder.
    std::string FilePath(const std::string& name) const { return (m_folder / name).string(); }

    // Saves the document into its folder and answers the file's text (unpacked).
    bool WriteText(std::string& text) {
        const std::string path = FilePath("saved.fun");
        if (!OnSave(path)) return false;
        return LoadDocumentText(path, text) == DocLoadError::None;
    }
    // The text a save writes, as the document stands, without a file.
    std::string Text() {
        FunWriter out(*this);
        return WriteTo(out) ? out.TakeText() : std::string();
    }
    bool Save(const std::string& path) { return OnSave(path); }
    bool Open(const std::string& path) { return OpenFunFile(path); }
    // Opens the text from a .fun file in the document's folder.
    bool OpenText(const std::string& text) {
        const std::string path = FilePath("opened.fun");
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) return false;
        }
        return OpenFunFile(path);
    }

    // The texts of the messages shown while the document was the newest.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : m_host.Messages()) out.push_back(m.text);
        return out;
    }
    std::string FirstMessage() const { return m_host.Messages().empty() ? "" : m_host.Messages().front().text; }
    std::string LastMessage() const { return m_host.Messages().empty() ? "" : m_host.Messages().back().text; }
    void ClearMessages() { m_host.ClearRecords(); }
    // The bug report as the document's last trace left it (each document starts it afresh).
    static std::string BugReport() {
        std::ifstream in(app::BugReportPath(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    platform::ScriptedHost& Host() { return m_host; }

private:
    platform::ScriptedHost m_host;
    platform::HostGuard m_guard{m_host};
    std::filesystem::path m_folder;
};

}  // namespace glim::test
