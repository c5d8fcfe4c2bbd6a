// Interface controls of Flash 6 components, for players 6, 7 and 8.
//
// An exported movie places each component as an empty clip; the frame that shows it first turns
// it into its control:
//
//   myStyle = new VStyleFormat();
//   btn1.vConvertMC("VPushButton");          // or ("VListBox", {'_x':..,'rowcount':..}) ...
//   btn1.setSize(100,22);
//   myStyle.face = 0x808080; ...
//   btn1.setStyle(myStyle);
//   btn1.onClick = function() { ... }
//
// The controls draw themselves with the drawing methods of movie clips and text fields of the
// player's own fonts. Names of the library's own members start with "v" to keep clear of the
// scripts' variables. Identifiers keep one spelling throughout, as player 7 tells cases apart.

// The style a control takes its colours and text from. setStyle copies it, so one style object
// can be changed and handed to the next control.
_global.VStyleFormat = function() {
    this.gradient = false;
    this.liquid = false;
    this.shaded = false;
    this.arrow = 0xf0f0f0;
    this.background = 0xffffff;
    this.border = 0x000000;
    this.check = 0x808080;
    this.face = 0x808080;
    this.scrollBar = 0xb0b0b0;
    this.scrollTrack = 0xd8d8d8;
    this.selection = 0x606060;
    this.textColor = 0x000000;
    this.textSelected = 0xffffff;
    this.textFont = "_sans";
    this.textSize = 12;
};

// Turns this clip into an instance of the control class `className`, with the properties of
// `init` set on it first. False when there is no such class.
MovieClip.prototype.vConvertMC = function(className, init) {
    var cls = _global[className];
    if (typeof cls != "function") return false;
    this.__proto__ = cls.prototype;
    for (var k in init) this[k] = init[k];
    this.vSetUp();
    this.vDraw();
    return true;
};

// ---- What every control shares.

_global.VControl = function() {};
VControl.prototype.__proto__ = MovieClip.prototype;
VControl.prototype.vDefaultWidth = 100;
VControl.prototype.vDefaultHeight = 22;

VControl.prototype.vSetUp = function() {
    this.vStyle = new VStyleFormat();
    if (this.width == undefined) this.width = this.vDefaultWidth;
    if (this.height == undefined) this.height = this.vDefaultHeight;
};

VControl.prototype.vDraw = function() {};

VControl.prototype.setSize = function(w, h) {
    this.width = w;
    this.height = h;
    this.vDraw();
};

VControl.prototype.setStyle = function(style) {
    var own = new VStyleFormat();
    for (var k in style) {
        if (typeof style[k] != "function") own[k] = style[k];
    }
    this.vStyle = own;
    this.vDraw();
};

VControl.prototype.getStyle = function() {
    return this.vStyle;
};

// A filled box with a one-pixel border in colour `line` (none when undefined). With the style's
// gradient or liquid flag the fill runs from a lighter tone down to `fill`; the shaded flag adds
// a light top-left and a dark bottom-right edge.
VControl.prototype.vBox = function(mc, x, y, w, h, fill, line) {
    var s = this.vStyle;
    if (line == undefined) mc.lineStyle();
    else mc.lineStyle(1, line, 100);
    if (s.gradient || s.liquid) {
        var light = this.vLighter(fill, s.liquid ? 0.7 : 0.45);
        var colours = s.liquid ? [light, fill, light] : [light, fill];
        var alphas = s.liquid ? [100, 100, 100] : [100, 100];
        var ratios = s.liquid ? [0, 128, 255] : [0, 255];
        var m = {matrixType:"box", x:x, y:y, w:w, h:h, r:Math.PI / 2};
        mc.beginGradientFill("linear", colours, alphas, ratios, m);
    } else {
        mc.beginFill(fill, 100);
    }
    mc.moveTo(x, y);
    mc.lineTo(x + w, y);
    mc.lineTo(x + w, y + h);
    mc.lineTo(x, y + h);
    mc.lineTo(x, y);
    mc.endFill();
    if (s.shaded && w > 2 && h > 2) {
        mc.lineStyle(1, 0xffffff, 60);
        mc.moveTo(x + 1, y + h - 1);
        mc.lineTo(x + 1, y + 1);
        mc.lineTo(x + w - 1, y + 1);
        mc.lineStyle(1, 0x000000, 40);
        mc.lineTo(x + w - 1, y + h - 1);
        mc.lineTo(x + 1, y + h - 1);
    }
};

