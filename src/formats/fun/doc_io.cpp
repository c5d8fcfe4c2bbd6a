/*
 * Moves document text between disk and memory, with a whole-text way and a streamed way in each
 * direction. Reading tells plain text from gzip data by the first three bytes: LoadDocumentText
 * builds one converted string, while DocumentFileSource hands on the pieces of a GzReadStream and
 * maps its failures to DocLoadError. Saving goes through a replacement file: SaveDocumentText
 * passes a finished string, and SaveDocumentStreamed lets a callback write through a FunWriter
 * into a sink that must be committed before the target changes. Open has to come before Next, and
 * DocLoadMessage puts the load errors into words.
 */
#include "formats/fun/doc_io.h"

#include <cerrno>
#include <cstdint>
#include <fstream>

#include "base/files/folders.h"
#include "base/files/gzfile.h"
#include "base/memory/large_pages.h"
#include "formats/fun/fun_text.h"
#include "formats/fun/fun_writer.h"

namespace glim {

namespace {

// Fills openError only when the file cannot be opened. A failed size query or a short read also
// gives false but leaves openError as it was, so a caller may see a failure without a cause.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::error_code& openError) {
    // The stream reports no error code of its own, so the cause is taken from errno. It is cleared
    // first, or a value left by an earlier call could pass for this one's; EIO stands in when
    // nothing was set.
    errno = 0;
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        openError = std::error_code(errno ? errno : EIO, std::generic_category());
        return false;
    }
    f.seekg(0, std::ios::end);
    std::streamoff size = f.tellg();
    if (size < 0) return false;
    f.seekg(0, std::ios::beg);
    // The pages of a large file's bytes in one request, not a fault for each.
    bytes.reserve(static_cast<size_t>(size));
    // This has to stand between reserve and resize: resize writes zeros to the whole range and so
    // would touch each page first. Since the capacity is already there, resize does not move the
    // buffer these pages belong to.
    if (static_cast<size_t>(size) >= platform::kMakePagesFrom) platform::MakePages(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<size_t>(size));
    // An empty file skips the read and counts as success with no bytes; the format test of the
    // caller then turns it down.
    if (size > 0 && !f.read(bytes.data(), size)) return false;
    return true;
}

}  // namespace

DocLoadError LoadDocumentText(const std::string& path, std::string& text, bool* wasCompressed,
                              std::error_code* openError) {
    if (wasCompressed) *wasCompressed = false;
    std::string bytes;
    std::error_code ec;
    if (!ReadWholeFile(path, bytes, ec)) {
        if (openError) *openError = ec;
        return DocLoadError::CannotOpen;
    }
    // The length test comes first so that files of fewer than three bytes drop through to
    // UnknownFormat.
    if (bytes.size() >= 3 && bytes.compare(0, 3, "$v$") == 0) {
        text = docfile::DocumentTextToUtf8(std::move(bytes));
        return DocLoadError::None;
    }
    // The casts matter where char is signed: the byte 139 would compare as -117 and no gzip file
    // would match.
    if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 31 || static_cast<unsigned char>(bytes[1]) != 139 ||
        bytes[2] != 8) {
        return DocLoadError::UnknownFormat;
    }
    std::string unpacked, error;
    // On failure `text` is left untouched and wasCompressed stays false, since both are set only
    // after the unpacking has worked.
    if (!platform::GunzipBytes(bytes, unpacked, error)) return DocLoadError::ExpandFailed;
    if (wasCompressed) *wasCompressed = true;
    // Asks for the packed bytes to be given back before the conversion, which may need room for a
    // second copy of the unpacked text.
    bytes.clear();
    bytes.shrink_to_fit();
    text = docfile::DocumentTextToUtf8(std::move(unpacked));
    return DocLoadError::None;
}

DocumentFileSource::DocumentFileSource() = default;

DocumentFileSource::~DocumentFileSource() = default;

