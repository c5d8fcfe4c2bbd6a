#pragma once
// The gathering of the selection's common properties: a pure function from what each selected
// object answers to the record the panels show. The model side (editor/properties/
// model_gathering) turns the selected shapes of a key frame into these answers; tests and
// benchmarks can give them directly.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/properties/property_state.h"

namespace glim::editor::props {

enum class ComponentKind {
    None,
    ScrollBar,
    PushButton,
    CheckBox,
    ListBox,
    ComboBox,
    Slider,
    ScrollPane,
    SlideShow,
    MediaPlayer
};
enum class FillKind { Colour, Gradient, Bitmap };

// What an interface component answers.
struct ComponentFacts {
    ComponentKind kind = ComponentKind::None;
    bool flash8 = true;
    std::vector<int> contentKinds;  // scroll panes: the kinds (0 .. 6) of their items
    int slideCount = 0;
    int mediaItemCount = 0;
    std::string contentPath;  // Flash 6 scroll panes: the path of their content
    std::array<int, 3> sliderSettings{0, 100, 0};
    int bevelAngle = 45;
    int bevelDepth = 2;
    std::string fontFace;
    int fontSize = 0;
    std::string font;  // the label text or font description
    bool multipage = false;
    int scrollBarPolicy = 0;  // scroll panes 0 .. 3
    bool hiddenScrollBars = false;
    bool multipleSelection = false;
    bool vertical = false;
    bool gradientStyle = false, liquidStyle = false, shadedStyle = false;
    bool border = false;
    int shadowSize = 0;  // 0, 10, 20 or 30
    bool navigation = false, loop = false;
    int timing = 0;
    int alignment = 0;  // slide shows 0 .. 2
    int repeatMode = 0, scaleCrop = 0;
    bool startPaused = false;
    bool defaultPlayerColours = true;
    int stills = 0, buffer = 0, volume = 0;
    std::string skinName;                      // media players: the display name of the skin
    std::optional<std::string> librarySymbol;  // the symbol's name when it is in the library
    // Arrow, background, border, check, button, scroll bar, scroll track, selection bar, text,
    // selected text, text background.
    std::array<ColorRef, 11> colours{};
};

// What one selected, selectable object answers.
struct GatherObject {
    // ---- kind ----
    bool isButton = false;
    bool isLetter = false;
    bool isBonesShape = false;
    bool isSprite = false;
    bool isTextField = false;
    bool isText = false;  // static text or its letters
    bool isSwf = false;
    bool isFlv = false;
    bool isGroup = false;
    bool isMask = false;
    bool isMaskExcluded = false;
    bool isSymbolInstance = false;
    ComponentFacts component;  // kind None: not a component

    // ---- every object ----
    std::string name;
    std::optional<std::string> easeName;  // none: no ease curve
    std::optional<std::string> motionPath;
    std::optional<std::string> spriteSymbol;  // sprites: the symbol's name when it is in the library
    std::vector<std::string> actions;         // descriptions
    bool hasParameters = false;
    bool hasDocumentation = false;
    // Transitions, spin and rotate, motion scripts, 3D effects, filters.
    std::array<std::vector<std::string>, 5> effects;
    std::string blendMode;
    bool dropShadow = false;
    bool sound = false;
    bool hasBones = false;
    bool nonlinearMorphing = false;
    bool bitmapCaching = false;
    int maskingDepth = 1;
    int hitAreaPercent = 100;
    std::string morphingHints;

    // ---- text and dynamic text ----
    int lineSpacing = 100;
    int alignment = 0;
    bool hasLineBreak = false;
    std::string characters;
    std::string variableName;
    int embeddedCount = 0;
    int leading = 0;
    std::string scrollBarDetails;
    bool readOnly = false, selectable = false, wordWrap = false, password = false, html = false, scrollBar = false,
         border = false, multiLine = false;

    // ---- Swf and FLV objects ----
    std::string filePath;
    std::string swfParameters;

    // ---- drawn shapes (for a symbol instance, of its content shape) ----
    bool filled = false;
    bool closed = false;
    float lineWidth = 1.0f;
    bool hasLineStyle = false;
    ColorRef lineColour = 0;
    std::uint32_t lineTransparency = 0;
    FillKind fill = FillKind::Colour;
    ColorRef bodyColour = 0;  // the fill, or the text colour
    std::uint32_t bodyTransparency = 0;
};

struct GatherContext {
    bool keyFrameHasShapes = true;  // false: the initial values, no rules
    bool buttonMovie = false;       // the inside of a button is being edited
    std::string positionSize;       // "(x, y)" of the selection rectangle
};

// The selection's common properties: the objects are the selected, selectable ones in key-frame
// order (a selected group as one object, the selected members of another group one by one).
PropertyState GatherPropertyState(std::span<const GatherObject> selected, const GatherContext& context);

// The same one object at a time, for callers that make each object's answers in turn.
class PropertyGatherer {
public:
    explicit PropertyGatherer(const GatherContext& context) : m_Context(context) {}
    void Add(const GatherObject& object);
    // The record after the rules; the gatherer is spent.
    PropertyState Finish();

private:
    GatherContext m_Context;
    PropertyState m_State;
};

// "(x, y)": the selection rectangle's left and top against the origin, divided by the zoom, each
// with one decimal.
std::string PositionSizeText(float left, float top, float originX, float originY, float zoom);

}  // namespace glim::editor::props
