/*
 * Turns a font request into a sized FreeType face in two remembered steps: family, bold and italic
 * give a file path through fontconfig, and the path gives an open face. Both maps, and the size
 * last set on a face, are shared state, so the functions that reach them from outside go through a
 * FontLock. Failures are remembered like successes.
 */
#include "render/text/font_cache.h"

#include "render/text/font_library.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace glim {

namespace {

// One for the process: fontconfig's search and FreeType's faces are costly to
// make, and every canvas draws with the same few.
class FontCache {
public:
    static FontCache& Get() {
        static FontCache cache;
        return cache;
    }

    std::mutex& Mutex() { return m_Mutex; }

    // Needs the mutex held, since it reads and writes m_Files. An empty path is stored too, so a
    // face without a match is searched for only once.
    std::string FindFile(const std::string& face, bool bold, bool italic) {
        auto key = std::make_tuple(face, bold, italic);
        auto it = m_Files.find(key);
        if (it != m_Files.end()) return it->second;
        std::string path;
        if (FcConfig* config = ProgramFontConfig()) {
            const FontLibrary& fc = *FontFunctions();
            FcPattern* pat = fc.FcPatternCreate();
            fc.FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
            fc.FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            fc.FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
            fc.FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
            // Both substitutions must come before the match, which expects a pattern with the
            // configured aliases and defaults filled in.
            fc.FcConfigSubstitute(config, pat, FcMatchPattern);
            fc.FcDefaultSubstitute(pat);
            FcResult result;
            FcPattern* match = fc.FcFontMatch(config, pat, &result);
            if (match) {
                FcChar8* file = nullptr;
                // The string belongs to the match pattern, so it is copied into path before the
                // pattern is destroyed.
                if (fc.FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                    path = reinterpret_cast<const char*>(file);
                fc.FcPatternDestroy(match);
            }
            fc.FcPatternDestroy(pat);
        }
        m_Files[key] = path;
        return path;
    }

    // The face for a font, sized; null when none can be loaded. Call under Mutex().
    FT_Face Face(const FontRequest& font) {
        const FontLibrary* ft = FontFunctions();
        if (!ft) return nullptr;
        if (!m_Library && ft->FT_Init_FreeType(&m_Library) != 0) {
            m_Library = nullptr;
            return nullptr;
        }
        std::string path = FindFile(font.face, font.bold, font.italic);
        if (path.empty()) return nullptr;
        FT_Face face = nullptr;
        auto it = m_Faces.find(path);
        if (it != m_Faces.end()) {
            face = it->second;
        } else {
            if (ft->FT_New_Face(m_Library, path.c_str(), 0, &face) != 0) face = nullptr;
            // Keyed by path, so requests that resolve to the same file share one face. A null face
            // is kept and the file is not opened again.
            m_Faces[path] = face;
        }
        if (!face) return nullptr;
        const int px = std::clamp(font.pixelHeight, 1, 2048);
        // Set on each call because another request may have resized the shared face. Width 0 means
        // same as the height; a pixelHeight of 0 arrives here as 1, and 5000 as 2048.
        if (ft->FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0) return nullptr;
        return face;
    }

private:
    FontCache() = default;
    ~FontCache() {
        // Faces and the library were made only with the functions loaded.
        const FontLibrary* ft = FontFunctions();
        if (!ft) return;
        for (auto& [path, face] : m_Faces)
            if (face) ft->FT_Done_Face(face);
        // Goes last: it would free any faces still open, and the loop above would then release
        // them twice.
        if (m_Library) ft->FT_Done_FreeType(m_Library);
    }

    std::mutex m_Mutex;
    FT_Library m_Library = nullptr;
    std::map<std::tuple<std::string, bool, bool>, std::string> m_Files;
    std::map<std::string, FT_Face> m_Faces;
};

}  // namespace

FcConfig* ProgramFontConfig() {
    struct Holder {
        FcConfig* config = FontFunctions() ? FontFunctions()->FcInitLoadConfigAndFonts() : nullptr;
        ~Holder() {
            if (config) FontFunctions()->FcConfigDestroy(config);
        }
    };
    static const Holder holder;
    return holder.config;
}

FontLock::FontLock() : m_Lock(FontCache::Get().Mutex()) {}

FT_FaceRec_* FontLock::Face(const FontRequest& font) { return FontCache::Get().Face(font); }

// Takes the lock itself, so a thread already holding a FontLock must not call it: the mutex is not
// recursive.
std::string FindFontFile(const std::string& face, bool bold, bool italic) {
    FontLock fonts;
    return FontCache::Get().FindFile(face, bold, italic);
}

}  // namespace glim