// `colour` moved toward white by `part` (0..1).
VControl.prototype.vLighter = function(colour, part) {
    var r = colour >> 16 & 0xff;
    var g = colour >> 8 & 0xff;
    var b = colour & 0xff;
    r = Math.round(r + (255 - r) * part);
    g = Math.round(g + (255 - g) * part);
    b = Math.round(b + (255 - b) * part);
    return r << 16 | g << 8 | b;
};

// A triangle pointing up, down, left or right (`way` 0..3) in the box, in colour `colour`.
VControl.prototype.vArrow = function(mc, x, y, w, h, way, colour) {
    var cx = x + w / 2;
    var cy = y + h / 2;
    var d = Math.max(2, Math.floor(Math.min(w, h) / 4));
    mc.lineStyle();
    mc.beginFill(colour, 100);
    if (way == 0) {
        mc.moveTo(cx - d, cy + d / 2);
        mc.lineTo(cx + d, cy + d / 2);
        mc.lineTo(cx, cy - d / 2);
    } else if (way == 1) {
        mc.moveTo(cx - d, cy - d / 2);
        mc.lineTo(cx + d, cy - d / 2);
        mc.lineTo(cx, cy + d / 2);
    } else if (way == 2) {
        mc.moveTo(cx + d / 2, cy - d);
        mc.lineTo(cx + d / 2, cy + d);
        mc.lineTo(cx - d / 2, cy);
    } else {
        mc.moveTo(cx - d / 2, cy - d);
        mc.lineTo(cx - d / 2, cy + d);
        mc.lineTo(cx + d / 2, cy);
    }
    mc.endFill();
};

// The text format of the style in colour `colour`.
VControl.prototype.vFormat = function(colour) {
    var s = this.vStyle;
    var font = s.textFont == undefined || s.textFont == "" ? "_sans" : s.textFont;
    return new TextFormat(font, s.textSize, colour);
};

// A text field of this clip (made once) that shows `text` in the box, with `format`.
VControl.prototype.vLabelIn = function(name, depth, x, y, w, h, text, format) {
    if (this[name] == undefined) this.createTextField(name, depth, x, y, w, h);
    var t = this[name];
    t._x = x;
    t._y = y;
    t._width = Math.max(1, w);
    t._height = Math.max(1, h);
    t.selectable = false;
    t.text = text;
    t.setTextFormat(format);
    return t;
};

// ---- Push button.

_global.VPushButton = function() {};
VPushButton.prototype = new VControl();
VPushButton.prototype.vDefaultWidth = 100;
VPushButton.prototype.vDefaultHeight = 22;

VPushButton.prototype.vSetUp = function() {
    VControl.prototype.vSetUp.call(this);
    this.vLabel = "";
    this.vDown = false;
    this.createEmptyMovieClip("vFace", 1);
    this.onPress = function() {
        this.vDown = true;
        this.vDraw();
    };
    this.onRelease = function() {
        this.vDown = false;
        this.vDraw();
        if (typeof this.onClick == "function") this.onClick();
    };
    this.onReleaseOutside = function() {
        this.vDown = false;
        this.vDraw();
    };
};

VPushButton.prototype.vDraw = function() {
    var s = this.vStyle;
    var f = this.vFace;
    f.clear();
    this.vBox(f, 0, 0, this.width, this.height, this.vDown ? s.selection : s.face, s.border);
    var format = this.vFormat(this.vDown ? s.textSelected : s.textColor);
    format.align = "center";
    var lineHeight = s.textSize + 6;
    this.vLabelIn("vText", 2, 0, (this.height - lineHeight) / 2, this.width, lineHeight, this.vLabel, format);
};

VPushButton.prototype.setLabel = function(text) {
    this.vLabel = text;
    this.vDraw();
};

VPushButton.prototype.getLabel = function() {
    return this.vLabel;
};

// ---- Check box.

_global.VCheckBox = function() {};
VCheckBox.prototype = new VControl();
VCheckBox.prototype.vDefaultWidth = 120;
VCheckBox.prototype.vDefaultHeight = 18;

VCheckBox.prototype.vSetUp = function() {
    VControl.prototype.vSetUp.call(this);
    this.vLabel = "";
    this.vChecked = false;
    this.createEmptyMovieClip("vBoxClip", 1);
    this.onRelease = function() {
        this.setValue(!this.vChecked);
        if (typeof this.onChange == "function") this.onChange();
    };
};

