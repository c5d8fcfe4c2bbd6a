#include "document/swf_preloader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "actions/preloader_actions.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "base/text/string_helpers.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/script_context.h"
#include "document/swf_body.h"
#include "effects/preloader/preloaders.h"
#include "export/swf/movie_queries.h"
#include "formats/swf/placement.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_swf.h"
#include "model/movie/fun_movie.h"

namespace glim {

namespace {

// A placement of a new character at (x, y) twips with a colour transform that changes nothing.
void PlaceAt(swf::SwfWriterBase& w, uint16_t id, uint16_t depth, int x, int y, const char* name = nullptr) {
    swf::PlaceObject place;
    place.depth = depth;
    place.characterId = id;
    swf::Matrix m;
    m.tx = swf::Twips(x);
    m.ty = swf::Twips(y);
    place.matrix = m;
    place.colorTransform = swf::ColorTransform::Add(0, 0, 0, 0);
    if (name) place.name = name;
    swf::WritePlaceObject2(w, place);
}

}  // namespace

std::string PreloaderMessageText(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        if (message.compare(i, 3, "\r\r\n") == 0) {
            i += 2;
            continue;
        }
        if (message.compare(i, 2, "\r\n") == 0) {
            i += 1;
            continue;
        }
        out += message[i];
    }
    return out;
}

bool WriteBarPreloader(swf::SwfWriterBase& w, script::AsScriptDocument* scripts, const TextPreloaderLook& look,
                       const swf::SimulatedDownload& download) {
    // The message's font and text are built for this export alone: the document keeps nothing.
    CFunMovie scratch;
    const std::string face = look.face.empty() ? DefaultPreloaderFont() : look.face;
    auto font = std::make_unique<CShapeFont>(face, look.weight, look.italic ? 1 : 0, look.charset);
    CShapeFont& f = *font;
    scratch.AddShapeFont(std::move(font));
    const std::string text = PreloaderMessageText(look.text);
    SplitTextIntoLetters(scratch, f, text);
    CShapeText shape(app::MbcsMid(text, 0, 12), text, &f, look.textSize, 0);
    const int width = shape.GetTextWidth();

    const uint16_t fontId = w.NextCharacterId();
    bool ok = WriteFontDefinition(w, f, fontId);
    swf::WritePreloaderCheckAction(w, scripts, look.fraction, look.bar, 2, download);
    TextExportValues values;
    values.id = w.NextCharacterId();
    values.fontId = fontId;
    values.color = look.textColour;
    values.version = w.Version();
    swf::TextDefinition definition;
    if (ok && TextDefinitionOf(shape, values, definition)) swf::WriteDefineText2(w, definition);
    PlaceAt(w, values.id, 1, (look.centreX - width / 2) * 20, (look.centreY + look.textSize) * 20);
    if (look.bar) {
        const swf::Rgba colour = swf::RgbaFromColorRef(look.barColour);
        const uint16_t outline = swf::WriteBarOutline(w, look.barWidth, look.barHeight, look.barLine, colour);
        const uint16_t bar = swf::WriteBarSprite(w, look.barWidth, look.barHeight, colour);
        const int x = (look.centreX + look.barOffsetX - look.barWidth / 2) * 20;
        const int y = (look.centreY + look.barOffsetY + look.textSize + 5) * 20;
        PlaceAt(w, outline, 2, x, y);
        PlaceAt(w, bar, 3, x, y, "barmc");
    }
    w.WriteShowFrame();
    swf::WritePreloaderBarAction(w, 1, look.bar);
    return ok && !w.Failed();
}

bool IsFunDocumentName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".fun";
}

