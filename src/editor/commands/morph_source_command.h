#pragma once
// Morph Source: says which shape of the previous key frame the selected shape
// of the current one morphs from, or, with "None", cuts it loose as a new
// shape from the current key frame on. "None" is one undo step over the key
// frames it changes; a source chosen rewrites the shape ownership of the
// earlier states too, so the undo states of the key frames it touches are
// dropped.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/command_group.h"

namespace glim {
class CFunMovie;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class MorphSourceDialogs;

// A line of the Select Morph Source dialog after "None": a shape of the previous key frame, and
// whether it already continues as a selected shape from the current key frame on.
struct MorphCandidate {
    CShapeParent* parent = nullptr;
    bool continuesSelected = false;
    std::string name;
};

// The candidates the dialog lists and the line it preselects (0 "None", n candidate n - 1): the
// last candidate that continues selected, else "None".
std::vector<MorphCandidate> MorphSourceCandidates(const CFunMovie& movie, int previousFrame, int currentFrame,
                                                  int& preselected);
// The dialog's lines: "None", then each candidate's name; none at all when the previous key frame
// holds no shapes.
std::vector<std::string> MorphSourceLines(const CFunMovie& movie, int previousFrame,
                                          const std::vector<MorphCandidate>& candidates);

class MorphSourceCommand : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's Select Morph Source dialog; without it the command changes nothing.
    MorphSourceDialogs* dialogs = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

private:
    bool ChooseSource(int commandId);
    static const CommandBinding<MorphSourceCommand> kCommands[];
    bool MakeNewShape(CFunMovie& movie, CShapeParent& target);
    bool ContinueFrom(CFunMovie& movie, CShapeParent& target, const MorphCandidate& source);
};

}  // namespace glim::editor
