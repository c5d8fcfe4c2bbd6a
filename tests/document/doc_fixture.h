#pragma once
// A document under a scripted host, in a temporary folder of its own.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "formats/fun/fun_writer.h"
#include "kinds/text/letter_splitter.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"
#include "support/wav_file.h"

namespace glim::test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

// A w x h picture of one colour (COLORREF) with the kind its extension names:
// PNG, JPEG or BMP; a BMP for any other name (pictures are known by content).
inline bool WritePicture(const fs::path& path, int w, int h, ColorRef colour = 0x0000FF) {
    RasterCanvas canvas;
    if (!canvas.Create(w, h)) return false;
    canvas.Fill(colour);
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".png") return WriteCanvasPng(canvas, path.string());
    if (ext == ".jpg") return WriteCanvasJpeg(canvas, path.string(), 95);
    return WriteCanvasBmp(canvas, path.string());
}

// Points a folder variable of the program somewhere else for a test.
class EnvOverride {
public:
    EnvOverride(const char* name, const fs::path& folder) : m_name(name) {
        if (const char* v = std::getenv(name)) m_previous = v;
        setenv(name, folder.c_str(), 1);
    }
    ~EnvOverride() {
        if (m_previous)
            setenv(m_name, m_previous->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

// The program's data folder ("Bin" and the components document).
class DataFolderOverride : public EnvOverride {
public:
    explicit DataFolderOverride(const fs::path& folder) : EnvOverride("GLIM_DATA_DIR", folder) {}
};

// The per-user cache folder (bug report, trace log), private to one test.
class CacheFolderOverride : public EnvOverride {
public:
    explicit CacheFolderOverride(const fs::path& folder) : EnvOverride("XDG_CACHE_HOME", folder) {}
};

// The text a save of the document writes, as it stands, without a file; false when the
// writers fail.
inline bool DocumentText(CFunDoc& doc, std::string& text) {
    FunWriter out(doc);
    if (!doc.WriteTo(out)) return false;
    text = out.TakeText();
    return true;
}

class DocTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        m_dir = platform::CreateUniqueTempFile("doc-", "", ec);
        ASSERT_FALSE(m_dir.empty());
        fs::remove(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // A new document as the first document of a run, then the set-up.
    std::unique_ptr<CFunDoc> NewDoc() {
        auto doc = std::make_unique<CFunDoc>();
        EXPECT_TRUE(doc->OnNewDocument());
        doc->SetUpDocument();
        return doc;
    }

    static CKeyFrame* AddFrame(CFunDoc& doc, int tweens) {
        CKeyFrame* kf = doc.AppendNewKeyFrame();
        kf->m_nTweens = tweens;
        return kf;
    }

    // Saves a new document of two key frames (the second with 2 tweens) under name.
    void SaveTwoFrameDocument(const std::string& name) {
        auto doc = NewDoc();
        AddFrame(*doc, 2);
        ASSERT_TRUE(doc->OnSave(Path(name)));
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    // A DejaVu Sans font of the main movie with the glyphs of `letters`.
    static CShapeFont* AddFontWithLetters(CFunDoc& doc, const std::string& letters) {
        CFunMovie& movie = *doc.GetMainMovie();
        auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
        CShapeFont* f = font.get();
        movie.AddShapeFont(std::move(font));
        SplitTextIntoLetters(movie, *f, letters);
        return f;
    }

    // A PCM WAV file of 200 16-bit mono samples at 11,025 Hz.
    std::string Wav(const std::string& name) {
        const std::string path = Path(name);
        WriteWavFile(path);
        return path;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : m_host.Messages()) out.push_back(m.text);
        return out;
    }

    platform::ScriptedHost m_host;
    platform::HostGuard m_guard{m_host};
    fs::path m_dir;
};

}  // namespace glim::test
