/*
 * Carries a canned effect's values from the start of an option dialog to its OK. The constructor
 * turns the start into whole numbers and switches, the typing methods correct and store counts as
 * they change, and Check reads the final texts more strictly and stores the numbers it accepts.
 * Values then lays the form's own fields over a copy of the start, so it belongs after a Check
 * that answered an empty message. The free functions choose the form for a kind, supply the
 * defaults and compare two sets of values.
 */
#include "editor/dialogs/effect_option_dialogs.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "kinds/component/component_edit.h"

namespace glim::editor {
namespace {

constexpr const char* kOptionNotAnInteger = "Please enter an integer.";

// The number at the start of an edit's text, read through a 10-character buffer as the edits do
// (so at most 9 characters); 0 when there is none.
int EditNumber(const std::string& text) {
    // Nine characters give at most 999999999, so the cast to int below cannot overflow.
    const std::string head = text.substr(0, 9);
    return static_cast<int>(std::strtol(head.c_str(), nullptr, 10));
}

// The whole text as an integer, as the closing check reads it; nothing when it is not one.
std::optional<int> ClosingInteger(const std::string& text) {
    std::size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return std::nullopt;
    std::size_t b = text.find_last_not_of(" \t") + 1;
    const std::string t = text.substr(a, b - a);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    // The number must reach the end of the trimmed text: "12ab" is refused here, although
    // EditNumber reads 12 from it while typing.
    if (end == t.c_str() || *end != '\0' || v < -2147483647L || v > 2147483647L) return std::nullopt;
    return static_cast<int>(v);
}

// The count edits' correction while typing: above `maximum` shows the maximum, below 0 shows "0".
std::string CorrectTypedCount(const std::string& text, int& stored, int maximum) {
    // With a maximum of 100, "250" stores 100 and shows "100", and "-3" stores 0 and shows "0".
    const int v = EditNumber(text);
    if (v > maximum) {
        stored = maximum;
        return std::to_string(maximum);
    }
    if (v < 0) {
        stored = 0;
        return "0";
    }
    stored = v;
    // A count in range keeps its text as typed: an emptied edit stores 0 but stays empty, so that
    // typing can go on.
    return text;
}

// An empty answer means the number was accepted; `out` is written only then, so a refused text
// leaves the stored number as it was.
std::string CheckClosingRange(const std::string& text, int low, int high, int& out) {
    const std::optional<int> v = ClosingInteger(text);
    if (!v) return kOptionNotAnInteger;
    std::string message = IntegerRangeMessage(*v, low, high);
    if (message.empty()) out = *v;
    return message;
}

}  // namespace

EffectOptionsForm OptionsFormOf(CannedEffectKind kind) {
    switch (kind) {
        case CannedEffectKind::ZoomIn:
        case CannedEffectKind::ZoomOut:
            return EffectOptionsForm::Zoom;
        case CannedEffectKind::Spin:
            return EffectOptionsForm::Spin;
        case CannedEffectKind::Rotate:
            return EffectOptionsForm::Rotation;
        // A kind without a case of its own lands here and is offered just a frame count and the
        // add-frames switch.
        default:
            return EffectOptionsForm::FadeIn;
    }
}

// Built on the first call and shared from then on. The order matters, because ZoomEntry and
// ChooseZoomEntry speak in indices: 200 to 1500 are entries 0 to 13, 2000 to 10000 are 14 to 22,
// and 20000 is 23.
const std::vector<int>& ZoomPercentages() {
    static const std::vector<int> list = [] {
        std::vector<int> v;
        for (int p = 200; p <= 1500; p += 100) v.push_back(p);
        for (int p = 2000; p <= 10000; p += 1000) v.push_back(p);
        v.push_back(20000);
        return v;
    }();
    return list;
}

EffectOptionsModel::EffectOptionsModel(CannedEffectKind kind, std::string caption, const CannedEffectValues& start,
                                       bool showAddFrames)
    : m_Form(OptionsFormOf(kind)), m_Caption(std::move(caption)), m_Start(start), m_bShowAddFrames(showAddFrames) {
    // The spin and rotation dialogs keep their own titles.
    if (m_Form == EffectOptionsForm::Spin) m_Caption = "Spin";
    if (m_Form == EffectOptionsForm::Rotation) m_Caption = "Rotation Effect";
    m_nFrames = start.duration;
    // The form works in whole degrees, so a fraction in the start is cut off.
    m_nDegrees = static_cast<int>(start.degrees);
    m_nInitial = start.initialFrames;
    m_nFinal = start.finalFrames;
    m_nZoom = static_cast<int>(start.zoom);
    // Any direction other than 0 counts as the second button, as in SetDirection.
    m_nDirection = start.direction != 0 ? 1 : 0;
    m_bInitial = start.initialOn != 0;
    m_bFinal = start.finalOn != 0;
    m_bAll = start.baf != 0;
    m_bAddFrames = start.addFrames != 0;
}

std::string EffectOptionsModel::TypeFrames(const std::string& text) {
    return CorrectTypedCount(text, m_nFrames, kMaxTypedCount);
}
std::string EffectOptionsModel::TypeInitial(const std::string& text) {
    return CorrectTypedCount(text, m_nInitial, kMaxTypedCount);
}
std::string EffectOptionsModel::TypeFinal(const std::string& text) {
    return CorrectTypedCount(text, m_nFinal, kMaxTypedCount);
}

void EffectOptionsModel::TypeDegrees(const std::string& text) { m_nDegrees = EditNumber(text); }

// Works from the text shown and stores nothing, so the answer has to go through the edit's Type
// method: "100" stepped up gives "101", which TypeFrames turns back into "100".
std::string EffectOptionsModel::Step(const std::string& shown, int step) {
    return std::to_string(EditNumber(shown) + step);
}

void EffectOptionsModel::SetInitial(bool on) {
    m_bInitial = on;
    // Unticking does not tick "All frames" again, so all three boxes can be off; the initial and
    // final boxes can also be on together.
    if (on) m_bAll = false;
}

void EffectOptionsModel::SetFinal(bool on) {
    m_bFinal = on;
    if (on) m_bAll = false;
}

void EffectOptionsModel::SetAll(bool on) {
    m_bAll = on;
    if (on) m_bInitial = m_bFinal = false;
}

// A start of 250 is not in the list and answers -1, but m_nZoom keeps 250 and Values hands it back
// unless an entry is chosen.
int EffectOptionsModel::ZoomEntry() const {
    const std::vector<int>& list = ZoomPercentages();
    const auto it = std::find(list.begin(), list.end(), m_nZoom);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void EffectOptionsModel::ChooseZoomEntry(int entry) {
    const std::vector<int>& list = ZoomPercentages();
    // An entry outside the list, such as -1 for no selection, leaves the percentage alone.
    if (entry >= 0 && entry < static_cast<int>(list.size())) m_nZoom = list[static_cast<std::size_t>(entry)];
}

// Reads just the texts the current form uses; the others are ignored and may be empty.
std::string EffectOptionsModel::Check(const std::string& framesText, const std::string& degreesText,
                                      const std::string& initialText, const std::string& finalText) {
    switch (m_Form) {
        case EffectOptionsForm::FadeIn:
        case EffectOptionsForm::Zoom:
            return CheckClosingRange(framesText, 1, 999, m_nFrames);
        case EffectOptionsForm::Spin:
            return CheckClosingRange(degreesText, 1, 180, m_nDegrees);
        case EffectOptionsForm::Rotation:
            // The first refusal ends the check, and numbers accepted before it stay stored:
            // degrees "45" with an initial count of "0" leaves 45 in m_nDegrees and answers the
            // message for the count. Both counts are checked whether or not their boxes are
            // ticked.
            if (std::string m = CheckClosingRange(degreesText, 1, 180, m_nDegrees); !m.empty()) return m;
            if (std::string m = CheckClosingRange(initialText, 1, kMaxRotationCount, m_nInitial); !m.empty()) return m;
            return CheckClosingRange(finalText, 1, kMaxRotationCount, m_nFinal);
    }
    return {};
}

CannedEffectValues EffectOptionsModel::Values() const {
    CannedEffectValues v = m_Start;
    switch (m_Form) {
        case EffectOptionsForm::Zoom:
            v.zoom = static_cast<float>(m_nZoom);
            // A zoom has the fade form's two fields besides its percentage.
            [[fallthrough]];
        case EffectOptionsForm::FadeIn:
            v.duration = m_nFrames;
            v.addFrames = m_bAddFrames ? 1 : 0;
            break;
        case EffectOptionsForm::Spin:
            v.direction = m_nDirection;
            v.degrees = static_cast<float>(m_nDegrees);
            break;
        case EffectOptionsForm::Rotation:
            v.direction = m_nDirection;
            v.degrees = static_cast<float>(m_nDegrees);
            v.initialOn = m_bInitial ? 1 : 0;
            v.finalOn = m_bFinal ? 1 : 0;
            v.baf = m_bAll ? 1 : 0;
            v.initialFrames = m_nInitial;
            v.finalFrames = m_nFinal;
            v.addFrames = m_bAddFrames ? 1 : 0;
            break;
    }
    return v;
}

// Compares exactly the fields that Values writes for the form. A field added to one has to be
// added to the other, or a change to it would go unnoticed and EffectSwitchDialogModel::Edit would
// not apply it.
bool EffectValuesDiffer(EffectOptionsForm form, const CannedEffectValues& a, const CannedEffectValues& b) {
    switch (form) {
        case EffectOptionsForm::FadeIn:
            return a.duration != b.duration || a.addFrames != b.addFrames;
        case EffectOptionsForm::Zoom:
            return a.duration != b.duration || a.addFrames != b.addFrames || a.zoom != b.zoom;
        case EffectOptionsForm::Spin:
            return a.direction != b.direction || a.degrees != b.degrees;
        case EffectOptionsForm::Rotation:
            return a.direction != b.direction || a.degrees != b.degrees || a.initialOn != b.initialOn ||
                   a.finalOn != b.finalOn || a.baf != b.baf || a.initialFrames != b.initialFrames ||
                   a.finalFrames != b.finalFrames || a.addFrames != b.addFrames;
    }
    return false;
}

CannedEffectValues DefaultEffectValues(CannedEffectKind kind) {
    CannedEffectValues v;
    v.duration = 2;
    v.addFrames = 1;
    switch (kind) {
        case CannedEffectKind::ZoomIn:
        case CannedEffectKind::ZoomOut:
            // 5000 is one of the offered percentages (entry 17), so the list opens with a
            // selection.
            v.zoom = 5000.0f;
            break;
        case CannedEffectKind::Spin:
            v.direction = 0;
            v.degrees = 90.0f;
            break;
        case CannedEffectKind::Rotate:
            v.direction = 0;
            v.degrees = 90.0f;
            // A rotation starts on "All frames"; the counts of 4 already pass the closing check,
            // which reads them in any case.
            v.baf = 1;
            v.initialFrames = 4;
            v.finalFrames = 4;
            break;
        default:
            break;
    }
    return v;
}

}  // namespace glim::editor
