/*
 * Builds document text line by line in m_text: the value methods turn a value into text and pass
 * it to Line, which adds the line end and calls Send. With a sink, Send hands the text on once
 * kPiece is reached, so the tail goes out only with a last Flush. Without a sink nothing is sent
 * and the text stays whole for TakeText.
 */
#include "formats/fun/fun_writer.h"

#include <charconv>

#include "formats/fun/fun_text.h"

namespace glim {

FunWriter::FunWriter(FunDocContext& doc, FunTextSink& sink) : m_doc(doc), m_pSink(&sink) {
    // Send looks at the size only after a line is complete, so a piece runs past kPiece by part of
    // a line; the 4096 bytes more let ordinary lines do that without growing the string.
    m_text.reserve(kPiece + 4096);
}

bool FunWriter::Flush() {
    if (!m_pSink) return true;
    // The failure flag stays set, so later pieces are dropped instead of sent after a gap. The
    // text is cleared all the same, which keeps memory bounded; Line reports nothing, so only
    // Flush's result tells of the failure.
    if (!m_bSinkFailed && !m_text.empty() && !m_pSink->Write(m_text)) m_bSinkFailed = true;
    m_text.clear();
    return !m_bSinkFailed;
}

void FunWriter::Line(std::string_view text) {
    m_text.append(text);
    m_text.append("\r\n");
    Send();
}

namespace {

template <class T>
std::string_view Decimal(T value, char (&buf)[24]) {
    // The longest values, -9223372036854775808 and 18446744073709551615, take 20 characters, so 24
    // suffice and the error code needs no test. No terminating zero is written; the length comes
    // from r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
}

}  // namespace

void FunWriter::Int(long long value) {
    char buf[24];
    Line(Decimal(value, buf));
}

void FunWriter::UInt(unsigned long long value) {
    char buf[24];
    Line(Decimal(value, buf));
}

void FunWriter::Color(std::uint32_t colorRef) { UInt(colorRef); }

void FunWriter::Real(double value) {
    char buf[docfile::kRealTextSize];
    Line(docfile::FormatReal(value, buf));
}

void FunWriter::String(std::string_view value) {
    if (docfile::HasLineBreak(value)) {
        Line(docfile::FlattenLineBreaks(value));
    } else {
        Line(value);
    }
}

void FunWriter::TextBlock(std::string_view beginTag, std::string_view text, std::string_view endTag) {
    Tag(beginTag);
    size_t start = 0;
    while (start < text.size()) {
        size_t brk = text.find_first_of("\r\n", start);
        std::string_view line =
            text.substr(start, brk == std::string_view::npos ? std::string_view::npos : brk - start);
        // The end tag, with or without blanks after it, gets one blank more:
        // the reader takes one off, so no text line ends the block early.
        if (line.substr(0, endTag.size()) == endTag &&
            line.find_first_not_of(' ', endTag.size()) == std::string_view::npos) {
            m_text.append(line);
            m_text.append(" \r\n");
            Send();
        } else {
            Line(line);
        }
        if (brk == std::string_view::npos) break;
        start = brk + 1;
        // CR LF counts as one break, otherwise "a\r\nb" would gain an empty line in the middle. A
        // break at the very end adds no line: "a\r\n" and "a" give the same block.
        if (text[brk] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    Tag(endTag);
}

bool FunWriter::Fail(const std::string& message) {
    m_doc.TraceToBugReport(message);
    return false;
}

bool FunWriter::BadPointer(std::string_view className) { return Fail("bad " + std::string(className) + " pointer"); }

bool FunWriter::MissingIndex(std::string_view className, std::string_view member) {
    return Fail(std::string(className) + ": finding index for " + std::string(member) + ", Index < 0");
}

}  // namespace glim
