/*
 * Builds the ActionScript text that the letter effects' clips run, as lines ending in CR LF. The
 * two engines are separate. In the first, an outer clip's frame scripts start the letter clips one
 * after another by sending each to its frame 3, and a letter clip then circles between its own
 * frames 4 and 5. In the second, one library is appended behind the engine text in three pieces:
 * helper functions and clip search, angle constants, then set-up and frame loop. That last piece
 * calls main_init and sub_init as soon as it runs, so the order of the pieces matters. Nothing is
 * kept between calls here.
 */
#include "effects/letter/engine_scripts.h"

#include <initializer_list>
#include <span>

#include "base/text/numbers.h"

namespace glim {

namespace {

// The last line gets its line end too, so results can be appended to one another without a
// separator; an empty list gives an empty string.
std::string Lines(std::span<const char* const> lines) {
    std::string text;
    // The conversion to std::string is needed because two character pointers cannot be added.
    // Entries must not be null.
    for (const char* l : lines) text += std::string(l) + "\r\n";
    return text;
}
// The inner braces hold a pointer and a size, which cannot both become const char*, so this picks
// the span overload and does not call itself. The list's array lives until the call ends, long
// enough because the text is copied.
std::string Lines(std::initializer_list<const char*> lines) { return Lines({lines.begin(), lines.size()}); }

// The letter engine's library, before the angle constants it defines: its helper functions and
// the search for the main clip and the letters.
constexpr const char* kLibraryHead[] = {
    "",
    "// ******************************************************",
    "// letter engine: runs main_init, sub_init, sub_effect and main_effect",
    "// ******************************************************",
    "// [ functions ]",
    "function $av(mc) {",
    "  mc._visible = mc._alpha > 1;",
    "}",
    "function $by_key(a, b) {",
    "  return a.s < b.s ? -1 : (a.s > b.s ? 1 : 0);",
    "}",
    "function $ord(o) {",
    "  if (o != $pr_ord || o > 13) {",
    "    $pr_ord = o;",
    "    var $ta = new Array();",
    "    for (var i = 0; i < $sub_cnt; i++) {",
    "      var mc = $smc[i];",
    "      var key = mc._i;",
    "      if (o >= 2 && o < 4) key = mc.__x * mc.__x + mc.__y * mc.__y;",
    "      else if (o >= 4 && o < 6) key = mc.__x;",
    "      else if (o >= 6 && o < 8) key = mc.__y;",
    "      else if (o >= 8 && o < 10) key = mc.__x + mc.__y;",
    "      else if (o >= 10) key = mc.__x - mc.__y;",
    "      var s = 20000000 + key;",
    "      if (o >= 12 && o < 14) s = (7.8534 + Math.atan2(mc.__y, mc.__x)) % 6.2832;",
    "      if (o >= 14) s = Math.random();",
    "      $ta[i] = {$i: mc._i, s: s};",
    "    }",
    "    $ta.sort($by_key);",
    "    if (o % 2 == 1) $ta.reverse();",
    "    var $n = new Array();",
    "    for (var i = 0; i < $ta.length; i++) $n[i] = $all[$ta[i].$i];",
    "    $smc = $n;",
    "  }",
    "}",
    "// [ find main mc ]",
    "for (var $k in this) {",
    "  if (typeof (this[$k]) == \"movieclip\") $mmc = this[$k];",
    "}",
    "$mmc.swapDepths(5);",
    "// [ find sub mc's ]",
    "$smc = new Array();",
    "for (var $k in $mmc) {",
    "  if (typeof ($mmc[$k]) == \"movieclip\") $smc.unshift($mmc[$k]);",
    "}",
    "// [ count sub mc's ]",
    "$sub_cnt = $smc.length;",
    "$all = $smc.slice(0);",
    "glow_factor = glow_factor < .1 ? .5 : glow_factor > .9 ? .5 : glow_factor;",
    "// [ assign some predefined values ]",
};

// ... and after them: the set-up of the main clip and the letters, and the frame loop.
constexpr const char* kLibraryRun[] = {
    "// [ initialize main mc ]",
    "// The letters' home places are known before the main clip starts, which may lay things out by them.",
    "for (var i = 0; i < $sub_cnt; i++) {",
    "  $smc[i].__x = $smc[i]._x;",
    "  $smc[i].__y = $smc[i]._y;",
    "}",
    "$mmc.__x = $mmc._x;",
    "$mmc.__y = $mmc._y;",
    "main_init($mmc);",
    "$av($mmc);",
    "// [ initialize sub mc's ]",
    "$buf = new Array();",
    "function $ghost(mc, i, v) {",
    "  var g = mc.duplicateMovieClip(\"$gm\" + i, i * 10);",
    "  if (v != undefined) {",
    "    g._x = v.x; g._y = v.y; g._xscale = v.xs; g._yscale = v.ys; g._rotation = v.r; g._alpha = v.a;",
    "  } else {",
    "    g._alpha = mc._alpha * glow_factor;",
    "  }",
    "  $av(g);",
    "}",
    "function $sub_start(mc, i) {",
    "  mc._i = i;",
    "  mc.done = 0;",
    "  mc.$gd = 0;",
    "  sub_init(mc);",
    "  $av(mc);",
    "  if (glow_delay > 0) {",
    "    if (mc._alpha > 1) $ghost(mc, i); else $mmc[\"$gm\" + i].removeMovieClip();",
    "  }",
    "}",
    "for (var i = 0; i < $sub_cnt; i++) {",
    "  var mc = $smc[i];",
    "  mc.__x = mc._x;",
    "  mc.__y = mc._y;",
    "  mc.swapDepths(i * 10 + 5);",
    "  $sub_start(mc, i);",
    "}",
    "$all = $smc.slice(0);",
    "$ord(sub_order);",
    "// [ run effect ]",
    "frame = 0;",
    "$loop_tm = loop_delay;",
    "onEnterFrame = function () {",
    "  if (end_effect) {",
    "    if (loop_delay < 0) {",
    "      trace(\"effect stopped\");",
    "      delete onEnterFrame;",
    "      onEnd();",
    "    } else if ($loop_tm > 0) {",
    "      $loop_tm--;",
    "    } else {",
    "      $mmc._x = $mmc.__x; $mmc._y = $mmc.__y; $mmc._xscale = $mmc._yscale = $mmc._alpha = 100;",
    "      $mmc._rotation = 0;",
    "      subs_done = 0;",
    "      end_effect = 0;",
    "      main_init($mmc);",
    "      $av($mmc);",
    "      for (var i = 0; i < $sub_cnt; i++) {",
    "        var mc = $all[i];",
    "        mc._x = mc.__x; mc._y = mc.__y; mc._xscale = mc._yscale = mc._alpha = 100; mc._rotation = 0;",
    "        $sub_start(mc, i);",
    "      }",
    "      $ord(sub_order);",
    "      frame = 0;",
    "      $loop_tm = loop_delay;",
    "      trace(\"effect looped\");",
    "      onLoop();",
    "    }",
    "    return;",
    "  }",
    "  frame++;",
    "  if (!subs_done) {",
    "    var $done_cnt = 0;",
    "    var $buf_idx = (glow_delay > 0 ? frame % glow_delay : 0) * $sub_cnt;",
    "    for (var i = 0; i < $sub_cnt; i++) {",
    "      var mc = $smc[i];",
    "      if (mc.done) {",
    "        if (glow_delay > 0 && mc.$gd < glow_delay) {",
    "          mc.$gd++;",
    "          if (mc.$gd == glow_delay && mc._alpha >= 99) $mmc[\"$gm\" + mc._i].removeMovieClip();",
    "          else $ghost(mc, mc._i, $buf[$buf_idx]);",
    "        } else {",
    "          $done_cnt++;",
    "        }",
    "      } else {",
    "        var $sub_fr = frame - i * sub_delay;",
    "        if ($sub_fr > 0) {",
    "          sub_effect(mc, $sub_fr);",
    "          $av(mc);",
    "          if (glow_delay > 0 && $sub_fr - glow_delay > 0) $ghost(mc, mc._i, $buf[$buf_idx]);",
    "        }",
    "        if (glow_delay > 0) {",
    "          $buf[$buf_idx] = {x: mc._x, y: mc._y, xs: mc._xscale, ys: mc._yscale, r: mc._rotation,",
    "                            a: mc._alpha * glow_factor};",
    "        }",
    "      }",
    "      $buf_idx++;",
    "    }",
    "    if ($done_cnt == $sub_cnt) subs_done = true;",
    "  }",
    "  main_effect($mmc, frame);",
    "  $av($mmc);",
    "};",
    "",
    "if (initial_wait > 0) {",
    "  $e = onEnterFrame;",
    "  onEnterFrame = function () {",
    "    if (--initial_wait <= 0) onEnterFrame = $e;",
    "  };",
    "}",
    "// ******************************************************",
};

}  // namespace

// Frame 2 resets, frame 3 starts one letter, frame 5 waits before the next, and frame 7 loops or
// stops. The scripts share i, now and loopNow on the clip's timeline and expect mcN, aLetters,
// numChar, delay, waitCharEnd, loop and loopDelay to be set there already.
std::string OuterFrameScript(int frame) {
    switch (frame) {
        // Frame 7 jumps back here for a new pass, so everything a pass counts with has to be reset
        // in this frame.
        case 2:
            return Lines({"i = 0;", "now = getTimer();", "loopNow = 0;"});
        // The count goes up after the start, so later frames find the letter just started at i-1.
        // With numChar 3 the third visit makes i 3 and jumps to "end", so the last letter skips
        // the wait in frame 5.
        case 3:
            return Lines({"this[mcN + aLetters[i]].gotoAndPlay(3);", "now = getTimer();", "i = i + 1;",
                          "if (i == numChar){", "  gotoAndStop(\"end\");", "}"});
        // The jumps are relative: two back is frame 3, which starts the next letter, and one back
        // is frame 4, which plays into this test again. With now 1000 and delay 400 the next
        // letter starts at the first test after 1400. If waitCharEnd is 1, the previous letter
        // must also stand on its last frame.
        case 5:
            return Lines({"if (waitCharEnd == 1){",
                          "  if ((this[mcN + aLetters[i-1]]._currentframe == this[mcN + aLetters[i-1]]._totalframes) "
                          "&& (getTimer() >now + delay)){",
                          "    gotoAndPlay(this._currentframe - 2);", "  } else {",
                          "    gotoAndPlay(this._currentframe - 1);", "  }", "} else {",
                          "  if (getTimer() > now + delay){", "    gotoAndPlay(this._currentframe - 2);", "  } else {",
                          "    gotoAndPlay(this._currentframe - 1);", "  }", "}"});
        // Looping waits twice: first until the last letter reaches its final frame, then for
        // loopDelay counted from that moment, because now is taken anew there. loopNow keeps the
        // clock from being restarted at every test.
        case 7:
            return Lines({"if ( loop == 1) {", "  if (loopNow != 1){",
                          "    if ( this[mcN + aLetters[numChar-1]]._currentframe ==  "
                          "this[mcN + aLetters[numChar-1]]._totalframes){",
                          "      loopNow = 1;", "      now = getTimer();", "    } ", "  }",
                          "  if (getTimer() >= now + loopDelay && loopNow == 1){", "    trace(\"effect looped\");",
                          "    gotoAndPlay(2);", "  } else {", "    prevFrame();", "    play();", "  }", "} else {",
                          "  trace(\"effect stopped\");", "  stop();", "}"});
        default:
            return {};
    }
}

// Frame 2 holds a letter until the outer clip sends it to frame 3, where init runs once. Frames 4
// and 5 then repeat doEffect. These scripts never leave that circle, while the outer clip takes a
// letter as finished only on its last frame.
std::string LetterFrameScript(int frame) {
    switch (frame) {
        case 2:
            return "stop();\r\n";
        case 3:
            return "init();\r\n";
        case 4:
            return "doEffect();\r\n";
        case 5:
            return "gotoAndPlay(4);\r\n";
        default:
            return {};
    }
}

void WriteEngineLibrary(std::string& script) {
    // Leaves the letters in $smc and their number in $sub_cnt for the later pieces. Its $ord sorts
    // by pairs of orders: even ones run forward and odd ones reversed, so 2 goes from the centre
    // outwards and 3 inwards; from 14 on the order is random and drawn anew at each call.
    script += Lines(kLibraryHead);
    // Both ends are included, giving 25 constants from deg0 to deg360. For 45 the line reads deg45
    // = 45 * Math.PI / 180; and the player works out the radians.
    for (int deg = 0; deg <= 360; deg += 15)
        script += "deg" + platform::FormatInt(deg) + " = " + platform::FormatInt(deg) + " * Math.PI / 180;\r\n";
    // Comes last because main_init and sub_init may use the constants. The after image reads a
    // ring of glow_delay rows with one slot per letter: with glow_delay 2 and 5 letters, frame 7
    // starts at slot 5. A slot is drawn before it is overwritten, so the image trails by
    // glow_delay frames.
    script += Lines(kLibraryRun);
}

}  // namespace glim
