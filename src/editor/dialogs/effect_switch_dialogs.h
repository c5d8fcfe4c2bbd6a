#pragma once
// The "Fade and Size Transitions" and "Rotate and Spin Effects" dialogs without a window. Each
// switches some canned effects of one shape on and off, and edits them through their option
// dialogs (EffectOptionsModel). Every tick changes the shape at once; OK keeps the changes and
// marks the document modified, Cancel (or the window's close box) gives the shape back the
// effects it had at opening. Switching an effect on may carry the shape into following key
// frames or add key frames to the movie; Cancel takes those back too.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/canned/canned_effects.h"
#include "model/effect/effect.h"

namespace glim {
class CKeyFrame;
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

class EditorContext;

inline constexpr const char* kNotWithMotionScripts = "Not compatible with motion scripts.";
inline constexpr const char* kNotWithOtherSize = "Not compatible with other size transition.";
inline constexpr const char* kEditEffectTip = "Edit Effect";
inline constexpr const char* kHelpTip = "Help";
inline constexpr const char* kFadeSizeHelpTopic = "Context Help\\fadesizeeffects.htm";
inline constexpr const char* kSpinRotateHelpTopic = "Context Help\\spinrotates.htm";

// An effect's option dialog: the kind, its caption, the values it opens with and whether the
// effect is being created (then "Add frames if needed" is offered). The values chosen; nothing
// on Cancel.
using EffectOptionsRunner = std::function<std::optional<CannedEffectValues>(
    CannedEffectKind kind, const std::string& caption, const CannedEffectValues& start, bool isNew)>;

// The values an existing effect of the kind shows in its option dialog.
CannedEffectValues ValuesOfEffect(const CEffect& effect);

class EffectSwitchDialogModel {
public:
    struct Row {
        int box;  // the check box's control id
        const char* text;
        CannedEffectKind kind;
        int editButton;  // the "edit" button beside it
        int excludes;    // the row whose effect this one cannot sit beside; -1 none
    };

    virtual ~EffectSwitchDialogModel();
    EffectSwitchDialogModel(const EffectSwitchDialogModel&) = delete;
    EffectSwitchDialogModel& operator=(const EffectSwitchDialogModel&) = delete;

    const std::vector<Row>& Rows() const { return m_Rows; }
    int RowCount() const { return static_cast<int>(m_Rows.size()); }
    bool Checked(int row) const { return m_Checked.at(static_cast<std::size_t>(row)); }
    // An edit button is enabled exactly while its box is ticked.
    bool EditEnabled(int row) const { return Checked(row); }
    CShapeParent& Shape() const { return m_Shape; }

    // A click on a row's box (the box has already flipped in the window; read Checked after).
    void Toggle(int row);
    // A click on a row's edit button: the first effect of its kind, through its option dialog.
    void Edit(int row);
    void Ok();
    // Cancel and the close box; the effects of the opening come back once.
    void Cancel();
    bool Closed() const { return m_bClosed; }

    EffectOptionsRunner options;

protected:
    EffectSwitchDialogModel(EditorContext& frame, CShapeParent& shape, EffectList list, std::vector<Row> rows);

    // Attaches a new effect made with the option dialog's values; false when the dialog was
    // cancelled (nothing is attached).
    virtual bool AddEffect(CannedEffectKind kind) = 0;
    // Makes the shape span `length` + 1 key frames beyond the `used` ones: the current key frame's
    // shapes are copied into the key frames after the shape's last one, and with `addFrames`
    // key frames are inserted when the movie is too short.
    void MakeRoom(int length, int used, bool addFrames);
    void Renumber();
    // A new effect of the kind with its option dialog's values; null when cancelled.
    std::unique_ptr<CEffect> MakeWithOptions(CannedEffectKind kind);

    EditorContext& m_Frame;
    CShapeParent& m_Shape;
    EffectList m_List;

private:
    int FindFirst(CannedEffectKind kind) const;

    std::vector<Row> m_Rows;
    std::vector<bool> m_Checked;
    // Cancel takes back the room the new effects made.
    void TakeBackRoom();

    std::vector<std::unique_ptr<CEffect>> m_Saved;
    std::vector<CKeyFrame*> m_AddedFrames;
    std::vector<std::pair<CKeyFrame*, ShapeByFrame*>> m_AddedStates;
    bool m_bWasModified = false;
    bool m_bClosed = false;
};

// "Fade and Size Transitions": the six transitions of the shape's first effect list.
class FadeSizeDialogModel : public EffectSwitchDialogModel {
public:
    FadeSizeDialogModel(EditorContext& frame, CShapeParent& shape);

private:
    bool AddEffect(CannedEffectKind kind) override;
};

// "Rotate and Spin Effects": the rotate and spin effects of the shape's second effect list.
class SpinRotateDialogModel : public EffectSwitchDialogModel {
public:
    SpinRotateDialogModel(EditorContext& frame, CShapeParent& shape);

private:
    bool AddEffect(CannedEffectKind kind) override;
};

}  // namespace glim::editor
