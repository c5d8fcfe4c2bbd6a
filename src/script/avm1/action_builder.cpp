#include "script/avm1/action_builder.h"

#include "base/memory/large_pages.h"
#include "base/text/codepage.h"
#include "base/text/text_hash.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace glim::swf {

const char* const kErrorJumpTooFar = "code too long: a jump spans more than 32767 bytes";
const char* const kErrorBlockTooLong = "code too long: a block holds more than 65535 bytes";
const char* const kErrorPushTooLong = "string too long: a pushed value holds more than 65535 bytes";
const char* const kErrorPoolTooLarge = "too many strings: the constant pool holds more than 65535 bytes";

// ---------------------------------------------------------------- pool

void ActionConstantPool::Clear() {
    std::fill(std::begin(m_Guesses), std::end(m_Guesses), Guess{});
    m_Strings.clear();
    m_Slots.clear();
    m_bUsed = false;
}

size_t ActionConstantPool::SlotOf(std::string_view text, uint64_t hash) const {
    const auto check = static_cast<uint32_t>(hash >> 32);
    const size_t mask = m_Slots.size() - 1;
    for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_Slots[i];
        if (slot.index == 0) return i;
        if (slot.check == check && slot.length == text.size() &&
            platform::SameShortText(m_Strings[slot.index - 1].data(), text.data(), text.size()))
            return i;
    }
}

void ActionConstantPool::Grow() {
    m_Slots.assign(m_Slots.empty() ? 64 : m_Slots.size() * 2, Slot{});
    for (size_t n = 0; n < m_Strings.size(); ++n) {
        const uint64_t hash = platform::HashShortText(m_Strings[n]);
        m_Slots[SlotOf(m_Strings[n], hash)] = Slot{static_cast<uint32_t>(hash >> 32), static_cast<uint32_t>(n + 1),
                                                   static_cast<uint32_t>(m_Strings[n].size())};
    }
}

int ActionConstantPool::Guessed(const std::string& text) const {
    const Guess& g = GuessFor(text);
    if (g.text != &text || g.index >= m_Strings.size()) return -1;
    const std::string& s = m_Strings[g.index];
    return s.size() == text.size() && platform::SameShortText(s.data(), text.data(), text.size())
               ? static_cast<int>(g.index)
               : -1;
}

int ActionConstantPool::Find(const std::string& text) const {
    if (m_Slots.empty()) return -1;
    if (const int index = Guessed(text); index >= 0) return index;
    const Slot& slot = m_Slots[SlotOf(text, platform::HashShortText(text))];
    if (slot.index == 0) return -1;
    Remember(text, static_cast<int>(slot.index - 1));
    return static_cast<int>(slot.index - 1);
}

int ActionConstantPool::Note(const std::string& text) {
    if (const int index = Guessed(text); index >= 0) {
        m_bUsed = true;  // a repeat
        return index;
    }
    if (m_Strings.size() * 2 >= m_Slots.size()) Grow();
    const uint64_t hash = platform::HashShortText(text);
    Slot& slot = m_Slots[SlotOf(text, hash)];
    if (slot.index != 0) {
        m_bUsed = true;
        Remember(text, static_cast<int>(slot.index - 1));
        return static_cast<int>(slot.index - 1);
    }
    m_Strings.push_back(text);
    slot = Slot{static_cast<uint32_t>(hash >> 32), static_cast<uint32_t>(m_Strings.size()),
                static_cast<uint32_t>(text.size())};
    Remember(text, static_cast<int>(m_Strings.size() - 1));
    return static_cast<int>(m_Strings.size() - 1);
}

// ---------------------------------------------------------------- builder

ActionBuilder::ActionBuilder(int swfVersion) : m_nSwfVersion(swfVersion), m_bUse32BitClipFlags(swfVersion >= 6) {}

void ActionBuilder::Reserve(size_t bytes) {
    if (m_Bytes.capacity() - m_nSize >= bytes) return;
    m_Bytes.resize(m_nSize);
    m_Bytes.reserve(m_nSize + bytes);
    // The room is asked for about the size of the code to come, which fills it.
    platform::AdviseLargePages(m_Bytes.data() + m_nSize, m_Bytes.capacity() - m_nSize, platform::kLargePageSize);
}

void ActionBuilder::Grow(size_t n) {
    // The vector takes a little more of its room at a time (its new bytes are cleared, and the
    // pages they lie on touched, just before the code fills them), and doubles when it has none.
    constexpr size_t kStep = 64 * 1024;
    const size_t need = m_nSize + n;
    if (need > m_Bytes.capacity()) {
        m_Bytes.resize(m_nSize);  // only the bytes written move
        m_Bytes.reserve(std::max(need, 2 * m_Bytes.capacity()));
    }
    m_Bytes.resize(std::min(m_Bytes.capacity(), need + kStep));
}

