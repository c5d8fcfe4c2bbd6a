// The tests' independent SWF reader lives with the writer's tests; this folder's
// executable builds it too.
#include "../swf_reader.cpp"
