#pragma once
// The windows of the document's export and movie dialogs: SWF File Statistics, Flash Version,
// Export Settings, Onion Skinning and Number of Frames. The main window implements every function;
// a test gives a fake.

#include <optional>

namespace glim::editor {

class ExportSettingsModel;
class FlashVersionModel;
class SwfStatisticsModel;
struct OnionSkinValues;

class ExportWindows {
public:
    virtual ~ExportWindows() = default;

    // "SWF File Statistics", run modally over its model.
    virtual void SwfStatistics(SwfStatisticsModel& model) = 0;
    // "Flash Version" (also opened from the statistics): true on OK.
    virtual bool FlashVersion(FlashVersionModel& model) = 0;
    // "Export Settings": true on OK.
    virtual bool ExportSettings(ExportSettingsModel& model) = 0;
    // "Onion Skinning Properties": true on OK.
    virtual bool OnionSkinning(OnionSkinValues& values) = 0;
    // "Number of Frames" (1 .. 999, 1 at first): the count, nothing on Cancel.
    virtual std::optional<int> NumberOfFrames() = 0;
};

}  // namespace glim::editor
