#pragma once

#include <QFont>

class QPainter;

// Text on PDF pages and on paper. Qt's PDF writer, through which printing
// goes too, names the characters of each embedded glyph by reading the
// font's character map backwards: a glyph that shaping put in (Noto Sans CJK
// JP's digits after "=") gets none, and a glyph that several characters share
// gets the lowest of them (面 reads as the Kangxi radical ⾯, 目 as ⽬, 長 as
// ⻑). Search, copy, screen readers and every program that reads the PDF
// would get wrong text. The IPA Gothic faces (fonts-ipafont-gothic, TrueType
// outlines) give every character the program writes a glyph of its own and
// put in none, so their text reads back as it was drawn.
//
// Every painting that may go to a PDF or a printer sets the fonts of its
// text through setPageFont: the net, the pictures, and any new sheet.

// The font in which `font`'s text is set on `painter`'s device: on a PDF page
// or on paper, IPA P Gothic, or IPA Gothic where `font` is of fixed pitch, at
// the same size and weight; on the screen, in images and in SVG, `font`
// itself.
QFont pageFont(const QPainter &painter, const QFont &font);

// painter.setFont(pageFont(painter, font)).
void setPageFont(QPainter &painter, const QFont &font);
