// Planted for the include-direction self-test (never built): the model may use geom, never render.
#include "model/shape/shape_by_frame.h"
#include "geom/geom_types.h"
#include "render/frame/frame_draw.h"
