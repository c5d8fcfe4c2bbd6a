// Interface controls of Flash 8 components: the classes of the library clips of "vq8.fun".
//
// Each library clip registers its class by its linkage name. A placed component's clip script
// sets the clip's variables in its construct event, before the class constructor runs:
//
//   onClipEvent(construct){ width = 100; height = 22; c = [0xe6d8b8]; s = [2,45]; }
//   onClipEvent(load){ setLabel("OK", tf); onClick = function() { ... } }
//
// and calls the class's methods in its load event. The classes build on the controls of
// "vcomponents.as", which each clip's init script holds too.

// The style of a Flash 8 control from its colour array `c` (the colours in the order given by
// `names`); text comes from the text format handed to the control.
VControl.prototype.vStyleFrom = function(names) {
    var st = new VStyleFormat();
    st.gradient = true;
    for (var i = 0; i < names.length; i++) {
        if (this.c != undefined && this.c[i] != undefined) st[names[i]] = this.c[i];
    }
    this.vStyle = st;
};

// Takes the font, size, colour and weight of a text format into the style.
VControl.prototype.vTextFrom = function(tf) {
    if (tf == undefined) return;
    this.vTf = tf;
    if (tf.font != undefined && tf.font != "") this.vStyle.textFont = tf.font;
    if (tf.size != undefined) this.vStyle.textSize = tf.size;
    if (tf.color != undefined) this.vStyle.textColor = tf.color;
};

// A text format of the control's own format (bold, italic, alignment kept) in colour `colour`.
VControl.prototype.vFormat8 = function(colour) {
    var f = VControl.prototype.vFormat.call(this, colour);
    if (this.vTf != undefined) {
        f.bold = this.vTf.bold;
        f.italic = this.vTf.italic;
        if (this.vTf.align != undefined) f.align = this.vTf.align;
    }
    return f;
};

// ---- Push button: "VQ8_Button".

_global.VQ8Button = function() {
    this.vSetUp();
    this.vStyleFrom(["face"]);
    this.vStyle.selection = this.vLighter(this.vStyle.face, -0.3);
    this.vDraw();
};
VQ8Button.prototype = new VPushButton();
VQ8Button.prototype.vFormat = VControl.prototype.vFormat8;

// A darker face for the pressed button.
VQ8Button.prototype.vLighter = function(colour, part) {
    if (part >= 0) return VControl.prototype.vLighter.call(this, colour, part);
    var r = Math.round((colour >> 16 & 0xff) * (1 + part));
    var g = Math.round((colour >> 8 & 0xff) * (1 + part));
    var b = Math.round((colour & 0xff) * (1 + part));
    return r << 16 | g << 8 | b;
};

VQ8Button.prototype.setLabel = function(text, tf) {
    this.vTextFrom(tf);
    VPushButton.prototype.setLabel.call(this, text);
};

// ---- Slider: "VQ8_Slider". A track `length` pixels long and a thumb dragged along it; every
// move reports the value through onMove(v).

_global.VQ8Slider = function() {
    if (this.length == undefined) this.length = 100;
    this.horizontal = this.horizontal != 0;
    this.width = this.horizontal ? this.length : 19;
    this.height = this.horizontal ? 19 : this.length;
    VControl.prototype.vSetUp.call(this);
    this.vStyleFrom(["scrollTrack", "scrollBar", "face", "arrow"]);
    this.vMin = 0;
    this.vMax = 100;
    this.vValue = 0;
    this.createEmptyMovieClip("vTrack", 1);
    this.createEmptyMovieClip("vThumb", 2);
    this.vTrack.onPress = function() {
        var sl = this._parent;
        var at = sl.horizontal ? sl._xmouse : sl._ymouse;
        sl.vMoveThumbTo(at - sl.vThumbSize / 2);
    };
    this.vThumb.onPress = function() {
        var sl = this._parent;
        var room = sl.length - sl.vThumbSize;
        if (sl.horizontal) this.startDrag(false, 0, 0, room, 0);
        else this.startDrag(false, 0, 0, 0, room);
        this.onMouseMove = function() {
            var p = this._parent;
            p.vTake(p.horizontal ? this._x : this._y);
        };
    };
    this.vThumb.onRelease = function() {
        this.stopDrag();
        delete this.onMouseMove;
    };
    this.vThumb.onReleaseOutside = this.vThumb.onRelease;
    this.vDraw();
};
VQ8Slider.prototype = new VControl();
VQ8Slider.prototype.vThumbSize = 11;

VQ8Slider.prototype.vDraw = function() {
    var st = this.vStyle;
    var h = this.horizontal;
    var len = this.length;
    this.vTrack.clear();
    // The whole strip answers the mouse; the groove is drawn in its middle.
    this.vTrack.beginFill(st.scrollTrack, 0);
    this.vTrack.moveTo(0, 0);
    this.vTrack.lineTo(h ? len : 19, 0);
    this.vTrack.lineTo(h ? len : 19, h ? 19 : len);
    this.vTrack.lineTo(0, h ? 19 : len);
    this.vTrack.endFill();
    if (h) this.vBox(this.vTrack, 0, 7, len, 5, st.scrollTrack, st.arrow);
    else this.vBox(this.vTrack, 7, 0, 5, len, st.scrollTrack, st.arrow);
    this.vThumb.clear();
    this.vBox(this.vThumb, 0, 0, h ? this.vThumbSize : 19, h ? 19 : this.vThumbSize, st.face, st.arrow);
    this.vPlace();
};

// The thumb put where the value stands.
VQ8Slider.prototype.vPlace = function() {
    var range = this.vMax - this.vMin;
    var at = range != 0 ? (this.length - this.vThumbSize) * (this.vValue - this.vMin) / range : 0;
    if (this.horizontal) this.vThumb._x = at;
    else this.vThumb._y = at;
};

VQ8Slider.prototype.vMoveThumbTo = function(at) {
    at = Math.max(0, Math.min(this.length - this.vThumbSize, at));
    if (this.horizontal) this.vThumb._x = at;
    else this.vThumb._y = at;
    this.vTake(at);
};

// The value the thumb at `at` stands for; onMove hears of every change.
VQ8Slider.prototype.vTake = function(at) {
    var room = this.length - this.vThumbSize;
    var v = room > 0 ? Math.round(this.vMin + (this.vMax - this.vMin) * at / room) : this.vMin;
    if (v == this.vValue) return;
    this.vValue = v;
    if (typeof this.onMove == "function") this.onMove(v);
};

