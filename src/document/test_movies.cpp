#include "document/test_movies.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/doc_frame.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "document/script_context.h"
#include "document/swf_body.h"
#include "document/swf_clip_actions.h"
#include "document/swf_effects.h"
#include "document/swf_media.h"
#include "document/swf_video_holder.h"
#include "document/web_publish.h"
#include "effects/letter/by_char.h"
#include "export/swf/body_export.h"
#include "export/swf/media_export.h"
#include "export/swf/movie_queries.h"
#include "export/swf/nested_movies.h"
#include "export/swf/shape_export.h"
#include "export/swf/test_movie.h"
#include "formats/swf/file_attributes.h"
#include "formats/swf/sound.h"
#include "formats/swf/swf_writer.h"
#include "kinds/builtin.h"
#include "kinds/component/media_player.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace fs = std::filesystem;

namespace {

// A sound plays in a small movie of its own, on white, at 16 frames a second.
constexpr int kSoundTestWidth = 200, kSoundTestHeight = 100, kSoundTestRate = 16;
constexpr int kSoundTestVersion = 5;

// The shape's motion scripts give way to the previewed one until this goes.
class PreviewedMotionScript {
public:
    PreviewedMotionScript(CShapeParent& shape, std::unique_ptr<CEffect> effect)
        : m_Shape(shape), m_Own(shape.TakeEffects(EffectList::MotionScripts)) {
        if (effect) m_Shape.AddEffect(EffectList::MotionScripts, std::move(effect));
    }
    ~PreviewedMotionScript() {
        m_Shape.ClearEffects(EffectList::MotionScripts);
        for (auto& e : m_Own) m_Shape.AddEffect(EffectList::MotionScripts, std::move(e));
    }
    PreviewedMotionScript(const PreviewedMotionScript&) = delete;
    PreviewedMotionScript& operator=(const PreviewedMotionScript&) = delete;

private:
    CShapeParent& m_Shape;
    CShapeParent::EffectOwnedList m_Own;
};

// The header of a test movie: its size, rate, file attributes from version 8 and background.
void WriteTestMovieHeader(swf::SwfWriter& w, CFunDoc& doc, int width, int height, int rate, uint32_t background) {
    w.WriteHeader(width, height, swf::Fixed8::FromWhole(rate));
    if (w.Version() >= 8) {
        swf::WriteFileAttributesAndMetadata(w, doc.m_nLocalPlaybackSecurity == 1 ? swf::kFileAttrUseNetwork : 0,
                                            doc.m_Settings.m_strMetaTitle, doc.m_Settings.m_strMetaDescription);
    }
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(background));
}

// Opens the writer of a movie of the document's rate and background, with the export's counts
// and every export id reset; false when it cannot start (it has said why).
bool OpenTestMovie(swf::SwfWriter& w, CFunDoc& doc, int version, int width, int height) {
    if (!w.Open(version)) return false;
    WriteTestMovieHeader(w, doc, width, height, static_cast<int>(doc.m_Settings.m_nFrameRate),
                         doc.m_Settings.m_clrBackground);
    w.SetCharacterIdCounter(0);
    doc.m_nPreloaderFrames = 0;
    doc.m_nBodyExtraFrames = 0;
    ResetExportState(doc);
    return true;
}

// The state's shape as it is drawn, its box's centre at its origin, and the matrix it is placed
// through; an id of 0 when it draws nothing.
bool DefineShapeAlone(swf::SwfWriterBase& w, CFunDoc& doc, const ShapeByFrame& state, uint16_t& id,
                      swf::Matrix& matrix) {
    swf::NestedMovieExport nested(doc.Kinds());
    AddBuiltInNestedWriters(nested);
    swf::ShapeStateExport how;
    how.version = w.Version();
    const RectI box = state.Bounds();
    how.originX = swf::Twips(static_cast<int32_t>((box.left + box.right) * 10));
    how.originY = swf::Twips(static_cast<int32_t>((box.top + box.bottom) * 10));
    swf::StateCharacter c;
    if (!nested.DefineState(w, state, how, c)) return false;
    id = c.id;
    matrix = c.matrix;
    return !w.Failed();
}

