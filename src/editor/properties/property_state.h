#pragma once
// The properties of the current selection as the Object Properties panels show them: one
// record serves as what the gathering produces (the kind and panel flags set), what a panel
// refreshes from (the same record; panels read no kind or panel flag) and the accumulator the
// gathering merges each selected object into (the working fields at the end).
//
// Conventions: a flag is 0 or 1; a tri-state index is 0 (all no), 1 (all yes) or 2 (they
// disagree or it does not apply); a choice index of n choices is 0 .. n-1, n meaning disagree;
// -1 and the text "-1" mean that no object has contributed yet; an empty text means the row
// does not apply. Colours are texts: "#" and the unsigned decimal 0xAARRGGBB.

#include <cstdint>
#include <string>

#include "geom/color.h"

namespace glim::editor::props {

// The texts the gathering writes.
inline constexpr const char* kMixed = "mixed";
inline constexpr const char* kMultiple = "multiple";
inline constexpr const char* kNone = "none";
inline constexpr const char* kYes = "yes";
inline constexpr const char* kNo = "no";
inline constexpr const char* kMixedColors = "mixed colors";
inline constexpr const char* kMixedType = "mixed type";
inline constexpr const char* kMixedSpecs = "mixed specs";
inline constexpr const char* kGradient = "gradient";
inline constexpr const char* kBitmap = "bitmap";
inline constexpr const char* kDefaultSpecs = "default specs";
inline constexpr const char* kCustomSpecs = "custom specs";
inline constexpr const char* kUnset = "-1";

struct PropertyState {
    // ---- flags a panel reads ----
    int m_bTextLayoutAllowed = 0;
    int m_bDropShadowAllowed = 0;
    int m_bMaskAllowed = 0;

    // ---- kind flags: every selected object is of that kind ----
    int m_bAllDrawnShapes = 1;
    int m_bAllText = 1;
    int m_bAllMovieClips = 1;
    int m_bAllSwfObjects = 1;
    int m_bAllFlvObjects = 1;
    int m_bAllScrollBars = 1;
    int m_bAllPushButtons = 1;
    int m_bAllCheckBoxes = 1;
    int m_bAllListBoxes = 1;
    int m_bAllComboBoxes = 1;
    int m_bAllSliders = 1;
    int m_bAllScrollPanes = 1;
    int m_bAllSlideShows = 1;
    int m_bAllMediaPlayers = 1;
    int m_bAllTextFields = 1;
    int m_bAllGroups = 1;
    int m_bAllButtons = 1;

    // ---- panel flags: at most one is set ----
    int m_bShapePanel = 0;
    int m_bBonesShapePanel = 0;
    int m_bTextPanel = 0;
    int m_bButtonPanel = 0;
    int m_bMovieClipPanel = 0;
    int m_bSwfPanel = 0;
    int m_bFlvPanel = 0;
    int m_bScrollBarPanel = 0;
    int m_bPushButtonPanel = 0;
    int m_bCheckBoxPanel = 0;
    int m_bListBoxPanel = 0;
    int m_bComboBoxPanel = 0;
    int m_bSliderPanel = 0;
    int m_bScrollPanePanel = 0;
    int m_bSlideShowPanel = 0;
    int m_bMediaPlayerPanel = 0;
    int m_bDynamicTextPanel = 0;
    int m_bGroupPanel = 0;
    int m_bBonesGroupPanel = 0;

    // ---- values ----
    int m_nIsFilled = -1;
    int m_nIsClosed = -1;
    int m_nLineWidth = -1;  // 0 "0", 1 ".25", 2 ".5", 3 "1" .. 10 "8", 11 disagree
    int m_nIsButton = -1;
    int m_nHasBones = -1;
    int m_nIsSymbol = -1;
    int m_nHitArea = -1;      // 0 .. 4 for 100 % .. 200 %, 5 disagree
    int m_nLineSpacing = -1;  // 0 .. 10 for 60 % .. 160 %, 11 disagree
    int m_nAlignment = -1;
    int m_nMorphing = -1;
    int m_nReadOnly = -1;
    int m_nSelectable = -1;
    int m_nBorder = -1;
    int m_nWordWrap = -1;
    int m_nMultiLine = -1;
    int m_nScrollBar = -1;
    int m_nPassword = -1;
    int m_nHtml = -1;
    int m_nIsMask = -1;
    int m_nMaskingDepth = -1;  // 0 .. 7 for 1 .. 8, 8 disagree
    int m_nGradientStyle = -1;
    int m_nLiquidStyle = -1;
    int m_nShadedStyle = -1;
    int m_nVersion = -1;  // 0 made for Flash 8, 1 for Flash 6
    int m_nMultipage = -1;
    int m_nHideScrollbars = -1;
    int m_nMultipleSelection = -1;
    int m_nOrientation = -1;
    int m_nBitmapCaching = -1;
    int m_nNavigation = -1;
    int m_nHasBorder = -1;
    int m_nShadow = -1;
    int m_nLoop = -1;
    int m_nTiming = -1;
    int m_nStartPaused = -1;
    int m_nScaleCrop = -1;