VQ8Slider.prototype.setSlider = function(min, max, start) {
    this.vMin = min;
    this.vMax = max;
    var low = Math.min(min, max);
    var high = Math.max(min, max);
    this.vValue = Math.max(low, Math.min(high, start));
    this.vDraw();
};

VQ8Slider.prototype.getValue = function() {
    return this.vValue;
};

VQ8Slider.prototype.setValue = function(v) {
    this.vValue = v;
    this.vPlace();
};

// ---- List box and combo box: "VQ8_ComboBox". boxStyle 1 shows the list itself; boxStyle 0 a
// field with a button that opens the list below it. onChange(v) gets the picked item's value.

_global.VQ8ComboBox = function() {
    VControl.prototype.vSetUp.call(this);
    this.vStyleFrom(["scrollTrack", "scrollBar", "face", "arrow", "background", "vTextBack", "textColor",
                     "selection", "textSelected"]);
    this.vStyle.background = this.vStyle.vTextBack == undefined ? this.vStyle.background : this.vStyle.vTextBack;
    this.vIsList = this.boxStyle == 1;
    this.vOpen = false;
    this.createEmptyMovieClip("vField", 1);
    this.createEmptyMovieClip("vList", 2);
    var rows = this.vIsList ? Math.max(1, Math.floor(this.height / 18)) : 5;
    this.vList.vConvertMC("VListBox", {width:this.width, rowcount:rows});
    this.vList.vBox8 = this;
    this.vList.onChange = function() {
        this.vBox8.vPicked();
    };
    if (!this.vIsList) {
        this.vList._visible = false;
        this.vList._y = this.height;
        this.vField.onRelease = function() {
            this._parent.vShowList(!this._parent.vOpen);
        };
    }
    this.vDraw();
};
VQ8ComboBox.prototype = new VControl();
VQ8ComboBox.prototype.vFormat = VControl.prototype.vFormat8;

VQ8ComboBox.prototype.vDraw = function() {
    var st = this.vStyle;
    this.vList.vStyle = st;
    this.vList.vFormat = VControl.prototype.vFormat8;
    this.vList.vTf = this.vTf;
    this.vList.vDraw();
    this.vField.clear();
    if (this.vIsList) return;
    var h = this.height;
    var button = Math.min(h, 18);
    this.vBox(this.vField, 0, 0, this.width, h, st.background, st.arrow);
    this.vBox(this.vField, this.width - button, 0, button, h, st.face, st.arrow);
    this.vArrow(this.vField, this.width - button, 0, button, h, 1, st.arrow);
    var item = this.vList.getSelectedItem();
    this.vLabelIn("vText", 3, 3, (h - 18) / 2, this.width - button - 4, 18, item == undefined ? "" : item.label,
                  this.vFormat(st.textColor));
};

VQ8ComboBox.prototype.vShowList = function(open) {
    this.vOpen = open;
    this.vList._visible = open;
    // An open list stands above the clips placed after the box.
    if (open) this.swapDepths(this._parent.getNextHighestDepth());
};

VQ8ComboBox.prototype.vPicked = function() {
    if (!this.vIsList) this.vShowList(false);
    this.vDraw();
    var item = this.vList.getSelectedItem();
    if (typeof this.onChange == "function") this.onChange(item == undefined ? undefined : item.data);
};

VQ8ComboBox.prototype.setItems = function(items, multiple, tf) {
    this.vTextFrom(tf);
    this.vMultiple = multiple == true;
    this.vList.removeAll();
    for (var i = 0; i < items.length; i++) this.vList.addItem(items[i].label, items[i].value);
    this.vDraw();
};

VQ8ComboBox.prototype.getSelectedItem = function() {
    return this.vList.getSelectedItem();
};

VQ8ComboBox.prototype.getValue = function() {
    return this.vList.getValue();
};

// ---- Content pane: "VQ8_ContentPane". One content, or pages with page numbers to move between
// them. A content is (kind, text[, transition, duration[, rectangle]]): 0 text, 1 html text,
// 2 text file, 3 html file, 4 image or movie file, 5 library clip, 6 library image.

_global.VQ8ContentPane = function() {
    VScrollPane.prototype.vSetUp.call(this);
    this.vStyleFrom(["scrollTrack", "scrollBar", "face", "arrow", "background", "vTextBack", "vPageColour"]);
    this.vPages = undefined;
    this.vPage = 0;
    this.vDraw();
};
VQ8ContentPane.prototype = new VScrollPane();
VQ8ContentPane.prototype.vFormat = VControl.prototype.vFormat8;

VQ8ContentPane.prototype.setNewTextFormat = function(tf) {
    this.vTextFrom(tf);
};

VQ8ContentPane.prototype.vShowText = function(text, html) {
    VScrollPane.prototype.vShowText.call(this, text, html);
    var t = this.vContent.vTextField;
    t.wordWrap = this.wordWrap != 0;
    t.background = true;
    t.backgroundColor = this.vStyle.vTextBack;
};

// With an array and 1: the pages, the first shown; otherwise one content.
VQ8ContentPane.prototype.setContent = function(kind, text) {
    if (typeof kind == "object") {
        this.vPages = kind;
        this.vShowPage(0);
        return;
    }
    this.vShow(kind, text);
};

VQ8ContentPane.prototype.vShow = function(kind, text) {
    this.vClear();
    if (kind == 0 || kind == 1) {
        this.vShowText(text, kind == 1);
        if (typeof this.onComplete == "function") this.onComplete();
    } else if (kind == 2 || kind == 3 || kind == 4) {
        this.loadContent(text);
    } else if (kind == 5) {
        this.vContent.vHolder.attachMovie(text, "vSymbol", 1);
        this.vMeasure();
        if (typeof this.onComplete == "function") this.onComplete();
    } else if (kind == 6) {
        var image = flash.display.BitmapData.loadBitmap(text);
        if (image != undefined) this.vContent.vHolder.attachBitmap(image, 1);
        this.vMeasure();
        if (typeof this.onComplete == "function") this.onComplete();
    }
};

VQ8ContentPane.prototype.vClear = function() {
    this.vContent.vTextField.removeTextField();
    this.vContent.vHolder.removeMovieClip();
    this.vContent.createEmptyMovieClip("vHolder", 1);
    this.vContentWidth = 0;
    this.vContentHeight = 0;
    this.vVBar.vPosition = 0;
    this.vHBar.vPosition = 0;
};

