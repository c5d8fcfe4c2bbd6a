// Planted for the include-direction self-test (never built): the SWF writer knows no model.
#include "base/memory/byte_buffer.h"
#include "formats/swf/swf_writer.h"
#include "model/shape/shape_by_frame.h"
