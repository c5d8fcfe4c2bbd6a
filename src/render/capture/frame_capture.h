#pragma once
// Numbered picture files written while the internal player shows a movie:
// the naming rule, the split of the chosen file name, and the writer that
// saves the canvas once per picture.

#include "base/text/messages.h"

#include <string>
#include <vector>

namespace glim {

class RasterCanvas;

// What a capture says when it cannot make its picture or file.
inline constexpr const char* kCaptureZeroRect = "Rectangle has a zero dimension!";
inline constexpr const char* kCaptureNoBitmap = "Not enough memory to create bitmap!";
inline constexpr const char* kCaptureNoDib = "Not enough memory to create device-independent bitmap!";
inline constexpr const char* kCaptureCannotOpen = "Cannot open file for writing!";
inline constexpr const char* kCaptureCannotWrite = "Cannot write to file!";

struct CaptureName {
    std::string prefix;     // everything up to and including the last non-digit before the extension
    std::string extension;  // "bmp", "jpg" or "png"
    int start = 1;          // the number typed at the end of the name, 1 when none
};

// Splits a chosen file name; false with *message set (kMsgMissingExtension or kMsgUnsupportedExtension) when refused.
bool SplitCaptureName(const std::string& path, CaptureName& out, std::string* message);
// prefix + zeros + number + "." + extension; zeros only for a shortfall of 1 to 5 digits.
std::string CaptureFileName(const std::string& prefix, int number, int digits, const std::string& extension);
// Number of decimal digits of n (1 for 0).
int DecimalDigits(long long n);
// Pictures of "all key frames and all tweens": every key frame but the last
// shows its tween count + 1 pictures, the last one picture.
long long CapturePictureCount(const std::vector<int>& tweenCounts);

// Writes the canvas to `path` as a picture of `extension`; false with one of the capture's
// messages in *message. A file left half written is deleted.
bool WriteCapturePicture(const RasterCanvas& canvas, const std::string& path, const std::string& extension,
                         std::string* message);

class FrameCaptureWriter {
public:
    FrameCaptureWriter() = default;
    FrameCaptureWriter(CaptureName name, int digits)
        : m_Name(std::move(name)), m_nCounter(m_Name.start), m_nDigits(digits) {}
    // Writes the canvas as the next numbered file; false with the capture's message in *error.
    bool WriteNext(const RasterCanvas& canvas, std::string* error = nullptr);
    std::string NextPath() const { return CaptureFileName(m_Name.prefix, m_nCounter, m_nDigits, m_Name.extension); }
    int Counter() const { return m_nCounter; }

private:
    CaptureName m_Name;
    int m_nCounter = 1;
    int m_nDigits = 1;
};

}  // namespace glim