VQ8ContentPane.prototype.vShowPage = function(n) {
    var count = this.vPages.length;
    if (count == 0) return;
    this.vPage = Math.max(0, Math.min(count - 1, n));
    var page = this.vPages[this.vPage];
    this.vShow(page[0], page[1]);
    this.vDrawPageNumbers();
};

// "< n / count >" under the pane's top-right corner in the page-number colour; the arrows turn
// the pages.
VQ8ContentPane.prototype.vDrawPageNumbers = function() {
    if (this.vNav == undefined) {
        this.createEmptyMovieClip("vNav", 7);
        this.vNav.createEmptyMovieClip("vBack", 1);
        this.vNav.createEmptyMovieClip("vNext", 2);
        this.vNav.vBack.onRelease = function() {
            var pane = this._parent._parent;
            pane.vShowPage(pane.vPage - 1);
        };
        this.vNav.vNext.onRelease = function() {
            var pane = this._parent._parent;
            pane.vShowPage(pane.vPage + 1);
        };
    }
    var colour = this.vStyle.vPageColour;
    var nav = this.vNav;
    nav._x = this.width - 70;
    nav._y = this.height + 2;
    nav.vBack.clear();
    this.vBox(nav.vBack, 0, 0, 14, 14, this.vStyle.face, colour);
    this.vArrow(nav.vBack, 0, 0, 14, 14, 2, colour);
    nav.vNext.clear();
    nav.vNext._x = 56;
    this.vBox(nav.vNext, 0, 0, 14, 14, this.vStyle.face, colour);
    this.vArrow(nav.vNext, 0, 0, 14, 14, 3, colour);
    var f = VControl.prototype.vFormat.call(this, colour);
    f.align = "center";
    this.vLabelIn.call(nav, "vNumber", 3, 14, -2, 42, 18, (this.vPage + 1) + " / " + this.vPages.length, f);
};

// A box with rounded corners of radius `r` (a plain box when r is 0).
VControl.prototype.vRound = function(mc, x, y, w, h, r, fill, line) {
    r = Math.max(0, Math.min(r, Math.min(w, h) / 2));
    if (line == undefined) mc.lineStyle();
    else mc.lineStyle(1, line, 100);
    mc.beginFill(fill, 100);
    mc.moveTo(x + r, y);
    mc.lineTo(x + w - r, y);
    mc.curveTo(x + w, y, x + w, y + r);
    mc.lineTo(x + w, y + h - r);
    mc.curveTo(x + w, y + h, x + w - r, y + h);
    mc.lineTo(x + r, y + h);
    mc.curveTo(x, y + h, x, y + h - r);
    mc.lineTo(x, y + r);
    mc.curveTo(x, y, x + r, y);
    mc.endFill();
};

// A picture of the movie's library (a bitmap exported under `name`) in a new clip `name` of
// `mc`; undefined when the movie has no such picture.
VControl.prototype.vPicture = function(mc, clipName, depth, name) {
    if (name == undefined || name == null || name == "") return undefined;
    var bmp = flash.display.BitmapData.loadBitmap(name);
    if (bmp == undefined) return undefined;
    var pic = mc.createEmptyMovieClip(clipName, depth);
    pic.attachBitmap(bmp, 1, "auto", true);
    return pic;
};

// ---- Slide show: "VQ8_SlideShow". The clip script hands over the slides, each an array
//   [transition code, transition seconds, picture name, seconds shown, fit (0 scale to fit,
//    1 scale and crop, 2 crop), background colour, tone (0, 2 sepia, 4 grey, 8 colour
//    channels), sound name or null, overlay numbers, overlay transition (-1..4)]
// and the overlays `cc` ({x, y, w, h, text, cradius, line, fill, link}) with their text format.
// Each slide stays its seconds, then the next comes in with its transition; the navigation bar
// (19 pixels under the pictures) has back and next buttons and a slider over the slides.
// onSlideShown(n), when set, is told each slide that has finished coming in.
//
// A transition code's low byte names a drawn transition (1 dissolve, 2..5 wipes, 6 and 7 slides,
// 8 and 9 zooms; any other a cross fade). A code whose low byte is 0 and which sets one of the bits
// 10..15 is a pattern: cell 0..5 (by the lowest such bit) of the movie's "VQ8_Transitions"
// picture, six 64 × 64 grey cells side by side, stretched over the slide. The new slide shows
// first where the cell is darkest: a point of grey v (0..255) shows it once the transition is
// past v / 256 of its time. Without the picture a pattern plays as a cross fade.
//
// At a slide change the captions shown go out the way they came in (fading, or sliding out to
// their side) over the change's transition; the new slide's captions come in after it.

_global.VQ8SlideShow = function() {
    VControl.prototype.vSetUp.call(this);
    this.vStyleFrom(["scrollTrack", "scrollBar", "face", "arrow", "background"]);
    this.vBar = this.navigation == 0 ? 0 : 19;
    this.vAreaW = Math.max(1, this.width);
    this.vAreaH = Math.max(1, this.height - this.vBar);
    this.vList = [];
    this.vAt = -1;
    this.vDepth = 10;
    this.createEmptyMovieClip("vBack", 1);
    this.vBox(this.vBack, 0, 0, this.vAreaW, this.vAreaH, this.vStyle.background,
              this.border == 0 ? undefined : this.vStyle.border);
    this.createEmptyMovieClip("vSlides", 2);
    this.createEmptyMovieClip("vMask", 3);
    this.vMask.beginFill(0, 100);
    this.vMask.moveTo(0, 0);
    this.vMask.lineTo(this.vAreaW, 0);
    this.vMask.lineTo(this.vAreaW, this.vAreaH);
    this.vMask.lineTo(0, this.vAreaH);
    this.vMask.endFill();
    this.vSlides.setMask(this.vMask);
    this.createEmptyMovieClip("vCaptions", 4);
    if (this.vBar > 0) this.vDrawNav();
};
VQ8SlideShow.prototype = new VControl();

VQ8SlideShow.prototype.setSlides = function(slides, loop, cc, tf) {
    this.vList = slides == undefined ? [] : slides;
    this.vLoop = loop == 0;
    this.vCc = cc == undefined ? [] : cc;
    this.vTf = tf;
    this.onEnterFrame = this.vTick;
    if (this.vList.length > 0) this.vGo(0, false);
};

VQ8SlideShow.prototype.getSlideCount = function() {
    return this.vList.length;
};

