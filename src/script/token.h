#pragma once
// Tokens of the ActionScript lexer.

#include <cstdint>
#include <string>

namespace glim::script {

// Token type codes returned by the lexer. Single characters are their own code.
enum TokenType : int {
    kTokNul = 0,
    kTokEnd = 128,
    kTokInteger = 129,  // also character constants
    kTokFloat = 130,
    kTokString = 131,  // also the word "newline"
    kTokIdentifier = 132,
    kTokBreak = 133,
    kTokContinue = 134,
    kTokDelete = 135,
    kTokElse = 136,
    kTokFor = 137,
    kTokFunction = 138,
    kTokIf = 139,
    kTokIn = 140,
    kTokNew = 141,
    kTokReturn = 142,
    kTokTypeof = 144,
    kTokVar = 145,
    kTokVoid = 146,
    kTokWhile = 147,
    kTokWith = 148,
    kTokCase = 149,
    kTokCatch = 150,
    kTokConst = 152,
    kTokDebugger = 153,
    kTokDefault = 154,
    kTokDo = 155,
    kTokEnum = 156,
    kTokExport = 157,
    kTokExtends = 158,
    kTokFinally = 159,
    kTokImport = 160,
    kTokSuper = 161,
    kTokSwitch = 162,
    kTokThrow = 163,
    kTokTry = 164,
    kTokNull = 165,
    kTokTrue = 166,
    kTokFalse = 167,
    kTokEq = 168,          // ==
    kTokNe = 169,          // !=
    kTokLe = 170,          // <=
    kTokGe = 171,          // >=
    kTokAndAnd = 172,      // &&
    kTokOrOr = 173,        // ||
    kTokPlusPlus = 174,    // ++
    kTokMinusMinus = 175,  // --
    kTokMulAssign = 176,
    kTokDivAssign = 177,
    kTokModAssign = 178,
    kTokAddAssign = 179,
    kTokSubAssign = 180,
    kTokAndAssign = 181,
    kTokXorAssign = 182,
    kTokOrAssign = 183,
    kTokShlAssign = 184,
    kTokShl = 185,
    kTokShr = 186,
    kTokUShr = 187,
    kTokShrAssign = 188,
    kTokUShrAssign = 189,
    kTokStrictEq = 190,  // ===
    kTokStrictNe = 191,  // !==
    kTokOn = 192,
    kTokTellTarget = 193,
    kTokPress = 194,
    kTokRelease = 195,
    kTokReleaseOutside = 196,
    kTokRollOver = 197,
    kTokRollOut = 198,
    kTokDragOver = 199,
    kTokDragOut = 200,
    kTokPropFirst = 201,  // _x; property names run 201..219, 221..223, 235, 236
    kTokPropLast = 223,
    kTokLevel = 220,  // a word beginning with "_level"
    kTokOnClipEvent = 224,
    kTokLoad = 225,
    kTokUnload = 226,
    kTokEnterFrame = 227,
    kTokMouseMove = 228,
    kTokMouseDown = 229,
    kTokMouseUp = 230,
    kTokKeyDown = 231,
    kTokKeyUp = 232,
    kTokData = 233,
    kTokUndefined = 234,
    kTokScroll = 235,
    kTokMaxScroll = 236,
    kTokInitialize = 237,
    kTokKeyPress = 238,
    kTokInclude = 239,
    kTokOtherDirective = 240,
    kTokInitClip = 241,
    kTokEndInitClip = 242,
    kTokConstruct = 243,
};

// Value type codes of a token (and of expression nodes).
enum ValueType : int8_t {
    kValUndefined = 0,
    kValNull = 1,
    kValBoolean = 2,
    kValInteger = 3,
    kValString = 4,
    kValFloat = 5,
    kValArray = 6,
    kValObject = 7,
    kValChar = 8,
    kValBuiltin = 11,
    kValNone = -1,  // an expression whose type is none of these
};

// Display name of a value type code; empty for codes without a name.
const char* ValueTypeName(ValueType valueType);

// True for the token codes of property names (_x ... _ymouse, scroll, maxscroll).
bool IsPropertyToken(int type);
// Canonical name of a property token, or nullptr.
const char* PropertyTokenName(int type);

// A lexer token: text and value type.
struct TokenValue {
    std::string m_strText;
    ValueType m_nValueType = kValUndefined;
};

}  // namespace glim::script
