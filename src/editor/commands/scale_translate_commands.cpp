/*
 * Scales and moves shapes by typed numbers, reads and sets the position of the selected point, and
 * arms the Append to Line tool. The three scale commands share one path: dialog, parsing, choice
 * of the centre, then a walk over the key frames that records undo and changes the shapes. Point
 * positions are kept in model coordinates and converted only for display and input. Get Position
 * leaves a remembered point that the next successful Set Position uses up. Nothing here runs while
 * the movie plays.
 */
#include "editor/commands/scale_translate_commands.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/text/numbers.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/small_value_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/small_dialogs.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"
#include "model/movie/key_frame_edit.h"
#include "model/movie/stage_placement.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

constexpr int kAppendCursor = 170;
// Bounds Y on both sides; X has no limit but the range of int. The refusal text below spells the
// same numbers out, so the two must change together.
constexpr int kTranslateYLimit = 400;

inline constexpr const char* kScaleFramesState = "Scale frames";
inline constexpr const char* kMovePointState = "Move point";
inline constexpr const char* kXRefusal = "Enter a whole number of pixels for Translate X.";
inline constexpr const char* kYRefusal = "Enter a whole number of pixels from -400 to 400 for Translate Y.";
// The numbers are written out by hand, while the check uses kPointPositionMin and
// kPointPositionMax; the text has to follow those constants.
inline constexpr const char* kPointRefusal = "Enter a position from -500 to 1200.";

// Takes the text only if all of it, apart from blanks and tabs at the ends, is one whole number: "
// +12 " gives 12, while "12px", "1.5", an empty text and a number too large for int give nothing.
std::optional<int> ParseWhole(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over first.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScaleTranslateValues> ParseScaleTranslate(const ScaleTranslateInput& input, std::string& refusal) {
    // The percentage is the number the text starts with, whatever follows; a text that starts with
    // none is 0 %, and so is one too large for the factor a shape can take.
    double percent = platform::LeadingDouble(input.percent);
    // The test is made on the factor, not the percentage, because the caller casts percent / 100
    // to float, and a value beyond float's range must not reach that cast. Infinity and NaN also
    // become 0.
    if (!std::isfinite(percent) || std::abs(percent / 100.0) > std::numeric_limits<float>::max()) percent = 0.0;
    const std::optional<int> x = ParseWhole(input.x);
    if (!x) {
        refusal = kXRefusal;
        return std::nullopt;
    }
    // X is checked first, so when both fields are bad the user sees the message for X. For Y, -400
    // and 400 pass and 401 is refused.
    const std::optional<int> y = ParseWhole(input.y);
    if (!y || *y < -kTranslateYLimit || *y > kTranslateYLimit) {
        refusal = kYRefusal;
        return std::nullopt;
    }
    return ScaleTranslateValues{percent, *x, *y};
}

// Works in two steps: when only selected shapes are meant, it marks their parents, and then it
// walks all key frames. The mark is on the parent, which is how a selection made in one key frame
// reaches the same shape's states in the others.
void ScaleTranslateFrames(CFunMovie& movie, MovieContext& doc, const CKeyFrame* current, bool allFrames, bool allShapes,
                          float scale, PointF centre, int dx, int dy) {
    if (!allShapes) {
        // The shapes selected in the current key frame are marked, and their states in every key
        // frame change.
        movie.ClearShapeParentMarks();
        // Old marks are cleared above, or shapes marked by earlier work would be changed too.
        // Without a current key frame nothing gets marked.
        for (int i = 0; current && i < current->GetShapeCount(); ++i)
            if (const ShapeByFrame* s = current->GetShape(i); s && s->IsSelected() && s->GetShapeParent())
                s->GetShapeParent()->m_bMark = 1;
    }
    const int id = doc.NextObjectId();
    // The undo state is pushed before the change, and also for key frames that the selection test
    // then leaves unchanged.
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf) continue;
        // Every key frame records the step, so one undo id spans the whole change.
        kf->PushState(1, kScaleFramesState, id, doc);
        if (allFrames || kf->IsTreeSelected())
            frameops::ScaleAndTranslate(*kf, allShapes ? 1 : 0, scale, centre.x, centre.y, static_cast<float>(dx),
                                        static_cast<float>(dy));
    }
}