VCheckBox.prototype.vDraw = function() {
    var s = this.vStyle;
    var b = this.vBoxClip;
    var side = 13;
    var top = Math.floor((this.height - side) / 2);
    b.clear();
    this.vBox(b, 0, top, side, side, s.background, s.border);
    if (this.vChecked) {
        b.lineStyle(2, s.check, 100);
        b.moveTo(3, top + 6);
        b.lineTo(5, top + 10);
        b.lineTo(10, top + 3);
    }
    var lineHeight = s.textSize + 6;
    this.vLabelIn("vText", 2, side + 4, (this.height - lineHeight) / 2, this.width - side - 4, lineHeight, this.vLabel,
                  this.vFormat(s.textColor));
};

VCheckBox.prototype.setLabel = function(text) {
    this.vLabel = text;
    this.vDraw();
};

VCheckBox.prototype.getValue = function() {
    return this.vChecked;
};

VCheckBox.prototype.setValue = function(value) {
    this.vChecked = value == true;
    this.vDraw();
};

// ---- Scroll bar: a track, a thumb that is dragged along it and an arrow at each end. Its owner
// (or a script) sets vOwner to hear of every move through vOwner.vScrolled(bar, position); a
// script of its own may set onScroll.

_global.VScrollBar = function() {};
VScrollBar.prototype = new VControl();
VScrollBar.prototype.vDefaultWidth = 16;
VScrollBar.prototype.vDefaultHeight = 100;

VScrollBar.prototype.vSetUp = function() {
    VControl.prototype.vSetUp.call(this);
    this.horizontal = this.horizontal == true;
    if (this.horizontal && this.width == 16 && this.height == 100) {
        this.width = 100;
        this.height = 16;
    }
    this.vMin = 0;
    this.vMax = 0;
    this.vPosition = 0;
    this.vPage = 10;
    this.createEmptyMovieClip("vTrack", 1);
    this.createEmptyMovieClip("vLess", 2);
    this.createEmptyMovieClip("vMore", 3);
    this.createEmptyMovieClip("vThumb", 4);
    this.vTrack.onPress = function() {
        var bar = this._parent;
        var at = bar.horizontal ? bar._xmouse : bar._ymouse;
        var thumbAt = bar.horizontal ? bar.vThumb._x : bar.vThumb._y;
        bar.vScrollTo(bar.vPosition + (at < thumbAt ? -bar.vPage : bar.vPage));
    };
    this.vLess.onPress = function() {
        this._parent.vScrollTo(this._parent.vPosition - this._parent.vStep());
    };
    this.vMore.onPress = function() {
        this._parent.vScrollTo(this._parent.vPosition + this._parent.vStep());
    };
    this.vThumb.onPress = function() {
        var bar = this._parent;
        var room = bar.vThumbRoom();
        if (bar.horizontal) this.startDrag(false, room.start, 0, room.end, 0);
        else this.startDrag(false, 0, room.start, 0, room.end);
        this.onMouseMove = function() {
            this._parent.vFromThumb();
        };
    };
    this.vThumb.onRelease = function() {
        this.stopDrag();
        delete this.onMouseMove;
        this._parent.vFromThumb();
    };
    this.vThumb.onReleaseOutside = this.vThumb.onRelease;
};

// One arrow press moves a tenth of a page, at least 1.
VScrollBar.prototype.vStep = function() {
    return Math.max(1, Math.round(this.vPage / 10));
};

VScrollBar.prototype.vLength = function() {
    return this.horizontal ? this.width : this.height;
};

VScrollBar.prototype.vThickness = function() {
    return this.horizontal ? this.height : this.width;
};

// Where the thumb's leading edge may go: from `start` to `end` along the bar, and its length.
VScrollBar.prototype.vThumbRoom = function() {
    var t = this.vThickness();
    var track = Math.max(0, this.vLength() - 2 * t);
    var range = this.vMax - this.vMin;
    var size = range > 0 ? Math.max(8, Math.floor(track * this.vPage / (this.vPage + range))) : track;
    size = Math.min(size, track);
    return {start:t, end:t + track - size, size:size};
};

