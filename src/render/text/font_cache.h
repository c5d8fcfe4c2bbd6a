#pragma once
// The fonts text is drawn with: the file fontconfig picks for a face, opened
// with FreeType and sized. Files and faces are found once and kept for the
// life of the process, shared by every canvas behind one lock.

#include <mutex>
#include <string>

struct FT_FaceRec_;  // FreeType's face record (an FT_Face points to one)
struct _FcConfig;    // fontconfig's configuration (an FcConfig)

namespace glim {

struct FontRequest {
    std::string face = "DejaVu Sans";
    int pixelHeight = 13;  // em height in pixels
    bool bold = false;
    bool italic = false;
};

// Holds the font cache while it lives. A face it hands out is used only while
// the lock is held: a FreeType face is not safe to share between threads.
class FontLock {
public:
    FontLock();
    FontLock(const FontLock&) = delete;
    FontLock& operator=(const FontLock&) = delete;

    // The face for a font, sized; null when none can be loaded.
    FT_FaceRec_* Face(const FontRequest& font);

private:
    std::unique_lock<std::mutex> m_Lock;
};

// Path of the font file that fontconfig picks for a face; empty when none.
std::string FindFontFile(const std::string& face, bool bold, bool italic);

// The program's own font configuration, read once for the process (the configuration files and
// the font caches take tens of milliseconds to read) and shared by every font query; null when it
// cannot be read. It is not fontconfig's default one, so that nothing here changes what other code
// sees. It goes at the program's exit.
_FcConfig* ProgramFontConfig();

}  // namespace glim
