#include "lesson/WorksheetPdf.h"

#include "construction/ConstructionPainter.h"
#include "lesson/SheetColumn.h"
#include "model/net/Net.h"
#include "model/net/NetPages.h"
#include "model/text/NumberText.h"
#include "net/NetPainter.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>

namespace {

constexpr const char *context = "Worksheet";
// A4 upright; the construction's pages as paperConstruction lays them.
constexpr double a4Width = 210;
constexpr double a4Height = 297;
// The figure beside a question, and the room it keeps.
constexpr double figureRoom = 40;
constexpr double optionIndent = 7;

QString qt(const std::string &s) {
    return QString::fromStdString(s);
}

QString text(const Translator &tr, const char *source) {
    return qt(tr.text(context, source));
}

// The heading every page has: what the page is, the variant's code and its
// parameters in mm.
void heading(SheetColumn &c, const QString &title, const Variant &v) {
    c.line(title + QStringLiteral("   ") + qt(v.code), 5, true);
    c.line(qt(parameterLine(v.params)) + QStringLiteral(" (mm)"), 4);
    c.rule();
}

void studentHeading(SheetColumn &c, const Variant &v, const Translator &tr) {
    heading(c, text(tr, QT_TRANSLATE_NOOP("Worksheet", "問題用紙")), v);
    c.line(text(tr, QT_TRANSLATE_NOOP("Worksheet", "名前: ____________________")));
}

// A question in its own words, its condition and its options on the left,
// its figure on the right.
void studentQuestion(SheetColumn &c, QPainter &painter, int index, const SheetQuestion &q) {
    const double top = c.y();
    const double width = c.textWidth() - optionIndent - figureRoom;
    c.skip(1.5);
    bool first = true;
    for (const std::string &p : q.paper.paragraphs) {
        for (const QString &l : wrappedLines(painter, qt(p), sheetTextSize, width)) {
            if (first)
                paintNetText(painter, QStringLiteral("Q%1").arg(index + 1),
                             {sheetMargin, c.y() + sheetTextSize * 1.45}, sheetTextSize, true);
            first = false;
            c.line(l, sheetTextSize, false, optionIndent);
        }
    }
    if (!q.paper.condition.empty())
        c.line(qt(q.paper.condition), sheetTextSize, true, optionIndent);
    std::vector<std::pair<double, QString>> options;
    for (int o = 0; o < 4; ++o)
        options.push_back({optionIndent + 34.0 * o,
                           QStringLiteral("□ %1  %2").arg(qt(optionLetter(o)), qt(q.captions[o]))});
    c.row(options);
    const QuestionFigure &f = q.paper.figure;
    paintFigure(painter, f, sheetMargin + c.textWidth() - f.width, top + 2);
    c.skip(std::max(0.0, top + 2 + f.height - c.y()) + 1);
}

void studentQuantities(SheetColumn &c, const Translator &tr) {
    c.skip(2);
    c.line(
        text(tr, QT_TRANSLATE_NOOP("Worksheet", "円柱の先端面のすべてが円錐に挿入・接触したとき")),
        sheetTextSize, true);
    c.paragraph(text(tr, QT_TRANSLATE_NOOP("Worksheet", "挿入された体積 V (mm³) と、接点で囲まれた"
                                                        "円錐の表面積 S (mm²) を求めなさい。")),
                sheetTextSize, false, 6);
    c.skip(3);
    c.row({{6, QStringLiteral("V = ______________ mm³")},
           {96, QStringLiteral("S = ______________ mm²")}});
}

// The students' part of a variant, from `top` down.
void paintStudentPart(QPainter &painter, double top, const Variant &v,
                      const SheetContents &contents, const Translator &tr) {
    SheetColumn c(painter, top, a4Width);
    studentHeading(c, v, tr);
    if (contents.questions)
        for (int i = 0; i < questionCount; ++i)
            studentQuestion(c, painter, i, v.questions[static_cast<std::size_t>(i)]);
    if (contents.quantities)
        studentQuantities(c, tr);
}

// The heading of a page of the construction, the same lines on the
// students' sheet and the key, so that the drawing stands at the same place
// on both: the page's heading, a line of its own, what to do, the legend of
// the names and the scale.
void constructionHeading(SheetColumn &c, const QString &title, const QString &second,
                         const Variant &v, const PaperConstruction &pc, const Translator &tr) {
    heading(c, title, v);
    c.line(second);
    c.skip(1);
    c.paragraph(
        text(tr, QT_TRANSLATE_NOOP("Worksheet", "切断平面 1, 2, … (上から順) と円錐・円柱の交点"
                                                "を三つの図に求め、交線を結びなさい。")),
        sheetTextSize, true);
    c.paragraph(qt(pointNamesLegend(tr)));
    c.row(
        {{0, qt(constructionTitle(tr))}, {c.textWidth() - 26, qt(scaleText(pc.denominator, tr))}});
}

// `sheet` up to step `shown` at the scale and place of `pc`.
void paintOnPage(QPainter &painter, const PaperConstruction &pc, const ConstructionSheet &sheet,
                 std::size_t shown) {
    const double scale = 1.0 / pc.denominator;
    painter.save();
    painter.translate(pc.origin.x, pc.origin.y);
    painter.scale(scale, scale);
    painter.translate(-pc.extent.left, -pc.extent.top);
    // An outline 0.25 mm wide on paper: at these scales the construction
    // window's wider pen would crowd the curve.
    paintConstruction(painter, sheet, shown, 0.25 / scale);
    painter.restore();
}

// The construction to complete on a page of its own, with what to do, as
// large as the page lets it be drawn by hand.
void paintConstructionSheetPage(QPainter &painter, const Variant &v, const PaperConstruction &pc,
                                const Translator &tr) {
    SheetColumn c(painter, sheetMargin, pc.pageWidth);
    constructionHeading(c, text(tr, QT_TRANSLATE_NOOP("Worksheet", "問題用紙")),
                        text(tr, QT_TRANSLATE_NOOP("Worksheet", "名前: ____________________")), v,
                        pc, tr);
    paintOnPage(painter, pc, constructionToComplete(pc.construction, pc.sheet), 0);
}

// The finished construction at the scale and place of the students' sheet.
void paintKeyConstructionPage(QPainter &painter, const Variant &v, const PaperConstruction &pc,
                              const Translator &tr) {
    SheetColumn c(painter, sheetMargin, pc.pageWidth);
    constructionHeading(
        c, text(tr, QT_TRANSLATE_NOOP("Worksheet", "解答")),
        text(tr, QT_TRANSLATE_NOOP(
                     "Worksheet", "完成した作図 (問題用紙と同じ縮尺・位置：重ねて見比べられます)")),
        v, pc, tr);
    paintOnPage(painter, pc, pc.sheet, shownStep(pc.construction, 0));
}

// The finished construction's points, as the readouts measure them, under
// the answers.
void paintKeyPoints(SheetColumn &c, const Variant &v, const PaperConstruction &pc,
                    const Translator &tr) {
    constexpr int columns = 3;
    const std::vector<ConstructedPoint> &points = pc.construction.points;
    c.rule();
    c.line(text(tr, QT_TRANSLATE_NOOP("Worksheet", "作図の点 (次のページの作図)")), sheetTextSize,
           true);
    c.paragraph(qt(coordinatesHeading(tr)));
    c.paragraph(qt(pointNamesLegend(tr)));
    c.skip(1);
    // In the order of the planes down each column.
    const double columnWidth = c.textWidth() / columns;
    const auto rows = (points.size() + columns - 1) / columns;
    for (std::size_t row = 0; row < rows; ++row) {
        std::vector<std::pair<double, QString>> cells;
        for (std::size_t k = 0, i = row; k < columns && i < points.size(); ++k, i += rows)
            cells.push_back({columnWidth * static_cast<double>(k),
                             qt(pointWithCoordinates(v.params, points[i]))});
        c.row(cells);
    }
}

// The variant's net below its heading on a page upright or lying, whichever
// takes it larger, at the largest scale 1 : n, n a whole number, at which it
// fits.
struct NetOnPage {
    Net net;
    bool landscape = false;
    int denominator = 1;
};

// The room below the net page's heading.
constexpr double netTop = sheetMargin + 20;

NetOnPage netOnPage(const Variant &v, const Translator &tr) {
    NetOnPage n{buildNet(v.params, tr)};
    const auto denominator = [&](double width, double height) {
        return wholeScaleDenominator(n.net.width, n.net.height, width - 2 * sheetMargin,
                                     height - sheetMargin - netTop);
    };
    const int upright = denominator(a4Width, a4Height), lying = denominator(a4Height, a4Width);
    n.landscape = lying < upright;
    n.denominator = std::min(upright, lying);
    return n;
}

void paintNetPage(QPainter &painter, const Variant &v, const NetOnPage &n, const Translator &tr) {
    SheetColumn c(painter, sheetMargin, n.landscape ? a4Height : a4Width);
    heading(c, text(tr, QT_TRANSLATE_NOOP("Worksheet", "展開図")), v);
    const double scale = 1.0 / n.denominator;
    painter.save();
    painter.translate(sheetMargin, netTop);
    painter.scale(scale, scale);
    paintNet(painter, n.net, qt(scaleText(n.denominator, tr)));
    painter.restore();
}

// The answers of a variant, and the points of its construction where the
// sheets hold it.
void paintKeyPage(QPainter &painter, const Variant &v, const PaperConstruction *pc,
                  const Translator &tr) {
    SheetColumn c(painter, sheetMargin, a4Width);
    heading(c, text(tr, QT_TRANSLATE_NOOP("Worksheet", "解答")), v);
    c.line(qt(volumeLine(v)) + QStringLiteral(" mm³"), 4, true);
    c.line(qt(areaLine(v)) + QStringLiteral(" mm²"), 4, true);
    c.rule();
    c.paragraph(qt(coordinatesHeading(tr)));
    for (int i = 0; i < questionCount; ++i) {
        const SheetQuestion &q = v.questions[static_cast<std::size_t>(i)];
        c.skip(2);
        c.line(QStringLiteral("Q%1   %2  %3")
                   .arg(i + 1)
                   .arg(qt(optionLetter(q.rightOption)), qt(q.captions[q.rightOption])),
               sheetTextSize, true);
        if (!q.paper.condition.empty())
            c.line(qt(q.paper.condition), sheetTextSize, false, 6);
        c.line(qt(q.solution), sheetTextSize, false, 6);
        if (q.contact)
            c.line(
                qt(withArgs(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "接点 x=%1 y=%2 z=%3")),
                            {fixedText((*q.contact)[0], 3), fixedText((*q.contact)[1], 3),
                             fixedText((*q.contact)[2], 3)})),
                sheetTextSize, false, 6);
    }
    if (pc)
        paintKeyPoints(c, v, *pc, tr);
}

