// The rules of the .tobrane file that need no parser.
#include "model/lesson/LessonFile.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(LessonFile, TextIsUtf8WithoutControlCharacters) {
    // Carriage return, line feed and tab are the control characters that pass.
    EXPECT_TRUE(isLessonText("{\"title\": \"円錐\"}\r\n\t"));
    // The length 3 keeps the zero byte in the string. Built from the literal alone it would end at
    // "{" and hold nothing to refuse.
    EXPECT_FALSE(isLessonText(std::string("{\0}", 3)));
    EXPECT_FALSE(isLessonText("\x1b[0m"));
    EXPECT_FALSE(isLessonText("\xe5\x86"));     // a cut sequence
    EXPECT_FALSE(isLessonText("\xc0\xaf"));     // an overlong slash
    EXPECT_FALSE(isLessonText("\xed\xa0\x80")); // a surrogate
}

TEST(LessonFile, LineAndColumnCountCharacters) {
    // The x stands after two spaces, a quote, two characters, a quote, a colon and a space, so in
    // column 9. Counted in bytes it would be column 13, as each of the two characters takes three.
    const std::string text = "{\n  \"円錐\": x";
    EXPECT_EQ(lineAndColumn(text, 0), (std::array<int, 2>{1, 1}));
    EXPECT_EQ(lineAndColumn(text, text.size() - 1), (std::array<int, 2>{2, 9}));
}

TEST(LessonFile, RecentFilesKeepTheNewestEightOnce) {
    std::vector<std::string> files;
    // Ten names go in, f0 to f9, and the newest stands first, so f0 and f1 are the ones that drop
    // out.
    for (int i = 0; i < 10; ++i)
        files = withRecentFile(files, "f" + std::to_string(i));
    EXPECT_EQ(files.size(), recentFileCount);
    EXPECT_EQ(files.front(), "f9");
    // f5 is still in the list here, so adding it again has to move it to the front and push f9 to
    // second place, not enter it twice.
    files = withRecentFile(files, "f5");
    EXPECT_EQ(files[0], "f5");
    EXPECT_EQ(files[1], "f9");
    EXPECT_EQ(std::count(files.begin(), files.end(), "f5"), 1);
}

TEST(LessonFile, WrittenTextNamesFormatVersionAndValues) {
    const std::string text = lessonFileText({{130, 260, 115, 55.25}, "A \"b\"", ""});
    EXPECT_EQ(text, "{\n  \"format\": \"tobrane\",\n  \"version\": 1,\n"
                    "  \"parameters\": {\"R\": 130, \"H\": 260, \"h\": 115, \"r\": 55.25},\n"
                    "  \"title\": \"A \\\"b\\\"\"\n}\n");
}

} // namespace
