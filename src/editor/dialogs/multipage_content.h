#pragma once
// "Multipage Content" without its window: the pages of a content pane's multipage content,
// added, edited, deleted and moved in place (there is nothing to cancel), and the page-number
// colour of its "Options" dialog.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/in_place_list.h"
#include "geom/color.h"
#include "kinds/component/component_edit.h"

namespace glim {
class CContentPage;
class CShapeScrollPane;
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kMultipageContentCaption = "Multipage Content";
inline constexpr const char* kPageNumberOptionsCaption = "Options";
inline constexpr const char* kPageNumberColourLabel = "Page number color";

// The line a page shows in the list: its kind's description and its content on one line.
std::string ContentPageLine(const CContentPage& page);

class MultipageContentModel : public InPlaceListModel {
public:
    // `modified` marks the document modified.
    MultipageContentModel(CShapeScrollPane& pane, ComponentEditor& editor, ContentLinkNames names,
                          std::function<void()> modified);

    std::vector<std::string> Lines() const;

    // A new page with its defaults, kept when its dialog ends with OK; it is then selected.
    bool Add();

    // "Options...": the page-number colour, taken on OK (the document is not marked modified).
    bool Options(const std::function<std::optional<ColorRef>(ColorRef)>& dialog);

protected:
    int RowCount() const override;
    bool EditRow(int row) override;
    bool RemoveRow(int row) override;
    void SwapRows(int a, int b) override;

private:
    CShapeScrollPane& m_Pane;
    ComponentEditor& m_Editor;
    ContentLinkNames m_Names;
};

}  // namespace glim::editor
