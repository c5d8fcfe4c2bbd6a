#pragma once
// Byte-level writer of SWF action records (the body of DoAction, DoInitAction,
// button condition and clip action records). The SWF writer wraps the bytes in
// its tags; this class knows nothing of tags.
//
// Strings are UTF-8. From SWF 6 on they are written as UTF-8; for SWF 5 they
// are written as single bytes (code points above 0xFF become '?'). A string is
// written up to its first NUL, since the format cannot hold one inside.
//
// Records whose fields cannot hold a value (a jump further than a signed
// 16-bit offset, a block or push longer than 65,535 bytes, a constant pool too
// large for its record) do not throw: the first such failure is remembered
// (Failed, ErrorText) and the caller treats the output as unusable.

#include "script/avm1/action_codes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glim::swf {

// Texts of the failures the builder reports.
extern const char* const kErrorJumpTooFar;
extern const char* const kErrorBlockTooLong;
extern const char* const kErrorPushTooLong;
extern const char* const kErrorPoolTooLarge;

// The strings of one script's ActionConstantPool in order of first use, and
// the flag that the pool is worth writing (some string was pushed twice).
class ActionConstantPool {
public:
    void Clear();
    // Index of the text (exact comparison), or -1.
    int Find(const std::string& text) const;
    // Collecting pass: appends a new text, or marks the pool used for a repeat; the text's index.
    int Note(const std::string& text);
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }
    const std::vector<std::string>& Strings() const { return m_Strings; }

private:
    // The slot of the text: its string's place counted from 1, or the empty slot where it goes.
    size_t SlotOf(std::string_view text, uint64_t hash) const;
    void Grow();
    // The code generator pushes the same few names again and again, each the same string object
    // of its parse's name table: the index last found for a string object, by its address, is
    // tried first. The text is compared all the same (an address may have come to hold another
    // name), so a wrong guess only costs the table's look-up.
    struct Guess {
        const std::string* text = nullptr;
        uint32_t index = 0;
    };
    static constexpr size_t kGuesses = 256;
    Guess& GuessFor(const std::string& text) const {
        return m_Guesses[(reinterpret_cast<uintptr_t>(&text) / sizeof(std::string)) & (kGuesses - 1)];
    }
    // The index of the text when its guess holds, or -1.
    int Guessed(const std::string& text) const;
    void Remember(const std::string& text, int index) const {
        GuessFor(text) = Guess{&text, static_cast<uint32_t>(index)};
    }
    mutable Guess m_Guesses[kGuesses];

    std::vector<std::string> m_Strings;
    // Open addressing, at most half full; each slot holds the upper half of its string's hash, the
    // string's place counted from 1 (0: an empty slot) and its length.
    struct Slot {
        uint32_t check = 0;
        uint32_t index = 0;
        uint32_t length = 0;
    };
    std::vector<Slot> m_Slots;
    bool m_bUsed = false;
};

class ActionBuilder {
public:
    // How string pushes treat the constant pool.
    enum class PoolMode {
        None,     // always the literal form
        Collect,  // record the string in the pool and write nothing for it (a scratch pass)
        Use,      // constant-8 form for pooled strings at index 0..255 when the pool is used
        // Collect and Use in one pass, as if the pool will be used: the pool is then inserted
        // before the code (InsertConstantPool). Only right when the pool turns out used.
        Gather,
    };

    explicit ActionBuilder(int swfVersion = 6);

    int SwfVersion() const { return m_nSwfVersion; }
    // Settings the SWF writer gives the compiler.
    bool DirectActions() const { return m_bDirectActions; }  // one pass, no constant pool
    void SetDirectActions(bool on) { m_bDirectActions = on; }
    bool InitClipMode() const { return m_bInitClipMode; }  // writing a DoInitAction body
    void SetInitClipMode(bool on) { m_bInitClipMode = on; }
    bool Use32BitClipFlags() const { return m_bUse32BitClipFlags; }  // SWF 6+: UI32 clip event flags
    void SetUse32BitClipFlags(bool on) { m_bUse32BitClipFlags = on; }

    ActionConstantPool& Pool() { return m_Pool; }
    const ActionConstantPool& Pool() const { return m_Pool; }
    PoolMode GetPoolMode() const { return m_PoolMode; }
    void SetPoolMode(PoolMode mode) { m_PoolMode = mode; }

