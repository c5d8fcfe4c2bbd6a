/*
 * Keeps a registry-like tree of keys and typed values in one text file. A public call normalises
 * its key path and passes a small function to ReadOp or WriteOp. These take the process mutex and
 * then the file lock, load the whole file into a Tree and run the function on it; WriteOp then
 * replaces the file if the function succeeded. No tree is kept between calls, so each one sees
 * what other processes have written. The typed reads and writes are built on Read and Write and
 * add the encoding and the type check.
 */
#include "base/settings/registry.h"

#include "base/files/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstring>
#include <mutex>

namespace glim::platform {

namespace fs = std::filesystem;

namespace {

// A file whose first line differs from this is treated as corrupt, so changing the text makes
// existing stores unreadable.
const char kHeader[] = "glimmerstride registry 1";

// Not recursive: a function passed to ReadOp or WriteOp must not call a RegistryStore operation,
// or the thread would wait for itself.
std::mutex g_storeMutex;  // one store operation at a time in this process

// Folds ASCII letters without regard to the locale; other bytes have to match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// "\\Software\\\\Brantelle\\" -> "Software\\Brantelle"
std::string NormalizeKey(std::string_view key) {
    std::string out;
    size_t i = 0;
    while (i < key.size()) {
        size_t j = key.find('\\', i);
        if (j == std::string_view::npos) j = key.size();
        // Leading, trailing and doubled backslashes give empty pieces, which are dropped. A path
        // made of nothing else becomes empty and means the root.
        if (j > i) {
            if (!out.empty()) out += '\\';
            out.append(key.substr(i, j - i));
        }
        i = j + 1;
    }
    return out;
}

// "A\\B\\C" gives "A\\B"; a key of one part gives the empty path, the root.
std::string ParentKey(const std::string& key) {
    size_t slash = key.rfind('\\');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

// True when `key` lies below `ancestor` (at any depth).
bool IsBelow(std::string_view key, std::string_view ancestor) {
    if (ancestor.empty()) return !key.empty();
    // The test for the backslash keeps "Software\\Foobar" from counting as below "Software\\Foo".
    return key.size() > ancestor.size() && key[ancestor.size()] == '\\' &&
           EqualNoCase(key.substr(0, ancestor.size()), ancestor);
}

struct Value {
    std::string name;
    RegData data;
};

struct Key {
    std::string path;  // normalized, as first written
    std::vector<Value> values;
};

// Keys lie in one flat list, and their nesting exists only in their paths. Adding a key can move
// the others in memory, so a Key pointer or reference must not be used after a later Create of a
// new key.
struct Tree {
    std::vector<Key> keys;  // every key but the root, parents before children

    // The root has the empty path and is always present, so it is not listed in keys.
    Key root;

    Key* Find(std::string_view path) {
        if (path.empty()) return &root;
        for (Key& k : keys)
            if (EqualNoCase(k.path, path)) return &k;
        return nullptr;
    }
    // The const_cast is there to share one search; the other Find changes nothing itself.
    const Key* Find(std::string_view path) const { return const_cast<Tree*>(this)->Find(path); }

    // Returns the existing key when the path matches in any letter case, which keeps the first
    // spelling.
    Key& Create(const std::string& path) {
        if (Key* k = Find(path)) return *k;
        std::string parent = ParentKey(path);
        // Recursing before the push puts parents ahead of their children. The returned reference
        // is not kept, since the push below may move the keys.
        if (!parent.empty()) Create(parent);
        keys.push_back(Key{path, {}});
        return keys.back();
    }

    static Value* FindValue(Key& key, std::string_view name) {
        for (Value& v : key.values)
            if (EqualNoCase(v.name, name)) return &v;
        return nullptr;
    }
};

// Bytes outside printable ASCII, the backslash and the tab become \xHH, so
// every line of the file is one record whatever the names and data hold.
std::string Escape(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    // The byte has to be unsigned: as a negative char, c >> 4 would index outside kHex. Byte 0xE9
    // gives 14 and 9 and is written as \xE9.
    for (unsigned char c : bytes) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes Escape, and returns false for a backslash that starts neither a doubled backslash nor \x
// with two hex digits. out may then hold part of the text.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        if (i + 3 < text.size() && text[i + 1] == 'x') {
            int hi = HexDigit(text[i + 2]), lo = HexDigit(text[i + 3]);
            if (hi < 0 || lo < 0) return false;
            // For \x41 this is 4 * 16 + 1 = 65, the letter A.
            out += char(hi * 16 + lo);
            // Skips three characters; the loop's own step skips the fourth.
            i += 3;
            continue;
        }
        return false;
    }
    return true;
}

// Gives at least one part and keeps empty ones, so a value without data still has its five fields.
// The parts point into line and are valid as long as its text is.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    for (;;) {
        size_t j = line.find('\t', i);
        if (j == std::string_view::npos) {
            parts.push_back(line.substr(i));
            return parts;
        }
        parts.push_back(line.substr(i, j - i));
        i = j + 1;
    }
}

