#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace glim {

class CFunMovie;
class CKeyFrame;
class MovieContext;
class ShapeByFrame;

// The frame-wide commands of a movie that lengthen it or place objects across its key frames.
// The dialogs (how many frames, which frames) belong to the editor; these take their answers.

// The number of frames the "Number of Frames" dialog accepts.
inline constexpr int kMinFramesToAdd = 1;
inline constexpr int kMaxFramesToAdd = 999;

// Appends n empty key frames made by the current key frame (a frame group makes none); n outside
// 1..999 is refused. Marks the tree and frames changed and the document modified. Answers the
// number appended.
int AddBlankFrames(CFunMovie& movie, MovieContext& doc, int n);
// Appends n copies of the last key frame with its current shapes and tween settings; unless the
// frame scope is All Frames, every shape and point of the copies is deselected.
int DuplicateLastFrame(CFunMovie& movie, MovieContext& doc, int n, int frameScope);

// Discards every key frame's other undo states (key frames are about to move).
void DiscardOtherKeyFrameStates(CFunMovie& movie);
// Inserts `count` copies of key frame `after` after it, each made from the one before with its
// current shapes and tween settings. Every key frame's other undo states are discarded first.
// Marks the tree and frames changed and the document modified. Answers the number inserted.
int InsertKeyFrameCopies(CFunMovie& movie, MovieContext& doc, int after, int count);

// The key frames a new object goes into.
enum class PlaceChoice { CurrentFrame, AllFrames, CurrentToLast, ToNextLabel, ToSceneEnd };

// Indices of the top-level key frames taken for a choice, with c the current index and
// sceneEnd the index after the current scene's last key frame.
std::vector<int> ChoosePlacementFrames(const CFunMovie& movie, int current, PlaceChoice choice, int sceneEnd);

// The move that centres bounds (left, top, right, bottom) on the 609 by 406 working area of the
// main movie (its centre (304, 203)), rounded by adding 0.5 and truncating.
void CentreOnStageMove(float left, float top, float right, float bottom, float& dx, float& dy);

// Puts the new state into key frame `frame` (by level) and deselected (or, with selectClones,
// selected) clones of it into the other frames of the choice, each after a pushed modification
// state: kind 0 for the current frame alone, else kind 1 with one shared value, named "Add to
// Movie". The state is centred first. Answers the number of key frames that received it.
int PlaceNewObject(CFunMovie& movie, MovieContext& doc, CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state,
                   PlaceChoice choice, int sceneEnd, bool selectClones = false);

// The same with the choice current frame to last and selected clones, without asking.
int PlaceNewObjectToLast(CFunMovie& movie, MovieContext& doc, CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state);
// Centres the state, puts it into `frame` and deselected clones into the top-level key frames
// numbered from the frame's index up to the last, each after a pushed state of kind 1.
int PlaceNewObjectInFollowingFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame& frame,
                                    std::unique_ptr<ShapeByFrame> state);

// Clears every key frame's skip-in-export mark.
void ClearKeyFrameMarks(CFunMovie& movie);

// The lowest level a mask covers in the key frames that hold it (-1 when none does). Key frames
// `mayHold` answers false for are known not to hold the mask and are not walked.
int MaskedTopLevel(const CFunMovie& movie, CShapeParent& mask, const std::function<bool(int frame)>& mayHold = {});

}  // namespace glim
