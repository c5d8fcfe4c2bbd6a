// The dictionary file the program ships: every item it inserts compiles as a frame script.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text/dictionary_menu.h"
#include "script/compile_unit.h"

namespace glim::test {
namespace {

class DictionaryCheckDocument : public script::AsScriptDocument {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

int CountItems(const std::vector<editor::DictionaryMenuEntry>& entries) {
    int count = 0;
    for (const auto& entry : entries) count += entry.IsSubmenu() ? CountItems(entry.children) : 1;
    return count;
}

TEST(LanguageFile, EveryItemCompiles) {
    editor::CDictionaryMenu menu;
    ASSERT_TRUE(menu.Build("name", editor::DictionaryFilePath(), 500));
    ASSERT_FALSE(menu.Entries().empty());
    for (const auto& entry : menu.Entries()) EXPECT_TRUE(entry.IsSubmenu()) << entry.label;
    EXPECT_EQ(CountItems(menu.Entries()), static_cast<int>(menu.ItemTexts().size()));
    for (const std::string& text : menu.ItemTexts()) {
        DictionaryCheckDocument doc;
        script::AsScriptCompiler unit(&doc);
        swf::ActionBuilder out(6);
        EXPECT_TRUE(unit.Compile(text, out)) << text << ": " << unit.ErrorText();
        // Entities are not decoded and "&" marks a menu mnemonic: neither belongs in an item.
        EXPECT_EQ(text.find('&'), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace glim::test
