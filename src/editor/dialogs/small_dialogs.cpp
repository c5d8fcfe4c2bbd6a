#include "editor/dialogs/small_dialogs.h"

#include <charconv>
#include <cmath>

#include "base/text/numbers.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

std::optional<float> ParsePointCoordinate(const std::string& text, std::string& refusal) {
    const std::optional<double> v = platform::ParseDouble(text);
    if (!v || !std::isfinite(*v)) {
        refusal = "Please enter a number.";
        return std::nullopt;
    }
    // The range is held as the boxes keep the value, in single precision.
    const float value = static_cast<float>(*v);
    if (value < kPointPositionMin || value > kPointPositionMax) {
        refusal = "Please enter a number between " + FormatPointCoordinate(kPointPositionMin) + " and " +
                  FormatPointCoordinate(kPointPositionMax) + ".";
        return std::nullopt;
    }
    return value;
}

std::string FormatPointCoordinate(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (ec != std::errc()) return platform::FormatDouble(static_cast<double>(value));
    return std::string(buffer, end);
}

EmptyButtonStateQuestion AskEmptyButtonState(int state, bool otherHasShapes) {
    EmptyButtonStateQuestion q;
    if (state == 1) {
        q.caption = "No Over Button State";
        q.copyDownAllowed = otherHasShapes;
    } else {
        q.caption = "No Down Button State";
        q.copyOverAllowed = otherHasShapes;
    }
    return q;
}

int EmptyButtonStateAnswer(int state, bool otherHasShapes, FillStateChoice checked) {
    if (checked == FillStateChoice::CopyUp) return 0;
    const EmptyButtonStateQuestion q = AskEmptyButtonState(state, otherHasShapes);
    if ((checked == FillStateChoice::CopyDown && q.copyDownAllowed) ||
        (checked == FillStateChoice::CopyOver && q.copyOverAllowed))
        return 2;
    return 1;
}

namespace {

void AddGroupMemberRowsUnder(ShapeByFrame& state, int depth, std::vector<GroupMemberRow>& rows) {
    const ShapeMembers* members = state.Members();
    for (int i = members ? members->GetMemberCount() - 1 : -1; i >= 0; --i) {
        ShapeByFrame* member = members->GetMember(i);
        if (!member) continue;
        rows.push_back({depth, member->GetShapeParent() ? member->GetShapeParent()->GetName() : std::string(), member});
        AddGroupMemberRowsUnder(*member, depth + 1, rows);
    }
}

}  // namespace

std::vector<GroupMemberRow> GroupMemberRows(ShapeByFrame& group) {
    std::vector<GroupMemberRow> rows;
    rows.push_back({0, group.GetShapeParent() ? group.GetShapeParent()->GetName() : std::string(), &group});
    AddGroupMemberRowsUnder(group, 1, rows);
    return rows;
}

bool PickGroupMember(ShapeByFrame& given, ShapeByFrame* chosen) {
    if (!chosen || chosen == &given) return false;
    given.Deselect();
    chosen->Select();
    return true;
}

}  // namespace glim::editor
