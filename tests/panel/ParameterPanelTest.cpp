// The parameter panel: its controls, drops, clicks, timers and boxes.
#include "menus/ProgramMenus.h"
#include "tests/panel/PanelFixture.h"
#include "tests/support/LaidOut.h"
#include "ui/Canvas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixture has set the four parameters to their start-up values but not shown the window. Knobs
// travel 960 layout units from home over their parameter's range, so the offsets follow from the
// values: R gives 960 * (130 - 50) / 100 = 768, h gives 960 * (115 - 10) / 240 = 420, r gives 960
// * (55 - 10) / 90 = 480.
TEST_F(PanelTest, StartUpPlacesKnobsAndWritesLabelsAndToolTips) {
    const double offsets[] = {768, 768, 420, 480};
    const char *values[] = {"130.0", "260.0", "115.0", "55.0"};
    const char *ranges[] = {"50-150", "100-300", "10-250", "10-100"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(panel->knobLeft(k), home + offsets[k]);
        // The knob's place is kept in layout units, 15 to a pixel, while the widget stands on
        // whole pixels: R's knob at 3363 units stands at 224.2, so at pixel 224.
        EXPECT_EQ(panel->knobPictures[k]->mapTo(panel.get(), QPoint(0, 0)).x(),
                  qRound((home + offsets[k]) / 15));
        EXPECT_EQ(valueText(k), QString::fromUtf8(values[k]));
        // Labels 0 to 3 are the names and 4 to 7 the values of the same parameters. The name's
        // tool tip gives the range and steps down; the value's, in the table below, steps up.
        EXPECT_EQ(panel->parameterLabels[k]->toolTip(),
                  QString::fromUtf8(ranges[k]) + QStringLiteral("、Clickで設定変更(-1.0単位)"));
    }

    const std::pair<const char *, const char *> toolTips[] = {
        {"parameterDiagram", "ﾊﾟﾗﾒｰﾀｰの説明"},
        {"piercedConePicture", "兜みたい (^_^)"},
        {"parameterLabels4", "Clickで設定変更(+1.0単位)"},
        {"parameterLabels7", "Clickで設定変更(+1.0単位)"},
        {"knobPictures0", "DragDropで設定変更"},
        {"knobPictures3", "DragDropで設定変更"},
        {"saveButton", "接点座標のﾌｧｲﾙ保存"},
        {"drawButton", "接点の描画"},
    };
    // Controls are looked up by object name, array members by name and index, so renaming an
    // object breaks this lookup even when the panel itself still works.
    for (const auto &[name, tip] : toolTips) {
        auto *control = panel->findChild<QWidget *>(QString::fromUtf8(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(tip)) << name;
    }
    // The window is not shown here, so isVisible would be false for every control; isVisibleTo
    // asks whether the picture would appear once the panel does.
    EXPECT_FALSE(panel->piercedConePicture->isVisibleTo(panel.get()));
    EXPECT_FALSE(panel->saveButton->isEnabled());
    EXPECT_EQ(panel->defaultButton(), panel->drawButton);

    // The order in which the panel creates its timers matters to these tests: the first is the
    // run's, and the colour test below ticks the second by its index.
    ASSERT_EQ(seams.timers.created.size(), 3u);
    EXPECT_EQ(seams.timers.created[0], panel->runTimer.get());
    EXPECT_EQ(panel->knobColourTimer->interval(), 500);
    EXPECT_FALSE(panel->knobColourTimer->isEnabled());
    // The colour timer has its interval from the start but stands still until this call, which
    // must leave the run's timer off, since an enabled run timer blocks every change of a
    // parameter.
    panel->startColourTimer();
    EXPECT_TRUE(panel->knobColourTimer->isEnabled());
    EXPECT_FALSE(panel->runTimer->isEnabled());
}

// At scale 1, in a window of its own, the panel's layouts put every control
// where the laid-out geometry has it.
TEST_F(PanelTest, ControlsStandWhereTheLaidOutGeometryHasThem) {
    namespace laidOut = panelLayout;
    EXPECT_EQ(panel->pos(), QPoint(60, 48));
    EXPECT_EQ(
        panel->size(),
        laidOutPixels({0, 0, laidOut::width, laidOut::menuBarHeight + laidOut::bodyHeight}).size());
    ProgramMenus menus(panel.get());
    // The bar belongs to the menus and not to the panel, so it has to be handed over before its
    // place can be compared with the layout.
    panel->placeMenuBar(menus.bar);
    // The body's controls, in layout units of the window.
    const auto inBody = [](const LaidOutRect &r, double down = 0) {
        // The layout's rectangles count from the top of the body. The menu bar's height brings
        // them to window coordinates, and `down` moves a rectangle on to a later parameter's row.
        return r.moved(0, laidOut::menuBarHeight + down);
    };
    std::vector<std::pair<const QWidget *, LaidOutRect>> controls = {
        {panel.get(), {0, 0, laidOut::width, laidOut::menuBarHeight + laidOut::bodyHeight}},
        {menus.bar, {0, 0, laidOut::width, laidOut::menuBarHeight}},
        {panel->findChild<QWidget *>(QStringLiteral("panelBody")),
         inBody({0, 0, laidOut::width, laidOut::bodyHeight})},
        {panel->parameterDiagram, inBody(laidOut::diagram)},
        {panel->piercedConePicture, inBody(laidOut::piercedCone)},
    };
    // Each knob where the start-up value puts it along its line.
    const double knobOffsets[] = {768, 768, 420, 480};
    for (int k = 0; k < 4; ++k) {
        const double down = laidOut::rowStep * k;
        // The line's widget is wider than the line drawn in it: it fills the whole gap between the
        // name and the value label and is as high as a knob. The drawn ends are checked by pixel
        // further down.
        const LaidOutRect line{laidOut::nameLabel.right(), laidOut::knobAtMinimum.top,
                               laidOut::valueLabel.left - laidOut::nameLabel.right(),
                               laidOut::knobAtMinimum.height};
        controls.insert(controls.end(),
                        {{panel->parameterLabels[k], inBody(laidOut::nameLabel, down)},
                         {panel->knobLines[k], inBody(line, down)},
                         {panel->knobPictures[k],
                          inBody(laidOut::knobAtMinimum.moved(knobOffsets[k], 0), down)},
                         {panel->valueLabel[k], inBody(laidOut::valueLabel, down)}});
    }
    const QPushButton *buttons[] = {panel->helpButton, panel->versionButton, panel->saveButton,
                                    panel->drawButton, panel->quitButton};
    // The buttons stand in one row at equal steps, so their order in the array above is their
    // order from left to right.
    for (int i = 0; i < 5; ++i)
        controls.push_back(
            {buttons[i], inBody(laidOut::firstButton.moved(laidOut::buttonStep * i, 0))});
    expectLaidOut(controls);

    // Each line one blue pixel thick about its height, from its left to its
    // right end, both drawn.
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    // RGB32 makes every pixel read back as opaque, which lets the comparison with qRgb(0, 0, 255)
    // below be exact.
    const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int y = toPixels(laidOut::menuBarHeight + laidOut::lineY + laidOut::rowStep * k -
                               layoutUnitsPerPixel / 2);
        const int x1 = toPixels(laidOut::lineLeft), x2 = toPixels(laidOut::lineRight);
        const auto blue = [&](int x, int atY) { return shown.pixel(x, atY) == qRgb(0, 0, 255); };
        // The knob lies over the line.
        const QRect knob = inWindow(panel->knobPictures[k]);
        for (int x = x1; x <= x2; ++x) {
            // QRect's right() is the last column inside the rectangle, so both edge columns belong
            // to the knob and are left out; every other column from end to end has to be blue.
            if (x < knob.left() || x > knob.right()) {
                ASSERT_TRUE(blue(x, y)) << x;
            }
        }
        // The pixels just past both ends and those directly above and below the line must not be
        // blue, which pins down its length and its thickness of one pixel.
        EXPECT_FALSE(blue(x1 - 1, y));
        EXPECT_FALSE(blue(x2 + 1, y));
        EXPECT_FALSE(blue(x1 + 5, y - 1));
        EXPECT_FALSE(blue(x1 + 5, y + 1));
    }

    // Index 0 stands for the name labels and 4 for the value labels; the two kinds use different
    // faces but share size, weight and colour.
    const std::pair<int, const char *> faces[] = {{0, "Noto Sans Mono CJK JP"},
                                                  {4, "Noto Sans CJK JP"}};
    for (const auto &[i, face] : faces) {
        const QFont font = panel->parameterLabels[i]->font();
        EXPECT_TRUE(font.families().contains(QString::fromUtf8(face))) << i;
        EXPECT_EQ(font.pointSizeF(), 9);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(panel->parameterLabels[i]->palette().color(QPalette::WindowText),
                  QColor(0, 0, 255));
    }
}

