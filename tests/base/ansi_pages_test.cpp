#include "base/text/ansi_pages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "base/text/codepage.h"

namespace glim::platform {
namespace {

// One byte through the C library's converter; empty when it leaves the byte undefined.
std::string IconvByte(const char* page, unsigned char b) {
    iconv_t cd = iconv_open("UTF-8", page);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "?";
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* pin = in;
    char* pout = out;
    size_t inLeft = 1, outLeft = sizeof out;
    size_t rc = iconv(cd, &pin, &inLeft, &pout, &outLeft);
    iconv_close(cd);
    return rc == static_cast<size_t>(-1) ? std::string() : std::string(out, sizeof out - outLeft);
}

// Every defined upper byte of the written tables agrees with the C library's tables; the
// undefined ones keep their value.
TEST(AnsiPagesTest, TablesAgreeWithTheLibraryConverter) {
    for (int page : {1250, 1251, 1252}) {
        const std::string name = "CP" + std::to_string(page);
        for (int b = 0x80; b <= 0xFF; ++b) {
            SCOPED_TRACE(name + " byte " + std::to_string(b));
            std::string expected = IconvByte(name.c_str(), static_cast<unsigned char>(b));
            if (expected.empty()) expected = CodePointToUtf8(static_cast<char32_t>(b));
            EXPECT_EQ(AnsiBytesToUtf8(std::string(1, static_cast<char>(b)), page), expected);
        }
    }
}

TEST(AnsiPagesTest, PagesAndCharacterSets) {
    struct Case {
        int page;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {1251, "\xcf\xf0\xe8 \xa8\xb9", "При Ё№"},
        {1250, "\x8a\x9e\xb9", "Šžą"},
        {1252, "\x80\xe9", "€é"},
        {0, "\x80\xe9", "€é"},    // no page: Western
        {1253, "\xe9", "é"},      // a page without a table: Western
        {932, "\x82\xa0", "あ"},  // double-byte pages through the general conversions
        {65001, "\xd0\x96", "Ж"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(AnsiBytesToUtf8(c.bytes, c.page), c.utf8);
    }
    EXPECT_EQ(CharSetCodePage(204), 1251);
    EXPECT_EQ(CharSetCodePage(238), 1250);
    EXPECT_EQ(CharSetCodePage(128), 932);
    EXPECT_EQ(CharSetCodePage(0), 0);
    EXPECT_EQ(CharSetCodePage(2), 0);
}

}  // namespace
}  // namespace glim::platform
