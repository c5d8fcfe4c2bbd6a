#pragma once
// "Play Portion of Movie" without its window: the key frames to start and end at, listed without
// those inside frame groups, by scene when the document has more than one. Each line keeps the
// index of its key frame, so that frame groups never shift a choice.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glim {
class CFunDoc;
}

namespace glim::editor {

inline constexpr const char* kPlayPortionCaption = "Play Portion of Movie";
inline constexpr const char* kStartAfterEnd = "Start frame is after end frame.";
inline constexpr const char* kViewStartTip = "View Starting Frame in Underlying Movie";
inline constexpr const char* kViewEndTip = "View Ending Frame in Underlying Movie";

struct PortionLine {
    std::string label;
    int keyFrame = 0;  // in the movie's key-frame sequence
    bool operator==(const PortionLine&) const = default;
};

class PlayPortionModel {
public:
    // By scene when the document's scenes are active and there is more than one.
    explicit PlayPortionModel(CFunDoc& doc);

    bool ByScene() const { return m_bScenes; }
    std::vector<std::string> SceneNames() const;
    const std::vector<PortionLine>& StartLines() const { return m_Start; }
    const std::vector<PortionLine>& EndLines() const { return m_End; }

    int startScene = 0, endScene = 0;
    // The drop-downs' selections; -1 when none.
    int startLine = -1, endLine = -1;

    // A scene chosen: its key frames, the first line selected for the start, the last for the end.
    void ChooseStartScene(int scene);
    void ChooseEndScene(int scene);
    // The key frame a thumbnail button shows: the line's, or nothing without a selection.
    std::optional<int> StartKeyFrame() const;
    std::optional<int> EndKeyFrame() const;

    // OK: nothing while a drop-down has no selection; an end before the start is refused with
    // kStartAfterEnd; else the first and last key frames.
    std::optional<std::pair<int, int>> Ok() const;

private:
    std::vector<PortionLine> Lines(int first, int end) const;

    CFunDoc& m_Doc;
    bool m_bScenes = false;
    std::vector<PortionLine> m_Start, m_End;
};

// The frame preview popup opened by a thumbnail button: its top-left corner at the button's right
// edge, its client area ending 5 pixels above the button's top (screen pixels).
struct PopupAnchor {
    int right = 0;
    int top = 0;
};
inline constexpr int kFramePopupGap = 5;
inline constexpr std::pair<int, int> FramePreviewPopupOrigin(PopupAnchor anchor, int clientHeight) {
    return {anchor.right, anchor.top - clientHeight - kFramePopupGap};
}

}  // namespace glim::editor
