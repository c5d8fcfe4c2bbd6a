// Scripts compiled for a document: frame labels name the document's frames, the ActionScript
// marks reach the document's version rule, and #include looks in the document's folder.

#include "document/script_context.h"
#include "doc_fixture.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"

namespace glim::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ScriptContextTest : public DocTest {};

TEST_F(ScriptContextTest, FrameLabelsNameTheDocumentsFrames) {
    auto doc = NewDoc();
    // The first key frame has 4 in-between frames, so the labelled second key frame is frame 5.
    doc->GetCurrentMovie()->GetKeyFrame(0)->m_nTweens = 4;
    AddFrame(*doc, 0)->SetText("middle");
    DocumentScriptContext context(*doc);
    EXPECT_EQ(context.GetKeyFrameCount(), 2);
    EXPECT_EQ(context.GetKeyFrameFrames(0), 5);
    EXPECT_EQ(context.GetKeyFrameLabel(1), "middle");

    script::AsScriptCompiler compiler(&context);
    swf::ActionBuilder out(6);
    ASSERT_TRUE(compiler.Compile("gotoAndStop(\"middle\");", out)) << compiler.ErrorText();
    // GotoFrame 5 (frames count from 0), no Play.
    EXPECT_EQ(out.Bytes(), (Bytes{0x81, 0x02, 0x00, 0x05, 0x00}));
}

TEST_F(ScriptContextTest, ActionScriptMarksReachTheDocument) {
    auto doc = NewDoc();
    DocumentScriptContext context(*doc);
    script::AsScriptCompiler compiler(&context);
    swf::ActionBuilder out(7);
    ASSERT_TRUE(compiler.Compile("try { a = 1; } catch (e) { a = 2; }", out)) << compiler.ErrorText();
    EXPECT_TRUE(doc->m_bFlash7ActionScript);
}

TEST_F(ScriptContextTest, IncludeLooksInTheSavedDocumentsFolder) {
    auto doc = NewDoc();
    DocumentScriptContext context(*doc);
    EXPECT_EQ(context.GetFolder(), "") << "an unsaved document has no folder";
    WriteBytes(m_dir / "lib.as", "b = 2;\n");
    ASSERT_TRUE(doc->OnSave(Path("movie.fun")));
    EXPECT_EQ(context.GetFolder(), m_dir.string());
    script::AsScriptCompiler compiler(&context);
    swf::ActionBuilder out(6);
    EXPECT_TRUE(compiler.Compile("#include \"lib.as\"\n", out)) << compiler.ErrorText();
    EXPECT_FALSE(out.Bytes().empty());
}

}  // namespace
}  // namespace glim::test
