/*
 * Moves whole documents between disk and memory. Loading tells plain from packed text by the first
 * bytes, never by the file name, and converts the result to UTF-8; saving packs the text in memory
 * first and then passes the bytes to ReplaceFileAtomically. Errors travel as a DocLoadError or an
 * error_code, which the two message functions turn into text.
 */
#include "docfile/docio.h"

#include <fstream>

#include "docfile/funtext.h"
#include "platform/folders.h"
#include "platform/gzfile.h"

namespace glim {

namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  f.seekg(0, std::ios::end);
  std::streamoff size = f.tellg();
  // tellg gives -1 when the file has no position to report.
  if (size < 0) return false;
  f.seekg(0, std::ios::beg);
  bytes.resize(static_cast<size_t>(size));
  if (size > 0 && !f.read(bytes.data(), size)) return false;
  return true;
}

}  // namespace

// text is assigned only on success, so after an error the caller still has its old value.
DocLoadError LoadDocumentText(const std::string& path, std::string& text, bool* wasCompressed) {
  if (wasCompressed) *wasCompressed = false;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return DocLoadError::CannotOpen;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "$v$") == 0) {
    text = docfile::DocumentTextToUtf8(std::move(bytes));
    return DocLoadError::None;
  }
  // The casts matter: as a signed char, byte 139 would be -117 and never match.
  if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 31 ||
      static_cast<unsigned char>(bytes[1]) != 139 || bytes[2] != 8) {
    return DocLoadError::UnknownFormat;
  }
  std::string unpacked, error;
  if (!platform::GunzipBytes(bytes, unpacked, error)) return DocLoadError::ExpandFailed;
  if (wasCompressed) *wasCompressed = true;
  // Frees the packed bytes before the conversion, to keep peak memory down.
  bytes.clear();
  bytes.shrink_to_fit();
  text = docfile::DocumentTextToUtf8(std::move(unpacked));
  return DocLoadError::None;
}

std::string DocLoadMessage(DocLoadError error) {
  switch (error) {
    case DocLoadError::None: return {};
    case DocLoadError::CannotOpen: return "Unable to open sFile in CFunDoc before expansion";
    case DocLoadError::UnknownFormat:
      return "Fun file is compressed but compression format is unknown.";
    case DocLoadError::ExpandFailed: return "Unable to expand data using gzread";
  }
  return {};
}

bool SaveDocumentText(const std::string& path, const std::string& text, bool compress) {
  std::error_code ec;
  return SaveDocumentText(path, text, compress, ec);
}

bool SaveDocumentText(const std::string& path, const std::string& text, bool compress, std::error_code& ec,
                      platform::WriteStepProbe* probe) {
  if (compress) {
    std::string packed, error;
    if (!platform::GzipBytes(text, packed, error)) {
      // GzipBytes reports no error code, so every packing failure is given this one.
      ec = std::make_error_code(std::errc::not_enough_memory);
      return false;
    }
    return platform::ReplaceFileAtomically(path, packed, ec, probe);
  }
  return platform::ReplaceFileAtomically(path, text, ec, probe);
}

std::string CouldNotCreateMessage(const std::string& path, const std::error_code& ec) {
  std::string text = std::string(kCouldNotCreateFile) + " " + path;
  const std::string cause = platform::FileErrorText(ec.value());
  if (!cause.empty()) text += "\n\n" + cause;
  return text;
}

}  // namespace glim
