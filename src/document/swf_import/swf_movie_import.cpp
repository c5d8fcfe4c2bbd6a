#include "document/swf_import/swf_movie_import.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "actions/action.h"
#include "formats/swf/import/action_converter.h"
#include "formats/swf/import/swf_file.h"
#include "formats/swf/import/tag_driver.h"
#include "kinds/nsided/nontext/nontext.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/shape/gradient.h"

namespace glim {
namespace {

namespace si = swf::import;

constexpr float kPixelsPerTwip = 0.05f;
constexpr const char* kImportStateName = "Import SWF";

ColorRef ColorOf(const swf::Rgba& c) { return MakeRgb(c.r, c.g, c.b); }
uint32_t TransparencyOf(const swf::Rgba& c) { return 255u - c.a; }

// One contour of a shape character. Its glyph stays with the builder until the
// character's first placement hands it to the movie; later placements share it.
struct ShapeContour {
    uint16_t id = 0;
    std::unique_ptr<CNonTextGlyphParent> ownedParent;
    std::unique_ptr<CGlyphHolder> ownedHolder;  // holds the glyph, so it goes first
    CGlyphHolder* holder = nullptr;
    CNonTextGlyph* glyph = nullptr;
};

// Cuts a shape's outline into contours at every move: each contour becomes one
// glyph, filled and outlined with the styles current where it starts.
class ShapeContourReader {
public:
    ShapeContourReader(const si::ShapeTag& tag, std::vector<ShapeContour>& out) : m_Tag(tag), m_Out(out) {}

    void Run() {
        m_Fills = m_Tag.styles.fills;
        m_Lines = m_Tag.styles.lines;
        for (const si::OutlineRecord& record : m_Tag.records) {
            if (const auto* change = std::get_if<si::StyleChangeRecord>(&record))
                OnStyleChange(*change);
            else if (const auto* line = std::get_if<swf::StraightEdge>(&record))
                OnEdge(line->to, nullptr);
            else if (const auto* curve = std::get_if<swf::CurvedEdge>(&record))
                OnEdge(curve->anchor, &curve->control);
        }
        FinishContour();
    }

private:
    static PointF Pixels(const swf::TwipsPoint& p) {
        return {static_cast<float>(p.x.value) * kPixelsPerTwip, static_cast<float>(p.y.value) * kPixelsPerTwip};
    }

    void OnStyleChange(const si::StyleChangeRecord& change) {
        if (change.moveTo) {
            FinishContour();
            m_bFilled = false;
            m_bStarted = true;
            StartContour();
            if (m_pFill) ApplyFill(*m_pFill);
            if (m_pLine) ApplyLine(*m_pLine);
            m_Start = Pixels(*change.moveTo);
        }
        if (change.fillStyle0) m_bFilled = true;
        if (change.fillStyle1) {
            const uint32_t index = *change.fillStyle1;
            if (index > 0 && index <= m_Fills.size()) {
                m_pFill = &m_Fills[index - 1];
                StartIfNone();
                ApplyFill(*m_pFill);
            }
            m_bFilled = true;
        }
        if (change.lineStyle) {
            const uint32_t index = *change.lineStyle;
            if (index > 0 && index <= m_Lines.size()) {
                m_pLine = &m_Lines[index - 1];
                StartIfNone();
                ApplyLine(*m_pLine);
            }
        }
        if (change.newStyles) {
            // New styles count on from the shape's first ones; the vectors may move.
            const std::ptrdiff_t fill = m_pFill ? m_pFill - m_Fills.data() : -1;
            const std::ptrdiff_t line = m_pLine ? m_pLine - m_Lines.data() : -1;
            m_Fills.insert(m_Fills.end(), change.newStyles->fills.begin(), change.newStyles->fills.end());
            m_Lines.insert(m_Lines.end(), change.newStyles->lines.begin(), change.newStyles->lines.end());
            m_pFill = fill >= 0 ? &m_Fills[static_cast<size_t>(fill)] : nullptr;
            m_pLine = line >= 0 ? &m_Lines[static_cast<size_t>(line)] : nullptr;
        }
    }

