/*
 * Builds the panel of four parameters and carries changes to them, from clicks, keys, typed text,
 * dragged knobs or a screen reader, through to the m_redraw callback. A change first settles a
 * waiting value click, stops if changesRefused(), takes a Kept snapshot, then writes the
 * parameter, its label and its knob and redraws. If the redraw is refused, the snapshot is put
 * back and drawn again. The index k means the same parameter in the labels, lines, knobs and
 * m_parameters, while m_knobOffset holds where each knob stands in layout units.
 */
#include "panel/ParameterPanel.h"

#include "generated/Version.h"
#include "model/parameters/ParameterEntry.h"
#include "model/parameters/ParameterKeys.h"
#include "model/parameters/Startup.h"
#include "model/text/NumberText.h"
#include "panel/ParameterEditor.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/LaidOutGeometry.h"
#include "ui/Layout.h"
#include "ui/QtTranslator.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QStyleHints>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <variant>

namespace laidOut = panelLayout;

namespace {

// In the order of the parameter index k, which setParameters() follows too. The strings are only
// marked for translation here; tr() looks them up when they are used.
const char *const nameCaptions[] = {QT_TRANSLATE_NOOP("ParameterPanel", "円錐の底辺(半径)"),
                                    QT_TRANSLATE_NOOP("ParameterPanel", "円錐の高さ"),
                                    QT_TRANSLATE_NOOP("ParameterPanel", "円柱の中心の高さ"),
                                    QT_TRANSLATE_NOOP("ParameterPanel", "円柱の太さ(半径)")};
// Texts the value labels are built with; showValue() replaces them with the real values.
const char *const valueCaptions[] = {"50.0", "100.0", "10.0", "10.0"};
// In the same order as the pointers in makeButtons(), where one counter walks both arrays.
const char *const buttonNames[] = {"helpButton", "versionButton", "saveButton", "drawButton",
                                   "quitButton"};
constexpr int buttonCount = std::size(buttonNames);

// Where the knob's line starts right of the knob's left (layout units).
constexpr double knobToLine = laidOut::lineLeft - laidOut::knobAtMinimum.left;

} // namespace

// The make functions come before layOut(), which places their widgets, and before retranslate(),
// which writes texts into them.
ParameterPanel::ParameterPanel(Parameters &parameters, Platform &platform, QWidget *parent)
    : Form(parent), m_parameters(parameters), m_platform(platform) {
    setObjectName(QStringLiteral("ParameterPanel"));
    setAcceptDrops(true);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("panelBody"));
    makePictures();
    makeRows();
    makeButtons();
    makeDragValueBox();
    layOut();
    // Tab goes through the four parameters, then the buttons.
    QWidget *tabOrder[] = {valueLabel[0], valueLabel[1], valueLabel[2], valueLabel[3], helpButton,
                           versionButton, saveButton,    drawButton,    quitButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // While this timer is enabled changesRefused() is true, so it starts disabled to leave the
    // parameters open to change.
    runTimer = m_platform.timers.create();
    runTimer->setEnabled(false);
    knobColourTimer = m_platform.timers.create();
    knobColourTimer->setEnabled(false);
    knobColourTimer->setInterval(500);
    knobColourTimer->setHandler([this] { knobColourTick(); });
    // It gets no interval here: deferValueClick() reads the system's double click time at each
    // click, so a changed setting counts from the next one.
    valueClickTimer = m_platform.timers.create();
    valueClickTimer->setEnabled(false);
    valueClickTimer->setHandler([this] { settleValueClick(); });
    retranslate();
    setLayoutPlace(laidOut::place.left, laidOut::place.top);
}

void ParameterPanel::makePictures() {
    parameterDiagram = new ExplanationPicture(m_body);
    parameterDiagram->setObjectName(QStringLiteral("parameterDiagram"));
    setLayoutSize(parameterDiagram, laidOut::diagram.width, laidOut::diagram.height);
    piercedConePicture = new PiercedConePicture(m_body);
    piercedConePicture->setObjectName(QStringLiteral("piercedConePicture"));
    setLayoutSize(piercedConePicture, laidOut::piercedCone.width, laidOut::piercedCone.height);
    piercedConePicture->hide();
    // One stands in the other's place: the rows below keep theirs.
    for (QWidget *picture :
         {static_cast<QWidget *>(parameterDiagram), static_cast<QWidget *>(piercedConePicture)}) {
        QSizePolicy policy = picture->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        picture->setSizePolicy(policy);
    }
}

