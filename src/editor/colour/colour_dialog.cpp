/*
 * Implements the colour dialogs: what they show, how they pick, preview, apply and cancel, and the
 * colour arithmetic behind their fields. The base class keeps one fill and a list of gradient
 * markers; the fill's own gradient bands are just raw input until Initialise turns them into
 * markers. A preview changes the real shapes or the document's background, so each way out has to
 * deal with it: Cancel and Dismiss undo it, the shape dialogs undo it before they apply, and the
 * background dialog applies over it. RunOverColourScope carries the shape changes over the frames
 * in scope.
 */
#include "editor/colour/colour_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "editor/colour/colour_samples_panel.h"
#include "editor/commands/command_group.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_range_command.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/fill_transform_dialogs.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "editor/tools/trackers/transform_tracker.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_edit.h"
#include "model/movie/movie_objects.h"
#include "model/movie/stage_placement.h"
#include "model/selection/edit_settings.h"
#include "model/selection/instance_edit.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor::colour {

namespace {

// The paint operations' view of the document while a colour dialog applies or previews.
// A preview shows the current key frame alone: the other key frames are brought up to date when
// the change is applied.
class ColourDialogPaintContext : public paint::PaintContext {
public:
    explicit ColourDialogPaintContext(EditorContext& frame, bool preview = false)
        : m_Frame(frame), m_bPreview(preview) {}
    void ShowMessage(const std::string& text) override {
        if (CFunDoc* doc = m_Frame.Document()) doc->ShowMessage(text);
    }
    void UpdateShapeInAllFrames(CShapeParent* parent) override {
        CFunDoc* doc = m_Frame.Document();
        CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
        if (movie && !m_bPreview) movie->UpdateShapeInAllFrames(parent);
    }
    // Null when there is no document or current movie; callers have to test the result.
    CShapeBitmap* FindOrImportBitmap(const std::string& path) override {
        CFunDoc* doc = m_Frame.Document();
        CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
        return movie ? ImportImageFile(*doc, *movie, path) : nullptr;
    }
    bool ConfirmInstanceEdit() override {
        // The qualified name is needed: inside the class the member of the same name hides the
        // free function.
        return glim::ConfirmInstanceEdit(m_Frame.Edit(), m_Frame.App().m_bChangeAllInstances != 0,
                                         m_Frame.IsSymbolState());
    }

private:
    EditorContext& m_Frame;
    bool m_bPreview;
};

// The selected, editable shapes of the current key frame, bottom first.
std::vector<ShapeByFrame*> SelectedColourShapes(EditorContext& frame) {
    std::vector<ShapeByFrame*> shapes;
    if (CKeyFrame* kf = frame.CurrentKeyFrame())
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable()) shapes.push_back(s);
    return shapes;
}

bool AnySelectedText(EditorContext& frame) {
    for (ShapeByFrame* s : SelectedColourShapes(frame))
        if (s->Is(KindTrait::Text)) return true;
    return false;
}

void RefreshColourProperties() { platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES); }

bool IsHexDigitChar(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The prefix makes strtol with base 0 read the pair as hexadecimal: "80" gives 128, not 80.
// ReadHexColour checks the digits first; text that is not hexadecimal would quietly become 0 here.
int HexPair(const std::string& text, std::size_t at) {
    const std::string pair = "0x" + text.substr(at, 2);
    const long v = std::strtol(pair.c_str(), nullptr, 0);
    return static_cast<int>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

// One change of the selected shapes over the frames of the window's selection scope, undone as one.
bool RunOverColourScope(EditorContext& frame, const char* undoName, const FrameRangeCommand::Apply& apply) {
    // Returns false both without a movie and when the command reports no change. The callback is
    // run on a key frame at a time and should change just the frame it is given.
    CFunDoc* doc = frame.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie) return false;
    FrameRangeState range = TrackerRangeState(frame);
    FrameRangeCommand command(undoName, apply);
    const int changed = command.Execute(*movie, *doc, range);
    // The range is a local copy of the frame's state, so its flag has to be carried back after the
    // run or the frame would keep the old value.
    frame.m_bAskOtherFrames = range.askOtherFrames;
    return changed > 0;
}

// Both conversions round to the nearest whole number. A percentage survives the way there and
// back, 50 to 128 to 50, but a byte need not: 127 becomes 50 percent and comes back as 128.
int PercentOf(int transparency) { return static_cast<int>(transparency * 100.0 / 255.0 + 0.5); }
int TransparencyOf(int percent) { return static_cast<int>(percent * 255.0 / 100.0 + 0.5); }

// An empty result means that the field can keep its text. With a maximum of 100, "150" gives
// "100", "-5" gives "0" and "42" gives nothing. Empty text or text without a leading number reads
// as 0 and is left alone too.
std::optional<std::string> ClampedFieldText(const std::string& text, int maximum) {
    const int v = std::atoi(text.substr(0, 10).c_str());
    if (v > maximum) return std::to_string(maximum);
    if (v < 0) return std::string("0");
    return std::nullopt;
}

std::string HexColourText(ColorRef colour) {
    // Room for the hash, six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(RedOf(colour)),
                  static_cast<unsigned>(GreenOf(colour)), static_cast<unsigned>(BlueOf(colour)));
    return text;
}

