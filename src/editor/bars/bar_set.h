#pragma once
// Which dockable bars exist, made and removed by bar id, with the texts the movie-clip,
// button-symbol and bones bars hand back to the window when they go, so that a bar shown again
// names what it named before. The Qt window listens and builds or destroys its widgets.

#include <map>
#include <string>

namespace glim::editor::bars {

struct BarTexts {
    std::string name;  // the edited clip, button or shape
    std::string goTo;  // the go-to button's text
};

// The window that builds the bars' widgets.
class BarWindow {
public:
    virtual ~BarWindow() = default;
    // A bar was made or removed.
    virtual void BarChanged(int id, bool shown) = 0;
};

class BarSet {
public:
    // Makes (show) or removes the bar; a bar that exists is not made twice, one that does not is
    // not removed, an unknown id does nothing. True when a bar was made or removed.
    bool ShowBar(int id, bool show);
    bool Exists(int id) const { return m_Bars.count(id) != 0; }
    // The texts a shown bar carries; null when it does not exist.
    BarTexts* Texts(int id);
    // The texts kept for the three bars that have them (movie clip, button symbol, bones).
    BarTexts& Kept(int id) { return m_Kept[id]; }

    // ---- the per-level operations ----
    void HideLevelListsBar(int skillLevel);
    // The lists bar of the level; the lists bar of the other levels also gets its level tab.
    void ShowLevelListsBar(int skillLevel);
    int ListsBarLevelTab() const { return m_nLevelTab; }
    void ShowNavBar();
    void ShowNavBarX(const std::string& title);
    const std::string& NavBarXTitle() const { return m_NavXTitle; }

    // The window told after a bar was made or removed; none without a window.
    BarWindow* window = nullptr;

private:
    std::map<int, BarTexts> m_Bars;
    std::map<int, BarTexts> m_Kept;
    int m_nLevelTab = 0;
    std::string m_NavXTitle;
};

// A flat progress bar's numbers: the range is not checked and the position not clamped; the bar
// is only redrawn when its width in pixels changes.
class FlatProgress {
public:
    void SetRange(int lower, int upper) {
        m_nLower = lower;
        m_nUpper = upper;
    }
    // The previous position; -1 (and nothing stored) while the bar has no window.
    int SetPos(int pos);
    int StepIt() { return SetPos(m_nPos + m_nStep); }
    int OffsetPos(int n) { return SetPos(m_nPos + n); }
    int SetStep(int n) {
        const int old = m_nStep;
        m_nStep = n;
        return old;
    }
    // The window's client width; a new size forgets the cached bar width.
    void SetClientWidth(int width) {
        m_nClientWidth = width;
        m_nBarWidth = -1;
    }
    void SetHasWindow(bool has) { m_bHasWindow = has; }
    int Pos() const { return m_nPos; }
    // The bar's right edge in a client area from left to left + width; nullopt-like -1 for an
    // empty range, which draws nothing.
    int BarRight(int left, int width) const;
    // How often SetPos asked for a redraw.
    int Redraws() const { return m_nRedraws; }

private:
    int m_nBarWidth = -1;
    int m_nPos = 0;
    int m_nStep = 1;
    int m_nUpper = 100;
    int m_nLower = 0;
    int m_nClientWidth = 0;
    bool m_bHasWindow = true;
    int m_nRedraws = 0;
};

}  // namespace glim::editor::bars
