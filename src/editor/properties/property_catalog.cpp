// The rows every panel builds the same way: label, help text, editor and what each choice or
// button posts to the main frame.
#include <initializer_list>
#include <map>

#include "editor/properties/property_panels.h"
#include "editor/table/command_ids.h"

namespace glim::editor::props {

namespace {

// Fills the fields common to all rows and derives the painter from the kind: Colour gets the
// swatch, ReadOnly the grey painter, Choice its own, and other kinds, such as Integer, Edit and
// Category, fall through to Plain. Fields not set here, the choices and the maximum among them,
// keep their defaults for the caller to fill in.
PropRow Row(int id, const char* label, const char* help, RowKind kind, int command) {
    PropRow r;
    r.id = id;
    r.label = label;
    r.help = help;
    r.kind = kind;
    r.command = command;
    r.painter = kind == RowKind::Colour     ? Painter::Swatch
                : kind == RowKind::ReadOnly ? Painter::Grey
                : kind == RowKind::Choice   ? Painter::Choice
                                            : Painter::Plain;
    return r;
}

// A row with no choices and no limit, just one command. Its kind is Plain, from which Row also
// derives the Plain painter.
PropRow Button(int id, const char* label, const char* help, int command) {
    return Row(id, label, help, RowKind::Plain, command);
}

// Differs from Button in the painter alone. Row has already derived Plain from the kind, so
// OneLine has to be assigned after that call.
PropRow OneLineButton(int id, const char* label, const char* help, int command) {
    PropRow r = Row(id, label, help, RowKind::Plain, command);
    r.painter = Painter::OneLine;
    return r;
}

// A choice row: each choice with what it posts, then the empty entry, which posts nothing.
PropRow Choice(int id, const char* label, const char* help, std::initializer_list<PropChoice> choices) {
    // The row's own command stays 0 because each choice carries the command it posts.
    PropRow r = Row(id, label, help, RowKind::Choice, 0);
    r.choices.assign(choices);
    // The empty entry goes last so that the real choices keep the indexes of the list passed in:
    // with no and yes, no is 0, yes is 1 and the empty entry is 2.
    r.choices.push_back({"", {}});
    return r;
}

// A choice row whose choices post consecutive commands.
PropRow Sequence(int id, const char* label, const char* help, std::initializer_list<const char*> texts, int first) {
    // Only the first command is passed in, so the command ids must run without gaps in the order
    // of the texts. A text inserted in the middle shifts the command of every text after it.
    PropRow r = Row(id, label, help, RowKind::Choice, 0);
    // The post-increment stores the current command and then steps on: with `first` at 100 and
    // three texts, the choices post 100, 101 and 102. The parameter is a copy, so the caller's
    // value does not change.
    for (const char* t : texts) r.choices.push_back({t, {first++, ""}});
    r.choices.push_back({"", {}});
    return r;
}

// Takes the command for no before the one for yes, in the order of the entries. The values are
// empty because the command alone tells the two answers apart, unlike in NoYesValue.
PropRow NoYes(int id, const char* label, const char* help, int no, int yes) {
    return Choice(id, label, help, {{"no", {no, ""}}, {"yes", {yes, ""}}});
}

// A row whose two entries post one command with the value chosen, so that the handler sets that
// value instead of flipping whatever the shapes have.
PropRow NoYesValue(int id, const char* label, const char* help, int command) {
    // Both entries post the same command, so the handler has to read the value to tell no from
    // yes.
    return Choice(id, label, help, {{"no", {command, "0"}}, {"yes", {command, "1"}}});
}

// The command belongs to the row itself, as there are no choices to carry it. The limit is an
// upper one, such as 100 for the starting volume.
PropRow Number(int id, const char* label, const char* help, int command, int maximum) {
    PropRow r = Row(id, label, help, RowKind::Integer, command);
    r.maximum = maximum;
    return r;
}

const char* const kButtonHelp =
    "Indicates if the shape is a button. A button can have actions like an URL Link, Stop Movie, etc. and sounds and "
    "can change appearance (button states) in reaction to mouse events like rollover, press and release.";

// Builds the whole table, keyed by row id. Ids have to be unique: a second row put under an id
// already used would replace the first without notice. The order of the calls does not matter for
// lookup, since the map sorts by id.
std::map<int, PropRow> MakeCatalog() {
    std::map<int, PropRow> c;
    // Reading `r.id` beside the move is sound: std::move is only a cast, and the row's contents
    // are taken when the assignment runs, after the key has been read.
    auto put = [&](PropRow r) { c[r.id] = std::move(r); };
    // Labels of ordinary rows start with two spaces, which sets them in from the category headers
    // at the end of this function, whose labels have none.
    put(Button(103, "  Position/size", "Position of the object", cmd::ID_POSITION_SIZE));
    put(Button(102, "  Ease in/out",
               "Tweening of shape between this frame and next -- linear or with acceleration or deceleration",
               cmd::ID_EASE_IN_OUT));
    put(Button(113, "  Motion path",
               "A motion path is a user defined path connecting the first and last occurences of the object on the "
               "timeline",
               cmd::ID_EDIT_MOTION_PATH));
    put(Button(27, "  Fade/size", "Add transitions (fades, zooms, etc).", cmd::ID_EFFECT_FADE_SIZE));
    put(Button(38, "  Spin/rotate", "Add spin and rotate effects.", cmd::ID_EFFECT_SPIN_ROTATE));
    put(Button(39, "  Motion script", "Add effect which is implemented using Flash 5, 6 or 8 action scripting.",
               cmd::ID_EFFECT_MOTION_SCRIPT));
    put(Button(86, "  3D", "Add 3D effect. 3D effects can result in large SWF files.", cmd::ID_EFFECT_3D));
    put(Button(87, "  Filters",
               "Flash 8 filters -- drop shadow, bevel, glow, adjust color, etc. -- that can be changed per frame",
               cmd::ID_EFFECT_FILTERS));
    put(Button(88, "  Blend mode", "Flash 8 blend mode between movie layers", cmd::ID_EFFECT_BLEND_MODE));
    // Unlike the effect rows around it, this one is a Colour row, so it is painted with a swatch
    // while still posting a single command.
    put(Row(20, "  Drop shadow", "Add drop shadow. It does not look good with transitions.", RowKind::Colour,
            cmd::ID_DROP_SHADOW_ROW));
    put(Button(74, "  Morphing hints", "Provides hints to the export engine to produce correct motion.",
               cmd::ID_MORPHING_HINTS));
    // Is filled sets the fill or takes it away, whichever was chosen.
    put(Choice(2, "  Is filled", "Indicates if the interior of the shape is filled or is transparent.",
               {{"no", {cmd::ID_TRANSPARENT_FILL, ""}}, {"yes", {cmd::ID_FILLED_SHAPE, ""}}}));
    put(Row(3, "  Color/fill", "Fill details, e.g. color, gradient, or bitmap.", RowKind::Colour,
            cmd::ID_FILL_SELECTED_SHAPES));
    // Each width names its own command, so these ids need not be consecutive as they must be in a
    // Sequence. The entry "0" posts the command for no border instead of a width command.
    put(Choice(5, "  Line width",
               "Thickness of the border of the shape or thickness of the line in pixels. Thicknesses less than 1 pixel "
               "display as 1 pixel at monitor resolutions.",
               {{"0", {cmd::ID_NO_BORDER, ""}},
                {".25", {cmd::ID_BORDER_QUARTER, ""}},
                {".5", {cmd::ID_BORDER_HALF, ""}},
                {"1", {cmd::ID_LINE_WIDTH_1, ""}},
                {"2", {cmd::ID_LINE_WIDTH_2, ""}},
                {"3", {cmd::ID_LINE_WIDTH_3, ""}},
                {"4", {cmd::ID_LINE_WIDTH_4, ""}},
                {"5", {cmd::ID_BORDER_WIDTH_5, ""}},
                {"6", {cmd::ID_BORDER_WIDTH_6, ""}},
                {"7", {cmd::ID_BORDER_WIDTH_7, ""}},
                {"8", {cmd::ID_BORDER_WIDTH_8, ""}}}));
    put(Row(6, "  Line color", "Color of the border of the shape or of the line.", RowKind::Colour,
            cmd::ID_LINE_COLOUR));
    // Choosing yes posts ID_SET_CLOSED with "1" and choosing no posts it with "0", so picking the
    // same answer twice leaves the same result.
    put(NoYesValue(7, "  Is closed", "Indicates if the last segment of the border of the shape is drawn.",
                   cmd::ID_SET_CLOSED));
    // The line style row is edited in its dialog: it takes the "..." button.
    put(Button(71, "  Line style", "Indicates style of the line.", cmd::ID_LINE_STYLE));
    // Two commands with empty values, one for each answer, where the button row below has one
    // command and tells the answers apart by value.
    put(Choice(15, "  Is a symbol",
               "Indicates if the shape is a symbol. Use of symbols reduces the size of the exported Flash movie but "
               "symbols are limited in how they can be reshaped frame to frame.",
               {{"no", {cmd::ID_IS_SYMBOL_NO, ""}}, {"yes", {cmd::ID_IS_SYMBOL_YES, ""}}}));
    put(NoYesValue(11, "  Is a button", kButtonHelp, cmd::ID_BUTTON_TOGGLE));
    // The command for no is passed first; swapping the two arguments would make each answer do the
    // opposite.
    put(NoYes(18, "  Has bones",
              "Indicates if the shape has bones. Bones are disabled for symbols. Bones provide a high level structure "
              "for manipulating a shape.",
              cmd::ID_HAS_BONES_NO, cmd::ID_HAS_BONES_YES));
    put(Choice(24, "  Morphing",
               "Type of morphing, standard or nonlinear. Nonlinear morphing, good for rotational motion, increases the "
               "size of the swf file.",
               {{"standard", {cmd::ID_MORPH_STANDARD, ""}}, {"nonlinear", {cmd::ID_MORPH_NONLINEAR, ""}}}));
    put(Choice(25, "  Is a mask", "Indicates if this is a mask. Ctrl+M toggles the appearance of masking.",
               {{"no", {cmd::ID_REMOVE_MASK, ""}}, {"yes", {cmd::ID_MAKE_MASK, ""}}}));
    // Depth n posts ID_MASK_DEPTH_1 + n - 1, so "3" posts the first id plus 2 and "8" the first id
    // plus 7. A ninth depth would need the next id in the sequence to be free.
    put(Sequence(26, "  Masking depth", "Number of shapes below mask that are masked (excluding group shapes).",
                 {"1", "2", "3", "4", "5", "6", "7", "8"}, cmd::ID_MASK_DEPTH_1));
    // The commands are listed one by one, so a percentage can be added anywhere in the list
    // without changing what the others post.
    put(Choice(17, "  Hit area",
               "Area that will respond to the mouse expressed as a percentage of the area of the button in its up "
               "state.",
               {{"100 %", {cmd::ID_HIT_AREA_100, ""}},
                {"125 %", {cmd::ID_HIT_AREA_125, ""}},
                {"150 %", {cmd::ID_HIT_AREA_150, ""}},
                {"175 %", {cmd::ID_HIT_AREA_175, ""}},
                {"200 %", {cmd::ID_HIT_AREA_200, ""}}}));
    put(Choice(91, "  Bitmap caching",
               "Flash 8 option to increase the rendering speed of the Flash player by using caching.",
               {{"no", {cmd::ID_CACHE_BITMAP_OFF, ""}}, {"yes", {cmd::ID_CACHE_BITMAP_ON, ""}}}));
    // Posts the same command as the Sound row below; the two differ in id, label and help, so the
    // handler cannot tell from the command which row was used.
    put(Button(12, "  Actions",
               "Button actions (e.g., action script, play, stop, get url, etc.) associated with the button.",
               cmd::ID_BUTTON_ACTIONS_SOUNDS));
    put(Button(16, "  Sound", "Sound associated with the button.", cmd::ID_BUTTON_ACTIONS_SOUNDS));
    // Shares its label with row 12 but posts a different command, so rows have to be told apart by
    // id and not by label.
    put(Button(37, "  Actions",
               "Actions triggered by a movie clip event such as load, unload, mouse down, etc. or a mouse event such "
               "as press.",
               cmd::ID_CLIP_ACTIONS));
    put(OneLineButton(42, "  Documentation", "Documentation for the movie clip and its action script",
                      cmd::ID_BUTTON_DOCUMENTATION));
    put(OneLineButton(43, "  Parameters",
                      "Parameters used in the movie clip's action script whose values can be changed through the "
                      "Properties Dialog",
                      cmd::ID_CLIP_PARAMETERS));
    // Shows a value and offers no edit: the kind ReadOnly brings the grey painter, and the command
    // is 0 because there is nothing to post.
    put(Row(72, "  Library symbol", "Indicates if the movie clip is from the movie clip symbol library.",
            RowKind::ReadOnly, 0));
    // Row 33 further down has the same label but its own command and help, so a change to one does
    // not reach the other.
    put(OneLineButton(9, "  Type", "Text, type face, size, and spacing.", cmd::ID_EDIT_TEXT));
    // The order of the texts is tied to the order of the command ids: left posts the first, center
    // the first plus 1, right plus 2 and full plus 3.
    put(Sequence(22, "  Alignment", "Alignment of the text.", {"left", "center", "right", "full"},
                 cmd::ID_ALIGN_TEXT_LEFT));
    // The steps are 10 % apart from 60 %, so p % posts ID_LINE_SPACING_60 + (p - 60) / 10: "100 %"
    // gives the first id plus 4 and "160 %" plus 10.
    put(Sequence(23, "  Line spacing",
                 "Spacing between multiline text expressed as a percentage of the natural spacing.",
                 {"60 %", "70 %", "80 %", "90 %", "100 %", "110 %", "120 %", "130 %", "140 %", "150 %", "160 %"},
                 cmd::ID_LINE_SPACING_60));
    put(OneLineButton(33, "  Type", "Initial text, type face, style, and size.", 663));
    put(NoYes(28, "  Is read only", "Indicates if the text is read only.", cmd::ID_TEXT_READ_ONLY_NO,
              cmd::ID_TEXT_READ_ONLY_YES));
    put(NoYes(40, "  Text selectable", "Indicates if dynamic text can be selected by the user.",
              cmd::ID_TEXT_SELECTABLE_NO, cmd::ID_TEXT_SELECTABLE_YES));
    put(NoYes(29, "  Word wraps", "Indicates if the text automatically wraps.", cmd::ID_TEXT_WORD_WRAP_NO,
              cmd::ID_TEXT_WORD_WRAP_YES));
    put(NoYes(36, "  Has html", "Indicates if the text has html tags in it.", cmd::ID_TEXT_HTML_NO,
              cmd::ID_TEXT_HTML_YES));
    put(NoYes(30, "  Is multi-line", "Indicates if the text is multi-line.", cmd::ID_TEXT_MULTILINE_NO,
              cmd::ID_TEXT_MULTILINE_YES));
    put(NoYes(31, "  Has a border", "Indicates if there is a rectangular border.", cmd::ID_TEXT_BORDER_NO,
              cmd::ID_TEXT_BORDER_YES));
    put(NoYes(32, "  Is a password", "Indicates if the text is displayed as *****.", cmd::ID_TEXT_PASSWORD_NO,
              cmd::ID_TEXT_PASSWORD_YES));
    put(NoYes(34, "  Has scroll bar", "Indicates if there is a vertical scroll bar.", cmd::ID_TEXT_SCROLL_BAR_NO,
              cmd::ID_TEXT_SCROLL_BAR_YES));
    put(OneLineButton(35, "  Scroll bar details", "Layout and color definitions for the scroll bar.",
                      cmd::ID_SCROLL_BAR_DETAILS));
    // An Edit row carries its command on the row itself, as a Number row does, but has no maximum
    // set.
    put(Row(73, "  Variable name",
            "Variable name used in Flash 6/7 for an assignment statement like txt1var = \"hello\";  (with backward "
            "compatibility turned off).",
            RowKind::Edit, cmd::ID_TEXT_VARIABLE_NAME));
    put(Button(75, "  Embed characters",
               "Embedding characters in the swf like regular text can dramatically increase swf file size but insures "
               "that the font type you selected is used.",
               955));
    put(Button(76, "  Leading", "Spacing between lines in points.", cmd::ID_TEXT_LEADING));
    // Read only like the library symbol row, so its command is 0 as well.
    put(Row(101, "  Imported object", "File path for the imported object", RowKind::ReadOnly, 0));
    put(Button(100, "  Parameters passed", "Parameters passed to swf file; for example, ?conf=conf.xml",
               cmd::ID_SWF_PARAMETERS));
    // Interface components.
    put(Sequence(96, "  Border shadow", "Intensity of component's drop shadow", {"none", "10%", "20%", "30%"},
                 cmd::ID_BORDER_SHADOW_0));
    put(Button(80, "  Bevel settings", "Configures the look of the bevel for the Flash 8 component",
               cmd::ID_BEVEL_SETTINGS));
    put(Button(105, "  Skin", "Skin for the media player", cmd::ID_PLAYER_SKIN));
    put(Button(104, "  Playlist", "Playlist of video and images for media player", cmd::ID_PLAYER_PLAYLIST));
    // The entry "selected file only" sits between no and yes, so yes posts the first id plus 2
    // here, not plus 1 as a plain pair of answers would suggest.
    put(Sequence(106, "  Repeat playlist", "Repeat media files -- all, selected one, or none",
                 {"no", "selected file only", "yes"}, cmd::ID_PLAYER_REPEAT));
    // Four texts take four consecutive ids, from "scale to fit" at the first to "skin default" at
    // the first plus 3.
    put(Sequence(111, "  Scale/crop", "Scaling/cropping options for sizing the visual media files",
                 {"scale to fit", "scale and crop", "crop", "skin default"}, cmd::ID_PLAYER_SCALE_MODE));
    put(NoYes(112, "  Start paused", "Option to start the player paused", cmd::ID_PLAYER_START_PAUSED, 6105));
    // The last argument is the largest value for the row, here 1000 in the seconds that the label
    // names.
    put(Number(107, "  Stills duration (s)", "Time duration in seconds for displaying still images",
               cmd::ID_PLAYER_STILLS_DURATION, 1000));
    put(Number(108, "  FLV buffer time (s)",
               "The amount of the FLV file, in seconds, downloaded before play back begins", cmd::ID_PLAYER_BUFFER_TIME,
               1000));
    // The limit of 100 is the upper end of the range given in the help text; change the two
    // together.
    put(Number(109, "  Starting volume", "Starting audio volume of mp3 files, 0 - 100 in value",
               cmd::ID_PLAYER_START_VOLUME, 100));
    put(Button(110, "  Color options",
               "Color options for the skin (click on Skin property to see if colors can be changed)",
               cmd::ID_PLAYER_COLORS));
    put(NoYes(50, "  Has gradient style", "Indicates color rendering style", cmd::ID_GRADIENT_STYLE_NO,
              cmd::ID_GRADIENT_STYLE_YES));
    put(NoYes(51, "  Has liquid style", "Indicates color rendering style", cmd::ID_LIQUID_STYLE_NO,
              cmd::ID_LIQUID_STYLE_YES));
    put(NoYes(52, "  Has shaded style", "Indicates color rendering style", cmd::ID_SHADED_STYLE_NO,
              cmd::ID_SHADED_STYLE_YES));
    // The newer version comes first, so index 0 is Flash 8 and index 1 is Flash 6. Code that picks
    // an entry by index has to follow this order.
    put(Choice(77, "  Version", "At this time there are 2 versions; the latest requires Flash 8 export",
               {{"Flash 8", {cmd::ID_VERSION_FLASH8, ""}}, {"Flash 6", {cmd::ID_VERSION_FLASH6, ""}}}));
    put(NoYes(78, "  Multipage content",
              "With multipage content turned on, you can specify different content for each page and the user can "
              "press page numbers to navigate the pages",
              cmd::ID_MULTIPAGE_NO, cmd::ID_MULTIPAGE_YES));
    // The list and combo boxes' one scroll bar; the content pane's two take the four-way row.
    put(NoYes(81, "  Hide scrollbar", "Don't display vertical scroll bar if possible", cmd::ID_HIDE_SCROLL_BARS_0,
              cmd::ID_HIDE_SCROLL_BARS_1));
    put(NoYes(83, "  Multiple selection", "Enable single or multiple selection", cmd::ID_MULTIPLE_SELECTION_NO,
              cmd::ID_MULTIPLE_SELECTION_YES));
    // Written with Choice because the entries read horizontal and vertical; NoYes would build the
    // same structure but with its fixed texts.
    put(Choice(
        84, "  Orientation", "Orientation of object -- horizontal or vertical",
        {{"horizontal", {cmd::ID_ORIENTATION_HORIZONTAL, ""}}, {"vertical", {cmd::ID_ORIENTATION_VERTICAL, ""}}}));
    put(NoYes(92, "  Border", "Border around the component", cmd::ID_COMPONENT_BORDER_NO,
              cmd::ID_COMPONENT_BORDER_YES));
    put(NoYes(93, "  Navigation controls", "Slide navigation controls include back and next buttons and a slider",
              cmd::ID_NAVIGATION_NO, cmd::ID_NAVIGATION_YES));
    put(NoYes(97, "  Loop", "On completion, slide show loops back to the first slide", cmd::ID_SLIDE_LOOP_NO,
              cmd::ID_SLIDE_LOOP_YES));
    // The three texts must stay in the order of their commands: stopping with the transition posts
    // the first id, stopping before the next slide plus 1, and waiting for the sound plus 2.
    put(Sequence(
        99, "  Sound/slide timing",
        "Sound stops when the transition ends, before the next slide, or the slide waits until the sound is "
        "completed",
        {"sound stops when transition ends", "sound stops before next slide", "slide waits for sound to complete"},
        cmd::ID_SOUND_TIMING_0));
    // These rows differ only in id, label, help and command, so they are listed as data and share
    // one call below. A further colour needs just a new line here with an unused id; the ids need
    // not be in order, as 82 after 63 shows.
    const struct {
        int id;
        const char* label;
        const char* help;
        int command;
    } colours[] = {
        {53, "  Arrow color", "Color of arrow", cmd::ID_ARROW_COLOUR},
        {54, "  Background color", "Color of background", cmd::ID_BACKGROUND_COLOUR},
        {55, "  Border color", "Color of border", cmd::ID_BORDER_COLOUR},
        {56, "  Check color", "Color of check in check box", cmd::ID_CHECK_COLOUR},
        {57, "  Button color", "Color of button or face", cmd::ID_BUTTON_COLOUR},
        {59, "  Scroll bar color", "Color of scroll bar", cmd::ID_SCROLL_BAR_COLOUR},
        {60, "  Scroll track color", "Color of scroll track in a scroll bar", cmd::ID_SCROLL_TRACK_COLOUR},
        {61, "  Selection bar color", "Color of selection bar that forms the background of selected text",
         cmd::ID_SELECTION_BAR_COLOUR},
        {62, "  Text color", "Color of text", cmd::ID_TEXT_COLOUR},
        {63, "  Selected text color", "Color of selected text", cmd::ID_SELECTED_TEXT_COLOUR},
        {82, "  Text background color", "Color of surface underneath text items", cmd::ID_TEXT_BACKGROUND_COLOUR},
    };
    // Inside the loop `c` is a colour entry and hides the map of the same name. The rows still
    // reach the map because `put` captured it by reference before the loop.
    for (const auto& c : colours) put(Row(c.id, c.label, c.help, RowKind::Colour, c.command));
    put(Button(64, "  Label", "Text, font, and font size for label", 817));
    // The slide show's font row below has the same label under id 98 and posts another command, so
    // the two have to be kept apart by id.
    put(Button(65, "  Font", "Font and font size for list box items", 818));
    put(Button(98, "  Font", "Font and size for slide show captions", 6043));
    put(Button(66, "  On change",
               "Action script code which defines actions to take when the selection in the list box changes",
               cmd::ID_COMPONENT_SCRIPT));
    put(Button(68, "  Items",
               "Items that populate the list box. The values for each item can be accessed using GetValue() in action "
               "script.",
               cmd::ID_LIST_BOX_ITEMS));
    // Row 95 is also labelled Content but belongs to the slide show and posts its own command.
    put(Button(67, "  Content",
               "Set the content of the content pane component. Flash 8 version has a large selection of content types. "
               "This can be also done through action script as shown in the Components folder in the Example folder.",
               cmd::ID_EDIT_CONTENT));
    put(Button(95, "  Content",
               "Define the content of the slide show -- the image file, transition, cropping, etc  for each slide",
               cmd::ID_SLIDE_SHOW_CONTENT));
    put(Button(85, "  Slider settings", "Set the minimum, maximum, and start values", cmd::ID_SLIDER_SETTINGS));
    put(Button(79, "  Text/html settings", "Settings that configure text and html content",
               cmd::ID_TEXT_HTML_SETTINGS));
    // Category headers.
    for (int id : {1, 8}) put(Row(id, "Look", "", RowKind::Category, 0));
    // A header has no help and no command, as it only titles a group. Row has no case for the
    // Category kind, so headers get the Plain painter.
    put(Row(19, "Effects", "", RowKind::Category, 0));
    put(Row(10, "Behavior", "", RowKind::Category, 0));
    return c;
}

}  // namespace

// Looks up a row by id and returns a copy, so a panel can change its own row without altering the
// catalog. The table is built on the first call and kept for later ones; initialising a function's
// static is done once even when threads make that first call together.
PropRow CatalogRow(int id) {
    static const std::map<int, PropRow> catalog = MakeCatalog();
    const auto it = catalog.find(id);
    if (it != catalog.end()) return it->second;
    // An id outside the catalog is not an error: the caller gets a default row with only the id
    // set. Id 44, for instance, is not in the table, so its label, editor and command have to be
    // filled in by the caller.
    PropRow r;
    r.id = id;
    return r;
}

}  // namespace glim::editor::props