    std::string m_strBevelSettings = kUnset;
    std::string m_strSliderSettings = kUnset;
    std::string m_strTextHtmlSettings = kUnset;
    std::string m_strEmbedCharacters = kUnset;
    std::string m_strLeading = kUnset;
    std::string m_strLineStyle = kUnset;
    std::string m_strFillColor = kUnset;
    std::string m_strLineColor = kUnset;
    std::string m_strTextType = kUnset;
    std::string m_strActions = kUnset;
    std::string m_strSound = kUnset;
    std::string m_strScrollBarDetails = kUnset;
    std::string m_strDropShadow = kUnset;
    std::string m_strFadeSize = kUnset;
    std::string m_strSpinRotate = kUnset;
    std::string m_strMotionScript = kUnset;
    std::string m_str3dEffect = kUnset;
    std::string m_strFilters = kUnset;
    std::string m_strBlendMode = kUnset;
    std::string m_strContent = kUnset;
    std::string m_strLibrarySymbol = kUnset;
    std::string m_strName = kUnset;
    std::string m_strDocumentation = kUnset;
    std::string m_strParameters = kUnset;
    std::string m_strArrowColor = kUnset;
    std::string m_strBackgroundColor = kUnset;
    std::string m_strBorderColor = kUnset;
    std::string m_strCheckColor = kUnset;
    std::string m_strButtonColor = kUnset;
    std::string m_strScrollBarColor = kUnset;
    std::string m_strScrollTrackColor = kUnset;
    std::string m_strSelectionBarColor = kUnset;
    std::string m_strTextColor = kUnset;
    std::string m_strSelectedTextColor = kUnset;
    std::string m_strTextBackgroundColor = kUnset;
    std::string m_strFont = kUnset;
    std::string m_strVariableName = kUnset;
    std::string m_strMorphingHints = kUnset;
    std::string m_strEase = kUnset;
    std::string m_strMotionPath = kUnset;
    std::string m_strPositionSize = kUnset;
    std::string m_strStills = kUnset;
    std::string m_strFlvBuffer = kUnset;
    std::string m_strVolume = kUnset;
    std::string m_strColorOptions = kUnset;

    // ---- working fields of the gathering ----
    int m_bAnyBones = 0;    // some selected object is a bones shape
    int m_bAnyLetters = 0;  // some selected object is a letter of split text
    int m_nSelectedCount = 0;
    int m_nTextHasLineBreaks = -1;
    // The first contributing object's colours, which later objects are compared with.
    ColorRef m_crFill = 0;
    ColorRef m_crLine = 0;
    std::uint32_t m_nFillTransparency = 0;
    std::uint32_t m_nLineTransparency = 0;
    ColorRef m_crArrow = 0, m_crBackground = 0, m_crBorder = 0, m_crCheck = 0, m_crButton = 0, m_crScrollBar = 0,
             m_crScrollTrack = 0, m_crSelectionBar = 0, m_crText = 0, m_crSelectedText = 0, m_crTextBackground = 0;
};

// "#" and the unsigned decimal ARGB value of a colour: alpha is 255 minus the transparency
// (a transparency above 255 counts as 255).
std::string ColourText(ColorRef colour, std::uint32_t transparency);

// The line width class of a width in pixels: 0 up to 0.2, 1 up to 0.48, 2 up to 0.99, else
// the width plus 0.1, truncated, plus 2; 11 above the class of 8 pixels.
int LineWidthClass(float width);

}  // namespace glim::editor::props
