#pragma once
// Editing the items the interface components own: a scroll pane's content
// page, a slide and its caption boxes, and a media player's play-list entry.
// The dialogs are the user interface's (ComponentEditor); the values they
// start with and what OK takes over are decided here, so that the editing
// works, and is tested, without a window. Every Edit answers whether the user
// pressed OK.
//
//   QtComponentEditor editor(parent);
//   if (EditPlayerItem(item, editor)) ...

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geom/color.h"

namespace glim {

class CContentPage;
class CPlayerItem;
class CShapeSlideShow;
class CSlidePage;
class CTextOverlayItem;

// The "Content" dialog of a content page.
enum ContentSource : int { kSourceFile = 0, kSourceLinkName = 1, kSourceText = 2 };
struct ContentDialogValues {
    int applyTransition = 1;
    int transition = 0;  // cross fade, dissolve, left to right, top to bottom
    int duration = 0;    // index of "1" … "5" seconds
    int source = kSourceText;
    std::string content;  // the file name, the link name or the text, by the source
    int html = 0;
    int width = 0;  // a SWF file's stage
    int height = 0;
};

// The names a content page may show by link, each list in the document's
// order: the linkage names of its movie clips (buttons and component clips
// left out) and the link names of its images.
struct ContentLinkNames {
    std::vector<std::string> clips;
    std::vector<std::string> images;
};

// The "Text Overlay" dialog of a caption box.
struct OverlayDialogValues {
    std::string text;
    int x = 20;
    int y = 10;
    int height = 30;
    int radius = 4;
    int fromBottom = 0;
    std::string link;
    ColorRef fill = 0xFFFFFF;
    ColorRef border = 0x000000;
};

// The "Slide" dialog: the slide's values and copies of its caption boxes.
struct SlideDialogValues {
    SlideDialogValues();
    ~SlideDialogValues();
    SlideDialogValues(const SlideDialogValues& other);
    SlideDialogValues& operator=(const SlideDialogValues& other);

    std::string transition;
    int cropScale = 2;
    int transitionDuration = 1;
    std::string slideDuration;  // decimal text, read back as atoi reads it
    int tone = 0;
    int overlayTransition = 1;
    std::string imageFile;
    std::string soundFile;
    ColorRef background = 0xFFFFFF;
    int imageLoaded = 0;
    int soundLoaded = 1;
    std::vector<std::unique_ptr<CTextOverlayItem>> overlays;
    // The caption box a new one takes its layout and colours from; none when
    // no slide of the show has any.
    std::optional<OverlayDialogValues> overlayTemplate;
};

// The "Media Player Content" dialog of a play-list entry.
struct PlayerItemValues {
    std::string label;
    std::string file;
    int frequencyData = 0;
};

// Runs the dialogs modally: the values the user left on OK, nothing on Cancel.
class ComponentEditor {
public:
    virtual ~ComponentEditor() = default;
    virtual std::optional<ContentDialogValues> EditContent(const ContentDialogValues& values,
                                                           const ContentLinkNames& names) = 0;
    virtual std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues& values) = 0;
    virtual std::optional<SlideDialogValues> EditSlide(const SlideDialogValues& values) = 0;
    virtual std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues& values) = 0;
};

// ---- content pages
ContentDialogValues ContentValuesOf(const CContentPage& page);
// What OK does: the page takes the dialog's values and a kind by the source
// (a file by its extension, a link name by the list it is found in, the
// text by the Html flag); a file or name that gives no kind keeps the old one.
void ApplyContentValues(CContentPage& page, const ContentDialogValues& values, const ContentLinkNames& names);
bool EditContentPage(CContentPage& page, ComponentEditor& editor, const ContentLinkNames& names);

// ---- slides and caption boxes
OverlayDialogValues OverlayValuesOf(const CTextOverlayItem& item);
void ApplyOverlayValues(CTextOverlayItem& item, const OverlayDialogValues& values);
bool EditOverlay(CTextOverlayItem& item, ComponentEditor& editor);

// The caption box a new one of the slide copies its box from: the slide's
// first, else the first of the nearest other slide of the show, counting from
// the last, that has any; null when there is none.
const CTextOverlayItem* OverlayTemplateFor(const CSlidePage& slide, const CShapeSlideShow* show);
// A new caption box: the defaults, with the template's position, height,
// corner radius, from-bottom choice and colours (not its text or link).
OverlayDialogValues NewOverlayValues(const std::optional<OverlayDialogValues>& overlayTemplate);

// `show` (which need not hold the slide yet) gives the caption-box template.
SlideDialogValues SlideValuesOf(const CSlidePage& slide, const CShapeSlideShow* show = nullptr);
// Every value back, and the slide's caption boxes replaced by clones of the dialog's.
void ApplySlideValues(CSlidePage& slide, const SlideDialogValues& values);
bool EditSlide(CSlidePage& slide, ComponentEditor& editor, const CShapeSlideShow* show = nullptr);

// ---- play-list entries
bool EditPlayerItem(CPlayerItem& item, ComponentEditor& editor);

// The range check of a number field of the component dialogs: an empty text
// when value lies in [low, high], otherwise the message that keeps the dialog open.
std::string IntegerRangeMessage(int value, int low, int high);

}  // namespace glim
