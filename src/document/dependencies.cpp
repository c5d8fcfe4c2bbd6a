/*
 * Builds the dependency list by walking movies recursively, starting at the main movie. For each
 * movie reached, the rows of its own objects and key frames are computed once and kept without a
 * place; each visit then copies them out with the path it was reached by. The main movie also
 * brings in the exported sounds and bitmaps and the document's movie clip list. Used marks decide
 * which objects count, so they are refreshed before a movie's objects are read. Sorting by type
 * comes last.
 */
#include "document/dependencies.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

#include "actions/action.h"
#include "document/fun_doc.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "kinds/embedded/embedded.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/movie/used_marks.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"

namespace glim {

namespace {

// Either sign is enough: the Button trait, or a nonzero button mark on a shape of another kind.
bool IsButtonParent(const CShapeParent& p) { return p.Is(KindTrait::Button) || p.GetButtonMark() != 0; }

// What a scroll pane's page loads, told by the file's extension.
const char* PageLoadKind(const std::string& path) {
    // The extension runs from the last dot and is lowered, so "Intro.HTM" gives ".htm" and a text
    // load. A name without a dot gives an empty extension and falls through to image.
    const size_t dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : path.substr(dot);
    // The step through unsigned char is needed because tolower is undefined for negative values,
    // which bytes above 127 can be where char is signed.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".txt" || ext == ".html" || ext == ".htm") return depmsg::kLoadText;
    if (ext == ".swf") return depmsg::kLoadSwf;
    return depmsg::kImage;
}

std::string ForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Holds the state of one walk: the rows found so far, the movies on the current path and the
// cached rows of movies already examined. The cache is not renewed, so the document must not be
// changed while a walk is under way.
class DependencyWalk {
public:
    explicit DependencyWalk(CFunDoc& doc) : m_Doc(doc) {}

    void Collect(CFunMovie& movie, const std::string& path) {
        // Movies may contain each other: one being walked is not entered again from inside it.
        if (!m_Walking.insert(&movie).second) return;
        const std::string P = path.empty() ? std::string() : path + "/";
        // The clip list hangs off the main movie alone. A clip found there is walked under its
        // description, and walked again under the shape's name if a used shape also holds it.
        if (&movie == m_Doc.GetMainMovie()) {
            // An exported sound or bitmap counts only when it has a link name; whether it is in
            // use is not asked.
            for (const auto& entry : m_Doc.m_ExportSounds)
                if (entry.object && !entry.object->m_LinkName.empty())
                    m_Rows.push_back({depmsg::kSound, entry.object->GetFileName(), depmsg::kSoundLibrary, P});
            for (const auto& entry : m_Doc.m_ExportBitmaps)
                if (entry.object && !entry.object->m_LinkName.empty())
                    m_Rows.push_back({depmsg::kImage, entry.object->GetFileName(), depmsg::kBitmapLibrary, P});
            for (int i = 0; i < m_Doc.GetMovieClipCount(); ++i)
                if (CFunMovie* m = m_Doc.GetMovieClip(i).Movie(); m && m != &movie) Collect(*m, m->m_Description);
        }
        // A clip placed many times is looked at once; each place it is reached from repeats its rows.
        auto [it, fresh] = m_Own.try_emplace(&movie);
        if (fresh) it->second = OwnRowsOf(movie);
        // The recursion below may add entries to m_Own. References to the elements of an
        // unordered_map survive a rehash while iterators do not, so the loops go through this
        // reference and not through the iterator.
        const MovieRows& own = it->second;
        // With path "Menu", an object row gets the place "Menu/" and a row of a frame shown as
        // "Intro" gets "Menu/Intro". In the main movie the same rows get an empty place and
        // "Intro".
        for (const OwnRow& r : own.rows)
            m_Rows.push_back({r.type, r.location, r.object,
                              !r.frame       ? P
                              : path.empty() ? r.frameName
                                             : path + "/" + r.frameName});
        // The nested movie starts a path of its own: a movie named "B" inside "A" is listed under
        // "B/", not "A/B/".
        for (const auto& [nested, name] : own.nested) Collect(*nested, name);
        // Taking the movie off the path lets a later placement reach it again and repeat its rows;
        // only a cycle is stopped.
        m_Walking.erase(&movie);
    }

    // The sort must be stable to keep rows of one type in the order found. The types compare as
    // text, so "image" comes before "import flv". The rows are moved out, so this is to be called
    // once, at the end.
    std::vector<DependencyRow> Rows() {
        // The list shows its rows ordered by their type.
        std::stable_sort(m_Rows.begin(), m_Rows.end(),
                         [](const DependencyRow& a, const DependencyRow& b) { return a.type < b.type; });
        return std::move(m_Rows);
    }

private:
    // A row of the movie's own, its place made when the movie is reached: the movie's path for an
    // object, the path and the key frame's name for a frame.
    struct OwnRow {
        // Points to one of the depmsg constants, which live as long as the program, so no copy is
        // held.
        const char* type;
        std::string location;
        std::string object;
        bool frame = false;
        std::string frameName;  // the key frame's display name
    };
    struct MovieRows {
        std::vector<OwnRow> rows;
        std::vector<std::pair<CFunMovie*, std::string>> nested;  // each with the name it is shown under
    };

