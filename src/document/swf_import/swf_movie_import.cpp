#include "document/swf_import/swf_movie_import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>

#include "actions/action.h"
#include "document/swf_import/swf_import_report.h"
#include "document/swf_import/swf_media_import.h"
#include "document/swf_import/swf_morph_import.h"
#include "document/swf_import/swf_shape_styles.h"
#include "document/swf_import/swf_text_import.h"
#include "formats/swf/import/action_converter.h"
#include "formats/swf/import/swf_file.h"
#include "formats/swf/import/tag_driver.h"
#include "kinds/clip/clip.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/frame_order.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/movie/movie_strings.h"
#include "model/shape/gradient.h"

namespace glim {
namespace {

namespace si = swf::import;

constexpr float kPixelsPerTwip = 0.05f;
constexpr const char* kImportStateName = "Import SWF";
constexpr uint16_t kLastRatio = 0xFFFF;  // a morph at its end outline

// One contour of a shape character. Its glyph stays with the builder until the
// character's first placement hands it to the movie; later placements share it.
struct ShapeContour {
    uint16_t id = 0;
    std::unique_ptr<CNonTextGlyphParent> ownedParent;
    std::unique_ptr<CGlyphHolder> ownedHolder;  // holds the glyph, so it goes first
    CGlyphHolder* holder = nullptr;
    CNonTextGlyph* glyph = nullptr;
    CFunMovie* owner = nullptr;  // the movie its first placement gave the glyph to
    uint16_t bitmapId = 0;       // of its bitmap fill
    // The id of a removed morph whose end outline this contour repeats; its
    // placement carries that morph on.
    uint16_t matchId = 0;

    // A placement in `movie` can use it: it is free, or that movie's already.
    bool UsableIn(const CFunMovie* movie) const { return !owner || owner == movie; }
};

// Cuts a shape's outline into contours at every move: each contour becomes one
// glyph, filled and outlined with the styles current where it starts.
class ShapeContourReader {
public:
    ShapeContourReader(const si::ShapeTag& tag, std::vector<ShapeContour>& out) : m_Tag(tag), m_Out(out) {}

    void Run() {
        m_Fills = m_Tag.styles.fills;
        m_Lines = m_Tag.styles.lines;
        WalkSwfOutline(
            m_Tag.records, [this](const si::StyleChangeRecord& c) { OnStyleChange(c); },
            [this](const swf::TwipsPoint& to, const swf::TwipsPoint* control) { OnEdge(to, control); });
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
            // The fill current where the contour starts fills it, as it filled the one before.
            if (m_pFill) {
                ApplyFill(*m_pFill);
                m_bFilled = true;
            }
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
            if (m_GradientMatrix) PlaceSwfGradient(*m_pGlyph, *m_GradientMatrix);
            if (m_bFilled)
                m_pGlyph->MarkFilled();
            else
                m_pGlyph->MarkUnfilled();
        }
        m_pGlyph = nullptr;
        m_GradientMatrix.reset();
    }

    void ApplyFill(const swf::FillStyle& fill) {
        if (!m_pGlyph) return;
        ApplySwfFillStyle(*m_pGlyph, fill);
        const auto kind = static_cast<uint8_t>(fill.kind);
        if (kind & 0x10)
            m_GradientMatrix = fill.matrix;
        else
            m_GradientMatrix.reset();
        m_Out.back().bitmapId = !(kind & 0x10) && (kind & 0x40) ? fill.bitmapId : 0;
    }

    void ApplyLine(const swf::LineStyle& line) {
        if (m_pGlyph) ApplySwfLineStyle(*m_pGlyph, line);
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
    std::optional<swf::Matrix> m_GradientMatrix;  // of the contour's gradient fill
};

// A button: the characters of its states (a later record for a state wins) and its script.
struct ImportedButton {
    uint16_t id = 0;
    uint16_t up = 0, over = 0, down = 0;
    uint16_t overSound = 0, downSound = 0;
    std::string script;
};

ImportedButton ButtonStates(uint16_t id, const std::vector<si::ButtonRecord>& records) {
    ImportedButton b;
    b.id = id;
    for (const si::ButtonRecord& r : records) {
        if (r.Up()) b.up = r.characterId;
        if (r.Over()) b.over = r.characterId;
        if (r.Down()) b.down = r.characterId;
    }
    return b;
}

// One instance on the SWF display list.
struct Placement {
    uint16_t depth = 0;
    uint16_t id = 0;
    ShapeByFrame* instance = nullptr;  // in the frame being built or in a key frame
    bool placedThisFrame = false;
    std::optional<swf::Matrix> pendingMatrix;
    std::optional<swf::ColorTransform> pendingColor;
    // The character's own place (a text's offset, a field's corner), which
    // the placement's translation moves.
    PointF local{};
    // The colour a colour transform starts from.
    ColorRef baseColor = 0;
    uint32_t baseTrans = 0;
    // A morph's shape: placed by its translation alone. Its outline shows
    // the ratio `ratio` (0 start, 1 end); a move to another ratio waits for
    // the next key frame, and the last ratio makes one.
    bool morph = false;
    float ratio = 0.0f;
    std::optional<float> pendingRatio;
    // The morph's start and end styles, which its ratio mixes.
    std::shared_ptr<const MorphLook> look;
    // The colour transform applied last, which a new look goes through again.
    std::optional<swf::ColorTransform> lastColor;
};

int Clamp255(int v) { return std::clamp(v, 0, 255); }

// Room in a movie's list for one more entry, made before an object is handed to it: the add
// then cannot fail, and an object whose drawing another object holds never goes without it.
template <class T>
void RoomForOneMore(OwnedList<T>& list) {
    if (list.size() == list.capacity()) list.reserve(std::max<std::size_t>(8, 2 * list.capacity()));
}

// The state of one tag walk: the main movie's, or a sprite's into its own movie.
struct FrameWalk {
    CFunMovie* movie = nullptr;
    PointI offset{};  // the stage offset (pixels); none inside a sprite
    int startKeyFrame = 0;
    std::vector<Placement> placements;
    std::vector<Placement> removed;                    // in the frame being built
    std::vector<std::unique_ptr<ShapeByFrame>> table;  // the frame being built
    std::string label;
    std::vector<CSwfSound*> frameSounds;
    bool streamFrame = false;
    bool frameContent = true;  // the first frame always becomes a key frame
    int written = 0;           // key frames committed
    int held = 0;              // frames shown since the last one
    std::string script;        // the frame script, kept while a sprite's walk runs
};

class MovieBuilder : public si::SwfTagConsumer {
public:
    MovieBuilder(CFunMovie& movie, MovieContext& doc, const SwfMovieImportOptions& options, int version,
                 SwfMovieImportResult& result)
        : m_Doc(doc), m_Options(options), m_Result(result), m_Converter(version), m_nVersion(version) {
        m_W.movie = &movie;
        m_W.startKeyFrame = options.startKeyFrame;
        m_W.offset = doc.GetStageOffset();
        m_Media.folder = options.mediaFolder;
        m_Media.stem = options.mediaStem;
    }

