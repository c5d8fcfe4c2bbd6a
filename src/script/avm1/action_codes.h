/*
 * Supplies the byte values that end up in compiled scripts: the code that opens a record, the type
 * byte of a pushed value, and the flag bytes of two records. Every enum here has uint8_t
 * underneath, so a value passes unchanged to ActionBuilder methods such as Action, BeginRecord and
 * GetUrl2. ActionBuilder::Action writes no length and so suits only codes below 0x80; the higher
 * ones go through BeginRecord and EndRecord or a method that writes the length itself. The SWF
 * format fixes these numbers, so changing one changes what the player runs.
 */
#pragma once
// SWF action codes (the AVM1 instruction set) that the script compiler writes.
// Codes 0x80 and above carry a UI16 body length after the code.

#include <cstdint>

namespace glim::swf {

enum ActionCode : uint8_t {
    kActionEnd = 0x00,
    kActionNextFrame = 0x04,
    kActionPrevFrame = 0x05,
    kActionPlay = 0x06,
    kActionStop = 0x07,
    kActionToggleQuality = 0x08,
    kActionStopSounds = 0x09,
    kActionSubtract = 0x0B,
    kActionMultiply = 0x0C,
    kActionDivide = 0x0D,
    kActionAnd = 0x10,
    kActionOr = 0x11,
    kActionNot = 0x12,
    kActionPop = 0x17,
    kActionGetVariable = 0x1C,
    kActionSetVariable = 0x1D,
    kActionStringAdd = 0x21,
    kActionGetProperty = 0x22,
    kActionSetProperty = 0x23,
    kActionStartDrag = 0x27,
    kActionEndDrag = 0x28,
    kActionThrow = 0x2A,
    kActionGetTime = 0x34,
    kActionDelete = 0x3A,
    kActionDelete2 = 0x3B,
    kActionDefineLocal = 0x3C,
    kActionCallFunction = 0x3D,
    kActionReturn = 0x3E,
    kActionModulo = 0x3F,
    kActionNewObject = 0x40,
    kActionDefineLocal2 = 0x41,
    kActionInitArray = 0x42,
    kActionInitObject = 0x43,
    kActionTypeOf = 0x44,
    kActionEnumerate = 0x46,
    kActionAdd2 = 0x47,
    kActionLess2 = 0x48,
    kActionEquals2 = 0x49,
    kActionPushDuplicate = 0x4C,
    kActionStackSwap = 0x4D,
    kActionGetMember = 0x4E,
    kActionSetMember = 0x4F,
    kActionIncrement = 0x50,
    kActionDecrement = 0x51,
    kActionCallMethod = 0x52,
    kActionNewMethod = 0x53,
    kActionEnumerate2 = 0x55,
    kActionBitAnd = 0x60,
    kActionBitOr = 0x61,
    kActionBitXor = 0x62,
    kActionBitLShift = 0x63,
    kActionBitRShift = 0x64,
    kActionBitURShift = 0x65,
    kActionStrictEquals = 0x66,
    kActionGotoFrame = 0x81,
    kActionGetUrl = 0x83,
    kActionStoreRegister = 0x87,
    kActionConstantPool = 0x88,
    kActionSetTarget = 0x8B,
    kActionTry = 0x8F,
    kActionWith = 0x94,
    kActionPush = 0x96,
    kActionJump = 0x99,
    kActionGetUrl2 = 0x9A,
    kActionDefineFunction = 0x9B,
    kActionIf = 0x9D,
    kActionGotoFrame2 = 0x9F,
};

// ActionPush value types.
enum PushType : uint8_t {
    kPushString = 0,
    kPushFloat = 1,
    kPushNull = 2,
    kPushUndefined = 3,
    kPushRegister = 4,
    kPushBoolean = 5,
    kPushDouble = 6,
    kPushInteger = 7,
    // Followed by a one-byte index, so it reaches only the pool's strings 0 to 255.
    kPushConstant8 = 8,
    kPushConstant16 = 9,
};

// GetURL2 flags byte.
enum GetUrl2Flags : uint8_t {
    // Bits to be joined with |: loadVariables with "post" gives 0x02 | 0x40 | 0x80 = 0xC2.
    kGetUrl2SendGet = 0x01,
    kGetUrl2SendPost = 0x02,
    kGetUrl2LoadTarget = 0x40,
    kGetUrl2LoadVariables = 0x80,
};

// ActionTry flags byte.
enum TryFlags : uint8_t {
    kTryHasCatch = 0x01,
    kTryHasFinally = 0x02,
    kTryCatchInRegister = 0x04,
};

}  // namespace glim::swf
