// A save interrupted at any step of its file writes (a refused step, a full
// disk, the process killed there) leaves the previous document whole, a whole
// "~backup.fun", and nothing else once the document is opened or saved again.

#include "doc_fixture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>

#include "formats/fun/doc_io.h"

namespace glim::test {
namespace {

using platform::WriteStep;

// Interrupts the n-th time a step comes for one file: answers an errno value,
// or, with none, kills the process right there.
class InterruptAt : public platform::WriteStepProbe {
public:
    InterruptAt(std::string file, WriteStep step, int error, int nth = 1)
        : m_file(std::move(file)), m_step(step), m_error(error), m_nth(nth) {}
    int Before(WriteStep step, const fs::path& target) override {
        if (step != m_step || target.filename() != m_file || ++m_seen != m_nth) return 0;
        if (m_error == 0) ::raise(SIGKILL);
        return m_error;
    }

private:
    std::string m_file;
    WriteStep m_step;
    int m_error;
    int m_nth;
    int m_seen = 0;
};

const char* StepName(WriteStep step) {
    switch (step) {
        case WriteStep::Create:
            return "create";
        case WriteStep::Write:
            return "write";
        case WriteStep::Flush:
            return "flush";
        case WriteStep::Rename:
            return "rename";
    }
    return "?";
}

class SaveInterrupt : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        m_doc = NewDoc();
        // Plain text larger than one copy piece (64 KB), so that a copy can be
        // cut off in the middle.
        m_doc->m_bSaveCompressed = false;
        m_doc->m_Settings.m_strMetaDescription = std::string(150000, 'a');
        ASSERT_TRUE(m_doc->OnSave(Path("doc.fun")));
        m_old = ReadBytes(Path("doc.fun"));
        ASSERT_GT(m_old.size(), 100000u);
        m_oldBackup = "an older backup";
        WriteBytes(Path("~backup.fun"), m_oldBackup);
        // The changes of this save.
        m_doc->m_Settings.m_strMetaTitle = "changed";
        m_doc->SetModifiedFlag(true);
    }

    // Hidden temporary files in the document's folder.
    std::vector<std::string> TempFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(m_dir)) {
            const std::string name = e.path().filename().string();
            if (name[0] == '.') out.push_back(name);
        }
        return out;
    }

    // The document is the old one (or the new one when `saved`), the backup
    // is whole: the older backup, or the old document.
    void ExpectDocumentAndBackupWhole(bool saved) {
        const std::string doc = ReadBytes(Path("doc.fun"));
        // (Compared as flags: the texts are too long to show.)
        if (saved) {
            EXPECT_NE(doc.find("\r\nchanged\r\n"), std::string::npos) << "document of " << doc.size() << " bytes";
        } else {
            EXPECT_TRUE(doc == m_old) << "document of " << doc.size() << " bytes";
        }
        const std::string backup = ReadBytes(Path("~backup.fun"));
        EXPECT_TRUE(backup == m_oldBackup || backup == m_old) << "backup of " << backup.size() << " bytes";
    }

    std::unique_ptr<CFunDoc> m_doc;
    std::string m_old;
    std::string m_oldBackup;
};

struct StepCase {
    const char* file;
    WriteStep step;
    int nth;
};

// Every step of both writes of a save: the backup copy (cut off after its
// first piece too) and the document itself.
const StepCase kSteps[] = {
    {"~backup.fun", WriteStep::Create, 1}, {"~backup.fun", WriteStep::Write, 1},  {"~backup.fun", WriteStep::Write, 2},
    {"~backup.fun", WriteStep::Flush, 1},  {"~backup.fun", WriteStep::Rename, 1}, {"doc.fun", WriteStep::Create, 1},
    {"doc.fun", WriteStep::Write, 1},      {"doc.fun", WriteStep::Flush, 1},      {"doc.fun", WriteStep::Rename, 1},
};

