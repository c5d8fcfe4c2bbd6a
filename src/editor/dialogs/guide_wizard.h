#pragma once
// "Help/Interactive Tutorial...": the guide wizard of eight pages that floats beside the main
// window. It edits nothing itself: Next on some pages posts a command to the main frame (add a
// text or an image, the motion-script dialog, Add Frame), so the user finishes each step in the
// real dialogs. Cancel, Finish and closing its window post the tutorial's close command; the
// frame then takes the window away (editor/commands/tutorial_commands).

#include <array>
#include <functional>
#include <span>
#include <string>

#include "editor/table/command_ids.h"

namespace glim::editor {

// The commands the pages post.
inline constexpr int kGuideAddTextCommand = cmd::ID_CENTERED_TEXT;  // a text added at once through the text dialog

// The page's texts: the explanatory text and the second and third texts (empty where the page
// has none).
inline constexpr int kGuideTextId = 158;
inline constexpr int kGuideSecondTextId = 1898;
inline constexpr int kGuideThirdTextId = 1899;
inline constexpr int kGuideTextRadioId = 1880;
inline constexpr int kGuideImageRadioId = 1881;
inline constexpr const char* kGuideTextChoice = "Text";
inline constexpr const char* kGuideImageChoice = "Image";

// What the pages' steps leave in the movie, as the wizard reads it: the shapes of the current
// key frame, the key frames and the index of the current one.
struct GuideModel {
    int objects = 0;
    int keyFrames = 0;
    int currentKeyFrame = 0;
};

// A step whose outcome the page after it describes as done.
enum class GuideStep { None, ObjectAdded, FrameAdded };

// The wizard's buttons on a page.
enum GuideButton : unsigned { kGuideBack = 1u, kGuideNext = 2u, kGuideFinish = 4u };

struct GuidePage {
    int templateId = 0;
    const char* caption = "";
    // The texts of controls 158, 1898 and 1899, in that order; "" where the page has none.
    std::array<const char*, 3> texts{};
    // Posted by Next; 0 for none (the first page's depends on the choice).
    int nextCommand = 0;
    // What the posted command must have done before the following page shows.
    GuideStep step = GuideStep::None;
};

// The window that shows the wizard's page.
class GuideWizardWindow {
public:
    virtual ~GuideWizardWindow() = default;
    // The page changed by itself, once its step was done.
    virtual void PageChanged() = 0;
};

class GuideWizard {
public:
    static constexpr int kPageCount = 8;
    // The sheet's place on the screen, whatever the main window's.
    static constexpr int kLeft = 50;
    static constexpr int kTop = 5;
    // The choice of the first page's radio group.
    static constexpr int kChoiceText = 0;
    static constexpr int kChoiceImage = 1;

    // `post` hands a command to the main frame; `observe` reads the movie, so that a page whose
    // command is a step the next page describes as done waits for the step.
    GuideWizard(std::function<void(int)> post, std::function<GuideModel()> observe)
        : m_Post(std::move(post)), m_Observe(std::move(observe)) {}

    // The window told when the page changes by itself; none without a window.
    GuideWizardWindow* window = nullptr;

    static std::span<const GuidePage> Pages();

    int PageIndex() const { return m_nPage; }
    const GuidePage& Page() const { return Pages()[static_cast<std::size_t>(m_nPage)]; }
    // Next only on the first page, Back and Finish on the last, Back and Next between.
    unsigned Buttons() const;

    // The first page's radio group as the window last read it: 0 Text, 1 Image, -1 neither.
    int m_nChoice = kChoiceText;

    // Posts the page's command (the first page's by the choice; -1 posts nothing) and moves to
    // the following page: at once, or, when the command is a step that page describes as done,
    // once StepMayHaveBeenDone sees it done. Next again meanwhile posts the command again (the
    // user closed its dialog or menu without doing the step). Nothing on the last page.
    void Next();
    // Moves to the page before; posts nothing, and stops waiting for a step.
    void Back();
    // The page's command was posted and its step is not done yet.
    bool Waiting() const { return m_Waiting != GuideStep::None; }
    // The frame ran a command: when the step waited for is done, the following page shows.
    void StepMayHaveBeenDone();
    // Cancel, and closing the window of a page or of the sheet: the close command is posted.
    void Close();
    // The last page's Finish: the close command is posted and the sheet is told not to finish
    // by itself (false), so that only the frame takes the window away.
    bool Finish();

private:
    void Post(int commandId) const {
        if (!m_Post || commandId == 0) return;
        // A copy runs: the close command may take this wizard away before the call returns.
        const std::function<void(int)> post = m_Post;
        post(commandId);
    }
    bool StepDone() const;

    std::function<void(int)> m_Post;
    std::function<GuideModel()> m_Observe;
    int m_nPage = 0;
    GuideStep m_Waiting = GuideStep::None;
    // The movie as it was before the step's command was first posted.
    GuideModel m_Before;
};

// The pages' font height in pixels (negative: a character height) for the program's font size
// in points at the screen's vertical pixels per inch, rounded as a multiply-divide does.
int GuidePageFontHeight(int pointSize, int pixelsPerInchY);
// The pages' font weight.
inline constexpr int kGuidePageFontWeight = 500;

}  // namespace glim::editor
