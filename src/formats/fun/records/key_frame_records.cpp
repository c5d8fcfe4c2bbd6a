// The key-frame and frame-group records of the document.

#include <climits>
#include <unordered_set>

#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"

namespace glim {

namespace {

// Tween counts beyond this are not a timing anyone can have meant; the tween
// code would otherwise be asked for that many in-between frames.
constexpr int kMaxTweenCount = 100000;

}  // namespace

void CKeyFrame::WriteNameAndGroup(FunWriter& out, FunDocContext& doc) const {
    out.TagString("$n$", m_strName);
    int group = -1;
    if (m_pGroup) {
        CFunMovie* movie = doc.GetCurrentMovie();
        group = movie ? movie->FindKeyFrameIndex(m_pGroup) : -1;
    }
    out.TagInt("$g$", group);
}

bool CKeyFrame::ReadNameAndGroup(FunReader& in, FunDocContext& doc, const char* className) {
    if (!in.Expect({"$n$", "$name$", "$name$"}, className)) return false;
    m_strName = in.ReadString();
    if (!in.Expect({"$g$", "$group$", "$group$"}, className)) return false;
    CFunMovie* movie = doc.GetCurrentMovie();
    const int count = movie ? movie->GetKeyFrameCount() : 0;
    int index = -1;
    if (!in.ReadIndex({"$g$", "$group$", "$group$"}, className, count, index)) return false;
    if (index == -1) return true;
    CKeyFrame* group = movie->m_KeyFrames[static_cast<std::size_t>(index)].get();
    // The group must be a frame read before this one, and its chain of groups
    // must not lead back here.
    bool ok = group && group != this;
    std::unordered_set<const CKeyFrame*> seen{this};
    for (const CKeyFrame* g = group; ok && g; g = g->m_pGroup) {
        if (!seen.insert(g).second) ok = false;
    }
    if (!ok) return in.BadValue("$group$", className);
    m_pGroup = group;
    return true;
}

int CKeyFrame::Save(FunWriter& out, FunDocContext& doc, bool bAllParent) {
    out.Tag("$kf$");
    WriteNameAndGroup(out, doc);
    out.TagInt("$t$", m_nTweens);
    out.TagInt("$tu$", m_nTweenUnit);
    out.TagInt("$sl$", m_nSlide);
    out.TagInt("$ss$", m_bStreamSound);
    int shapes = 0;
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (GetShape(i)) ++shapes;
    }
    out.TagInt("$nsh$", shapes);
    CFunMovie* movie = doc.GetCurrentMovie();
    for (CSwfSound* sound : m_FrameSounds) {
        int index = -1;
        if (movie) index = bAllParent ? movie->FindSoundIndex(sound) : movie->GetCopySoundIndex(sound);
        if (index < 0) return 0;
        out.TagInt("$fs$", index);
    }
    for (const auto& action : m_Actions) {
        if (action && !action->Write(out, doc)) return 0;
    }
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* shape = GetShape(i);
        if (shape && !shape->Write(out, doc, bAllParent)) return 0;
    }
    return 1;
}

int CKeyFrame::Read(FunReader& in, FunDocContext& doc) {
    static constexpr const char* kClass = "CKeyFrame";
    if (!ReadNameAndGroup(in, doc, kClass)) return 0;
    if (!in.TagIntIn({"$t$", "$ntweens$", "$ntweens$"}, kClass, -1, kMaxTweenCount, m_nTweens)) return 0;
    const int version = in.FileVersion();
    if (version >= 43) {
        if (!in.TagInt("$tu$", kClass, m_nTweenUnit)) return 0;
    } else {
        m_nTweenUnit = 0;
    }
    if (version >= 13 && !in.TagInt("$sl$", kClass, m_nSlide)) return 0;
    if (version >= 39 && !in.TagFlag("$ss$", kClass, m_bStreamSound)) return 0;
    if (version >= 35) {
        // The count is checked against the text; the shape records that follow
        // are appended in order, so no empty entries are reserved for them.
        int shapes = 0;
        if (!in.TagCount("$nsh$", kClass, shapes)) return 0;
    }
    return 1;
}

int CFrameGroup::Save(FunWriter& out, FunDocContext& doc, bool bAllParent) {
    (void)bAllParent;
    out.Tag("$gf$");
    WriteNameAndGroup(out, doc);
    return 1;
}

int CFrameGroup::Read(FunReader& in, FunDocContext& doc) {
    return ReadNameAndGroup(in, doc, "CFrameGroup") ? 1 : 0;
}

}  // namespace glim
