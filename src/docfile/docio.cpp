#include "docfile/docio.h"

#include <fstream>

#include "docfile/funtext.h"
#include "docfile/funwriter.h"
#include "platform/folders.h"
#include "platform/gzfile.h"

namespace glim {

namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  f.seekg(0, std::ios::end);
  std::streamoff size = f.tellg();
  if (size < 0) return false;
  f.seekg(0, std::ios::beg);
  bytes.resize(static_cast<size_t>(size));
  if (size > 0 && !f.read(bytes.data(), size)) return false;
  return true;
}

}  // namespace

DocLoadError LoadDocumentText(const std::string& path, std::string& text, bool* wasCompressed) {
  if (wasCompressed) *wasCompressed = false;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return DocLoadError::CannotOpen;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "$v$") == 0) {
    text = docfile::DocumentTextToUtf8(std::move(bytes));
    return DocLoadError::None;
  }
  if (bytes.size() < 3 || static_cast<unsigned char>(bytes[0]) != 31 ||
      static_cast<unsigned char>(bytes[1]) != 139 || bytes[2] != 8) {
    return DocLoadError::UnknownFormat;
  }
  std::string unpacked, error;
  if (!platform::GunzipBytes(bytes, unpacked, error)) return DocLoadError::ExpandFailed;
  if (wasCompressed) *wasCompressed = true;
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
  if (compress) {
    std::string error;
    return platform::WriteGzFile(path, text, error);
  }
  std::error_code ec;
  return platform::ReplaceFileAtomically(path, text, ec);
}

namespace {

// The new document file: compressed or plain, beside the target until Commit renames it over.
class DocumentFileSink : public FunTextSink {
 public:
  bool Open(const std::string& path, bool compress, std::string& error) {
    m_bCompress = compress;
    if (compress) return m_Gz.Open(path, error);
    std::error_code ec;
    if (m_Plain.Open(path, ec)) return true;
    error = ec.message();
    return false;
  }
  bool Write(std::string_view text) override {
    if (m_bCompress) return m_Gz.Write(text);
    std::error_code ec;
    if (m_Plain.Write(text, ec)) return true;
    m_strError = ec.message();
    return false;
  }
  bool Commit(std::string& error) {
    if (m_bCompress) return m_Gz.Close(error);
    std::error_code ec;
    if (m_strError.empty() && m_Plain.Commit(ec)) return true;
    error = m_strError.empty() ? ec.message() : m_strError;
    return false;
  }
  std::string Error() const { return m_bCompress ? m_Gz.Error() : m_strError; }

 private:
  bool m_bCompress = true;
  platform::GzWriter m_Gz;
  platform::AtomicFileWriter m_Plain;
  std::string m_strError;
};

class NowhereSink : public FunTextSink {
 public:
  bool Write(std::string_view) override { return true; }
};

}  // namespace

DocSaveResult SaveDocumentStreamed(const std::string& path, bool compress, FunDocContext& doc,
                                   const std::function<bool(FunWriter&)>& write, std::string* error) {
  std::string why;
  DocumentFileSink file;
  if (!file.Open(path, compress, why)) {
    NowhereSink nowhere;
    FunWriter out(doc, nowhere);
    if (!write(out)) return DocSaveResult::TextFailed;
    if (error) *error = why;
    return DocSaveResult::FileFailed;
  }
  FunWriter out(doc, file);
  // A text that cannot be made leaves the new file uncommitted: it goes with `file`.
  if (!write(out)) return DocSaveResult::TextFailed;
  if (!out.Flush()) {
    if (error) *error = file.Error();
    return DocSaveResult::FileFailed;
  }
  if (!file.Commit(why)) {
    if (error) *error = why;
    return DocSaveResult::FileFailed;
  }
  return DocSaveResult::Saved;
}

}  // namespace glim
