#pragma once
// The record tags of the file format's own records: the end tags, the
// document settings, the list sizes, the samples, the movie section and the
// motion path.

namespace glim {

class KindRegistry;

// False when any of the tags was already registered (the first stays).
bool RegisterCoreFunTags(KindRegistry& registry);

}  // namespace glim
