#include "lesson/WorksheetPdf.h"

#include "model/Net.h"
#include "model/NumberText.h"
#include "net/NetPainter.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

constexpr const char *context = "Worksheet";
constexpr double pageWidth = 210;
constexpr double pageHeight = 297;
constexpr double margin = 15;
constexpr double textSize = 3.4;

QString qt(const std::string &s) {
    return QString::fromStdString(s);
}

// Lines of text down a page, the painter's unit one millimetre.
class Column {
public:
    Column(QPainter &painter, double top) : m_painter(painter), m_y(top) {}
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
        m_painter.drawLine(QPointF(margin, m_y), QPointF(pageWidth - margin, m_y));
        m_y += 1;
    }
    double y() const { return m_y; }

private:
    QPainter &m_painter;
    double m_y;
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

// The students' part of a variant, from `top` down.
void paintStudentPart(QPainter &painter, double top, const Variant &v,
                      const SheetContents &contents, const Translator &tr) {
    Column c(painter, top);
    heading(c, qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "問題用紙"))), v);
    c.line(qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "名前: ____________________"))));
    if (contents.questions)
        studentQuestions(c, v);
    if (contents.quantities)
        studentQuantities(c, tr);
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

// A PDF of `pages` pages of A4 portrait, each painted by `paint` with the
// painter's unit as one millimetre.
QByteArray pdfOf(const QString &title, int pages,
                 const std::function<void(QPainter &, int)> &paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tobrane"));
        writer.setTitle(title);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (int i = 0; i < pages; ++i) {
            if (i > 0 && !writer.newPage())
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
    if (contents.net) {
        return pdfOf(title, static_cast<int>(variants.size()) * 2,
                     [&](QPainter &painter, int page) {
                         const Variant &v = variants[static_cast<std::size_t>(page / 2)];
                         if (page % 2 == 0)
                             paintStudentPart(painter, margin, v, contents, tr);
                         else
                             paintNetPage(painter, v, tr);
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

QByteArray answersPdf(const std::vector<Variant> &variants, const Translator &tr) {
    if (variants.empty())
        return {};
    return pdfOf(qt(tr.text(context, QT_TRANSLATE_NOOP("Worksheet", "解答"))),
                 static_cast<int>(variants.size()), [&](QPainter &painter, int page) {
                     paintKeyPage(painter, variants[static_cast<std::size_t>(page)], tr);
                 });
}

std::optional<FileFailure> saveWorksheets(const QString &studentsPath, const QString &answersPath,
                                          const std::vector<Variant> &variants,
                                          const SheetContents &contents, const Translator &tr,
                                          QString *failed) {
    const auto failure = [failed](const QString &path, FileFailure code) {
        if (failed)
            *failed = path;
        return std::optional<FileFailure>(code);
    };
    const QByteArray students = studentsPdf(variants, contents, tr);
    if (students.isEmpty())
        return failure(studentsPath, fileErrorCode(EIO));
    const QByteArray answers = answersPdf(variants, tr);
    if (answers.isEmpty())
        return failure(answersPath, fileErrorCode(EIO));
    const bool studentsExisted = QFile::exists(studentsPath);
    if (const auto code = writeFile(studentsPath, students.toStdString()))
        return failure(studentsPath, *code);
    if (const auto code = writeFile(answersPath, answers.toStdString())) {
        if (!studentsExisted)
            QFile::remove(studentsPath);
        return failure(answersPath, *code);
    }
    return std::nullopt;
}
