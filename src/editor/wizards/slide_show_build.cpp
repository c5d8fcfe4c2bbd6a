/*
 * Turns the wizard's image list into slides in the current movie and runs that build from the
 * finish page's timer. BuildSlideShow checks the document, then hands the same settings to one of
 * two builders: one collects the images as pages of a single component, the other draws each as a
 * symbol on key frames of its own. Both skip an image that fails to load, and both write the
 * largest width and height back into the settings through TakeLargestSlide. SlideFinishPage only
 * decides when its callback runs; Activate must come before a tick can do anything.
 */
#include "editor/wizards/slide_show_build.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "editor/context/editor_context.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/components/component_tools.h"
#include "editor/tools/mouse_tool.h"
#include "kinds/component/component.h"
#include "kinds/component/slide_show.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/nsided/nontext/nontext.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/movie/stage_placement.h"

namespace glim::editor {

namespace {

// Where the code points of UTF-8 text begin.
std::vector<std::size_t> SlideLabelCodePoints(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so every other byte starts one: "aéb" takes
    // four bytes and gives 0, 1 and 3.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

// The move that brings centre (cx, cy) to the middle of the workspace; in a movie clip, to the
// clip's own origin.
PointF SlideCentreMove(const CFunDoc& doc, float cx, float cy) {
    double dx = kWorkspaceWidth / 2 - cx, dy = kWorkspaceHeight / 2 - cy;
    if (const CFunMovie* movie = doc.GetCurrentMovie(); movie && !movie->m_bMainMovie) {
        const PointI origin = doc.GetStageOffset();
        dx = dx - doc.m_Settings.m_nMovieWidth / 2.0 - origin.x;
        dy = dy - doc.m_Settings.m_nMovieHeight / 2.0 - origin.y;
    }
    // Adding 0.5 before cutting off the fraction makes the move whole: 12.5 becomes 13.
    return {static_cast<float>(std::trunc(dx + 0.5)), static_cast<float>(std::trunc(dy + 0.5))};
}

// The caller keeps widest and highest from image to image. Each side is taken separately, so 400 x
// 300 followed by 200 x 500 gives a movie of 400 x 500, a size neither image has. A size set by
// the user stays untouched.
void TakeLargestSlide(SlideShowSettings& s, int w, int h, int& widest, int& highest) {
    widest = std::max(widest, w);
    highest = std::max(highest, h);
    if (s.userSize == 0) {
        s.movieWidth = widest;
        s.movieHeight = highest;
    }
}

// An empty answer from MakeRelativePath means there is no relative form, and the path is then kept
// as given.
std::string StoredSlidePath(const CFunDoc& doc, const std::string& path) {
    std::string stored = doc.MakeRelativePath(path);
    return stored.empty() ? path : stored;
}

int BuildScriptedShow(SlideShowSettings& s, EditorContext& frame, const SlideBuildProgress& progress) {
    CFunDoc& doc = *frame.Document();
    // Later file choices start in the image folder.
    doc.m_strMediaFolder = s.imageFolder;
    // These sides only serve to create the component; the loop below may still change the movie
    // size, so both are set again afterwards.
    const int width = std::max(s.movieWidth, kSlideShowMinimumSide);
    const int height = std::max(s.movieHeight, kSlideShowMinimumSide);
    CSlideShowTool tool(frame);
    std::unique_ptr<ShapeByFrame> state = tool.CreateShape(RectI{0, 0, width, height});
    auto* box = dynamic_cast<CComponentByFrame*>(state.get());
    auto* show = state ? dynamic_cast<CShapeSlideShow*>(state->GetShapeParent()) : nullptr;
    if (!box || !show) return 0;
    int built = 0, widest = 0, highest = 0;
    for (std::size_t i = 0; i < s.images.size(); ++i) {
        const std::string& name = s.images[i].name;
        const std::string stored = StoredSlidePath(doc, SlideImagePath(s.imageFolder, name));
        CDavBitmap picture(stored);
        if (!picture.Load(&doc, true, true, false)) continue;
        auto slide = std::make_unique<CSlidePage>();
        // The setting counts from zero: a duration of 0 shows the slide for 1, a duration of 4 for
        // 5. The key-frame show adds the same one.
        slide->m_nSlideDuration = s.duration + 1;
        slide->m_strTransition = s.transitionId;
        slide->m_clrBackground = s.background;
        slide->m_strImageFile = stored;
        slide->m_nCropScale = s.cropScale;
        slide->m_nImageLoaded = s.embedLoad;
        show->AddSlide(std::move(slide));
        TakeLargestSlide(s, picture.GetWidth(), picture.GetHeight(), widest, highest);
        ++built;
        // The number passed is the image's place in the list, not the count built: if the second
        // of three fails to load, the calls carry 1 and 3 while built ends at 2.
        if (progress) progress(static_cast<int>(i) + 1, name);
    }
    // The component is as large as the movie the wizard leaves, however its images turned out.
    box->SetWidth(static_cast<float>(std::max(s.movieWidth, kSlideShowMinimumSide)));
    box->SetHeight(static_cast<float>(std::max(s.movieHeight, kSlideShowMinimumSide)));
    const PointF move = SlideCentreMove(doc, s.movieWidth / 2.0f, s.movieHeight / 2.0f);
    state->MoveBy(move.x, move.y);

    CKeyFrame* kf = doc.GetCurrentMovie()->GetKeyFrame(frame.GetCurrentFrameIndex());
    // Ownership moves away from state below, so this pointer is kept for selecting the shape; it
    // may be used only once the placing has succeeded.
    ShapeByFrame* placed = state.get();
    if (!kf) {
        // The instance goes first, because it refers to the shape that the next line discards.
        state.reset();
        DiscardUnplacedShape(*doc.GetCurrentMovie(), show);
        return built;
    }
    if (!PlaceNewShapeInChosenFrames(frame, *kf, std::move(state))) return built;
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    // The old selection is cleared before the new shape is selected, which leaves it the only one
    // selected in this key frame; the flags are updated last so that they reflect this.
    kf->DeselectShapes(0);
    placed->Select();
    frame.Selection().UpdateSelectionFlags();
    if (frame.App().m_bDrawModeAfter == 0) platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
    return built;
}

// Hands out the key frames of a key-frame show: the movie's own from the current one on, then
// new ones, each opening an "Add slide" state of the one action.
class SlideKeyFrames {
public:
    // The count is read once, so key frames inserted later never pass for existing ones: starting
    // at 2 in a movie of 4, Next gives 2 and 3, then inserts. m_Movie must stay declared before
    // m_nCount, whose initialiser uses it.
    SlideKeyFrames(CFunDoc& doc, int current)
        : m_Doc(doc),
          m_Movie(*doc.GetCurrentMovie()),
          m_nFirst(current),
          m_nCount(m_Movie.GetKeyFrameCount()),
          m_nAction(doc.NextObjectId()) {
        // So that Undo takes away exactly the key frames the show added.
        m_Movie.AddMarkingAction(m_nAction);
    }

    // Answers null when no key frame can be had, and callers must stop there. The state is pushed
    // before the frame is handed out, so what the caller then changes belongs to the new state;
    // m_nTaken grows only on success.
    CKeyFrame* Next() {
        CKeyFrame* kf = nullptr;
        if (m_nFirst + m_nTaken < m_nCount) {
            kf = m_Movie.GetKeyFrame(m_nFirst + m_nTaken);
        } else {
            const int at = m_Movie.InsertKeyFrameAfter(m_nFirst, 1);
            kf = at >= 0 ? m_Movie.GetKeyFrame(at) : nullptr;
            if (!kf) return nullptr;
            kf->m_nAppendedByValue = m_nAction;
            // With scenes active in the main movie, the current scene has to grow by the inserted
            // frame to keep its count in step.
            if (SceneList* scenes = m_Doc.GetScenes(); scenes && scenes->ScenesActive() && m_Movie.m_bMainMovie)
                if (CScene* scene = scenes->GetScene(scenes->GetCurrentScene()))
                    scene->SetFrameCount(scene->GetFrameCount() + 1);
        }
        if (!kf) return nullptr;
        kf->PushState(1, kAddSlideAction, m_nAction, m_Doc);
        ++m_nTaken;
        return kf;
    }

private:
    CFunDoc& m_Doc;
    CFunMovie& m_Movie;
    int m_nFirst, m_nCount, m_nAction;
    int m_nTaken = 0;
};

// The symbol of one image: a rectangle of its size filled with it, as the symbol's drawing.
CShapeNonText* MakeSlideSymbol(CFunMovie& movie, CShapeBitmap* bitmap, const std::string& label) {
    // Builds from the inside out: glyph parent, glyph, holder, symbol. Each object the movie takes
    // over leaves a raw pointer behind for the next one to refer to, so the order of the steps
    // matters.
    const float w = static_cast<float>(bitmap->GetWidth()), h = static_cast<float>(bitmap->GetHeight());
    std::string glyphLabel;
    movie.MakeShapeLabel(glyphLabel);
    auto glyphParent = std::make_unique<CNonTextGlyphParent>(glyphLabel, 1);
    glyphParent->AssignNextLevel(movie);
    glyphParent->SetShapeBitmap(bitmap);
    CNonTextGlyphParent* parent = glyphParent.get();
    movie.AddSymbolGlyphParent(std::move(glyphParent));
    auto glyph = std::make_unique<CNonTextGlyph>(parent, 0xFFFFFF, 0, 0, 1);
    glyph->AddPoint(0, 0, 0);
    glyph->AddPoint(w, 0, 0);
    glyph->AddPoint(w, h, 0);
    glyph->AddPoint(0, h, 0);
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(glyph));
    CGlyphHolder* held = holder.get();
    movie.AddGlyphHolder(std::move(holder));
    auto symbol = std::make_unique<CShapeNonText>(label, held);
    symbol->AssignNextLevel(movie);
    CShapeNonText* raw = symbol.get();
    movie.AddShapeParent(std::move(symbol));
    return raw;
}

int BuildKeyFrameShow(SlideShowSettings& s, EditorContext& frame, const SlideBuildProgress& progress) {
    CFunDoc& doc = *frame.Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    SlideKeyFrames frames(doc, frame.GetCurrentFrameIndex());
    // The frame rate is cut to a whole number first: duration 2 at 12 frames a second holds for 36
    // frames.
    const int hold = (s.duration + 1) * static_cast<int>(doc.m_Settings.m_nFrameRate);
    int built = 0, widest = 0, highest = 0;
    for (std::size_t i = 0; i < s.images.size(); ++i) {
        const std::string& name = s.images[i].name;
        CShapeBitmap* bitmap = ImportImageFile(doc, movie, StoredSlidePath(doc, SlideImagePath(s.imageFolder, name)));
        // Skipping before Next is called means an unreadable image uses up no key frame.
        if (!bitmap) continue;
        const int w = bitmap->GetWidth(), h = bitmap->GetHeight();
        TakeLargestSlide(s, w, h, widest, highest);
        const std::string label = SlideLabel(name);
        CShapeNonText* symbol = MakeSlideSymbol(movie, bitmap, label);
        CKeyFrame* first = frames.Next();
        // Without a key frame the show ends here, yet the rows and panes are still refreshed for
        // the slides already made.
        if (!first) break;
        first->SetText(label);
        std::unique_ptr<ShapeByFrame> instance = std::make_unique<CNonTextByFrame>(symbol, 0xFFFFFF, 0, 1);
        ShapeByFrame* P = instance.get();
        const PointF move = SlideCentreMove(doc, w / 2.0f, h / 2.0f);
        P->MoveBy(move.x, move.y);
        const bool fade = s.keyFrameTransition == 1;
        if (fade) P->SetBodyTransparency(kSlideFadeTransparencies[0]);
        // A refused state stays in `instance`, so P lives on for the fade's copies.
        first->AddShapeNoUndo(instance, &doc);
        first->SetTweenUnit(fade ? 0 : 1);
        first->SetTweenCount(fade ? kSlideFadeTweens : hold, doc);
        // Runs only for a fade, adding four key frames to the first. With a hold of 36 the five
        // last 6, 6, 36, 6 and 6 frames; step 2, the opaque one, carries the hold. Each copy
        // starts from P's transparency of 255 and gets its own.
        for (int step = 1; fade && step < 5; ++step) {
            CKeyFrame* kf = frames.Next();
            if (!kf) break;
            kf->SetText("");
            std::unique_ptr<ShapeByFrame> copy = P->Clone();
            copy->SetBodyTransparency(kSlideFadeTransparencies[step]);
            kf->SetTweenUnit(step == 2 ? 1 : 0);
            kf->SetTweenCount(step == 2 ? hold : kSlideFadeTweens, doc);
            kf->AddShapeNoUndo(copy, &doc);
        }
        ++built;
        if (progress) progress(static_cast<int>(i) + 1, name);
    }
    frame.Score().MarkShapeRows();
    frame.Score().MarkEffectRows();
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
    return built;
}

}  // namespace

std::string SlideImagePath(const std::string& folder, const std::string& fileName) {
    if (folder.empty()) return fileName;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + fileName : folder + "/" + fileName;
}

// "My photo.jpg" becomes "My_photo", while "cat.jpeg" keeps its dot as "cat."; a name of four
// characters or fewer gives an empty label. Both cuts fall on code point starts, so no UTF-8
// character is split.
std::string SlideLabel(const std::string& fileName) {
    std::vector<std::size_t> starts = SlideLabelCodePoints(fileName);
    std::string label = starts.size() <= 4 ? std::string() : fileName.substr(0, starts[starts.size() - 4]);
    std::replace(label.begin(), label.end(), ' ', '_');
    starts = SlideLabelCodePoints(label);
    if (starts.size() > static_cast<std::size_t>(kSlideLabelLength)) label.resize(starts[kSlideLabelLength]);
    return label;
}

// Two slides with a.png and b.gif skipped read "2 slides created; skipped: a.png, b.gif".
std::string SlidesCreatedText(int built, const std::vector<std::string>& skipped) {
    std::string text = std::to_string(built) + " " + kSlidesCreated;
    for (std::size_t i = 0; i < skipped.size(); ++i)
        text += (i == 0 ? std::string("; ") + kSlidesSkipped + " " : ", ") + skipped[i];
    return text;
}

int BuildSlideShow(SlideShowSettings& s, EditorContext& frame, const SlideBuildProgress& progress) {
    CFunDoc* doc = frame.Document();
    // Both builders use the document and its movie without checking them, so this test must stay
    // ahead of them.
    if (!doc || !doc->GetCurrentMovie()) return 0;
    const int built = s.construction == kSlidesByKeyFrames ? BuildKeyFrameShow(s, frame, progress)
                                                           : BuildScriptedShow(s, frame, progress);
    doc->SetModifiedFlag(true);
    frame.InvalidateView();
    return built;
}

bool SlideFinishPage::Activate() {
    m_nBuildCount = 0;
    // A timer left from an earlier showing is stopped first, so the page never has two running.
    StopTimer();
    m_nTimer = platform::GetHost().StartTimer(kSlideBuildDelayMs, [this] { OnTimer(); });
    if (m_nTimer == 0) {
        platform::GetHost().MessageBox(kNoSlideTimer, kNoSlideTimerCaption, platform::MB_OK | platform::MB_ICONSTOP);
        return false;
    }
    return true;
}

void SlideFinishPage::OnTimer() {
    // Stopping first makes the timer fire once, and the count is raised before the build so that a
    // tick arriving during it does nothing.
    StopTimer();
    if (m_nBuildCount > 0) return;
    m_nBuildCount = 1;
    if (m_Build) m_Build();
}

void SlideFinishPage::StopTimer() {
    if (m_nTimer == 0) return;
    platform::GetHost().StopTimer(m_nTimer);
    // Zero stands for no timer, which makes a second call harmless.
    m_nTimer = 0;
}

}  // namespace glim::editor
