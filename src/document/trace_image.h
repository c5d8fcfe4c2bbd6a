#pragma once
// The trace image commands of the File menu: a bitmap the user loads to draw over, shown half
// transparent behind the frame being edited and never exported.

#include <string>

namespace glim {

class CFunDoc;

inline constexpr int ID_DISPLAY_TRACE_IMAGE = 32866;  // "&File/Trace Image/Display Image..."
inline constexpr int ID_CLEAR_TRACE_IMAGE = 32870;    // "&File/Trace Image/Clear Image"
inline constexpr int ID_AUTO_TRACE_IMAGE = 32886;     // "Auto trace image\nAuto Trace Image"
inline constexpr const char* kTraceImageFilter = "*.bmp|*.bmp||";
// An image smaller than this area (pixels) is centred in it.
inline constexpr int kTraceAreaWidth = 609, kTraceAreaHeight = 406;

// Display Image...: the open prompt for a bitmap, then LoadTraceImage. Nothing on Cancel or while
// the movie plays. True when an image is shown.
bool DisplayTraceImage(CFunDoc& doc);
// Drops the current trace image and reads the bitmap at path in its stead (LoadDibFromFile: a
// file that cannot be opened is reported; one that is no bitmap leaves no image, silently). The
// image is centred in the 609 x 406 area, at no less than (0, 0). True when it is shown.
bool LoadTraceImage(CFunDoc& doc, const std::string& path);
// Clear Image: the image is dropped. Nothing while the movie plays.
void ClearTraceImage(CFunDoc& doc);
// Auto Trace Image does nothing.
inline void AutoTraceImage(CFunDoc&) {}

struct TraceCommandState {
    bool enabled = false;
    bool checked = false;
};
// The three commands are off while the movie plays, the window is busy or a symbol's movie is
// edited; Clear Image also needs an image; Display Image is checked while one is shown.
TraceCommandState TraceImageCommandState(const CFunDoc& doc, int command);

}  // namespace glim