VQ8SlideShow.prototype.getCurrentSlide = function() {
    return this.vAt;
};

VQ8SlideShow.prototype.next = function() {
    if (this.vList.length == 0) return;
    if (this.vAt + 1 < this.vList.length) this.vGo(this.vAt + 1, true);
    else if (this.vLoop) this.vGo(0, true);
};

VQ8SlideShow.prototype.back = function() {
    if (this.vList.length == 0) return;
    if (this.vAt > 0) this.vGo(this.vAt - 1, true);
    else if (this.vLoop) this.vGo(this.vList.length - 1, true);
};

// The clip of slide n: its background, its picture fitted into the area and toned.
VQ8SlideShow.prototype.vMakeSlide = function(n) {
    var e = this.vList[n];
    this.vDepth++;
    var mc = this.vSlides.createEmptyMovieClip("vSlide" + this.vDepth, this.vDepth);
    var w = this.vAreaW;
    var h = this.vAreaH;
    mc.beginFill(e[5] == undefined ? this.vStyle.background : e[5], 100);
    mc.moveTo(0, 0);
    mc.lineTo(w, 0);
    mc.lineTo(w, h);
    mc.lineTo(0, h);
    mc.endFill();
    var pic = this.vPicture(mc, "vPic", 1, e[2]);
    if (pic != undefined) {
        var pw = pic._width;
        var ph = pic._height;
        var k = 1;
        if (e[4] == 0) k = Math.min(w / pw, h / ph);
        else if (e[4] == 1) k = Math.max(w / pw, h / ph);
        pic._xscale = pic._yscale = k * 100;
        pic._x = (w - pw * k) / 2;
        pic._y = (h - ph * k) / 2;
        if (e[6] == 2 || e[6] == 4) {
            var m;
            if (e[6] == 4) m = [0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0];
            else m = [0.393, 0.769, 0.189, 0, 0, 0.349, 0.686, 0.168, 0, 0, 0.272, 0.534, 0.131, 0, 0, 0, 0, 0, 1, 0];
            pic.filters = [new flash.filters.ColorMatrixFilter(m)];
        }
    }
    return mc;
};

// Shows slide n, through its transition when `animate` is set.
VQ8SlideShow.prototype.vGo = function(n, animate) {
    if (n < 0 || n >= this.vList.length) return;
    if (this.vNew != undefined) this.vEndTransition();
    this.vStopSound();
    this.vCaptionsGoOut();
    var e = this.vList[n];
    this.vOld = this.vShown;
    this.vNew = this.vMakeSlide(n);
    this.vAt = n;
    var code = Number(e[0]);
    this.vKind = code & 0xff;
    this.vPattern = this.vKind == 0 ? this.vPatternOf(code) : this.vKind == 1 ? this.vDissolve() : undefined;
    this.vSeconds = animate && this.vOld != undefined ? Math.max(0.1, Number(e[1])) : 0;
    this.vStart = getTimer();
    this.vPhase = 0;
    this.vStartSound(e[7]);
    this.vStep(0);
    if (this.vSeconds == 0) this.vEndTransition();
    if (this.vBar > 0) this.vDrawNav();
};

// The transition at part p (0..1) of its time.
VQ8SlideShow.prototype.vStep = function(p) {
    var mc = this.vNew;
    var w = this.vAreaW;
    var h = this.vAreaH;
    mc._alpha = 100;
    mc._x = mc._y = 0;
    mc._xscale = mc._yscale = 100;
    var k = this.vKind;
    this.vStepCaptionsOut(p);
    if (this.vPattern != undefined) {
        this.vDrawPattern(this.vWipeOf(mc), p);
    } else if (k >= 2 && k <= 5) {
        var m = this.vWipeOf(mc);
        m.clear();
        m.beginFill(0, 100);
        var x0 = 0;
        var y0 = 0;
        var x1 = w;
        var y1 = h;
        if (k == 2) x1 = w * p;
        else if (k == 3) x0 = w * (1 - p);
        else if (k == 4) y1 = h * p;
        else y0 = h * (1 - p);
        m.moveTo(x0, y0);
        m.lineTo(x1, y0);
        m.lineTo(x1, y1);
        m.lineTo(x0, y1);
        m.endFill();
    } else if (k == 6) {
        mc._x = -w * (1 - p);
    } else if (k == 7) {
        mc._x = w * (1 - p);
    } else if (k == 8) {
        mc._xscale = mc._yscale = Math.max(1, p * 100);
        mc._x = w * (1 - p) / 2;
        mc._y = h * (1 - p) / 2;
    } else if (k == 9 && this.vOld != undefined) {
        // The old slide shrinks away over the new one.
        this.vOld.swapDepths(this.vDepth + 1);
        this.vOld._xscale = this.vOld._yscale = Math.max(1, (1 - p) * 100);
        this.vOld._x = w * p / 2;
        this.vOld._y = h * p / 2;
    } else {
        mc._alpha = p * 100;
    }
};

VQ8SlideShow.prototype.vEndTransition = function() {
    this.vStep(1);
    if (this.vNew.vWipe != undefined) {
        this.vNew.setMask(null);
        this.vNew.vWipe.removeMovieClip();
        delete this.vNew.vWipe;
    }
    if (this.vOld != undefined) this.vOld.removeMovieClip();
    this.vOld = undefined;
    this.vCaptionsOut.removeMovieClip();
    this.vShown = this.vNew;
    this.vNew = undefined;
    this.vPhase = 1;
    this.vStart = getTimer();
    if (this.soundmode == 0) this.vStopSound();
    this.vShowCaptions();
    if (this.onSlideShown != undefined) this.onSlideShown(this.vAt);
};

VQ8SlideShow.prototype.vTick = function() {
    var t = (getTimer() - this.vStart) / 1000;
    if (this.vPhase == 0 && this.vNew != undefined) {
        if (t >= this.vSeconds) this.vEndTransition();
        else this.vStep(t / this.vSeconds);
        return;
    }
    this.vTickCaptions();
    if (this.vPhase != 1 || this.vList.length == 0) return;
    var e = this.vList[this.vAt];
    if (t < Number(e[3])) return;
    // A slide may wait for its sound to end.
    if (this.soundmode == 2 && this.vSound != undefined && !this.vSoundDone) return;
    if (this.vAt + 1 < this.vList.length || this.vLoop) this.next();
    else this.vPhase = 2;
};

