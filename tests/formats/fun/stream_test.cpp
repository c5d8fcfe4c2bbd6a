// The reader over a text that comes in pieces: the same lines and counts as over the whole text,
// Windows-1252 taken up where the text turns out not to be UTF-8, a new start where lines read
// already held bytes above 0x7F, and a broken file ending the text without messages of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "formats/fun/doc_io.h"
#include "formats/fun/fun_reader.h"
#include "test_support.h"

namespace glim {
namespace {

// The bytes in pieces of a given size; optionally a failure instead of the end. In place, each
// piece is written into the room the reader gives (as an unpacker writes it), at most `size` bytes.
class PieceSource : public FunTextSource {
public:
    PieceSource(std::string bytes, size_t size, bool fails = false, bool inPlace = false)
        : m_bytes(std::move(bytes)), m_size(size), m_fails(fails), m_inPlace(inPlace) {}
    bool Next(std::string_view& piece) override {
        if (m_at >= m_bytes.size()) {
            m_failed = m_fails;
            return false;
        }
        piece = std::string_view(m_bytes).substr(m_at, m_size);
        m_at += piece.size();
        return true;
    }
    bool Failed() const override { return m_failed; }
    size_t UnpackIntoSize() const override { return m_inPlace && m_at < m_bytes.size() ? m_size : 0; }
    bool NextInto(char* room, size_t size, std::string_view& piece) override {
        if (!m_inPlace || m_at >= m_bytes.size()) return Next(piece);
        EXPECT_GE(size, m_size);  // room for a whole piece
        const size_t n = std::min({size, m_size, m_bytes.size() - m_at});
        std::memcpy(room, m_bytes.data() + m_at, n);
        m_at += n;
        piece = std::string_view(room, n);
        return true;
    }

private:
    std::string m_bytes;
    size_t m_size;
    bool m_fails;
    bool m_inPlace;
    size_t m_at = 0;
    bool m_failed = false;
};

std::vector<std::string> AllLines(FunReader& in) {
    std::vector<std::string> lines;
    std::string_view line;
    while (in.NextLine(line)) lines.emplace_back(line);
    return lines;
}

TEST(StreamedText, LinesAndCountsAreThoseOfTheWholeText) {
    const std::string long_line(1000, 'x');
    const std::string texts[] = {
        "",
        "one",
        "one\n",
        "a\r\nb\r\n\r\nc",
        "\n\n\n",
        "$v$\r\n94\r\n" + long_line + "\r\nend",
        "Gr\xC3\xBC\xC3\x9F"
        "e\n\xE2\x82\xAC\n",
    };
    for (const std::string& text : texts) {
        for (const auto& [size, inPlace] : std::vector<std::pair<size_t, bool>>{{1, false},
                                                                                {2, false},
                                                                                {3, false},
                                                                                {7, false},
                                                                                {64, false},
                                                                                {4096, false},
                                                                                {1, true},
                                                                                {2, true},
                                                                                {3, true},
                                                                                {7, true},
                                                                                {64, true},
                                                                                {4096, true}}) {
            test::RecordingDoc doc;
            PieceSource source(text, size, false, inPlace);
            FunReader streamed(source, doc);
            FunReader whole(text, doc);
            // Counts asked at every line agree, reading or not.
            for (;;) {
                for (size_t n : {0, 1, 2, 5})
                    EXPECT_EQ(streamed.HasLinesLeft(n), whole.HasLinesLeft(n)) << text << size << inPlace;
                std::string_view a, b;
                const bool more = whole.NextLine(b);
                ASSERT_EQ(streamed.NextLine(a), more) << text << size << inPlace;
                if (!more) break;
                EXPECT_EQ(a, b);
            }
            EXPECT_EQ(streamed.FinishText(), FunReader::TextEnd::Whole);
            EXPECT_TRUE(doc.messages.empty());
        }
    }
}

TEST(StreamedText, NotUtf8AfterPlainLinesReadsOnAsWindows1252) {
    // The first byte above 0x7F comes after lines already read: they read the same either way.
    const std::string text = "abc\nde\nCaf\xE9 \x80\nGr\xC3\xBC\n";
    for (const bool inPlace : {false, true}) {
        for (size_t size : {1, 2, 5, 100}) {
            test::RecordingDoc doc;
            PieceSource source(text, size, false, inPlace);
            FunReader in(source, doc);
            EXPECT_EQ(AllLines(in),
                      (std::vector<std::string>{"abc", "de", "Caf\xC3\xA9 \xE2\x82\xAC", "Gr\xC3\x83\xC2\xBC"}))
                << size << inPlace;
            EXPECT_EQ(in.FinishText(), FunReader::TextEnd::Whole);
        }
        // A sequence left open at the very end makes the text Windows-1252 as well.
        test::RecordingDoc doc;
        PieceSource source("a\nb \xE2\x82", 1, false, inPlace);
        FunReader in(source, doc);
        EXPECT_EQ(AllLines(in), (std::vector<std::string>{"a", "b \xC3\xA2\xE2\x80\x9A"})) << inPlace;
    }
}

TEST(StreamedText, NotUtf8AfterLinesWithHighBytesMustStartAgain) {
    const std::string text = "Caf\xC3\xA9\n" + std::string(40, 'a') + "\n4\nx\ny\nz\nCaf\xE9\n";
    test::RecordingDoc doc;
    PieceSource source(text, 8);
    FunReader in(source, doc);
    std::string_view line;
    ASSERT_TRUE(in.NextLine(line));
    EXPECT_EQ(line, "Caf\xC3\xA9");
    // The count is checked against lines that reach past the bad byte: the text ends there.
    ASSERT_TRUE(in.SkipLines(1));
    int n = 0;
    EXPECT_FALSE(in.ReadCount("$n$", "CTest", n));
    EXPECT_FALSE(in.NextLine(line));
    EXPECT_FALSE(in.Fail("a message about the text"));
    EXPECT_TRUE(doc.messages.empty());  // the text is read again: nothing is said of this reading
    EXPECT_EQ(in.FinishText(), FunReader::TextEnd::Restart);

    // Read again as Windows-1252 from the start.
    PieceSource again(text, 8);
    FunReader in1252(again, doc, true);
    const auto lines = AllLines(in1252);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.front(), "Caf\xC3\x83\xC2\xA9");
    EXPECT_EQ(lines.back(), "Caf\xC3\xA9");
    EXPECT_EQ(in1252.FinishText(), FunReader::TextEnd::Whole);

