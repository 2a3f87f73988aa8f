// `tobrane --picture` builds only the views it draws: its file holds the very
// bytes the whole program's picture of the same two views holds.
#include "app/Program.h"
#include "pictures/PictureFiles.h"
#include "pictures/PictureSheet.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestPlatform.h"
#include "ui/FileWrite.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PictureSet {
    std::string name;
    std::optional<Dimensions> params; // none: the start-up values
};

// The last set sits on the limits: the cone's radius at height 100 is 150 * (300 - 100) / 300 =
// 100, just the cylinder's radius, and that radius equals the axis height, so the cylinder also
// touches the base.
const PictureSet pictureSets[] = {
    {"start-up values", std::nullopt},
    {"a cylinder that sticks out", Dimensions{130, 260, 115, 70}},
    {"largest parameters", Dimensions{150, 300, 100, 100}},
};

// The order is cone radius, cone height, cylinder height, cylinder radius, as --params expects;
// whole numbers come out without decimals, such as 130,260,115,70.
std::string paramsText(const Dimensions &d) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(d.coneRadius)
        .arg(d.coneHeight)
        .arg(d.cylHeight)
        .arg(d.cylRadius)
        .toStdString();
}

class PictureCommandBytes : public testing::TestWithParam<PictureSet> {};

TEST_P(PictureCommandBytes, SameAsTheWholeProgramsPicture) {
    const PictureSet &set = GetParam();
    TestPlatform test;
    Program program(test.platform);
    program.setUp();
    if (set.params) {
        // The parameters go in before the sheet is made, so both views show this set.
        ASSERT_TRUE(program.config.setParameters(*set.params));
    }
    Pictures &pictures = program.pictures;
    const std::unique_ptr<PictureSheet> sheet =
        pictures.sheet({pictures.menuOf(program.draw.planSideDrawing()),
                        pictures.menuOf(program.draw2.frontDrawing())});
    QTemporaryDir dir;
    for (const char *suffix : {"png", "svg"}) {
        SCOPED_TRACE(suffix);
        const QString inProgram = dir.filePath(QStringLiteral("program.") + suffix);
        // savePicture returns something that tests true when it fails, hence the negated check.
        ASSERT_FALSE(savePicture(inProgram, *sheet, 2 * qApp->devicePixelRatio()));
        const std::string command = dir.filePath(QStringLiteral("command.") + suffix).toStdString();
        std::vector<std::string> args{"--picture", command};
        // Without a set the option is left out, so the command has to come up with the start-up
        // values itself.
        if (set.params)
            args.insert(args.end(), {"--params", paramsText(*set.params)});
        const program_run::Outcome outcome =
            program_run::run(TOBRANE_EXECUTABLE, args, dir.path().toStdString());
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const std::string expected = program_run::contents(inProgram.toStdString());
        // Two missing or empty files would compare as equal, so the reference must hold something.
        ASSERT_FALSE(expected.empty());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole binary files.
        EXPECT_TRUE(program_run::contents(command) == expected);
    }
    std::filesystem::remove_all(program_run::settingsFolder(dir.path().toStdString()));
}

INSTANTIATE_TEST_SUITE_P(PictureCommand, PictureCommandBytes, testing::ValuesIn(pictureSets),
                         caseName<testing::TestParamInfo<PictureSet>>);

} // namespace
