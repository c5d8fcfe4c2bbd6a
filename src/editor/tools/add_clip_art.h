#pragma once
// The Add Clip Art dialog's model: where a newly drawn or added shape goes when the movie has
// several key frames. The dialog only records the choice; CMouseTool::PlaceNewShape applies it.

#include <string>

namespace glim::editor {

inline constexpr int kAddClipArtTemplate = 4340;        // four destinations
inline constexpr int kAddClipArtScenesTemplate = 4614;  // five: with the end of the scene
inline constexpr const char* kAddToMovie = "Add to Movie";
inline constexpr const char* kAddClipArtHelpTopic = "Context Help\\addtocanvas.htm";

class AddClipArtModel {
public:
    // The destinations, by the radio buttons' order.
    enum Destination { CurrentFrame = 0, AllFrames = 1, CurrentToLast = 2, ToNextLabel = 3, ToSceneEnd = 4 };

    explicit AddClipArtModel(int templateId) : m_nTemplate(templateId) {}

    int TemplateId() const { return m_nTemplate; }
    const std::string& Caption() const { return m_Caption; }
    // The end-of-scene destination is shown (and can be chosen) only with the scenes template.
    bool OffersSceneEnd() const { return m_nTemplate == kAddClipArtScenesTemplate; }
    int ChoiceCount() const { return OffersSceneEnd() ? 5 : 4; }
    // The radio labels, in order.
    static const char* Label(int choice);

    int Choice() const { return m_nChoice; }
    // A click on a radio button; one that is not offered changes nothing.
    bool Choose(int choice);

private:
    int m_nTemplate;
    std::string m_Caption = kAddToMovie;
    int m_nChoice = CurrentToLast;
};

}  // namespace glim::editor
