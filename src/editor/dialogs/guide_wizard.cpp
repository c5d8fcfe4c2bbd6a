/*
 * Drives the tutorial with a fixed table of pages and a small state machine. Next either turns the
 * page at once and posts its command, or, on a page with a step, takes a snapshot of the movie,
 * posts the command and stays until StepMayHaveBeenDone sees the movie changed accordingly. The
 * page index, the awaited step and the snapshot are the state the methods share. State is changed
 * before a command is posted and no member is touched afterwards, because the command may destroy
 * the wizard.
 */
#include "editor/dialogs/guide_wizard.h"

#include <cstdint>
#include <cstdlib>

namespace glim::editor {

namespace {

constexpr const char* kGuideClickNext = "Click Next.";

// Rows stand in display order, which the template ids do not follow, so they must not be sorted. A
// step belongs to the row whose text comes before the outcome: the row after it speaks of the
// object or frame as already there. Rows without a step get GuideStep::None and turn at once.
constexpr GuidePage kGuidePages[GuideWizard::kPageCount] = {
    {8618,
     "Interactive Tutorial",
     {"The purpose of this Guide is to provide a quick start. Since most people use text and images in their "
      "movies, let's start there.",
      "Which would you like to add first?", kGuideClickNext},
     0,
     GuideStep::ObjectAdded},
    {8620,
     "Import and Drawing Tools",
     {"All drawing and import tools are located on the left toolbar.", kGuideClickNext, ""},
     0},
    {8621,
     "Adding Text and Images",
     {"The object (text or image) you just added can be moved by dragging it with the mouse. It's properties can be "
      "changed by double-clicking on it.",
      kGuideClickNext, ""},
     0},
    {8619,
     "Apply Effect",
     {"Most people are interested in text or image effects, so let's apply one to the object we just added.",
      kGuideClickNext, ""},
     cmd::ID_EFFECT_MOTION_SCRIPT},
    {8622,
     "Effects",
     {"Effects are found under Effects menu bar. They can be applied to almost any object.", kGuideClickNext, ""},
     0},
    {8624,
     "Add Frame (Extend Movie)",
     {"An animation consists of frames. You can think of them as slides in a slide show. Action takes place by "
      "making changes to each frame -- changing the position, color, size of items in the frame. ",
      "After clicking Next, select \"Add Copy of Frame\". This will place a new frame immediately after the first "
      "frame.",
      kGuideClickNext},
     cmd::ID_ADD_FRAME,
     GuideStep::FrameAdded},
    {8625,
     "Second Frame Added",
     {"You started on Key Frame 1 and now are on Key Frame 2 due to the previous action. You can navigate from "
      "frame to frame using the bottom navigation toolbar. ",
      "The duration between frames is shown on the right of the Plus icon. Click the Clock icon on the bottom "
      "toolbar. Enter a time in seconds or a number in tweens.",
      kGuideClickNext},
     0},
    {8623,
     "Conclusion",
     {"This is a quick start for creating animations. More detailed information can be found in the tutorials and "
      "in the help. Other useful tips are:",
      "1) To test your animation, use the VCR play button on the bottom toolbar.",
      "2) To export your animation, use File > Export Movie."},
     0},
};

}  // namespace

std::span<const GuidePage> GuideWizard::Pages() { return kGuidePages; }

unsigned GuideWizard::Buttons() const {
    if (m_nPage == 0) return kGuideNext;
    if (m_nPage == kPageCount - 1) return kGuideBack | kGuideFinish;
    return kGuideBack | kGuideNext;
}

void GuideWizard::Next() {
    if (m_nPage >= kPageCount - 1) return;
    int command = Page().nextCommand;
    // The table holds 0 for the first page, since the command depends on the radio group. With
    // neither choice nothing is posted, but the page still waits for an object to appear.
    if (m_nPage == 0)
        command = m_nChoice == kChoiceText    ? kGuideAddTextCommand
                  : m_nChoice == kChoiceImage ? cmd::ID_IMPORT_IMAGE
                                              : 0;
    const GuideStep step = Page().step;
    if (step == GuideStep::None) {
        // The command runs once the following page shows.
        m_Waiting = GuideStep::None;
        ++m_nPage;
        Post(command);
        return;
    }
    // The following page tells of the step as done: it shows only once the movie holds it.
    if (!Waiting() && m_Observe) m_Before = m_Observe();
    // Set before the post, so a command that finishes its step within the call already finds the
    // wizard waiting. A repeated Next keeps the first snapshot: with 3 objects at the start, a
    // fourth counts however often Next was pressed.
    m_Waiting = step;
    Post(command);
}

bool GuideWizard::StepDone() const {
    // Without an observer no step can be seen as done, so a waiting page stays where it is.
    if (!m_Observe) return false;
    const GuideModel now = m_Observe();
    switch (m_Waiting) {
        case GuideStep::ObjectAdded:
            return now.objects > m_Before.objects;
        // From 1 key frame with index 0 current, the step is done at 2 key frames with index 1
        // current; a second frame alone is not enough.
        case GuideStep::FrameAdded:
            // "You started on Key Frame 1 and now are on Key Frame 2": a frame more, and the one
            // after the frame of the start is current.
            return now.keyFrames > m_Before.keyFrames && now.currentKeyFrame == m_Before.currentKeyFrame + 1;
        case GuideStep::None:
            break;
    }
    return false;
}

void GuideWizard::StepMayHaveBeenDone() {
    if (!Waiting() || !StepDone()) return;
    // Cleared before the window is told, so a nested call from PageChanged returns at once instead
    // of turning a second page.
    m_Waiting = GuideStep::None;
    ++m_nPage;
    if (window) window->PageChanged();
}

void GuideWizard::Back() {
    m_Waiting = GuideStep::None;
    if (m_nPage > 0) --m_nPage;
}

void GuideWizard::Close() { Post(cmd::ID_CLOSE_TUTORIAL); }

bool GuideWizard::Finish() {
    Post(cmd::ID_CLOSE_TUTORIAL);
    return false;
}

int GuidePageFontHeight(int pointSize, int pixelsPerInchY) {
    // A multiply-divide by 72: the exact product, rounded half away from zero.
    const std::int64_t product = static_cast<std::int64_t>(pointSize) * pixelsPerInchY;
    // Adding 36, half the divisor, to the magnitude makes the truncating division round to
    // nearest: 8 points at 96 pixels per inch give 768, then 804 / 72 = 11, returned as -11.
    const std::int64_t rounded = (std::llabs(product) + 36) / 72;
    return static_cast<int>(product < 0 ? rounded : -rounded);
}

}  // namespace glim::editor