void ActionBuilder::Truncate(size_t size) {
    if (size < m_nSize) m_nSize = size;
}

void ActionBuilder::Fail(const std::string& text) {
    if (!m_bFailed) {
        m_bFailed = true;
        m_Error = text;
    }
}

void ActionBuilder::ClearFailure() {
    m_bFailed = false;
    m_Error.clear();
}

std::string ActionBuilder::EncodeText(std::string_view text) const {
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    // Plain ASCII reads the same in every encoding, and it is most of what scripts hold.
    bool ascii = true;
    for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(text);
    // Text that is not UTF-8 came from an old Windows-1252 source.
    const std::string utf8 = platform::DecodeDocumentBytes(text);
    if (m_nSwfVersion > 5) return utf8;
    // SWF 5 players read single-byte text in the Windows code page, as the writer's strings are.
    return platform::FromUtf8Lossy(utf8, platform::CP_1252);
}

size_t ActionBuilder::StringLength(std::string_view text) const {
    if (m_nSwfVersion > 5) {
        size_t nul = text.find('\0');
        return nul == std::string_view::npos ? text.size() : nul;
    }
    return EncodeText(text).size();
}

void ActionBuilder::WriteText(std::string_view text) {
    // Plain ASCII without a NUL is written as it is: most of what scripts hold.
    bool plain = true;
    for (char c : text) plain = plain && static_cast<unsigned char>(c) - 1u < 0x7Fu;
    if (!plain) {
        const std::string bytes = EncodeText(text);
        if (!bytes.empty()) std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        return;
    }
    if (!text.empty()) std::memcpy(Room(text.size()), text.data(), text.size());
}

void ActionBuilder::WriteString(std::string_view text, bool terminator) {
    WriteText(text);
    if (terminator) WriteU8(0);
}

void ActionBuilder::PatchU16(size_t pos, int64_t value) {
    if (value < 0 || value > 0xFFFF) {
        Fail(kErrorBlockTooLong);
        return;
    }
    if (pos + 2 > m_nSize) return;
    m_Bytes[pos] = static_cast<uint8_t>(value);
    m_Bytes[pos + 1] = static_cast<uint8_t>(value >> 8);
}

void ActionBuilder::PatchS16(size_t pos, int64_t value) {
    if (value < -32768 || value > 32767) {
        Fail(kErrorJumpTooFar);
        return;
    }
    if (pos + 2 > m_nSize) return;
    uint16_t v = static_cast<uint16_t>(static_cast<int16_t>(value));
    m_Bytes[pos] = static_cast<uint8_t>(v);
    m_Bytes[pos + 1] = static_cast<uint8_t>(v >> 8);
}

void ActionBuilder::PatchU32(size_t pos, uint32_t value) {
    if (pos + 4 > m_nSize) return;
    for (int i = 0; i < 4; ++i) m_Bytes[pos + i] = static_cast<uint8_t>(value >> (8 * i));
}

size_t ActionBuilder::BeginRecord(uint8_t code) {
    WriteU8(code);
    size_t field = Position();
    WriteU16(0);
    return field;
}

void ActionBuilder::EndRecord(size_t lengthField) {
    PatchU16(lengthField, static_cast<int64_t>(Position() - lengthField - 2));
}

// ---------------------------------------------------------------- pushes

void ActionBuilder::PushLiteral(const std::string& text) {
    // The text goes after room for the header, which is written once its length is known.
    const size_t start = m_nSize;
    Room(4);
    WriteText(text);
    WriteU8(0);
    const size_t end = m_nSize;
    m_nSize = start;
    PushHeader(end - start - 3, kPushString);
    m_nSize = end;
}

void ActionBuilder::PushString(const std::string& text) {
    if (m_PoolMode == PoolMode::Collect) {
        // The collecting pass only gathers strings; its bytes are thrown away.
        m_Pool.Note(text);
        return;
    }
    if (m_PoolMode == PoolMode::Gather || (m_PoolMode == PoolMode::Use && m_Pool.IsUsed())) {
        // A text first met here takes the next index, as the collecting pass would have given it.
        const int index = m_PoolMode == PoolMode::Gather ? m_Pool.Note(text) : m_Pool.Find(text);
        if (index >= 0 && index <= 255) {
            uint8_t* p = Room(5);
            p[0] = kActionPush;
            p[1] = 2;  // the body: the type and the index
            p[2] = 0;
            p[3] = kPushConstant8;
            p[4] = static_cast<uint8_t>(index);
            return;
        }
    }
    PushLiteral(text);
}

