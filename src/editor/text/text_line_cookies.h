#pragma once
// The text view's colouring cookies: the colouring state at the end of each line,
// computed on demand from the line above and, after a change, recomputed only
// until the chain meets the cookies kept from before it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glim::editor {

class CCrystalTextView;

// The cookie of a line whose colouring state is not computed yet.
inline constexpr std::uint32_t kUnknownCookie = 0xFFFFFFFFu;

class TextLineCookies {
public:
    explicit TextLineCookies(CCrystalTextView& view) : m_view(view) {}

    // The cookie at the end of nLine (0 above the first line and below the last).
    std::uint32_t GetLineCookie(int nLine);

private:
    // The view follows the buffer's changes in the cookies; the painter stores the
    // cookie of the line it colours.
    friend class CCrystalTextView;
    friend class TextLinePainter;

    std::uint32_t CookieAt(int nLine) const {
        return nLine < m_nCookiesKnownEnd ? m_pLineCookies[static_cast<std::size_t>(nLine)] : kUnknownCookie;
    }
    void SetCookie(int nLine, std::uint32_t cookie) {
        m_pLineCookies[static_cast<std::size_t>(nLine)] = cookie;
        if (nLine == m_nCookiesKnownEnd) ++m_nCookiesKnownEnd;
    }

    CCrystalTextView& m_view;
    // Cookie at the end of each line (kUnknownCookie: not computed). Entries from
    // m_nCookiesSure on are left from before a change and hold again once the
    // recomputed chain meets them below m_nCookiesDirtyEnd. Entries from
    // m_nCookiesKnownEnd on are unknown whatever they hold, so a change that
    // makes the rest of the text unknown costs nothing per line (CookieAt, SetCookie).
    std::vector<std::uint32_t> m_pLineCookies;
    int m_nCookiesSure = 0;
    int m_nCookiesDirtyEnd = -1;
    int m_nCookiesKnownEnd = 0;
};

}  // namespace glim::editor
