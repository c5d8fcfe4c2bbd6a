// The editor reaches its window through interfaces the window implements; the few std::function
// members ("onX" hooks) left are set by the window or by the core. A hook nobody sets makes its
// command run and do nothing in the editor, while the scripted host of the tests, which sets it,
// shows it working. This test reads the sources and names every hook of the Qt-free side that
// src/ui never assigns, unless one of the lists below accounts for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// A namespace of its own: the test files of this program are compiled several to a unit.
namespace window_hooks_guard {

namespace fs = std::filesystem;

struct HookSetAt {
    const char* hook;  // Class::onX
    const char* file;  // under src/
    const char* text;  // the assignment found there
};

struct HookReason {
    const char* hook;
    const char* why;
};

// Hooks the Qt-free side sets itself, so the window's editor has them as well as the tests'. None now.
const std::vector<HookSetAt> kSetInsideCore = {};

// Hooks whose name more than one class declares: which assignment of the window sets which. None now.
const std::vector<HookSetAt> kSetByWindowAs = {};

// Hooks the window does without: it does the same by other means, which a window test shows. None now.
const std::vector<HookReason> kWindowDoesNotNeed = {};

// Hooks whose dialogs are not built yet: their commands still do nothing in the window. None now.
const std::vector<std::string> kPending = {};

std::string ReadSource(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text without comments, and with every string and character literal emptied (their braces
// and semicolons must not count).
std::string CodeOnly(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
            out += ' ';
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i++];
            while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
            ++i;
            out += quote;
            out += quote;
        } else {
            out += text[i++];
        }
    }
    return out;
}

struct Hook {
    std::string owner;  // the innermost class or struct around the declaration
    std::string name;
    std::string header;
    std::string Qualified() const { return owner + "::" + name; }
};

// Every `std::function<...> onX` member declared in the header.
void CollectHooks(const std::string& code, const std::string& header, std::vector<Hook>& hooks) {
    std::vector<std::string> scopes;
    std::string pending;
    auto word = [&code](size_t from) {
        size_t end = from;
        while (end < code.size() && IsWordChar(code[end])) ++end;
        return end;
    };
    auto skipSpace = [&code](size_t from) {
        while (from < code.size() && std::isspace(static_cast<unsigned char>(code[from]))) ++from;
        return from;
    };
    constexpr std::string_view kFunction = "std::function<";
    for (size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (IsWordChar(c) && (i == 0 || !IsWordChar(code[i - 1]))) {
            const size_t end = word(i);
            const std::string_view w(code.data() + i, end - i);
            if (w == "class" || w == "struct" || w == "union") {
                const size_t nameAt = skipSpace(end);
                const size_t nameEnd = word(nameAt);
                pending = code.substr(nameAt, nameEnd - nameAt);
                i = nameEnd;
                continue;
            }
            if (w == "std" && code.compare(i, kFunction.size(), kFunction) == 0) {
                size_t k = i + kFunction.size();
                for (int depth = 1; k < code.size() && depth > 0; ++k)
                    depth += code[k] == '<' ? 1 : code[k] == '>' ? -1 : 0;
                const size_t nameAt = skipSpace(k);
                const size_t nameEnd = word(nameAt);
                const std::string name = code.substr(nameAt, nameEnd - nameAt);
                const size_t after = skipSpace(nameEnd);
                bool member = name.size() > 2 && name.compare(0, 2, "on") == 0 &&
                              std::isupper(static_cast<unsigned char>(name[2])) && after < code.size() &&
                              (code[after] == ';' || code[after] == '{' || code[after] == '=');
                // A parameter's default ends at ')' or ',', a member's at ';'.
                if (member && code[after] == '=') member = code.find_first_of(";),", after) == code.find(';', after);
                if (member) {
                    std::string owner;
                    for (auto s = scopes.rbegin(); s != scopes.rend() && owner.empty(); ++s) owner = *s;
                    hooks.push_back({owner, name, header});
                }
                i = nameEnd;
                continue;
            }
            i = end;
            continue;
        }
        if (c == ';' || c == '(') {
            pending.clear();
        } else if (c == '{') {
            scopes.push_back(pending);
            pending.clear();
        } else if (c == '}' && !scopes.empty()) {
            scopes.pop_back();
        }
        ++i;
    }
}

// Whether the code assigns `name` (name = ..., not name == ...).
bool Assigns(const std::string& code, const std::string& name) {
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        if (at > 0 && IsWordChar(code[at - 1])) continue;
        size_t k = at + name.size();
        if (k < code.size() && IsWordChar(code[k])) continue;
        while (k < code.size() && std::isspace(static_cast<unsigned char>(code[k]))) ++k;
        if (k + 1 < code.size() && code[k] == '=' && code[k + 1] != '=') return true;
    }
    return false;
}