    void OnEdge(const swf::TwipsPoint& to, const swf::TwipsPoint* control) {
        // Edges before the first contour starts draw nothing.
        if (!m_pGlyph) return;
        const PointF p = Pixels(to);
        if (control) {
            const PointF c = Pixels(*control);
            m_pGlyph->AddSplineVertexAt(p.x, p.y, c.x, c.y, 0);
        } else {
            m_pGlyph->AddLineVertexAt(p.x, p.y, 0);
        }
        m_Last = p;
    }

    void StartIfNone() {
        if (m_pGlyph || m_bStarted) return;
        m_bStarted = true;
        StartContour();
    }

    void StartContour() {
        ShapeContour contour;
        contour.id = m_Tag.id;
        contour.ownedParent = std::make_unique<CNonTextGlyphParent>("glyph", 1);
        auto glyph = std::make_unique<CNonTextGlyph>(contour.ownedParent.get(), MakeRgb(255, 255, 255), 0, 0, 1);
        m_pGlyph = glyph.get();
        contour.glyph = m_pGlyph;
        contour.ownedHolder = std::make_unique<CGlyphHolder>();
        contour.ownedHolder->PushState(std::move(glyph));
        contour.holder = contour.ownedHolder.get();
        m_Out.push_back(std::move(contour));
    }

    // A contour without vertices is dropped; one that ends where it started is closed.
    void FinishContour() {
        if (!m_pGlyph) return;
        if (m_pGlyph->GetVertexCount() == 0) {
            m_Out.pop_back();
        } else {
            const bool open = std::fabs(m_Last.x - m_Start.x) >= 0.001f || std::fabs(m_Last.y - m_Start.y) >= 0.001f;
            m_Out.back().ownedParent->SetClosed(open ? 0 : 1);
            if (m_bFilled)
                m_pGlyph->MarkFilled();
            else
                m_pGlyph->MarkUnfilled();
        }
        m_pGlyph = nullptr;
    }

    void ApplyFill(const swf::FillStyle& fill) {
        if (!m_pGlyph) return;
        const auto kind = static_cast<uint8_t>(fill.kind);
        if (kind & 0x10) {
            auto gradient = std::make_unique<CGradient>();
            gradient->m_bLinear = kind == 0x10 ? 1 : 0;
            for (const swf::GradientRecord& r : fill.gradient)
                gradient->AddBand(std::make_unique<CGradientBand>(ColorOf(r.color), r.ratio / 255.0f,
                                                                  static_cast<int>(TransparencyOf(r.color))));
            m_pGlyph->SetGradient(std::move(gradient));
            m_pGlyph->SetBodyColor(MakeRgb(255, 255, 255));
            m_pGlyph->SetBodyTrans(0);
        } else if (kind & 0x40) {
            m_pGlyph->SetBodyColor(MakeRgb(255, 255, 255));
            m_pGlyph->SetBodyTrans(0);
        } else {
            m_pGlyph->SetBodyColor(ColorOf(fill.color));
            m_pGlyph->SetBodyTrans(TransparencyOf(fill.color));
        }
    }

    // The border keeps a whole thickness (at least 1 for any visible line) and
    // a scale that gives the exact width.
    void ApplyLine(const swf::LineStyle& line) {
        if (!m_pGlyph) return;
        m_pGlyph->SetBorderColor(ColorOf(line.color));
        m_pGlyph->SetBorderTrans(TransparencyOf(line.color));
        const float width = static_cast<float>(line.width.value) * kPixelsPerTwip;
        const uint32_t thickness = width <= 0 ? 0u : width < 1 ? 1u : static_cast<uint32_t>(width);
        m_pGlyph->SetBorderWidth(thickness);
        m_pGlyph->SetBorderWidthScale(thickness ? width / static_cast<float>(thickness) : 1.0f);
    }

