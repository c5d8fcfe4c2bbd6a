#include "formats/eps/eps_reader.h"

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "base/files/folders.h"
#include "base/system/process.h"
#include "formats/emf/emf_playback.h"
#include "formats/emf/emf_records.h"
#include "formats/emf/metafile_shapes.h"

namespace glim::formats::eps {

namespace {

namespace fs = std::filesystem;

// Run by Ghostscript before the drawing, before its file access is restricted. The painting is
// handed back through a file the prologue opens while it still may: the drawing can neither open it
// (it may write no file once the access is restricted) nor reach it (the procedures that write it
// are execute-only, the procedures inside them too, and are known by name only in a dictionary that
// is gone when the drawing runs). What the drawing prints goes elsewhere. The prologue's own
// operators take over the drawing's painting operators in its user dictionary. The head that opens
// the file and the tail that runs the drawing are added around it for each run.
constexpr const char* kPrologue =
    R"PS(% Hands the painting of the drawing back as lines of text: "F e r g b" (a fill, even-odd or not)
% or "S w r g b" (a stroke of that width), then the path in the default space ("m x y", "l x y",
% "c x1 y1 x2 y2 x3 y3", "h") and "E"; "U what" for a painting that is not handed back; "X name"
% for the error that stopped the drawing, and "D" once it has run.
% A copy of the procedure on the stack in which it and every procedure in it are execute-only (bind
% leaves the procedures inside read-only, so the copy's are new ones; those sealed already stay).
/glim_seal {
  dup rcheck {
    dup length array copy cvx
    dup length 1 sub -1 0 {
      2 copy get dup type /arraytype eq 1 index xcheck and { glim_seal 3 copy put pop pop } { pop pop } ifelse
    } for
  } if
  executeonly
} bind def
/glim_w { //glim_out exch writestring } bind glim_seal def
/glim_d 16 dict def
/glim_n { 32 string cvs //glim_w exec ( ) //glim_w exec } bind glim_seal def
/glim_pts { { //glim_n exec } forall (\n) //glim_w exec } bind glim_seal def
/glim_path {
  gsave initmatrix
  { 2 array astore (m ) //glim_w exec //glim_pts exec } { 2 array astore (l ) //glim_w exec //glim_pts exec }
  { 6 array astore (c ) //glim_w exec //glim_pts exec } { (h\n) //glim_w exec } pathforall
  grestore
} bind glim_seal def
/glim_paint {
  currentcolorspace 0 get /Pattern eq
  { pop (U pattern\n) //glim_w exec }
  { exec currentrgbcolor 3 array astore //glim_pts exec //glim_path exec (E\n) //glim_w exec } ifelse
  newpath
} bind glim_seal def
/glim_width {
  gsave currentlinewidth 0 dtransform initmatrix idtransform grestore dup mul exch dup mul add sqrt
} bind glim_seal def
/glim_uncoded { //glim_w exec (\n) //glim_w exec } bind glim_seal def
% A text's letters as their outlines, the current point moved on as the text would move it.
/glim_text {
  currentpoint newpath moveto false charpath currentpoint { (F 0 ) //glim_w exec } //glim_paint exec moveto
} bind glim_seal def
/glim_type { currentfont /FontType get } bind glim_seal def
% The variants place each letter on its own: after each one `after' gets the point it started at and
% its code.
/glim_chars {
  //glim_d /after 3 -1 roll put
  { pop pop currentpoint 3 -1 roll dup 1 string dup 0 4 -1 roll put //glim_text exec //glim_d /after get exec }
  exch cshow
} bind glim_seal def
/glim_simple { //glim_type exec dup 0 ne exch 3 ne and } bind glim_seal def
% xshow, yshow and xyshow: each letter moves the point by the numbers given, not by its width.
/glim_displaced {
  //glim_d begin /both exch def /dy exch def /k exch def /a exch def /s exch def end
  //glim_d /s get
  { pop moveto //glim_d begin a k get
      both { a k 1 add get /k k 2 add def } { dy { 0 exch } { 0 } ifelse /k k 1 add def } ifelse
      dy both not and { exch } if end rmoveto } //glim_chars exec
} bind glim_seal def
/glim_rect1 { 4 -2 roll moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath } bind glim_seal def
/glim_rect {
  dup type dup /arraytype eq exch /packedarraytype eq or
  { aload length 4 idiv { //glim_rect1 exec } repeat } { //glim_rect1 exec } ifelse
} bind glim_seal def
% The drawing's operators, put in its user dictionary when it runs.
/glim_ops 40 dict def
glim_ops begin
/fill { { (F 0 ) //glim_w exec } //glim_paint exec } def
/eofill { { (F 1 ) //glim_w exec } //glim_paint exec } def
/stroke { { (S ) //glim_w exec //glim_width exec //glim_n exec } //glim_paint exec } def
/rectfill { gsave newpath //glim_rect exec { (F 0 ) //glim_w exec } //glim_paint exec grestore } def
/rectstroke {
  gsave newpath //glim_rect exec { (S ) //glim_w exec //glim_width exec //glim_n exec } //glim_paint exec grestore
} def
/image { systemdict /image get exec (U image) //glim_uncoded exec } def
/imagemask { systemdict /imagemask get exec (U image) //glim_uncoded exec } def
/colorimage { systemdict /colorimage get exec (U image) //glim_uncoded exec } def
/shfill { systemdict /shfill get exec (U shading) //glim_uncoded exec } def
/glyphshow { systemdict /glyphshow get exec (U text) //glim_uncoded exec } def
/show { //glim_type exec 3 eq { systemdict /show get exec } { //glim_text exec } ifelse } def
/ashow {
  //glim_simple exec
  { //glim_d begin /s exch def /ay exch def /ax exch def s end
    { pop pop pop //glim_d /ax get //glim_d /ay get rmoveto } //glim_chars exec }
  { systemdict /ashow get exec (U text) //glim_uncoded exec } ifelse
} def
/widthshow {
  //glim_simple exec
  { //glim_d begin /s exch def /c exch def /cy exch def /cx exch def s end
    { 3 1 roll pop pop //glim_d /c get eq { //glim_d /cx get //glim_d /cy get rmoveto } if } //glim_chars exec }
  { systemdict /widthshow get exec (U text) //glim_uncoded exec } ifelse
} def
/awidthshow {
  //glim_simple exec
  { //glim_d begin /s exch def /ay exch def /ax exch def /c exch def /cy exch def /cx exch def s end
    { 3 1 roll pop pop //glim_d /c get eq { //glim_d /cx get //glim_d /cy get rmoveto } if
      //glim_d /ax get //glim_d /ay get rmoveto } //glim_chars exec }
  { systemdict /awidthshow get exec (U text) //glim_uncoded exec } ifelse
} def
/xshow {
  //glim_simple exec 1 index type /arraytype eq and
  { 0 false false //glim_displaced exec } { systemdict /xshow get exec (U text) //glim_uncoded exec } ifelse
} def
/yshow {
  //glim_simple exec 1 index type /arraytype eq and
  { 0 true false //glim_displaced exec } { systemdict /yshow get exec (U text) //glim_uncoded exec } ifelse
} def
/xyshow {
  //glim_simple exec 1 index type /arraytype eq and
  { 0 false true //glim_displaced exec } { systemdict /xyshow get exec (U text) //glim_uncoded exec } ifelse
} def
/kshow { systemdict /kshow get exec (U text) //glim_uncoded exec } def
end
/glim_sealed 40 dict def
glim_ops { bind glim_seal glim_sealed 3 1 roll put } forall
/glim_main {
  //glim_sealed { userdict 3 1 roll put } forall
  .setsafe
  { //glim_drawing run } stopped
  { (X ) //glim_w exec $error /errorname get 64 string cvs //glim_uncoded exec } if
  (D\n) //glim_w exec //glim_out closefile
} bind def
% The dictionary of these names goes before the drawing runs.
currentdict /glim_main get end exec
)PS";

// A string for PostScript, whatever its bytes: "<hex digits>".
std::string PostScriptHex(std::string_view bytes) {
    static const char* const kDigits = "0123456789abcdef";
    std::string out = "<";
    for (const char c : bytes) {
        out += kDigits[static_cast<unsigned char>(c) >> 4];
        out += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return out + ">";
}

// The prologue of one run: its own dictionary, opened with the file the painting is handed back
// in and the name of the drawing.
std::string PrologueFor(const std::string& painted, const std::string& drawing) {
    return "40 dict begin\n/glim_out " + PostScriptHex(painted) + " (w) file def\n/glim_drawing " +
           PostScriptHex(drawing) + " def\n" + kPrologue;
}

// The imaging library's word for a file it could not handle at all.
constexpr const char* kNotSupportedMessage = "Function or format not supported.";
// Most the painting text may grow to.
constexpr long long kMaxPaintedBytes = 32ll * 1024 * 1024;
// Most memory Ghostscript may map: the program and it together stay within what an import may take.
constexpr long long kGhostscriptMemory = 160ll * 1024 * 1024;
// The largest number of a painted path (points of the default space, a line's width): a path further
// out than a few hundred metres is no drawing.
constexpr double kMaxPaintedValue = 1e6;

// A folder of this import alone, removed with everything in it when the import ends.
class ScratchFolder {
public:
    ScratchFolder() {
        fs::path base = platform::PrivateTempFolder();
        std::error_code ec;
        if (base.empty()) base = fs::temp_directory_path(ec);
        std::string pattern = (base / "eps-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!m_path.empty()) fs::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

bool WriteWhole(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

std::uint32_t Le32(std::string_view b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}

// The numbers of a line after its first word; false when one is not a number.
bool Numbers(std::string_view line, double* out, int count) {
    size_t at = line.find(' ');
    for (int i = 0; i < count; ++i) {
        while (at < line.size() && line[at] == ' ') ++at;
        if (at >= line.size()) return false;
        const auto [end, ec] = std::from_chars(line.data() + at, line.data() + line.size(), out[i]);
        if (ec != std::errc() || !std::isfinite(out[i]) || std::fabs(out[i]) > kMaxPaintedValue) return false;
        at = static_cast<size_t>(end - line.data());
    }
    return true;
}

ColorRef ColourOf(const double* rgb) {
    const auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return MakeRgb(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

// The bounding box the file's comments give (the high-resolution one when there is one); false when
// there is none that can be read.
bool BoundingBoxOf(std::string_view ps, double box[4]) {
    for (const char* key : {"%%HiResBoundingBox:", "%%BoundingBox:"}) {
        size_t at = 0;
        while ((at = ps.find(key, at)) != std::string_view::npos) {
            at += std::strlen(key);
            const size_t end = ps.find_first_of("\r\n", at);
            std::string line = "B" + std::string(ps.substr(at, end == std::string_view::npos ? end : end - at));
            if (Numbers(line, box, 4) && box[2] > box[0] && box[3] > box[1]) return true;
        }
    }
    return false;
}

// One painted path being read.
class PaintedPath {
public:
    void Start(bool fill, double width, ColorRef colour) {
        m_shape = fill ? emf::MetafileShape(true, colour, 0, colour, true)
                       : emf::MetafileShape(false, 0xFFFFFF, std::max(1, TruncToInt(width + 0.5)), colour, false);
        m_fill = fill;
        m_contours = 0;
        m_closedContours = 0;
        m_have = false;
    }
    void MoveTo(double x, double y) {
        m_start = m_at = {x, y};
        m_have = true;
        m_contourBegun = false;
    }
    void LineTo(double x, double y) {
        if (!m_have) return MoveTo(x, y);
        Begin();
        m_shape.AddLine(x, y);
        m_at = {x, y};
    }
    // A cubic piece as quadratic ones, as many as keep it within a tenth of a point.
    void CurveTo(const double* p) {
        if (!m_have) MoveTo(p[0], p[1]);
        Begin();
        const PointD p0 = m_at, p1{p[0], p[1]}, p2{p[2], p[3]}, p3{p[4], p[5]};
        const double dx = p3.x - 3 * p2.x + 3 * p1.x - p0.x, dy = p3.y - 3 * p2.y + 3 * p1.y - p0.y;
        const double error = std::hypot(dx, dy) * std::sqrt(3.0) / 36;
        const int pieces = std::clamp(static_cast<int>(std::ceil(std::cbrt(error / 0.1))), 1, 16);
        const auto at = [&](double t) {
            const double u = 1 - t;
            return PointD{u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                          u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
        };
        PointD from = p0;
        for (int i = 1; i <= pieces; ++i) {
            const PointD to = at(static_cast<double>(i) / pieces), mid = at((i - 0.5) / pieces);
            m_shape.AddCurve(to.x, to.y, 2 * mid.x - (from.x + to.x) / 2, 2 * mid.y - (from.y + to.y) / 2);
            from = to;
        }
        m_at = p3;
    }
    void Close() {
        if (!m_contourBegun) return;
        ++m_closedContours;
        // A fill closes its contours by itself; a stroke draws the closing line.
        if (!m_fill && (m_at.x != m_start.x || m_at.y != m_start.y)) m_shape.AddLine(m_start.x, m_start.y);
        m_at = m_start;
        m_contourBegun = false;
    }
    VectorShape Take() {
        // A stroke of one closed contour is a closed outline.
        if (!m_fill && m_contours == 1 && m_closedContours == 1 && m_shape.vertices.size() > 2) {
            m_shape.vertices.pop_back();
            m_shape.closed = true;
        }
        return std::move(m_shape);
    }

private:
    void Begin() {
        if (m_contourBegun) return;
        m_shape.AddLine(m_start.x, m_start.y, !m_shape.vertices.empty());
        m_contourBegun = true;
        ++m_contours;
    }

    VectorShape m_shape;
    bool m_fill = true;
    bool m_have = false;
    bool m_contourBegun = false;
    int m_contours = 0;
    int m_closedContours = 0;
    PointD m_start, m_at;
};

}  // namespace

std::string_view PostScriptOf(std::string_view bytes) {
    if (bytes.substr(0, 2) == "%!") return bytes;
    // A DOS EPS file: its header says where its PostScript is.
    if (bytes.size() >= 30 && static_cast<unsigned char>(bytes[0]) == 0xC5 &&
        static_cast<unsigned char>(bytes[1]) == 0xD0 && static_cast<unsigned char>(bytes[2]) == 0xD3 &&
        static_cast<unsigned char>(bytes[3]) == 0xC6) {
        const std::uint64_t start = Le32(bytes, 4), length = Le32(bytes, 8);
        if (start >= 30 && start + length <= bytes.size() && length >= 2) {
            const std::string_view ps = bytes.substr(start, length);
            if (ps.substr(0, 2) == "%!") return ps;
        }
    }
    return {};
}

PaintedDrawing ParsePaintedPaths(std::string_view text) {
    PaintedDrawing out;
    PaintedPath path;
    bool open = false, sound = true;
    long long points = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        double v[6];
        const char kind = line[0];
        if (kind == 'U') {
            ++out.uncoded;
        } else if (kind == 'X') {
            out.error = std::string(line.substr(std::min<size_t>(2, line.size())));
        } else if (kind == 'D') {
            out.complete = true;
        } else if (kind == 'F' || kind == 'S') {
            open = Numbers(line, v, 4);
            sound = open;
            if (open) path.Start(kind == 'F', v[0], ColourOf(v + 1));
            if (!open) ++out.uncoded;
        } else if (!open) {
            continue;
        } else if (kind == 'h') {
            path.Close();
        } else if (kind == 'E') {
            open = false;
            VectorShape shape = path.Take();
            // A path with a point out of range is left out whole.
            if (!sound) {
                ++out.uncoded;
                continue;
            }
            if (shape.vertices.size() < 2) continue;
            if (out.items.size() >= static_cast<size_t>(emf::kMaxKeyFrameShapes)) {
                out.tooMany = true;
                break;
            }
            points += static_cast<long long>(shape.vertices.size());
            if (points > kMaxDrawingPoints) {
                out.tooManyPoints = true;
                out.items.clear();
                break;
            }
            out.items.emplace_back(std::move(shape));
        } else {
            const int count = kind == 'c' ? 6 : 2;
            if ((kind != 'm' && kind != 'l' && kind != 'c') || !Numbers(line, v, count)) {
                sound = false;
                continue;
            }
            if (kind == 'm')
                path.MoveTo(v[0], v[1]);
            else if (kind == 'l')
                path.LineTo(v[0], v[1]);
            else
                path.CurveTo(v);
        }
    }
    return out;
}

EpsReadResult ReadEpsFile(const std::string& path, const EpsReadOptions& options) {
    EpsReadResult result;
    const auto refuse = [&result](const char* message, std::string why) {
        result.messages.push_back(message);
        result.diagnostic = std::move(why);
        return result;
    };
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff length = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (!file || length < 0 || length > kMaxEpsBytes) return refuse(emf::kEmfOpenFailedMessage, "cannot read " + path);
    std::string bytes(static_cast<size_t>(length), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), length)) return refuse(emf::kEmfOpenFailedMessage, "cannot read " + path);
    const std::string_view ps = PostScriptOf(bytes);
    if (ps.empty()) return refuse(emf::kEmfWrongFormatMessage, path + " is no PostScript file");

    // Two folders: Ghostscript's own (its temporary files, which the drawing may write) and the one
    // the painting comes back in, which the drawing may not.
    const ScratchFolder scratch, channel;
    if (scratch.Path().empty() || channel.Path().empty())
        return refuse(emf::kEmfOpenFailedMessage, "cannot make a temporary folder");
    const fs::path prologue = channel.Path() / "prologue.ps", drawing = scratch.Path() / "drawing.eps",
                   painted = channel.Path() / "painted.txt";
    if (!WriteWhole(prologue, PrologueFor(painted.string(), drawing.string())) || !WriteWhole(drawing, ps))
        return refuse(emf::kEmfOpenFailedMessage, "cannot write to " + scratch.Path().string());
    // The prologue opens the painting's file and then restricts the file access for the drawing,
    // which it runs itself: the drawing may read itself and write nothing but Ghostscript's
    // temporary files, which go to a folder of the import's own.
    const std::vector<std::string> argv = {
        options.program, "-q",        "-dDELAYSAFER", "--permit-file-read=" + drawing.string(),
        "-dBATCH",       "-dNOPAUSE", "-dNODISPLAY",  prologue.string()};
    const std::string folder = scratch.Path().string();
    const std::vector<std::string> environment = {"TMPDIR=" + folder, "TEMP=" + folder, "TMP=" + folder};
    platform::ProcessLimits limits;
    limits.time = options.timeLimit;
    limits.addressSpace = kGhostscriptMemory;
    limits.watchedFile = painted.string();
    limits.watchedBytes = kMaxPaintedBytes;
    limits.step = options.step;
    int exitCode = -1;
    std::string error;
    const auto seconds = [](std::chrono::milliseconds t) {
        const long long s = (t.count() + 999) / 1000;
        return std::to_string(s) + (s == 1 ? " second" : " seconds");
    };
    switch (platform::RunProcessWithin(argv, environment, limits, {}, exitCode, error)) {
        case platform::RunOutcome::NotStarted:
            return refuse(kNotSupportedMessage, error);
        case platform::RunOutcome::Cancelled:
            result.cancelled = true;
            result.diagnostic = "the import of " + path + " was cancelled";
            return result;
        case platform::RunOutcome::TimedOut:
            result.messages.push_back(
                RefusedDrawingMessage(path, "its drawing took longer than " + seconds(options.timeLimit) + " to read"));
            result.diagnostic = options.program + " did not finish " + path + " in time";
            return result;
        case platform::RunOutcome::TooMuchOutput:
            result.messages.push_back(RefusedDrawingMessage(
                path, "it paints more than " + std::to_string(kMaxPaintedBytes >> 20) + " MB of paths"));
            result.diagnostic = options.program + " painted too much of " + path;
            return result;
        case platform::RunOutcome::Ended:
            break;
    }
    std::ifstream in(painted, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PaintedDrawing drawn = ParsePaintedPaths(text);
    if (drawn.error == "VMerror") {
        result.messages.push_back(RefusedDrawingMessage(
            path, "its drawing needs more than " + std::to_string(kGhostscriptMemory >> 20) + " MB of memory"));
        result.diagnostic = options.program + " ran out of memory on " + path;
        return result;
    }
    // A PostScript error (or a file that ends in the middle of something) stops the run.
    if (exitCode != 0 || !drawn.error.empty())
        return refuse(emf::kDamagedFileMessage, options.program + " stopped on " + path + " with " +
                                                    (drawn.error.empty() ? std::to_string(exitCode) : drawn.error));
    if (drawn.tooManyPoints) {
        result.messages.push_back(
            RefusedDrawingMessage(path, "it draws more than " + std::to_string(kMaxDrawingPoints) + " points"));
        return result;
    }
    result.items = std::move(drawn.items);
    result.uncoded = drawn.uncoded;
    const bool tooMany = drawn.tooMany;
    result.ok = true;

    // The bounding box's top-left corner goes to the stage's, y turned to grow downward; a
    // drawing without one is placed by what it paints.
    double box[4] = {0, 0, 0, 0};
    if (!BoundingBoxOf(ps, box)) {
        bool any = false;
        for (const VectorItem& item : result.items) {
            OutlineBounds b;
            if (!GetOutlineBounds(std::get<VectorShape>(item), b)) continue;
            box[0] = any ? std::min<double>(box[0], b.left) : b.left;
            box[1] = any ? std::min<double>(box[1], b.top) : b.top;
            box[2] = any ? std::max<double>(box[2], b.right) : b.right;
            box[3] = any ? std::max<double>(box[3], b.bottom) : b.bottom;
            any = true;
        }
    }
    const AffineD upright{1, 0, 0, -1, -box[0], box[3]};
    for (VectorItem& item : result.items) TransformItem(item, upright);
    FitIntoStageBox(result.items);
    KeepCoordinatesInRange(result.items);
    if (result.uncoded > 0) result.messages.push_back(std::to_string(result.uncoded) + " " + emf::kUncodedMessage);
    if (tooMany) result.messages.push_back(emf::kTooManyShapesMessage);
    return result;
}

}  // namespace glim::formats::eps
