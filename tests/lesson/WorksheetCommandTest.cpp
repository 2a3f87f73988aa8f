// `tobrane --worksheet`: the real program run with no display; the two PDFs
// read back with pdftotext.
#include "model/construction/Construction.h"
#include "model/lesson/Worksheet.h"
#include "model/lesson/WorksheetConstruction.h"
#include "model/text/NumberText.h"
#include "tests/support/ProgramRun.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <regex>

namespace fs = std::filesystem;
using namespace program_run;

namespace {

// The tests start the built program as a process of its own, so its path comes in as a macro that
// the build must define as a string; without it this file does not compile.
const std::string program = TOBRANE_EXECUTABLE;

// A folder for one test, named after the process id, so test processes running side by side do not
// meet. Two alive at once in one process would share that name, and the second would delete the
// first one's files, so each test makes just one and keeps it to its end.
struct Scratch {
    Scratch() {
        dir = fs::temp_directory_path() / ("worksheet-" + std::to_string(::getpid()));
        // A folder of the same name may be left from a run that was killed; its files would upset
        // the tests that compare the folder's whole contents. Removing a folder that is not there
        // is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
    std::string path(const std::string &name) const { return (dir / name).string(); }
    fs::path dir;
};

// The text pdftotext reads from the PDF at `path`, pages apart by form feeds.
std::string pdfText(const std::string &path) {
    // The last "-" sends the text to standard output, where the pipe reads it. The quotes let the
    // path hold blanks, but not a single quote.
    const std::string command = "pdftotext -enc UTF-8 '" + path + "' -";
    std::string text;
    // With no pipe, or nothing printed, the text stays empty. A check that something is absent
    // passes on an empty text, so callers also need one that something is there.
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // The buffer has no closing null and the last block is mostly shorter than 4096, so
        // exactly n bytes are appended; 0 ends the loop.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// The first bytes of the file at `path`, enough to tell an old file from a PDF.
std::string opening(const fs::path &path) {
    // "old sheets" has 10 characters, so it comes back whole and can be compared for equality.
    return contents(path).substr(0, 16);
}

bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

// What a PDF font that loses text would show: digits dropped, or kanji
// written as their radicals (面 as ⾯, U+2F9F); empty when the text is whole.
std::string fontFault(const std::string &text, const Variant &first) {
    if (!contains(text, parameterLine(first.params)))
        return "the parameters \"" + parameterLine(first.params) + "\" do not read back";
    for (std::size_t at = text.find("\xE2\xBC"); at != std::string::npos;
         at = text.find("\xE2\xBC", at + 1))
        return "kanji read back as radicals (U+2F00..)";
    return {};
}

TEST(WorksheetCommand, WritesStudentsAndKeyThatReadBackAndRepeatWithTheSeed) {
    const Scratch s;
    const int n = 4;
    const std::vector<std::string> args = {
        "--worksheet",     s.path("s.pdf"), "--answers", s.path("k.pdf"), "--variants",
        std::to_string(n), "--seed",        "k7q2",      "--lang",        "ja"};
    // The seed goes in as "k7q2" and is printed in capitals, the form that the codes on the paper
    // carry.
    const Outcome first = run(program, args, s.dir);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "K7Q2\n");
    const std::string students = pdfText(s.path("s.pdf"));
    const std::string key = pdfText(s.path("k.pdf"));
    // The second run writes over the same two files, so the first texts had to be read before it.
    // Text is compared, not bytes: a difference in the PDFs that does not show as text is no
    // failure.
    ASSERT_EQ(run(program, args, s.dir).status, 0);
    EXPECT_EQ(pdfText(s.path("s.pdf")), students);
    EXPECT_EQ(pdfText(s.path("k.pdf")), key);
    // One page a variant in both.
    EXPECT_EQ(std::count(key.begin(), key.end(), '\f'), n);
    // pdftotext ends each page with a form feed, so four variants give four. This also proves the
    // text is not empty, without which the checks below for absent answers would pass on nothing.
    EXPECT_EQ(std::count(students.begin(), students.end(), '\f'), n);

    // The expected values are worked out here from the same seed, not read from the PDFs. The seed
    // is dereferenced unchecked, so its code must be a valid one.
    const std::vector<Variant> variants = worksheetVariants(*seedOfCode("K7Q2"), n);
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.code);
        // The students' sheet holds no answer.
        EXPECT_FALSE(contains(students, volumeLine(v)));
        for (const SheetQuestion &q : v.questions)
            EXPECT_FALSE(contains(students, q.solution));
    }
    EXPECT_EQ(fontFault(students + key, variants[0]), "");
    EXPECT_TRUE(contains(students, "問題用紙"));
    EXPECT_TRUE(contains(key, "解答"));
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.code);
        for (const std::string *text : {&students, &key}) {
            EXPECT_TRUE(contains(*text, v.code));
            EXPECT_TRUE(contains(*text, parameterLine(v.params)));
        }
        EXPECT_TRUE(contains(key, volumeLine(v)));
        EXPECT_TRUE(contains(key, areaLine(v)));
        for (const SheetQuestion &q : v.questions) {
            EXPECT_TRUE(contains(key, q.solution));
            // Of the four options just the last, index 3, is looked for.
            EXPECT_TRUE(contains(students, q.captions[3]));
        }
    }
}

