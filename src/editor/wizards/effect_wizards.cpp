/*
 * Runs the models behind the text effects and image effects wizards, which preview on a real shape
 * in the document. Opening a wizard calls OnInitialised, whose PrepareTarget creates and places
 * the shape; later PrepareTarget calls find it through Target() and change it in place. The field
 * handlers store or check their input and start the preview timer, while IsPreviewBlocked holds
 * previews back until initialisation is over. Cancel removes the shape, its undo step and its redo
 * states, then restores the modified flag recorded in the constructor.
 */
#include "editor/wizards/effect_wizards.h"

#include <algorithm>
#include <cstdlib>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/table/command_ids.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/text/add_text_tool.h"
#include "editor/tools/text/text_jobs.h"
#include "editor/tools/tool_input.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_length.h"
#include "model/movie/movie_objects.h"
#include "model/shape/vertex.h"
#include "render/text/installed_fonts.h"

namespace glim::editor {

namespace {

// The low 27 bits of a style code are read as the font weight; italic is tested separately through
// kItalicStyle.
constexpr std::uint32_t kWizardWeightBits = 0x07FFFFFF;
constexpr int kWizardWesternCodePage = 1252;
constexpr std::uint8_t kShiftJisCharSet = 128;
constexpr int kWizardSmallestSize = 6;
constexpr int kImageWizardDefaultSide = 50;

// A whole number in [low, high] and nothing else (blanks around it allowed).
std::optional<int> WizardIntegerIn(const std::string& text, int low, int high) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const long n = std::strtol(begin, &end, 10);
    // No digits were read, as with an empty field or a lone minus sign.
    if (end == begin) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    // The range is tested on the long before the cast. strtol saturates on overflow, so a huge
    // number is refused here instead of wrapping into range. " 12 " gives 12, "12px" gives
    // nothing.
    if (*end != '\0' || n < low || n > high) return std::nullopt;
    return static_cast<int>(n);
}

// Keeps the first `most` digits and drops everything else, signs and points included: with a limit
// of 3, "1a2b34" becomes "123" and "-12.5" becomes "125".
std::string WizardDigits(const std::string& text, std::size_t most) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9' && digits.size() < most) digits += c;
    return digits;
}

// Every state of the current movie's key frames that belongs to `parent`.
template <typename Each>
void ForEachStateOf(CFunDoc& doc, const CShapeParent* parent, Each each) {
    // States are matched by the identity of their parent, not by label. The callback runs while
    // the indexes are counting, so it may change a state's attributes but must not add or remove
    // shapes.
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie || !parent) return;
    for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie->GetKeyFrame(k))
            for (int i = 0; i < kf->GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf->GetShape(i); s && s->GetShapeParent() == parent) each(*s);
}

// Deselects every shape of the movie's key frames: the new state becomes the only selected one.
CKeyFrame* WizardKeyFrame(CFunDoc& doc) {
    CFunMovie* movie = doc.GetCurrentMovie();
    CKeyFrame* kf = movie ? movie->GetCurrentKeyFrame() : nullptr;
    // Leaves before the loop, so a failed call keeps the user's selection.
    if (!kf) return nullptr;
    for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
        if (CKeyFrame* each = movie->GetKeyFrame(k)) each->DeselectShapes(0);
    return kf;
}

// The new state, selected, in the current key frame (one undo step).
bool AddWizardShape(CFunDoc& doc, std::unique_ptr<ShapeByFrame> state) {
    CKeyFrame* kf = WizardKeyFrame(doc);
    if (!kf) return false;
    // Selected before the key frame takes it, because `state` may not be used after the handover.
    state->Select();
    return kf->AddShape(state, doc) != 0;
}

// The new text, selected and centred on the stage, in the current key frame and selected copies
// of it in the key frames after it (one undo step).
bool PlaceWizardText(CFunDoc& doc, std::unique_ptr<ShapeByFrame> state) {
    CKeyFrame* kf = WizardKeyFrame(doc);
    if (!kf) return false;
    state->Select();
    // The movie can be dereferenced unchecked: WizardKeyFrame returns a key frame only when there
    // is a current movie.
    return PlaceNewObjectToLast(*doc.GetCurrentMovie(), doc, *kf, std::move(state)) != 0;
}

