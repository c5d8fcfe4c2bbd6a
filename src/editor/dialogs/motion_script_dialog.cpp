/*
 * Drives the choice, editing and preview of a shape's motion script. A choice posts its command,
 * Command turns it into a new effect, and SelectEffect puts that into the target in place of the
 * old scripts and rebuilds the parameter rows. The rows hold the edited values until
 * GetSelectedEffect reads them back into the script, so code that changes a row calls it
 * afterwards. Previews export a clone of the script, either in a test movie or swapped into the
 * whole movie for the length of the export. Initialise must come first, as it saves the clones
 * that Cancel restores; Ok and Cancel each end the session once.
 */
#include "editor/dialogs/motion_script_dialog.h"

#include <system_error>
#include <tuple>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "document/web_publish.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/table/control_ids.h"
#include "effects/letter/by_char.h"
#include "effects/letter/float_to_center.h"
#include "effects/letter/letter_table.h"
#include "export/web/web_page.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace fs = std::filesystem;

namespace {

// The program's scripts in the list's fixed order (the list is not sorted).
constexpr MotionScriptChoice kStockMotionScripts[] = {
    {ID_NO_MOTION_SCRIPT, "No effect"},
    {1013, "Alpha Bars"},
    {1012, "Alpha Letters"},
    {951, "Bar Slide In **"},
    {845, "Blinds"},
    {905, "Block Mask"},
    {907, "Blur"},
    {932, "Blur 2"},
    {940, "Blur and Fade"},
    {33122, "Bounce"},
    {850, "Cartwheel"},
    {1014, "Clockwise Sweep"},
    {941, "Cross"},
    {944, "Cursor Write On"},
    {33130, "Decode"},
    {984, "Displacement *"},
    {33142, "Drop in"},
    {867, "Elastic"},
    {33147, "Explode"},
    {934, "Explosion"},
    {846, "Fall Forward"},
    {33145, "Falling leaves"},
    {869, "Flames"},
    {ctl::ID_MOTION_SCRIPT_FLOAT_TO_CENTER, "Float to Center"},
    {33141, "Flow on Curved"},
    {33140, "Flow on Straight"},
    {33139, "Flow on Stretched"},
    {935, "Frame"},
    {849, "From a Distance"},
    {906, "Growing Mask"},
    {33151, "Jigsaw"},
    {33153, "Jigsaw tumble"},
    {875, "Light Projection"},
    {982, "Line Dissolve *"},
    {862, "Matrix"},
    {874, "Merging Parts"},
    {908, "Motion Path 1"},
    {936, "Mouse Sensitivity"},
    {937, "Mouse Trail"},
    {950, "Moving Bars"},
    {877, "Moving Mask"},
    {909, "Muli-fade"},
    {910, "Multi-wipe"},
    {844, "Opposing Motion"},
    {938, "Particles **"},
    {847, "Punch Wave"},
    {851, "Rainbow"},
    {864, "Random"},
    {873, "Reveal One by One"},
    {33143, "Ripple"},
    {870, "Ripples"},
    {954, "Rising Water"},
    {933, "Scratchy Video"},
    {33129, "Shake"},
    {983, "Shapes *"},
    {33144, "Simple write on"},
    {866, "Slide In/Out"},
    {33125, "Snake"},
    {939, "Sparkles"},
    {ctl::ID_MOTION_SCRIPT_SPIN, "Spin"},
    {33137, "Spiral in"},
    {848, "Starburst"},
    {911, "Sweeping Arc"},
    {865, "Sweeping Highlight"},
    {868, "Ticker Tape"},
    {33146, "Tumble in"},
    {843, "Twirl One by One"},
    {863, "Twirl 2 One by One"},
    {861, "Vanish"},
    {33123, "Zoom in"},
    {33124, "Zoom out"},
    {876, "Write On with Bar"},
};

// The user scripts take the five ids 33132 to 33136; the next one, 33137, already belongs to
// "Spiral in" in the list above.
constexpr int kFirstUserScript = 33132;
constexpr const char* kUserScriptTexts[] = {"My Motion Script 1", "My Motion Script 2", "My Motion Script 3",
                                            "My Motion Script 4", "My Motion Script 5"};

// A user script's id is accepted whether or not its folder exists; installation only decides
// whether the list offers it.
bool IsMotionScriptCommand(int id) {
    for (const MotionScriptChoice& c : kStockMotionScripts)
        if (c.command == id) return true;
    return id >= kFirstUserScript && id < kFirstUserScript + 5;
}

// The shape's first script gives way to another until this goes; the shape's own comes back.
class SwappedMotionScript {
public:
    // The shape's scripts are taken out before the replacement is added, so the replacement is the
    // only script in the list and sits at index 0, where the first script is looked up.
    SwappedMotionScript(CShapeParent& shape, std::unique_ptr<CEffect> effect)
        : m_Shape(shape), m_Own(shape.TakeEffects(EffectList::MotionScripts)) {
        m_Shape.AddEffect(EffectList::MotionScripts, std::move(effect));
    }
    // Runs on every way out of the scope, a failed export included. The replacement is cleared
    // first, and the shape's scripts then go back in their former order.
    ~SwappedMotionScript() {
        m_Shape.ClearEffects(EffectList::MotionScripts);
        for (auto& e : m_Own) m_Shape.AddEffect(EffectList::MotionScripts, std::move(e));
    }
    // A copy would clear the shape's list a second time when it was destroyed.
    SwappedMotionScript(const SwappedMotionScript&) = delete;
    SwappedMotionScript& operator=(const SwappedMotionScript&) = delete;

private:
    CShapeParent& m_Shape;
    CShapeParent::EffectOwnedList m_Own;
};

}  // namespace

