#include "doc_fixture.h"

#include "kinds/nsided/nsided.h"

namespace glim::test {
namespace {

using SwfPublish = DocTest;

// Publishing tidies the movie first: a shape that no frame uses goes. A preview export leaves
// the document as it is.
TEST_F(SwfPublish, PublishingDropsShapesThatNoFrameUses) {
    auto doc = NewDoc();
    auto unused = std::make_unique<NSidedShape>("Unused", 1);
    unused->m_nLevel = 0;
    doc->GetMainMovie()->AddShapeParent(std::move(unused));

    ASSERT_TRUE(doc->ExportSwfMovie(Path("preview.swf"), false, true));
    EXPECT_EQ(doc->GetMainMovie()->GetShapeParentCount(), 1);
    ASSERT_TRUE(doc->ExportSwfMovie(Path("published.swf"), true, true));
    EXPECT_EQ(doc->GetMainMovie()->GetShapeParentCount(), 0);
    EXPECT_TRUE(m_host.Messages().empty());
}

}  // namespace
}  // namespace glim::test
