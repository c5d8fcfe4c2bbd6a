/*
 * Saves a canvas as a numbered series of picture files. A chosen path is split once into prefix,
 * start number and extension; the writer joins these with its counter for each picture and passes
 * the path on to be written. The digit and picture counts decide how far the numbers are padded.
 * Failures come back as false, with a text for callers that pass a message pointer.
 */
#include "render/capture/frame_capture.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

#include "formats/image/bitmap32.h"
#include "formats/image/image_file.h"
#include "render/canvas/raster_canvas.h"

namespace glim {

// "shot007.png" gives prefix "shot", start 7 and extension "png"; the typed zeros are dropped, as
// padding is worked out anew. The extension test is case-sensitive, and `out` stays untouched on
// refusal.
bool SplitCaptureName(const std::string& path, CaptureName& out, std::string* message) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        if (message) *message = MessageText(kMsgMissingExtension);
        return false;
    }
    const std::string ext = path.substr(dot + 1);
    if (ext != "bmp" && ext != "jpg" && ext != "png") {
        if (message) *message = MessageText(kMsgUnsupportedExtension);
        return false;
    }
    const std::string stem = path.substr(0, dot);
    size_t last = std::string::npos;
    for (size_t i = stem.size(); i-- > 0;)
        if (stem[i] < '0' || stem[i] > '9') {
            last = i;
            break;
        }
    // A stem of digits alone keeps its first digit as prefix: "123.bmp" gives prefix "1" and start
    // 23.
    const size_t cut = last == std::string::npos ? (stem.empty() ? 0 : 1) : last + 1;
    out.prefix = stem.substr(0, cut);
    const std::string digits = stem.substr(cut);
    // The number is kept well below INT_MAX so that counting on never overflows.
    long long n = 0;
    for (char c : digits) {
        n = n * 10 + (c - '0');
        if (n > 999999999) n = 999999999;
    }
    out.start = digits.empty() ? 1 : static_cast<int>(n);
    out.extension = ext;
    return true;
}

std::string CaptureFileName(const std::string& prefix, int number, int digits, const std::string& extension) {
    const std::string text = std::to_string(number);
    // Number 7 with 3 digits has a shortfall of 2 and becomes "007"; a number longer than `digits`
    // is written whole.
    const long long shortfall = static_cast<long long>(digits) - static_cast<long long>(text.size());
    std::string zeros = shortfall >= 1 && shortfall <= 5 ? std::string(static_cast<size_t>(shortfall), '0') : "";
    return prefix + zeros + text + "." + extension;
}

int DecimalDigits(long long n) {
    if (n < 0) n = -n;
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

long long CapturePictureCount(const std::vector<int>& tweenCounts) {
    if (tweenCounts.empty()) return 0;
    long long total = 1;
    // Counts {3, 0, 5} give 1 + 4 + 1 = 6: the last entry is not read, and a negative count is
    // taken as 0.
    for (size_t i = 0; i + 1 < tweenCounts.size(); ++i) total += (tweenCounts[i] > 0 ? tweenCounts[i] : 0) + 1;
    return total;
}

bool WriteCapturePicture(const RasterCanvas& canvas, const std::string& path, const std::string& extension,
                         std::string* message) {
    auto fail = [message](const char* text) {
        if (message) *message = text;
        return false;
    };
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return fail(kCaptureZeroRect);
    Bitmap32 picture;
    try {
        canvas.SaveToBitmap(picture);
    } catch (const std::bad_alloc&) {
        return fail(kCaptureNoDib);
    }
    {
        // Opening and closing the file first tells "cannot open" from "cannot write". It also
        // creates or empties the file, so a later failure has to remove it.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> probe(std::fopen(path.c_str(), "wb"), &std::fclose);
        if (!probe) return fail(kCaptureCannotOpen);
    }
    if (!WriteImage(picture, path, extension, nullptr)) {
        // The error_code overloads keep a failed delete from throwing, so the caller still gets
        // the write message.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
        return fail(kCaptureCannotWrite);
    }
    return true;
}

bool FrameCaptureWriter::WriteNext(const RasterCanvas& canvas, std::string* error) {
    const std::string path = NextPath();
    // The counter moves on before the write, so a picture that fails still uses up its number.
    if (m_nCounter < INT_MAX) ++m_nCounter;
    return WriteCapturePicture(canvas, path, m_Name.extension, error);
}

}  // namespace glim
