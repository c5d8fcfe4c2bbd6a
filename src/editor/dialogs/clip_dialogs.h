#pragma once
// The dialogs a movie clip's property rows open, without their windows: "Movie Clip Actions"
// (the clip's event scripts: add, edit, delete, reorder; every change is final at once),
// "Movie Clip Parameters" (typed parameters edited in a list, their values in place, a lock
// that freezes all but the values; Cancel puts the list back as it was), "Documentation" (the
// clip's free text) and "Rename" (a shape's name; instance names must suit scripts).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/in_place_list.h"
#include "editor/controls/parameter_rows.h"
#include "geom/color.h"
#include "model/effect/parameter.h"

namespace glim {
class CAction;
class CFunDoc;
class CShapeParent;
class CShapeSprite;
class CShapeSymbol;
class ClipParameters;
class ParameterEditor;
}  // namespace glim

namespace glim::editor {

// ---- "Movie Clip Actions"
inline constexpr const char* kClipActionsCaption = "Movie Clip Actions";
inline constexpr const char* kClipActionTips[] = {"Add Action", "Edit Action", "Delete Action", "Move Action Up",
                                                  "Move Action Down"};
// The add button's pop-up: the one kind of action a clip takes.
inline constexpr const char* kClipActionScriptItem = "Action Script...";

class ClipActionsModel : public InPlaceListModel {
public:
    // Runs an action's editor (`isNew` for one not yet in the list): true when it changed the
    // action, and on OK for a new one.
    using EditActionFn = std::function<bool(CAction& action, bool isNew)>;

    ClipActionsModel(CShapeSymbol& clip, CFunDoc* doc, EditActionFn edit);

    // Each action's description, in order.
    std::vector<std::string> Lines() const;
    // "Action Script...": a new script action, appended (and selected) when its editor ends with
    // OK; nothing is kept on Cancel.
    bool AddScript();
    // Only an action that has something to edit opens its editor.
    bool CanEdit() const;

protected:
    int RowCount() const override;
    bool EditRow(int row) override;
    bool RemoveRow(int row) override;
    void SwapRows(int a, int b) override;

private:
    CShapeSymbol& m_Clip;
    CFunDoc* m_pDoc;
    EditActionFn m_Edit;
};

// ---- "Movie Clip Parameters"
inline constexpr const char* kClipParametersCaption = "Movie Clip Parameters";
inline constexpr const char* kClipParameterTips[] = {"Add Parameter",       "Edit Parameter Name, Etc.",
                                                     "Delete Parameter",    "Move Parameter Up",
                                                     "Move Parameter Down", "Lock All Parameters Except for Values"};
inline constexpr const char* kClipParametersPrompt = "Click on value to edit:";

// The add button's pop-up: the kinds of parameter a clip takes, with their commands.
struct ClipParameterType {
    const char* text;
    int command;
    ParamKind kind;
};
inline constexpr ClipParameterType kClipParameterTypes[] = {{"Array", 33175, ParamKind::Array},
                                                            {"Boolean", 33171, ParamKind::Boolean},
                                                            {"Color", 33173, ParamKind::Color},
                                                            {"Number", 33170, ParamKind::Numeric},
                                                            {"String", 33172, ParamKind::Text}};

// A colour value's text: "#" and the decimal of 0xAARRGGBB, alpha always 255.
std::string ClipColourText(ColorRef colour);
// The colour a value text names: the number after the first character, its low 32 bits, read as
// 0xAARRGGBB (the alpha dropped).
ColorRef ClipColourOf(const std::string& text);

// The clip's parameters as the command found them: Restore empties the clip's list and refills it
// with copies, in order.
class ClipParametersBackup {
public:
    explicit ClipParametersBackup(const CShapeSprite& clip);
    ~ClipParametersBackup();
    void Restore(CShapeSprite& clip) const;

private:
    std::unique_ptr<ClipParameters> m_Copies;
};

class ClipParametersModel {
public:
    // `modified` marks the document modified.
    ClipParametersModel(CShapeSprite& clip, ParameterEditor& editor, std::function<void()> modified);

    // The list's rows, one per parameter; a value edited in place posts its command, which Run
    // applies to the parameter of the row being edited.
    props::ParameterRowList& Rows() { return m_Rows; }
    // The description of the selected row ("" when none).
    std::string Description() const;

    // The selected row: the list's current row, -1 when none; 0 at opening when there are
    // parameters. The list selects through Rows(); selecting another row first posts the value
    // being typed, for Run.
    int Selected() const { return m_Rows.Current(); }
    // Commits the value being typed in the list (before every button and OK).
    void EndInPlaceEdit();

    bool Locked() const { return m_bLocked; }
    void ToggleLock() { m_bLocked = !m_bLocked; }

    bool CanAdd() const { return !m_bLocked; }
    bool CanEdit() const;
    bool CanDelete() const { return !m_bLocked && Selected() >= 0; }
    bool CanMoveUp() const { return !m_bLocked && Selected() > 0; }
    bool CanMoveDown() const { return !m_bLocked && Selected() >= 0 && Selected() < Count() - 1; }

    // A new parameter of the kind, appended (and selected) when its dialog ends with OK.
    bool Add(ParamKind kind);
    // The selected parameter's name, description (and limits) in its dialog; true on a change.
    bool Edit();
    bool Delete();
    bool MoveUp();
    bool MoveDown();

    // A value edited in place: what a row posted. The typed and picked values go to their
    // parameters (only the edited row's differs); the colour row's "..." asks `chooseColour`
    // (nothing on Cancel) for the current row. Values change whatever the lock; true when one did.
    using ChooseColourFn = std::function<std::optional<ColorRef>(ColorRef current)>;
    bool Run(const props::PostedCommand& command, const ChooseColourFn& chooseColour);

    // OK: the clip keeps the lock.
    void Accept();

private:
    int Count() const;
    // Rebuilds the rows and selects `row`.
    void Refill(int row);
    void Changed(int row);
    bool TakeRowValues();
    void RunAll(const std::vector<props::PostedCommand>& commands);

    CShapeSprite& m_Clip;
    ParameterEditor& m_Editor;
    std::function<void()> m_Modified;
    props::ParameterRowList m_Rows;
    bool m_bLocked = false;
};

// ---- "Documentation"
inline constexpr const char* kDocumentationCaption = "Documentation";
inline constexpr int kDocumentationLimit = 30000;
// The clip whose documentation a shape holds; null for other shapes.
CShapeSprite* DocumentedClip(CShapeParent& shape);

// ---- "Rename"
inline constexpr const char* kRenameCaption = "Rename";
inline constexpr int kRenameLimit = 64;

// OK of the shape's rename: an instance name (clips, buttons, text fields) must be free in the
// document and have no space and a letter first, else the user is told and the name stays; a
// new instance name replaces the old one in every named object. Other shapes take the text
// without line breaks. True when the shape's name changed.
bool ApplyShapeName(CShapeParent& shape, const std::string& entered, CFunDoc& doc);

}  // namespace glim::editor
