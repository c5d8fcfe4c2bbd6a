#include "editor/commands/command_table.h"

#include <algorithm>

namespace glim::editor::cmd {

namespace {

constexpr unsigned A = kInAdvanced;
constexpr unsigned B = kInBasic;
constexpr unsigned AB = kInBoth;

// Both menus in one list, in menu order; a row that only one menu carries says so, and so do the
// rows the basic menu words differently.
constexpr MenuRow kMenuRows[] = {
    {AB, "&File/&New", 57600, "Ctrl+N"},
    {AB, "&File/&Open...", 57601, "Ctrl+O"},
    {AB, "&File/&Save", 57603, "Ctrl+S"},
    {AB, "&File/Save &As...", 57604, ""},
    {AB, "&File/-", 0, ""},
    {B, "&File/Import Image...", 32979, ""},
    {B, "&File/Import Vector Graphic (Clip Art)...", 32978, ""},
    {A, "&File/Import...", 33196, ""},
    {A, "&File/Insert Brantelle Movie...", 32890, ""},
    {AB, "&File/Insert from Animation Libraries/Text Effects Templates...", 32951, ""},
    {AB, "&File/Insert from Animation Libraries/Clip Art...", 33066, ""},
    {AB, "&File/Insert from Animation Libraries/Animated Clip Art...", 33110, ""},
    {AB, "&File/Insert from Animation Libraries/Buttons...", 33085, ""},
    {AB, "&File/Insert from Animation Libraries/Web Interfaces...", 33117, ""},
    {AB, "&File/-", 0, ""},
    {AB, "&File/Export Movie/As SWF (Flash Movie)...", 4000, ""},
    {AB, "&File/Export Movie/As SWF (Flash Movie) and HTML Page...", 32948, ""},
    {AB, "&File/Export Movie/Add Flash Movie to Web Page (Wizard)...", 33216, ""},
    {A, "&File/Export Movie/Add Flash Movie to Web Page (Expert Mode)...", 33149, ""},
    {AB, "&File/Export Movie/As Frame Captures...", 32872, ""},
    {A, "&File/Export Movie/As SVG (Scalable Vector Graphics)...", 33184, ""},
    {A, "&File/Export Movie/Diagnose Server Problems...", 33217, ""},
    {AB, "&File/Export Settings...", 33181, ""},
    {A, "&File/Trace Image/Display Image...", 32866, ""},
    {A, "&File/Trace Image/Clear Image", 32870, ""},
    {AB, "&File/-", 0, ""},
    {AB, "&File/Configure...", 33213, ""},
    {AB, "&File/Preferences...", 32908, ""},
    {AB, "&File/-", 0, ""},
    {AB, "&File/E&xit", 57665, ""},

    {AB, "&Edit/&Undo", 57643, "Ctrl+Z"},
    {AB, "&Edit/Redo", 57644, "Ctrl+Y"},
    {A, "&Edit/Undo History...", 32918, ""},
    {A, "&Edit/Redo History...", 32919, ""},
    {AB, "&Edit/-", 0, ""},
    {AB, "&Edit/Cut Shapes", 57635, "Ctrl+X"},
    {AB, "&Edit/Copy Shapes", 57634, "Ctrl+C"},
    {AB, "&Edit/Paste Shapes", 57637, "Ctrl+V"},
    {A, "&Edit/Paste Shapes Complete Copy", 33241, "Ctrl+W"},
    {AB, "&Edit/Paste Shapes to End", 288, ""},
    {AB, "&Edit/Paste Shapes to Beginning", 32891, ""},
    {A, "&Edit/Paste to File...", 32975, ""},
    {AB, "&Edit/Delete Shapes", 32796, "Del"},

    {AB, "&Views/Wizards...", 779, ""},
    {AB, "&Views/-", 0, ""},
    {AB, "&Views/Tools", 32927, ""},
    {AB, "&Views/Status Bar", 32930, ""},
    {AB, "&Views/-", 0, ""},
    {A, "&Views/Shape Properties...", 32952, "Ctrl+F3"},
    {B, "&Views/Shape Properties..", 32952, "Ctrtl+F3"},
    {AB, "&Views/Score/Timeline...", 638, "Shift+F3"},
    {AB, "&Views/Movie Overview...", 33150, "Alt+F3"},
    {AB, "&Views/Actions and Sounds Overview...", 32907, "Ctrl+E"},
    {AB, "&Views/List of Shapes...", 4144, "F9"},
    {AB, "&Views/List of Key Frames...", 4145, "Ctrl+K"},
    {AB, "&Views/List of Scenes...", 33208, "Shift+F2"},
    {A, "&Views/Symbol Library...", 33204, "F11"},
    {A, "&Views/Navigation Overview...", 33191, ""},

    {A, "&Shapes/Select\\/Move", 32882, ""},
    {B, "&Shapes/Select\\/Move", 338, ""},
    {AB, "&Shapes/Selection Scope/This Frame", 554, ""},
    {AB, "&Shapes/Selection Scope/All Frames", 557, ""},
    {AB, "&Shapes/Selection Scope/This Frame to First Frame", 558, ""},
    {AB, "&Shapes/Selection Scope/This Frame To Last Frame", 559, ""},
    {AB, "&Shapes/Select All", 32823, "Ctrl+A"},
    {AB, "&Shapes/Unselect All", 32824, "Ctrl+Shift+A"},
    {AB, "&Shapes/Invert Selection", 32903, "Ctrl+I"},
    {AB, "&Shapes/Last Selection", 32991, "Ctrl+L"},
    {A, "&Shapes/Select Same Color", 32929, ""},
    {AB, "&Shapes/Hide Shapes", 32902, "Ctrl+H"},
    {AB, "&Shapes/-", 0, ""},
    {AB, "&Shapes/Draw/Rectangle", 32775, ""},
    {AB, "&Shapes/Draw/Square", 32780, ""},
    {A, "&Shapes/Draw/Rounded Rectangle", 32997, ""},
    {AB, "&Shapes/Draw/Ellipse", 32779, ""},
    {A, "&Shapes/Draw/Circle with Curves", 287, ""},
    {B, "&Shapes/Draw/Circle", 287, ""},
    {A, "&Shapes/Draw/Circle with Line Segments", 32778, ""},
    {A, "&Shapes/Draw/Star", 945, ""},
    {A, "&Shapes/Draw/Polygon", 946, ""},
    {A, "&Shapes/Draw/Freehand Shape", 640, ""},
    {A, "&Shapes/Draw/Freehand Line", 641, ""},
    {A, "&Shapes/Draw/Point by Point", 32781, ""},
    {A, "&Shapes/Draw/Point by Point, Open Border", 32783, ""},
    {AB, "&Shapes/Draw/Line", 32784, ""},
    {AB, "&Shapes/Add Text...", 136, ""},
    {A, "&Shapes/Add Dynamic Text", 33063, ""},
    {A, "&Shapes/Add Interface Component/Media Player", 6084, ""},
    {A, "&Shapes/Add Interface Component/Slide Show", 33233, ""},
    {A, "&Shapes/Add Interface Component/Content Pane", 795, ""},
    {A, "&Shapes/Add Interface Component/List Box", 794, ""},
    {A, "&Shapes/Add Interface Component/Combo Box", 33224, ""},
    {A, "&Shapes/Add Interface Component/Push Button", 792, ""},
    {A, "&Shapes/Add Interface Component/Check Box", 793, ""},
    {A, "&Shapes/Add Interface Component/Slider", 33225, ""},
    {AB, "&Shapes/-", 0, ""},
    {A, "&Shapes/Add Movie Clip", 33082, ""},
    {A, "&Shapes/Convert to Movie Clip", 33081, ""},
    {AB, "&Shapes/Add Button", 33221, ""},
    {AB, "&Shapes/Convert to Button", 33222, ""},
    {A, "&Shapes/Add to Symbol Library...", 33205, "Ctrl+F11"},
    {AB, "&Shapes/-", 0, ""},
    {AB, "&Shapes/Group", 32816, "Ctrl+G"},
    {AB, "&Shapes/Ungroup", 32817, "Ctrl+Shift+G"},
    {AB, "&Shapes/Add to Group", 33210, "Ctrl+Alt+G"},
    {AB, "&Shapes/Change Depth/Bring to Front", 32807, "Ctrl+Shift+Up"},
    {AB, "&Shapes/Change Depth/Bring Forward", 602, "Ctrl+Up"},
    {A, "&Shapes/Change Depth/Bring Forward Selection...", 32808, "Alt+Up"},
    {AB, "&Shapes/Change Depth/Send Backward", 603, "Ctrl+Down"},
    {A, "&Shapes/Change Depth/Send Backward Selection...", 32809, "Alt+Down"},
    {AB, "&Shapes/Change Depth/Send to Back", 32810, "Ctrl+Shift+Down"},
    {A, "&Shapes/Align/Left", 33071, "Ctrl+Shift+L"},
    {A, "&Shapes/Align/Right", 33072, "Ctrl+Shift+R"},
    {A, "&Shapes/Align/Top", 33073, "Ctrl+Shift+T"},
    {A, "&Shapes/Align/Bottom", 33074, "Ctrl+Shift+B"},
    {A, "&Shapes/Align/Horizontal Center", 33075, "Ctrl+Shift+H"},
    {A, "&Shapes/Align/Vertical Center", 33076, "Ctrl+Shift+V"},
    {B, "&Shapes/Align/Left", 33071, ""},
    {B, "&Shapes/Align/Right", 33072, ""},
    {B, "&Shapes/Align/Top", 33073, ""},
    {B, "&Shapes/Align/Bottom", 33074, ""},
    {B, "&Shapes/Align/Horizontal Center", 33075, ""},
    {B, "&Shapes/Align/Vertical Center", 33076, ""},
    {A, "&Shapes/Space Evenly/Horizontally", 33237, ""},
    {A, "&Shapes/Space Evenly/Vertically", 33238, ""},
    {A, "&Shapes/Advanced/Morph Source...", 32889, ""},

    {A, "&Points/Select\\/Move/This Frame", 32881, ""},
    {A, "&Points/Select\\/Move/All Frames", 32895, ""},
    {A, "&Points/Select\\/Move/This Frame to First Frame", 32915, ""},
    {A, "&Points/Select\\/Move/This Frame to Last Frame", 32914, ""},
    {A, "&Points/Hide Selection", 32865, ""},
    {A, "&Points/-", 0, ""},
    {A, "&Points/Add", 32904, "F5"},
    {A, "&Points/Delete", 32786, "F6"},
    {A, "&Points/Append to Line", 32883, ""},
    {A, "&Points/-", 0, ""},
    {A, "&Points/Get Position...", 32900, ""},
    {A, "&Points/Set Position...", 32899, ""},
    {A, "&Points/-", 0, ""},
    {A, "&Points/Selection Area/Small", 32832, ""},
    {A, "&Points/Selection Area/Medium", 32833, ""},
    {A, "&Points/Selection Area/Big", 32834, ""},
    {A, "&Points/Color Selected Points/Default", 32942, ""},
    {A, "&Points/Color Selected Points/Light", 32940, ""},
    {A, "&Points/Color Selected Points/Dark", 32941, ""},
    {A, "&Points/Color Unselected Points/Default", 33010, ""},
    {A, "&Points/Color Unselected Points/Custom...", 33009, ""},

    {AB, "Effe&cts/Motion Script...", 731, ""},
    {AB, "Effe&cts/Fade\\/Size...", 637, ""},
    {AB, "Effe&cts/Spin\\/Rotate...", 730, ""},
    {A, "Effe&cts/3D...", 33223, ""},
    {A, "Effe&cts/Filters...", 33227, ""},
    {A, "Effe&cts/Blend Mode...", 993, ""},
    {AB, "Effe&cts/Drop Shadow...", 32981, ""},

    {A, "&Transforms/Resize\\/Scale", 4147, "Ctrl+Alt+S"},
    {B, "&Transforms/Resize\\/scale", 4147, ""},
    {A, "&Transforms/Rotate", 4148, "Ctrl+Alt+R"},
    {B, "&Transforms/Rotate", 4148, ""},
    {A, "&Transforms/Slant", 146, "Ctrl+Alt+T"},
    {B, "&Transforms/Slant", 146, ""},
    {A, "&Transforms/Squish", 32840, "Ctrl+Alt+Q"},
    {B, "&Transforms/Squish", 32840, ""},
    {A, "&Transforms/Perspective", 32878, "Ctrl+Alt+P"},
    {AB, "&Transforms/-", 0, ""},
    {A, "&Transforms/Flip Horizontally", 32811, "Ctrl+Alt+H"},
    {B, "&Transforms/Flip Horizontally", 32811, ""},
    {A, "&Transforms/Flip Vertically", 32812, "Ctrl+Alt+V"},
    {B, "&Transforms/Flip Vertically", 32812, ""},
    {AB, "&Transforms/Rotate Left 90\xC2\xB0", 32813, ""},
    {AB, "&Transforms/Rotate Right 90\xC2\xB0", 32814, ""},
    {A, "&Transforms/Center", 33002, "Ctrl+Alt+C"},
    {B, "&Transforms/Center", 33002, ""},
    {A, "&Transforms/Reset Rotate Center", 33235, ""},
    {A, "&Transforms/Numeric...", 33077, "Ctrl+Alt+N"},
    {AB, "&Transforms/-", 0, ""},
    {AB, "&Transforms/Scale\\/Translate Movie...", 32884, ""},
    {AB, "&Transforms/Scale\\/Translate Selected Shapes...", 32888, ""},
    {A, "&Transforms/Break Apart Text/Break into Text Characters", 32934, ""},
    {A, "&Transforms/Break Apart Text/Convert to a Shape with Points", 32935, ""},
    {A, "&Transforms/-", 0, ""},
    {A, "&Transforms/Rotate Image Fill", 32999, ""},
    {A, "&Transforms/Shift Image Fill", 33000, ""},
    {A, "&Transforms/Scale Image Fill", 643, ""},
    {A, "&Transforms/Rotate\\/Shift Gradient Fill", 32950, ""},
    {A, "&Transforms/Scale Gradient Fill", 33018, ""},

    {AB, "F&rames/Add Copy of Frame", 32825, ""},
    {AB, "F&rames/Add Copy of Frame to End", 142, "Ctrl+End"},
    {AB, "F&rames/Add Blank Frame", 32826, "Ctrl+B"},
    {AB, "F&rames/Add Blank Frame to End", 4001, ""},
    {AB, "F&rames/Delete Frame", 4143, ""},
    {AB, "F&rames/-", 0, ""},
    {AB, "F&rames/Copy Frames", 32937, ""},
    {AB, "F&rames/Cut Frames", 32936, ""},
    {AB, "F&rames/Paste Frames", 32938, ""},
    {AB, "F&rames/Reverse Frames", 32864, ""},
    {AB, "F&rames/-", 0, ""},
    {A, "F&rames/Next Frame", 33211, "PgDown"},
    {A, "F&rames/Previous Frame", 33212, "PgUp"},
    {AB, "F&rames/Default Tweens...", 270, ""},
    {AB, "F&rames/Increase Movie Length/Add Blank Frames...", 33158, ""},
    {A, "F&rames/Increase Movie Length/Duplicate Last Frame...", 33157, ""},
    {B, "F&rames/Increase Movie Length/Duplicate Last Movie Frame...", 33157, ""},
    {AB, "F&rames/-", 0, ""},
    {AB, "F&rames/Edit Actions\\/Sounds...", 752, "F8"},
    {A, "F&rames/Edit Action Script...", 33243, ""},
    {A, "F&rames/Edit Movie Clip Frames", 33192, "Ctrl+F"},
    {AB, "F&rames/-", 0, ""},
    {AB, "F&rames/Scenes/Add Scene...", 33200, ""},
    {AB, "F&rames/Scenes/Delete Scene", 33201, ""},
    {AB, "F&rames/Scenes/Rename Scene...", 33202, ""},
    {AB, "F&rames/Scenes/Change Scene...", 33207, ""},

    {AB, "&Movie/Movie Width\\/Height...", 269, ""},
    {AB, "&Movie/Movie Speed...", 268, ""},
    {AB, "&Movie/Background Color...", 1055, ""},
    {AB, "&Movie/Background Image...", 32896, ""},
    {AB, "&Movie/Preloader...", 32933, ""},
    {A, "&Movie/Movie Dependencies...", 33070, "Ctrl+D"},
    {AB, "&Movie/SWF File Statistics...", 32977, ""},

    {AB, "P&lay/Play in Web Browser", 32928, ""},
    {A, "P&lay/Play Portion of Movie...", 33185, ""},
    {A, "P&lay/Play in Stand-Alone Player", 4241, ""},
    {AB, "P&lay/Set Play Directory...", 33226, ""},
    {AB, "P&lay/-", 0, ""},
    {AB, "P&lay/Play Once", 32877, ""},
    {AB, "P&lay/Play in Internal Player", 32858, "Ctrl+Enter"},
    {AB, "P&lay/Stop Play", 229, ""},
    {AB, "P&lay/Fastest Speed", 32879, ""},
    {A, "P&lay/-", 0, ""},
    {A, "P&lay/Single Step", 32871, ""},
    {A, "P&lay/Step Forward", 32873, ">"},
    {A, "P&lay/Step Backward", 32874, "<"},

    {AB, "&Options/Zoom In on Click", 4149, "F2"},
    {AB, "&Options/Zoom Out on Click", 108, "F3"},
    {AB, "&Options/Zoom Dragged Rectangle", 32949, ""},
    {AB, "&Options/No Zoom", 110, "F4"},
    {AB, "&Options/Pan", 4133, ""},
    {AB, "&Options/No Pan", 32839, ""},
    {AB, "&Options/-", 0, ""},
    {AB, "&Options/Grid/No Grid", 32966, ""},
    {AB, "&Options/Grid/6 Pixel Grid", 32969, ""},
    {AB, "&Options/Grid/10 Pixel Grid", 33187, ""},
    {AB, "&Options/Grid/12 Pixel Grid", 32970, ""},
    {AB, "&Options/Grid/18 Pixel Grid", 32968, ""},
    {AB, "&Options/Grid/24 Pixel Grid", 32971, ""},
    {AB, "&Options/Snap to Grid", 33004, ""},
    {AB, "&Options/-", 0, ""},
    {A, "&Options/Show All Masking", 33005, "Ctrl+M"},
    {A, "&Options/View Associated Joints", 633, ""},
    {A, "&Options/Antialiased Rendering", 32869, ""},
    {A, "&Options/Wire Frame Rendering", 32939, ""},
    {A, "&Options/Onion Skinning...", 32961, ""},
    {A, "&Options/View Parent Movie", 33084, ""},
    {AB, "&Options/Reposition Movie Frame...", 33078, ""},

    {AB, "&Help/&Help Topics", 57670, "F1"},
    {AB, "&Help/Interactive Tutorial...", 33220, ""},
    {AB, "&Help/Simple Task Assistant...", 33219, "Ctrl+Q"},
    {AB, "&Help/Tip of the Day...", 33183, ""},
    {AB, "&Help/FAQ...", 33209, ""},
    {AB, "&Help/-", 0, ""},
    {AB, "&Help/Tutorials...", 33193, ""},
    {AB, "&Help/Examples...", 33194, ""},
    {AB, "&Help/Glimmerstride Website...", 32922, ""},
    {AB, "&Help/Email Us...", 32947, ""},
    {AB, "&Help/Support Forum...", 32960, ""},
    {AB, "&Help/Tradewell...", 33236, ""},
    {AB, "&Help/-", 0, ""},
    {AB, "&Help/About Glimmerstride...", 57664, ""},
};

// The main accelerator table. Keys that no menu shows (the nudges, the Delete key, Esc) are here
// too; one key runs one command.
constexpr Accelerator kAccelerators[] = {
    {57600, "Ctrl+N"},
    {57601, "Ctrl+O"},
    {57603, "Ctrl+S"},
    {57643, "Ctrl+Z"},
    {57643, "Alt+Backspace"},
    {57644, "Ctrl+Y"},
    {57635, "Ctrl+X"},
    {57634, "Ctrl+C"},
    {57637, "Ctrl+V"},
    {33241, "Ctrl+W"},
    {32993, "Del"},
    {32952, "Ctrl+F3"},
    {638, "Shift+F3"},
    {33150, "Alt+F3"},
    {32907, "Ctrl+E"},
    {4144, "F9"},
    {4145, "Ctrl+K"},
    {33208, "Shift+F2"},
    {33204, "F11"},
    {32823, "Ctrl+A"},
    {32824, "Ctrl+Shift+A"},
    {32903, "Ctrl+I"},
    {32991, "Ctrl+L"},
    {32902, "Ctrl+H"},
    {33205, "Ctrl+F11"},
    {32816, "Ctrl+G"},
    {32817, "Ctrl+Shift+G"},
    {33210, "Ctrl+Alt+G"},
    {32807, "Ctrl+Shift+Up"},
    {602, "Ctrl+Up"},
    {32808, "Alt+Up"},
    {603, "Ctrl+Down"},
    {32809, "Alt+Down"},
    {32810, "Ctrl+Shift+Down"},
    {33071, "Ctrl+Shift+L"},
    {33072, "Ctrl+Shift+R"},
    {33073, "Ctrl+Shift+T"},
    {33074, "Ctrl+Shift+B"},
    {33075, "Ctrl+Shift+H"},
    {33076, "Ctrl+Shift+V"},
    {32904, "F5"},
    {32786, "F6"},
    {32787, "F7"},
    {4147, "Ctrl+Alt+S"},
    {4148, "Ctrl+Alt+R"},
    {146, "Ctrl+Alt+T"},
    {32840, "Ctrl+Alt+Q"},
    {32878, "Ctrl+Alt+P"},
    {32811, "Ctrl+Alt+H"},
    {32812, "Ctrl+Alt+V"},
    {33002, "Ctrl+Alt+C"},
    {33077, "Ctrl+Alt+N"},
    {142, "Ctrl+End"},
    {32826, "Ctrl+B"},
    {33211, "PgDown"},
    {33212, "PgUp"},
    {752, "F8"},
    {33192, "Ctrl+F"},
    {33070, "Ctrl+D"},
    {32858, "Ctrl+Enter"},
    {32873, ">"},
    {32874, "<"},
    {4149, "F2"},
    {108, "F3"},
    {110, "F4"},
    {33005, "Ctrl+M"},
    {57670, "F1"},
    {33219, "Ctrl+Q"},
    {594, "Shift+Up"},
    {595, "Shift+Down"},
    {596, "Shift+Right"},
    {597, "Shift+Left"},
    {247, "Esc"},
};

constexpr ToolTip kToolTips[] = {
    {338, "Select/Move Shapes"},
    {32882, "Select/Move Shapes"},
    // The shape select tools of the other scopes, reached through the scope commands.
    {32894, "Select/Move Shapes  -  All Frames"},
    {32916, "Select/Move Shapes  -  This Frame to First Frame"},
    {32917, "Select/Move Shapes  -  This Frame to Last Frame"},
    {32881, "Select/Move Points - This Frame"},
    // The commands of the bones tools palette's joint and skeleton buttons.
    {553, "Share Joints between Bones"},
    {629, "Unjoin Shared Joints"},
    {634, "Add Basic Human Skeleton"},
    {32979, "Import Image Graphic"},
    {32978, "Import Vector Graphic (Clip Art)"},
    {635, "Import SWF Movie"},
    {33031, "Import SWF as an Object"},
    {33162, "Insert Flash Movie as Shapes"},
    {33195, "Import FLV Movie"},
    {33196, "Import"},
    {32775, "Draw Rectangle"},
    {32780, "Draw Square"},
    {32997, "Draw Rounded Rectangle"},
    {32779, "Draw Ellipse"},
    {287, "Draw Circle"},
    {32778, "Draw Circle with Line Segments"},
    {32781, "Draw Shape Point by Point"},
    {32783, "Draw Shape Point by Point, Open Border"},
    {640, "Draw Freehand Shape"},
    {945, "Draw Star"},
    {946, "Draw Polygon"},
    {641, "Draw Freehand Line"},
    {136, "Add Text"},
    {33063, "Dynamic Text"},
    {32904, "Add Point"},
    {32786, "Delete Point"},
    {32787, "Move Point"},
    {32785, "Insert Point"},
    {32788, "Add Curve"},
    {4147, "Resize/Scale"},
    {4148, "Rotate"},
    {32811, "Flip Horizontally"},
    {32812, "Flip Vertically"},
    {146, "Slant"},
    {32840, "Squish"},
    {32878, "Perspective"},
    {32784, "Draw Line Point by Point"},
    {32951, "Text Effects Templates"},
    {33066, "Clip Art"},
    {33110, "Animated Clip Art"},
    {33085, "Buttons"},
    {33117, "Web Interfaces"},
    {33082, "New Movie Clip"},
    {33081, "Convert to Movie Clip"},
    {33221, "Add Button"},
    {33222, "Convert to Button"},
    {792, "Add Push Button"},
    {793, "Add Check Box"},
    {794, "Add List Box"},
    {33224, "Add Combo Box"},
    {795, "Add Content Pane"},
    {33225, "Add Slider"},
    {32874, "Step Backward"},
    {32873, "Step Forward"},
    {229, "Stop Play"},
    {116, "Convert to Key"},
    {32872, "Capture Movie Frames"},
    {33084, "View Parent Movie"},
    {57600, "New"},
    {57601, "Open"},
    {57603, "Save"},
    {632, "Export for Web as SWF, HTML, or Image Files"},
    {32952, "Properties of Selected Shapes"},
    {638, "Score/Timeline"},
    {33150, "Movie Overview"},
    {32907, "Actions and Sounds Overview"},
    {33067, "Story Board"},
    {4144, "List of Shapes in Frame"},
    {4145, "List of Key Frames"},
    {57643, "Undo"},
    {57644, "Redo"},
    {4133, "Pan the View"},
    {132, "Zoom"},
    {57670, "Help"},
    {731, "Motion Script"},
    {637, "Fade/Size"},
    {730, "Spin/Rotate"},
    {32981, "Add Drop Shadow"},
    {33227, "Filters"},
    {993, "Blend Mode"},
    {33233, "Add Slide Show"},
    {6084, "Add Media Player"},
    {33223, "3D"},
    {111, "First Key Frame"},
    {112, "Last Key Frame"},
    {496, "Play movie in web browser, stand-alone or internal player"},
    {860, "Add key frame here or at the end of the movie"},
    {4143, "Delete Frame"},
    {826, "Frame Duration (Tweens or Sec)"},
    {922, "Select Scene"},
    {703, "Go To"},
    {504, "Button's appearance when mouse pointer is not over button"},
    {505, "Button's appearance when mouse pointer is over button"},
    {506, "Button's appearance as button is clicked"},
    {6064, "Create bones"},
    {6063, "Identify rotation joint of each bone"},
    {779, "Wizards"},
    {33095, "Basic Skill Level"},
    {33096, "Advanced Skill Level"},
    {113, "Fill Selected Shapes"},
    {114, "Line Color"},
    {4138, "Object Depth"},
    {623, "Delete Joint"},
    {622, "Add Joint"},
    {619, "Draw Bones"},
    {137, "Edit Points"},
    {32862, "Filled Shape"},
    {32863, "Transparent Fill"},
    {32885, "No Border"},
    {33239, "Both"},
    {33190, "Import Sound"},
    {32887, "Scale/Translate Selected Frames"},
    {32827, "Border Thickness"},
    {32944, "Button Actions"},
    {32946, "Button"},
    {4243, "Zoom"},
    {33013, "Shift on Timeline"},
    // commands that no bar carries keep the tips their texts give
    {32828, "1 Pixel Line Thickness"},
    {32829, "2 Pixel Line Thickness"},
    {32841, "5 Pixel Border"},
    {32842, "6 Pixel Border"},
    {32843, "7 Pixel Border"},
    {32844, "8 Pixel Border"},
    {32801, "Last Segment Closed"},
    {32937, "Copy Frames"},
    {32936, "Cut Frames"},
    {32938, "Paste Frames"},
    {32864, "Reverse Frames"},
    {32975, "Paste to File"},
    {32990, "Add Flash Movie to Web Page"},
    {33148, "Copy and Paste to HTML"},
    {32953, "Save as Generator Template"},
    {33201, "Delete Scene"},
    {32976, "Paste to File"},
};

// The status-bar prompts. Commands whose texts give no prompt have none here.
constexpr StatusPrompt kStatusPrompts[] = {
    // Effects menu
    {637, "Add, modify, remove fade/size effects for selected shape"},
    {730, "Add, modify, remove spin/rotate effects for selected shape"},
    {731, "Add, modify, remove motion script effect"},
    {33223, "Add, modify, remove 3D effect for selected shape"},
    {33227, "Flash 8 filters that can applied to movie clips"},
    {993, "Blend mode "},
    {32981, "Add a drop shadow for selected shapes"},
    // the quick effect commands
    {33119, "Apply motion script to text"},
    {33120, "Modify motion script"},
    {33121, "Remove motion script"},
    {33026, "Add initial fade in for selected shapes"},
    {33024, "Modify initial fade in for selected shapes"},
    {33029, "Remove initial fade in for selected shapes"},
    {33027, "Add final fade out for selected shapes"},
    {33025, "Modify final fade out for selected shapes"},
    {33030, "Remove final fade out for selected shapes"},
    {33043, "Add initial grow from nothing effect for selected shapes"},
    {33045, "Modify initial grow from nothing for selected shapes"},
    {33047, "Remove initial grow for selected shapes"},
    {33044, "Add final shrink to nothing for selected shapes"},
    {33051, "Modify final shrink to nothing for selected shapes"},
    {33048, "Remove final shrink for selected shapes"},
    {33086, "Add zoom from large size to normal effect for selected shapes"},
    {33088, "Modify initial zoom in for selected shapes"},
    {33087, "Add zoom from normal size to large size effect for selected shapes"},
    {33091, "Remove final zoom out for selected shapes"},
    {33098, "Add spin"},
    {33099, "Modify spin"},
    {33100, "Remove spin"},
    {33106, "Add rotate"},
    {33107, "Modify rotate"},
    {33108, "Remove rotate"},
    {33023, "Modify drop shadow for selected shapes"},
    {33028, "Remove drop shadow for selected shapes"},
    // interface components and dynamic text
    {793, "Draw a check box -- click mouse and drag to define size"},
    {33225, "Draw a slider -- click mouse and drag to define size"},
    {794, "Draw a list box -- click mouse and drag to define size"},
    {33224, "Draw a combo box -- click mouse and drag to define size"},
    {792, "Draw a push button -- click mouse and drag to define size"},
    {795, "Draw a content pane -- click mouse and drag to define size"},
    {33233, "Draw a slide show -- click mouse and drag to define size"},
    {6084, "Draw a video/mp3 player -- click mouse and drag to define size"},
    {33063, "Draw a dynamic text box -- click mouse and drag to define shape"},
    // imports
    {32979, "Import .bmp, .jpg, .pcx, .png, .tif"},
    {32978, "Import vector graphic -- .emf, .eps, .dxf, .svg, or .wmf"},
    {635, "Import SWF movie"},
    {33031, "Import Flash Movie (swf) as an object that can be positioned and sized"},
    {33162, "Import Flash movie as shapes"},
    {33195, "Import FLV movie"},
    {33196, "Import  image, vector graphic, SWF movie, or FLV video"},
    // shapes, borders and fills
    {32827, "Border thickness"},
    {32944, "Assign actions to button"},
    {32946, "Is a button if checked"},
    {4243, "Zoom"},
    {32887, "Scale/translate selected Frames"},
    {33013, "Move shape backwards or forwards in time along the time-line"},
    {32885, "Shape has no border if checked"},
    {32828, "1 pixel line thickness if checked"},
    {32829, "2 pixel line thickness if checked"},
    {32841, "5 pixel border"},
    {32842, "6 pixel border"},
    {32843, "7 pixel border"},
    {32844, "8 pixel border"},
    {32862, "Shape is filled with either a color or a bitmap if checked"},
    {32863, "Transparent fill"},
    {32801, "Last segment of the shape boundary is closed if checked"},
    // frames and the clipboard
    {32937, "Copy frames"},
    {32936, "Cut frames"},
    {32938, "Paste frames"},
    {32864, "Reverse frames"},
    {32975, "Save cut or copied shapes to a file"},
    {32976, "Save cut or copies frames to a file"},
    {116, "Convert current tween frame to a key frame"},
    {826, "Set interval between this key frame and the next in seconds or tween frames"},
    {4145, "View and edit key frames"},
    {32907, "Overview of frame and button sound and action event"},
    {33067, "Show story board"},
    // scenes
    {33201, "Delete current scene"},
    {922, "Change current scene to a different scene"},
    // bones
    {6064, "Create bones"},
    {6063, "Identify rotation joint of each bone"},
    // the internal player
    {32877, "Play once"},
    {32858, "Play in internal player in a loop"},
    {32871, "Play in internal player showing each tween frame"},
    {229, "Stop play"},
    {32879, "Fastest speed"},
    {247, "Esc stop"},
    // web pages, templates and tracing
    {32990, "Add Flash movie to an existing web page"},
    {33148, "An alternative method is to copy and paste this code to your HTML"},
    {32953, "Export generator template swt file"},
    {32886, "Auto trace image"},
    // configure wizard and frame scripts
    {33213, "Configure user interface and settings based on task assessment"},
    {33243, "Edit or create new frame action script"},
};

// The pop-up menus, each one pop-up of these items (no text: a separator).
struct PopupRow {
    int menu;
    int id;
    const char* text;
};
constexpr PopupRow kPopupRows[] = {
    {kPaletteEffectsMenu, 731, "Motion Script..."},
    {kPaletteEffectsMenu, 637, "Fade/Size..."},
    {kPaletteEffectsMenu, 730, "Spin/Rotate..."},
    {kPaletteEffectsMenu, 0, nullptr},
    {kPaletteEffectsMenu, 32981, "Drop Shadow..."},
    {kPaletteLibrariesMenu, 33117, "Web Interfaces..."},
    {kPaletteLibrariesMenu, 32951, "Text Effects Templates..."},
    {kPaletteLibrariesMenu, 33066, "Clip Art..."},
    {kPaletteLibrariesMenu, 33110, "Animated Clip Art..."},
    {kPaletteLibrariesMenu, 33085, "Buttons..."},

    {kViewPointsMenu, 32900, "Get Position..."},
    {kViewPointsMenu, 32899, "Set Position..."},
    {kViewPointsMenu, 0, nullptr},
    {kViewPointsMenu, 32904, "Add Point"},
    {kViewPointsMenu, 32786, "Delete Point"},
    {kViewPointsMenu, 32883, "Append to Line"},
    {kViewPointsMenu, 0, nullptr},
    {kViewPointsMenu, 4149, "Zoom In on Click"},
    {kViewPointsMenu, 108, "Zoom Out on Click"},
    {kViewPointsMenu, 110, "No Zoom"},
    {kViewPointsMenu, 4133, "Pan"},
    {kViewButtonsMenu, 960, "Edit Button States..."},
    {kViewButtonsMenu, 767, "Edit Button Actions/Sounds..."},
    {kViewButtonsMenu, 0, nullptr},
    {kViewButtonsMenu, 33116, "Rename Button..."},
    {kViewTextsMenu, 32905, "Edit Text..."},
    {kViewTextsMenu, 33116, "Rename Text Object..."},
    {kViewShapesMenu, 33116, "Rename Shape..."},
    {kViewClipsMenu, 33116, "Rename Shape..."},
    {kViewGroupsMenu, 33116, "Rename Group..."},
    {kViewMenu, 33116, "Rename Shape..."},
    {kViewMenu, 0, nullptr},
    {kViewMenu, 752, "Edit Frame Actions/Sounds..."},
    {kViewMenu, 33243, "Edit Frame Action Script..."},
    {kViewBasicMenu, 32905, "Edit Text..."},
    {kViewBasicMenu, 33116, "Rename Shape..."},
    {kViewBasicMenu, 0, nullptr},
    {kViewBasicMenu, 752, "Edit Frame Actions/Sounds..."},
    {kViewBasicMenu, 33243, "Edit Frame Action Script..."},
};

// "Select\/Move" keeps its slash: a backslash before "/" makes it part of the name.
std::vector<std::string> SplitPath(const char* path) {
    std::vector<std::string> parts(1);
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' && p[1] == '/') {
            parts.back() += '/';
            ++p;
        } else if (*p == '/') {
            parts.emplace_back();
        } else {
            parts.back() += *p;
        }
    }
    return parts;
}