    const si::ShapeTag& m_Tag;
    std::vector<ShapeContour>& m_Out;
    std::vector<swf::FillStyle> m_Fills;
    std::vector<swf::LineStyle> m_Lines;
    const swf::FillStyle* m_pFill = nullptr;
    const swf::LineStyle* m_pLine = nullptr;
    CNonTextGlyph* m_pGlyph = nullptr;
    bool m_bStarted = false;
    bool m_bFilled = false;
    PointF m_Start{}, m_Last{};
};

// One instance on the SWF display list.
struct Placement {
    uint16_t depth = 0;
    uint16_t id = 0;
    ShapeByFrame* instance = nullptr;  // in the frame being built or in a key frame
    bool placedThisFrame = false;
    std::optional<swf::Matrix> pendingMatrix;
    std::optional<swf::ColorTransform> pendingColor;
};

int Clamp255(int v) { return std::clamp(v, 0, 255); }

class MovieBuilder : public si::SwfTagConsumer {
public:
    MovieBuilder(CFunMovie& movie, MovieContext& doc, const SwfMovieImportOptions& options, int version,
                 SwfMovieImportResult& result)
        : m_Movie(movie), m_Doc(doc), m_Options(options), m_Result(result), m_Converter(version) {
        m_Offset = doc.GetStageOffset();
    }

    bool Ok() const { return m_bOk; }
    bool KeepGoing() const override { return m_bOk; }

    // The file ended early: what the frame being built holds is committed as
    // the End tag would.
    void FinishDamaged() {
        if (!m_bEnded && m_bOk) OnEnd();
    }

    void OnBeginSprite(const si::SpriteHeader&) override { ++m_nSprite; }
    void OnEndSprite(const si::SpriteHeader&) override { --m_nSprite; }

    void OnEnd() override {
        if (m_nSprite > 0) return;
        if (m_nWritten == 0 || m_bFrameContent) OnShowFrame();
        m_Placements.clear();
        m_Table.clear();
        m_bEnded = true;
    }

    void OnShowFrame() override {
        if (m_nSprite > 0 || !m_bOk) return;
        if (m_bFrameContent) {
            for (Placement& p : m_Placements) {
                if (!p.placedThisFrame && p.instance) {
                    ShapeByFrame* clone = CloneIntoTable(*p.instance);
                    if (!clone) return;
                    if (p.pendingMatrix) SetMatrix(*clone, *p.pendingMatrix);
                    if (p.pendingColor) ApplyColorTransform(*clone, *p.pendingColor);
                    p.instance = clone;
                }
                p.placedThisFrame = false;
                p.pendingMatrix.reset();
                p.pendingColor.reset();
            }
            // Lower levels first; shapes that share a level keep their order.
            std::stable_sort(m_Table.begin(), m_Table.end(),
                             [](const auto& a, const auto& b) { return a->GetLevel() < b->GetLevel(); });
            CommitFrame();
            m_nHeld = 0;
        }
        m_bFrameContent = false;
        m_Converter.ClearScript();
        SetHeldFrames();
        ++m_nHeld;
    }

    void OnDefineShape(const si::ShapeTag& tag) override {
        ShapeContourReader(tag, m_Contours).Run();
    }

    void OnPlaceObject(const si::PlaceObjectTag& p) override {
        if (m_nSprite > 0) return;
        if (p.clipDepth && *p.clipDepth) Report(kSwfClipDepth);
        bool move = p.move;
        if (p.characterId) {
            move = false;
            // Move and character alone replace what stands at the depth.
            if (p.code == si::kTagPlaceObject2 && p.flags == 0x03) RemoveWhere([&](const Placement& q) {
                return q.depth == p.depth;
            });
        }
        PlaceCharacter(p.characterId.value_or(0), p.depth, p.matrix, p.colorTransform, p.ratio.has_value(), move);
    }

    void OnRemoveObject(const si::RemoveObjectTag& r) override {
        if (m_nSprite > 0) return;
        m_bFrameContent = true;
        if (r.code == si::kTagRemoveObject)
            RemoveWhere([&](const Placement& q) { return r.characterId && q.id == *r.characterId; });
        else
            RemoveWhere([&](const Placement& q) { return q.depth == r.depth; });
    }

    void OnFrameLabel(const si::FrameLabelTag& label) override {
        if (m_nSprite > 0) return;
        m_strLabel = label.name;
        m_bFrameContent = true;
    }

    void OnDoAction(const si::DoActionTag& tag) override {
        if (m_nSprite > 0) return;
        m_Converter.ConvertActions(tag.actions);
        m_bFrameContent = true;
    }

    void OnUnsupportedTag(uint16_t code) override {
        if (m_nSprite > 0) return;
        Report(si::UnsupportedTagReport(code));
    }

private:
    void Report(const std::string& line) {
        if (!line.empty()) m_Result.report.push_back(line);
    }

