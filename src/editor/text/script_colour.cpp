/*
 * Splits one line of script into coloured blocks in a single pass over its bytes, and holds the
 * keyword table that words are compared with. The cookie is the parser's state: it says whether
 * the current byte lies in a comment, string or directive, and what is left of it at the end is
 * the start state of the next line, so lines must be parsed in order. Outside those states, runs
 * of word characters are collected and tested first as keywords, then as numbers. A block records
 * a start and a colour, so an ended run needs a further block that brings the normal colour back.
 */
#include "editor/text/script_colour.h"

#include <algorithm>
#include <cctype>

namespace glim::editor {

namespace {

// "this" first, then the names in alphabetical order without regard to case,
// then the button and clip event words and a few others.
constexpr std::string_view kScriptKeywordTable[] = {
    "this",
    "abs",
    "Accessibility",
    "acos",
    "activityLevel",
    "addListener",
    "addPage",
    "addProperty",
    "addRequestHeader",
    "align",
    "allowDomain",
    "allowInsecureDomain",
    "_alpha",
    "ALT",
    "appendChild",
    "Array",
    "asin",
    "atan",
    "atan2",
    "attachMovie",
    "attributes",
    "autoSize",
    "avHardwareDisable",
    "background",
    "backgroundColor",
    "BACKSPACE",
    "bandwidth",
    "beginFill",
    "beginGradientFill",
    "blockIndent",
    "bold",
    "bool",
    "Boolean",
    "border",
    "borderColor",
    "bottomScroll",
    "break",
    "bufferLength",
    "bufferTime",
    "builtInItems",
    "bullet",
    "Button",
    "bytesLoaded",
    "bytesTotal",
    "CAPSLOCK",
    "caption",
    "ceil",
    "charAt",
    "charCodeAt",
    "childNodes",
    "class",
    "clear",
    "cloneNode",
    "close",
    "color",
    "concat",
    "condenseWhite",
    "connect",
    "const_cast",
    "constructor",
    "contentType",
    "ContextMenu",
    "ContextMenuItem",
    "continue",
    "CONTROL",
    "copy",
    "cos",
    "createElement",
    "createEmptyMovieClip",
    "createTextField",
    "createTextNode",
    "currentFps",
    "_currentframe",
    "curveTo",
    "customItems",
    "data",
    "Date",
    "deblocking",
    "decode",
    "delete",
    "DELETEKEY",
    "do",
    "docTypeDecl",
    "domain",
    "DOWN",
    "_droptarget",
    "duplicateMovieClip",
    "duration",
    "else",
    "embedFonts",
    "enabled",
    "_enabled",
    "END",
    "endFill",
    "ENTER",
    "Error",
    "ESCAPE",
    "exactSettings",
    "exp",
    "false",
    "findText",
    "firstChild",
    "floor",
    "flush",
    "_focusenabled",
    "_focusrect",
    "font",
    "for",
    "fps",
    "_framesloaded",
    "fromCharCode",
    "function",
    "gain",
    "get",
    "getAscii",
    "getBeginIndex",
    "getBounds",
    "getBytesLoaded",
    "getBytesTotal",
    "getCaretIndex",
    "getCode",
    "getCount",
    "getDate",
    "getDay",
    "getDepth",
    "getEndIndex",
    "getFocus",
    "getFontList",
    "getFullYear",
    "getHours",
    "getInstanceAtDepth",
    "getLocal",
    "getMilliseconds",
    "getMinutes",
    "getMonth",
    "getNamespaceForPrefix",
    "getNewTextFormat",
    "getNextHighestDepth",
    "getPan",
    "getPrefixForNamespace",
    "getProgress",
    "getRGB",
    "getSeconds",
    "getSelected",
    "getSelectedText",
    "getSize",
    "getStyle",
    "getStyleNames",
    "getSWFVersion",
    "getText",
    "getTextExtent",
    "getTextFormat",
    "getTextSnapshot",
    "getTime",
    "getTimezoneOffset",
    "getTransform",
    "getURL",
    "getUTCDate",
    "getUTCDay",
    "getUTCFullYear",
    "getUTCHours",
    "getUTCMilliseconds",
    "getUTCMinutes",
    "getUTCMonth",
    "getUTCSeconds",
    "getUTCYear",
    "getVolume",
    "getYear",
    "globalToLocal",
    "gotoAndPlay",
    "gotoAndStop",
    "hasAccessibility",
    "hasAudio",
    "hasAudioEncoder",
    "hasChildNodes",
    "hasEmbeddedVideo",
    "hasMP3",
    "hasPrinting",
    "hasScreenBroadcast",
    "hasScreenPlayback",
    "hasStreamingAudio",
    "hasStreamingVideo",
    "hasVideoEncoder",
    "height",
    "_height",
    "hide",
    "hideBuiltInItems",
    "hitArea",
    "hitTest",
    "hitTestTextNearPos",
    "HOME",
    "hscroll",
    "html",
    "htmlText",
    "id3",
    "if",
    "ignoreWhite",
    "indent",
    "index",
    "indexOf",
    "INSERT",
    "insertBefore",
    "isActive",
    "isDebugger",
    "isDown",
    "isToggled",
    "italic",
    "join",
    "Key",
    "language",
    "lastChild",
    "lastIndexOf",
    "leading",
    "LEFT",
    "leftMargin",
    "length",
    "lineStyle",
    "lineTo",
    "load",
    "loadClip",
    "loaded",
    "loadMovie",
    "loadPolicyFile",
    "loadSound",
    "loadVariables",
    "LoadVars",
    "LocalConnection",
    "localFileReadDisable",
    "localToGlobal",
    "_lockroot",
    "log",
    "manufacturer",
    "Math",
    "max",
    "maxChars",
    "maxhscroll",
    "maxscroll",
    "MAX_VALUE",
    "menu",
    "message",
    "Microphone",
    "min",
    "MIN_VALUE",
    "motionLevel",
    "motionTimeOut",
    "mouseWheelEnabled",
    "moveTo",
    "MovieClip",
    "MovieClipLoader",
    "multiline",
    "muted",
    "name",
    "_name",
    "names",
    "NaN",
    "NEGATIVE_INFINITY",
    "NetConnection",
    "NetStream",
    "new",
    "nextFrame",
    "nextSibling",
    "nodeName",
    "nodeType",
    "nodeValue",
    "Number",
    "Object",
    "onActivity",
    "onChanged",
    "onClose",
    "onConnect",
    "onData",
    "onDragOut",
    "onDragOver",
    "onEnterFrame",
    "onID3",
    "onKeyDown",
    "onKeyUp",
    "onKillFocus",
    "onLoad",
    "onLoadComplete",
    "onLoadError",
    "onLoadInit",
    "onLoadProgress",
    "onLoadStart",
    "onMouseDown",
    "onMouseMove",
    "onMouseUp",
    "onMouseWheel",
    "onPress",
    "onRelease",
    "onReleaseOutside",
    "onResize",
    "onRollOut",
    "onRollOver",
    "onScroller",
    "onSelect",
    "onSetFocus",
    "onSoundComplete",
    "onStatus",
    "onUnload",
    "onXML",
    "os",
    "_parent",
    "parentNode",
    "parseCSS",
    "parseXML",
    "password",
    "pause",
    "PGDN",
    "PGUP",
    "PI",
    "pixelAspectRatio",
    "play",
    "playerType",
    "pop",
    "position",
    "POSITIVE_INFINITY",
    "pow",
    "prefix",
    "prevFrame",
    "previousSibling",
    "PrintJob",
    "private",
    "__proto__",
    "push",
    "quality",
    "_quality",
    "random",
    "rate",
    "registerClass",
    "removeListener",
    "removeMovieClip",
    "removeNode",
    "removeTextField",
    "replaceSel",
    "replaceText",
    "__resolve",
    "restrict",
    "return",
    "reverse",
    "RIGHT",
    "rightMargin",
    "_root",
    "_rotation",
    "round",
    "scaleMode",
    "screenColor",
    "screenDPI",
    "screenResolutionX",
    "screenResolutionY",
    "scroll",
    "seek",
    "selectable",
    "Selection",
    "send",
    "sendAndLoad",
    "separatorBefore",
    "serverString",
    "setBufferTime",
    "setClipboard",
    "setDate",
    "setFocus",
    "setFullYear",
    "setGain",
    "setHours",
    "setLoopback",
    "setMask",
    "setMask",
    "setMilliseconds",
    "setMinutes",
    "setMode",
    "setMonth",
    "setMotionLevel",
    "setNewTextFormat",
    "setPan",
    "setQuality",
    "setRate",
    "setRGB",
    "setSeconds",
    "setSelectColor",
    "setSelected",
    "setSelection",
    "setSilenceLevel",
    "setStyle",
    "setTextFormat",
    "setTime",
    "setTransform",
    "setUseEchoSuppression",
    "setUTCDate",
    "setUTCFullYear",
    "setUTCHours",
    "setUTCMilliseconds",
    "setUTCMinutes",
    "setUTCMonth",
    "setUTCSeconds",
    "setVolume",
    "setYear",
    "SharedObject",
    "shift",
    "SHIFT",
    "show",
    "showMenu",
    "showSettings",
    "silenceLevel",
    "silenceTimeout",
    "sin",
    "size",
    "sizeof",
    "slice",
    "smoothing",
    "sort",
    "sortOn",
    "Sound",
    "_soundbuftime",
    "SPACE",
    "splice",
    "split",
    "sqrt",
    "Stage",
    "start",
    "startDrag",
    "status",
    "stop",
    "stopDrag",
    "String",
    "styleSheet",
    "substr",
    "substring",
    "swapDepths",
    "System",
    "TAB",
    "tabChildren",
    "tabEnabled",
    "tabIndex",
    "tabStops",
    "tan",
    "target",
    "_target",
    "text",
    "textColor",
    "TextField",
    "TextField.StyleSheet",
    "TextFormat",
    "textHeight",
    "TextSnapshot",
    "textWidth",
    "time",
    "toLowerCase",
    "toString",
    "_totalframes",
    "toUpperCase",
    "trackAsMenu",
    "transform",
    "true",
    "type",
    "typeof",
    "undefined",
    "underline",
    "unloadClip",
    "unloadMovie",
    "unshift",
    "unwatch",
    "UP",
    "updateProperties",
    "url",
    "_url",
    "useCodepage",
    "useEchoSuppression",
    "useHandCursor",
    "UTC",
    "uuid",
    "valueOf",
    "variable",
    "version",
    "Video",
    "visible",
    "_visible",
    "watch",
    "while",
    "width",
    "_width",
    "wordWrap",
    "_x",
    "XML",
    "xmlDecl",
    "XMLNode",
    "XMLSocket",
    "_xmouse",
    "_xscale",
    "_y",
    "_ymouse",
    "_yscale",
    "on",
    "press",
    "release",
    "releaseOutside",
    "rollOver",
    "rollOut",
    "dragOver",
    "dragOut",
    "getProperty",
    "setProperty",
    "onClipEvent",
    "construct",
    "initialize",
    "print",
};

// The test against 0x80 comes first so that the locale has no say over the bytes of a UTF-8
// sequence; such a byte ends a word. The parameter is unsigned because std::isalnum is undefined
// for negative values other than EOF.
bool IsColourWordChar(unsigned char c) { return (c < 0x80 && std::isalnum(c) != 0) || c == '_'; }

bool IsColourSpace(unsigned char c) { return c < 0x80 && std::isspace(c) != 0; }

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDecimal(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

// Built on the first call and shared by later ones. The views point at string literals, so they
// stay valid for the whole run of the program.
const std::vector<std::string_view>& ScriptKeywords() {
    static const std::vector<std::string_view> words(std::begin(kScriptKeywordTable), std::end(kScriptKeywordTable));
    return words;
}

// A linear search, because the table is not in byte order ("this" comes first, "_alpha" stands
// among the words with "al") and a binary search would miss entries. "Button" is found, "button"
// is not.
bool IsScriptKeyword(std::string_view run) {
    return std::find(std::begin(kScriptKeywordTable), std::end(kScriptKeywordTable), run) !=
           std::end(kScriptKeywordTable);
}

bool IsScriptNumber(std::string_view run) {
    // The prefix settles the matter: "0xFF" is a number and "0xFG" is not, with no second try as a
    // decimal. A bare "0x" is too short for this test and fails below at the "x".
    if (run.size() > 2 && run[0] == '0' && run[1] == 'x') return std::all_of(run.begin() + 2, run.end(), IsHexDigit);
    // Only the kind of character counts after the first digit, not its place, so "1e" passes as
    // well as "1e5". For a single digit the remaining range is empty and all_of gives true.
    if (run.empty() || !IsDecimal(run[0])) return false;
    return std::all_of(run.begin() + 1, run.end(),
                       [](char c) { return IsDecimal(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; });
}

// The count goes on from the value passed in, so it must be 0 for a fresh array. The cookie is a
// local copy that changes as the line is read.
uint32_t ParseScriptLineColors(uint32_t cookie, std::string_view line, ColorSpan* blocks, int& count) {
    const int n = static_cast<int>(line.size());
    // An empty line has no closing backslash, so only a block comment survives it, as at the end
    // of the function. No block is added.
    if (n < 1) return cookie & kScriptCookieBlockComment;

    // Equal positions must be let through. In "this//x" the first slash ends the word and gets a
    // normal block at 4, then the second slash shows that a comment began there and adds a comment
    // block at 4 as well.
    auto add = [blocks, &count](int pos, int colour) {
        if (blocks && (count == 0 || pos >= blocks[count - 1].nCharPos)) blocks[count++] = {pos, colour};
    };
    // Reads the cookie by reference, so it gives the colour after the latest change. Comment comes
    // before directive because both bits are set while a block comment is open inside a directive
    // line.
    auto stateColour = [&cookie] {
        if (cookie & (kScriptCookieLineComment | kScriptCookieBlockComment)) return TEXTCOLOR_COMMENT;
        if (cookie & (kScriptCookieString | kScriptCookieChar)) return TEXTCOLOR_STRING;
        if (cookie & kScriptCookieDirective) return TEXTCOLOR_DIRECTIVE;
        return TEXTCOLOR_NORMAL;
    };
    // The parser cuts runs at a dot, so "3.14" arrives as "3" and "14", both coloured as numbers
    // with the dot in the normal colour between them.
    auto colourWord = [&](int start, int end) {
        const std::string_view word = line.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
        if (IsScriptKeyword(word))
            add(start, TEXTCOLOR_KEYWORD);
        else if (IsScriptNumber(word))
            add(start, TEXTCOLOR_NUMBER);
    };

    // A pending block is added at the start of the next round, in the colour of the state reached
    // by then. Being set at the outset, it gives the line a block at 0 in the state carried over.
    bool pending = true;
    bool back = false;
    int wordStart = -1;
    bool directiveAllowed = (cookie & ~kScriptCookieBlockComment) == 0;

    // Runs one round past the last byte so that a pending block is still added: in "this;" the
    // block that returns the semicolon at 4 to normal is added when i is 5.
    for (int i = 0;; ++i) {
        if (pending) {
            add(back ? i - 1 : i, stateColour());
            pending = back = false;
        }
        if (i == n) break;
        const char c = line[static_cast<size_t>(i)];
        const char prev = i > 0 ? line[static_cast<size_t>(i - 1)] : '\0';

        // Reached only with a comment carried over by a backslash at the end of the previous line,
        // since a comment found in this line leaves the loop at once.
        if (cookie & kScriptCookieLineComment) {
            add(i, TEXTCOLOR_COMMENT);
            break;
        }
        // Looked at before the comment openers, so the slashes in "a//b" stay part of the string.
        if (cookie & (kScriptCookieString | kScriptCookieChar)) {
            const char quote = (cookie & kScriptCookieString) ? '"' : '\'';
            // Only the kind of quote that opened the string closes it, and not right after a
            // backslash. The new block starts one byte later, so the closing quote keeps the
            // string colour.
            if (c == quote && (i == 0 || prev != '\\')) {
                cookie &= ~((cookie & kScriptCookieString) ? kScriptCookieString : kScriptCookieChar);
                pending = true;
            }
            continue;
        }
        if (cookie & kScriptCookieBlockComment) {
            if (i > 0 && c == '/' && prev == '*') {
                cookie &= ~kScriptCookieBlockComment;
                pending = true;
            }
            continue;
        }
        if (i > 0 && c == '/' && prev == '/') {
            add(i - 1, TEXTCOLOR_COMMENT);
            cookie |= kScriptCookieLineComment;
            break;
        }
        if (cookie & kScriptCookieDirective) {
            if (i > 0 && c == '*' && prev == '/') {
                add(i - 1, TEXTCOLOR_COMMENT);
                cookie |= kScriptCookieBlockComment;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            add(i, TEXTCOLOR_STRING);
            cookie |= c == '"' ? kScriptCookieString : kScriptCookieChar;
            continue;
        }
        if (i > 0 && c == '*' && prev == '/') {
            add(i - 1, TEXTCOLOR_COMMENT);
            cookie |= kScriptCookieBlockComment;
            continue;
        }
        // A "#" opens a directive only while nothing but white space has come this way: "  #x"
        // does, "a #x" does not.
        if (directiveAllowed) {
            if (c == '#') {
                add(i, TEXTCOLOR_DIRECTIVE);
                cookie |= kScriptCookieDirective;
                continue;
            }
            if (!IsColourSpace(static_cast<unsigned char>(c))) directiveAllowed = false;
        }
        // Words never change the cookie, so a caller that wants just the state is spared this
        // work.
        if (blocks) {
            if (IsColourWordChar(static_cast<unsigned char>(c))) {
                if (wordStart < 0) wordStart = i;
            } else if (wordStart >= 0) {
                colourWord(wordStart, i);
                // The run ended at i, but the block for i is added in the next round, where i is
                // one higher; back makes up for that. In "x=10;" the number block starts at 2 and
                // the normal one at 4.
                pending = back = true;
                wordStart = -1;
            }
        }
    }
    // A run that reaches the end of the line has met no character to end it.
    if (wordStart >= 0) colourWord(wordStart, n);
    // A closing backslash continues the line with its full state, so an open string or "//"
    // comment goes on below. Without it an unclosed string ends here and just the block comment
    // bit is handed on.
    return line.back() == '\\' ? cookie : (cookie & kScriptCookieBlockComment);
}

}  // namespace glim::editor