const CommandBinding<ScaleTranslateCommands> ScaleTranslateCommands::kCommands[] = {
    {cmd::ID_APPEND_TO_LINE, &ScaleTranslateCommands::AppendToLine},
    {cmd::ID_SCALE_TRANSLATE_MOVIE, &ScaleTranslateCommands::ScaleMovie},
    {cmd::ID_SCALE_TRANSLATE_FRAMES, &ScaleTranslateCommands::ScaleFrames},
    {cmd::ID_SCALE_TRANSLATE_SHAPES, &ScaleTranslateCommands::ScaleShapes},
    {cmd::ID_GET_POSITION, &ScaleTranslateCommands::GetPosition},
    {cmd::ID_SET_POSITION, &ScaleTranslateCommands::SetPosition},
};

std::vector<int> ScaleTranslateCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> ScaleTranslateCommands::CheckedIds() const { return {cmd::ID_APPEND_TO_LINE}; }

bool ScaleTranslateCommands::IsEnabledCustom(int commandId) const {
    // Append to Line: the selection can take the line.
    const CommandContext c(m_Frame);
    // The order of the tests matters: the key frame is dereferenced only after Allows has
    // confirmed the need for a selection or points.
    return commandId == cmd::ID_APPEND_TO_LINE &&
           c.Allows({cmd::EnableGuard::NotPlaying, cmd::EnableNeed::SelectionOrPoints}) &&
           frameops::CanAppendToLine(*c.KeyFrame()) != 0;
}

std::optional<bool> ScaleTranslateCommands::IsChecked(int commandId) const {
    if (commandId != cmd::ID_APPEND_TO_LINE) return std::nullopt;
    return m_Frame.Commands().tools.currentTool == cmd::ID_APPEND_TO_LINE;
}

bool ScaleTranslateCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// The two flags are allFrames and allShapes. The movie command sets both, the frames command takes
// all shapes of the frames selected on the score, and the shapes command takes the selected shapes
// in all key frames.
bool ScaleTranslateCommands::ScaleMovie(int) { return ScaleTranslate(true, true, "Scale/Translate Movie"); }

bool ScaleTranslateCommands::ScaleFrames(int) { return ScaleTranslate(false, true, "Scale/Translate Selected Frames"); }

bool ScaleTranslateCommands::ScaleShapes(int) { return ScaleTranslate(true, false, "Scale/Translate Selected Shapes"); }

// Changes no shape: it only makes the tool current, with its cursor and no tracker. A key frame
// without shapes leaves the previous tool in place.
bool ScaleTranslateCommands::AppendToLine(int) {
    const CommandContext c(m_Frame);
    if (c.Playing()) return false;
    m_Frame.PrepareForCommand(1, 0);
    if (!c.KeyFrame() || c.KeyFrame()->GetShapeCount() < 1) return false;
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTool = cmd::ID_APPEND_TO_LINE;
    tools.currentTracker = 0;
    tools.cursor = kAppendCursor;
    return true;
}

// The tracker and cursor are reset before the dialog opens, so they stay reset after Cancel or a
// refused entry; the movie itself changes only once all values have been parsed.
bool ScaleTranslateCommands::ScaleTranslate(bool allFrames, bool allShapes, const std::string& title) {
    const CommandContext c(m_Frame);
    if (c.Playing() || !c.Movie()) return false;
    m_Frame.PrepareForCommand(1, 1);
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTracker = 0;
    tools.cursor = 0;
    SmallValueDialogs* dialogs = m_Frame.valueDialogs;
    const std::optional<ScaleTranslateInput> input = dialogs ? dialogs->ScaleTranslate(title) : std::nullopt;
    if (!input) return false;
    std::string refusal;
    const std::optional<ScaleTranslateValues> values = ParseScaleTranslate(*input, refusal);
    if (!values) {
        ShowCommandMessage(refusal);
        return false;
    }
    // The fixed centre is the stage's: the movie scales about the middle of what it shows, whatever
    // the screen or the window's size. A nested movie's own origin is its centre.
    CFunDoc& doc = *m_Frame.Document();
    PointF centre{0.0f, 0.0f};
    if (c.MainMovie()) {
        const PointI corner = StageOffsetInWorkspace(doc.m_Settings.m_nMovieWidth, doc.m_Settings.m_nMovieHeight);
        // Half the stage's size is added to its corner: a 640 by 480 stage with its corner at
        // (100, 50) has its centre at (420, 290).
        centre = {static_cast<float>(corner.x) + static_cast<float>(doc.m_Settings.m_nMovieWidth) * 0.5f,
                  static_cast<float>(corner.y) + static_cast<float>(doc.m_Settings.m_nMovieHeight) * 0.5f};
    }
    // The percentage becomes a factor here, so 150 scales by 1.5 and 100 leaves the size alone
    // while the shapes still move by X and Y.
    ScaleTranslateFrames(*c.Movie(), doc, c.KeyFrame(), allFrames, allShapes,
                         static_cast<float>(values->percent / 100.0), centre, values->x, values->y);
    doc.SetModifiedFlag(true);
    m_Frame.InvalidateView();
    return true;
}

