#pragma once

namespace glim::editor {

// The properties panel as the panes and the window's timers reach it: whether it is shown, and
// its close without committing (a value typed for what is going away is dropped).
class PanelKeeper {
public:
    virtual bool IsShown() const = 0;
    virtual void Dismiss() = 0;

protected:
    PanelKeeper() = default;
    ~PanelKeeper() = default;
    PanelKeeper(const PanelKeeper&) = default;
    PanelKeeper& operator=(const PanelKeeper&) = default;
};

}  // namespace glim::editor