// A page of a PDF: its paper, how it lies and what paints it.
struct Page {
    PaperSize paper = PaperSize::A4;
    bool landscape = false;
    std::function<void(QPainter &)> paint;
};

QPageLayout layoutOf(const Page &page) {
    return QPageLayout(QPageSize(page.paper == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4),
                       page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// A PDF of `pages`, each painted with the painter's unit as one millimetre.
QByteArray pdfOf(const QString &title, const std::vector<Page> &pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tobrane"));
        writer.setTitle(title);
        writer.setResolution(1200);
        writer.setPageLayout(layoutOf(pages.front()));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // A new layout takes effect from the next page on.
            if (i > 0 && (!writer.setPageLayout(layoutOf(pages[i])) || !writer.newPage()))
                return {};
            painter.resetTransform();
            painter.scale(writer.logicalDpiX() / 25.4, writer.logicalDpiY() / 25.4);
            pages[i].paint(painter);
        }
        if (!painter.end())
            return {};
    }
    return bytes;
}

// The construction of each variant on its page, where the sheets hold it.
std::vector<PaperConstruction> constructionsOf(const std::vector<Variant> &variants,
                                               const SheetContents &contents) {
    std::vector<PaperConstruction> out;
    if (contents.construction)
        for (const Variant &v : variants)
            out.push_back(worksheetConstruction(v.params, contents.constructionPaper));
    return out;
}