bool IsUserMotionScriptInstalled(const fs::path& programFolder, int n) {
    if (n < 1 || n > 5) return false;
    const fs::path folder = programFolder / "Motion Scripts" / "My Scripts" / ("Motion Script " + std::to_string(n));
    // With an error code the checks do not throw on a file system error; a folder that cannot be
    // read counts as not installed. Either of the two files is enough.
    std::error_code ec;
    return fs::exists(folder / "effect.txt", ec) || fs::exists(folder / "effect2.txt", ec);
}

std::vector<MotionScriptChoice> MotionScriptChoices(const fs::path& programFolder) {
    std::vector<MotionScriptChoice> choices(std::begin(kStockMotionScripts), std::end(kStockMotionScripts));
    // Installed user scripts follow the stock ones. Gaps are allowed, and the id still comes from
    // the number: script 3 alone is added as 33134 with the text "My Motion Script 3".
    for (int n = 1; n <= 5; ++n)
        if (IsUserMotionScriptInstalled(programFolder, n))
            choices.push_back({kFirstUserScript + n - 1, kUserScriptTexts[n - 1]});
    return choices;
}

// Null covers both an id that is no motion script and a listed one for which no effect can be
// built; SelectEffect ignores a null effect.
std::unique_ptr<CEffect> MakeMotionScriptForCommand(int command) {
    if (command == ID_NO_MOTION_SCRIPT) return MakeNoTextEffect();
    if (!IsMotionScriptCommand(command)) return nullptr;
    if (command == ctl::ID_MOTION_SCRIPT_SPIN) return std::make_unique<CSpinAS>();
    if (command == ctl::ID_MOTION_SCRIPT_FLOAT_TO_CENTER) return std::make_unique<CFloatToCenterAS>();
    // An entry whose tag tests as zero is passed over, so a matching id alone is not enough to
    // make an effect.
    for (const LetterEffectDesc& desc : LetterEffectDescs())
        if (desc.commandId == command && *desc.tag) return std::make_unique<CTableLetterEffect>(desc);
    return nullptr;
}

EffectPreviewDialogModel::EffectPreviewDialogModel(CFunDoc& doc, app::CFunApp& app, CShapeParent* target,
                                                   fs::path programFolder, EffectPreviewHost host)
    : m_Doc(doc),
      m_App(app),
      m_pTarget(target),
      m_ProgramFolder(std::move(programFolder)),
      m_Host(std::move(host)),
      m_bPreviewAll(app.m_bPreviewEntireMovie != 0),
      m_Pane(doc, app, m_Host, [this](int command) {
          // Commands from the pane go through the same queue as the dialog's own and run at once,
          // after anything already waiting there.
          Post(command);
          RunPosted();
      }) {}

EffectPreviewDialogModel::~EffectPreviewDialogModel() = default;

