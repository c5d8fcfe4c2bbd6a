#pragma once

#include <functional>
#include <string>

namespace glim {

class CFunMovie;
class MovieContext;

// The shortest playback interval: 840 ms divided by the frame rate, in whole milliseconds (a
// movie at 12 frames per second shows a frame every 70 ms). A rate of 0 or below is refused
// before any division: the answer is -1.
int PlaybackIntervalMs(int frameRate);

// The stepping position of single-step mode and the movie-side bodies of the stepping commands:
// Single Step, Step Forward, Step Backward and Convert to Key. The position is a top-level key
// frame ordinal and a tween index (0 = the key frame itself, 1..t its tweened frames); the
// movie's tween list always holds the tweens of the key frame shown.
class MovieStepper {
public:
    MovieStepper(CFunMovie& movie, MovieContext& doc) : m_Movie(movie), m_Doc(doc) {}

    // Called after each change of position with the key frame's display name and the counter
    // text ("%d" of the tween index); the main frame shows them.
    std::function<void(const std::string& name, const std::string& counter)> onStatus;
    // Called when the view must be repainted.
    std::function<void()> onRepaint;

    // Enters single-step mode at the key frame of ordinal `currentFrame`.
    void SingleStep(int currentFrame);
    bool CanStepForward() const;
    bool CanStepBackward() const;
    // Each does nothing when its command is disabled.
    void StepForward();
    void StepBackward();

    // The shown tweened frame becomes a key frame of its own holding the in-between shapes
    // (mask tweens excepted); the key frame before keeps the tweened frames before it, the new
    // one the frames after it. Afterwards the new key frame is shown. 1 when converted.
    // `buttonMovie` and `bonesMode` disable the command, as the main frame asks.
    bool CanConvertTweenToKeyFrame(bool buttonMovie = false, bool bonesMode = false) const;
    int ConvertTweenToKeyFrame(bool buttonMovie = false, bool bonesMode = false);

    bool IsActive() const { return m_bActive; }
    void Leave() { m_bActive = false; }
    int GetOrdinal() const { return m_nOrdinal; }
    int GetTweenIndex() const { return m_nTweenIndex; }
    // The tweened-frame count of the key frame shown (0 for the last of several).
    int GetStepTweens() const { return m_nStepTweens; }

private:
    void Prepare();
    void ShowPosition();
    int KeyFrameTweenCount(int ordinal) const;

    CFunMovie& m_Movie;
    MovieContext& m_Doc;
    bool m_bActive = false;
    int m_nOrdinal = 0;
    int m_nTweenIndex = 0;
    int m_nStepTweens = 0;
};

// What the playback loop asks of the view: showing one frame (drawing the prepared tweens at
// `step` and waiting for the playback timer) and whether playing goes on.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;
    // Shows step `step` of the key frame of `ordinal` (its tweens are prepared); false stops.
    virtual bool ShowFrame(int ordinal, int step) = 0;
    // The main frame's play-once and loop flags; the loop runs while either is set.
    bool playOnce = true;
    bool loop = false;
};

// Internal playback: every top-level key frame in order with its tweened frames (none after the
// last key frame of a movie of several), once or looping, until the view stops it. Answers the
// ordinal reached, or -1 when the frame rate is refused (nothing is shown then).
int PlayMovie(CFunMovie& movie, MovieContext& doc, PlaybackView& view);

}  // namespace glim
