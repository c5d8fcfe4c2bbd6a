#pragma once
// Which of the mode bars the window shows: the level's lists bar at the main movie, the
// movie-clip bar inside a clip, the button-symbol bar in button states, the bones bar while a
// skeleton is edited and the single-step bar while a preview plays. The bars' texts and the
// pressed buttons live here too, so that a bar made again shows what it showed before.

#include "editor/bars/bar_set.h"
#include "editor/commands/symbol_editing.h"

#include <functional>
#include <string>

namespace glim::editor {

// The window that draws the mode bars.
class ModeBarWindow {
public:
    virtual ~ModeBarWindow() = default;
    // A shown bar's texts or pressed buttons changed.
    virtual void UpdateModeBar(int barId) = 0;
};

class ModeBars {
public:
    // skillLevel gives the level whose lists bar stands for the main movie.
    ModeBars(bars::BarSet& bars, std::function<int()> skillLevel) : m_Bars(bars), m_SkillLevel(std::move(skillLevel)) {}

    // A level switch of symbol editing: the bar of the level entered replaces the one left, and
    // shows the symbol's name with its parent's label on the go-to button.
    // In button states the navigation bar gives way to its short form titled with the state.
    void ShowLevel(EditLevel level, const std::string& name, const std::string& parentLabel,
                   const std::string& stateTitle = {});
    // The button-symbol bar's pressed button for the editor's button state (4 Up, 1 Over,
    // 2 Down), and the bones bar's for its steps (5 Draw, 6 Orient); 0 for none.
    static int PressedButton(int buttonState);
    // Another button state chosen: the short navigation bar's new title.
    void SetStateTitle(const std::string& title);

    // Bones editing: the bones bar, named after the shape, takes the level bar's place and the
    // navigation bar's short form reads "Bones"; a second call changes nothing.
    void EnterBones(const std::string& shapeName);
    // Back to the body: the level's bars again.
    void LeaveBones();
    bool InBones() const { return m_bBones; }
    // The short navigation bar shows a mode's title rather than the key frame.
    bool ModeTitleShown() const { return m_bBones || m_Level == EditLevel::ButtonStates || m_bPlaybackNav; }

    // The preview's bars: the single-step bar (the step buttons only while single stepping) and
    // the bar of the current level, taken away while the movie plays.
    void ShowSingleStepBar(bool show, bool stepButtons);
    void ShowLevelBar(bool show);
    bool StepButtonsShown() const { return m_bStepButtons; }
    // While a preview plays or steps, the short navigation bar titled with its mode ("Play - Once",
    // "Play - Loop", "Single Step") stands in for the level's navigation bar, which comes back
    // as it was when the preview ends.
    void ShowPlaybackNavBar(const std::string& title);
    void ShowEditingNavBar();

    EditLevel Level() const { return m_Level; }
    // The bar standing for the current level (the lists bar of the skill level at the main movie).
    int LevelBarId() const;

    // The window told when a shown bar's texts or pressed buttons changed; none without a window.
    ModeBarWindow* window = nullptr;

private:
    void SetTexts(int barId, const std::string& name, const std::string& goTo);
    void ShowLevelNavBar();
    int Skill() const { return m_SkillLevel ? m_SkillLevel() : 0; }

    bars::BarSet& m_Bars;
    std::function<int()> m_SkillLevel;
    EditLevel m_Level = EditLevel::MainMovie;
    bool m_bBones = false;
    std::string m_StateTitle;
    bool m_bStepButtons = false;
    // The navigation bar the level showed before the preview's took its place.
    enum class LevelNav { None, Full, Short };
    bool m_bPlaybackNav = false;
    LevelNav m_LevelNav = LevelNav::None;
    std::string m_LevelNavTitle;
};

}  // namespace glim::editor
