#include "editor/dialogs/tip_of_the_day.h"

#include <sys/stat.h>

#include <ctime>

#include "base/host/host.h"
#include "base/settings/profile.h"

namespace glim::editor {

namespace fs = std::filesystem;

namespace {

// The C library's text of the file's modification time, without the trailing line feed.
std::string TipsFileTimeText(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    char text[64] = {};
    std::tm local{};
    if (!localtime_r(&st.st_mtime, &local) || !std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &local))
        return {};
    return text;
}

bool IsSkippedTipLine(const std::string& line) {
    // A lone carriage return is the line feed of a file written with CR LF endings.
    const char c = line.empty() ? '\n' : line.front();
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';';
}

}  // namespace

fs::path TipsFilePath(const fs::path& programFolder) { return programFolder / "Bin" / "Tips.tip"; }

bool ShowTipsAtStartUp(const platform::AppProfile& profile) {
    return profile.GetProfileInt(kTipSection, kTipStartUpKey, 0) == 0;
}

TipOfTheDay::TipOfTheDay(platform::AppProfile& profile, const fs::path& tipsFile) : m_Profile(profile) {
    showAtStartUp = ShowTipsAtStartUp(profile);
    long position = profile.GetProfileInt(kTipSection, kTipFilePosKey, 0);
    m_pFile = std::fopen(tipsFile.c_str(), "r");
    if (!m_pFile) {
        m_strTip = kTipsMissing;
        platform::GetHost().Message(kTipsMissing);
        return;
    }
    const std::string stamp = TipsFileTimeText(tipsFile);
    if (stamp != profile.GetProfileString(kTipSection, kTipTimeStampKey)) {
        position = 0;
        profile.WriteProfileString(kTipSection, kTipTimeStampKey, stamp);
    }
    if (position < 0 || std::fseek(m_pFile, position, SEEK_SET) != 0) {
        platform::GetHost().Message(kTipsTrouble);
        return;
    }
    NextTip();
}

TipOfTheDay::~TipOfTheDay() {
    if (!m_pFile) return;
    m_Profile.WriteProfileInt(kTipSection, kTipFilePosKey, static_cast<int>(std::ftell(m_pFile)));
    std::fclose(m_pFile);
}

bool TipOfTheDay::ReadLine(std::string& line) {
    // Read with a 2000-character buffer: a longer line comes in pieces, each a line of its own.
    char buffer[2000];
    if (!std::fgets(buffer, sizeof buffer, m_pFile)) return false;
    line = buffer;
    return true;
}

void TipOfTheDay::NextTip() {
    if (!m_pFile) return;
    std::string line;
    // One pass through the whole file finds a tip if there is one: wrap at most twice.
    for (int wraps = 0; wraps < 2;) {
        if (!ReadLine(line)) {
            std::clearerr(m_pFile);
            if (std::fseek(m_pFile, 0, SEEK_SET) != 0) {
                platform::GetHost().Message(kTipsTrouble);
                return;
            }
            ++wraps;
            continue;
        }
        if (!IsSkippedTipLine(line)) {
            if (line.size() >= 2 && line[line.size() - 2] == '\r') line.erase(line.size() - 2, 1);
            m_strTip = line;
            return;
        }
    }
    m_strTip.clear();
}

void TipOfTheDay::Ok() { m_Profile.WriteProfileInt(kTipSection, kTipStartUpKey, showAtStartUp ? 0 : 1); }

}  // namespace glim::editor