VQ8SlideShow.prototype.vStartSound = function(name) {
    if (name == undefined || name == null || name == "") return;
    this.createEmptyMovieClip("vSoundClip", 6);
    var s = new Sound(this.vSoundClip);
    s.attachSound(name);
    var show = this;
    this.vSoundDone = false;
    s.onSoundComplete = function() {
        show.vSoundDone = true;
    };
    s.start();
    this.vSound = s;
};

// A slide's sound stops before the next slide comes, or, in sound mode 0, as its transition ends.
VQ8SlideShow.prototype.vStopSound = function() {
    if (this.vSound == undefined) return;
    this.vSound.stop();
    this.vSound = undefined;
};

VQ8SlideShow.prototype.vClearCaptions = function() {
    this.vCaptions.removeMovieClip();
    this.createEmptyMovieClip("vCaptions", 4);
};

// The overlays of the shown slide, coming in by the slide's overlay transition.
VQ8SlideShow.prototype.vShowCaptions = function() {
    var e = this.vList[this.vAt];
    var numbers = e[8];
    if (numbers == undefined) return;
    for (var i = 0; i < numbers.length; i++) {
        var o = this.vCc[numbers[i]];
        if (o == undefined) continue;
        var mc = this.vCaptions.createEmptyMovieClip("vCaption" + i, i + 1);
        this.vRound(mc, 0, 0, o.w, o.h, o.cradius, o.fill, o.line);
        if (o.text != undefined) {
            mc.createTextField("vText", 1, 2, 2, Math.max(1, o.w - 4), Math.max(1, o.h - 4));
            mc.vText.multiline = true;
            mc.vText.wordWrap = true;
            mc.vText.selectable = false;
            mc.vText.text = o.text;
            if (this.vTf != undefined) mc.vText.setTextFormat(this.vTf);
        }
        if (o.link != undefined) {
            mc.vLink = o.link;
            mc.onRelease = function() {
                getURL(this.vLink, "_blank");
            };
        }
        mc.vX = o.x + 2;
        mc.vY = o.y + 2;
        mc._x = mc.vX;
        mc._y = mc.vY;
    }
    this.vCaptionKind = e[9];
    this.vShownCaptionKind = e[9];
    this.vCaptionStart = getTimer();
    this.vTickCaptions();
};

VQ8SlideShow.prototype.vTickCaptions = function() {
    var k = this.vCaptionKind;
    if (k == undefined || k < 0) return;
    var p = Math.min(1, (getTimer() - this.vCaptionStart) / 500);
    this.vPlaceCaptions(this.vCaptions, k, 1 - p);
    if (p >= 1) this.vCaptionKind = undefined;
};

// The captions of `holder` `away` (0..1) of the way out by transition k: faded (0), or moved off
// to the top (1), right (2), bottom (3) or left (4).
VQ8SlideShow.prototype.vPlaceCaptions = function(holder, k, away) {
    for (var name in holder) {
        var mc = holder[name];
        if (typeof mc != "movieclip") continue;
        mc._alpha = k == 0 ? (1 - away) * 100 : 100;
        mc._x = mc.vX + (k == 2 ? this.vAreaW * away : k == 4 ? -this.vAreaW * away : 0);
        mc._y = mc.vY + (k == 1 ? -this.vAreaH * away : k == 3 ? this.vAreaH * away : 0);
    }
};

// The captions shown leave with the slide: kept aside to go out over the transition, or removed
// at once when they came in without one.
VQ8SlideShow.prototype.vCaptionsGoOut = function() {
    this.vCaptionsOut.removeMovieClip();
    var k = this.vShownCaptionKind;
    this.vShownCaptionKind = undefined;
    this.vCaptionKind = undefined;
    if (k != undefined && k >= 0) {
        this.vCaptions._name = "vCaptionsOut";
        this.vCaptionsOut.swapDepths(8);
        this.vCaptionsOut.vKind = k;
    }
    this.vClearCaptions();
};

VQ8SlideShow.prototype.vStepCaptionsOut = function(p) {
    var out = this.vCaptionsOut;
    if (out != undefined) this.vPlaceCaptions(out, out.vKind, p);
};

// The mask that uncovers the coming slide `mc` bit by bit.
VQ8SlideShow.prototype.vWipeOf = function(mc) {
    if (mc.vWipe == undefined) {
        mc.vWipe = this.vSlides.createEmptyMovieClip("vWipe" + this.vDepth, 5000 + this.vDepth);
        mc.setMask(mc.vWipe);
    }
    return mc.vWipe;
};

// The grey levels (64 × 64, row by row) of the pattern a code names; undefined when it names
// none or the movie has no pattern picture. Each cell is read once.
VQ8SlideShow.prototype.vPatternOf = function(code) {
    var bits = (code >> 10) & 0x3f;
    if (bits == 0) return undefined;
    var cell = 0;
    while ((bits & (1 << cell)) == 0) cell++;
    if (this.vPatterns == undefined) this.vPatterns = [];
    if (this.vPatterns[cell] != undefined) return this.vPatterns[cell];
    var picture = flash.display.BitmapData.loadBitmap("VQ8_Transitions");
    if (picture == undefined || picture.width < 64 * (cell + 1) || picture.height < 64) return undefined;
    var levels = new Array(64 * 64);
    for (var y = 0; y < 64; y++) {
        for (var x = 0; x < 64; x++) levels[y * 64 + x] = picture.getPixel(cell * 64 + x, y) & 0xff;
    }
    picture.dispose();
    this.vPatterns[cell] = levels;
    return levels;
};

// A dissolve: a pattern of levels at random, new at each change.
VQ8SlideShow.prototype.vDissolve = function() {
    var levels = new Array(64 * 64);
    for (var i = 0; i < 64 * 64; i++) levels[i] = Math.floor(Math.random() * 256);
    return levels;
};

// The mask of a pattern at part p of its time: each row's runs of uncovered points as boxes.
VQ8SlideShow.prototype.vDrawPattern = function(m, p) {
    var levels = this.vPattern;
    var limit = p * 256;
    var w = this.vAreaW;
    var h = this.vAreaH;
    m.clear();
    m.beginFill(0, 100);
    for (var y = 0; y < 64; y++) {
        var top = Math.round(y * h / 64);
        var bottom = Math.round((y + 1) * h / 64);
        var start = -1;
        for (var x = 0; x <= 64; x++) {
            var open = x < 64 && levels[y * 64 + x] < limit;
            if (open && start < 0) start = x;
            if (!open && start >= 0) {
                var left = Math.round(start * w / 64);
                var right = Math.round(x * w / 64);
                m.moveTo(left, top);
                m.lineTo(right, top);
                m.lineTo(right, bottom);
                m.lineTo(left, bottom);
                m.lineTo(left, top);
                start = -1;
            }
        }
    }
    m.endFill();
};

