// The document's commands routed by id: what they run, and when they are refused.

#include "editor/commands/document_commands.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

using Commands = DocTest;

TEST_F(Commands, SaveUsesTheDocumentsNameAndSaveAsAsks) {
    auto doc = NewDoc();
    m_host.QueueFileAnswer(Path("named.fun"));
    EXPECT_TRUE(editor::ExecuteDocumentCommand(*doc, editor::cmd::ID_FILE_SAVE));
    EXPECT_EQ(doc->GetPathName(), Path("named.fun"));
    // The count is taken after the first save, which had to ask for a name. An unchanged count
    // after the next save shows that the name was reused.
    size_t prompts = m_host.FilePrompts().size();
    AddFrame(*doc, 1);
    EXPECT_TRUE(editor::ExecuteDocumentCommand(*doc, editor::cmd::ID_FILE_SAVE));
    EXPECT_EQ(m_host.FilePrompts().size(), prompts);
    m_host.QueueFileAnswer(Path("copy.fun"));
    EXPECT_TRUE(editor::ExecuteDocumentCommand(*doc, editor::cmd::ID_FILE_SAVE_AS));
    EXPECT_EQ(m_host.FilePrompts().back().prompt.defaultName, "named.fun");
    EXPECT_EQ(doc->GetPathName(), Path("copy.fun"));

    AddFrame(*doc, 1);
    // The third frame is never saved, and "named.fun" was last written with two. Finding two after
    // the open shows that the file's contents replaced the document's, and its path follows.
    EXPECT_EQ(doc->GetKeyFrameCount(), 3);
    m_host.QueueFileAnswer(Path("named.fun"));
    EXPECT_TRUE(editor::ExecuteDocumentCommand(*doc, editor::cmd::ID_FILE_OPEN));
    EXPECT_EQ(doc->GetKeyFrameCount(), 2);
    EXPECT_EQ(doc->GetPathName(), Path("named.fun"));
}

}  // namespace
}  // namespace glim::test
