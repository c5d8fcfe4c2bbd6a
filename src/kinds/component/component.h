#pragma once
// Interface components: movie clips that stand for one ready-made ActionScript
// control on the stage (scroll bar, push button, check box, slider, list box,
// combo box, ...).
//
// A component exists in one of two versions. The Flash 8 version ($cv$ 1) is
// bound to a library clip of the components document through the clip's nested
// movie, found by the kind's linkage name; at export its placement carries the
// clip script the kind writes. The Flash 6 version has no nested movie; the
// first frame that shows it runs a placement script that turns the placed clip
// into the run-time control. A component's record never stores the library
// clip: the reader binds it again after reading.
//
// CComponentByFrame keeps the component's width and height in each key frame;
// a component state is never scaled or turned, so its transform terms always
// read as the identity.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kinds/clip/clip.h"

namespace glim {

class CFunMovie;
class FunDocContext;

inline constexpr KindTraits kComponentTraits = KindTrait::Symbol | KindTrait::SpriteLike | KindTrait::Component |
                                               KindTrait::HasInstanceName | KindTrait::TreeShape | KindTrait::Container;

inline constexpr KindInfo kScrollBarKind{"CShapeScrollBar", "CScrollBarByFrame", kComponentTraits};
inline constexpr KindInfo kPushButtonKind{"CShapePushButton", "CPushButtonByFrame", kComponentTraits};
inline constexpr KindInfo kCheckBoxKind{"CShapeCheckBox", "CCheckBoxByFrame", kComponentTraits};
inline constexpr KindInfo kSliderKind{"CShapeSlider", "CSliderByFrame", kComponentTraits};
inline constexpr KindInfo kListBoxKind{"CShapeListBox", "CListBoxByFrame", kComponentTraits};
inline constexpr KindInfo kComboBoxKind{"CShapeComboBox", "CComboBoxByFrame", kComponentTraits};
inline constexpr KindInfo kScrollPaneKind{"CShapeScrollPane", "CScrollPaneByFrame", kComponentTraits};
inline constexpr KindInfo kSlideShowKind{"CShapeSlideShow", "CSlideShowByFrame", kComponentTraits};
inline constexpr KindInfo kMediaPlayerKind{"CShapeMediaPlayer", "CMediaPlayerByFrame", kComponentTraits};

// Linkage names of the library clips of the components document.
inline constexpr const char* kButtonLinkage = "VQ8_Button";
inline constexpr const char* kSliderLinkage = "VQ8_Slider";
inline constexpr const char* kComboBoxLinkage = "VQ8_ComboBox";
inline constexpr const char* kContentPaneLinkage = "VQ8_ContentPane";
inline constexpr const char* kSlideShowLinkage = "VQ8_SlideShow";
inline constexpr const char* kMediaPlayerLinkage = "VQ8_MediaPlayer";

inline constexpr const char* kCantAttachComponent = "can't attach to component movie clip";

// ==== The component across all key frames ====

class CShapeComponent : public CShapeSprite {
public:
    static constexpr const char* kClassName = "CShapeComponent";

    CShapeComponent();
    explicit CShapeComponent(const std::string& name);
    ~CShapeComponent() override;

    // ---- versions ----
    bool IsConverted() const { return m_bConverted == 1; }
    bool HasNestedMovie() const { return GetMovieHolder() != nullptr; }
    // The library clip of the components document whose linkage name is the
    // kind's becomes the nested movie. The flag becomes 1 and (flash8Colours)
    // five colours take the Flash 8 defaults, even when no clip matches; then
    // "can't attach to component movie clip" is shown and the answer is false.
    bool AttachMovieClip(FunDocContext& doc, bool flash8Colours);
    // Switches to the Flash 8 version (bound at once, OnConvert after) or back
    // to the Flash 6 version (the nested movie let go). A binding that fails
    // leaves the Flash 6 version: flag 0 and the colours as they were, so the
    // document still reads back.
    void SetConverted(FunDocContext& doc, bool flash8);
    // Stores the flag without binding or letting go of anything.
    void SetConvertedFlag(int flag) { m_bConverted = flag; }
    virtual void OnConvert() {}

    // The library clip's linkage name; empty for the kinds that have none,
    // which exist only in the Flash 6 version.
    const std::string& GetComponentLinkage() const { return m_strComponentLinkage; }

    // ---- copying ----
    // The clip's copy (the shared library movie, the parameters), then every
    // component setting; each kind adds its own settings.
    void CopyTo(CShapeParent* target) const override;

