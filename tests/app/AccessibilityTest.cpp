// What a screen reader finds in the windows: every control named, with its
// tool tip as description; each parameter a slider with its value; the
// readouts, V and S as they are shown; the drawings named and described.
#include "tests/app/OpenWindows.h"

#include "export/ExportWindow.h"
#include "graph/GraphWindow.h"
#include "quiz/QuestionMenu.h"
#include "quiz/QuestionWindow.h"
#include "ui/DrawingSurface.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The tests ask Qt for the accessibility interfaces of a live program's widgets and compare the
// answers with the widgets' own texts and with fixed values. An interface is fetched for a window,
// a label or a drawing; for a window the tree below it is then walked to collect its controls. The
// first test covers the whole set of windows, without and with a question open, the second the
// parameter labels, the third the readouts and drawings. Values also travel the other way: a
// number set through a slider's interface must reach the model, or be refused with a box.
QAccessibleInterface *accessible(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// As UTF-8 in a std::string the name compares with the narrow literals of the tests and prints
// readably when a check fails.
std::string name(QAccessibleInterface *iface) {
    return iface->text(QAccessible::Name).toStdString();
}

// The interfaces below `root` that a screen reader can reach: shown, and not
// one of Qt's own inner parts of a control (scroll areas' viewports and bars).
void reachable(QAccessibleInterface *root, std::vector<QAccessibleInterface *> &found) {
    // Depth first, a child before its descendants. Both skips come before the recursion, so
    // whatever lies below a skipped child is left out with it.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (child->state().invisible)
            continue;
        // An interface need not stand for a QObject, so the object can be null; such a child is
        // kept.
        const QObject *object = child->object();
        if (object && object->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        found.push_back(child);
        reachable(child, found);
    }
}

// The first pass has no question open, the second has one: openQuestion counts from 0, so index 5
// is the window named "質問 Q6". The same OpenWindows serves both passes.
TEST(Accessibility, EveryControlIsNamedAndDescribedByItsToolTip) {
    OpenWindows open;
    for (const bool question : {false, true}) {
        if (question)
            open.openQuestion(5);
        const char *const names[] = {"パラメーターの設定",
                                     "平面図・側面図",
                                     "正面図",
                                     "立体図",
                                     "解析グラフ",
                                     "ﾌｧｲﾙ読込・保存",
                                     question ? "質問 Q6" : "質問",
                                     "展開図"};
        // The windows are matched with the names by position alone, so a change in the order of
        // windows() has to be made in the list of names too. The size check keeps the index within
        // both.
        const std::vector<QWidget *> windows = open.windows();
        ASSERT_EQ(windows.size(), std::size(names));
        for (std::size_t i = 0; i < windows.size(); ++i) {
            QWidget *window = windows[i];
            const std::string windowName = names[i];
            // Fatal, since the lines below use the window at once.
            ASSERT_NE(window, nullptr) << windowName;
            SCOPED_TRACE(windowName);
            QAccessibleInterface *root = accessible(window);
            EXPECT_EQ(root->role(), QAccessible::Client);
            EXPECT_EQ(name(root), windowName);
            std::vector<QAccessibleInterface *> controls;
            reachable(root, controls);
            // With nothing reachable the loop below would check nothing and pass.
            EXPECT_GE(controls.size(), 1u);
            for (QAccessibleInterface *control : controls) {
                const auto *widget = qobject_cast<const QWidget *>(control->object());
                const std::string objectName =
                    widget ? widget->objectName().toStdString() : name(control);
                // The name is required of each interface found; the description is compared only
                // where a widget, and so a tool tip, is behind it.
                EXPECT_FALSE(name(control).empty()) << objectName;
                if (!widget)
                    continue;
                // Qt gives the tool tip as description when a widget has no accessible
                // description, hence equality. A widget with a description of its own must still
                // have the tool tip somewhere in it.
                if (widget->accessibleDescription().isEmpty())
                    EXPECT_EQ(control->text(QAccessible::Description), widget->toolTip())
                        << objectName;
                else
                    EXPECT_TRUE(control->text(QAccessible::Description).contains(widget->toolTip()))
                        << objectName;
            }
        }
    }
}

// Labels 0 to 3 show the names and labels 4 to 7 the values of the same parameters in the same
// order: for k = 3 label 3 is the name and label 7 the slider, which starts at 55.0 with a range
// of 10 to 100.
TEST(Accessibility, EachParameterIsASliderWithItsNameValueAndRange) {
    StartedProgram p;
    ParameterPanel &panel = p.program.config;
    const char *names[] = {"円錐の底辺(半径)", "円錐の高さ", "円柱の中心の高さ",
                           "円柱の太さ(半径)"};
    const char *values[] = {"130.0", "260.0", "115.0", "55.0"};
    const double minima[] = {50, 100, 10, 10}, maxima[] = {150, 300, 250, 100};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        QAccessibleInterface *slider = accessible(panel.parameterLabels[k + 4]);
        EXPECT_EQ(slider->role(), QAccessible::Slider);
        EXPECT_EQ(name(slider), names[k]);
        EXPECT_EQ(slider->text(QAccessible::Value).toStdString(), values[k]);
        EXPECT_TRUE(slider->state().focusable);
        QAccessibleValueInterface *value = slider->valueInterface();
        ASSERT_NE(value, nullptr);
        // The number is taken from the same literal as the text above, so the value as read out
        // and the value as a number are held to each other.
        EXPECT_EQ(value->currentValue().toDouble(), QString::fromUtf8(values[k]).toDouble());
        EXPECT_EQ(value->minimumValue().toDouble(), minima[k]);
        EXPECT_EQ(value->maximumValue().toDouble(), maxima[k]);
        EXPECT_EQ(value->minimumStepSize().toDouble(), 1);
        // The name label reads as it is shown, with its range as description.
        QAccessibleInterface *label = accessible(panel.parameterLabels[k]);
        EXPECT_EQ(label->role(), QAccessible::StaticText);
        EXPECT_EQ(name(label), names[k]);
    }

    // The value follows the keyboard; a value asked for by the screen reader
    // goes the panel's way, refusal included.
    QAccessibleInterface *radius = accessible(panel.parameterLabels[7]);
    // One press moves the radius by the step size checked above, from 55 to 56. sendEvent returns
    // after the key is handled, so the new value can be read on the next line.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(panel.parameterLabels[7], &up);
    EXPECT_EQ(radius->text(QAccessible::Value), QStringLiteral("56.0"));
    EXPECT_EQ(radius->valueInterface()->currentValue().toDouble(), 56);
    // 40 lies within 10 to 100 and is taken: the model and the text both change.
    radius->valueInterface()->setCurrentValue(40.0);
    EXPECT_EQ(p.program.model.parameters.cylRadius, 40);
    EXPECT_EQ(radius->text(QAccessible::Value), QStringLiteral("40.0"));
    // Emptied so that the count of 1 below belongs to the refusal alone.
    p.test.boxes.shown.clear();
    // 1000 is above the maximum of 100. One box comes up, and the model and the text keep 40, the
    // last value taken.
    radius->valueInterface()->setCurrentValue(1000.0);
    ASSERT_EQ(p.test.boxes.shown.size(), 1u);
    EXPECT_EQ(p.test.boxes.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(p.program.model.parameters.cylRadius, 40);
    EXPECT_EQ(radius->text(QAccessible::Value), QStringLiteral("40.0"));
}

// The readouts are compared with their labels as they stand, which two empty texts would pass as
// well; the fixed values for the volume and for y after the loop rule that out.
TEST(Accessibility, ReadoutsAndDrawingsReadAsShown) {
    OpenWindows all;
    const FrontViewWindow &front = all.p.program.draw2;
    for (QLabel *label : {front.contactReadout(0), front.contactReadout(1), front.contactReadout(2),
                          front.faceAngleReadout(), front.lambdaReadout(), front.kappaReadout(),
                          front.volumeReadout(), front.areaReadout()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface *readout = accessible(label);
        EXPECT_EQ(readout->role(), QAccessible::StaticText);
        EXPECT_EQ(readout->text(QAccessible::Name), label->text());
        EXPECT_EQ(readout->text(QAccessible::Description), label->toolTip());
    }
    EXPECT_EQ(accessible(front.volumeReadout())->text(QAccessible::Name),
              QStringLiteral("V= 306546.626"));
    EXPECT_EQ(accessible(front.contactReadout(1))->text(QAccessible::Name),
              QStringLiteral("y=-55.0"));

    const std::pair<DrawingSurface *, const char *> surfaces[] = {
        {all.p.program.draw.planSideDrawing(), "平面図・側面図"},
        {front.frontDrawing(), "正面図"},
        {all.p.program.graph.window()->graphDrawing, "解析グラフ"},
    };
    for (const auto &[surface, surfaceName] : surfaces) {
        SCOPED_TRACE(surfaceName);
        QAccessibleInterface *drawing = accessible(surface);
        EXPECT_EQ(drawing->role(), QAccessible::Graphic);
        EXPECT_EQ(name(drawing), surfaceName);
        const QString description = drawing->text(QAccessible::Description);
        // The description has to end with the tool tip and be more than 10 characters longer, so a
        // text about the drawing itself must come first. With a tool tip of 20 characters at least
        // 31 are needed.
        EXPECT_GT(description.size(), surface->toolTip().size() + 10);
        EXPECT_TRUE(description.endsWith(surface->toolTip()));
    }
}

} // namespace
