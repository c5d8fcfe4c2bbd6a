/*
 * Writes the tags and scripts of the frames that hold a movie back while it loads. Script text is
 * built as a string and compiled into an ActionBuilder, the fixed sequences are appended to the
 * same builder as raw records, and WritePreloaderDoAction wraps the result in one DoAction tag.
 * With the counter on, the check action and the bar action share the script variable "plcount" and
 * the clip "barmc" on the timeline.
 */
#include "actions/preloader_actions.h"

#include <charconv>
#include <cmath>

#include "formats/swf/box_shape.h"
#include "formats/swf/placement.h"
#include "formats/swf/tag_codes.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"

namespace glim::swf {

namespace {

// If "plcount" is undefined, barmc._xwidth = 1.
void AppendCounterInit(ActionBuilder& out) {
    // AppendBarUpdate sets "plcount" to 1 at the end of the first pass, so the width is set on
    // that pass only and later loops skip it.
    out.PushLiteral("plcount");
    out.Action(0x1C);  // GetVariable
    out.PushUndefined();
    out.Action(0x49);  // Equals2
    out.Action(0x12);  // Not
    // The If is written with an offset of 0 because the length of the skipped code is not known
    // yet. The player counts the jump from the action after the If, so branchStart is taken once
    // the record is closed.
    const size_t ifRecord = out.BeginRecord(0x9D);
    out.WriteU16(0);
    out.EndRecord(ifRecord);
    const size_t branchStart = out.Position();
    out.PushLiteral("barmc");
    out.Action(0x1C);
    out.PushLiteral("_xwidth");
    out.PushInteger(1);
    out.Action(0x4F);  // SetMember
    out.PatchS16(ifRecord + 2, static_cast<int64_t>(out.Position() - branchStart));
}

// plcount = 1; barmc._xscale = getBytesLoaded() / getBytesTotal() * 100.
void AppendBarUpdate(ActionBuilder& out) {
    out.PushLiteral("plcount");
    out.PushInteger(1);
    out.Action(0x1D);  // SetVariable
    out.PushLiteral("barmc");
    out.Action(0x1C);
    out.PushLiteral("_xscale");
    // CallFunction takes the function name from the top of the stack and the argument count below
    // it, so the zero goes first. The loaded bytes stay on the stack under the total until Divide:
    // 50 of 200 bytes gives 0.25, then 25 per cent.
    out.PushNumberZero();
    out.PushLiteral("getBytesLoaded");
    out.Action(0x3D);  // CallFunction
    out.PushNumberZero();
    out.PushLiteral("getBytesTotal");
    out.Action(0x3D);
    out.Action(0x0D);  // Divide
    out.PushInteger(100);
    out.Action(0x0C);  // Multiply
    out.Action(0x4F);
}

// Back to frame 1 and play.
void AppendLoopTail(ActionBuilder& out) {
    const size_t gotoRecord = out.BeginRecord(0x81);  // GotoFrame
    // GotoFrame counts frames from 0, so this is frame 1. It leaves the movie stopped there, which
    // is why Play must follow.
    out.WriteU16(0);
    out.EndRecord(gotoRecord);
    out.Action(0x06);  // Play
}

// A script compiled into `out`; a script that does not compile leaves `out` as it was (the
// compiler has shown why).
void CompileInto(script::AsScriptDocument* scripts, const std::string& text, ActionBuilder& out) {
    script::AsScriptCompiler compiler(scripts);
    compiler.Compile(text, out);
    out.ClearFailure();
}

void WritePreloaderDoAction(SwfWriterBase& w, const ActionBuilder& out) {
    w.BeginTag(TagCode::DoAction);
    w.WriteBytes(out.Bytes());
    w.WriteU8(0);  // ActionEndFlag
    w.EndTag();
    // The end flag is not in the builder, so it is counted here as one extra byte.
    w.Statistics().actionBytes += out.Position() + 1;
}

std::string LoadedCheckScript(float fraction, int gotoFrame, const SimulatedDownload& download) {
    // The replacement of getBytesLoaded has to come before the test that calls it. gotoFrame
    // counts from 1, as gotoAndPlay does.
    return SimulatedDownloadScript(download) + "if (getBytesLoaded() >= Math.floor(" + FormatPreloadFraction(fraction) +
           " * getBytesTotal()))\r\n{\r\n   gotoAndPlay(" + std::to_string(gotoFrame) + ");\r\n}\r\n";
}

}  // namespace

std::string SimulatedDownloadScript(const SimulatedDownload& d) {
    if (!d.on) return {};
    std::string rate = d.slowLine ? "5.66" : "25.6";
    if (d.compressed) rate = "4 * " + rate;
    // getTimer counts milliseconds, so the rate is in bytes per millisecond: after one second the
    // slow line reports 5660 bytes, or 22640 when compressed. Math.min keeps the result from
    // passing the total, so the loaded share ends at 1.
    return "getBytesLoaded = function(){\r\n   return Math.min(" + rate + " * getTimer(), getBytesTotal());}\r\n";
}

std::string FormatPreloadFraction(float fraction) {
    double v = static_cast<double>(fraction);
    // Infinity and NaN have no form the script could read as a number, so they become the whole
    // file.
    if (!std::isfinite(v)) v = 1.0;
    char buffer[64];
    // to_chars writes a point whatever the locale, as the script needs. 0.5 becomes "0.500" and is
    // then padded to " 0.500".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3);
    std::string text = ec == std::errc{} ? std::string(buffer, end) : std::string("1.000");
    if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
    return text;
}

void WritePreloaderCheckAction(SwfWriterBase& w, script::AsScriptDocument* scripts, float fraction, bool counter,
                               int frame, const SimulatedDownload& download) {
    ActionBuilder out(w.Version());
    CompileInto(scripts, LoadedCheckScript(fraction, frame + 1, download), out);
    // Appended after the compiled check, so the bar is still set up when that script failed to
    // compile.
    if (counter) AppendCounterInit(out);
    WritePreloaderDoAction(w, out);
}

void WritePreloaderBarAction(SwfWriterBase& w, int depthCount, bool counter) {
    ActionBuilder out(w.Version());
    if (counter) AppendBarUpdate(out);
    AppendLoopTail(out);
    WritePreloaderDoAction(w, out);
    // The frame ends before the removals, so they belong to the frame that follows. The loop never
    // reaches them; they take effect once the check has jumped past the preloader.
    w.WriteShowFrame();
    const int depths = depthCount + (counter ? 2 : 0);
    // With depthCount 3 and the counter, depths 1 to 5 are removed. Depths are 16 bits wide, and
    // the upper limit keeps the cast from wrapping round to low depths.
    for (int d = 1; d <= depths && d <= 0xFFFF; ++d) WriteRemoveObject2(w, static_cast<uint16_t>(d));
}

void WritePreloaderScript(SwfWriterBase& w, script::AsScriptDocument* scripts, std::string_view parameterScript,
                          std::string_view fileScript, const SimulatedDownload& download) {
    std::string text(parameterScript);
    text += SimulatedDownloadScript(download);
    size_t start = 0;
    while (start < fileScript.size()) {
        size_t end = fileScript.find('\n', start);
        if (end == std::string_view::npos) end = fileScript.size();
        std::string line(fileScript.substr(start, end - start));
        std::erase(line, '\r');
        // Line ends of either kind become "\r\n" between lines, and a final line break adds no
        // empty line. Blank lines at the very start vanish while text is still empty.
        if (!text.empty()) text += "\r\n";
        text += line;
        start = end + 1;
    }
    ActionBuilder first(w.Version());
    CompileInto(scripts, text, first);
    WritePreloaderDoAction(w, first);
    w.WriteShowFrame();
    ActionBuilder second(w.Version());
    // A "perc" that frame 1 never set also differs from 1, so the movie stops here in that case
    // too.
    CompileInto(scripts, "if (perc != 1) stop();", second);
    WritePreloaderDoAction(w, second);
    w.WriteShowFrame();
}

uint16_t WriteBarOutline(SwfWriterBase& w, int width, int height, int line, Rgba colour) {
    const uint16_t id = w.NextCharacterId();
    WriteRectangleShape(w, id, 0, 0, width, height, line, colour, std::nullopt);
    return id;
}

uint16_t WriteBarSprite(SwfWriterBase& w, int width, int height, Rgba colour) {
    // The rectangle is defined before the clip is opened, because a sprite tag may not contain
    // shape definitions.
    const uint16_t shapeId = w.NextCharacterId();
    WriteRectangleShape(w, shapeId, 0, 0, width, height, 0, colour, colour);
    const uint16_t spriteId = w.NextCharacterId();
    w.BeginSpriteTag();
    w.WriteU16(spriteId);
    // The clip's frame count, which must match the two WriteShowFrame calls below.
    w.WriteU16(2);
    WritePlaceObject2Matrix(w, shapeId, 1, Matrix{}, 0);
    w.WriteShowFrame();
    ActionBuilder loop(w.Version());
    AppendLoopTail(loop);
    WritePreloaderDoAction(w, loop);
    w.WriteShowFrame();
    w.WriteEnd();
    w.EndSpriteTag();
    return spriteId;
}

}  // namespace glim::swf
