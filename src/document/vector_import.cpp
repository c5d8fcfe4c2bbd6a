#include "document/vector_import.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/text/codepage.h"
#include "document/doc_frame.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "formats/dxf/dxf_reader.h"
#include "formats/emf/emf_playback.h"
#include "formats/eps/eps_reader.h"
#include "formats/image/image_decode.h"
#include "formats/image/image_file.h"
#include "formats/svg/svg_path_writer.h"
#include "formats/svg/svg_reader.h"
#include "formats/wmf/wmf_reader.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_members.h"

namespace glim {

namespace {

using formats::VectorItem;
using formats::VectorShape;
using formats::VectorText;

void ShowVectorMessages(const std::vector<std::string>& messages) {
    for (const std::string& text : messages) platform::GetHost().MessageBox(text, "", platform::MB_OK);
}

int VectorCodePage() { return platform::ResolveCodePage(platform::CP_ACP); }

// Texts of the items are UTF-8; the program's texts are in its code page.
std::string ProgramTextOf(const std::string& utf8) {
    const int cp = VectorCodePage();
    return cp == platform::CP_UTF8 ? utf8 : platform::FromUtf8Lossy(utf8, cp);
}

std::string Utf8OfProgramText(const std::string& text) {
    const int cp = VectorCodePage();
    return cp == platform::CP_UTF8 ? text : platform::ToUtf8Lossy(text, cp);
}

// The movie's font of a family, weight and style, added when it has none; it gets the glyphs of
// the text.
CShapeFont& VectorTextFont(CFunMovie& movie, const VectorText& run, const std::string& text) {
    const int italic = run.italic ? 1 : 0;
    // The font is of the keyboard's character set; the letters are outlined at weight 500, upright,
    // whatever the run's weight and slant.
    const std::uint8_t charSet = app::CharSetFromCodePage(app::KeyboardCodePage());
    CShapeFont* font = movie.FindShapeFont(run.fontFamily, run.fontWeight, italic, charSet, 0, 0, 0);
    if (!font) {
        auto made = std::make_unique<CShapeFont>(run.fontFamily, run.fontWeight, italic, charSet);
        font = made.get();
        movie.AddShapeFont(std::move(made));
    }
    LetterSplitSettings settings;
    settings.keyboardCharSet = charSet;
    settings.outline = LetterSplitSettings::Outline{};
    SplitTextIntoLetters(movie, *font, text, settings);
    return *font;
}

// Runs of one text element follow one another: each is measured in the font it will be set in.
class MovieTextMeasure : public formats::svg::TextMeasure {
public:
    explicit MovieTextMeasure(CFunMovie& movie) : m_movie(movie) {}
    int RunWidth(const VectorText& run) const override {
        const std::string text = ProgramTextOf(run.text);
        CShapeFont& font = VectorTextFont(m_movie, run, text);
        const CShapeText measured("", text, &font, run.fontSize, 0);
        return measured.GetTextWidth();
    }

private:
    CFunMovie& m_movie;
};

// The shapes of one import: labels and stacking levels follow one another from those the movie
// had, and the new parents join the movie's list together at the end, so that an import takes
// time in proportion to what it brings.
class VectorShapeBatch {
public:
    VectorShapeBatch(CFunMovie& movie, CKeyFrame& kf) : m_movie(movie), m_kf(kf) {
        std::string label;
        movie.MakeShapeLabel(label);
        m_counted = std::atoi(label.c_str() + 1) - 1;
    }
    // No shape was made.
    bool Empty() const { return m_parents.empty(); }
    // The parents made join the movie; a batch ended without it (memory ran out) takes them along.
    void Commit() {
        m_movie.AddShapeParents(std::move(m_parents));
        m_parents.clear();
    }
    VectorShapeBatch(const VectorShapeBatch&) = delete;
    VectorShapeBatch& operator=(const VectorShapeBatch&) = delete;