VScrollBar.prototype.vDraw = function() {
    var s = this.vStyle;
    var t = this.vThickness();
    var len = this.vLength();
    var h = this.horizontal;
    this.vTrack.clear();
    this.vBox(this.vTrack, 0, 0, h ? len : t, h ? t : len, s.scrollTrack, s.border);
    this.vLess.clear();
    this.vBox(this.vLess, 0, 0, t, t, s.face, s.border);
    this.vArrow(this.vLess, 0, 0, t, t, h ? 2 : 0, s.arrow);
    this.vMore.clear();
    this.vBox(this.vMore, 0, 0, t, t, s.face, s.border);
    this.vArrow(this.vMore, 0, 0, t, t, h ? 3 : 1, s.arrow);
    if (h) this.vMore._x = len - t;
    else this.vMore._y = len - t;
    var room = this.vThumbRoom();
    this.vThumb.clear();
    this.vThumb._visible = this.vMax > this.vMin;
    this.vBox(this.vThumb, 0, 0, h ? room.size : t, h ? t : room.size, s.scrollBar, s.border);
    this.vPlaceThumb();
};

VScrollBar.prototype.vPlaceThumb = function() {
    var room = this.vThumbRoom();
    var range = this.vMax - this.vMin;
    var at = range > 0 ? room.start + (room.end - room.start) * (this.vPosition - this.vMin) / range : room.start;
    if (this.horizontal) {
        this.vThumb._x = at;
        this.vThumb._y = 0;
    } else {
        this.vThumb._x = 0;
        this.vThumb._y = at;
    }
};

// The position that the dragged thumb stands for.
VScrollBar.prototype.vFromThumb = function() {
    var room = this.vThumbRoom();
    var at = this.horizontal ? this.vThumb._x : this.vThumb._y;
    var span = room.end - room.start;
    var p = span > 0 ? this.vMin + (this.vMax - this.vMin) * (at - room.start) / span : this.vMin;
    this.vSetPosition(Math.round(p), false);
};

VScrollBar.prototype.vScrollTo = function(p) {
    this.vSetPosition(p, true);
};

VScrollBar.prototype.vSetPosition = function(p, moveThumb) {
    p = Math.max(this.vMin, Math.min(this.vMax, p));
    var moved = p != this.vPosition;
    this.vPosition = p;
    if (moveThumb) this.vPlaceThumb();
    if (!moved) return;
    if (this.vOwner != undefined) this.vOwner.vScrolled(this, p);
    if (typeof this.onScroll == "function") this.onScroll();
};

VScrollBar.prototype.setScrollProperties = function(page, min, max) {
    this.vPage = Math.max(1, page);
    this.vMin = min;
    this.vMax = Math.max(min, max);
    this.vPosition = Math.max(this.vMin, Math.min(this.vMax, this.vPosition));
    this.vDraw();
};

VScrollBar.prototype.setScrollPosition = function(p) {
    this.vSetPosition(p, true);
};

VScrollBar.prototype.getScrollPosition = function() {
    return this.vPosition;
};

// ---- List box: rows of 18 pixels, the selected one in the selection colour, and a scroll bar
// when there are more items than rows.

_global.VListBox = function() {};
VListBox.prototype = new VControl();
VListBox.prototype.vDefaultWidth = 100;
VListBox.prototype.vRowHeight = 18;

VListBox.prototype.vSetUp = function() {
    if (this.rowcount == undefined || this.rowcount < 1) this.rowcount = 1;
    this.vDefaultHeight = this.rowcount * this.vRowHeight;
    VControl.prototype.vSetUp.call(this);
    this.vItems = new Array();
    this.vSelected = -1;
    this.vTop = 0;
    this.createEmptyMovieClip("vBack", 1);
    this.createEmptyMovieClip("vBar", 2);
    this.vBar.vConvertMC("VScrollBar", {width:16, height:this.rowcount * this.vRowHeight});
    this.vBar.vOwner = this;
};