    template <typename Pred>
    void RemoveWhere(Pred pred) {
        std::erase_if(m_Placements, pred);
    }

    // The matrix of a placement: the linear part is the instance transform,
    // the translation (twips) its place on the stage.
    void SetMatrix(ShapeByFrame& s, const swf::Matrix& m) const {
        s.SetInstanceTransform(AffineF{static_cast<float>(m.a.ToDouble()), static_cast<float>(m.b.ToDouble()),
                                       static_cast<float>(m.c.ToDouble()), static_cast<float>(m.d.ToDouble()), 0.0f,
                                       0.0f});
        s.SetPosition({static_cast<float>(m.tx.value) * kPixelsPerTwip + static_cast<float>(m_Offset.x),
                       static_cast<float>(m.ty.value) * kPixelsPerTwip + static_cast<float>(m_Offset.y)});
    }

    // The instance's colour is the drawing's colour through the transform:
    // each channel times its multiplier (8.8), plus its addend.
    static void ApplyColorTransform(ShapeByFrame& s, const swf::ColorTransform& cx) {
        const auto* instance = dynamic_cast<const CNonTextByFrame*>(&s);
        const CNonTextGlyph* inner = instance ? instance->GetGlyph() : nullptr;
        if (!inner) return;
        const ColorRef base = inner->GetBodyColor();
        const si::ColorTransformTerms t = si::UnpackColorTransform(cx);
        const int in[4] = {RedOf(base), GreenOf(base), BlueOf(base),
                           255 - static_cast<int>(std::min<uint32_t>(inner->GetBodyTrans(), 255))};
        int out[4];
        for (int i = 0; i < 4; ++i) out[i] = Clamp255(in[i] * t.mult[i] / 256 + t.add[i]);
        s.SetBodyColor(MakeRgb(out[0], out[1], out[2]));
        s.SetBodyTrans(static_cast<uint32_t>(255 - out[3]));
    }

    ShapeByFrame* CloneIntoTable(const ShapeByFrame& s) {
        std::unique_ptr<ShapeByFrame> clone = s.Clone();
        if (!clone) {
            m_bOk = false;
            return nullptr;
        }
        ShapeByFrame* raw = clone.get();
        m_Table.push_back(std::move(clone));
        m_bFrameContent = true;
        return raw;
    }

    void PlaceCharacter(uint16_t id, uint16_t depth, const std::optional<swf::Matrix>& matrix,
                        const std::optional<swf::ColorTransform>& color, bool hasRatio, bool move) {
        if (move && id == 0) {
            if (!m_bFrameContent) {
                // Nothing else changed yet: the values wait for the frame's commit.
                for (Placement& p : m_Placements) {
                    if (p.depth != depth) continue;
                    if (matrix) p.pendingMatrix = matrix;
                    if (color) p.pendingColor = color;
                }
            } else if (matrix) {
                for (Placement& p : m_Placements) {
                    if (p.depth != depth || !p.instance) continue;
                    if (!p.placedThisFrame) {
                        ShapeByFrame* clone = CloneIntoTable(*p.instance);
                        if (!clone) return;
                        p.placedThisFrame = true;
                        p.instance = clone;
                    }
                    SetMatrix(*p.instance, *matrix);
                    if (color) ApplyColorTransform(*p.instance, *color);
                }
                return;
            }
        }
        if (hasRatio && id == 0) return;
        if (!hasRatio || color) m_bFrameContent = true;
        if (id == 0) {
            if (hasRatio || move) return;
            for (Placement& p : m_Placements) {
                if (p.depth != depth || !p.instance) continue;
                ShapeByFrame* clone = CloneIntoTable(*p.instance);
                if (!clone) return;
                p.placedThisFrame = true;
                p.instance = clone;
                if (matrix) SetMatrix(*clone, *matrix);
                if (color) ApplyColorTransform(*clone, *color);
            }
        } else {
            bool placed = false;
            for (ShapeContour& contour : m_Contours) {
                if (contour.id != id) continue;
                placed = true;
                ShapeByFrame* instance = Instantiate(contour, matrix);
                m_Placements.push_back({depth, id, instance, true, std::nullopt, std::nullopt});
                if (instance && color) ApplyColorTransform(*instance, *color);
            }
            if (!placed) Report(kSwfMissingShape);
        }
        if (m_Movie.GetShapeParentCount() > kSwfMaxShapeParents) {
            Report(kSwfTooManyObjects);
            m_bOk = false;
        }
    }

