// The text-table reader shared by the game, the voice tool and the galleries.
#include <gtest/gtest.h>

#include "engine/core/TextTable.h"

using engine::parseTextTable;

TEST(TextTable, CommentsBlankLinesBomAndWindowsLineEnds) {
    auto t = parseTextTable("\xEF\xBB\xBF# başlık\r\nA\tbir\r\n\r\n  \n#B\tyok\nC\tüç\tdört\r\nD\t");
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].key, "A");
    EXPECT_EQ(t.rows[0].text, "bir");   // no carriage return left
    EXPECT_EQ(t.rows[0].line, 2);
    EXPECT_EQ(t.rows[1].key, "C");
    EXPECT_EQ(t.rows[1].text, "üç\tdört");   // only the first tab splits
    EXPECT_EQ(t.rows[2].key, "D");
    EXPECT_EQ(t.rows[2].text, "");
    // "  " has no tab: reported with its line number, not taken.
    ASSERT_EQ(t.problems.size(), 1u);
    EXPECT_EQ(t.problems[0].rfind("4:", 0), 0u) << t.problems[0];
}

TEST(TextTable, FirstLineOfAKeyWinsAndTheSecondIsReported) {
    auto t = parseTextTable("K\tilk\nK\tikinci\n\tanahtarsız\n");
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].text, "ilk");
    ASSERT_EQ(t.problems.size(), 2u);
    EXPECT_NE(t.problems[0].find("twice"), std::string::npos);
    EXPECT_NE(t.problems[1].find("empty key"), std::string::npos);
}

TEST(TextTable, ABomOnlyCountsAtTheStart) {
    auto t = parseTextTable("A\tx\n\xEF\xBB\xBF" "B\ty\n");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].key, "\xEF\xBB\xBF" "B");
}
