#include "lesson/WorksheetPdf.h"

#include "construction/ConstructionPainter.h"
#include "model/net/Net.h"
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
#include <unistd.h>

namespace {

constexpr const char *context = "Worksheet";
// A4 portrait; the construction's page of the students' sheets lies on its
// side, pageHeight wide.
constexpr double pageWidth = 210;
constexpr double pageHeight = 297;
constexpr double margin = 15;
constexpr double textSize = 3.4;

QString qt(const std::string &s) {
    return QString::fromStdString(s);
}

// Lines of text down a page `width` wide, the painter's unit one millimetre.
class Column {
public:
    Column(QPainter &painter, double top, double width = pageWidth)
        : m_painter(painter), m_y(top), m_width(width) {}
    void line(const QString &text, double size = textSize, bool bold = false, double indent = 0) {
        m_y += size * 1.5;
        paintNetText(m_painter, text, {margin + indent, m_y}, size, bold);
    }
    // Texts side by side on one line, each at its own left.
    void row(const std::vector<std::pair<double, QString>> &cells) {
        m_y += textSize * 1.5;
        for (const auto &[left, text] : cells)
            paintNetText(m_painter, text, {margin + left, m_y}, textSize);
    }
    void skip(double mm) { m_y += mm; }
    void rule() {
        m_y += 2;
        m_painter.setPen(QPen(Qt::black, 0.2));
        m_painter.drawLine(QPointF(margin, m_y), QPointF(m_width - margin, m_y));
        m_y += 1;
    }
    double y() const { return m_y; }
    // The width between the margins.
    double textWidth() const { return m_width - 2 * margin; }

private:
    QPainter &m_painter;
    double m_y;
    double m_width;
};

// The heading every page has: what the page is, the variant's code and its
// parameters in mm.
void heading(Column &c, const QString &title, const Variant &v) {
    c.line(title + QStringLiteral("   ") + qt(v.code), 5, true);
    c.line(qt(parameterLine(v.params)) + QStringLiteral(" (mm)"), 4);
    c.rule();
}

void studentQuestions(Column &c, const Variant &v) {
    for (int i = 0; i < questionCount; ++i) {
        const SheetQuestion &q = v.questions[static_cast<std::size_t>(i)];
        c.skip(1.5);
        c.line(QStringLiteral("Q%1").arg(i + 1), textSize, true);
        for (const std::string &l : q.setup.lines)
            c.line(qt(l), textSize, false, 6);
        if (q.setup.conditionShown)
            c.line(qt(q.setup.condition), textSize, true, 6);
        std::vector<std::pair<double, QString>> options;
        for (int o = 0; o < 4; ++o)
            options.push_back(
                {6.0 + 42.0 * o,
                 QStringLiteral("□ %1  %2").arg(qt(optionLetter(o)), qt(q.captions[o]))});
        c.row(options);
    }
}

void studentQuantities(Column &c, const Translator &tr) {
    c.skip(2);
    c.line(qt(tr.text(context, QT_TRANSLATE_NOOP(
                                   "Worksheet", "円柱の先端面のすべてが円錐に挿入・接触したとき"))),
           textSize, true);
    c.line(qt(tr.text(context,
                      QT_TRANSLATE_NOOP("Worksheet", "挿入された体積 V (mm³) と、接点で囲まれた"
                                                     "円錐の表面積 S (mm²) を求めなさい。"))),
           textSize, false, 6);
    c.skip(3);
    c.row({{6, QStringLiteral("V = ______________ mm³")},
           {96, QStringLiteral("S = ______________ mm²")}});
}

// The construction of a variant, and the part of its sheet that holds
// anything: the students' blank is fitted by the finished construction, so
// that what the student draws has its room.
struct VariantConstruction {
    Construction construction;
    ConstructionSheet sheet;
    Box extent;
};

VariantConstruction variantConstruction(const Variant &v) {
    VariantConstruction vc;
    vc.construction = buildConstruction(v.params);
    vc.sheet = constructionSheet(vc.construction);
    vc.extent = drawnExtent(vc.sheet);
    return vc;
}

// Paints `sheet` up to step `shown` across the page from below `c`'s last
// line down to `bottom`, at the largest scale of 1 to a whole number that
// fits the whole construction of `vc`, `title` and the scale on the line
// above it.
void paintFittedConstruction(Column &c, QPainter &painter, const VariantConstruction &vc,
                             const ConstructionSheet &sheet, std::size_t shown,
                             const QString &title, double bottom, const Translator &tr) {
    const double width = c.textWidth();
    const double top = c.y() + textSize * 1.5 + 2;
    const double fit = std::min(width / vc.extent.width(), (bottom - top) / vc.extent.height());
    const double denominator = std::max(1.0, std::ceil(1 / fit - 1e-9));
    const double scale = 1 / denominator;
    c.row({{0, title}, {width - 28, qt(scaleText(denominator, tr))}});
    painter.save();
    painter.translate(margin + (width - vc.extent.width() * scale) / 2, top);
    painter.scale(scale, scale);
    painter.translate(-vc.extent.left, -vc.extent.top);
    // An outline 0.25 mm wide on paper: at these scales the construction
    // window's wider pen would crowd the curve.
    paintConstruction(painter, sheet, shown, 0.25 / scale);
    painter.restore();
    c.skip(2 + vc.extent.height() * scale);
}

void studentHeading(Column &c, const Variant &v, const Translator &tr) {
    heading(c, qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "問題用紙"))), v);
    c.line(qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "名前: ____________________"))));
}

