// The window's command groups, made in the order in which they claim their ids. This is the one
// place that knows every group (the colour windows', the properties panel's and the tools' among
// them), so it sits with the controller, above them all.
#include "editor/commands/command_groups.h"

#include "editor/colour/colour_commands.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/component_dialog_commands.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/dependencies_command.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/export_dialog_commands.h"
#include "editor/commands/fill_transform_commands.h"
#include "editor/commands/grid_commands.h"
#include "editor/commands/hint_commands.h"
#include "editor/commands/import_commands.h"
#include "editor/commands/key_frame_services.h"
#include "editor/commands/media_player_commands.h"
#include "editor/commands/morph_source_command.h"
#include "editor/commands/motion_path_command.h"
#include "editor/commands/property_dialog_commands.h"
#include "editor/commands/property_row_commands.h"
#include "editor/commands/property_value_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scale_translate_commands.h"
#include "editor/commands/symbol_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/commands/tool_commands.h"
#include "editor/commands/trace_image_commands.h"
#include "editor/commands/tracker_commands.h"
#include "editor/commands/tutorial_commands.h"
#include "editor/commands/view_option_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/properties/properties_commands.h"
#include "editor/properties/properties_manager.h"
#include "editor/state/main_window_services.h"
#include "editor/tools/choosers/chooser_commands.h"
#include "editor/tools/play_page_commands.h"
#include "editor/tools/select/bones_tool_commands.h"
#include "editor/tools/selection_commands.h"
#include "editor/tools/shape_view_commands.h"
#include "editor/tools/text/text_commands.h"
#include "kinds/clip/clip.h"

#include <memory>
#include <utility>

namespace glim::editor {

// Makes one group, hands its ownership to m_Groups and returns a plain pointer for the typed
// members. Group needs a constructor taking the EditorContext and must convert to what m_Groups
// holds.
template <class Group>
Group* FrameCommandGroups::Add(EditorContext& frame) {
    auto group = std::make_unique<Group>(frame);
    // Taken before the move, which leaves group null. The object itself stays where it is, even
    // when m_Groups grows, so the pointer holds good for as long as m_Groups keeps the group.
    Group* raw = group.get();
    m_Groups.push_back(std::move(group));
    return raw;
}

// The timers are made in the initialiser list, before any group. Each m_p member is set only once
// its Add has returned, so a group's constructor must not count on its own pointer or on those of
// groups further down. A new group's place here is also its place in m_Groups, so adding or moving
// a line changes the order for the groups after it.
FrameCommandGroups::FrameCommandGroups(EditorContext& frame)
    : tools(frame.m_Tools), m_pTimers(std::make_unique<FrameTimers>()) {
    m_pScaleTranslate = Add<ScaleTranslateCommands>(frame);
    m_pMorphSource = Add<MorphSourceCommand>(frame);
    m_pGrid = Add<GridCommands>(frame);
    m_pKeyFrames = Add<KeyFrameServices>(frame);
    m_pEffects = Add<EffectCommands>(frame);
    m_pMediaPlayer = Add<MediaPlayerCommands>(frame);
    m_pTools = Add<ToolCommands>(frame);
    m_pWizard = Add<WizardLauncher>(frame);
    m_pImports = Add<ImportCommands>(frame);
    m_pShapeView = Add<ShapeViewCommands>(frame);
    m_pFillTransforms = Add<FillTransformCommands>(frame);
    m_pBones = Add<BonesCommands>(frame);
    m_pActions = Add<ActionCommands>(frame);
    // The returned pointer is dropped for this group and the next: m_Groups owns them like the
    // others, but no member gives direct access to them. The same goes for the other bare Add
    // calls below.
    Add<PropertyValueCommands>(frame);
    Add<PropertyRowCommands>(frame);
    m_pPropertyDialogs = Add<PropertyDialogCommands>(frame);
    m_pSymbols = Add<SymbolCommands>(frame);
    m_pSymbolEditing = Add<SymbolEditing>(frame);
    m_pSelection = Add<SelectionCommands>(frame);
    m_pViewOptions = Add<ViewOptionCommands>(frame);
    m_pTrackers = Add<TrackerCommands>(frame);
    // Has to be made before the last line of this constructor, which asks it for its Manager.
    m_pProperties = Add<PropertiesCommands>(frame);
    m_pColourWindows = Add<colour::ColourWindowCommands>(frame);
    m_pPlayPages = Add<PlayPageCommands>(frame);
    m_pPublishDialogs = Add<PublishDialogCommands>(frame);
    // This group and the two after it are again held by m_Groups alone. Code that needs one of
    // them by type would first need a member to keep the pointer Add returns.
    Add<TextJobCommands>(frame);
    Add<BonesToolCommands>(frame);
    Add<ChooserCommands>(frame);
    m_pComponentDialogs = Add<ComponentDialogCommands>(frame);
    m_pComponentRows = Add<ComponentRowCommands>(frame);
    Add<TraceImageCommands>(frame);
    m_pDependencies = Add<DependenciesCommand>(frame);
    m_pTutorial = Add<TutorialCommands>(frame);
    m_pExportDialogs = Add<ExportDialogCommands>(frame);
    m_pMotionPath = Add<MotionPathCommand>(frame);
    m_pHints = Add<HintCommands>(frame);
    // The timers get the address of the manager that PropertiesCommands hands out, not a manager
    // of their own. It is set last, when m_pProperties and all the groups exist. Were the
    // properties group ever made anew, this address would have to be set again, and the timers
    // must not use it once that group is gone.
    m_pTimers->propertiesPanel = &m_pProperties->Manager();
}

}  // namespace glim::editor
