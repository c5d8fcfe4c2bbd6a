/*
 * Turns a flat table of group rows into the nested tree of ActionScript templates. Control starts
 * in ScriptSyntaxTree, whose first call runs MakeSyntaxTree; later calls hand back the same
 * constant tree. MakeSyntaxTree reads the rows from top to bottom, and a row's level decides
 * whether its group hangs under the root or under the root group added last, so the order of the
 * rows carries the structure. CountSyntaxItems works on whatever item it is given and doesn't need
 * the table. The finished tree is at most four deep: root, group, subgroup, entry.
 */
#include "editor/text/syntax_tree.h"

#include <initializer_list>

namespace glim::editor {

namespace {

// One row of the table: a group's heading with the entries directly below it. A group with
// subgroups gets its own row first, with an empty entry list as "Flash MX" has, and the subgroups
// follow as level 1 rows. The pointers lead to string literals, which last for the whole run, so
// nothing here owns or frees text; the tree makes its own std::string copies.
struct SyntaxGroupRow {
    // MakeSyntaxTree tests this against 0 alone, so another value, 2 say, would also land directly
    // under the last root group and not one step deeper.
    int level;  // 0: a group under the root; 1: a subgroup of the last group
    // Not unique: "Object" heads two groups under the root, and "Mouse" and "Sound" each head one
    // there and another under "Flash MX". Code that looks for a group by this text alone may find
    // the wrong one.
    const char* name;
    // The braces in the table create the arrays this list points to, and those arrays live as long
    // as the table because it is a namespace-scope object initialised in place. The list itself
    // owns nothing: a row assigned later from a braced list would be left pointing at an array
    // that has gone.
    std::initializer_list<const char*> entries;
};

// The entries are shown exactly as written here, misprints in their words included.
const SyntaxGroupRow kSyntaxGroups[] = {
    {0, "Actions", {"duplicateMovieClip(myMovieClip, \"newname\", depth);", "getUrl(\"url\" [, window [, variables]]);", "gotoAndPlay(expression);", "gotoAndStop(expression);", "loadMovie(\"url\", \"_levelN\" [, variables]);", "loadMovieNum(\"url\", levelN [, variables]);", "loadVariables(\"url\", location [, variables]);", "nextFrame();", "on(mouseevent) { statement(s); }", "onclipevent(movie clip event) { statement(s); }", "play();", "prevFrame();", "stop();", "stopAllSounds();", "toggleHighQuality();", "unloadMovie(\"_levelN\");", "unloadMovieNum(levelN);"}},
    {0, "Array", {"= new Array();", "= new Array(length);", "= new Array(element0, element1, ...);", "= [element0, element1, ...];", "myArray.concat(value0, value1, ...);", "myArray.join();", "myArray.join(separator);", "myArray.pop();", "myArray.push(value0, ...);", "myArray.reverse();", "myArray.shift();", "myArray.slice(start, end);", "myArray.sort();", "myArray.splice(start, deleteCoount, value0, value1, ...);", "myArray.toString();", "myArray.unshift(value1, value2, ...);"}},
    {0, "Color", {"= new Color(target);", "myColor.getRGB();", "myColor.setRGB(0xRRGGBB);"}},
    {0, "Control/Looping", {"break;", "for (initialization; condition; next) { statement(s); }", "for (name in myObject) { statement(s); }", "if (condition) { statement(s); } [[ else if (condition) { statement(s); } ] else { statement(s); } ]", "return [expression];", "while (condition) { statement(s); }", "(condition) ? expression1 : expression2;"}},
    {0, "Date", {"= new Date();", "= new Date(year, month, [, date [, hour [, minutes [, seconds [, milliseconds]]]]]);", "myDate.getDate();", "myDate.getDate();", "myDate.getDay();", "myDate.getFullYear();", "myDate.getHours();", "myDate.getMilliseconds();", "myDate.getMinutes();", "myDate.getMonth();", "myDate.getSeconds();", "myDate.getTime();", "myDate.getTimeZoneOffset();", "myDate.getUTCDate();", "myDate.getUTCDay();", "myDate.getUTCFullYear();", "myDate.getUTCHours();", "myDate.getUTCMilliseconds();", "myDate.getUTCMinutes();", "myDate.getUTCMonth();", "myDate.getUTCSeconds();", "myDate.getYear();", "myDate.setDate(date);", "myDate.setFullYear(year [, month [, date]]);", "myDate.setHours(hours);", "myDate.setMilliseconds(milliseconds);", "myDate.setMinutes(minutes);", "myDate.setMonth(month [, date]]);", "myDate.setSeconds(second);", "myDate.setTime(millisecond);", "myDate.setUTCDate(date);", "myDate.setUTCFullYear(year [, month [, date]]);", "myDate.setUTCHours(hours [, minutes [, seconds [, milliseconds]]]);", "myDate.setUTCMilliseconds(milliseconds);", "myDate.setUTCMinutes(minutes [, seconds [, milliseconds]]);", "myDate.setUTCMonth(month [, date]);", "myDate.setUTCSeconds(seconds [, milliseconds]);", "myDate.setYear(year);", "myDate.toString();", "Date.UTC(year, month [, date [, hour [, minutes [, seconds [, milliseconds)"}},
    {0, "Functions", {"eval(expression);", "getTimer();"}},
    {0, "Key", {"Key.getAscii();", "Key.getCode();", "Key.isDown(keycode);", "Key.isToggled(keycode);", "Key.BACKSPACE", "Key.CAPSLOCK", "Key.CONTROL", "Key.DELETEKEY", "Key.DOWN", "Key.END", "Key.ENTER", "Key.ESCAPE", "Key.HOME", "Key.INSERT", "Key.LEFT", "Key.PGDN", "Key.PGUP"}},
    {0, "Math", {"Math.abs(x);", "Math.acos(x);", "Math.asin(x);", "Math.atan(x);", "Math.atan2(x, y);", "Math.ceil(x);", "Math.cos(x);", "Math.exp(x);", "Math.floor(x);", "Math.log(x);", "Math.max(x, y);", "Math.min(x, y);", "Math.pow(x, y);", "Math.random();", "Math.round(x);", "Math.sin(x);", "Math.sqrt(x);", "Math.tan(x);", "Math.E", "Math.LN2", "Math.LN10", "Math.LOG2E", "Math.PI", "Math.SQRT1_2", "Math.SQRT2"}},
    {0, "Miscellaneous", {"delete x;", "function myFunction(a, b) { statements; }", "= function() { statements; };", "typeof x;", "var x;", "var x = 100;", "with (target) { statement(s); }"}},
    {0, "Mouse", {"Mouse.Hide();", "Mouse.Show();"}},
    {0, "MovieClip", {"myMovieClip._x", "myMovieClip._y", "myMovieClip._xscale", "myMovieClip._yscale", "myMovieClip._currentframe", "myMovieClip._totalframes", "myMovieClip._alpha", "myMovieClip._visible", "myMovieClip._width", "myMovieClip._height", "myMovieClip._rotation", "myMovieClip._target", "myMovieClip._framesloaded", "myMovieClip._name", "myMovieClip._droptarget", "myMovieClip._url", "myMovieClip._highquality", "myMovieClip._focusrect", "myMovieClip._soundbuftime", "myMovieClip._quality", "myMovieClip._xmouse", "myMovieClip._ymouse", "myMovieClip._parent", "myMovieClip.duplicateMovieClip(\"newname\", depth);", "myMovieClip.getBounds(referencetarget);", "myMovieClip.getBytesLoaded();", "myMovieClip.getBytesTotal();", "myMovieClip.getURL(URL [, window, variables]);", "myMovieClip.globalToLocal(point);", "myMovieClip.gotoAndPlay(frame);", "myMovieClip.gotoAndStop(frame);", "myMovieClip.hitTest(x, y, shapeflag);", "myMovieClip.hitTest(target);", "myMovieClip.loadMovie(\"url\" [, variables]);", "myMovieClip.loadVariables(\"url\" [, variables]);", "myMovieClip.localToGlobal(point);", "myMovieClip.nextFrame();", "myMovieClip.play();", "myMovieClip.prevFrame();", "myMovieClip.removeMovieClip();", "myMovieClip.startDrag([lock, [left, top, right, bottom]]);", "myMovieClip.stop();", "myMovieClip.stopDrag();", "myMovieClip.swapDepths(\"target\");", "myMovieClip.swapDepths(depth);", "updateAfterEvent();"}},
    {0, "Object", {"= new Object();", "= new Object(value);", "= {name1:value1, name2:value2, ...};", "myObject.addProperty(\"property\", getFunc, setFunc);", "myObject.toString();", "myObject.valueOf();", "myObject.__proto__;"}},
    {0, "Operators", {"= (assignment)", "== (equality)", "!= (inequality)", "> (greater than)", "< (less than)", ">= (greater than or equal)", "<= (less than or equal)", "% (modulo)", "+ (addition)", "- (subtraction)", "* (multiplication)", "/ (division)", "+= (addition assignment)", "-= (subtraction assignment)", "*= (multiplication assignment)", "/= (division assignment)", "[ ] (array access)", "// (comment)", "++ (increment, e.g. i++ or ++i)", "- - (decrement, e.g. i-- or --i)", "&& (logical and)", "|| (logical or)", "& (bitwise and)", "| (bitwise or)", ">> (bitwise shift)", "<< (bitwise shoft)"}},
    {0, "Sound", {"= new Sound();", "= new Sound(target);", "mySound.getPan();", "mySound.getVolume();", "mySound.setPan(pan);", "mySound.setVolume(volume);", "mySound.start([secondsOffset [, loop]]);", "mySound.stop();", "mySound.duration", "mySound.getBytesLoaded();", "mySound.getBytesTotal();", "mySound.getTransform();", "mySound.onSoundComplete", "mySound.position", "mySound.setTransform(soundTransformObject);"}},
    {0, "String", {"= new String(value);", "myString.charAt(index);", "myString.charCodeAt(index);", "myString.concat(value1, ...valueN);", "myString.fromCharCode(c1, c2, ....cN);", "myString.indexOf(substring [, start]);", "myString.lastIndexOf(substring [, start]);", "myString.length;", "myString.slice(start [, end]);", "myString.split(delimiter);", "myString.substr(start [, length]);", "myString.substring(from, to);", "myString.toLowerCase();", "myString.toUpperCase();"}},
    {0, "XML", {"= new XML();", "= new XML(source);", "appendChild(];", "cloneNode(];", "createElement(];", "createTextNode(];", "hasChildNodes(];", "insertBefore(];", "load(];", "onLoad(];", "parseXML(];", "removeNode(];", "send(];", "sendAndLoad(];", "toString();", "docTypeDecl", "firstChild", "lastChild", "loaded", "nextSibling", "nodeName", "nodeType", "nodeValue", "parentNode", "previousSibling", "status", "xmlDecl"}},
    {0, "Flash MX", {}},
    {1, "Functions", {"setInterval(object, \"methodName\", interval [, arg1, ... argn]);", "clearInterval(intervalID);"}},
    {1, "LoadVars", {"= new LoadVars();", "myLoadVars.load(\"url\");", "myLoadVars.getBytesLoaded();", "myLoadVars.getBytesTotal();", "myLoadVars.send(\"url\" [, targetObject , \"GET\" or \"POST\"]);", "myLoadVars.sendAndLoad(\"url\" , targetObject [, \"GET\" or \"POST\"]);", "myLoadVars.toString();", "myLoadVars.contentType", "myLoadVars.loaded", "myLoadVars.onLoad"}},
    {1, "MovieClip", {"myMovieClip.attachAudio(source);", "myMovieClip.beginFill(rgb [, alpha]);", "myMovieClip.beginGradientFill(fillType , colors , alphas , ratios , matrix);", "myMovieClip.clear();", "myMovieClip.createEmptyMovieClip(\"movieClipName\", depth);", "myMovieClip.curveTo(controlX, controlY, anchorX, anchorY);", "myMovieClip.endFill();", "myMovieClip.lineStyle(thickness, rgb [, alpha]);", "myMovieClip.lineTo(x, y);", "myMovieClip.moveTo(x, y);", "myMovieClip.setMask(maskMovieClip);", "myMovieClip.enabled", "myMovieClip.focusEnabled", "myMovieClip.hitArea", "myMovieClip.tabChildren", "myMovieClip.tabEnabled", "myMovieClip.tabIndex", "myMovieClip.trackAsMenu", "myMovieClip.useHandCursor", "myMovieClip.onData", "myMovieClip.onDragOut", "myMovieClip.onDragOver", "myMovieClip.onEnterFrame", "myMovieClip.onKeyDown", "myMovieClip.onKeyUp", "myMovieClip.onKillFocus", "myMovieClip.onLoad", "myMovieClip.onMouseDown", "myMovieClip.onMouseMove", "myMovieClip.onMouseUp", "myMovieClip.onPress", "myMovieClip.onRelease", "myMovieClip.onReleaseOutside", "myMovieClip.onRollOut", "myMovieClip.onRollOver", "myMovieClip.onSetFocus", "myMovieClip.onUnload"}},
    {1, "Miscellaneous", {"_global.identifier", "myFunction.prototype"}},
    {1, "Mouse", {"Mouse.addListener(object);", "Mouse.removeListener(object);"}},
    {1, "SharedObject", {"SharedObject.getLocal(\"foo\");", "mySharedObject.flush();", "mySharedObject.getSize();", "mySharedObject.data;", "mySharedObject.onStatus;"}},
    {1, "Sound", {"mySound.loadSound(\"url\", isStreaming);"}},
    {1, "Stage", {"Stage.align", "Stage.height", "Stage.width", "Stage.scaleMode"}},
    {1, "System.capabilities", {"System.capabilities.hasAccessibility", "System.capabilities.hasAudio", "System.capabilities.hasMP3", "System.capabilities.hasVideoEncoder", "System.capabilities.language", "System.capabilities.manufacturer", "System.capabilities.os", "System.capabilities.pixelAspectRatio", "System.capabilities.screenColor", "System.capabilities.screenDPI", "System.capabilities.screenResolutionX", "System.capabilities.screenResolutionY", "System.capabilities.serverString", "System.capabilities.version"}},
    {1, "TextField", {"myMovieClip.createTextField(\"textFieldName\", depth, x, y, width, height);", "myTextField.addListener(object);", "myTextField.getDepth();", "myTextField.getNewTextFormat();", "myTextField.removeListener(object);", "myTextField.removeTextField();", "myTextField.setNewTextFormat(];", "myTextField.replaceSel(];", "myTextField.setTextFormat(textFormat);", "myTextField._alpha", "myTextField.autoSize", "myTextField.background", "myTextField.backgroundColor", "myTextField.border", "myTextField.borderColor", "myTextField.bottomScroll", "myTextField.embedFonts", "myTextField._highquality", "myTextField._height", "myTextField.hscroll", "myTextField.html", "myTextField.htmlText", "myTextField.length", "myTextField.maxChars", "myTextField.maxhscroll", "myTextField.maxscroll", "myTextField.multiline", "myTextField._name", "myTextField._parent", "myTextField.password", "myTextField._quality", "myTextField.restrict", "myTextField._rotation", "myTextField.scroll", "myTextField.selectable", "myTextField._soundbuftime", "myTextField.tabEnabled", "myTextField.tabIndex", "myTextField._target", "myTextField.text", "myTextField.textColor", "myTextField.textHeight", "myTextField.textWidth", "myTextField.type", "myTextField._url", "myTextField.variable", "myTextField._visible", "myTextField._width", "myTextField.wordWrap", "myTextField._x", "myTextField._xmouse", "myTextField._xscale", "myTextField._y", "myTextField._ymouse", "myTextField._yscale", "myTextField.onChanged", "myTextField.onKillFocus", "myTextField.onScroller", "myTextField.onSetFocus"}},
    {1, "TextFormat", {"= new TextFormat([font [, size [, color [, bold [, italic [, underline [, url [,target [, align [, leftMargin [, rightMargin [, indent [, leading ]]]]]]]]]]]]]);", "myTextFormat.getTextExtent(text);", "myTextFormat.align", "myTextFormat.blockIndent", "myTextFormat.bold", "myTextFormat.bullet", "myTextFormat.color", "myTextFormat.font", "myTextFormat.indent", "myTextFormat.italic", "myTextFormat.leading", "myTextFormat.leftMargin", "myTextFormat.rightMargin", "myTextFormat.tabStops", "myTextFormat.target", "myTextFormat.size", "myTextFormat.underline", "myTextFormat.url"}},
    {0, "Object", {"myObject.watch(\"property\", callback [, userdata]);", "myObject.unWatch(\"property\");"}},
};

// Builds the tree in one pass over the rows. A level 0 row appends to the root's children, a level
// 1 row to the children of the newest root group. Putting a new level 0 row in among the "Flash
// MX" subgroups would therefore take the subgroups after it away from "Flash MX". The last row,
// "Object", shows the way back: its level 0 ends the run of subgroups and places it beside "Flash
// MX".
SyntaxTreeItem MakeSyntaxTree() {
    // The root has no row in the table; its text is set here and its children start empty. That is
    // why the first row has to be level 0: back() on an empty vector is undefined.
    SyntaxTreeItem root{"Syntax", {}};
    // Nothing is sorted or merged on the way: the two "Object" rows give two separate groups, and
    // the two equal "myDate.getDate();" entries give two leaves.
    for (const SyntaxGroupRow& row : kSyntaxGroups) {
        // The reference is taken anew for each row because a push_back into root.children may move
        // the groups in memory and leave an earlier reference dangling. For "LoadVars" (level 1)
        // root.children.back() is "Flash MX", so that is where it goes; for "Array" (level 0) the
        // target is the root's own vector.
        std::vector<SyntaxTreeItem>& parent = row.level == 0 ? root.children : root.children.back().children;
        SyntaxTreeItem group{row.name, {}};
        // Each entry becomes a leaf: its text is copied into a std::string and its children stay
        // empty. "Color" gets three leaves this way, while "Flash MX" has an empty list, skips the
        // loop and starts out childless. The pointers must not be null, as a std::string cannot be
        // made from one.
        for (const char* entry : row.entries) group.children.push_back({entry, {}});
        // Attached once its leaves are complete, and moved, so the vector of leaves changes owner
        // without copying each string.
        parent.push_back(std::move(group));
    }
    return root;
}

}  // namespace

// Callers share one tree and don't own it. As it is const and built once, pointers to its items
// stay good between calls, until static objects are destroyed at program end.
const SyntaxTreeItem& ScriptSyntaxTree() {
    // Built on the first call and not at start-up. C++ initialises a function-local static once
    // even when several threads arrive together; should building throw, for instance when memory
    // runs out, the next call tries again.
    static const SyntaxTreeItem tree = MakeSyntaxTree();
    return tree;
}

// Counts depth first, each call returning the size of the subtree that starts at `item`. The
// "Mouse" group under the root has two entries, so it counts 1 + 1 + 1 = 3; the subgroup "Stage"
// with four entries gives 5. For "Flash MX" the subgroup headings count as well as their entries.
// The recursion goes as deep as the tree, four nested calls for the one built here.
int CountSyntaxItems(const SyntaxTreeItem& item) {
    // Starts at 1 for the item itself, so a leaf gives 1; subtract one from the result to get only
    // what lies below `item`.
    int count = 1;
    for (const SyntaxTreeItem& child : item.children) count += CountSyntaxItems(child);
    return count;
}

}  // namespace glim::editor
