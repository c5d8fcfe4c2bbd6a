// The models of the slide show's "Slide Show Content" and "Slide" dialogs.

#include "editor/components/slide_dialogs.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "base/app/effect_tables.h"
#include "base/host/host.h"
#include "base/text/ascii.h"
#include "document/fun_doc.h"
#include "kinds/component/slide_show.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/media/media_sound.h"

namespace glim::editor {

// ---- "Slide Show Content"

SlideShowContentModel::SlideShowContentModel(CShapeSlideShow& show, ComponentEditor& editor,
                                             std::function<void()> modified)
    : InPlaceListModel(show.GetSlideCount(), std::move(modified)), m_Show(show), m_Editor(editor) {}

std::vector<std::string> SlideShowContentModel::Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < m_Show.GetSlideCount(); ++i) {
        const CSlidePage* slide = m_Show.GetSlide(i);
        // A missing slide is listed as an empty name, which keeps row numbers equal to slide
        // indexes.
        rows.push_back(slide ? slide->m_strImageFile : std::string());
    }
    return rows;
}

bool SlideShowContentModel::Add() {
    auto slide = std::make_unique<CSlidePage>();
    // The dialog's result is not used: the image name left in the slide decides whether it is
    // kept.
    EditSlide(*slide, m_Editor, &m_Show);
    // A slide without an image (the dialog cancelled, or no image chosen) is dropped without a word.
    if (slide->m_strImageFile.empty()) return false;
    // The show takes ownership here, before Appended runs, so the new row is already counted by
    // RowCount.
    m_Show.AddSlide(std::move(slide));
    Appended();
    return true;
}

int SlideShowContentModel::RowCount() const { return m_Show.GetSlideCount(); }

bool SlideShowContentModel::EditRow(int row) {
    CSlidePage* slide = m_Show.GetSlide(row);
    return slide && EditSlide(*slide, m_Editor, &m_Show);
}

bool SlideShowContentModel::RemoveRow(int row) { return m_Show.RemoveSlideAt(row); }

void SlideShowContentModel::SwapRows(int a, int b) { m_Show.SwapSlides(a, b); }

// ---- the document's files