HexColour ReadHexColour(const std::string& text) {
    // The length is tested first, so text that is still being typed gets neither a colour nor a
    // message. "#FF8000" passes all the tests and gives 255, 128, 0.
    if (text.size() != 7) return {};
    if (text[0] != '#') return {std::nullopt, kStartWithHash};
    for (std::size_t i = 1; i < 7; ++i)
        if (!IsHexDigitChar(text[i])) return {std::nullopt, kInvalidHexCharacter};
    return {MakeRgb(HexPair(text, 1), HexPair(text, 3), HexPair(text, 5)), nullptr};
}

// Hue runs from 0 to 359, saturation and lightness from 0 to 255; lightness is simply the largest
// channel. For 255, 128, 0 the spread d is 255, so saturation is 255 and hue is 60 * 128 / 255 =
// 30.1, cut to 30.
Hsv RgbToHsv(int red, int green, int blue) {
    const int mn = std::min({red, green, blue}), mx = std::max({red, green, blue});
    Hsv out;
    out.lightness = mx;
    const double d = mx - mn;
    // A grey has no hue, and leaving here also avoids dividing by d. It covers black as well, so
    // mx is above 0 in the next division.
    if (d == 0) return out;
    out.saturation = static_cast<int>(d / mx * 255);
    double hue;
    if (red == mx)
        hue = 60 * ((green - blue) / d);
    else if (green == mx)
        hue = 60 * ((blue - red) / d + 2);
    else
        hue = 60 * ((red - green) / d + 4);
    // Reds that lean to blue come out negative: 255, 0, 128 gives -30.1, which becomes 329.9 and
    // is cut to 329.
    if (hue < 0) hue += 360;
    if (hue == 360.0) hue = 0;
    out.hue = static_cast<int>(hue);
    return out;
}

