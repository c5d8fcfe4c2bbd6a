// The models behind the component dialogs.

#include "editor/components/component_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "base/files/path_info.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "document/test_movies.h"
#include "export/web/web_page.h"
#include "kinds/component/media_player.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"

namespace glim {

// Lists names in document order, without sorting or removing duplicates. Movies flagged as symbol
// or component are left out even if they carry a linkage name.
ContentLinkNames ContentLinkNamesOf(CFunDoc& doc) {
    ContentLinkNames names;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const CFunMovie* movie = doc.GetMovieClip(i).Movie();
        if (movie && !movie->m_LinkageName.empty() && !movie->m_bSymbolMovie && !movie->m_bComponentMovie)
            names.clips.push_back(movie->m_LinkageName);
    }
    for (int i = 0; i < doc.GetShapeBitmapCount(); ++i) {
        const CShapeBitmap* bitmap = doc.GetShapeBitmap(i);
        if (bitmap && !bitmap->m_LinkName.empty()) names.images.push_back(bitmap->m_LinkName);
    }
    return names;
}

// ---- the scroll bar of text fields

namespace {

// Null stands for everything that is not a selected text field: an empty slot, an unselected
// shape, another kind, or a parent of another class. Callers need just the one test.
CTextField* SelectedTextField(const CKeyFrame& kf, int i) {
    ShapeByFrame* s = kf.GetShape(i);
    if (!s || !s->IsSelected() || !s->Is(KindTrait::TextField)) return nullptr;
    return dynamic_cast<CTextField*>(s->GetShapeParent());
}

}  // namespace

// The first selected text field decides. When several fields with different bars are selected, the
// dialog starts from that one's values, and applying them gives every selected field the same bar.
ScrollBarSpecs ScrollBarSpecsOfSelection(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (const CTextField* field = SelectedTextField(kf, i)) return field->m_ScrollBar;
    ScrollBarSpecs defaults;
    defaults.sliderWidth = defaults.trackWidth = 1;
    defaults.sliderBorderThickness = defaults.trackBorderThickness = 1;
    defaults.sliderFilled = defaults.trackFilled = 1;
    defaults.sliderBorderColour = defaults.sliderFillColour = defaults.trackBorderColour = defaults.trackFillColour = 0;
    defaults.sliderBorderTrans = defaults.sliderFillTrans = defaults.trackBorderTrans = defaults.trackFillTrans = 0;
    return defaults;
}

// Counts the fields written, including those that already had these specs, so 0 means that no text
// field was selected.
int ApplyScrollBarSpecs(CKeyFrame& kf, const ScrollBarSpecs& specs) {
    int changed = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (CTextField* field = SelectedTextField(kf, i)) {
            field->m_ScrollBar = specs;
            ++changed;
        }
    return changed;
}

// ---- the play list

PlayListModel::PlayListModel(CShapeMediaPlayer& player, ComponentEditor& editor, std::function<void()> modified)
    : m_Player(player), m_Editor(editor), m_Modified(std::move(modified)) {
    // Starts on the first item, so that a filled list can be edited without a click.
    if (m_Player.GetItemCount() > 0) m_nSelection = 0;
}

std::vector<std::string> PlayListModel::Labels() const {
    std::vector<std::string> labels;
    for (int i = 0; i < m_Player.GetItemCount(); ++i) labels.push_back(m_Player.GetItem(i)->GetLabel());
    return labels;
}

// Anything outside the list means no selection: with three items, 2 is accepted while 3 becomes
// -1.
void PlayListModel::Select(int index) { m_nSelection = index >= 0 && index < m_Player.GetItemCount() ? index : -1; }

void PlayListModel::Add() {
    // The item is built outside the list, so cancelling leaves the player untouched and the item
    // is simply freed. An item without a file counts as cancelled.
    auto item = std::make_unique<CPlayerItem>();
    if (!EditPlayerItem(*item, m_Editor) || item->m_strFile.empty()) return;
    m_Player.AddItem(std::move(item));
    m_nSelection = m_Player.GetItemCount() - 1;
    if (m_Modified) m_Modified();
}

