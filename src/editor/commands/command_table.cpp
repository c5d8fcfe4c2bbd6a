#include "editor/commands/command_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "editor/commands/command_ids.h"

namespace glim::editor::cmd {

namespace {

constexpr EnableGuard kCustom = EnableGuard::Custom, kAlways = EnableGuard::None;
constexpr EnableGuard kNotPlaying = EnableGuard::NotPlaying, kIdle = EnableGuard::Idle;
constexpr EnableGuard kEditGuard = EnableGuard::Edit, kMovieLevel = EnableGuard::MovieLevel;
constexpr EnableGuard kNoBones = EnableGuard::NoBones, kColourIdle = EnableGuard::ColourIdle;
constexpr EnableGuard kPreview = EnableGuard::Preview, kPreviewIdle = EnableGuard::PreviewIdle;
constexpr EnableGuard kCapture = EnableGuard::Capture, kUnstated = EnableGuard::Unstated;
constexpr EnableGuard kDepth = EnableGuard::Depth, kOutsideBones = EnableGuard::OutsideBones;
using Need = EnableNeed;
constexpr std::optional<EnableRule> Rule(EnableGuard guard, EnableNeed need = EnableNeed::Nothing) {
    return EnableRule{guard, need};
}

// A row names its command by the id's own name.
#define CMD_ROW(id_) .id = id_, .name = #id_

// One row per command. A command without a rule is enabled by its group's default rule
// (CommandGroup::DefaultRule), its stage's family of numbered ids by the family's rule, the rest of
// the window's commands by code in their stage; a Custom guard leaves the answer to the group.
constexpr CommandRow kCommandRows[] = {
    // The File menu.
    {CMD_ROW(ID_FILE_NEW), .label = "&New", .keys = {"Ctrl+N"}, .tip = "New",
     .rule = Rule(kNotPlaying, Need::OwnMainMovie)},
    {CMD_ROW(ID_FILE_OPEN), .label = "&Open...", .keys = {"Ctrl+O"}, .tip = "Open",
     .rule = Rule(kNotPlaying, Need::OwnMainMovie)},
    {CMD_ROW(ID_FILE_SAVE), .label = "&Save", .keys = {"Ctrl+S"}, .tip = "Save",
     .rule = Rule(kNotPlaying, Need::OwnMainMovie)},
    {CMD_ROW(ID_FILE_SAVE_AS), .label = "Save &As...", .rule = Rule(kNotPlaying, Need::OwnMainMovie)},
    {CMD_ROW(ID_IMPORT_IMAGE), .label = "Import Image...", .tip = "Import Image Graphic",
     .prompt = "Import .bmp, .jpg, .pcx, .png, .tif", .rule = Rule(kIdle, Need::Document)},
    {CMD_ROW(ID_IMPORT_VECTOR), .label = "Import Vector Graphic (Clip Art)...",
     .tip = "Import Vector Graphic (Clip Art)", .prompt = "Import vector graphic -- .emf, .eps, .dxf, .svg, or .wmf",
     .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_IMPORT_CHOOSER), .label = "Import...", .tip = "Import",
     .prompt = "Import  image, vector graphic, SWF movie, or FLV video", .rule = Rule(kIdle, Need::Document)},
    // A movie is inserted while a preview plays too.
    {CMD_ROW(ID_INSERT_MOVIE), .label = "Insert Brantelle Movie...", .rule = Rule(kOutsideBones, Need::Movie)},
    {CMD_ROW(ID_INSERT_TEXT_TEMPLATE), .label = "Text Effects Templates...", .tip = "Text Effects Templates",
     .rule = Rule(kOutsideBones, Need::OwnMovie)},
    {CMD_ROW(ID_INSERT_CLIP_ART), .label = "Clip Art...", .tip = "Clip Art", .rule = Rule(kNoBones, Need::OwnMovie)},
    {CMD_ROW(ID_INSERT_ANIMATED_CLIP_ART), .label = "Animated Clip Art...", .tip = "Animated Clip Art",
     .rule = Rule(kOutsideBones, Need::OwnMovie)},
    {CMD_ROW(ID_INSERT_BUTTON), .label = "Buttons...", .tip = "Buttons", .rule = Rule(kNoBones, Need::OwnMovie)},
    {CMD_ROW(ID_INSERT_WEB_INTERFACE), .label = "Web Interfaces...", .tip = "Web Interfaces",
     .rule = Rule(kUnstated, Need::Movie)},
    {CMD_ROW(ID_EXPORT_AS_SWF), .label = "As SWF (Flash Movie)...", .rule = Rule(kNoBones, Need::OwnMainMovie)},
    {CMD_ROW(ID_EXPORT_SWF_AND_HTML), .label = "As SWF (Flash Movie) and HTML Page...",
     .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_ADD_TO_WEB_PAGE_WIZARD), .label = "Add Flash Movie to Web Page (Wizard)...",
     .rule = Rule(kNotPlaying, Need::NoButtonStates)},
    {CMD_ROW(ID_ADD_TO_WEB_PAGE_EXPERT), .label = "Add Flash Movie to Web Page (Expert Mode)...",
     .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_EXPORT_FRAME_CAPTURES), .label = "As Frame Captures...", .tip = "Capture Movie Frames",
     .rule = Rule(kCapture, Need::MainMovie)},
    {CMD_ROW(ID_EXPORT_AS_SVG), .label = "As SVG (Scalable Vector Graphics)...",
     .rule = Rule(kNoBones, Need::OwnMainMovie)},
    {CMD_ROW(ID_DIAGNOSE_SERVER_WIZARD), .label = "Diagnose Server Problems...",
     .rule = Rule(kNotPlaying, Need::NoButtonStates)},
    {CMD_ROW(ID_EXPORT_SETTINGS), .label = "Export Settings...", .rule = Rule(kMovieLevel, Need::MainMovie)},
    {CMD_ROW(ID_DISPLAY_TRACE_IMAGE), .label = "Display Image...", .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_CLEAR_TRACE_IMAGE), .label = "Clear Image", .rule = Rule(kEditGuard, Need::TraceImage)},
    {CMD_ROW(ID_FILE_CONFIGURE), .label = "Configure...",
     .prompt = "Configure user interface and settings based on task assessment",
     .rule = Rule(kNotPlaying, Need::NoButtonStates)},
    {CMD_ROW(ID_PREFERENCES), .label = "Preferences...", .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_FILE_EXIT), .label = "E&xit", .rule = Rule(kAlways)},

    // The Edit menu.
    {CMD_ROW(ID_EDIT_UNDO), .label = "&Undo", .keys = {"Ctrl+Z", "Alt+Backspace"}, .tip = "Undo",
     .rule = Rule(kNotPlaying, Need::UndoNoImport)},
    {CMD_ROW(ID_EDIT_REDO), .label = "Redo", .keys = {"Ctrl+Y"}, .tip = "Redo",
     .rule = Rule(kNotPlaying, Need::RedoNoImport)},
    {CMD_ROW(ID_UNDO_HISTORY), .label = "Undo History...", .rule = Rule(kNotPlaying, Need::Undo)},
    {CMD_ROW(ID_REDO_HISTORY), .label = "Redo History...", .rule = Rule(kNotPlaying, Need::Redo)},
    {CMD_ROW(ID_CUT_SHAPES), .label = "Cut Shapes", .keys = {"Ctrl+X"}, .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_COPY_SHAPES), .label = "Copy Shapes", .keys = {"Ctrl+C"}, .rule = Rule(kIdle)},
    {CMD_ROW(ID_PASTE_SHAPES), .label = "Paste Shapes", .keys = {"Ctrl+V"}, .rule = Rule(kIdle, Need::ClipboardShapes)},
    {CMD_ROW(ID_PASTE_COMPLETE_COPY), .label = "Paste Shapes Complete Copy", .keys = {"Ctrl+W"},
     .rule = Rule(kIdle, Need::ClipboardShapes)},
    {CMD_ROW(ID_DELETE_KEY), .keys = {"Del"}, .rule = Rule(kNotPlaying, Need::DeleteKeyTarget)},
    {CMD_ROW(ID_PASTE_SHAPES_TO_END), .label = "Paste Shapes to End", .rule = Rule(kEditGuard, Need::ClipboardShapes)},
    {CMD_ROW(ID_PASTE_SHAPES_TO_BEGINNING), .label = "Paste Shapes to Beginning",
     .rule = Rule(kEditGuard, Need::ClipboardShapes)},
    {CMD_ROW(ID_PASTE_SHAPES_TO_FILE), .label = "Paste to File...", .tip = "Paste to File",
     .prompt = "Save cut or copied shapes to a file", .rule = Rule(kNotPlaying, Need::ShapesToFile)},
    {CMD_ROW(ID_DELETE_SHAPES), .label = "Delete Shapes", .rule = Rule(kNotPlaying, Need::ShapeDeletion)},

    // The Views menu.
    {CMD_ROW(ID_LEVEL_WIZARDS), .label = "Wizards...", .tip = "Wizards"},
    {CMD_ROW(ID_VIEW_TOOLS), .label = "Tools"},
    {CMD_ROW(ID_STATUS_BAR), .label = "Status Bar", .rule = Rule(kAlways)},
    {CMD_ROW(ID_VIEW_PROPERTIES), .label = "Shape Properties...", .keys = {"Ctrl+F3"},
     .tip = "Properties of Selected Shapes", .rule = Rule(kIdle)},
    {CMD_ROW(ID_VIEW_SCORE), .label = "Score/Timeline...", .keys = {"Shift+F3"}, .tip = "Score/Timeline"},
    {CMD_ROW(ID_VIEW_MOVIE_OVERVIEW), .label = "Movie Overview...", .keys = {"Alt+F3"}, .tip = "Movie Overview"},
    {CMD_ROW(ID_ACTIONS_SOUNDS_OVERVIEW), .label = "Actions and Sounds Overview...", .keys = {"Ctrl+E"},
     .tip = "Actions and Sounds Overview", .prompt = "Overview of frame and button sound and action event",
     .rule = Rule(kMovieLevel, Need::Movie)},
    {CMD_ROW(ID_VIEW_SHAPE_LIST), .label = "List of Shapes...", .keys = {"F9"}, .tip = "List of Shapes in Frame"},
    {CMD_ROW(ID_VIEW_KEYFRAME_LIST), .label = "List of Key Frames...", .keys = {"Ctrl+K"}, .tip = "List of Key Frames",
     .prompt = "View and edit key frames"},
    {CMD_ROW(ID_VIEW_SCENE_LIST), .label = "List of Scenes...", .keys = {"Shift+F2"}},
    {CMD_ROW(ID_VIEW_SYMBOL_LIBRARY), .label = "Symbol Library...", .keys = {"F11"}},
    {CMD_ROW(ID_NAVIGATION_OVERVIEW), .label = "Navigation Overview...", .rule = Rule(kEditGuard, Need::KeyFrame)},

    // The Shapes menu.
    {CMD_ROW(ID_SELECT_SHAPES), .label = "Select/Move", .tip = "Select/Move Shapes", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SELECT_SHAPES_BASIC), .label = "Select/Move", .tip = "Select/Move Shapes"},
    {CMD_ROW(ID_SCOPE_THIS_FRAME), .label = "This Frame", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SCOPE_ALL_FRAMES), .label = "All Frames", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SCOPE_TO_FIRST), .label = "This Frame to First Frame", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SCOPE_TO_LAST), .label = "This Frame To Last Frame", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SELECT_ALL), .label = "Select All", .keys = {"Ctrl+A"}, .rule = Rule(kNotPlaying, Need::FrameShapes)},
    {CMD_ROW(ID_UNSELECT_ALL), .label = "Unselect All", .keys = {"Ctrl+Shift+A"},
     .rule = Rule(kNotPlaying, Need::Selection)},
    {CMD_ROW(ID_INVERT_SELECTION), .label = "Invert Selection", .keys = {"Ctrl+I"},
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_LAST_SELECTION), .label = "Last Selection", .keys = {"Ctrl+L"},
     .rule = Rule(kEditGuard, Need::LastSelection)},
    {CMD_ROW(ID_SELECT_SAME_COLOR), .label = "Select Same Color", .rule = Rule(kEditGuard, Need::SelectionFlag)},
    {CMD_ROW(ID_HIDE_SHAPES), .label = "Hide Shapes", .keys = {"Ctrl+H"}, .rule = Rule(kCustom)},
    {CMD_ROW(ID_DRAW_RECTANGLE), .label = "Rectangle", .tip = "Draw Rectangle", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_SQUARE), .label = "Square", .tip = "Draw Square", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_ROUNDED_RECT), .label = "Rounded Rectangle", .tip = "Draw Rounded Rectangle", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_ELLIPSE), .label = "Ellipse", .tip = "Draw Ellipse", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_CIRCLE), .label = "Circle with Curves", .tip = "Draw Circle", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_CIRCLE_SEGMENTS), .label = "Circle with Line Segments", .tip = "Draw Circle with Line Segments",
     .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_STAR), .label = "Star", .tip = "Draw Star", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_POLYGON), .label = "Polygon", .tip = "Draw Polygon", .rule = Rule(kIdle)},
    {CMD_ROW(ID_FREEHAND_SHAPE), .label = "Freehand Shape", .tip = "Draw Freehand Shape", .rule = Rule(kIdle)},
    {CMD_ROW(ID_FREEHAND_LINE), .label = "Freehand Line", .tip = "Draw Freehand Line", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_POINT_BY_POINT), .label = "Point by Point", .tip = "Draw Shape Point by Point",
     .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_POINT_BY_POINT_OPEN), .label = "Point by Point, Open Border",
     .tip = "Draw Shape Point by Point, Open Border", .rule = Rule(kIdle)},
    {CMD_ROW(ID_DRAW_LINE), .label = "Line", .tip = "Draw Line Point by Point", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_ADD_TEXT), .label = "Add Text...", .tip = "Add Text", .rule = Rule(kIdle)},
    {CMD_ROW(ID_ADD_DYNAMIC_TEXT), .label = "Add Dynamic Text", .tip = "Dynamic Text",
     .prompt = "Draw a dynamic text box -- click mouse and drag to define shape", .rule = Rule(kIdle)},
    {CMD_ROW(ID_ADD_MEDIA_PLAYER), .label = "Media Player", .tip = "Add Media Player",
     .prompt = "Draw a video/mp3 player -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_SLIDE_SHOW), .label = "Slide Show", .tip = "Add Slide Show",
     .prompt = "Draw a slide show -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_CONTENT_PANE), .label = "Content Pane", .tip = "Add Content Pane",
     .prompt = "Draw a content pane -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_LIST_BOX), .label = "List Box", .tip = "Add List Box",
     .prompt = "Draw a list box -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_COMBO_BOX), .label = "Combo Box", .tip = "Add Combo Box",
     .prompt = "Draw a combo box -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_PUSH_BUTTON), .label = "Push Button", .tip = "Add Push Button",
     .prompt = "Draw a push button -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_CHECK_BOX), .label = "Check Box", .tip = "Add Check Box",
     .prompt = "Draw a check box -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_SLIDER), .label = "Slider", .tip = "Add Slider",
     .prompt = "Draw a slider -- click mouse and drag to define size"},
    {CMD_ROW(ID_ADD_MOVIE_CLIP), .label = "Add Movie Clip", .tip = "New Movie Clip",
     .rule = Rule(kIdle, Need::KeyFrame)},
    {CMD_ROW(ID_CONVERT_TO_MOVIE_CLIP), .label = "Convert to Movie Clip", .tip = "Convert to Movie Clip",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_BUTTON), .label = "Add Button", .tip = "Add Button", .rule = Rule(kEditGuard, Need::KeyFrame)},
    {CMD_ROW(ID_CONVERT_TO_BUTTON), .label = "Convert to Button", .tip = "Convert to Button",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_TO_SYMBOL_LIBRARY), .label = "Add to Symbol Library...", .keys = {"Ctrl+F11"},
     .rule = Rule(kIdle, Need::Document)},
    {CMD_ROW(ID_GROUP), .label = "Group", .keys = {"Ctrl+G"}, .rule = Rule(kEditGuard, Need::TwoSelected)},
    {CMD_ROW(ID_UNGROUP), .label = "Ungroup", .keys = {"Ctrl+Shift+G"}, .rule = Rule(kEditGuard, Need::SelectedGroup)},
    {CMD_ROW(ID_ADD_TO_GROUP), .label = "Add to Group", .keys = {"Ctrl+Alt+G"},
     .rule = Rule(kEditGuard, Need::TwoSelected)},
    {CMD_ROW(ID_BRING_TO_FRONT), .label = "Bring to Front", .keys = {"Ctrl+Shift+Up"},
     .rule = Rule(kDepth, Need::RaiseSelection)},
    {CMD_ROW(ID_BRING_FORWARD), .label = "Bring Forward", .keys = {"Ctrl+Up"},
     .rule = Rule(kDepth, Need::RaiseOneStep)},
    {CMD_ROW(ID_BRING_FORWARD_SELECTION), .label = "Bring Forward Selection...", .keys = {"Alt+Up"},
     .rule = Rule(kDepth, Need::RaiseSelection)},
    {CMD_ROW(ID_SEND_BACKWARD), .label = "Send Backward", .keys = {"Ctrl+Down"},
     .rule = Rule(kDepth, Need::LowerOneStep)},
    {CMD_ROW(ID_SEND_BACKWARD_SELECTION), .label = "Send Backward Selection...", .keys = {"Alt+Down"},
     .rule = Rule(kDepth, Need::LowerSelection)},
    {CMD_ROW(ID_SEND_TO_BACK), .label = "Send to Back", .keys = {"Ctrl+Shift+Down"},
     .rule = Rule(kDepth, Need::LowerSelection)},
    {CMD_ROW(ID_ALIGN_LEFT), .label = "Left", .keys = {"Ctrl+Shift+L"}, .rule = Rule(kNotPlaying, Need::AlignTarget)},
    {CMD_ROW(ID_ALIGN_RIGHT), .label = "Right", .keys = {"Ctrl+Shift+R"}, .rule = Rule(kNotPlaying, Need::AlignTarget)},
    {CMD_ROW(ID_ALIGN_TOP), .label = "Top", .keys = {"Ctrl+Shift+T"}, .rule = Rule(kNotPlaying, Need::AlignTarget)},
    {CMD_ROW(ID_ALIGN_BOTTOM), .label = "Bottom", .keys = {"Ctrl+Shift+B"},
     .rule = Rule(kNotPlaying, Need::AlignTarget)},
    {CMD_ROW(ID_ALIGN_HORIZ_CENTER), .label = "Horizontal Center", .keys = {"Ctrl+Shift+H"},
     .rule = Rule(kNotPlaying, Need::AlignTarget)},
    {CMD_ROW(ID_ALIGN_VERT_CENTER), .label = "Vertical Center", .keys = {"Ctrl+Shift+V"},
     .rule = Rule(kNotPlaying, Need::AlignTarget)},
    {CMD_ROW(ID_SPACE_EVENLY_HORIZ), .label = "Horizontally", .rule = Rule(kNotPlaying, Need::SpaceTarget)},
    {CMD_ROW(ID_SPACE_EVENLY_VERT), .label = "Vertically", .rule = Rule(kNotPlaying, Need::SpaceTarget)},
    {CMD_ROW(ID_MORPH_SOURCE), .label = "Morph Source...", .rule = Rule(kEditGuard, Need::SoleSelection)},

    // The Points menu.
    {CMD_ROW(ID_SELECT_POINTS), .label = "This Frame", .tip = "Select/Move Points - This Frame",
     .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SELECT_POINTS_ALL), .label = "All Frames", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SELECT_POINTS_TO_FIRST), .label = "This Frame to First Frame", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SELECT_POINTS_TO_LAST), .label = "This Frame to Last Frame", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_HIDE_SELECTION), .label = "Hide Selection", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_ADD_POINT), .label = "Add", .keys = {"F5"}, .tip = "Add Point", .rule = Rule(kNotPlaying)},
    // Deleting points asks only for a still movie, also while bones are being made.
    {CMD_ROW(ID_DELETE_POINT), .label = "Delete", .keys = {"F6"}, .tip = "Delete Point",
     .rule = Rule(kNotPlaying, Need::Movie)},
    {CMD_ROW(ID_MOVE_POINT), .keys = {"F7"}, .tip = "Move Point", .rule = Rule(kNotPlaying, Need::FrameShapes)},
    {CMD_ROW(ID_APPEND_TO_LINE), .label = "Append to Line", .rule = Rule(kCustom)},
    {CMD_ROW(ID_GET_POSITION), .label = "Get Position...", .rule = Rule(kNotPlaying, Need::Points)},
    {CMD_ROW(ID_SET_POSITION), .label = "Set Position...", .rule = Rule(kNotPlaying, Need::Points)},
    {CMD_ROW(ID_SELECTION_AREA_SMALL), .label = "Small"},
    {CMD_ROW(ID_SELECTION_AREA_MEDIUM), .label = "Medium"},
    {CMD_ROW(ID_SELECTION_AREA_BIG), .label = "Big"},
    {CMD_ROW(ID_SEL_POINTS_DEFAULT), .label = "Default", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SEL_POINTS_LIGHT), .label = "Light", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SEL_POINTS_DARK), .label = "Dark", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_UNSEL_POINTS_DEFAULT), .label = "Default", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_UNSEL_POINTS_CUSTOM), .label = "Custom...", .rule = Rule(kNotPlaying)},

    // The Effects menu.
    {CMD_ROW(ID_EFFECT_MOTION_SCRIPT), .label = "Motion Script...", .tip = "Motion Script",
     .prompt = "Add, modify, remove motion script effect", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_EFFECT_FADE_SIZE), .label = "Fade/Size...", .tip = "Fade/Size",
     .prompt = "Add, modify, remove fade/size effects for selected shape", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_EFFECT_SPIN_ROTATE), .label = "Spin/Rotate...", .tip = "Spin/Rotate",
     .prompt = "Add, modify, remove spin/rotate effects for selected shape", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_EFFECT_3D), .label = "3D...", .tip = "3D", .prompt = "Add, modify, remove 3D effect for selected shape",
     .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_EFFECT_FILTERS), .label = "Filters...", .tip = "Filters",
     .prompt = "Flash 8 filters that can applied to movie clips", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_EFFECT_BLEND_MODE), .label = "Blend Mode...", .tip = "Blend Mode", .prompt = "Blend mode ",
     .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_EFFECT_DROP_SHADOW), .label = "Drop Shadow...", .tip = "Add Drop Shadow",
     .prompt = "Add a drop shadow for selected shapes", .rule = Rule(kEditGuard)},

    // The Transforms menu.
    {CMD_ROW(ID_RESIZE_SCALE), .label = "Resize/Scale", .keys = {"Ctrl+Alt+S"}, .tip = "Resize/Scale"},
    {CMD_ROW(ID_ROTATE), .label = "Rotate", .keys = {"Ctrl+Alt+R"}, .tip = "Rotate"},
    {CMD_ROW(ID_SLANT), .label = "Slant", .keys = {"Ctrl+Alt+T"}, .tip = "Slant"},
    {CMD_ROW(ID_SQUISH), .label = "Squish", .keys = {"Ctrl+Alt+Q"}, .tip = "Squish"},
    {CMD_ROW(ID_PERSPECTIVE), .label = "Perspective", .keys = {"Ctrl+Alt+P"}, .tip = "Perspective"},
    {CMD_ROW(ID_FLIP_HORIZONTALLY), .label = "Flip Horizontally", .keys = {"Ctrl+Alt+H"}, .tip = "Flip Horizontally",
     .rule = Rule(kNotPlaying, Need::TurnTarget)},
    {CMD_ROW(ID_FLIP_VERTICALLY), .label = "Flip Vertically", .keys = {"Ctrl+Alt+V"}, .tip = "Flip Vertically",
     .rule = Rule(kNotPlaying, Need::TurnTarget)},
    {CMD_ROW(ID_ROTATE_LEFT_90), .label = "Rotate Left 90\xC2\xB0", .rule = Rule(kNotPlaying, Need::TurnTarget)},
    {CMD_ROW(ID_ROTATE_RIGHT_90), .label = "Rotate Right 90\xC2\xB0", .rule = Rule(kNotPlaying, Need::TurnTarget)},
    {CMD_ROW(ID_CENTER_ON_STAGE), .label = "Center", .keys = {"Ctrl+Alt+C"},
     .rule = Rule(kEditGuard, Need::ShapeSelected)},
    {CMD_ROW(ID_RESET_ROTATE_CENTER), .label = "Reset Rotate Center",
     .rule = Rule(kNotPlaying, Need::SelectionOrPoints)},
    {CMD_ROW(ID_NUMERIC), .label = "Numeric...", .keys = {"Ctrl+Alt+N"},
     .rule = Rule(kNotPlaying, Need::SelectionOrPoints)},
    {CMD_ROW(ID_SCALE_TRANSLATE_MOVIE), .label = "Scale/Translate Movie...", .rule = Rule(kEditGuard, Need::MainMovie)},
    {CMD_ROW(ID_SCALE_TRANSLATE_SHAPES), .label = "Scale/Translate Selected Shapes...",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_BREAK_INTO_CHARACTERS), .label = "Break into Text Characters",
     .rule = Rule(kEditGuard, Need::SelectedTexts)},
    {CMD_ROW(ID_CONVERT_TEXT_TO_SHAPE), .label = "Convert to a Shape with Points",
     .rule = Rule(kEditGuard, Need::SelectedTexts)},
    {CMD_ROW(ID_ROTATE_IMAGE), .label = "Rotate Image Fill", .rule = Rule(kNotPlaying, Need::OneImageFill)},
    {CMD_ROW(ID_SHIFT_IMAGE), .label = "Shift Image Fill", .rule = Rule(kNotPlaying, Need::OneImageFill)},
    {CMD_ROW(ID_SCALE_IMAGE), .label = "Scale Image Fill", .rule = Rule(kIdle, Need::OneImageFill)},
    {CMD_ROW(ID_ROTATE_GRADIENT), .label = "Rotate/Shift Gradient Fill",
     .rule = Rule(kNotPlaying, Need::OneGradientFill)},
    {CMD_ROW(ID_SCALE_GRADIENT), .label = "Scale Gradient Fill", .rule = Rule(kIdle, Need::OneGradientFill)},

    // The Frames menu.
    {CMD_ROW(ID_ADD_COPY), .label = "Add Copy of Frame", .rule = Rule(kEditGuard, Need::Movie)},
    {CMD_ROW(ID_ADD_COPY_TO_END), .label = "Add Copy of Frame to End", .keys = {"Ctrl+End"},
     .rule = Rule(kEditGuard, Need::Movie)},
    {CMD_ROW(ID_ADD_BLANK), .label = "Add Blank Frame", .keys = {"Ctrl+B"}, .rule = Rule(kEditGuard, Need::Movie)},
    {CMD_ROW(ID_ADD_BLANK_TO_END), .label = "Add Blank Frame to End", .rule = Rule(kEditGuard, Need::Movie)},
    {CMD_ROW(ID_DELETE_FRAME), .label = "Delete Frame", .tip = "Delete Frame",
     .rule = Rule(kEditGuard, Need::SeveralTopFrames)},
    {CMD_ROW(ID_COPY_FRAMES), .label = "Copy Frames", .tip = "Copy Frames", .prompt = "Copy frames",
     .rule = Rule(kEditGuard, Need::UngroupedMarks)},
    {CMD_ROW(ID_CUT_FRAMES), .label = "Cut Frames", .tip = "Cut Frames", .prompt = "Cut frames",
     .rule = Rule(kEditGuard, Need::CuttableMarks)},
    {CMD_ROW(ID_PASTE_FRAMES), .label = "Paste Frames", .tip = "Paste Frames", .prompt = "Paste frames",
     .rule = Rule(kEditGuard, Need::ClipboardFrames)},
    {CMD_ROW(ID_REVERSE_FRAMES), .label = "Reverse Frames", .tip = "Reverse Frames", .prompt = "Reverse frames",
     .rule = Rule(kEditGuard, Need::TwoMarks)},
    {CMD_ROW(ID_NEXT_KEY_FRAME), .label = "Next Frame", .keys = {"PgDown"},
     .rule = Rule(kEditGuard, Need::NextKeyFrame)},
    {CMD_ROW(ID_PREVIOUS_KEY_FRAME), .label = "Previous Frame", .keys = {"PgUp"},
     .rule = Rule(kEditGuard, Need::PreviousKeyFrame)},
    {CMD_ROW(ID_DEFAULT_TWEENS), .label = "Default Tweens...", .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_ADD_BLANK_FRAMES), .label = "Add Blank Frames...", .rule = Rule(kMovieLevel, Need::Movie)},
    {CMD_ROW(ID_DUPLICATE_LAST_FRAME), .label = "Duplicate Last Frame...", .rule = Rule(kMovieLevel, Need::Movie)},
    {CMD_ROW(ID_FRAME_ACTIONS), .label = "Edit Actions/Sounds...", .keys = {"F8"},
     .rule = Rule(kEditGuard, Need::KeyFrame)},
    {CMD_ROW(ID_FRAME_ACTION_SCRIPT), .label = "Edit Action Script...",
     .prompt = "Edit or create new frame action script", .rule = Rule(kEditGuard, Need::KeyFrame)},
    {CMD_ROW(ID_EDIT_CLIP_FRAMES), .label = "Edit Movie Clip Frames", .keys = {"Ctrl+F"},
     .rule = Rule(kIdle, Need::OneSelectedClip)},
    {CMD_ROW(ID_ADD_SCENE), .label = "Add Scene...", .rule = Rule(kNoBones, Need::SceneMode)},
    {CMD_ROW(ID_DELETE_SCENE), .label = "Delete Scene", .tip = "Delete Scene", .prompt = "Delete current scene",
     .rule = Rule(kNoBones, Need::SceneMode)},
    {CMD_ROW(ID_RENAME_SCENE), .label = "Rename Scene...", .rule = Rule(kNoBones, Need::SceneMode)},
    {CMD_ROW(ID_CHANGE_SCENE), .label = "Change Scene...", .rule = Rule(kNoBones, Need::SceneMode)},

    // The Movie menu.
    {CMD_ROW(ID_MOVIE_SIZE), .label = "Movie Width/Height...", .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_MOVIE_SPEED), .label = "Movie Speed...", .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_BACKGROUND_COLOUR_WINDOW), .label = "Background Color...",
     .rule = Rule(kColourIdle, Need::OwnMainMovie)},
    {CMD_ROW(ID_BACKGROUND_IMAGE), .label = "Background Image...", .rule = Rule(kIdle, Need::OwnMainMovie)},
    {CMD_ROW(ID_MOVIE_PRELOADER), .label = "Preloader...", .rule = Rule(kNoBones, Need::MainMovie)},
    {CMD_ROW(ID_MOVIE_DEPENDENCIES), .label = "Movie Dependencies...", .keys = {"Ctrl+D"},
     .rule = Rule(kIdle, Need::OwnMainMovie)},
    {CMD_ROW(ID_SWF_FILE_STATISTICS), .label = "SWF File Statistics...", .rule = Rule(kIdle, Need::OwnMainMovie)},

    // The Play menu.
    {CMD_ROW(ID_PLAY_IN_WEB_BROWSER), .label = "Play in Web Browser", .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_PLAY_PORTION), .label = "Play Portion of Movie...", .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_PLAY_IN_PLAYER), .label = "Play in Stand-Alone Player", .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_SET_PLAY_DIRECTORY), .label = "Set Play Directory...", .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_PLAY_ONCE), .label = "Play Once", .prompt = "Play once"},
    {CMD_ROW(ID_PLAY_LOOP), .label = "Play in Internal Player", .keys = {"Ctrl+Enter"},
     .prompt = "Play in internal player in a loop"},
    {CMD_ROW(ID_STOP_PLAY), .label = "Stop Play", .tip = "Stop Play", .prompt = "Stop play"},
    {CMD_ROW(ID_FASTEST_SPEED), .label = "Fastest Speed", .prompt = "Fastest speed"},
    {CMD_ROW(ID_SINGLE_STEP), .label = "Single Step", .prompt = "Play in internal player showing each tween frame"},
    {CMD_ROW(ID_STEP_FORWARD), .label = "Step Forward", .keys = {">"}, .tip = "Step Forward",
     .rule = Rule(kAlways, Need::StepAhead)},
    {CMD_ROW(ID_STEP_BACKWARD), .label = "Step Backward", .keys = {"<"}, .tip = "Step Backward",
     .rule = Rule(kAlways, Need::StepBack)},

    // The Options menu.
    {CMD_ROW(ID_ZOOM_IN_ON_CLICK), .label = "Zoom In on Click", .keys = {"F2"}, .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_ZOOM_OUT_ON_CLICK), .label = "Zoom Out on Click", .keys = {"F3"},
     .rule = Rule(kNotPlaying, Need::ZoomOutRoom)},
    {CMD_ROW(ID_ZOOM_DRAGGED_RECT), .label = "Zoom Dragged Rectangle", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_ZOOM_NONE), .label = "No Zoom", .keys = {"F4"}, .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_PAN), .label = "Pan", .tip = "Pan the View", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_NO_PAN), .label = "No Pan", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_NO_GRID), .label = "No Grid"},
    {CMD_ROW(ID_GRID_6), .label = "6 Pixel Grid"},
    {CMD_ROW(ID_GRID_10), .label = "10 Pixel Grid"},
    {CMD_ROW(ID_GRID_12), .label = "12 Pixel Grid"},
    {CMD_ROW(ID_GRID_18), .label = "18 Pixel Grid"},
    {CMD_ROW(ID_GRID_24), .label = "24 Pixel Grid"},
    {CMD_ROW(ID_SNAP_TO_GRID), .label = "Snap to Grid", .rule = Rule(kNotPlaying, Need::Grid)},
    {CMD_ROW(ID_SHOW_ALL_MASKING), .label = "Show All Masking", .keys = {"Ctrl+M"}, .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_VIEW_ASSOCIATED_JOINTS), .label = "View Associated Joints", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_ANTIALIASED), .label = "Antialiased Rendering"},
    {CMD_ROW(ID_WIRE_FRAME), .label = "Wire Frame Rendering", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_ONION_SKINNING), .label = "Onion Skinning...", .rule = Rule(kMovieLevel, Need::Movie)},
    {CMD_ROW(ID_VIEW_PARENT_MOVIE), .label = "View Parent Movie", .tip = "View Parent Movie",
     .rule = Rule(kNotPlaying, Need::ChildMovie)},
    {CMD_ROW(ID_REPOSITION_STAGE), .label = "Reposition Movie Frame...", .rule = Rule(kEditGuard, Need::MainMovie)},

    // The Help menu.
    {CMD_ROW(ID_HELP_TOPICS), .label = "&Help Topics", .keys = {"F1"}, .tip = "Help", .rule = Rule(kAlways)},
    {CMD_ROW(ID_HELP_INTERACTIVE_TUTORIAL), .label = "Interactive Tutorial...", .rule = Rule(kCustom)},
    {CMD_ROW(ID_TASK_ASSISTANT), .label = "Simple Task Assistant...", .keys = {"Ctrl+Q"},
     .rule = Rule(kIdle, Need::Document)},
    {CMD_ROW(ID_HELP_TIP_OF_THE_DAY), .label = "Tip of the Day...", .rule = Rule(kAlways)},
    {CMD_ROW(ID_HELP_FAQ), .label = "FAQ...", .rule = Rule(kAlways)},
    {CMD_ROW(ID_HELP_TUTORIALS), .label = "Tutorials...", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_HELP_EXAMPLES), .label = "Examples...", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_HELP_WEBSITE), .label = "Glimmerstride Website...", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_HELP_EMAIL_US), .label = "Email Us...", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_HELP_SUPPORT_FORUM), .label = "Support Forum..."},
    {CMD_ROW(ID_HELP_TRADEWELL), .label = "Tradewell...", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_APP_ABOUT), .label = "About Glimmerstride...", .rule = Rule(kAlways)},

    // Commands no main menu carries: the pop-ups', bars', palettes' and keys', and those windows post.
    {CMD_ROW(ID_NUDGE_UP), .keys = {"Shift+Up"}},
    {CMD_ROW(ID_NUDGE_DOWN), .keys = {"Shift+Down"}},
    {CMD_ROW(ID_NUDGE_RIGHT), .keys = {"Shift+Right"}},
    {CMD_ROW(ID_NUDGE_LEFT), .keys = {"Shift+Left"}},
    {CMD_ROW(ID_ESC_STOP), .keys = {"Esc"}, .prompt = "Esc stop"},
    {CMD_ROW(ID_SELECT_SHAPES_ALL), .tip = "Select/Move Shapes  -  All Frames", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SELECT_SHAPES_TO_FIRST), .tip = "Select/Move Shapes  -  This Frame to First Frame",
     .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SELECT_SHAPES_TO_LAST), .tip = "Select/Move Shapes  -  This Frame to Last Frame",
     .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SHARE_JOINTS), .tip = "Share Joints between Bones", .rule = Rule(kNotPlaying, Need::TwoShapes)},
    {CMD_ROW(ID_UNJOIN_JOINTS), .tip = "Unjoin Shared Joints", .rule = Rule(kNotPlaying, Need::SharedJoints)},
    {CMD_ROW(ID_HUMAN_SKELETON), .tip = "Add Basic Human Skeleton", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_IMPORT_SWF), .tip = "Import SWF Movie", .prompt = "Import SWF movie",
     .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_IMPORT_SWF_OBJECT), .tip = "Import SWF as an Object",
     .prompt = "Import Flash Movie (swf) as an object that can be positioned and sized",
     .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_IMPORT_SWF_SHAPES), .tip = "Insert Flash Movie as Shapes", .prompt = "Import Flash movie as shapes",
     .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_IMPORT_FLV), .tip = "Import FLV Movie", .prompt = "Import FLV movie",
     .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_INSERT_POINT), .tip = "Insert Point", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_ADD_CURVE), .tip = "Add Curve", .rule = Rule(kIdle)},
    {CMD_ROW(ID_CONVERT_TO_KEY_FRAME), .tip = "Convert to Key", .prompt = "Convert current tween frame to a key frame",
     .rule = Rule(kAlways, Need::TweenFrame)},
    {CMD_ROW(ID_EXPORT_FOR_WEB), .tip = "Export for Web as SWF, HTML, or Image Files"},
    {CMD_ROW(ID_STORY_BOARD), .tip = "Story Board", .prompt = "Show story board",
     .rule = Rule(kNoBones, Need::OwnMovie)},
    {CMD_ROW(ID_ZOOM_MENU), .tip = "Zoom", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_FIRST_KEY_FRAME), .tip = "First Key Frame", .rule = Rule(kEditGuard, Need::EarlierTopFrame)},
    {CMD_ROW(ID_LAST_KEY_FRAME), .tip = "Last Key Frame", .rule = Rule(kEditGuard, Need::LaterTopFrame)},
    {CMD_ROW(ID_PLAY_MOVIE), .tip = "Play movie in web browser, stand-alone or internal player"},
    {CMD_ROW(ID_ADD_FRAME), .tip = "Add key frame here or at the end of the movie"},
    {CMD_ROW(ID_FRAME_DURATION), .tip = "Frame Duration (Tweens or Sec)",
     .prompt = "Set interval between this key frame and the next in seconds or tween frames",
     .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_SELECT_SCENE), .tip = "Select Scene", .prompt = "Change current scene to a different scene",
     .rule = Rule(kMovieLevel, Need::Scenes)},
    {CMD_ROW(ID_EXIT_CLIP), .tip = "Go To", .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_BUTTON_STATE_UP), .tip = "Button's appearance when mouse pointer is not over button",
     .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_BUTTON_STATE_OVER), .tip = "Button's appearance when mouse pointer is over button",
     .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_BUTTON_STATE_DOWN), .tip = "Button's appearance as button is clicked",
     .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_CREATE_BONES), .tip = "Create bones", .prompt = "Create bones", .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_ORIENT_BONES), .tip = "Identify rotation joint of each bone",
     .prompt = "Identify rotation joint of each bone", .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_LEVEL_BASIC), .tip = "Basic Skill Level"},
    {CMD_ROW(ID_LEVEL_ADVANCED), .tip = "Advanced Skill Level"},
    {CMD_ROW(ID_FILL_SELECTED_SHAPES), .tip = "Fill Selected Shapes", .rule = Rule(kIdle)},
    {CMD_ROW(ID_LINE_COLOUR), .tip = "Line Color", .rule = Rule(kColourIdle)},
    {CMD_ROW(ID_OBJECT_DEPTH), .tip = "Object Depth", .rule = Rule(kNotPlaying)},
    // Deleting joints asks the same.
    {CMD_ROW(ID_DELETE_JOINT), .tip = "Delete Joint", .rule = Rule(kNotPlaying, Need::Movie)},
    {CMD_ROW(ID_ADD_JOINT), .tip = "Add Joint", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_DRAW_BONES), .tip = "Draw Bones", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_EDIT_POINTS), .tip = "Edit Points", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_FILLED_SHAPE), .tip = "Filled Shape",
     .prompt = "Shape is filled with either a color or a bitmap if checked"},
    {CMD_ROW(ID_TRANSPARENT_FILL), .tip = "Transparent Fill", .prompt = "Transparent fill"},
    {CMD_ROW(ID_NO_BORDER), .tip = "No Border", .prompt = "Shape has no border if checked"},
    {CMD_ROW(ID_SPACE_EVENLY_BOTH), .tip = "Both", .rule = Rule(kNotPlaying, Need::SpaceTarget)},
    {CMD_ROW(ID_IMPORT_SOUND_TIP), .tip = "Import Sound", .rule = Rule(kAlways)},
    {CMD_ROW(ID_SCALE_TRANSLATE_FRAMES), .tip = "Scale/Translate Selected Frames",
     .prompt = "Scale/translate selected Frames", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_BORDER_THICKNESS), .tip = "Border Thickness", .prompt = "Border thickness"},
    {CMD_ROW(ID_BUTTON_ACTIONS), .tip = "Button Actions", .prompt = "Assign actions to button",
     .rule = Rule(kEditGuard, Need::SelectedButtons)},
    {CMD_ROW(ID_BUTTON_TOGGLE), .tip = "Button", .prompt = "Is a button if checked", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_ZOOM_TIP), .tip = "Zoom", .prompt = "Zoom", .rule = Rule(kAlways)},
    {CMD_ROW(ID_SHIFT_ON_TIMELINE), .tip = "Shift on Timeline",
     .prompt = "Move shape backwards or forwards in time along the time-line",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_LINE_WIDTH_1), .tip = "1 Pixel Line Thickness", .prompt = "1 pixel line thickness if checked"},
    {CMD_ROW(ID_LINE_WIDTH_2), .tip = "2 Pixel Line Thickness", .prompt = "2 pixel line thickness if checked"},
    {CMD_ROW(ID_BORDER_WIDTH_5), .tip = "5 Pixel Border", .prompt = "5 pixel border"},
    {CMD_ROW(ID_BORDER_WIDTH_6), .tip = "6 Pixel Border", .prompt = "6 pixel border"},
    {CMD_ROW(ID_BORDER_WIDTH_7), .tip = "7 Pixel Border", .prompt = "7 pixel border"},
    {CMD_ROW(ID_BORDER_WIDTH_8), .tip = "8 Pixel Border", .prompt = "8 pixel border"},
    {CMD_ROW(ID_SET_CLOSED), .tip = "Last Segment Closed",
     .prompt = "Last segment of the shape boundary is closed if checked", .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_ADD_TO_PAGE_REWRITE), .tip = "Add Flash Movie to Web Page",
     .prompt = "Add Flash movie to an existing web page", .rule = Rule(kPreviewIdle, Need::MainMovie)},
    // The copy-and-paste page works on nested movies too.
    {CMD_ROW(ID_ADD_TO_PAGE_COPY_PASTE), .tip = "Copy and Paste to HTML",
     .prompt = "An alternative method is to copy and paste this code to your HTML",
     .rule = Rule(kPreview, Need::Document)},
    {CMD_ROW(ID_EXPORT_TEMPLATE), .tip = "Save as Generator Template", .prompt = "Export generator template swt file",
     .rule = Rule(kPreview, Need::MainMovie)},
    {CMD_ROW(ID_PASTE_FRAMES_TO_FILE), .tip = "Paste to File", .prompt = "Save cut or copies frames to a file",
     .rule = Rule(kAlways, Need::Movie)},
    {CMD_ROW(ID_APPLY_MOTION_SCRIPT), .prompt = "Apply motion script to text", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_MODIFY_MOTION_SCRIPT), .prompt = "Modify motion script", .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_REMOVE_MOTION_SCRIPT), .prompt = "Remove motion script", .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_FADE_IN), .prompt = "Add initial fade in for selected shapes",
     .rule = Rule(kEditGuard, Need::CannedTarget)},
    {CMD_ROW(ID_MODIFY_FADE_IN), .prompt = "Modify initial fade in for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_REMOVE_FADE_IN), .prompt = "Remove initial fade in for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_FADE_OUT), .prompt = "Add final fade out for selected shapes",
     .rule = Rule(kEditGuard, Need::CannedTarget)},
    {CMD_ROW(ID_MODIFY_FADE_OUT), .prompt = "Modify final fade out for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_REMOVE_FADE_OUT), .prompt = "Remove final fade out for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_GROW), .prompt = "Add initial grow from nothing effect for selected shapes",
     .rule = Rule(kEditGuard, Need::GrowEligible)},
    {CMD_ROW(ID_MODIFY_GROW), .prompt = "Modify initial grow from nothing for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_REMOVE_GROW), .prompt = "Remove initial grow for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_SHRINK), .prompt = "Add final shrink to nothing for selected shapes",
     .rule = Rule(kEditGuard, Need::ShrinkEligible)},
    {CMD_ROW(ID_MODIFY_SHRINK), .prompt = "Modify final shrink to nothing for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_REMOVE_SHRINK), .prompt = "Remove final shrink for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_ZOOM_IN), .prompt = "Add zoom from large size to normal effect for selected shapes",
     .rule = Rule(kEditGuard, Need::GrowEligible)},
    {CMD_ROW(ID_MODIFY_ZOOM_IN), .prompt = "Modify initial zoom in for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_ZOOM_OUT), .prompt = "Add zoom from normal size to large size effect for selected shapes",
     .rule = Rule(kEditGuard, Need::ShrinkEligible)},
    {CMD_ROW(ID_REMOVE_ZOOM_OUT), .prompt = "Remove final zoom out for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_SPIN), .prompt = "Add spin", .rule = Rule(kEditGuard, Need::CannedTarget)},
    {CMD_ROW(ID_MODIFY_SPIN), .prompt = "Modify spin", .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_REMOVE_SPIN), .prompt = "Remove spin", .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_ADD_ROTATE), .prompt = "Add rotate", .rule = Rule(kEditGuard, Need::CannedTarget)},
    {CMD_ROW(ID_MODIFY_ROTATE), .prompt = "Modify rotate", .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_REMOVE_ROTATE), .prompt = "Remove rotate", .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_MODIFY_DROP_SHADOW), .prompt = "Modify drop shadow for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_REMOVE_DROP_SHADOW), .prompt = "Remove drop shadow for selected shapes",
     .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_AUTO_TRACE_IMAGE), .prompt = "Auto trace image", .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_EDIT_BUTTON_STATES), .label = "Edit Button States...", .rule = Rule(kEditGuard, Need::Document)},
    {CMD_ROW(ID_BUTTON_ACTIONS_SOUNDS), .label = "Edit Button Actions/Sounds...",
     .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_RENAME_SHAPE), .label = "Rename Shape...", .rule = Rule(kAlways, Need::NoneOrOneSelected)},
    {CMD_ROW(ID_EDIT_TEXT), .label = "Edit Text...", .rule = Rule(kNotPlaying, Need::SelectedTexts)},
    {CMD_ROW(ID_CLOSE_NUMERIC), .rule = Rule(kAlways)},
    {CMD_ROW(ID_CLOSE_COLOUR_WINDOW), .rule = Rule(kAlways)},
    {CMD_ROW(ID_CLOSE_TUTORIAL), .rule = Rule(kAlways)},
    {CMD_ROW(ID_CLOSE_PROPERTIES), .rule = Rule(kAlways)},
    {CMD_ROW(ID_CLOSE_POPUP), .rule = Rule(kAlways)},
    {CMD_ROW(ID_ZOOM_BOX), .rule = Rule(kAlways)},
    {CMD_ROW(ID_EXIT_BUTTON_STATES), .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_BACK_TO_BODY), .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_IMPORT_FLV_FILE), .rule = Rule(kAlways, Need::Document)},
    {CMD_ROW(ID_EDIT_MOTION_PATH), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_SET_BUTTON_FLAG), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_CLEAR_BUTTON_FLAG), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_IS_SYMBOL_YES), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_IS_SYMBOL_NO), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_HAS_BONES_YES), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_HAS_BONES_NO), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_EASE_IN_OUT), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_EMBED_CHARACTERS), .rule = Rule(kNotPlaying, Need::Document)},
    {CMD_ROW(ID_SELECT_WHICH_SHAPE), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_COMPONENT_SCRIPT), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_POSITION_SIZE), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_TEXT_VARIABLE_NAME), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_PLAYER_COLORS), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_PLAYER_PLAYLIST), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_PLAYER_SKIN), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_SCROLL_BAR_DETAILS), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_EDIT_CONTENT), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_SLIDE_SHOW_CONTENT), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_LIST_BOX_ITEMS), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_SLIDER_SETTINGS), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_BEVEL_SETTINGS), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_SWF_PARAMETERS), .rule = Rule(kNotPlaying, Need::KeyFrame)},
    {CMD_ROW(ID_MARK_MOVING), .rule = Rule(kNotPlaying, Need::Selection)},
    {CMD_ROW(ID_LABEL_FONT), .rule = Rule(kNotPlaying, Need::Selection)},
    {CMD_ROW(ID_LIST_FONT), .rule = Rule(kNotPlaying, Need::Selection)},
    {CMD_ROW(ID_CAPTION_FONT), .rule = Rule(kNotPlaying, Need::Selection)},
    {CMD_ROW(ID_CENTERED_TEXT), .rule = Rule(kIdle)},
    {CMD_ROW(ID_EDIT_CLIP), .rule = Rule(kIdle, Need::Document)},
    {CMD_ROW(ID_DROP_SHADOW_ROW), .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_NAV_BAR_TOP), .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_NAV_BAR_BOTTOM), .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_BUTTON_DOCUMENTATION), .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_CLIP_ACTIONS), .rule = Rule(kEditGuard, Need::SelectedClips)},
    {CMD_ROW(ID_REMOVE_ZOOM_IN), .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_MODIFY_ZOOM_OUT), .rule = Rule(kEditGuard, Need::Selection)},
    {CMD_ROW(ID_FORCE_THIS_FRAME), .rule = Rule(kAlways)},
    {CMD_ROW(ID_PICK_COLOUR), .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_PICK_GRADIENT), .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SELECT_JOINTS), .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SELECT_POINT_TOOL), .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SELECT_JOINT_TOOL), .rule = Rule(kNotPlaying)},
    {CMD_ROW(ID_SELECT_JOINTS_ALL), .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SELECT_JOINTS_TO_FIRST), .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_SELECT_JOINTS_TO_LAST), .rule = Rule(kEditGuard)},
    {CMD_ROW(ID_FRAMES_RENUMBERED), .rule = Rule(kEditGuard, Need::Movie)},
    {CMD_ROW(ID_LOCK_SHAPES), .rule = Rule(kNotPlaying, Need::SelectionFlag)},
    {CMD_ROW(ID_LOCK_ALL_SHAPES), .rule = Rule(kAlways, Need::FrameShapes)},
    {CMD_ROW(ID_BUTTON_SOUND), .rule = Rule(kNotPlaying, Need::SelectedSymbols)},
    {CMD_ROW(ID_CLIP_PARAMETERS), .rule = Rule(kEditGuard, Need::SelectedSymbols)},
    {CMD_ROW(ID_FIELD_FONT), .rule = Rule(kNotPlaying, Need::SelectedFields)},
    {CMD_ROW(ID_MOVE_FRAMES_EARLIER), .rule = Rule(kAlways, Need::SceneStartFree)},
    {CMD_ROW(ID_MOVE_FRAMES_LATER), .rule = Rule(kAlways, Need::SceneEndFree)},
    {CMD_ROW(ID_LINE_STYLE), .rule = Rule(kIdle, Need::ShapeSelected)},
};

