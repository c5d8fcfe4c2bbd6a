// The dictionary file reader, the dictionary menu built from it and the Syntax reference tree.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/host/scripted_host.h"
#include "editor/text/dictionary_menu.h"
#include "editor/text/syntax_tree.h"
#include "editor/text/xml_document.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace glim::editor;

TEST(ScriptDictionary, SubmenuAndItemsGetIdsFromTheFirst) {
    CDictionaryMenu menu;
    menu.BuildFromText("name",
                       "<?xml version=\"1.0\"?><!-- the words --><lang name=\"ignored\">"
                       "<group name=\"Movie\"><item name=\"play();\"/><item name=\"stop();\"/></group>"
                       "<item name=\"trace(x);\"></item></lang>",
                       500);
    const auto& entries = menu.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].IsSubmenu());
    EXPECT_EQ(entries[0].label, "Movie");
    ASSERT_EQ(entries[0].children.size(), 2u);
    EXPECT_EQ(entries[0].children[0].id, 500);
    EXPECT_EQ(entries[0].children[1].id, 501);
    EXPECT_FALSE(entries[1].IsSubmenu());
    EXPECT_EQ(entries[1].id, 502);
    EXPECT_EQ(menu.TextForId(501), "stop();");
    EXPECT_EQ(menu.TextForId(502), "trace(x);");
    EXPECT_EQ(menu.TextForId(503), "");  // a dismissed menu
    EXPECT_EQ(menu.TextForId(0), "");
}

TEST(ScriptDictionary, LabelsComeFromTheAttributeTextOrTagName) {
    CDictionaryMenu menu;
    // Tabs and line ends are dropped before parsing, so text spanning lines is joined.
    std::string text =
        "<root>\r\n<op name=\"&amp;&amp;\"/>\r\n\t<word>  go\r\nto  </word><empty/><x other=\"1\"></x>"
        "<y xname=\"tail\"/></root>";
    std::erase_if(text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; });
    menu.BuildFromText("name", text, 500);
    ASSERT_EQ(menu.ItemTexts().size(), 5u);
    EXPECT_EQ(menu.ItemTexts()[0], "&amp;&amp;");  // entities are not decoded: ten characters
    EXPECT_EQ(menu.ItemTexts()[0].size(), 10u);
    EXPECT_EQ(menu.ItemTexts()[1], "goto");
    EXPECT_EQ(menu.ItemTexts()[2], "empty");
    EXPECT_EQ(menu.ItemTexts()[3], "x");
    EXPECT_EQ(menu.ItemTexts()[4], "tail");  // "name=" is found at the end of a longer attribute name
}

// Each build reads the file under the wait cursor, which is gone again afterwards.
TEST(ScriptDictionary, MissingFileTellsAndGivesNothing) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    TempFolder temp;
    CDictionaryMenu menu;
    EXPECT_FALSE(menu.Build("name", (temp / "nothing" / "words.xml").string(), 500));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "can't find language.xml");
    EXPECT_TRUE(menu.Entries().empty());
    EXPECT_EQ(menu.TextForId(500), "");
    EXPECT_EQ(host.WaitCursorsShown(), 1);
    EXPECT_EQ(host.WaitCursorDepth(), 0);

    const auto path = temp / "language.xml";
    std::ofstream(path) << "<a>\n<b name=\"gotoAndPlay(2);\"/>\n</a>\n";
    EXPECT_TRUE(menu.Build("name", path.string(), 500));
    EXPECT_EQ(menu.TextForId(500), "gotoAndPlay(2);");
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.WaitCursorsShown(), 2);
    EXPECT_EQ(host.WaitCursorDepth(), 0);
}

