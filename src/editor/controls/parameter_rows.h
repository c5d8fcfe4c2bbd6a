#pragma once
// The rows of an effect's parameters in an effect dialog's list: each parameter makes its own
// row, which posts its command to the dialog hosting the list (the dialog then reads the values
// back by parameter id).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/controls/property_rows.h"
#include "model/effect/param_holder.h"

namespace glim::editor::props {

// The command a choice parameter's row posts for a choice index: 0 .. 6 give 829 .. 835, 7 .. 14
// give 852 .. 859, 15 .. 35 give 6111 .. 6131, any other index 6013.
int ChoiceParameterCommand(int index);

// The row of a parameter: its name, help, value and editor, enabled. The row id stands for the
// parameter's kind (44 array, 45 yes/no, 46 colour, 47 font, 48 numbers, 49 text, 69 choice,
// 89 gradient, 90 file); `parameterId` is the parameter's label id.
PropRow ParameterRow(const CParameter& parameter);

// The name column's edge in a movie clip's parameter list of that width: (width - 102) / 2 + 8.
// A narrow list would leave the names no room (none below 86 pixels), so the edge stays at least
// 40 pixels in (half the width in a list narrower than 80).
int ClipParameterSplit(int width);

// The parameter list of an effect dialog: one row per parameter, edited in place like any row
// list; what the rows post goes to the dialog, which reads the values back by the parameters'
// label ids (the last row of an id answers). The Filter Effects dialog's list has a third,
// spread column, where a spread row gets a second "..." button.
class ParameterRowList : public RowList {
public:
    explicit ParameterRowList(bool spreadColumn = false) : m_bSpreadColumn(spreadColumn) {}

    void Fill(std::span<const CParameter* const> parameters);
    // The rows of an effect's own list.
    void Fill(const ParameterList& parameters);

    std::optional<std::string> TextOf(int parameterId) const;
    // A choice row's index, else the value as an integer (0 when it is none).
    std::optional<std::int64_t> IntValueOf(int parameterId) const;
    std::optional<std::string> SpreadTextOf(int parameterId) const;
    // What the rows hold, as an effect reads it back: the rows of `parameters` (the list the rows
    // were filled from) with the texts, choices and spreads edited here.
    ParameterRows HolderOf(const ParameterList& parameters) const;

    // The column edges for a list of that width: the name column ends at `split` (65 % of the
    // width, 35 % with a spread column, `ClipParameterSplit` in a clip's parameter list); the
    // spread column starts at `spread` (65 %; 0 without it). Both are worked out once; a splitter
    // drag or a resize clears only the first, and never a clip parameter list's.
    struct Columns {
        int split = 0;
        int spread = 0;
    };
    Columns ColumnsFor(int width);
    // The narrowest list whose columns, worked out anew, are at least as wide as given: the width
    // at which every name, value and spread shows whole (the value column of a list without a
    // spread column reaches to the list's edge).
    int WidthForColumns(int names, int values, int spreads) const;
    void ResetSplit() {
        if (!m_bClipParameters) m_nSplit = 0;
    }
    // The list was made wider to hold its rows: the spread column's edge is worked out anew too.
    void ResetSpreadColumn() {
        ResetSplit();
        m_nSplit2 = 0;
    }
    // The list is a movie clip's parameter list.
    void UseClipParameterSplit() { m_bClipParameters = true; }

    // The spread column's "..." button of the current row: an enabled spread row posts its
    // spread command; anything else posts nothing.
    std::vector<PostedCommand> ClickSpreadButton();

private:
    const PropRow* LastRowOf(int parameterId) const;
    // The name column's edge and the spread column's (the list's edge without one) in a list of
    // that width, worked out anew.
    int NameColumnEdge(int width) const;
    int SpreadColumnEdge(int width) const { return m_bSpreadColumn ? width * 65 / 100 : width; }

    bool m_bSpreadColumn;
    bool m_bClipParameters = false;
    int m_nSplit = 0;
    int m_nSplit2 = 0;
};

}  // namespace glim::editor::props