void ActionBuilder::PushInteger(int32_t value) {
    // The most common push: the record in one piece.
    uint8_t* p = Room(8);
    p[0] = kActionPush;
    p[1] = 5;  // the body: the type and the value
    p[2] = 0;
    p[3] = kPushInteger;
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) p[4 + i] = static_cast<uint8_t>(v >> (8 * i));
}

void ActionBuilder::PushBoolean(int value) {
    PushHeader(2, kPushBoolean);
    WriteU8((value & 0xFF) != 0 ? 1 : 0);
}

void ActionBuilder::PushDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PushHeader(9, kPushDouble);
    // The SWF double stores its high 32-bit half first, each half little-endian.
    WriteU32(static_cast<uint32_t>(bits >> 32));
    WriteU32(static_cast<uint32_t>(bits));
}

void ActionBuilder::PushNumberZero() { PushDouble(0.0); }

void ActionBuilder::PushFloatHi(int high) {
    PushHeader(5, kPushFloat);
    WriteU16(0);
    WriteU16(static_cast<uint32_t>(high));
}

void ActionBuilder::PushFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PushHeader(5, kPushFloat);
    WriteU32(bits);
}

void ActionBuilder::PushNull() { PushHeader(1, kPushNull); }

void ActionBuilder::PushUndefined() { PushHeader(1, kPushUndefined); }

void ActionBuilder::PushRegister(uint8_t reg) {
    PushHeader(2, kPushRegister);
    WriteU8(reg);
}

// ---------------------------------------------------------------- fixed records

void ActionBuilder::StoreRegister(uint8_t reg) {
    WriteU8(kActionStoreRegister);
    WriteU16(1);
    WriteU8(reg);
}

void ActionBuilder::SetTarget(const std::string& target) {
    size_t field = BeginRecord(kActionSetTarget);
    WriteString(target);
    EndRecord(field);
}

void ActionBuilder::GetUrl(const std::string& url, const std::string& target) {
    size_t field = BeginRecord(kActionGetUrl);
    WriteString(url);
    WriteString(target);
    EndRecord(field);
}

void ActionBuilder::GetUrl2(uint8_t flags) {
    WriteU8(kActionGetUrl2);
    WriteU16(1);
    WriteU8(flags);
}

void ActionBuilder::GotoFrame(uint16_t frame) {
    WriteU8(kActionGotoFrame);
    WriteU16(2);
    WriteU16(frame);
}

void ActionBuilder::GotoFrame2(bool play) {
    WriteU8(kActionGotoFrame2);
    WriteU16(1);
    WriteU8(play ? 1 : 0);
}

void ActionBuilder::WriteConstantPool() {
    if (!m_Pool.IsUsed()) return;
    const auto& strings = m_Pool.Strings();
    size_t body = 2;
    for (const auto& s : strings) body += StringLength(s) + 1;
    if (body > 0xFFFF || strings.size() > 0xFFFF) {
        Fail(kErrorPoolTooLarge);
        return;
    }
    WriteU8(kActionConstantPool);
    WriteU16(static_cast<uint32_t>(body));
    WriteU16(static_cast<uint32_t>(strings.size()));
    for (const auto& s : strings) WriteString(s);
}

void ActionBuilder::InsertConstantPool(size_t at) {
    const size_t codeEnd = m_nSize;
    WriteConstantPool();
    if (m_bFailed || at >= codeEnd) return;
    // The pool is small and the code may be megabytes: the code moves up in one block, and the
    // pool is copied in front of it.
    const std::vector<uint8_t> pool(m_Bytes.begin() + static_cast<std::ptrdiff_t>(codeEnd),
                                    m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_nSize));
    uint8_t* bytes = m_Bytes.data();
    std::memmove(bytes + at + pool.size(), bytes + at, codeEnd - at);
    std::memcpy(bytes + at, pool.data(), pool.size());
}

// ---------------------------------------------------------------- branches

size_t ActionBuilder::BranchForward(uint8_t code) {
    WriteU8(code);
    WriteU16(2);
    size_t field = Position();
    WriteU16(0);
    return field;
}

void ActionBuilder::PatchBranch(size_t field, size_t target) {
    PatchS16(field, static_cast<int64_t>(target) - static_cast<int64_t>(field + 2));
}

void ActionBuilder::BranchTo(uint8_t code, size_t target) {
    size_t field = BranchForward(code);
    PatchBranch(field, target);
}

}  // namespace glim::swf
