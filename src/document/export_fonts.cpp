#include "document/export_fonts.h"

#include <algorithm>

#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "kinds/text/char_glyph.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim {

namespace {

// Equal for the export: the same face, style, character set and height mode, and the same line
// height and merge flag, so that every text set in one lays out the same in the other.
bool MergeableFonts(const CShapeFont& a, const CShapeFont& b) {
    return a.SameFontAs(b) && a.GetLineHeight() == b.GetLineHeight() && a.GetSwiFlag() == b.GetSwiFlag();
}

void AddMissingGlyphs(const CShapeFont& from, CShapeFont& into) {
    for (int i = 0; i < from.GetGlyphCount(); ++i) {
        const CFontGlyph* g = from.GlyphAt(i);
        if (g && !into.HasGlyph(g->GetCode())) into.AddGlyph(g->CloneGlyph());
    }
}

}  // namespace

ExportFontMerge::~ExportFontMerge() {
    for (CShapeFont* f : m_Members) f->m_pMerged = nullptr;
}

void ExportFontMerge::Merge(CFunDoc& doc) {
    std::vector<CShapeFont*> fonts;
    auto collect = [&fonts](CFunMovie& m) {
        for (const auto& f : m.m_ShapeFonts)
            if (f && std::find(fonts.begin(), fonts.end(), f.get()) == fonts.end()) fonts.push_back(f.get());
    };
    WalkMovieTree(doc.GetMainMovie(), collect);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const MovieEntry& entry = doc.GetMovieClip(i);
        if (entry.Movie() && !entry.Movie()->m_LinkageName.empty() && !entry.m_bLibrary)
            WalkMovieTree(entry.Movie(), collect);
    }
    Merge(fonts);
}

void ExportFontMerge::Merge(const std::vector<CShapeFont*>& fonts) {
    for (CShapeFont* f : fonts) {
        f->m_pMerged = nullptr;
        // A font not laid out yet has no line height; its face gives it, so that it compares.
        ComputeLineHeight(*f);
    }
    for (size_t i = 0; i < fonts.size(); ++i) {
        CShapeFont& f = *fonts[i];
        if (f.m_pMerged) continue;
        for (size_t j = i + 1; j < fonts.size(); ++j) {
            CShapeFont& g = *fonts[j];
            if (g.m_pMerged || !MergeableFonts(f, g)) continue;
            if (!f.m_pMerged) {
                auto merged = std::make_unique<CShapeFont>(f.GetName(), f.GetWeight(), f.GetItalic(), f.GetCharSet(),
                                                           f.GetHeightMode(), f.IsSmallText(), f.GetStyleFlag());
                merged->SetLineHeight(f.GetLineHeight());
                merged->SetSwiFlag(f.GetSwiFlag());
                AddMissingGlyphs(f, *merged);
                f.m_pMerged = merged.get();
                m_Members.push_back(&f);
                m_Merged.push_back(std::move(merged));
            }
            g.m_pMerged = f.m_pMerged;
            m_Members.push_back(&g);
            AddMissingGlyphs(g, *f.m_pMerged);
        }
    }
}

}  // namespace glim