// The movies of the document's list that the shape's letter effects name for their scripts.
std::vector<CFunMovie*> ClipsNamedByEffectsOf(CFunDoc& doc, const CShapeParent& shape) {
    std::vector<CFunMovie*> named;
    for (const auto& e : shape.Effects(EffectList::MotionScripts)) {
        const auto* effect = dynamic_cast<const CByCharAS*>(e.get());
        std::string name;
        if (effect && effect->UsesLibraryClip()) effect->GetLibraryLinkName(name);
        if (name.empty()) continue;
        for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
            CFunMovie* m = doc.GetMovieClip(i).Movie();
            if (m && m->m_LinkageName == name && std::find(named.begin(), named.end(), m) == named.end())
                named.push_back(m);
        }
    }
    return named;
}

// What the shape's effect clips use before they are written: the shape's fill bitmap, which the
// clips draw, and the clips its effects name for their scripts, with the ExportAssets tag that
// names them. False when the writer failed.
bool WriteMotionScriptResources(swf::SwfWriter& w, CFunDoc& doc, const CShapeParent& shape) {
    // Sprite ids of an earlier export must not be named in this movie.
    for (int i = 0; i < doc.GetMovieClipCount(); ++i)
        if (CFunMovie* m = doc.GetMovieClip(i).Movie()) m->m_Sprite.id = 0;
    ResetLibraryMediaIds(doc);
    swf::MediaExport media(MediaExportSettingsOf(doc), MediaExportHostOf(doc));
    if (!media.ShapeResources(w, shape, false, true)) return false;
    const std::vector<CFunMovie*> named = ClipsNamedByEffectsOf(doc, shape);
    if (named.empty()) return !w.Failed();
    swf::NestedMovieExport nested(doc.Kinds());
    AddBuiltInNestedWriters(nested);
    nested.deferred = false;
    DocumentScriptContext scripts(doc);
    const EffectClipExport noEffectClips;
    const swf::BodyExportOptions body = ClipsFirstBody(doc, scripts, media, nested, noEffectClips);
    for (CFunMovie* clip : named)
        if (!nested.ExportLibraryClip(w, *clip, body)) return false;
    swf::WriteExportAssets(w, MovieExportAssets(doc));
    return !w.Failed();
}

// The media player wears the previewed skin, and only that skin's images are written, until this
// goes.
class PreviewedSkin {
public:
    PreviewedSkin(CFunDoc& doc, CShapeMediaPlayer& player, const std::string& skin)
        : m_Doc(doc), m_Player(player), m_strOwn(player.m_strSkin) {
        m_Player.m_strSkin = skin;
        for (CMediaPlayerStyle& style : m_Doc.m_MediaPlayerStyles) {
            m_Used.push_back(style.used);
            style.used = style.name == skin;
        }
    }
    ~PreviewedSkin() {
        m_Player.m_strSkin = m_strOwn;
        for (size_t i = 0; i < m_Used.size() && i < m_Doc.m_MediaPlayerStyles.size(); ++i)
            m_Doc.m_MediaPlayerStyles[i].used = m_Used[i];
    }
    PreviewedSkin(const PreviewedSkin&) = delete;
    PreviewedSkin& operator=(const PreviewedSkin&) = delete;

private:
    CFunDoc& m_Doc;
    CShapeMediaPlayer& m_Player;
    std::string m_strOwn;
    std::vector<bool> m_Used;
};

// The media player's test movie is at least this high, so that a skin's play list shows.
constexpr int kMediaPlayerTestMinHeight = 350;
constexpr int kMediaPlayerTestVersion = 8;
constexpr const char* kMediaPlayerInstanceName = "mediaplayer1";

int MotionScriptTestVersion(const CFunMovie* movie) {
    if (!movie) return 5;
    if (swf::HasMotionScriptOfKind(*movie, 8)) return 8;
    return swf::HasMotionScriptOfKind(*movie, 6) ? 6 : 5;
}

// Ends a writer that failed in the subject's exports: the message, no movie.
std::nullopt_t AbortTestMovie(swf::SwfWriter& w, const TestMovieFiles& files, bool showMessage) {
    w.Abort();
    if (showMessage) platform::GetHost().Error(docmsg::kSwfNotCreated);
    return files.Remove();
}