// The key-frame step that added the wizard's shape (with its copies in later key frames) is
// undone and forgotten, and the shape goes with it: a cancelled wizard leaves the document as it
// was, with no Redo that brings the shape back, and unchanged unless it had changes before
// (`wasModified`). A wizard that made nothing leaves every earlier edit alone.
void TakeBackWizardShape(EditorContext& frame, CShapeParent* made, bool wasModified) {
    CFunDoc* doc = frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!made || !movie) return;
    const int current = frame.GetCurrentFrameIndex();
    if (!movie->CanUndoFrame(current)) return;
    // Read before Undo, which moves the frame to another state. The number identifies the step in
    // the other key frames that took part in it.
    const int step = movie->GetKeyFrame(current)->GetCurrentStateValue();
    movie->Undo(current);
    for (int k = 0; k < movie->GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie->GetKeyFrame(k);
        // With step 7, a frame whose next redo state is also 7 loses it, while a frame whose next
        // state is 5 keeps its redo. A step of 0 identifies nothing, so then only the current
        // frame is trimmed.
        if (kf && kf->CanRedo() && (k == current || (step != 0 && kf->GetNextStateValue() == step)))
            kf->DiscardStatesAfterCurrent();
    }
    // The shape parent goes after the redo states have been dropped, since a state refers to its
    // parent.
    DiscardUnplacedShape(*movie, made);
    // Set after the undo and the discards, so that whatever they did to the flag is overridden.
    doc->SetModifiedFlag(wasModified);
    // The panes rebuild from the document, which no longer has the shape.
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
}

}  // namespace

// ================================================================ Text Effects Wizard

TextWizardStart TextWizardStartOf(EditorContext& frame) {
    // Declared outside the `if` so that the fallback tool lives until the return has read its
    // fields. It is built only when no add-text tool is found, and then supplies that tool's
    // initial settings.
    std::optional<CAddTextTool> unused;
    auto* tool = dynamic_cast<CTextToolBase*>(frame.Input().FindTool(cmd::ID_ADD_TEXT));
    if (!tool) tool = &unused.emplace(frame);
    return {tool->m_strFaceName, tool->m_nWeight,        tool->m_bItalic, tool->m_nFontSize,
            tool->m_nHeightMode, tool->m_nLetterSpacing, tool->m_nCharSet};
}

// The modified flag is recorded here, before any shape is placed, because Cancel has to restore
// it. A start size below 6 is shown as 6, and a unit other than 1 counts as 0.
TextEffectsWizardModel::TextEffectsWizardModel(EditorContext& frame, const TextWizardStart& start,
                                               const InstalledFontList& fonts, StyleFinder styles,
                                               EffectPreviewHost host)
    : EffectPreviewDialogModel(*frame.Document(), frame.App(), nullptr, frame.Document()->ProgramFolder(),
                               std::move(host)),
      m_Frame(frame),
      m_bWasModified(frame.Document()->IsModified()),
      m_FontList(fonts),
      m_FindStyles(std::move(styles)),
      m_strReceivedFace(start.face),
      m_nInitialWeight(start.weight),
      m_nInitialItalic(start.italic),
      m_nCharSet(start.charSet),
      m_strText(kEnterTextHere),
      m_strSize(std::to_string(std::max(start.size, kWizardSmallestSize))),
      m_strSpacing(std::to_string(start.spacing)),
      m_nSpacing(start.spacing),
      m_nUnit(start.unit == 1 ? 1 : 0) {}

// An empty or half-typed field still gives a usable size: atoi turns "" into 0, which is raised to
// 6, as is "4"; "48" stays 48.
int TextEffectsWizardModel::Size() const { return std::max(std::atoi(m_strSize.c_str()), kWizardSmallestSize); }

CShapeText* TextEffectsWizardModel::TextShape() const { return dynamic_cast<CShapeText*>(Target()); }