    // ---- the label ----
    const std::string& GetLabel() const { return m_strLabel; }
    void SetLabel(const std::string& label) { m_strLabel = label; }
    // Backslashes doubled and quotes escaped, for a script string literal.
    std::string GetEscapedLabel() const;

    // ---- fonts ----
    const std::string& GetFontName() const { return m_strFontName; }
    const std::string& GetScriptFontName() const { return m_strScriptFontName; }
    void SetFontName(const std::string& name) { m_strFontName = name; }
    void SetScriptFontName(const std::string& name) { m_strScriptFontName = name; }
    int GetCharSet() const { return m_nCharSet; }
    void SetCharSet(int charSet) { m_nCharSet = static_cast<std::uint8_t>(charSet); }
    int GetWeight() const { return m_nWeight; }
    void SetWeight(int weight) { m_nWeight = weight; }
    int GetSize() const { return m_nSize; }
    void SetSize(int size) { m_nSize = size; }
    // The italic setting of the kinds that have one (push button, list box,
    // scroll pane, slide show); the others keep none.
    virtual int GetItalic() const { return 0; }
    virtual void SetItalic(int /*italic*/) {}

    // ---- Flash 6 script: the shared style object ----
    // Appends the style lines of the placement scripts; nothing when converted.
    void WriteStyleScript(std::string& script) const;
    // ---- Flash 8 script: the clip events of the placed library clip ----
    // Replaces `script` with the kind's clip script for a placement w × h
    // pixels; the kinds without a library clip write nothing.
    virtual void WriteClipScript(std::string& script, int width, int height) const;
    // The user's handler: the first action's script when that is not marked
    // bad and not empty; false without one.
    bool GetHandlerScript(std::string& text) const;

    // ---- fields (the document's order is the records') ----
    std::uint8_t m_nCharSet = 0;            // "$cs$"
    int m_bGradient = 0;                    // "$grk$"
    int m_bLiquid = 0;                      // "$lik$"
    int m_bShaded = 0;                      // "$shk$"
    int m_bBorder = 1;                      // "$bo$"
    int m_nWeight = 400;                    // "$w$"
    int m_nBorderShadow = 20;               // "$ds$", percent
    int m_nSize = 12;                       // "$z$"
    int m_nBevelThickness = 2;              // "$bth$"
    int m_nBevelAngle = 45;                 // "$ban$"
    int m_bConverted = 0;                   // "$cv$"
    ColorRef m_clrArrow = 0xF0F0F0;         // "$ark$"
    ColorRef m_clrBackground = 0xFFFFFF;    // "$bgk$"
    ColorRef m_clrBorder = 0x000000;        // "$brk$"
    ColorRef m_clrCheck = 0x808080;         // "$chk$"
    ColorRef m_clrFace = 0x808080;          // "$fak$"
    ColorRef m_clrScrollBar = 0xB0B0B0;     // "$sbk$"
    ColorRef m_clrScrollTrack = 0xD8D8D8;   // "$stk$"
    ColorRef m_clrSelection = 0x606060;     // "$sek$"
    ColorRef m_clrText = 0x000000;          // "$tck$"
    ColorRef m_clrTextSelected = 0xFFFFFF;  // "$tsk$"
    std::string m_strLabel;                 // "$tx$"
    std::string m_strFontName;              // "$fn$"
    std::string m_strScriptFontName;        // "$fan$"

protected:
    // Set by each kind's constructor; not stored.
    std::string m_strComponentLinkage;
};

// ---- the simple kinds ----

class CShapeScrollBar : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapeScrollBar";
    using CShapeComponent::CShapeComponent;
    KindId Kind() const override { return &kScrollBarKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

class CShapePushButton : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapePushButton";
    CShapePushButton();
    explicit CShapePushButton(const std::string& name);
    KindId Kind() const override { return &kPushButtonKind; }
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    int GetItalic() const override { return m_bItalic; }
    void SetItalic(int italic) override { m_bItalic = italic; }
    void WriteClipScript(std::string& script, int width, int height) const override;

    int m_bItalic = 0;  // "$it$"
};

class CShapeCheckBox : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapeCheckBox";
    using CShapeComponent::CShapeComponent;
    KindId Kind() const override { return &kCheckBoxKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

class CShapeSlider : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapeSlider";
    CShapeSlider();
    explicit CShapeSlider(const std::string& name);
    KindId Kind() const override { return &kSliderKind; }
    // Every setting, the range and start value too.
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    void WriteClipScript(std::string& script, int width, int height) const override;

    int IsHorizontal() const { return m_bHorizontal; }
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }
    int GetStartValue() const { return m_nStart; }
    void SetHorizontal(int flag) { m_bHorizontal = flag; }
    void SetMinimum(int v) { m_nMinimum = v; }
    void SetMaximum(int v) { m_nMaximum = v; }
    void SetStartValue(int v) { m_nStart = v; }

