/*
 * Turns file paths, list rows and sizes into the values the import dialogs show, and carries the
 * background image settings through their dialog into the document. BackgroundImageCommand is the
 * one function here that changes the document: it copies the settings shifted into view
 * coordinates, lets the callback edit that copy, and hands the result back with the same shift.
 * The choice structs hold plain values, so a cancelled dialog leaves the stored image settings
 * alone.
 */
#include "document/vector_import_choices.h"

#include <algorithm>
#include <cctype>

#include "document/doc_frame.h"
#include "document/fun_doc.h"
#include "model/movie/movie_context.h"

namespace glim {

bool IsPreviewImagePath(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    // The path must end in a dot and three characters: a.png has size 5 and its dot at 1, which
    // leaves 4, while a.jpeg leaves 5 and fails here.
    if (dot == std::string::npos || path.size() - dot != 4) return false;
    std::string ext = path.substr(dot + 1);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // where its behaviour is undefined.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* known : {"bmp", "jpg", "png", "gif", "tif", "pcx"})
        if (ext == known) return true;
    return false;
}

std::string ImportFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

const std::array<const char*, 4>& PointReductionRows() {
    static const std::array<const char*, 4> rows = {"None", "2 to 1", "4 to 1", "9 to 1"};
    return rows;
}

const std::array<const char*, 6>& PointReductionHint() {
    static const std::array<const char*, 6> lines = {
        "Helpful Hint: If the point density is unsatisfactory", "or the image is distorted, Edit Undo and import",
        "again with a different point reduction ratio.",        "If you get a message saying that no vector drawing",
        "commands were encountered, the clipart is most",       "likely bitmap not vector based."};
    return lines;
}

const std::array<FlvSizeChoice::Row, 6>& FlvSizeChoice::Rows() {
    static const std::array<Row, 6> rows = {{{"128 x 96", 128, 96},
                                             {"160 x 120", 160, 120},
                                             {"176 x 144", 176, 144},
                                             {"320 x 240", 320, 240},
                                             {"352 x 288", 352, 288},
                                             {"Other...", 0, 0}}};
    return rows;
}

void FlvSizeChoice::Choose(int row) {
    if (row < 0 || row > kOther) return;
    choice = row;
    // The size in the table row of kOther is 0 x 0, so returning here keeps it from replacing the
    // current width and height.
    if (row == kOther) return;
    width = Rows()[row].width;
    height = Rows()[row].height;
}

std::string FlvSizeChoice::OtherText() const {
    if (!OtherEnabled()) return {};
    return std::to_string(width) + " x " + std::to_string(height);
}

bool FlvSizeChoice::SetCustom(int w, int h) {
    const auto fits = [](int v) { return v >= kCustomSizeMin && v <= kCustomSizeMax; };
    // Both sides are tested before either is stored, so 1 x 500 changes neither.
    if (!fits(w) || !fits(h)) return false;
    width = w;
    height = h;
    return true;
}

void FlvFileChoice::TakeBrowsed(const std::string& path) {
    // The folder is taken before the extension is looked at, so browsing to a file of another type
    // still moves videoFolder.
    videoFolder = ImportFolderOf(path);
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "flv") fileName = name;
}

BackgroundImageChoice BackgroundImageChoice::Of(const CFunDoc& doc, int dx, int dy) {
    const DocSettings& s = doc.m_Settings;
    BackgroundImageChoice c;
    c.path = s.m_strBackgroundImage;
    c.dx = dx;
    c.dy = dy;
    // The shift applies only to a set image: with dx 10 and dy 20, a stored position of 5, 5 shows
    // as 15, 26.
    if (!c.path.empty()) {
        c.left = s.m_nBackgroundImageX + dx;
        c.top = s.m_nBackgroundImageY + dy + 1;
    }
    c.quality = std::to_string(s.m_nBackgroundJpegQuality);
    return c;
}

std::string BackgroundImageChoice::KeptPath(const CFunDoc& doc, const std::string& browsed) {
    const std::string relative = doc.MakeRelativePath(browsed);
    return relative.empty() ? browsed : relative;
}

// Relies on dx and dy as Of set them. With both 0, a 320 x 200 picture gets left 318 / 2 - 15 =
// 144 and top 206 / 2 + 1 = 104.
void BackgroundImageChoice::Centre(const std::string& kept, int imageWidth, int imageHeight) {
    path = kept;
    // The default stage's client area, less the workspace's left margin; halves truncate toward 0.
    left = (638 - imageWidth) / 2 - 15 + dx;
    top = (406 - imageHeight) / 2 + dy + 1;
}

void BackgroundImageChoice::Clear() {
    path.clear();
    left = 0;
    top = 0;
}

const std::array<const char*, 16>& BackgroundImageChoice::QualityRows() {
    static const std::array<const char*, 16> rows = {"20", "25", "30", "35", "40", "45", "50", "55",
                                                     "60", "65", "70", "75", "80", "85", "90", "95"};
    return rows;
}

bool BackgroundImageCommand(CFunDoc& doc, const std::function<bool(BackgroundImageChoice&)>& ask) {
    if (doc.Frame().IsPlaying() || doc.Frame().IsBusy() || !ask) return false;
    doc.Frame().EndEditsDiscardingFrameUndo(true, true);
    const PointI origin = doc.Frame().GetStageOriginView().offset;
    BackgroundImageChoice choice = BackgroundImageChoice::Of(doc, origin.x, origin.y);
    if (!ask(choice)) return false;
    // The shift goes back with the position, so that the document can return to stage pixels.
    doc.ApplyBackgroundImageChoice(choice.path, choice.left, choice.top, choice.quality, choice.dx, choice.dy);
    return true;
}

}  // namespace glim