void ParameterPanel::makeRows() {
    for (int k = 0; k < Parameters::count; ++k) {
        auto *name = makeLabel(m_body, QString(), laidOut::nameLabel.size(), monospaceFont(9, true),
                               layoutBlue);
        auto *value = new ParameterLabel(QString::fromUtf8(valueCaptions[k]), m_body);
        setLayoutSize(value, laidOut::valueLabel.width, laidOut::valueLabel.height);
        connect(value, &ParameterLabel::keyed, this,
                [this, k](ParameterKey key) { parameterKey(k, key); });
        connect(value, &ParameterLabel::valueRequested, this,
                [this, k](double v) { parameterRequest(k, v); });
        connect(value, &ParameterLabel::editRequested, this,
                [this, k](bool afterClick) { editValue(k, afterClick); });
        parameterLabels[k] = name;
        // Name labels take the indices 0 to 3 and value labels 4 to 7, so the index modulo 4 is
        // the parameter: label 6 is the value label of parameter 2.
        parameterLabels[k + 4] = value;
        valueLabel[k] = value;
        knobLines[k] = new KnobLine(m_body, QStringLiteral("size%1").arg(k));
        knobLines[k]->setObjectName(QStringLiteral("knobLines%1").arg(k));
        knobPictures[k] = knobLines[k]->knob();
        knobPictures[k]->setObjectName(QStringLiteral("knobPictures%1").arg(k));
    }
    for (int i = 0; i < static_cast<int>(parameterLabels.size()); ++i) {
        parameterLabels[i]->setObjectName(QStringLiteral("parameterLabels%1").arg(i));
        // A click on either label gives the parameter's value label the focus.
        connect(parameterLabels[i], &ClickLabel::clicked, this, [this, i] {
            valueLabel[i % Parameters::count]->setFocus(Qt::MouseFocusReason);
            // A click on a name steps down at once. A click on a value has to wait, since it may
            // be the first half of a double click that asks for the editor.
            if (i < Parameters::count)
                labelClick(i);
            else
                deferValueClick(i);
        });
    }
}

void ParameterPanel::makeButtons() {
    QPushButton **buttons[] = {&helpButton, &versionButton, &saveButton, &drawButton, &quitButton};
    for (int i = 0; i < buttonCount; ++i)
        *buttons[i] =
            makeButton(m_body, QString::fromUtf8(buttonNames[i]), laidOut::firstButton.size());
    // Stays off until unlockAfterRun() enables it.
    saveButton->setEnabled(false);
    setDefaultButton(drawButton);
    connect(helpButton, &QPushButton::clicked, this, [this] { helpClick(); });
    connect(versionButton, &QPushButton::clicked, this, [this] { versionClick(); });
    connect(quitButton, &QPushButton::clicked, this, [this] { quitClick(); });
}

void ParameterPanel::makeDragValueBox() {
    // Over the rows, placed by showDraggedValue rather than a layout.
    m_dragValue = new QLabel(m_body);
    setLayoutSize(m_dragValue, laidOut::dragValue.width, laidOut::dragValue.height);
    m_dragValue->setObjectName(QStringLiteral("dragValueLabel"));
    m_dragValue->setTextFormat(Qt::PlainText);
    setLayoutFont(m_dragValue, monospaceFont(9, true));
    setTextColour(m_dragValue, layoutBlue);
    m_dragValue->setAlignment(Qt::AlignCenter);
    // Opaque, so that each new value is painted over a clean box.
    m_dragValue->setAutoFillBackground(true);
    setSingleBorder(m_dragValue);
    // childAt() passes over widgets with this attribute, so isFreeSurface() finds the line or the
    // body beneath the box and the box never blocks a drop.
    m_dragValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragValue->hide();
}

