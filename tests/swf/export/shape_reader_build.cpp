// The tests' shape decoder lives with the writer's tests; this folder's
// executable builds it too.
#include "../shape_reader.cpp"
