#pragma once

// The parameter panel with the scene's refusal rule behind it, as its tests
// drive it.
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "panel/ParameterPanel.h"
#include "tests/support/TestPlatform.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

// The panel with the drag's source set by the test: offscreen, a real drag
// ends before any drop can be delivered.
class PanelUnderTest : public ParameterPanel {
public:
    using ParameterPanel::ParameterPanel;
    const QObject *source = nullptr;

protected:
    const QObject *dragSource(const QDropEvent *) const override { return source; }
};

// Parameters (R, H, h, r) at one redraw, with the value labels and knobs
// as the panel showed them then.
struct Redraw {
    std::array<double, 4> values;
    std::array<QString, 4> labels;
    std::array<double, 4> knobLefts;
    Refusal refusal;
};

// Knob home as laid out, layout units.
constexpr double home = 2595;

// The menu bar above the laid-out controls: 360 layout units.
constexpr int menuBarPixels = 24;

// The pixel of the panel at (x, y) in layout units of its laid-out area.
inline QPoint at(double x, double y) {
    return QPoint(qRound(x / 15), menuBarPixels + qRound(y / 15));
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = std::make_unique<PanelUnderTest>(model.parameters, seams.platform);
        for (int k = 0; k < 4; ++k) {
            setStartupParameter(model.parameters, k);
            panel->setParameterTexts(k);
        }
        for (int k = 0; k < 4; ++k)
            panel->placeKnob(k);
        // Refuses as the scene does, by the program's own rule.
        panel->setRedraw([this] {
            const Dimensions d = model.parameters.dimensions();
            const Refusal refusal = validate(d).refusal;
            Redraw seen{{d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius}, {}, {}, refusal};
            for (int k = 0; k < 4; ++k) {
                seen.labels[k] = valueText(k);
                seen.knobLefts[k] = panel->knobLeft(k);
            }
            redraws.push_back(seen);
            return refusal;
        });
    }

    QString valueText(int k) const { return panel->parameterLabels[k + 4]->text(); }
    std::array<double, 4> values() const {
        return {model.parameters.coneRadius, model.parameters.coneHeight,
                model.parameters.cylHeight, model.parameters.cylRadius};
    }
    // Put parameter k at v, with its label and knob, as after a change.
    void setParameter(int k, double v) {
        model.parameters.parameter(k) = v;
        panel->setParameterTexts(k);
        panel->placeKnob(k);
    }

    // A drag over the panel and its drop at whole pixels, delivered as Qt
    // delivers them: the drop reaches only a window that accepted the entry.
    void sendDrop(const QString &format, const QByteArray &payload, const QObject *source,
                  QPoint pixels) {
        QMimeData data;
        data.setData(format, payload);
        panel->source = source;
        QDragEnterEvent enter(pixels, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &enter);
        QDragMoveEvent move(pixels, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &move);
        QDropEvent drop(pixels, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &drop);
    }
    // Knob k dropped at (x, y) in layout units of the panel; handled at once.
    void dropKnob(int k, double x, double y) {
        sendDrop(knobMimeType, QStringLiteral("size%1").arg(k).toUtf8(), panel->knobPictures[k],
                 at(x, y));
        QCoreApplication::processEvents();
    }
    static void click(QWidget *w, QEvent::Type type) {
        const QPointF centre(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent event(type, centre, w->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
    static void singleClick(QWidget *w) {
        click(w, QEvent::MouseButtonPress);
        click(w, QEvent::MouseButtonRelease);
    }
    // The timer a value label's click waits on for a second click.
    ManualTimer &valueClickTimer() const {
        return static_cast<ManualTimer &>(*panel->valueClickTimer);
    }
    // A click with no second one after it: a value label steps once the
    // double-click interval has passed.
    void clickAlone(QWidget *w) {
        singleClick(w);
        valueClickTimer().tick();
    }

    TestPlatform seams;
    ModelState model;
    std::unique_ptr<PanelUnderTest> panel;
    std::vector<Redraw> redraws;
};

// y of the lines and of a point on no control between the rows, layout units.
constexpr double lineY[] = {3720, 3960, 4200, 4440};
