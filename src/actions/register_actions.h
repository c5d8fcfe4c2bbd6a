#pragma once

namespace glim {

class KindRegistry;

// The record tags of every action class, and those of old documents that read
// into the current classes. False when a tag was already registered.
bool RegisterActions(KindRegistry& registry);

}  // namespace glim
