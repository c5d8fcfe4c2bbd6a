// Editing the items of the interface components through their dialogs.

#include "kinds/component/component_edit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/text/ascii.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"

namespace glim {

namespace {

// The text after the last "." of the name (the dot included), in lower case;
// empty when the name has none.
std::string LowerExtensionOf(const std::string& name) {
    // The last slash or backslash is found as well, so that a dot in a folder name is not taken
    // for an extension. In "site.old/readme" the last dot is at 4 and the slash at 8, so the
    // result is empty; "a/b.TXT" gives ".txt".
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = name.substr(dot);
    for (char& c : ext) c = platform::AsciiLower(c);
    return ext;
}

// Exact, case-sensitive match; an empty list holds nothing.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Constructor and destructor are defined here because the header just forward-declares
// CTextOverlayItem, and the unique_ptr elements of `overlays` need the complete class to be
// destroyed.
SlideDialogValues::SlideDialogValues() = default;
SlideDialogValues::~SlideDialogValues() = default;
// The members have their default initializers before the body runs, so handing the work to the
// assignment is sound and the list of fields is kept in one place. A field added to the struct
// must be added to the assignment too, or copies lose it.
SlideDialogValues::SlideDialogValues(const SlideDialogValues& other) { *this = other; }
SlideDialogValues& SlideDialogValues::operator=(const SlideDialogValues& other) {
    // Without this test a self-assignment would clear `overlays` and then loop over the list it
    // has just emptied.
    if (this == &other) return *this;
    transition = other.transition;
    cropScale = other.cropScale;
    transitionDuration = other.transitionDuration;
    slideDuration = other.slideDuration;
    tone = other.tone;
    overlayTransition = other.overlayTransition;
    imageFile = other.imageFile;
    soundFile = other.soundFile;
    background = other.background;
    imageLoaded = other.imageLoaded;
    soundLoaded = other.soundLoaded;
    overlayTemplate = other.overlayTemplate;
    // The caption boxes are owned through unique_ptr, which cannot be copied, so this list is
    // rebuilt from clones. Null entries are left out.
    overlays.clear();
    for (const auto& item : other.overlays)
        if (item) overlays.push_back(item->Clone());
    return *this;
}

// ---- content pages

ContentDialogValues ContentValuesOf(const CContentPage& page) {
    ContentDialogValues v;
    v.applyTransition = page.m_bApplyTransition;
    v.transition = page.m_nTransition;
    // The page stores seconds and the dialog a zero-based index: 3.0 becomes 2, and
    // ApplyContentValues turns 2 back into 3.0. A fraction is dropped, so 2.5 opens as index 1 and
    // is stored as 2.0 after OK.
    v.duration = static_cast<int>(page.m_fDuration) - 1;
    switch (static_cast<ContentKind>(page.m_nKind)) {
        case ContentKind::TextFile:
        case ContentKind::HtmlFile:
        case ContentKind::GraphicFile:
            v.source = kSourceFile;
            break;
        case ContentKind::SymbolMovieClip:
        case ContentKind::SymbolImage:
            v.source = kSourceLinkName;
            break;
        // Plain text, Html and a kind number not listed above all open as typed text.
        default:
            v.source = kSourceText;
            break;
    }
    v.content = page.m_strText;
    // Set for typed Html alone; an HTML file is told by its extension and leaves the flag 0.
    v.html = page.m_nKind == static_cast<int>(ContentKind::Html) ? 1 : 0;
    v.width = page.m_nWidth;
    v.height = page.m_nHeight;
    return v;
}

void ApplyContentValues(CContentPage& page, const ContentDialogValues& v, const ContentLinkNames& names) {
    page.m_bApplyTransition = v.applyTransition;
    page.m_nTransition = v.transition;
    page.m_fDuration = static_cast<float>(v.duration) + 1.0f;
    page.m_strText = v.content;
    page.m_nWidth = v.width;
    page.m_nHeight = v.height;
    switch (v.source) {
        case kSourceFile: {
            // The extension comes in lower case, so "Photo.JPG" counts as a graphic file.
            // "notes.doc" matches no branch and m_nKind is not assigned.
            const std::string ext = LowerExtensionOf(v.content);
            if (ext == ".txt")
                page.m_nKind = static_cast<int>(ContentKind::TextFile);
            else if (ext == ".html" || ext == ".htm")
                page.m_nKind = static_cast<int>(ContentKind::HtmlFile);
            else if (ext == ".swf" || ext == ".gif" || ext == ".png" || ext == ".jpg")
                page.m_nKind = static_cast<int>(ContentKind::GraphicFile);
            break;
        }
        // The empty name is ruled out first, so a blank field cannot match a blank entry in either
        // list.
        case kSourceLinkName:
            // An image of that name wins over a clip of that name.
            if (!v.content.empty() && Contains(names.images, v.content))
                page.m_nKind = static_cast<int>(ContentKind::SymbolImage);
            else if (!v.content.empty() && Contains(names.clips, v.content))
                page.m_nKind = static_cast<int>(ContentKind::SymbolMovieClip);
            break;
        case kSourceText:
            page.m_nKind = v.html ? static_cast<int>(ContentKind::Html) : static_cast<int>(ContentKind::Text);
            break;
        default:
            break;
    }
}

bool EditContentPage(CContentPage& page, ComponentEditor& editor, const ContentLinkNames& names) {
    // The dialog works on a copy of the values, so Cancel leaves the page as it was.
    std::optional<ContentDialogValues> result = editor.EditContent(ContentValuesOf(page), names);
    if (!result) return false;
    ApplyContentValues(page, *result, names);
    return true;
}

// ---- slides and caption boxes

OverlayDialogValues OverlayValuesOf(const CTextOverlayItem& item) {
    OverlayDialogValues v;
    v.text = item.m_strText;
    v.x = item.m_nX;
    v.y = item.m_nY;
    v.height = item.m_nHeight;
    v.radius = item.m_nRadius;
    v.fromBottom = item.m_bFromBottom;
    v.link = item.m_strLink;
    v.fill = item.m_clrFill;
    v.border = item.m_clrBorder;
    return v;
}

// The mirror of OverlayValuesOf: a field carried by one and not by the other would be lost or
// reset on OK.
void ApplyOverlayValues(CTextOverlayItem& item, const OverlayDialogValues& v) {
    item.m_strText = v.text;
    item.m_nX = v.x;
    item.m_nY = v.y;
    item.m_nHeight = v.height;
    item.m_nRadius = v.radius;
    item.m_bFromBottom = v.fromBottom;
    item.m_strLink = v.link;
    item.m_clrFill = v.fill;
    item.m_clrBorder = v.border;
}

bool EditOverlay(CTextOverlayItem& item, ComponentEditor& editor) {
    std::optional<OverlayDialogValues> result = editor.EditOverlay(OverlayValuesOf(item));
    if (!result) return false;
    ApplyOverlayValues(item, *result);
    return true;
}

// The result points into a slide and is owned by it, so it holds just as long as that caption box
// does. SlideValuesOf copies its values at once for this reason.
const CTextOverlayItem* OverlayTemplateFor(const CSlidePage& slide, const CShapeSlideShow* show) {
    if (slide.GetOverlayCount() > 0) return slide.GetOverlay(0);
    if (!show) return nullptr;
    // With four slides and slide 1 being edited without captions, the order tried is 3, 2, 0.
    for (int i = show->GetSlideCount() - 1; i >= 0; --i) {
        const CSlidePage* other = show->GetSlide(i);
        if (other && other != &slide && other->GetOverlayCount() > 0) return other->GetOverlay(0);
    }
    return nullptr;
}

OverlayDialogValues NewOverlayValues(const std::optional<OverlayDialogValues>& overlayTemplate) {
    // The defaults come from a freshly constructed item, so they follow the item class and not the
    // initial values of OverlayDialogValues.
    OverlayDialogValues v = OverlayValuesOf(CTextOverlayItem());
    if (!overlayTemplate) return v;
    v.x = overlayTemplate->x;
    v.y = overlayTemplate->y;
    v.radius = overlayTemplate->radius;
    v.height = overlayTemplate->height;
    v.fromBottom = overlayTemplate->fromBottom;
    v.fill = overlayTemplate->fill;
    v.border = overlayTemplate->border;
    return v;
}

SlideDialogValues SlideValuesOf(const CSlidePage& slide, const CShapeSlideShow* show) {
    SlideDialogValues v;
    if (const CTextOverlayItem* t = OverlayTemplateFor(slide, show)) v.overlayTemplate = OverlayValuesOf(*t);
    v.transition = slide.m_strTransition;
    v.cropScale = slide.m_nCropScale;
    v.transitionDuration = slide.m_nTransitionDuration;
    // The duration travels as text because the dialog holds it as text; ApplySlideValues converts
    // it back.
    v.slideDuration = std::to_string(slide.m_nSlideDuration);
    v.tone = slide.m_nTone;
    v.overlayTransition = slide.m_nOverlayTransition;
    v.imageFile = slide.m_strImageFile;
    v.soundFile = slide.m_strSoundFile;
    v.background = slide.m_clrBackground;
    v.imageLoaded = slide.m_nImageLoaded;
    v.soundLoaded = slide.m_nSoundLoaded;
    // Clones let the dialog change, add or remove captions without touching the slide before OK.
    for (int i = 0; i < slide.GetOverlayCount(); ++i)
        if (const CTextOverlayItem* item = slide.GetOverlay(i)) v.overlays.push_back(item->Clone());
    return v;
}

void ApplySlideValues(CSlidePage& slide, const SlideDialogValues& v) {
    slide.m_strTransition = v.transition;
    slide.m_nCropScale = v.cropScale;
    slide.m_nTransitionDuration = v.transitionDuration;
    // atoi takes the leading digits and gives 0 when there are none: "7s" is stored as 7, "abc" as
    // 0.
    slide.m_nSlideDuration = std::atoi(v.slideDuration.c_str());
    slide.m_nTone = v.tone;
    slide.m_nOverlayTransition = v.overlayTransition;
    slide.m_strImageFile = v.imageFile;
    slide.m_strSoundFile = v.soundFile;
    slide.m_clrBackground = v.background;
    slide.m_nImageLoaded = v.imageLoaded;
    slide.m_nSoundLoaded = v.soundLoaded;
    // The old captions go first, or OK would append the dialog's set to them. Clones are added, so
    // `v` still owns its own boxes afterwards.
    slide.RemoveAllOverlays();
    for (const auto& item : v.overlays)
        if (item) slide.AddOverlay(item->Clone());
}

bool EditSlide(CSlidePage& slide, ComponentEditor& editor, const CShapeSlideShow* show) {
    std::optional<SlideDialogValues> result = editor.EditSlide(SlideValuesOf(slide, show));
    if (!result) return false;
    ApplySlideValues(slide, *result);
    return true;
}

// ---- play-list entries

bool EditPlayerItem(CPlayerItem& item, ComponentEditor& editor) {
    // The braces fill PlayerItemValues by position, so the order here must follow the order of its
    // members: label, file, frequencyData.
    std::optional<PlayerItemValues> result =
        editor.EditPlayerItem(PlayerItemValues{item.m_strLabel, item.m_strFile, item.m_bFrequencyData});
    if (!result) return false;
    item.m_strLabel = result->label;
    item.m_strFile = result->file;
    item.m_bFrequencyData = result->frequencyData;
    return true;
}

std::string IntegerRangeMessage(int value, int low, int high) {
    // Both bounds are allowed: with 0 to 100, the value 100 passes and 101 gets the message.
    if (value >= low && value <= high) return {};
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

}  // namespace glim
