/*
 * Keeps one tween count behind the dialog and carries confirmed results to the document, the
 * application and the key frames. The count is the source: the list and the edit text are both
 * made by FormatTweenValue, while typing and picking both go through Validate, which settles the
 * count before the text. Typing, picking and changing the unit touch only the model;
 * RunTweenDefaults and ApplyTweenSettings write outside it.
 */
#include "editor/dialogs/tween_settings.h"
#include "base/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

namespace {

bool HasFrameRate(double framesPerSecond) { return framesPerSecond > 0; }

// Only digits, and in seconds one decimal point; empty is valid.
bool TweenTextValid(const std::string& text, int unit) {
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') continue;
        // The point is counted only in seconds, as the tests before it short-circuit: "1.5"
        // passes, "1.5." and "-3" fail, and a lone "." passes and is later read as 0.
        if (c != '.' || unit != kTweenUnitSeconds || ++points > 1) return false;
    }
    return true;
}

}  // namespace

std::string FormatTweenValue(int count, int unit, double framesPerSecond) {
    if (unit != kTweenUnitSeconds) return std::to_string(count);
    if (!HasFrameRate(framesPerSecond)) return {};
    // A count of 11 at 12 frames per second lasts 12 frames and gives "1.000". The width of 8 pads
    // on the left, which the next statement strips.
    std::string text = platform::FormatPrintf("%#8.3f", (static_cast<double>(count) + 1.0) / framesPerSecond);
    text.erase(0, text.find_first_not_of(" \t"));
    return text;
}

// A unit other than seconds becomes tweens, so m_nUnit holds one of the two known values from here
// on. The count is taken as given, without the typing limit.
TweenSettingsModel::TweenSettingsModel(int templateId, int count, int unit, double framesPerSecond)
    : m_nTemplate(templateId),
      m_nCount(count),
      m_nUnit(unit == kTweenUnitSeconds ? kTweenUnitSeconds : kTweenUnitTweens),
      m_Rate(framesPerSecond) {
    Refill();
}

const char* TweenSettingsModel::Caption() const {
    return OffersDefaults() ? kTweenSettingsCaption : kTweenDefaultsCaption;
}

void TweenSettingsModel::Refill() {
    m_Values.clear();
    // Without a frame rate there are no durations to offer.
    if (m_nUnit != kTweenUnitSeconds || HasFrameRate(m_Rate))
        for (const int preset : kTweenPresets) m_Values.push_back(FormatTweenValue(preset, m_nUnit, m_Rate));
    m_Text = FormatTweenValue(m_nCount, m_nUnit, m_Rate);
}

void TweenSettingsModel::SelectUnit(int unit) {
    if (unit != kTweenUnitTweens && unit != kTweenUnitSeconds) return;
    m_nUnit = unit;
    Refill();
}

void TweenSettingsModel::PickValue(int line) {
    if (line < 0 || line >= static_cast<int>(m_Values.size())) return;
    // This passes a reference into m_Values, so Validate must not call Refill, which would destroy
    // the string being read.
    Validate(m_Values[static_cast<size_t>(line)]);
}

void TweenSettingsModel::EditText(const std::string& text) { Validate(text); }

void TweenSettingsModel::Validate(const std::string& text) {
    if (!TweenTextValid(text, m_nUnit)) {
        // Refused text is replaced by the last accepted count, which stays unchanged.
        m_Text = FormatTweenValue(m_nCount, m_nUnit, m_Rate);
        return;
    }
    if (m_nUnit == kTweenUnitTweens) {
        int value = 0;
        // Empty text leaves value at 0, so the count becomes 0 while the box stays empty. An
        // overflowing number leaves value at 0 too, hence the separate check of the error code.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool tooBig = error == std::errc::result_out_of_range || value > kMaxTypedTweens;
        m_nCount = tooBig ? kMaxTypedTweens : value;
        // The text stays as typed unless it had to give way to the limit.
        m_Text = tooBig ? FormatTweenValue(m_nCount, m_nUnit, m_Rate) : text;
        return;
    }
    // Seconds: the nearest whole number of frames, less the key frame itself. A movie without a
    // frame rate cannot turn seconds into frames, so the count stays.
    if (HasFrameRate(m_Rate)) {
        double seconds = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), seconds).ec != std::errc()) seconds = 0;
        // At 12 frames per second, 1.5 seconds gives 18 frames and so 17 tweens. Zero seconds
        // gives -1, which the clamp raises to 0; clamping comes before the cast because an
        // out-of-range double has no defined int value.
        const double frames = std::trunc(m_Rate * static_cast<float>(seconds) + 0.5) - 1;
        m_nCount = static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(kMaxTypedTweens)));
    }
    m_Text = FormatTweenValue(m_nCount, m_nUnit, m_Rate);
}

void TweenSettingsModel::Help() const {
    if (OffersDefaults() && buttons) buttons->ShowTweenHelp(kTweenSettingsHelpTopic);
}

void TweenSettingsModel::DefaultSettings() const {
    if (OffersDefaults() && buttons) buttons->EditTweenDefaults();
}

bool RunTweenDefaults(CFunDoc& doc, app::CFunApp& app, const TweenDialogRunner& run) {
    if (!run) return false;
    // The defaults' template makes OffersDefaults false, so this dialog cannot open itself again
    // through its own button.
    TweenSettingsModel model(kTweenDefaultsTemplate, static_cast<int>(doc.m_Settings.m_nDefaultTweens),
                             app.m_nTweenUnit, doc.m_Settings.m_nFrameRate);
    if (!run(model)) return false;
    doc.m_Settings.m_nDefaultTweens = static_cast<unsigned>(model.Count());
    app.m_nDefaultTweens = model.Count();
    app.m_nTweenUnit = model.Unit();
    doc.SetModifiedFlag(true);
    return true;
}

void ApplyTweenSettings(CFunDoc& doc, std::span<CKeyFrame* const> frames, int count, int unit) {
    for (CKeyFrame* kf : frames) {
        if (!kf) continue;
        kf->SetTweenCount(count, doc);
        kf->SetTweenUnit(unit);
    }
    doc.SetModifiedFlag(true);
}

}  // namespace glim::editor
