#pragma once
// "Slide Show Content" and "Slide" without their windows. The first lists a
// slide show's slides and adds, edits, deletes and moves them in place (there
// is nothing to cancel); the second holds one slide's values until OK: the
// transition chosen from the program's table, the image and sound files (each
// test-loaded, a WAV sound never loaded from beside the movie) and the slide's
// caption boxes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/in_place_list.h"
#include "kinds/component/component_edit.h"

namespace glim {
class CFunDoc;
class CShapeSlideShow;
class EffectTables;
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kSlideShowContentCaption = "Slide Show Content";

class SlideShowContentModel : public InPlaceListModel {
public:
    // `modified` marks the document modified.
    SlideShowContentModel(CShapeSlideShow& show, ComponentEditor& editor, std::function<void()> modified);

    // Each slide's image file as stored, in play order.
    std::vector<std::string> Rows() const;

    // A new slide, kept (appended and selected) when its dialog leaves it an image.
    bool Add();

protected:
    int RowCount() const override;
    bool EditRow(int row) override;
    bool RemoveRow(int row) override;
    void SwapRows(int a, int b) override;

private:
    CShapeSlideShow& m_Show;
    ComponentEditor& m_Editor;
};

// ---- "Slide"
inline constexpr const char* kSlideCaption = "Slide";
inline constexpr const char* kSlideImageTitle = "Import Image Graphic";
inline constexpr const char* kSlideImageFilter =
    "All Formats|*.gif;*.jpg;*.png|GIF (Graphics Interchange Format)|*.gif|JPG (JPEG)|*.jpg|PNG (Portable Network "
    "Graphics)|*.png||";
inline constexpr const char* kSlideSoundFilter = "All Formats|*.mp3;*.wav|*.mp3|*.mp3|*.wav|*.wav||";
inline constexpr const char* kWavNotLoaded = "Wav sound can't be externally loaded.";
inline constexpr const char* kEmbedChoices[] = {"embed in swf file", "load externally from same folder as swf"};
inline constexpr const char* kCropScaleChoices[] = {"scale to fit", "scale and crop", "crop"};
inline constexpr const char* kToneChoices[] = {"normal", "sepia", "B/W", "transition uses color channels"};
inline constexpr const char* kOverlayTransitionChoices[] = {"none",
                                                            "fade in/fade out",
                                                            "slide in/out from top",
                                                            "slide in/out from right",
                                                            "slide in/out from bottom",
                                                            "slide in/out from left"};
inline constexpr const char* kSlideTips[] = {"Select Image",     "Select Sound",      "Delete Sound",
                                             "Add Text Overlay", "Edit Text Overlay", "Delete Text Overlay"};

// What the slide dialog asks of the document: the stored form of a chosen
// file, the media folder, and whether a file can be read as a picture or a sound.
class SlideFiles {
public:
    virtual ~SlideFiles() = default;
    // The path relative to the document's folder, or the full path.
    virtual std::string StoredName(const std::string& path) = 0;
    virtual void SetMediaFolder(const std::string& folder) = 0;
    // Each reports its own failure to the user.
    virtual bool LoadsAsPicture(const std::string& storedName) = 0;
    virtual bool LoadsAsSound(const std::string& storedName, bool wav) = 0;
};

// The document's answers (a document not yet saved keeps full paths).
class DocumentSlideFiles : public SlideFiles {
public:
    explicit DocumentSlideFiles(CFunDoc& doc) : m_Doc(doc) {}
    std::string StoredName(const std::string& path) override;
    void SetMediaFolder(const std::string& folder) override;
    bool LoadsAsPicture(const std::string& storedName) override;
    bool LoadsAsSound(const std::string& storedName, bool wav) override;

private:
    CFunDoc& m_Doc;
};

class SlideEditorModel {
public:
    // `transitions` may be null (an empty list); `files` null refuses every file.
    SlideEditorModel(SlideDialogValues values, const EffectTables* transitions, SlideFiles* files,
                     ComponentEditor& editor);

    // The values OK hands back.
    const SlideDialogValues& Values() const { return m_Values; }
    SlideDialogValues& Values() { return m_Values; }

    // ---- the transition list: the table's names in its order
    std::vector<std::string> TransitionNames() const;
    // The first entry whose id is the held one; -1 when none is.
    int TransitionSelection() const;
    // An entry of the table becomes the held id; anything else changes nothing.
    void SelectTransition(int index);

    // ---- files: the prompt's answer (a full path); false when nothing is kept
    bool BrowseImage();
    bool ChooseImage(const std::string& path);
    bool BrowseSound();
    bool ChooseSound(const std::string& path);
    void RemoveSound() { m_Values.soundFile.clear(); }
    // The sound's embed/load choice; loading a WAV sound from beside the movie empties it.
    void SetSoundLoaded(int choice);

    // ---- caption boxes
    std::vector<std::string> OverlayLabels() const;
    int OverlaySelection() const { return m_nOverlay; }
    void SelectOverlay(int row);
    // A new box with the template's layout, appended and selected when its dialog ends with OK.
    bool AddOverlay();
    bool EditOverlay();
    bool EditOverlayAt(int row);
    // The selection moves to the row above (none after the first).
    bool DeleteOverlay();

private:
    SlideDialogValues m_Values;
    const EffectTables* m_pTransitions;
    SlideFiles* m_pFiles;
    ComponentEditor& m_Editor;
    int m_nOverlay = -1;
};

}  // namespace glim::editor