QByteArray studentsPdfOf(const std::vector<Variant> &variants, const SheetContents &contents,
                         const std::vector<PaperConstruction> &constructions,
                         const Translator &tr) {
    std::vector<Page> pages;
    std::vector<NetOnPage> nets;
    if (contents.net)
        for (const Variant &v : variants)
            nets.push_back(netOnPage(v, tr));
    const bool questionsPage = contents.questions || contents.quantities;
    const bool ownPages = contents.construction || contents.net;
    // Without the questions and without pages of its own a variant takes
    // half a page.
    const std::size_t perPage = questionsPage && !contents.questions && !ownPages ? 2 : 1;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant &v = variants[i];
        if (questionsPage && i % perPage == 0)
            pages.push_back(
                {PaperSize::A4, false, [&variants, &contents, &tr, i, perPage](QPainter &p) {
                     for (std::size_t k = i; k < std::min(variants.size(), i + perPage); ++k)
                         paintStudentPart(p,
                                          sheetMargin + static_cast<double>(k - i) * a4Height / 2,
                                          variants[k], contents, tr);
                 }});
        if (contents.construction) {
            const PaperConstruction &pc = constructions[i];
            pages.push_back({contents.constructionPaper, pc.landscape, [&v, &pc, &tr](QPainter &p) {
                                 paintConstructionSheetPage(p, v, pc, tr);
                             }});
        }
        if (contents.net) {
            const NetOnPage &n = nets[i];
            pages.push_back({PaperSize::A4, n.landscape,
                             [&v, &n, &tr](QPainter &p) { paintNetPage(p, v, n, tr); }});
        }
    }
    if (pages.empty())
        return {};
    return pdfOf(text(tr, QT_TRANSLATE_NOOP("Worksheet", "問題用紙")), pages);
}