void ParameterPanel::layOut() {
    // The strip above the body, where the program's menu bar goes.
    auto *window = new QVBoxLayout(this);
    // placeMenuBar() later gives this top margin up to the bar, which has the same height.
    setLayoutMargins(window, 0, laidOut::menuBarHeight, 0, 0);
    setLayoutSpacing(window, 0);
    window->addWidget(m_body);

    auto *body = new QVBoxLayout(m_body);
    // The margins are what the laid out body leaves around the diagram's left, top and right and
    // below the buttons, so the parts add up to its full size.
    setLayoutMargins(body, laidOut::diagram.left, laidOut::diagram.top,
                     laidOut::width - laidOut::diagram.right(),
                     laidOut::bodyHeight - laidOut::firstButton.bottom());
    setLayoutSpacing(body, 0);
    auto *pictures = new QGridLayout;
    body->addLayout(pictures);
    pictures->addWidget(parameterDiagram, 0, 0);
    pictures->addWidget(piercedConePicture, 0, 0, Qt::AlignCenter);

    // The rows' parts in columns: name label, knob line, value label.
    auto *rows = new QGridLayout;
    body->addLayout(rows);
    // The body's layout already begins at the diagram's left and bottom edges, so these margins
    // are differences from them rather than positions in the panel.
    setLayoutMargins(rows, laidOut::nameLabel.left - laidOut::diagram.left,
                     laidOut::nameLabel.top - laidOut::diagram.bottom(),
                     laidOut::diagram.right() - laidOut::valueLabel.right(), 0);
    setLayoutSpacing(rows, 0, 0);
    for (int k = 0; k < Parameters::count; ++k) {
        rows->addItem(overhangingItem(parameterLabels[k], laidOut::rowStep), k, 0);
        rows->addWidget(knobLines[k], k, 1, Qt::AlignVCenter);
        rows->addWidget(valueLabel[k], k, 2, Qt::AlignTop);
    }

    // The rows end a whole number of row steps below the first name label's top, not at the last
    // label's bottom; the buttons' top margin is measured from there.
    const double rowsBottom = laidOut::nameLabel.top + Parameters::count * laidOut::rowStep;
    // The right edge of the last button: the first one's right edge plus one step for each of the
    // others.
    const double buttonsRight =
        laidOut::firstButton.right() + (buttonCount - 1) * laidOut::buttonStep;
    auto *buttons = new QHBoxLayout;
    body->addLayout(buttons);
    setLayoutMargins(buttons, laidOut::firstButton.left - laidOut::diagram.left,
                     laidOut::firstButton.top - rowsBottom, laidOut::diagram.right() - buttonsRight,
                     0);
    // The step runs from one button's left to the next one's left, so the gap is what the width
    // leaves of it: a step of 60 with a width of 50 gives 10.
    setLayoutSpacing(buttons, laidOut::buttonStep - laidOut::firstButton.width);
    for (QPushButton *button : {helpButton, versionButton, saveButton, drawButton, quitButton})
        buttons->addWidget(button);
}

ParameterPanel::~ParameterPanel() = default;

// Sets the texts that depend on the language and leaves the parameter values alone, so it can run
// again whenever the language changes.
void ParameterPanel::retranslate() {
    setAccessibleName(tr("パラメーターの設定"));
    m_body->setAccessibleName(tr("パラメーター"));

    parameterDiagram->setToolTip(tr("ﾊﾟﾗﾒｰﾀｰの説明"));
    parameterDiagram->setAccessibleName(tr("パラメーターの説明図"));
    parameterDiagram->setAccessibleDescription(
        parameterDiagram->toolTip() +
        tr("：円錐と円柱を横から見た図。矢印が円錐の高さ、円柱の中心の高さ、円柱の太さ、"
           "円錐の底辺を示す"));
    piercedConePicture->setToolTip(tr("兜みたい (^_^)"));
    piercedConePicture->setAccessibleName(tr("円柱が貫通した円錐の絵"));
    for (int k = 0; k < Parameters::count; ++k) {
        const QString name = tr(nameCaptions[k]);
        parameterLabels[k]->setText(name);
        valueLabel[k]->setToolTip(tr("Clickで設定変更(+1.0単位)"));
        // The value label is the parameter's slider.
        valueLabel[k]->setAccessibleName(name);
        knobPictures[k]->setToolTip(tr("DragDropで設定変更"));
        knobPictures[k]->setAccessibleName(tr("%1のつまみ").arg(name));
        knobLines[k]->setAccessibleName(tr("%1の線").arg(name));
        // The ranges come with the start-up.
        if (m_parameters.range(k).max > m_parameters.range(k).min)
            parameterLabels[k]->setToolTip(nameToolTip(k));
    }
    helpButton->setText(tr("help"));
    versionButton->setText(tr("version"));
    saveButton->setText(tr("save"));
    saveButton->setToolTip(tr("接点座標のﾌｧｲﾙ保存"));
    drawButton->setText(tr("draw"));
    drawButton->setToolTip(tr("接点の描画"));
    quitButton->setText(tr("quit"));
}

