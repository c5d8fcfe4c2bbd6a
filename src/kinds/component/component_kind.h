#pragma once
// The interface component kinds: push button, check box, slider, list box,
// combo box and scroll bar.

namespace glim {

class KindRegistry;

// False when a tag of a kind was already taken.
bool RegisterComponents(KindRegistry& registry);

}  // namespace glim