VListBox.prototype.vDraw = function() {
    var s = this.vStyle;
    var rows = this.rowcount;
    var rh = this.vRowHeight;
    var scrolls = this.vItems.length > rows;
    var w = scrolls ? this.width - 16 : this.width;
    this.vBack.clear();
    this.vBox(this.vBack, 0, 0, w, rows * rh, s.background, s.border);
    for (var r = 0; r < rows; r++) {
        var name = "vRow" + r;
        if (this[name] == undefined) {
            this.createEmptyMovieClip(name, 10 + r);
            this[name].vRow = r;
            this[name].onRelease = function() {
                this._parent.vPick(this.vRow);
            };
        }
        var row = this[name];
        var i = this.vTop + r;
        var picked = i == this.vSelected;
        row._y = r * rh;
        row.clear();
        // A row is filled even when it is not selected, so that it answers the mouse.
        row.lineStyle();
        row.beginFill(picked ? s.selection : s.background, picked ? 100 : 0);
        row.moveTo(1, 1);
        row.lineTo(w - 1, 1);
        row.lineTo(w - 1, rh);
        row.lineTo(1, rh);
        row.lineTo(1, 1);
        row.endFill();
        var text = i < this.vItems.length ? this.vItems[i].label : "";
        this.vLabelIn("vText" + r, 100 + r, 3, r * rh, w - 4, rh, text, this.vFormat(picked ? s.textSelected : s.textColor));
    }
    this.vBar._x = w;
    this.vBar._visible = scrolls;
    this.vBar.setStyle(s);
    this.vBar.setScrollProperties(rows, 0, Math.max(0, this.vItems.length - rows));
};

VListBox.prototype.vScrolled = function(bar, p) {
    this.vTop = p;
    this.vDraw();
};

VListBox.prototype.vPick = function(r) {
    var i = this.vTop + r;
    if (i >= this.vItems.length) return;
    this.vSelected = i;
    this.vDraw();
    if (typeof this.onChange == "function") this.onChange();
};

VListBox.prototype.addItem = function(label, value) {
    this.vItems.push({label:label, data:value});
    this.vDraw();
};

VListBox.prototype.removeAll = function() {
    this.vItems = new Array();
    this.vSelected = -1;
    this.vTop = 0;
    this.vDraw();
};

VListBox.prototype.getLength = function() {
    return this.vItems.length;
};

VListBox.prototype.getItemAt = function(i) {
    return this.vItems[i];
};

VListBox.prototype.getSelectedIndex = function() {
    return this.vSelected;
};

VListBox.prototype.setSelectedIndex = function(i) {
    this.vSelected = i >= 0 && i < this.vItems.length ? i : -1;
    this.vDraw();
};

VListBox.prototype.getSelectedItem = function() {
    return this.vSelected >= 0 ? this.vItems[this.vSelected] : undefined;
};

VListBox.prototype.getValue = function() {
    return this.vSelected >= 0 ? this.vItems[this.vSelected].data : undefined;
};

// ---- Scroll pane: content in a masked box with a vertical and a horizontal scroll bar where it
// is taller or wider than the box; with allowDragging the content is also dragged by the mouse.

_global.VScrollPane = function() {};
VScrollPane.prototype = new VControl();
VScrollPane.prototype.vDefaultWidth = 200;
VScrollPane.prototype.vDefaultHeight = 150;

VScrollPane.prototype.vSetUp = function() {
    VControl.prototype.vSetUp.call(this);
    this.createEmptyMovieClip("vBack", 1);
    this.createEmptyMovieClip("vContent", 2);
    this.vContent.createEmptyMovieClip("vHolder", 1);
    this.createEmptyMovieClip("vMask", 3);
    this.vContent.setMask(this.vMask);
    this.createEmptyMovieClip("vVBar", 4);
    this.vVBar.vConvertMC("VScrollBar", {});
    this.vVBar.vOwner = this;
    this.createEmptyMovieClip("vHBar", 5);
    this.vHBar.vConvertMC("VScrollBar", {horizontal:true});
    this.vHBar.vOwner = this;
    this.createEmptyMovieClip("vFrame", 6);
    this.vContentWidth = 0;
    this.vContentHeight = 0;
    if (this.allowDragging) {
        this.vContent.onPress = function() {
            var pane = this._parent;
            this.vGrabX = pane._xmouse + pane.vHBar.vPosition;
            this.vGrabY = pane._ymouse + pane.vVBar.vPosition;
            this.onMouseMove = function() {
                var p = this._parent;
                p.vHBar.setScrollPosition(this.vGrabX - p._xmouse);
                p.vVBar.setScrollPosition(this.vGrabY - p._ymouse);
            };
        };
        this.vContent.onRelease = function() {
            delete this.onMouseMove;
        };
        this.vContent.onReleaseOutside = this.vContent.onRelease;
    }
};