void EffectPreviewDialogModel::Initialise() {
    m_Saved.clear();
    int currentCommand = 0;
    if (m_pTarget) {
        // Clones are kept because the target's scripts are edited in place and may be replaced. An
        // effect that gives no clone is left out, so Cancel cannot bring it back.
        for (const auto& e : m_pTarget->Effects(EffectList::MotionScripts))
            if (auto copy = e->Clone()) m_Saved.push_back(std::move(copy));
        if (const CEffect* first = m_pTarget->EffectAt(EffectList::MotionScripts, 0))
            currentCommand = first->m_CommandId;
    }
    m_Choices = MotionScriptChoices(m_ProgramFolder);
    // Stays -1 when the target has a script whose command is not in the list; GetSelectedEffect
    // then returns null, and the dialog has no rows and nothing to preview.
    m_nCurrent = -1;
    const bool hasScript = m_pTarget && m_pTarget->EffectCount(EffectList::MotionScripts) > 0;
    for (int i = 0; i < static_cast<int>(m_Choices.size()); ++i) {
        const int command = m_Choices[static_cast<std::size_t>(i)].command;
        // Entry 0, "No effect", is matched by the absence of a script and not by its id. A first
        // script with command 907 selects entry 6, "Blur".
        if ((i == 0 && !hasScript) || (i > 0 && command == currentCommand)) m_nCurrent = i;
    }
    m_nPrevious = m_nCurrent;
    // Needs m_nCurrent to be set already, since the rows are built from what GetSelectedEffect
    // returns.
    RebuildParameterList();
    // A clip that carries clip actions opens on its first row, ready to edit.
    if (m_pTarget && m_pTarget->Is(KindTrait::SpriteLike) && m_pTarget->GetActionCount() > 0 && !m_Rows.rows.empty())
        m_Rows.SelectRow(0);
    Post(ID_EFFECT_PREVIEW);
    OnInitialised();
}

void EffectPreviewDialogModel::SelectChoice(int index) {
    // The timers stop even when the index is then turned down.
    m_Pane.StopTimers();
    if (index < 0 || index >= static_cast<int>(m_Choices.size())) return;
    // The old index is kept so that SelectEffect can go back to it if the target refuses a script.
    m_nPrevious = m_nCurrent;
    m_nCurrent = index;
    Post(m_Choices[static_cast<std::size_t>(index)].command);
}

void EffectPreviewDialogModel::SelectEffect(std::unique_ptr<CEffect> effect) {
    if (!m_pTarget || !effect) return;
    // A transition or a spin on the target excludes a motion script. The target has not been
    // touched at this point, so putting the index back is all the undoing needed.
    if (m_pTarget->HasTransition() || m_pTarget->HasSpinRotate()) {
        platform::GetHost().Message(kMotionScriptWithCanned);
        m_nCurrent = m_nPrevious;
        return;
    }
    // Clearing first leaves the new effect at index 0, the position GetSelectedEffect reads. It
    // also destroys the old script, so pointers from earlier GetSelectedEffect calls are no longer
    // valid.
    m_pTarget->ClearEffects(EffectList::MotionScripts);
    m_pTarget->AddEffect(EffectList::MotionScripts, std::move(effect));
    CloseEditor();
    RebuildParameterList();
    Post(ID_EFFECT_PREVIEW);
}

// More than a getter: each call that finds an effect also writes the rows' present values into it.
// The pointer stays owned by the target.
CEffect* EffectPreviewDialogModel::GetSelectedEffect() {
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_Choices.size()) || !m_pTarget) return nullptr;
    CEffect* effect = m_pTarget->EffectAt(EffectList::MotionScripts, 0);
    if (effect) ReadBack(*effect);
    return effect;
}

std::vector<std::string> EffectLinkNames(CFunDoc& doc) {
    std::vector<std::string> names;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const CFunMovie* movie = doc.GetMovieClip(i).Movie();
        // Clips without a linkage name and component movies are not offered as links.
        if (movie && !movie->m_LinkageName.empty() && !movie->m_bComponentMovie) names.push_back(movie->m_LinkageName);
    }
    return names;
}

void EffectPreviewDialogModel::OfferLinkNames(CEffect& effect) {
    // The link-name rows list the document's clips as they are now, both when built and when read.
    if (auto* table = dynamic_cast<CTableLetterEffect*>(&effect)) table->SetLinkNames(EffectLinkNames(m_Doc));
}

