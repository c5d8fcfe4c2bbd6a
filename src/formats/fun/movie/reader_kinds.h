#pragma once
// The reader kinds: what a read does differently when it opens a document,
// re-reads one for export, inserts a file into a movie or merges a paste
// buffer. Every kind leaves the movie and the document as they were when its
// read fails: what it added is taken out again, the settings it changed are
// put back, and the recorded movie is current.

#include <functional>
#include <memory>
#include <string>

#include "formats/fun/fun_file.h"

namespace glim {

class CShapeParent;

// Shared by the kinds below: model filing and the undo of a failed read.
class CFunFileModel : public CFunFile {
public:
    CFunFileModel(FunDocContext& doc, std::string fileName);
    ~CFunFileModel() override;

    bool ReadDocument() override;
    bool PlaceInGroup(std::unique_ptr<ShapeByFrame>& state, CKeyFrame* keyFrame) override;
    void AddToKeyFrame(std::unique_ptr<ShapeByFrame>& state, CKeyFrame* keyFrame) override;
    void AddBone(std::unique_ptr<CBonesByFrame>& bone, CSkeleton* skeleton) override;
    CKeyFrame* CreateKeyFrame(FunReader& in, bool& isError) override;

    // Reads a text already in memory with the same undo of a failure.
    bool ReadDocumentText(std::string text);
    // The same for a text the caller keeps (see ReadLentText).
    bool ReadLentDocumentText(std::string& text);

protected:
    // The standard key frame: made with its first state, filed by `file`, read.
    CKeyFrame* MakeAndReadKeyFrame(FunReader& in, bool intoAltFrames);
    // Whether the read adds to what the movie holds (base counts from its
    // lists) or builds it from nothing (base counts 0).
    virtual bool AddsToMovie() const { return true; }
    // Whether the read starts the document's list of movies read afresh (a new
    // document) or lists its movies after those already listed.
    virtual bool ListsMoviesAfresh() const { return false; }
    // Paste of shapes at top level: states go to the parsed-shape list.
    virtual bool StatesToParsedList() const { return false; }

private:
    struct Snapshot;
    bool Guarded(const std::function<bool()>& read);
};

class CFunFileDocument : public CFunFileModel {
public:
    using CFunFileModel::CFunFileModel;
    bool IsDocumentOpen() const override { return true; }
    bool ParseKeyFrameDetails(FunReader&) override { return true; }

protected:
    bool AddsToMovie() const override { return false; }
    bool ListsMoviesAfresh() const override { return true; }
};

class CFunFileExport : public CFunFileDocument {
public:
    using CFunFileDocument::CFunFileDocument;
    bool IsDocumentOpen() const override { return false; }

protected:
    bool ListsMoviesAfresh() const override { return false; }
};

class CFunFileInsert : public CFunFileDocument {
public:
    using CFunFileDocument::CFunFileDocument;
    bool IsDocumentOpen() const override { return false; }
    CKeyFrame* CreateKeyFrame(FunReader& in, bool& isError) override;

protected:
    bool AddsToMovie() const override { return true; }
    bool ListsMoviesAfresh() const override { return false; }
};

class CFunFilePaste : public CFunFileModel {
public:
    using CFunFileModel::CFunFileModel;
    bool IsPasteBuffer() const override { return true; }
    // Reads and discards the key frame details (the base form).
    bool ParseKeyFrameDetails(FunReader& in) override { return CFunFile::ParseKeyFrameDetails(in); }
};

class CFunFilePasteShapes : public CFunFilePaste {
public:
    using CFunFilePaste::CFunFilePaste;
    CKeyFrame* CreateKeyFrame(FunReader& in, bool& isError) override;

protected:
    bool StatesToParsedList() const override { return AtTopLevel(); }
};

class CFunFilePasteFrames : public CFunFilePaste {
public:
    using CFunFilePaste::CFunFilePaste;
    CKeyFrame* CreateKeyFrame(FunReader& in, bool& isError) override;
};

}  // namespace glim