// Starts a new stream each time, so a source can be opened again for another pass. A None result
// means that the format was recognised, not that the text is whole: later damage shows up in
// Failure() once pieces are read.
DocLoadError DocumentFileSource::Open(const std::string& path) {
    m_stream = std::make_unique<platform::GzReadStream>();
    // A reference to the member, so the cause of a failed open is still there for OpenError()
    // after the return.
    std::error_code& ec = m_openError;
    // The limit is given in bytes: 512 << 20 is 536,870,912.
    if (!m_stream->Open(path, ec, size_t(kMaxUnpackedMegabytes) << 20))
        return ec == std::errc::not_enough_memory ? DocLoadError::OutOfMemory : DocLoadError::CannotOpen;
    // A plain text starts with "$v$"; a compressed one with the gzip magic and the deflate method.
    const std::string_view start = m_stream->FileStart();
    if (start.size() >= 3 && start.compare(0, 3, "$v$") == 0) return DocLoadError::None;
    if (start.size() < 3 || static_cast<unsigned char>(start[0]) != 31 || static_cast<unsigned char>(start[1]) != 139 ||
        start[2] != 8 || !m_stream->IsCompressed()) {
        return DocLoadError::UnknownFormat;
    }
    const DocLoadError failure = Failure();
    // The parse of each piece overlaps the unpacking of the next. A thread pays for its start and
    // its hand-overs only past a few megabytes of text: a smaller file is unpacked as it is read.
    constexpr std::uint64_t kUnpackAheadFrom = 128 << 10;
    // The threshold is compared with the size on disk, not with the unpacked size: 128 << 10 is
    // 131,072 bytes. A stream that has already failed is not handed to a thread.
    if (failure == DocLoadError::None && m_stream->FileSize() >= kUnpackAheadFrom) m_stream->UnpackAhead();
    // The buffer for the pieces unpacked ahead is made there: no memory for it fails the open.
    return Failure() == DocLoadError::OutOfMemory ? DocLoadError::OutOfMemory : failure;
}

bool DocumentFileSource::Next(std::string_view& piece) {
    // Cleared first, so that a false return does not leave the caller with a view of an earlier
    // piece.
    piece = {};
    return m_stream && m_stream->Next(piece);
}

std::size_t DocumentFileSource::UnpackIntoSize() const { return m_stream ? m_stream->UnpackIntoSize() : 0; }

bool DocumentFileSource::NextInto(char* room, std::size_t size, std::string_view& piece) {
    piece = {};
    return m_stream && m_stream->NextInto(room, size, piece);
}

bool DocumentFileSource::PieceIsAscii() const { return m_stream && m_stream->PieceIsAscii(); }

bool DocumentFileSource::Failed() const { return Failure() != DocLoadError::None; }

// Asks the stream afresh on each call, so the answer can change as reading goes on. A source that
// was never opened counts as CannotOpen, which makes Failed() true as well.
DocLoadError DocumentFileSource::Failure() const {
    if (!m_stream) return DocLoadError::CannotOpen;
    switch (m_stream->GetFailure()) {
        case platform::GzReadStream::Failure::None:
            return DocLoadError::None;
        case platform::GzReadStream::Failure::Read:
            return DocLoadError::CannotOpen;
        case platform::GzReadStream::Failure::Data:
            return DocLoadError::ExpandFailed;
        case platform::GzReadStream::Failure::TooLarge:
            return DocLoadError::TooLarge;
        case platform::GzReadStream::Failure::Memory:
            return DocLoadError::OutOfMemory;
    }
    // Reached only by a value outside the listed ones. There is no default label, so a compiler
    // can warn when a new Failure value has no case.
    return DocLoadError::ExpandFailed;
}

namespace {

// What stood in the way of opening a file, in plain words.
std::string OpenCauseText(const std::error_code& cause) {
    if (cause == std::errc::no_such_file_or_directory) return "No file of that name exists.";
    if (cause == std::errc::is_a_directory) return "It is a folder, not a file.";
    return platform::FileErrorText(cause);
}

// The message, and after a blank line what it means for the file at `path` (nothing without one).
std::string WithFile(const char* message, const std::string& path, const std::string& meaning) {
    if (path.empty()) return message;
    return std::string(message) + "\n\n" + meaning;
}

}  // namespace

std::string DocLoadMessage(DocLoadError error, const std::string& path, const std::error_code& cause) {
    switch (error) {
        case DocLoadError::None:
            return {};
        // Failures met while reading also arrive here, possibly with an empty cause; the sentence
        // then ends after "could not be opened" if no cause text comes back.
        case DocLoadError::CannotOpen: {
            std::string meaning = "The file " + path + " could not be opened.";
            if (const std::string why = OpenCauseText(cause); !why.empty()) meaning += " " + why;
            return WithFile("Unable to open sFile in CFunDoc before expansion", path, meaning);
        }
        case DocLoadError::UnknownFormat:
            return WithFile("Fun file is compressed but compression format is unknown.", path,
                            "The file " + path +
                                " is not a movie document: it begins neither with a document's text nor with "
                                "compressed data.");
        case DocLoadError::ExpandFailed:
            return WithFile("Unable to expand data using gzread", path,
                            "The compressed data of the file " + path + " is damaged or cut short.");
        case DocLoadError::TooLarge:
            // Unlike its neighbours this text does not use `path`, so it reads the same with or
            // without one. A caller that wants the file named has to build its own message.
            return "The file is not opened: it unpacks to more than " + std::to_string(kMaxUnpackedMegabytes) + " MB.";
        case DocLoadError::OutOfMemory:
            return {};  // the reader throws std::bad_alloc: the command tells the user it ran out of memory
    }
    return {};
}

