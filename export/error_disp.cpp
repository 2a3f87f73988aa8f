/*
 * Turns file errors into numeric codes and codes into a message box. fileErrorCode reduces an
 * errno value, or Qt's own error when errno is 0, to a code; errorMessage finds the text for a
 * code, and error_disp shows it.
 */
#include "export/error_disp.h"

#include "model/NumberText.h"

#include <cerrno>

namespace {

struct CodeText {
    int code;
    const char *text;
};

// Each text stops inside an open bracket; errorMessage appends the number and the closing ")".
constexpr CodeText codeTexts[] = {
    {52, "ﾌｧｲﾙ名または番号が不正です。(ｺｰﾄﾞ "},
    {53, "ﾌｧｲﾙが見つかりません。(ｺｰﾄﾞ "},
    {54, "ﾌｧｲﾙﾓｰﾄﾞが不正です。(ｺｰﾄﾞ "},
    {55, "ﾌｧｲﾙは既に開かれています。(ｺｰﾄﾞ "},
    {57, "ﾃﾞﾊﾞｲｽI/Oｴﾗｰです。(ｺｰﾄﾞ "},
    {58, "既に同名のﾌｧｲﾙが存在しています。(ｺｰﾄﾞ "},
    {61, "ﾃﾞｨｽｸの空き容量が不足しています。(ｺｰﾄﾞ "},
    {62, "ﾌｧｲﾙにこれ以上ﾃﾞｰﾀがありません。(ｺｰﾄﾞ "},
    {67, "ﾌｧｲﾙが多すぎます。(ｺｰﾄﾞ "},
    {68, "ﾃﾞﾊﾞｲｽが準備されていません。(ｺｰﾄﾞ "},
    {70, "書き込みができません。(ｺｰﾄﾞ "},
    {71, "ﾃﾞｨｽｸが準備されていません。(ｺｰﾄﾞ "},
    {74, "ﾃﾞｨｽｸは変更できません。(ｺｰﾄﾞ "},
    {75, "ﾊﾟｽが無効です。(ｺｰﾄﾞ "},
    {76, "ﾊﾟｽが見つかりません。(ｺｰﾄﾞ "},
};

constexpr const char *otherText = "ｴﾗｰが発生しました。(ｺｰﾄﾞ ";

} // namespace

QString errorMessage(int code) {
    // A code without a row, such as 60, keeps this general text but still shows its number.
    const char *text = otherText;
    for (const CodeText &row : codeTexts)
        if (row.code == code)
            text = row.text;
    return QString::fromUtf8(text) + QString::fromStdString(plainText(code)) + QStringLiteral(")");
}

void error_disp(Platform &platform, int code) {
    platform.boxes.show(QStringLiteral("error"), errorMessage(code), MessageIcon::Error);
}

int fileErrorCode(int errnoValue, QFileDevice::FileError qtError) {
    switch (errnoValue) {
    // No system reason is recorded, so the second switch decides from Qt's error.
    case 0:
        break;
    case ENOENT:
    case ENOTDIR:
        return 76;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return 70;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return 61;
    case EIO:
        return 57;
    case EMFILE:
    case ENFILE:
        return 67;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return 52;
    // A device or a pipe that takes no data now: a pipe nobody reads, or
    // whose reader has gone.
    case EPIPE:
    case ENXIO:
    case ENODEV:
    case EAGAIN:
        return 68;
    // An errno value not listed ends here, and `qtError` is not consulted.
    default:
        return 75;
    }
    switch (qtError) {
    case QFileDevice::ResourceError:
        return 61;
    case QFileDevice::PermissionsError:
        return 70;
    default:
        return 75;
    }
}