// The order matters: the font decides the styles and scripts, these decide m_Font, and
// PrepareTarget builds the text from it. m_bInitialised is set last, so IsPreviewBlocked refuses
// previews until all of this is in place.
void TextEffectsWizardModel::OnInitialised() {
    m_Font.height = m_nUnit == 1 ? -Size() : Size();
    m_Fonts.clear();
    // The list holds addresses, not copies, so the font entries must stay where they are for as
    // long as m_Fonts is used.
    for (const CFontListEntry& entry : m_FontList.Sorted()) m_Fonts.push_back(&entry);
    m_nFont = -1;
    for (std::size_t i = 0; i < m_Fonts.size(); ++i)
        if (m_Fonts[i]->GetName() == m_strReceivedFace) m_nFont = static_cast<int>(i);
    if (m_nFont < 0 && !m_Fonts.empty()) {
        m_nFont = 0;
        // A Japanese program picks the first face that has the Japanese set.
        if (App().m_nCharSet == kShiftJisCharSet)
            for (std::size_t i = 0; i < m_Fonts.size(); ++i)
                if (m_Fonts[i]->GetCharsetIndex(kShiftJisCharSet) != -1) {
                    m_nFont = static_cast<int>(i);
                    break;
                }
    }
    m_strFontName = m_nFont >= 0 ? m_Fonts[static_cast<std::size_t>(m_nFont)]->GetName() : std::string();
    m_Font.face = m_strFontName;
    BuildStyles();
    // The wanted code must match exactly: weight 700 with italic looks for 700 | kItalicStyle. A
    // font without that style falls back to its first one.
    const std::uint32_t wanted = static_cast<std::uint32_t>(m_nInitialWeight) | (m_nInitialItalic ? kItalicStyle : 0u);
    const auto found = std::find(m_Styles.begin(), m_Styles.end(), wanted);
    m_nStyle = found == m_Styles.end() ? 0 : static_cast<int>(found - m_Styles.begin());
    ApplyStyle();
    FillScripts();
    PickScript();
    UpdateValues();
    PrepareTarget();
    m_bInitialised = true;
}

bool TextEffectsWizardModel::Cancel() {
    // Fetched before the base class cancels, so the removal does not depend on what Target()
    // returns afterwards. If the base class refuses, the shape stays.
    CShapeParent* made = Target();
    if (!EffectPreviewDialogModel::Cancel()) return false;
    TakeBackWizardShape(m_Frame, made, m_bWasModified);
    return true;
}

// Without a style finder or a font name the list is empty, a case that ApplyStyle covers.
void TextEffectsWizardModel::BuildStyles() {
    m_Styles = m_FindStyles && !m_strFontName.empty() ? m_FindStyles(m_strFontName) : std::vector<std::uint32_t>{};
}

// An empty list stands for weight 400 without italic; otherwise m_nStyle must already be a valid
// index. The button flags are derived from the style taken, so they show what the font gives
// rather than what was asked for. A weight of 700 counts as bold, 500 does not.
void TextEffectsWizardModel::ApplyStyle() {
    const std::uint32_t code = m_Styles.empty() ? 400u : m_Styles[static_cast<std::size_t>(m_nStyle)];
    m_Font.weight = static_cast<int>(code & kWizardWeightBits);
    m_Font.italic = (code & kItalicStyle) ? 1 : 0;
    m_bBold = m_Font.weight >= 600;
    m_bItalic = m_Font.italic != 0;
}

// Takes the first style that matches both buttons, or style 0 when none does. ApplyStyle then
// resets the buttons: with styles 400 and 700 and bold on, pressing italic finds no match, so
// weight 400 is used and both buttons end up off.
void TextEffectsWizardModel::ChooseStyleFromButtons() {
    m_nStyle = 0;
    for (std::size_t i = 0; i < m_Styles.size(); ++i) {
        const bool bold = (m_Styles[i] & kWizardWeightBits) >= 600;
        const bool italic = (m_Styles[i] & kItalicStyle) != 0;
        if (bold == m_bBold && italic == m_bItalic) {
            m_nStyle = static_cast<int>(i);
            break;
        }
    }
    ApplyStyle();
    UpdateValues();
}