// m is the smallest channel and c the distance from it to the largest, so m + c is lightness. The
// hue picks which channel is largest and which is smallest, and the third lies between them.
// Fractions are cut, so a colour can lose a step on the way through both functions: hue 30 with
// 255 and 255 gives 255, 127, 0, where RgbToHsv started from 128.
ColorRef HsvToRgb(int h, int s, int lightness) {
    if (h == 0 && s == 0) return MakeRgb(lightness, lightness, lightness);
    const double c = static_cast<double>(lightness) * s / 255, m = lightness - c, hh = h / 60.0;
    double r = 0, g = 0, b = 0;
    // The red sector lies on both sides of 0, hence the two ends of the scale in one test.
    if (h > 300 || h <= 60) {
        r = lightness;
        if (h > 300) {
            g = m;
            // h - 360 is negative or 0 here, so blue falls from near lightness just above 300 down
            // to m at 360.
            b = m - (h - 360) / 60.0 * c;
        } else {
            b = m;
            g = hh * c + m;
        }
    } else if (h < 180) {
        // Green is largest between 60 and 180. Below 120 red fades out, from there on blue comes
        // in; at 120 both equal m, so 120, 255, 200 gives 0, 200, 0.
        g = lightness;
        if (h < 120) {
            b = m;
            r = m - (hh - 2) * c;
        } else {
            r = m;
            b = m + (hh - 2) * c;
        }
    } else {
        b = lightness;
        if (h < 240) {
            r = m;
            g = m - (hh - 4) * c;
        } else {
            g = m;
            r = m + (hh - 4) * c;
        }
    }
    return MakeRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

// ---- ColourDialog

ColourDialog::ColourDialog(int templateId, ColorRef colour, int transparency, const std::string* bitmapPath,
                           const paint::GradientValues* gradient, const AffineF& bitmapMatrix, PointF bitmapOffset,
                           EditorContext* frame)
    : m_pFrame(frame), m_nTemplate(templateId) {
    m_Fill.bitmapMatrix = bitmapMatrix;
    m_Fill.bitmapOffset = bitmapOffset;
    // A bitmap path wins when a gradient is given as well. The strings and values are copied, so
    // callers may pass pointers to locals.
    if (bitmapPath) {
        m_Fill.mode = kBitmapFill;
        m_Fill.imagePath = *bitmapPath;
    } else if (gradient) {
        m_Fill.mode = kGradientFill;
        radial = !gradient->linear;
        std::copy(std::begin(gradient->transform), std::end(gradient->transform), m_Fill.gradient.transform);
    }
    // The caller's pointers are taken when the window is set up, and only for a gradient fill.
    if (gradient && !bitmapPath) {
        m_bHadGradient = true;
        m_Fill.gradient.bands = gradient->bands;
    }
    m_Fill.colour = colour;
    // Transparency comes in on the scale of 0 to 255 and is held as a percentage from here on.
    m_Fill.percent = PercentOf(transparency);
    if (m_pFrame) {
        // RestoreTool gives these back after a pick. They are the values at construction, so the
        // code that opens a dialog must set its own tool afterwards.
        m_nSavedTool = m_pFrame->m_Tools.currentTool;
        m_nSavedCursor = m_pFrame->m_Tools.cursor;
    }
}

ColourDialog::~ColourDialog() {
    if (samples) samples->DialogGone();
    // A grab still armed must not call a dialog that is gone.
    if (m_pFrame && m_pFrame->Input().Gesture().pickActive) {
        m_pFrame->Input().Gesture().pickActive = false;
        // The stored function captures this dialog, so it is dropped along with the flag.
        m_pFrame->Input().Gesture().pick = nullptr;
    }
}

// Meant to run once, after construction: with a gradient, a second call would append its bands
// again.
void ColourDialog::Initialise() {
    if (m_bHadGradient)
        for (const paint::GradientBandValues& b : m_Fill.gradient.bands)
            m_Bands.push_back({b.colour, b.position, PercentOf(b.transparency)});
    // A fill that had no gradient still needs markers for the gradient page: white at the start to
    // black at the end, both with transparency 0.
    if (m_Bands.empty()) {
        m_Bands.push_back({MakeRgb(255, 255, 255), 0.0, 0});
        m_Bands.push_back({MakeRgb(0, 0, 0), 1.0, 0});
    }
    ShowPage(Kind() == kBitmapFill ? kBitmapPage : Kind() == kGradientFill ? kGradientPage : kSolidPage);
    // Set last, because Moved ignores positions until then.
    m_bInitialised = true;
}

// Turns the page without touching the kind of fill; ChooseKind changes both.
void ColourDialog::ShowPage(int page) {
    m_nPage = page;
    if (samples) samples->PageShown();
}

// Replaces the markers, direction and transform but not the kind of fill. The bands in m_Fill stay
// behind, which does no harm because Gradient builds its bands from the markers.
void ColourDialog::TakeGradient(const paint::GradientValues& gradient) {
    m_Bands.clear();
    for (const paint::GradientBandValues& b : gradient.bands)
        m_Bands.push_back({b.colour, b.position, PercentOf(b.transparency)});
    radial = !gradient.linear;
    std::copy(std::begin(gradient.transform), std::end(gradient.transform), m_Fill.gradient.transform);
}

void ColourDialog::ChooseKind(int kind) {
    CloseSliders();
    // The test relies on kSolidFill being the lowest kind and kBitmapFill the highest. A kind
    // outside them leaves fill and page alone, though the sliders are closed by then.
    if (kind < kSolidFill || kind > kBitmapFill) return;
    m_Fill.mode = kind;
    ShowPage(kind == kBitmapFill ? kBitmapPage : kind == kGradientFill ? kGradientPage : kSolidPage);
}

void ColourDialog::SetBitmap(const std::string& path, bool loaded) {
    // A failed load empties the path, and with an empty path the bitmap case of Apply changes no
    // shape. The old matrix and offset stay until an image loads, which then starts with fresh
    // ones.
    if (!loaded) {
        m_Fill.imagePath.clear();
        return;
    }
    m_Fill.imagePath = path;
    m_Fill.bitmapMatrix = AffineF{};
    m_Fill.bitmapOffset = PointF{};
}

// The reverse of TakeGradient: markers become bands again and percentages go back to the scale of
// 0 to 255.
paint::GradientValues ColourDialog::Gradient() const {
    paint::GradientValues g;
    g.linear = !radial;
    for (const GradientMarker& m : m_Bands)
        g.bands.push_back({m.colour, static_cast<float>(m.position), TransparencyOf(m.transparencyPercent)});
    std::copy(std::begin(m_Fill.gradient.transform), std::end(m_Fill.gradient.transform), g.transform);
    return g;
}

paint::FillDialogValues ColourDialog::Fill() const {
    paint::FillDialogValues f = m_Fill;
    // The gradient inside m_Fill does not follow the markers, so the copy gets a newly built one.
    f.gradient = Gradient();
    return f;
}

bool ColourDialog::PreviewShown() const {
    return !noPreview && (m_nTemplate == kShapeFillTemplate || m_nTemplate == kLineColourTemplate ||
                          m_nTemplate == kBackgroundTemplate);
}

bool ColourDialog::TransformButtonsShown(int skillLevel) const {
    // Goes by the page on show, not by Kind(), as the two can differ after ShowPage.
    if (m_nTemplate != kShapeFillTemplate || gradientOnly || m_nPage == kSolidPage) return false;
    return skillLevel == app::kSkillAdvanced || skillLevel == app::kSkillOther;
}

RectF ColourDialog::RotationBounds() const {
    if (!m_pFrame) return RectF{0, 0, 10, 10};
    // Searches from the top down, so the topmost selected shape sets the bounds. The Open
    // functions take their starting colours from the bottommost one instead.
    if (CKeyFrame* kf = m_pFrame->CurrentKeyFrame())
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i)
            if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable()) return s->BoundsF();
    // Nothing selected: the image turns about the middle of the stage (a nested movie's origin).
    const CFunDoc* doc = m_pFrame->Document();
    if (!doc || !CommandContext(*m_pFrame).MainMovie()) return RectF{0, 0, 0, 0};
    const unsigned w = doc->m_Settings.m_nMovieWidth, h = doc->m_Settings.m_nMovieHeight;
    const PointI corner = StageOffsetInWorkspace(w, h);
    return RectF{static_cast<float>(corner.x), static_cast<float>(corner.y),
                 static_cast<float>(corner.x + static_cast<int>(w)),
                 static_cast<float>(corner.y + static_cast<int>(h))};
}

