/*
 * Answers questions about a Windows version from a record, either the fixed one for this process
 * or one given by the caller. ClassifyVersion maps the record's numbers to a release code, and
 * ReleaseName turns a code into words; the IsXP family builds on that code, while the remaining
 * tests read the record directly. A flag remembers which kind of record is held, because the
 * process record is described by uname and not by the table.
 */
#include "base/system/win_version.h"

#include <sys/utsname.h>

namespace glim::platform {

namespace {

// The process record: a modern NT-family system, newer than every release the
// table names, so that any "old Windows" branch is not taken.
WinVersionRecord RunningRecord() {
    // Fields not set here keep their zero or empty defaults. Major 10 on platform 2 matches no row
    // of ClassifyVersion, which gives WUNKNOWN.
    WinVersionRecord r;
    r.platformId = 2;
    r.major = 10;
    r.minor = 0;
    r.productType = 1;
    return r;
}

}  // namespace

std::string RunningSystemName() {
    struct utsname u {};
    if (::uname(&u) != 0) return "unknown system";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

CXWinVersion::CXWinVersion() { Init(); }

// m_isProcessRecord stays false, so GetWinVersionString takes its name from the table.
CXWinVersion::CXWinVersion(const WinVersionRecord& r) : m_record(r) {}

bool CXWinVersion::Init() {
    // Built once, on the first call, and copied into each object. Calling Init on an object made
    // from a given record replaces that record.
    static const WinVersionRecord record = RunningRecord();
    m_record = record;
    m_isProcessRecord = true;
    return true;
}

int CXWinVersion::ClassifyVersion(const WinVersionRecord& r) {
    // Only the low 16 bits are compared: a build of 67766222 (0x040A07CE) becomes 1998 and, with
    // version 4.10, is classed as W98.
    const uint32_t build = r.build & 0xFFFF;
    if (r.platformId == 1 && r.major == 4) {
        // Build 1080 is still W95SP1 and 1081 is W95OSR2; a build below 950 matches nothing and
        // falls through to WUNKNOWN.
        if (r.minor < 10) {
            if (build == 950) return W95;
            if (build > 950 && build <= 1080) return W95SP1;
            if (build > 1080) return W95OSR2;
        } else if (r.minor == 10) {
            if (build == 1998) return W98;
            // The ranges meet without a gap: 2182 is W98SP1 and 2183 is W98SE.
            if (build > 1998 && build < 2183) return W98SP1;
            if (build >= 2183) return W98SE;
        } else if (r.minor == 90) {
            return WME;
        }
    }
    if (r.platformId == 2) {
        if (r.major == 3 && r.minor == 51) return WNT351;
        if (r.major == 4 && r.minor == 0) return WNT4;
        if (r.major == 5 && r.minor == 0) return W2K;
        if (r.major == 5 && r.minor == 1) return WXP;
        if (r.major == 5 && r.minor == 2) return W2003SERVER;
    }
    if (r.platformId == 3) return WCE;
    return WUNKNOWN;
}

const char* CXWinVersion::ReleaseName(int code) {
    switch (code) {
        case W95:
            return "Windows 95";
        case W95SP1:
            return "Windows 95 SP1";
        case W95OSR2:
            return "Windows 95 OSR2";
        case W98:
            return "Windows 98";
        case W98SP1:
            return "Windows 98 SP1";
        case W98SE:
            return "Windows 98 SE";
        case WME:
            return "Windows ME";
        case WNT351:
            return "Windows NT 3.51";
        case WNT4:
            return "Windows NT 4";
        case W2K:
            return "Windows 2000";
        case WXP:
            return "Windows XP";
        case W2003SERVER:
            return "Windows Server 2003";
        case WCE:
            return "Windows CE";
        default:
            return "unknown Windows version";
    }
}

int CXWinVersion::GetWinVersion() const { return ClassifyVersion(m_record); }

std::string CXWinVersion::GetWinVersionString() const {
    if (m_isProcessRecord) return RunningSystemName();
    return ReleaseName(GetWinVersion());
}

// Reads the first run of digits in the text, not servicePackMajor: "Service Pack 2" gives 2, and a
// text without digits gives 0. Only the first 128 characters are looked at.
int CXWinVersion::GetServicePackNumber() const {
    const std::string& sp = m_record.servicePack;
    size_t limit = sp.size() < 128 ? sp.size() : 128;
    size_t i = 0;
    while (i < limit && (sp[i] < '0' || sp[i] > '9')) ++i;
    // The loop below stops once n reaches 100000, so the result is at most 999999 and the int
    // cannot overflow.
    int n = 0;
    while (i < limit && sp[i] >= '0' && sp[i] <= '9' && n < 100000) n = n * 10 + (sp[i++] - '0');
    return n;
}

bool CXWinVersion::IsXP() const { return GetWinVersion() == WXP; }
bool CXWinVersion::IsXPHome() const { return IsXP() && (m_record.suiteMask & 0x200) != 0; }
// Excluding IsXPHome means that Home and Pro are never both true for one record.
bool CXWinVersion::IsXPPro() const { return IsXP() && m_record.productType == 1 && !IsXPHome(); }
bool CXWinVersion::IsXPSP2() const { return IsXP() && GetServicePackNumber() == 2; }
// The same numbers as the W2003SERVER row of ClassifyVersion; the two must be changed together.
bool CXWinVersion::IsWin2003() const { return m_record.platformId == 2 && m_record.major == 5 && m_record.minor == 2; }
bool CXWinVersion::IsNt5OrLater() const { return m_record.platformId == 2 && m_record.major > 4; }
bool CXWinVersion::IsXPOrLater() const {
    // Version 5.0 is left out, while 5.1 and 5.2 pass; the process record's 10.0 passes by its
    // major number, although its minor is 0.
    return m_record.platformId == 2 && ((m_record.major == 5 && m_record.minor != 0) || m_record.major > 5);
}

}  // namespace glim::platform