// Accepts a header line, then K lines (a key) and V lines (path, name, type, data). Any other line
// fails the whole file, and the tree may by then be partly filled.
bool ParseTree(std::string_view text, Tree& tree) {
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (first) {
            if (line != kHeader) return false;
            first = false;
            continue;
        }
        if (line.empty()) continue;
        std::vector<std::string_view> parts = SplitTabs(line);
        std::string path;
        if (parts[0] == "K" && parts.size() == 2) {
            if (!Unescape(parts[1], path)) return false;
            path = NormalizeKey(path);
            // The root is never written as a K line, so an empty path here is an error.
            if (path.empty()) return false;
            tree.Create(path);
        } else if (parts[0] == "V" && parts.size() == 5) {
            std::string name, data;
            if (!Unescape(parts[1], path) || !Unescape(parts[2], name) || !Unescape(parts[4], data)) return false;
            uint32_t type = 0;
            // Nine digits reach at most 999999999, which fits in 32 bits, so the sum below cannot
            // overflow.
            if (parts[3].empty() || parts[3].size() > 9) return false;
            for (char c : parts[3]) {
                if (c < '0' || c > '9') return false;
                type = type * 10 + uint32_t(c - '0');
            }
            // Create also makes a key that had no K line before its values.
            Key& key = path.empty() ? tree.root : tree.Create(NormalizeKey(path));
            // Names are compared without letter case, so "Size" and "size" under one key make the
            // file corrupt.
            if (Tree::FindValue(key, name)) return false;
            key.values.push_back(Value{name, RegData{type, std::vector<uint8_t>(data.begin(), data.end())}});
        } else {
            return false;
        }
    }
    return !first;  // an empty file lacks the header
}

std::string SerializeTree(const Tree& tree) {
    std::string out = kHeader;
    out += '\n';
    auto writeValues = [&out](const Key& key) {
        for (const Value& v : key.values) {
            out += "V\t" + Escape(key.path) + '\t' + Escape(v.name) + '\t' + std::to_string(v.data.type) + '\t';
            out += Escape(std::string_view(reinterpret_cast<const char*>(v.data.bytes.data()), v.data.bytes.size()));
            out += '\n';
        }
    };
    // The root's values come first, with an empty path field. The K line written for each other
    // key is what preserves a key that has no values.
    writeValues(tree.root);
    for (const Key& key : tree.keys) {
        out += "K\t" + Escape(key.path) + '\n';
        writeValues(key);
    }
    return out;
}

