#pragma once
// Numeric geometry commands: scaling and moving the whole movie, the key frames
// marked on the score or the selected shapes in every key frame; reading and
// typing the position of the selected point; arming the Append to Line tool.

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/command_group.h"
#include "geom/geom_types.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
class MovieContext;
}  // namespace glim

namespace glim::editor {

// What the Scale/Translate dialog gives back, as typed.
struct ScaleTranslateInput {
    std::string percent = "100";
    std::string x = "0";
    std::string y = "0";
};

// The typed values: the percentage as the decimal number its text starts with (0 when it starts
// with none), a whole X, a whole Y within -400..400.
struct ScaleTranslateValues {
    double percent = 100.0;
    int x = 0;
    int y = 0;
};
// The values, or the message that refuses them.
std::optional<ScaleTranslateValues> ParseScaleTranslate(const ScaleTranslateInput& input, std::string& refusal);

class ScaleTranslateCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Their dialogs are the controller's small value dialogs: cancelled or unset, the command
    // changes nothing.

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    bool IsEnabledCustom(int commandId) const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

    // The position Get Position remembered for the next Set Position.
    bool HavePosition() const { return m_bHavePosition; }
    void ForgetPosition() {
        m_bHavePosition = false;
        m_fGetPosX = m_fGetPosY = 0.0f;
    }

    // Model and shown point coordinates: the main movie shows them from the stage's corner.
    PointF ToDisplay(PointF model) const;
    PointF ToModel(PointF display) const;

private:
    bool ScaleTranslate(bool allFrames, bool allShapes, const std::string& title);
    bool GetPosition(int commandId);
    bool SetPosition(int commandId);
    bool AppendToLine(int commandId);

    bool m_bHavePosition = false;
    float m_fGetPosX = 0.0f;
    float m_fGetPosY = 0.0f;
    bool ScaleMovie(int commandId);
    bool ScaleFrames(int commandId);
    bool ScaleShapes(int commandId);
    static const CommandBinding<ScaleTranslateCommands> kCommands[];
};

// Scales shapes about the centre and moves them, in every key frame (`allFrames`) or in those
// marked on the score: all their shapes (`allShapes`), or the shapes whose parents are selected in
// `current`, each frame's about their own centre. Every key frame gets the "Scale frames" undo
// state under one id.
void ScaleTranslateFrames(CFunMovie& movie, MovieContext& doc, const CKeyFrame* current, bool allFrames, bool allShapes,
                          float scale, PointF centre, int dx, int dy);

}  // namespace glim::editor