// Ends the movie and writes it; false (the message shown) when it cannot be written.
bool FinishTestMovie(swf::SwfWriter& w, const TestMovieFiles& files) {
    w.WriteEnd();
    if (w.Failed() || !w.Finish(files.movie.string())) {
        platform::GetHost().Error(docmsg::kSwfNotCreated);
        return false;
    }
    return true;
}

web::TestPageValues TestPageOf(const CFunDoc& doc, web::TestPageBody body, int version, int width, int height) {
    web::TestPageValues v;
    v.body = body;
    v.color = doc.m_Settings.m_clrBackground;
    v.width = width;
    v.height = height;
    v.version = version;
    v.flashVars = doc.m_Settings.m_strFlashVars;
    return v;
}

}  // namespace

PreviewScroll PreviewScrollFor(const CFunDoc& doc, int browserWidth, int browserHeight) {
    return {static_cast<int>((static_cast<double>(doc.m_Settings.m_nMovieWidth) - browserWidth) * 0.5),
            static_cast<int>((static_cast<double>(doc.m_Settings.m_nMovieHeight) - browserHeight) * 0.5)};
}

ShapeByFrame* FirstSelectedShapeOf(CKeyFrame* kf) {
    if (!kf) return nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->GetShapeParent()) return s;
    return nullptr;
}

TestMovieFiles::TestMovieFiles(const CFunDoc& doc)
    : folder(TestFolder(doc)), movie(folder / web::kTestMovieName), page(folder / web::kTestPageName) {}

std::nullopt_t TestMovieFiles::Remove() const {
    std::error_code ec;
    fs::remove(movie, ec);
    fs::remove(page, ec);
    return std::nullopt;
}

std::optional<std::string> WriteTestMoviePage(CFunDoc& doc, const TestMovieFiles& files, web::TestPageValues values) {
    if (const app::CFunApp* app = doc.GetApp()) values.markOfTheWeb = app->m_bMarkOfWeb != 0;
    web::CopyRuffle(RufflePlayerFolder(), files.folder);
    if (!web::WriteTextFile(files.page, web::TestPage(values))) {
        platform::GetHost().Message(docmsg::kCouldNotCreate);
        return files.Remove();
    }
    return files.page.string();
}

namespace {

// The page of a movie whose caller shows it in its own browser, scrolled by (x, y): its path is
// kept in the document.
std::optional<std::string> WriteKeptTestPage(CFunDoc& doc, const TestMovieFiles& files, int version, int width,
                                             int height, int x, int y) {
    web::TestPageValues page = TestPageOf(doc, web::TestPageBody::Scroll, version, width, height);
    page.x = x;
    page.y = y;
    std::optional<std::string> path = WriteTestMoviePage(doc, files, page);
    if (path) doc.m_strTestPagePath = *path;
    return path;
}

}  // namespace

std::optional<std::string> MakeMotionScriptTestMovie(CFunDoc& doc, const CEffect* effect, int x, int y) {
    const TestMovieFiles files(doc);
    doc.m_nVideoHolderSpriteId = -1;
    ShapeByFrame* state = FirstSelectedShapeOf(doc.GetCurrentKeyFrame());
    if (!state) return files.Remove();
    CShapeParent& shape = *state->GetShapeParent();
    const int width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    const int height = static_cast<int>(doc.m_Settings.m_nMovieHeight);

    PreviewedMotionScript previewed(shape, effect ? effect->Clone() : nullptr);
    // The previewed effect counts for the version: an effect that needs a later player must not
    // be written for an earlier one.
    // Nor may it be written for a player older than its engine needs: a frame engine's script
    // does nothing in a Flash 5 movie.
    const int version =
        std::max(MotionScriptTestVersion(doc.GetCurrentMovie()), effect ? effect->GetMinPlayerVersion() : 5);
    swf::SwfWriter w;
    if (!OpenTestMovie(w, doc, version, width, height)) return files.Remove();
    uint16_t id = 0;
    // The "No effect" placeholder has no engine: the shape shows as it is drawn.
    const CEffect* first = shape.EffectAt(EffectList::MotionScripts, 0);
    if (first && !first->IsNoEffect()) {
        if (!WriteMotionScriptResources(w, doc, shape)) return AbortTestMovie(w, files, true);
        EffectClipExport clips;
        // The generator has said why it stopped.
        if (!clips.WriteMotionScriptClipsOfShape(w, doc, shape, *state)) return AbortTestMovie(w, files, false);
        if (const std::optional<swf::EffectStandIn> clip = clips.StandInFor(*state)) id = clip->spriteId;
    }
    doc.m_nTransitionsBitmapId = -1;
    swf::Matrix matrix;
    if (id == 0 && !DefineShapeAlone(w, doc, *state, id, matrix)) return AbortTestMovie(w, files, true);
    swf::WriteTestShapeFrame(w, id, width, height, matrix);
    if (!FinishTestMovie(w, files)) return files.Remove();

    return WriteKeptTestPage(doc, files, version, width, height, x, y);
}