    int m_bHorizontal = 1;  // "$hz$"
    int m_nMaximum = 100;   // "$ma$"
    int m_nMinimum = 0;     // "$mi$"
    int m_nStart = 0;       // "$st$"
};

class CShapeListBox : public CShapeComponent {
public:
    static constexpr const char* kClassName = "CShapeListBox";
    CShapeListBox();
    explicit CShapeListBox(const std::string& name);
    KindId Kind() const override { return &kListBoxKind; }
    void CopyTo(CShapeParent* target) const override;
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    int GetItalic() const override { return m_bItalic; }
    void SetItalic(int italic) override { m_bItalic = italic; }
    void WriteClipScript(std::string& script, int width, int height) const override;

    int GetMultipleSelection() const { return m_bMultipleSelection; }
    int GetAutoHide() const { return m_nAutoHide; }
    ColorRef GetTextBackground() const { return m_clrTextBackground; }
    void SetMultipleSelection(int flag) { m_bMultipleSelection = flag; }
    void SetAutoHide(int v) { m_nAutoHide = v; }
    void SetTextBackground(ColorRef c) { m_clrTextBackground = c; }

    int m_bItalic = 0;                        // "$it$"
    int m_bMultipleSelection = 0;             // "$ms$", honoured by the list box only
    int m_nAutoHide = 1;                      // "$ah$"
    ColorRef m_clrTextBackground = 0xF0FBFF;  // "$tbg$"
};