// The namespace is spelled out here and in the two calls below because the member names hide the
// free functions.
void ColourDialog::RotateFill(const std::string& angle) { editor::RotateFill(m_Fill, angle, RotationBounds()); }
void ColourDialog::ScaleFill(int horizontalPercent, int verticalPercent) {
    editor::ScaleFill(m_Fill, {horizontalPercent, verticalPercent});
}
const char* ColourDialog::TranslateUnit() const { return TranslateFillUnit(Kind()); }
void ColourDialog::TranslateFill(float horizontal, float vertical) {
    editor::TranslateFill(m_Fill, {horizontal, vertical});
}

void ColourDialog::CloseSliders() {
    if (!m_bSlidersOpen) return;
    // Cleared before the window is called, so that a call coming back here from the closing window
    // returns at once.
    m_bSlidersOpen = false;
    if (window) window->CloseSlidersWindow();
}

// Shared start of both picks. The tool and cursor are borrowed: RestoreTool gives them back, and
// the destructor disarms a pick that is still waiting.
void ColourDialog::ArmPick(int tool, std::function<void(const PickResult&)> take) {
    CloseSliders();
    if (!m_pFrame) return;
    ToolState& tools = m_pFrame->m_Tools;
    tools.currentTool = tool;
    tools.currentTracker = 0;
    tools.cursor = kEyedropperCursor;
    GestureState& g = m_pFrame->Input().Gesture();
    g.pickActive = true;
    // The values are taken first and the window is told afterwards, so that it reads the new fill.
    g.pick = [this, take = std::move(take)](const PickResult& picked) {
        take(picked);
        if (window) window->FillChanged();
    };
}

