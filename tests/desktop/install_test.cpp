// The program as the desktop knows it once installed: `cmake --install` of the build into a
// folder of the test's own puts the menu entry, the documents' type and the icon there, the entry
// passes desktop-file-validate, and with that folder among the desktop's data folders xdg-mime
// names saved documents by the type the entry opens, and the entry as the one that opens it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/system/process.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

constexpr const char* kDocumentType = "application/x-glimmerstride";

class InstallTest : public DocTest {
protected:
    // Runs a program with the desktop's data folders pointed at the install; its output, trimmed.
    std::string Run(const std::vector<std::string>& argv, int& exitCode) {
        const fs::path out = m_dir / "output.txt";
        const std::vector<std::string> environment = {
            "XDG_DATA_DIRS=" + (m_dir / "prefix" / "share").string() + ":/usr/share",
            "XDG_DATA_HOME=" + (m_dir / "user-data").string(), "XDG_CONFIG_HOME=" + (m_dir / "user-config").string(),
            // No desktop of the test machine answers in xdg-mime's place.
            "XDG_CURRENT_DESKTOP=X-Generic",
            "KDE_FULL_SESSION=", "GNOME_DESKTOP_SESSION_ID=", "DESKTOP_SESSION=", "DISPLAY=", "WAYLAND_DISPLAY="};
        std::string error;
        exitCode = -1;
        platform::ProcessLimits limits;
        limits.time = std::chrono::minutes(2);
        limits.watchedFile = out.string();
        limits.watchedBytes = 1 << 20;
        const platform::RunOutcome outcome =
            platform::RunProcessWithin(argv, environment, limits, out.string(), exitCode, error);
        EXPECT_EQ(outcome, platform::RunOutcome::Ended) << argv[0] << ": " << error;
        std::string text = ReadBytes(out);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        return text;
    }
    std::string Run(const std::vector<std::string>& argv) {
        int exitCode = -1;
        std::string text = Run(argv, exitCode);
        EXPECT_EQ(exitCode, 0) << argv[0] << " failed: " << text;
        return text;
    }
    fs::path Share() const { return m_dir / "prefix" / "share"; }
};

// A PNG's width and height from its header.
std::pair<int, int> PngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return static_cast<int>(v);
    };
    return {word(16), word(20)};
}

TEST_F(InstallTest, MenuEntryValidatesAndSavedDocumentsAreOfTheTypeItOpens) {
    const fs::path prefix = m_dir / "prefix";
    int code = -1;
    const std::string installed = Run(
        {GLIM_CMAKE_COMMAND, "--install", GLIM_BUILD_DIR, "--prefix", prefix.string(), "--component", "desktop"}, code);
    ASSERT_EQ(code, 0) << installed;

    // The entry starts the installed program with the file it is given.
    const fs::path entry = Share() / "applications" / "glimmerstride.desktop";
    const std::string entryText = ReadBytes(entry);
    ASSERT_FALSE(entryText.empty()) << "no menu entry at " << entry;
    EXPECT_NE(entryText.find("\nExec=" + (prefix / "bin" / GLIM_PROGRAM_NAME).string() + " %f\n"), std::string::npos)
        << entryText;
    EXPECT_NE(entryText.find("\nIcon=glimmerstride\n"), std::string::npos) << entryText;
    EXPECT_NE(entryText.find(std::string("\nMimeType=") + kDocumentType + ";\n"), std::string::npos) << entryText;
    // desktop-file-validate speaks only of what is wrong or doubtful: no word from it at all.
    EXPECT_EQ(Run({"desktop-file-validate", entry.string()}), "");

    // The icon at every size of the hicolor theme, the pictures the window shows, and a scalable one.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::string png = ReadBytes(Share() / "icons" / "hicolor" / name / "apps" / "glimmerstride.png");
        EXPECT_EQ(PngSize(png), std::make_pair(size, size)) << name;
        EXPECT_EQ(png, ReadBytes(fs::path(GLIM_TEST_ENV_DATA_DIR) / "Icons" /
                                 ("glimmerstride-" + std::to_string(size) + ".png")))
            << name << " is not the window's icon";
    }
    EXPECT_NE(ReadBytes(Share() / "icons" / "hicolor" / "scalable" / "apps" / "glimmerstride.svg").find("<svg"),
              std::string::npos);

    // As the README says: the desktop's databases made for the install.
    Run({"update-mime-database", (Share() / "mime").string()});
    Run({"update-desktop-database", (Share() / "applications").string()});

    // Saved documents, compressed (as the program saves by default) and plain, under the
    // program's extension; and the same bytes under names that say nothing.
    auto doc = NewDoc();
    doc->m_bSaveCompressed = true;
    ASSERT_TRUE(doc->OnSave(Path("Saved Movie.fun")));
    doc->m_bSaveCompressed = false;
    ASSERT_TRUE(doc->OnSave(Path("plain.fun")));
    ASSERT_EQ(ReadBytes(m_dir / "plain.fun").compare(0, 3, "$v$"), 0);
    ASSERT_NE(ReadBytes(m_dir / "Saved Movie.fun").compare(0, 3, "$v$"), 0) << "the compressed save is plain";
    fs::copy_file(m_dir / "plain.fun", m_dir / "plain-without-extension");
    fs::copy_file(m_dir / "Saved Movie.fun", m_dir / "packed-without-extension");

    struct Case {
        const char* file;
        const char* type;
    };
    // A compressed document is told by its name alone: its first bytes are every gzip file's.
    const Case cases[] = {{"Saved Movie.fun", kDocumentType},
                          {"plain.fun", kDocumentType},
                          {"plain-without-extension", kDocumentType},
                          {"packed-without-extension", "application/gzip"}};
    for (const Case& c : cases) EXPECT_EQ(Run({"xdg-mime", "query", "filetype", Path(c.file)}), c.type) << c.file;
    EXPECT_EQ(Run({"xdg-mime", "query", "default", kDocumentType}), "glimmerstride.desktop");
}

}  // namespace
}  // namespace glim::test