TEST_F(PanelTest, ReturnAndKeypadEnterPressDrawOrTheFocusedButton) {
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // With "draw" disabled, Return must do nothing at all rather than fall through to another
        // button.
        bool drawEnabled;
        bool versionFocused;
        int draws;
        // The version box serves as the trace of a press on the version button: one box shown and
        // no draw means that the focused button took the key.
        std::size_t versionBoxes;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true, false, 1, 0},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true, false, 1, 0},
        {"Return while draw is disabled", Qt::Key_Return, Qt::NoModifier, false, false, 0, 0},
        {"Return on the focused version button", Qt::Key_Return, Qt::NoModifier, true, true, 0, 1},
    };
    panel->show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seams.boxes.shown.clear();
        int draws = 0;
        // The connection is kept so that it can be cut at the end of the round. The lambda holds a
        // reference to this round's `draws`, and left connected it would write to a variable that
        // is gone by the next case.
        const auto connection =
            QObject::connect(panel->drawButton, &QPushButton::clicked, [&] { ++draws; });
        panel->drawButton->setEnabled(c.drawEnabled);
        QWidget *target = panel.get();
        if (c.versionFocused) {
            panel->versionButton->setFocus();
            target = panel->versionButton;
        } else if (panel->focusWidget()) {
            // Showing the window or an earlier case may have left the focus on a control; these
            // cases are about the key reaching the window with none focused.
            panel->focusWidget()->clearFocus();
        }
        // Delivered where the focus is; a key the button ignores reaches the window.
        QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(target, &key);
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(seams.boxes.shown.size(), c.versionBoxes);
        QObject::disconnect(connection);
    }
}