void ColourDialog::StartGrab() {
    ArmPick(cmd::ID_PICK_COLOUR, [this](const PickResult& picked) {
        SetColor(picked.colour);
        SetTransparency255(static_cast<int>(picked.transparency));
    });
}

void ColourDialog::StartGradientPick() {
    ArmPick(cmd::ID_PICK_GRADIENT, [this](const PickResult& picked) {
        // A pick that found no gradient leaves the markers as they are.
        if (picked.gradient) TakeGradient(*picked.gradient);
    });
}

void ColourDialog::RestoreTool() {
    if (!m_pFrame) return;
    ToolState& tools = m_pFrame->m_Tools;
    // If another tool has been chosen since the pick was armed, it stays: putting the saved tool
    // back would undo the user's choice.
    if (tools.currentTool != cmd::ID_PICK_COLOUR && tools.currentTool != cmd::ID_PICK_GRADIENT) return;
    tools.currentTool = m_nSavedTool;
    tools.cursor = m_nSavedCursor;
    m_pFrame->Input().Gesture().pickActive = false;
    m_pFrame->Input().Gesture().pick = nullptr;
}

void ColourDialog::Repaint() {
    if (m_pFrame) m_pFrame->InvalidateView();
}

void ColourDialog::PostClose() {
    // The close command destroys this dialog, so Ok and Cancel post it as their last step and
    // touch no member after it.
    if (m_pFrame) m_pFrame->PostCommand(cmd::ID_CLOSE_COLOUR_WINDOW);
}

void ColourDialog::PreviewCommand() {
    CloseSliders();
    Preview();
    Repaint();
}

void ColourDialog::Ok() {
    // Marks the dialog as finished, so that a Dismiss arriving while the window closes does not
    // undo what was just applied.
    m_bEnded = true;
    // Has to run before Apply. Some dialogs set the current tool to 0 there, after which
    // RestoreTool would no longer recognise a pick and would leave it armed.
    RestoreTool();
    CloseSliders();
    // A modal dialog stops here: nothing is applied, repainted or posted, and its values are left
    // to be read.
    if (IsModal()) return;
    Apply();
    Repaint();
    PostClose();
}

void ColourDialog::Cancel() {
    m_bEnded = true;
    RestoreTool();
    CloseSliders();
    if (IsModal()) return;
    if (m_bPreviewed) {
        UndoPreview();
        m_bPreviewed = false;
        Repaint();
    }
    PostClose();
}

// For a window that goes away without Ok or Cancel. It undoes the preview as Cancel does but posts
// no close command, and after either of them or an earlier Dismiss it does nothing.
void ColourDialog::Dismiss() {
    if (m_bEnded) return;
    m_bEnded = true;
    RestoreTool();
    CloseSliders();
    if (!m_bPreviewed) return;
    UndoPreview();
    m_bPreviewed = false;
    Repaint();
}

void ColourDialog::Moved(int x, int y, app::ProgramSettings& settings) const {
    if (!m_bInitialised) return;
    settings.m_nXFillDlg = x;
    // The stored position is 24 above the reported one: y = 124 is kept as 100.
    settings.m_nYFillDlg = y - 24;
}

// ---- members

ColourOptionDialog::ColourOptionDialog(ColorRef colour, EditorContext* frame)
    : ColourDialog(kColourOptionTemplate, colour, 0, nullptr, nullptr, AffineF{}, PointF{}, frame) {
    noTransparency = true;
    noPreview = true;
    slidersTemplate = kSlidersWithoutTransparency;
}