TEST(WorksheetCommand, BadInputExitsWithOneLineAndWritesNoFile) {
    const Scratch s;
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"no key",
         {"--worksheet", s.path("s.pdf")},
         "tobrane: --worksheet と --answers は一緒に使います。\n"},
        {"the same file twice",
         {"--worksheet", s.path("s.pdf"), "--answers", s.path("s.pdf")},
         "tobrane: --worksheet と --answers には別のファイルを指定します。\n"},
        {"not a pdf",
         {"--worksheet", s.path("s.png"), "--answers", s.path("k.pdf")},
         "tobrane: --worksheet のファイル名は .pdf で終わります: " + s.path("s.png") + "\n"},
        {"too many variants",
         {"--worksheet", s.path("s.pdf"), "--answers", s.path("k.pdf"), "--variants", "61"},
         "tobrane: --variants は 1 から 60 までの整数です: 61\n"},
        {"a bad seed",
         {"--worksheet", s.path("s.pdf"), "--answers", s.path("k.pdf"), "--seed", "K1Q2"},
         "tobrane: --seed は問題用紙の 4 文字のコードです (K7Q2 など): K1Q2\n"},
        {"a seed without a worksheet",
         {"--seed", "K7Q2"},
         "tobrane: --variants と --seed は --worksheet と一緒に使います。\n"},
        {"contents it does not know",
         {"--worksheet", s.path("s.pdf"), "--answers", s.path("k.pdf"), "--contents",
          "questions,values"},
         "tobrane: --contents は questions、quantities、net、construction をコンマで区切って並べ"
         "ます: questions,values\n"},
        {"a key into a missing folder",
         {"--worksheet", s.path("s.pdf"), "--answers", s.path("none/k.pdf")},
         "tobrane: " + s.path("none/k.pdf") + ": ﾊﾟｽが見つかりません。(ｺｰﾄﾞ 76)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = run(program, c.args, s.dir);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, c.err);
        // All cases share one folder, so a file left by one fails those after it too. In the last
        // case the path of the sheets is good and only the key's is not: the folder must still be
        // empty, so the sheets are not written alone.
        EXPECT_TRUE(entries(s.dir).empty());
    }
}

