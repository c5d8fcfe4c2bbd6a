#pragma once
// A new document under a frame controller: the editing tools and jobs work on it as the window
// would have them.

#include <memory>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/controller/main_window_controller.h"

namespace glim::test {

class ControllerDocTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        controller.SetDocument(doc.get());
        // What the new document reported while it was set up is not the test's.
        m_host.ClearRecords();
    }
    void TearDown() override {
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    CFunMovie& Movie() { return *doc->GetCurrentMovie(); }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    editor::MainWindowController controller{app};
};

}  // namespace glim::test