#undef CMD_ROW

// The rows by id, sorted once when the program is built: a look-up is one binary search.
constexpr auto kRowById = [] {
    std::array<std::uint16_t, std::size(kCommandRows)> index{};
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = static_cast<std::uint16_t>(i);
    std::sort(index.begin(), index.end(),
              [](std::uint16_t a, std::uint16_t b) { return kCommandRows[a].id < kCommandRows[b].id; });
    return index;
}();

constexpr const CommandRow* FindRow(int id) {
    const auto it = std::lower_bound(kRowById.begin(), kRowById.end(), id,
                                     [](std::uint16_t row, int value) { return kCommandRows[row].id < value; });
    return it != kRowById.end() && kCommandRows[*it].id == id ? &kCommandRows[*it] : nullptr;
}

// Each command has one row, and each row an id and its name.
constexpr bool OneRowPerCommand() {
    for (std::size_t i = 0; i < kRowById.size(); ++i) {
        const CommandRow& row = kCommandRows[kRowById[i]];
        if (row.id <= 0 || !*row.name) return false;
        if (i > 0 && kCommandRows[kRowById[i - 1]].id == row.id) return false;
    }
    return true;
}
static_assert(OneRowPerCommand());

constexpr unsigned A = kInAdvanced;
constexpr unsigned B = kInBasic;
constexpr unsigned AB = kInBoth;

