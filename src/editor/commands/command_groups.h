#pragma once
// The command groups of the main window that live beside the controller, and
// what they share: the armed tool and the window's guards read the same way
// by every group.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "editor/commands/command_group.h"

namespace glim {
enum class KindTrait : std::uint32_t;
class CFunMovie;
class CKeyFrame;
}  // namespace glim

namespace glim::editor {

class EditorContext;
class ScaleTranslateCommands;
class MorphSourceCommand;
class GridCommands;
class KeyFrameServices;
class EffectCommands;
class MediaPlayerCommands;
class ToolCommands;
class WizardLauncher;
class ImportCommands;
class ShapeViewCommands;
class FillTransformCommands;
class BonesCommands;
class ActionCommands;
class SymbolCommands;
class SymbolEditing;
class FrameTimers;
class SelectionCommands;
class ViewOptionCommands;
class TrackerCommands;
class PropertiesCommands;
class PlayPageCommands;
class ComponentDialogCommands;
class ComponentRowCommands;
class PublishDialogCommands;
class DependenciesCommand;
class TutorialCommands;
class ExportDialogCommands;
class MotionPathCommand;
class HintCommands;
namespace colour {
class ColourWindowCommands;
}
class PropertyDialogCommands;

// The window's state as the command guards read it.
class CommandContext {
public:
    explicit CommandContext(const EditorContext& frame) : m_Frame(frame) {}
    bool Playing() const;
    bool Busy() const;
    // Button states are being edited.
    bool SymbolState() const;
    // The current movie is the document's top movie, which has the stage.
    bool MainMovie() const;
    // Not playing, not in button states, not busy.
    bool EditGuard() const { return !Playing() && !SymbolState() && !Busy(); }
    CFunMovie* Movie() const;
    CKeyFrame* KeyFrame() const;
    // A visible shape of the current key frame is selected.
    bool ShapesSelected() const;
    // Points are edited and one of the current key frame's is selected.
    bool PointsSelected() const;
    // Points are edited and any number of them are selected (the transforms' need).
    bool SomePointsSelected() const;
    // How many visible shapes of the current key frame are selected.
    int SelectedCount() const;
    // How many shapes of the current key frame are selected, each group member counted, as the
    // shape arrangements count them.
    int CountedSelection() const;
    // Some visible shape of the current key frame is selected, and every one has the trait.
    bool AllSelectedAre(KindTrait trait) const;
    // One visible shape of the current key frame is selected, a movie clip or button with its movie.
    bool OneSelectedClip() const;
    // A skeleton is being drawn or oriented.
    bool SkeletonDrawn() const;
    // Whether a shared enable rule holds (a custom one never does).
    bool Allows(cmd::EnableRule rule) const;
    // Whether the id's rule in the command table holds; false when the table gives it none.
    bool AllowsRuleOf(int commandId) const;
    // The same for an id a family numbers in a table of its own: the family's rule stands where
    // the command table lists none.
    bool AllowsRuleOf(int commandId, cmd::EnableRule family) const;

private:
    bool PassesGuard(cmd::EnableGuard guard) const;
    // Whether the need is met; nothing when the need is not of the function's kind.
    std::optional<bool> MeetsMovieNeed(cmd::EnableNeed need) const;
    std::optional<bool> MeetsSelectionNeed(cmd::EnableNeed need) const;
    std::optional<bool> MeetsWindowNeed(cmd::EnableNeed need) const;

    const EditorContext& m_Frame;
};

class FrameCommandGroups {
public:
    explicit FrameCommandGroups(EditorContext& frame);
    ~FrameCommandGroups();
    FrameCommandGroups(const FrameCommandGroups&) = delete;
    FrameCommandGroups& operator=(const FrameCommandGroups&) = delete;

    // The controller's armed tool, which the groups read and set.
    ToolState& tools;

