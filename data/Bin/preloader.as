// Gradient bar preloader: a bottom bar holding a top bar that grows with the
// share of the movie loaded, and that share as text. Receives dx, dy,
// progress_type, line_thickness, text_format, text_align, display, the os_
// (bottom bar) and is_ (top bar) values and delay_showing; sets perc, the
// share loaded (0 .. 1): the second frame stops the movie until it is 1.
perc = 0;
pl_start = getTimer();
_root.createEmptyMovieClip("pl_bar", 16000);
pl_bar._x = Math.round((Stage.width - os_width) / 2) + dx;
pl_bar._y = Math.round((Stage.height - os_height) / 2) + dy;
pl_bar._visible = delay_showing <= 0;

// A rounded box from (x, y), w by h, its corners rounded by roundness
// percent of half its shorter side.
function pl_box(mc, x, y, w, h, roundness, line_color, line_alpha, fill_type, colors, alphas, ratios) {
    if (w <= 0 || h <= 0) return;
    var r = Math.min(w, h) / 2 * roundness / 100;
    var kind = fill_type == 2 ? "radial" : "linear";
    var angle = fill_type == 1 ? Math.PI / 2 : 0;
    mc.lineStyle(line_thickness, line_color, line_alpha);
    mc.beginGradientFill(kind, colors, alphas, ratios, {matrixType: "box", x: x, y: y, w: w, h: h, r: angle});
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
}

// The top bar's share of the inside of the bottom bar, as the progress direction fills it:
// from the left, from the bottom, or clockwise from twelve o'clock as a wedge.
function pl_top(mc) {
    var x = is_padding, y = is_padding;
    var w = os_width - 2 * is_padding, h = os_height - 2 * is_padding;
    if (progress_type == 0) {
        pl_box(mc, x, y, w * perc, h, is_roundness, is_line_color, is_line_alpha, is_fill_type, is_fill_colors,
               is_fill_alphas, is_fill_ratios);
    } else if (progress_type == 1) {
        pl_box(mc, x, y + h * (1 - perc), w, h * perc, is_roundness, is_line_color, is_line_alpha, is_fill_type,
               is_fill_colors, is_fill_alphas, is_fill_ratios);
    } else if (perc > 0) {
        var cx = x + w / 2, cy = y + h / 2, steps = Math.max(2, Math.ceil(perc * 36));
        mc.lineStyle(line_thickness, is_line_color, is_line_alpha);
        mc.beginGradientFill(is_fill_type == 2 ? "radial" : "linear", is_fill_colors, is_fill_alphas,
                             is_fill_ratios, {matrixType: "box", x: x, y: y, w: w, h: h, r: 0});
        mc.moveTo(cx, cy);
        for (var i = 0; i <= steps; i++) {
            var a = perc * 2 * Math.PI * i / steps - Math.PI / 2;
            mc.lineTo(cx + Math.cos(a) * w / 2, cy + Math.sin(a) * h / 2);
        }
        mc.lineTo(cx, cy);
        mc.endFill();
    }
}

function pl_text() {
    if (display == 0) return;
    if (pl_bar.pl_label == undefined) {
        var th = text_format.size * 2;
        var ty = text_align == 0 ? -th - 2 : text_align == 1 ? (os_height - th) / 2 : os_height + 2;
        pl_bar.createTextField("pl_label", 2, 0, ty, os_width, th);
        pl_bar.pl_label.selectable = false;
        text_format.align = "center";
        pl_bar.pl_label.setNewTextFormat(text_format);
    }
    if (display == 1) {
        pl_bar.pl_label.text = Math.round(perc * 100) + "%";
    } else {
        pl_bar.pl_label.text = Math.round(_root.getBytesLoaded() / 1024) + " KB";
    }
}

function pl_update() {
    var total = _root.getBytesTotal();
    perc = total > 0 ? _root.getBytesLoaded() / total : 1;
    if (perc > 1) perc = 1;
    if (perc == 1) {
        pl_bar.removeMovieClip();
        _root.play();
        return;
    }
    if (!pl_bar._visible && getTimer() - pl_start >= delay_showing) pl_bar._visible = true;
    pl_bar.clear();
    pl_box(pl_bar, 0, 0, os_width, os_height, os_roundness, os_line_color, os_line_alpha, os_fill_type,
           os_fill_colors, os_fill_alphas, os_fill_ratios);
    pl_top(pl_bar);
    pl_text();
}

pl_bar.onEnterFrame = function() {
    pl_update();
};
pl_update();
