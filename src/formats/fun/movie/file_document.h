#pragma once
// A document as far as the file format goes: the main movie with its root
// holder, the scenes, the header settings, and the lists that records refer
// to by index. It writes and reads the whole document text and files.
//
// The application's document class can derive from it, or do the same with
// its own members; tests and tools use it as it is.

#include <memory>
#include <string>
#include <vector>

#include "formats/fun/current_movie_lists.h"
#include "formats/fun/fun_doc_context.h"
#include "model/movie/movie_handle.h"

namespace glim {

class CFunMovie;
class CFunMovieHolder;
class FunWriter;
class SceneList;

class FileDocument : public FunDocContext {
public:
    FileDocument();
    ~FileDocument() override;

    CFunMovie& MainMovie() { return *m_pMainMovie; }
    CFunMovieHolder* MainHolder() { return m_pMainHolder.get(); }

    // Save-compressed switch of the document ("bSaveCompressed").
    bool m_bSaveCompressed = true;

    // Messages and bug-report lines are kept for the caller, not shown.
    void ShowMessage(const std::string& text) override { m_Messages.push_back(text); }
    void TraceToBugReport(const std::string& text) override { m_Traces.push_back(text); }
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Traces;

    // The scenes, once UseScenes gave the document a list (scene mode).
    SceneList* GetScenes() override { return m_pScenes.get(); }
    SceneList& UseScenes();

    // The whole text: header, scenes, the main movie's section, "$end$". False
    // after "Problem encountered. Movie cannot be saved." was shown.
    bool WriteText(std::string& text);
    // The same text into a writer (that may send it on as it goes).
    bool WriteTo(FunWriter& out);
    // Writes the document to the file (gzip-compressed when the switch is on);
    // the previous file is replaced only by a complete new one.
    bool Save(const std::string& path);
    // Reads a document into a new main movie that replaces the current one
    // only when the whole read succeeds; on failure the document is unchanged.
    bool Open(const std::string& path);
    bool OpenText(std::string text);

    // The lists of the current movie.
    ShapeDocLists* Lists() override { return &m_Lists; }

private:
    bool OpenWith(const std::string& path, std::string* text);
    void ResetMainMovie(MovieHandle movie);

    std::unique_ptr<SceneList> m_pScenes;  // first: goes after the movies
    CFunMovie* m_pMainMovie = nullptr;     // owned through the root holder
    CurrentMovieLists m_Lists{*this};
    std::unique_ptr<CFunMovieHolder> m_pMainHolder;
};

}  // namespace glim