namespace {

// The highest depth a movie's shapes can take: a shape parent stacks by its level, with one depth
// more below each drop shadow and above each scroll bar, and one more when a mask lifts the shapes
// it masks (the movie is read from its file, so no mask has linked its shapes yet).
int DepthsOf(const CFunMovie& movie) {
    int highest = 0, extra = 0, index = 0;
    bool masked = false;
    for (const auto& p : movie.m_ShapeParents) {
        if (!p) continue;
        highest = std::max(highest, p->GetLevel() >= 0 ? p->GetLevel() : index);
        ++index;
        extra += (p->HasShadow() ? 1 : 0) + (p->HasScrollBar() ? 1 : 0);
        masked = masked || p->IsMask();
    }
    return index == 0 ? 0 : highest + extra + 1 + (masked ? 1 : 0);
}

// Another document's movie played in front of the main movie: its frames, the first of them
// going on into the main movie once the share has loaded and carrying the progress bar above the
// movie's depths, then one frame that scales the bar and loops back, which also clears the
// preloader's depths. The document is read on its own: the exporting document is not touched.
bool WriteMoviePreloader(swf::SwfWriterBase& w, CFunDoc& doc, const CPreloaderEffect& preloader,
                         const std::string& path, const swf::SimulatedDownload& download, int& frames) {
    platform::Host& host = platform::GetHost();
    CFunDoc movieDoc;
    movieDoc.SetApp(doc.GetApp());
    if (!movieDoc.OnNewDocument()) return false;
    movieDoc.SetUpDocument();
    if (!movieDoc.OpenFunFile(path)) {
        host.Error(docmsg::kPreloaderNotFun);
        host.Error(docmsg::kSwfNotCreated);
        return false;
    }
    CFunMovie& movie = *movieDoc.GetMainMovie();
    PrepareMovieClipsForExport(movieDoc, true);
    movieDoc.UpdateEffectFrameSpans(&movie);

    const bool counter = preloader.m_HasProgressBar != 0;
    const int firstFrame = w.FramesWritten();
    const int movieFrames = swf::GetExportFrameCount(movie);
    DocumentScriptContext scripts(movieDoc);
    swf::WritePreloaderCheckAction(w, &scripts, static_cast<float>(preloader.m_PreloadPercent / 100.0), counter,
                                   movieFrames + 1, download);
    const int depths = DepthsOf(movie);
    if (counter) {
        // The bar stands under the middle of the stage, above every depth of the movie.
        const swf::Rgba colour = swf::RgbaFromColorRef(static_cast<ColorRef>(preloader.m_BarColor));
        const uint16_t outline = swf::WriteBarOutline(w, preloader.m_BarWidth, preloader.m_BarHeight, 1, colour);
        const uint16_t bar = swf::WriteBarSprite(w, preloader.m_BarWidth, preloader.m_BarHeight, colour);
        const int x = static_cast<int>(doc.m_Settings.m_nMovieWidth >> 1) * 20 + preloader.m_OffsetX * 20 -
                      (preloader.m_BarWidth / 2) * 20;
        const int y = preloader.m_OffsetY * 20 + static_cast<int>(doc.m_Settings.m_nMovieHeight >> 1) * 20 + 400;
        PlaceAt(w, outline, static_cast<uint16_t>(depths + 1), x, y);
        PlaceAt(w, bar, static_cast<uint16_t>(depths + 2), x, y, "barmc");
    }
    SwfBodyOptions options;
    options.preloaderBody = true;
    const PointI offset = movieDoc.GetStageOffset();
    options.stageOffsetX = offset.x;
    options.stageOffsetY = offset.y;
    // A preloader movie that cannot be written stops the export in full.
    const bool written = WriteStandardBody(w, movieDoc, movie, options);
    if (written) swf::WritePreloaderBarAction(w, depths, counter);
    if (!written || w.Failed()) {
        host.Error(docmsg::kSwfNotCreated);
        return false;
    }
    frames = w.FramesWritten() - firstFrame;
    return true;
}

}  // namespace

bool WritePreloadSection(swf::SwfWriterBase& w, CFunDoc& doc, int& frames) {
    frames = 0;
    auto* preloader = dynamic_cast<CPreloaderEffect*>(doc.GetPreloader());
    if (!preloader) return true;
    platform::Host& host = platform::GetHost();
    // Only the Preloader dialog's preview pretends a download; published movies measure the real one.
    swf::SimulatedDownload download;
    download.on = doc.m_bSimulatingDownload;
    download.slowLine = doc.m_bSimulateDialUp != 0;
    download.compressed = doc.m_Settings.m_bCompress && doc.GetSwfVersion() >= 6;
    switch (preloader->Which()) {
        case PreloaderKind::FunFile: {
            if (preloader->m_FileName.empty()) return true;
            const std::string path = doc.MakeFullPath(preloader->m_FileName);
            if (!IsFunDocumentName(path)) {
                host.Error(docmsg::kPreloaderNotFun);
                return false;
            }
            // A movie file that is not there is reported, and the movie goes without it.
            if (!preloader->ValidateFiles(path, [&host](const std::string& m) { host.Error(m); })) return true;
            return WriteMoviePreloader(w, doc, *preloader, path, download, frames);
        }
        case PreloaderKind::Text: {
            TextPreloaderLook look;
            look.fraction = static_cast<float>(preloader->m_PreloadPercent / 100.0);
            look.centreX = static_cast<int>(doc.m_Settings.m_nMovieWidth / 2);
            look.centreY = static_cast<int>(doc.m_Settings.m_nMovieHeight / 2);
            look.text = preloader->m_Message;
            look.textSize = preloader->m_FontSize;
            look.textColour = static_cast<ColorRef>(preloader->m_TextColor);
            look.face = preloader->m_FontName;
            look.weight = preloader->m_FontWeight;
            look.italic = preloader->m_Italic;
            look.charset = static_cast<std::uint8_t>(preloader->m_Charset & 0xFF);
            look.bar = preloader->m_HasProgressBar != 0;
            look.barWidth = preloader->m_BarWidth;
            look.barHeight = preloader->m_BarHeight;
            look.barColour = static_cast<ColorRef>(preloader->m_BarColor);
            look.barOffsetX = preloader->m_OffsetX;
            look.barOffsetY = preloader->m_OffsetY;
            DocumentScriptContext scripts(doc);
            if (!WriteBarPreloader(w, &scripts, look, download)) return false;
            frames = 2;
            return true;
        }
        case PreloaderKind::GradientBar: {
            std::ifstream in(platform::ProgramDataFolder() / "Bin" / "preloader.as", std::ios::binary);
            if (!in) {
                host.Error(docmsg::kPreloaderScriptMissing);
                return false;
            }
            const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string parameters;
            preloader->WriteParameterScript(parameters);
            DocumentScriptContext scripts(doc);
            swf::WritePreloaderScript(w, &scripts, parameters, file, download);
            frames = 2;
            return !w.Failed();
        }
    }
    return true;
}

}  // namespace glim