// A lock on "<store>.lock" shared by every process using the store.
class FileLock {
public:
    // Readers share the lock and a writer has it alone. It sits on a separate file, which stays in
    // place while the store itself is replaced.
    FileLock(const fs::path& store, bool exclusive) {
        fs::path lockPath = store;
        lockPath += ".lock";
        // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and
        // with it the lock.
        m_fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0 && !exclusive) return;  // a read of a store in a read-only folder goes unlocked
        if (m_fd >= 0) {
            // A signal can interrupt the wait for the lock, in which case it is tried again.
            while (::flock(m_fd, exclusive ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) {
            }
        }
    }
    ~FileLock() {
        if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
    }
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Missing is the normal state before the first write; Corrupt means a file is there but could not
// be read or parsed.
enum class LoadResult { Missing, Loaded, Corrupt };

LoadResult LoadTree(const fs::path& file, Tree& tree) {
    std::string text;
    std::error_code ec;
    if (!ReadWholeFile(file, text, ec, size_t(64) << 20)) {
        // Tells a store not yet written from one that exists but could not be read.
        return fs::exists(file, ec) ? LoadResult::Corrupt : LoadResult::Missing;
    }
    if (!ParseTree(text, tree)) {
        // Drops the keys parsed before the bad line, so callers get an empty tree and not half of
        // one.
        tree = Tree();
        return LoadResult::Corrupt;
    }
    return LoadResult::Loaded;
}

// A missing or corrupt file gives fn an empty tree, so a lookup ends as not found; the corrupt
// flag tells the two cases apart.
template <class Fn>
RegStatus ReadOp(const fs::path& file, bool& corrupt, Fn fn) {
    std::lock_guard<std::mutex> guard(g_storeMutex);
    FileLock lock(file, false);
    Tree tree;
    corrupt = LoadTree(file, tree) == LoadResult::Corrupt;
    return fn(static_cast<const Tree&>(tree));
}

template <class Fn>
RegStatus WriteOp(const fs::path& file, bool& corrupt, Fn fn) {
    std::lock_guard<std::mutex> guard(g_storeMutex);
    std::error_code ec;
    // The folder comes first, because the lock file is created in it.
    if (file.has_parent_path()) EnsureFolder(file.parent_path(), ec);
    // The lock is held from before the load until after the replacement, so a write by another
    // process using this lock cannot fall in between and be lost.
    FileLock lock(file, true);
    if (!lock.Held()) return RegStatus::IoError;
    Tree tree;
    LoadResult loaded = LoadTree(file, tree);
    corrupt = loaded == LoadResult::Corrupt;
    RegStatus status = fn(tree);
    // When fn fails, for example on deleting a value that does not exist, the file is left
    // untouched.
    if (status != RegStatus::Ok) return status;
    if (corrupt) {
        // Keep the unreadable file for inspection instead of losing it silently.
        fs::path keep = file;
        keep += ".corrupt";
        // The copy has to be made before the replacement below. The new store starts from an empty
        // tree and holds just this change; an earlier ".corrupt" copy is overwritten.
        fs::copy_file(file, keep, fs::copy_options::overwrite_existing, ec);
    }
    if (!ReplaceFileAtomically(file, SerializeTree(tree), ec)) return RegStatus::IoError;
    return RegStatus::Ok;
}

bool IsStringType(uint32_t t) { return t == REG_SZ || t == REG_EXPAND_SZ || t == REG_LINK; }
bool IsDwordType(uint32_t t) { return t == REG_DWORD || t == REG_DWORD_BIG_ENDIAN; }
bool IsBinaryType(uint32_t t) { return t == REG_BINARY || t == REG_RESOURCE_LIST || t == REG_FULL_RESOURCE_DESCRIPTOR; }

}  // namespace

// The closing zero is part of the stored data, so an empty text takes one byte.
std::vector<uint8_t> EncodeRegString(std::string_view text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

std::string DecodeRegString(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        // Stops at the first zero and also accepts data without one: the bytes a, b, 0, c give
        // "ab".
        if (b == 0) break;
        out += char(b);
    }
    return out;
}

std::vector<uint8_t> EncodeRegMultiString(const std::vector<std::string>& list) {
    std::vector<uint8_t> bytes;
    for (const std::string& s : list) {
        // A zero byte inside a string would end it early; keep the part before it.
        std::string_view part(s.c_str());
        bytes.insert(bytes.end(), part.begin(), part.end());
        bytes.push_back(0);
    }
    // An extra zero closes the list: "ab" and "c" become a, b, 0, c, 0, 0. An empty list is stored
    // as two zeros.
    bytes.push_back(0);
    if (list.empty()) bytes.push_back(0);
    return bytes;
}

std::vector<std::string> DecodeRegMultiString(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> list;
    std::string current;
    for (uint8_t b : bytes) {
        if (b != 0) {
            current += char(b);
            continue;
        }
        // An empty string marks the end of the list, and bytes after it are ignored.
        if (current.empty()) return list;
        list.push_back(std::move(current));
        // A moved-from string has no guaranteed content, so it is emptied before the next one is
        // collected.
        current.clear();
    }
    if (!current.empty()) list.push_back(std::move(current));  // unterminated last string
    return list;
}

