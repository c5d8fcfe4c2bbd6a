#pragma once
// Documents on disk: gzip-compressed (as saved) or plain text, read whole into
// memory and written through a temporary file in the same folder, renamed
// over the old file only once the new one is complete.

#include <string>
#include <system_error>

namespace glim::platform {
class WriteStepProbe;
}

namespace glim {

class FunDocContext;

enum class DocLoadError {
  None,
  CannotOpen,       // "Unable to open sFile in CFunDoc before expansion"
  UnknownFormat,    // "Fun file is compressed but compression format is unknown."
  ExpandFailed,     // "Unable to expand data using gzread"
};

// Loads the text of a document: a file starting with "$v$" is plain text, one
// starting with the gzip magic and deflate method (31 139 8) is unpacked. The
// text is returned as UTF-8 (Windows-1252 bytes are converted).
DocLoadError LoadDocumentText(const std::string& path, std::string& text,
                              bool* wasCompressed = nullptr);
// The system's message for an error of LoadDocumentText.
std::string DocLoadMessage(DocLoadError error);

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

}  // namespace glim
