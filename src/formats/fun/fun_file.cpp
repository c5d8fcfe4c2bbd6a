/*
 * Reads a document into its context, from a file or from text in memory. ReadDocument streams the
 * file through a DocumentFileSource, or loads it whole when an ASCII copy is wanted, and both ways
 * end in ReadFrom, which parses the header and then the body. The constructor notes the current
 * movie and its holder, and failing paths put them back through RestoreCurrentMovie. While
 * ReadFrom runs, the context points to this reader.
 */
#include "formats/fun/fun_file.h"

#include <filesystem>
#include <new>

#include "base/files/folders.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/doc_header.h"
#include "formats/fun/doc_io.h"
#include "formats/fun/fun_reader.h"

namespace glim {

CFunFile::CFunFile(FunDocContext& doc, std::string fileName)
    : m_doc(doc),
      m_fileName(std::move(fileName)),
      m_pMovie(doc.GetCurrentMovie()),
      m_pHolder(doc.PeekCurrentMovieHolder()) {}

CFunFile::~CFunFile() = default;

void CFunFile::RestoreCurrentMovie() { m_doc.SetCurrentMovie(m_pHolder, m_pMovie); }

int CFunFile::RecordedMovieDepth() {
    // Worked out on first use and then kept; a negative value means not yet asked. Without a movie
    // the depth is 0.
    if (m_nRecordedDepth < 0) m_nRecordedDepth = m_pMovie ? m_doc.DepthOfMovie(*m_pMovie) : 0;
    return m_nRecordedDepth;
}

bool CFunFile::RoomForKeyFrame(FunReader& in, int count) {
    // `count` is the number of key frames already there, so reaching kMaxKeyFrames refuses the
    // next one.
    if (count < kMaxKeyFrames) return true;
    in.Refuse("a movie of more than 16,000 key frames");
    RestoreCurrentMovie();
    return false;
}

bool CFunFile::FailRead() {
    RestoreCurrentMovie();
    return false;
}

// Makes at most two passes. The second opens the file again and reads it as Windows-1252; a
// restart asked for by that pass is not followed.
bool CFunFile::ReadDocument() {
    bool restart = false;
    if (ReadFileText(false, restart)) return true;
    return restart && ReadFileText(true, restart);
}

bool CFunFile::ReadFileText(bool asWindows1252, bool& restart) {
    restart = false;
    // This way does not need asWindows1252 or a restart, because LoadDocumentText has already
    // converted the whole text to UTF-8.
    if (m_doc.m_bMakeAsciiFun) return ReadWithAsciiCopy();
    DocumentFileSource source;
    if (DocLoadError err = source.Open(m_fileName); err != DocLoadError::None) {
        // A lack of memory ends the command as any other allocation failure of the read does.
        if (err == DocLoadError::OutOfMemory) throw std::bad_alloc();
        m_doc.ShowMessage(DocLoadMessage(err, m_fileName, source.OpenError()));
        return FailRead();
    }
    FunReader in(source, m_doc, asWindows1252);
    in.SetSourceName(m_fileName);
    const bool ok = ReadFrom(in);
    // The file is read to its end either way: a damaged end fails the read as it always did.
    switch (in.FinishText()) {
        case FunReader::TextEnd::Broken:
            // The reader keeps its own message for a sound text, so a file that unpacks too far is
            // named here, with the bound.
            if (source.Failure() == DocLoadError::OutOfMemory) throw std::bad_alloc();
            if (source.Failure() == DocLoadError::TooLarge) {
                m_doc.ShowMessage("The file " + m_fileName + " is not opened: it unpacks to more than " +
                                  std::to_string(kMaxUnpackedMegabytes) + " MB.");
            } else {
                m_doc.ShowMessage(DocLoadMessage(source.Failure(), m_fileName));
            }
            return FailRead();
        case FunReader::TextEnd::Restart:
            restart = true;
            return FailRead();
        case FunReader::TextEnd::Whole:
            break;
    }
    return ok || FailRead();
}

bool CFunFile::ReadWithAsciiCopy() {
    std::string text;
    bool compressed = false;
    std::error_code openError;
    DocLoadError err = LoadDocumentText(m_fileName, text, &compressed, &openError);
    if (err != DocLoadError::None) {
        m_doc.ShowMessage(DocLoadMessage(err, m_fileName, openError));
        return FailRead();
    }
    if (compressed) KeepAsciiCopy(text);
    return ReadText(std::move(text));
}

void CFunFile::KeepAsciiCopy(const std::string& text) {
    // A unique name in the process's own temp folder, which goes at exit.
    std::error_code ec;
    std::filesystem::path path = platform::CreateUniqueTempFile("~ascii", ".fun", ec);
    // A copy that cannot be written shows a message but does not fail the read, and the path is
    // recorded only once the file is complete.
    if (path.empty() || !platform::ReplaceFileAtomically(path, text, ec)) {
        m_doc.ShowMessage("Could not create the file");
        return;
    }
    m_doc.m_strAsciiCopyPath = path.string();
}

bool CFunFile::ReadText(std::string text) { return ReadLentText(text); }

// Borrows the string without copying it: the reader takes it over and gives it back, whether or
// not the parse succeeded.
bool CFunFile::ReadLentText(std::string& text) {
    FunReader in(std::move(text), m_doc);
    const bool ok = ReadFrom(in);
    text = in.GiveBackText();
    return ok || FailRead();
}

bool CFunFile::ReadFrom(FunReader& in) {
    // The former reader is put back afterwards, so a read started inside another one leaves the
    // outer reader active.
    CFunFile* previous = m_doc.m_pActiveReader;
    m_doc.m_pActiveReader = this;
    bool ok = ReadDocHeader(in, m_doc, IsDocumentOpen()) && ParseBody(in, *this);
    m_doc.m_pActiveReader = previous;
    return ok;
}

// Steps over the details of a key frame, checking the tags and discarding their values. The
// version decides which tags are expected: version 40 has "$n$", "$g$", "$t$", "$sl$", "$ss$" and
// "$nsh$", but not "$tu$", which starts at 43. The order of the checks is the order in the text.
bool CFunFile::ParseKeyFrameDetails(FunReader& in) {
    static constexpr const char* kClass = "ParseKeyFrameDetails";
    const int version = in.FileVersion();
    // A missing one of the first tags ends the text; the later ones leave it.
    auto early = [&](const FunTag& tag) {
        if (in.Expect(tag, kClass)) {
            in.ReadString();
            return true;
        }
        in.Close();
        return false;
    };
    auto late = [&](const FunTag& tag) {
        if (!in.Expect(tag, kClass)) return false;
        in.ReadString();
        return true;
    };
    if (!early({"$n$", "$name$", "$name$"})) return false;
    if (!early({"$g$", "$group$", "$group$"})) return false;
    if (!early({"$t$", "$ntweens$", "$t$"})) return false;
    if (version >= 43 && !early("$tu$")) return false;
    if (version >= 13 && !late("$sl$")) return false;
    if (version >= 39 && !late("$ss$")) return false;
    if (version >= 35 && !late("$nsh$")) return false;
    return true;
}

CKeyFrame* CFunFile::CreateKeyFrame(FunReader&, bool& isError) {
    // Set so that the null result reaches the caller as an error.
    isError = true;
    return nullptr;
}

}  // namespace glim