    bool Ok() const { return m_bOk; }
    bool KeepGoing() const override { return m_bOk && (!m_Options.report || m_Options.report->Continue()); }
    void OnTagEnd(size_t fileOffset) override {
        if (!m_bProgressDue || !m_Options.report) return;
        m_bProgressDue = false;
        m_Options.report->SetProgress(fileOffset);
    }
    bool ImportedScripts() const { return m_bScripts; }

    // The file ended early: what the frame being built holds is committed as
    // the End tag would.
    void FinishDamaged() {
        if (!m_bEnded && m_bOk) OnEnd();
    }

    // A sprite's frames go into a movie of its own, which its placements share.
    void OnBeginSprite(const si::SpriteHeader& header) override {
        if (m_Outer || !RoomForCharacter()) return;
        auto sprite = std::make_unique<CShapeSprite>();
        sprite->CreateNestedMovie(&m_Doc);
        CFunMovie* nested = sprite->GetMovie();
        if (!nested) return Stop(kSwfTooManyObjects);
        // A second sprite of an id is still walked, so its tags stay out of the outer movie,
        // but the first keeps the id.
        if (FirstOfId(header.id))
            m_Sprites.emplace(header.id, std::move(sprite));
        else
            m_Shadowed.push_back(std::move(sprite));
        m_W.script = m_Converter.TakeScript();
        m_Outer = std::move(m_W);
        m_W = FrameWalk{};
        m_W.movie = nested;
    }
    void OnEndSprite(const si::SpriteHeader&) override {
        if (!m_Outer) return;
        m_W = std::move(*m_Outer);
        m_Outer.reset();
        m_Converter.SetScript(std::move(m_W.script));
    }

    void OnEnd() override {
        if (m_W.written == 0 || m_W.frameContent) OnShowFrame();
        RepeatLastFrame();
        m_W.placements.clear();
        m_W.removed.clear();
        m_W.table.clear();
        movieops::RenameKeyFrames(Movie());
        if (m_Outer) return;
        m_Stream.Close();
        m_bEnded = true;
    }

    void OnShowFrame() override {
        m_bProgressDue = true;
        if (!m_bOk) return;
        m_W.removed.clear();
        if (m_W.frameContent) {
            for (Placement& p : m_W.placements) {
                if (!p.placedThisFrame && p.instance) {
                    ShapeByFrame* clone = CloneIntoTable(*p.instance);
                    if (!clone) return;
                    if (p.pendingMatrix) SetMatrix(*clone, *p.pendingMatrix, p);
                    if (p.pendingColor) ApplyColorTransform(*clone, *p.pendingColor, p);
                    p.instance = clone;
                }
                ShowRatio(p);
                p.placedThisFrame = false;
                p.pendingMatrix.reset();
                p.pendingColor.reset();
            }
            // Lower levels first; shapes that share a level keep their order.
            const auto byLevel = [](const auto& a, const auto& b) { return a->GetLevel() < b->GetLevel(); };
            if (!std::is_sorted(m_W.table.begin(), m_W.table.end(), byLevel))
                std::stable_sort(m_W.table.begin(), m_W.table.end(), byLevel);
            CommitFrame();
            m_W.held = 0;
        }
        m_W.frameContent = false;
        m_Converter.ClearScript();
        SetHeldFrames();
        ++m_W.held;
    }

    void OnDefineShape(const si::ShapeTag& tag) override {
        if (!RoomForCharacter() || !FirstOfId(tag.id)) return;
        const size_t first = m_Contours.size();
        ShapeContourReader(tag, m_Contours).Run();
        m_ShapeTags.insert_or_assign(tag.id, tag);
        // A contour that starts where a morph removed in this frame ends carries that morph on.
        for (size_t i = first; i < m_Contours.size(); ++i) {
            for (const Placement& p : m_W.removed) {
                if (p.instance && OutlineContinues(*p.instance, *m_Contours[i].glyph)) {
                    m_Contours[i].matchId = p.id;
                    break;
                }
            }
        }
    }

    void OnDefineMorphShape(const si::MorphShapeTag& tag) override {
        ImportedMorph morph;
        // A morph whose start edges draw nothing leaves nothing to place.
        if (!ReadMorphShape(tag, morph) || !RoomForCharacter() || !FirstOfId(tag.id)) return;
        // A morph that starts where a live one ends carries it on.
        for (const Placement& p : m_W.placements) {
            if (p.instance && OutlineContinues(*p.instance, *morph.shape)) {
                morph.matchId = p.id;
                break;
            }
        }
        m_Morphs.push_back(std::move(morph));
        m_MorphTags.insert_or_assign(tag.id, tag);
    }

    // A shape whose drawings went to another movie (a clip placed it first) is read again for
    // the movie being filled: each movie owns the drawings its shapes show.
    void ReadShapeForMovie(uint16_t id) {
        for (const ShapeContour& contour : m_Contours)
            if (contour.id == id && contour.UsableIn(m_W.movie)) return;
        if (auto tag = m_ShapeTags.find(id); tag != m_ShapeTags.end())
            ShapeContourReader(tag->second, m_Contours).Run();
    }

