#pragma once
// A document as far as the file format goes: the main movie with its root
// holder, the scenes, the header settings, and the lists that records refer
// to by index. It writes and reads the whole document text and files.
//
// The application's document class can derive from it, or do the same with
// its own members; tests and tools use it as it is.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/shape_doc_lists.h"

namespace glim {

class CFunMovie;
class CFunMovieHolder;
class FunWriter;
class SceneList;

class FileDocument : public FunDocContext, public ShapeDocLists {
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

  // ---- ShapeDocLists over the current movie ----
  int GetShapeParentCount() const override;
  CShapeParent* GetShapeParent(int entry) const override;
  int FindShapeParentIndex(const CShapeParent* parent, bool bAllParent) const override;
  void AddShapeParent(std::unique_ptr<CShapeParent> parent) override;
  void NoteSaveProblem() override { m_bSaveProblem = true; }
  int GetBitmapCount() const override;
  CShapeBitmap* GetBitmap(int entry) const override;
  int FindBitmapIndex(const CShapeBitmap* bitmap, bool bAllParent) const override;

 private:
  bool OpenWith(const std::string& path, std::string* text);
  void ResetMainMovie(std::unique_ptr<CFunMovie> movie);

  std::unique_ptr<SceneList> m_pScenes;  // first: goes after the movies
  CFunMovie* m_pMainMovie = nullptr;     // owned through the root holder
  bool m_bSaveProblem = false;         // a record was written with a missing reference
  // While a save runs the lists do not change: the index of each shape parent
  // is looked up in a table per movie instead of by a walk of the list.
  bool m_bSaving = false;
  mutable std::unordered_map<const CFunMovie*, std::unordered_map<const CShapeParent*, int>>
      m_ParentIndex;
  std::unique_ptr<CFunMovieHolder> m_pMainHolder;
};

}  // namespace glim
