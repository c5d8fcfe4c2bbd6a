/*
 * Keeps the set of existing bars as a map from id to texts: an id that is a key of the map is a
 * bar that exists. The lists-bar and navigation-bar methods all go through ShowBar, which changes
 * the map first and then tells the window. The last two functions are separate arithmetic, turning
 * a progress position into pixels.
 */
#include "editor/bars/bar_set.h"

#include "editor/bars/top_bars.h"
#include "editor/table/command_ids.h"

namespace glim::editor::bars {

namespace {

bool IsBarId(int id) {
    switch (id) {
        case kNavBar:
        case kNavBarX:
        case kListsBarW:
        case kListsBarA:
        case kSpriteBar:
        case kSymbolBar:
        case kBonesBar:
        case kSingleStepBar:
            return true;
        default:
            return false;
    }
}

bool KeepsTexts(int id) { return id == kSpriteBar || id == kSymbolBar || id == kBonesBar; }

}  // namespace

bool BarSet::ShowBar(int id, bool show) {
    if (!IsBarId(id) || Exists(id) == show) return false;
    if (show) {
        // A bar outside the three that keep texts starts blank each time; one of the three starts
        // blank only until texts have been kept for it.
        m_Bars[id] = KeepsTexts(id) ? m_Kept[id] : BarTexts{};
    } else {
        // Must run before the erase, which destroys the texts.
        if (KeepsTexts(id)) m_Kept[id] = m_Bars[id];
        m_Bars.erase(id);
    }
    // Told last, so Exists and Texts already answer for the new state inside BarChanged.
    if (window) window->BarChanged(id, show);
    return true;
}

BarTexts* BarSet::Texts(int id) {
    auto it = m_Bars.find(id);
    return it == m_Bars.end() ? nullptr : &it->second;
}

void BarSet::HideLevelListsBar(int skillLevel) {
    ShowBar(skillLevel == cmd::ID_LEVEL_WIZARDS ? kListsBarW : kListsBarA, false);
}

void BarSet::ShowLevelListsBar(int skillLevel) {
    if (skillLevel == cmd::ID_LEVEL_WIZARDS) {
        ShowBar(kListsBarW, true);
        return;
    }
    ShowBar(kListsBarA, true);
    m_nLevelTab = skillLevel == cmd::ID_LEVEL_BASIC ? 1 : skillLevel == cmd::ID_LEVEL_OTHER ? 3 : 2;
}

void BarSet::ShowNavBar() {
    // The other bar goes first, so the two navigation bars never exist together.
    ShowBar(kNavBarX, false);
    ShowBar(kNavBar, true);
}

void BarSet::ShowNavBarX(const std::string& title) {
    // Set before the bar is made, so a window building it in BarChanged can read the title.
    m_NavXTitle = title;
    ShowBar(kNavBar, false);
    ShowBar(kNavBarX, true);
}

int FlatProgress::SetPos(int pos) {
    if (!m_bHasWindow) return -1;
    const int old = m_nPos;
    m_nPos = pos;
    // An empty range has no width; the bar is not drawn then.
    const int width =
        m_nLower < m_nUpper
            ? static_cast<int>(static_cast<double>(m_nClientWidth) * (pos - m_nLower) / (m_nUpper - m_nLower))
            : 0;
    // With a client width of 50 and range 0 to 100, positions 10 and 11 both give 5 pixels, so the
    // second asks for no redraw.
    if (width != m_nBarWidth) {
        m_nBarWidth = width;
        ++m_nRedraws;
    }
    return old;
}

int FlatProgress::BarRight(int left, int width) const {
    if (m_nLower >= m_nUpper) return -1;
    const double fraction = static_cast<double>(m_nPos - m_nLower) / (m_nUpper - m_nLower);
    return static_cast<int>(width * fraction) + left;
}

}  // namespace glim::editor::bars