// A script without built parameters is left as it is. This covers a script that was just created,
// and one whose parameters Ok has cleared.
void EffectPreviewDialogModel::ReadBack(CEffect& effect) {
    OfferLinkNames(effect);
    auto* script = dynamic_cast<CMotionScriptEffect*>(&effect);
    // The script reads its values the way it reads a dialog's list: by label id.
    if (script && !script->Parameters().empty()) script->ReadValuesFromHolder(m_Rows.HolderOf(script->Parameters()));
}

void EffectPreviewDialogModel::RebuildParameterList() {
    // The rows are emptied before GetSelectedEffect is called, because that call reads rows back
    // into the script and those of the previous script must not reach the new one.
    m_Rows.Reset();
    m_Rows.rows.clear();
    auto* script = dynamic_cast<CMotionScriptEffect*>(GetSelectedEffect());
    if (!script) return;
    OfferLinkNames(*script);
    // The old parameters are dropped so that the list is built anew from the script's present
    // values, with the link names offered just before.
    script->ClearParameters();
    script->BuildParameterList();
    m_Rows.Fill(script->Parameters());
}

void EffectPreviewDialogModel::CloseEditor() {
    if (m_Host.closeEditor) m_Host.closeEditor();
}

void EffectPreviewDialogModel::Command(int id) {
    // Script ids are tested first, then the row value ids; the switch sees only what neither test
    // claims, and ids unknown to it are ignored.
    if (IsMotionScriptCommand(id)) {
        SelectEffect(MakeMotionScriptForCommand(id));
        return;
    }
    if (ctl::IsRowValueCommand(id)) {
        RowValueChanged();
        return;
    }
    switch (id) {
        case ID_EFFECT_CLOSE_EDITOR:
            CloseEditor();
            Post(ID_EFFECT_PREVIEW);
            return;
        case ID_EFFECT_COLOUR:
            ChooseColour();
            return;
        case ID_EFFECT_GRADIENT:
            ChooseGradient();
            return;
        case ID_EFFECT_PREVIEW:
            Preview();
            return;
        case ID_EFFECT_REPLAY:
            m_Pane.Replay();
            return;
        case ID_EFFECT_PREVIEW_ALL:
            m_bPreviewAll = !m_bPreviewAll;
            // Kept in the application object too, where the constructor picks it up for the next
            // dialog.
            m_App.m_bPreviewEntireMovie = m_bPreviewAll ? 1 : 0;
            Post(ID_EFFECT_PREVIEW);
            return;
        case ID_EFFECT_HELP:
            CommitPendingEdit();
            if (m_Host.showHelp) m_Host.showHelp(HelpTopic());
            return;
        case ID_EFFECT_ENTER:
            CommitPendingEdit();
            return;
        default:
            return;
    }
}

void EffectPreviewDialogModel::RowValueChanged() {
    // The call in the condition does the work: it stores the changed row in the script before the
    // preview is posted.
    if (m_Rows.Current() < 0 || !GetSelectedEffect()) return;
    CloseEditor();
    Post(ID_EFFECT_PREVIEW);
}

void EffectPreviewDialogModel::SetCurrentValue(const std::string& text) {
    if (!GetSelectedEffect()) return;
    if (props::PropRow* row = m_Rows.CurrentRow()) row->value = text;
    // The first call above only checks that there is a script, and reads the old rows. This second
    // one carries the new text into the script and has to follow the assignment.
    GetSelectedEffect();
    CloseEditor();
    Post(ID_EFFECT_PREVIEW);
}

void EffectPreviewDialogModel::ChooseColour() {
    const props::PropRow* row = m_Rows.CurrentRow();
    // Nothing happens without a current row or a host that can show a chooser; an empty answer
    // leaves the row's value alone.
    if (!row || !m_Host.chooseColour) return;
    if (const std::optional<ColorRef> chosen = m_Host.chooseColour(PreloaderColourOf(row->value)))
        SetCurrentValue(PreloaderColourText(*chosen));
}

void EffectPreviewDialogModel::ChooseGradient() {
    const props::PropRow* row = m_Rows.CurrentRow();
    if (!row || !m_Host.chooseGradient) return;
    if (const auto chosen = m_Host.chooseGradient(PreloaderGradientBands(row->value)))
        SetCurrentValue(PreloaderGradientText(*chosen));
}

