#pragma once

#include <string>

namespace glim {

class CFunMovie;
class MovieContext;

// What shows the stepper's position: the window implements it.
class StepPositionView {
public:
    virtual ~StepPositionView() = default;
    // After each change of position: the key frame's display name and the counter text ("%d" of
    // the tween index).
    virtual void ShowStepStatus(const std::string& name, const std::string& counter) = 0;
    // The view must be repainted.
    virtual void RepaintStep() = 0;
};

// The stepping position of single-step mode and the movie-side bodies of the stepping commands:
// Single Step, Step Forward, Step Backward and Convert to Key. The position is a top-level key
// frame ordinal and a tween index (0 = the key frame itself, 1..t its tweened frames); the
// movie's tween list always holds the tweens of the key frame shown.
class MovieStepper {
public:
    MovieStepper(CFunMovie& movie, MovieContext& doc, StepPositionView& view)
        : m_Movie(movie), m_Doc(doc), m_View(view) {}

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
    StepPositionView& m_View;
    bool m_bActive = false;
    int m_nOrdinal = 0;
    int m_nTweenIndex = 0;
    int m_nStepTweens = 0;
};

}  // namespace glim
