/*
 * Turns each sub-folder of a skin root into one style record and copies the active-content script
 * next to a web page. Loading goes from the document's method, which picks the root and shows
 * errors through the host, to the folder scan, and from there to small readers that sort each file
 * by its name. A style starts with its default values, and the files found in the folder overwrite
 * or extend them. File system queries use error codes, so a failed query counts as "no" and does
 * not throw.
 */
#include "document/media_resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"

namespace glim {

namespace fs = std::filesystem;

namespace {

bool IsImageFile(const fs::path& p) {
    std::string ext = p.extension().string();
    // The extension is lowered first, so "Back.PNG" counts as an image. The parameter is unsigned
    // char because tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".gif" || ext == ".jpg" || ext == ".png";
}

// The lines of a text file without their line-break characters; false when it cannot be opened.
bool ReadLines(const fs::path& path, std::vector<std::string>& lines) {
    // Binary mode leaves CR characters in place on every platform, so they are removed by hand
    // below.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        lines.push_back(std::move(line));
    }
    return true;
}

// "info.txt": a key line followed by the line of its decimal value.
void ReadInfo(const std::vector<std::string>& lines, CMediaPlayerStyle& style) {
    const std::pair<const char*, int CMediaPlayerStyle::*> keys[] = {
        {"minw", &CMediaPlayerStyle::minWidth},
        {"maxw", &CMediaPlayerStyle::maxWidth},
        {"minh", &CMediaPlayerStyle::minHeight},
        {"maxh", &CMediaPlayerStyle::maxHeight},
        {"cshadow", &CMediaPlayerStyle::shadowColour},
        {"audvid", &CMediaPlayerStyle::audioVideo},
        {"fd", &CMediaPlayerStyle::fd},
        {"pl", &CMediaPlayerStyle::pl},
        {"drag", &CMediaPlayerStyle::drag},
        {"colors", &CMediaPlayerStyle::colours},
        {"argb", &CMediaPlayerStyle::argb},
    };
    // The bound i + 1 keeps a value line available, so a key on the last line is ignored. With
    // "minw", "120", "maxw", "500" the pass at i = 0 stores 120 and the next pass starts at i = 2.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        for (const auto& [key, field] : keys) {
            if (lines[i] != key) continue;
            // Text that does not start with a number gives 0, which replaces the field's default.
            style.*field = static_cast<int>(std::strtol(lines[i + 1].c_str(), nullptr, 10));
            if (field == &CMediaPlayerStyle::minWidth) style.hasLimits = true;
            // Steps over the value line so that it is not itself tested as a key.
            ++i;
            break;
        }
    }
}

std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const std::string& name : platform::FolderEntryNames(folder)) out.push_back(folder / name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<CMediaPlayerStyle> LoadMediaPlayerStyles(const fs::path& skinRoot,
                                                     const std::function<void(const std::string&)>& report) {
    std::vector<CMediaPlayerStyle> styles;
    std::error_code ec;
    for (const fs::path& skin : SortedEntries(skinRoot)) {
        if (!fs::is_directory(skin, ec)) continue;
        // This reference holds only until the next emplace_back, so it must not be kept beyond
        // this pass. A folder with none of the known files still yields a style, with defaults and
        // its name.
        CMediaPlayerStyle& style = styles.emplace_back();
        style.name = skin.filename().string();
        for (const fs::path& file : SortedEntries(skin)) {
            if (fs::is_directory(file, ec)) continue;
            const std::string name = file.filename().string();
            const bool text = name == "name.txt" || name == "load.as" || name == "info.txt";
            if (!text) {
                if (IsImageFile(file)) style.images.push_back(file.string());
                continue;
            }
            std::vector<std::string> lines;
            if (!ReadLines(file, lines)) {
                if (report) report(std::string(resmsg::kCannotOpen) + " " + file.string());
                continue;
            }
            if (name == "name.txt") {
                style.displayName = lines.empty() ? "" : lines[0].substr(0, 2560);
            } else if (name == "load.as") {
                for (const std::string& line : lines) {
                    // The break is put before a line once the script has text, so none follows the
                    // last line: "a", "b" become "a", CR LF, "b".
                    if (!style.loaderScript.empty()) style.loaderScript += "\r\n";
                    style.loaderScript += line;
                }
            } else {
                ReadInfo(lines, style);
            }
        }
    }
    return styles;
}

fs::path MediaPlayerSkinRoot() { return platform::ProgramDataFolder() / "Bin" / "media player"; }

// The result points into the given list and dangles once that list is reloaded or resized.
const CMediaPlayerStyle* FindMediaPlayerStyle(const std::vector<CMediaPlayerStyle>& styles, const std::string& name) {
    auto it = std::find_if(styles.begin(), styles.end(), [&](const CMediaPlayerStyle& s) { return s.name == name; });
    return it == styles.end() ? nullptr : &*it;
}

bool CopyActiveContentScript(const fs::path& programFolder, const fs::path& folder) {
    const fs::path source = programFolder / "IE ActiveX Fix" / "AC_RunActiveContent.js";
    std::error_code ec;
    if (!fs::exists(source, ec)) return false;
    return fs::copy_file(source, folder / "AC_RunActiveContent.js", fs::copy_options::overwrite_existing, ec);
}

void CFunDoc::LoadMediaPlayerSkins(const app::CFunApp* app) {
    // The application's program folder takes precedence; without an application, or with its
    // folder unset, the data folder's root serves.
    const fs::path root = app && !app->m_strProgramFolder.empty()
                              ? fs::path(app->m_strProgramFolder) / "Bin" / "media player"
                              : MediaPlayerSkinRoot();
    m_MediaPlayerStyles =
        LoadMediaPlayerStyles(root, [](const std::string& message) { platform::GetHost().Error(message); });
}

}  // namespace glim
