#include "formats/fun/records/key_frame_records.h"

#include <climits>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_text.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/shape_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"

namespace glim::fun {

namespace {

// Tween counts beyond this are not a timing anyone can have meant; the tween
// code would otherwise be asked for that many in-between frames.
constexpr int kMaxTweenCount = 100000;

// The label and the group link, the lines both records start with.
void WriteNameAndGroup(FunWriter& out, FunDocContext& doc, const CKeyFrame& frame) {
    out.TagString("$n$", frame.m_strName);
    int group = -1;
    if (frame.m_pGroup) {
        CFunMovie* movie = doc.GetCurrentMovie();
        group = movie ? movie->FindKeyFrameIndex(frame.m_pGroup) : -1;
    }
    out.TagInt("$g$", group);
}

bool ReadNameAndGroup(FunReader& in, FunDocContext& doc, CKeyFrame& frame, const char* className) {
    if (!in.Expect({"$n$", "$name$", "$name$"}, className)) return false;
    frame.m_strName = in.ReadString();
    if (!in.Expect({"$g$", "$group$", "$group$"}, className)) return false;
    CFunMovie* movie = doc.GetCurrentMovie();
    const int count = movie ? movie->GetKeyFrameCount() : 0;
    int index = -1;
    if (!in.ReadIndex({"$g$", "$group$", "$group$"}, className, count, index)) return false;
    if (index == -1) return true;
    CKeyFrame* group = movie->m_KeyFrames[static_cast<std::size_t>(index)].get();
    // The group must be a frame read before this one, and its chain of groups
    // must not lead back here. A chain this reading followed before holds no frame it has not
    // followed, so the walk ends there unless this frame is one of them (a frame read again).
    std::unordered_set<const CKeyFrame*>& followed = in.FollowedGroupChains();
    const bool frameFollowed = followed.contains(&frame);
    bool ok = group && group != &frame;
    std::vector<const CKeyFrame*> walked;
    std::unordered_set<const CKeyFrame*> seen;
    for (const CKeyFrame* g = group; ok && g; g = g->m_pGroup) {
        if (g == &frame) {
            ok = false;
        } else if (!frameFollowed && followed.contains(g)) {
            break;
        } else if (!seen.insert(g).second) {
            ok = false;  // a loop of frames that were there before
        } else {
            walked.push_back(g);
        }
    }
    if (!ok) return in.BadValue("$group$", className);
    frame.m_pGroup = group;
    followed.insert(&frame);
    followed.insert(walked.begin(), walked.end());
    return true;
}

// The tween count: one number within -1 .. kMaxTweenCount (a fraction is cut to its whole part).
// Text that is no number, "nan" among it, is refused rather than read as 0.
bool ReadTweenCount(FunReader& in, const char* className, int& value) {
    static const FunTag kTag{"$t$", "$ntweens$", "$ntweens$"};
    if (!in.Expect(kTag, className)) return false;
    std::string_view line;
    in.NextLine(line);
    const std::optional<double> v = docfile::ParseRealStrict(line);
    if (!v || *v < -1 || *v >= kMaxTweenCount + 1) return in.BadValue(kTag.Shown(), className);
    value = static_cast<int>(*v);
    return true;
}

bool IsFrameGroup(const CKeyFrame& frame) { return std::string_view(frame.GetClassName()) == CFrameGroup::kClassName; }

}  // namespace

bool WriteKeyFrame(FunWriter& out, FunDocContext& doc, const CKeyFrame& frame, bool allParents) {
    if (IsFrameGroup(frame)) {
        out.Tag("$gf$");
        WriteNameAndGroup(out, doc, frame);
        return true;
    }
    out.Tag("$kf$");
    WriteNameAndGroup(out, doc, frame);
    out.TagInt("$t$", frame.m_nTweens);
    out.TagInt("$tu$", frame.m_nTweenUnit);
    out.TagInt("$sl$", frame.m_nSlide);
    out.TagInt("$ss$", frame.m_bStreamSound);
    int shapes = 0;
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        if (frame.GetShape(i)) ++shapes;
    }
    out.TagInt("$nsh$", shapes);
    CFunMovie* movie = doc.GetCurrentMovie();
    for (CSwfSound* sound : frame.m_FrameSounds) {
        int index = -1;
        if (movie) index = allParents ? movie->FindSoundIndex(sound) : movie->GetCopySoundIndex(sound);
        if (index < 0) return false;
        out.TagInt("$fs$", index);
    }
    for (const auto& action : frame.m_Actions) {
        if (action && !action->Write(out, doc)) return false;
    }
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        ShapeByFrame* shape = frame.GetShape(i);
        if (shape && !fun::WriteState(out, doc, *shape, allParents)) return false;
    }
    return true;
}

bool ReadKeyFrame(FunReader& in, FunDocContext& doc, CKeyFrame& frame) {
    static constexpr const char* kClass = "CKeyFrame";
    if (!ReadNameAndGroup(in, doc, frame, kClass)) return false;
    if (!ReadTweenCount(in, kClass, frame.m_nTweens)) return false;
    const int version = in.FileVersion();
    if (version >= 43) {
        if (!in.TagInt("$tu$", kClass, frame.m_nTweenUnit)) return false;
    } else {
        frame.m_nTweenUnit = 0;
    }
    if (version >= 13 && !in.TagInt("$sl$", kClass, frame.m_nSlide)) return false;
    if (version >= 39 && !in.TagFlag("$ss$", kClass, frame.m_bStreamSound)) return false;
    if (version >= 35) {
        // The count is checked against the text; the shape records that follow
        // are appended in order, so no empty entries are reserved for them.
        int shapes = 0;
        if (!in.TagCount("$nsh$", kClass, shapes)) return false;
    }
    return true;
}

bool ReadFrameGroup(FunReader& in, FunDocContext& doc, CFrameGroup& group) {
    return ReadNameAndGroup(in, doc, group, CFrameGroup::kClassName);
}

}  // namespace glim::fun