    ShapeByFrame* AddShape(const VectorShape& item, float dx, float dy, CShapeBitmap* bitmap);
    ShapeByFrame* AddText(const VectorText& item, float dx, float dy);

private:
    // A shape's label counts the vertex shapes the movie holds (a text is named by its words).
    std::string NextLabel() { return "S" + std::to_string(++m_counted); }
    template <class Parent>
    Parent* Keep(std::unique_ptr<Parent> parent) {
        Parent* p = parent.get();
        p->m_bMark = 1;
        if (m_parents.empty())
            p->AssignNextLevel(m_movie);
        else
            p->SetLevel(m_parents.back()->GetLevel() + 1);
        m_parents.push_back(std::move(parent));
        return p;
    }
    ShapeByFrame* Place(std::unique_ptr<ShapeByFrame> state) {
        state->Select();
        ShapeByFrame* made = state.get();
        // Its parent is one this batch made.
        m_kf.AddShapeOfNewParent(state);
        return made;
    }

    CFunMovie& m_movie;
    CKeyFrame& m_kf;
    int m_counted = 0;
    std::vector<std::unique_ptr<CShapeParent>> m_parents;
};

ShapeByFrame* VectorShapeBatch::AddShape(const VectorShape& item, float dx, float dy, CShapeBitmap* bitmap) {
    if (item.vertices.empty()) return nullptr;
    NSidedShape* p = Keep(std::make_unique<NSidedShape>(NextLabel(), item.closed ? 1 : 0));
    if (bitmap) p->SetShapeBitmap(bitmap);
    auto state = std::make_unique<NSidedByFrame>(p, item.fillColor, static_cast<std::uint32_t>(item.borderWidth),
                                                 item.borderColor, item.filled ? 1 : 0);
    state->SetBodyTransparency(static_cast<std::uint32_t>(item.fillTransparency));
    state->SetBorderTrans(static_cast<std::uint32_t>(item.borderTransparency));
    state->m_fBorderWidthScale = 1.0f;
    p->m_VertexParents.reserve(item.vertices.size());
    state->m_Vertices.reserve(item.vertices.size());
    for (const formats::VectorVertex& v : item.vertices) {
        const int restart = v.restart ? 1 : 0;
        if (v.curve)
            state->AddSplineVertexAt(v.x + dx, v.y + dy, v.cx + dx, v.cy + dy, restart);
        else
            state->AddLineVertexAt(v.x + dx, v.y + dy, restart);
    }
    return Place(std::move(state));
}

ShapeByFrame* VectorShapeBatch::AddText(const VectorText& item, float dx, float dy) {
    std::string text = ProgramTextOf(item.text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) return nullptr;
    CShapeFont& font = VectorTextFont(m_movie, item, text);
    // Named as the text tool names a text: by its words.
    CShapeText* p = Keep(std::make_unique<CShapeText>(TextShapeName(text), text, &font, item.fontSize, 0));
    auto state = std::make_unique<CTextByFrame>(p, item.color, item.color, 1);
    state->SetPosition(PointF{item.x + dx, item.y + dy});
    return Place(std::move(state));
}

// Removes the fonts of the movie that are not among `before`, and then their letters.
void DropFontsAddedSince(CFunMovie& movie, const std::vector<const CShapeFont*>& before) {
    for (int i = movie.GetShapeFontCount(); i-- > 0;) {
        CShapeFont* font = movie.GetShapeFont(i);
        if (!font || std::find(before.begin(), before.end(), font) != before.end()) continue;
        std::vector<CShapeParent*> letters;
        for (int g = 0; g < font->GetGlyphCount(); ++g)
            if (const auto* glyph = dynamic_cast<const ShapeByFrame*>(font->GlyphAt(g)))
                letters.push_back(glyph->GetShapeParent());
        movie.RemoveShapeFont(font);
        for (CShapeParent* letter : letters) movie.RemoveCharGlyphParent(letter);
    }
}

// What an import that made no shape does.
enum class WhenEmpty {
    Keep,        // its undo state stays, the document is marked changed
    SayNothing,  // the key frame and the document stay as they were, and the user is told
};

// A picture of a metafile's raster record written to its file as the screen draws it: one of fewer
// than 8 bits a pixel (which the picture loader does not take) at 24 bits, any other as it is.
bool WriteEmfPicture(const std::string& file, const std::vector<uint8_t>& bmp) {
    const int bits = bmp.size() >= 30 ? bmp[28] | bmp[29] << 8 : 0;
    if (bits > 0 && bits < 8) {
        Bitmap32 pixels;
        return DecodeBmp(bmp.data(), bmp.size(), pixels) && WriteBmp(pixels, file);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    out.close();
    return static_cast<bool>(out);
}

// Runs one import into the current key frame: its undo state is recorded and its shapes
// deselected, then `steps` adds the items through the batch. Memory that runs out on the way puts
// the key frame back as it was (the import's undo state goes with the shapes it made), says so,
// and gives false; so does any other failure of a reader or a library it calls, and an import
// that made nothing, when `whenEmpty` says so.
template <class Steps>
bool RunVectorImport(CFunDoc& doc, CFunMovie& movie, const char* action, Steps steps,
                     WhenEmpty whenEmpty = WhenEmpty::Keep) {
    CKeyFrame* kf = movie.GetCurrentKeyFrame();
    if (!kf) return false;
    const bool wasModified = doc.IsModified();
    const FrameState* before = kf->GetCurrentState();
    bool ok = false;
    bool empty = false;
    std::vector<const CShapeFont*> fontsBefore;
    // The states that show the batch's shapes go before the batch's parents do.
    const auto takeBack = [&] {
        if (kf->GetCurrentState() != before) kf->Undo(1, doc);
        kf->DiscardStatesAfterCurrent();
    };
    try {
        fontsBefore.reserve(static_cast<std::size_t>(movie.GetShapeFontCount()));
        for (int i = 0; i < movie.GetShapeFontCount(); ++i) fontsBefore.push_back(movie.GetShapeFont(i));
        VectorShapeBatch batch(movie, *kf);
        try {
            kf->PushState(0, action, 0, doc);
            kf->DeselectShapes(0);
            ok = steps(*kf, batch);
            empty = batch.Empty();
            if (empty && whenEmpty == WhenEmpty::SayNothing) takeBack();
            batch.Commit();
        } catch (const std::exception&) {
            takeBack();
            throw;
        }
    } catch (const std::exception& e) {
        // The fonts its texts brought go last, once nothing shows them.
        DropFontsAddedSince(movie, fontsBefore);
        doc.SetModifiedFlag(wasModified);
        // Memory that ran out, or a reader (or a library it calls) that failed on the way.
        platform::GetHost().Error(dynamic_cast<const std::bad_alloc*>(&e)
                                      ? std::string(docmsg::kNotEnoughMemory)
                                      : std::string(formats::emf::kDamagedFileMessage));
        return false;
    }
    if (empty && whenEmpty == WhenEmpty::SayNothing) {
        DropFontsAddedSince(movie, fontsBefore);
        doc.SetModifiedFlag(wasModified);
        // A reader that failed has said why.
        if (ok) platform::GetHost().MessageBox(kNothingToImportMessage, "", platform::MB_OK);
        return false;
    }
    doc.SetModifiedFlag(true);
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    return ok;
}

// The shape or text state an item makes; null when it makes none.
const ShapeByFrame* AddVectorItem(VectorShapeBatch& batch, const VectorItem& item, float dx, float dy) {
    return std::visit(
        [&](const auto& it) -> const ShapeByFrame* {
            if constexpr (std::is_same_v<std::decay_t<decltype(it)>, VectorShape>)
                return batch.AddShape(it, dx, dy, nullptr);
            else
                return batch.AddText(it, dx, dy);
        },
        item);
}

}  // namespace

int AddVectorItems(CFunDoc& /*doc*/, CFunMovie& movie, const std::vector<VectorItem>& items, float dx, float dy) {
    CKeyFrame* kf = movie.GetCurrentKeyFrame();
    if (!kf) return 0;
    int made = 0;
    VectorShapeBatch batch(movie, *kf);
    for (const VectorItem& item : items)
        if (AddVectorItem(batch, item, dx, dy)) ++made;
    batch.Commit();
    return made;
}

bool ImportSvg(CFunDoc& doc, CFunMovie& movie, const std::string& path) {
    return RunVectorImport(
        doc, movie, kImportSvgAction,
        [&](CKeyFrame&, VectorShapeBatch& batch) {
            const MovieTextMeasure measure(movie);
            const PointI stage = doc.GetStageOffset();
            // Each item becomes its shape as soon as it is read: a large file's items are never
            // all held at once.
            formats::svg::SvgReadOptions options;
            options.measure = &measure;
            options.take = [&](VectorItem&& item) {
                AddVectorItem(batch, item, static_cast<float>(stage.x), static_cast<float>(stage.y));
            };
            const formats::svg::SvgReadResult read = formats::svg::ReadSvgFile(path, options);
            ShowVectorMessages(read.messages);
            return read.ok;
        },
        WhenEmpty::SayNothing);
}

bool ImportEmf(CFunDoc& doc, CFunMovie& movie, const std::string& path, const VectorImportOptions& options) {
    if (HasFileExtension(path, "dxf") || HasFileExtension(path, "eps")) return ImportDrawing(doc, movie, path);
    return RunVectorImport(doc, movie, kImportEmfAction, [&](CKeyFrame& kf, VectorShapeBatch& batch) {
        const formats::emf::EmfReadResult read = formats::emf::ReadEmfFile(path);
        if (!read.ok) {
            ShowVectorMessages({read.message});
            return false;
        }
        formats::emf::EmfPlayOptions play;
        play.level = options.reduction;
        play.existingShapes = kf.GetShapeCount();
        const formats::emf::EmfPlayResult result = formats::emf::PlayEmf(read.file, play);
        ShowVectorMessages(result.messages);
        if (result.pathBegun)
            for (int i = 0; i < kf.GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf.GetShape(i); s && s->GetShapeParent()) s->GetShapeParent()->m_bMark = 0;

        // The played picture is in stage pixels, fitted to the stage's box where it was larger.
        const PointI stage = doc.GetStageOffset();
        const float dx = static_cast<float>(stage.x), dy = static_cast<float>(stage.y);
        std::string folder = options.imageFolder;
        if (folder.empty()) folder = std::filesystem::path(path).parent_path().string();
        for (size_t i = 0; i < result.items.size(); ++i) {
            const VectorItem& item = result.items[i];
            ShapeByFrame* state = nullptr;
            if (const auto* text = std::get_if<VectorText>(&item)) {
                state = batch.AddText(*text, dx, dy);
            } else {
                const VectorShape& shape = std::get<VectorShape>(item);
                CShapeBitmap* bitmap = nullptr;
                if (shape.picture >= 0 && static_cast<size_t>(shape.picture) < result.pictures.size()) {
                    const formats::emf::EmfPlacedPicture& placed = result.pictures[static_cast<size_t>(shape.picture)];
                    const std::string file = formats::emf::PictureFileName(folder, path, placed.number);
                    const std::vector<uint8_t> bytes =
                        placed.picture ? formats::emf::BmpFileOf(*placed.picture) : std::vector<uint8_t>{};
                    std::string name = doc.MakeRelativePath(file);
                    if (name.empty()) name = file;
                    bitmap =
                        !bytes.empty() && WriteEmfPicture(file, bytes) ? ImportImageFile(doc, movie, name) : nullptr;
                    if (!bitmap) continue;  // a picture that cannot be had leaves its shape out
                }
                state = batch.AddShape(shape, dx, dy, bitmap);
            }
            if (state && i < result.marks.size() && !result.marks[i]) state->GetShapeParent()->m_bMark = 0;
        }
        return result.result == 1;
    });
}

bool ImportWmf(CFunDoc& doc, CFunMovie& movie, const std::string& path, const VectorImportOptions& options) {
    return RunVectorImport(doc, movie, kImportWmfAction, [&](CKeyFrame&, VectorShapeBatch& batch) {
        const formats::wmf::WmfReadResult read = formats::wmf::ReadWmfFile(path);
        // Why a file was refused goes to the error stream, for whoever runs the program from a terminal.
        if (!read.diagnostic.empty()) std::cerr << read.diagnostic << '\n';
        ShowVectorMessages(read.messages);
        if (!read.ok) return false;
        formats::wmf::WmfPlayOptions play;
        play.level = options.reduction;
        const formats::wmf::WmfPlayResult result = formats::wmf::PlayWmf(read.file, play);
        // The played picture is in stage pixels.
        const PointI stage = doc.GetStageOffset();
        for (const VectorItem& item : result.items)
            AddVectorItem(batch, item, static_cast<float>(stage.x), static_cast<float>(stage.y));
        ShowVectorMessages(result.messages);
        return result.result == 0;
    });
}

bool ImportDrawing(CFunDoc& doc, CFunMovie& movie, const std::string& path) {
    std::vector<VectorItem> items;
    std::vector<std::string> messages;
    // A reader, or a library it calls, that fails on the way leaves the document as it was.
    try {
        if (HasFileExtension(path, "eps")) {
            // Ghostscript's run shows its progress against its time limit, and may be cancelled.
            formats::eps::EpsReadOptions options;
            platform::Host& host = platform::GetHost();
            const std::string name = std::filesystem::path(path).filename().string();
            host.BeginProgress("Reading " + name + "...", static_cast<int>(options.timeLimit.count()));
            options.step = [&host](std::chrono::milliseconds ran) {
                return host.StepProgress(static_cast<int>(ran.count()));
            };
            formats::eps::EpsReadResult read = formats::eps::ReadEpsFile(path, options);
            host.EndProgress();
            // Why a file was refused goes to the error stream, for whoever runs the program from a terminal.
            if (!read.diagnostic.empty()) std::cerr << read.diagnostic << '\n';
            items = std::move(read.items);
            messages = std::move(read.messages);
        } else {
            formats::dxf::DxfReadResult read = formats::dxf::ReadDxfFile(path);
            items = std::move(read.items);
            messages = std::move(read.messages);
        }
    } catch (const std::bad_alloc&) {
        platform::GetHost().EndProgress();
        items = {};
        messages = {formats::RefusedDrawingMessage(path, "there is not enough memory to read it")};
    } catch (const std::exception& e) {
        platform::GetHost().EndProgress();
        items = {};
        messages = {formats::RefusedDrawingMessage(path, std::string("it could not be read (") + e.what() + ")")};
    }
    // A file that gives nothing leaves the document as it was: no undo state, no change.
    if (items.empty()) {
        ShowVectorMessages(messages);
        return false;
    }
    return RunVectorImport(doc, movie, kImportEmfAction, [&](CKeyFrame&, VectorShapeBatch& batch) {
        // The items are placed as on the stage.
        const PointI stage = doc.GetStageOffset();
        for (const VectorItem& item : items)
            AddVectorItem(batch, item, static_cast<float>(stage.x), static_cast<float>(stage.y));
        ShowVectorMessages(messages);
        return true;
    });
}

// ==== SVG export ====

namespace {

VectorShape VectorShapeOf(const ShapeByFrame& state, const VertexOutline& outline) {
    VectorShape shape;
    const CShapeParent* parent = state.GetShapeParent();
    shape.closed = !parent || parent->IsClosed();
    shape.filled = state.IsFilled();
    shape.fillColor = state.GetBodyColor();
    shape.borderWidth = static_cast<int>(state.GetBorderThickness());
    shape.borderColor = state.GetBorderColor();
    for (int i = 0; i < outline.GetVertexCount(); ++i) {
        const CVertexByFrame* v = outline.GetVertex(i);
        if (!v) continue;
        formats::VectorVertex out;
        out.x = v->GetX();
        out.y = v->GetY();
        out.curve = v->IsSpline();
        out.cx = v->GetControlX();
        out.cy = v->GetControlY();
        out.restart = v->IsRestart();
        shape.vertices.push_back(out);
    }
    return shape;
}

// The elements of one shape; every member of a written group is written.
void WriteSvgShape(std::string& out, const ShapeByFrame& state, bool all, int ox, int oy) {
    if (!all && !state.IsSelectedAndEditable()) return;
    if (const ShapeMembers* members = state.Members()) {
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (const ShapeByFrame* member = members->GetMember(i)) WriteSvgShape(out, *member, true, ox, oy);
        return;
    }
    if (state.Is(KindTrait::VertexShape)) {
        if (const VertexOutline* outline = state.Outline()) {
            formats::svg::SvgPathPlacement placement;
            placement.x = state.Position().x;
            placement.y = state.Position().y;
            placement.offsetX = ox;
            placement.offsetY = oy;
            const CShapeParent* parent = state.GetShapeParent();
            placement.patternFill = state.GetGradient() || (parent && parent->GetShapeBitmap());
            out += formats::svg::SvgPathElement(VectorShapeOf(state, *outline), placement);
        }
        return;
    }
    if (state.Is(KindTrait::Text) && !state.Is(KindTrait::TextField))
        if (const auto* text = dynamic_cast<const CTextByFrame*>(&state)) out += TextSvgElement(*text, ox, oy);
}

}  // namespace

bool ExportSvg(CFunDoc& doc, const std::string& path, bool allShapes) {
    const auto fail = [] {
        platform::GetHost().MessageBox(kCouldNotCreateMessage, "", platform::MB_OK);
        return false;
    };
    CFunMovie* movie = doc.GetMainMovie();
    const CKeyFrame* kf = movie ? movie->GetCurrentKeyFrame() : nullptr;
    const std::string w = std::to_string(doc.m_Settings.m_nMovieWidth);
    const std::string h = std::to_string(doc.m_Settings.m_nMovieHeight);
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n";
    out += "  \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    out += "<svg width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\"\n";
    out += "     xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n";
    out += "  <title>Brantelle Shapes</title>\n";
    out += "  <desc>Brantelle Shapes</desc>\n";
    const PointI stage = doc.GetStageOffset();
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
        if (const ShapeByFrame* state = kf->GetShape(i)) WriteSvgShape(out, *state, allShapes, -stage.x, -stage.y);
    out += "  </svg>\n";
    // Texts are in the program's code page; the file says UTF-8.
    out = Utf8OfProgramText(out);

    const std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return fail();
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        file.close();
        if (!file) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return fail();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail();
    }
    return true;
}

std::string SvgExportDefaultName(const std::string& documentPath) {
    const size_t slash = documentPath.find_last_of("/\\");
    if (slash == std::string::npos) return {};
    std::string name = documentPath.substr(slash + 1);
    name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    return name;
}

bool ExportSvgCommand(CFunDoc& doc, const std::function<std::optional<int>()>& chooseScope) {
    if (doc.Frame().IsPlaying()) return false;
    doc.Frame().EndEditsDiscardingFrameUndo(true, true);
    const std::optional<int> scope = chooseScope ? chooseScope() : std::optional<int>(0);
    if (!scope) return false;
    platform::FilePrompt prompt;
    prompt.filter = "Scalable Vector Graphics (*.svg)|*.svg||";
    prompt.defaultExt = "svg";
    prompt.defaultName = SvgExportDefaultName(doc.GetPathName());
    const std::optional<std::string> path = platform::GetHost().PromptSaveFile(prompt);
    if (!path) return false;
    // The top-level movie is current while its frame is written; the editor's place comes back.
    CurrentSceneGuard guard(doc);
    guard.SelectScene(doc.GetMainMovieHolder());
    return ExportSvg(doc, *path, *scope == 1);
}

}  // namespace glim