void PlayListModel::EditSelected() {
    if (!CanEdit()) return;
    // Edits the player's own item in place; the owner is told of a change only when the editor
    // reports success.
    if (EditPlayerItem(*m_Player.GetItem(m_nSelection), m_Editor) && m_Modified) m_Modified();
}

void PlayListModel::DeleteSelected() {
    if (!CanDelete()) return;
    m_Player.RemoveItemAt(m_nSelection);
    // The selection moves to the item before the deleted one: removing index 2 selects 1, and
    // removing index 0 leaves -1, no selection.
    --m_nSelection;
    if (m_Modified) m_Modified();
}

void PlayListModel::MoveUp() {
    if (!CanMoveUp()) return;
    m_Player.SwapItems(m_nSelection, m_nSelection - 1);
    // The selection follows the moved item, so repeated calls carry the same item further up.
    --m_nSelection;
    if (m_Modified) m_Modified();
}

void PlayListModel::MoveDown() {
    if (!CanMoveDown()) return;
    m_Player.SwapItems(m_nSelection, m_nSelection + 1);
    ++m_nSelection;
    if (m_Modified) m_Modified();
}

bool PlayListModel::CanEdit() const { return m_Player.GetItemCount() > 0 && CanDelete(); }
// The basic test that the selection points at an existing item; the edit and move tests build on
// it, and the methods above rely on them before using m_nSelection as an index.
bool PlayListModel::CanDelete() const { return m_nSelection >= 0 && m_nSelection < m_Player.GetItemCount(); }
bool PlayListModel::CanMoveUp() const { return CanDelete() && m_nSelection > 0; }
bool PlayListModel::CanMoveDown() const { return CanDelete() && m_nSelection < m_Player.GetItemCount() - 1; }

// ---- the frequency-data check box

FrequencyBox DecideFrequencyBox(const std::string& file, const std::string& folder) {
    // Looks at the text after the last dot, so "a.b.mp3" qualifies. The comparison is exact:
    // "song.MP3" gives Hidden.
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || file.compare(dot + 1, std::string::npos, "mp3") != 0) return FrequencyBox::Hidden;
    std::filesystem::path path = app::StoredToHostPath(file);
    if (path.is_relative()) {
        // A relative path cannot be looked up without a folder, so the box is left in its former
        // state instead of being decided by a guess.
        if (folder.empty()) return FrequencyBox::AsBefore;
        path = std::filesystem::path(folder) / path;
    }
    std::string fd = path.string();
    // Replaces the four characters of ".mp3", so "tune.mp3" becomes "tune.fd". The extension test
    // above is what keeps the position in range.
    fd.replace(fd.size() - 4, 4, ".fd");
    std::error_code ec;
    // With the error_code form, a path that cannot be examined counts as having no data file
    // instead of throwing.
    return std::filesystem::is_regular_file(fd, ec) ? FrequencyBox::Shown : FrequencyBox::Hidden;
}

// ---- skins