// The dialog starts from the bottommost selected shape, or from the current paint settings when
// nothing is selected. A bitmap is looked for before a gradient, and the body colour is passed on
// in each case.
std::unique_ptr<ShapeFillDialog> ShapeFillDialog::Open(EditorContext& frame) {
    const std::vector<ShapeByFrame*> selected = SelectedColourShapes(frame);
    if (selected.empty()) {
        const paint::PaintSettings& p = frame.Paint();
        return std::make_unique<ShapeFillDialog>(kShapeFillTemplate, p.fillColour, static_cast<int>(p.fillTrans),
                                                 nullptr, nullptr, AffineF{}, PointF{}, &frame);
    }
    const ShapeByFrame& s = *selected.front();
    const CShapeParent* parent = s.GetShapeParent();
    const CShapeBitmap* bitmap = parent ? parent->GetShapeBitmap() : nullptr;
    const int trans = static_cast<int>(s.GetBodyTrans());
    if (bitmap) {
        const std::string path = bitmap->GetFileName();
        AffineF m = s.FillTransform();
        // The dialog keeps the shift apart from the matrix, so it is moved out into the offset and
        // cleared in the matrix. Left in both, it would be counted twice.
        const PointF offset{m.tx, m.ty};
        m.tx = m.ty = 0;
        return std::make_unique<ShapeFillDialog>(kShapeFillTemplate, s.GetBodyColor(), trans, &path, nullptr, m, offset,
                                                 &frame);
    }
    if (const CGradient* g = s.GetGradient()) {
        const paint::GradientValues values = paint::GradientValuesOf(*g);
        return std::make_unique<ShapeFillDialog>(kShapeFillTemplate, s.GetBodyColor(), trans, nullptr, &values,
                                                 AffineF{}, PointF{}, &frame);
    }
    return std::make_unique<ShapeFillDialog>(kShapeFillTemplate, s.GetBodyColor(), trans, nullptr, nullptr, AffineF{},
                                             PointF{}, &frame);
}

// The selection is read anew for each preview, so the list can also hold shapes that are no longer
// selected. They are still restored.
void SelectedShapesDialog::PreviewEach(const std::function<void(ShapeByFrame&, paint::PaintContext&)>& preview) {
    if (!m_pFrame) return;
    ColourDialogPaintContext ctx(*m_pFrame, true);
    for (ShapeByFrame* s : SelectedColourShapes(*m_pFrame)) {
        preview(*s, ctx);
        // Several previews in a row may meet the same shape; it is listed once so that it is
        // restored once.
        if (std::find(m_Previewed.begin(), m_Previewed.end(), s) == m_Previewed.end()) m_Previewed.push_back(s);
    }
    m_bPreviewed = true;
}

// Empties the list but leaves m_bPreviewed alone; the callers clear that flag themselves.
void SelectedShapesDialog::UndoEach(const std::function<void(ShapeByFrame&)>& restore) {
    for (ShapeByFrame* s : m_Previewed) restore(*s);
    m_Previewed.clear();
}

void ShapeFillDialog::Preview() {
    const paint::FillDialogValues fill = Fill();
    bool text = false;
    PreviewEach([&](ShapeByFrame& s, paint::PaintContext& ctx) { m_Preview.ApplyFill(s, fill, &text, ctx); });
    // The flag gathers over the whole loop, so the message comes once however many texts are
    // selected.
    if (text) ShowCommandMessage(kTextPreviewRefused);
}

void ShapeFillDialog::UndoPreview() {
    UndoEach([this](ShapeByFrame& s) { m_Preview.RestoreFill(s); });
}