QByteArray answersPdfOf(const std::vector<Variant> &variants, const SheetContents &contents,
                        const std::vector<PaperConstruction> &constructions, const Translator &tr) {
    std::vector<Page> pages;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant &v = variants[i];
        const PaperConstruction *pc = contents.construction ? &constructions[i] : nullptr;
        pages.push_back(
            {PaperSize::A4, false, [&v, pc, &tr](QPainter &p) { paintKeyPage(p, v, pc, tr); }});
        if (pc)
            pages.push_back({contents.constructionPaper, pc->landscape, [&v, pc, &tr](QPainter &p) {
                                 paintKeyConstructionPage(p, v, *pc, tr);
                             }});
    }
    if (pages.empty())
        return {};
    return pdfOf(text(tr, QT_TRANSLATE_NOOP("Worksheet", "解答")), pages);
}

} // namespace

QByteArray studentsPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                       const Translator &tr) {
    return studentsPdfOf(variants, contents, constructionsOf(variants, contents), tr);
}

QByteArray answersPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                      const Translator &tr) {
    return answersPdfOf(variants, contents, constructionsOf(variants, contents), tr);
}

std::optional<FileError> saveWorksheets(const QString &studentsPath, const QString &answersPath,
                                        const std::vector<Variant> &variants,
                                        const SheetContents &contents, const Translator &tr,
                                        QString *failed) {
    const auto failure = [failed](const QString &path, const FileError &error) {
        if (failed)
            *failed = path;
        return std::optional<FileError>(error);
    };
    const std::vector<PaperConstruction> constructions = constructionsOf(variants, contents);
    const QByteArray students = studentsPdfOf(variants, contents, constructions, tr);
    if (students.isEmpty())
        return failure(studentsPath, {fileErrorCode(EIO), {}});
    const QByteArray answers = answersPdfOf(variants, contents, constructions, tr);
    if (answers.isEmpty())
        return failure(answersPath, {fileErrorCode(EIO), {}});
    if (const auto written = writeFiles(
            {{studentsPath, students.toStdString()}, {answersPath, answers.toStdString()}}))
        return failure(written->file == 0 ? studentsPath : answersPath, written->error);
    return std::nullopt;
}