// The navigation bar: back and next buttons and a slider whose thumb stands on the slide shown.
VQ8SlideShow.prototype.vDrawNav = function() {
    var s = this.vStyle;
    if (this.vNav == undefined) {
        this.createEmptyMovieClip("vNav", 5);
        this.vNav.createEmptyMovieClip("vBack", 1);
        this.vNav.createEmptyMovieClip("vNext", 2);
        this.vNav.createEmptyMovieClip("vTrack", 3);
        this.vNav.createEmptyMovieClip("vThumb", 4);
        this.vNav.vBack.onRelease = function() {
            this._parent._parent.back();
        };
        this.vNav.vNext.onRelease = function() {
            this._parent._parent.next();
        };
        this.vNav.vTrack.onRelease = function() {
            var show = this._parent._parent;
            var count = show.vList.length;
            if (count < 2) return;
            var n = Math.round(this._xmouse / Math.max(1, this._width) * (count - 1));
            if (n != show.vAt) show.vGo(Math.max(0, Math.min(count - 1, n)), true);
        };
    }
    var nav = this.vNav;
    nav._y = this.vAreaH;
    var h = this.vBar;
    nav.vBack.clear();
    this.vBox(nav.vBack, 0, 0, h, h, s.face, s.border);
    this.vArrow(nav.vBack, 0, 0, h, h, 2, s.arrow);
    nav.vNext.clear();
    nav.vNext._x = h;
    this.vBox(nav.vNext, 0, 0, h, h, s.face, s.border);
    this.vArrow(nav.vNext, 0, 0, h, h, 3, s.arrow);
    var left = 2 * h + 4;
    var room = Math.max(10, this.vAreaW - left - 4);
    nav.vTrack.clear();
    nav.vTrack._x = left;
    this.vBox(nav.vTrack, 0, 6, room, h - 12, s.scrollTrack, s.border);
    nav.vThumb.clear();
    var count = this.vList.length;
    var at = count < 2 || this.vAt < 0 ? 0 : this.vAt / (count - 1);
    nav.vThumb._x = left + at * (room - 8);
    this.vBox(nav.vThumb, 0, 2, 8, h - 4, s.scrollBar, s.border);
};

// ---- Media player: "VQ8_MediaPlayer". A display over a bar of the skin's buttons (back, play or
// pause, next, volume) and the item's time; it plays its list in order: MP3 sounds, FLV streams
// (their picture in the display through the movie's "VQ8_VideoHolder" clip, and their sound) and
// still pictures (for the stills time). The skin's load script names its images (`skinImages`,
// exported as prefix + name) and the bar's and buttons' sizes; a missing image is drawn in the
// player's colours instead. onPlayStarted(n), when set, is told each item whose sound or picture
// has begun.
//
// An entry "song.fd" plays "song.mp3" and shows its frequency data: bars rising from the foot of
// the display in the colour "Control 1", following the sound. The ".fd" file is read as variables:
//   rate=<frames a second>&bands=<bars>&data=<levels>
// where the levels are one hexadecimal digit (0 silent .. f full) per bar, `bands` digits a
// frame, frame k standing for the time from k / rate seconds on. A file that is missing or does
// not hold that form shows no bars; the sound plays all the same.

_global.VQ8MediaPlayer = function() {
    VControl.prototype.vSetUp.call(this);
    this.vItems = [];
    this.vAt = 0;
    this.vPlaying = false;
    this.vVolume = 100;
    this.vRepeat = 0;
    this.vBuffer = 5;
    this.vStills = 5000;
    this.vScale = 0;
    // Drawn at the first frame, after the load event gave the colours and the skin.
    this.onEnterFrame = this.vTick;
};
VQ8MediaPlayer.prototype = new VControl();

VQ8MediaPlayer.prototype.setScaleMode = function(mode) {
    this.vScale = mode;
};
VQ8MediaPlayer.prototype.setBufferTime = function(t) {
    this.vBuffer = t;
};
VQ8MediaPlayer.prototype.setStillsDuration = function(ms) {
    this.vStills = ms;
};
VQ8MediaPlayer.prototype.setVolume = function(v) {
    this.vVolume = Math.max(0, Math.min(100, v));
    if (this.vSound != undefined) this.vSound.setVolume(this.vVolume);
};
VQ8MediaPlayer.prototype.setRepeat = function(r) {
    this.vRepeat = r;
};

VQ8MediaPlayer.prototype.setPlaylist = function(items, start, paused) {
    this.vItems = items == undefined ? [] : items;
    this.vAt = start == undefined ? 0 : start;
    this.vBuild();
    if (paused != true && this.vItems.length > 0) this.vPlay(this.vAt);
    else this.vShowItem();
};

VQ8MediaPlayer.prototype.vColour = function(i, fallback) {
    return this.c != undefined && this.c[i] != undefined ? this.c[i] : fallback;
};

