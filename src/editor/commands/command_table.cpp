#include "editor/commands/command_table.h"

#include <algorithm>

#include "editor/commands/command_ids.h"

namespace glim::editor::cmd {

namespace {

constexpr unsigned A = kInAdvanced;
constexpr unsigned B = kInBasic;
constexpr unsigned AB = kInBoth;

// Both menus in one list, in menu order; a row that only one menu carries says so, and so do the
// rows the basic menu words differently.
constexpr MenuRow kMenuRows[] = {
    {AB, "&File/&New", ID_FILE_NEW, "Ctrl+N"},
    {AB, "&File/&Open...", ID_FILE_OPEN, "Ctrl+O"},
    {AB, "&File/&Save", ID_FILE_SAVE, "Ctrl+S"},
    {AB, "&File/Save &As...", ID_FILE_SAVE_AS, ""},
    {AB, "&File/-", 0, ""},
    {B, "&File/Import Image...", ID_IMPORT_IMAGE, ""},
    {B, "&File/Import Vector Graphic (Clip Art)...", ID_IMPORT_VECTOR, ""},
    {A, "&File/Import...", ID_IMPORT_CHOOSER, ""},
    {A, "&File/Insert Brantelle Movie...", ID_INSERT_MOVIE, ""},
    {AB, "&File/Insert from Animation Libraries/Text Effects Templates...", ID_INSERT_TEXT_TEMPLATE, ""},
    {AB, "&File/Insert from Animation Libraries/Clip Art...", ID_INSERT_CLIP_ART, ""},
    {AB, "&File/Insert from Animation Libraries/Animated Clip Art...", ID_INSERT_ANIMATED_CLIP_ART, ""},
    {AB, "&File/Insert from Animation Libraries/Buttons...", ID_INSERT_BUTTON, ""},
    {AB, "&File/Insert from Animation Libraries/Web Interfaces...", ID_INSERT_WEB_INTERFACE, ""},
    {AB, "&File/-", 0, ""},
    {AB, "&File/Export Movie/As SWF (Flash Movie)...", ID_EXPORT_AS_SWF, ""},
    {AB, "&File/Export Movie/As SWF (Flash Movie) and HTML Page...", ID_EXPORT_SWF_AND_HTML, ""},
    {AB, "&File/Export Movie/Add Flash Movie to Web Page (Wizard)...", ID_ADD_TO_WEB_PAGE_WIZARD, ""},
    {A, "&File/Export Movie/Add Flash Movie to Web Page (Expert Mode)...", ID_ADD_TO_WEB_PAGE_EXPERT, ""},
    {AB, "&File/Export Movie/As Frame Captures...", ID_EXPORT_FRAME_CAPTURES, ""},
    {A, "&File/Export Movie/As SVG (Scalable Vector Graphics)...", ID_EXPORT_AS_SVG, ""},
    {A, "&File/Export Movie/Diagnose Server Problems...", ID_DIAGNOSE_SERVER_WIZARD, ""},
    {AB, "&File/Export Settings...", ID_EXPORT_SETTINGS, ""},
    {A, "&File/Trace Image/Display Image...", 32866, ""},
    {A, "&File/Trace Image/Clear Image", 32870, ""},
    {AB, "&File/-", 0, ""},
    {AB, "&File/Configure...", ID_FILE_CONFIGURE, ""},
    {AB, "&File/Preferences...", ID_PREFERENCES, ""},
    {AB, "&File/-", 0, ""},
    {AB, "&File/E&xit", ID_FILE_EXIT, ""},

    {AB, "&Edit/&Undo", ID_EDIT_UNDO, "Ctrl+Z"},
    {AB, "&Edit/Redo", ID_EDIT_REDO, "Ctrl+Y"},
    {A, "&Edit/Undo History...", ID_UNDO_HISTORY, ""},
    {A, "&Edit/Redo History...", ID_REDO_HISTORY, ""},
    {AB, "&Edit/-", 0, ""},
    {AB, "&Edit/Cut Shapes", ID_CUT_SHAPES, "Ctrl+X"},
    {AB, "&Edit/Copy Shapes", ID_COPY_SHAPES, "Ctrl+C"},
    {AB, "&Edit/Paste Shapes", ID_PASTE_SHAPES, "Ctrl+V"},
    {A, "&Edit/Paste Shapes Complete Copy", ID_PASTE_COMPLETE_COPY, "Ctrl+W"},
    {AB, "&Edit/Paste Shapes to End", ID_PASTE_SHAPES_TO_END, ""},
    {AB, "&Edit/Paste Shapes to Beginning", ID_PASTE_SHAPES_TO_BEGINNING, ""},
    {A, "&Edit/Paste to File...", ID_PASTE_SHAPES_TO_FILE, ""},
    {AB, "&Edit/Delete Shapes", ID_DELETE_SHAPES, "Del"},

    {AB, "&Views/Wizards...", ID_LEVEL_WIZARDS, ""},
    {AB, "&Views/-", 0, ""},
    {AB, "&Views/Tools", ID_VIEW_TOOLS, ""},
    {AB, "&Views/Status Bar", ID_STATUS_BAR, ""},
    {AB, "&Views/-", 0, ""},
    {A, "&Views/Shape Properties...", ID_VIEW_PROPERTIES, "Ctrl+F3"},
    {B, "&Views/Shape Properties..", ID_VIEW_PROPERTIES, "Ctrtl+F3"},
    {AB, "&Views/Score/Timeline...", ID_VIEW_SCORE, "Shift+F3"},
    {AB, "&Views/Movie Overview...", ID_VIEW_MOVIE_OVERVIEW, "Alt+F3"},
    {AB, "&Views/Actions and Sounds Overview...", ID_ACTIONS_SOUNDS_OVERVIEW, "Ctrl+E"},
    {AB, "&Views/List of Shapes...", ID_VIEW_SHAPE_LIST, "F9"},
    {AB, "&Views/List of Key Frames...", ID_VIEW_KEYFRAME_LIST, "Ctrl+K"},
    {AB, "&Views/List of Scenes...", ID_VIEW_SCENE_LIST, "Shift+F2"},
    {A, "&Views/Symbol Library...", ID_VIEW_SYMBOL_LIBRARY, "F11"},
    {A, "&Views/Navigation Overview...", ID_NAVIGATION_OVERVIEW, ""},

    {A, "&Shapes/Select\\/Move", ID_SELECT_SHAPES, ""},
    {B, "&Shapes/Select\\/Move", ID_SELECT_SHAPES_BASIC, ""},
    {AB, "&Shapes/Selection Scope/This Frame", ID_SCOPE_THIS_FRAME, ""},
    {AB, "&Shapes/Selection Scope/All Frames", ID_SCOPE_ALL_FRAMES, ""},
    {AB, "&Shapes/Selection Scope/This Frame to First Frame", ID_SCOPE_TO_FIRST, ""},
    {AB, "&Shapes/Selection Scope/This Frame To Last Frame", ID_SCOPE_TO_LAST, ""},
    {AB, "&Shapes/Select All", ID_SELECT_ALL, "Ctrl+A"},
    {AB, "&Shapes/Unselect All", ID_UNSELECT_ALL, "Ctrl+Shift+A"},
    {AB, "&Shapes/Invert Selection", ID_INVERT_SELECTION, "Ctrl+I"},
    {AB, "&Shapes/Last Selection", ID_LAST_SELECTION, "Ctrl+L"},
    {A, "&Shapes/Select Same Color", ID_SELECT_SAME_COLOR, ""},
    {AB, "&Shapes/Hide Shapes", ID_HIDE_SHAPES, "Ctrl+H"},
    {AB, "&Shapes/-", 0, ""},
    {AB, "&Shapes/Draw/Rectangle", ID_DRAW_RECTANGLE, ""},
    {AB, "&Shapes/Draw/Square", ID_DRAW_SQUARE, ""},
    {A, "&Shapes/Draw/Rounded Rectangle", ID_DRAW_ROUNDED_RECT, ""},
    {AB, "&Shapes/Draw/Ellipse", ID_DRAW_ELLIPSE, ""},
    {A, "&Shapes/Draw/Circle with Curves", ID_DRAW_CIRCLE, ""},
    {B, "&Shapes/Draw/Circle", ID_DRAW_CIRCLE, ""},
    {A, "&Shapes/Draw/Circle with Line Segments", ID_DRAW_CIRCLE_SEGMENTS, ""},
    {A, "&Shapes/Draw/Star", ID_DRAW_STAR, ""},
    {A, "&Shapes/Draw/Polygon", ID_DRAW_POLYGON, ""},
    {A, "&Shapes/Draw/Freehand Shape", ID_FREEHAND_SHAPE, ""},
    {A, "&Shapes/Draw/Freehand Line", ID_FREEHAND_LINE, ""},
    {A, "&Shapes/Draw/Point by Point", ID_DRAW_POINT_BY_POINT, ""},
    {A, "&Shapes/Draw/Point by Point, Open Border", ID_DRAW_POINT_BY_POINT_OPEN, ""},
    {AB, "&Shapes/Draw/Line", ID_DRAW_LINE, ""},
    {AB, "&Shapes/Add Text...", ID_ADD_TEXT, ""},
    {A, "&Shapes/Add Dynamic Text", ID_ADD_DYNAMIC_TEXT, ""},
    {A, "&Shapes/Add Interface Component/Media Player", ID_ADD_MEDIA_PLAYER, ""},
    {A, "&Shapes/Add Interface Component/Slide Show", ID_ADD_SLIDE_SHOW, ""},
    {A, "&Shapes/Add Interface Component/Content Pane", ID_ADD_CONTENT_PANE, ""},
    {A, "&Shapes/Add Interface Component/List Box", ID_ADD_LIST_BOX, ""},
    {A, "&Shapes/Add Interface Component/Combo Box", ID_ADD_COMBO_BOX, ""},
    {A, "&Shapes/Add Interface Component/Push Button", ID_ADD_PUSH_BUTTON, ""},
    {A, "&Shapes/Add Interface Component/Check Box", ID_ADD_CHECK_BOX, ""},
    {A, "&Shapes/Add Interface Component/Slider", ID_ADD_SLIDER, ""},
    {AB, "&Shapes/-", 0, ""},
    {A, "&Shapes/Add Movie Clip", ID_ADD_MOVIE_CLIP, ""},
    {A, "&Shapes/Convert to Movie Clip", ID_CONVERT_TO_MOVIE_CLIP, ""},
    {AB, "&Shapes/Add Button", ID_ADD_BUTTON, ""},
    {AB, "&Shapes/Convert to Button", ID_CONVERT_TO_BUTTON, ""},
    {A, "&Shapes/Add to Symbol Library...", ID_ADD_TO_SYMBOL_LIBRARY, "Ctrl+F11"},
    {AB, "&Shapes/-", 0, ""},
    {AB, "&Shapes/Group", ID_GROUP, "Ctrl+G"},
    {AB, "&Shapes/Ungroup", ID_UNGROUP, "Ctrl+Shift+G"},
    {AB, "&Shapes/Add to Group", ID_ADD_TO_GROUP, "Ctrl+Alt+G"},
    {AB, "&Shapes/Change Depth/Bring to Front", ID_BRING_TO_FRONT, "Ctrl+Shift+Up"},
    {AB, "&Shapes/Change Depth/Bring Forward", ID_BRING_FORWARD, "Ctrl+Up"},
    {A, "&Shapes/Change Depth/Bring Forward Selection...", ID_BRING_FORWARD_SELECTION, "Alt+Up"},
    {AB, "&Shapes/Change Depth/Send Backward", ID_SEND_BACKWARD, "Ctrl+Down"},
    {A, "&Shapes/Change Depth/Send Backward Selection...", ID_SEND_BACKWARD_SELECTION, "Alt+Down"},
    {AB, "&Shapes/Change Depth/Send to Back", ID_SEND_TO_BACK, "Ctrl+Shift+Down"},
    {A, "&Shapes/Align/Left", ID_ALIGN_LEFT, "Ctrl+Shift+L"},
    {A, "&Shapes/Align/Right", ID_ALIGN_RIGHT, "Ctrl+Shift+R"},
    {A, "&Shapes/Align/Top", ID_ALIGN_TOP, "Ctrl+Shift+T"},
    {A, "&Shapes/Align/Bottom", ID_ALIGN_BOTTOM, "Ctrl+Shift+B"},
    {A, "&Shapes/Align/Horizontal Center", ID_ALIGN_HORIZ_CENTER, "Ctrl+Shift+H"},
    {A, "&Shapes/Align/Vertical Center", ID_ALIGN_VERT_CENTER, "Ctrl+Shift+V"},
    {B, "&Shapes/Align/Left", ID_ALIGN_LEFT, ""},
    {B, "&Shapes/Align/Right", ID_ALIGN_RIGHT, ""},
    {B, "&Shapes/Align/Top", ID_ALIGN_TOP, ""},
    {B, "&Shapes/Align/Bottom", ID_ALIGN_BOTTOM, ""},
    {B, "&Shapes/Align/Horizontal Center", ID_ALIGN_HORIZ_CENTER, ""},
    {B, "&Shapes/Align/Vertical Center", ID_ALIGN_VERT_CENTER, ""},
    {A, "&Shapes/Space Evenly/Horizontally", ID_SPACE_EVENLY_HORIZ, ""},
    {A, "&Shapes/Space Evenly/Vertically", ID_SPACE_EVENLY_VERT, ""},
    {A, "&Shapes/Advanced/Morph Source...", ID_MORPH_SOURCE, ""},

    {A, "&Points/Select\\/Move/This Frame", ID_SELECT_POINTS, ""},
    {A, "&Points/Select\\/Move/All Frames", ID_SELECT_POINTS_ALL, ""},
    {A, "&Points/Select\\/Move/This Frame to First Frame", ID_SELECT_POINTS_TO_FIRST, ""},
    {A, "&Points/Select\\/Move/This Frame to Last Frame", ID_SELECT_POINTS_TO_LAST, ""},
    {A, "&Points/Hide Selection", ID_HIDE_SELECTION, ""},
    {A, "&Points/-", 0, ""},
    {A, "&Points/Add", ID_ADD_POINT, "F5"},
    {A, "&Points/Delete", ID_DELETE_POINT, "F6"},
    {A, "&Points/Append to Line", ID_APPEND_TO_LINE, ""},
    {A, "&Points/-", 0, ""},
    {A, "&Points/Get Position...", ID_GET_POSITION, ""},
    {A, "&Points/Set Position...", ID_SET_POSITION, ""},
    {A, "&Points/-", 0, ""},
    {A, "&Points/Selection Area/Small", ID_SELECTION_AREA_SMALL, ""},
    {A, "&Points/Selection Area/Medium", ID_SELECTION_AREA_MEDIUM, ""},
    {A, "&Points/Selection Area/Big", ID_SELECTION_AREA_BIG, ""},
    {A, "&Points/Color Selected Points/Default", ID_SEL_POINTS_DEFAULT, ""},
    {A, "&Points/Color Selected Points/Light", ID_SEL_POINTS_LIGHT, ""},
    {A, "&Points/Color Selected Points/Dark", ID_SEL_POINTS_DARK, ""},
    {A, "&Points/Color Unselected Points/Default", ID_UNSEL_POINTS_DEFAULT, ""},
    {A, "&Points/Color Unselected Points/Custom...", ID_UNSEL_POINTS_CUSTOM, ""},

    {AB, "Effe&cts/Motion Script...", ID_EFFECT_MOTION_SCRIPT, ""},
    {AB, "Effe&cts/Fade\\/Size...", ID_EFFECT_FADE_SIZE, ""},
    {AB, "Effe&cts/Spin\\/Rotate...", ID_EFFECT_SPIN_ROTATE, ""},
    {A, "Effe&cts/3D...", ID_EFFECT_3D, ""},
    {A, "Effe&cts/Filters...", ID_EFFECT_FILTERS, ""},
    {A, "Effe&cts/Blend Mode...", ID_EFFECT_BLEND_MODE, ""},
    {AB, "Effe&cts/Drop Shadow...", ID_EFFECT_DROP_SHADOW, ""},

    {A, "&Transforms/Resize\\/Scale", ID_RESIZE_SCALE, "Ctrl+Alt+S"},
    {B, "&Transforms/Resize\\/scale", ID_RESIZE_SCALE, ""},
    {A, "&Transforms/Rotate", ID_ROTATE, "Ctrl+Alt+R"},
    {B, "&Transforms/Rotate", ID_ROTATE, ""},
    {A, "&Transforms/Slant", ID_SLANT, "Ctrl+Alt+T"},
    {B, "&Transforms/Slant", ID_SLANT, ""},
    {A, "&Transforms/Squish", ID_SQUISH, "Ctrl+Alt+Q"},
    {B, "&Transforms/Squish", ID_SQUISH, ""},
    {A, "&Transforms/Perspective", ID_PERSPECTIVE, "Ctrl+Alt+P"},
    {AB, "&Transforms/-", 0, ""},
    {A, "&Transforms/Flip Horizontally", ID_FLIP_HORIZONTALLY, "Ctrl+Alt+H"},
    {B, "&Transforms/Flip Horizontally", ID_FLIP_HORIZONTALLY, ""},
    {A, "&Transforms/Flip Vertically", ID_FLIP_VERTICALLY, "Ctrl+Alt+V"},
    {B, "&Transforms/Flip Vertically", ID_FLIP_VERTICALLY, ""},
    {AB, "&Transforms/Rotate Left 90\xC2\xB0", ID_ROTATE_LEFT_90, ""},
    {AB, "&Transforms/Rotate Right 90\xC2\xB0", ID_ROTATE_RIGHT_90, ""},
    {A, "&Transforms/Center", ID_CENTER_ON_STAGE, "Ctrl+Alt+C"},
    {B, "&Transforms/Center", ID_CENTER_ON_STAGE, ""},
    {A, "&Transforms/Reset Rotate Center", ID_RESET_ROTATE_CENTER, ""},
    {A, "&Transforms/Numeric...", ID_NUMERIC, "Ctrl+Alt+N"},
    {AB, "&Transforms/-", 0, ""},
    {AB, "&Transforms/Scale\\/Translate Movie...", ID_SCALE_TRANSLATE_MOVIE, ""},
    {AB, "&Transforms/Scale\\/Translate Selected Shapes...", ID_SCALE_TRANSLATE_SHAPES, ""},
    {A, "&Transforms/Break Apart Text/Break into Text Characters", ID_BREAK_INTO_CHARACTERS, ""},
    {A, "&Transforms/Break Apart Text/Convert to a Shape with Points", ID_CONVERT_TEXT_TO_SHAPE, ""},
    {A, "&Transforms/-", 0, ""},
    {A, "&Transforms/Rotate Image Fill", ID_ROTATE_IMAGE, ""},
    {A, "&Transforms/Shift Image Fill", ID_SHIFT_IMAGE, ""},
    {A, "&Transforms/Scale Image Fill", ID_SCALE_IMAGE, ""},
    {A, "&Transforms/Rotate\\/Shift Gradient Fill", ID_ROTATE_GRADIENT, ""},
    {A, "&Transforms/Scale Gradient Fill", ID_SCALE_GRADIENT, ""},

    {AB, "F&rames/Add Copy of Frame", ID_ADD_COPY, ""},
    {AB, "F&rames/Add Copy of Frame to End", ID_ADD_COPY_TO_END, "Ctrl+End"},
    {AB, "F&rames/Add Blank Frame", ID_ADD_BLANK, "Ctrl+B"},
    {AB, "F&rames/Add Blank Frame to End", ID_ADD_BLANK_TO_END, ""},
    {AB, "F&rames/Delete Frame", ID_DELETE_FRAME, ""},
    {AB, "F&rames/-", 0, ""},
    {AB, "F&rames/Copy Frames", ID_COPY_FRAMES, ""},
    {AB, "F&rames/Cut Frames", ID_CUT_FRAMES, ""},
    {AB, "F&rames/Paste Frames", ID_PASTE_FRAMES, ""},
    {AB, "F&rames/Reverse Frames", ID_REVERSE_FRAMES, ""},
    {AB, "F&rames/-", 0, ""},
    {A, "F&rames/Next Frame", ID_NEXT_KEY_FRAME, "PgDown"},
    {A, "F&rames/Previous Frame", ID_PREVIOUS_KEY_FRAME, "PgUp"},
    {AB, "F&rames/Default Tweens...", ID_DEFAULT_TWEENS, ""},
    {AB, "F&rames/Increase Movie Length/Add Blank Frames...", ID_ADD_BLANK_FRAMES, ""},
    {A, "F&rames/Increase Movie Length/Duplicate Last Frame...", ID_DUPLICATE_LAST_FRAME, ""},
    {B, "F&rames/Increase Movie Length/Duplicate Last Movie Frame...", ID_DUPLICATE_LAST_FRAME, ""},
    {AB, "F&rames/-", 0, ""},
    {AB, "F&rames/Edit Actions\\/Sounds...", ID_FRAME_ACTIONS, "F8"},
    {A, "F&rames/Edit Action Script...", ID_FRAME_ACTION_SCRIPT, ""},
    {A, "F&rames/Edit Movie Clip Frames", ID_EDIT_CLIP_FRAMES, "Ctrl+F"},
    {AB, "F&rames/-", 0, ""},
    {AB, "F&rames/Scenes/Add Scene...", ID_ADD_SCENE, ""},
    {AB, "F&rames/Scenes/Delete Scene", ID_DELETE_SCENE, ""},
    {AB, "F&rames/Scenes/Rename Scene...", ID_RENAME_SCENE, ""},
    {AB, "F&rames/Scenes/Change Scene...", ID_CHANGE_SCENE, ""},

    {AB, "&Movie/Movie Width\\/Height...", ID_MOVIE_SIZE, ""},
    {AB, "&Movie/Movie Speed...", ID_MOVIE_SPEED, ""},
    {AB, "&Movie/Background Color...", ID_BACKGROUND_COLOUR_WINDOW, ""},
    {AB, "&Movie/Background Image...", ID_BACKGROUND_IMAGE, ""},
    {AB, "&Movie/Preloader...", ID_MOVIE_PRELOADER, ""},
    {A, "&Movie/Movie Dependencies...", ID_MOVIE_DEPENDENCIES, "Ctrl+D"},
    {AB, "&Movie/SWF File Statistics...", ID_SWF_FILE_STATISTICS, ""},

    {AB, "P&lay/Play in Web Browser", ID_PLAY_IN_WEB_BROWSER, ""},
    {A, "P&lay/Play Portion of Movie...", ID_PLAY_PORTION, ""},
    {A, "P&lay/Play in Stand-Alone Player", ID_PLAY_IN_PLAYER, ""},
    {AB, "P&lay/Set Play Directory...", ID_SET_PLAY_DIRECTORY, ""},
    {AB, "P&lay/-", 0, ""},
    {AB, "P&lay/Play Once", ID_PLAY_ONCE, ""},
    {AB, "P&lay/Play in Internal Player", ID_PLAY_LOOP, "Ctrl+Enter"},
    {AB, "P&lay/Stop Play", ID_STOP_PLAY, ""},
    {AB, "P&lay/Fastest Speed", ID_FASTEST_SPEED, ""},
    {A, "P&lay/-", 0, ""},
    {A, "P&lay/Single Step", ID_SINGLE_STEP, ""},
    {A, "P&lay/Step Forward", ID_STEP_FORWARD, ">"},
    {A, "P&lay/Step Backward", ID_STEP_BACKWARD, "<"},

    {AB, "&Options/Zoom In on Click", ID_ZOOM_IN_ON_CLICK, "F2"},
    {AB, "&Options/Zoom Out on Click", ID_ZOOM_OUT_ON_CLICK, "F3"},
    {AB, "&Options/Zoom Dragged Rectangle", ID_ZOOM_DRAGGED_RECT, ""},
    {AB, "&Options/No Zoom", ID_ZOOM_NONE, "F4"},
    {AB, "&Options/Pan", ID_PAN, ""},
    {AB, "&Options/No Pan", ID_NO_PAN, ""},
    {AB, "&Options/-", 0, ""},
    {AB, "&Options/Grid/No Grid", ID_NO_GRID, ""},
    {AB, "&Options/Grid/6 Pixel Grid", ID_GRID_6, ""},
    {AB, "&Options/Grid/10 Pixel Grid", ID_GRID_10, ""},
    {AB, "&Options/Grid/12 Pixel Grid", ID_GRID_12, ""},
    {AB, "&Options/Grid/18 Pixel Grid", ID_GRID_18, ""},
    {AB, "&Options/Grid/24 Pixel Grid", ID_GRID_24, ""},
    {AB, "&Options/Snap to Grid", ID_SNAP_TO_GRID, ""},
    {AB, "&Options/-", 0, ""},
    {A, "&Options/Show All Masking", ID_SHOW_ALL_MASKING, "Ctrl+M"},
    {A, "&Options/View Associated Joints", ID_VIEW_ASSOCIATED_JOINTS, ""},
    {A, "&Options/Antialiased Rendering", ID_ANTIALIASED, ""},
    {A, "&Options/Wire Frame Rendering", ID_WIRE_FRAME, ""},
    {A, "&Options/Onion Skinning...", ID_ONION_SKINNING, ""},
    {A, "&Options/View Parent Movie", ID_VIEW_PARENT_MOVIE, ""},
    {AB, "&Options/Reposition Movie Frame...", ID_REPOSITION_STAGE, ""},

    {AB, "&Help/&Help Topics", ID_HELP_TOPICS, "F1"},
    {AB, "&Help/Interactive Tutorial...", ID_HELP_INTERACTIVE_TUTORIAL, ""},
    {AB, "&Help/Simple Task Assistant...", ID_TASK_ASSISTANT, "Ctrl+Q"},
    {AB, "&Help/Tip of the Day...", ID_HELP_TIP_OF_THE_DAY, ""},
    {AB, "&Help/FAQ...", ID_HELP_FAQ, ""},
    {AB, "&Help/-", 0, ""},
    {AB, "&Help/Tutorials...", ID_HELP_TUTORIALS, ""},
    {AB, "&Help/Examples...", ID_HELP_EXAMPLES, ""},
    {AB, "&Help/Glimmerstride Website...", ID_HELP_WEBSITE, ""},
    {AB, "&Help/Email Us...", ID_HELP_EMAIL_US, ""},
    {AB, "&Help/Support Forum...", ID_HELP_SUPPORT_FORUM, ""},
    {AB, "&Help/Tradewell...", ID_HELP_TRADEWELL, ""},
    {AB, "&Help/-", 0, ""},
    {AB, "&Help/About Glimmerstride...", ID_APP_ABOUT, ""},
};

// The main accelerator table. Keys that no menu shows (the nudges, the Delete key, Esc) are here
// too; one key runs one command.
constexpr Accelerator kAccelerators[] = {
    {ID_FILE_NEW, "Ctrl+N"},
    {ID_FILE_OPEN, "Ctrl+O"},
    {ID_FILE_SAVE, "Ctrl+S"},
    {ID_EDIT_UNDO, "Ctrl+Z"},
    {ID_EDIT_UNDO, "Alt+Backspace"},
    {ID_EDIT_REDO, "Ctrl+Y"},
    {ID_CUT_SHAPES, "Ctrl+X"},
    {ID_COPY_SHAPES, "Ctrl+C"},
    {ID_PASTE_SHAPES, "Ctrl+V"},
    {ID_PASTE_COMPLETE_COPY, "Ctrl+W"},
    {ID_DELETE_KEY, "Del"},
    {ID_VIEW_PROPERTIES, "Ctrl+F3"},
    {ID_VIEW_SCORE, "Shift+F3"},
    {ID_VIEW_MOVIE_OVERVIEW, "Alt+F3"},
    {ID_ACTIONS_SOUNDS_OVERVIEW, "Ctrl+E"},
    {ID_VIEW_SHAPE_LIST, "F9"},
    {ID_VIEW_KEYFRAME_LIST, "Ctrl+K"},
    {ID_VIEW_SCENE_LIST, "Shift+F2"},
    {ID_VIEW_SYMBOL_LIBRARY, "F11"},
    {ID_SELECT_ALL, "Ctrl+A"},
    {ID_UNSELECT_ALL, "Ctrl+Shift+A"},
    {ID_INVERT_SELECTION, "Ctrl+I"},
    {ID_LAST_SELECTION, "Ctrl+L"},
    {ID_HIDE_SHAPES, "Ctrl+H"},
    {ID_ADD_TO_SYMBOL_LIBRARY, "Ctrl+F11"},
    {ID_GROUP, "Ctrl+G"},
    {ID_UNGROUP, "Ctrl+Shift+G"},
    {ID_ADD_TO_GROUP, "Ctrl+Alt+G"},
    {ID_BRING_TO_FRONT, "Ctrl+Shift+Up"},
    {ID_BRING_FORWARD, "Ctrl+Up"},
    {ID_BRING_FORWARD_SELECTION, "Alt+Up"},
    {ID_SEND_BACKWARD, "Ctrl+Down"},
    {ID_SEND_BACKWARD_SELECTION, "Alt+Down"},
    {ID_SEND_TO_BACK, "Ctrl+Shift+Down"},
    {ID_ALIGN_LEFT, "Ctrl+Shift+L"},
    {ID_ALIGN_RIGHT, "Ctrl+Shift+R"},
    {ID_ALIGN_TOP, "Ctrl+Shift+T"},
    {ID_ALIGN_BOTTOM, "Ctrl+Shift+B"},
    {ID_ALIGN_HORIZ_CENTER, "Ctrl+Shift+H"},
    {ID_ALIGN_VERT_CENTER, "Ctrl+Shift+V"},
    {ID_ADD_POINT, "F5"},
    {ID_DELETE_POINT, "F6"},
    {ID_MOVE_POINT, "F7"},
    {ID_RESIZE_SCALE, "Ctrl+Alt+S"},
    {ID_ROTATE, "Ctrl+Alt+R"},
    {ID_SLANT, "Ctrl+Alt+T"},
    {ID_SQUISH, "Ctrl+Alt+Q"},
    {ID_PERSPECTIVE, "Ctrl+Alt+P"},
    {ID_FLIP_HORIZONTALLY, "Ctrl+Alt+H"},
    {ID_FLIP_VERTICALLY, "Ctrl+Alt+V"},
    {ID_CENTER_ON_STAGE, "Ctrl+Alt+C"},
    {ID_NUMERIC, "Ctrl+Alt+N"},
    {ID_ADD_COPY_TO_END, "Ctrl+End"},
    {ID_ADD_BLANK, "Ctrl+B"},
    {ID_NEXT_KEY_FRAME, "PgDown"},
    {ID_PREVIOUS_KEY_FRAME, "PgUp"},
    {ID_FRAME_ACTIONS, "F8"},
    {ID_EDIT_CLIP_FRAMES, "Ctrl+F"},
    {ID_MOVIE_DEPENDENCIES, "Ctrl+D"},
    {ID_PLAY_LOOP, "Ctrl+Enter"},
    {ID_STEP_FORWARD, ">"},
    {ID_STEP_BACKWARD, "<"},
    {ID_ZOOM_IN_ON_CLICK, "F2"},
    {ID_ZOOM_OUT_ON_CLICK, "F3"},
    {ID_ZOOM_NONE, "F4"},
    {ID_SHOW_ALL_MASKING, "Ctrl+M"},
    {ID_HELP_TOPICS, "F1"},
    {ID_TASK_ASSISTANT, "Ctrl+Q"},
    {ID_NUDGE_UP, "Shift+Up"},
    {ID_NUDGE_DOWN, "Shift+Down"},
    {ID_NUDGE_RIGHT, "Shift+Right"},
    {ID_NUDGE_LEFT, "Shift+Left"},
    {ID_ESC_STOP, "Esc"},
};

constexpr ToolTip kToolTips[] = {
    {ID_SELECT_SHAPES_BASIC, "Select/Move Shapes"},
    {ID_SELECT_SHAPES, "Select/Move Shapes"},
    // The shape select tools of the other scopes, reached through the scope commands.
    {ID_SELECT_SHAPES_ALL, "Select/Move Shapes  -  All Frames"},
    {ID_SELECT_SHAPES_TO_FIRST, "Select/Move Shapes  -  This Frame to First Frame"},
    {ID_SELECT_SHAPES_TO_LAST, "Select/Move Shapes  -  This Frame to Last Frame"},
    {ID_SELECT_POINTS, "Select/Move Points - This Frame"},
    // The commands of the bones tools palette's joint and skeleton buttons.
    {ID_SHARE_JOINTS, "Share Joints between Bones"},
    {ID_UNJOIN_JOINTS, "Unjoin Shared Joints"},
    {ID_HUMAN_SKELETON, "Add Basic Human Skeleton"},
    {ID_IMPORT_IMAGE, "Import Image Graphic"},
    {ID_IMPORT_VECTOR, "Import Vector Graphic (Clip Art)"},
    {ID_IMPORT_SWF, "Import SWF Movie"},
    {ID_IMPORT_SWF_OBJECT, "Import SWF as an Object"},
    {ID_IMPORT_SWF_SHAPES, "Insert Flash Movie as Shapes"},
    {ID_IMPORT_FLV, "Import FLV Movie"},
    {ID_IMPORT_CHOOSER, "Import"},
    {ID_DRAW_RECTANGLE, "Draw Rectangle"},
    {ID_DRAW_SQUARE, "Draw Square"},
    {ID_DRAW_ROUNDED_RECT, "Draw Rounded Rectangle"},
    {ID_DRAW_ELLIPSE, "Draw Ellipse"},
    {ID_DRAW_CIRCLE, "Draw Circle"},
    {ID_DRAW_CIRCLE_SEGMENTS, "Draw Circle with Line Segments"},
    {ID_DRAW_POINT_BY_POINT, "Draw Shape Point by Point"},
    {ID_DRAW_POINT_BY_POINT_OPEN, "Draw Shape Point by Point, Open Border"},
    {ID_FREEHAND_SHAPE, "Draw Freehand Shape"},
    {ID_DRAW_STAR, "Draw Star"},
    {ID_DRAW_POLYGON, "Draw Polygon"},
    {ID_FREEHAND_LINE, "Draw Freehand Line"},
    {ID_ADD_TEXT, "Add Text"},
    {ID_ADD_DYNAMIC_TEXT, "Dynamic Text"},
    {ID_ADD_POINT, "Add Point"},
    {ID_DELETE_POINT, "Delete Point"},
    {ID_MOVE_POINT, "Move Point"},
    {ID_INSERT_POINT, "Insert Point"},
    {ID_ADD_CURVE, "Add Curve"},
    {ID_RESIZE_SCALE, "Resize/Scale"},
    {ID_ROTATE, "Rotate"},
    {ID_FLIP_HORIZONTALLY, "Flip Horizontally"},
    {ID_FLIP_VERTICALLY, "Flip Vertically"},
    {ID_SLANT, "Slant"},
    {ID_SQUISH, "Squish"},
    {ID_PERSPECTIVE, "Perspective"},
    {ID_DRAW_LINE, "Draw Line Point by Point"},
    {ID_INSERT_TEXT_TEMPLATE, "Text Effects Templates"},
    {ID_INSERT_CLIP_ART, "Clip Art"},
    {ID_INSERT_ANIMATED_CLIP_ART, "Animated Clip Art"},
    {ID_INSERT_BUTTON, "Buttons"},
    {ID_INSERT_WEB_INTERFACE, "Web Interfaces"},
    {ID_ADD_MOVIE_CLIP, "New Movie Clip"},
    {ID_CONVERT_TO_MOVIE_CLIP, "Convert to Movie Clip"},
    {ID_ADD_BUTTON, "Add Button"},
    {ID_CONVERT_TO_BUTTON, "Convert to Button"},
    {ID_ADD_PUSH_BUTTON, "Add Push Button"},
    {ID_ADD_CHECK_BOX, "Add Check Box"},
    {ID_ADD_LIST_BOX, "Add List Box"},
    {ID_ADD_COMBO_BOX, "Add Combo Box"},
    {ID_ADD_CONTENT_PANE, "Add Content Pane"},
    {ID_ADD_SLIDER, "Add Slider"},
    {ID_STEP_BACKWARD, "Step Backward"},
    {ID_STEP_FORWARD, "Step Forward"},
    {ID_STOP_PLAY, "Stop Play"},
    {ID_CONVERT_TO_KEY_FRAME, "Convert to Key"},
    {ID_EXPORT_FRAME_CAPTURES, "Capture Movie Frames"},
    {ID_VIEW_PARENT_MOVIE, "View Parent Movie"},
    {ID_FILE_NEW, "New"},
    {ID_FILE_OPEN, "Open"},
    {ID_FILE_SAVE, "Save"},
    {ID_EXPORT_FOR_WEB, "Export for Web as SWF, HTML, or Image Files"},
    {ID_VIEW_PROPERTIES, "Properties of Selected Shapes"},
    {ID_VIEW_SCORE, "Score/Timeline"},
    {ID_VIEW_MOVIE_OVERVIEW, "Movie Overview"},
    {ID_ACTIONS_SOUNDS_OVERVIEW, "Actions and Sounds Overview"},
    {ID_STORY_BOARD, "Story Board"},
    {ID_VIEW_SHAPE_LIST, "List of Shapes in Frame"},
    {ID_VIEW_KEYFRAME_LIST, "List of Key Frames"},
    {ID_EDIT_UNDO, "Undo"},
    {ID_EDIT_REDO, "Redo"},
    {ID_PAN, "Pan the View"},
    {ID_ZOOM_MENU, "Zoom"},
    {ID_HELP_TOPICS, "Help"},
    {ID_EFFECT_MOTION_SCRIPT, "Motion Script"},
    {ID_EFFECT_FADE_SIZE, "Fade/Size"},
    {ID_EFFECT_SPIN_ROTATE, "Spin/Rotate"},
    {ID_EFFECT_DROP_SHADOW, "Add Drop Shadow"},
    {ID_EFFECT_FILTERS, "Filters"},
    {ID_EFFECT_BLEND_MODE, "Blend Mode"},
    {ID_ADD_SLIDE_SHOW, "Add Slide Show"},
    {ID_ADD_MEDIA_PLAYER, "Add Media Player"},
    {ID_EFFECT_3D, "3D"},
    {ID_FIRST_KEY_FRAME, "First Key Frame"},
    {ID_LAST_KEY_FRAME, "Last Key Frame"},
    {ID_PLAY_MOVIE, "Play movie in web browser, stand-alone or internal player"},
    {ID_ADD_FRAME, "Add key frame here or at the end of the movie"},
    {ID_DELETE_FRAME, "Delete Frame"},
    {ID_FRAME_DURATION, "Frame Duration (Tweens or Sec)"},
    {ID_SELECT_SCENE, "Select Scene"},
    {ID_EXIT_CLIP, "Go To"},
    {ID_BUTTON_STATE_UP, "Button's appearance when mouse pointer is not over button"},
    {ID_BUTTON_STATE_OVER, "Button's appearance when mouse pointer is over button"},
    {ID_BUTTON_STATE_DOWN, "Button's appearance as button is clicked"},
    {ID_CREATE_BONES, "Create bones"},
    {ID_ORIENT_BONES, "Identify rotation joint of each bone"},
    {ID_LEVEL_WIZARDS, "Wizards"},
    {ID_LEVEL_BASIC, "Basic Skill Level"},
    {ID_LEVEL_ADVANCED, "Advanced Skill Level"},
    {ID_FILL_SELECTED_SHAPES, "Fill Selected Shapes"},
    {ID_LINE_COLOUR, "Line Color"},
    {ID_OBJECT_DEPTH, "Object Depth"},
    {ID_DELETE_JOINT, "Delete Joint"},
    {ID_ADD_JOINT, "Add Joint"},
    {ID_DRAW_BONES, "Draw Bones"},
    {ID_EDIT_POINTS, "Edit Points"},
    {ID_FILLED_SHAPE, "Filled Shape"},
    {ID_TRANSPARENT_FILL, "Transparent Fill"},
    {ID_NO_BORDER, "No Border"},
    {ID_SPACE_EVENLY_BOTH, "Both"},
    {ID_IMPORT_SOUND_TIP, "Import Sound"},
    {ID_SCALE_TRANSLATE_FRAMES, "Scale/Translate Selected Frames"},
    {ID_BORDER_THICKNESS, "Border Thickness"},
    {ID_BUTTON_ACTIONS, "Button Actions"},
    {ID_BUTTON_TOGGLE, "Button"},
    {ID_ZOOM_TIP, "Zoom"},
    {ID_SHIFT_ON_TIMELINE, "Shift on Timeline"},
    // commands that no bar carries keep the tips their texts give
    {ID_LINE_WIDTH_1, "1 Pixel Line Thickness"},
    {ID_LINE_WIDTH_2, "2 Pixel Line Thickness"},
    {ID_BORDER_WIDTH_5, "5 Pixel Border"},
    {ID_BORDER_WIDTH_6, "6 Pixel Border"},
    {ID_BORDER_WIDTH_7, "7 Pixel Border"},
    {ID_BORDER_WIDTH_8, "8 Pixel Border"},
    {ID_SET_CLOSED, "Last Segment Closed"},
    {ID_COPY_FRAMES, "Copy Frames"},
    {ID_CUT_FRAMES, "Cut Frames"},
    {ID_PASTE_FRAMES, "Paste Frames"},
    {ID_REVERSE_FRAMES, "Reverse Frames"},
    {ID_PASTE_SHAPES_TO_FILE, "Paste to File"},
    {ID_ADD_TO_PAGE_REWRITE, "Add Flash Movie to Web Page"},
    {ID_ADD_TO_PAGE_COPY_PASTE, "Copy and Paste to HTML"},
    {ID_EXPORT_TEMPLATE, "Save as Generator Template"},
    {ID_DELETE_SCENE, "Delete Scene"},
    {ID_PASTE_FRAMES_TO_FILE, "Paste to File"},
};

// The status-bar prompts. Commands whose texts give no prompt have none here.
constexpr StatusPrompt kStatusPrompts[] = {
    // Effects menu
    {ID_EFFECT_FADE_SIZE, "Add, modify, remove fade/size effects for selected shape"},
    {ID_EFFECT_SPIN_ROTATE, "Add, modify, remove spin/rotate effects for selected shape"},
    {ID_EFFECT_MOTION_SCRIPT, "Add, modify, remove motion script effect"},
    {ID_EFFECT_3D, "Add, modify, remove 3D effect for selected shape"},
    {ID_EFFECT_FILTERS, "Flash 8 filters that can applied to movie clips"},
    {ID_EFFECT_BLEND_MODE, "Blend mode "},
    {ID_EFFECT_DROP_SHADOW, "Add a drop shadow for selected shapes"},
    // the quick effect commands
    {ID_APPLY_MOTION_SCRIPT, "Apply motion script to text"},
    {ID_MODIFY_MOTION_SCRIPT, "Modify motion script"},
    {ID_REMOVE_MOTION_SCRIPT, "Remove motion script"},
    {ID_ADD_FADE_IN, "Add initial fade in for selected shapes"},
    {ID_MODIFY_FADE_IN, "Modify initial fade in for selected shapes"},
    {ID_REMOVE_FADE_IN, "Remove initial fade in for selected shapes"},
    {ID_ADD_FADE_OUT, "Add final fade out for selected shapes"},
    {ID_MODIFY_FADE_OUT, "Modify final fade out for selected shapes"},
    {ID_REMOVE_FADE_OUT, "Remove final fade out for selected shapes"},
    {ID_ADD_GROW, "Add initial grow from nothing effect for selected shapes"},
    {ID_MODIFY_GROW, "Modify initial grow from nothing for selected shapes"},
    {ID_REMOVE_GROW, "Remove initial grow for selected shapes"},
    {ID_ADD_SHRINK, "Add final shrink to nothing for selected shapes"},
    {ID_MODIFY_SHRINK, "Modify final shrink to nothing for selected shapes"},
    {ID_REMOVE_SHRINK, "Remove final shrink for selected shapes"},
    {ID_ADD_ZOOM_IN, "Add zoom from large size to normal effect for selected shapes"},
    {ID_MODIFY_ZOOM_IN, "Modify initial zoom in for selected shapes"},
    {ID_ADD_ZOOM_OUT, "Add zoom from normal size to large size effect for selected shapes"},
    {ID_REMOVE_ZOOM_OUT, "Remove final zoom out for selected shapes"},
    {ID_ADD_SPIN, "Add spin"},
    {ID_MODIFY_SPIN, "Modify spin"},
    {ID_REMOVE_SPIN, "Remove spin"},
    {ID_ADD_ROTATE, "Add rotate"},
    {ID_MODIFY_ROTATE, "Modify rotate"},
    {ID_REMOVE_ROTATE, "Remove rotate"},
    {ID_MODIFY_DROP_SHADOW, "Modify drop shadow for selected shapes"},
    {ID_REMOVE_DROP_SHADOW, "Remove drop shadow for selected shapes"},
    // interface components and dynamic text
    {ID_ADD_CHECK_BOX, "Draw a check box -- click mouse and drag to define size"},
    {ID_ADD_SLIDER, "Draw a slider -- click mouse and drag to define size"},
    {ID_ADD_LIST_BOX, "Draw a list box -- click mouse and drag to define size"},
    {ID_ADD_COMBO_BOX, "Draw a combo box -- click mouse and drag to define size"},
    {ID_ADD_PUSH_BUTTON, "Draw a push button -- click mouse and drag to define size"},
    {ID_ADD_CONTENT_PANE, "Draw a content pane -- click mouse and drag to define size"},
    {ID_ADD_SLIDE_SHOW, "Draw a slide show -- click mouse and drag to define size"},
    {ID_ADD_MEDIA_PLAYER, "Draw a video/mp3 player -- click mouse and drag to define size"},
    {ID_ADD_DYNAMIC_TEXT, "Draw a dynamic text box -- click mouse and drag to define shape"},
    // imports
    {ID_IMPORT_IMAGE, "Import .bmp, .jpg, .pcx, .png, .tif"},
    {ID_IMPORT_VECTOR, "Import vector graphic -- .emf, .eps, .dxf, .svg, or .wmf"},
    {ID_IMPORT_SWF, "Import SWF movie"},
    {ID_IMPORT_SWF_OBJECT, "Import Flash Movie (swf) as an object that can be positioned and sized"},
    {ID_IMPORT_SWF_SHAPES, "Import Flash movie as shapes"},
    {ID_IMPORT_FLV, "Import FLV movie"},
    {ID_IMPORT_CHOOSER, "Import  image, vector graphic, SWF movie, or FLV video"},
    // shapes, borders and fills
    {ID_BORDER_THICKNESS, "Border thickness"},
    {ID_BUTTON_ACTIONS, "Assign actions to button"},
    {ID_BUTTON_TOGGLE, "Is a button if checked"},
    {ID_ZOOM_TIP, "Zoom"},
    {ID_SCALE_TRANSLATE_FRAMES, "Scale/translate selected Frames"},
    {ID_SHIFT_ON_TIMELINE, "Move shape backwards or forwards in time along the time-line"},
    {ID_NO_BORDER, "Shape has no border if checked"},
    {ID_LINE_WIDTH_1, "1 pixel line thickness if checked"},
    {ID_LINE_WIDTH_2, "2 pixel line thickness if checked"},
    {ID_BORDER_WIDTH_5, "5 pixel border"},
    {ID_BORDER_WIDTH_6, "6 pixel border"},
    {ID_BORDER_WIDTH_7, "7 pixel border"},
    {ID_BORDER_WIDTH_8, "8 pixel border"},
    {ID_FILLED_SHAPE, "Shape is filled with either a color or a bitmap if checked"},
    {ID_TRANSPARENT_FILL, "Transparent fill"},
    {ID_SET_CLOSED, "Last segment of the shape boundary is closed if checked"},
    // frames and the clipboard
    {ID_COPY_FRAMES, "Copy frames"},
    {ID_CUT_FRAMES, "Cut frames"},
    {ID_PASTE_FRAMES, "Paste frames"},
    {ID_REVERSE_FRAMES, "Reverse frames"},
    {ID_PASTE_SHAPES_TO_FILE, "Save cut or copied shapes to a file"},
    {ID_PASTE_FRAMES_TO_FILE, "Save cut or copies frames to a file"},
    {ID_CONVERT_TO_KEY_FRAME, "Convert current tween frame to a key frame"},
    {ID_FRAME_DURATION, "Set interval between this key frame and the next in seconds or tween frames"},
    {ID_VIEW_KEYFRAME_LIST, "View and edit key frames"},
    {ID_ACTIONS_SOUNDS_OVERVIEW, "Overview of frame and button sound and action event"},
    {ID_STORY_BOARD, "Show story board"},
    // scenes
    {ID_DELETE_SCENE, "Delete current scene"},
    {ID_SELECT_SCENE, "Change current scene to a different scene"},
    // bones
    {ID_CREATE_BONES, "Create bones"},
    {ID_ORIENT_BONES, "Identify rotation joint of each bone"},
    // the internal player
    {ID_PLAY_ONCE, "Play once"},
    {ID_PLAY_LOOP, "Play in internal player in a loop"},
    {ID_SINGLE_STEP, "Play in internal player showing each tween frame"},
    {ID_STOP_PLAY, "Stop play"},
    {ID_FASTEST_SPEED, "Fastest speed"},
    {ID_ESC_STOP, "Esc stop"},
    // web pages, templates and tracing
    {ID_ADD_TO_PAGE_REWRITE, "Add Flash movie to an existing web page"},
    {ID_ADD_TO_PAGE_COPY_PASTE, "An alternative method is to copy and paste this code to your HTML"},
    {ID_EXPORT_TEMPLATE, "Export generator template swt file"},
    {32886, "Auto trace image"},
    // configure wizard and frame scripts
    {ID_FILE_CONFIGURE, "Configure user interface and settings based on task assessment"},
    {ID_FRAME_ACTION_SCRIPT, "Edit or create new frame action script"},
};

// The pop-up menus, each one pop-up of these items (no text: a separator).
struct PopupRow {
    int menu;
    int id;
    const char* text;
};
constexpr PopupRow kPopupRows[] = {
    {kPaletteEffectsMenu, ID_EFFECT_MOTION_SCRIPT, "Motion Script..."},
    {kPaletteEffectsMenu, ID_EFFECT_FADE_SIZE, "Fade/Size..."},
    {kPaletteEffectsMenu, ID_EFFECT_SPIN_ROTATE, "Spin/Rotate..."},
    {kPaletteEffectsMenu, 0, nullptr},
    {kPaletteEffectsMenu, ID_EFFECT_DROP_SHADOW, "Drop Shadow..."},
    {kPaletteLibrariesMenu, ID_INSERT_WEB_INTERFACE, "Web Interfaces..."},
    {kPaletteLibrariesMenu, ID_INSERT_TEXT_TEMPLATE, "Text Effects Templates..."},
    {kPaletteLibrariesMenu, ID_INSERT_CLIP_ART, "Clip Art..."},
    {kPaletteLibrariesMenu, ID_INSERT_ANIMATED_CLIP_ART, "Animated Clip Art..."},
    {kPaletteLibrariesMenu, ID_INSERT_BUTTON, "Buttons..."},

    {kViewPointsMenu, ID_GET_POSITION, "Get Position..."},
    {kViewPointsMenu, ID_SET_POSITION, "Set Position..."},
    {kViewPointsMenu, 0, nullptr},
    {kViewPointsMenu, ID_ADD_POINT, "Add Point"},
    {kViewPointsMenu, ID_DELETE_POINT, "Delete Point"},
    {kViewPointsMenu, ID_APPEND_TO_LINE, "Append to Line"},
    {kViewPointsMenu, 0, nullptr},
    {kViewPointsMenu, ID_ZOOM_IN_ON_CLICK, "Zoom In on Click"},
    {kViewPointsMenu, ID_ZOOM_OUT_ON_CLICK, "Zoom Out on Click"},
    {kViewPointsMenu, ID_ZOOM_NONE, "No Zoom"},
    {kViewPointsMenu, ID_PAN, "Pan"},
    {kViewButtonsMenu, ID_EDIT_BUTTON_STATES, "Edit Button States..."},
    {kViewButtonsMenu, ID_BUTTON_ACTIONS_SOUNDS, "Edit Button Actions/Sounds..."},
    {kViewButtonsMenu, 0, nullptr},
    {kViewButtonsMenu, ID_RENAME_SHAPE, "Rename Button..."},
    {kViewTextsMenu, ID_EDIT_TEXT, "Edit Text..."},
    {kViewTextsMenu, ID_RENAME_SHAPE, "Rename Text Object..."},
    {kViewShapesMenu, ID_RENAME_SHAPE, "Rename Shape..."},
    {kViewClipsMenu, ID_RENAME_SHAPE, "Rename Shape..."},
    {kViewGroupsMenu, ID_RENAME_SHAPE, "Rename Group..."},
    {kViewMenu, ID_RENAME_SHAPE, "Rename Shape..."},
    {kViewMenu, 0, nullptr},
    {kViewMenu, ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
    {kViewMenu, ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
    {kViewBasicMenu, ID_EDIT_TEXT, "Edit Text..."},
    {kViewBasicMenu, ID_RENAME_SHAPE, "Rename Shape..."},
    {kViewBasicMenu, 0, nullptr},
    {kViewBasicMenu, ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
    {kViewBasicMenu, ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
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
    if (std::any_of(std::begin(kPopupRows), std::end(kPopupRows),
                    [rows](const PopupRow& r) { return r.menu == rows; })) {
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

int MenuForSkillLevel(int skillLevel) {
    return skillLevel == ID_LEVEL_WIZARDS || skillLevel == ID_LEVEL_BASIC ? kBasicMenu : kAdvancedMenu;
}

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
