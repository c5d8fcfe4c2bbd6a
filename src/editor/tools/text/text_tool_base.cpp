/*
 * Supplies the steps that text operations are built from. The members hold the settings: Choice
 * copies them out to a dialog, TakeFontSettings brings the answer back, and SettingsFont turns
 * them into a font of the movie. AskForNewText joins these steps and returns a state whose shape
 * the movie already owns; PlaceText then puts that state on the stage or discards the shape. The
 * last-used face, size, character set and height mode live in the application object, read on
 * construction and written after an accepted new text.
 */
#include "editor/tools/text/text_tool_base.h"

#include <algorithm>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/text/string_helpers.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_services.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

namespace {

bool EndsWith(const std::string& text, std::string_view tail) {
    // The size test must come first: with a text shorter than the tail the subtraction would wrap
    // around.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void TrimTrailingLineBreaks(std::string& text) {
    for (;;) {
        // The three-character ending is tested first because it also ends in CR LF. Cutting just
        // two characters would leave a lone CR, which ends the loop. "Hi" CR LF CR CR LF loses
        // three characters, then two, and becomes "Hi".
        if (EndsWith(text, "\r\r\n"))
            text.resize(text.size() - 3);
        else if (EndsWith(text, "\r\n"))
            text.resize(text.size() - 2);
        else
            return;
    }
}

CShapeFont& FindOrMakeFont(CFunMovie& movie, const std::string& face, int weight, int italic, std::uint8_t charSet,
                           int heightMode, int smallText, int styleFlag) {
    if (CShapeFont* f = movie.FindShapeFont(face, weight, italic, charSet, heightMode, smallText, styleFlag)) return *f;
    // Only the style flag is given to a font made here: its small-text flag stays off.
    auto made = std::make_unique<CShapeFont>(face, weight, italic, charSet, heightMode, 0, styleFlag);
    // The reference is taken before the move, since `made` is null afterwards; the font object
    // itself stays where it is.
    CShapeFont& font = *made;
    movie.AddShapeFont(std::move(made));
    return font;
}

CTextToolBase::CTextToolBase(int commandId, EditorContext& owner) : CMouseTool(commandId, owner) {
    const app::CFunApp& app = owner.App();
    m_nCharSet = app.m_nPrevFontCharSet;
    m_nHeightMode = app.m_nPrevFontSizeUnit;
    m_nFontSize = app.m_nPrevFontSize;
    m_strFaceName = app.m_strPrevFontName;
}

TextFontChoice CTextToolBase::Choice(int templateId) const {
    TextFontChoice c;
    c.templateId = templateId;
    c.text = m_strText;
    c.text2 = m_strText2;
    c.faceName = m_strFaceName;
    c.weight = m_nWeight;
    c.italic = m_bItalic;
    c.size = m_nFontSize;
    c.heightMode = m_nHeightMode;
    c.letterSpacing = m_nLetterSpacing;
    c.charSet = m_nCharSet;
    return c;
}

// Text, second text and height mode are left out on purpose of this copy: a caller that wants them
// must take them from the choice itself.
void CTextToolBase::TakeFontSettings(const TextFontChoice& c) {
    m_strFaceName = c.faceName;
    m_nWeight = c.weight;
    m_bItalic = c.italic;
    m_nFontSize = c.size;
    m_nLetterSpacing = c.letterSpacing;
    m_nCharSet = c.charSet;
}

CFunMovie* CTextToolBase::Movie() const {
    CFunDoc* doc = Owner().Document();
    return doc ? doc->GetCurrentMovie() : nullptr;
}

LetterSplitSettings CTextToolBase::SplitSettings() const {
    LetterSplitSettings settings;
    settings.fill = m_crFill;
    settings.line = m_crLine;
    settings.messageFace = Owner().App().m_strMessageFontName;
    settings.keyboardCharSet = app::CharSetFromCodePage(app::KeyboardCodePage());
    return settings;
}

int CTextToolBase::SplitTextIntoLetters(CShapeFont& font, const std::string& text) {
    CFunMovie* movie = Movie();
    if (!movie) return 1;
    return glim::SplitTextIntoLetters(*movie, font, text, SplitSettings());
}

// Although const, this can add a font to the movie, so call it only once the text is accepted.
CShapeFont& CTextToolBase::SettingsFont(CFunMovie& movie) const {
    return FindOrMakeFont(movie, m_strFaceName, m_nWeight, m_bItalic, m_nCharSet, m_nHeightMode, m_bSmallText, 0);
}

std::unique_ptr<CTextByFrame> CTextToolBase::MakeTextShape(CFunMovie& movie, CShapeFont& font, const std::string& text,
                                                           int size, int spacing, ColorRef body) {
    auto parent = std::make_unique<CShapeText>();
    parent->Reset(TextShapeName(text), text, &font, size, spacing);
    parent->AssignNextLevel(movie);
    // The raw pointer outlives the move into the movie and links the new state to its shape. The
    // movie owns the shape, the caller only the state.
    CShapeText* p = parent.get();
    movie.AddShapeParent(std::move(parent));
    auto state = std::make_unique<CTextByFrame>(p, body, m_crLine, 1);
    state->SetBorderWidth(1);
    return state;
}

// A null result has several causes; `cancelled` is true only when the dialog was not accepted, and
// stays false for a missing movie, a refused rich text or an empty text.
std::unique_ptr<CTextByFrame> CTextToolBase::AskForNewText(bool refuseRichText, bool& cancelled) {
    cancelled = false;
    CFunMovie* movie = Movie();
    if (!movie) return nullptr;
    m_strText.clear();
    TextFontChoice c = Choice(kTextAndFontDialog);
    if (!Ask(c)) {
        cancelled = true;
        return nullptr;
    }
    TakeFontSettings(c);
    // A chosen size of 4 becomes 6, and the raised value is also what the next text starts with.
    m_nFontSize = std::max(m_nFontSize, 6);
    m_strText = c.text;
    m_nHeightMode = c.heightMode;
    app::CFunApp& app = Owner().App();
    // Stored before the refusals below, so the chosen font is remembered even when no text is
    // made.
    app.m_strPrevFontName = m_strFaceName;
    app.m_nPrevFontSize = m_nFontSize;
    app.m_nPrevFontCharSet = m_nCharSet;
    app.m_nPrevFontSizeUnit = m_nHeightMode;
    if (refuseRichText && c.richText) return nullptr;
    TrimTrailingLineBreaks(m_strText);
    if (m_strText.empty()) return nullptr;
    CShapeFont& font = SettingsFont(*movie);
    SplitTextIntoLetters(font, m_strText);
    return MakeTextShape(*movie, font, m_strText, m_nFontSize, m_nLetterSpacing, m_crLine);
}

ShapeByFrame* CTextToolBase::PlaceText(std::unique_ptr<CTextByFrame> state, PointI viewPoint) {
    CKeyFrame* kf = Owner().CurrentKeyFrame();
    if (!state || !kf) {
        if (CFunMovie* movie = Movie(); movie && state) {
            CShapeParent* parent = state->GetShapeParent();
            // The state refers to the shape, so it is destroyed before the shape is discarded.
            state.reset();
            DiscardUnplacedShape(*movie, parent);
        }
        return nullptr;
    }
    SnapToGrid(viewPoint);
    state->SetPosition(ToModel(viewPoint));
    // Kept because `state` is empty after the move; it is used only once the placement has
    // succeeded.
    ShapeByFrame* placed = state.get();
    if (!PlaceNewShape(*kf, std::move(state))) return nullptr;
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    // The old selection is cleared before the new text is selected, and the flags are updated last
    // so that they reflect the final selection.
    kf->DeselectShapes(0);
    placed->Select();
    Owner().Selection().UpdateSelectionFlags();
    return placed;
}

void CTextToolBase::FinishTextOperation() {
    if (Owner().App().m_bDrawModeAfter == 0) platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    MainWindowShell* window = Owner().windowShell;
    if (window && window->PropertiesPanelOpen()) Owner().Commands().Timers().SchedulePanelRebuild();
}

}  // namespace glim::editor
