#pragma once
// "Step 5: Finish" of the slide-show wizard: half a second after the page shows, the show is
// built once into the current movie, either as one slide-show component holding a slide per
// image or as key frames holding one bitmap symbol per image (faded in and out when asked).
// Leaving the wizard afterwards undoes nothing.

#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/slide_show_wizard.h"

namespace glim::editor {

class EditorContext;

inline constexpr const char* kSlidesCreated = "slides created";
inline constexpr const char* kAddSlideAction = "Add slide";
inline constexpr const char* kNoSlideTimer = "Unable to obtain timer";
inline constexpr const char* kNoSlideTimerCaption = "IDT_TIMER_0";
inline constexpr unsigned kSlideBuildDelayMs = 500;
// The side under which a slide-show component is never made.
inline constexpr int kSlideShowMinimumSide = 75;
inline constexpr int kSlideLabelLength = 18;
// The fade of a key-frame slide: the transparency of each of its five key frames, and the
// length of the four fading ones (the third lasts the slide's duration).
inline constexpr unsigned kSlideFadeTransparencies[] = {255, 127, 0, 127, 255};
inline constexpr int kSlideFadeTweens = 6;

// An image's file in the folder.
std::string SlideImagePath(const std::string& folder, const std::string& fileName);
// The name of an image's symbol and first key frame: the file name without its last four
// characters, blanks made "_", at most 18 characters.
std::string SlideLabel(const std::string& fileName);
// What the page shows at the end: the number of slides built, then the files of the list that
// could not be read, which no slide shows.
std::string SlidesCreatedText(int built, const std::vector<std::string>& skipped = {});
inline constexpr const char* kSlidesSkipped = "skipped:";

// Called after each slide built: its number (from 1) and its image's file name.
using SlideBuildProgress = std::function<void(int done, const std::string& name)>;

// Builds the show of `s` into the controller's document from its current key frame on; the
// settings take the largest image's width and height when the size is not user-defined. An
// image that cannot be read is skipped. Answers the number of slides built.
int BuildSlideShow(SlideShowSettings& s, EditorContext& frame, const SlideBuildProgress& progress = {});

// The page's timer and its once-per-showing build.
class SlideFinishPage {
public:
    explicit SlideFinishPage(std::function<void()> build) : m_Build(std::move(build)) {}
    ~SlideFinishPage() { StopTimer(); }
    SlideFinishPage(const SlideFinishPage&) = delete;
    SlideFinishPage& operator=(const SlideFinishPage&) = delete;

    // The page shown: the build may run again, once, when the timer fires. False (after the
    // message) when the host has no timer to give; nothing is built then.
    bool Activate();
    // The timer's tick: the timer stops and the build runs unless it ran since the showing.
    void OnTimer();
    int TimerId() const { return m_nTimer; }
    int BuildCount() const { return m_nBuildCount; }

private:
    void StopTimer();
    std::function<void()> m_Build;
    int m_nTimer = 0;
    int m_nBuildCount = 0;
};

}  // namespace glim::editor
