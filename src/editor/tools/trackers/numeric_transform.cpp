/*
 * Turns typed numbers into one scale, rotation or move of the current selection. The selection's
 * bounds are held in view pixels and fill the size and position fields; an apply validates the
 * fields, converts the box to document units, builds the parameters and runs a transform command.
 * The same kind, parameters and box then stay pending, and go to the other frames the next time
 * the box is refreshed. So a refresh does more than read: it first finishes the previous
 * operation, and whatever shows fields from the box has to come after it.
 */
#include "editor/tools/trackers/numeric_transform.h"
#include "base/text/numbers.h"

#include <charconv>
#include <cmath>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/tools/trackers/transform_tracker.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/selection/edit_settings.h"

namespace glim::editor {

namespace {

constexpr double kNumericPi = 3.1415926535;
// These limits are inclusive. ValidateAndUpdate spells the same numbers out as message text, so a
// changed limit needs its message changed too.
constexpr float kPositionLimit = 5000.0f;
constexpr float kSizeLimit = 5000.0f;
constexpr int kAngleLimit = 360;

// Text of blanks alone gives npos, and the early return matters there: substr with that start
// would throw std::out_of_range.
std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Takes the number only if it uses up the whole trimmed text, so "12px" fails. from_chars does not
// accept a leading plus, which is why one is stepped over. Infinity and NaN are refused, and out
// keeps its old value on failure.
bool ParseNumericFloat(const std::string& text, float& out) {
    const std::string t = TrimBlanks(text);
    if (t.empty()) return false;
    const char* begin = t.data();
    if (*begin == '+') ++begin;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

// Unlike the float version this parses straight into out, so a false return can still have changed
// it: "45.0" stores 45 and then fails on the rest.
bool ParseNumericInt(const std::string& text, int& out) {
    const std::string t = TrimBlanks(text);
    if (t.empty()) return false;
    const char* begin = t.data();
    if (*begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), out);
    return ec == std::errc() && ptr == t.data() + t.size();
}

void ShowRangeMessage(const std::string& low, const std::string& high) {
    platform::GetHost().Message("Enter a number from " + low + " to " + high + ".", platform::MB_OK);
}

// The edge displacements of a size change by the anchor, the point that stays.
void AnchorDisplacements(int anchor, float dW, float dH, float& dl, float& dr, float& dt, float& db) {
    // Displacements are positive to the right and downwards, and every case keeps dr - dl equal to
    // dW and db - dt equal to dH. With dW = 100, the upper left anchor gives dr = 100, while the
    // centre gives dl = -50 and dr = 50.
    dl = dr = dt = db = 0.0f;
    switch (anchor) {
        case 1:  // upper left
            dr = dW, db = dH;
            break;
        case 2:  // upper right
            dl = -dW, db = dH;
            break;
        case 3:  // lower left
            dr = dW, dt = -dH;
            break;
        case 4:  // lower right
            dl = -dW, dt = -dH;
            break;
        case 5:  // top
            dl = -dW / 2, dr = dW / 2, db = dH;
            break;
        case 6:  // bottom
            dl = -dW / 2, dr = dW / 2, dt = -dH;
            break;
        case 7:  // left
            dr = dW, dt = -dH / 2, db = dH / 2;
            break;
        case 8:  // right
            dl = -dW, dt = -dH / 2, db = dH / 2;
            break;
        default:  // center
            dl = -dW / 2, dr = dW / 2, dt = -dH / 2, db = dH / 2;
            break;
    }
}

}  // namespace

// The format pads to seven characters, so the blanks are trimmed off: 12.34 becomes "   12.3" and
// then "12.3".
std::string FormatNumericField(double value) { return TrimBlanks(platform::FormatPrintf("%#7.1f", value)); }

NumericTransformModel::NumericTransformModel(EditorContext& owner) : m_Owner(owner) {}

void NumericTransformModel::Init() {
    // The box has to be read before ShowSize and ShowPosition, which only format what it holds.
    m_Owner.m_bMoveStatePushed = false;
    RefreshBox();
    ShowSize();
    ShowPosition();
    Changed();
}

// Bounds come in document units and leave as view pixels: with origin 10 and zoom 2, a left edge
// at 50 gives 110. Point mode measures the selected points instead of the whole selection.
void NumericTransformModel::ReadBox(float& l, float& r, float& t, float& b) const {
    l = r = t = b = 0.0f;
    const CKeyFrame* kf = m_Owner.CurrentKeyFrame();
    if (kf) {
        const PointI o = TrackerStageOrigin(m_Owner);
        const float z = m_Owner.Stage().Zoom();
        FrameBounds fb;
        if (m_Owner.Selection().m_bPointsSelected)
            kf->GetSelectedPointBoundsF(fb, {0, 0}, 1.0f);
        else
            kf->GetSelectionBoundsF(fb, {0, 0});
        l = static_cast<float>(o.x) + fb.left * z;
        r = static_cast<float>(o.x) + fb.right * z;
        t = static_cast<float>(o.y) + fb.top * z;
        b = static_cast<float>(o.y) + fb.bottom * z;
    }
    // A flat selection, or no key frame at all, gets an extent of one pixel. BuildOperation
    // divides by the width and height, so neither may be zero.
    if (std::abs(r - l) < 0.01f) r = l + 1.0f;
    if (std::abs(b - t) < 0.01f) b = t + 1.0f;
}

// Commits before the new box is stored and lowers the pushed flag, so the next apply starts with
// it cleared.
void NumericTransformModel::RefreshBox() {
    CommitToOtherFrames();
    m_Owner.m_bMoveStatePushed = false;
    ReadBox(m_fLeft, m_fRight, m_fTop, m_fBottom);
}

void NumericTransformModel::ShowSize() {
    m_bFieldsGuard = true;
    // Percentages are relative to the box as it stands, so they restart at 100; otherwise the
    // pixel extents are divided by the zoom.
    if (m_Values.unit == 0) {
        m_Values.width = m_Values.height = "100";
    } else {
        m_Values.width = FormatNumericField((m_fRight - m_fLeft) / m_Owner.Stage().Zoom());
        m_Values.height = FormatNumericField((m_fBottom - m_fTop) / m_Owner.Stage().Zoom());
    }
    m_bFieldsGuard = false;
}

// Measures from the read-out origin, not the tracker's stage origin that ReadBox adds, so the
// shown position need not equal the document coordinate in BuildOperation.
void NumericTransformModel::ToShown(float vx, float vy, float& sx, float& sy) const {
    const PointI o = m_Owner.Stage().ReadoutOrigin();
    sx = (vx - static_cast<float>(o.x)) / m_Owner.Stage().Zoom();
    sy = (vy - static_cast<float>(o.y)) / m_Owner.Stage().Zoom();
}

void NumericTransformModel::ReferencePoint(float l, float r, float t, float b, float& x, float& y) const {
    // This numbering is not the anchor's: here 1 is the top right corner and the default the top
    // left, while anchor 1 is the upper left.
    switch (m_Values.at) {
        case 1:
            x = r, y = t;
            break;
        case 2:
            x = l, y = b;
            break;
        case 3:
            x = r, y = b;
            break;
        case 4:
            x = (l + r) / 2, y = (t + b) / 2;
            break;
        default:
            x = l, y = t;
            break;
    }
}

void NumericTransformModel::ShowPosition() {
    float vx = 0.0f, vy = 0.0f, sx = 0.0f, sy = 0.0f;
    ReferencePoint(m_fLeft, m_fRight, m_fTop, m_fBottom, vx, vy);
    ToShown(vx, vy, sx, sy);
    m_bFieldsGuard = true;
    m_Values.x = FormatNumericField(sx);
    m_Values.y = FormatNumericField(sy);
    m_bFieldsGuard = false;
}

bool NumericTransformModel::ValidateAndUpdate() {
    // A small negative such as -0.04 formats as "-0.0"; the sign is dropped so the field reads as
    // plain zero.
    for (std::string* field : {&m_Values.x, &m_Values.y, &m_Values.angle})
        if (*field == "-0.0") *field = "0.0";
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    int angle = 0;
    // All fields are checked, whichever operation is ticked, so a bad width also stops a rotation.
    // The first failing group shows its message and ends the check.
    if (!ParseNumericFloat(m_Values.x, x) || x < -kPositionLimit || x > kPositionLimit ||
        !ParseNumericFloat(m_Values.y, y) || y < -kPositionLimit || y > kPositionLimit) {
        ShowRangeMessage("-5000", "5000");
        return false;
    }
    if (!ParseNumericFloat(m_Values.width, w) || w < 0.0f || w > kSizeLimit || !ParseNumericFloat(m_Values.height, h) ||
        h < 0.0f || h > kSizeLimit) {
        ShowRangeMessage("0", "5000");
        return false;
    }
    float angleValue = 0.0f;
    // The integer parse refuses a decimal point, so the float parse gets a second try: "45.0"
    // passes as 45, "45.5" is refused.
    if (!ParseNumericInt(m_Values.angle, angle)) {
        // "0.0" and the like are whole numbers too.
        if (!ParseNumericFloat(m_Values.angle, angleValue) || angleValue != std::trunc(angleValue)) {
            ShowRangeMessage("-360", "360");
            return false;
        }
        angle = static_cast<int>(angleValue);
    }
    if (angle < -kAngleLimit || angle > kAngleLimit) {
        ShowRangeMessage("-360", "360");
        return false;
    }
    // Stored only once everything has passed, so a failed check leaves the last valid numbers in
    // place.
    m_fX = x, m_fY = y, m_fWidth = w, m_fHeight = h, m_nAngle = angle;
    return true;
}

// Picks the first ticked operation in the order scale, rotate, position, and returns false if none
// is ticked. ClickOperation clears the other two when one is ticked.
bool NumericTransformModel::BuildOperation(TransformKind& kind, TransformParams& p, SelectionBox& box,
                                           Applied& applied) {
    const PointI o = TrackerStageOrigin(m_Owner);
    const float z = m_Owner.Stage().Zoom();
    // Undoes ReadBox's origin and zoom, so the box handed to the command is in document units.
    const float L = (m_fLeft - static_cast<float>(o.x)) / z, R = (m_fRight - static_cast<float>(o.x)) / z;
    const float T = (m_fTop - static_cast<float>(o.y)) / z, B = (m_fBottom - static_cast<float>(o.y)) / z;
    box = {L, R, T, B};
    p = TransformParams{};
    if (m_Values.scale) {
        float dW = 0.0f, dH = 0.0f;
        if (m_Values.unit == 0) {
            // 150 percent of a width of 200 gives dW = 50 * 200 * 0.01 = 100. In the other unit
            // the field is the new size itself, so the current one is subtracted.
            dW = (m_fWidth - 100.0f) * (R - L) * 0.01f;
            dH = (m_fHeight - 100.0f) * (B - T) * 0.01f;
        } else {
            dW = m_fWidth - (R - L);
            dH = m_fHeight - (B - T);
        }
        float dl = 0, dr = 0, dt = 0, db = 0;
        AnchorDisplacements(m_Values.anchor, dW, dH, dl, dr, dt, db);
        const float W = (m_fRight - m_fLeft) / z, H = (m_fBottom - m_fTop) / z;
        // Edge moves become fractions of the box: a dW of 100 on a width of 200 from the centre
        // gives fl = -0.25 and fr = 0.25.
        p.fl = dl / W, p.fr = dr / W, p.ft = dt / H, p.fb = db / H;
        kind = TransformKind::Scale;
        applied = Applied::Scale;
        return true;
    }
    if (m_Values.rotate) {
        // The typed angle is negated before the conversion to radians, so 90 gives a sine of -1.
        const double a = -m_nAngle * kNumericPi / 180.0;
        p.sine = static_cast<double>(static_cast<float>(std::sin(a)));
        p.cosine = static_cast<double>(static_cast<float>(std::cos(a)));
        p.rx = p.ry = 0.5f;
        // The pivot is put at the box centre before the command runs; CommitToOtherFrames sets it
        // again from the pending box.
        if (CKeyFrame* kf = m_Owner.CurrentKeyFrame()) kf->SetShapesPivot({(L + R) / 2, (T + B) / 2});
        kind = TransformKind::Rotate;
        applied = Applied::Rotate;
        return true;
    }
    if (m_Values.position) {
        float vx = 0.0f, vy = 0.0f, ax = 0.0f, ay = 0.0f;
        ReferencePoint(m_fLeft, m_fRight, m_fTop, m_fBottom, vx, vy);
        ToShown(vx, vy, ax, ay);
        // The move is the typed position less the shown one: 120 typed with the reference point at
        // 100 gives dx = 20.
        p.dx = m_fX - ax;
        p.dy = m_fY - ay;
        const bool points = m_Owner.Selection().m_bPointsSelected;
        if (m_Values.absoluteAll) {
            // These two stay in view pixels, unlike dx and dy, which are already divided by the
            // zoom.
            p.left = m_fLeft;
            p.top = m_fTop;
            kind = points ? TransformKind::PlacePoints : TransformKind::Place;
        } else {
            kind = points ? TransformKind::MovePointsBy : TransformKind::MoveBy;
        }
        applied = points ? Applied::MovePoints : Applied::MoveShapes;
        return true;
    }
    return false;
}

void NumericTransformModel::ApplyToCurrentFrame() {
    // The first apply uses the box that Init read. Later ones refresh it, which also commits the
    // previous operation before its pending values are overwritten below.
    if (m_nApplyCount > 0) RefreshBox();
    CFunDoc* doc = m_Owner.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    TransformKind kind{};
    TransformParams p;
    SelectionBox box;
    Applied applied = Applied::None;
    if (movie && BuildOperation(kind, p, box, applied)) {
        FrameRangeState range = TrackerRangeState(m_Owner);
        const TransformFrameView view{TrackerStageOrigin(m_Owner), m_Owner.Stage().Zoom(), &m_Owner.Edit(), doc,
                                      m_Owner.Selection().m_bPointsSelected};
        MakeTransformCommand(kind, p, view).Execute(*movie, *doc, range, m_Owner.m_bMoveStatePushed, box);
        doc->SetModifiedFlag(true);
        // Kept for CommitToOtherFrames, which must repeat the operation with the parameters and
        // box used here, not with ones measured after the change.
        m_LastApplied = applied;
        m_PendingKind = kind;
        m_PendingParams = p;
        m_PendingBox = box;
    }
    // The read-outs show the box as it is now; the dialog's own box stays the one before.
    float l = 0, r = 0, t = 0, b = 0;
    ReadBox(l, r, t, b);
    float vx = 0.0f, vy = 0.0f, sx = 0.0f, sy = 0.0f;
    ReferencePoint(l, r, t, b, vx, vy);
    ToShown(vx, vy, sx, sy);
    m_bFieldsGuard = true;
    m_Values.x = FormatNumericField(sx);
    m_Values.y = FormatNumericField(sy);
    // Percent fields keep what was typed, so applying 150 twice scales by 1.5 each time, the
    // second time from the refreshed box.
    if (m_Values.unit == 1) {
        m_Values.width = FormatNumericField((r - l) / m_Owner.Stage().Zoom());
        m_Values.height = FormatNumericField((b - t) / m_Owner.Stage().Zoom());
    }
    m_bFieldsGuard = false;
    if (applied == Applied::Scale && movie) movie->NotifyCurrentFrameShapes();
    m_Owner.InvalidateView();
}

bool NumericTransformModel::Apply() {
    const bool ok = ValidateAndUpdate();
    if (ok) ApplyToCurrentFrame();
    // Counts failed attempts too, so the apply after a refused entry also refreshes the box first.
    ++m_nApplyCount;
    Changed();
    return ok;
}

void NumericTransformModel::CommitToOtherFrames() {
    // Makes repeated calls harmless: the mark is reset at the end, so each applied operation is
    // passed on at most once. Without a movie it is dropped.
    if (m_LastApplied == Applied::None) return;
    CFunDoc* doc = m_Owner.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    const TransformKind kind = m_PendingKind;
    const TransformParams& p = m_PendingParams;
    const SelectionBox& box = m_PendingBox;
    if (movie) {
        if (kind == TransformKind::Rotate)
            if (CKeyFrame* kf = m_Owner.CurrentKeyFrame())
                kf->SetShapesPivot({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        FrameRangeState range = TrackerRangeState(m_Owner);
        ArrangeView view;
        view.pointMode = m_Owner.Selection().m_bPointsSelected;
        view.zoom = m_Owner.Stage().Zoom();
        view.origin = TrackerStageOrigin(m_Owner);
        const TransformFrameView frameView{view.origin, view.zoom, &m_Owner.Edit(), doc, view.pointMode};
        ApplyToOtherFramesFromNumeric(*movie, *doc, range, view, kind, p, box, frameView);
        // The range state is a local copy, so the ask setting has to be carried back to the owner
        // by hand.
        m_Owner.m_bAskOtherFrames = range.askOtherFrames;
    }
    m_LastApplied = Applied::None;
    m_Owner.m_bMoveStatePushed = false;
}

void NumericTransformModel::Uncheck(Operation op) {
    // Refreshing first commits the pending operation and lets the fields below show the box that
    // resulted.
    RefreshBox();
    switch (op) {
        case Operation::Scale:
            ShowSize();
            break;
        case Operation::Rotate:
            m_Values.angle = "0";
            break;
        case Operation::Position:
            ShowPosition();
            break;
    }
    m_Owner.m_bMoveStatePushed = false;
    // While the guard is up, ClickOperation returns at once, so a tick cleared here cannot toggle
    // itself back on.
    m_bChecksGuard = true;
    (op == Operation::Scale ? m_Values.scale : op == Operation::Rotate ? m_Values.rotate : m_Values.position) = false;
    m_bChecksGuard = false;
}

void NumericTransformModel::ClickOperation(Operation op) {
    if (m_bChecksGuard) return;
    const Operation order[3][2] = {{Operation::Rotate, Operation::Scale},
                                   {Operation::Rotate, Operation::Position},
                                   {Operation::Scale, Operation::Position}};
    const auto value = [this](Operation k) -> bool& {
        return k == Operation::Scale ? m_Values.scale : k == Operation::Rotate ? m_Values.rotate : m_Values.position;
    };
    value(op) = !value(op);
    // The row lists the two operations other than the clicked one; a row that named the clicked
    // one would untick it again.
    const int row = op == Operation::Position ? 0 : op == Operation::Scale ? 1 : 2;
    for (Operation other : order[row])
        if (value(other)) Uncheck(other);
    Changed();
}

void NumericTransformModel::ToggleConstrain() {
    m_Values.constrain = !m_Values.constrain;
    // Starts the constraint from the measured size, so both fields agree in proportion before one
    // drives the other.
    if (m_Values.constrain) ShowSize();
    Changed();
}

void NumericTransformModel::ChooseUnit(int unit) {
    m_Values.unit = unit;
    ShowSize();
    Changed();
}

void NumericTransformModel::ChooseAnchor(int anchor) {
    m_Values.anchor = anchor;
    ShowSize();
    Changed();
}

void NumericTransformModel::ChooseReferencePoint(int at) {
    m_Values.at = at;
    // Needed before ShowPosition, and it commits a pending operation, so choosing another
    // reference point can change other frames.
    RefreshBox();
    ShowPosition();
    Changed();
}

void NumericTransformModel::TypeWidth(const std::string& text) {
    m_Values.width = text;
    // Under the guard the text is stored but the height is not derived from it, which keeps the
    // two fields from setting each other in turn.
    if (m_bFieldsGuard || !m_Values.constrain) return;
    m_bFieldsGuard = true;
    float w = 0.0f;
    if (m_Values.unit == 0) {
        m_Values.height = text;
    } else if (ParseNumericFloat(text, w)) {
        const float W = (m_fRight - m_fLeft) / m_Owner.Stage().Zoom(),
                    H = (m_fBottom - m_fTop) / m_Owner.Stage().Zoom();
        // Keeps the box's proportions: with a box of 200 by 100, a typed width of 300 gives a
        // height of 150.0. Text that does not parse leaves the height alone.
        m_Values.height = FormatNumericField(w * H / (W == 0.0f ? 1.0f : W));
    }
    m_bFieldsGuard = false;
    Changed();
}

void NumericTransformModel::TypeHeight(const std::string& text) {
    m_Values.height = text;
    // Mirrors TypeWidth with the roles swapped; without the constraint it returns before Changed
    // is called.
    if (m_bFieldsGuard || !m_Values.constrain) return;
    m_bFieldsGuard = true;
    float h = 0.0f;
    if (m_Values.unit == 0) {
        m_Values.width = text;
    } else if (ParseNumericFloat(text, h)) {
        const float W = (m_fRight - m_fLeft) / m_Owner.Stage().Zoom(),
                    H = (m_fBottom - m_fTop) / m_Owner.Stage().Zoom();
        m_Values.width = FormatNumericField(h * W / (H == 0.0f ? 1.0f : H));
    }
    m_bFieldsGuard = false;
    Changed();
}

}  // namespace glim::editor