QString ParameterPanel::nameToolTip(int k) const {
    const Range &range = m_parameters.range(k);
    return tr("%1-%2、Clickで設定変更(-1.0単位)")
        .arg(qtText(plainText(range.min)), qtText(plainText(range.max)));
}

void ParameterPanel::placeMenuBar(QWidget *bar) {
    setLayoutSize(bar, -1, laidOut::menuBarHeight);
    // The bar fills the strip that the top margin kept free, so the margin has to go; with both,
    // the body would move down by the height of the bar.
    setLayoutMargins(layout(), 0, 0, 0, 0);
    layout()->setMenuBar(bar);
    bar->show();
    activateLayouts();
}

// Renews the range in the name's tool tip along with the value, since retranslate() leaves that
// tip out while the range is still empty.
void ParameterPanel::setParameterTexts(int k) {
    parameterLabels[k]->setToolTip(nameToolTip(k));
    showValue(k);
}

// The knob's offset is the value's share of the range times the line's length: 50 in a range of 0
// to 200 on a line of 100 gives 25. The range must not be empty, as its width is the divisor.
void ParameterPanel::placeKnob(int k) {
    const Range &range = m_parameters.range(k);
    moveKnob(k, KnobLine::lineLength() * (m_parameters.parameter(k) - range.min) /
                    (range.max - range.min));
}

void ParameterPanel::startColourTimer() {
    knobColourTimer->setEnabled(true);
}

// Mapped to the panel rather than the body, because drop positions arrive in the panel's
// coordinates and knobOffsetAt() subtracts one from the other.
double ParameterPanel::lineX1(int k) const {
    return toLayoutUnits(knobLines[k]->mapTo(this, QPoint(0, 0)).x()) + KnobLine::lineStart();
}

double ParameterPanel::lineX2(int k) const {
    return lineX1(k) + KnobLine::lineLength();
}

// At the minimum the knob's left edge lies knobToLine before the line's start, so that its middle
// rather than its edge marks the value.
double ParameterPanel::knobLeft(int k) const {
    return (lineX1(k) - knobToLine) + m_knobOffset[k];
}

// Takes x in the panel's layout units. The value follows from the offset, so the knob stays where
// it was dropped and the value is not rounded to the one decimal that the label shows.
void ParameterPanel::knobDrop(int k, double x) {
    // Before keep(), so that the snapshot includes the waiting step and a refusal undoes the drop
    // alone.
    settleValueClick();
    if (changesRefused())
        return;
    const Kept kept = keep(k);
    const double offset = knobOffsetAt(k, x);
    moveKnob(k, offset);
    m_parameters.parameter(k) = valueAtKnobOffset(k, offset);
    showValue(k);
    redrawOrRestore(k, kept);
}