std::string SkinDescription(const CMediaPlayerStyle& s) {
    std::vector<std::string> parts;
    static const char* const kMedia[] = {"Audio files supported", "Video files supported",
                                         "Audio and video files supported"};
    static const char* const kColours[] = {"No colors parameterized", "All colors parameterized",
                                           "Some colors parameterized"};
    // The range test guards the array index; a value outside 0 to 2 adds no phrase.
    if (s.audioVideo >= 0 && s.audioVideo <= 2) parts.emplace_back(kMedia[s.audioVideo]);
    if (s.pl) parts.emplace_back("Playlist visible");
    if (s.fd) parts.emplace_back("Frequency data display supported");
    if (s.shadowColour) parts.emplace_back("Shadow supported");
    if (s.drag) parts.emplace_back("Draggable");
    if (s.colours >= 0 && s.colours <= 2) parts.emplace_back(kColours[s.colours]);
    if (s.hasLimits) {
        auto range = [](const char* word, int low, int high) {
            std::string text = std::string(word) + " " + std::to_string(low);
            // Equal limits give a single number: 200 and 200 read "Width: 200", while 200 and 400
            // read "Width: 200 - 400".
            if (low < high) text += " - " + std::to_string(high);
            return text;
        };
        parts.push_back(range("Width:", s.minWidth, s.maxWidth));
        parts.push_back(range("Height:", s.minHeight, s.maxHeight));
    }
    std::string text;
    // The separator is added only once there is text before it, so a skin with no features yields
    // an empty string.
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

bool WritePreviewBlankPage(const std::string& path, bool savedFromUrlLine) {
    // Binary mode keeps the explicit \r\n pairs as written; text mode on Windows would turn each
    // \n into a further \r\n.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\r\n"
        << "<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n";
    if (savedFromUrlLine) out << web::kMarkOfTheWeb << "\r\n";
    out << "</HEAD>\r\n<BODY BGCOLOR=\"#ffffff\">\r\n</BODY>\r\n</HTML>\r\n";
    // Flushing before the test makes a late write error, such as a full disk, show in the result.
    return static_cast<bool>(out.flush());
}

// The entries are pointers into the given vector, so it must outlive the chooser and must not be
// resized meanwhile.
SkinChooser::SkinChooser(const std::vector<CMediaPlayerStyle>& styles, const std::string& playerSkin)
    : m_strSkin(playerSkin.empty() ? kDefaultSkin : playerSkin) {
    for (const CMediaPlayerStyle& style : styles) m_Entries.push_back(&style);
    // Rows are ordered by display name, so an index here is a row of the list, not a position in
    // the given vector. Equal display names keep their given order.
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [](const CMediaPlayerStyle* a, const CMediaPlayerStyle* b) {
        return a->displayName < b->displayName;
    });
    // Matches the internal name, not the displayed one. If no entry matches, no row is selected,
    // but m_strSkin keeps the player's skin and a preview still uses it.
    for (int i = 0; i < Count(); ++i)
        if (Entry(i).name == m_strSkin) {
            m_nSelection = i;
            break;
        }
}

std::string SkinChooser::Description() const {
    return m_nSelection >= 0 && m_nSelection < Count() ? SkinDescription(Entry(m_nSelection)) : std::string();
}

bool SkinChooser::Select(int index) {
    if (index < 0 || index >= Count()) {
        // Clears the row but leaves m_strSkin at the last skin chosen.
        m_nSelection = -1;
        return false;
    }
    m_nSelection = index;
    m_strSkin = Entry(index).name;
    return true;
}

std::string BuildSkinPreviewPage(CFunDoc& doc, const std::string& skin, int browserWidth, int browserHeight) {
    const PreviewScroll scroll = PreviewScrollFor(doc, browserWidth, browserHeight);
    // A failed build comes back as an empty string, which Preview takes as nothing to show.
    return MakeMediaPlayerTestMovie(doc, skin, scroll.x, scroll.y).value_or(std::string());
}

void SkinChooser::Preview(SkinPreviewHost& host, const std::string& blankPage, bool savedFromUrlLine) {
    // ProcessEvents can deliver another preview request while this one is still running; the flag
    // turns it away. It is therefore cleared only after the last ProcessEvents.
    if (m_bBusy) return;
    m_bBusy = true;
    host.ProcessEvents();
    // The blank page replaces the previous preview while the new one is built. If it cannot be
    // written, a message appears and the build goes on regardless.
    if (WritePreviewBlankPage(blankPage, savedFromUrlLine))
        host.Navigate(blankPage);
    else
        host.ShowMessage(kCannotCreateFile);
    host.ProcessEvents();
    const std::string page = host.BuildSkinPreview(m_strSkin);
    host.ProcessEvents();
    if (!page.empty()) host.Navigate(page);
    host.ProcessEvents();
    m_bBusy = false;
}

}  // namespace glim
