// The messages of the file failures.
#include "model/text/FileErrors.h"

#include "model/text/NumberText.h"

namespace {

// Pairs a failure code with its message; the text is also the key under which its translation is
// looked up.
struct CodeText {
    int code;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged, so its context
// must stay the same as the one passed to tr.text below.
constexpr CodeText codeTexts[] = {
    {52, QT_TRANSLATE_NOOP("FileErrors", "ﾌｧｲﾙ名または番号が不正です。(ｺｰﾄﾞ %1)")},
    {53, QT_TRANSLATE_NOOP("FileErrors", "ﾌｧｲﾙが見つかりません。(ｺｰﾄﾞ %1)")},
    {54, QT_TRANSLATE_NOOP("FileErrors", "ﾌｧｲﾙﾓｰﾄﾞが不正です。(ｺｰﾄﾞ %1)")},
    {55, QT_TRANSLATE_NOOP("FileErrors", "ﾌｧｲﾙは既に開かれています。(ｺｰﾄﾞ %1)")},
    {57, QT_TRANSLATE_NOOP("FileErrors", "ﾃﾞﾊﾞｲｽI/Oｴﾗｰです。(ｺｰﾄﾞ %1)")},
    {58, QT_TRANSLATE_NOOP("FileErrors", "既に同名のﾌｧｲﾙが存在しています。(ｺｰﾄﾞ %1)")},
    {61, QT_TRANSLATE_NOOP("FileErrors", "ﾃﾞｨｽｸの空き容量が不足しています。(ｺｰﾄﾞ %1)")},
    {62, QT_TRANSLATE_NOOP("FileErrors", "ﾌｧｲﾙにこれ以上ﾃﾞｰﾀがありません。(ｺｰﾄﾞ %1)")},
    {67, QT_TRANSLATE_NOOP("FileErrors", "ﾌｧｲﾙが多すぎます。(ｺｰﾄﾞ %1)")},
    {68, QT_TRANSLATE_NOOP("FileErrors", "ﾃﾞﾊﾞｲｽが準備されていません。(ｺｰﾄﾞ %1)")},
    {69, QT_TRANSLATE_NOOP("FileErrors", "読み取る側が途中で閉じました。(ｺｰﾄﾞ %1)")},
    {70, QT_TRANSLATE_NOOP("FileErrors", "書き込みができません。(ｺｰﾄﾞ %1)")},
    {71, QT_TRANSLATE_NOOP("FileErrors", "ﾃﾞｨｽｸが準備されていません。(ｺｰﾄﾞ %1)")},
    {74, QT_TRANSLATE_NOOP("FileErrors", "ﾃﾞｨｽｸは変更できません。(ｺｰﾄﾞ %1)")},
    {75, QT_TRANSLATE_NOOP("FileErrors", "ﾊﾟｽが無効です。(ｺｰﾄﾞ %1)")},
    {76, QT_TRANSLATE_NOOP("FileErrors", "ﾊﾟｽが見つかりません。(ｺｰﾄﾞ %1)")},
    {77, QT_TRANSLATE_NOOP("FileErrors", "ﾊﾟｽはﾌｫﾙﾀﾞです。ﾌｧｲﾙ名を指定してください。(ｺｰﾄﾞ %1)")},
};

// Used for a code without a row above, such as 7 (OutOfMemory).
constexpr const char *otherText = QT_TRANSLATE_NOOP("FileErrors", "ｴﾗｰが発生しました。(ｺｰﾄﾞ %1)");

} // namespace

std::string fileErrorMessage(FileFailure failure, const Translator &tr) {
    const int code = failureCode(failure);
    const char *text = otherText;
    // The search runs to the end, so if a code had two rows the last would win.
    for (const CodeText &row : codeTexts)
        if (row.code == code)
            text = row.text;
    // The text is translated with %1 still in it, since the key contains %1; only then is the
    // number filled in, 53 giving "(ｺｰﾄﾞ 53)".
    return withArgs(tr.text("FileErrors", text), {plainText(code)});
}
