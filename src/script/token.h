#pragma once
// Tokens of the ActionScript lexer.

#include <cstdint>
#include <string>

namespace glim::script {

// Token codes returned by the lexer. A character that is a token on its own has
// its own byte as its code, so any byte the grammar does not use still has one.
enum class Token : int {
    Nul = 0,
    // Single-character tokens.
    Not = '!',
    Hash = '#',
    Percent = '%',
    Amp = '&',
    LParen = '(',
    RParen = ')',
    Star = '*',
    Plus = '+',
    Comma = ',',
    Minus = '-',
    Dot = '.',
    Slash = '/',
    Colon = ':',
    Semicolon = ';',
    Less = '<',
    Assign = '=',
    Greater = '>',
    Question = '?',
    LBracket = '[',
    RBracket = ']',
    Caret = '^',
    LBrace = '{',
    Pipe = '|',
    RBrace = '}',
    Tilde = '~',
    // Words, literals and operators of more than one character.
    End = 128,
    Integer = 129,  // also character constants
    Float = 130,
    String = 131,  // also the word "newline"
    Identifier = 132,
    Break = 133,
    Continue = 134,
    Delete = 135,
    Else = 136,
    For = 137,
    Function = 138,
    If = 139,
    In = 140,
    New = 141,
    Return = 142,
    Typeof = 144,
    Var = 145,
    Void = 146,
    While = 147,
    With = 148,
    Case = 149,
    Catch = 150,
    Const = 152,
    Debugger = 153,
    Default = 154,
    Do = 155,
    Enum = 156,
    Export = 157,
    Extends = 158,
    Finally = 159,
    Import = 160,
    Super = 161,
    Switch = 162,
    Throw = 163,
    Try = 164,
    Null = 165,
    True = 166,
    False = 167,
    Eq = 168,          // ==
    Ne = 169,          // !=
    Le = 170,          // <=
    Ge = 171,          // >=
    AndAnd = 172,      // &&
    OrOr = 173,        // ||
    PlusPlus = 174,    // ++
    MinusMinus = 175,  // --
    MulAssign = 176,
    DivAssign = 177,
    ModAssign = 178,
    AddAssign = 179,
    SubAssign = 180,
    AndAssign = 181,
    XorAssign = 182,
    OrAssign = 183,
    ShlAssign = 184,
    Shl = 185,
    Shr = 186,
    UShr = 187,
    ShrAssign = 188,
    UShrAssign = 189,
    StrictEq = 190,  // ===
    StrictNe = 191,  // !==
    On = 192,
    TellTarget = 193,
    Press = 194,
    Release = 195,
    ReleaseOutside = 196,
    RollOver = 197,
    RollOut = 198,
    DragOver = 199,
    DragOut = 200,
    // Property names run 201..219 and 221..223 (then scroll, maxscroll).
    PropX = 201,
    PropY = 202,
    PropXScale = 203,
    PropYScale = 204,
    PropCurrentFrame = 205,
    PropTotalFrames = 206,
    PropAlpha = 207,
    PropVisible = 208,
    PropWidth = 209,
    PropHeight = 210,
    PropRotation = 211,
    PropTarget = 212,
    PropFramesLoaded = 213,
    PropName = 214,
    PropDropTarget = 215,
    PropUrl = 216,
    PropHighQuality = 217,
    PropFocusRect = 218,
    PropSoundBufTime = 219,
    Level = 220,  // a word beginning with "_level"
    PropQuality = 221,
    PropXMouse = 222,
    PropYMouse = 223,
    PropFirst = PropX,
    PropLast = PropYMouse,
    OnClipEvent = 224,
    Load = 225,
    Unload = 226,
    EnterFrame = 227,
    MouseMove = 228,
    MouseDown = 229,
    MouseUp = 230,
    KeyDown = 231,
    KeyUp = 232,
    Data = 233,
    Undefined = 234,
    Scroll = 235,
    MaxScroll = 236,
    Initialize = 237,
    KeyPress = 238,
    Include = 239,
    OtherDirective = 240,
    InitClip = 241,
    EndInitClip = 242,
    Construct = 243,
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
bool IsPropertyToken(Token type);
// Canonical name of a property token, or nullptr.
const char* PropertyTokenName(Token type);
// Number of a property by its lower-case name (0 for "_x" ... 21 for "_ymouse"), or -1.
int PropertyNumberOf(const std::string& name);

// A lexer token: text and value type.
struct TokenValue {
    std::string m_strText;
    ValueType m_nValueType = kValUndefined;
};

}  // namespace glim::script
