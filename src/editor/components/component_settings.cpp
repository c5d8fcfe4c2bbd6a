// The models of the list box items, slider settings and bevel settings dialogs.

#include "editor/components/component_settings.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "kinds/clip/clip.h"
#include "kinds/component/component.h"
#include "model/effect/parameter.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

// ---- "List Box Items"

bool EditListItem(CParameter& item, const ListItemDialog& dialog, bool isNew) {
    // An unset dialog counts as Cancel: the item stays as it was.
    if (!dialog) return false;
    const std::optional<ListItemValues> chosen = dialog({item.m_Name, item.GetValue()});
    if (!chosen) return false;
    // Compared before the two assignments below, which would otherwise make both tests compare
    // equal. OK on an existing item with both texts untouched gives false, while the same OK on a
    // new item gives true.
    const bool changed = isNew || chosen->label != item.m_Name || chosen->value != item.GetValue();
    item.m_Name = chosen->label;
    item.SetValue(chosen->value);
    return changed;
}

ListBoxItemsModel::ListBoxItemsModel(ClipParameters& items, ListItemDialog dialog, std::function<void()> modified,
                                     std::function<void()> itemDeleted)
    : InPlaceListModel(items.GetCount(), std::move(modified)),
      m_Items(items),
      m_Dialog(std::move(dialog)),
      m_ItemDeleted(std::move(itemDeleted)) {}

int ListBoxItemsModel::RowCount() const { return m_Items.GetCount(); }

std::vector<ListItemValues> ListBoxItemsModel::Rows() const {
    std::vector<ListItemValues> rows;
    // A null item still gets a row, an empty one, so a row's number stays the item's index for
    // EditRow, RemoveRow and SwapRows.
    for (const auto& item : m_Items.Parameters())
        rows.push_back(item ? ListItemValues{item->m_Name, item->GetValue()} : ListItemValues{});
    return rows;
}

bool ListBoxItemsModel::Add() {
    // The item belongs to this function until the list takes it, so Cancel simply destroys it and
    // leaves the list untouched.
    auto item = std::make_unique<CTextParmNoHelp>();
    if (!EditListItem(*item, m_Dialog, true)) return false;
    m_Items.AddParameter(std::move(item));
    Changed();
    return true;
}

bool ListBoxItemsModel::EditRow(int row) {
    CParameter* item = m_Items.GetAt(row);
    return item && EditListItem(*item, m_Dialog, false);
}

bool ListBoxItemsModel::RemoveRow(int row) { return m_Items.RemoveAt(row); }

void ListBoxItemsModel::SwapRows(int a, int b) { m_Items.Swap(a, b); }

void ListBoxItemsModel::RowDeleted() {
    if (m_ItemDeleted) m_ItemDeleted();
}

// ---- "Slider Settings"

std::string CheckSliderValues(const SliderValues& v) {
    // This test comes first so that the two below have a real range to compare with. With 0 to
    // 100, an initial value of 150 gets the last message, while 0 and 100 themselves are accepted;
    // 5 to 5 stops here.
    if (v.minimum >= v.maximum) return kSliderMinimumAboveMaximum;
    if (v.initial < v.minimum) return kSliderInitialBelowMinimum;
    if (v.initial > v.maximum) return kSliderInitialAboveMaximum;
    return {};
}

SliderValues SliderValuesOfSelection(const CKeyFrame& kf) {
    // Only the topmost selected shape is looked at. If it is not a slider, the defaults 0, 100 and
    // 0 come back even when a slider lies selected beneath it.
    const ShapeByFrame* top = kf.GetTopmostSelectedShape();
    const auto* slider = top ? dynamic_cast<const CShapeSlider*>(top->GetShapeParent()) : nullptr;
    if (!slider) return {};
    return {slider->GetMinimum(), slider->GetMaximum(), slider->GetStartValue()};
}

// Writes the values as given; the range rules are kept by CheckSliderValues, which has to run
// before this. The count includes sliders that already held the same values.
int ApplySliderValues(CKeyFrame& kf, const SliderValues& v) {
    int changed = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelected() || !s->IsEditable()) continue;
        auto* slider = dynamic_cast<CShapeSlider*>(s->GetShapeParent());
        if (!slider) continue;
        slider->SetMinimum(v.minimum);
        slider->SetMaximum(v.maximum);
        slider->SetStartValue(v.initial);
        ++changed;
    }
    return changed;
}

// ---- "Bevel Settings"

int ItemOfValue(const std::vector<std::string>& items, int value) {
    // The whole text must match, so 45 finds index 3 in the angle list, and a value the list
    // lacks, such as 42, finds none.
    const std::string text = std::to_string(value);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

int BevelNumberOf(const std::string& text) { return std::atoi(text.c_str()); }

BevelValues BevelOfSelection(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelected()) continue;
        const auto* component = dynamic_cast<const CShapeComponent*>(s->GetShapeParent());
        // The first selected shape settles the answer: when it is not a component the search ends
        // here, without trying later ones. ApplyBevel instead skips such a shape and goes on.
        if (!component) return {};
        return {component->m_nBevelAngle, component->m_nBevelThickness};
    }
    return {};
}

int ApplyBevel(CKeyFrame& kf, const BevelValues& v) {
    int changed = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelected()) continue;
        auto* component = dynamic_cast<CShapeComponent*>(s->GetShapeParent());
        if (!component) continue;
        component->m_nBevelAngle = v.angle;
        component->m_nBevelThickness = v.thickness;
        ++changed;
    }
    return changed;
}

}  // namespace glim::editor