    ScaleTranslateCommands& ScaleTranslate() { return *m_pScaleTranslate; }
    MorphSourceCommand& MorphSource() { return *m_pMorphSource; }
    GridCommands& Grid() { return *m_pGrid; }
    KeyFrameServices& KeyFrames() { return *m_pKeyFrames; }
    EffectCommands& Effects() { return *m_pEffects; }
    MediaPlayerCommands& MediaPlayer() { return *m_pMediaPlayer; }
    ToolCommands& Tools() { return *m_pTools; }
    WizardLauncher& Wizard() { return *m_pWizard; }
    ImportCommands& Imports() { return *m_pImports; }
    const ImportCommands& Imports() const { return *m_pImports; }
    ShapeViewCommands& ShapeView() { return *m_pShapeView; }
    FillTransformCommands& FillTransforms() { return *m_pFillTransforms; }
    BonesCommands& Bones() { return *m_pBones; }
    const BonesCommands& Bones() const { return *m_pBones; }
    ActionCommands& Actions() { return *m_pActions; }
    SymbolCommands& Symbols() { return *m_pSymbols; }
    SymbolEditing& Levels() { return *m_pSymbolEditing; }
    FrameTimers& Timers() { return *m_pTimers; }
    SelectionCommands& Selection() { return *m_pSelection; }
    ViewOptionCommands& ViewOptions() { return *m_pViewOptions; }
    TrackerCommands& Trackers() { return *m_pTrackers; }
    PropertiesCommands& Properties() { return *m_pProperties; }
    PlayPageCommands& PlayPages() { return *m_pPlayPages; }
    ComponentDialogCommands& ComponentDialogs() { return *m_pComponentDialogs; }
    ComponentRowCommands& ComponentRows() { return *m_pComponentRows; }
    PublishDialogCommands& PublishDialogs() { return *m_pPublishDialogs; }
    DependenciesCommand& Dependencies() { return *m_pDependencies; }
    TutorialCommands& Tutorial() { return *m_pTutorial; }
    ExportDialogCommands& ExportDialogs() { return *m_pExportDialogs; }
    MotionPathCommand& MotionPath() { return *m_pMotionPath; }
    HintCommands& Hints() { return *m_pHints; }
    colour::ColourWindowCommands& ColourWindows() { return *m_pColourWindows; }
    PropertyDialogCommands& PropertyDialogs() { return *m_pPropertyDialogs; }

    // Registers every group's ids (and then their check marks), in the groups' order.
    void Register(CommandRegistry& registry);
    void RegisterChecks(CommandRegistry& registry) const;
    // The commands whose hook the window has not set, in the groups' order.
    std::vector<int> UnhookedCommands() const;

private:
    std::vector<std::unique_ptr<CommandGroup>> m_Groups;
    template <class Group>
    Group* Add(EditorContext& frame);

    ScaleTranslateCommands* m_pScaleTranslate = nullptr;
    MorphSourceCommand* m_pMorphSource = nullptr;
    GridCommands* m_pGrid = nullptr;
    KeyFrameServices* m_pKeyFrames = nullptr;
    EffectCommands* m_pEffects = nullptr;
    MediaPlayerCommands* m_pMediaPlayer = nullptr;
    ToolCommands* m_pTools = nullptr;
    WizardLauncher* m_pWizard = nullptr;
    ImportCommands* m_pImports = nullptr;
    ShapeViewCommands* m_pShapeView = nullptr;
    FillTransformCommands* m_pFillTransforms = nullptr;
    BonesCommands* m_pBones = nullptr;
    ActionCommands* m_pActions = nullptr;
    SymbolCommands* m_pSymbols = nullptr;
    SymbolEditing* m_pSymbolEditing = nullptr;
    std::unique_ptr<FrameTimers> m_pTimers;
    SelectionCommands* m_pSelection = nullptr;
    ViewOptionCommands* m_pViewOptions = nullptr;
    TrackerCommands* m_pTrackers = nullptr;
    PropertiesCommands* m_pProperties = nullptr;
    PlayPageCommands* m_pPlayPages = nullptr;
    ComponentDialogCommands* m_pComponentDialogs = nullptr;
    ComponentRowCommands* m_pComponentRows = nullptr;
    PublishDialogCommands* m_pPublishDialogs = nullptr;
    DependenciesCommand* m_pDependencies = nullptr;
    TutorialCommands* m_pTutorial = nullptr;
    ExportDialogCommands* m_pExportDialogs = nullptr;
    MotionPathCommand* m_pMotionPath = nullptr;
    HintCommands* m_pHints = nullptr;
    colour::ColourWindowCommands* m_pColourWindows = nullptr;
    PropertyDialogCommands* m_pPropertyDialogs = nullptr;
};

}  // namespace glim::editor