// The display and the bar, laid out for the component's size.
VQ8MediaPlayer.prototype.vBuild = function() {
    var bar = this.skinBarHeight == undefined ? 24 : this.skinBarHeight;
    var size = this.skinButtonSize == undefined ? 18 : this.skinButtonSize;
    var w = this.width;
    var h = Math.max(bar + 1, this.height);
    this.vDisplayH = h - bar;
    this.createEmptyMovieClip("vScreen", 1);
    this.vBox(this.vScreen, 0, 0, w, this.vDisplayH, this.vColour(5, 0x000000), this.vColour(4, 0x808080));
    // Pictures and videos are cut at the display's edges.
    this.createEmptyMovieClip("vView", 2);
    this.vStill = this.vView.createEmptyMovieClip("vStill", 1);
    this.createEmptyMovieClip("vViewMask", 7);
    this.vViewMask.beginFill(0, 100);
    this.vViewMask.moveTo(0, 0);
    this.vViewMask.lineTo(w, 0);
    this.vViewMask.lineTo(w, this.vDisplayH);
    this.vViewMask.lineTo(0, this.vDisplayH);
    this.vViewMask.endFill();
    this.vView.setMask(this.vViewMask);
    this.createEmptyMovieClip("vBands", 6);
    this.createEmptyMovieClip("vBar", 3);
    this.vBar._y = this.vDisplayH;
    this.vBox(this.vBar, 0, 0, w, bar, this.vColour(0, 0x404040), this.vColour(4, 0x808080));
    var back = this.vPicture(this.vBar, "vBarImage", 1, this.prefix + "bar");
    if (back != undefined) {
        back._width = w;
        back._height = bar;
    }
    var names = ["back", "play", "pause", "next", "volume"];
    var ways = [2, 3, -1, 3, -2];
    var x = 4;
    var y = Math.round((bar - size) / 2);
    for (var i = 0; i < names.length; i++) {
        var b = this.vBar.createEmptyMovieClip("v_" + names[i], 10 + i);
        b._x = x;
        b._y = y;
        var pic = this.vPicture(b, "vFace", 1, this.prefix + names[i]);
        if (pic != undefined) {
            pic._width = size;
            pic._height = size;
        } else {
            this.vBox(b, 0, 0, size, size, this.vColour(1, 0x606060), this.vColour(2, 0xc0c0c0));
            if (ways[i] >= 0) this.vArrow(b, 0, 0, size, size, ways[i], this.vColour(3, 0xffffff));
            else if (ways[i] == -1) this.vBox(b, size / 3, size / 4, size / 3, size / 2, this.vColour(3, 0xffffff));
        }
        // Play and pause share one place.
        if (names[i] != "play") x += size + 4;
    }
    this.vBar.v_back.onRelease = function() {
        this._parent._parent.back();
    };
    this.vBar.v_next.onRelease = function() {
        this._parent._parent.next();
    };
    this.vBar.v_play.onRelease = function() {
        this._parent._parent.play();
    };
    this.vBar.v_pause.onRelease = function() {
        this._parent._parent.pause();
    };
    this.vBar.v_volume.onRelease = function() {
        var p = this._parent._parent;
        p.setVolume(p.vVolume > 0 ? 0 : 100);
    };
    var f = VControl.prototype.vFormat.call(this, this.vColour(3, 0xffffff));
    this.vLabelIn.call(this.vBar, "vTime", 30, x, y - 2, Math.max(1, w - x - 4), size + 4, "0:00", f);
    this.vLabelIn.call(this, "vTitle", 31, 4, 2, Math.max(1, w - 8), 20, "",
                       VControl.prototype.vFormat.call(this, this.vColour(4, 0xffffff)));
    this.vShowButtons();
};

VQ8MediaPlayer.prototype.vShowButtons = function() {
    this.vBar.v_play._visible = !this.vPlaying;
    this.vBar.v_pause._visible = this.vPlaying;
};

VQ8MediaPlayer.prototype.vShowItem = function() {
    var item = this.vItems[this.vAt];
    this.vTitle.text = item == undefined ? "" : item.label;
    this.vShowButtons();
};

VQ8MediaPlayer.prototype.vKindOf = function(value) {
    var dot = value.lastIndexOf(".");
    var ext = dot < 0 ? "" : value.substr(dot + 1).toLowerCase();
    if (ext == "mp3" || ext == "fd") return "sound";
    if (ext == "flv") return "stream";
    return "still";
};

VQ8MediaPlayer.prototype.vStop = function() {
    if (this.vSound != undefined) this.vSound.stop();
    this.vSound = undefined;
    if (this.vStream != undefined) this.vStream.close();
    this.vStream = undefined;
    this.vVideo.removeMovieClip();
    this.vVideo = undefined;
    this.vFrequencyFile = undefined;
    this.vFrequencies = undefined;
    this.vBands.clear();
    this.vStill.unloadMovie();
    this.vStarted = false;
    this.vPaused = undefined;
};

// Starts item n from its beginning.
VQ8MediaPlayer.prototype.vPlay = function(n) {
    this.vStop();
    if (n < 0 || n >= this.vItems.length) return;
    this.vAt = n;
    this.vPlaying = true;
    this.vBegun = getTimer();
    var value = this.vItems[n].value;
    var kind = this.vKindOf(value);
    this.vKind = kind;
    if (kind == "sound") {
        // Frequency data sits beside its MP3 under the same name; the sound waits for it, so
        // that the bars keep time with it from the start.
        if (value.substr(value.length - 3).toLowerCase() == ".fd") this.vLoadFrequencies(value);
        else this.vStartSound(value);
    } else if (kind == "stream") {
        var nc = new NetConnection();
        nc.connect(null);
        var ns = new NetStream(nc);
        ns.setBufferTime(this.vBuffer);
        var owner = this;
        ns.onStatus = function(info) {
            if (info.code == "NetStream.Play.Stop") owner.vEnded();
        };
        // The stream's own size, where it tells it, fits the picture to the display.
        ns.onMetaData = function(info) {
            var video = owner.vVideo._video;
            if (video != undefined && info.width > 0 && info.height > 0) {
                owner.vFit(video, info.width, info.height);
                video.vFitted = true;
            }
        };
        // The picture goes into a video of the holder clip, which fills the display until the
        // stream tells its own size (in its metadata, or once a frame is shown).
        var holder = this.vView.attachMovie("VQ8_VideoHolder", "vVideo", 2);
        this.vVideo = holder;
        if (holder._video != undefined) {
            holder._video.attachVideo(ns);
            this.vPlaceIn(holder._video, this.width, this.vDisplayH);
        }
        ns.play(value);
        this.vStream = ns;
    } else {
        var still = this.vStill;
        still._x = 0;
        still._y = 0;
        still.loadMovie(value);
    }
    this.vShowItem();
};

// The item came to its end: the next one, or from the first again when the list repeats.
VQ8MediaPlayer.prototype.vEnded = function() {
    if (this.vAt + 1 < this.vItems.length) this.vPlay(this.vAt + 1);
    else if (this.vRepeat != 0 && this.vItems.length > 0) this.vPlay(0);
    else {
        this.vStop();
        this.vPlaying = false;
        this.vShowItem();
    }
};

VQ8MediaPlayer.prototype.play = function() {
    if (this.vPlaying) return;
    if (this.vPaused != undefined && this.vSound != undefined) {
        this.vSound.start(this.vPaused / 1000);
        this.vPaused = undefined;
        this.vPlaying = true;
        this.vShowButtons();
        return;
    }
    if (this.vPaused != undefined && this.vStream != undefined) {
        this.vStream.pause(false);
        this.vPaused = undefined;
        this.vPlaying = true;
        this.vShowButtons();
        return;
    }
    this.vPlay(this.vAt);
};

