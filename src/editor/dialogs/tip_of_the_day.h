#pragma once
// "Tip of the Day" without its window: one hint at a time from the tips file "Tips.tip", one tip
// a line (lines starting with a blank, a tab, a line feed or ";" are skipped), going on where the
// last showing stopped. The position and the file's time are kept in the profile's "Tip" section,
// so that a replaced file starts at its beginning again.

#include <cstdio>
#include <filesystem>
#include <string>

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {

inline constexpr const char* kTipCaption = "Tip of the Day";
inline constexpr const char* kTipHeading = "Did you know...";
inline constexpr const char* kTipsMissing = "Tips file does not exist in the prescribed directory.";
inline constexpr const char* kTipsTrouble = "Trouble reading the tips file.";
inline constexpr const char* kTipSection = "Tip";
inline constexpr const char* kTipStartUpKey = "StartUp";
inline constexpr const char* kTipFilePosKey = "FilePos";
inline constexpr const char* kTipTimeStampKey = "TimeStamp";

// The tips file below a program folder: "Bin/Tips.tip".
std::filesystem::path TipsFilePath(const std::filesystem::path& programFolder);
// Whether the tips are shown at start-up ("StartUp" 0, the default).
bool ShowTipsAtStartUp(const platform::AppProfile& profile);

class TipOfTheDay {
public:
    // Opens the file (a missing file: its message, and the dialog is not to be shown) and reads
    // the tip after the stored position, or the first one when the file's time changed.
    TipOfTheDay(platform::AppProfile& profile, const std::filesystem::path& tipsFile);
    // Stores the position reached.
    ~TipOfTheDay();
    TipOfTheDay(const TipOfTheDay&) = delete;
    TipOfTheDay& operator=(const TipOfTheDay&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    // The tip with its line feed; empty when the file holds no tip.
    const std::string& Tip() const { return m_strTip; }
    // The check box "Show tips on startup".
    bool showAtStartUp = true;

    // The next tip; after the last one the first comes again.
    void NextTip();
    // OK stores the check box; any other way out leaves it.
    void Ok();

private:
    bool ReadLine(std::string& line);

    platform::AppProfile& m_Profile;
    std::FILE* m_pFile = nullptr;
    std::string m_strTip;
};

}  // namespace glim::editor