// Steps from the whole number below the value and wraps at the ends. With a range of 1 to 100,
// 12.7 becomes 11 by the name label and 13 by the value label; a name click at 1 goes to 100, and
// a value click at 100 goes to 1.
void ParameterPanel::labelClick(int i) {
    settleValueClick();
    if (changesRefused())
        return;
    const bool nameLabel = i < Parameters::count;
    const int k = nameLabel ? i : i - Parameters::count;
    const Kept kept = keep(k);
    const Range &range = m_parameters.range(k);
    double v = std::floor(m_parameters.parameter(k));
    if (nameLabel) {
        v -= 1;
        if (v < range.min)
            v = range.max;
    } else {
        v += 1;
        if (v > range.max)
            v = range.min;
    }
    m_parameters.parameter(k) = v;
    showValue(k);
    placeKnob(k);
    redrawOrRestore(k, kept);
}

void ParameterPanel::deferValueClick(int i) {
    if (changesRefused())
        return;
    // An earlier click that still waits is carried out now, as m_waitingClick has room for one
    // only and would lose it.
    settleValueClick();
    m_waitingClick = i;
    valueClickTimer->setInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    valueClickTimer->setEnabled(true);
}

// Carries out the waiting click at once. The timer calls it, and so do the other ways to change a
// parameter, so that changes take effect in the order they were made.
void ParameterPanel::settleValueClick() {
    if (!m_waitingClick)
        return;
    const int i = *m_waitingClick;
    // Cleared before labelClick(), which calls this function again and would otherwise recurse
    // without end.
    m_waitingClick.reset();
    valueClickTimer->setEnabled(false);
    labelClick(i);
}

void ParameterPanel::parameterKey(int k, ParameterKey key) {
    // The step has to start from the settled value: with a click waiting on 10, the key works from
    // 11.
    settleValueClick();
    changeParameter(k, keyedValue(key, m_parameters.parameter(k), m_parameters.range(k)));
}

void ParameterPanel::parameterRequest(int k, double requested) {
    settleValueClick();
    changeParameter(k, requestedValue(requested, m_parameters.parameter(k), m_parameters.range(k)));
}

void ParameterPanel::editValue(int k, bool afterClick) {
    // The double click's first press left a step waiting on this same label, index 5 for parameter
    // 1. It is dropped, so that opening the editor does not also raise the value; a click waiting
    // on another label is settled below.
    if (afterClick && m_waitingClick == k + Parameters::count) {
        m_waitingClick.reset();
        valueClickTimer->setEnabled(false);
    }
    settleValueClick();
    if (changesRefused())
        return;
    delete m_editor;
    auto *editor = new ParameterEditor(m_body);
    editor->setObjectName(QStringLiteral("parameterEditor%1").arg(k));
    editor->setAccessibleName(valueLabel[k]->accessibleName());
    editor->setFont(valueLabel[k]->font());
    // The label and the editor are both children of the body, so the geometry fits without
    // mapping.
    editor->setGeometry(valueLabel[k]->geometry());
    editor->setText(valueLabel[k]->text());
    editor->selectAll();
    m_editor = editor;
    // The editor ends before what it leads to: a refusal's box takes the focus.
    const auto end = [editor] {
        // This runs inside a signal of the editor itself, so it is hidden now and deleted only
        // when control is back in the event loop.
        editor->hide();
        editor->deleteLater();
    };
    connect(editor, &ParameterEditor::entered, this, [this, k, end](const QString &text) {
        end();
        enterValue(k, text);
        focusParameter(k);
    });
    connect(editor, &ParameterEditor::escaped, this, [this, k, end] {
        end();
        focusParameter(k);
    });
    // The typed text is dropped, and the focus is not called back as it is after Enter or Escape,
    // because the user has already moved on.
    connect(editor, &ParameterEditor::left, this, end);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
}

void ParameterPanel::enterValue(int k, const QString &text) {
    settleValueClick();
    // A run may have begun while the editor was open, so the check made at its opening is not
    // enough.
    if (changesRefused())
        return;
    // The entry reader takes the decimal point as a single char. A locale's comma passes as it is;
    // a point that is longer or not ASCII falls back to a full stop.
    const QString point = locale().decimalPoint();
    const char decimalPoint = point.size() == 1 && point[0].unicode() < 0x80
                                  ? static_cast<char>(point[0].unicode())
                                  : '.';
    const Range &range = m_parameters.range(k);
    const auto entry = readParameterEntry(text.toStdString(), decimalPoint, range);
    if (const auto *problem = std::get_if<EntryProblem>(&entry)) {
        m_platform.boxes.show(QStringLiteral("Error"),
                              qtText(entryProblemText(*problem, tr(nameCaptions[k]).toStdString(),
                                                      range, programTranslator())),
                              MessageIcon::Warning);
        return;
    }
    // An entry equal to the present value changes nothing and is spared the redraw.
    const double v = std::get<double>(entry);
    if (v != m_parameters.parameter(k))
        changeParameter(k, v);
}

