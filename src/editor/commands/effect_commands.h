#pragma once
// The canned effect commands: the Effects menu opens an effect's chooser for
// the one selected shape after checking that the shape can take it; the quick
// commands add, change or remove one simple effect on every selected shape of
// the current key frame, after asking for its values. Adding an effect may
// carry the shape into following key frames and lengthen the movie.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "editor/commands/command_group.h"
#include "editor/state/effect_dialogs.h"
#include "effects/canned/canned_effects.h"

namespace glim {
class CFunDoc;
class CFunMovie;
class CKeyFrame;
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

class EffectCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's Effects menu dialogs, drop shadow window and quick option dialog; without them
    // those commands open nothing.
    EffectDialogs* dialogs = nullptr;

    // The score's adders (its effects page's add menu): the same addition as the main window's
    // twin, with the same option dialog, on every shape the score has marked as the effect
    // target, selected or not. False for another id, on Cancel or when nothing was added.
    bool RunScoreAdd(int scoreCommandId);
    // Opens the Effects menu dialog of the command on the shape. False when the window gave no
    // dialogs or the command opens none of them.
    bool OpenDialog(int commandId, CShapeParent& shape);

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

private:
    // One command of the group: its id, the member that runs it and, for a quick command, what it
    // does with which effect; a command with a check mark has the shape's test for it.
    struct Row;
    static const Row kRows[];
    static const Row* QuickRowOf(int commandId);
    bool RunEffectDialog(const Row& row, int commandId);
    bool RunQuick(const Row& q, int commandId);
    bool DropShadow(const Row& row, int commandId);
    void AfterQuick();
    std::optional<CannedEffectValues> AskOptions(CannedEffectKind kind, const std::string& title,
                                                 const CannedEffectValues& start, bool showAddFrames);
    // The room a new effect of the state's shape needs, made through the key-frame services from
    // the current key frame.
    CannedRoomMaker RoomFor(CFunMovie& movie, CFunDoc& doc, const ShapeByFrame& state) const;
};

// The score's adders and the main window's command each stands for.
struct ScoreAddCommand {
    int id;
    const char* text;
    int twin;
};
std::span<const ScoreAddCommand> ScoreAddCommands();

// Whether a shape of the key frame reaches a target that can take an added effect of the kind:
// a selected visible shape, or a group's member, without an effect the kind excludes.
bool CanAddCannedEffect(const CKeyFrame& kf, CannedEffectKind kind);

}  // namespace glim::editor