// The students' part of a variant, from `top` down.
void paintStudentPart(QPainter &painter, double top, const Variant &v,
                      const SheetContents &contents, const Translator &tr) {
    Column c(painter, top);
    studentHeading(c, v, tr);
    if (contents.questions)
        studentQuestions(c, v);
    if (contents.quantities)
        studentQuantities(c, tr);
}

// The construction to complete on a page of its own lying on its side, with
// what to do, as large as the page lets it be drawn by hand.
void paintConstructionSheetPage(QPainter &painter, const Variant &v, const Translator &tr) {
    Column c(painter, margin, pageHeight);
    studentHeading(c, v, tr);
    const VariantConstruction vc = variantConstruction(v);
    c.skip(2);
    c.line(qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet",
                                                 "切断平面 1, 2, … (上から順) と円錐・円柱の交点"
                                                 "を三つの図に求め、交線を結びなさい。"))),
           textSize, true);
    paintFittedConstruction(c, painter, vc, constructionToComplete(vc.construction, vc.sheet), 0,
                            qt(constructionTitle(tr)), pageWidth - margin, tr);
}

// The variant's net scaled to fit below its heading.
void paintNetPage(QPainter &painter, const Variant &v, const Translator &tr) {
    Column c(painter, margin);
    heading(c, qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "展開図"))), v);
    const Net net = buildNet(v.params, tr);
    const double top = c.y() + 3;
    const double fit =
        std::min((pageWidth - 2 * margin) / net.width, (pageHeight - margin - top) / net.height);
    const double scale = std::min(1.0, fit);
    painter.save();
    painter.translate(margin, top);
    painter.scale(scale, scale);
    paintNet(painter, net, qt(scaleText(1 / scale, tr)));
    painter.restore();
}

// The finished construction and the table of its points.
void paintKeyConstructionPage(QPainter &painter, const Variant &v, const Translator &tr) {
    constexpr int columns = 3;
    const VariantConstruction vc = variantConstruction(v);
    const std::vector<ConstructedPoint> &points = vc.construction.points;
    const double rows = std::ceil(static_cast<double>(points.size()) / columns);
    const double tableHeight = (rows + 2) * textSize * 1.5 + 4;
    Column c(painter, margin);
    heading(c, qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "解答"))), v);
    paintFittedConstruction(c, painter, vc, vc.sheet, shownStep(vc.construction, 0),
                            qt(constructionTitle(tr)), pageHeight - margin - tableHeight, tr);
    c.rule();
    c.line(qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "作図の点 (x, y, z) mm"))), textSize,
           true);
    // In the order of the planes down each column.
    const double columnWidth = c.textWidth() / columns;
    const auto rowCount = static_cast<std::size_t>(rows);
    for (std::size_t row = 0; row < rowCount; ++row) {
        std::vector<std::pair<double, QString>> cells;
        for (std::size_t k = 0, i = row; k < columns && i < points.size(); ++k, i += rowCount)
            cells.push_back({columnWidth * static_cast<double>(k),
                             qt(pointWithCoordinates(v.params, points[i]))});
        c.row(cells);
    }
}

void paintKeyPage(QPainter &painter, const Variant &v, const Translator &tr) {
    Column c(painter, margin);
    heading(c, qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "解答"))), v);
    c.line(qt(volumeLine(v)) + QStringLiteral(" mm³"), 4, true);
    c.line(qt(areaLine(v)) + QStringLiteral(" mm²"), 4, true);
    c.rule();
    for (int i = 0; i < questionCount; ++i) {
        const SheetQuestion &q = v.questions[static_cast<std::size_t>(i)];
        c.skip(2);
        c.line(QStringLiteral("Q%1   %2  %3")
                   .arg(i + 1)
                   .arg(qt(optionLetter(q.rightOption)), qt(q.captions[q.rightOption])),
               textSize, true);
        if (q.setup.conditionShown)
            c.line(qt(q.setup.condition), textSize, false, 6);
        c.line(qt(q.solution), textSize, false, 6);
        if (q.contact)
            c.line(
                qt(withArgs(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "接点 x=%1 y=%2 z=%3")),
                            {fixedText((*q.contact)[0], 3), fixedText((*q.contact)[1], 3),
                             fixedText((*q.contact)[2], 3)})),
                textSize, false, 6);
    }
}

