#pragma once
// A new document under an editor session: the editing tools and jobs work on it as the window
// would have them, through the narrow context the command groups and tools see.

#include <memory>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/context/editor_context.h"
#include "model/movie/fun_movie.h"
#include "support/editor_session.h"

namespace glim::test {

class SessionDocTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        session.SetDocument(doc.get());
        // What the new document reported while it was set up is not the test's.
        m_host.ClearRecords();
    }
    void TearDown() override {
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    CFunMovie& Movie() { return *doc->GetCurrentMovie(); }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

}  // namespace glim::test
