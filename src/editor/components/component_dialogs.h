#pragma once
// What the component dialogs decide, apart from their windows: the link names a
// content page may use, the media player's play list, the frequency-data check
// box of a play-list entry, and the choice and preview of a media player skin.
// The Qt dialogs show these models and forward the user's clicks to them.

#include <functional>
#include <string>
#include <vector>

#include "kinds/component/component_edit.h"
#include "kinds/text/text_field.h"

namespace glim {

class CFunDoc;
class CKeyFrame;
class CShapeMediaPlayer;
struct CMediaPlayerStyle;

// The names the "Content" dialog lists: the document's movie clips with a
// linkage name that are neither buttons nor component clips, then its images
// with a link name, each in the document's order.
ContentLinkNames ContentLinkNamesOf(CFunDoc& doc);

// ---- the "Scroll Bar Details" command
// The values the dialog opens with: the first selected text field's, or the
// command's defaults (widths and border thicknesses 1, filled, colours and
// transparencies 0) when no text field is selected.
ScrollBarSpecs ScrollBarSpecsOfSelection(const CKeyFrame& kf);
// What OK does: the values go to every selected text field of the key frame;
// the number of fields changed.
int ApplyScrollBarSpecs(CKeyFrame& kf, const ScrollBarSpecs& specs);

// ---- the "Play List" dialog
class PlayListModel {
public:
    // `modified` is called for every change of the list.
    PlayListModel(CShapeMediaPlayer& player, ComponentEditor& editor, std::function<void()> modified);

    // The entries' labels, in list order.
    std::vector<std::string> Labels() const;
    // -1 when nothing is selected; 0 at opening when the player has entries.
    int Selection() const { return m_nSelection; }
    void Select(int index);

    // A new entry, kept when its dialog ends with OK and a media file; it is then selected.
    void Add();
    void EditSelected();
    // The entry below the one deleted is not selected: the selection moves one up (-1 after the first).
    void DeleteSelected();
    void MoveUp();
    void MoveDown();

    bool CanEdit() const;
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;

private:
    CShapeMediaPlayer& m_Player;
    ComponentEditor& m_Editor;
    std::function<void()> m_Modified;
    int m_nSelection = -1;
};

// ---- the "Media Player Content" dialog's "Include frequency data" check box
enum class FrequencyBox {
    AsBefore,  // an "mp3" file where there is no folder to look in
    Shown,     // an "mp3" file with its ".fd" file beside it
    Hidden,    // hidden and disabled; the flag is cleared
};
// For a file name and the document's folder (empty for a document not yet
// saved) at opening; for the chosen full path (folder empty) after browsing.
FrequencyBox DecideFrequencyBox(const std::string& file, const std::string& folder);

// ---- the "Media Player Skins" dialog
inline constexpr const char* kPreviewBlankPage = "~test.html";
inline constexpr const char* kCannotCreateFile = "Could not create the file";

// The description of a skin, its parts joined with ", ".
std::string SkinDescription(const CMediaPlayerStyle& style);

// Writes the blank page the preview shows while a skin's movie is built; false
// when the file cannot be created.
bool WritePreviewBlankPage(const std::string& path, bool savedFromUrlLine);

// The document's preview of the selected media player in `skin`: its test movie and page,
// scrolled so that the movie's middle shows in a browser of the size given. The page's path;
// empty when none could be made (the browser then keeps the blank page).
std::string BuildSkinPreviewPage(CFunDoc& doc, const std::string& skin, int browserWidth, int browserHeight);

// What the skins dialog previews with: the document builds the preview movie
// of a skin with its page, and the browser shows pages.
class SkinPreviewHost {
public:
    virtual ~SkinPreviewHost() = default;
    // Lets pending user-interface work run (a click may arrive meanwhile).
    virtual void ProcessEvents() {}
    // Shows a page in the dialog's browser.
    virtual void Navigate(const std::string& page) = 0;
    // Builds the movie of one media player in the skin and the page around it;
    // the page's path, empty when it could not be built.
    virtual std::string BuildSkinPreview(const std::string& skinName) = 0;
    // Shows a message to the user.
    virtual void ShowMessage(const std::string& text) = 0;
};

class SkinChooser {
public:
    // The skins listed by display name; the player's skin (the default skin
    // when it names none) is selected when a skin has exactly that name.
    SkinChooser(const std::vector<CMediaPlayerStyle>& styles, const std::string& playerSkin);

    int Count() const { return static_cast<int>(m_Entries.size()); }
    const CMediaPlayerStyle& Entry(int i) const { return *m_Entries[static_cast<size_t>(i)]; }
    int Selection() const { return m_nSelection; }
    // The chosen skin's name (the player's until another is selected).
    const std::string& SkinName() const { return m_strSkin; }
    // The selected skin's description; empty without a selection.
    std::string Description() const;
    // A selection outside the list keeps the chosen name. True when the
    // selection is valid (the preview is then due).
    bool Select(int index);

    // Builds and shows the preview of the chosen skin: the blank page first,
    // then the skin's page. Does nothing while a preview is being built.
    void Preview(SkinPreviewHost& host, const std::string& blankPage, bool savedFromUrlLine);
    bool IsBusy() const { return m_bBusy; }

private:
    std::vector<const CMediaPlayerStyle*> m_Entries;
    int m_nSelection = -1;
    std::string m_strSkin;
    bool m_bBusy = false;
};

}  // namespace glim
