#pragma once
// The small option dialogs of the canned effects, without a window: "Fade In" (the fades, grow and
// shrink), "Zoom" (the zooms), "Spin" and "Rotation Effect". The window shows the fields and hands
// every typed text, arrow step and tick to the model, which answers the text to show; OK asks
// `Check()` and, when it answers no message, reads `Values()`.
//
// Typing keeps every key-frame count (a fade's or zoom's, a rotation's initial and final) within
// 0..100: a larger number shows "100". OK takes a rotation's counts from 1 to 999, so a count
// above 100 comes only from an effect that already has one, and 0 typed is refused there.
// Degrees are not corrected while typed; OK takes 1..180.

#include <string>
#include <vector>

#include "effects/canned/canned_effects.h"

namespace glim::editor {

inline constexpr int kMaxRotationCount = 999;
// The largest key-frame count the edits take while typed or stepped.
inline constexpr int kMaxTypedCount = 100;

// Which of the four templates an effect kind opens.
enum class EffectOptionsForm { FadeIn, Zoom, Spin, Rotation };
EffectOptionsForm OptionsFormOf(CannedEffectKind kind);
// The values an added effect of the kind starts from.
CannedEffectValues DefaultEffectValues(CannedEffectKind kind);

// The zoom percentages offered: 200 to 1500 in steps of 100, then 2000 to 10000 in steps of 1000,
// then 20000.
const std::vector<int>& ZoomPercentages();

class EffectOptionsModel {
public:
    // `showAddFrames` is true when the effect is being created. The caption titles the Fade In and
    // Zoom dialogs (the effect's name); "Spin" and "Rotation Effect" keep their own.
    EffectOptionsModel(CannedEffectKind kind, std::string caption, const CannedEffectValues& start, bool showAddFrames);

    EffectOptionsForm Form() const { return m_Form; }
    const std::string& Caption() const { return m_Caption; }
    bool ShowAddFrames() const { return m_bShowAddFrames; }

    // The texts the edits start with.
    std::string FramesText() const { return std::to_string(m_nFrames); }
    std::string DegreesText() const { return std::to_string(m_nDegrees); }
    std::string InitialText() const { return std::to_string(m_nInitial); }
    std::string FinalText() const { return std::to_string(m_nFinal); }

    // A typed key-frame count (the Fade In and Zoom dialogs' count, or a rotation's initial or
    // final count): answers the text to show, "100" above 100 and "0" below 0.
    std::string TypeFrames(const std::string& text);
    std::string TypeInitial(const std::string& text);
    std::string TypeFinal(const std::string& text);
    // Typed degrees: stored as they are (text that is no number gives 0).
    void TypeDegrees(const std::string& text);
    // An arrow of the spin button beside an edit: the step (+1 or -1) added to the number the
    // edit shows; answers the new text ("%d"), which then passes the same correction as typing.
    static std::string Step(const std::string& shown, int step);

    // The radio group: 0 for the first button ("Left to right", "To right"), 1 for the second.
    int Direction() const { return m_nDirection; }
    void SetDirection(int direction) { m_nDirection = direction != 0 ? 1 : 0; }

    // The rotation's frame choice: "All frames" and the other two exclude each other.
    bool InitialOn() const { return m_bInitial; }
    bool FinalOn() const { return m_bFinal; }
    bool AllOn() const { return m_bAll; }
    void SetInitial(bool on);
    void SetFinal(bool on);
    void SetAll(bool on);
    // The count edits are enabled only while their box is ticked.
    bool InitialEnabled() const { return m_bInitial; }
    bool FinalEnabled() const { return m_bFinal; }

    bool AddFrames() const { return m_bAddFrames; }
    void SetAddFrames(bool on) { m_bAddFrames = on; }

    // The zoom percentage: the list's entry equal to it is selected (-1 when none is).
    int ZoomPercent() const { return m_nZoom; }
    int ZoomEntry() const;
    void ChooseZoomEntry(int entry);

    // OK: the edits' texts as shown now, checked as the dialog closes. An empty answer lets the
    // dialog close; otherwise the message to show, and the dialog stays open.
    std::string Check(const std::string& framesText, const std::string& degreesText, const std::string& initialText,
                      const std::string& finalText);
    // The values after a successful check; the fields the form does not show keep their start.
    CannedEffectValues Values() const;

private:
    EffectOptionsForm m_Form;
    std::string m_Caption;
    CannedEffectValues m_Start;
    bool m_bShowAddFrames;
    int m_nFrames = 0, m_nDegrees = 0, m_nInitial = 0, m_nFinal = 0, m_nZoom = 0;
    int m_nDirection = 0;
    bool m_bInitial = false, m_bFinal = false, m_bAll = false, m_bAddFrames = false;
};

// True when the values the dialog closed with differ from those it opened with.
bool EffectValuesDiffer(EffectOptionsForm form, const CannedEffectValues& a, const CannedEffectValues& b);

}  // namespace glim::editor