    // Output.
    const std::vector<uint8_t>& Bytes() const {
        if (m_Bytes.size() != m_nSize) m_Bytes.resize(m_nSize);
        return m_Bytes;
    }
    size_t Position() const { return m_nSize; }
    void Truncate(size_t size);
    // Room for that many more bytes; a large room asks for large pages (see AdviseLargePages).
    void Reserve(size_t bytes);

    // Failure state (see the top of this file).
    bool Failed() const { return m_bFailed; }
    const std::string& ErrorText() const { return m_Error; }
    void Fail(const std::string& text);
    void ClearFailure();

    // Raw little-endian writes.
    void WriteU8(uint32_t v) { *Room(1) = static_cast<uint8_t>(v); }
    void WriteU16(uint32_t v) {
        uint8_t* p = Room(2);
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
    void WriteU32(uint32_t v) {
        uint8_t* p = Room(4);
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void WriteString(std::string_view text, bool terminator = true);
    // Bytes WriteString writes for the text, without the terminator.
    size_t StringLength(std::string_view text) const;
    // The bytes of the text as they are written (encoding and NUL cut applied).
    std::string EncodeText(std::string_view text) const;

    // Overwrites earlier bytes; a value out of range fails the output.
    void PatchU16(size_t pos, int64_t value);
    void PatchS16(size_t pos, int64_t value);
    void PatchU32(size_t pos, uint32_t value);

    // A record without body (codes below 0x80).
    void Action(uint8_t code) { WriteU8(code); }
    // A record with body: code and a placeholder length; returns the position
    // of the length field. EndRecord patches it with the body written since.
    size_t BeginRecord(uint8_t code);
    void EndRecord(size_t lengthField);

    // One ActionPush record per value.
    void PushLiteral(const std::string& text);  // never pooled
    void PushString(const std::string& text);   // pooled when possible
    void PushInteger(int32_t value);
    void PushBoolean(int value);  // low byte counts
    void PushDouble(double value);
    void PushNumberZero();       // the double 0
    void PushFloatHi(int high);  // float whose low 16 bits are zero
    void PushFloat(float value);
    void PushNull();
    void PushUndefined();
    void PushRegister(uint8_t reg);

    // Fixed records.
    void StoreRegister(uint8_t reg);
    void SetTarget(const std::string& target);
    void GetUrl(const std::string& url, const std::string& target);
    void GetUrl2(uint8_t flags);
    void GotoFrame(uint16_t frame);
    void GotoFrame2(bool play);
    // ActionConstantPool of the pool; nothing when the pool is not used.
    void WriteConstantPool();
    // The pool's ActionConstantPool written at `at`, before the code written since.
    void InsertConstantPool(size_t at);

    // Branches. Jump/If with a placeholder offset; returns the offset field.
    size_t BranchForward(uint8_t code);
    // Makes the branch whose offset field is at field land on target.
    void PatchBranch(size_t field, size_t target);
    // A branch to an already written position.
    void BranchTo(uint8_t code, size_t target);

private:
    void PushHeader(size_t bodyLength, uint8_t type) {
        if (bodyLength > 0xFFFF) {
            Fail(kErrorPushTooLong);
            bodyLength = 0xFFFF;
        }
        uint8_t* p = Room(4);
        p[0] = kActionPush;
        p[1] = static_cast<uint8_t>(bodyLength);
        p[2] = static_cast<uint8_t>(bodyLength >> 8);
        p[3] = type;
    }
    // The text's bytes as they are written (see EncodeText), without a terminator.
    void WriteText(std::string_view text);
    // Room for n more bytes, at the end of what was written; the bytes are written there at once.
    uint8_t* Room(size_t n) {
        if (m_Bytes.size() - m_nSize < n) Grow(n);
        uint8_t* p = m_Bytes.data() + m_nSize;
        m_nSize += n;
        return p;
    }
    void Grow(size_t n);

    // The bytes written are the first m_nSize of m_Bytes: the vector runs ahead of them, so that
    // a write is a store, and Bytes() cuts it to them.
    mutable std::vector<uint8_t> m_Bytes;
    size_t m_nSize = 0;
    int m_nSwfVersion;
    bool m_bDirectActions = false;
    bool m_bInitClipMode = false;
    bool m_bUse32BitClipFlags;
    ActionConstantPool m_Pool;
    PoolMode m_PoolMode = PoolMode::None;
    bool m_bFailed = false;
    std::string m_Error;
};

}  // namespace glim::swf