    void OnJpegTables(const si::JpegTablesTag& tag) override {
        // The first tables serve every DefineBits of the movie.
        if (m_JpegTables.empty()) m_JpegTables = tag.data;
    }
    void OnDefineBitsJpeg(const si::DefineBitsJpegTag& tag) override {
        if (!m_Media.Enabled()) return;
        ImportedBitmap bitmap;
        std::string error;
        if (!WriteJpegBitmap(tag, m_JpegTables, m_Media, static_cast<int>(m_Bitmaps.size()), bitmap, error))
            return Stop(error);
        m_Bitmaps.push_back(std::move(bitmap));
        if (tag.code == swf::TagCode::DefineBitsJpeg3) Report(kSwfMissingJpegAlpha);
    }
    void OnDefineBitsLossless(const si::DefineBitsLosslessTag& tag) override {
        if (!m_Media.Enabled()) return;
        ImportedBitmap bitmap;
        std::string error;
        if (!WriteLosslessBitmap(tag, m_Media, static_cast<int>(m_Bitmaps.size()), bitmap, error)) return Stop(error);
        m_Bitmaps.push_back(std::move(bitmap));
        if (tag.HasAlpha()) Report(kSwfMissingPngAlpha);
    }
    void OnDefineSound(const si::DefineSoundTag& tag) override {
        if (tag.format.compression == si::kSoundAdpcm) return Report(kSwfMissingWavSound);
        if (tag.format.compression != si::kSoundMp3 || !m_Media.Enabled()) return;
        ImportedSound sound;
        std::string error;
        const bool written = WriteMp3Sound(tag, m_Media, static_cast<int>(m_Sounds.size()), sound, error);
        if (sound.sound) m_Sounds.push_back(std::move(sound));
        if (!written) Stop(error);
    }
    void OnStartSound(const si::StartSoundTag& tag) override {
        m_W.frameContent = true;
        if (tag.soundId == 0) return;
        if (CSwfSound* sound = SoundForMovie(tag.soundId)) m_W.frameSounds.push_back(sound);
    }
    void OnSoundStreamHead(const si::SoundStreamHeadTag& tag) override {
        if (tag.stream.compression != si::kSoundMp3 || !m_Media.Enabled()) return;
        ImportedSound sound;
        std::string error;
        if (!m_Stream.Open(m_Media, static_cast<int>(m_Sounds.size()), sound, error)) return Stop(error);
        sound.owner = m_W.movie;
        m_W.frameSounds.push_back(sound.sound);
        Movie().AddSound(std::move(sound.owned));
        m_Sounds.push_back(std::move(sound));
        m_W.streamFrame = true;
        m_W.frameContent = true;
    }
    void OnSoundStreamBlock(const si::SoundStreamBlockTag& tag) override {
        m_bProgressDue = true;
        std::string error;
        if (!m_Stream.Append(tag, error)) Stop(error);
    }

    void OnDefineButton(const si::DefineButtonTag& tag) override {
        if (!RoomForCharacter() || !FirstOfId(tag.id)) return;
        ImportedButton b = ButtonStates(tag.id, tag.records);
        b.script = Compilable(si::ConvertButtonActions(m_Converter, tag), si::ConvertedScriptKind::Button);
        m_Buttons.insert_or_assign(tag.id, std::move(b));
    }
    void OnDefineButton2(const si::DefineButton2Tag& tag) override {
        if (!RoomForCharacter() || !FirstOfId(tag.id)) return;
        ImportedButton b = ButtonStates(tag.id, tag.records);
        b.script = Compilable(si::ConvertButtonConditions(m_Converter, tag), si::ConvertedScriptKind::Button);
        m_Buttons.insert_or_assign(tag.id, std::move(b));
    }

    // The sounds a button plays when the pointer comes over it and when it is pressed.
    void OnDefineButtonSound(const si::DefineButtonSoundTag& tag) override {
        auto button = m_Buttons.find(tag.buttonId);
        if (button == m_Buttons.end()) return;
        button->second.overSound = tag.soundIds[1];
        button->second.downSound = tag.soundIds[2];
    }

    void OnDefineFont(const si::DefineFontTag& tag) override { m_Fonts.push_back(FontFromDefineFont(tag)); }
    void OnDefineFont2(const si::DefineFont2Tag& tag) override { m_Fonts.push_back(FontFromDefineFont2(tag)); }
    void OnDefineFontInfo(const si::DefineFontInfoTag& tag) override {
        // Names and codes for a font no font tag defined are passed over.
        if (ImportedFont* font = FindFont(tag.fontId)) ApplyFontInfo(*font, tag);
    }
    void OnDefineText(const si::DefineTextTag& tag) override {
        if (!RoomForCharacter() || !FirstOfId(tag.id)) return;
        m_Texts.insert_or_assign(tag.id, TextFromDefineText(tag, [this](uint16_t id) { return FindFont(id); }));
    }
    void OnDefineEditText(const si::DefineEditTextTag& tag) override {
        if (!RoomForCharacter() || !FirstOfId(tag.id)) return;
        m_EditTexts.insert_or_assign(tag.id, EditTextFromTag(tag, [this](uint16_t id) { return FindFont(id); }));
    }

    void OnPlaceObject(const si::PlaceObjectTag& p) override {
        if (p.clipDepth && *p.clipDepth) Report(kSwfClipDepth);
        bool move = p.move;
        if (p.characterId) {
            move = false;
            // Move and character alone replace what stands at the depth.
            if (p.code == swf::TagCode::PlaceObject2 && p.flags == 0x03)
                RemoveWhere([&](const Placement& q) { return q.depth == p.depth; });
        }
        // Clip-event scripts go with the placement, never into the frame's script.
        const std::string script = p.clipActions ? Compilable(si::ConvertClipActions(m_Converter, *p.clipActions),
                                                              si::ConvertedScriptKind::ClipEvents)
                                                 : std::string();
        PlaceCharacter(p.characterId.value_or(0), p.depth, p.matrix, p.colorTransform, p.ratio, move,
                       p.name.value_or(std::string()), script);
    }