// An item of the main menus: the menus that carry it, its pop-up's path ("&Shapes/Align", a
// backslash before "/" keeping it in a name) and its command (none: a separator). Where a menu
// words the item differently from the command's row, or shows other keys after it, it says so.
struct MenuItem {
    unsigned menus;
    const char* popup;
    int id = 0;
    const char* label = nullptr;
    const char* keys = nullptr;
};
constexpr const char* kRowLabel = nullptr;  // the row's label
constexpr const char* kNoKeys = "";         // no key text after the item

// Both menus in one list, in menu order; an item only one menu carries says so, and so do the
// items the basic menu words differently.
constexpr MenuItem kMenuItems[] = {
    {AB, "&File", ID_FILE_NEW},
    {AB, "&File", ID_FILE_OPEN},
    {AB, "&File", ID_FILE_SAVE},
    {AB, "&File", ID_FILE_SAVE_AS},
    {AB, "&File"},
    {B, "&File", ID_IMPORT_IMAGE},
    {B, "&File", ID_IMPORT_VECTOR},
    {A, "&File", ID_IMPORT_CHOOSER},
    {A, "&File", ID_INSERT_MOVIE},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_TEXT_TEMPLATE},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_CLIP_ART},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_ANIMATED_CLIP_ART},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_BUTTON},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_WEB_INTERFACE},
    {AB, "&File"},
    {AB, "&File/Export Movie", ID_EXPORT_AS_SWF},
    {AB, "&File/Export Movie", ID_EXPORT_SWF_AND_HTML},
    {AB, "&File/Export Movie", ID_ADD_TO_WEB_PAGE_WIZARD},
    {A, "&File/Export Movie", ID_ADD_TO_WEB_PAGE_EXPERT},
    {AB, "&File/Export Movie", ID_EXPORT_FRAME_CAPTURES},
    {A, "&File/Export Movie", ID_EXPORT_AS_SVG},
    {A, "&File/Export Movie", ID_DIAGNOSE_SERVER_WIZARD},
    {AB, "&File", ID_EXPORT_SETTINGS},
    {A, "&File/Trace Image", ID_DISPLAY_TRACE_IMAGE},
    {A, "&File/Trace Image", ID_CLEAR_TRACE_IMAGE},
    {AB, "&File"},
    {AB, "&File", ID_FILE_CONFIGURE},
    {AB, "&File", ID_PREFERENCES},
    {AB, "&File"},
    {AB, "&File", ID_FILE_EXIT},

    {AB, "&Edit", ID_EDIT_UNDO},
    {AB, "&Edit", ID_EDIT_REDO},
    {A, "&Edit", ID_UNDO_HISTORY},
    {A, "&Edit", ID_REDO_HISTORY},
    {AB, "&Edit"},
    {AB, "&Edit", ID_CUT_SHAPES},
    {AB, "&Edit", ID_COPY_SHAPES},
    {AB, "&Edit", ID_PASTE_SHAPES},
    {A, "&Edit", ID_PASTE_COMPLETE_COPY},
    {AB, "&Edit", ID_PASTE_SHAPES_TO_END},
    {AB, "&Edit", ID_PASTE_SHAPES_TO_BEGINNING},
    {A, "&Edit", ID_PASTE_SHAPES_TO_FILE},
    {AB, "&Edit", ID_DELETE_SHAPES, kRowLabel, "Del"},

    {AB, "&Views", ID_LEVEL_WIZARDS},
    {AB, "&Views"},
    {AB, "&Views", ID_VIEW_TOOLS},
    {AB, "&Views", ID_STATUS_BAR},
    {AB, "&Views"},
    {A, "&Views", ID_VIEW_PROPERTIES},
    {B, "&Views", ID_VIEW_PROPERTIES, "Shape Properties..", "Ctrtl+F3"},
    {AB, "&Views", ID_VIEW_SCORE},
    {AB, "&Views", ID_VIEW_MOVIE_OVERVIEW},
    {AB, "&Views", ID_ACTIONS_SOUNDS_OVERVIEW},
    {AB, "&Views", ID_VIEW_SHAPE_LIST},
    {AB, "&Views", ID_VIEW_KEYFRAME_LIST},
    {AB, "&Views", ID_VIEW_SCENE_LIST},
    {A, "&Views", ID_VIEW_SYMBOL_LIBRARY},
    {A, "&Views", ID_NAVIGATION_OVERVIEW},

    {A, "&Shapes", ID_SELECT_SHAPES},
    {B, "&Shapes", ID_SELECT_SHAPES_BASIC},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_THIS_FRAME},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_ALL_FRAMES},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_TO_FIRST},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_TO_LAST},
    {AB, "&Shapes", ID_SELECT_ALL},
    {AB, "&Shapes", ID_UNSELECT_ALL},
    {AB, "&Shapes", ID_INVERT_SELECTION},
    {AB, "&Shapes", ID_LAST_SELECTION},
    {A, "&Shapes", ID_SELECT_SAME_COLOR},
    {AB, "&Shapes", ID_HIDE_SHAPES},
    {AB, "&Shapes"},
    {AB, "&Shapes/Draw", ID_DRAW_RECTANGLE},
    {AB, "&Shapes/Draw", ID_DRAW_SQUARE},
    {A, "&Shapes/Draw", ID_DRAW_ROUNDED_RECT},
    {AB, "&Shapes/Draw", ID_DRAW_ELLIPSE},
    {A, "&Shapes/Draw", ID_DRAW_CIRCLE},
    {B, "&Shapes/Draw", ID_DRAW_CIRCLE, "Circle"},
    {A, "&Shapes/Draw", ID_DRAW_CIRCLE_SEGMENTS},
    {A, "&Shapes/Draw", ID_DRAW_STAR},
    {A, "&Shapes/Draw", ID_DRAW_POLYGON},
    {A, "&Shapes/Draw", ID_FREEHAND_SHAPE},
    {A, "&Shapes/Draw", ID_FREEHAND_LINE},
    {A, "&Shapes/Draw", ID_DRAW_POINT_BY_POINT},
    {A, "&Shapes/Draw", ID_DRAW_POINT_BY_POINT_OPEN},
    {AB, "&Shapes/Draw", ID_DRAW_LINE},
    {AB, "&Shapes", ID_ADD_TEXT},
    {A, "&Shapes", ID_ADD_DYNAMIC_TEXT},
    {A, "&Shapes/Add Interface Component", ID_ADD_MEDIA_PLAYER},
    {A, "&Shapes/Add Interface Component", ID_ADD_SLIDE_SHOW},
    {A, "&Shapes/Add Interface Component", ID_ADD_CONTENT_PANE},
    {A, "&Shapes/Add Interface Component", ID_ADD_LIST_BOX},
    {A, "&Shapes/Add Interface Component", ID_ADD_COMBO_BOX},
    {A, "&Shapes/Add Interface Component", ID_ADD_PUSH_BUTTON},
    {A, "&Shapes/Add Interface Component", ID_ADD_CHECK_BOX},
    {A, "&Shapes/Add Interface Component", ID_ADD_SLIDER},
    {AB, "&Shapes"},
    {A, "&Shapes", ID_ADD_MOVIE_CLIP},
    {A, "&Shapes", ID_CONVERT_TO_MOVIE_CLIP},
    {AB, "&Shapes", ID_ADD_BUTTON},
    {AB, "&Shapes", ID_CONVERT_TO_BUTTON},
    {A, "&Shapes", ID_ADD_TO_SYMBOL_LIBRARY},
    {AB, "&Shapes"},
    {AB, "&Shapes", ID_GROUP},
    {AB, "&Shapes", ID_UNGROUP},
    {AB, "&Shapes", ID_ADD_TO_GROUP},
    {AB, "&Shapes/Change Depth", ID_BRING_TO_FRONT},
    {AB, "&Shapes/Change Depth", ID_BRING_FORWARD},
    {A, "&Shapes/Change Depth", ID_BRING_FORWARD_SELECTION},
    {AB, "&Shapes/Change Depth", ID_SEND_BACKWARD},
    {A, "&Shapes/Change Depth", ID_SEND_BACKWARD_SELECTION},
    {AB, "&Shapes/Change Depth", ID_SEND_TO_BACK},
    {A, "&Shapes/Align", ID_ALIGN_LEFT},
    {A, "&Shapes/Align", ID_ALIGN_RIGHT},
    {A, "&Shapes/Align", ID_ALIGN_TOP},
    {A, "&Shapes/Align", ID_ALIGN_BOTTOM},
    {A, "&Shapes/Align", ID_ALIGN_HORIZ_CENTER},
    {A, "&Shapes/Align", ID_ALIGN_VERT_CENTER},
    {B, "&Shapes/Align", ID_ALIGN_LEFT, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_RIGHT, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_TOP, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_BOTTOM, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_HORIZ_CENTER, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_VERT_CENTER, kRowLabel, kNoKeys},
    {A, "&Shapes/Space Evenly", ID_SPACE_EVENLY_HORIZ},
    {A, "&Shapes/Space Evenly", ID_SPACE_EVENLY_VERT},
    {A, "&Shapes/Advanced", ID_MORPH_SOURCE},

    {A, "&Points/Select\\/Move", ID_SELECT_POINTS},
    {A, "&Points/Select\\/Move", ID_SELECT_POINTS_ALL},
    {A, "&Points/Select\\/Move", ID_SELECT_POINTS_TO_FIRST},
    {A, "&Points/Select\\/Move", ID_SELECT_POINTS_TO_LAST},
    {A, "&Points", ID_HIDE_SELECTION},
    {A, "&Points"},
    {A, "&Points", ID_ADD_POINT},
    {A, "&Points", ID_DELETE_POINT},
    {A, "&Points", ID_APPEND_TO_LINE},
    {A, "&Points"},
    {A, "&Points", ID_GET_POSITION},
    {A, "&Points", ID_SET_POSITION},
    {A, "&Points"},
    {A, "&Points/Selection Area", ID_SELECTION_AREA_SMALL},
    {A, "&Points/Selection Area", ID_SELECTION_AREA_MEDIUM},
    {A, "&Points/Selection Area", ID_SELECTION_AREA_BIG},
    {A, "&Points/Color Selected Points", ID_SEL_POINTS_DEFAULT},
    {A, "&Points/Color Selected Points", ID_SEL_POINTS_LIGHT},
    {A, "&Points/Color Selected Points", ID_SEL_POINTS_DARK},
    {A, "&Points/Color Unselected Points", ID_UNSEL_POINTS_DEFAULT},
    {A, "&Points/Color Unselected Points", ID_UNSEL_POINTS_CUSTOM},

    {AB, "Effe&cts", ID_EFFECT_MOTION_SCRIPT},
    {AB, "Effe&cts", ID_EFFECT_FADE_SIZE},
    {AB, "Effe&cts", ID_EFFECT_SPIN_ROTATE},
    {A, "Effe&cts", ID_EFFECT_3D},
    {A, "Effe&cts", ID_EFFECT_FILTERS},
    {A, "Effe&cts", ID_EFFECT_BLEND_MODE},
    {AB, "Effe&cts", ID_EFFECT_DROP_SHADOW},

    {A, "&Transforms", ID_RESIZE_SCALE},
    {B, "&Transforms", ID_RESIZE_SCALE, "Resize/scale", kNoKeys},
    {A, "&Transforms", ID_ROTATE},
    {B, "&Transforms", ID_ROTATE, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_SLANT},
    {B, "&Transforms", ID_SLANT, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_SQUISH},
    {B, "&Transforms", ID_SQUISH, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_PERSPECTIVE},
    {AB, "&Transforms"},
    {A, "&Transforms", ID_FLIP_HORIZONTALLY},
    {B, "&Transforms", ID_FLIP_HORIZONTALLY, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_FLIP_VERTICALLY},
    {B, "&Transforms", ID_FLIP_VERTICALLY, kRowLabel, kNoKeys},
    {AB, "&Transforms", ID_ROTATE_LEFT_90},
    {AB, "&Transforms", ID_ROTATE_RIGHT_90},
    {A, "&Transforms", ID_CENTER_ON_STAGE},
    {B, "&Transforms", ID_CENTER_ON_STAGE, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_RESET_ROTATE_CENTER},
    {A, "&Transforms", ID_NUMERIC},
    {AB, "&Transforms"},
    {AB, "&Transforms", ID_SCALE_TRANSLATE_MOVIE},
    {AB, "&Transforms", ID_SCALE_TRANSLATE_SHAPES},
    {A, "&Transforms/Break Apart Text", ID_BREAK_INTO_CHARACTERS},
    {A, "&Transforms/Break Apart Text", ID_CONVERT_TEXT_TO_SHAPE},
    {A, "&Transforms"},
    {A, "&Transforms", ID_ROTATE_IMAGE},
    {A, "&Transforms", ID_SHIFT_IMAGE},
    {A, "&Transforms", ID_SCALE_IMAGE},
    {A, "&Transforms", ID_ROTATE_GRADIENT},
    {A, "&Transforms", ID_SCALE_GRADIENT},

    {AB, "F&rames", ID_ADD_COPY},
    {AB, "F&rames", ID_ADD_COPY_TO_END},
    {AB, "F&rames", ID_ADD_BLANK},
    {AB, "F&rames", ID_ADD_BLANK_TO_END},
    {AB, "F&rames", ID_DELETE_FRAME},
    {AB, "F&rames"},
    {AB, "F&rames", ID_COPY_FRAMES},
    {AB, "F&rames", ID_CUT_FRAMES},
    {AB, "F&rames", ID_PASTE_FRAMES},
    {AB, "F&rames", ID_REVERSE_FRAMES},
    {AB, "F&rames"},
    {A, "F&rames", ID_NEXT_KEY_FRAME},
    {A, "F&rames", ID_PREVIOUS_KEY_FRAME},
    {AB, "F&rames", ID_DEFAULT_TWEENS},
    {AB, "F&rames/Increase Movie Length", ID_ADD_BLANK_FRAMES},
    {A, "F&rames/Increase Movie Length", ID_DUPLICATE_LAST_FRAME},
    {B, "F&rames/Increase Movie Length", ID_DUPLICATE_LAST_FRAME, "Duplicate Last Movie Frame..."},
    {AB, "F&rames"},
    {AB, "F&rames", ID_FRAME_ACTIONS},
    {A, "F&rames", ID_FRAME_ACTION_SCRIPT},
    {A, "F&rames", ID_EDIT_CLIP_FRAMES},
    {AB, "F&rames"},
    {AB, "F&rames/Scenes", ID_ADD_SCENE},
    {AB, "F&rames/Scenes", ID_DELETE_SCENE},
    {AB, "F&rames/Scenes", ID_RENAME_SCENE},
    {AB, "F&rames/Scenes", ID_CHANGE_SCENE},

    {AB, "&Movie", ID_MOVIE_SIZE},
    {AB, "&Movie", ID_MOVIE_SPEED},
    {AB, "&Movie", ID_BACKGROUND_COLOUR_WINDOW},
    {AB, "&Movie", ID_BACKGROUND_IMAGE},
    {AB, "&Movie", ID_MOVIE_PRELOADER},
    {A, "&Movie", ID_MOVIE_DEPENDENCIES},
    {AB, "&Movie", ID_SWF_FILE_STATISTICS},

    {AB, "P&lay", ID_PLAY_IN_WEB_BROWSER},
    {A, "P&lay", ID_PLAY_PORTION},
    {A, "P&lay", ID_PLAY_IN_PLAYER},
    {AB, "P&lay", ID_SET_PLAY_DIRECTORY},
    {AB, "P&lay"},
    {AB, "P&lay", ID_PLAY_ONCE},
    {AB, "P&lay", ID_PLAY_LOOP},
    {AB, "P&lay", ID_STOP_PLAY},
    {AB, "P&lay", ID_FASTEST_SPEED},
    {A, "P&lay"},
    {A, "P&lay", ID_SINGLE_STEP},
    {A, "P&lay", ID_STEP_FORWARD},
    {A, "P&lay", ID_STEP_BACKWARD},

    {AB, "&Options", ID_ZOOM_IN_ON_CLICK},
    {AB, "&Options", ID_ZOOM_OUT_ON_CLICK},
    {AB, "&Options", ID_ZOOM_DRAGGED_RECT},
    {AB, "&Options", ID_ZOOM_NONE},
    {AB, "&Options", ID_PAN},
    {AB, "&Options", ID_NO_PAN},
    {AB, "&Options"},
    {AB, "&Options/Grid", ID_NO_GRID},
    {AB, "&Options/Grid", ID_GRID_6},
    {AB, "&Options/Grid", ID_GRID_10},
    {AB, "&Options/Grid", ID_GRID_12},
    {AB, "&Options/Grid", ID_GRID_18},
    {AB, "&Options/Grid", ID_GRID_24},
    {AB, "&Options", ID_SNAP_TO_GRID},
    {AB, "&Options"},
    {A, "&Options", ID_SHOW_ALL_MASKING},
    {A, "&Options", ID_VIEW_ASSOCIATED_JOINTS},
    {A, "&Options", ID_ANTIALIASED},
    {A, "&Options", ID_WIRE_FRAME},
    {A, "&Options", ID_ONION_SKINNING},
    {A, "&Options", ID_VIEW_PARENT_MOVIE},
    {AB, "&Options", ID_REPOSITION_STAGE},

    {AB, "&Help", ID_HELP_TOPICS},
    {AB, "&Help", ID_HELP_INTERACTIVE_TUTORIAL},
    {AB, "&Help", ID_TASK_ASSISTANT},
    {AB, "&Help", ID_HELP_TIP_OF_THE_DAY},
    {AB, "&Help", ID_HELP_FAQ},
    {AB, "&Help"},
    {AB, "&Help", ID_HELP_TUTORIALS},
    {AB, "&Help", ID_HELP_EXAMPLES},
    {AB, "&Help", ID_HELP_WEBSITE},
    {AB, "&Help", ID_HELP_EMAIL_US},
    {AB, "&Help", ID_HELP_SUPPORT_FORUM},
    {AB, "&Help", ID_HELP_TRADEWELL},
    {AB, "&Help"},
    {AB, "&Help", ID_APP_ABOUT},
};

