// Writes the transition examples movie "transition_explorer.swf" into the given folder (the
// program's "Bin" folder): a 600 x 360 slide show of the components document that shows every
// transition of "transition_id_table.txt" in the table's order, each bringing in the next of two
// pictures and captioned with its name. The show loops and has its navigation bar, so the user can
// step to a transition or let them play.
//
//   gen_transex <folder>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "formats/image/image_file.h"
#include "kinds/component/slide_show.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace {

namespace fs = std::filesystem;
using namespace glim;

constexpr int kWidth = 600, kHeight = 360;

// The table's lines: a hex code, blanks, the transition's name.
std::vector<std::pair<std::string, std::string>> ReadTransitions(const fs::path& path) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t gap = line.find_first_of(" \t");
        if (line.rfind("0x", 0) != 0 || gap == std::string::npos) continue;
        const std::size_t name = line.find_first_not_of(" \t", gap);
        if (name == std::string::npos) continue;
        rows.emplace_back(line.substr(0, gap), line.substr(name));
    }
    return rows;
}

// A picture of a sky over hills in two palettes, so that each transition shows one picture
// giving way to a clearly different one.
Bitmap32 Landscape(bool evening) {
    Bitmap32 p;
    p.Create(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double t = static_cast<double>(y) / kHeight;
            int r, g, b;
            if (evening) {
                r = static_cast<int>(250 - 60 * t), g = static_cast<int>(140 - 90 * t), b = static_cast<int>(60 + 60 * t);
            } else {
                r = static_cast<int>(90 + 100 * t), g = static_cast<int>(160 + 70 * t), b = 250;
            }
            // The sun (or moon) and two hills.
            const double sx = x - (evening ? 420.0 : 150.0), sy = y - 90.0;
            if (sx * sx + sy * sy < 45.0 * 45.0) r = 255, g = evening ? 220 : 245, b = evening ? 120 : 200;
            const double hill1 = 250 + 40 * std::sin(x / 70.0), hill2 = 290 + 25 * std::sin(x / 45.0 + 1.0);
            if (y > hill1) r = evening ? 90 : 60, g = evening ? 60 : 150, b = evening ? 70 : 60;
            if (y > hill2) r = evening ? 50 : 30, g = evening ? 35 : 110, b = evening ? 45 : 40;
            p.pixels[static_cast<std::size_t>(y) * kWidth + x] =
                (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
        }
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_transex <folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // The components document lies in this folder: the slide show's library clip comes from it.
    setenv("GLIM_DATA_DIR", folder.parent_path().c_str(), 1);
    const auto transitions = ReadTransitions(folder / "transition_id_table.txt");
    if (transitions.empty()) {
        std::fprintf(stderr, "gen_transex: no transitions in %s\n", (folder / "transition_id_table.txt").c_str());
        return 1;
    }

    std::error_code ec;
    const fs::path scratch = fs::temp_directory_path() / ("gen_transex-" + std::to_string(getpid()));
    fs::create_directories(scratch, ec);
    const std::string pictures[2] = {(scratch / "day.png").string(), (scratch / "evening.png").string()};
    std::string error;
    if (!WritePng(Landscape(false), pictures[0], &error) || !WritePng(Landscape(true), pictures[1], &error)) {
        std::fprintf(stderr, "gen_transex: %s\n", error.c_str());
        return 1;
    }

    int rc = 0;
    {
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        CFunDoc doc;
        if (!doc.OnNewDocument()) {
            std::fprintf(stderr, "gen_transex: can't make a document\n");
            return 1;
        }
        doc.SetUpDocument();
        doc.m_Settings.m_nMovieWidth = kWidth;
        doc.m_Settings.m_nMovieHeight = kHeight;

        auto owned = std::make_unique<CShapeSlideShow>("examples");
        CShapeSlideShow* show = owned.get();
        doc.GetMainMovie()->AddShapeParent(std::move(owned));
        show->SetConverted(doc, true);
        if (!show->IsConverted()) {
            std::fprintf(stderr, "gen_transex: the slide show's library clip is missing (vq8.fun)\n");
            return 1;
        }
        show->m_bLoop = 1;
        show->m_bNavigation = 1;
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            auto slide = std::make_unique<CSlidePage>();
            slide->m_strImageFile = pictures[i % 2];
            slide->m_strTransition = transitions[i].first;
            slide->m_nTransitionDuration = 1;  // two seconds of transition
            slide->m_nSlideDuration = 4;
            slide->m_nCropScale = 0;
            auto caption = std::make_unique<CTextOverlayItem>();
            caption->m_strText = transitions[i].second;
            slide->AddOverlay(std::move(caption));
            show->AddSlide(std::move(slide));
        }
        auto state = std::make_unique<CSlideShowByFrame>(show);
        const PointI o = doc.GetStageOffset();
        state->SetPosition({static_cast<float>(o.x), static_cast<float>(o.y)});
        state->SetWidth(kWidth);
        state->SetHeight(kHeight);
        std::unique_ptr<ShapeByFrame> placed(std::move(state));
        doc.GetKeyFrame(0)->AddShapeNoUndo(placed, &doc);

        const fs::path out = folder / "transition_explorer.swf";
        if (!doc.ExportSwfMovie(out.string(), true, true)) {
            std::fprintf(stderr, "gen_transex: the movie was not written\n");
            for (const auto& m : host.Messages()) std::fprintf(stderr, "  %s\n", m.text.c_str());
            rc = 1;
        }
    }
    fs::remove_all(scratch, ec);
    return rc;
}
