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

// ---- Slide show and media player: "VQ8_SlideShow" and "VQ8_MediaPlayer". A framed box of the
// component's size; their players build on it.

_global.VQ8Frame = function() {
    VControl.prototype.vSetUp.call(this);
    this.createEmptyMovieClip("vBack", 1);
    this.vBox(this.vBack, 0, 0, this.width, this.height, 0xffffff, this.border == 0 ? undefined : 0x000000);
};
VQ8Frame.prototype = new VControl();
