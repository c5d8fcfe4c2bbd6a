// Writes the components document "vq8.fun" into the given folder, unpacked: one library clip per
// Flash 8 component, named by its linkage name. Each clip's first key frame shows the control as the
// editor draws it (its face in its default size) and holds the init script that defines the
// control classes ("vcomponents.as", "vq8_controls.as" of the same folder) and registers the
// clip's class.
//
//   gen_vq8 <folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "actions/action.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "formats/fun/doc_io.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace glim;

struct LibraryClip {
    const char* linkage;
    const char* className;
    float width, height;
    ColorRef face;    // COLORREF of the drawn face
    ColorRef border;  // COLORREF of its outline
};

// The clips and the look they are drawn with: the Flash 8 default colours of the components. The
// slide show and the media player draw themselves whole at any size, so they have no face (a
// face of a fixed size would stand out of a smaller one).
constexpr LibraryClip kClips[] = {
    {"VQ8_Button", "VQ8Button", 100, 22, 0xE6D8B8, 0x9E876D},
    {"VQ8_ComboBox", "VQ8ComboBox", 100, 22, 0xFFFBF0, 0x9E876D},
    {"VQ8_ContentPane", "VQ8ContentPane", 200, 150, 0xFFFCF0, 0x9E876D},
    {"VQ8_Slider", "VQ8Slider", 100, 19, 0xE6D8B8, 0x9E876D},
    {"VQ8_SlideShow", "VQ8SlideShow", 0, 0, 0, 0},
    {"VQ8_MediaPlayer", "VQ8MediaPlayer", 0, 0, 0, 0},
};

bool ReadText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Script lines end in carriage return and line feed.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A filled rectangle with its corner at (0, 0) in key frame 0 of the clip.
void DrawFace(CFunDoc& doc, CFunMovie& movie, const LibraryClip& clip) {
    auto parent = std::make_unique<NSidedShape>("face", 1);
    parent->m_nLevel = movie.GetShapeParentCount();
    CShapeParent* p = parent.get();
    movie.AddShapeParent(std::move(parent));
    auto s = std::make_unique<NSidedByFrame>(p, clip.face, 1, clip.border, 1);
    for (PointF q : {PointF{0, 0}, PointF{clip.width, 0}, PointF{clip.width, clip.height}, PointF{0, clip.height}})
        s->AddLineVertexAt(q.x, q.y, 0);
    std::unique_ptr<ShapeByFrame> state(std::move(s));
    movie.GetKeyFrame(0)->AddShapeNoUndo(state, &doc);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_vq8 <folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::string controls6, controls8;
    if (!ReadText(folder / "vcomponents.as", controls6) || !ReadText(folder / "vq8_controls.as", controls8)) {
        std::fprintf(stderr, "gen_vq8: can't read the control scripts in %s\n", folder.c_str());
        return 1;
    }
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    if (!doc.OnNewDocument()) {
        std::fprintf(stderr, "gen_vq8: can't make a document\n");
        return 1;
    }
    for (const LibraryClip& clip : kClips) {
        MovieEntry& entry = doc.AddMovieClip(MakeMovie());
        CFunMovie& movie = *entry.Movie();
        movie.SetDocument(&doc);
        movie.m_bMainMovie = 0;
        movie.m_LinkageName = clip.linkage;
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        kf->m_nTweens = 0;
        movie.AddKeyFrame(std::move(kf));
        if (clip.width > 0) DrawFace(doc, movie, clip);
        auto script = MakeAction(ActionClass::ActionScripting);
        script->SetText(WithCrLf("#initclip\n" + controls6 + "\n" + controls8 + "\nObject.registerClass(\"" +
                                 clip.linkage + "\", " + clip.className + ");\n#endinitclip\n"));
        movie.GetKeyFrame(0)->AddAction(std::move(script));
    }
    // The document brings its clips only: a document that loads it gains no frame.
    CFunMovie& main = *doc.GetMainMovie();
    while (main.GetKeyFrameCount() > 0) main.RemoveKeyFrame(main.GetKeyFrame(0));
    const fs::path target = folder / "vq8.fun";
    if (!doc.OnSaveDocument(target.string())) {
        std::fprintf(stderr, "gen_vq8: can't write %s\n", target.c_str());
        for (const auto& m : host.Messages()) std::fprintf(stderr, "  %s\n", m.text.c_str());
        return 1;
    }
    // Saving keeps the previous file beside it, which the program folder does not want.
    std::error_code ec;
    fs::remove(folder / "~backup.fun", ec);
    // The program reads this document for every new and opened document. Its scripts, the same
    // controls in every clip, barely pack: unpacking them cost more than the rest of reading the
    // document, so the file keeps its text unpacked (a document reads the same either way).
    std::string text;
    if (LoadDocumentText(target.string(), text) != DocLoadError::None) {
        std::fprintf(stderr, "gen_vq8: can't read back %s\n", target.c_str());
        return 1;
    }
    std::ofstream plain(target, std::ios::binary | std::ios::trunc);
    if (!(plain << text) || !plain.flush()) {
        std::fprintf(stderr, "gen_vq8: can't write %s\n", target.c_str());
        return 1;
    }
    return 0;
}
