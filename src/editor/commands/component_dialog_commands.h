#pragma once
// The component commands the properties panel posts for what its rows do not
// hold: "Scroll Bar Details" of the selected text fields, "Content" of the
// first selected scroll pane, the slides of a slide show, the items of a list
// box, the slider settings and the bevel of the selected components, the
// parameters passed to the selected imported SWF objects. The dialogs are
// hooks; unset, nothing is asked.

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/command_group.h"
#include "editor/components/component_settings.h"
#include "kinds/component/component_edit.h"
#include "kinds/text/text_field.h"

namespace glim {
class CContentPage;
class CShapeComponent;
class CShapeSlideShow;
}  // namespace glim

namespace glim::editor {

class ComponentDialogCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // "Scroll Bar Details": the values chosen, nothing on Cancel.
    std::function<std::optional<ScrollBarSpecs>(const ScrollBarSpecs& start)> onScrollBarDetails;
    // "Content File for Scroll Pane" (the Flash 6 pane): the file chosen, nothing on Cancel.
    std::function<std::optional<std::string>(const std::string& file)> onContentFile;
    // "Content" of one page (the Flash 8 pane); true on OK.
    std::function<bool(CContentPage& page, const ContentLinkNames& names)> onContentPage;
    // "Multipage Content" (a Flash 8 pane with pages and multipage on).
    std::function<void(CShapeParent& pane)> onMultipageContent;
    // "Slide Show Content" and "List Box Items" change the component in place.
    std::function<void(CShapeSlideShow& show)> onSlideShowContent;
    std::function<void(CShapeComponent& listBox)> onListBoxItems;
    // "Slider Settings" and "Bevel Settings": the values chosen, nothing on Cancel.
    std::function<std::optional<SliderValues>(const SliderValues& start)> onSliderSettings;
    std::function<std::optional<BevelValues>(const BevelValues& start)> onBevelSettings;
    // "Pass Parameters to SWF": the text chosen ("?conf=conf.xml"), nothing on Cancel.
    std::function<std::optional<std::string>(const std::string& start)> onSwfParameters;

    bool Handles(int commandId) const override;
    bool Execute(int commandId) override;

private:
    bool ExecuteOnTopSelected(int commandId, CKeyFrame& kf);
    bool ExecuteSettings(int commandId, CKeyFrame& kf);
    bool ExecuteSwfParameters(CKeyFrame& kf);
};

}  // namespace glim::editor
