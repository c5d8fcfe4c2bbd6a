#pragma once
// The two wizards that make the shape they animate, without their windows. Each is the motion
// script dialog on a shape of its own: the Text Effects Wizard makes a static text from its
// font, style, size, script, spacing and colour fields; Image Effects makes a rectangle filled
// with a chosen picture at a chosen transparency. The shape is added to the current key frame
// when the dialog opens and rewritten from the fields before every preview; OK keeps it, and
// Cancel takes back the key-frame step that added it and drops the shape, so that nothing of it
// stays in the document (not even as a Redo).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/dialogs/motion_script_dialog.h"

namespace glim {
class CFontListEntry;
class InstalledFontList;
class NSidedByFrame;
class NSidedShape;
class CShapeText;
}  // namespace glim

namespace glim::editor {

class EditorContext;

inline constexpr const char* kTextEffectsWizardCaption = "Text Effects Wizard";
inline constexpr const char* kTextWizardHelpTopic = "Context Help\\textmotionscripts.htm";
inline constexpr const char* kTextColourTip = "Text Color";
inline constexpr const char* kBoldTextTip = "Bold Text";
inline constexpr const char* kItalicTextTip = "Italic Text";
inline constexpr const char* kSpacingRangeMessage = "Please enter an integer between -50 and 50.";
inline constexpr unsigned kWizardFieldDelayMs = 1000;
inline constexpr unsigned kWizardTextDelayMs = 1500;

inline constexpr const char* kImageEffectsCaption = "Image Effects";
inline constexpr const char* kImageWizardHelpTopic = "Context Help\\imagemotionscripts.htm";
inline constexpr const char* kSelectImageFile = "Select image file";
inline constexpr const char* kTransparencyTip = "Transparency (0 - 100 %)";
inline constexpr const char* kSelectImageTip = "Select Image";
inline constexpr const char* kImportImageTitle = "Import Image Graphic";
inline constexpr const char* kImageFileFilter =
    "All Formats|*.bmp;*.gif;*.jpg;*.pcx;*.png;*.tif|BMP (Windows Bitmap)|*.bmp|GIF (Graphics Interchange "
    "Format)|*.gif|JPG (JPEG)|*.jpg|PCX (PC Paintbrush)|*.pcx|PNG (Portable Network Graphics)|*.png|TIF (Tagged "
    "Image File)|*.tif||";
inline constexpr const char* kTransparencyRangeMessage = "Please enter an integer between 0 and 100.";

// The text settings the wizard opens with (the Add Text tool's).
struct TextWizardStart {
    std::string face;
    int weight = 400;
    int italic = 0;
    int size = 40;
    int unit = 0;  // 0 "px", 1 "pt"
    int spacing = 0;
    std::uint8_t charSet = 0;
};

// The Add Text tool's current settings (the last ones the user chose when it was never used).
TextWizardStart TextWizardStartOf(EditorContext& frame);

// The font the wizard's fields describe.
struct TextWizardFont {
    int height = 0;  // -size for "pt", +size for "px"
    int weight = 400;
    int italic = 0;
    std::uint8_t charSet = 0;
    std::string face;
};

class TextEffectsWizardModel : public EffectPreviewDialogModel {
public:
    // A face's styles: each a weight, with kItalicStyle for italic.
    using StyleFinder = std::function<std::vector<std::uint32_t>(const std::string& face)>;

    TextEffectsWizardModel(EditorContext& frame, const TextWizardStart& start, const InstalledFontList& fonts,
                           StyleFinder styles, EffectPreviewHost host);

    // ---- the fields
    const std::vector<const CFontListEntry*>& Fonts() const { return m_Fonts; }
    int FontIndex() const { return m_nFont; }
    const std::string& FontName() const { return m_strFontName; }
    const std::vector<std::uint32_t>& Styles() const { return m_Styles; }
    int StyleIndex() const { return m_nStyle; }
    bool BoldPressed() const { return m_bBold; }
    bool ItalicPressed() const { return m_bItalic; }
    // The buttons are enabled while the face offers a style of their kind.
    bool BoldEnabled() const;
    bool ItalicEnabled() const;
    const std::vector<std::pair<std::string, std::uint8_t>>& Scripts() const { return m_Scripts; }
    int ScriptIndex() const { return m_nScript; }
    std::uint8_t CharSet() const { return m_nCharSet; }
    const std::string& Text() const { return m_strText; }
    const std::string& SizeText() const { return m_strSize; }
    const std::string& SpacingText() const { return m_strSpacing; }
    int Spacing() const { return m_nSpacing; }
    int Unit() const { return m_nUnit; }
    ColorRef TextColour() const { return m_TextColour; }
    // The size used: the number typed, at least 6.
    int Size() const;
    const TextWizardFont& Font() const { return m_Font; }
    CShapeText* TextShape() const;

