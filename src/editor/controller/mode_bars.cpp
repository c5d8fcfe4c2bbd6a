/*
 * Works out which bar belongs to the current level and swaps bars in the shared BarSet as levels,
 * bones editing and previews begin and end. LevelBarId derives the bar from m_Level and the skill
 * level each time, so no bar id is stored. Texts are recorded before a bar is shown, and the
 * window is told only about bars that may already be up. Bones editing and previews each set a
 * flag on entry, and the call that ends them does nothing unless that flag is set.
 */
#include "editor/controller/mode_bars.h"

#include "editor/bars/skill_levels.h"
#include "editor/bars/top_bars.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

namespace {

int LevelBarOf(EditLevel level) {
    switch (level) {
        case EditLevel::MovieClip:
            return bars::kSpriteBar;
        case EditLevel::ButtonStates:
            return bars::kSymbolBar;
        case EditLevel::MainMovie:
            break;
    }
    return 0;
}

}  // namespace

int ModeBars::LevelBarId() const {
    const int id = LevelBarOf(m_Level);
    // LevelBarOf gives 0 for the main movie, which has no bar of its own, so the skill level picks
    // the lists bar: the W one at Wizards, the A one at every other level.
    if (id) return id;
    return Skill() == cmd::ID_LEVEL_WIZARDS ? bars::kListsBarW : bars::kListsBarA;
}

void ModeBars::SetTexts(int barId, const std::string& name, const std::string& goTo) {
    // Kept first, so that a bar made now starts with them; a bar already shown takes them too.
    m_Bars.Kept(barId) = {name, goTo};
    if (bars::BarTexts* shown = m_Bars.Texts(barId)) {
        *shown = {name, goTo};
        if (window) window->UpdateModeBar(barId);
    }
}

void ModeBars::ShowLevelNavBar() {
    if (m_Level == EditLevel::ButtonStates) {
        m_Bars.ShowNavBarX(m_StateTitle);
        // A short bar already shown takes the new title too.
        if (window) window->UpdateModeBar(bars::kNavBarX);
    } else if (Skill() != cmd::ID_LEVEL_WIZARDS) {
        m_Bars.ShowNavBar();
    }
}

void ModeBars::ShowLevel(EditLevel level, const std::string& name, const std::string& parentLabel,
                         const std::string& stateTitle) {
    // Must be read before m_Level changes, as LevelBarId works from it. Entering a clip from the
    // main movie gives a lists bar here and kSpriteBar below, so the two are swapped.
    const int leftBar = LevelBarId();
    m_Level = level;
    m_StateTitle = stateTitle;
    const int enteredBar = LevelBarId();
    if (enteredBar == bars::kSpriteBar || enteredBar == bars::kSymbolBar) SetTexts(enteredBar, name, parentLabel);
    // Going from one clip straight into another gives kSpriteBar both times: only the texts set
    // above change and no bar is hidden or made.
    if (leftBar != enteredBar) {
        // Bones editing holds the level bar back until it ends.
        if (!m_bBones) {
            m_Bars.ShowBar(leftBar, false);
            if (enteredBar == bars::kListsBarA || enteredBar == bars::kListsBarW)
                m_Bars.ShowLevelListsBar(Skill());
            else
                m_Bars.ShowBar(enteredBar, true);
        }
    }
    if (!m_bBones) ShowLevelNavBar();
}

void ModeBars::SetStateTitle(const std::string& title) {
    // Kept even when it can't be shown yet: during bones editing the title waits here until
    // LeaveBones calls ShowLevelNavBar.
    m_StateTitle = title;
    if (m_Level == EditLevel::ButtonStates && !m_bBones) ShowLevelNavBar();
}

int ModeBars::PressedButton(int buttonState) {
    switch (buttonState) {
        case 4:
            return cmd::ID_BUTTON_STATE_UP;
        case 1:
            return cmd::ID_BUTTON_STATE_OVER;
        case 2:
            return cmd::ID_BUTTON_STATE_DOWN;
        case 5:
            return cmd::ID_CREATE_BONES;
        case 6:
            return cmd::ID_ORIENT_BONES;
        default:
            return 0;
    }
}

void ModeBars::EnterBones(const std::string& shapeName) {
    if (m_bBones) return;
    m_bBones = true;
    // The body button reads " Shape body" whatever it is given.
    SetTexts(bars::kBonesBar, shapeName, {});
    m_Bars.ShowNavBarX("Bones");
    if (window) window->UpdateModeBar(bars::kNavBarX);
    // m_Level is untouched by bones editing, so this names the bar now showing and LeaveBones can
    // work out which one to bring back.
    m_Bars.ShowBar(LevelBarId(), false);
    m_Bars.ShowBar(bars::kBonesBar, true);
}

void ModeBars::LeaveBones() {
    if (!m_bBones) return;
    m_bBones = false;
    m_Bars.ShowBar(bars::kBonesBar, false);
    // Worked out now rather than remembered from EnterBones, since ShowLevel may have changed
    // m_Level in between without showing the new level's bar.
    const int id = LevelBarId();
    if (id == bars::kListsBarA || id == bars::kListsBarW)
        m_Bars.ShowLevelListsBar(Skill());
    else
        m_Bars.ShowBar(id, true);
    ShowLevelNavBar();
}

void ModeBars::ShowSingleStepBar(bool show, bool stepButtons) {
    // Set before ShowBar, so that StepButtonsShown already answers for the new state while the bar
    // is made. Hiding the bar clears it whatever stepButtons says.
    m_bStepButtons = show && stepButtons;
    // The bar is made again for every preview; one already shown only changes its step buttons.
    if (!m_Bars.ShowBar(bars::kSingleStepBar, show) && show && window) window->UpdateModeBar(bars::kSingleStepBar);
}

void ModeBars::ShowPlaybackNavBar(const std::string& title) {
    // Only the first call records the level's bar. When a preview goes from "Play - Once" to
    // "Single Step", a second recording would take the preview's own title for the level's.
    if (!m_bPlaybackNav) {
        m_bPlaybackNav = true;
        m_LevelNav = m_Bars.Exists(bars::kNavBarX)  ? LevelNav::Short
                     : m_Bars.Exists(bars::kNavBar) ? LevelNav::Full
                                                    : LevelNav::None;
        // Read before ShowNavBarX below replaces the title.
        m_LevelNavTitle = m_Bars.NavBarXTitle();
    }
    m_Bars.ShowNavBarX(title);
    // A short bar already shown takes the new title too.
    if (window) window->UpdateModeBar(bars::kNavBarX);
}

void ModeBars::ShowEditingNavBar() {
    if (!m_bPlaybackNav) return;
    m_bPlaybackNav = false;
    switch (m_LevelNav) {
        case LevelNav::Short:
            m_Bars.ShowNavBarX(m_LevelNavTitle);
            if (window) window->UpdateModeBar(bars::kNavBarX);
            break;
        case LevelNav::Full:
            m_Bars.ShowNavBar();
            break;
        case LevelNav::None:
            // The level had neither navigation bar, so the preview's short one is simply taken
            // away.
            m_Bars.ShowBar(bars::kNavBarX, false);
            break;
    }
}

void ModeBars::ShowLevelBar(bool show) {
    const int id = LevelBarId();
    // The lists bars are shown and hidden through their own calls, which take the skill level; the
    // other level bars go through ShowBar.
    if (id == bars::kListsBarA || id == bars::kListsBarW) {
        show ? m_Bars.ShowLevelListsBar(Skill()) : m_Bars.HideLevelListsBar(Skill());
        return;
    }
    m_Bars.ShowBar(id, show);
}

}  // namespace glim::editor
