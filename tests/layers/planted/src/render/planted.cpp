// Planted for the include-direction self-test (never built): Qt belongs to the user interface only.
#include "model/shape/shape_by_frame.h"
#include "render/canvas/raster_canvas.h"

#include <QWidget>
#include <vector>
