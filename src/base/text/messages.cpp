/*
 * Maps message ids to fixed English texts through one switch.
 */
#include "base/text/messages.h"

namespace glim {

// The results are string literals: they live as long as the program and must not be freed.
const char* MessageText(MessageId id) {
    switch (id) {
        case kMsgCouldNotOpenFile:
            return "Could not open the file";
        case kMsgCaptureTooLarge:
            return "Cannot perform capture because movie frame exceeds screen size.";
        case kMsgMissingExtension:
            return "Missing file extension.";
        case kMsgUnsupportedExtension:
            return "File extension is not supported.";
        case kMsgTooManyPoints:
            return "Too many points";
        case kMsgPlayLoopTitle:
            return "Play - Loop";
        case kMsgSingleStepTitle:
            return "Single Step";
        case kMsgPlayOnceTitle:
            return "Play - Once";
        case kMsgEmbeddedFontChanged:
            return "The dynamic text font has changed since embed characters was selected. Select embed characters "
                   "again.";
    }
    // Reached by numbers cast to MessageId that match no case, so callers get an empty text and
    // never null.
    return "";
}

}  // namespace glim