RegistryStore::RegistryStore(fs::path file) : m_file(std::move(file)) {}

RegistryStore RegistryStore::CurrentUser() { return RegistryStore(ConfigFolder() / "registry.txt"); }

RegistryStore RegistryStore::LocalMachine() { return RegistryStore(ConfigFolder() / "registry-machine.txt"); }

// Returns the value whatever its type; the typed reads check that. out is assigned on Ok alone.
RegStatus RegistryStore::Read(std::string_view key, std::string_view name, RegData& out) const {
    std::string path = NormalizeKey(key);
    return ReadOp(m_file, m_lastCorrupt, [&](const Tree& tree) {
        const Key* k = tree.Find(path);
        if (!k) return RegStatus::KeyNotFound;
        // FindValue takes a Key that may be changed, but it only searches, so the const tree stays
        // as it is.
        const Value* v = Tree::FindValue(const_cast<Key&>(*k), name);
        if (!v) return RegStatus::ValueNotFound;
        out = v->data;
        return RegStatus::Ok;
    });
}

// Creates the key and its parents when needed. An existing value gets both the new type and the
// new bytes, but keeps the spelling of its name.
RegStatus RegistryStore::Write(std::string_view key, std::string_view name, const RegData& data) {
    std::string path = NormalizeKey(key);
    return WriteOp(m_file, m_lastCorrupt, [&](Tree& tree) {
        Key& k = tree.Create(path);
        if (Value* v = Tree::FindValue(k, name))
            v->data = data;
        else
            k.values.push_back(Value{std::string(name), data});
        return RegStatus::Ok;
    });
}

RegStatus RegistryStore::ReadString(std::string_view key, std::string_view name, std::string& out) const {
    RegData data;
    RegStatus status = Read(key, name, data);
    if (status != RegStatus::Ok) return status;
    if (!IsStringType(data.type)) return RegStatus::WrongType;
    out = DecodeRegString(data.bytes);
    return RegStatus::Ok;
}

RegStatus RegistryStore::ReadDword(std::string_view key, std::string_view name, uint32_t& out) const {
    RegData data;
    RegStatus status = Read(key, name, data);
    if (status != RegStatus::Ok) return status;
    // The size is checked along with the type because the copy below reads exactly four bytes.
    if (!IsDwordType(data.type) || data.bytes.size() != 4) return RegStatus::WrongType;
    std::memcpy(&out, data.bytes.data(), 4);
    return RegStatus::Ok;
}

RegStatus RegistryStore::ReadBinary(std::string_view key, std::string_view name, std::vector<uint8_t>& out) const {
    RegData data;
    RegStatus status = Read(key, name, data);
    if (status != RegStatus::Ok) return status;
    if (!IsBinaryType(data.type)) return RegStatus::WrongType;
    out = std::move(data.bytes);
    return RegStatus::Ok;
}

RegStatus RegistryStore::ReadMultiString(std::string_view key, std::string_view name,
                                         std::vector<std::string>& out) const {
    RegData data;
    RegStatus status = Read(key, name, data);
    if (status != RegStatus::Ok) return status;
    if (data.type != REG_MULTI_SZ) return RegStatus::WrongType;
    out = DecodeRegMultiString(data.bytes);
    return RegStatus::Ok;
}

RegStatus RegistryStore::WriteString(std::string_view key, std::string_view name, std::string_view text) {
    return Write(key, name, RegData{REG_SZ, EncodeRegString(text)});
}

RegStatus RegistryStore::WriteDword(std::string_view key, std::string_view name, uint32_t value) {
    std::vector<uint8_t> bytes(4);
    // The number is stored in the machine's own byte order, which ReadDword's copy reverses; 16 is
    // 10 00 00 00 on a little-endian machine.
    std::memcpy(bytes.data(), &value, 4);
    return Write(key, name, RegData{REG_DWORD, std::move(bytes)});
}

RegStatus RegistryStore::WriteBinary(std::string_view key, std::string_view name, const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    // A null pointer stores an empty value, whatever size says.
    return Write(key, name, RegData{REG_BINARY, std::vector<uint8_t>(p, p + (p ? size : 0))});
}