namespace {

bool SlideEndsWithNoCase(const std::string& text, const char* ending) {
    const std::string_view end(ending);
    // The length test must come first, because the subtraction would wrap round for a text shorter
    // than the ending. "Song.WAV" ends with ".wav"; "wav" does not.
    return text.size() >= end.size() &&
           platform::EqualNoCaseAscii(std::string_view(text).substr(text.size() - end.size()), end);
}

// The folder comes without a trailing separator, and is empty for a bare file name.
std::string SlideFolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

std::string DocumentSlideFiles::StoredName(const std::string& path) {
    std::string name = m_Doc.MakeRelativePath(path);
    return name.empty() ? path : name;
}

void DocumentSlideFiles::SetMediaFolder(const std::string& folder) { m_Doc.m_strMediaFolder = folder; }

bool DocumentSlideFiles::LoadsAsPicture(const std::string& storedName) {
    // The picture exists only for this test and is discarded on return; the slide keeps just the
    // name.
    CDavBitmap picture(storedName);
    return picture.Load(&m_Doc, true, true, false);
}

// The caller picks the format through `wav`; the name's ending is not looked at here. Whatever is
// not WAV is tried as MP3, and the result of Play is the answer.
bool DocumentSlideFiles::LoadsAsSound(const std::string& storedName, bool wav) {
    std::unique_ptr<CMediaSound> sound;
    if (wav)
        sound = std::make_unique<CWavSound>(storedName);
    else
        sound = std::make_unique<CMP3Sound>(storedName);
    return sound->Play(m_Doc, true);
}

// ---- "Slide"

SlideEditorModel::SlideEditorModel(SlideDialogValues values, const EffectTables* transitions, SlideFiles* files,
                                   ComponentEditor& editor)
    : m_Values(std::move(values)), m_pTransitions(transitions), m_pFiles(files), m_Editor(editor) {
    if (!m_Values.overlays.empty()) m_nOverlay = 0;
}

std::vector<std::string> SlideEditorModel::TransitionNames() const {
    std::vector<std::string> names;
    if (!m_pTransitions) return names;
    for (int i = 0; i < m_pTransitions->GetTransitionCount(); ++i)
        if (const TransitionEntry* t = m_pTransitions->GetTransition(i)) names.push_back(t->name);
    return names;
}

int SlideEditorModel::TransitionSelection() const {
    if (!m_pTransitions) return -1;
    for (int i = 0; i < m_pTransitions->GetTransitionCount(); ++i) {
        const TransitionEntry* t = m_pTransitions->GetTransition(i);
        // The slide holds the transition's id, not its row, so the row has to be searched for.
        if (t && t->id == m_Values.transition) return i;
    }
    return -1;
}

void SlideEditorModel::SelectTransition(int index) {
    if (!m_pTransitions || index < 0 || index >= m_pTransitions->GetTransitionCount()) return;
    // An empty table slot leaves the held id alone, as an index out of range does.
    if (const TransitionEntry* t = m_pTransitions->GetTransition(index)) m_Values.transition = t->id;
}

bool SlideEditorModel::BrowseImage() {
    platform::FilePrompt prompt;
    prompt.title = kSlideImageTitle;
    prompt.filter = kSlideImageFilter;
    prompt.imagePreview = true;
    const std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    // Cancelling the prompt returns false with the current image kept, unlike a file that
    // ChooseImage refuses, which empties it.
    return path && ChooseImage(*path);
}

bool SlideEditorModel::ChooseImage(const std::string& path) {
    if (!m_pFiles) {
        m_Values.imageFile.clear();
        return false;
    }
    // The media folder changes even if the picture then fails to load.
    m_pFiles->SetMediaFolder(SlideFolderOf(path));
    m_Values.imageFile = m_pFiles->StoredName(path);
    // The test runs on the stored name, the one the slide will keep, so it must be set first. A
    // failure leaves the slide without an image; the earlier one is not restored.
    if (!m_pFiles->LoadsAsPicture(m_Values.imageFile)) m_Values.imageFile.clear();
    return !m_Values.imageFile.empty();
}

bool SlideEditorModel::BrowseSound() {
    platform::FilePrompt prompt;
    prompt.filter = kSlideSoundFilter;
    const std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    return path && ChooseSound(*path);
}

bool SlideEditorModel::ChooseSound(const std::string& path) {
    const bool wav = SlideEndsWithNoCase(path, ".wav");
    // A WAV is refused before the media folder is touched or the file test-loaded. The choice 1 is
    // loading from beside the movie; SetSoundLoaded applies the same rule when the choice changes
    // after the file.
    if (wav && m_Values.soundLoaded == 1) {
        m_Values.soundFile.clear();
        platform::GetHost().Message(kWavNotLoaded);
        return false;
    }
    if (!m_pFiles) {
        m_Values.soundFile.clear();
        return false;
    }
    m_pFiles->SetMediaFolder(SlideFolderOf(path));
    m_Values.soundFile = m_pFiles->StoredName(path);
    const bool mp3 = SlideEndsWithNoCase(path, ".mp3");
    // The ending picks the reader, so a name with neither ending is dropped without a load
    // attempt: "tune.ogg" is cleared at once, while "tune.MP3" is loaded with `wav` false. As with
    // images, a refused file also loses the earlier sound.
    if ((!wav && !mp3) || !m_pFiles->LoadsAsSound(m_Values.soundFile, wav)) m_Values.soundFile.clear();
    return !m_Values.soundFile.empty();
}

void SlideEditorModel::SetSoundLoaded(int choice) {
    // The choice is stored even when it costs the slide its sound; only the file name is emptied.
    // An MP3 name is kept under either choice.
    m_Values.soundLoaded = choice;
    if (choice == 1 && SlideEndsWithNoCase(m_Values.soundFile, ".wav")) {
        m_Values.soundFile.clear();
        platform::GetHost().Message(kWavNotLoaded);
    }
}

std::vector<std::string> SlideEditorModel::OverlayLabels() const {
    std::vector<std::string> labels;
    for (const auto& item : m_Values.overlays) labels.push_back(item ? item->GetLabel() : std::string());
    return labels;
}

void SlideEditorModel::SelectOverlay(int row) {
    // Any row outside the list means no selection: with three boxes, 2 is taken, while 3 and -1
    // both give -1.
    m_nOverlay = row >= 0 && row < static_cast<int>(m_Values.overlays.size()) ? row : -1;
}

bool SlideEditorModel::AddOverlay() {
    // The dialog works on plain values, and the box is made only after OK, so Cancel leaves both
    // the list and the selection unchanged.
    const std::optional<OverlayDialogValues> chosen = m_Editor.EditOverlay(NewOverlayValues(m_Values.overlayTemplate));
    if (!chosen) return false;
    auto item = std::make_unique<CTextOverlayItem>();
    ApplyOverlayValues(*item, *chosen);
    m_Values.overlays.push_back(std::move(item));
    m_nOverlay = static_cast<int>(m_Values.overlays.size()) - 1;
    return true;
}

bool SlideEditorModel::EditOverlay() {
    // Values() hands out the overlays for changing, so the selection is checked against the
    // current size before it is used as an index.
    if (m_nOverlay < 0 || m_nOverlay >= static_cast<int>(m_Values.overlays.size())) return false;
    CTextOverlayItem* item = m_Values.overlays[static_cast<size_t>(m_nOverlay)].get();
    // The namespace is needed: inside the class, plain EditOverlay would find the member without
    // parameters and hide the free function.
    return item && glim::EditOverlay(*item, m_Editor);
}

bool SlideEditorModel::EditOverlayAt(int row) {
    // The row becomes the selection even if the edit is then cancelled. A row outside the list
    // clears the selection, and EditOverlay then returns false.
    SelectOverlay(row);
    return EditOverlay();
}

bool SlideEditorModel::DeleteOverlay() {
    if (m_nOverlay < 0 || m_nOverlay >= static_cast<int>(m_Values.overlays.size())) return false;
    // Erasing destroys the box, so pointers to it taken earlier are no longer valid.
    m_Values.overlays.erase(m_Values.overlays.begin() + m_nOverlay);
    // With three boxes, deleting row 2 selects row 1. Deleting row 0 gives -1 though two boxes
    // remain, and another delete is refused until a row is selected.
    --m_nOverlay;
    return true;
}

}  // namespace glim::editor