void ParameterPanel::focusParameter(int k) {
    // A box closed on the way may leave no window active.
    valueLabel[k]->activateWindow();
    valueLabel[k]->setFocus(Qt::OtherFocusReason);
}

QLineEdit *ParameterPanel::valueEditor() const {
    return m_editor;
}

// The shared path of keyed, requested and typed values. An empty v means there is nothing to
// change, and then neither the label nor the drawing is touched.
void ParameterPanel::changeParameter(int k, std::optional<double> v) {
    if (changesRefused() || !v)
        return;
    const Kept kept = keep(k);
    m_parameters.parameter(k) = *v;
    showValue(k);
    placeKnob(k);
    redrawOrRestore(k, kept);
}

// Writes all four values before the one redraw, so that the set is judged as a whole and not as a
// mix of old and new. Returns false, with the old values in place, if changes are locked or the
// redraw refuses.
bool ParameterPanel::setParameters(const Dimensions &d) {
    settleValueClick();
    if (changesRefused())
        return false;
    // A Kept holds all four values but the offset of one knob only, so the four offsets are copied
    // separately.
    const std::array<double, Parameters::count> kept = keep(0).values;
    const std::array<double, Parameters::count> knobs = m_knobOffset;
    const double values[Parameters::count] = {d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius};
    for (int k = 0; k < Parameters::count; ++k) {
        m_parameters.parameter(k) = values[k];
        showValue(k);
        placeKnob(k);
    }
    if (redraw() == Refusal::None)
        return true;
    // The knobs return to their stored offsets instead of being placed anew from the values, which
    // puts them exactly where they stood.
    for (int k = 0; k < Parameters::count; ++k) {
        m_parameters.parameter(k) = kept[k];
        showValue(k);
        moveKnob(k, knobs[k]);
    }
    redraw();
    return false;
}

void ParameterPanel::knobColourTick() {
    const float r1 = m_platform.random.next();
    const float r2 = m_platform.random.next();
    // With r1 at 0.6 the product is 2.4, so knob 2; with r2 at 0.5 the colour is 4 + 8 = 12, out
    // of 8 to 15. Both numbers must stay below 1, or the index would pass the last knob.
    const int k = static_cast<int>(std::floor(4.0 * r1));
    const int colour = static_cast<int>(std::floor(8.0 * r2)) + 8;
    knobPictures[k]->setColour(paletteColour(static_cast<PaletteColour>(colour)));
}

// Only the major number is set off by a point; minor and revision are joined directly, so 1, 2 and
// 3 read 1.23.
void ParameterPanel::versionClick() {
    const QString version = qtText(plainText(versionMajor)) + QStringLiteral(".") +
                            qtText(plainText(versionMinor)) + qtText(plainText(versionRevision));
    m_platform.boxes.show(QStringLiteral("version"),
                          windowTitle() + QStringLiteral(" ") + version +
                              QStringLiteral("\r\nCopyright (C) 2026 Tobrane developers"
                                             "\r\nAll rights reserved."),
                          MessageIcon::Information);
}

void ParameterPanel::helpClick() {
    emit helpRequested();
}

void ParameterPanel::quitClick() {
    // Straight out of every event loop: no window is asked to close first.
    QCoreApplication::exit(0);
}

// Gives the index of the knob being dragged, or -1 for anything else. The tag alone is not enough:
// the drag must also come from this panel's own knob object, and a drag from another program has
// no source object.
int ParameterPanel::droppedKnob(const QObject *source, const QMimeData *payload) const {
    if (!payload || !payload->hasFormat(knobMimeType))
        return -1;
    const QString tag = QString::fromUtf8(payload->data(knobMimeType));
    for (int k = 0; k < Parameters::count; ++k)
        if (tag == knobPictures[k]->tag())
            return source == knobPictures[k] ? k : -1;
    return -1;
}

