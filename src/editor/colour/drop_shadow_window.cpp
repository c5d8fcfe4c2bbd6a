/*
 * Holds the values of a shadow being edited, tries them out on the selected shapes and finally
 * applies or withdraws them. Offsets are kept as magnitudes plus a direction and transparency as a
 * percent; Values turns them back into the signed offsets and 0..255 scale that shapes store.
 * Preview writes straight to the shapes and remembers what they had in m_Saved. Both Ok and Cancel
 * restore from that map through PutBack, and Ok then runs the change as a command over the colour
 * scope.
 */
#include "editor/colour/drop_shadow_window.h"

#include <cctype>
#include <cstdlib>

#include <set>

#include "base/host/host.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "editor/colour/colour_dialog.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

// The edit's text as a number: at most nine characters are read; no number reads 0.
long DropShadowFieldNumber(const std::string& text) { return std::strtol(text.substr(0, 9).c_str(), nullptr, 10); }

// A whole unsigned number and nothing else (blanks around it allowed).
std::optional<long> DropShadowUnsigned(const std::string& text) {
    // Trims blanks, then accepts digits alone: " 12 " gives 12, while "-3", "+3" and "1.5" give
    // nothing. The casts to unsigned char are needed because the character tests are undefined for
    // negative values.
    std::size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Nine digits at most keep the result within a 32-bit long, as 999999999 is below 2147483647.
    if (i == end || end - i > 9) return std::nullopt;
    for (std::size_t k = i; k < end; ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    return std::strtol(text.substr(i, end - i).c_str(), nullptr, 10);
}

std::string IntegerBetweenMessage(int low, int high) {
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

void WriteDropShadow(CShapeParent& p, const DropShadowValues& v) {
    p.SetShadow(v.on);
    p.SetShadowOffset({v.x, v.y});
    p.SetShadowColor(v.colour);
    p.SetShadowTrans(v.transparency);
}

}  // namespace

DropShadowValues ReadDropShadow(const CShapeParent& shape) {
    return {shape.HasShadow(), shape.ShadowOffset().x, shape.ShadowOffset().y, shape.GetShadowColor(),
            shape.GetShadowTrans()};
}

int DropShadowDirection(int x, int y) {
    if (x > 0 && y > 0) return 0;
    if (x < 0 && y > 0) return 1;
    if (x < 0 && y < 0) return 2;
    if (x > 0 && y < 0) return 3;
    return 0;
}

DropShadowWindow::DropShadowWindow(EditorContext& frame, const CShapeParent& shape) : m_Frame(frame) {
    const DropShadowValues v = ReadDropShadow(shape);
    on = v.on;
    // A stored offset of (-8, 5) becomes direction 1 with magnitudes 8 and 5, and SignedOffsets
    // turns that back into (-8, 5).
    direction = DropShadowDirection(v.x, v.y);
    offsetX = std::abs(v.x);
    offsetY = std::abs(v.y);
    percent = editor::colour::PercentOf(static_cast<int>(v.transparency));
    colour = v.colour;
}

DropShadowWindow::~DropShadowWindow() = default;

std::optional<std::string> DropShadowWindow::Typed(Field field, const std::string& text) {
    std::optional<std::string> replacement = editor::colour::ClampedFieldText(text.substr(0, 9), Maximum(field));
    int& value = field == kOffsetX ? offsetX : field == kOffsetY ? offsetY : percent;
    // The stored number follows the text the edit will end up showing: when a replacement is
    // returned, it is read instead of what was typed.
    value = static_cast<int>(DropShadowFieldNumber(replacement ? *replacement : text));
    return replacement;
}

std::string DropShadowWindow::Spun(Field field, const std::string& text, int step) {
    // Text without a number counts as 0, so an empty field and a step of 1 give "1". Passing the
    // sum through Typed also stores it in the member.
    const std::string sum = std::to_string(DropShadowFieldNumber(text) + step);
    // The edit's own update keeps the sum in range.
    if (const std::optional<std::string> clamped = Typed(field, sum)) return *clamped;
    return sum;
}

void DropShadowWindow::SetPercent(int value) { percent = value; }

bool DropShadowWindow::ReadFields(const std::string& x, const std::string& y, const std::string& percentText) {
    // The rows follow the order of the Field enumerators, because the loop index is cast to Field
    // to find the maximum.
    const std::pair<const std::string*, int*> fields[] = {{&x, &offsetX}, {&y, &offsetY}, {&percentText, &percent}};
    for (int i = 0; i < 3; ++i) {
        const std::optional<long> n = DropShadowUnsigned(*fields[i].first);
        if (!n) {
            platform::GetHost().Message(kPositiveIntegerMessage, platform::MB_OK | platform::MB_ICONEXCLAMATION);
            return false;
        }
        const int high = Maximum(static_cast<Field>(i));
        // Only the upper bound needs a test, since the parser does not accept a sign.
        if (*n > high) {
            platform::GetHost().Message(IntegerBetweenMessage(0, high), platform::MB_OK | platform::MB_ICONEXCLAMATION);
            return false;
        }
        *fields[i].second = static_cast<int>(*n);
    }
    return true;
}

// Positive y points down, so direction 2 with magnitudes 8 and 5 gives (-8, -5).
std::pair<int, int> DropShadowWindow::SignedOffsets() const {
    switch (direction) {
        case 1:
            return {-offsetX, offsetY};
        case 2:
            return {-offsetX, -offsetY};
        case 3:
            return {offsetX, -offsetY};
        default:
            return {offsetX, offsetY};
    }
}

DropShadowValues DropShadowWindow::Values() const {
    const auto [x, y] = SignedOffsets();
    return {on, x, y, colour, static_cast<std::uint32_t>(editor::colour::TransparencyOf(percent))};
}

bool DropShadowWindow::Preview() {
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    // False means there is no key frame or it has no shapes. With shapes present but none
    // selected, the result is still true and nothing is written.
    if (!kf || kf->GetShapeCount() == 0) return false;
    const DropShadowValues v = Values();
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        CShapeParent* p = s ? s->GetShapeParent() : nullptr;
        if (!p || !s->IsSelected() || !s->IsSelectable()) continue;
        // A shape's own shadow is kept at its first preview, also when it was selected only
        // after an earlier one.
        m_Saved.emplace(p, ReadDropShadow(*p));
        // Must come after the emplace, which reads the shape's present shadow and leaves an
        // existing entry alone. A second preview therefore does not save the first one's values as
        // the shape's own.
        WriteDropShadow(*p, v);
    }
    m_bPreviewed = true;
    m_Frame.InvalidateView();
    return true;
}

