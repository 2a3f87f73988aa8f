#pragma once

#include "model/lesson/PaperQuestions.h"
#include "model/lesson/WorksheetConstruction.h"

#include <QString>
#include <utility>
#include <vector>

class QPainter;

// Lines of text down a page of the worksheet, the painter's unit one
// millimetre, in the net's type.

constexpr double sheetMargin = constructionPageMargin; // mm round the page
constexpr double sheetTextSize = 3.3;                  // mm, the em of the running text

class SheetColumn {
public:
    SheetColumn(QPainter &painter, double top, double pageWidth)
        : m_painter(painter), m_y(top), m_width(pageWidth) {}

    // One line `size` high, `indent` in from the margin.
    void line(const QString &text, double size = sheetTextSize, bool bold = false,
              double indent = 0);
    // A paragraph set in lines `width` wide from `indent`; the width between
    // the margins less the indent where `width` is 0.
    void paragraph(const QString &text, double size = sheetTextSize, bool bold = false,
                   double indent = 0, double width = 0);
    // Texts side by side on one line, each at its own left.
    void row(const std::vector<std::pair<double, QString>> &cells);
    void skip(double mm) { m_y += mm; }
    // A thin line across the page.
    void rule();
    double y() const { return m_y; }
    // The width between the margins.
    double textWidth() const { return m_width - 2 * sheetMargin; }

private:
    QPainter &m_painter;
    double m_y;
    double m_width;
};

// The lines of `text` set `size` high in lines at most `width` mm wide,
// broken where the language breaks them.
std::vector<QString> wrappedLines(QPainter &painter, const QString &text, double size, double width,
                                  bool bold = false);

// Paints `figure` with its top left at (left, top), mm.
void paintFigure(QPainter &painter, const QuestionFigure &figure, double left, double top);
