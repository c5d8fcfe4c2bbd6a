#pragma once
// The small component dialogs without their windows: "List Box Items" (the
// items of a list box or combo box, edited in place, each in "List Item"),
// "Slider Settings" (minimum, maximum and initial value, checked on OK) and
// "Bevel Settings" (angle and thickness picked from fixed lists).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/in_place_list.h"

namespace glim {
class CKeyFrame;
class CParameter;
class ClipParameters;
}  // namespace glim

namespace glim::editor {

// ---- "List Box Items" and "List Item"
inline constexpr const char* kListBoxItemsCaption = "List Box Items";
inline constexpr const char* kListItemCaption = "List Item";
inline constexpr const char* kListItemColumns[] = {"Name", "Value"};
inline constexpr const char* kListItemTips[] = {"Add List Item", "Edit List Item", "Delete List Item",
                                                "Move Up List Item", "Move Down List Item"};

struct ListItemValues {
    std::string label;
    std::string value;
};
// The "List Item" dialog: the texts entered, nothing on Cancel.
using ListItemDialog = std::function<std::optional<ListItemValues>(const ListItemValues&)>;

// An item's edit: on OK the item takes both texts; true when either changed,
// or always on OK for a new item.
bool EditListItem(CParameter& item, const ListItemDialog& dialog, bool isNew);

class ListBoxItemsModel : public InPlaceListModel {
public:
    // `modified` marks the document modified; `itemDeleted` follows a deletion
    // (the score is refreshed).
    ListBoxItemsModel(ClipParameters& items, ListItemDialog dialog, std::function<void()> modified,
                      std::function<void()> itemDeleted = nullptr);

    // Each item's label and value, in order.
    std::vector<ListItemValues> Rows() const;
    // -1 when none; 0 at opening when there are items. A click selects the row hit, -1 for none
    // (below the last row).
    int Current() const { return Selected(); }

    // A new item, appended when its dialog ends with OK; the current item stays.
    bool Add();

protected:
    int RowCount() const override;
    bool EditRow(int row) override;
    bool RemoveRow(int row) override;
    void SwapRows(int a, int b) override;
    void RowDeleted() override;

private:
    ClipParameters& m_Items;
    ListItemDialog m_Dialog;
    std::function<void()> m_ItemDeleted;
};

// ---- "Slider Settings"
inline constexpr const char* kSliderSettingsCaption = "Slider Settings";
inline constexpr const char* kSliderMinimumAboveMaximum = "Minimum value cannot be greater than maximum value.";
inline constexpr const char* kSliderInitialBelowMinimum = "Initial value cannot be less than minimum value.";
inline constexpr const char* kSliderInitialAboveMaximum = "Initial value cannot be greater than maximum value.";

struct SliderValues {
    int minimum = 0;
    int maximum = 100;
    int initial = 0;
};
// OK's check: the message that keeps the dialog open, empty when the values
// are taken (a minimum equal to the maximum is refused).
std::string CheckSliderValues(const SliderValues& values);
// The top selected slider's values; the defaults when no slider is selected.
SliderValues SliderValuesOfSelection(const CKeyFrame& kf);
// Every selected, editable slider of the key frame takes the values; the number changed.
int ApplySliderValues(CKeyFrame& kf, const SliderValues& values);

// ---- "Bevel Settings"
inline constexpr const char* kBevelSettingsCaption = "Bevel Settings";
inline constexpr const char* kBevelAngleItems[] = {"30", "35", "40", "45", "50", "55", "60"};
inline constexpr const char* kBevelThicknessItems[] = {"0", "1", "2", "3", "4", "5"};

struct BevelValues {
    int angle = 0;
    int thickness = 0;
};
// The item that is the value written in decimal (5 is not "55"); -1 when none is.
int ItemOfValue(const std::vector<std::string>& items, int value);
// A list's text as a decimal number (its leading digits; empty gives 0).
int BevelNumberOf(const std::string& text);
// The first selected shape's bevel; 0 and 0 when it has none or nothing is selected.
BevelValues BevelOfSelection(const CKeyFrame& kf);
// Every selected interface component of the key frame takes the values; the number changed.
int ApplyBevel(CKeyFrame& kf, const BevelValues& values);

}  // namespace glim::editor
