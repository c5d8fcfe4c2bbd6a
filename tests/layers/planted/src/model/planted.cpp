// Planted for the include-direction self-test (never built): the model may use geom, never render.
#include "geom/geom_types.h"
#include "model/shape/shape_by_frame.h"
#include "render/frame/frame_draw.h"
