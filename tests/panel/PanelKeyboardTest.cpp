// The keyboard on the parameters: the keys' changes through the panel's
// path, the focus by Tab and by clicks, the focus frame.
#include "tests/panel/PanelFixture.h"

#include "model/parameters/ParameterKeys.h"
#include "model/text/NumberText.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <optional>

namespace {

struct KeyName {
    Qt::Key qtKey;
    ParameterKey key;
    const char *name;
};

const KeyName parameterKeys[] = {
    {Qt::Key_Up, ParameterKey::Up, "Up"},
    {Qt::Key_Right, ParameterKey::Right, "Right"},
    {Qt::Key_Down, ParameterKey::Down, "Down"},
    {Qt::Key_Left, ParameterKey::Left, "Left"},
    {Qt::Key_PageUp, ParameterKey::PageUp, "PageUp"},
    {Qt::Key_PageDown, ParameterKey::PageDown, "PageDown"},
    {Qt::Key_Home, ParameterKey::Home, "Home"},
    {Qt::Key_End, ParameterKey::End, "End"},
};

void pressKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// Every key on every parameter at its start-up value and at both ends of its
// range: the value the keyboard's rule gives, shown and placed, drawn once;
// undone and drawn again when the scene refuses it; nothing at all where the
// key leaves the value as it is.
TEST_F(PanelTest, KeysChangeTheFocusedParameterAsAClickDoes) {
    int refusedCases = 0;
    for (int k = 0; k < 4; ++k) {
        const Range range = model.parameters.range(k);
        const double starts[] = {startupValue(k), range.min, range.max};
        for (const double start : starts) {
            for (const KeyName &key : parameterKeys) {
                SCOPED_TRACE(testing::Message()
                             << "parameter " << k << " at " << start << ", " << key.name);
                for (int j = 0; j < 4; ++j)
                    setParameter(j, startupValue(j));
                setParameter(k, start);
                const std::array<double, 4> before = values();
                const double leftBefore = panel->knobLeft(k);
                redraws.clear();
                pressKey(panel->valueLabel[k], key.qtKey);

                const std::optional<double> v = keyedValue(key.key, start, range);
                if (!v) {
                    EXPECT_TRUE(redraws.empty());
                    EXPECT_EQ(values(), before);
                    continue;
                }
                ASSERT_FALSE(redraws.empty());
                std::array<double, 4> changed = before;
                changed[k] = *v;
                EXPECT_EQ(redraws[0].values, changed);
                EXPECT_EQ(redraws[0].labels[k], QString::fromStdString(fixedText(*v, 1)));
                EXPECT_EQ(redraws[0].knobLefts[k],
                          home + 960 * (*v - range.min) / (range.max - range.min));
                const bool refused =
                    validate(Dimensions{changed[0], changed[1], changed[2], changed[3]}).refusal !=
                    Refusal::None;
                refusedCases += refused;
                ASSERT_EQ(redraws.size(), refused ? 2u : 1u);
                EXPECT_EQ(values(), refused ? before : changed);
                EXPECT_EQ(panel->knobLeft(k), refused ? leftBefore : redraws[0].knobLefts[k]);
                EXPECT_EQ(valueText(k), QString::fromStdString(fixedText(values()[k], 1)));
                EXPECT_EQ(panel->valueLabel[k]->value(), values()[k]);
            }
        }
    }
    EXPECT_GT(refusedCases, 0);
}

TEST_F(PanelTest, RefusedKeyIsUndoneAsARefusedClick) {
    setParameter(3, 72);
    const double keptLeft = panel->knobLeft(3);
    redraws.clear();
    pressKey(panel->valueLabel[3], Qt::Key_Up);
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_EQ(redraws[0].values, (std::array<double, 4>{130, 260, 115, 73}));
    EXPECT_EQ(redraws[0].refusal, Refusal::TooThick);
    EXPECT_EQ(redraws[0].labels[3], QStringLiteral("73.0"));
    EXPECT_EQ(redraws[1].values, (std::array<double, 4>{130, 260, 115, 72}));
    EXPECT_EQ(valueText(3), QStringLiteral("72.0"));
    EXPECT_EQ(panel->knobLeft(3), keptLeft);
}

TEST_F(PanelTest, KeysChangeNothingDuringARunOrWithModifiersOrOtherKeys) {
    panel->runTimer->setEnabled(true);
    pressKey(panel->valueLabel[0], Qt::Key_Up);
    panel->runTimer->setEnabled(false);
    pressKey(panel->valueLabel[0], Qt::Key_Up, Qt::ControlModifier);
    pressKey(panel->valueLabel[0], Qt::Key_Up, Qt::ShiftModifier);
    pressKey(panel->valueLabel[0], Qt::Key_Plus);
    EXPECT_EQ(values(), (std::array<double, 4>{130, 260, 115, 55}));
    EXPECT_TRUE(redraws.empty());
    // The keypad's arrows step as the others do.
    pressKey(panel->valueLabel[0], Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(model.parameters.coneRadius, 131);
}

TEST_F(PanelTest, TabAndClicksGiveTheParametersTheFocus) {
    panel->show();
    QApplication::setActiveWindow(panel.get());
    // Tab from "quit" comes round to the four parameters, then the buttons.
    panel->quitButton->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget *> chain = {panel->parameterLabels[4], panel->parameterLabels[5],
                                          panel->parameterLabels[6], panel->parameterLabels[7],
                                          panel->helpButton,         panel->versionButton,
                                          panel->drawButton,         panel->quitButton};
    // The disabled "save" is passed over.
    for (QWidget *expected : chain) {
        pressKey(panel->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(panel->focusWidget(), expected) << expected->objectName().toStdString();
    }

    // A click on a name or a value label steps and gives the value label the focus.
    for (const int label : {2, 5}) {
        const int k = label % 4;
        panel->drawButton->setFocus(Qt::OtherFocusReason);
        redraws.clear();
        clickAlone(panel->parameterLabels[label]);
        EXPECT_EQ(panel->focusWidget(), panel->parameterLabels[k + 4]) << label;
        EXPECT_EQ(redraws.size(), 1u) << label;
    }

    // The focused parameter shows a frame around its value label, and keys
    // reach it where the focus is.
    std::vector<QFocusFrame *> frames;
    for (QFocusFrame *f : panel->findChildren<QFocusFrame *>())
        if (f->isVisible())
            frames.push_back(f);
    ASSERT_EQ(frames.size(), 1u);
    QFocusFrame *frame = frames[0];
    EXPECT_TRUE(frame->geometry().contains(panel->parameterLabels[5]->geometry()));
    EXPECT_GT(frame->width(), panel->parameterLabels[5]->width());
    pressKey(panel->focusWidget(), Qt::Key_End);
    EXPECT_EQ(model.parameters.coneHeight, 300);
    // Enter on a parameter still presses "draw".
    int draws = 0;
    QObject::connect(panel->drawButton, &QPushButton::clicked, [&] { ++draws; });
    pressKey(panel->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(draws, 1);

    // A run disables the labels: the focus leaves them, and the frame goes.
    panel->lockForRun();
    EXPECT_NE(panel->focusWidget(), panel->parameterLabels[5]);
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