// Gives the pane two steps: one that settles pending input, and one that exports a page for the
// offset it is passed. An empty result from the second means there is no page to show.
void EffectPreviewDialogModel::Preview() {
    m_Pane.Preview(
        [this] {
            m_bBusy = true;
            // Whatever is typed but not committed belongs to the preview: its commands run now,
            // and the preview they ask for again is this one (the busy flag turns it away).
            CommitPendingEdit();
            RunPosted();
            return true;
        },
        [this](int dx, int dy) -> std::optional<std::string> {
            if (IsPreviewBlocked() || !m_pTarget) return std::nullopt;
            PrepareTarget();
            // A shape without a script previews through the "No effect" placeholder.
            if (m_pTarget->EffectCount(EffectList::MotionScripts) == 0)
                m_pTarget->AddEffect(EffectList::MotionScripts, MakeNoTextEffect());
            return ExportPreview(dx, dy);
        });
    // The first step set the flag, so it is brought back in line with the pane here. Ok and Cancel
    // refuse to end the dialog while it is set.
    m_bBusy = m_Pane.IsBusy();
}

std::optional<std::string> EffectPreviewDialogModel::ExportPreview(int dx, int dy) {
    // This reads the rows back, so the clone carries the latest values. The export works on the
    // clone and leaves the target's own script in place.
    CEffect* chosen = GetSelectedEffect();
    std::unique_ptr<CEffect> copy = chosen ? chosen->Clone() : nullptr;
    if (!copy) return std::nullopt;
    std::optional<std::string> page;
    if (!m_bPreviewAll) {
        page = MakeMotionScriptTestMovie(m_Doc, copy.get(), dx, dy);
    } else {
        // The whole movie, with the copy in place of the first selected shape's script.
        ShapeByFrame* state = nullptr;
        if (CKeyFrame* kf = m_Doc.GetCurrentKeyFrame())
            for (int i = 0; i < kf->GetShapeCount() && !state; ++i)
                if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->IsSelectable()) state = s;
        if (!state || !state->GetShapeParent()) return std::nullopt;
        // The order matters on the way out: guard is destroyed before swapped, so the shape gets
        // its own scripts back last. The clone is gone after the move.
        SwappedMotionScript swapped(*state->GetShapeParent(), std::move(copy));
        CurrentSceneGuard guard(m_Doc);
        guard.SelectScene(m_Doc.GetMainMovieHolder());
        if (MakeMovieTestPage(m_Doc, dx, dy)) page = m_Doc.m_strTestPagePath;
    }
    // Counts exports that were tried, including those that gave no page; the early returns above
    // are not counted.
    ++m_nPreviews;
    return page;
}

bool EffectPreviewDialogModel::Ok() {
    m_Pane.StopTimers();
    // The timers are already stopped when this refuses. Once m_bEnded is set, neither Ok nor
    // Cancel does anything more to the target.
    if (m_bBusy || m_bEnded) return false;
    // The row takes what is typed; the script reads it below (no preview follows).
    m_Rows.CommitEdit();
    // Waiting commands are dropped before the script is read, so that none of them runs after the
    // dialog has ended.
    ClearPosted();
    // GetSelectedEffect must come before ClearParameters: without parameters the read-back is
    // skipped and the last edits would be lost.
    if (auto* script = dynamic_cast<CMotionScriptEffect*>(GetSelectedEffect())) {
        script->ClearParameters();
        // The placeholder is not kept in the shape. Clearing destroys the object that script
        // points to, so script must not be used after this line.
        if (script->IsNoEffect() && m_pTarget) m_pTarget->ClearEffects(EffectList::MotionScripts);
    }
    m_Doc.SetModifiedFlag(true);
    m_Saved.clear();
    m_bEnded = true;
    return true;
}

// Relies on Initialise having filled m_Saved, since the target's list is cleared whatever was
// saved. The clones are moved back in their original order, and the document's modified flag is
// left as it is.
bool EffectPreviewDialogModel::Cancel() {
    m_Pane.StopTimers();
    if (m_bBusy || m_bEnded) return false;
    if (m_pTarget) {
        m_pTarget->ClearEffects(EffectList::MotionScripts);
        for (auto& e : m_Saved) m_pTarget->AddEffect(EffectList::MotionScripts, std::move(e));
    }
    m_Saved.clear();
    ClearPosted();
    m_bEnded = true;
    return true;
}

}  // namespace glim::editor