// The sheets and the key named so that they are one file: refused before
// anything is written, the file there before kept.
TEST(WorksheetCommand, OneFileUnderTwoNamesIsRefused) {
    const Scratch s;
    // "sub/../w.pdf" resolves only if sub exists.
    fs::create_directories(s.dir / "sub");
    const std::string sheets = s.path("w.pdf");
    const struct {
        const char *name;
        bool sheetsThere; // w.pdf there before
        std::string answers;
    } cases[] = {
        {"the same path with ./", true, s.path("./w.pdf")},
        {"the same path through ../", true, s.path("sub/../w.pdf")},
        {"a link to the sheets", true, s.path("link.pdf")},
        {"a link to sheets not yet written", false, s.path("link.pdf")},
    };
    // The target is relative, so it is looked up beside the link. The link may be made before
    // w.pdf is there, and it stays when w.pdf is removed, which the last case needs.
    fs::create_symlink("w.pdf", s.dir / "link.pdf");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(sheets);
        // The unnamed stream closes at the end of the statement, so the text is in the file before
        // the program starts.
        if (c.sheetsThere)
            std::ofstream(sheets) << "old sheets";
        const Outcome o = run(program, {"--worksheet", sheets, "--answers", c.answers}, s.dir);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, "tobrane: --worksheet と --answers には別のファイルを指定します: " +
                             sheets + " と " + c.answers + " は同じファイルです。\n");
        if (c.sheetsThere) {
            EXPECT_EQ(opening(sheets), "old sheets");
        }
        // Where w.pdf was not there before, it must not appear now: the program may not have
        // created it through the link.
        std::set<std::string> left{"link.pdf", "sub"};
        if (c.sheetsThere)
            left.insert("w.pdf");
        EXPECT_EQ(entries(s.dir), left);
    }
}

