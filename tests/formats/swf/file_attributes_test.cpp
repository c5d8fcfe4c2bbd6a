/*
 * Writes a small movie holding just the attribute and metadata tags, reads it back and checks
 * which tags appear for a version, flags and texts. The escaping rules are checked on the XML
 * string directly.
 */
#include <gtest/gtest.h>

#include "formats/swf/file_attributes.h"
#include "formats/swf/swf_writer.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

std::vector<test::ReadTag> TagsOf(int version, uint32_t flags, std::string_view title, std::string_view desc) {
    SwfWriter w;
    w.Open(version);
    w.WriteHeader(10, 10, Fixed8::FromWhole(12));
    WriteFileAttributesAndMetadata(w, flags, title, desc);
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    // With the closing End dropped, an empty result means that the call wrote no tag, as for
    // version 7 even with a title.
    swf.tags.pop_back();  // End
    return swf.tags;
}

TEST(FileAttributes, TagsByVersionAndMetadata) {
    EXPECT_TRUE(TagsOf(7, 1, "Title", "").empty());

    auto plain = TagsOf(8, 1, "", "");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].code, TagCode::FileAttributes);
    EXPECT_EQ(plain[0].body, (std::vector<uint8_t>{1, 0, 0, 0}));

    auto titled = TagsOf(8, 0, "My movie", "");
    ASSERT_EQ(titled.size(), 2u);
    // The caller passed flags 0; the writer itself adds 0x10 when there is metadata to follow.
    EXPECT_EQ(titled[0].body, (std::vector<uint8_t>{0x10, 0, 0, 0}));
    EXPECT_EQ(titled[1].code, TagCode::Metadata);
    std::string xml(titled[1].body.begin(), titled[1].body.end());
    ASSERT_EQ(xml.back(), '\0');
    EXPECT_NE(xml.find("<dc:title>My movie</dc:title><dc:description></dc:description>"), std::string::npos);
}

// Line breaks are removed, not turned into spaces, so the words on either side join up.
TEST(FileAttributes, MetadataIsEscapedSubstitutedOnceAndOnOneLine) {
    std::string xml = BuildMetadataXml("Tom & <Jerry>", "line one\r\nline two\nthree");
    EXPECT_NE(xml.find("<dc:title>Tom &amp; &lt;Jerry&gt;</dc:title>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<dc:description>line oneline twothree</dc:description>"), std::string::npos) << xml;

    // A title that reads like the template's placeholders stays as typed.
    xml = BuildMetadataXml("Simple Description", "D");
    EXPECT_NE(xml.find("<dc:title>Simple Description</dc:title>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace glim::swf