// Exact counterpart of ToModel: both must use the same corner, or a point confirmed unchanged in
// the dialog would move. With the corner at (100, 50), model (130, 90) is shown as (30, 40).
// Nested movies show model coordinates as they are.
PointF ScaleTranslateCommands::ToDisplay(PointF model) const {
    const CommandContext c(m_Frame);
    if (!c.MainMovie()) return model;
    const CFunDoc& doc = *m_Frame.Document();
    const PointI corner = StageOffsetInWorkspace(doc.m_Settings.m_nMovieWidth, doc.m_Settings.m_nMovieHeight);
    return {model.x - static_cast<float>(corner.x), model.y - static_cast<float>(corner.y)};
}

PointF ScaleTranslateCommands::ToModel(PointF display) const {
    const CommandContext c(m_Frame);
    if (!c.MainMovie()) return display;
    const CFunDoc& doc = *m_Frame.Document();
    const PointI corner = StageOffsetInWorkspace(doc.m_Settings.m_nMovieWidth, doc.m_Settings.m_nMovieHeight);
    return {display.x + static_cast<float>(corner.x), display.y + static_cast<float>(corner.y)};
}

bool ScaleTranslateCommands::GetPosition(int) {
    const CommandContext c(m_Frame);
    if (c.Playing() || !c.KeyFrame()) return false;
    m_Frame.PrepareForCommand(1, 0);
    float x = 0.0f, y = 0.0f;
    const bool found = frameops::GetSelectedPointPosition(*c.KeyFrame(), true, &x, &y) != 0;
    // The model coordinates are remembered, not the shown ones; the conversion is made anew each
    // time they are displayed.
    m_fGetPosX = x;
    m_fGetPosY = y;
    m_bHavePosition = true;
    if (found && m_Frame.valueDialogs) m_Frame.valueDialogs->ShowPointPosition(ToDisplay({x, y}));
    return found;
}

bool ScaleTranslateCommands::SetPosition(int) {
    const CommandContext c(m_Frame);
    if (c.Playing() || !c.KeyFrame()) return false;
    m_Frame.PrepareForCommand(1, 0);
    CKeyFrame& kf = *c.KeyFrame();
    float px = 0.0f, py = 0.0f;
    // Without a selected point the command ends before any dialog opens.
    if (!frameops::GetSelectedPointPosition(kf, true, &px, &py)) return false;
    // A position remembered by Get Position is proposed first, which lets one point be placed
    // where another was read; otherwise the point's own position is proposed.
    const PointF proposed = m_bHavePosition ? PointF{m_fGetPosX, m_fGetPosY} : PointF{px, py};
    SmallValueDialogs* dialogs = m_Frame.valueDialogs;
    const std::optional<PointF> chosen =
        dialogs ? dialogs->SetPointPosition(ToDisplay({px, py}), ToDisplay(proposed)) : std::nullopt;
    if (!chosen) return false;
    // The range applies to the coordinates as shown, before they are converted to the model. NaN
    // would pass all four comparisons, hence the separate test for finite values.
    if (!std::isfinite(chosen->x) || !std::isfinite(chosen->y) || chosen->x < kPointPositionMin ||
        chosen->x > kPointPositionMax || chosen->y < kPointPositionMin || chosen->y > kPointPositionMax) {
        ShowCommandMessage(kPointRefusal);
        return false;
    }
    // The remembered position is given up only now, so Cancel or a refused entry keeps it for
    // another try.
    m_bHavePosition = false;
    CFunDoc& doc = *m_Frame.Document();
    // The state is recorded before the point moves, so that undo has the old position.
    kf.PushState(0, kMovePointState, 0, doc);
    const PointF model = ToModel(*chosen);
    frameops::SetSelectedPointPosition(kf, model.x, model.y);
    doc.SetModifiedFlag(true);
    m_Frame.InvalidateView();
    return true;
}

}  // namespace glim::editor
