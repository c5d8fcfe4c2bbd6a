#include "editor/text/text_line_cookies.h"

#include <algorithm>

#include "editor/text/text_view.h"

namespace glim::editor {

namespace {

bool IsSureCookie(std::uint32_t c) { return c != kUnknownCookie; }

}  // namespace

std::uint32_t TextLineCookies::GetLineCookie(int nLine) {
    if (nLine < 0) return 0;
    const int total = m_view.GetLineTotal();
    if (nLine >= total) return 0;
    if (static_cast<int>(m_pLineCookies.size()) != total) {
        m_pLineCookies.assign(total, kUnknownCookie);
        m_nCookiesSure = 0;
        m_nCookiesDirtyEnd = -1;
        m_nCookiesKnownEnd = 0;
    }
    int scratch = 0;
    // After a change, the cookies below it are recomputed one line at a time until
    // one, past the changed lines, comes out as before: the rest then still hold.
    if (m_nCookiesDirtyEnd >= 0 && nLine >= m_nCookiesSure) {
        for (int j = m_nCookiesSure; j <= nLine; ++j) {
            const std::uint32_t before = j > 0 ? GetLineCookie(j - 1) : 0;
            const std::uint32_t old = CookieAt(j);
            const std::uint32_t c = m_view.ParseLineColors(before, j, nullptr, scratch);
            SetCookie(j, c);
            m_nCookiesSure = j + 1;
            if (j >= m_nCookiesDirtyEnd && c == old) {
                m_nCookiesDirtyEnd = -1;
                break;
            }
        }
        if (m_nCookiesDirtyEnd >= 0) return CookieAt(nLine);
    }
    if (IsSureCookie(CookieAt(nLine))) return CookieAt(nLine);
    int known = std::min(nLine - 1, m_nCookiesKnownEnd - 1);
    while (known >= 0 && !IsSureCookie(CookieAt(known))) --known;
    for (int j = known + 1; j <= nLine; ++j)
        SetCookie(j, m_view.ParseLineColors(j > 0 ? CookieAt(j - 1) : 0, j, nullptr, scratch));
    return CookieAt(nLine);
}
}  // namespace glim::editor