// The guard for changes. Disabled labels and knobs are not enough, since a queued drop, a waiting
// click or setParameters() can still arrive during a run.
bool ParameterPanel::changesRefused() const {
    return m_lockedForRun || runTimer->isEnabled();
}

void ParameterPanel::lockForRun() {
    // Has to come before the lock is set; afterwards labelClick() would refuse the waiting step
    // and it would be lost.
    settleValueClick();
    m_lockedForRun = true;
    drawButton->setEnabled(false);
    for (auto *label : parameterLabels)
        label->setEnabled(false);
    for (auto *knob : knobPictures)
        knob->setEnabled(false);
    parameterDiagram->hide();
    piercedConePicture->show();
}

void ParameterPanel::unlockAfterRun() {
    m_lockedForRun = false;
    piercedConePicture->hide();
    parameterDiagram->show();
    for (auto *label : parameterLabels)
        label->setEnabled(true);
    for (auto *knob : knobPictures)
        knob->setEnabled(true);
    drawButton->setEnabled(true);
    saveButton->setEnabled(true);
}

void ParameterPanel::disableSave() {
    saveButton->setEnabled(false);
}

const QObject *ParameterPanel::dragSource(const QDropEvent *event) const {
    return event->source();
}

// Looks only at what is dragged, not where. A drag ignored here would send no move events, and
// those decide whether the spot below the pointer takes a drop.
void ParameterPanel::dragEnterEvent(QDragEnterEvent *event) {
    if (droppedKnob(dragSource(event), event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ParameterPanel::dragMoveEvent(QDragMoveEvent *event) {
    const int k = droppedKnob(dragSource(event), event->mimeData());
    if (k >= 0 && isFreeSurface(event->position())) {
        event->acceptProposedAction();
        showDraggedValue(k, toLayoutUnits(event->position().x()));
    } else {
        event->ignore();
        // Over a label or a button the preview ends and the value label shows the real value
        // again; it comes back once the pointer is over a free spot.
        showDraggedValue(-1, 0);
    }
}

void ParameterPanel::dragLeaveEvent(QDragLeaveEvent *event) {
    showDraggedValue(-1, 0);
    Form::dragLeaveEvent(event);
}

void ParameterPanel::dropEvent(QDropEvent *event) {
    const int k = droppedKnob(dragSource(event), event->mimeData());
    if (k < 0 || !isFreeSurface(event->position())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Puts the label back to the present value; the new one appears when the queued knobDrop()
    // runs.
    showDraggedValue(-1, 0);
    // The drop may show a modal box: handle it once the drag has ended.
    const double x = toLayoutUnits(event->position().x());
    QMetaObject::invokeMethod(
        this, [this, k, x] { knobDrop(k, x); }, Qt::QueuedConnection);
}

// Closing the panel's window ends the whole program, just as the quit button does.
void ParameterPanel::closeEvent(QCloseEvent *event) {
    event->accept();
    quitClick();
}

// Only knob k's offset is kept, which suits changes that move a single knob.
ParameterPanel::Kept ParameterPanel::keep(int k) const {
    Kept kept{};
    for (int j = 0; j < Parameters::count; ++j)
        kept.values[j] = m_parameters.parameter(j);
    kept.knobOffset = m_knobOffset[k];
    return kept;
}

double ParameterPanel::knobOffsetAt(int k, double x) const {
    const double length = KnobLine::lineLength();
    // A drop beyond either end counts as that end: with the line from 120 to 320, x = 90 gives 0
    // and x = 400 gives 200.
    return std::clamp(x - lineX1(k), 0.0, length);
}

// The inverse of placeKnob(): offset 50 on a line of 200 with a range of 1 to 101 gives 1 + 0.25 *
// 100 = 26.
double ParameterPanel::valueAtKnobOffset(int k, double offset) const {
    const Range &range = m_parameters.range(k);
    return range.min + offset / KnobLine::lineLength() * (range.max - range.min);
}

// Previews the value a drop at x would give, in the label and in the box beside the knob, without
// touching m_parameters. A negative k ends the preview and restores the label; calling it again
// with no preview open does no harm.
void ParameterPanel::showDraggedValue(int k, double x) {
    if (k < 0) {
        if (m_draggedKnob >= 0)
            showValue(m_draggedKnob);
        m_draggedKnob = -1;
        m_dragValue->hide();
        return;
    }
    if (m_draggedKnob >= 0 && m_draggedKnob != k)
        showValue(m_draggedKnob);
    m_draggedKnob = k;
    // Worked out by the same two functions as in knobDrop(), so the preview and the drop agree.
    const double offset = knobOffsetAt(k, x);
    const QString text = qtText(fixedText(valueAtKnobOffset(k, offset), 1));
    valueLabel[k]->setText(text);
    m_dragValue->setText(text);
    // On the knob's own line beside where the knob would stand: right of it
    // where the box ends before the value label, else left of it (layout
    // units of the body, which holds the rows and the box).
    const QPointF line(toLayoutUnits(knobLines[k]->x()), toLayoutUnits(knobLines[k]->y()));
    const double left = line.x() + KnobLine::lineStart() - knobToLine + offset;
    const double right = left + laidOut::knobAtMinimum.width + laidOut::dragValueGap;
    // With a box 40 wide, a gap of 4 and the value label at 300, a right of 250 ends at 294 and
    // fits; a right of 260 would end at 304, so the box goes to the left.
    const double boxLeft = right + laidOut::dragValue.width + laidOut::dragValueGap <=
                                   toLayoutUnits(valueLabel[k]->x())
                               ? right
                               : left - laidOut::dragValueGap - laidOut::dragValue.width;
    // The bracket is the line's height within its widget; taking off half the box's height centres
    // the box on the line.
    const double boxTop =
        line.y() + (laidOut::lineY - laidOut::knobAtMinimum.top) - laidOut::dragValue.height / 2;
    m_dragValue->setGeometry(toPixels(boxLeft), toPixels(boxTop),
                             toPixels(laidOut::dragValue.width),
                             toPixels(laidOut::dragValue.height));
    m_dragValue->show();
    // An editor opened since is a younger child of the body and would otherwise lie over the box.
    m_dragValue->raise();
}

// Brings back all four values but moves only knob k, the one that the refused change had moved.
void ParameterPanel::restore(int k, const Kept &kept) {
    for (int j = 0; j < Parameters::count; ++j)
        m_parameters.parameter(j) = kept.values[j];
    for (int j = 0; j < Parameters::count; ++j)
        showValue(j);
    moveKnob(k, kept.knobOffset);
}

// Ends a change to one parameter. The second redraw brings the picture back to the restored
// values, and its result is not looked at.
void ParameterPanel::redrawOrRestore(int k, const Kept &kept) {
    if (redraw() == Refusal::None)
        return;
    restore(k, kept);
    redraw();
}

Refusal ParameterPanel::redraw() {
    // With no callback set a change counts as accepted, so the values still stand.
    return m_redraw ? m_redraw() : Refusal::None;
}

// The text is cut to one decimal for the eye, while setParameter() receives the full value and its
// range for the label's role as a slider.
void ParameterPanel::showValue(int k) {
    valueLabel[k]->setText(qtText(fixedText(m_parameters.parameter(k), 1)));
    valueLabel[k]->setParameter(m_parameters.parameter(k), m_parameters.range(k));
}

// Stores the offset and moves the picture together. knobLeft() and keep() read the stored one, so
// a knob moved any other way would leave them wrong.
void ParameterPanel::moveKnob(int k, double offset) {
    m_knobOffset[k] = offset;
    knobLines[k]->placeKnob(offset);
}

bool ParameterPanel::isFreeSurface(QPointF position) const {
    // childAt() gives null where no child lies, and the cast then gives null too, so such a spot
    // takes no drop; nor do labels and buttons.
    const QWidget *under = childAt(position.toPoint());
    return under == m_body || qobject_cast<const KnobLine *>(under);
}