    // The rows of the movie's own objects and key frames, and the movies nested in its used shapes.
    // The used marks are refreshed first.
    static MovieRows OwnRowsOf(CFunMovie& movie) {
        MovieRows out;
        // The m_bInUse and m_bUsed tests below read these marks; run later, this call would leave
        // them judging by an earlier state of the movie.
        MarkUsedObjects(movie);
        auto Add = [&out](const char* type, std::string location, std::string object) {
            out.rows.push_back({type, std::move(location), std::move(object), false, {}});
        };
        const auto parents = Parents(movie);
        // A shape's own bitmap counts whether or not the shape is placed, as long as the bitmap is.
        for (CShapeParent* p : parents)
            if (CShapeBitmap* b = p->GetShapeBitmap(); b && b->m_bInUse && !IsButtonParent(*p))
                Add(depmsg::kImage, b->GetFileName(), p->GetName());
        // A button's images come from the glyphs its holders show in three states, not from its
        // own shape bitmap, which the loop above passes over for buttons.
        for (CShapeParent* p : parents) {
            const SymbolHolders* held = p->Holders();
            if (!IsButtonParent(*p) || !held) continue;
            const auto holders = held->AllHolders();
            for (int s = 0; s < 3; ++s) {
                const ShapeByFrame* glyph = holders[s] ? holders[s]->GetCurrentGlyph() : nullptr;
                // Each link may be missing: the holder, its current glyph, the glyph's parent or
                // the parent's bitmap. Any gap gives null, and the state is skipped.
                const CShapeBitmap* b =
                    glyph && glyph->GetShapeParent() ? glyph->GetShapeParent()->GetShapeBitmap() : nullptr;
                if (!b) continue;
                if (!b->m_bInUse) break;
                Add(depmsg::kImage, b->GetFileName(), StateObject(*p, s));
            }
        }
        // Imported SWF and FLV files are listed only for used shapes, with backslashes in their
        // paths turned into forward slashes.
        for (CShapeParent* p : parents)
            if (const auto* swf = dynamic_cast<const CShapeSwf*>(p); swf && p->m_bUsed)
                Add(depmsg::kImportSwf, ForwardSlashes(swf->GetVideoPath()), p->GetName());
        for (CShapeParent* p : parents)
            if (const auto* flv = dynamic_cast<const CShapeFlvSprite*>(p); flv && p->m_bUsed) {
                std::string file;
                flv->GetVideoPath(file);
                Add(depmsg::kImportFlv, ForwardSlashes(file), p->GetName());
            }
        for (CShapeParent* p : parents) {
            const auto* show = dynamic_cast<const CShapeSlideShow*>(p);
            if (!show || !p->m_bUsed) continue;
            // A slide's image is listed as it stands, while a slide without a sound file adds no
            // sound row.
            for (int i = 0; i < show->GetSlideCount(); ++i)
                if (const CSlidePage* slide = show->GetSlide(i))
                    Add(depmsg::kImage, slide->m_strImageFile, p->GetName());
            for (int i = 0; i < show->GetSlideCount(); ++i)
                if (const CSlidePage* slide = show->GetSlide(i); slide && !slide->m_strSoundFile.empty())
                    Add(depmsg::kSound, slide->m_strSoundFile, p->GetName());
        }
        for (CShapeParent* p : parents)
            if (const auto* player = dynamic_cast<const CShapeMediaPlayer*>(p); player && p->m_bUsed)
                for (int i = 0; i < player->GetItemCount(); ++i)
                    if (const CPlayerItem* item = player->GetItem(i))
                        Add(depmsg::kImage, item->m_strFile, p->GetName());
        for (CShapeParent* p : parents) {
            const auto* pane = dynamic_cast<const CShapeScrollPane*>(p);
            if (!pane || !p->m_bUsed) continue;
            for (int i = 0; i < pane->GetPageCount(); ++i) {
                const CContentPage* page = pane->GetPage(i);
                if (!page) continue;
                // The kind only decides whether the page names a file. The row's type comes from
                // the file's extension, so a TextFile page naming "a.swf" is listed as "load swf".
                const auto kind = static_cast<ContentKind>(page->m_nKind);
                if (kind == ContentKind::TextFile || kind == ContentKind::HtmlFile || kind == ContentKind::GraphicFile)
                    Add(PageLoadKind(page->m_strText), page->m_strText, p->GetName());
            }
        }
        for (CShapeParent* p : parents) {
            if (!IsButtonParent(*p)) continue;
            // The array order matches the state numbers of StateObject: the second sound is listed
            // under the "over" name and the third under "down".
            const CSwfSound* sounds[] = {p->GetSound1(), p->GetSound2(), p->GetSound3()};
            for (int s = 0; s < 3; ++s) {
                if (!sounds[s]) continue;
                if (!sounds[s]->m_bInUse) break;
                Add(depmsg::kSound, sounds[s]->GetFileName(), StateObject(*p, s));
            }
        }
        // One helper serves both kinds of action; the member function pointer selects which
        // actions count, and the type text labels their rows. Shapes come before key frames for
        // each kind.
        ShapeActions(parents, &Action::IsLoadMovie, depmsg::kLoadSwf, out);
        FrameActions(movie, &Action::IsLoadMovie, depmsg::kLoadSwf, out);
        ShapeActions(parents, &Action::IsLoadVariables, depmsg::kLoadText, out);
        FrameActions(movie, &Action::IsLoadVariables, depmsg::kLoadText, out);
        for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
            CKeyFrame* kf = movie.GetKeyFrame(k);
            // The test of kf is inside the loop condition, so a null key frame simply contributes
            // nothing. Sounds without a file name are left out.
            for (int i = 0; kf && i < kf->GetSoundCount(); ++i)
                if (const CSwfSound* s = kf->GetSound(i); s && !s->GetFileName().empty())
                    out.rows.push_back({depmsg::kSound, s->GetFileName(), {}, true, FrameName(*kf, k)});
        }
        // Symbol glyph parents are searched for nested movies too, although the rows above come
        // from the shape parents alone. A movie holding itself is dropped here; longer cycles are
        // stopped by m_Walking in Collect.
        for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents})
            for (const auto& p : *list)
                if (p && p->m_bUsed)
                    if (CFunMovie* nested = p->GetNestedMovie(); nested && nested != &movie)
                        out.nested.emplace_back(nested, p->GetName());
        return out;
    }

    // The pointers are borrowed from the movie's own list, with null slots dropped so that the
    // loops above need no test. They stay valid only while that list is unchanged.
    static std::vector<CShapeParent*> Parents(const CFunMovie& movie) {
        std::vector<CShapeParent*> out;
        for (const auto& p : movie.m_ShapeParents)
            if (p) out.push_back(p.get());
        return out;
    }

    // For a button named "Play", state 0 gives "Play", state 1 "Play over" and state 2 "Play
    // down".
    static std::string StateObject(const CShapeParent& p, int state) {
        if (state == 1) return p.GetName() + depmsg::kOverSuffix;
        if (state == 2) return p.GetName() + depmsg::kDownSuffix;
        return p.GetName();
    }

    // Key frames are indexed from 0 but numbered from 1 for display, so index 0 is passed as 1.
    static std::string FrameName(CKeyFrame& kf, int index) {
        std::string name;
        kf.GetDisplayName(name, index + 1, 1);
        return name;
    }

    // Adds a row for each action of a used shape that passes the test and has a text, which
    // becomes the location. Entries that are not of class Action fail the cast and are skipped.
    static void ShapeActions(const std::vector<CShapeParent*>& parents, bool (Action::*test)() const, const char* type,
                             MovieRows& out) {
        for (CShapeParent* p : parents) {
            if (!p->m_bUsed) continue;
            for (int i = 0; i < p->GetActionCount(); ++i) {
                const auto* a = dynamic_cast<const Action*>(p->GetAction(i));
                if (a && (a->*test)() && !a->GetText().empty())
                    out.rows.push_back({type, a->GetText(), p->GetName(), false, {}});
            }
        }
    }

    // Does for key frames what ShapeActions does for shapes, with no used mark to ask. The object
    // stays empty, and the frame's name is kept so that Collect can make the place from it.
    static void FrameActions(CFunMovie& movie, bool (Action::*test)() const, const char* type, MovieRows& out) {
        for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
            CKeyFrame* kf = movie.GetKeyFrame(k);
            for (int i = 0; kf && i < kf->GetActionCount(); ++i) {
                const auto* a = dynamic_cast<const Action*>(kf->GetAction(i));
                if (a && (a->*test)() && !a->GetText().empty())
                    out.rows.push_back({type, a->GetText(), {}, true, FrameName(*kf, k)});
            }
        }
    }

    CFunDoc& m_Doc;
    std::vector<DependencyRow> m_Rows;
    // Holds just the movies between the start of the walk and the current one, not all those
    // visited.
    std::set<const CFunMovie*> m_Walking;
    std::unordered_map<const CFunMovie*, MovieRows> m_Own;
};

}  // namespace

// Without a main movie the result is empty, as the clip list is reached only through it.
std::vector<DependencyRow> CollectDependencies(CFunDoc& doc) {
    DependencyWalk walk(doc);
    if (CFunMovie* main = doc.GetMainMovie()) walk.Collect(*main, {});
    return walk.Rows();
}

}  // namespace glim