TEST(ScriptXml, MalformedTextStillGivesATree) {
    CXmlDocument doc;
    // Text before the root's tag is the root's text; a stray end tag is absorbed at the root;
    // an unclosed start tag nests what follows; text before a child is overwritten by text after it.
    doc.ParseText(" lead <r a=\"1\"/>");
    CXmlElement* root = doc.GetRoot();
    EXPECT_EQ(root->m_strName, "r");
    EXPECT_EQ(root->m_strAttributes, "a=\"1\"");
    EXPECT_EQ(root->m_strText, "lead");
    EXPECT_EQ(CXmlDocument::GetAttribute(root, "a"), "1");
    EXPECT_EQ(CXmlDocument::GetAttribute(root, "b"), "");

    doc.ParseText("<r></zz></zz><p>first<c/>last<q>");
    ASSERT_EQ(root->m_Children.size(), 1u);
    CXmlElement* p = root->m_Children[0].get();
    EXPECT_EQ(p->m_strText, "last");
    ASSERT_EQ(p->m_Children.size(), 2u);
    EXPECT_EQ(p->m_Children[1]->m_strName, "q");

    // Parsing again starts from an empty document.
    doc.ParseText("<s><t/></s>");
    EXPECT_EQ(doc.GetRoot()->m_strText, "");
    ASSERT_EQ(doc.GetRoot()->m_Children.size(), 1u);
    EXPECT_EQ(doc.GetFirstChild(doc.GetRoot())->m_strName, "t");
    EXPECT_EQ(doc.GetNextChild(doc.GetRoot()), nullptr);
}

TEST(ScriptXml, ChildrenByNameAndWrittenText) {
    CXmlDocument doc;
    doc.ParseText("<menu><Item/><other/><ITEM/></menu>");
    CXmlElement* root = doc.GetRoot();
    EXPECT_EQ(doc.FindFirstChild(root, "item"), root->m_Children[0].get());
    EXPECT_EQ(doc.FindNextChild(root), root->m_Children[2].get());
    EXPECT_EQ(doc.FindNextChild(root), nullptr);

    doc.ParseText("<a>");
    doc.GetRoot()->m_strName = "a";
    doc.AddChild(doc.GetRoot(), " b ", "x<y & z>", "k=\"v\"");
    EXPECT_EQ(doc.BuildText(), "<?xml version=\"1.0\"?>\r\n<a>\r\n <b k=\"v\">x&lt;y &amp; z&gt;</b>\r\n</a>\r\n");

    TempFolder temp;
    EXPECT_TRUE(doc.SaveFile((temp / "out.xml").string()));
    EXPECT_FALSE(doc.SaveFile((temp / "missing" / "out.xml").string()));
    CXmlDocument back;
    ASSERT_TRUE(back.LoadFile((temp / "out.xml").string()));
    EXPECT_EQ(back.GetRoot()->m_Children.at(0)->m_strText, "x&lt;y &amp; z&gt;");
}

TEST(ScriptSyntaxTree, GroupsAndEntries) {
    const SyntaxTreeItem& root = ScriptSyntaxTree();
    EXPECT_EQ(root.text, "Syntax");
    EXPECT_EQ(CountSyntaxItems(root), 457);
    ASSERT_EQ(root.children.size(), 18u);
    EXPECT_EQ(root.children.front().text, "Actions");
    EXPECT_EQ(root.children.front().children.front().text, "duplicateMovieClip(myMovieClip, \"newname\", depth);");
    const SyntaxTreeItem& mx = root.children[16];
    EXPECT_EQ(mx.text, "Flash MX");
    ASSERT_EQ(mx.children.size(), 11u);
    EXPECT_EQ(mx.children[0].text, "Functions");
    EXPECT_EQ(mx.children[0].children.at(1).text, "clearInterval(intervalID);");
    // "Object" stands twice at the top level, the second after "Flash MX" with two entries.
    EXPECT_EQ(root.children[11].text, "Object");
    EXPECT_EQ(root.children[17].text, "Object");
    EXPECT_EQ(root.children[17].children.size(), 2u);
    EXPECT_EQ(root.children[17].children[1].text, "myObject.unWatch(\"property\");");
}

}  // namespace
}  // namespace glim::test