class CShapeComboBox : public CShapeListBox {
public:
    static constexpr const char* kClassName = "CShapeComboBox";
    using CShapeListBox::CShapeListBox;
    KindId Kind() const override { return &kComboBoxKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

// Kind queries: true for the named class only (a combo box is no list box).
inline bool IsScrollBar(const CShapeParent& p) { return p.Kind() == &kScrollBarKind; }
inline bool IsPushButton(const CShapeParent& p) { return p.Kind() == &kPushButtonKind; }
inline bool IsCheckBox(const CShapeParent& p) { return p.Kind() == &kCheckBoxKind; }
inline bool IsSlider(const CShapeParent& p) { return p.Kind() == &kSliderKind; }
inline bool IsListBox(const CShapeParent& p) { return p.Kind() == &kListBoxKind; }
inline bool IsComboBox(const CShapeParent& p) { return p.Kind() == &kComboBoxKind; }
inline bool IsScrollPane(const CShapeParent& p) { return p.Kind() == &kScrollPaneKind; }
inline bool IsSlideShow(const CShapeParent& p) { return p.Kind() == &kSlideShowKind; }
inline bool IsMediaPlayer(const CShapeParent& p) { return p.Kind() == &kMediaPlayerKind; }

// ==== The component in one key frame ====

class CComponentByFrame : public CSpriteByFrame {
public:
    static constexpr const char* kClassName = "CComponentByFrame";

    CComponentByFrame() = default;
    explicit CComponentByFrame(CShapeComponent* component) : CSpriteByFrame(component) {}

    CShapeComponent* GetComponent() const { return dynamic_cast<CShapeComponent*>(m_pShapeParent); }
    bool IsSliderState() const { return Kind() == &kSliderKind; }

    // ---- size: the transform terms stay the identity ----
    float GetWidth() const override { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    void SetWidth(float w) { m_fWidth = w; }
    void SetHeight(float h) { m_fHeight = h; }
    float GetScaleX() const { return 1.0f; }
    float GetScaleY() const { return 1.0f; }
    float GetCosTerm() const { return 0.0f; }
    float GetSinTerm() const { return 0.0f; }
    AffineF InstanceTransform() const override { return {}; }
    void SetInstanceTransform(const AffineF& /*linear*/) override {}
    void FlipHorizontallyAbout(float /*axis*/) override {}
    void FlipVerticallyAbout(float /*axis*/) override {}
    // The tracker's stretch of this state alone (the editor's commands that
    // know the movie use StretchComponent, which sizes every key frame alike).
    void ScaleFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float e, float f, float g,
                   float h) override;
    void RotateFrom(const ShapeByFrame*, float, float, float, float, float, float, float, float) override {}
    void TransformOther(int /*kind*/, const ShapeByFrame* /*saved*/, const float* /*values*/) override {}

    // The size in the component's state of every key frame of `movie`; the
    // kinds keep their own rules (a check box keeps its size, a slider
    // changes only its length).
    virtual void SetWidthInAllFrames(CFunMovie& movie, float w);
    virtual void SetHeightInAllFrames(CFunMovie& movie, float h);
    // Uniform scale about (px, py) and vertical scale about the line py, in
    // every key frame of `movie` alike.
    void ScaleComponentAbout(CFunMovie& movie, float c, int px, int py);
    void ScaleComponentVertically(CFunMovie& movie, float c, int py);
    // The transform tracker's stretch from the reference state `r` (a..d the
    // box, e..h the relative moves of its sides); only for a selected,
    // editable state, and not while points are edited.
    void StretchComponent(CFunMovie& movie, const CComponentByFrame& r, bool pointEditing, float a, float b, float c,
                          float d, float e, float f, float g, float h);

    // ---- screen bounds: the box of the size, at least one pixel (in whole pixels, and exactly) ----
    RectI Bounds(const BoundsMapping& how = {}) const override;
    RectF BoundsF(const BoundsMapping& how = {}) const override;
    // The box without the at-least-one-pixel rule (what the placeholder outlines).
    RectI DrawnBox(const BoundsMapping& how) const;
    // The size the box has: the component's, a slider's thickness across fixed.
    void DrawnSize(int& w, int& h) const;

    // ---- property changes reach the whole component ----
    // Runs `set` on the component when this state is selected and editable;
    // false when it did not.
    bool ForwardToComponent(const std::function<void(CShapeComponent&)>& set);

    // ---- Flash 6 placement ----
    // The script the first frame showing this Flash 6 component runs; nothing
    // for the kinds without one and for a converted component. It gives no
    // place: the clip stands where its placement puts it, and moves with it.
    virtual void WritePlacementScript(std::string& script) const;

    // ---- copying ----
    void CopyTo(ShapeByFrame* target) const override;
    // A copy bound to another component, with this state's size.
    std::unique_ptr<ShapeByFrame> DuplicateFor(CShapeComponent* component) const;

    float m_fWidth = 0.0f;   // "$wd$"
    float m_fHeight = 0.0f;  // "$ht$"

    // What the placement scripts write of a Flash 6 component: its instance
    // name, stage place and size (whole pixels), escaped label and handler.
    struct Placement {
        std::string name;
        int width = 0, height = 0;
        std::string label;
        bool hasHandler = false;
        std::string handler;
    };
    // False for a converted component (which has no placement script).
    bool GetPlacement(Placement& p) const;
};

class CScrollBarByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CScrollBarByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kScrollBarKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
};

class CPushButtonByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CPushButtonByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kPushButtonKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    void WritePlacementScript(std::string& script) const override;
};

class CCheckBoxByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CCheckBoxByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kCheckBoxKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    void WritePlacementScript(std::string& script) const override;
    // A check box keeps its size.
    void SetWidthInAllFrames(CFunMovie& /*movie*/, float /*w*/) override {}
    void SetHeightInAllFrames(CFunMovie& /*movie*/, float /*h*/) override {}
};

class CSliderByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CSliderByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kSliderKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    // A horizontal slider changes only its width, a vertical one its height.
    void SetWidthInAllFrames(CFunMovie& movie, float w) override;
    void SetHeightInAllFrames(CFunMovie& movie, float h) override;
};

class CListBoxByFrame : public CComponentByFrame {
public:
    static constexpr const char* kClassName = "CListBoxByFrame";
    using CComponentByFrame::CComponentByFrame;
    KindId Kind() const override { return &kListBoxKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    void WritePlacementScript(std::string& script) const override;
};

class CComboBoxByFrame : public CListBoxByFrame {
public:
    static constexpr const char* kClassName = "CComboBoxByFrame";
    using CListBoxByFrame::CListBoxByFrame;
    KindId Kind() const override { return &kComboBoxKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;
    // The combo box has no Flash 6 placement of its own.
    void WritePlacementScript(std::string& /*script*/) const override {}
};

// The movie overview's image of a component state's tree entry (0 for a
// state that is no component).
int ComponentTreeImage(const ShapeByFrame& state);

// A colour in script form: "0x" and the red, green and blue bytes as two
// lower-case hex digits each.
std::string ScriptColour(ColorRef colour);

}  // namespace glim