MenuNode* FindPopup(std::vector<MenuNode>& items, const std::string& name) {
    for (MenuNode& node : items)
        if (node.id == 0 && node.text == name && !node.IsSeparator()) return &node;
    items.push_back(MenuNode{name, 0, {}, {}});
    return &items.back();
}

void CollectIds(const std::vector<MenuNode>& items, std::vector<int>& ids) {
    for (const MenuNode& node : items) {
        if (node.id != 0) ids.push_back(node.id);
        CollectIds(node.items, ids);
    }
}

}  // namespace

std::span<const MenuRow> MenuRows() { return kMenuRows; }
std::span<const Accelerator> Accelerators() { return kAccelerators; }
std::span<const ToolTip> ToolTips() { return kToolTips; }
std::span<const StatusPrompt> StatusPrompts() { return kStatusPrompts; }

std::vector<MenuNode> BuildMenu(int menuId) {
    // The basic levels' button menu holds the same items as the other levels'.
    const int rows = menuId == kViewBasicButtonsMenu ? kViewButtonsMenu : menuId;
    if (std::any_of(std::begin(kPopupRows), std::end(kPopupRows), [rows](const PopupRow& r) { return r.menu == rows; })) {
        MenuNode popup{"Popup", 0, {}, {}};
        for (const PopupRow& row : kPopupRows)
            if (row.menu == rows) popup.items.push_back(row.text ? MenuNode{row.text, row.id, {}, {}} : MenuNode{});
        return {popup};
    }
    const unsigned mask = menuId == kAdvancedMenu ? kInAdvanced : menuId == kBasicMenu ? kInBasic : 0u;
    std::vector<MenuNode> bar;
    if (mask == 0) return bar;
    for (const MenuRow& row : kMenuRows) {
        if (!(row.menus & mask)) continue;
        const std::vector<std::string> parts = SplitPath(row.path);
        std::vector<MenuNode>* level = &bar;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) level = &FindPopup(*level, parts[i])->items;
        if (parts.back() == "-")
            level->push_back(MenuNode{});
        else
            level->push_back(MenuNode{parts.back(), row.id, row.accel, {}});
    }
    return bar;
}

int MenuForSkillLevel(int skillLevel) { return skillLevel == 779 || skillLevel == 33095 ? kBasicMenu : kAdvancedMenu; }

std::vector<int> CommandIdsOf(const std::vector<MenuNode>& menu) {
    std::vector<int> ids;
    CollectIds(menu, ids);
    return ids;
}

std::string_view ToolTipOf(int id) {
    for (const ToolTip& t : kToolTips)
        if (t.id == id) return t.tip;
    return {};
}

std::string_view StatusPromptOf(int id) {
    for (const StatusPrompt& p : kStatusPrompts)
        if (p.id == id) return p.prompt;
    return {};
}

std::string_view AcceleratorOf(int id) {
    for (const Accelerator& a : kAccelerators)
        if (a.id == id) return a.keys;
    return {};
}

}  // namespace glim::editor::cmd
