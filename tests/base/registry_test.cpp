/*
 * Exercises the settings store, which keeps typed values under backslash-separated keys in one
 * file, and the key and value wrappers on top of it. The fixture gives each of its tests a file of
 * its own in a temporary folder. Values are written and then read back through the same store,
 * through a second store on the same file, or from the file's text. The store answers with a
 * status that tells the failures apart, while the wrapper answers true or false; after a failed
 * read both must leave the caller's variable as it was.
 */
#include "base/settings/registry.h"
#include "base/app/fun_app.h"
#include "base/settings/registry_key.h"

#include "support/child_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>

namespace glim::platform {
namespace {

using glim::test::ReadFile;
using glim::test::TempFolder;
using glim::test::WriteFile;

const char kKey[] = "Software\\Brantelle";

class RegistryTest : public ::testing::Test {
protected:
    // Must stay above the store: members are initialised in the order of declaration, and the
    // store's path is built from this folder.
    TempFolder dir;
    RegistryStore store{dir / "registry.txt"};
};

TEST_F(RegistryTest, OddStringsRoundTripThroughTheFile) {
    // The values hold characters the file uses itself, such as tabs, line breaks and backslashes,
    // and bytes that are not valid UTF-8.
    const std::string values[] = {
        "",
        "plain",
        "line one\nline two\r\nthree",
        "C:\\Program Files\\Brantelle\\",
        "a=b; [section] \"quoted\" \ttab",
        "Grüße, 日本語, emoji \xF0\x9F\x8E\xAC",
        std::string("\x01\x7F\xFF", 3),
    };
    for (size_t i = 0; i < std::size(values); ++i) {
        // The name is as awkward as the value, so names need the same escaping.
        std::string name = "v" + std::to_string(i) + "=\\odd\nname";
        ASSERT_EQ(store.WriteString(kKey, name, values[i]), RegStatus::Ok);
    }
    // A second store has nothing in memory from the writes, so what it returns must come from the
    // file.
    RegistryStore reopened(store.File());
    for (size_t i = 0; i < std::size(values); ++i) {
        std::string out;
        ASSERT_EQ(reopened.ReadString(kKey, "v" + std::to_string(i) + "=\\odd\nname", out), RegStatus::Ok);
        EXPECT_EQ(out, values[i]) << i;
    }
    EXPECT_FALSE(reopened.LastLoadWasCorrupt());
}

TEST_F(RegistryTest, MissingAndWrongTypeAreReportedAndLeaveOutput) {
    ASSERT_EQ(store.WriteString(kKey, "nFrameRate", "12"), RegStatus::Ok);
    // The value 77 has to survive all three failures: wrong type, value absent from an existing
    // key, and absent key.
    uint32_t n = 77;
    EXPECT_EQ(store.ReadDword(kKey, "nFrameRate", n), RegStatus::WrongType);
    EXPECT_EQ(store.ReadDword(kKey, "absent", n), RegStatus::ValueNotFound);
    EXPECT_EQ(store.ReadDword("Software\\Nobody", "x", n), RegStatus::KeyNotFound);
    EXPECT_EQ(n, 77u);
    std::vector<std::string> list{"keep"};
    EXPECT_EQ(store.ReadMultiString(kKey, "nFrameRate", list), RegStatus::WrongType);
    EXPECT_EQ(list, std::vector<std::string>{"keep"});
}

TEST_F(RegistryTest, KeyNamesCompareWithoutCaseAndKeepTheirSpelling) {
    ASSERT_EQ(store.WriteDword("Software\\Orvenhall\\Glimmerstride\\MainWinPos", "Left", 10), RegStatus::Ok);
    uint32_t v = 0;
    // Leading, doubled and trailing backslashes are ignored along with case.
    EXPECT_EQ(store.ReadDword("\\SOFTWARE\\orvenhall\\\\glimmerstride\\mainwinpos\\", "left", v), RegStatus::Ok);
    EXPECT_EQ(v, 10u);
    std::vector<std::string> subkeys;
    ASSERT_EQ(store.ListSubkeys("software\\ORVENHALL", subkeys), RegStatus::Ok);
    EXPECT_EQ(subkeys, std::vector<std::string>{"Glimmerstride"});
    // The file keeps the spelling of the first write and escapes each backslash as two.
    EXPECT_NE(ReadFile(store.File()).find("Software\\\\Orvenhall\\\\Glimmerstride\\\\MainWinPos"), std::string::npos);
}

TEST_F(RegistryTest, CorruptFileReadsAsEmptyAndIsKeptAside) {
    // Binary data, a bad escape, an unknown record and an empty file all count as corrupt. The
    // first has an explicit length because a zero byte inside it would otherwise end the string.
    const std::string garbage[] = {
        std::string("\x1F\x8B\x08\x00 binary junk \0\xFF", 17),
        "glimmerstride registry 1\nV\tSoftware\tname\t4\t\\xZZ\n",
        "glimmerstride registry 1\nX\tunknown record\n",
        "",
    };
    for (const std::string& g : garbage) {
        WriteFile(store.File(), g);
        std::string out = "default";
        EXPECT_NE(store.ReadString(kKey, "anything", out), RegStatus::Ok);
        EXPECT_EQ(out, "default");
        EXPECT_FALSE(store.KeyExists(kKey));
        EXPECT_TRUE(store.LastLoadWasCorrupt());
    }
    WriteFile(store.File(), garbage[0]);
    // The write starts from an empty store and succeeds, and the unreadable content is kept under
    // the .corrupt name.
    ASSERT_EQ(store.WriteDword(kKey, "bStatusBarOn", 1), RegStatus::Ok);
    uint32_t v = 0;
    EXPECT_EQ(store.ReadDword(kKey, "bStatusBarOn", v), RegStatus::Ok);
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(ReadFile(dir / "registry.txt.corrupt"), garbage[0]);
}

TEST_F(RegistryTest, DeleteKeyRemovesTheWholeTree) {
    ASSERT_EQ(store.WriteDword("A\\B\\C", "x", 1), RegStatus::Ok);
    ASSERT_EQ(store.WriteDword("A\\B", "y", 2), RegStatus::Ok);
    ASSERT_EQ(store.WriteDword("A\\Bz", "z", 3), RegStatus::Ok);  // a sibling sharing a name prefix
    // As text A\B also begins A\Bz, so the match must end at a separator or the sibling would be
    // deleted too.
    EXPECT_EQ(store.DeleteKey("a\\b"), RegStatus::Ok);
    EXPECT_FALSE(store.KeyExists("A\\B"));
    EXPECT_FALSE(store.KeyExists("A\\B\\C"));
    EXPECT_TRUE(store.KeyExists("A\\Bz"));
    EXPECT_EQ(store.DeleteKey("A\\B"), RegStatus::KeyNotFound);
    EXPECT_EQ(store.DeleteValue("A\\Bz", "missing"), RegStatus::ValueNotFound);
    EXPECT_EQ(store.DeleteValue("A\\Bz", "Z"), RegStatus::Ok);
}

constexpr int kValuesEach = 60;

// Stops at the first failed write. Writers with different prefixes share the key but never a value
// name, so every value should survive.
bool WriteValues(RegistryStore& store, const std::string& prefix) {
    for (int i = 0; i < kValuesEach; ++i)
        if (store.WriteDword(kKey, prefix + std::to_string(i), uint32_t(i)) != RegStatus::Ok) return false;
    return true;
}

// The other program: its store's file, the prefix of its values' names, and the descriptor it
// says on that it is about to write, so that the two programs write at the same time.
int WriteValuesAsAnotherProgram(const std::vector<std::string>& args) {
    if (args.size() != 3) return 2;
    RegistryStore store(args[0]);
    // This has to come before the writing: told afterwards, the parent would start only once the
    // child was done, and the two would never overlap.
    if (!glim::test::ReadySignal::Tell(args[2])) return 3;
    return WriteValues(store, args[1]) ? 0 : 1;
}
// The initialiser registers the role as the program starts; its name must equal the one given to
// StartChildProgram.
[[maybe_unused]] const bool g_writerRole =
    glim::test::RegisterChildRole("registry-writer", &WriteValuesAsAnotherProgram);

TEST_F(RegistryTest, TwoProgramsWritingAtOnceLoseNothing) {
    // Each write reloads and replaces the file; without the shared lock the
    // two processes would overwrite each other's values.
    glim::test::ReadySignal writing;
    const pid_t other =
        glim::test::StartChildProgram("registry-writer", {store.File().string(), "child", writing.WriteEnd()});
    ASSERT_GT(other, 0);
    ASSERT_TRUE(writing.Wait());
    // The result is only kept here and asserted after the wait, because a failed ASSERT leaves the
    // test at once and the child would not be waited for.
    const bool parentOk = WriteValues(store, "parent");
    EXPECT_EQ(glim::test::WaitForChildProgram(other), 0);
    ASSERT_TRUE(parentOk);
    std::vector<std::string> names;
    ASSERT_EQ(store.ListValues(kKey, names), RegStatus::Ok);
    // 60 values from each side make 120; a smaller count means one program overwrote the other's
    // work.
    EXPECT_EQ(names.size(), size_t(2 * kValuesEach));
}

TEST_F(RegistryTest, UserStoreCanBeRedirected) {
    // The application reads and writes the store it is given; the user's own is the default.
    app::CFunApp app;
    EXPECT_EQ(app.GetSettingsStore().File().parent_path().filename(), "brantelle");
    app.SetSettingsStore(RegistryStore(dir / "user.txt"));
    EXPECT_EQ(app.GetSettingsStore().File(), dir / "user.txt");
    // Redirecting changes this application object alone; the user's default store keeps its place.
    EXPECT_EQ(RegistryStore::CurrentUser().File().parent_path().filename(), "brantelle");
}

// RegistryKey and RegistryValue over the store.
class RegistryKeyTest : public RegistryTest {
protected:
    // The base fixture's members are initialised first, so the store already exists here.
    RegistryKey key{store};
};

TEST_F(RegistryKeyTest, NumberStoredAsStringKeepsCallersDefault) {
    ASSERT_TRUE(key.WriteString(kKey, "nUndoLevels", "20"));
    int32_t levels = 50;
    // The text "20" is not converted to a number: the read fails and the caller's 50 stays.
    EXPECT_FALSE(key.ReadDword(kKey, "nUndoLevels", levels));
    EXPECT_EQ(levels, 50);
    ASSERT_TRUE(key.WriteDword(kKey, "nUndoLevels", int32_t(-3)));
    EXPECT_TRUE(key.ReadDword(kKey, "nUndoLevels", levels));
    EXPECT_EQ(levels, -3);
}

TEST_F(RegistryKeyTest, StringListEncoding) {
    // An empty list is two zero bytes and reads back empty.
    ASSERT_TRUE(key.WriteStringArray(kKey, "empty", {}));
    RegistryValue raw;
    ASSERT_TRUE(key.QueryValue(kKey, "empty", raw));
    EXPECT_EQ(raw.GetType(), uint32_t(REG_MULTI_SZ));
    EXPECT_EQ(raw.Bytes(), (std::vector<uint8_t>{0, 0}));
    // The old entry shows that reading an empty list clears the output instead of leaving it.
    std::vector<std::string> list{"stale"};
    ASSERT_TRUE(key.ReadStringArray(kKey, "empty", list));
    EXPECT_TRUE(list.empty());

    // The first empty string ends the list.
    ASSERT_TRUE(key.WriteStringArray(kKey, "gap", {"first", "", "third"}));
    ASSERT_TRUE(key.ReadStringArray(kKey, "gap", list));
    EXPECT_EQ(list, std::vector<std::string>{"first"});

    const std::vector<std::string> folders{"/home/u/My Clips", "C:\\Old\\Path", "ünïcode"};
    ASSERT_TRUE(key.WriteStringArray(kKey, "folders", folders));
    ASSERT_TRUE(key.QueryValue(kKey, "folders", raw));
    // Each string takes its UTF-8 bytes and one zero, and one more zero closes the list: 16 + 11 +
    // 9 + 3 + 1 = 40.
    EXPECT_EQ(raw.GetSize(), folders[0].size() + folders[1].size() + folders[2].size() + 3 + 1);
    ASSERT_TRUE(key.ReadStringArray(kKey, "folders", list));
    EXPECT_EQ(list, folders);
}

TEST_F(RegistryKeyTest, BinaryNeedsTheExactSize) {
    const uint8_t bytes[5] = {1, 2, 0, 4, 5};
    ASSERT_TRUE(key.WriteBinary(kKey, "blob", bytes, sizeof bytes));
    uint8_t out[6] = {9, 9, 9, 9, 9, 9};
    // A buffer too small or too large is refused before anything is copied, so the first byte is
    // still 9.
    EXPECT_FALSE(key.ReadBinary(kKey, "blob", out, 4));
    EXPECT_FALSE(key.ReadBinary(kKey, "blob", out, 6));
    EXPECT_EQ(out[0], 9);
    EXPECT_TRUE(key.ReadBinary(kKey, "blob", out, 5));
    EXPECT_EQ(std::memcmp(out, bytes, 5), 0);
}

TEST_F(RegistryKeyTest, StringTypesAndTheirReaders) {
    RegistryValue expandable;
    expandable.SetString("%HOME%/clips", true);
    ASSERT_TRUE(key.SetValue(kKey, "path", expandable));
    std::string s;
    EXPECT_TRUE(key.ReadString(kKey, "path", s));
    EXPECT_EQ(s, "%HOME%/clips");  // not expanded
    RegistryValue link;
    link.SetRaw(REG_LINK, {'a', 0, 'b', 0});
    ASSERT_TRUE(key.SetValue(kKey, "link", link));
    EXPECT_TRUE(key.ReadString(kKey, "link", s));
    EXPECT_EQ(s, "a");  // up to the first zero byte
    RegistryValue big;
    // No bytes are swapped despite the type: on a little-endian machine 1, 0, 0, 0 reads as 1,
    // where a big-endian reading would give 16777216.
    big.SetRaw(REG_DWORD_BIG_ENDIAN, {1, 0, 0, 0});
    ASSERT_TRUE(key.SetValue(kKey, "be", big));
    uint32_t v = 0;
    EXPECT_TRUE(key.ReadDword(kKey, "be", v));
    EXPECT_EQ(v, 1u);  // the four bytes as stored
    std::vector<std::string> list;
    // A single string is not taken for a list of one.
    EXPECT_FALSE(key.ReadStringArray(kKey, "path", list));
}

TEST_F(RegistryKeyTest, DeleteAndKeyInfo) {
    // Writing a value creates the keys above it, so Inner exists without a value of its own.
    ASSERT_TRUE(key.WriteDword("Software\\T\\Inner\\Deep", "a", 1u));
    ASSERT_TRUE(key.WriteDword("Software\\T", "b", 2u));
    ASSERT_TRUE(key.WriteDword("Software\\T", "c", 3u));
    uint32_t subkeys = 99, values = 99;
    EXPECT_TRUE(key.GetKeyInfo("Software\\T", &subkeys, &values));
    // Only direct children count: Inner but not Deep, and the values b and c.
    EXPECT_EQ(subkeys, 1u);
    EXPECT_EQ(values, 2u);
    EXPECT_TRUE(key.Delete("Software\\T", "b"));
    EXPECT_FALSE(key.Delete("Software\\T", "b"));
    // A null value name deletes the key itself, even though it still has a subkey.
    EXPECT_TRUE(key.Delete("Software\\T\\Inner", nullptr));
    EXPECT_FALSE(key.Delete("Software\\T\\Inner", nullptr));
    EXPECT_TRUE(key.Delete("Software\\T", "c"));
    // An existing but empty key: false with both counts 0.
    EXPECT_FALSE(key.GetKeyInfo("Software\\T", &subkeys, &values));
    EXPECT_EQ(subkeys, 0u);
    EXPECT_EQ(values, 0u);
    EXPECT_TRUE(store.KeyExists("Software\\T"));
    EXPECT_FALSE(key.GetKeyInfo("Software\\Missing", nullptr, nullptr));
}

TEST_F(RegistryKeyTest, ConnectReachesOnlyThisMachine) {
    RegistryStore before = key.GetRoot();
    // A failed connect must leave the root as it was; a null machine name means this one.
    EXPECT_FALSE(key.Connect("\\\\faraway-server", PredefinedRoot::CurrentUser));
    EXPECT_EQ(key.GetRoot(), before);
    EXPECT_TRUE(key.Connect(nullptr, PredefinedRoot::LocalMachine));
    EXPECT_EQ(key.GetRoot(), RegistryStore::LocalMachine());
    // SetRoot returns the root it replaces.
    EXPECT_EQ(key.SetRoot(before), RegistryStore::LocalMachine());
}

TEST(RegistryValue, GettersRefuseOtherTypes) {
    RegistryValue v(uint32_t(5));
    std::string s = "keep";
    EXPECT_FALSE(v.GetString(s));
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(v.GetStringPointer(), nullptr);
    RegistryValue text("hello");
    ASSERT_NE(text.GetStringPointer(), nullptr);
    EXPECT_STREQ(text.GetStringPointer(), "hello");
    // The size includes the closing zero: five letters and one.
    EXPECT_EQ(text.GetSize(), 6u);
    uint32_t n = 1;
    EXPECT_FALSE(text.GetDword(n));
    // Allocating drops the old content and leaves three zero bytes; freeing leaves no data at all.
    text.Allocate(3);
    EXPECT_EQ(text.Bytes(), (std::vector<uint8_t>{0, 0, 0}));
    text.Free();
    EXPECT_EQ(text.GetSize(), 0u);
    EXPECT_EQ(text.GetData(), nullptr);
}

}  // namespace
}  // namespace glim::platform