std::optional<std::string> MakeMediaPlayerTestMovie(CFunDoc& doc, const std::string& skin, int x, int y) {
    const TestMovieFiles files(doc);
    doc.m_nVideoHolderSpriteId = -1;
    WaitCursorScope wait(doc.Frame());
    const int width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    const int height = std::max(static_cast<int>(doc.m_Settings.m_nMovieHeight), kMediaPlayerTestMinHeight);
    ShapeByFrame* selected = FirstSelectedShapeOf(doc.GetCurrentKeyFrame());
    auto* player = selected ? dynamic_cast<CShapeMediaPlayer*>(selected->GetShapeParent()) : nullptr;
    CFunMovie* current = doc.GetCurrentMovie();
    // A player not bound to its library clip has nothing to play with.
    CFunMovie* own = player ? player->GetNestedMovie() : nullptr;
    if (!own || !current) return files.Remove();
    if (doc.m_MediaPlayerStyles.empty()) doc.LoadMediaPlayerSkins(doc.GetApp());

    PreviewedSkin previewed(doc, *player, skin);
    swf::SwfWriter w;
    if (!OpenTestMovie(w, doc, kMediaPlayerTestVersion, width, height)) return files.Remove();
    ResetLibraryMediaIds(doc);
    std::vector<swf::ExportedAsset> skinImages;
    if (!WriteSkinImages(doc, w, skinImages)) return AbortTestMovie(w, files, true);

    swf::MediaExport media(MediaExportSettingsOf(doc), MediaExportHostOf(doc));
    swf::NestedMovieExport nested(doc.Kinds());
    AddBuiltInNestedWriters(nested);
    nested.deferred = false;
    if (!ExportVideoHolder(doc, w, media, nested)) return AbortTestMovie(w, files, true);
    DocumentScriptContext scripts(doc);
    const EffectClipExport noEffectClips;
    swf::BodyExportOptions body = ClipsFirstBody(doc, scripts, media, nested, noEffectClips);
    AttachInitClips(body, doc, {&scripts, doc.m_Settings.m_bVarIsObjectName != 0, &doc});
    // The player's own clip, then the other component clips its scripts may attach.
    if (!nested.ExportLibraryClip(w, *own, body)) return AbortTestMovie(w, files, true);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        CFunMovie* m = doc.GetMovieClip(i).Movie();
        if (m && m->m_bComponentMovie && !m->m_LinkageName.empty() && !m->m_Sprite.exported &&
            !nested.ExportLibraryClip(w, *m, body))
            return AbortTestMovie(w, files, true);
    }
    swf::WriteExportAssets(w, TestPageExportAssets(doc, skinImages));
    if (w.Failed()) return AbortTestMovie(w, files, true);

    // The player as the first key frame that holds it shows it, with its clip script.
    const ShapeByFrame* state = nullptr;
    for (int k = 0; k < current->GetKeyFrameCount() && !state; ++k)
        if (const CKeyFrame* kf = current->GetKeyFrame(k)) state = kf->FindShapeOfParent(player);
    const uint16_t id = own->m_Sprite.id > 0 ? static_cast<uint16_t>(own->m_Sprite.id) : 0;
    if (!state || id == 0) return files.Remove();
    swf::PlacementValues v;
    v.id = id;
    v.depth = 1;
    v.name = kMediaPlayerInstanceName;
    v.matrix.tx = swf::Twips(200);
    v.matrix.ty = swf::Twips(200);
    // The init clips register the classes that make the clip placed after them.
    if (body.initClipActions && !body.initClipActions(w)) return AbortTestMovie(w, files, true);
    const swf::ClipActionRecordsWriter script = body.clipActions ? body.clipActions(*player, *state) : nullptr;
    swf::WriteClipPlacement(w, v, std::nullopt, std::nullopt, script);
    w.WriteShowFrame();
    w.WriteShowFrame();
    if (!FinishTestMovie(w, files)) return files.Remove();

    return WriteKeptTestPage(doc, files, kMediaPlayerTestVersion, width, height, x, y);
}