    // ---- what the user does; each starts the delayed preview
    void SelectFont(int index);
    // A typed name selects the entry it matches exactly.
    void TypeFontName(const std::string& name);
    void SelectScript(int index);
    void SelectUnit(int index);
    // Digits only, at most three.
    void TypeSize(const std::string& text);
    void TypeSpacing(const std::string& text);
    void TypeText(const std::string& text);
    void ToggleBold();
    void ToggleItalic();
    void SetTextColour(ColorRef colour);

    // The fields read back: the spacing is refused (with the message) outside -50..50.
    void UpdateValues();

    // Cancel and the close box also take back the text the wizard made (nothing else).
    bool Cancel() override;

protected:
    bool IsPreviewBlocked() override;
    void PrepareTarget() override;
    void OnInitialised() override;
    const char* HelpTopic() const override { return kTextWizardHelpTopic; }

private:
    void BuildStyles();
    void ChooseStyleFromButtons();
    void ApplyStyle();
    void FillScripts();
    void PickScript();
    void FontChanged();

    EditorContext& m_Frame;
    // Whether the document had changes before the wizard added its shape: Cancel leaves it so.
    bool m_bWasModified;
    const InstalledFontList& m_FontList;
    StyleFinder m_FindStyles;
    std::string m_strReceivedFace;
    int m_nInitialWeight = 400;
    int m_nInitialItalic = 0;
    std::uint8_t m_nCharSet = 0;
    bool m_bInitialised = false;
    ColorRef m_TextColour = 0;
    std::vector<const CFontListEntry*> m_Fonts;
    int m_nFont = 0;
    std::string m_strFontName;
    std::vector<std::uint32_t> m_Styles;
    int m_nStyle = 0;
    bool m_bBold = false;
    bool m_bItalic = false;
    std::vector<std::pair<std::string, std::uint8_t>> m_Scripts;
    int m_nScript = 0;
    std::string m_strText;
    std::string m_strSize;
    std::string m_strSpacing;
    int m_nSpacing = 0;
    int m_nUnit = 0;
    TextWizardFont m_Font;
};

// The transparency value of a percentage: 0..100 to 0..255, rounded.
std::uint32_t ImageWizardTransparency(int percent);

class ImageEffectsModel : public EffectPreviewDialogModel {
public:
    ImageEffectsModel(EditorContext& frame, EffectPreviewHost host);

    // The image file box: "Select image file" until a file is chosen.
    const std::string& ImageBox() const { return m_strImageBox; }
    const std::string& ImagePath() const { return m_strImagePath; }
    // The "..." button's file dialog chose `path`: kept relative to the document's folder when it
    // lies below it; the delayed preview starts.
    void ChooseImage(const std::string& path);
    const std::string& TransparencyText() const { return m_strTransparency; }
    int Transparency() const { return m_nTransparency; }
    void TypeTransparency(const std::string& text);
    // The transparency read back: refused (with the message) outside 0..100.
    void UpdateValues();
    NSidedShape* Shape() const;

    // Cancel and the close box also take back the shape the wizard made (nothing else).
    bool Cancel() override;

protected:
    bool IsPreviewBlocked() override;
    void PrepareTarget() override;
    void OnInitialised() override;
    const char* HelpTopic() const override { return kImageWizardHelpTopic; }

private:
    bool HasImage() const;

    EditorContext& m_Frame;
    // Whether the document had changes before the wizard added its shape: Cancel leaves it so.
    bool m_bWasModified;
    std::string m_strImagePath;
    std::string m_strImageBox = kSelectImageFile;
    std::string m_strTransparency = "0";
    int m_nTransparency = 0;
    bool m_bInitialised = false;
};

}  // namespace glim::editor
