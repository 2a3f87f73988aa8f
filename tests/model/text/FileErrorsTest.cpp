// The messages of the file failures.
#include "model/text/FileErrors.h"

#include <gtest/gtest.h>

namespace {

// Casts each number to FileFailure and compares the whole message; 56 stands for the codes without
// a text of their own, whose general message still ends with the number.
TEST(FileErrors, EachCodeItsTextAndOthersTheGeneralOne) {
    const std::pair<int, const char *> cases[] = {
        {52, "ﾌｧｲﾙ名または番号が不正です。(ｺｰﾄﾞ 52)"},
        {61, "ﾃﾞｨｽｸの空き容量が不足しています。(ｺｰﾄﾞ 61)"},
        {68, "ﾃﾞﾊﾞｲｽが準備されていません。(ｺｰﾄﾞ 68)"},
        {69, "読み取る側が途中で閉じました。(ｺｰﾄﾞ 69)"},
        {76, "ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)"},
        {77, "ﾊﾟｽはﾌｫﾙﾀﾞです。ﾌｧｲﾙ名を指定してください。(ｺｰﾄﾞ 77)"},
        {56, "ｴﾗｰが発生しました。(ｺｰﾄﾞ 56)"},
    };
    for (const auto &[code, text] : cases)
        EXPECT_EQ(fileErrorMessage(static_cast<FileFailure>(code)), text) << code;
}

} // namespace