void ShapeFillDialog::Apply() {
    if (!m_pFrame) return;
    EditorContext& frame = *m_pFrame;
    // A preview made the shapes look filled already; the command records the change itself.
    if (m_bPreviewed) {
        UndoPreview();
        m_bPreviewed = false;
    }
    // The fill command is over once it applies, so the default tool comes back before the shapes
    // change.
    frame.m_Tools.currentTool = 0;
    frame.Commands().Tools().SelectDefaultTool();
    paint::PaintSettings& paint = frame.Paint();
    const std::uint32_t trans = static_cast<std::uint32_t>(GetTransparency255());
    ColourDialogPaintContext ctx(frame);
    switch (Kind()) {
        case kSolidFill: {
            paint.fillColour = GetColor();
            paint.fillTrans = trans;
            // A copy taken after colour and transparency are set, so the callback works with fixed
            // values whatever happens to the frame's settings meanwhile.
            const paint::PaintSettings values = paint;
            RunOverColourScope(frame, kColourFillUndo,
                               [&](CKeyFrame& kf, int&) { frameops::SetColorFill(kf, values, ctx); });
            break;
        }
        case kGradientFill: {
            const std::unique_ptr<CGradient> gradient = paint::MakeGradient(Gradient());
            RunOverColourScope(frame, kGradientFillUndo,
                               [&](CKeyFrame& kf, int&) { frameops::SetGradientFill(kf, *gradient, ctx); });
            break;
        }
        case kBitmapFill: {
            // Without a path, or when the import below gives no bitmap, the method ends before the
            // modified flag and the properties refresh. The preview is already undone by then.
            if (BitmapPath().empty()) return;
            paint.fillTrans = trans;
            CShapeBitmap* bitmap = ctx.FindOrImportBitmap(BitmapPath());
            if (!bitmap) return;
            const paint::PaintSettings values = paint;
            const AffineF matrix = BitmapMatrix();
            const PointF offset = BitmapOffset();
            RunOverColourScope(frame, kBitmapFillUndo, [&](CKeyFrame& kf, int&) {
                frameops::SetBitmapFill(kf, bitmap, matrix, offset, values, ctx);
            });
            break;
        }
        default:
            return;
    }
    if (CFunDoc* doc = frame.Document()) doc->SetModifiedFlag(true);
    // Text takes a solid fill, so the message is for the other two kinds. It comes after the
    // change to the remaining shapes.
    if (Kind() != kSolidFill && AnySelectedText(frame)) ShowCommandMessage(kTextApplyRefused);
    RefreshColourProperties();
}

void ShapeFillDialog::Cancel() {
    // Must come before the tool is set to 0: RestoreTool acts just while a pick tool is current,
    // and a pick armed from this dialog would otherwise stay armed.
    RestoreTool();
    if (m_pFrame) {
        m_pFrame->m_Tools.currentTool = 0;
        m_pFrame->Commands().Tools().SelectDefaultTool();
    }
    ColourDialog::Cancel();
}

std::unique_ptr<LineColourDialog> LineColourDialog::Open(EditorContext& frame) {
    const std::vector<ShapeByFrame*> selected = SelectedColourShapes(frame);
    ColorRef colour = frame.Paint().borderColour;
    int trans = static_cast<int>(frame.Paint().borderTrans);
    if (!selected.empty()) {
        colour = selected.front()->GetBorderColor();
        trans = static_cast<int>(selected.front()->GetBorderTrans());
    }
    return std::make_unique<LineColourDialog>(kLineColourTemplate, colour, trans, nullptr, nullptr, AffineF{}, PointF{},
                                              &frame);
}

void LineColourDialog::Preview() {
    PreviewEach([this](ShapeByFrame& s, paint::PaintContext& ctx) {
        // The preview takes the transparency as a percentage, whereas Apply stores it on the scale
        // of 0 to 255.
        m_Preview.ApplyBorder(s, GetColor(), TransparencyPercent(), &ctx);
    });
}

void LineColourDialog::UndoPreview() {
    UndoEach([this](ShapeByFrame& s) { m_Preview.RestoreBorder(s); });
}

void LineColourDialog::Apply() {
    if (!m_pFrame) return;
    EditorContext& frame = *m_pFrame;
    if (m_bPreviewed) {
        UndoPreview();
        m_bPreviewed = false;
    }
    paint::PaintSettings& paint = frame.Paint();
    paint.borderColour = GetColor();
    paint.borderTrans = static_cast<std::uint32_t>(GetTransparency255());
    const paint::PaintSettings values = paint;
    RunOverColourScope(frame, kLineColourUndo, [&](CKeyFrame& kf, int&) {
        // No selection test is made here; each shape of the key frame is handed to
        // PaintCurrentBorder.
        for (int i = 0; i < kf.GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf.GetShape(i)) paint::PaintCurrentBorder(*s, values);
    });
    RefreshColourProperties();
    if (CFunDoc* doc = frame.Document()) doc->SetModifiedFlag(true);
}