// The pop-up menus, each one pop-up of these items (no command: a separator), worded as the
// commands' rows unless they say otherwise.
struct PopupItem {
    int menu;
    int id = 0;
    const char* label = nullptr;
};
constexpr PopupItem kPopupItems[] = {
    {kPaletteEffectsMenu, ID_EFFECT_MOTION_SCRIPT},
    {kPaletteEffectsMenu, ID_EFFECT_FADE_SIZE},
    {kPaletteEffectsMenu, ID_EFFECT_SPIN_ROTATE},
    {kPaletteEffectsMenu},
    {kPaletteEffectsMenu, ID_EFFECT_DROP_SHADOW},

    {kPaletteLibrariesMenu, ID_INSERT_WEB_INTERFACE},
    {kPaletteLibrariesMenu, ID_INSERT_TEXT_TEMPLATE},
    {kPaletteLibrariesMenu, ID_INSERT_CLIP_ART},
    {kPaletteLibrariesMenu, ID_INSERT_ANIMATED_CLIP_ART},
    {kPaletteLibrariesMenu, ID_INSERT_BUTTON},

    {kViewPointsMenu, ID_GET_POSITION},
    {kViewPointsMenu, ID_SET_POSITION},
    {kViewPointsMenu},
    {kViewPointsMenu, ID_ADD_POINT, "Add Point"},
    {kViewPointsMenu, ID_DELETE_POINT, "Delete Point"},
    {kViewPointsMenu, ID_APPEND_TO_LINE},
    {kViewPointsMenu},
    {kViewPointsMenu, ID_ZOOM_IN_ON_CLICK},
    {kViewPointsMenu, ID_ZOOM_OUT_ON_CLICK},
    {kViewPointsMenu, ID_ZOOM_NONE},
    {kViewPointsMenu, ID_PAN},
    {kViewButtonsMenu, ID_EDIT_BUTTON_STATES},
    {kViewButtonsMenu, ID_BUTTON_ACTIONS_SOUNDS},
    {kViewButtonsMenu},
    {kViewButtonsMenu, ID_RENAME_SHAPE, "Rename Button..."},
    {kViewTextsMenu, ID_EDIT_TEXT},
    {kViewTextsMenu, ID_RENAME_SHAPE, "Rename Text Object..."},
    {kViewShapesMenu, ID_RENAME_SHAPE},
    {kViewClipsMenu, ID_RENAME_SHAPE},
    {kViewGroupsMenu, ID_RENAME_SHAPE, "Rename Group..."},
    {kViewMenu, ID_RENAME_SHAPE},
    {kViewMenu},
    {kViewMenu, ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
    {kViewMenu, ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
    {kViewBasicMenu, ID_EDIT_TEXT},
    {kViewBasicMenu, ID_RENAME_SHAPE},
    {kViewBasicMenu},
    {kViewBasicMenu, ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
    {kViewBasicMenu, ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
};

// Every command the menus show has its row, and a label there or in the menu.
constexpr bool MenusHaveRows() {
    for (const MenuItem& item : kMenuItems)
        if (item.id && (!FindRow(item.id) || (!item.label && !*FindRow(item.id)->label))) return false;
    for (const PopupItem& item : kPopupItems)
        if (item.id && (!FindRow(item.id) || (!item.label && !*FindRow(item.id)->label))) return false;
    return true;
}
static_assert(MenusHaveRows());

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

std::span<const CommandRow> CommandRows() { return kCommandRows; }

const CommandRow* CommandRowOf(int id) { return FindRow(id); }

std::span<const Accelerator> Accelerators() {
    static const std::vector<Accelerator> keys = [] {
        std::vector<Accelerator> all;
        for (const CommandRow& row : kCommandRows)
            for (const char* k : row.keys)
                if (k) all.push_back({row.id, k});
        return all;
    }();
    return keys;
}

std::vector<MenuNode> BuildMenu(int menuId) {
    // The basic levels' button menu holds the same items as the other levels'.
    const int popupMenu = menuId == kViewBasicButtonsMenu ? kViewButtonsMenu : menuId;
    if (std::any_of(std::begin(kPopupItems), std::end(kPopupItems),
                    [popupMenu](const PopupItem& item) { return item.menu == popupMenu; })) {
        MenuNode popup{"Popup", 0, {}, {}};
        for (const PopupItem& item : kPopupItems) {
            if (item.menu != popupMenu) continue;
            if (!item.id) {
                popup.items.push_back(MenuNode{});
                continue;
            }
            popup.items.push_back(MenuNode{item.label ? item.label : FindRow(item.id)->label, item.id, {}, {}});
        }
        return {popup};
    }
    const unsigned mask = menuId == kAdvancedMenu ? kInAdvanced : menuId == kBasicMenu ? kInBasic : 0u;
    std::vector<MenuNode> bar;
    if (mask == 0) return bar;
    for (const MenuItem& item : kMenuItems) {
        if (!(item.menus & mask)) continue;
        std::vector<MenuNode>* level = &bar;
        for (const std::string& name : SplitPath(item.popup)) level = &FindPopup(*level, name)->items;
        if (!item.id) {
            level->push_back(MenuNode{});
            continue;
        }
        const CommandRow& row = *FindRow(item.id);
        const char* keys = item.keys ? item.keys : row.keys[0] ? row.keys[0] : "";
        level->push_back(MenuNode{item.label ? item.label : row.label, item.id, keys, {}});
    }
    return bar;
}

int MenuForSkillLevel(int skillLevel) {
    return skillLevel == ID_LEVEL_WIZARDS || skillLevel == ID_LEVEL_BASIC ? kBasicMenu : kAdvancedMenu;
}

std::vector<int> CommandIdsOf(const std::vector<MenuNode>& menu) {
    std::vector<int> ids;
    CollectIds(menu, ids);
    return ids;
}

std::string_view ToolTipOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->tip : std::string_view{};
}

std::string_view StatusPromptOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->prompt : std::string_view{};
}

std::string_view AcceleratorOf(int id) {
    const CommandRow* row = FindRow(id);
    return row && row->keys[0] ? row->keys[0] : std::string_view{};
}

std::optional<EnableRule> EnableRuleOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->rule : std::nullopt;
}

}  // namespace glim::editor::cmd