    void OnRemoveObject(const si::RemoveObjectTag& r) override {
        m_W.frameContent = true;
        if (r.code == swf::TagCode::RemoveObject)
            RemoveWhere([&](const Placement& q) { return r.characterId && q.id == *r.characterId; });
        else
            RemoveWhere([&](const Placement& q) { return q.depth == r.depth; });
    }

    void OnFrameLabel(const si::FrameLabelTag& label) override {
        m_W.label = label.name;
        m_W.frameContent = true;
    }

    void OnDoAction(const si::DoActionTag& tag) override {
        m_Converter.ConvertActions(tag.actions);
        m_W.frameContent = true;
    }

    void OnUnsupportedTag(swf::TagCode code) override { Report(si::UnsupportedTagReport(code)); }
    void OnDamagedTag(const std::string& report) override { Report(report); }

private:
    // A list that is full takes nothing more, and the import ends after the current tag.
    bool RoomIn(std::size_t used) {
        if (used < kSwfMaxListSlots) return true;
        if (m_bOk) Report(kSwfTooManyObjects);
        m_bOk = false;
        return false;
    }
    bool RoomForCharacter() {
        if (!RoomIn(m_nCharacters)) return false;
        ++m_nCharacters;
        return true;
    }
    // Of two definitions with one id, whatever their kinds, the first is the one placements find;
    // the later one still took its slot.
    bool FirstOfId(uint16_t id) { return m_DefinedIds.insert(id).second; }

    void Report(const std::string& line) {
        if (line.empty()) return;
        m_Result.report.push_back(line);
        if (m_Options.report) m_Options.report->AddLine(line);
    }

    // A converted script as the script compiler takes it (the export drops a script that does not
    // compile); what the conversion lost goes to the report.
    std::string Compilable(std::string script, si::ConvertedScriptKind kind) {
        std::vector<std::string> losses = m_Converter.TakeLosses();
        m_bScripts = m_bScripts || !script.empty();
        // Scripts are compiled for version 6 at least, as the export does by default.
        if (!script.empty()) script = si::CompilableScript(std::move(script), kind, std::max(m_nVersion, 6), losses);
        for (const std::string& line : losses) Report(line);
        return script;
    }

    // A failure that ends the import, with its message.
    void Stop(const std::string& message) {
        if (m_Result.error.empty()) m_Result.error = message;
        m_bOk = false;
    }

    // Removed placements stay at hand until the frame is shown: a shape defined
    // and placed in the same frame may carry a removed morph on.
    template <typename Pred>
    void RemoveWhere(Pred pred) {
        for (const Placement& p : m_W.placements)
            if (pred(p)) m_W.removed.push_back(p);
        std::erase_if(m_W.placements, pred);
    }

    // The matrix of a placement: the linear part is the instance transform,
    // the translation (twips) its place on the stage. A morph takes the translation alone.
    void SetMatrix(ShapeByFrame& s, const swf::Matrix& m, const Placement& p) const {
        if (!p.morph)
            s.SetInstanceTransform(AffineF{static_cast<float>(m.a.ToDouble()), static_cast<float>(m.b.ToDouble()),
                                           static_cast<float>(m.c.ToDouble()), static_cast<float>(m.d.ToDouble()), 0.0f,
                                           0.0f});
        const PointF local = p.local;
        s.SetPosition({local.x + static_cast<float>(m.tx.value) * kPixelsPerTwip + static_cast<float>(m_W.offset.x),
                       local.y + static_cast<float>(m.ty.value) * kPixelsPerTwip + static_cast<float>(m_W.offset.y)});
    }

    // The instance's colour is the drawing's colour through the transform:
    // each channel times its multiplier (8.8), plus its addend.
    static void ApplyColorTransform(ShapeByFrame& s, const swf::ColorTransform& cx, Placement& p) {
        p.lastColor = cx;
        const ColorRef base = p.baseColor;
        const si::ColorTransformTerms t = si::UnpackColorTransform(cx);
        const int in[4] = {RedOf(base), GreenOf(base), BlueOf(base),
                           255 - static_cast<int>(std::min<uint32_t>(p.baseTrans, 255))};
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
        m_W.table.push_back(std::move(clone));
        m_W.frameContent = true;
        return raw;
    }

    void PlaceCharacter(uint16_t id, uint16_t depth, const std::optional<swf::Matrix>& matrix,
                        const std::optional<swf::ColorTransform>& color, std::optional<uint16_t> ratio, bool move,
                        const std::string& name, const std::string& script) {
        const bool hasRatio = ratio.has_value();
        if (move && id == 0 && ratio) MoveMorphRatio(depth, *ratio);
        if (move && id == 0) {
            if (!m_W.frameContent) {
                // Nothing else changed yet: the values wait for the frame's commit.
                for (Placement& p : m_W.placements) {
                    if (p.depth != depth) continue;
                    if (matrix) p.pendingMatrix = matrix;
                    if (color) p.pendingColor = color;
                }
            } else if (matrix) {
                for (Placement& p : m_W.placements) {
                    if (p.depth != depth || !p.instance) continue;
                    if (!p.placedThisFrame) {
                        ShapeByFrame* clone = CloneIntoTable(*p.instance);
                        if (!clone) return;
                        p.placedThisFrame = true;
                        p.instance = clone;
                    }
                    SetMatrix(*p.instance, *matrix, p);
                    if (color) ApplyColorTransform(*p.instance, *color, p);
                }
                return;
            }
        }
        if (hasRatio && id == 0) return;
        if (!hasRatio || color) m_W.frameContent = true;
        if (id == 0) {
            if (hasRatio || move) return;
            for (Placement& p : m_W.placements) {
                if (p.depth != depth || !p.instance) continue;
                ShapeByFrame* clone = CloneIntoTable(*p.instance);
                if (!clone) return;
                p.placedThisFrame = true;
                p.instance = clone;
                if (matrix) SetMatrix(*clone, *matrix, p);
                if (color) ApplyColorTransform(*clone, *color, p);
            }
        } else {
            // A carry-on places the shape that goes on; the limit below holds after it too.
            if (!ContinueRemovedMorph(id, depth) && !ContinueLiveMorph(id, depth)) {
                bool placed = false;
                ReadShapeForMovie(id);
                for (ShapeContour& contour : m_Contours) {
                    if (contour.id != id || !contour.UsableIn(m_W.movie)) continue;
                    placed = true;
                    Placement p;
                    p.depth = depth;
                    p.id = id;
                    p.baseColor = contour.glyph->GetBodyColor();
                    p.baseTrans = contour.glyph->GetBodyTrans();
                    PlaceInstance(p, Instantiate(contour), matrix, color);
                }
                if (!placed) placed = PlaceMorph(id, depth, matrix, color, ratio);
                if (!placed) placed = PlaceText(id, depth, matrix, color, name, script);
                if (!placed) Report(kSwfMissingShape);
            }
        }
        if (Movie().GetShapeParentCount() > kSwfMaxShapeParents) {
            Report(kSwfTooManyObjects);
            m_bOk = false;
        }
    }

