#pragma once
// One row of a property list: a label, a value (a text or a choice), the editor it takes, and
// what applying it posts. A row never reads the model: it shows what it was last given, and
// its Apply answers the command, with the value, that the owner posts to the main frame (or,
// for an effect parameter's row, to the dialog that hosts the list).

#include <optional>
#include <string>
#include <vector>

#include "geom/color.h"

namespace glim::editor::props {

// A command and the value chosen or typed, which travels with it so that the handler never has
// to read a list that may have changed meanwhile. The value is empty for a command that carries
// none.
struct PostedCommand {
    int id = 0;
    std::string value;
    bool operator==(const PostedCommand&) const = default;
};

enum class RowKind {
    Plain,     // "..." button: a click applies
    Category,  // a header, never edited
    ReadOnly,  // shown in grey, never edited
    Choice,    // a drop-down list of choices
    Colour,    // "..." button, the value painted as a swatch
    Integer,   // edit field, checked as an integer within minimum .. maximum
    Decimal,   // edit field, checked as a number within the limit texts
    Edit,      // edit field, any text
};

// How a row's value cell is painted.
enum class Painter { Plain, Choice, Grey, OneLine, Swatch, Spread, Gradient, BlackText };

struct PropChoice {
    std::string text;
    PostedCommand command;  // id 0: the choice posts nothing
};

struct PropRow {
    int id = 0;
    std::string label;
    std::string help;
    RowKind kind = RowKind::Plain;
    Painter painter = Painter::Plain;
    bool enabled = true;
    std::string value;
    int selection = -1;
    std::vector<PropChoice> choices;
    int command = 0;  // what a button or edit row posts
    // Integer rows: the inclusive range.
    int minimum = 0;
    int maximum = 1000;
    // Decimal and parameter integer rows: the limit texts ("" for none).
    std::string minimumText;
    std::string maximumText;
    // Spread rows: the spread text and what the second button posts.
    bool hasSpread = false;
    std::string spread;
    int spreadCommand = 0;
    // An effect parameter's row: the parameter's label id, by which the dialog finds it.
    int parameterId = 0;
    // A choice row posts this when its selection is none of its choices (0: nothing).
    int noChoiceCommand = 0;

    // The editor the row takes in a list: none for disabled, category and read-only rows.
    enum class Editor { None, Choice, EditField, Button };
    Editor EditorKind() const;
    // Sets the current choice; an index outside the choices (a value the row does not offer)
    // selects the last entry, the empty one a choice row ends with.
    void SetSelection(int index);
    // The text of the current choice, or the value text.
    std::string ValueText() const;
};

// What applying the row posts: nothing for a disabled, category or read-only row, or for a
// choice row on its empty entry.
std::optional<PostedCommand> ApplyRow(const PropRow& row);

// The check of a typed value. A refused value puts the corrected text into the row (and the
// editor shows it); the message is what the user is told.
struct Validation {
    bool accepted = true;
    std::string message;
};
Validation ValidateRow(PropRow& row);

// The locale-free number tests the edit rows use: an empty text passes.
bool IsIntegerText(const std::string& text);
bool IsNumberText(const std::string& text);
// A decimal number, accepting "," as the decimal point when there is no ".".
double ParseDecimal(const std::string& text);

// What a colour row paints: a word or a text on white, nothing on white (a disabled row), or a
// swatch of the colour blended toward white by its transparency.
struct Swatch {
    std::string text;
    std::optional<ColorRef> colour;
};
Swatch SwatchOf(const std::string& value, bool enabled);

// The summary of a spread text: "100% all frames" when every percentage is 100, else "varies
// by frame".
std::string SpreadSummary(const std::string& spread);

// A value text on one line: carriage returns dropped, line feeds as blanks.
std::string OneLineText(const std::string& value);

// One list of rows edited in place: at most one current row, whose editor holds a value typed
// but not committed. Each edit answers what the row's Apply posts; the list's owner sends it.
class RowList {
public:
    std::vector<PropRow> rows;

    int Current() const { return m_nCurrent; }
    PropRow* CurrentRow();
    bool HasPendingEdit() const { return m_Pending.has_value(); }
    // Makes a row current (an index into the rows); a pending edit is committed first.
    std::vector<PostedCommand> SelectRow(int index);
    // Text typed into the current row's edit field.
    void TypeText(const std::string& text);
    // The row takes the typed text, checks it (a refused value is corrected and the user told)
    // and applies it.
    std::vector<PostedCommand> CommitEdit();
    std::vector<PostedCommand> PickChoice(int choice);
    // The "..." button of the current row.
    std::vector<PostedCommand> ClickButton();
    // A refresh: the pending edit is dropped and no row stays current.
    void Reset();
    // A press on the splitter: the pending edit is dropped, the current row stays.
    void DropEdit() { m_Pending.reset(); }

private:
    int m_nCurrent = -1;
    std::optional<std::string> m_Pending;
};

// Where a row's "..." button goes in its value cell, from the cell's left edge: 16 pixels at the
// right end of a cell wider than 25 pixels, so the value stays readable; else the whole cell.
struct ButtonSpan {
    int left = 0, width = 0;
    bool operator==(const ButtonSpan&) const = default;
};
ButtonSpan EllipsisButtonSpan(int cellWidth);

// The splitter between a panel list's name and value columns: placed once, when the list is
// first shown, at the middle of the panel's width ((width - 42) / 2 + 8); a resize leaves it, only
// a drag moves it. A press within 5 pixels of it starts a drag, and the column edge follows on
// release, to where the button came up.
class ListSplitter {
public:
    // The split for a panel of that width: worked out at the first call and kept.
    int SplitFor(int panelWidth);
    // The split is worked out again at the next SplitFor.
    void Reset() { m_nSplit = 0; }
    int Split() const { return m_nSplit; }
    bool Near(int x) const { return m_nSplit > 0 && x >= m_nSplit - 5 && x <= m_nSplit + 5; }
    // True when the press starts a drag (the press then goes no further).
    bool Press(int x);
    // True when a drag ended: the split is now x, kept 10 pixels inside a list of that width.
    bool Release(int x, int listWidth);
    bool Dragging() const { return m_bDragging; }

private:
    int m_nSplit = 0;
    bool m_bDragging = false;
};

}  // namespace glim::editor::props
