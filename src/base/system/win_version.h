#pragma once
// CXWinVersion: what the program knows of the system it runs on.
//
// The program runs on a modern system, so the process record reports the NT
// platform with a major version above every release the table knows: release
// code 0, IsNt5OrLater() and IsXPOrLater() true, every test for an old release
// false. GetWinVersionString() names the real system ("Linux 6.1.0 x86_64").
// The release table itself is kept (ClassifyVersion) for records read from
// elsewhere.

#include <cstdint>
#include <string>

namespace glim::platform {

struct WinVersionRecord {
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint32_t platformId = 0;  // 1 Windows 9x, 2 NT, 3 CE
    std::string servicePack;  // e.g. "Service Pack 2"
    uint16_t servicePackMajor = 0;
    uint16_t servicePackMinor = 0;
    uint16_t suiteMask = 0;
    uint8_t productType = 0;  // 1 workstation
};

enum WinRelease : int {
    WUNKNOWN = 0,
    W95 = 1,
    W95SP1 = 2,
    W95OSR2 = 3,
    W98 = 4,
    W98SP1 = 5,
    W98SE = 6,
    WME = 7,
    WNT351 = 101,
    WNT4 = 102,
    W2K = 103,
    WXP = 104,
    W2003SERVER = 105,
    WCE = 201,
};

class CXWinVersion {
public:
    CXWinVersion();                                    // the process record
    explicit CXWinVersion(const WinVersionRecord& r);  // a given record

    bool Init();  // fills the process record; always succeeds here

    int GetWinVersion() const;
    std::string GetWinVersionString() const;
    int GetServicePackNumber() const;
    bool IsXP() const;
    bool IsXPHome() const;
    bool IsXPPro() const;
    bool IsXPSP2() const;
    bool IsWin2003() const;
    bool IsNt5OrLater() const;
    bool IsXPOrLater() const;

    const WinVersionRecord& Record() const { return m_record; }

    static int ClassifyVersion(const WinVersionRecord& r);
    static const char* ReleaseName(int code);

private:
    WinVersionRecord m_record;
    bool m_isProcessRecord = false;
};

// The name and release of the running system, from uname ("Linux 6.1.0 x86_64").
std::string RunningSystemName();

}  // namespace glim::platform
