/*
 * Checks the byte-to-UTF-16 table of each Windows code page, the fallback to the Western table for
 * pages that have none, and the mapping from font character sets to code pages.
 */
#include <gtest/gtest.h>

#include "common/code_pages.h"

using namespace common;

TEST(CodePages, CharactersOfEachTable) {
    struct Case {
        int codePage;
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {1252, 0x41, u'A'},   {1252, 0x80, u'€'}, {1252, 0x81, 0x0081}, {1252, 0x9F, u'Ÿ'}, {1252, 0xC1, u'Á'},
        {1252, 0xFF, u'ÿ'},   {1251, 0x80, u'Ђ'}, {1251, 0x88, u'€'},   {1251, 0xA8, u'Ё'}, {1251, 0xC0, u'А'},
        {1251, 0xE0, u'а'},   {1251, 0xFF, u'я'}, {1253, 0xC1, u'Α'},   {1253, 0xE1, u'α'}, {1253, 0xA2, u'Ά'},
        {1253, 0xD2, 0xF8FA}, {437, 0x80, u'€'},  {0, 0xC1, u'Á'},  // pages without a table read as Western
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + std::to_string(c.byte));
        EXPECT_EQ(static_cast<int>(CodePageTableOf(c.codePage)[c.byte]), static_cast<int>(c.character));
    }
}

TEST(CodePages, KnownPagesAndCharacterSets) {
    // 437 is not known here even though its table lookup succeeds, because that lookup only falls
    // back to the 1252 table.
    for (const int page : {1251, 1252, 1253}) EXPECT_TRUE(IsKnownCodePage(page)) << page;
    for (const int page : {0, 437, 1250, 65001}) EXPECT_FALSE(IsKnownCodePage(page)) << page;
    struct Case {
        int charset;
        int codePage;
    };
    // Only charsets 0, 161 and 204 have a page; any other charset, a negative one included, gives
    // 0.
    for (const Case c : {Case{0, 1252}, {161, 1253}, {204, 1251}, {1, 0}, {2, 0}, {238, 0}, {-1, 0}}) {
        EXPECT_EQ(CodePageOfCharset(c.charset), c.codePage) << c.charset;
    }
}