TEST_F(PanelTest, KnobDropSetsItsOwnParameterFromTheLine) {
    struct Case {
        const char *name;
        // Layout units of the drop point, which is where the knob's centre goes. The knob's left
        // is 45 units less: 3000 gives 2955, which is 360 past home, and 50 + 100 * 360 / 960 =
        // 87.5. Points beyond the line's ends give the ends of the range.
        double x, y;
        double value;
        const char *label;
    };
    const Case cases[] = {
        {"on its line", 3000, lineY[0], 87.5, "87.5"},
        {"left of the line", 2250, lineY[0], 50, "50.0"},
        {"right of the line", 3900, lineY[0], 150, "150.0"},
        {"on another slider's line", 3000, lineY[2], 87.5, "87.5"},
        {"between the rows", 3000, 3840 + 30, 87.5, "87.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same values. The cylinder is put at its smallest radius, 10,
        // so that even a cone radius of 50 is accepted and one redraw is all that follows.
        setParameter(0, 130);
        setParameter(2, 115);
        setParameter(3, 10);
        redraws.clear();
        dropKnob(0, c.x, c.y);
        EXPECT_EQ(model.parameters.coneRadius, c.value);
        EXPECT_EQ(valueText(0), QString::fromUtf8(c.label));
        EXPECT_EQ(panel->knobLeft(0), home + 960 * (c.value - 50) / 100);
        // The knob's tag decides which parameter changes and the height of the drop does not: a
        // drop of R's knob on h's line leaves h and its knob as they were.
        EXPECT_EQ(model.parameters.cylHeight, 115);
        EXPECT_EQ(panel->knobLeft(2), home + 420);
        ASSERT_EQ(redraws.size(), 1u);
        EXPECT_EQ(redraws[0].refusal, Refusal::None);
    }
}

TEST_F(PanelTest, DropIsHandledOnlyAfterTheDragHasEnded) {
    // sendDrop only delivers the events. The panel puts the change off to the event loop, so
    // nothing may have moved until processEvents runs below.
    sendDrop(knobMimeType, "size3", panel->knobPictures[3], at(3000, lineY[3]));
    EXPECT_EQ(model.parameters.cylRadius, 55);
    EXPECT_TRUE(redraws.empty());
    QCoreApplication::processEvents();
    // The drop at 3000 puts the knob 360 units past home, as in the test above; on r's range that
    // is 10 + 0.375 * 90 = 43.75.
    EXPECT_EQ(model.parameters.cylRadius, 10 + 360.0 / 960 * 90);
    EXPECT_EQ(redraws.size(), 1u);
}

TEST_F(PanelTest, DropsThatChangeNothing) {
    struct Case {
        const char *name;
        QString format;
        QByteArray payload;
        const QObject *source;
        double x, y; // layout units
    };
    QObject stranger;
    // The centre of H's knob: its left is home + 768 and half its width is 45, which gives 3408
    // across, and 3960 down, the height of H's line.
    const double onKnob1X = home + 768 + 45, onKnob1Y = 3915 + 45;
    const Case cases[] = {
        {"on a value label", knobMimeType, "size0", panel->knobPictures[0], 4600, 3700},
        {"on a name label", knobMimeType, "size0", panel->knobPictures[0], 1000, 3700},
        {"on another knob", knobMimeType, "size0", panel->knobPictures[0], onKnob1X, onKnob1Y},
        {"on the diagram", knobMimeType, "size0", panel->knobPictures[0], 3000, 1500},
        {"on a button", knobMimeType, "size0", panel->knobPictures[0], 3600, 4900},
        {"text from another program", QStringLiteral("text/plain"), "size3", panel->knobPictures[3],
         3000, lineY[3]},
        {"our type from no knob", knobMimeType, "size3", nullptr, 3000, lineY[3]},
        {"our type from another object", knobMimeType, "size3", &stranger, 3000, lineY[3]},
        {"a tag of no knob", knobMimeType, "size4", panel->knobPictures[3], 3000, lineY[3]},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sendDrop(c.format, c.payload, c.source, at(c.x, c.y));
        // Changes from a drop arrive only through the event loop. Without this call the checks
        // below would hold even for a drop that the panel had accepted.
        QCoreApplication::processEvents();
        // No case resets the parameters, since each must leave them at the start-up values; a case
        // that changes one fails here and in those after it.
        EXPECT_EQ(values(), (std::array<double, 4>{130, 260, 115, 55}));
        EXPECT_EQ(panel->knobLeft(0), home + 768);
        EXPECT_EQ(panel->knobLeft(3), home + 480);
        EXPECT_TRUE(redraws.empty());
    }
}

// A knob dragged slowly along its line: the box with the value it would give
// reaches the screen whole at each step, and stands on the knob's own row
// beside where the knob would stand, clear of the labels and the other rows.
TEST_F(PanelTest, DraggedValueBoxIsPaintedWholeOnItsOwnRow) {
    // The window has to be exposed, because the test reads the box's pixels back from the screen
    // and not only from the widget.
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    auto *box = panel->findChild<QLabel *>(QStringLiteral("dragValueLabel"));
    ASSERT_NE(box, nullptr);
    for (int k = 0; k < 4; ++k) {
        QMimeData data;
        data.setData(knobMimeType, QStringLiteral("size%1").arg(k).toUtf8());
        panel->source = panel->knobPictures[k];
        // Every label, and the other rows' knobs and lines.
        std::vector<const QWidget *> others(panel->parameterLabels.begin(),
                                            panel->parameterLabels.end());
        // The dragged knob's own picture and line are left out: the box stands on their row and
        // may cover them.
        for (int j = 0; j < 4; ++j)
            if (j != k)
                others.insert(others.end(), {panel->knobPictures[j], panel->knobLines[j]});
        // The drag runs 60 units, 4 pixels, below the line and starts left of its minimum. From
        // 2500 to 3800 units that is pixel 167 to 253, so 87 moves for each knob, both ends of the
        // line included.
        const QPoint start = at(2500, lineY[k] + 60);
        QDragEnterEvent enter(start, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &enter);
        // One pixel at a time from left of the line to right of it.
        for (int x = start.x(); x <= at(3800, 0).x(); ++x) {
            SCOPED_TRACE(testing::Message() << "knob " << k << " at pixel " << x);
            QDragMoveEvent move(QPoint(x, start.y()), Qt::MoveAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(panel.get(), &move);
            // Paints the box at its new place before the screen is read; otherwise the picture
            // would still be that of the step before.
            QCoreApplication::processEvents();
            ASSERT_TRUE(box->isVisible());
            const QRect placed(box->mapTo(panel.get(), QPoint(0, 0)), box->size());
            const QImage onScreen = panel->screen()
                                        ->grabWindow(panel->winId())
                                        .toImage()
                                        .convertToFormat(QImage::Format_RGB32)
                                        .copy(placed);
            // The patch of the screen under the box must equal the box drawn on its own, pixel for
            // pixel, so a strip not yet repainted or left over from the last place fails.
            ASSERT_TRUE(onScreen == box->grab().toImage().convertToFormat(QImage::Format_RGB32));
            for (const QWidget *control : others)
                ASSERT_FALSE(inWindow(box).intersects(inWindow(control)))
                    << control->objectName().toStdString();
        }
        // Leaving the panel ends the drag without a drop and has to hide the box, so the next knob
        // also starts with none showing.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(panel.get(), &leave);
        EXPECT_FALSE(box->isVisible());
    }
}

// Asks droppedKnob directly, without events. It gives the knob's index only when the format is the
// panel's own and the source is the very knob that the tag names, and -1 otherwise: "size3" coming
// from knob 1 is refused.
TEST_F(PanelTest, DroppedKnobNeedsOurTypeFromTheKnobOfTheTag) {
    QObject stranger;
    struct Case {
        const char *name;
        QString format;
        QByteArray payload;
        const QObject *source;
        int knob;
    };
    const Case cases[] = {
        {"knob 0", knobMimeType, "size0", panel->knobPictures[0], 0},
        {"knob 3", knobMimeType, "size3", panel->knobPictures[3], 3},
        {"tag of another knob", knobMimeType, "size3", panel->knobPictures[1], -1},
        {"no source", knobMimeType, "size2", nullptr, -1},
        {"foreign source", knobMimeType, "size2", &stranger, -1},
        {"plain text", QStringLiteral("text/plain"), "size2", panel->knobPictures[2], -1},
    };
    for (const Case &c : cases) {
        QMimeData data;
        data.setData(c.format, c.payload);
        EXPECT_EQ(panel->droppedKnob(c.source, &data), c.knob) << c.name;
    }
}

// Name labels step down and value labels up, and a step past an end of the range comes out at the
// other end. From a fraction the step counts from the whole number below: 87.5 counts as 87,
// giving 86 or 88.
TEST_F(PanelTest, LabelClicksStepByOneAndWrap) {
    struct Case {
        const char *name;
        double from;
        int label;
        double to;
        const char *text;
    };
    const Case cases[] = {
        {"name label at the minimum", 50, 0, 150, "150.0"},
        {"value label at the maximum", 150, 4, 50, "50.0"},
        {"name label from a fraction", 87.5, 0, 86, "86.0"},
        {"value label from a fraction", 87.5, 4, 88, "88.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With r at 10 the cone may shrink to R = 50, so the wrap from 150 to 50 is not refused
        // and each click draws once.
        setParameter(3, 10);
        setParameter(0, c.from);
        redraws.clear();
        // The helper also ticks the value labels' timer. For a name label, which steps at once,
        // this must add nothing, as the single redraw below confirms.
        clickAlone(panel->parameterLabels[c.label]);
        EXPECT_EQ(model.parameters.coneRadius, c.to);
        EXPECT_EQ(valueText(0), QString::fromUtf8(c.text));
        EXPECT_EQ(panel->knobLeft(0), home + 960 * (c.to - 50) / 100);
        EXPECT_EQ(redraws.size(), 1u);
    }
}

TEST_F(PanelTest, EachClickOfADoubleClickOnANameStepsAndOnAValueOpensTheEditor) {
    QWidget *name = panel->parameterLabels[2];
    // A double click reaches the widget as press, release, double-click, release. On a name both
    // halves count as steps, so h goes from 115 to 113 with two redraws.
    click(name, QEvent::MouseButtonPress);
    click(name, QEvent::MouseButtonRelease);
    click(name, QEvent::MouseButtonDblClick);
    click(name, QEvent::MouseButtonRelease);
    EXPECT_EQ(model.parameters.cylHeight, 113);
    EXPECT_EQ(redraws.size(), 2u);

    // With R at 100, r at 56 would be refused: the double click on r's value
    // steps nothing, draws nothing and opens the editor on the value shown.
    setParameter(0, 100);
    redraws.clear();
    QWidget *value = panel->parameterLabels[7];
    click(value, QEvent::MouseButtonPress);
    click(value, QEvent::MouseButtonRelease);
    click(value, QEvent::MouseButtonDblClick);
    click(value, QEvent::MouseButtonRelease);
    ASSERT_NE(panel->valueEditor(), nullptr);
    EXPECT_EQ(panel->valueEditor()->text(), QStringLiteral("55.0"));
    // The tick reports false because the second click has stopped the timer; the step that the
    // first click was waiting to make never comes.
    EXPECT_FALSE(valueClickTimer().tick());
    EXPECT_EQ(model.parameters.cylRadius, 55);
    EXPECT_EQ(valueText(3), QStringLiteral("55.0"));
    EXPECT_TRUE(redraws.empty());
}

// A single click on a value steps once the double-click interval has passed
// without a second click; a change of another kind meanwhile comes after it.
TEST_F(PanelTest, AValueClickStepsOnceTheDoubleClickIntervalHasPassed) {
    singleClick(panel->parameterLabels[6]);
    EXPECT_EQ(model.parameters.cylHeight, 115);
    // After the click alone nothing has changed or been drawn; the step is only pending on the
    // timer.
    EXPECT_TRUE(redraws.empty());
    EXPECT_EQ(valueClickTimer().interval(),
              QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_TRUE(valueClickTimer().tick());
    EXPECT_EQ(model.parameters.cylHeight, 116);
    EXPECT_EQ(valueText(2), QStringLiteral("116.0"));
    EXPECT_EQ(redraws.size(), 1u);
    // The timer fires once for a click: a further tick finds it stopped, so one click cannot step
    // twice.
    EXPECT_FALSE(valueClickTimer().tick());

    singleClick(panel->parameterLabels[6]);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(panel->valueLabel[2], &up);
    // The key does not discard the waiting click. The click's step is made first, 116 to 117, then
    // the key's, 117 to 118, and the timer is left with nothing to do.
    EXPECT_EQ(model.parameters.cylHeight, 118);
    EXPECT_FALSE(valueClickTimer().tick());
}

TEST_F(PanelTest, RefusedChangeShowsThenIsUndoneAndDrawnAgain) {
    // At 72 the radius knob stands at a left that no whole pixel gives back.
    for (int i = 0; i < 17; ++i)
        clickAlone(panel->parameterLabels[7]);
    ASSERT_EQ(model.parameters.cylRadius, 72);
    // 960 * 62 / 90 is 661.33, so the knob stands at 3256.33 units, between two pixels. An undo
    // that read the place back from the widget would miss it, and the exact comparisons below
    // would show that.
    ASSERT_EQ(panel->knobLeft(3), home + 960 * 62 / 90.0);

    struct Case {
        const char *name;
        // Runs before the kept state is recorded. The cases share one panel: the first two need r
        // at 72, which the undo must have restored after the first, and the third sets up its own
        // values.
        std::function<void()> prepare;
        std::function<void()> change;
        int k;
        double refused;
        const char *refusedLabel;
    };
    const Case cases[] = {
        {"radius 73 too thick for the cone", [] {}, [&] { clickAlone(panel->parameterLabels[7]); },
         3, 73, "73.0"},
        {"radius knob dropped at the line's end", [] {}, [&] { dropKnob(3, 3705, lineY[3]); }, 3,
         100, "100.0"},
        {"axis 54 puts the cylinder below the base",
         [&] {
             // The axis height starts equal to the radius, so the cylinder just reaches the base;
             // one step down to 54 is then enough for a refusal.
             setParameter(3, 55);
             setParameter(2, 55);
         },
         [&] { singleClick(panel->parameterLabels[2]); }, 2, 54, "54.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        redraws.clear();
        const std::array<double, 4> kept = values();
        const double keptLeft = panel->knobLeft(c.k);
        std::array<QString, 4> keptLabels;
        for (int k = 0; k < 4; ++k)
            keptLabels[k] = valueText(k);
        c.change();

        // A refused change is drawn twice: first with the new value, so that the refusal shows,
        // then again with the old one put back.
        ASSERT_EQ(redraws.size(), 2u);
        const Redraw &refusal = redraws[0];
        std::array<double, 4> refused = kept;
        refused[c.k] = c.refused;
        EXPECT_EQ(refusal.values, refused);
        EXPECT_NE(refusal.refusal, Refusal::None);
        // The label and the knob must already show the refused value during the first redraw, so
        // both are updated before the scene is asked.
        EXPECT_EQ(refusal.labels[c.k], QString::fromUtf8(c.refusedLabel));
        const Range &range = model.parameters.range(c.k);
        EXPECT_EQ(refusal.knobLefts[c.k],
                  home + 960 * (c.refused - range.min) / (range.max - range.min));

        EXPECT_EQ(redraws[1].values, kept);
        // Compared without tolerance: the knob goes back to exactly the place it had, fractions of
        // a pixel included.
        EXPECT_EQ(redraws[1].knobLefts[c.k], keptLeft);
        EXPECT_EQ(values(), kept);
        EXPECT_EQ(panel->knobLeft(c.k), keptLeft);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(valueText(k), keptLabels[k]);
    }
}

TEST_F(PanelTest, NothingChangesWhileTheAnimationTimerRuns) {
    // Enabling the run's timer is enough to block changes, even though lockForRun has not been
    // called and the labels are still enabled.
    panel->runTimer->setEnabled(true);
    dropKnob(0, 3000, lineY[0]);
    singleClick(panel->parameterLabels[1]);
    clickAlone(panel->parameterLabels[7]);
    EXPECT_EQ(values(), (std::array<double, 4>{130, 260, 115, 55}));
    EXPECT_EQ(panel->knobLeft(0), home + 768);
    EXPECT_EQ(valueText(1), QStringLiteral("260.0"));
    EXPECT_TRUE(redraws.empty());
}

TEST_F(PanelTest, RunLocksAndUnlocksThePanel) {
    panel->lockForRun();
    EXPECT_FALSE(panel->drawButton->isEnabled());
    // The diagram and the picture of the pierced cone take turns: the picture shows only during a
    // run, the diagram otherwise.
    EXPECT_FALSE(panel->parameterDiagram->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->piercedConePicture->isVisibleTo(panel.get()));
    clickAlone(panel->parameterLabels[4]);
    EXPECT_EQ(model.parameters.coneRadius, 130);
    // Paused, the run's timer stands still and the panel takes no set nor a
    // value a screen reader asks for.
    EXPECT_FALSE(panel->setParameters({120, 250, 100, 40}));
    // The run's timer is off here, so it is the lock itself that must turn away a change that
    // comes neither from a click nor from a drop.
    panel->parameterRequest(0, 100);
    EXPECT_EQ(values(), (std::array<double, 4>{130, 260, 115, 55}));

    panel->unlockAfterRun();
    EXPECT_TRUE(panel->drawButton->isEnabled());
    // Saving is off at start-up and becomes possible once a run has ended, until disableSave takes
    // it back.
    EXPECT_TRUE(panel->saveButton->isEnabled());
    EXPECT_TRUE(panel->parameterDiagram->isVisibleTo(panel.get()));
    EXPECT_FALSE(panel->piercedConePicture->isVisibleTo(panel.get()));
    for (auto *knob : panel->knobPictures)
        EXPECT_TRUE(knob->isEnabled());
    clickAlone(panel->parameterLabels[4]);
    EXPECT_EQ(model.parameters.coneRadius, 131);

    panel->disableSave();
    EXPECT_FALSE(panel->saveButton->isEnabled());
}

TEST_F(PanelTest, ColourTickRecoloursOneRandomKnob) {
    struct Case {
        // The first number picks the knob as the whole part of 4 * r1, the second the colour as 8
        // plus the whole part of 8 * r2. 0.2499 and 0.9999 give knob 0 and colour 15; 0.25 and
        // 0.125 give knob 1 and colour 9.
        float r1, r2;
        int knob, colour;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0, 8},  {0.2499f, 0.9999f, 0, 15}, {0.25f, 0.125f, 1, 9},
        {0.5f, 0.5f, 2, 12}, {0.99999f, 0.3f, 3, 10},
    };
    panel->startColourTimer();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.knob);
        for (auto *knob : panel->knobPictures)
            knob->setColour(Qt::white);
        // The tick takes its numbers from this queue in order, knob first and colour second. The
        // empty queue afterwards shows that it drew both.
        seams.random.queue = {c.r1, c.r2};
        ASSERT_TRUE(seams.timers.created[1]->tick());
        EXPECT_TRUE(seams.random.queue.empty());
        // All four knobs are checked, since a tick must recolour the chosen one and leave the
        // other three white.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(panel->knobPictures[k]->colour(),
                      k == c.knob ? paletteColour(static_cast<PaletteColour>(c.colour))
                                  : QColor(Qt::white));
    }
}

TEST_F(PanelTest, DisabledKnobShowsItsColour) {
    panel->lockForRun();
    // 4 * 0.9 = 3.6 picks knob 3, and 8 + 8 * 0.8 = 14.4 picks colour 14, the yellow expected
    // below.
    seams.random.queue = {0.9f, 0.8f};
    panel->knobColourTick();
    KnobPicture *knob = panel->knobPictures[3];
    // The run's lock disables the knobs. Their colour must be painted as it is all the same, not
    // greyed as disabled controls often are, so the pixel at the centre is read.
    ASSERT_FALSE(knob->isEnabled());
    const QImage image = knob->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2),
              paletteColour(PaletteColour::Yellow));
}

TEST_F(PanelTest, VersionBox) {
    panel->versionButton->click();
    ASSERT_EQ(seams.boxes.shown.size(), 1u);
    const ShownBox &box = seams.boxes.shown[0];
    EXPECT_EQ(box.title, QStringLiteral("version"));
    EXPECT_EQ(box.icon, MessageIcon::Information);
    // The box's text is three lines parted by carriage return and line feed; a bare line feed
    // would leave it as one piece and fail the count.
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Tobrane 1.40"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Copyright")));
    EXPECT_FALSE(lines[2].isEmpty());
}

TEST_F(PanelTest, HelpButtonAsksForTheHelpWindow) {
    int asked = 0;
    // The panel opens no help itself: it only sends the signal, once for a click, and leaves the
    // window to whoever is connected. No message box may appear either.
    QObject::connect(panel.get(), &ParameterPanel::helpRequested, [&asked] { ++asked; });
    panel->helpButton->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(seams.boxes.shown.empty());
}

} // namespace