    // The same where the pieces are unpacked into the reader's own memory.
    PieceSource inPlace(text, 8, false, true);
    FunReader again8(inPlace, doc);
    ASSERT_TRUE(again8.SkipLines(2));
    EXPECT_FALSE(again8.ReadCount("$n$", "CTest", n));
    EXPECT_EQ(again8.FinishText(), FunReader::TextEnd::Restart);
    EXPECT_TRUE(doc.messages.empty());

    // Found only once reading has stopped: the text still starts again.
    PieceSource tail("\xC3\xA9\nstop\n" + std::string(100, 'b') + "\xE9", 4);
    FunReader early(tail, doc);
    ASSERT_TRUE(early.NextLine(line));
    early.Close();
    EXPECT_FALSE(early.NextLine(line));
    EXPECT_EQ(early.FinishText(), FunReader::TextEnd::Restart);
}

TEST(StreamedText, ABrokenSourceEndsTheTextWithoutMessagesOfTheReader) {
    test::RecordingDoc doc;
    PieceSource source("$a$\n1\n$b$\n", 3, true);
    FunReader in(source, doc);
    int v = 0;
    EXPECT_TRUE(in.TagInt("$a$", "CTest", v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(in.TagInt("$c$", "CTest", v));  // "expected", but the text is broken: not said
    EXPECT_TRUE(doc.messages.empty());
    EXPECT_EQ(in.FinishText(), FunReader::TextEnd::Broken);

    // A sound text says its messages, once the whole of it is known to be sound.
    PieceSource sound("$a$\n1\n$b$\n", 3);
    FunReader ok(sound, doc);
    EXPECT_FALSE(ok.TagInt("$c$", "CTest", v));
    ASSERT_EQ(doc.messages.size(), 1u);
    EXPECT_EQ(doc.messages[0], "expected $c$ in CTest");
    // The rest of the text was kept for the reading that goes on.
    EXPECT_EQ(ok.ReadInt(), 1);
    EXPECT_EQ(ok.ReadString(), "$b$");
}

// The readers each tag and value pair, each counted line or each block of lines the quick way,
// where it is held as the writer writes it; every reading must be the one of line after line, wherever the
// pieces of the text end. `read` reads one way from the reader and says what it read.
template <class Read>
void ExpectLineByLine(const std::string& text, const Read& read) {
    for (const auto& [size, inPlace] : std::vector<std::pair<size_t, bool>>{
             {1, false}, {3, false}, {8, false}, {13, false}, {4096, false}, {0, false}, {1, true}, {13, true}}) {
        test::RecordingDoc quickDoc, plainDoc;
        PieceSource quickSource(text, size, false, inPlace), plainSource(text, size);
        std::unique_ptr<FunReader> quick =
            size ? std::make_unique<FunReader>(quickSource, quickDoc) : std::make_unique<FunReader>(text, quickDoc);
        std::unique_ptr<FunReader> plain =
            size ? std::make_unique<FunReader>(plainSource, plainDoc) : std::make_unique<FunReader>(text, plainDoc);
        ASSERT_TRUE(quick->Expect("$a$", "T") && plain->Expect("$a$", "T")) << text;
        EXPECT_EQ(read(*quick, true), read(*plain, false)) << text << " in pieces of " << size;
        EXPECT_EQ(quick->LineNumber(), plain->LineNumber()) << text << " in pieces of " << size;
        EXPECT_EQ(quick->Line(), plain->Line()) << text << " in pieces of " << size;
        EXPECT_EQ(AllLines(*quick), AllLines(*plain)) << text << " in pieces of " << size;
        EXPECT_EQ(quickDoc.messages, plainDoc.messages) << text << " in pieces of " << size;
    }
}

TEST(QuickReads, ATagAndItsValueReadAsTheirLinesDo) {
    // Its messages name neither the tag nor its synonym: a read that lost the name shown would differ.
    const FunTag tag{"$x$", "$xpoint$", "$x point$"};
    const std::string tags[] = {"$x$", "$xpoint$", "$y$", "$x$ ", "", "x", "$x", "$xp$", "$x$\r\r", "$x$\r1"};
    const std::string values[] = {"0",
                                  "-1",
                                  "312",
                                  "-4.37114e-07",
                                  "",
                                  "abc",
                                  "-0",
                                  "2",
                                  "-5",
                                  "999",
                                  "-999",
                                  "1000",
                                  "4e2",
                                  "1\r2",
                                  "nan",
                                  "1e40",
                                  "7\r\r",
                                  "123456789012345678901234567890",
                                  std::string(300, '9')};
    for (const std::string& t : tags) {
        for (const std::string& v : values) {
            for (const char* end : {"\n", "\r\n"}) {
                // The pair in the middle of a text, at its very end (with and without a line end),
                // and before a long line.
                for (const std::string& after :
                     {std::string("$z$\n"), std::string(), std::string(end), std::string(40, 'w') + "\n"}) {
                    const std::string pair = t + end + v + (after.empty() || after == end ? "" : end);
                    const std::string text = "$a$\n" + pair + (after == end ? end : after);
                    for (int kind = 0; kind < 10; ++kind) {
                        ExpectLineByLine(text, [&](FunReader& in, bool quick) {
                            int n = 5;
                            unsigned u = 5;
                            float f = 5;
                            bool flag = false;
                            std::string s;
                            bool ok = false;
                            switch (kind) {
                                case 0:
                                    ok = quick ? in.TagInt(tag, "T", n)
                                               : in.Expect(tag, "T") && ((n = in.ReadInt()), true);
                                    break;
                                case 1:
                                    ok = quick ? in.TagString(tag, "T", s)
                                               : in.Expect(tag, "T") && ((s = in.ReadString()), true);
                                    break;
                                case 2:
                                    ok = quick ? in.TagFlag(tag, "T", flag)
                                               : in.Expect(tag, "T") && in.ReadFlag(tag, "T", flag);
                                    break;
                                case 3:
                                    ok = quick ? in.TagIndex(tag, "T", 400, n)
                                               : in.Expect(tag, "T") && in.ReadIndex(tag, "T", 400, n);
                                    break;
                                case 4:
                                    ok = quick ? in.TagCount(tag, "T", n)
                                               : in.Expect(tag, "T") && in.ReadCount(tag, "T", n);
                                    break;
                                case 5:
                                    ok = quick ? in.TagUInt(tag, "T", u)
                                               : in.Expect(tag, "T") && ((u = in.ReadUInt()), true);
                                    break;
                                case 6:
                                    ok = quick ? in.TagIntIn(tag, "T", -5, 300, n)
                                               : in.Expect(tag, "T") && in.ReadIntIn(tag, "T", -5, 300, n);
                                    break;
                                case 7:
                                case 8: {
                                    // A float field within what a float holds, and within a
                                    // limit that some short numbers pass.
                                    const double limit = kind == 7 ? FLT_MAX : 100.0;
                                    if (quick) {
                                        ok = in.TagFloat(tag, "T", f, limit);
                                    } else {
                                        double v = 0;
                                        ok = in.Expect(tag, "T") && in.ReadFiniteReal(tag, "T", v);
                                        if (ok && !(std::fabs(v) <= limit && std::isfinite(static_cast<float>(v))))
                                            ok = in.BadValue(tag.Shown(), "T");
                                        if (ok) f = static_cast<float>(v);
                                    }
                                    break;
                                }
                                default: {
                                    int i = 5;
                                    ok = quick ? in.TagFlag(tag, "T", i)
                                               : in.Expect(tag, "T") && in.ReadFlag(tag, "T", flag);
                                    if (quick) flag = i == 1;
                                    break;
                                }
                            }
                            // The float's sign too: "-0" reads as the negative zero.
                            return std::to_string(ok) + " " + std::to_string(n) + " " + std::to_string(u) + " " +
                                   std::to_string(f) + (std::signbit(f) ? "-" : "+") + " " + std::to_string(flag) +
                                   " " + s;
                        });
                    }
                }
            }
        }
    }
}

TEST(QuickReads, ExactLinesAreTakenOnlyWhereTheTextHoldsThem) {
    // A record's lines as the writer writes them, and texts that differ from them.
    const std::string block = "$bsx$\r\n1\r\n$bsy$\r\n1\r\n$bco$\r\n0\r\n";
    std::string changed = block;
    changed[7] = '2';
    std::string bare = block;
    bare.erase(std::remove(bare.begin(), bare.end(), '\r'), bare.end());
    const std::string texts[] = {block,
                                 block + "$z$\n",
                                 block + std::string(40, 'w'),
                                 changed + "$z$\n",
                                 bare + "$z$\n",
                                 block.substr(0, block.size() - 1),
                                 block.substr(0, block.size() - 2),
                                 block.substr(0, 9),
                                 ""};
    for (const std::string& rest : texts) {
        const std::string text = "$a$\n" + rest;
        int taken = 0;
        ExpectLineByLine(text, [&](FunReader& in, bool quick) {
            // Taken, they are the lines of the block; else nothing was read, and the lines read
            // on as they are.
            if (quick && in.TakeExactLines(block, 6)) {
                ++taken;
                return std::string("$bsx$|1|$bsy$|1|$bco$|0|");
            }
            std::string lines;
            std::string_view line;
            for (int i = 0; i < 6 && in.NextLine(line); ++i) lines += std::string(line) + "|";
            return lines;
        });
        // Where the text held has them (at least the whole text, and pieces larger than it).
        EXPECT_EQ(taken > 0, rest.starts_with(block)) << text;
    }
}

TEST(QuickReads, CountsSeeTheLinesThatAreLeft) {
    std::mt19937 random(76);
    for (int round = 0; round < 60; ++round) {
        // Lines of 0 to 20 bytes, ended by LF or CR LF; the last one maybe without a line end.
        std::string text = "$a$\n";
        const int lines = static_cast<int>(random() % 40);
        for (int i = 0; i < lines; ++i) {
            const bool ended = i + 1 < lines || random() % 2;
            // A last line without a line end holds at least a byte: else it is no line.
            text += std::string(random() % 21 + (ended ? 0 : 1), static_cast<char>('a' + i % 26));
            if (ended) text += random() % 2 ? "\n" : "\r\n";
        }
        ExpectLineByLine(text, [&](FunReader& in, bool quick) {
            // Every line read, every count asked before it: from 0 to past the lines left.
            std::string seen;
            for (int read = 0; read <= lines; ++read) {
                const int left = lines - read;
                for (int n : {0, 1, 2, 7, 8, 9, 16, 17, left - 1, left, left + 1}) {
                    if (n < 0) continue;
                    const bool has = in.HasLinesLeft(static_cast<size_t>(n));
                    if (quick) {
                        EXPECT_EQ(has, n <= left) << text << " " << read << " " << n;
                    }
                    seen += has ? '1' : '0';
                }
                std::string_view line;
                in.NextLine(line);
            }
            return seen;
        });
    }
}

TEST(QuickReads, ATextBlockReadsAsItsLinesJoined) {
    // The quick block joins its lines with CR LF; line by line, joined with LF and the joins made
    // CR LF after, must give the same text.
    const std::string blocks[] = {
        "a\r\nb\r\n$e$\r\n",
        "\r\n\r\n$e$\r\nafter\r\n",
        "one\r\ntwo\nthree\r\n$e$\n",
        "in\rside\r\nx\r\r\ny\r\n$e$\r\n",
        "$e$ \r\n$e$  \r\n$e$x\r\n $e$\r\n$e$\r\n",
        "no end tag\r\nat all\r\n",
        "no end tag\r\nnor line end",
        "cut\r",
        std::string(100, 'l') + "\r\n" + std::string(7, 's') + "\r\n" + std::string(300, 'm') + "\r\n$e$\r\n",
        "$e$\r\n",
    };
    for (const std::string& block : blocks) {
        ExpectLineByLine("$a$\r\n" + block, [](FunReader& in, bool quick) {
            if (quick) return in.ReadTextBlock("$e$");
            std::string text = in.ReadTextBlock("$e$", "\n"), joined;
            for (char c : text) joined += c == '\n' ? std::string("\r\n") : std::string(1, c);
            return joined;
        });
    }
}

class StreamedDocument : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("glim-stream-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string WriteGzip(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << test::Gzip(text);
        return path;
    }

    // A document text whose settings come before and after a long run of lines.
    static std::string Document(const std::string& title, const std::string& description) {
        std::string text =
            "$v$\r\n94\r\n$mw$\r\n550\r\n$mh$\r\n400\r\n$fr$\r\n12\r\n$bgc$\r\n16777215\r\n$jpeg$\r\n\r\n$xi$\r\n0\r\n"
            "$yi$\r\n0\r\n$q$\r\n85\r\n$sq$\r\n85\r\n$sb$\r\n4\r\n$dt$\r\n6\r\n";
        text += "$mdt$\r\n" + title + "\r\n";
        for (int i = 0; i < 60000; ++i) text += "$loop$\r\n1\r\n";
        text += "$mdd$\r\n" + description + "\r\n$end$\r\n";
        return text;
    }

    std::filesystem::path dir;
};

TEST_F(StreamedDocument, ATextThatIsNotUtf8IsReadAgainAsWindows1252) {
    const std::string doc1252 = Document("Cr\xC3\xA8me", "Caf\xE9");
    ASSERT_GT(doc1252.size(), size_t(512) << 10);  // far beyond one piece of the file
    test::RecordingDoc doc;
    test::PlainReader reader(doc, WriteGzip("old.fun", doc1252));
    ASSERT_TRUE(reader.ReadDocument());
    EXPECT_TRUE(doc.messages.empty());
    // Read as a whole text, in Windows-1252: the first bytes too.
    EXPECT_EQ(doc.m_Settings.m_strMetaTitle, "Cr\xC3\x83\xC2\xA8me");
    EXPECT_EQ(doc.m_Settings.m_strMetaDescription, "Caf\xC3\xA9");

    std::string whole;
    ASSERT_EQ(LoadDocumentText((dir / "old.fun").string(), whole), DocLoadError::None);
    EXPECT_NE(whole.find("\r\nCr\xC3\x83\xC2\xA8me\r\n"), std::string::npos);

    test::RecordingDoc utf8;
    test::PlainReader good(utf8, WriteGzip("new.fun", Document("Cr\xC3\xA8me", "Caf\xC3\xA9")));
    ASSERT_TRUE(good.ReadDocument());
    EXPECT_EQ(utf8.m_Settings.m_strMetaTitle, "Cr\xC3\xA8me");
    EXPECT_EQ(utf8.m_Settings.m_strMetaDescription, "Caf\xC3\xA9");
}

TEST_F(StreamedDocument, LinesAcrossTheUnpackedPiecesReadAsTheWholeTextsLines) {
    // Lines of every length up to a few hundred bytes, and lines longer than a piece of the file,
    // so that line ends fall everywhere in and across the pieces the file unpacks to.
    std::mt19937 random(7);
    std::string text = "$v$\r\n94\r\n";
    for (int i = 0; text.size() < (size_t(3) << 20); ++i) {
        const size_t length = i % 997 == 500 ? 300000 + random() % 1000 : random() % 400;
        for (size_t k = 0; k < length; ++k) text += static_cast<char>('a' + (k + i) % 26);
        text += i % 3 == 0 ? "\n" : "\r\n";
    }
    text += "last line without a line end";
    const std::string path = WriteGzip("lines.fun", text);
    ASSERT_LT(std::filesystem::file_size(path), 128u << 10);  // unpacked as it is read

    DocumentFileSource source;
    ASSERT_EQ(source.Open(path), DocLoadError::None);
    test::RecordingDoc doc;
    FunReader streamed(source, doc);
    FunReader whole(text, doc);
    size_t lines = 0;
    for (;;) {
        std::string_view a, b;
        const bool more = whole.NextLine(b);
        ASSERT_EQ(streamed.NextLine(a), more) << "after line " << lines;
        if (!more) break;
        ASSERT_EQ(a, b) << "line " << lines;
        ++lines;
    }
    EXPECT_GT(lines, 5000u);
    EXPECT_EQ(streamed.FinishText(), FunReader::TextEnd::Whole);
    EXPECT_TRUE(doc.messages.empty());
}

TEST_F(StreamedDocument, ADamagedFileGivesTheLoadMessageAloneWhereverTheDamageLies) {
    const std::string path = WriteGzip("doc.fun", Document("A", "B"));
    std::string bytes;
    {
        std::ifstream f(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const std::string cut = (dir / "cut.fun").string();
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 12);
    test::RecordingDoc doc;
    test::PlainReader reader(doc, cut);
    EXPECT_FALSE(reader.ReadDocument());
    ASSERT_EQ(doc.messages.size(), 1u);
    EXPECT_EQ(doc.messages[0], "Unable to expand data using gzread\n\nThe compressed data of the file " + cut +
                                   " is damaged or cut short.");
}

}  // namespace
}  // namespace glim
