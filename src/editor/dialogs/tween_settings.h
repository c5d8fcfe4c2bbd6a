#pragma once
// The tween settings dialog without a window: the number of tween frames after a key frame, typed
// or picked in tweens or as a duration in seconds, and its "Default Settings" twin for the
// document's default count and the unit new key frames show. The openers store what a confirmed
// dialog gives.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "editor/table/command_ids.h"

namespace glim {
class CFunDoc;
class CKeyFrame;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

inline constexpr int kTweenSettingsTemplate = 4540;
inline constexpr int kTweenDefaultsTemplate = 4544;
inline constexpr const char* kTweenSettingsCaption = "Between This Key Frame and Next";
inline constexpr const char* kTweenDefaultsCaption = "Default Settings";
inline constexpr const char* kTweenSettingsHelpTopic = "Context Help\\frameduration.htm";
inline constexpr const char* kTweenDefaultsButton = "Default Settings...";

// The units box, its line being the unit: 0 tweens, 1 seconds.
inline constexpr const char* kTweenUnitNames[] = {"tweens", "sec"};
inline constexpr int kTweenUnitTweens = 0;
inline constexpr int kTweenUnitSeconds = 1;

// The counts the value box offers, in its order.
inline constexpr int kTweenPresets[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                        15, 16, 17, 18, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 160};
// Typed counts stop here: the most the document's default may be, and far below what the sums of
// frame times could overflow.
inline constexpr int kMaxTypedTweens = 10000;

// A count as the value box shows it: the number of tweens, or the seconds the key frame lasts
// ((count + 1) frames) with three decimals. A movie without a frame rate has no seconds to show:
// the text is empty.
std::string FormatTweenValue(int count, int unit, double framesPerSecond);

// The help button and "Default Settings..." of the key frame's dialog: its opener implements them.
class TweenSettingsButtons {
public:
    virtual ~TweenSettingsButtons() = default;
    virtual void ShowTweenHelp(const std::string& topic) = 0;
    virtual void EditTweenDefaults() = 0;
};

class TweenSettingsModel {
public:
    // The key frame's dialog (kTweenSettingsTemplate) or the defaults' (kTweenDefaultsTemplate).
    TweenSettingsModel(int templateId, int count, int unit, double framesPerSecond);

    int TemplateId() const { return m_nTemplate; }
    const char* Caption() const;
    // Help and "Default Settings..." belong to the key frame's dialog only.
    bool OffersDefaults() const { return m_nTemplate == kTweenSettingsTemplate; }

    int Count() const { return m_nCount; }
    int Unit() const { return m_nUnit; }
    // The value box: its list for the unit and its edit text.
    const std::vector<std::string>& Values() const { return m_Values; }
    const std::string& Text() const { return m_Text; }

    // Another unit: the list and the text follow; the count stays.
    void SelectUnit(int unit);
    // A line of the list picked; -1 (nothing picked) changes nothing.
    void PickValue(int line);
    // The edit text as it now stands after the user's typing.
    void EditText(const std::string& text);

    // The help button and "Default Settings...": nothing in the defaults' dialog.
    void Help() const;
    void DefaultSettings() const;
    // What those two buttons do; none: nothing.
    TweenSettingsButtons* buttons = nullptr;

private:
    void Validate(const std::string& text);
    void Refill();

    int m_nTemplate;
    int m_nCount;
    int m_nUnit;
    double m_Rate;
    std::vector<std::string> m_Values;
    std::string m_Text;
};

// Runs a dialog modally over the model; true on OK.
using TweenDialogRunner = std::function<bool(TweenSettingsModel&)>;

// "Default Settings...": the defaults' dialog on the document's default count and the
// application's unit; on OK both the document and the application take them and the document is
// changed (key frames on the default follow at once). False on Cancel.
bool RunTweenDefaults(CFunDoc& doc, app::CFunApp& app, const TweenDialogRunner& run);

// What a confirmed key frame dialog stores in each of the frames: the count (the document's default
// stored as "the default") and the unit; the document is changed.
void ApplyTweenSettings(CFunDoc& doc, std::span<CKeyFrame* const> frames, int count, int unit);

}  // namespace glim::editor