    // Puts a new instance into the frame being built at the placement's matrix and colour.
    void PlaceInstance(Placement p, std::unique_ptr<ShapeByFrame> instance, const std::optional<swf::Matrix>& matrix,
                       const std::optional<swf::ColorTransform>& color) {
        if (!instance || !RoomIn(m_W.placements.size())) return;
        p.local = instance->Position();
        p.placedThisFrame = true;
        p.instance = instance.get();
        SetMatrix(*instance, matrix.value_or(swf::Matrix{}), p);
        if (color) ApplyColorTransform(*instance, *color, p);
        m_W.table.push_back(std::move(instance));
        m_W.placements.push_back(std::move(p));
    }

    // The text shape of a static text and its state; null without a font to draw with.
    std::unique_ptr<ShapeByFrame> InstantiateText(const ImportedText& text, Placement& p) {
        ImportedFont* font = text.hasFont ? FindFont(text.fontId) : nullptr;
        CShapeFont* drawn = font ? AdoptFont(*font, Movie(), text.text) : nullptr;
        if (!drawn) return nullptr;
        p.baseColor = text.color;
        p.baseTrans = text.transparency;
        return MakeTextInstance(text, *drawn, Movie());
    }

    // A static text, edit text or button of that id; false when there is none.
    bool PlaceText(uint16_t id, uint16_t depth, const std::optional<swf::Matrix>& matrix,
                   const std::optional<swf::ColorTransform>& color, const std::string& name,
                   const std::string& script) {
        Placement p;
        p.depth = depth;
        p.id = id;
        if (auto text = m_Texts.find(id); text != m_Texts.end()) {
            std::unique_ptr<ShapeByFrame> instance = InstantiateText(text->second, p);
            if (!instance) return false;
            PlaceInstance(p, std::move(instance), matrix, color);
            return true;
        }
        if (auto sprite = m_Sprites.find(id); sprite != m_Sprites.end()) {
            // The sprite being defined is not placed inside itself: a movie that held itself would
            // never be freed, nor end when drawn.
            if (sprite->second->GetMovie() == m_W.movie) return false;
            PlaceInstance(p, InstantiateSprite(*sprite->second, name, script), matrix, color);
            return true;
        }
        if (auto button = m_Buttons.find(id); button != m_Buttons.end()) {
            PlaceButton(button->second, p, matrix, color);
            return true;
        }
        if (auto field = m_EditTexts.find(id); field != m_EditTexts.end()) {
            p.baseColor = field->second.color;
            p.baseTrans = field->second.transparency;
            PlaceInstance(p, MakeEditTextInstance(field->second, Movie()), matrix, color);
            return true;
        }
        return false;
    }

    // A clip of the sprite's movie, under the placement's name or a new one,
    // with the placement's clip-event scripts.
    std::unique_ptr<ShapeByFrame> InstantiateSprite(const CShapeSprite& sprite, const std::string& name,
                                                    const std::string& script) {
        std::string label = name;
        if (label.empty()) Movie().MakeUniqueMovieClipName(label);
        std::unique_ptr<CShapeParent> copy = sprite.CloneWithName(label);
        auto* clip = dynamic_cast<CShapeSprite*>(copy.get());
        if (!clip) return nullptr;
        clip->AssignNextLevel(Movie());
        if (!script.empty()) {
            auto action = MakeAction(ActionClass::SpriteActionScripting);
            action->SetText(script);
            clip->AddAction(std::move(action));
        }
        Movie().AddShapeParent(std::move(copy));
        return std::make_unique<CSpriteByFrame>(clip);
    }

    // A button is its up state's shape or text made a button, with the button's script.
    void PlaceButton(const ImportedButton& button, Placement& p, const std::optional<swf::Matrix>& matrix,
                     const std::optional<swf::ColorTransform>& color) {
        std::unique_ptr<ShapeByFrame> instance;
        ReadShapeForMovie(button.up);
        for (ShapeContour& contour : m_Contours) {
            if (contour.id != button.up || !contour.UsableIn(m_W.movie)) continue;
            p.baseColor = contour.glyph->GetBodyColor();
            p.baseTrans = contour.glyph->GetBodyTrans();
            instance = Instantiate(contour);
            break;
        }
        if (auto text = m_Texts.find(button.up); !instance && text != m_Texts.end())
            instance = InstantiateText(text->second, p);
        auto* symbol = instance ? dynamic_cast<CShapeSymbol*>(instance->GetShapeParent()) : nullptr;
        if (!symbol) {
            // An up state of another kind (a clip, a field, a button) cannot become the button.
            if (button.up &&
                (m_Sprites.contains(button.up) || m_EditTexts.contains(button.up) || m_Buttons.contains(button.up)))
                Report(kSwfMissingButtonUpState);
            return;
        }
        // The mark is what the export turns into a button with up, over and down states; with no
        // over or down drawing the up state shows in all three.
        symbol->MakeButton();
        symbol->SetButtonMark(1);
        if (CSwfSound* over = button.overSound ? SoundForMovie(button.overSound) : nullptr) symbol->SetOverSound(over);
        if (CSwfSound* down = button.downSound ? SoundForMovie(button.downSound) : nullptr) symbol->SetDownSound(down);
        if (!button.script.empty()) {
            auto action = MakeAction(ActionClass::BtnActionScripting);
            action->SetText(button.script);
            symbol->AddAction(std::move(action));
        }
        PlaceInstance(p, std::move(instance), matrix, color);
    }