// A pair that cannot be written whole leaves the pair that was there: a key
// into a folder that is not there, a key that goes over a file size limit the
// sheets stay under (with the finished constructions it is the larger), and a
// run killed while it writes: at the second flush to disk, the key's, made
// before either file is replaced.
TEST(WorksheetCommand, AFailureOrAKillLeavesTheOldPair) {
    const Scratch s;
    const std::vector<std::string> sheetsAndKey = {
        "--worksheet", s.path("s.pdf"), "--answers", s.path("k.pdf"), "--variants",
        "2",           "--seed",        "K7Q2",      "--contents",    "construction"};
    const struct {
        const char *name;
        // Empty where the program is run directly. Otherwise its words come first and the program
        // with its arguments follows them.
        std::vector<std::string> launcher; // what runs the program
        std::vector<std::string> args;
        int status; // -1: killed
    } cases[] = {
        {"a key into a missing folder",
         {},
         {"--worksheet", s.path("s.pdf"), "--answers", s.path("none/k.pdf")},
         2},
        {"a key over the file size limit",
         {"/usr/bin/prlimit", "--fsize=20000", "--"},
         sheetsAndKey,
         2},
        {"killed while the key is written",
         {"/usr/bin/strace", "-f", "-o", "/dev/null", "-e", "trace=fdatasync", "-e",
          "inject=fdatasync:signal=SIGKILL:when=2"},
         sheetsAndKey,
         -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written anew for each case, so no case depends on what the one before
        // left.
        std::ofstream(s.dir / "s.pdf") << "old sheets";
        std::ofstream(s.dir / "k.pdf") << "old key";
        std::vector<std::string> command = c.launcher;
        command.push_back(program);
        command.insert(command.end(), c.args.begin(), c.args.end());
        // The first word is the executable, the rest its arguments: for the size limit prlimit is
        // run with "--fsize=20000", "--", the program's path and then the program's own arguments.
        const Outcome o =
            run(command[0], std::vector<std::string>(command.begin() + 1, command.end()), s.dir);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(opening(s.dir / "s.pdf"), "old sheets");
        EXPECT_EQ(opening(s.dir / "k.pdf"), "old key");
        // No third file may be left either, even after SIGKILL, when the program has no chance to
        // clean up.
        EXPECT_EQ(entries(s.dir), (std::set<std::string>{"k.pdf", "s.pdf"}));
    }
    // Without the limit the same run writes both.
    ASSERT_EQ(run(program, sheetsAndKey, s.dir).status, 0);
    // The two sizes show that the limit of 20000 bytes falls between the files, so the limited run
    // above fails on the key and not already on the sheets. If the PDFs grow or shrink past it,
    // the limit and both numbers here must change together.
    EXPECT_LT(contents(s.dir / "s.pdf").size(), 20000u);
    EXPECT_GT(contents(s.dir / "k.pdf").size(), 20000u);
}

// The pages of pdftotext's text, each ended by a form feed.
std::vector<std::string> pagesOf(const std::string &text) {
    // "a\fb\f" gives "a" and "b". Text after the last form feed is dropped, and an empty text
    // gives no pages.
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos;
         start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

// Points written with their coordinates, "3′ (-41.2, 132.5, 20.3)".
std::ptrdiff_t coordinatesIn(const std::string &text) {
    // Each number needs exactly one decimal: "(-41.2, 132.5, 20.3)" counts, "(41, 132, 20)" does
    // not.
    static const std::regex point(R"(\((-?\d+\.\d), (-?\d+\.\d), (-?\d+\.\d)\))");
    return std::distance(std::sregex_iterator(text.begin(), text.end(), point),
                         std::sregex_iterator());
}

TEST(WorksheetCommand, TheKeyGivesThePointsOfEveryVariantsConstructionTheSheetsNone) {
    const Scratch s;
    const int n = 3;
    const struct {
        const char *language;
        const char *contents;
        int studentPages; // a variant's
        const char *instruction;
    } cases[] = {
        {"ja", "questions,quantities,construction", 2, "交線を結びなさい。"},
        {"en", "construction", 1, "and join the curve."},
    };
    // Only the codes and parameters are used below, so one list serves both languages.
    const std::vector<Variant> variants = worksheetVariants(*seedOfCode("P3X9"), n);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const Outcome o = run(program,
                              {"--worksheet", s.path("s.pdf"), "--answers", s.path("k.pdf"),
                               "--variants", std::to_string(n), "--seed", "P3X9", "--contents",
                               c.contents, "--lang", c.language},
                              s.dir);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::string students = pdfText(s.path("s.pdf"));
        const std::string key = pdfText(s.path("k.pdf"));
        const std::vector<std::string> keyPages = pagesOf(key);
        EXPECT_EQ(pagesOf(students).size(), static_cast<std::size_t>(n * c.studentPages));
        // The key has two pages a variant with either contents, six here. This must stop the test
        // on failure, as the pages are indexed below.
        ASSERT_EQ(keyPages.size(), static_cast<std::size_t>(2 * n));
        EXPECT_TRUE(contains(students, c.instruction));
        EXPECT_EQ(coordinatesIn(students), 0);
        for (std::size_t i = 0; i < variants.size(); ++i) {
            SCOPED_TRACE(variants[i].code);
            // Each variant's points under its answers, and no other.
            const std::string &page = keyPages[2 * i];
            // The answers are on the first of a variant's two pages: pages 0, 2 and 4 for the
            // three variants.
            EXPECT_TRUE(contains(page, variants[i].code));
            // The run names no paper size, so the points are expected as for A4.
            const std::vector<ConstructedPoint> points =
                worksheetConstruction(variants[i].params, PaperSize::A4).construction.points;
            for (const ConstructedPoint &p : points)
                EXPECT_TRUE(contains(page, pointWithCoordinates(variants[i].params, p)))
                    << pointWithCoordinates(variants[i].params, p);
            // The checks above show that each point is there; the equal count shows that the page
            // has no others.
            EXPECT_EQ(coordinatesIn(page), static_cast<std::ptrdiff_t>(points.size()));
        }
    }
}

TEST(WorksheetCommand, AVariantCodeGivesItsParameters) {
    const Scratch s;
    const Outcome o =
        run(program, {"--params-from-code", "K7Q2-05", "--net", s.path("n.svg")}, s.dir);
    ASSERT_EQ(o.status, 0) << o.err;
    // Variants are numbered from 1, so "-05" is index 4 of the first five.
    const Dimensions d = worksheetVariants(*seedOfCode("K7Q2"), 5)[4].params;
    EXPECT_EQ(o.out, "K7Q2-05: " + parameterLine(d) + "\n");
    EXPECT_TRUE(contains(contents(s.dir / "n.svg"), "<svg"));
    // 61 is one past the 60 variants a seed can be asked for.
    EXPECT_EQ(run(program, {"--params-from-code", "K7Q2-61"}, s.dir).err,
              "tobrane: --params-from-code は問題用紙の番号です (K7Q2-05 など): K7Q2-61\n");
}

} // namespace
