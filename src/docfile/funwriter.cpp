/*
 * Builds the document text in m_text as rows ended by CR LF. The value methods format their value
 * and pass it to Line; String flattens line breaks first, so that one value stays one row.
 * Failures go to the document's bug report and return false.
 */
#include "docfile/funwriter.h"

#include "docfile/funtext.h"
#include "platform/numbers.h"

namespace glim {

void FunWriter::Line(std::string_view text) {
  m_text.append(text);
  m_text.append("\r\n");
}

void FunWriter::Int(long long value) { Line(platform::FormatInt(value)); }

void FunWriter::UInt(unsigned long long value) { Line(platform::FormatUInt(value)); }

void FunWriter::Color(std::uint32_t colorRef) { Line(platform::FormatUInt(colorRef)); }

void FunWriter::Real(double value) { Line(docfile::FormatReal(value)); }

void FunWriter::String(std::string_view value) {
  if (docfile::HasLineBreak(value)) {
    Line(docfile::FlattenLineBreaks(value));
  } else {
    Line(value);
  }
}

void FunWriter::TextBlock(std::string_view beginTag, std::string_view text,
                          std::string_view endTag) {
  Tag(beginTag);
  size_t start = 0;
  while (start < text.size()) {
    size_t brk = text.find_first_of("\r\n", start);
    std::string_view line =
        text.substr(start, brk == std::string_view::npos ? std::string_view::npos : brk - start);
    // A blank is added to a text line that equals the end tag, so that it differs from the real
    // one.
    if (line == endTag) {
      m_text.append(line);
      m_text.append(" \r\n");
    } else {
      Line(line);
    }
    if (brk == std::string_view::npos) break;
    start = brk + 1;
    // CR LF counts as one break: "a\r\n\r\nb" gives "a", an empty row and "b". A break at the very
    // end adds no empty row.
    if (text[brk] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  Tag(endTag);
}

bool FunWriter::Fail(const std::string& message) {
  m_doc.TraceToBugReport(message);
  return false;
}

bool FunWriter::BadPointer(std::string_view className) {
  return Fail("bad " + std::string(className) + " pointer");
}

bool FunWriter::MissingIndex(std::string_view className, std::string_view member) {
  return Fail(std::string(className) + ": finding index for " + std::string(member) +
              ", Index < 0");
}

}  // namespace glim
