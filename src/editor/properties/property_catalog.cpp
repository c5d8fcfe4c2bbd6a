// The rows every panel builds the same way: label, help text, editor and what each choice or
// button posts to the main frame.
#include <initializer_list>
#include <map>

#include "editor/properties/property_panels.h"

namespace glim::editor::props {

namespace {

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

PropRow Button(int id, const char* label, const char* help, int command) {
    return Row(id, label, help, RowKind::Plain, command);
}

PropRow OneLineButton(int id, const char* label, const char* help, int command) {
    PropRow r = Row(id, label, help, RowKind::Plain, command);
    r.painter = Painter::OneLine;
    return r;
}

// A choice row: each choice with what it posts, then the empty entry, which posts nothing.
PropRow Choice(int id, const char* label, const char* help, std::initializer_list<PropChoice> choices) {
    PropRow r = Row(id, label, help, RowKind::Choice, 0);
    r.choices.assign(choices);
    r.choices.push_back({"", {}});
    return r;
}

// A choice row whose choices post consecutive commands.
PropRow Sequence(int id, const char* label, const char* help, std::initializer_list<const char*> texts, int first) {
    PropRow r = Row(id, label, help, RowKind::Choice, 0);
    for (const char* t : texts) r.choices.push_back({t, {first++, ""}});
    r.choices.push_back({"", {}});
    return r;
}

PropRow NoYes(int id, const char* label, const char* help, int no, int yes) {
    return Choice(id, label, help, {{"no", {no, ""}}, {"yes", {yes, ""}}});
}

// A row whose two entries post one command with the value chosen, so that the handler sets that
// value instead of flipping whatever the shapes have.
PropRow NoYesValue(int id, const char* label, const char* help, int command) {
    return Choice(id, label, help, {{"no", {command, "0"}}, {"yes", {command, "1"}}});
}

PropRow Number(int id, const char* label, const char* help, int command, int maximum) {
    PropRow r = Row(id, label, help, RowKind::Integer, command);
    r.maximum = maximum;
    return r;
}

const char* const kButtonHelp =
    "Indicates if the shape is a button. A button can have actions like an URL Link, Stop Movie, etc. and sounds and "
    "can change appearance (button states) in reaction to mouse events like rollover, press and release.";

std::map<int, PropRow> MakeCatalog() {
    std::map<int, PropRow> c;
    auto put = [&](PropRow r) { c[r.id] = std::move(r); };
    put(Button(103, "  Position/size", "Position of the object", 6050));
    put(Button(102, "  Ease in/out",
               "Tweening of shape between this frame and next -- linear or with acceleration or deceleration", 6049));
    put(Button(113, "  Motion path",
               "A motion path is a user defined path connecting the first and last occurences of the object on the "
               "timeline",
               6138));
    put(Button(27, "  Fade/size", "Add transitions (fades, zooms, etc).", 637));
    put(Button(38, "  Spin/rotate", "Add spin and rotate effects.", 730));
    put(Button(39, "  Motion script", "Add effect which is implemented using Flash 5, 6 or 8 action scripting.", 731));
    put(Button(86, "  3D", "Add 3D effect. 3D effects can result in large SWF files.", 33223));
    put(Button(87, "  Filters",
               "Flash 8 filters -- drop shadow, bevel, glow, adjust color, etc. -- that can be changed per frame",
               33227));
    put(Button(88, "  Blend mode", "Flash 8 blend mode between movie layers", 993));
    put(Row(20, "  Drop shadow", "Add drop shadow. It does not look good with transitions.", RowKind::Colour, 534));
    put(Button(74, "  Morphing hints", "Provides hints to the export engine to produce correct motion.", 931));
    // Is filled sets the fill or takes it away, whichever was chosen.
    put(Choice(2, "  Is filled", "Indicates if the interior of the shape is filled or is transparent.",
               {{"no", {32863, ""}}, {"yes", {32862, ""}}}));
    put(Row(3, "  Color/fill", "Fill details, e.g. color, gradient, or bitmap.", RowKind::Colour, 113));
    put(Choice(5, "  Line width",
               "Thickness of the border of the shape or thickness of the line in pixels. Thicknesses less than 1 pixel "
               "display as 1 pixel at monitor resolutions.",
               {{"0", {32885, ""}},
                {".25", {746, ""}},
                {".5", {747, ""}},
                {"1", {32828, ""}},
                {"2", {32829, ""}},
                {"3", {32830, ""}},
                {"4", {32831, ""}},
                {"5", {32841, ""}},
                {"6", {32842, ""}},
                {"7", {32843, ""}},
                {"8", {32844, ""}}}));
    put(Row(6, "  Line color", "Color of the border of the shape or of the line.", RowKind::Colour, 114));
    put(NoYesValue(7, "  Is closed", "Indicates if the last segment of the border of the shape is drawn.", 32801));
    // The line style row is edited in its dialog: it takes the "..." button.
    put(Button(71, "  Line style", "Indicates style of the line.", 943));
    put(Choice(15, "  Is a symbol",
               "Indicates if the shape is a symbol. Use of symbols reduces the size of the exported Flash movie but "
               "symbols are limited in how they can be reshaped frame to frame.",
               {{"no", {509, ""}}, {"yes", {508, ""}}}));
    put(NoYesValue(11, "  Is a button", kButtonHelp, 32946));
    put(NoYes(18, "  Has bones",
              "Indicates if the shape has bones. Bones are disabled for symbols. Bones provide a high level structure "
              "for manipulating a shape.",
              529, 530));
    put(Choice(24, "  Morphing",
               "Type of morphing, standard or nonlinear. Nonlinear morphing, good for rotational motion, increases the "
               "size of the swf file.",
               {{"standard", {606, ""}}, {"nonlinear", {607, ""}}}));
    put(Choice(25, "  Is a mask", "Indicates if this is a mask. Ctrl+M toggles the appearance of masking.",
               {{"no", {610, ""}}, {"yes", {609, ""}}}));
    put(Sequence(26, "  Masking depth", "Number of shapes below mask that are masked (excluding group shapes).",
                 {"1", "2", "3", "4", "5", "6", "7", "8"}, 611));
    put(Choice(17, "  Hit area",
               "Area that will respond to the mouse expressed as a percentage of the area of the button in its up "
               "state.",
               {{"100 %", {514, ""}}, {"125 %", {519, ""}}, {"150 %", {515, ""}}, {"175 %", {520, ""}}, {"200 %", {516, ""}}}));
    put(Choice(91, "  Bitmap caching",
               "Flash 8 option to increase the rendering speed of the Flash player by using caching.",
               {{"no", {1011, ""}}, {"yes", {1010, ""}}}));
    put(Button(12, "  Actions",
               "Button actions (e.g., action script, play, stop, get url, etc.) associated with the button.", 767));
    put(Button(16, "  Sound", "Sound associated with the button.", 767));
    put(Button(37, "  Actions",
               "Actions triggered by a movie clip event such as load, unload, mouse down, etc. or a mouse event such "
               "as press.",
               1498));
    put(OneLineButton(42, "  Documentation", "Documentation for the movie clip and its action script", 754));
    put(OneLineButton(43, "  Parameters",
                      "Parameters used in the movie clip's action script whose values can be changed through the "
                      "Properties Dialog",
                      755));
    put(Row(72, "  Library symbol", "Indicates if the movie clip is from the movie clip symbol library.",
            RowKind::ReadOnly, 0));
    put(OneLineButton(9, "  Type", "Text, type face, size, and spacing.", 32905));
    put(Sequence(22, "  Alignment", "Alignment of the text.", {"left", "center", "right", "full"}, 582));
    put(Sequence(23, "  Line spacing", "Spacing between multiline text expressed as a percentage of the natural spacing.",
                 {"60 %", "70 %", "80 %", "90 %", "100 %", "110 %", "120 %", "130 %", "140 %", "150 %", "160 %"}, 571));
    put(OneLineButton(33, "  Type", "Initial text, type face, style, and size.", 663));
    put(NoYes(28, "  Is read only", "Indicates if the text is read only.", 652, 651));
    put(NoYes(40, "  Text selectable", "Indicates if dynamic text can be selected by the user.", 748, 749));
    put(NoYes(29, "  Word wraps", "Indicates if the text automatically wraps.", 654, 653));
    put(NoYes(36, "  Has html", "Indicates if the text has html tags in it.", 669, 668));
    put(NoYes(30, "  Is multi-line", "Indicates if the text is multi-line.", 656, 655));
    put(NoYes(31, "  Has a border", "Indicates if there is a rectangular border.", 658, 657));
    put(NoYes(32, "  Is a password", "Indicates if the text is displayed as *****.", 660, 659));
    put(NoYes(34, "  Has scroll bar", "Indicates if there is a vertical scroll bar.", 664, 665));
    put(OneLineButton(35, "  Scroll bar details", "Layout and color definitions for the scroll bar.", 666));
    put(Row(73, "  Variable name",
            "Variable name used in Flash 6/7 for an assignment statement like txt1var = \"hello\";  (with backward "
            "compatibility turned off).",
            RowKind::Edit, 930));
    put(Button(75, "  Embed characters",
               "Embedding characters in the swf like regular text can dramatically increase swf file size but insures "
               "that the font type you selected is used.",
               955));
    put(Button(76, "  Leading", "Spacing between lines in points.", 956));
    put(Row(101, "  Imported object", "File path for the imported object", RowKind::ReadOnly, 0));
    put(Button(100, "  Parameters passed", "Parameters passed to swf file; for example, ?conf=conf.xml", 6048));
    // Interface components.
    put(Sequence(96, "  Border shadow", "Intensity of component's drop shadow", {"none", "10%", "20%", "30%"}, 6007));
    put(Button(80, "  Bevel settings", "Configures the look of the bevel for the Flash 8 component", 965));
    put(Button(105, "  Skin", "Skin for the media player", 6087));
    put(Button(104, "  Playlist", "Playlist of video and images for media player", 6083));
    put(Sequence(106, "  Repeat playlist", "Repeat media files -- all, selected one, or none",
                 {"no", "selected file only", "yes"}, 6088));
    put(Sequence(111, "  Scale/crop", "Scaling/cropping options for sizing the visual media files",
                 {"scale to fit", "scale and crop", "crop", "skin default"}, 6106));
    put(NoYes(112, "  Start paused", "Option to start the player paused", 6104, 6105));
    put(Number(107, "  Stills duration (s)", "Time duration in seconds for displaying still images", 6094, 1000));
    put(Number(108, "  FLV buffer time (s)",
               "The amount of the FLV file, in seconds, downloaded before play back begins", 6095, 1000));
    put(Number(109, "  Starting volume", "Starting audio volume of mp3 files, 0 - 100 in value", 6096, 100));
    put(Button(110, "  Color options",
               "Color options for the skin (click on Skin property to see if colors can be changed)", 6097));
    put(NoYes(50, "  Has gradient style", "Indicates color rendering style", 800, 801));
    put(NoYes(51, "  Has liquid style", "Indicates color rendering style", 802, 803));
    put(NoYes(52, "  Has shaded style", "Indicates color rendering style", 804, 805));
    put(Choice(77, "  Version", "At this time there are 2 versions; the latest requires Flash 8 export",
               {{"Flash 8", {966, ""}}, {"Flash 6", {967, ""}}}));
    put(NoYes(78, "  Multipage content",
              "With multipage content turned on, you can specify different content for each page and the user can "
              "press page numbers to navigate the pages",
              968, 969));
    // The list and combo boxes' one scroll bar; the content pane's two take the four-way row.
    put(NoYes(81, "  Hide scrollbar", "Don't display vertical scroll bar if possible", 970, 971));
    put(NoYes(83, "  Multiple selection", "Enable single or multiple selection", 980, 981));
    put(Choice(84, "  Orientation", "Orientation of object -- horizontal or vertical",
               {{"horizontal", {985, ""}}, {"vertical", {986, ""}}}));
    put(NoYes(92, "  Border", "Border around the component", 6000, 6001));
    put(NoYes(93, "  Navigation controls", "Slide navigation controls include back and next buttons and a slider", 6002,
              6003));
    put(NoYes(97, "  Loop", "On completion, slide show loops back to the first slide", 6011, 6012));
    put(Sequence(99, "  Sound/slide timing",
                 "Sound stops when the transition ends, before the next slide, or the slide waits until the sound is "
                 "completed",
                 {"sound stops when transition ends", "sound stops before next slide", "slide waits for sound to complete"},
                 6045));
    const struct {
        int id;
        const char* label;
        const char* help;
        int command;
    } colours[] = {
        {53, "  Arrow color", "Color of arrow", 806},
        {54, "  Background color", "Color of background", 807},
        {55, "  Border color", "Color of border", 808},
        {56, "  Check color", "Color of check in check box", 809},
        {57, "  Button color", "Color of button or face", 810},
        {59, "  Scroll bar color", "Color of scroll bar", 812},
        {60, "  Scroll track color", "Color of scroll track in a scroll bar", 813},
        {61, "  Selection bar color", "Color of selection bar that forms the background of selected text", 814},
        {62, "  Text color", "Color of text", 815},
        {63, "  Selected text color", "Color of selected text", 816},
        {82, "  Text background color", "Color of surface underneath text items", 979},
    };
    for (const auto& c : colours) put(Row(c.id, c.label, c.help, RowKind::Colour, c.command));
    put(Button(64, "  Label", "Text, font, and font size for label", 817));
    put(Button(65, "  Font", "Font and font size for list box items", 818));
    put(Button(98, "  Font", "Font and size for slide show captions", 6043));
    put(Button(66, "  On change",
               "Action script code which defines actions to take when the selection in the list box changes", 820));
    put(Button(68, "  Items",
               "Items that populate the list box. The values for each item can be accessed using GetValue() in action "
               "script.",
               822));
    put(Button(67, "  Content",
               "Set the content of the content pane component. Flash 8 version has a large selection of content types. "
               "This can be also done through action script as shown in the Components folder in the Example folder.",
               821));
    put(Button(95, "  Content",
               "Define the content of the slide show -- the image file, transition, cropping, etc  for each slide", 6006));
    put(Button(85, "  Slider settings", "Set the minimum, maximum, and start values", 989));
    put(Button(79, "  Text/html settings", "Settings that configure text and html content", 964));
    // Category headers.
    for (int id : {1, 8}) put(Row(id, "Look", "", RowKind::Category, 0));
    put(Row(19, "Effects", "", RowKind::Category, 0));
    put(Row(10, "Behavior", "", RowKind::Category, 0));
    return c;
}

}  // namespace

PropRow CatalogRow(int id) {
    static const std::map<int, PropRow> catalog = MakeCatalog();
    const auto it = catalog.find(id);
    if (it != catalog.end()) return it->second;
    PropRow r;
    r.id = id;
    return r;
}

}  // namespace glim::editor::props
