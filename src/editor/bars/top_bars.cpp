/*
 * Holds the button strips of the editor's bars as constant arrays and works out, without drawing,
 * the numbers and texts those bars need. BarButtons hands out a view of one strip, and
 * FindButtonIndex and ImageIndex then search that view for a command, so a position is good just
 * for the strip it was found in. The zoom functions share the order of kZoomFactors. The free
 * functions take their whole input as arguments and keep no state; a ZoneSwitch object is what
 * carries its origin, frame and zones from one call to the next.
 */
#include "editor/bars/top_bars.h"

#include "base/text/numbers.h"
#include "editor/dialogs/tween_settings.h"
#include "editor/table/command_ids.h"

#include <algorithm>
#include <cstdint>

namespace glim::editor::bars {

namespace {

// The order is also the picture order: a nonzero entry takes the next picture, so an entry put in
// the middle moves the pictures of those behind it. 4136 stands here six times and a search finds
// the one at index 0. With no 0 in the list, index and picture number agree, as for 921, which is
// 17 in both.
constexpr int kNavButtons[] = {4136, 4150, 283,  4136, 154,  4137, 155,  4136, 4174,
                               4136, 182,  4175, 4136, 4176, 670,  4136, 676,  921};
constexpr int kNavXButtons[] = {4136, 4150};
constexpr int kListsWButtons[] = {4150, 4174, 154, 4175, 670, 671};
// ID_EDIT_UNDO stands at index 13 behind three separators and so takes picture 10.
constexpr int kListsALarge[] = {cmd::ID_FILE_NEW,
                                cmd::ID_FILE_OPEN,
                                cmd::ID_FILE_SAVE,
                                cmd::ID_EXPORT_FOR_WEB,
                                0,
                                cmd::ID_VIEW_PROPERTIES,
                                cmd::ID_VIEW_SCORE,
                                cmd::ID_VIEW_MOVIE_OVERVIEW,
                                0,
                                cmd::ID_ACTIONS_SOUNDS_OVERVIEW,
                                cmd::ID_VIEW_SHAPE_LIST,
                                cmd::ID_VIEW_KEYFRAME_LIST,
                                0,
                                cmd::ID_EDIT_UNDO,
                                cmd::ID_EDIT_REDO,
                                0,
                                cmd::ID_PAN,
                                cmd::ID_ZOOM_MENU,
                                4174,
                                0,
                                cmd::ID_HELP_TOPICS,
                                670,
                                671};
// The large set without the group of three overview and list commands and its separator.
// ID_EDIT_UNDO moves up to index 9 and picture 7, so a position worked out on one set does not fit
// the other.
constexpr int kListsASmall[] = {cmd::ID_FILE_NEW,
                                cmd::ID_FILE_OPEN,
                                cmd::ID_FILE_SAVE,
                                cmd::ID_EXPORT_FOR_WEB,
                                0,
                                cmd::ID_VIEW_PROPERTIES,
                                cmd::ID_VIEW_SCORE,
                                cmd::ID_VIEW_MOVIE_OVERVIEW,
                                0,
                                cmd::ID_EDIT_UNDO,
                                cmd::ID_EDIT_REDO,
                                0,
                                cmd::ID_PAN,
                                cmd::ID_ZOOM_MENU,
                                4174,
                                0,
                                cmd::ID_HELP_TOPICS,
                                670,
                                671};
// ID_VIEW_PARENT_MOVIE stands at index 15 behind five separators and takes picture 10.
constexpr int kSpriteButtons[] = {4136,
                                  4150,
                                  0,
                                  154,
                                  0,
                                  cmd::ID_VIEW_PROPERTIES,
                                  cmd::ID_VIEW_SCORE,
                                  0,
                                  cmd::ID_EDIT_UNDO,
                                  cmd::ID_EDIT_REDO,
                                  0,
                                  cmd::ID_PAN,
                                  cmd::ID_ZOOM_MENU,
                                  4174,
                                  0,
                                  cmd::ID_VIEW_PARENT_MOVIE,
                                  0,
                                  cmd::ID_HELP_TOPICS};
constexpr int kSingleStepButtons[] = {4136,
                                      182,
                                      283,
                                      4150,
                                      4137,
                                      173,
                                      cmd::ID_STOP_PLAY,
                                      cmd::ID_STEP_BACKWARD,
                                      cmd::ID_STEP_FORWARD,
                                      cmd::ID_CONVERT_TO_KEY_FRAME,
                                      cmd::ID_EXPORT_FRAME_CAPTURES};
constexpr int kSymbolButtons[] = {4136,
                                  4150,
                                  0,
                                  154,
                                  0,
                                  182,
                                  4175,
                                  4176,
                                  0,
                                  cmd::ID_VIEW_PROPERTIES,
                                  0,
                                  cmd::ID_EDIT_UNDO,
                                  cmd::ID_EDIT_REDO,
                                  0,
                                  cmd::ID_PAN,
                                  cmd::ID_ZOOM_MENU,
                                  4174,
                                  0,
                                  cmd::ID_HELP_TOPICS};
// The strip of the symbol bar less 4176, ID_VIEW_PROPERTIES and one separator. ID_EDIT_UNDO is
// picture 5 here and picture 7 there, so the two bars cannot share one picture strip.
constexpr int kBonesButtons[] = {4136,
                                 4150,
                                 0,
                                 154,
                                 0,
                                 182,
                                 4175,
                                 0,
                                 cmd::ID_EDIT_UNDO,
                                 cmd::ID_EDIT_REDO,
                                 0,
                                 cmd::ID_PAN,
                                 cmd::ID_ZOOM_MENU,
                                 4174,
                                 0,
                                 cmd::ID_HELP_TOPICS};

constexpr int kClassicButtons[] = {cmd::ID_SELECT_SHAPES_BASIC,
                                   cmd::ID_SELECT_POINTS,
                                   cmd::ID_IMPORT_IMAGE,
                                   cmd::ID_IMPORT_VECTOR,
                                   cmd::ID_IMPORT_SWF,
                                   cmd::ID_IMPORT_FLV,
                                   cmd::ID_DRAW_RECTANGLE,
                                   cmd::ID_DRAW_SQUARE,
                                   cmd::ID_DRAW_ROUNDED_RECT,
                                   cmd::ID_DRAW_ELLIPSE,
                                   cmd::ID_DRAW_CIRCLE,
                                   cmd::ID_DRAW_POINT_BY_POINT,
                                   cmd::ID_DRAW_POINT_BY_POINT_OPEN,
                                   cmd::ID_FREEHAND_SHAPE,
                                   cmd::ID_DRAW_STAR,
                                   cmd::ID_DRAW_POLYGON,
                                   cmd::ID_FREEHAND_LINE,
                                   cmd::ID_ADD_TEXT,
                                   cmd::ID_ADD_DYNAMIC_TEXT,
                                   cmd::ID_ADD_POINT,
                                   cmd::ID_DELETE_POINT,
                                   cmd::ID_RESIZE_SCALE,
                                   cmd::ID_ROTATE,
                                   cmd::ID_FLIP_HORIZONTALLY,
                                   cmd::ID_FLIP_VERTICALLY,
                                   cmd::ID_SLANT,
                                   cmd::ID_SQUISH,
                                   cmd::ID_PERSPECTIVE,
                                   cmd::ID_DRAW_LINE,
                                   cmd::ID_INSERT_TEXT_TEMPLATE,
                                   cmd::ID_INSERT_CLIP_ART,
                                   cmd::ID_INSERT_ANIMATED_CLIP_ART,
                                   cmd::ID_INSERT_BUTTON,
                                   cmd::ID_INSERT_WEB_INTERFACE,
                                   cmd::ID_ADD_MOVIE_CLIP,
                                   cmd::ID_CONVERT_TO_MOVIE_CLIP,
                                   cmd::ID_ADD_BUTTON,
                                   cmd::ID_CONVERT_TO_BUTTON,
                                   cmd::ID_ADD_PUSH_BUTTON,
                                   cmd::ID_ADD_CHECK_BOX,
                                   cmd::ID_ADD_LIST_BOX,
                                   cmd::ID_ADD_COMBO_BOX,
                                   cmd::ID_ADD_CONTENT_PANE,
                                   cmd::ID_ADD_SLIDER,
                                   cmd::ID_STEP_BACKWARD,
                                   cmd::ID_STEP_FORWARD,
                                   cmd::ID_STOP_PLAY,
                                   cmd::ID_CONVERT_TO_KEY_FRAME,
                                   cmd::ID_EXPORT_FRAME_CAPTURES,
                                   cmd::ID_VIEW_PARENT_MOVIE,
                                   cmd::ID_FILE_NEW,
                                   cmd::ID_FILE_OPEN,
                                   cmd::ID_FILE_SAVE,
                                   cmd::ID_EXPORT_FOR_WEB,
                                   cmd::ID_VIEW_PROPERTIES,
                                   cmd::ID_VIEW_SCORE,
                                   cmd::ID_VIEW_MOVIE_OVERVIEW,
                                   cmd::ID_ACTIONS_SOUNDS_OVERVIEW,
                                   cmd::ID_STORY_BOARD,
                                   cmd::ID_VIEW_SHAPE_LIST,
                                   cmd::ID_VIEW_KEYFRAME_LIST,
                                   cmd::ID_EDIT_UNDO,
                                   cmd::ID_EDIT_REDO,
                                   cmd::ID_PAN,
                                   cmd::ID_ZOOM_MENU,
                                   cmd::ID_HELP_TOPICS,
                                   cmd::ID_EFFECT_MOTION_SCRIPT,
                                   cmd::ID_EFFECT_FADE_SIZE,
                                   cmd::ID_EFFECT_SPIN_ROTATE,
                                   cmd::ID_EFFECT_DROP_SHADOW,
                                   cmd::ID_EFFECT_FILTERS,
                                   cmd::ID_EFFECT_BLEND_MODE,
                                   cmd::ID_ADD_SLIDE_SHOW,
                                   cmd::ID_ADD_MEDIA_PLAYER,
                                   cmd::ID_EFFECT_3D};

}  // namespace

// This is the one way to the classic strip: BarButtons has no case for kClassicToolBar and answers
// that id with an empty span.
std::span<const int> ClassicToolBarButtons() { return kClassicButtons; }

// The spans point into arrays of static storage, so they stay valid for the whole run. The large
// flag matters to kListsBarA alone. For an id without a case the span is empty, and both lookups
// below then return -1.
std::span<const int> BarButtons(int barId, bool large) {
    switch (barId) {
        case kNavBar:
            return kNavButtons;
        case kNavBarX:
            return kNavXButtons;
        case kListsBarW:
            return kListsWButtons;
        case kListsBarA:
            // The arrays differ in length and therefore in type. Without the conversions both
            // would decay to plain pointers, and a span cannot be made from a pointer without a
            // length.
            return large ? std::span<const int>(kListsALarge) : std::span<const int>(kListsASmall);
        case kSpriteBar:
            return kSpriteButtons;
        case kSingleStepBar:
            return kSingleStepButtons;
        case kSymbolBar:
            return kSymbolButtons;
        case kBonesBar:
            return kBonesButtons;
        default:
            return {};
    }
}

// The position counts separators too, so it is not a picture number; ImageIndex makes that step.
// Searching for 0 finds the first separator.
int FindButtonIndex(std::span<const int> buttons, int id) {
    const auto it = std::find(buttons.begin(), buttons.end(), id);
    return it == buttons.end() ? -1 : static_cast<int>(it - buttons.begin());
}

// Counts the entries before the button that are not separators. In the sprite strip 154 is at
// index 3 with one separator before it, which gives picture 2.
int ImageIndex(std::span<const int> buttons, int id) {
    const int at = FindButtonIndex(buttons, id);
    // A separator can be found by its 0 but has no picture; without the second test it would get
    // the number of the button that follows it.
    if (at < 0 || id == 0) return -1;
    return static_cast<int>(std::count_if(buttons.begin(), buttons.begin() + at, [](int b) { return b != 0; }));
}

// Whole images only: a width of 100 with images of 16 gives 6. An image width of 0 or less gives 0
// instead of a division by zero.
int ImageCount(int bitmapWidth, int imageWidth) { return imageWidth > 0 ? bitmapWidth / imageWidth : 0; }

// For a separator {10, 0, 18, 30}, d is 1: the fillers become {11, 0, 17, 3} and {11, 27, 17, 30}
// and the control {10, 3, 18, 27}. A combo box gets the bottom 156 instead, whatever the height of
// the separator, because that rectangle includes its drop-down list.
CentreStrip LayOutCentreStrip(RectI r, bool comboBox) {
    // Centres the fillers at a width of 6. With an odd width the division drops the half, so a
    // separator 9 wide gets fillers 7 wide.
    const int d = (r.Width() - 6) / 2;
    CentreStrip s;
    s.upper = {r.left + d, r.top, r.right - d, r.top + 3};
    s.lower = {r.left + d, r.bottom - 3, r.right - d, r.bottom};
    s.control = {r.left, r.top + 3, r.right, comboBox ? r.top + 3 + 153 : r.bottom - 3};
    return s;
}

// Exact comparison works here because 0.5 and the whole numbers up to 10 have exact float values.
// A zoom between two entries, such as 1.5, gives -1.
int FindZoomIndex(float zoom) {
    for (int i = 0; i < 11; ++i)
        if (kZoomFactors[i] == zoom) return i;
    return -1;
}

// The range test lets the result of FindZoomIndex or an empty list selection be passed on
// unchecked: -1 gives 0, which is not a zoom factor, so a caller has to test for it before using
// it as one.
float GetZoomFactor(int index) { return index >= 0 && index < 11 ? kZoomFactors[index] : 0.0f; }

std::vector<std::string> ZoomListTexts() {
    // The first text is written out because the conversion to int below would turn 0.5 into "0x".
    // The texts keep the order of kZoomFactors, so a list index can go straight to GetZoomFactor.
    std::vector<std::string> texts{".5x"};
    for (int i = 1; i < 11; ++i) texts.push_back(std::to_string(static_cast<int>(kZoomFactors[i])) + "x");
    return texts;
}

// Zones are stored relative to the strip, so the origin has to be set before bar positions make
// sense. With StyleSwitch at origin 100, x = 167 becomes 67 and still hits the first zone, 170
// falls in the gap and gives 0, and 184 becomes 84 and hits the second. Where zones overlap, the
// earlier one wins.
int ZoneSwitch::ClickAt(int x) const {
    const int at = x - m_nOrigin;
    for (const Zone& z : m_Zones)
        if (z.command != 0 && at >= z.left && at <= z.right) return z.command;
    return 0;
}

ZoneSwitch StyleSwitch() { return ZoneSwitch({{cmd::ID_LEVEL_WIZARDS, 9, 67}, {cmd::ID_LEVEL_BASIC, 84, 161}}); }

ZoneSwitch WizardStepSwitch() {
    return ZoneSwitch({{cmd::ID_WIZARD_STEP_RUN, 2, 80},
                       {cmd::ID_WIZARD_STEP_EDIT, 90, 164},
                       {cmd::ID_WIZARD_STEP_PUBLISH, 174, 245}});
}

// Advanced and Other have frames of their own although StyleSwitch has no zone for them: they can
// be shown, but not chosen by a click there.
int StyleSwitchFrame(int skillLevel) {
    switch (skillLevel) {
        case cmd::ID_LEVEL_ADVANCED:
            return 2;
        case cmd::ID_LEVEL_OTHER:
            return 3;
        default:
            return 1;
    }
}

// The result fits the large argument of BarButtons. The limit itself counts as narrow: 900 gives
// the small set and 901 the large one, as long as largeIconToolbar is 0; a nonzero value gives the
// small set at each width.
bool ListsBarUsesLargeSet(int fullScreenWidth, int largeIconToolbar) {
    return fullScreenWidth > 900 && largeIconToolbar == 0;
}

// The screen decides between the two rules, not the new width. On a screen of 1024 with no new
// width the slider gets 444; with a new width of 600 the sum is 20 and the floor makes it 100. On
// a screen of 640 the result is 125 and newWidth has no effect.
int NavSliderWidth(int fullScreenWidth, int newWidth) {
    const int w = newWidth > 0 ? newWidth : fullScreenWidth;
    const int width = fullScreenWidth > 650 ? w - 580 : 125;
    return std::max(width, 100);
}

std::string IntervalText(int value, bool seconds, double framesPerSecond) {
    // A movie without a rate has no time to show.
    if (seconds && !(framesPerSecond > 0)) return {};
    // The unit serves both as the format's unit and as the index into kTweenUnitNames, so those
    // constants and the name table have to stay in step. Tweens need no rate and are shown even
    // when it is 0.
    const int unit = seconds ? kTweenUnitSeconds : kTweenUnitTweens;
    return " " + FormatTweenValue(value, unit, framesPerSecond) + " " + kTweenUnitNames[unit];
}

// With tween counts {11, 17, 5}, index 2 and 12 frames a second, the sum is 12 + 18 = 30 frames,
// which gives "2.5 sec". Index 0 gives "0.0 sec".
std::string KeyFrameTimeText(std::span<const int> tweenCounts, int currentIndex, double framesPerSecond) {
    // Written as a negated comparison so that a rate that is not a number is turned away together
    // with 0 and negative rates.
    if (!(framesPerSecond > 0)) return {};
    long long frames = 0;
    // The added 1 is the key frame itself, which takes a frame besides its tweens. An index that
    // matches no entry, such as -1, sums up the whole list.
    for (int i = 0; i < static_cast<int>(tweenCounts.size()) && i != currentIndex; ++i) frames += tweenCounts[i] + 1;
    std::string text = platform::FormatPrintf("%#5.1f", static_cast<double>(frames) / framesPerSecond);
    // The format pads to five characters, so short times start with blanks that would show in the
    // text.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text + " sec";
}

// Position p of the scene is key frame p + sceneFirst - 1. With sceneFirst 5 and position 3 the
// current one is 7, so a step left gives 6 and a step right 8. Line and page codes move by the
// same single step, and at either end of the range there is no target.
std::optional<int> NavScrollTarget(ScrollCode code, int position, int rangeMax, int sceneFirst, int thumb,
                                   bool playing) {
    // While the movie plays, no scroll code yields a target, not even a drag of the thumb.
    if (playing) return std::nullopt;
    switch (code) {
        case ScrollCode::LineLeft:
        case ScrollCode::PageLeft:
            if (position > 1) return position + sceneFirst - 2;
            return std::nullopt;
        case ScrollCode::LineRight:
        case ScrollCode::PageRight:
            if (position < rangeMax) return position + sceneFirst;
            return std::nullopt;
        case ScrollCode::ThumbTrack:
            // The thumb value is a 1-based position within the scene, like position, and needs the
            // same shift.
            return thumb + sceneFirst - 1;
        default:
            return std::nullopt;
    }
}

int NavLimitState(int position, int rangeMax) {
    int state = 0;
    if (position == rangeMax) state = 2;
    // Has to come after the test for the end: with position and rangeMax both 1, each test holds
    // and the later one decides.
    if (position == 1) state = 1;
    return state;
}

std::string SpriteBarName(const std::string& name) { return " Movie Clip " + name; }
std::string SymbolBarName(const std::string& name) { return " Button " + name; }
std::string BonesBarName(const std::string& name) { return " Shape " + name; }
std::string GoToText(const std::string& text) { return " " + text; }
std::string BonesBodyText() { return " Shape body"; }
std::string TweenText(const std::string& text) { return " Tween  " + text; }

// The first entry is a prompt, so the wizards themselves start at index 1.
std::vector<std::string> WizardListTexts() {
    return {"Select a wizard...", "Banner", "New text effect", "New image effect", "New slide show"};
}

}  // namespace glim::editor::bars