// A PDF of `pages` pages of A4, each painted by `paint` with the painter's
// unit as one millimetre; portrait but for the pages `lying` tells.
QByteArray pdfOf(
    const QString &title, int pages, const std::function<void(QPainter &, int)> &paint,
    const std::function<bool(int)> &lying = [](int) { return false; }) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tobrane"));
        writer.setTitle(title);
        writer.setResolution(1200);
        const auto layout = [](bool landscape) {
            return QPageLayout(QPageSize(QPageSize::A4),
                               landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        };
        writer.setPageLayout(layout(pages > 0 && lying(0)));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (int i = 0; i < pages; ++i) {
            // A new layout takes effect from the next page on.
            if (i > 0 && (!writer.setPageLayout(layout(lying(i))) || !writer.newPage()))
                return {};
            painter.resetTransform();
            painter.scale(writer.logicalDpiX() / 25.4, writer.logicalDpiY() / 25.4);
            paint(painter, i);
        }
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace

QByteArray studentsPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                       const Translator &tr) {
    if (variants.empty())
        return {};
    const QString title = qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "問題用紙")));
    // A variant's pages: its questions and V and S, unless the construction
    // alone is asked; the construction; the net.
    using PagePainter = void (*)(QPainter &, const Variant &, const Translator &);
    std::vector<PagePainter> ownPages;
    if (contents.construction)
        ownPages.push_back(paintConstructionSheetPage);
    if (contents.net)
        ownPages.push_back(paintNetPage);
    if (!ownPages.empty()) {
        const bool questionsPage =
            contents.questions || contents.quantities || !contents.construction;
        const int first = questionsPage ? 1 : 0;
        const int perVariant = first + static_cast<int>(ownPages.size());
        const auto own = [&](int page) { return page % perVariant - first; };
        return pdfOf(
            title, static_cast<int>(variants.size()) * perVariant,
            [&](QPainter &painter, int page) {
                const Variant &v = variants[static_cast<std::size_t>(page / perVariant)];
                if (own(page) < 0)
                    paintStudentPart(painter, margin, v, contents, tr);
                else
                    ownPages[static_cast<std::size_t>(own(page))](painter, v, tr);
            },
            [&](int page) {
                return own(page) >= 0 &&
                       ownPages[static_cast<std::size_t>(own(page))] == paintConstructionSheetPage;
            });
    }
    // Without the questions a variant takes half a page.
    const int perPage = contents.questions ? 1 : 2;
    const int pages = (static_cast<int>(variants.size()) + perPage - 1) / perPage;
    return pdfOf(title, pages, [&](QPainter &painter, int page) {
        for (int k = 0; k < perPage; ++k) {
            const std::size_t i = static_cast<std::size_t>(page * perPage + k);
            if (i < variants.size())
                paintStudentPart(painter, margin + k * pageHeight / 2, variants[i], contents, tr);
        }
    });
}

QByteArray answersPdf(const std::vector<Variant> &variants, const SheetContents &contents,
                      const Translator &tr) {
    if (variants.empty())
        return {};
    const int perVariant = contents.construction ? 2 : 1;
    return pdfOf(qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "解答"))),
                 static_cast<int>(variants.size()) * perVariant, [&](QPainter &painter, int page) {
                     const Variant &v = variants[static_cast<std::size_t>(page / perVariant)];
                     if (page % perVariant == 0)
                         paintKeyPage(painter, v, tr);
                     else
                         paintKeyConstructionPage(painter, v, tr);
                 });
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
    const QByteArray students = studentsPdf(variants, contents, tr);
    if (students.isEmpty())
        return failure(studentsPath, {fileErrorCode(EIO), {}});
    const QByteArray answers = answersPdf(variants, contents, tr);
    if (answers.isEmpty())
        return failure(answersPath, {fileErrorCode(EIO), {}});
    if (const auto written = writeFiles(
            {{studentsPath, students.toStdString()}, {answersPath, answers.toStdString()}}))
        return failure(written->file == 0 ? studentsPath : answersPath, written->error);
    return std::nullopt;
}
