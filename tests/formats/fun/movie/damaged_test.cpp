#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "support/live_doc.h"

namespace glim {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// Every line of a saved document, replaced in turn by values a damaged file
// could hold, must either read or fail with one message, leaving the
// document as it was, and never crash.
TEST(DamagedDocuments, EveryLineReplacedReadsOrFailsCleanly) {
    test::LiveDoc source(test::LiveDoc::Start::NoKeyFrames);
    CFunMovie& m = source.MainMovie();
    std::vector<NSidedShape*> parents;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<NSidedShape>("S" + std::to_string(i));
        p->SetLevel(i);
        parents.push_back(p.get());
        m.AddShapeParent(std::move(p));
    }
    auto group = std::make_unique<CFrameGroup>();
    CKeyFrame* g = group.get();
    m.AddKeyFrame(std::move(group));
    for (int k = 0; k < 2; ++k) {
        auto kf = std::make_unique<CKeyFrame>(0);
        kf->CreateInitialState();
        kf->SetGroup(g);
        for (NSidedShape* p : parents) {
            std::unique_ptr<ShapeByFrame> s = std::make_unique<NSidedByFrame>(p, 0xFF, 1, 0, 1);
            kf->AddShapeNoUndo(s, &source);
        }
        m.AddKeyFrame(std::move(kf));
    }
    std::string text;
    ASSERT_TRUE(source.WriteText(text));
    const std::vector<std::string> lines = SplitLines(text);

    test::LiveDoc target;
    // The document's text is compared without a file: each case's save would take longer than
    // its open.
    const std::string before = target.Text();
    ASSERT_FALSE(before.empty());
    const char* replacements[] = {"-1", "99999999999", "", "$end$", "abc", "2", "$mce$", "-2147483648"};
    int failures = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const char* r : replacements) {
            std::vector<std::string> damaged = lines;
            damaged[i] = r;
            target.ClearMessages();
            const bool ok = target.OpenText(JoinLines(damaged));
            if (ok) {
                ASSERT_FALSE(target.Text().empty()) << "line " << i << " = " << r;
                // Put the empty document back for the next case.
                ASSERT_TRUE(target.OpenText(before));
                continue;
            }
            ++failures;
            ASSERT_EQ(target.Messages().size(), 1u) << "line " << i << " = " << r;
            target.m_nFileVersion = 94;
            ASSERT_EQ(target.Text(), before) << "line " << i << " = " << r;
        }
    }
    EXPECT_GT(failures, 0);
}

}  // namespace
}  // namespace glim