VQ8MediaPlayer.prototype.pause = function() {
    if (!this.vPlaying) return;
    this.vPlaying = false;
    if (this.vSound != undefined) {
        this.vPaused = this.vSound.position;
        this.vSound.stop();
    } else if (this.vStream != undefined) {
        this.vPaused = this.vStream.time * 1000;
        this.vStream.pause(true);
    }
    this.vShowButtons();
};

VQ8MediaPlayer.prototype.next = function() {
    if (this.vItems.length == 0) return;
    var n = this.vAt + 1 < this.vItems.length ? this.vAt + 1 : 0;
    if (this.vPlaying) this.vPlay(n);
    else {
        this.vStop();
        this.vAt = n;
        this.vShowItem();
    }
};

VQ8MediaPlayer.prototype.back = function() {
    if (this.vItems.length == 0) return;
    var n = this.vAt > 0 ? this.vAt - 1 : this.vItems.length - 1;
    if (this.vPlaying) this.vPlay(n);
    else {
        this.vStop();
        this.vAt = n;
        this.vShowItem();
    }
};

VQ8MediaPlayer.prototype.getCurrentItem = function() {
    return this.vAt;
};

// Every frame: the time shown, a picture fitted once it has loaded and its time counted, and the
// news that an item has begun.
VQ8MediaPlayer.prototype.vTick = function() {
    if (this.vScreen == undefined) {
        this.vBuild();
        this.vShowItem();
    }
    if (!this.vPlaying) return;
    var ms = 0;
    var begun = false;
    if (this.vKind == "sound" && this.vSound != undefined) {
        ms = this.vSound.position;
        begun = ms > 0;
    } else if (this.vKind == "stream" && this.vStream != undefined) {
        ms = this.vStream.time * 1000;
        begun = ms > 0;
        var video = this.vVideo._video;
        if (video != undefined && video.vFitted != true && video.width > 0 && video.height > 0) {
            this.vFit(video, video.width, video.height);
            video.vFitted = true;
        }
    } else if (this.vKind == "still") {
        var still = this.vStill;
        if (still._width > 0 && still.vFitted != true) {
            this.vFit(still, still._width / still._xscale * 100, still._height / still._yscale * 100);
            still.vFitted = true;
            this.vBegun = getTimer();
        }
        begun = still.vFitted == true;
        ms = getTimer() - this.vBegun;
        if (begun && ms >= this.vStills) {
            this.vEnded();
            return;
        }
    }
    if (this.vKind == "sound") this.vDrawBands(ms);
    var secs = Math.floor(ms / 1000);
    var rest = secs % 60;
    this.vBar.vTime.text = Math.floor(secs / 60) + ":" + (rest < 10 ? "0" : "") + rest;
    if (begun && !this.vStarted) {
        this.vStarted = true;
        if (this.onPlayStarted != undefined) this.onPlayStarted(this.vAt);
    }
};

// A picture `pw` × `ph` in the display: fitted whole (scale mode 0), filling it and cropped
// (mode 1), or at its own size (crop, and the skin's default); centred.
VQ8MediaPlayer.prototype.vFit = function(mc, pw, ph) {
    var w = this.width;
    var h = this.vDisplayH;
    var k = 1;
    if (this.vScale == 0) k = Math.min(w / pw, h / ph);
    else if (this.vScale == 1) k = Math.max(w / pw, h / ph);
    this.vPlaceIn(mc, pw * k, ph * k);
};

VQ8MediaPlayer.prototype.vPlaceIn = function(mc, w, h) {
    mc._width = w;
    mc._height = h;
    mc._x = (this.width - w) / 2;
    mc._y = (this.vDisplayH - h) / 2;
};

VQ8MediaPlayer.prototype.vStartSound = function(name) {
    this.createEmptyMovieClip("vSoundClip", 4);
    var s = new Sound(this.vSoundClip);
    var player = this;
    s.onSoundComplete = function() {
        player.vEnded();
    };
    s.setVolume(this.vVolume);
    s.loadSound(name, true);
    this.vSound = s;
};

// Reads an entry's frequency data ("song.fd"), then starts its sound ("song.mp3"), with or
// without the data; a stop or another entry meanwhile forgets the file.
VQ8MediaPlayer.prototype.vLoadFrequencies = function(name) {
    var file = new LoadVars();
    var player = this;
    var sound = name.substr(0, name.length - 3) + ".mp3";
    file.onLoad = function(ok) {
        if (player.vFrequencyFile != this) return;
        player.vFrequencyFile = undefined;
        if (ok) player.vTakeFrequencies(this);
        if (player.vPlaying) player.vStartSound(sound);
    };
    this.vFrequencyFile = file;
    file.load(name);
};

VQ8MediaPlayer.prototype.vTakeFrequencies = function(file) {
    var rate = Number(file.rate);
    var bands = Number(file.bands);
    var levels = file["data"] == undefined ? "" : String(file["data"]);
    if (!(rate > 0) || !(bands >= 1 && bands <= 256) || Math.floor(bands) != bands) return;
    if (levels.length == 0 || levels.length % bands != 0) return;
    this.vFrequencies = {rate:rate, bands:bands, levels:levels};
};

// The bars of the frequency data at `ms` into the sound; none past its end.
VQ8MediaPlayer.prototype.vDrawBands = function(ms) {
    var mc = this.vBands;
    mc.clear();
    var f = this.vFrequencies;
    if (f == undefined) return;
    var at = Math.floor(ms * f.rate / 1000) * f.bands;
    if (at < 0 || at + f.bands > f.levels.length) return;
    var room = this.vDisplayH - 4;
    var step = this.width / f.bands;
    var colour = this.vColour(1, 0xbb9983);
    for (var i = 0; i < f.bands; i++) {
        var level = parseInt(f.levels.charAt(at + i), 16);
        if (!(level > 0)) continue;
        var top = 2 + room * (1 - Math.min(level, 15) / 15);
        var left = i * step + 1;
        var right = (i + 1) * step - 1;
        mc.beginFill(colour, 100);
        mc.moveTo(left, top);
        mc.lineTo(right, top);
        mc.lineTo(right, this.vDisplayH - 2);
        mc.lineTo(left, this.vDisplayH - 2);
        mc.endFill();
    }
};
