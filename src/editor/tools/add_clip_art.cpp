/*
 * Supplies the radio labels by index and records a choice only when the current template offers
 * it.
 */
#include "editor/tools/add_clip_art.h"

namespace glim::editor {

const char* AddClipArtModel::Label(int choice) {
    static const char* const kLabels[] = {"Current frame", "All frames", "Current frame to last",
                                          "Current frame to next labelled frame", "Current frame to end of scene"};
    return choice >= 0 && choice < 5 ? kLabels[choice] : "";
}

bool AddClipArtModel::Choose(int choice) {
    // Without the scenes template ChoiceCount is 4, so choice 4 is refused.
    if (choice < 0 || choice >= ChoiceCount()) return false;
    m_nChoice = choice;
    return true;
}

}  // namespace glim::editor