// For callers that need only success or failure; the cause is dropped.
bool SaveDocumentText(const std::string& path, const std::string& text, bool compress) {
    std::error_code ec;
    return SaveDocumentText(path, text, compress, ec);
}

bool SaveDocumentText(const std::string& path, const std::string& text, bool compress, std::error_code& ec,
                      platform::WriteStepProbe* probe) {
    if (compress) {
        std::string packed, error;
        // GzipBytes gives a text but no error code, so its failure is passed on as a lack of
        // memory. Nothing has been written by then, and the old file stays as it is.
        if (!platform::GzipBytes(text, packed, error)) {
            ec = std::make_error_code(std::errc::not_enough_memory);
            return false;
        }
        return platform::ReplaceFileAtomically(path, packed, ec, probe);
    }
    return platform::ReplaceFileAtomically(path, text, ec, probe);
}

std::string CouldNotCreateMessage(const std::string& path, const std::error_code& ec) {
    std::string text = std::string(kCouldNotCreateFile) + " " + path;
    const std::string cause = platform::FileErrorText(ec);
    if (!cause.empty()) text += "\n\n" + cause;
    return text;
}

namespace {

// The new document file: compressed or plain, beside the target until Commit renames it over.
// The first failure's cause stays in Error().
class DocumentFileSink : public FunTextSink {
public:
    // Chooses the writer for the life of the sink: Write and Commit follow m_bCompress, so Open
    // must come first. The two writers report errors differently, and the gzip one's code is
    // fetched into m_ec to give both the same Error().
    bool Open(const std::string& path, bool compress, platform::WriteStepProbe* probe) {
        m_bCompress = compress;
        if (compress) {
            std::string why;
            if (m_Gz.Open(path, why, -1, probe)) return true;
            m_ec = m_Gz.ErrorCode();
            return false;
        }
        return m_Plain.Open(path, m_ec, probe);
    }
    bool Write(std::string_view text) override {
        if (m_bCompress) {
            if (m_Gz.Write(text)) return true;
            m_ec = m_Gz.ErrorCode();
            return false;
        }
        return m_Plain.Write(text, m_ec);
    }
    bool Commit() {
        // After a failed write the new file lacks part of its text, so it must not replace the
        // target even if a later write went through.
        if (m_ec) return false;
        if (m_bCompress) {
            std::string why;
            if (m_Gz.Close(why)) return true;
            m_ec = m_Gz.ErrorCode();
            return false;
        }
        return m_Plain.Commit(m_ec);
    }
    const std::error_code& Error() const { return m_ec; }

private:
    bool m_bCompress = true;
    platform::GzWriter m_Gz;
    platform::AtomicFileWriter m_Plain;
    std::error_code m_ec;
};

// Accepts and discards everything, so that the text can be produced for its result alone.
class NowhereSink : public FunTextSink {
public:
    bool Write(std::string_view) override { return true; }
};

// A failure whose cause went unsaid still fails.
std::error_code OrUnspecified(const std::error_code& ec) { return ec ? ec : std::make_error_code(std::errc::io_error); }

}  // namespace

// The result separates two faults: with TextFailed `ec` stays clear, with FileFailed it holds a
// cause. When the file cannot be opened and the text cannot be made either, TextFailed wins.
DocSaveResult SaveDocumentStreamed(const std::string& path, bool compress, FunDocContext& doc,
                                   const std::function<bool(FunWriter&)>& write, std::error_code& ec,
                                   platform::WriteStepProbe* probe) {
    ec.clear();
    DocumentFileSink file;
    if (!file.Open(path, compress, probe)) {
        NowhereSink nowhere;
        FunWriter out(doc, nowhere);
        if (!write(out)) return DocSaveResult::TextFailed;
        ec = OrUnspecified(file.Error());
        return DocSaveResult::FileFailed;
    }
    FunWriter out(doc, file);
    // A text that cannot be made leaves the new file uncommitted: it goes with `file`.
    if (!write(out)) return DocSaveResult::TextFailed;
    // Text still held by the writer must reach the sink before the commit, or the renamed file
    // would lack its end. A failed flush skips Commit, so the previous file stays.
    if (!out.Flush() || !file.Commit()) {
        ec = OrUnspecified(file.Error());
        return DocSaveResult::FileFailed;
    }
    return DocSaveResult::Saved;
}

}  // namespace glim