void DropShadowWindow::PutBack() {
    // The window is modeless: a previewed shape may have been deleted since.
    std::set<const CShapeParent*> alive;
    // Gathers the addresses of the shape parents that exist now. The current movie is walked as
    // well as the main one, and the set absorbs parents met twice.
    const auto collect = [&](CFunMovie& m) {
        for (int i = 0; i < m.GetShapeParentCount(); ++i) alive.insert(m.GetShapeParent(i));
    };
    if (CFunDoc* doc = m_Frame.Document()) {
        WalkMovieTree(doc->GetMainMovie(), collect);
        if (CFunMovie* current = doc->GetCurrentMovie()) WalkMovieTree(current, collect);
    }
    // A saved pointer is looked up by address and used only when found. Without a document the set
    // is empty, so nothing is written.
    for (const auto& [parent, saved] : m_Saved)
        if (alive.contains(parent)) WriteDropShadow(*parent, saved);
    // Emptied so that a later Preview records the shadows afresh.
    m_Saved.clear();
}

bool DropShadowWindow::Ok() {
    // Comes before the command so that it starts from the shapes' own shadows, not the previewed
    // ones. Values reads only the window's members, so restoring the shapes does not affect it.
    PutBack();
    const DropShadowValues v = Values();
    const bool changed = editor::colour::RunOverColourScope(m_Frame, kDropShadowUndo, [&](CKeyFrame& kf, int&) {
        kf.SetDropShadow(v.on ? 1 : 0, v.x, v.y, v.colour, v.transparency);
    });
    // The refresh and the return to the select tool happen even when the command changed nothing;
    // the caller learns that from the result.
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES | platform::REFRESH_VIEW);
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    m_Frame.InvalidateView();
    return changed;
}

void DropShadowWindow::Cancel() {
    // Without a preview no shape was touched, so only the select command is posted.
    if (m_bPreviewed) {
        PutBack();
        m_Frame.InvalidateView();
    }
    platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
}

}  // namespace glim::editor
