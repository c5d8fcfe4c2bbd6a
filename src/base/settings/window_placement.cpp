/*
 * Stores the main window's placement as integers in one profile section and, on restore, fits it
 * to the work area the screen has now. Saving writes the values unaltered, so every correction
 * happens on the way back. The saved rectangle is normalized and intersected with the work area,
 * and is then dropped, shifted or kept; after that the show command is adjusted.
 * AppProfilePlacement connects these functions to the framework's profile, which must outlive it.
 */
#include "base/settings/window_placement.h"

#include <algorithm>

namespace glim::app {

namespace {

// An inverted rectangle would count as empty and look lost, so the edges are ordered first: left
// 500, right 100 becomes 100 to 500.
ScreenRect Normalized(ScreenRect r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

bool Intersect(const ScreenRect& a, const ScreenRect& b, ScreenRect& out) {
    // Spans 0..800 and 600..1600 share 600..800. Rectangles that merely touch give right == left,
    // which IsEmpty reports as no overlap.
    out = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (out.IsEmpty()) {
        out = {};
        return false;
    }
    return true;
}

// Moves the rectangle into the work area, shifting first and cutting only what cannot fit.
ScreenRect MoveInto(ScreenRect r, const ScreenRect& work) {
    // Both edges move by the same amount, so the size holds: with work 0..1000, the span -50..350
    // becomes 0..400.
    if (r.left < work.left) {
        r.right += work.left - r.left;
        r.left = work.left;
    }
    if (r.right > work.right) {
        r.left -= r.right - work.right;
        r.right = work.right;
    }
    // Reached with left still outside when the window is wider than the work area: 900..2100 in
    // 0..1000 shifts to -200..1000 and is cut here to 0..1000.
    if (r.left < work.left) r.left = work.left;
    if (r.top < work.top) {
        r.bottom += work.top - r.top;
        r.top = work.top;
    }
    if (r.bottom > work.bottom) {
        r.top -= r.bottom - work.bottom;
        r.bottom = work.bottom;
    }
    if (r.top < work.top) r.top = work.top;
    return r;
}

}  // namespace

void SaveMainWindowPlacement(PlacementProfile& profile, const WindowPlacement& p) {
    const char* s = kMainWinPosSection;
    profile.WriteInt(s, "saved", 1);
    profile.WriteInt(s, "show", p.showCmd);
    profile.WriteInt(s, "flags", p.flags);
    profile.WriteInt(s, "minposx", p.minPosX);
    profile.WriteInt(s, "minposy", p.minPosY);
    profile.WriteInt(s, "maxposx", p.maxPosX);
    profile.WriteInt(s, "maxposy", p.maxPosY);
    profile.WriteInt(s, "left", p.normal.left);
    profile.WriteInt(s, "top", p.normal.top);
    profile.WriteInt(s, "right", p.normal.right);
    profile.WriteInt(s, "bottom", p.normal.bottom);
}

bool RestoreMainWindowPlacement(PlacementProfile& profile, const WindowPlacement& current, const ScreenRect& workArea,
                                WindowPlacement& out) {
    const char* s = kMainWinPosSection;
    out = current;
    // Save writes this marker, so -1 means that no placement was ever stored.
    const int saved = profile.GetInt(s, "saved", -1);
    WindowPlacement p;
    p.length = sizeof(WindowPlacement);
    p.showCmd = profile.GetInt(s, "show", -1);
    p.flags = profile.GetInt(s, "flags", -1);
    p.minPosX = profile.GetInt(s, "minposx", current.minPosX);
    p.minPosY = profile.GetInt(s, "minposy", current.minPosY);
    p.maxPosX = profile.GetInt(s, "maxposx", current.maxPosX);
    p.maxPosY = profile.GetInt(s, "maxposy", current.maxPosY);
    p.normal.left = profile.GetInt(s, "left", current.normal.left);
    p.normal.top = profile.GetInt(s, "top", current.normal.top);
    p.normal.right = profile.GetInt(s, "right", current.normal.right);
    p.normal.bottom = profile.GetInt(s, "bottom", current.normal.bottom);
    if (saved == -1) return false;

    const ScreenRect candidate = Normalized(p.normal);
    ScreenRect inter;
    if (!Intersect(candidate, workArea, inter)) {
        // The saved spot is gone (a monitor that no longer exists): keep the window's own placement.
        p = current;
        p.length = sizeof(WindowPlacement);
    } else if (!(inter == candidate)) {
        p.normal = MoveInto(candidate, workArea);
    } else {
        p.normal = candidate;
    }

    // A window saved hidden or minimized comes back normal, even if `current` is maximized,
    // because these cases skip the default branch.
    switch (p.showCmd) {
        case kShowHide:
        case kMinimize:
        case kShowMinimized:
        case kShowMinNoActive:
            p.showCmd = kShowNormal;
            break;
        default:
            // A maximized `current` wins over the saved command: saved 1 with current 3 gives 3.
            if (p.showCmd != kShowMaximized && current.showCmd == kShowMaximized) p.showCmd = kShowMaximized;
            break;
    }
    out = p;
    return true;
}

}  // namespace glim::app

#include "base/settings/profile.h"

namespace glim::app {

int AppProfilePlacement::GetInt(const std::string& section, const std::string& key, int defaultValue) {
    return m_profile.GetProfileInt(section, key, defaultValue);
}

void AppProfilePlacement::WriteInt(const std::string& section, const std::string& key, int value) {
    m_profile.WriteProfileInt(section, key, value);
}

}  // namespace glim::app
