#pragma once
// The wizards that set the program up and help with the web server: File/Configure..., Diagnose
// Server Problems... and the Add to Web Page wizard. The main window implements every function;
// a test gives a fake. Without a window their commands do nothing.

namespace glim::editor {

class ConfigureWizards {
public:
    virtual ~ConfigureWizards() = default;

    // The Configure wizard, which applies its recommendations on Finish.
    virtual void Configure() = 0;
    // The server symptoms wizard and its advice pages.
    virtual void DiagnoseServer() = 0;
    // The Add to Web Page wizard on the open movie.
    virtual void AddToWebPage() = 0;
};

}  // namespace glim::editor
