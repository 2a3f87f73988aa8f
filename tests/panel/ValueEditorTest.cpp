// Typing a parameter's exact value in the editor that F2 opens on its value
// label.
#include "tests/panel/PanelFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The key goes straight to the widget and is handled before this returns; no release follows it.
void press(QWidget *w, int key, const QString &text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &down);
}

class ValueEditorTest : public PanelTest {
protected:
    // The panel shown and active; each box takes the activation while it is
    // open and gives it back to no window, as a box may where no window
    // manager hands it on.
    void showActivePanel() {
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        seams.boxes.onShow = [](const ShownBox &) {
            QWidget box;
            box.show();
            box.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        };
    }
    // F2 on parameter k's value label, `typed` in place of its text, then `key`.
    void type(int k, const QString &typed, int key) {
        panel->valueLabel[k]->setFocus();
        press(panel->valueLabel[k], Qt::Key_F2);
        QLineEdit *editor = panel->valueEditor();
        ASSERT_NE(editor, nullptr);
        editor->setText(typed);
        press(editor, key);
        QCoreApplication::processEvents();
    }
};

struct EditCase {
    const char *name;
    int k;
    const char *typed;
    int key;
    double expected;
    const char *label;
    const char *message; // the box shown, or null
    // One redraw means the value was accepted, two that the scene refused it and it was undone,
    // and none that the value stayed as it was without being tried.
    std::size_t redraws;
};

// Start-up: R 130, H 260, h 115, r 55.
const EditCase editCases[] = {
    {"a value in the range", 0, "100", Qt::Key_Return, 100, "100.0", nullptr, 1},
    {"Enter on the keypad", 0, "125.5", Qt::Key_Enter, 125.5, "125.5", nullptr, 1},
    {"above the range", 0, "400", Qt::Key_Return, 130, "130.0",
     "範囲外です。円錐の底辺(半径) は 50 から 150 までの値です。", 0},
    {"not a number", 0, "abc", Qt::Key_Return, 130, "130.0",
     "数ではありません。円錐の底辺(半径) には 50 から 150 までの数を入力してください。", 0},
    {"refused by the scene and undone", 3, "73", Qt::Key_Return, 55, "55.0", nullptr, 2},
    {"the value it had", 0, "130", Qt::Key_Return, 130, "130.0", nullptr, 0},
    {"Escape gives up", 0, "100", Qt::Key_Escape, 130, "130.0", nullptr, 0},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const EditCase &c, std::ostream *out) {
    *out << c.name;
}

// The fixture already brings the test base class, so only the parameter interface is added.
class ValueEditorTable : public ValueEditorTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ValueEditorTable, OutcomeOfATypedValue) {
    const EditCase &c = GetParam();
    {
        showActivePanel();
        int drawn = 0;
        QObject::connect(panel->drawButton, &QPushButton::clicked, [&drawn] { ++drawn; });
        type(c.k, QString::fromUtf8(c.typed), c.key);
        EXPECT_EQ(model.parameters.parameter(c.k), c.expected);
        EXPECT_EQ(valueText(c.k), QString::fromUtf8(c.label));
        EXPECT_EQ(redraws.size(), c.redraws);
        if (c.message) {
            ASSERT_EQ(seams.boxes.shown.size(), 1u);
            EXPECT_EQ(seams.boxes.shown[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(seams.boxes.shown.empty());
        }
        // The editor is gone, Enter went no further than the editor, and the
        // value label has the focus again: the next F2 opens the editor anew.
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->valueEditor(), nullptr);
        EXPECT_EQ(drawn, 0);
        ASSERT_EQ(QApplication::focusWidget(), panel->valueLabel[c.k]);
        QTest::keyClick(panel->valueLabel[c.k], Qt::Key_F2);
        ASSERT_NE(panel->valueEditor(), nullptr);
        EXPECT_EQ(panel->valueEditor()->objectName(), QStringLiteral("parameterEditor%1").arg(c.k));
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, ValueEditorTable, ::testing::ValuesIn(editCases));

TEST_F(ValueEditorTest, FocusTakenElsewhereEndsTheEditorAndStaysThere) {
    showActivePanel();
    panel->valueLabel[2]->setFocus();
    press(panel->valueLabel[2], Qt::Key_F2);
    ASSERT_NE(panel->valueEditor(), nullptr);
    panel->valueEditor()->setText(QStringLiteral("100"));
    panel->helpButton->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->valueEditor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), panel->helpButton);
    EXPECT_EQ(model.parameters.cylHeight, 115);
}

// Both ways in are closed during a run: editValue opens no editor, and enterValue, called directly
// with a valid 100, leaves the 130 alone.
TEST_F(ValueEditorTest, NoEditorDuringARun) {
    panel->lockForRun();
    panel->drawTimer().setEnabled(true);
    panel->editValue(0, false);
    EXPECT_EQ(panel->valueEditor(), nullptr);
    panel->enterValue(0, QStringLiteral("100"));
    EXPECT_EQ(model.parameters.coneRadius, 130);
}

TEST_F(ValueEditorTest, DraggedKnobShowsTheValueItWouldGive) {
    QMimeData data;
    data.setData(knobMimeType, QByteArrayLiteral("size0"));
    // The dragged knob is set by hand, since events built here belong to no running QDrag and
    // carry no source.
    panel->source = panel->knobPictures[0];
    // Halfway along the radius's line: 100.
    const QPoint middle = at((2640 + 3600) / 2.0 + 45, lineY[0] + 100);
    // Enter comes before move, as in a real drag.
    QDragEnterEvent enter(middle, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel.get(), &enter);
    QDragMoveEvent move(middle, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel.get(), &move);
    auto *shown = panel->findChild<QLabel *>(QStringLiteral("dragValueLabel"));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(shown->text(), valueText(0));
    EXPECT_NE(valueText(0), QStringLiteral("130.0"));
    // The drag is only a preview: both labels show the new value while the model keeps the old one
    // until a drop.
    EXPECT_EQ(model.parameters.coneRadius, 130);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(panel.get(), &leave);
    // Leaving the panel hides the preview and puts the model's value back on the label.
    EXPECT_TRUE(shown->isHidden());
    EXPECT_EQ(valueText(0), QStringLiteral("130.0"));
}

} // namespace