TEST_F(SaveInterrupt, AFailedStepKeepsBothFilesAndSaysWhy) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(std::string(c.file) + " " + StepName(c.step) + " #" + std::to_string(c.nth));
        InterruptAt probe(c.file, c.step, ENOSPC, c.nth);
        m_doc->m_pSaveProbe = &probe;
        m_host.ClearRecords();
        EXPECT_FALSE(m_doc->OnSave(Path("doc.fun")));
        EXPECT_TRUE(m_doc->IsModified());
        ExpectDocumentAndBackupWhole(false);
        EXPECT_TRUE(TempFiles().empty()) << TempFiles().front();
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].text,
                  std::string(docmsg::kCouldNotCreate) + " " + Path(c.file) + "\n\nThe disk is full.");
        // Whatever failed, the backup is put back to the older one for the next case.
        WriteBytes(Path("~backup.fun"), m_oldBackup);
    }
    m_doc->m_pSaveProbe = nullptr;
    ASSERT_TRUE(m_doc->OnSave(Path("doc.fun")));
    ExpectDocumentAndBackupWhole(true);
    EXPECT_TRUE(ReadBytes(Path("~backup.fun")) == m_old);
}

TEST_F(SaveInterrupt, TheMessageGivesWhatStoodInTheWay) {
    struct Case {
        int error;
        const char* cause;
    };
    const Case cases[] = {
        {ENOSPC, "The disk is full."},
        {EDQUOT, "The disk is full."},
        {EROFS, "The disk is read-only."},
        // The new file is made in the document's folder first: that is what was refused.
        {EACCES, "The folder is not writable."},
        {EPERM, "The folder is not writable."},
        {EIO, "There was a hardware error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        InterruptAt probe("doc.fun", WriteStep::Create, c.error);
        m_doc->m_pSaveProbe = &probe;
        m_host.ClearRecords();
        EXPECT_FALSE(m_doc->OnSave(Path("doc.fun")));
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].text,
                  std::string(docmsg::kCouldNotCreate) + " " + Path("doc.fun") + "\n\n" + c.cause);
    }
}

TEST_F(SaveInterrupt, AKilledSaveLeavesWholeFilesAndItsLeftoversGoAtTheNextOpenOrSave) {
    bool reopen = true;
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(std::string(c.file) + " " + StepName(c.step) + " #" + std::to_string(c.nth));
        InterruptAt probe(c.file, c.step, 0, c.nth);
        m_doc->m_pSaveProbe = &probe;
        EXPECT_EXIT(m_doc->OnSave(Path("doc.fun")), ::testing::KilledBySignal(SIGKILL), "");
        m_doc->m_pSaveProbe = nullptr;
        ExpectDocumentAndBackupWhole(false);
        // The killed save's temporary file stays until the document is next
        // opened or saved; the two take turns here.
        EXPECT_EQ(TempFiles().size(), c.step == WriteStep::Create ? 0u : 1u);
        if (reopen) {
            auto other = NewDoc();
            ASSERT_TRUE(other->OpenFunFile(Path("doc.fun")));
            EXPECT_EQ(other->m_Settings.m_strMetaTitle, "");
            ExpectDocumentAndBackupWhole(false);
        } else {
            ASSERT_TRUE(m_doc->OnSave(Path("doc.fun")));
            ExpectDocumentAndBackupWhole(true);
            // The next case starts from the old document again.
            WriteBytes(Path("doc.fun"), m_old);
        }
        EXPECT_TRUE(TempFiles().empty()) << TempFiles().front();
        WriteBytes(Path("~backup.fun"), m_oldBackup);
        reopen = !reopen;
    }
}

