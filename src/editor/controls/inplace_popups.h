#pragma once
// The rules of the two small popups that lists lay over one of their rows to edit its value in
// place: the edit popup (a one-line edit box with an accept and a cancel button) and the drop-list
// popup. Here are their template sizes, how they follow a resize, when a popup that scrolled with
// its row leaves the list, and the drop list's rows with their stored data; the windows are in
// ui/widgets/inplace_popups.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace glim::editor::controls {

// The templates and controls by number.
inline constexpr int kInplaceEditTemplate = 4439;
inline constexpr int kInplaceEditBox = 1648;
inline constexpr int kInplaceAcceptButton = 1720;
inline constexpr int kInplaceCancelButton = 1726;
inline constexpr int kInplaceHiddenDefault = 1182;
inline constexpr int kInplaceAcceptPicture = 4548;
inline constexpr int kInplaceCancelPicture = 4549;
inline constexpr int kDropListTemplate = 4417;
inline constexpr int kDropListBox = 1627;

inline constexpr const char* kInplaceAcceptTip = "OK";
inline constexpr const char* kInplaceCancelTip = "Cancel change";
// The edit box's text margins, in pixels.
inline constexpr int kInplaceEditLeftMargin = 2, kInplaceEditRightMargin = 0;

// A rectangle in pixels, from its top-left corner.
struct PopupBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PopupBox&) const = default;
};

// Dialog units in pixels: a quarter of the average character width across, an eighth of the
// character height down, rounded to the nearest pixel.
int DialogUnitsAcross(int units, int charWidth);
int DialogUnitsDown(int units, int charHeight);

// The edit popup's template (51 x 12 units): the edit box, then the two buttons at its right.
struct InplaceEditLayout {
    PopupBox window, edit, accept, cancel;
    bool operator==(const InplaceEditLayout&) const = default;
};
InplaceEditLayout InplaceEditTemplate(int charWidth, int charHeight);

// The drop-list popup's template (48 x 12 units): the list fills it across; dropped, it is 139
// units high.
struct DropListLayout {
    PopupBox window, list;
    int droppedHeight = 0;
    bool operator==(const DropListLayout&) const = default;
};
DropListLayout DropListTemplate(int charWidth, int charHeight);

// The change of a popup's client size since the last one it saw. Nothing before a previous size
// is known, and nothing while the popup is minimised (its size then is not kept either).
struct SizeChange {
    int width = 0, height = 0;
    bool operator==(const SizeChange&) const = default;
};
class PopupSizer {
public:
    std::optional<SizeChange> Resize(int width, int height, bool minimised = false);
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    int m_nWidth = 0, m_nHeight = 0;
};
// What a change does to the controls: the edit box grows both ways, the buttons move right by
// the width change and grow in height; the drop list grows both ways.
void ApplySizeChange(InplaceEditLayout& layout, SizeChange change);
void ApplySizeChange(DropListLayout& layout, SizeChange change);

// A popup that moved with its row while the list scrolled is hidden once it reaches more than 3
// pixels above the list's top or below its bottom.
bool PopupLeftList(int popupTop, int popupBottom, int listTop, int listBottom);

// The drop list's rows: a text and the data stored with it (0 when none was given), the selected
// row (-1 for none) and the row index its owner stored (the row selected when it opened).
class DropListRows {
public:
    using Data = std::uintptr_t;
    // A list that takes at most `capacity` rows; a row beyond that is refused.
    explicit DropListRows(std::size_t capacity = std::numeric_limits<int>::max()) : m_nCapacity(capacity) {}

    void ResetList();
    // The new row's index, or -1 when the list refused it; the data is stored only with a row
    // that was added.
    int AddString(const std::string& text);
    int AddString(const std::string& text, Data data);
    int GetCount() const { return static_cast<int>(m_Rows.size()); }
    const std::string& GetText(int row) const { return m_Rows.at(static_cast<std::size_t>(row)).text; }
    int GetCurSel() const { return m_nSelected; }
    // Selects row i; -1, or a row the list does not have, selects nothing.
    void SetSelection(int i);
    // The data of the selected row; none when no valid row is selected.
    std::optional<Data> GetSelectedData() const;
    // The data of the row at the stored index; none when that index is out of range.
    int storedIndex = -1;
    std::optional<Data> GetStoredData() const;

private:
    struct Row {
        std::string text;
        Data data = 0;
    };
    std::optional<Data> DataAt(int row) const;

    std::vector<Row> m_Rows;
    std::size_t m_nCapacity;
    int m_nSelected = -1;
};

}  // namespace glim::editor::controls