std::unique_ptr<BackgroundColourDialog> BackgroundColourDialog::Open(EditorContext& frame) {
    // Without a document the dialog starts with colour value 0, which is black.
    const ColorRef colour = frame.Document() ? frame.Document()->m_Settings.m_clrBackground : 0;
    auto dialog = std::make_unique<BackgroundColourDialog>(kBackgroundTemplate, colour, 0, nullptr, nullptr, AffineF{},
                                                           PointF{}, &frame);
    dialog->noTransparency = true;
    dialog->slidersTemplate = kSlidersWithoutTransparency;
    return dialog;
}

void BackgroundColourDialog::Preview() {
    CFunDoc* doc = m_pFrame ? m_pFrame->Document() : nullptr;
    if (!doc) return;
    // The first preview keeps the colour that Cancel gives back.
    if (!m_bPreviewed) m_SavedBackground = doc->m_Settings.m_clrBackground;
    doc->m_Settings.m_clrBackground = GetColor();
    m_bPreviewed = true;
}

// The saved colour has a meaning just after a first preview, so callers test m_bPreviewed before
// coming here.
void BackgroundColourDialog::UndoPreview() {
    if (CFunDoc* doc = m_pFrame ? m_pFrame->Document() : nullptr) doc->m_Settings.m_clrBackground = m_SavedBackground;
}

void BackgroundColourDialog::Apply() {
    if (!m_pFrame) return;
    m_pFrame->m_Tools.currentTool = 0;
    m_pFrame->Commands().Tools().SelectDefaultTool();
    CFunDoc* doc = m_pFrame->Document();
    if (!doc) return;
    // An unchanged colour leaves the document as it was.
    const ColorRef before = m_bPreviewed ? m_SavedBackground : doc->m_Settings.m_clrBackground;
    // The preview is written over, not undone, and m_bPreviewed stays set. That holds because Ok
    // has already marked the dialog as ended, so Dismiss leaves the new colour in place. With
    // white previewed as red and then set back to white, the saved white equals the choice and the
    // document is not marked as changed.
    doc->m_Settings.m_clrBackground = GetColor();
    if (GetColor() != before) doc->SetModifiedFlag(true);
}

void BackgroundColourDialog::Cancel() {
    // During a pick the current tool is the pick tool, so this test fails and the base class gives
    // back the tool from before the dialog.
    if (m_pFrame && m_pFrame->m_Tools.currentTool == cmd::ID_BACKGROUND_COLOUR_WINDOW) {
        m_pFrame->m_Tools.currentTool = 0;
        m_pFrame->Commands().Tools().SelectDefaultTool();
    }
    ColourDialog::Cancel();
}

// The target picks the starting values: Fill reads the fill pair, while the others share the line
// pair and differ just in caption.
BarColourDialog::BarColourDialog(Target target, EditorContext& frame)
    : ColourDialog(kLineColourTemplate,
                   target == Target::Fill ? frame.Input().Gesture().drawing.fillColour
                                          : frame.Input().Gesture().drawing.lineColour,
                   static_cast<int>(target == Target::Fill ? frame.Input().Gesture().drawing.fillTransparency
                                                           : frame.Input().Gesture().drawing.lineTransparency),
                   nullptr, nullptr, AffineF{}, PointF{}, &frame),
      m_Target(target) {
    // Needed because the line colour template would otherwise make PreviewShown true.
    noPreview = true;
    caption = target == Target::Fill     ? kFillColourCaption
              : target == Target::Border ? kBorderColourCaption
                                         : kLineColourCaption;
}

// Sets what later drawing starts with, not the document: no undo step, no modified flag, just a
// refresh of the palettes.
void BarColourDialog::Apply() {
    if (!m_pFrame) return;
    DrawingState& d = m_pFrame->Input().Gesture().drawing;
    const std::uint32_t trans = static_cast<std::uint32_t>(GetTransparency255());
    if (m_Target == Target::Fill) {
        d.fillColour = GetColor();
        d.fillTransparency = trans;
    } else {
        d.lineColour = GetColor();
        d.lineTransparency = trans;
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_PALETTES);
}

}  // namespace glim::editor::colour
