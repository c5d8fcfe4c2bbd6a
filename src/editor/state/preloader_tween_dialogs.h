#pragma once
// The windows of Movie/Preloader..., Frames/Default Tweens... and Frame Duration, and the drawing
// view taking the focus back after them. The main window implements every function; a test
// gives a fake.

#include <optional>

namespace glim {
class CFunDoc;
}

namespace glim::editor {

class TweenSettingsModel;

class PreloaderTweenDialogs {
public:
    virtual ~PreloaderTweenDialogs() = default;

    // The "Preloader" dialog, run modally over the document.
    virtual void Preloader(CFunDoc& doc) = 0;
    // "Default Tweens": the count, nothing on Cancel.
    virtual std::optional<int> DefaultTweens(int tweens) = 0;
    // The tween settings dialog (either template): true on OK.
    virtual bool TweenSettings(TweenSettingsModel& model) = 0;
    // The drawing view takes the focus back once Frame Duration is over.
    virtual void FocusView() = 0;
};

}  // namespace glim::editor