    // A morph's new ratio shows in the next key frame; the last ratio makes
    // one, so that the tween before it ends at the morph's end outline.
    void MoveMorphRatio(uint16_t depth, uint16_t ratio) {
        for (Placement& p : m_W.placements) {
            if (p.depth != depth || !p.morph || !p.instance) continue;
            p.pendingRatio = static_cast<float>(ratio) / static_cast<float>(kLastRatio);
            if (ratio != kLastRatio || p.ratio == 1.0f) continue;
            if (!p.placedThisFrame) {
                ShapeByFrame* clone = CloneIntoTable(*p.instance);
                if (!clone) return;
                p.placedThisFrame = true;
                p.instance = clone;
            }
            ShowRatio(p);
            m_W.frameContent = true;
        }
    }

    // The instance of a morph, in the frame being built, takes its waiting ratio.
    static void ShowRatio(Placement& p) {
        if (!p.pendingRatio || !p.instance) return;
        const float ratio = *p.pendingRatio;
        p.pendingRatio.reset();
        // At its end the shape has no start left to move back from.
        if (ratio == p.ratio || p.ratio >= 1.0f) return;
        MoveOutlineTowardEnd(*p.instance, (ratio - p.ratio) / (1.0f - p.ratio));
        p.ratio = ratio;
        // Colours and widths mix as the outline does; a colour transform acts on the new look.
        if (!p.look) return;
        ShowMorphLook(*p.instance, *p.look, ratio);
        p.baseColor = p.instance->GetBodyColor();
        p.baseTrans = p.instance->GetBodyTrans();
        if (p.lastColor) ApplyColorTransform(*p.instance, *p.lastColor, p);
    }

    // The shape of `from` goes on as a new placement of `id` at `depth`: a copy
    // at its end outline, in the colours of `next`, ending where `next` ends.
    void CarryOn(const Placement& from, const NSidedByFrame& next, uint16_t id, uint16_t depth,
                 std::shared_ptr<const MorphLook> look) {
        std::unique_ptr<ShapeByFrame> clone = from.instance->Clone();
        if (!clone) {
            m_bOk = false;
            return;
        }
        clone->SetBodyColor(next.GetBodyColor());
        clone->SetBorderColor(next.GetBorderColor());
        clone->SetBodyTrans(next.GetBodyTrans());
        clone->SetBorderTrans(next.GetBorderTrans());
        // The line goes on as wide as the shape that carries it on draws it.
        clone->SetBorderWidth(next.GetBorderWidth());
        if (auto* drawn = dynamic_cast<NSidedByFrame*>(clone.get()))
            drawn->SetBorderWidthScaleValue(next.GetBorderWidthScaleValue());
        AdvanceOutline(*clone, next);
        Placement p;
        p.depth = depth;
        p.id = id;
        p.local = from.local;
        p.morph = look != nullptr;
        p.look = std::move(look);
        p.baseColor = next.GetBodyColor();
        p.baseTrans = next.GetBodyTrans();
        p.placedThisFrame = true;
        p.instance = clone.get();
        if (!RoomIn(m_W.placements.size())) return;
        m_W.table.push_back(std::move(clone));
        m_W.placements.push_back(p);
        m_W.frameContent = true;
    }

    // A shape that starts where a morph removed in this frame ends carries the
    // morph's shape on to that outline; the shape's own drawing goes unused.
    bool ContinueRemovedMorph(uint16_t id, uint16_t depth) {
        for (const Placement& removed : m_W.removed) {
            if (!removed.instance) continue;
            for (auto c = m_Contours.begin(); c != m_Contours.end(); ++c) {
                if (c->id != id || !c->ownedParent || !c->matchId || c->matchId != removed.id) continue;
                CarryOn(removed, *c->glyph, id, depth, nullptr);
                m_Contours.erase(c);
                return true;
            }
        }
        return false;
    }

    // A morph that starts where a live placement ends takes that placement's
    // place: its shape goes on from there to the new morph's end.
    bool ContinueLiveMorph(uint16_t id, uint16_t depth) {
        for (auto live = m_W.placements.begin(); live != m_W.placements.end(); ++live) {
            if (!live->instance) continue;
            for (auto m = m_Morphs.begin(); m != m_Morphs.end(); ++m) {
                if (m->id != id || !m->ownedShape || !m->matchId || m->matchId != live->id) continue;
                const Placement from = *live;
                m_W.placements.erase(live);
                CarryOn(from, *m->shape, id, depth, m->look ? m->look : std::make_shared<const MorphLook>());
                m_Morphs.erase(m);
                return true;
            }
        }
        return false;
    }

    // A morph's first placement in the movie: its shape itself goes into the
    // frame, at the placement's translation. Each later placement reads the
    // morph again.
    bool PlaceMorph(uint16_t id, uint16_t depth, const std::optional<swf::Matrix>& matrix,
                    const std::optional<swf::ColorTransform>& color, std::optional<uint16_t> ratio) {
        auto tag = m_MorphTags.find(id);
        if (tag == m_MorphTags.end()) return false;
        ImportedMorph* morph = nullptr;
        for (ImportedMorph& m : m_Morphs) {
            if (m.id == id && m.ownedShape) {
                morph = &m;
                break;
            }
        }
        if (!morph) {
            ImportedMorph fresh;
            if (!ReadMorphShape(tag->second, fresh)) return false;
            m_Morphs.push_back(std::move(fresh));
            morph = &m_Morphs.back();
        }
        if (morph->shape->GetVertexCount() == 0) return true;
        std::string label;
        Movie().MakeShapeLabel(label);
        NSidedShape& parent = *morph->ownedParent;
        parent.SetName(label);
        parent.AssignNextLevel(Movie());
        if (morph->bitmapId) parent.SetShapeBitmap(BitmapForMovie(morph->bitmapId));
        // The morph's shape refers to the parent to its end: the parent goes only where it stays.
        RoomForOneMore(Movie().m_ShapeParents);
        Movie().AddShapeParent(std::move(morph->ownedParent));
        morph->owner = m_W.movie;
        Placement p;
        p.depth = depth;
        p.id = id;
        p.morph = true;
        p.look = morph->look;
        p.baseColor = morph->shape->GetBodyColor();
        p.baseTrans = morph->shape->GetBodyTrans();
        PlaceInstance(p, std::move(morph->ownedShape), matrix, color);
        // Placed part of the way already: it shows that ratio from the start.
        if (ratio && *ratio) {
            Placement& placed = m_W.placements.back();
            placed.pendingRatio = static_cast<float>(*ratio) / static_cast<float>(kLastRatio);
            ShowRatio(placed);
        }
        return true;
    }

