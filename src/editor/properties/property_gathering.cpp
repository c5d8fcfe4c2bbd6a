/*
 * Folds the answers of the selected objects, one after another, into a single PropertyState, then
 * adjusts that record as a whole. MergeObject updates the fields for each object through small
 * merge helpers: the first answer replaces an unset marker (-1 or kUnset), and a later
 * disagreement usually turns the field into a mixed value. ApplyRules runs once after the last
 * object, blanks the rows that do not fit the selection and picks the panel flag. Its rules read
 * fields that earlier rules have written, so their order is part of the result. PropertyGatherer
 * holds the record between Add calls and hands it out in Finish.
 */
#include "editor/properties/property_gathering.h"
#include "base/text/numbers.h"

#include <algorithm>
#include <cctype>

namespace glim::editor::props {

std::string ColourText(ColorRef colour, std::uint32_t transparency) {
    // Transparency runs opposite to alpha, and the cap at 255 keeps the subtraction from wrapping
    // below zero. Opaque black has alpha 255 and gives 255 << 24, so the text is "#4278190080":
    // one decimal number, not hex digits.
    const std::uint32_t alpha = 255u - std::min<std::uint32_t>(transparency, 255u);
    const std::uint32_t argb = (alpha << 24) | (std::uint32_t{RedOf(colour)} << 16) |
                               (std::uint32_t{GreenOf(colour)} << 8) | std::uint32_t{BlueOf(colour)};
    return "#" + std::to_string(argb);
}

// Maps a width to an index from 0 to 11. The added 0.1 lets widths just under a whole number count
// as that number: 1.0 gives 1 + 2 = 3, and 2.95 becomes 3.05 and gives 5. From about 8.9 up the
// result is 11, which is also the value MergeIndex uses for a mixed width.
int LineWidthClass(float width) {
    if (width <= 0.2f) return 0;
    if (width <= 0.48f) return 1;
    if (width <= 0.99f) return 2;
    const int cls = static_cast<int>(width + 0.1f) + 2;
    return cls > 10 ? 11 : cls;
}

std::string PositionSizeText(float left, float top, float originX, float originY, float zoom) {
    auto number = [](float v) {
        // The format pads to six characters, so the leading blanks are cut off again. With left
        // 150, origin 50 and zoom 2 the text is "50.0".
        const std::string s = platform::FormatPrintf("%#6.1f", static_cast<double>(v));
        return s.substr(s.find_first_not_of(' '));
    };
    // A zero zoom counts as 1, so the divisions below cannot yield infinity or NaN.
    if (zoom == 0.0f) zoom = 1.0f;
    return "(" + number((left - originX) / zoom) + ", " + number((top - originY) / zoom) + ")";
}

namespace {

// ---- the merge rules ----

void MergeTri(int& field, bool own) {
    // The field holds -1 before the first object, then 0 or 1, and 2 once two objects disagree.
    // Since an own value is never 2, a mixed field stays mixed.
    const int v = own ? 1 : 0;
    if (field == -1)
        field = v;
    else if (field != v)
        field = 2;
}

// Valid choices are 0 to n - 1, and n itself stands for mixed or out of range. With n = 4, the
// answers 1, 1, 3 give 1, 1, 4, and no valid answer can bring the field back. Each caller must
// pass the same n that ApplyRules writes when it blanks that field.
void MergeIndex(int& field, int v, int n) {
    if (field == -1)
        field = v >= 0 && v < n ? v : n;
    else if (field != v)
        field = n;
}

// Some rows show a special text for a disagreement, which the caller passes as mixed. Later
// objects for the same field should pass the same one, or the last disagreement decides the
// wording.
void MergeText(std::string& field, const std::string& own, const char* mixed = kMixed) {
    if (field == kUnset)
        field = own;
    else if (field != own)
        field = mixed;
}

void NoneWhenEmpty(std::string& field) {
    if (field.empty() || field == kUnset) field = kNone;
}

// The result depends on the order. An object without items leaves an earlier text as it is, but
// turns an unset field into kNone, so a following object with one item then gives kMixed. Two or
// more items give kMultiple whatever was there before.
void MergeList(std::string& field, const std::vector<std::string>& items) {
    if (items.size() == 1) {
        if (field == kUnset)
            field = items.front();
        else if (field != items.front())
            field = kMixed;
    } else if (items.size() > 1) {
        field = kMultiple;
    }
    NoneWhenEmpty(field);
}

void MergeYesNone(std::string& field, bool yes) {
    MergeText(field, yes ? kYes : kNone);
    NoneWhenEmpty(field);
}

bool IsColourText(const std::string& s) { return !s.empty() && s[0] == '#'; }

// kept and keptTrans hold the first object's raw colour, and later objects are compared with these
// rather than with the text. Once the field holds something other than a colour text, such as an
// empty text, further colours leave it alone.
void MergeColour(std::string& field, ColorRef& kept, std::uint32_t& keptTrans, ColorRef own, std::uint32_t trans) {
    if (field == kUnset) {
        field = ColourText(own, trans);
        kept = own;
        keptTrans = trans;
    } else if (IsColourText(field) && (own != kept || trans != keptTrans)) {
        field = kMixedColors;
    }
}

void MergeComponentColour(std::string& field, ColorRef& kept, ColorRef own) {
    // Component colours carry no transparency, so both sides of the comparison get zero and only
    // the colour can differ.
    std::uint32_t none = 0;
    MergeColour(field, kept, none, own, 0);
}

// Unlike MergeText, a second object makes the field mixed even when its text is the same as the
// first.
void MergeSole(std::string& field, const std::string& own) { field = field == kUnset ? own : kMixed; }

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower has undefined behaviour for
    // negative values, which a plain char above 127 can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string FileNameOf(const std::string& path) {
    // Both slash kinds count as separators. A path without one is returned whole, and a path that
    // ends in one gives an empty name.
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Carriage-return line-feed pairs (and lone breaks) as one blank each.
std::string OneLine(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the carriage return here leaves the line feed to produce the pair's single
        // blank: "a\r\nb" becomes "a b", while "a\n\nb" keeps two blanks.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

// Indexed by the content kind, 0 to 6. The range check in MergeComponent uses a literal 7, so it
// has to change together with this list.
const char* const kContentKinds[] = {
    "text", "html", "text file", "html file", "graphic file", "symbol movie clip", "symbol image"};

// Merges what only components answer. MergeObject calls it after the fields common to every
// object. Several fields are shared between component kinds with different ranges, so the kind
// decides which merge helper applies.
void MergeComponent(PropertyState& s, const GatherObject& o) {
    const ComponentFacts& c = o.component;
    const ComponentKind k = c.kind;
    if (k == ComponentKind::SlideShow) MergeIndex(s.m_nAlignment, c.alignment, 3);
    if (c.flash8) {
        // Only the first component to fill the content row gets its own description; the next one
        // makes it kMixed, even with equal content. Flash8 kinds other than the three below leave
        // the row unset.
        if (s.m_strContent == kUnset) {
            if (k == ComponentKind::ScrollPane) {
                if (c.contentKinds.size() == 1) {
                    const int kind = c.contentKinds.front();
                    s.m_strContent = kind >= 0 && kind < 7 ? kContentKinds[kind] : "";
                } else {
                    s.m_strContent = c.contentKinds.empty() ? kNone : kMultiple;
                }
            } else if (k == ComponentKind::SlideShow) {
                s.m_strContent = c.slideCount == 1 ? "single slide" : c.slideCount > 1 ? "multiple slides" : kNone;
            } else if (k == ComponentKind::MediaPlayer) {
                s.m_strContent = c.mediaItemCount > 0 ? "has items" : "empty";
            }
        } else {
            s.m_strContent = kMixed;
        }
    } else if (s.m_strContent == kUnset) {
        if (k == ComponentKind::ScrollPane) s.m_strContent = c.contentPath;
    } else {
        s.m_strContent = kMixed;
    }
    // This is compared for every component kind, so one that keeps the initial values of
    // ComponentFacts counts as having default settings.
    const bool defaultSlider = c.sliderSettings == std::array<int, 3>{0, 100, 0};
    MergeText(s.m_strSliderSettings, defaultSlider ? kDefaultSpecs : kCustomSpecs);
    if (c.flash8) {
        MergeText(s.m_strBevelSettings, c.bevelAngle == 45 && c.bevelDepth == 2 ? kDefaultSpecs : kCustomSpecs);
        MergeText(s.m_strTextHtmlSettings, c.fontFace + " " + std::to_string(c.fontSize));
        if (s.m_strLibrarySymbol == kUnset) s.m_strLibrarySymbol = c.librarySymbol ? *c.librarySymbol : kNo;
    } else {
        s.m_strBevelSettings.clear();
        s.m_strTextHtmlSettings.clear();
        s.m_strLibrarySymbol = kMixed;
    }
    MergeText(s.m_strFont, c.font, kMixedType);
    // Here 1 means not flash8 and 0 means flash8. ApplyRules relies on this sense when it blanks
    // the rows of the other version.
    MergeTri(s.m_nVersion, !c.flash8);
    MergeTri(s.m_nMultipage, c.multipage);
    if (k == ComponentKind::ScrollPane) {
        // For scroll panes this field is an index with 4 as its mixed value, while list and combo
        // boxes further down use it as a three-state value with 2 as mixed.
        MergeIndex(s.m_nHideScrollbars, c.scrollBarPolicy, 4);
    } else if (k == ComponentKind::SlideShow) {
        MergeTri(s.m_nNavigation, c.navigation);
        MergeTri(s.m_nLoop, c.loop);
        MergeIndex(s.m_nTiming, c.timing, 3);
    } else if (k == ComponentKind::MediaPlayer) {
        // Media players store a repeat mode of 0 to 2 in the field that slide shows use for a
        // plain yes or no.
        MergeIndex(s.m_nLoop, c.repeatMode, 3);
        MergeTri(s.m_nStartPaused, c.startPaused);
        MergeIndex(s.m_nScaleCrop, c.scaleCrop, 4);
        MergeText(s.m_strColorOptions, c.defaultPlayerColours ? kDefaultSpecs : kCustomSpecs);
        MergeText(s.m_strStills, std::to_string(c.stills));
        MergeText(s.m_strFlvBuffer, std::to_string(c.buffer));
        MergeText(s.m_strVolume, std::to_string(std::clamp(c.volume, 0, 100)));
    }
    MergeTri(s.m_nHasBorder, c.border);
    // Sizes 0, 10, 20 and 30 become the indexes 0 to 3.
    MergeIndex(s.m_nShadow, c.shadowSize / 10, 4);
    if (k == ComponentKind::ListBox || k == ComponentKind::ComboBox) MergeTri(s.m_nHideScrollbars, c.hiddenScrollBars);
    MergeTri(s.m_nMultipleSelection, c.multipleSelection);
    MergeTri(s.m_nOrientation, c.vertical);
    MergeTri(s.m_nGradientStyle, c.gradientStyle);
    MergeTri(s.m_nLiquidStyle, c.liquidStyle);
    MergeTri(s.m_nShadedStyle, c.shadedStyle);
    // The two arrays below run parallel to ComponentFacts::colours: entry i of each must mean the
    // same part, and both need as many entries as there are colours. An entry added or moved in
    // one place has to follow in the others.
    std::string* texts[] = {&s.m_strArrowColor,        &s.m_strBackgroundColor,    &s.m_strBorderColor,
                            &s.m_strCheckColor,        &s.m_strButtonColor,        &s.m_strScrollBarColor,
                            &s.m_strScrollTrackColor,  &s.m_strSelectionBarColor,  &s.m_strTextColor,
                            &s.m_strSelectedTextColor, &s.m_strTextBackgroundColor};
    ColorRef* kept[] = {&s.m_crArrow,  &s.m_crBackground,   &s.m_crBorder,        &s.m_crCheck,
                        &s.m_crButton, &s.m_crScrollBar,    &s.m_crScrollTrack,   &s.m_crSelectionBar,
                        &s.m_crText,   &s.m_crSelectedText, &s.m_crTextBackground};
    for (std::size_t i = 0; i < c.colours.size(); ++i) {
        // Index 1 is the background. A media player reports its skin name in that row instead of a
        // colour.
        if (i == 1 && k == ComponentKind::MediaPlayer)
            MergeText(s.m_strBackgroundColor, c.skinName);
        else
            MergeComponentColour(*texts[i], *kept[i], c.colours[i]);
    }
}

// Keeps two kinds of disagreement apart. Two different plain colours give kMixedColors, while a
// colour met by a gradient or a bitmap gives kMixedType. kMixedColors can still turn into
// kMixedType when a gradient or bitmap follows, but not the other way round.
void MergeDrawnFill(PropertyState& s, const GatherObject& o) {
    std::string& f = s.m_strFillColor;
    if (f == kUnset) {
        if (o.fill == FillKind::Gradient)
            f = kGradient;
        else if (o.fill == FillKind::Bitmap)
            f = kBitmap;
        else
            MergeColour(f, s.m_crFill, s.m_nFillTransparency, o.bodyColour, o.bodyTransparency);
        return;
    }
    if (o.fill == FillKind::Gradient) {
        if (f != kGradient) f = kMixedType;
    } else if (o.fill == FillKind::Bitmap) {
        if (f != kBitmap) f = kMixedType;
    } else if (IsColourText(f)) {
        MergeColour(f, s.m_crFill, s.m_nFillTransparency, o.bodyColour, o.bodyTransparency);
    } else if (!f.empty() && f != kMixedColors) {
        f = kMixedType;
    }
}

// Adds one object to the record. The all-flags are only ever cleared here and the any-flags only
// ever set, so for them the order of the objects does not matter.
void MergeObject(PropertyState& s, const GatherObject& o, const GatherContext& ctx) {
    ++s.m_nSelectedCount;
    const bool component = o.component.kind != ComponentKind::None;
    const ComponentKind k = o.component.kind;
    // ---- kind flags ----
    if (!o.isButton) s.m_bAllButtons = 0;
    if (o.isLetter) s.m_bAnyLetters = 1;
    if (o.isBonesShape) s.m_bAnyBones = 1;
    // Components are sprites to the library-symbol rule, but no movie clips to the panels.
    if (!o.isSprite || o.isButton || component) s.m_bAllMovieClips = 0;
    if (!o.isTextField) s.m_bAllTextFields = 0;
    if (!o.isSwf) s.m_bAllSwfObjects = 0;
    if (!o.isFlv) s.m_bAllFlvObjects = 0;
    if (k != ComponentKind::ScrollBar) s.m_bAllScrollBars = 0;
    if (k != ComponentKind::PushButton) s.m_bAllPushButtons = 0;
    if (k != ComponentKind::CheckBox) s.m_bAllCheckBoxes = 0;
    if (k != ComponentKind::ListBox) s.m_bAllListBoxes = 0;
    if (k != ComponentKind::ComboBox) s.m_bAllComboBoxes = 0;
    if (k != ComponentKind::Slider) s.m_bAllSliders = 0;
    if (k != ComponentKind::ScrollPane) s.m_bAllScrollPanes = 0;
    if (k != ComponentKind::SlideShow) s.m_bAllSlideShows = 0;
    if (k != ComponentKind::MediaPlayer) s.m_bAllMediaPlayers = 0;
    if (!o.isGroup) s.m_bAllGroups = 0;
    // Drawn shapes and static text have no test of their own among the flags above. They are what
    // remains, so every other kind clears both flags here; the branches by kind below then tell
    // the two apart.
    if (o.isSwf || o.isFlv || o.isSprite || o.isTextField || o.isGroup || o.isButton || component)
        s.m_bAllDrawnShapes = s.m_bAllText = 0;
    if (!o.isButton && !o.isMaskExcluded) s.m_bMaskAllowed = 1;
    if (!o.isMask && !o.isMaskExcluded) s.m_bDropShadowAllowed = 1;

    // ---- every object ----
    s.m_strName = s.m_strName == kUnset ? o.name : "";
    // This text describes the whole selection, so each object writes the same value. With no
    // object added the field keeps its initial value.
    s.m_strPositionSize = ctx.positionSize;
    // Objects without an ease curve leave the field unset until one with a curve has been seen.
    // After that, a missing curve counts as an empty text and makes the row mixed.
    if (o.easeName)
        MergeText(s.m_strEase, *o.easeName);
    else if (s.m_strEase != kUnset)
        MergeText(s.m_strEase, "");
    MergeText(s.m_strMotionPath, o.motionPath ? *o.motionPath : kNone);
    if (!o.isSprite)
        s.m_strLibrarySymbol = kMixed;
    else if (s.m_strLibrarySymbol == kUnset)
        s.m_strLibrarySymbol = o.spriteSymbol ? *o.spriteSymbol : kNo;
    MergeList(s.m_strActions, o.actions);
    // One object with parameters is enough for kYes, and later ones do not take it back. Swf
    // objects are left out because their branch below merges the parameter text itself.
    if (!o.isSwf) {
        if (o.hasParameters) s.m_strParameters = kYes;
        NoneWhenEmpty(s.m_strParameters);
    }
    s.m_strDocumentation = o.hasDocumentation ? kYes : kNone;
    // The order must match GatherObject::effects: transitions, spin and rotate, motion scripts, 3D
    // effects, filters.
    std::string* effects[] = {&s.m_strFadeSize, &s.m_strSpinRotate, &s.m_strMotionScript, &s.m_str3dEffect,
                              &s.m_strFilters};
    for (std::size_t i = 0; i < o.effects.size(); ++i) MergeList(*effects[i], o.effects[i]);
    MergeText(s.m_strBlendMode, Lower(o.blendMode));
    NoneWhenEmpty(s.m_strBlendMode);
    MergeYesNone(s.m_strDropShadow, o.dropShadow);
    MergeYesNone(s.m_strSound, o.sound);
    MergeTri(s.m_nIsButton, o.isButton);
    MergeTri(s.m_nHasBones, o.hasBones);
    MergeTri(s.m_nMorphing, o.nonlinearMorphing);
    MergeTri(s.m_nIsMask, o.isMask);
    MergeTri(s.m_nBitmapCaching, o.bitmapCaching);
    // Depths count from 1, so 1 to 8 become the indexes 0 to 7, and 8 is left for mixed.
    MergeIndex(s.m_nMaskingDepth, o.maskingDepth - 1, 8);
    // 100 percent gives 100 / 25 - 4 = 0 and 200 percent gives 4. The division drops remainders,
    // so 110 also gives 0.
    MergeIndex(s.m_nHitArea, o.hitAreaPercent / 25 - 4, 5);
    MergeText(s.m_strMorphingHints, o.morphingHints);

    // ---- by kind ----
    if (o.isText || o.isTextField) {
        s.m_bAllDrawnShapes = 0;
        // Spacings of 60 to 160 percent in steps of ten become 0 to 10; the usual 100 gives 4. The
        // value 11 means mixed or outside that range.
        MergeIndex(s.m_nLineSpacing, o.lineSpacing / 10 - 6, 11);
        MergeIndex(s.m_nAlignment, o.alignment, 4);
        MergeTri(s.m_nTextHasLineBreaks, o.hasLineBreak);
        MergeColour(s.m_strFillColor, s.m_crFill, s.m_nFillTransparency, o.bodyColour, o.bodyTransparency);
        MergeText(s.m_strTextType, OneLine(o.characters), kMixedType);
        if (o.isTextField) {
            // Differing names leave an empty text rather than a mixed marker, and the field then
            // stays empty for the objects that follow.
            if (s.m_strVariableName == kUnset)
                s.m_strVariableName = o.variableName;
            else if (s.m_strVariableName != o.variableName)
                s.m_strVariableName.clear();
            MergeText(s.m_strEmbedCharacters, o.embeddedCount < 1 ? kNo : kYes, kMixedSpecs);
            MergeText(s.m_strLeading, std::to_string(o.leading), kMixedSpecs);
            MergeText(s.m_strScrollBarDetails, o.scrollBarDetails, kMixedSpecs);
            MergeTri(s.m_nReadOnly, o.readOnly);
            MergeTri(s.m_nSelectable, o.selectable);
            MergeTri(s.m_nWordWrap, o.wordWrap);
            MergeTri(s.m_nPassword, o.password);
            MergeTri(s.m_nHtml, o.html);
            MergeTri(s.m_nScrollBar, o.scrollBar);
            MergeTri(s.m_nBorder, o.border);
            MergeTri(s.m_nMultiLine, o.multiLine);
        }
    } else if (o.isSwf) {
        s.m_bAllText = s.m_bAllDrawnShapes = 0;
        MergeSole(s.m_strContent, FileNameOf(o.filePath));
        MergeText(s.m_strParameters, o.swfParameters);
        NoneWhenEmpty(s.m_strParameters);
    } else if (o.isFlv) {
        s.m_bAllText = s.m_bAllDrawnShapes = 0;
        MergeSole(s.m_strContent, o.filePath);
    } else if (component) {
        s.m_bAllText = s.m_bAllDrawnShapes = 0;
        MergeComponent(s, o);
    } else if (o.isSprite) {
        s.m_bAllText = s.m_bAllDrawnShapes = 0;
    } else {
        // Everything not caught above ends here, including groups and buttons that are none of the
        // other kinds. Those have already cleared the drawn-shape flag, so they merge line and
        // fill values without counting as drawn shapes.
        s.m_bAllText = s.m_bAllSwfObjects = s.m_bAllFlvObjects = 0;
        MergeTri(s.m_nIsSymbol, o.isSymbolInstance);
        MergeTri(s.m_nIsFilled, o.filled);
        MergeTri(s.m_nIsClosed, o.closed);
        MergeIndex(s.m_nLineWidth, LineWidthClass(o.lineWidth), 11);
        MergeYesNone(s.m_strLineStyle, o.hasLineStyle);
        MergeColour(s.m_strLineColor, s.m_crLine, s.m_nLineTransparency, o.lineColour, o.lineTransparency);
        MergeDrawnFill(s, o);
    }
}

void BlankEffects(PropertyState& s) {
    for (std::string* t :
         {&s.m_strFadeSize, &s.m_strSpinRotate, &s.m_strMotionScript, &s.m_str3dEffect, &s.m_strFilters})
        t->clear();
}

// Turns merged answers into what the panels may show. A choice is blanked by writing the same
// value the merges use for mixed (2, 4, 5, 8 or 11, depending on the field), and a text by
// clearing it. This must run after the last object, because a blanked field would no longer merge
// properly.
void ApplyRules(PropertyState& s, const GatherContext& ctx) {
    // R1, R2: text layout and the rows of single-line text.
    if (!s.m_bAllTextFields) {
        if (s.m_nTextHasLineBreaks == 1) {
            s.m_bTextLayoutAllowed = 1;
        } else {
            s.m_bTextLayoutAllowed = 0;
            s.m_nLineSpacing = 11;
            // Slide shows keep their own alignment in this same field, so it is left alone when
            // only they are selected.
            if (!s.m_bAllSlideShows) s.m_nAlignment = 4;
        }
    } else {
        // Only an agreed 0 counts as single-line. Mixed selections take the other branch and lose
        // just the password row.
        if (s.m_nMultiLine == 0) {
            s.m_nLineSpacing = 11;
            s.m_nScrollBar = s.m_nWordWrap = s.m_nHtml = 2;
            s.m_strScrollBarDetails.clear();
            s.m_strLeading.clear();
        } else {
            s.m_nPassword = 2;
        }
        if (s.m_nScrollBar == 0) s.m_strScrollBarDetails.clear();
    }
    // R3, R4
    if (s.m_bAllSlideShows && s.m_nNavigation == 0) s.m_strBevelSettings.clear();
    // MergeList and MergeYesNone always replace the unset marker, so it can remain here only when
    // no object was added.
    if (s.m_strActions == kUnset) s.m_strActions.clear();
    if (s.m_strSound == kUnset) s.m_strSound.clear();
    // R5
    for (int* f : {&s.m_nHasBones, &s.m_nIsSymbol, &s.m_nMorphing})
        if (*f == -1) *f = 2;
    if (s.m_nHitArea == -1) s.m_nHitArea = 5;
    // A mask row needs at least one object that is neither a button nor excluded from masking;
    // otherwise both mask fields are blanked.
    if (s.m_nIsMask == -1 || !s.m_bMaskAllowed) s.m_nIsMask = 2;
    if (s.m_nMaskingDepth == -1 || !s.m_bMaskAllowed) s.m_nMaskingDepth = 8;
    // R6, R7
    if (!s.m_bDropShadowAllowed) s.m_strDropShadow.clear();
    if (s.m_nVersion == 0) s.m_nGradientStyle = s.m_nLiquidStyle = s.m_nShadedStyle = 2;
    // Version is -1 without components and 2 when they disagree, and neither this rule nor the one
    // above applies then.
    if (s.m_nVersion == 1) {
        s.m_nMultipleSelection = s.m_nMultipage = 2;
        // Writes the mixed value that fits the field's current use: 4 for the scroll pane index, 2
        // for the three-state form.
        s.m_nHideScrollbars = s.m_bAllScrollPanes ? 4 : 2;
        s.m_strBevelSettings.clear();
        s.m_strTextHtmlSettings.clear();
        s.m_strLibrarySymbol.clear();
    }
    // R8, R9
    if (s.m_bAllDrawnShapes && s.m_nIsSymbol != 1) s.m_nHitArea = 5;
    if (s.m_nIsButton == 1) s.m_nIsSymbol = 2;
    if (s.m_nIsButton == 0) {
        s.m_nHitArea = 5;
        // With no buttons selected, actions remain for selections made up wholly of movie clips,
        // push buttons, check boxes or list boxes.
        if (!s.m_bAllMovieClips && !ctx.buttonMovie && !s.m_bAllPushButtons && !s.m_bAllCheckBoxes &&
            !s.m_bAllListBoxes)
            s.m_strActions.clear();
    }
    // R10
    if (s.m_nIsFilled == 0) s.m_strFillColor.clear();
    // Class 0 covers widths up to 0.2.
    if (s.m_nLineWidth == 0) {
        s.m_strLineColor.clear();
        s.m_nIsClosed = 2;
    }
    // A line style is kept only for an open, unfilled line that is neither a symbol nor morphing.
    // Any one of these conditions clears it.
    if (s.m_nLineWidth == 0 || s.m_nIsFilled == 1 || s.m_nIsClosed == 1 || s.m_nIsSymbol == 1 || s.m_nMorphing == 1)
        s.m_strLineStyle.clear();
    // R11: the panel flag.
    if (s.m_bAllDrawnShapes) {
        if (s.m_nHasBones == 1) {
            s.m_bBonesShapePanel = 1;
            s.m_nIsSymbol = s.m_nIsButton = 2;
            s.m_nHitArea = 5;
            s.m_strActions.clear();
            s.m_strSound.clear();
        } else {
            s.m_bShapePanel = 1;
        }
        // One letter in the selection is enough to withdraw the shape panel and the rows that do
        // not suit single letters.
        if (s.m_bAnyLetters) {
            s.m_nIsSymbol = s.m_nIsButton = s.m_nHasBones = s.m_nMorphing = s.m_nIsMask = 2;
            s.m_nHitArea = 5;
            s.m_nMaskingDepth = 8;
            BlankEffects(s);
            s.m_strDropShadow.clear();
            s.m_bShapePanel = 0;
        }
        // Comes after the letter rule on purpose: a selection holding both letters and a bones
        // shape still ends with the bones panel set.
        if (s.m_bAnyBones) {
            s.m_nIsClosed = 2;
            s.m_strLineStyle.clear();
            s.m_nIsFilled = 2;
            s.m_strFillColor.clear();
            s.m_nLineWidth = 11;
            s.m_nIsSymbol = s.m_nIsButton = s.m_nHasBones = s.m_nMorphing = s.m_nIsMask = 2;
            s.m_nHitArea = 5;
            s.m_nMaskingDepth = 8;
            s.m_strActions.clear();
            s.m_strSound.clear();
            s.m_bShapePanel = 0;
            s.m_bBonesShapePanel = 1;
        }
        if (s.m_nIsSymbol == 1) s.m_nHasBones = 2;
    } else if (s.m_bAllText) {
        s.m_bTextPanel = 1;
        if (s.m_bAnyLetters) {
            s.m_nIsButton = s.m_nMorphing = s.m_nIsMask = 2;
            s.m_nHitArea = 5;
            s.m_nMaskingDepth = 8;
            BlankEffects(s);
            s.m_strDropShadow.clear();
            s.m_bTextPanel = 0;
        }
    } else if (s.m_bAllGroups) {
        if (s.m_nHasBones == 1) {
            s.m_bBonesGroupPanel = 1;
            s.m_nIsButton = 2;
            s.m_nHitArea = 5;
            s.m_strActions.clear();
        } else {
            s.m_bGroupPanel = 1;
        }
        if (s.m_bAnyBones) {
            s.m_nIsButton = s.m_nHasBones = 2;
            s.m_nHitArea = 5;
            s.m_strActions.clear();
            s.m_bGroupPanel = 0;
            s.m_bBonesGroupPanel = 1;
        }
        if (s.m_nIsButton == 1) s.m_nHasBones = 2;
    } else {
        // The first flag still set wins and exactly one panel is chosen, so the order is a
        // priority. Text fields that are also buttons get the dynamic text panel, because the
        // button entry comes last.
        const std::pair<int*, int*> order[] = {
            {&s.m_bAllSwfObjects, &s.m_bSwfPanel},           {&s.m_bAllFlvObjects, &s.m_bFlvPanel},
            {&s.m_bAllScrollBars, &s.m_bScrollBarPanel},     {&s.m_bAllPushButtons, &s.m_bPushButtonPanel},
            {&s.m_bAllCheckBoxes, &s.m_bCheckBoxPanel},      {&s.m_bAllListBoxes, &s.m_bListBoxPanel},
            {&s.m_bAllComboBoxes, &s.m_bComboBoxPanel},      {&s.m_bAllSliders, &s.m_bSliderPanel},
            {&s.m_bAllScrollPanes, &s.m_bScrollPanePanel},   {&s.m_bAllSlideShows, &s.m_bSlideShowPanel},
            {&s.m_bAllMediaPlayers, &s.m_bMediaPlayerPanel}, {&s.m_bAllMovieClips, &s.m_bMovieClipPanel},
            {&s.m_bAllTextFields, &s.m_bDynamicTextPanel},   {&s.m_bAllButtons, &s.m_bButtonPanel},
        };
        for (const auto& [all, panel] : order)
            if (*all) {
                *panel = 1;
                break;
            }
    }
    // R12
    if (s.m_nIsSymbol == 1) s.m_nMorphing = 2;
    if (s.m_nIsButton == 1) s.m_nIsMask = 2;
    // Depth has a meaning only for an agreed mask, so this follows the rules above that may have
    // withdrawn the mask state.
    if (s.m_nIsMask != 1) s.m_nMaskingDepth = 8;
    // While the inside of a button is edited, these rows are blanked whatever the selection holds.
    // Running last lets this override the earlier rules.
    if (ctx.buttonMovie) {
        s.m_nIsButton = s.m_nMorphing = s.m_nIsMask = s.m_nBitmapCaching = 2;
        for (std::string* t :
             {&s.m_strActions, &s.m_strSound, &s.m_strMorphingHints, &s.m_strEase, &s.m_strMotionPath, &s.m_strStills,
              &s.m_strFlvBuffer, &s.m_strVolume, &s.m_strColorOptions, &s.m_strDropShadow, &s.m_strBlendMode})
            t->clear();
        BlankEffects(s);
    }
}

}  // namespace

void PropertyGatherer::Add(const GatherObject& object) { MergeObject(m_State, object, m_Context); }

PropertyState PropertyGatherer::Finish() {
    // Without shapes in the key frame the rules are skipped, and whatever Add has merged is
    // returned as it stands.
    if (m_Context.keyFrameHasShapes) ApplyRules(m_State, m_Context);
    // A member is not moved implicitly on return, so the std::move avoids copying all the texts.
    // The state left behind is unspecified, so neither Add nor Finish should follow.
    return std::move(m_State);
}

PropertyState GatherPropertyState(std::span<const GatherObject> selected, const GatherContext& context) {
    // Returns before any merging, so the result holds the initial values even if objects were
    // passed in.
    if (!context.keyFrameHasShapes) return PropertyState{};
    PropertyGatherer gatherer(context);
    for (const GatherObject& o : selected) gatherer.Add(o);
    return gatherer.Finish();
}

}  // namespace glim::editor::props
