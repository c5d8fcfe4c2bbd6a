// The frame scripts that set up the Flash 6 components of a movie's key frames.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "component_fixture.h"
#include "formats/swf/written.h"
#include "kinds/component/component_export.h"

namespace glim {
namespace {

using test::ComponentDoc;

constexpr const char* kStyleLine = "myStyle = new VStyleFormat();\r\n";

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ComponentExport, ComponentIsSetUpWhereItIsShownFirstAndAfterAnAbsence) {
    ComponentDoc doc;
    for (int k = 0; k < 4; ++k) doc.AddFrame();
    auto* button = doc.AddComponent<CShapePushButton>("btn1");
    auto* check = doc.AddComponent<CShapeCheckBox>("chk1");
    for (int k : {0, 1}) doc.Place<CPushButtonByFrame>(k, button, 10, 10, 50, 20);
    for (int k : {0, 2}) doc.Place<CCheckBoxByFrame>(k, check, 10, 40, 50, 20);
    const struct {
        int frame;
        bool placed;
        int buttons, checks;
    } cases[] = {{0, true, 1, 1}, {1, false, 0, 0}, {2, true, 0, 1}, {3, false, 0, 0}};
    for (const auto& c : cases) {
        std::string script = "old";
        EXPECT_EQ(BuildComponentFrameScript(doc.M(), c.frame, 0, script), c.placed) << c.frame;
        EXPECT_EQ(script.rfind(kStyleLine, 0) == 0, c.placed) << c.frame;
        EXPECT_EQ(Count(script, "\"VPushButton\""), c.buttons) << c.frame;
        EXPECT_EQ(Count(script, "\"VCheckBox\""), c.checks) << c.frame;
    }
    // The first exported frame has no earlier frame to hold the component.
    std::string script;
    EXPECT_TRUE(BuildComponentFrameScript(doc.M(), 1, 1, script));
    EXPECT_EQ(Count(script, "\"VPushButton\""), 1);
}

// A frame the export leaves out (a skipped scene, the play portion) is never shown: a component
// it holds is set up in the next frame written, unless the frame written before it holds the
// component too.
TEST(ComponentExport, AComponentAfterASkippedFrameIsSetUpAgain) {
    ComponentDoc doc;
    for (int k = 0; k < 4; ++k) doc.AddFrame();
    auto* button = doc.AddComponent<CShapePushButton>("btn1");
    for (int k : {1, 2, 3}) doc.Place<CPushButtonByFrame>(k, button, 10, 10, 50, 20);
    doc.M().GetKeyFrame(1)->m_bSkipInExport = 1;
    std::string script;
    EXPECT_TRUE(BuildComponentFrameScript(doc.M(), 2, 0, script));
    EXPECT_EQ(Count(script, "\"VPushButton\""), 1);
    // Frame 3 follows frame 2, which shows it.
    EXPECT_FALSE(BuildComponentFrameScript(doc.M(), 3, 0, script));
    // Frame 2 left out as well: frame 3 follows frame 0, which does not.
    doc.M().GetKeyFrame(2)->m_bSkipInExport = 1;
    EXPECT_TRUE(BuildComponentFrameScript(doc.M(), 3, 0, script));
    // With the frames written again, the component stays set up from frame 1 on.
    doc.M().GetKeyFrame(1)->m_bSkipInExport = 0;
    doc.M().GetKeyFrame(2)->m_bSkipInExport = 0;
    EXPECT_FALSE(BuildComponentFrameScript(doc.M(), 2, 0, script));
}

TEST(ComponentExport, OnlyFlash6ComponentsArePlaced) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* slider = doc.AddComponent<CShapeSlider>("sld1");
    doc.Place<CSliderByFrame>(0, slider, 0, 0, 100, 19);
    // A slider writes no placement, but its frame still makes the style object.
    std::string script;
    EXPECT_TRUE(BuildComponentFrameScript(doc.M(), 0, 0, script));
    EXPECT_EQ(script, kStyleLine);

    ASSERT_TRUE(slider->AttachMovieClip(doc, true));
    EXPECT_FALSE(BuildComponentFrameScript(doc.M(), 0, 0, script));
    EXPECT_EQ(script, "");
}

// A library file of the version: 32 bytes of lead (header, stage, rate, count and the head of
// its DoAction), the records, then its DoAction end, ShowFrame and End.
void WriteLibraryFile(const std::filesystem::path& path, const std::vector<uint8_t>& records) {
    std::vector<uint8_t> file{'F', 'W', 'S', 6, 0, 0, 0, 0};
    file.resize(32, 0);
    file.insert(file.end(), records.begin(), records.end());
    file.insert(file.end(), {0x00, 0x40, 0x00, 0x00, 0x00});
    const auto length = static_cast<uint32_t>(file.size());
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

TEST(ComponentExport, LibraryIsCopiedIntoADoActionOfItsOwn) {
    const auto folder = platform::PrivateTempFolder() / "component-library";
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> six{0x96, 3, 0, 0, '6', 0, 0x26};    // trace("6")
    const std::vector<uint8_t> seven{0x96, 3, 0, 0, '7', 0, 0x26};  // trace("7")
    WriteLibraryFile(folder / "vcomponents6.swf", six);
    WriteLibraryFile(folder / "vcomponents7.swf", seven);
    // A DoAction (12) in the long form or short form holding the records and its end byte.
    auto doAction = [](const std::vector<uint8_t>& records) {
        std::vector<uint8_t> tag{static_cast<uint8_t>(12 << 6 | (records.size() + 1)), 12 >> 2};
        tag.insert(tag.end(), records.begin(), records.end());
        tag.push_back(0);
        return tag;
    };
    const struct {
        int version;
        const char* folder;
        std::vector<uint8_t> records;
        bool reported;
    } cases[] = {
        {6, "", six, false},
        {7, "", seven, false},
        {8, "", seven, false},
        // A missing library leaves the DoAction empty and says why; the export goes on.
        {6, "missing", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        std::string message;
        bool ok = false;
        const auto bytes = swf::test::Written(
            [&](swf::SwfWriter& w) { ok = WriteComponentLibrary(w, (folder / c.folder).string(), message); }, nullptr,
            c.version);
        EXPECT_TRUE(ok);
        EXPECT_EQ(!message.empty(), c.reported) << message;
        ASSERT_GE(bytes.size(), 2u);
        // The writer's header fields come first; the tag is what follows them.
        const std::vector<uint8_t> tag = doAction(c.records);
        ASSERT_GE(bytes.size(), tag.size());
        EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<long>(tag.size()), bytes.end()), tag);
    }
}

}  // namespace
}  // namespace glim