// Only the document's own leftovers of processes that are gone go at its next open or save:
// another program's temporary files named the same way stay, and so do those of a save still
// running in another process.
TEST_F(SaveInterrupt, OnlyTheDocumentsOwnLeftoversOfGoneProcessesGo) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t running = ::fork();
    if (running == 0) {
        // Runs until the test closes its end of the pipe.
        ::close(fds[1]);
        char c;
        while (::read(fds[0], &c, 1) > 0) {
        }
        ::_exit(0);
    }
    ASSERT_GT(running, 0);
    ::close(fds[0]);
    const auto temp = [](const std::string& target, pid_t pid) {
        return "." + target + "." + std::to_string(pid) + ".abcdefghij.tmp";
    };
    std::vector<std::string> stay = {temp("notes.txt", gone), temp("doc.fun.bak", gone), temp("other.fun", gone),
                                     temp("doc.fun", running), temp("~backup.fun", running)};
    std::vector<std::string> go = {temp("doc.fun", gone), temp("~backup.fun", gone)};
    std::sort(stay.begin(), stay.end());
    for (const bool reopen : {true, false}) {
        SCOPED_TRACE(reopen ? "open" : "save");
        for (const auto* names : {&stay, &go})
            for (const std::string& name : *names) WriteBytes(Path(name), "left behind");
        if (reopen) {
            auto other = NewDoc();
            ASSERT_TRUE(other->OpenFunFile(Path("doc.fun")));
        } else {
            ASSERT_TRUE(m_doc->OnSave(Path("doc.fun")));
        }
        std::vector<std::string> left = TempFiles();
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, stay);
    }
    ::close(fds[1]);
    ::waitpid(running, nullptr, 0);
}

// The new text streams into the file as it is made, after the backup: a text
// that cannot be made, or a compressed write cut off, still leaves the old
// document, a whole backup and no temporary file.
TEST_F(SaveInterrupt, TheStreamedTextFailingLeavesTheOldDocument) {
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "plain");
        m_doc->m_bSaveCompressed = compress;
        // An object that cannot write itself.
        m_doc->GetScene(0)->m_nValid = 0;
        m_host.ClearRecords();
        EXPECT_FALSE(m_doc->OnSave(Path("doc.fun")));
        m_doc->GetScene(0)->m_nValid = 1;
        EXPECT_TRUE(m_doc->IsModified());
        ExpectDocumentAndBackupWhole(false);
        EXPECT_TRUE(TempFiles().empty()) << TempFiles().front();
        ASSERT_FALSE(m_host.Messages().empty());
        EXPECT_EQ(m_host.Messages().back().text, docmsg::SaveTextFailedMessage());

        InterruptAt probe("doc.fun", WriteStep::Write, ENOSPC);
        m_doc->m_pSaveProbe = &probe;
        m_host.ClearRecords();
        EXPECT_FALSE(m_doc->OnSave(Path("doc.fun")));
        m_doc->m_pSaveProbe = nullptr;
        ExpectDocumentAndBackupWhole(false);
        EXPECT_TRUE(TempFiles().empty()) << TempFiles().front();
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].text,
                  std::string(docmsg::kCouldNotCreate) + " " + Path("doc.fun") + "\n\nThe disk is full.");
        WriteBytes(Path("~backup.fun"), m_oldBackup);
    }
}

// A disk that fills up while the old document is copied to the backup: the
// older backup stays, and nothing of the save remains.
TEST_F(SaveInterrupt, AFullDiskNeverTruncatesTheBackup) {
    // The child may write files of at most 80 KB, as a disk with that much
    // room left; it reports the save's result as its exit code.
    const std::string path = Path("doc.fun");
    auto saveOnAlmostFullDisk = [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 80000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = m_doc->OnSave(path);
        const bool toldWhy =
            !m_host.Messages().empty() && m_host.Messages().back().text.find("The disk is full.") != std::string::npos;
        ::_exit(saved ? 0 : toldWhy ? 3 : 4);
    };
    EXPECT_EXIT(saveOnAlmostFullDisk(), ::testing::ExitedWithCode(3), "");
    ExpectDocumentAndBackupWhole(false);
    EXPECT_TRUE(ReadBytes(Path("~backup.fun")) == m_oldBackup);
    EXPECT_TRUE(TempFiles().empty()) << TempFiles().front();
}

}  // namespace
}  // namespace glim::test
