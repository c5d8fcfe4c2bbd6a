#pragma once

#include <string>

namespace glim::app {

// Screen rectangle in pixels; right and bottom are exclusive, as on the desktop.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ScreenRect&) const = default;
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

// Show commands of a window, as stored in the profile.
enum ShowCommand : int {
    kShowHide = 0,
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3,
    kShow = 5,
    kMinimize = 6,
    kShowMinNoActive = 7,
};

// Where the main window stands: the record the profile keeps between runs.
struct WindowPlacement {
    int length = sizeof(WindowPlacement);
    int flags = 0;
    int showCmd = kShowNormal;
    int minPosX = 0;
    int minPosY = 0;
    int maxPosX = 0;
    int maxPosY = 0;
    ScreenRect normal;

    bool operator==(const WindowPlacement&) const = default;
};

// The few profile calls the placement needs; the application object supplies the real store.
class PlacementProfile {
public:
    virtual ~PlacementProfile() = default;
    virtual int GetInt(const std::string& section, const std::string& key, int defaultValue) = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
};

inline constexpr const char* kMainWinPosSection = "MainWinPos";

// Writes the eleven values of "MainWinPos", "saved" first.
void SaveMainWindowPlacement(PlacementProfile& profile, const WindowPlacement& placement);

// Reads the saved placement and fits it to the work area. `current` is the placement the window
// has before anything is applied. Returns false (and leaves `out` as `current`) when nothing was
// saved; the caller then shows the window maximised.
bool RestoreMainWindowPlacement(PlacementProfile& profile, const WindowPlacement& current, const ScreenRect& workArea,
                                WindowPlacement& out);

}  // namespace glim::app

namespace glim::platform {
class AppProfile;
}

namespace glim::app {

// The placement kept in the framework's profile.
class AppProfilePlacement : public PlacementProfile {
public:
    explicit AppProfilePlacement(platform::AppProfile& profile) : m_profile(profile) {}
    int GetInt(const std::string& section, const std::string& key, int defaultValue) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;

private:
    platform::AppProfile& m_profile;
};

}  // namespace glim::app