class WindowHooksGuard : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path src = fs::path(GLIM_SOURCE_DIR) / "src";
        for (const auto& entry : fs::recursive_directory_iterator(src)) {
            if (!entry.is_regular_file()) continue;
            const fs::path rel = fs::relative(entry.path(), src);
            const std::string relText = rel.generic_string();
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string code = CodeOnly(ReadSource(entry.path()));
            s_Files[relText] = code;
            if (relText.rfind("ui/", 0) == 0)
                s_Window += code + "\n";
            else if (ext == ".h")
                CollectHooks(code, relText, s_Hooks);
        }
    }
    static bool FileHas(const HookSetAt& place) {
        auto it = s_Files.find(place.file);
        return it != s_Files.end() && it->second.find(place.text) != std::string::npos;
    }
    static const Hook* Find(const std::string& qualified) {
        for (const Hook& h : s_Hooks)
            if (h.Qualified() == qualified) return &h;
        return nullptr;
    }

    static inline std::vector<Hook> s_Hooks;
    static inline std::map<std::string, std::string> s_Files;
    static inline std::string s_Window;
};

TEST_F(WindowHooksGuard, EveryHookOfTheEditorIsSetByTheWindowOrAccountedFor) {
    // The reader must see the sources at all: the editor's headers and the window's code.
    ASSERT_TRUE(s_Files.count("editor/controller/main_window_controller.h")) << "src/ was not read";
    ASSERT_NE(s_Window.find("MainWindowController"), std::string::npos) << "src/ui was not read";

    std::map<std::string, int> owners;
    for (const Hook& h : s_Hooks) ++owners[h.name];
    std::set<std::string> accounted;
    for (const HookSetAt& p : kSetInsideCore) accounted.insert(p.hook);
    for (const HookSetAt& p : kSetByWindowAs) accounted.insert(p.hook);
    for (const HookReason& r : kWindowDoesNotNeed) accounted.insert(r.hook);
    const std::set<std::string> pending(std::begin(kPending), std::end(kPending));

    for (const Hook& h : s_Hooks) {
        if (accounted.count(h.Qualified()) || pending.count(h.name)) continue;
        if (owners[h.name] > 1) {
            ADD_FAILURE() << h.Qualified() << " (" << h.header << "): " << owners[h.name]
                          << " classes declare this name; say in kSetByWindowAs which assignment sets this one";
            continue;
        }
        EXPECT_TRUE(Assigns(s_Window, h.name))
            << h.Qualified() << " (" << h.header << ") is never set by the window: its command does nothing there";
    }
}

TEST_F(WindowHooksGuard, TheListsNameHooksThatExistAndAssignmentsThatAreThere) {
    auto check = [](const HookSetAt& place) {
        EXPECT_NE(Find(place.hook), nullptr) << place.hook << " is no longer a hook: drop it from the list";
        EXPECT_TRUE(FileHas(place)) << place.hook << ": \"" << place.text << "\" is not in src/" << place.file;
    };
    for (const HookSetAt& p : kSetInsideCore) check(p);
    for (const HookSetAt& p : kSetByWindowAs) check(p);
    for (const HookReason& r : kWindowDoesNotNeed)
        EXPECT_NE(Find(r.hook), nullptr) << r.hook << " is no longer a hook: drop it from the list";
}

// The reader on the forms declarations take: what it must find, with its class, and what it must not.
TEST(WindowHooksReader, FindsMembersWithTheirClassAndNothingElse) {
    const char* header = R"(
namespace glim::editor {
class Outer : public Base {
public:
    std::function<void()> onPlain;
    std::function<std::optional<std::pair<int, int>>(const std::vector<int>&,
                                                     int)> onLong{};
    struct Inner {
        std::function<bool()> onInner = nullptr;
    };
    std::function<void(int)> onAfterInner;
    // std::function<void()> onInComment;
    const char* text = "{ std::function<void()> onInString; ";
    void Run(std::function<void()> onParameter, std::function<void()> onDefault = nullptr);
    std::function<void()> handler;
};
class Forward;
std::function<void()> onFree;
}
)";
    std::vector<Hook> found;
    CollectHooks(CodeOnly(header), "x.h", found);
    std::vector<std::string> names;
    for (const Hook& h : found) names.push_back(h.Qualified());
    EXPECT_EQ(names, (std::vector<std::string>{"Outer::onPlain", "Outer::onLong", "Inner::onInner",
                                               "Outer::onAfterInner", "::onFree"}));

    // Assignments, not comparisons; whole names only.
    EXPECT_TRUE(Assigns("a.onPlain = [] {};", "onPlain"));
    EXPECT_TRUE(Assigns("a->onPlain=\n f;", "onPlain"));
    EXPECT_FALSE(Assigns("if (onPlain == nullptr) {}", "onPlain"));
    EXPECT_FALSE(Assigns("a.onPlainer = f;", "onPlain"));
    EXPECT_FALSE(Assigns("if (onPlain) onPlain();", "onPlain"));
}

}  // namespace window_hooks_guard