    // The bitmap of a fill in the movie being filled: the movie's own when it
    // has the file already, else the file loaded for it.
    CShapeBitmap* BitmapForMovie(uint16_t id) {
        auto found =
            std::find_if(m_Bitmaps.begin(), m_Bitmaps.end(), [&](const ImportedBitmap& b) { return b.id == id; });
        if (found == m_Bitmaps.end()) return nullptr;
        const std::string path = found->path.string();
        if (CShapeBitmap* known = Movie().FindShapeBitmapByFileName(path)) return known;
        auto bitmap = std::make_unique<CDavBitmap>(path);
        if (!bitmap->Load(nullptr, true, false, false)) {
            // A picture that did not fit in memory is not a missing one: the import ends.
            if (bitmap->LoadRanOutOfMemory()) throw std::bad_alloc();
            return nullptr;
        }
        CShapeBitmap* raw = bitmap.get();
        Movie().AddShapeBitmap(std::move(bitmap));
        return raw;
    }

    // A sound for the movie being filled: one no movie took yet becomes the
    // movie's, one the movie has is shared, and one another movie took is
    // copied for this one.
    CSwfSound* SoundForMovie(uint16_t id) {
        ImportedSound *untaken = nullptr, *own = nullptr, *any = nullptr;
        for (ImportedSound& s : m_Sounds) {
            if (s.id != id || !s.sound) continue;
            if (!any) any = &s;
            if (!untaken && !s.owner) untaken = &s;
            if (!own && s.owner == m_W.movie) own = &s;
        }
        if (untaken) {
            untaken->owner = m_W.movie;
            Movie().AddSound(std::move(untaken->owned));
            return untaken->sound;
        }
        if (own) return own->sound;
        std::unique_ptr<CSwfSound> copy = any ? any->sound->Clone() : nullptr;
        if (!copy) return nullptr;
        ImportedSound record;
        record.id = id;
        record.sound = copy.get();
        record.owner = m_W.movie;
        Movie().AddSound(std::move(copy));
        m_Sounds.push_back(std::move(record));
        return m_Sounds.back().sound;
    }

    ImportedFont* FindFont(uint16_t id) {
        for (ImportedFont& f : m_Fonts)
            if (f.id == id) return &f;
        return nullptr;
    }

    // A new symbol over the contour's glyph and its instance for the frame being built.
    std::unique_ptr<ShapeByFrame> Instantiate(ShapeContour& contour) {
        if (contour.ownedParent) {
            if (contour.bitmapId) contour.ownedParent->SetShapeBitmap(BitmapForMovie(contour.bitmapId));
            // The glyph's parent and the holder of the glyph go to the movie together: the glyph
            // refers to its parent to its end.
            RoomForOneMore(Movie().m_SymbolGlyphParents);
            RoomForOneMore(Movie().m_GlyphHolders);
            Movie().AddSymbolGlyphParent(std::move(contour.ownedParent));
            Movie().AddGlyphHolder(std::move(contour.ownedHolder));
            contour.owner = m_W.movie;
        }
        std::string label;
        Movie().MakeShapeLabel(label);
        auto symbol = std::make_unique<CShapeNonText>(label, contour.holder);
        symbol->AssignNextLevel(Movie());
        CShapeNonText* raw = symbol.get();
        Movie().AddShapeParent(std::move(symbol));
        const CNonTextGlyph& glyph = *contour.glyph;
        auto instance = std::make_unique<CNonTextByFrame>(raw, glyph.GetBodyColor(), glyph.GetBorderColor(), 1);
        instance->SetBodyTrans(glyph.GetBodyTrans());
        instance->SetBorderTrans(glyph.GetBorderTrans());
        return instance;
    }

    void CommitFrame() {
        const int index = m_W.startKeyFrame + m_W.written;
        CKeyFrame* kf = index < Movie().GetKeyFrameCount() ? Movie().GetKeyFrame(index) : nullptr;
        // Named all at once when the movie ends: a name each time would go over every frame
        // before it.
        if (!kf) kf = Movie().AddNewKeyFrame();
        if (!kf) {
            m_bOk = false;
            return;
        }
        ++m_W.written;
        // The count is the main movie's: a sprite's frames go into a movie of its own.
        if (!m_Outer) m_Result.keyFramesWritten = m_W.written;
        kf->PushState(1, kImportStateName, m_Options.importId, m_Doc);
        if (!m_W.label.empty()) kf->SetText(m_W.label);
        m_W.label.clear();
        for (auto it = m_W.frameSounds.rbegin(); it != m_W.frameSounds.rend(); ++it) kf->AddSound(*it);
        if (!m_W.frameSounds.empty() && m_W.streamFrame) kf->m_bStreamSound = 1;
        m_W.frameSounds.clear();
        m_W.streamFrame = false;
        if (!TakeTableWhole(*kf)) {
            if (FrameState* state = kf->GetCurrentState())
                state->m_Shapes.reserve(state->m_Shapes.size() + m_W.table.size());
            for (auto& shape : m_W.table) {
                // The refusal ends the import with its reason, shown once by whoever shows the result.
                if (!kf->AddShapeNoUndo(shape, nullptr)) {
                    Stop(kParentNotUnique);
                    break;
                }
            }
        }
        m_W.table.clear();
        if (std::string script = Compilable(m_Converter.TakeScript(), si::ConvertedScriptKind::Frame);
            !script.empty()) {
            auto action = MakeAction(ActionClass::ActionScripting);
            action->SetText(script);
            kf->AddAction(std::move(action));
        }
    }

