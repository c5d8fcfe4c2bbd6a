#pragma once
// Writer of the document text: one tag or one value per line, each line ended
// by carriage return and line feed. Numbers are written in the "C" locale.
//
//   FunWriter out(doc);
//   out.Tag("$kf$");
//   out.TagString("$n$", m_strName);
//   out.TagInt("$g$", groupIndex);
//
// Writers of objects take (FunWriter&, FunDocContext&[, bool bAllParent]) and
// return false after TraceToBugReport when they cannot write their object
// (see Fail and BadPointer).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/fun/fun_doc_context.h"

namespace glim {

// Where a writer sends its text when the text is not kept whole: piece after piece, in order.
class FunTextSink {
public:
    virtual ~FunTextSink() = default;
    // False when the piece could not be written; the writer then sends nothing more.
    virtual bool Write(std::string_view text) = 0;
};

class FunWriter {
public:
    // Keeps the whole text (Text, TakeText).
    explicit FunWriter(FunDocContext& doc) : m_doc(doc) {}
    // Sends the text on to the sink in pieces of some hundred kilobytes; call Flush at the end.
    FunWriter(FunDocContext& doc, FunTextSink& sink);

    FunDocContext& Doc() { return m_doc; }

    // A tag line such as "$kf$".
    void Tag(std::string_view tag) { Line(tag); }
    // Value lines.
    void Int(long long value);            // "%d"
    void UInt(unsigned long long value);  // "%u"
    void Color(std::uint32_t colorRef);   // "%lu", white is 16777215
    void Flag(bool value) { Line(value ? "1" : "0"); }
    void Real(double value);  // "%.6g"
    // A one-line string; line breaks inside it are written as blanks so that
    // the value reads back as one line.
    void String(std::string_view value);

    // Tag line followed by its value line.
    void TagInt(std::string_view tag, long long value) {
        Tag(tag);
        Int(value);
    }
    void TagUInt(std::string_view tag, unsigned long long value) {
        Tag(tag);
        UInt(value);
    }
    void TagColor(std::string_view tag, std::uint32_t value) {
        Tag(tag);
        Color(value);
    }
    void TagFlag(std::string_view tag, bool value) {
        Tag(tag);
        Flag(value);
    }
    void TagReal(std::string_view tag, double value) {
        Tag(tag);
        Real(value);
    }
    void TagString(std::string_view tag, std::string_view value) {
        Tag(tag);
        String(value);
    }

    // Multi-line text: the begin tag, the text one line per file line (split at
    // CR LF, CR or LF), the end tag. A text line that equals the end tag (or
    // the end tag and blanks) is written with one more trailing blank so that
    // it cannot end the block early; the reader takes that blank off again.
    void TextBlock(std::string_view beginTag, std::string_view text, std::string_view endTag);
    // Whether a text line is the end tag followed by nothing but blanks.
    static bool IsEndTagLine(std::string_view line, std::string_view endTag);

    // A raw line, written as given; it must hold no line break.
    void Line(std::string_view text);

    // Failure of an object writer: the message goes to the bug-report trace and
    // the result is false, for `return out.Fail(...)`.
    bool Fail(const std::string& message);
    // "bad <ClassName> pointer"
    bool BadPointer(std::string_view className);
    // "<ClassName>: finding index for <member>, Index < 0"
    bool MissingIndex(std::string_view className, std::string_view member);

    const std::string& Text() const { return m_text; }
    std::string TakeText() { return std::move(m_text); }

    // Sends what is held to the sink; false when the sink failed, now or before.
    bool Flush();

private:
    void Send() {
        if (m_pSink && m_text.size() >= kPiece) Flush();
    }

    static constexpr std::size_t kPiece = std::size_t(256) << 10;

    FunDocContext& m_doc;
    std::string m_text;
    FunTextSink* m_pSink = nullptr;
    bool m_bSinkFailed = false;
};

}  // namespace glim