// Uses the same threshold of 600 as ChooseStyleFromButtons, so an enabled button has at least one
// style behind it.
bool TextEffectsWizardModel::BoldEnabled() const {
    return std::any_of(m_Styles.begin(), m_Styles.end(),
                       [](std::uint32_t s) { return (s & kWizardWeightBits) >= 600; });
}

bool TextEffectsWizardModel::ItalicEnabled() const {
    return std::any_of(m_Styles.begin(), m_Styles.end(), [](std::uint32_t s) { return (s & kItalicStyle) != 0; });
}

void TextEffectsWizardModel::FillScripts() {
    // m_nScript is an index into the sorted list, so PickScript has to run after each refill.
    m_Scripts = FontScriptEntries(m_nFont >= 0 ? m_Fonts[static_cast<std::size_t>(m_nFont)] : nullptr);
    // The script list is sorted.
    std::stable_sort(m_Scripts.begin(), m_Scripts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

// m_nCharSet is both the wish and the result. The script name is looked up for that character set,
// then for the Western code page; if neither name is listed, the first script wins and m_nCharSet
// takes its value. With no scripts at all, m_nCharSet stays as it was.
void TextEffectsWizardModel::PickScript() {
    std::string name = m_FontList.GetFontNameForCharSet(m_strFontName, m_nCharSet);
    if (name.empty()) name = m_FontList.GetFontNameForCodePage(m_strFontName, kWizardWesternCodePage);
    m_nScript = 0;
    for (std::size_t i = 0; i < m_Scripts.size(); ++i)
        if (m_Scripts[i].first == name) {
            m_nScript = static_cast<int>(i);
            break;
        }
    if (!m_Scripts.empty()) m_nCharSet = m_Scripts[static_cast<std::size_t>(m_nScript)].second;
    m_Font.charSet = m_nCharSet;
}

void TextEffectsWizardModel::FontChanged() {
    m_strFontName = m_nFont >= 0 ? m_Fonts[static_cast<std::size_t>(m_nFont)]->GetName() : std::string();
    m_Font.face = m_strFontName;
    BuildStyles();
    // Chooses by the buttons rather than by the old index, which may mean another style, or none,
    // in the new font's list.
    ChooseStyleFromButtons();
    FillScripts();
    const CFontListEntry* entry = m_nFont >= 0 ? m_Fonts[static_cast<std::size_t>(m_nFont)] : nullptr;
    // The program's own character set is preferred when the new font has it; otherwise the
    // previous choice remains the wish that PickScript tries.
    if (entry && entry->GetCharsetIndex(App().m_nCharSet) != -1) m_nCharSet = App().m_nCharSet;
    PickScript();
    UpdateValues();
}

void TextEffectsWizardModel::SelectFont(int index) {
    // An index outside the list means no font: FontChanged then clears the face name and, with it,
    // the styles.
    m_nFont = index >= 0 && index < static_cast<int>(m_Fonts.size()) ? index : -1;
    FontChanged();
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::TypeFontName(const std::string& name) {
    // A name that is not listed is kept as typed, without rebuilding styles or scripts and without
    // starting a preview. The next UpdateValues copies it into m_Font.face.
    m_strFontName = name;
    for (std::size_t i = 0; i < m_Fonts.size(); ++i)
        if (m_Fonts[i]->GetName() == name) {
            SelectFont(static_cast<int>(i));
            return;
        }
}

void TextEffectsWizardModel::SelectScript(int index) {
    // Unlike a font, a script always falls back to the first entry; the character set changes only
    // if there is one.
    m_nScript = index >= 0 && index < static_cast<int>(m_Scripts.size()) ? index : 0;
    if (!m_Scripts.empty()) m_nCharSet = m_Scripts[static_cast<std::size_t>(m_nScript)].second;
    UpdateValues();
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::SelectUnit(int index) {
    m_nUnit = index != 0 ? 1 : 0;
    UpdateValues();
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::TypeSize(const std::string& text) {
    // Three digits cap the size at 999; the lower limit is applied by Size(), so the field itself
    // may show less.
    m_strSize = WizardDigits(text, 3);
    UpdateValues();
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::TypeSpacing(const std::string& text) {
    // Stored unchecked, since the range test is in UpdateValues: a lone minus typed on the way to
    // "-12" brings up no message here.
    m_strSpacing = text;
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::TypeText(const std::string& text) {
    m_strText = text;
    StartPreviewTimer(kWizardTextDelayMs);
}

void TextEffectsWizardModel::ToggleBold() {
    m_bBold = !m_bBold;
    ChooseStyleFromButtons();
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::ToggleItalic() {
    m_bItalic = !m_bItalic;
    ChooseStyleFromButtons();
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::SetTextColour(ColorRef colour) {
    m_TextColour = colour;
    StartPreviewTimer(kWizardFieldDelayMs);
}

void TextEffectsWizardModel::UpdateValues() {
    // A refused entry leaves the last good number in force: after "12", typing "80" shows the
    // message and the spacing remains 12. Both -50 and 50 are accepted.
    if (const std::optional<int> spacing = WizardIntegerIn(m_strSpacing, -50, 50))
        m_nSpacing = *spacing;
    else
        platform::GetHost().Message(kSpacingRangeMessage, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    // The unit is carried by the sign: size 24 is stored as -24 for unit 1 and as 24 for unit 0.
    m_Font.height = m_nUnit == 1 ? -Size() : Size();
    m_Font.face = m_strFontName;
    m_Font.charSet = m_nCharSet;
}

bool TextEffectsWizardModel::IsPreviewBlocked() {
    // Silent, unlike the empty-text case below, because the user has done nothing wrong yet.
    if (!m_bInitialised) return true;
    if (!m_strText.empty()) return false;
    platform::GetHost().Message(kEmptyTextMessage);
    return true;
}

void TextEffectsWizardModel::PrepareTarget() {
    UpdateValues();
    CWizardTextJob job(m_Frame);
    if (!Target()) {
        std::unique_ptr<CTextByFrame> state = job.CreateText(m_strText, Size(), m_Font.weight, m_Font.italic,
                                                             m_Font.face, m_nCharSet, m_nUnit, m_nSpacing);
        // The target stays unset on failure, so the next call tries to create the text again.
        if (!state) return;
        // The text object is taken from the state before the next line moves the state away.
        SetTarget(state->GetText());
        PlaceWizardText(Doc(), std::move(state));
        return;
    }
    if (CShapeText* text = TextShape())
        job.UpdateText(*text, m_strText, Size(), m_Font.weight, m_Font.italic, m_Font.face, m_nCharSet, m_nUnit,
                       m_nSpacing);
    // The text was also copied into later key frames, so the colour goes to all its states and not
    // just the current one.
    ForEachStateOf(Doc(), Target(), [this](ShapeByFrame& s) { s.SetBodyColor(m_TextColour); });
}

// ================================================================ Image Effects

std::uint32_t ImageWizardTransparency(int percent) { return static_cast<std::uint32_t>(percent * 255.0 / 100.0 + 0.5); }

// As in the text wizard, the modified flag is recorded before a shape exists, for Cancel to
// restore.
ImageEffectsModel::ImageEffectsModel(EditorContext& frame, EffectPreviewHost host)
    : EffectPreviewDialogModel(*frame.Document(), frame.App(), nullptr, frame.Document()->ProgramFolder(),
                               std::move(host)),
      m_Frame(frame),
      m_bWasModified(frame.Document()->IsModified()) {}

NSidedShape* ImageEffectsModel::Shape() const { return dynamic_cast<NSidedShape*>(Target()); }

// The prompt shown in the image box does not count as a path.
bool ImageEffectsModel::HasImage() const { return !m_strImagePath.empty() && m_strImagePath != kSelectImageFile; }

void ImageEffectsModel::OnInitialised() {
    // The prompt fills the box, so IsPreviewBlocked lets previews run before an image is chosen;
    // PrepareTarget then works with a placeholder square.
    m_strImageBox = kSelectImageFile;
    PrepareTarget();
    m_bInitialised = true;
}

bool ImageEffectsModel::Cancel() {
    CShapeParent* made = Target();
    if (!EffectPreviewDialogModel::Cancel()) return false;
    TakeBackWizardShape(m_Frame, made, m_bWasModified);
    return true;
}

void ImageEffectsModel::ChooseImage(const std::string& path) {
    if (path.empty()) return;
    std::string relative = Doc().MakeRelativePath(path);
    // A path relative to the document is preferred; the given path is kept when none can be made.
    m_strImagePath = relative.empty() ? path : relative;
    m_strImageBox = m_strImagePath;
    StartPreviewTimer(kWizardFieldDelayMs);
}

void ImageEffectsModel::TypeTransparency(const std::string& text) {
    // Nine digits at most always fit an int. The minus sign is dropped too, so "-20" is read as
    // 20.
    m_strTransparency = WizardDigits(text, 9);
    UpdateValues();
    StartPreviewTimer(kWizardFieldDelayMs);
}

void ImageEffectsModel::UpdateValues() {
    // An entry outside 0 to 100, or an empty one, keeps the previous percentage and shows the
    // message.
    if (const std::optional<int> percent = WizardIntegerIn(m_strTransparency, 0, 100))
        m_nTransparency = *percent;
    else
        platform::GetHost().Message(kTransparencyRangeMessage, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

bool ImageEffectsModel::IsPreviewBlocked() {
    if (!m_bInitialised) return true;
    // Tests the box text, not the path, so the prompt counts as filled.
    if (!m_strImageBox.empty()) return false;
    platform::GetHost().Message(kSelectImageFile);
    return true;
}

void ImageEffectsModel::PrepareTarget() {
    CFunDoc& doc = Doc();
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return;
    CShapeBitmap* bitmap = HasImage() ? ImportImageFile(doc, *movie, m_strImagePath) : nullptr;
    // A chosen image that cannot be imported ends the call before the shape is created or changed,
    // so an earlier preview shape keeps its picture.
    if (HasImage() && !bitmap) return;
    const int w = bitmap ? bitmap->GetWidth() : kImageWizardDefaultSide;
    const int h = bitmap ? bitmap->GetHeight() : kImageWizardDefaultSide;
    const std::array<PointF, 4> corners = PictureCorners(w, h);
    // The percentage is scaled to 0 to 255 and rounded: 50 gives 127.5 + 0.5 = 128, and 100 gives
    // 255.
    const std::uint32_t transparency = ImageWizardTransparency(m_nTransparency);
    if (!Target()) {
        std::string label;
        doc.MakeShapeLabel(label);
        auto parent = std::make_unique<NSidedShape>(label, 1);
        parent->AssignNextLevel(*movie);
        // The movie takes ownership of the parent below, so the plain pointer used from then on
        // has to be fetched first.
        NSidedShape* shape = parent.get();
        movie->AddShapeParent(std::move(parent));
        if (bitmap) shape->SetShapeBitmap(bitmap);
        SetTarget(shape);
        auto state = std::make_unique<NSidedByFrame>(shape, 0xFFFFFF, 0, 0, 1);
        // Adds the corners in the order of PictureCorners; the update further down relies on
        // vertex i being corner i.
        for (const PointF& corner : corners) state->AddPoint(corner.x, corner.y, 0);
        state->SetBodyTrans(transparency);
        AddWizardShape(doc, std::move(state));
        return;
    }
    // Without an image the placeholder stays as created. A transparency entered meanwhile waits in
    // m_nTransparency and is applied together with the first image.
    if (!bitmap) return;
    Shape()->SetShapeBitmap(bitmap);
    // A new picture may have other dimensions, so each state's first four vertices move to the new
    // corners. States that are not n-sided outlines skip the move but still get the transparency.
    ForEachStateOf(doc, Target(), [&](ShapeByFrame& s) {
        auto* outline = dynamic_cast<NSidedByFrame*>(&s);
        for (int i = 0; outline && i < 4 && i < outline->GetVertexCount(); ++i)
            if (CVertexByFrame* v = outline->GetVertex(i)) {
                v->SetX(corners[static_cast<std::size_t>(i)].x);
                v->SetY(corners[static_cast<std::size_t>(i)].y);
            }
        s.SetBodyTrans(transparency);
    });
}

}  // namespace glim::editor
