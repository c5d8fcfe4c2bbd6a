#pragma once
// The state of a dialog whose lower part a toggle button shows and hides ("Advanced >>" /
// "Advanced <<"): the dialog opens collapsed, the owner may refuse a toggle and hears of each
// one (`owner`), and a dialog that may not collapse again keeps its lower part once shown. The
// window does the layout (the lower part's controls enabled or disabled, the window sized to the upper
// part or back to its full size) through `layout`.

#include <functional>
#include <string>

namespace glim::editor {

inline constexpr const char* kAdvancedMore = "Advanced >>";
inline constexpr const char* kAdvancedLess = "Advanced <<";

// The owner of the state: asked before a toggle with the present state, told after it with the
// new one.
class ExpandableOwner {
public:
    virtual ~ExpandableOwner() = default;
    virtual bool MayToggle(bool /*expanded*/) { return true; }
    virtual void Toggled(bool expanded) = 0;
};

class ExpandableState {
public:
    explicit ExpandableState(std::string more = kAdvancedMore, std::string less = kAdvancedLess,
                             bool allowCollapse = true)
        : m_strMore(std::move(more)), m_strLess(std::move(less)), m_bAllowCollapse(allowCollapse) {}

    // Whether the window found its divider and toggle button; without them nothing collapses.
    bool hasParts = true;
    // None: every toggle is allowed and nobody is told.
    ExpandableOwner* owner = nullptr;
    // The window's layout step for the new state.
    std::function<void(bool expanded)> layout;

    bool Expanded() const { return m_bExpanded; }
    // The dialog opens collapsed; the owner is not asked.
    void Initialise() { LayoutExpanded(false); }
    // True when the dialog ends up in the state asked for.
    bool SetExpanded(bool expanded);
    bool Toggle() { return SetExpanded(!m_bExpanded); }
    // The layout step alone, without the owner.
    void LayoutExpanded(bool expanded);

    const std::string& ToggleText() const { return m_bExpanded ? m_strLess : m_strMore; }
    // A dialog that may not collapse again disables its toggle once expanded.
    bool ToggleEnabled() const { return !m_bExpanded || m_bAllowCollapse; }

private:
    std::string m_strMore, m_strLess;
    bool m_bAllowCollapse;
    bool m_bExpanded = true;
};

}  // namespace glim::editor
