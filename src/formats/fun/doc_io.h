#pragma once
// Documents on disk: gzip-compressed (as saved) or plain text, read whole into
// memory and written through a temporary file in the same folder, renamed
// over the old file only once the new one is complete.

#include <functional>
#include <string>
#include <system_error>

#include <memory>

#include "formats/fun/fun_reader.h"

namespace glim::platform {
class GzReadStream;
class WriteStepProbe;
}  // namespace glim::platform

namespace glim {

class FunDocContext;
class FunWriter;

enum class DocLoadError {
    None,
    CannotOpen,     // "Unable to open sFile in CFunDoc before expansion"
    UnknownFormat,  // "Fun file is compressed but compression format is unknown."
    ExpandFailed,   // "Unable to expand data using gzread"
    TooLarge,       // unpacks beyond the most a document may hold (kMaxUnpackedMegabytes)
    OutOfMemory,    // the system had no memory to open, read or unpack it: the open tells it as such
};

// The most a document's text may unpack to, as the open refuses it. Unpacking a long run of one
// byte goes at about half a gigabyte a second, and a packed file of under a megabyte can hold a
// gigabyte of it: the bound keeps such a file's refusal within a second or so.
inline constexpr int kMaxUnpackedMegabytes = 512;

// Loads the text of a document: a file starting with "$v$" is plain text, one
// starting with the gzip magic and deflate method (31 139 8) is unpacked. The
// text is returned as UTF-8 (Windows-1252 bytes are converted).
DocLoadError LoadDocumentText(const std::string& path, std::string& text, bool* wasCompressed = nullptr,
                              std::error_code* openError = nullptr);
// The system's message for an error of LoadDocumentText. Given the file's path, it goes on,
// after a blank line, to name the file and say in plain words what is wrong with it (`cause`: why
// the system could not open it, when that is the error).
std::string DocLoadMessage(DocLoadError error, const std::string& path = {}, const std::error_code& cause = {});

// The text of a document file piece by piece as it is read and unpacked (the
// same files LoadDocumentText reads, with the same errors), so that the whole
// text is never held.
class DocumentFileSource : public FunTextSource {
public:
    DocumentFileSource();
    ~DocumentFileSource() override;
    // Opens the file and looks at its first bytes.
    DocLoadError Open(const std::string& path);
    bool Next(std::string_view& piece) override;
    bool Failed() const override;
    bool PieceIsAscii() const override;
    std::size_t UnpackIntoSize() const override;
    bool NextInto(char* room, std::size_t size, std::string_view& piece) override;
    // Why the text ended early (CannotOpen, ExpandFailed); None while it did not.
    DocLoadError Failure() const;
    // Why Open could not open the file.
    const std::error_code& OpenError() const { return m_openError; }

private:
    std::unique_ptr<platform::GzReadStream> m_stream;
    std::error_code m_openError;
};

// Saves a text: gzip-compressed when `compress`, else plain. The previous file
// is replaced only after the new one is written and flushed. False on failure,
// with the cause in ec.
bool SaveDocumentText(const std::string& path, const std::string& text, bool compress);
bool SaveDocumentText(const std::string& path, const std::string& text, bool compress, std::error_code& ec,
                      platform::WriteStepProbe* probe = nullptr);
inline constexpr const char* kCouldNotCreateFile = "Could not create the file";

// The message of a file that could not be written: "Could not create the file
// <path>" and, after a blank line, what stood in the way (a full disk, a file
// that cannot be accessed, ...).
std::string CouldNotCreateMessage(const std::string& path, const std::error_code& ec);

// How writing a document file went.
enum class DocSaveResult { Saved, TextFailed, FileFailed };

// Saves the text that `write` writes through the writer it is given (false when the text cannot
// be made): piece by piece straight into a new file beside the target, gzip-compressed when
// `compress`, so that the whole text is never held in memory; the new file replaces the previous
// one only once it is complete. When the file cannot be made the text is still written, to
// nowhere, so that a text that cannot be made is told apart from a file that cannot be written;
// `ec` then holds why the file could not be written. `probe` is asked before each step of the
// file write.
DocSaveResult SaveDocumentStreamed(const std::string& path, bool compress, FunDocContext& doc,
                                   const std::function<bool(FunWriter&)>& write, std::error_code& ec,
                                   platform::WriteStepProbe* probe = nullptr);

}  // namespace glim
