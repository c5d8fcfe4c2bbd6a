#include "docfile/docio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <vector>

#include "docfile/funtext.h"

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

// Unpacks gzip data (one or more members) into text; false when the data is
// damaged or ends early.
bool Gunzip(const std::string& in, std::string& out) {
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());  // documents stay far below 4 GB
  out.clear();
  out.reserve(in.size() * 4);
  constexpr size_t kChunk = 65535;
  bool ok = false;
  for (;;) {
    size_t used = out.size();
    out.resize(used + kChunk);
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    zs.avail_out = static_cast<uInt>(kChunk);
    int rc = inflate(&zs, Z_NO_FLUSH);
    out.resize(used + (kChunk - zs.avail_out));
    if (rc == Z_STREAM_END) {
      // Another gzip member may follow.
      if (zs.avail_in >= 2 && zs.next_in[0] == 31 && zs.next_in[1] == 139) {
        if (inflateReset(&zs) != Z_OK) break;
        continue;
      }
      ok = true;
      break;
    }
    if (rc != Z_OK) break;  // includes Z_BUF_ERROR: the data ended early
  }
  inflateEnd(&zs);
  return ok;
}

bool Gzip(const std::string& in, std::string& out) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  out.resize(deflateBound(&zs, static_cast<uLong>(in.size())));
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return rc == Z_STREAM_END;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

DocLoadError LoadDocumentText(const std::string& path, std::string& text) {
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
  std::string unpacked;
  if (!Gunzip(bytes, unpacked)) return DocLoadError::ExpandFailed;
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
  std::string packed;
  if (compress && !Gzip(text, packed)) return false;
  const std::string& data = compress ? packed : text;

  std::string tmp = path + ".XXXXXX";
  std::vector<char> name(tmp.begin(), tmp.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
  // mkstemp makes the file 0600; a document gets the usual mode.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(name.data(), path.c_str()) != 0) ok = false;
  if (!ok) ::unlink(name.data());
  return ok;
}

}  // namespace glim