RegStatus RegistryStore::WriteMultiString(std::string_view key, std::string_view name,
                                          const std::vector<std::string>& list) {
    return Write(key, name, RegData{REG_MULTI_SZ, EncodeRegMultiString(list)});
}

bool RegistryStore::KeyExists(std::string_view key) const {
    std::string path = NormalizeKey(key);
    return ReadOp(m_file, m_lastCorrupt, [&](const Tree& tree) {
               // The empty path finds the root, so it is reported as existing even with no store
               // file.
               return tree.Find(path) ? RegStatus::Ok : RegStatus::KeyNotFound;
           }) == RegStatus::Ok;
}

// Creating a key that is already there changes nothing in the tree and still returns Ok.
RegStatus RegistryStore::CreateKey(std::string_view key) {
    std::string path = NormalizeKey(key);
    return WriteOp(m_file, m_lastCorrupt, [&](Tree& tree) {
        tree.Create(path);
        return RegStatus::Ok;
    });
}

RegStatus RegistryStore::DeleteValue(std::string_view key, std::string_view name) {
    std::string path = NormalizeKey(key);
    return WriteOp(m_file, m_lastCorrupt, [&](Tree& tree) {
        Key* k = tree.Find(path);
        // A missing key and a missing value are reported apart, and neither causes a write.
        if (!k) return RegStatus::KeyNotFound;
        for (auto it = k->values.begin(); it != k->values.end(); ++it) {
            if (EqualNoCase(it->name, name)) {
                k->values.erase(it);
                return RegStatus::Ok;
            }
        }
        return RegStatus::ValueNotFound;
    });
}

RegStatus RegistryStore::DeleteKey(std::string_view key) {
    std::string path = NormalizeKey(key);
    // The root cannot be removed, since Tree holds it outside its list.
    if (path.empty()) return RegStatus::InvalidName;
    return WriteOp(m_file, m_lastCorrupt, [&](Tree& tree) {
        if (!tree.Find(path)) return RegStatus::KeyNotFound;
        // Takes the key and its whole subtree together, so no key is left without its parent.
        std::erase_if(tree.keys, [&](const Key& k) { return EqualNoCase(k.path, path) || IsBelow(k.path, path); });
        return RegStatus::Ok;
    });
}

RegStatus RegistryStore::ListSubkeys(std::string_view key, std::vector<std::string>& out) const {
    std::string path = NormalizeKey(key);
    return ReadOp(m_file, m_lastCorrupt, [&](const Tree& tree) {
        if (!tree.Find(path)) return RegStatus::KeyNotFound;
        // Cleared once the key is known to exist, so a failed call leaves the caller's list alone.
        out.clear();
        for (const Key& k : tree.keys) {
            if (!IsBelow(k.path, path)) continue;
            // Cuts off the key and its backslash. For "Software", the path "Software\\Brantelle"
            // leaves "Brantelle", a direct child, while a deeper path still holds a backslash and
            // is skipped. The root has no prefix to cut.
            std::string_view rest = std::string_view(k.path).substr(path.empty() ? 0 : path.size() + 1);
            if (rest.find('\\') == std::string_view::npos) out.emplace_back(rest);
        }
        return RegStatus::Ok;
    });
}

RegStatus RegistryStore::ListValues(std::string_view key, std::vector<std::string>& out) const {
    std::string path = NormalizeKey(key);
    return ReadOp(m_file, m_lastCorrupt, [&](const Tree& tree) {
        const Key* k = tree.Find(path);
        if (!k) return RegStatus::KeyNotFound;
        out.clear();
        // Names come in stored order, which is the order in which they were first written, not
        // sorted.
        for (const Value& v : k->values) out.push_back(v.name);
        return RegStatus::Ok;
    });
}

const char* RegStatusText(RegStatus status) {
    switch (status) {
        case RegStatus::Ok:
            return "ok";
        case RegStatus::KeyNotFound:
            return "key not found";
        case RegStatus::ValueNotFound:
            return "value not found";
        case RegStatus::WrongType:
            return "value of another type";
        case RegStatus::InvalidName:
            return "invalid key name";
        case RegStatus::IoError:
            return "store could not be written";
    }
    // Reached by a number cast to RegStatus that matches none of the cases.
    return "unknown";
}

}  // namespace glim::platform
