/*
 * Builds and prints drawing records, and supplies the timers and print answers of the test
 * platform. The builders fill the same slots as RecordingCanvas, with 0 in those a shape leaves
 * unused.
 */
#include "tests/support/TestPlatform.h"

#include <QPrinter>
#include <ostream>

Primitive clearOp() {
    return {Primitive::Clear, 0, 0, 0, 0, PaletteColour::Black};
}

Primitive lineOp(double x1, double y1, double x2, double y2, int colour) {
    return {Primitive::Line, x1, y1, x2, y2, static_cast<PaletteColour>(colour)};
}

// The radius travels in the x2 slot.
Primitive circleOp(double x, double y, double radius, int colour) {
    return {Primitive::Circle, x, y, radius, 0, static_cast<PaletteColour>(colour)};
}

Primitive pointOp(double x, double y, int colour) {
    return {Primitive::Point, x, y, 0, 0, static_cast<PaletteColour>(colour)};
}

std::ostream &operator<<(std::ostream &out, const Primitive &p) {
    // Indexed by `kind`, so the order must follow the enumerators.
    static const char *names[] = {"line", "circle", "point", "clear"};
    out << names[p.kind];
    if (p.kind != Primitive::Clear)
        out << "(" << p.x1 << ", " << p.y1 << ", " << p.x2 << ", " << p.y2 << "; colour "
            << RecordingCanvas::index(p.colour) << ")";
    return out;
}

std::unique_ptr<Timer> ManualTimerFactory::create() {
    auto timer = std::make_unique<ManualTimer>();
    // The caller owns the timer; this pointer is good only while it lives.
    created.push_back(timer.get());
    return timer;
}

bool ScriptedOutputDialogs::choosePrinter(QWidget *, QPrinter &printer) {
    // Counted before the cancel check, so cancelled requests count too.
    ++printsAsked;
    if (printTo.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
}
