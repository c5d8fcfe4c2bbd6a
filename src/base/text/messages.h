#pragma once
// The program's numbered messages and titles, by their string-table ids, beside their texts.
// The parser's messages have their own table (script/compile_unit.h).

namespace glim {

enum MessageId : int {
    kMsgCouldNotOpenFile = 2038,
    kMsgCaptureTooLarge = 2039,
    kMsgMissingExtension = 2040,
    kMsgUnsupportedExtension = 2041,
    kMsgTooManyPoints = 2182,
    kMsgPlayLoopTitle = 2894,
    kMsgSingleStepTitle = 2895,
    kMsgPlayOnceTitle = 2896,
    kMsgEmbeddedFontChanged = 3779,
};

// The text of a message exactly as shown; "" for an id the table does not hold.
const char* MessageText(MessageId id);

}  // namespace glim