    // A new symbol over the contour's glyph and its instance in the frame being built.
    ShapeByFrame* Instantiate(ShapeContour& contour, const std::optional<swf::Matrix>& matrix) {
        if (contour.ownedParent) {
            m_Movie.AddSymbolGlyphParent(std::move(contour.ownedParent));
            m_Movie.AddGlyphHolder(std::move(contour.ownedHolder));
        }
        std::string label;
        m_Movie.MakeShapeLabel(label);
        auto symbol = std::make_unique<CShapeNonText>(label, contour.holder);
        symbol->AssignNextLevel(m_Movie);
        CShapeNonText* raw = symbol.get();
        m_Movie.AddShapeParent(std::move(symbol));
        const CNonTextGlyph& glyph = *contour.glyph;
        auto instance = std::make_unique<CNonTextByFrame>(raw, glyph.GetBodyColor(), glyph.GetBorderColor(), 1);
        instance->SetBodyTrans(glyph.GetBodyTrans());
        instance->SetBorderTrans(glyph.GetBorderTrans());
        SetMatrix(*instance, matrix.value_or(swf::Matrix{}));
        ShapeByFrame* out = instance.get();
        m_Table.push_back(std::move(instance));
        return out;
    }

    void CommitFrame() {
        const int index = m_Options.startKeyFrame + m_nWritten;
        CKeyFrame* kf = index < m_Movie.GetKeyFrameCount() ? m_Movie.GetKeyFrame(index) : nullptr;
        if (!kf) kf = m_Movie.AppendNewKeyFrame();
        if (!kf) {
            m_bOk = false;
            return;
        }
        ++m_nWritten;
        m_Result.keyFramesWritten = m_nWritten;
        kf->PushState(1, kImportStateName, m_Options.importId, m_Doc);
        if (!m_strLabel.empty()) kf->SetText(m_strLabel);
        m_strLabel.clear();
        for (auto& shape : m_Table) {
            if (!kf->AddShapeNoUndo(shape, &m_Doc)) {
                m_bOk = false;
                break;
            }
        }
        m_Table.clear();
        if (std::string script = m_Converter.TakeScript(); !script.empty()) {
            auto action = MakeAction(ActionClass::ActionScripting);
            action->SetText(script);
            kf->AddAction(std::move(action));
        }
    }

    // The last key frame written lasts for the frames held since it.
    void SetHeldFrames() {
        if (m_nWritten == 0) return;
        if (CKeyFrame* kf = m_Movie.GetKeyFrame(m_Options.startKeyFrame + m_nWritten - 1))
            kf->SetTweenCount(m_nHeld, m_Doc);
    }

    CFunMovie& m_Movie;
    MovieContext& m_Doc;
    const SwfMovieImportOptions& m_Options;
    SwfMovieImportResult& m_Result;
    si::ActionConverter m_Converter;
    PointI m_Offset{};

    std::vector<ShapeContour> m_Contours;
    std::vector<Placement> m_Placements;
    std::vector<std::unique_ptr<ShapeByFrame>> m_Table;  // the frame being built
    std::string m_strLabel;
    bool m_bFrameContent = true;  // the first frame always becomes a key frame
    bool m_bOk = true;
    bool m_bEnded = false;
    int m_nSprite = 0;
    int m_nWritten = 0;
    int m_nHeld = 0;
};

}  // namespace

SwfMovieImportResult ImportSwfMovie(std::span<const uint8_t> fileBytes, CFunMovie& movie, MovieContext& doc,
                                    const SwfMovieImportOptions& options) {
    SwfMovieImportResult result;
    si::SwfFile file;
    si::MovieHeader header;
    if (!si::LoadSwfBytes(fileBytes, file, result.error) || !si::ReadMovieHeader(file, header, result.error))
        return result;
    MovieBuilder builder(movie, doc, options, file.version, result);
    si::SwfTagDriver driver(file, header);
    const bool walked = driver.Walk(builder);
    if (!walked) {
        result.error = driver.Error();
        builder.FinishDamaged();
    }
    result.ok = walked && builder.Ok();
    return result;
}

}  // namespace glim