    // A new key frame takes the frame's shapes as its list in one step when they are what the
    // shape-by-shape adds would take: no group among them and no shape parent twice. The list
    // then makes its index of parents only when it is first searched. False: add them one by one.
    bool TakeTableWhole(CKeyFrame& kf) {
        FrameState* state = kf.GetCurrentState();
        if (!state || !state->m_Shapes.empty()) return false;
        m_Parents.clear();
        for (const auto& shape : m_W.table) {
            if (!shape || shape->m_nTreeState) return false;
            m_Parents.push_back(shape->GetShapeParent());
        }
        std::sort(m_Parents.begin(), m_Parents.end());
        if (std::adjacent_find(m_Parents.begin(), m_Parents.end()) != m_Parents.end()) return false;
        const std::size_t count = m_W.table.size();
        state->m_Shapes.swap(m_W.table);
        m_W.table.reserve(count);
        kf.m_bRedraw = kf.m_bRedraw2 = 1;
        return true;
    }

    // The last key frame of a movie plays none of its in-between frames, so the frames held
    // after it at the end go to a key frame of their own that repeats it: the movie keeps its
    // length, and its last frame its texts and shapes as placed.
    void RepeatLastFrame() {
        if (!m_bOk || m_W.written == 0 || m_W.held <= 1) return;
        CKeyFrame* last = Movie().GetKeyFrame(m_W.startKeyFrame + m_W.written - 1);
        if (!last) return;
        // After a ShowFrame the count held is one ahead: the next frame would be held too.
        last->SetTweenCount(m_W.held - 2, m_Doc);
        m_W.frameContent = true;
        OnShowFrame();
    }

    // The last key frame written lasts for the frames held since it.
    void SetHeldFrames() {
        if (m_W.written == 0) return;
        if (CKeyFrame* kf = Movie().GetKeyFrame(m_W.startKeyFrame + m_W.written - 1))
            kf->SetTweenCount(m_W.held, m_Doc);
    }

    CFunMovie& Movie() { return *m_W.movie; }

    MovieContext& m_Doc;
    const SwfMovieImportOptions& m_Options;
    SwfMovieImportResult& m_Result;
    si::ActionConverter m_Converter;
    int m_nVersion;
    // Each sprite's movie, until placed. Declared before the walks: a sprite's walk that memory
    // cut short holds states of its movie, which must go before the movie does.
    std::map<uint16_t, std::unique_ptr<CShapeSprite>> m_Sprites;
    std::vector<std::unique_ptr<CShapeSprite>> m_Shadowed;  // later sprites of a defined id
    FrameWalk m_W;                                          // the movie being filled
    std::optional<FrameWalk> m_Outer;                       // the main movie's walk while a sprite's runs
    std::size_t m_nCharacters = 0;                          // characters defined and kept
    std::set<uint16_t> m_DefinedIds;

    std::vector<ShapeContour> m_Contours;
    std::map<uint16_t, si::ShapeTag> m_ShapeTags;  // read again for a second movie
    std::vector<ImportedMorph> m_Morphs;
    std::map<uint16_t, si::MorphShapeTag> m_MorphTags;  // read again for each later placement
    std::vector<ImportedFont> m_Fonts;
    std::map<uint16_t, ImportedText> m_Texts;
    std::map<uint16_t, ImportedEditText> m_EditTexts;
    std::map<uint16_t, ImportedButton> m_Buttons;
    SwfMediaFiles m_Media;
    std::span<const uint8_t> m_JpegTables;
    std::vector<ImportedBitmap> m_Bitmaps;
    std::vector<ImportedSound> m_Sounds;
    Mp3StreamWriter m_Stream;
    std::vector<const CShapeParent*> m_Parents;  // the frame's, checked for one state each
    bool m_bOk = true;
    bool m_bEnded = false;
    bool m_bScripts = false;      // a script was converted
    bool m_bProgressDue = false;  // a frame was shown or a sound block read since the last progress
};

}  // namespace

SwfMovieImportResult ImportSwfMovie(std::span<const uint8_t> fileBytes, CFunMovie& movie, MovieContext& doc,
                                    const SwfMovieImportOptions& options) {
    SwfMovieImportResult result;
    si::SwfFile file;
    si::MovieHeader header;
    if (!si::LoadSwfBytes(fileBytes, file, result.error) || !si::ReadMovieHeader(file, header, result.error))
        return result;
    if (options.useSwfSize) {
        // Before the builder takes the stage offset, which follows the movie's size.
        doc.m_Settings.m_nMovieWidth = static_cast<unsigned>(std::max(header.Width(), 1));
        doc.m_Settings.m_nMovieHeight = static_cast<unsigned>(std::max(header.Height(), 1));
        doc.m_Settings.m_nFrameRate = static_cast<unsigned>(std::max(header.FramesPerSecond(), 1));
    }
    doc.SetModifiedFlag(true);
    // Offsets are those of the uncompressed data, which is what the progress runs through.
    if (options.report) options.report->SetLength(file.data.size());
    MovieBuilder builder(movie, doc, options, file.version, result);
    si::SwfTagDriver driver(file, header);
    const bool walked = driver.Walk(builder);
    result.stopped = options.report && !options.report->Continue();
    if (!walked) {
        result.error = driver.Error();
        builder.FinishDamaged();
    } else if (result.stopped) {
        // What was read before Stop stays, as the End tag would leave it.
        builder.FinishDamaged();
    }
    result.ok = walked && builder.Ok();
    // Scripts of a movie for player 7 or later rely on its rules (names that keep their case,
    // undefined that reads "undefined"): an automatic export keeps at least that version.
    if (builder.ImportedScripts() && file.version >= 7 && doc.m_Settings.m_nFlashVersion <= 0)
        doc.m_Settings.m_nFlashVersion = std::min<int>(file.version, kSwfMaxExportVersion);
    return result;
}

}  // namespace glim
