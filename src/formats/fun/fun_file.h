#pragma once
// The document reader: unpacks a document, reads its header and hands the
// rest to the body parser. CFunFile is the base of the reader kinds (open,
// export, insert, paste); the kinds that touch the model live in
// formats/fun/movie/reader_kinds.h.

#include <memory>
#include <string>

#include "formats/fun/fun_doc_context.h"

namespace glim {

class CKeyFrame;
class ShapeByFrame;
class CBonesByFrame;
class CSkeleton;
class FunReader;

class CFunFile {
public:
    // Records the document, the file name and the document's current movie and
    // holder at this moment (RestoreCurrentMovie puts them back).
    CFunFile(FunDocContext& doc, std::string fileName);
    virtual ~CFunFile();
    CFunFile(const CFunFile&) = delete;
    CFunFile& operator=(const CFunFile&) = delete;

    FunDocContext& Doc() { return m_doc; }
    const std::string& FileName() const { return m_fileName; }
    CFunMovie* RecordedMovie() const { return m_pMovie; }
    CFunMovieHolder* RecordedHolder() const { return m_pHolder; }
    // True while the document's current movie is the recorded one, that is the
    // read is not inside a nested movie.
    bool AtTopLevel() const { return m_doc.GetCurrentMovie() == m_pMovie; }

    // ---- hooks, in the order the format defines them ----
    virtual bool IsDocumentOpen() const { return false; }
    virtual bool IsPasteBuffer() const { return false; }
    // The whole read of the file named at construction; true on success. After
    // a failure a message has been shown and the recorded movie is current.
    virtual bool ReadDocument();
    // Reads and discards the detail tokens of a key frame.
    virtual bool ParseKeyFrameDetails(FunReader& in);
    // Gives a just-read state to the state of its group in the key frame;
    // true (having moved from `state`) when a group took it.
    virtual bool PlaceInGroup(std::unique_ptr<ShapeByFrame>& state, CKeyFrame* keyFrame) = 0;
    virtual void RestoreCurrentMovie();
    // Files a state that no group took: moves from `state` when it keeps it;
    // what it leaves there the caller frees.
    virtual void AddToKeyFrame(std::unique_ptr<ShapeByFrame>& state, CKeyFrame* keyFrame) = 0;
    // Files a bones state with its skeleton, likewise.
    virtual void AddBone(std::unique_ptr<CBonesByFrame>& bone, CSkeleton* skeleton) = 0;
    // Prepares the key-frame list for the count of "$nfr$" (already checked).
    virtual void SetKeyFrameCount(int count) { (void)count; }
    // Creates, files and reads the key frame of a "$kf$" record. A null result
    // with isError left true fails the read; isError false goes on without a
    // current key frame.
    virtual CKeyFrame* CreateKeyFrame(FunReader& in, bool& isError);

    // A SWF movie holds 16,000 frames at most: a movie of more key frames could never be
    // exported, and a small file of millions of them would take gigabytes. Every record that adds
    // a frame (a key frame, a frame group, a pasted key frame) asks first, with the count of the
    // list it adds to; past the cap the reading is refused and the recorded movie made current.
    static constexpr int kMaxKeyFrames = 16000;
    bool RoomForKeyFrame(FunReader& in, int count);
    // How deep below the document's main movie the recorded movie lies (asked once, when the read
    // first enters a nested movie): movies the read nests count from there.
    int RecordedMovieDepth();

    // The first entry of the document's list of movies read that this read
    // lists: the movies its "$mci$" numbers name are looked for from there on.
    int SavedMovieBase() const { return m_nSavedMovieBase; }
    void SetSavedMovieBase(int base) { m_nSavedMovieBase = base; }

    // Reads a document text that is already in memory (used by buffer
    // documents): header, then body.
    bool ReadText(std::string text);
    // The same for a text the caller keeps: lent to the reader, back in `text` afterwards.
    bool ReadLentText(std::string& text);

protected:
    // Turns a failure into the documented end state: recorded movie current.
    bool FailRead();
    // One read of the file named at construction, its text taken as it is
    // unpacked. A text that turns out not to be UTF-8 after lines with bytes
    // above 0x7F were read fails the read with `restart` set and no message:
    // it is to be read again from its start as Windows-1252.
    bool ReadFileText(bool asWindows1252, bool& restart);

private:
    // Header, then body, from the reader.
    bool ReadFrom(FunReader& in);
    // The diagnostic read that keeps a copy of the unpacked text.
    bool ReadWithAsciiCopy();
    void KeepAsciiCopy(const std::string& text);

    FunDocContext& m_doc;
    std::string m_fileName;
    CFunMovie* m_pMovie;
    CFunMovieHolder* m_pHolder;
    int m_nRecordedDepth = -1;  // -1: not asked yet
    int m_nSavedMovieBase = 0;
};

}  // namespace glim