std::optional<std::string> MakeClipTestMovie(CFunDoc& doc, CFunMovie& clip) {
    const TestMovieFiles files(doc);
    const int width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    const int height = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    const CFunMovie* current = doc.GetCurrentMovie();
    const int version = current && swf::HasMotionScriptOfKind(*current, 6) ? 6 : 5;
    swf::SwfWriter w;
    if (!OpenTestMovie(w, doc, version, width, height)) return files.Remove();
    ResetLibraryMediaIds(doc);

    // The clip's letter effects, then the clip with its inner clips, as the whole export writes them.
    EffectClipExport effectClips;
    if (!effectClips.WriteClips(w, doc, clip)) return AbortTestMovie(w, files, true);
    swf::MediaExport media(MediaExportSettingsOf(doc), MediaExportHostOf(doc));
    swf::NestedMovieExport nested(doc.Kinds());
    AddBuiltInNestedWriters(nested);
    nested.deferred = false;
    DocumentScriptContext scripts(doc);
    const swf::BodyExportOptions body = ClipsFirstBody(doc, scripts, media, nested, effectClips);
    if (clip.m_bSymbolMovie) {
        // A button's movie previews as the button, answering the mouse with its states alone.
        if (!nested.ExportNestedSprites(w, clip, body) || !swf::WriteTestButtonFrame(w, clip, nested, width, height))
            return AbortTestMovie(w, files, true);
    } else {
        if (!nested.ExportLibraryClip(w, clip, body) || w.Failed() || clip.m_Sprite.id <= 0)
            return AbortTestMovie(w, files, true);
        swf::WriteTestShapeFrame(w, static_cast<uint16_t>(clip.m_Sprite.id), width, height);
    }
    if (!FinishTestMovie(w, files)) return files.Remove();
    return WriteTestMoviePage(doc, files, TestPageOf(doc, web::TestPageBody::Plain, version, width, height));
}

std::optional<std::string> MakeSoundTestMovie(CFunDoc& doc, const CSwfSound& sound) {
    const TestMovieFiles files(doc);
    if (sound.m_bMissing) return files.Remove();
    swf::SwfWriter w;
    if (!w.Open(kSoundTestVersion)) return files.Remove();
    constexpr uint32_t kWhite = 0xFFFFFF;
    WriteTestMovieHeader(w, doc, kSoundTestWidth, kSoundTestHeight, kSoundTestRate, kWhite);
    constexpr uint16_t kSoundId = 1;
    const std::string path = doc.MakeFullPath(sound.GetFileName());
    // The readers have said why the sound cannot be taken.
    const bool defined = sound.IsMp3() ? swf::WriteDefineSoundMp3File(w, path, kSoundId)
                                       : swf::WriteDefineSoundFromWav(w, path, kSoundId, swf::SoundCoding{});
    if (!defined) return AbortTestMovie(w, files, false);
    swf::WriteStartSound(w, kSoundId, 1);
    w.WriteShowFrame();
    if (!FinishTestMovie(w, files)) return files.Remove();
    web::TestPageValues page =
        TestPageOf(doc, web::TestPageBody::Plain, kSoundTestVersion, kSoundTestWidth, kSoundTestHeight);
    page.color = kWhite;
    return WriteTestMoviePage(doc, files, page);
}

bool PlaySoundTestMovie(FunDocContext& context, const CSwfSound& sound) {
    auto* doc = dynamic_cast<CFunDoc*>(&context);
    const std::optional<std::string> page = doc ? MakeSoundTestMovie(*doc, sound) : std::nullopt;
    if (!page) return false;
    doc->Frame().ShowTestPage(*doc, *page, kSoundTestWidth, kSoundTestHeight);
    return true;
}

}  // namespace glim
