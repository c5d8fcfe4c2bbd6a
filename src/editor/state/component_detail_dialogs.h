#pragma once
// The detail dialogs of the components the properties panel opens: scroll bars, scroll pane
// content, slide shows, list boxes, sliders, bevels and the parameters of imported SWF objects.
// The main window implements every function; a test gives a fake.

#include <optional>
#include <string>

#include "editor/components/component_settings.h"
#include "kinds/component/component_edit.h"
#include "kinds/text/text_field.h"

namespace glim {
class CContentPage;
class CShapeComponent;
class CShapeScrollPane;
class CShapeSlideShow;
}  // namespace glim

namespace glim::editor {

class ComponentDialogs {
public:
    virtual ~ComponentDialogs() = default;

    // "Scroll Bar Details": the values chosen from the selection's; nothing on Cancel.
    virtual std::optional<ScrollBarSpecs> ScrollBarDetails(const ScrollBarSpecs& start) = 0;
    // "Content File for Scroll Pane" (the Flash 6 pane): the file chosen; nothing on Cancel.
    virtual std::optional<std::string> ContentFile(const std::string& file) = 0;
    // "Content" of one page (the Flash 8 pane), changed in place; true on OK.
    virtual bool ContentPage(CContentPage& page, const ContentLinkNames& names) = 0;
    // "Multipage Content" of a Flash 8 pane with pages and multipage on, changed in place.
    virtual void MultipageContent(CShapeScrollPane& pane) = 0;
    // "Slide Show Content" and "List Box Items" change the component in place.
    virtual void SlideShowContent(CShapeSlideShow& show) = 0;
    virtual void ListBoxItems(CShapeComponent& listBox) = 0;
    // "Slider Settings" and "Bevel Settings": the values chosen; nothing on Cancel.
    virtual std::optional<SliderValues> SliderSettings(const SliderValues& start) = 0;
    virtual std::optional<BevelValues> BevelSettings(const BevelValues& start) = 0;
    // "Pass Parameters to SWF": the text chosen ("?conf=conf.xml"); nothing on Cancel.
    virtual std::optional<std::string> SwfParameters(const std::string& start) = 0;
};

}  // namespace glim::editor