// The visible box: the pane less the scroll bars that the content needs.
VScrollPane.prototype.vView = function() {
    var w = this.width;
    var h = this.height;
    var needV = this.vContentHeight > h;
    var needH = this.vContentWidth > (needV ? w - 16 : w);
    if (needH && !needV) needV = this.vContentHeight > h - 16;
    return {w:needV ? w - 16 : w, h:needH ? h - 16 : h, v:needV, hz:needH};
};

VScrollPane.prototype.vDraw = function() {
    var s = this.vStyle;
    var view = this.vView();
    this.vBack.clear();
    this.vBox(this.vBack, 0, 0, this.width, this.height, s.background, undefined);
    this.vMask.clear();
    this.vMask.beginFill(0x000000, 100);
    this.vMask.moveTo(0, 0);
    this.vMask.lineTo(view.w, 0);
    this.vMask.lineTo(view.w, view.h);
    this.vMask.lineTo(0, view.h);
    this.vMask.lineTo(0, 0);
    this.vMask.endFill();
    this.vFrame.clear();
    this.vFrame.lineStyle(1, s.border, 100);
    this.vFrame.moveTo(0, 0);
    this.vFrame.lineTo(this.width, 0);
    this.vFrame.lineTo(this.width, this.height);
    this.vFrame.lineTo(0, this.height);
    this.vFrame.lineTo(0, 0);
    var v = this.vVBar;
    v._visible = view.v;
    v._x = view.w;
    v.width = 16;
    v.height = view.h;
    v.setStyle(s);
    v.setScrollProperties(view.h, 0, Math.max(0, this.vContentHeight - view.h));
    var hb = this.vHBar;
    hb._visible = view.hz;
    hb._y = view.h;
    hb.width = view.w;
    hb.height = 16;
    hb.setStyle(s);
    hb.setScrollProperties(view.w, 0, Math.max(0, this.vContentWidth - view.w));
    this.vContent._x = -hb.vPosition;
    this.vContent._y = -v.vPosition;
};

VScrollPane.prototype.vScrolled = function(bar, p) {
    if (bar == this.vVBar) this.vContent._y = -p;
    else this.vContent._x = -p;
    if (typeof this.onScroll == "function") this.onScroll();
};

// Loads a text or HTML file into a text field, or an image or movie into the content clip, and
// measures the content once it is there; then onComplete runs when a script has set it.
VScrollPane.prototype.loadContent = function(file) {
    var name = "" + file;
    name = name.toLowerCase();
    var dot = name.lastIndexOf(".");
    var ext = dot >= 0 ? name.substr(dot) : "";
    var holder = this.vContent.vHolder;
    if (ext == ".txt" || ext == ".htm" || ext == ".html") {
        var loader = new LoadVars();
        loader.vPane = this;
        loader.vHtml = ext != ".txt";
        loader.onData = function(text) {
            if (text != undefined) this.vPane.vShowText(text, this.vHtml);
        };
        loader.load(file);
        return;
    }
    holder.loadMovie(file);
    this.onEnterFrame = function() {
        var h = this.vContent.vHolder;
        var total = h.getBytesTotal();
        if (total > 0 && h.getBytesLoaded() >= total && h._width > 0) {
            delete this.onEnterFrame;
            this.vMeasure();
            if (typeof this.onComplete == "function") this.onComplete();
        }
    };
};

VScrollPane.prototype.vShowText = function(text, html) {
    var c = this.vContent;
    c.createTextField("vTextField", 2, 2, 2, this.width - 20, 20);
    var t = c.vTextField;
    t.multiline = true;
    t.wordWrap = true;
    t.autoSize = "left";
    t.selectable = false;
    t.html = html;
    t.setNewTextFormat(this.vFormat(this.vStyle.textColor));
    if (html) t.htmlText = text;
    else t.text = text;
    this.vMeasure();
    if (typeof this.onComplete == "function") this.onComplete();
};

VScrollPane.prototype.vMeasure = function() {
    this.vContentWidth = this.vContent._width;
    this.vContentHeight = this.vContent._height;
    this.vDraw();
};

VScrollPane.prototype.getContent = function() {
    return this.vContent.vHolder;
};

VScrollPane.prototype.getScrollPosition = function() {
    return {x:this.vHBar.vPosition, y:this.vVBar.vPosition};
};

VScrollPane.prototype.setScrollPosition = function(x, y) {
    this.vHBar.setScrollPosition(x);
    this.vVBar.setScrollPosition(y);
};
