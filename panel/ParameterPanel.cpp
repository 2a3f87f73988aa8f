#include "panel/ParameterPanel.h"

#include "generated/Version.h"
#include "model/NumberText.h"
#include "model/ParameterEntry.h"
#include "model/ParameterKeys.h"
#include "model/Startup.h"
#include "panel/ParameterEditor.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/LineControl.h"
#include "ui/QtTranslator.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <variant>

namespace {

// The left of the knobs at their parameters' minimum, in layout units.
constexpr double knobHomeLeft = 2595;

// Rows of the sliders: name label, line and value label of parameter k sit
// 240 layout units below those of k - 1.
constexpr double rowStep = 240;
constexpr double lineLeft = 2640;
constexpr double lineRight = 3600;
constexpr double lineTop = 3720;
constexpr double knobTop = 3675;
constexpr double knobSize = 90;
constexpr double labelTop = 3600;
// The menu bar above the laid-out controls.
constexpr double menuBarHeight = 360;

const char *const nameCaptions[] = {QT_TRANSLATE_NOOP("ParameterPanel", "円錐の底辺(半径)"),
                                    QT_TRANSLATE_NOOP("ParameterPanel", "円錐の高さ"),
                                    QT_TRANSLATE_NOOP("ParameterPanel", "円柱の中心の高さ"),
                                    QT_TRANSLATE_NOOP("ParameterPanel", "円柱の太さ(半径)")};
const char *const valueCaptions[] = {"50.0", "100.0", "10.0", "10.0"};

QPushButton *makePanelButton(QWidget *parent, const char *name, double left) {
    return makeButton(parent, QString::fromUtf8(name), QString(), left, 4680, 855, 435);
}

ParameterLabel *makeValueLabel(QWidget *parent, const QString &caption, double left, double top) {
    auto *label = new ParameterLabel(caption, parent);
    placeControl(label, left, top, 735, 195);
    return label;
}

} // namespace

ParameterPanel::ParameterPanel(Parameters &parameters, Platform &platform, QWidget *parent)
    : Form(parent), m_parameters(parameters), m_platform(platform) {
    setObjectName(QStringLiteral("ParameterPanel"));
    setLayoutGeometry(900, 720, 5415, menuBarHeight + 5295);
    setAcceptDrops(true);
    // The laid-out controls keep their places below the menu bar.
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("panelBody"));
    placeControl(m_body, 0, menuBarHeight, 5415, 5295);

    parameterDiagram = new ExplanationPicture(m_body);
    parameterDiagram->setObjectName(QStringLiteral("parameterDiagram"));
    placeControl(parameterDiagram, 120, 120, 5175, 3255);

    piercedConePicture = new PiercedConePicture(m_body);
    piercedConePicture->setObjectName(QStringLiteral("piercedConePicture"));
    placeControl(piercedConePicture, 480, 360, 4455, 2775);
    piercedConePicture->hide();

    for (int k = 0; k < Parameters::count; ++k) {
        const double top = labelTop + rowStep * k;
        auto *name =
            makeLabel(m_body, QString(), 360, top, 1575, 255, monospaceFont(9, true), layoutBlue);
        auto *value = makeValueLabel(m_body, QString::fromUtf8(valueCaptions[k]), 4320, top);
        connect(value, &ParameterLabel::keyed, this,
                [this, k](ParameterKey key) { parameterKey(k, key); });
        connect(value, &ParameterLabel::valueRequested, this,
                [this, k](double v) { parameterRequest(k, v); });
        connect(value, &ParameterLabel::editRequested, this,
                [this, k](bool afterClick) { editValue(k, afterClick); });
        parameterLabels[k] = name;
        parameterLabels[k + 4] = value;
        valueLabel[k] = value;
    }
    for (int i = 0; i < static_cast<int>(parameterLabels.size()); ++i) {
        parameterLabels[i]->setObjectName(QStringLiteral("parameterLabels%1").arg(i));
        // A click on either label gives the parameter's value label the focus.
        connect(parameterLabels[i], &ClickLabel::clicked, this, [this, i] {
            valueLabel[i % Parameters::count]->setFocus(Qt::MouseFocusReason);
            labelClick(i);
        });
    }

    for (int k = 0; k < Parameters::count; ++k) {
        parameterLines[k] = makeLineControl(m_body, QStringLiteral("parameterLines%1").arg(k),
                                            lineLeft, lineRight, lineTop + rowStep * k, layoutBlue);
    }

    for (int k = 0; k < Parameters::count; ++k) {
        auto *knob = new KnobPicture(m_body, QStringLiteral("size%1").arg(k));
        knob->setObjectName(QStringLiteral("knobPictures%1").arg(k));
        knobPictures[k] = knob;
        moveKnob(k, knobHomeLeft);
    }

    m_dragValue = makeLabel(m_body, QString(), 0, 0, 735, 195, monospaceFont(9, true), layoutBlue);
    m_dragValue->setObjectName(QStringLiteral("dragValueLabel"));
    m_dragValue->setAlignment(Qt::AlignCenter);
    m_dragValue->setAutoFillBackground(true);
    setSingleBorder(m_dragValue);
    m_dragValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragValue->hide();

    helpButton = makePanelButton(m_body, "helpButton", 360);
    versionButton = makePanelButton(m_body, "versionButton", 1320);
    saveButton = makePanelButton(m_body, "saveButton", 2280);
    saveButton->setEnabled(false);
    drawButton = makePanelButton(m_body, "drawButton", 3240);
    setDefaultButton(drawButton);
    quitButton = makePanelButton(m_body, "quitButton", 4200);
    connect(helpButton, &QPushButton::clicked, this, [this] { helpClick(); });
    connect(versionButton, &QPushButton::clicked, this, [this] { versionClick(); });
    connect(quitButton, &QPushButton::clicked, this, [this] { quitClick(); });
    // Tab goes through the four parameters, then the buttons.
    QWidget *tabOrder[] = {valueLabel[0], valueLabel[1], valueLabel[2], valueLabel[3], helpButton,
                           versionButton, saveButton,    drawButton,    quitButton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    runTimer = m_platform.timers.create();
    runTimer->setEnabled(false);
    knobColourTimer = m_platform.timers.create();
    knobColourTimer->setEnabled(false);
    knobColourTimer->setInterval(500);
    knobColourTimer->setHandler([this] { knobColourTick(); });
    retranslate();
}

ParameterPanel::~ParameterPanel() = default;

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
        parameterLines[k]->setAccessibleName(tr("%1の線").arg(name));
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
    if (bar->parentWidget() != this) {
        bar->setParent(this);
        bar->show();
    }
    placeControl(bar, 0, 0, 5415, menuBarHeight);
}

void ParameterPanel::setParameterTexts(int k) {
    parameterLabels[k]->setToolTip(nameToolTip(k));
    showValue(k);
}

void ParameterPanel::placeKnob(int k) {
    const Range &range = m_parameters.range(k);
    const double length = lineX2(k) - lineX1(k);
    const double knobOffset =
        length * (m_parameters.parameter(k) - range.min) / (range.max - range.min);
    moveKnob(k, knobHomeLeft + knobOffset);
}

void ParameterPanel::startColourTimer() {
    knobColourTimer->setEnabled(true);
}

double ParameterPanel::lineX1(int) const {
    return lineLeft;
}

double ParameterPanel::lineX2(int) const {
    return lineRight;
}

void ParameterPanel::knobDrop(int k, double x) {
    if (runTimer->isEnabled())
        return;
    const Kept kept = keep(k);
    const double left = knobLeftAt(k, x);
    moveKnob(k, left);
    m_parameters.parameter(k) = valueAtKnobLeft(k, left);
    showValue(k);
    redrawOrRestore(k, kept);
}

void ParameterPanel::labelClick(int i) {
    if (runTimer->isEnabled())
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
    if (!nameLabel)
        m_lastClick = std::pair{k, kept};
}

void ParameterPanel::parameterKey(int k, ParameterKey key) {
    changeParameter(k, keyedValue(key, m_parameters.parameter(k), m_parameters.range(k)));
}

void ParameterPanel::parameterRequest(int k, double requested) {
    changeParameter(k, requestedValue(requested, m_parameters.parameter(k), m_parameters.range(k)));
}

void ParameterPanel::editValue(int k, bool afterClick) {
    if (runTimer->isEnabled())
        return;
    if (afterClick && m_lastClick && m_lastClick->first == k) {
        restore(k, m_lastClick->second);
        redraw();
    }
    m_lastClick.reset();
    delete m_editor;
    auto *editor = new ParameterEditor(m_body);
    editor->setObjectName(QStringLiteral("parameterEditor%1").arg(k));
    editor->setAccessibleName(valueLabel[k]->accessibleName());
    editor->setFont(valueLabel[k]->font());
    editor->setGeometry(valueLabel[k]->geometry());
    editor->setText(valueLabel[k]->text());
    editor->selectAll();
    m_editor = editor;
    // The editor ends before what it leads to: a refusal's box takes the focus.
    const auto end = [this, k, editor] {
        editor->hide();
        editor->deleteLater();
        valueLabel[k]->setFocus(Qt::OtherFocusReason);
    };
    connect(editor, &ParameterEditor::entered, this, [this, k, end](const QString &text) {
        end();
        enterValue(k, text);
    });
    connect(editor, &ParameterEditor::cancelled, this, end);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
}

void ParameterPanel::enterValue(int k, const QString &text) {
    if (runTimer->isEnabled())
        return;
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
    const double v = std::get<double>(entry);
    if (v != m_parameters.parameter(k))
        changeParameter(k, v);
}

QLineEdit *ParameterPanel::valueEditor() const {
    return m_editor;
}

void ParameterPanel::changeParameter(int k, std::optional<double> v) {
    if (runTimer->isEnabled() || !v)
        return;
    const Kept kept = keep(k);
    m_parameters.parameter(k) = *v;
    showValue(k);
    placeKnob(k);
    redrawOrRestore(k, kept);
}

bool ParameterPanel::setParameters(const Dimensions &d) {
    // The run's contacts stay while it is paused, for its stepping.
    if (m_runGoing)
        return false;
    const std::array<double, Parameters::count> kept = keep(0).values;
    const std::array<double, Parameters::count> knobs = m_knobLeft;
    const double values[Parameters::count] = {d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius};
    for (int k = 0; k < Parameters::count; ++k) {
        m_parameters.parameter(k) = values[k];
        showValue(k);
        placeKnob(k);
    }
    if (redraw() == Refusal::None)
        return true;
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
    const int k = static_cast<int>(std::floor(4.0 * r1));
    const int colour = static_cast<int>(std::floor(8.0 * r2)) + 8;
    knobPictures[k]->setColour(paletteColour(static_cast<PaletteColour>(colour)));
}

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

int ParameterPanel::droppedKnob(const QObject *source, const QMimeData *payload) const {
    if (!payload || !payload->hasFormat(knobMimeType))
        return -1;
    const QString tag = QString::fromUtf8(payload->data(knobMimeType));
    for (int k = 0; k < Parameters::count; ++k)
        if (tag == knobPictures[k]->tag())
            return source == knobPictures[k] ? k : -1;
    return -1;
}

void ParameterPanel::lockForRun() {
    m_runGoing = true;
    drawButton->setEnabled(false);
    for (auto *label : parameterLabels)
        label->setEnabled(false);
    for (auto *knob : knobPictures)
        knob->setEnabled(false);
    parameterDiagram->hide();
    piercedConePicture->show();
}

void ParameterPanel::unlockAfterRun() {
    m_runGoing = false;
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
    showDraggedValue(-1, 0);
    // The drop may show a modal box: handle it once the drag has ended.
    const double x = toLayoutUnits(event->position().x());
    QMetaObject::invokeMethod(
        this, [this, k, x] { knobDrop(k, x); }, Qt::QueuedConnection);
}

void ParameterPanel::closeEvent(QCloseEvent *event) {
    event->accept();
    quitClick();
}

ParameterPanel::Kept ParameterPanel::keep(int k) const {
    Kept kept{};
    for (int j = 0; j < Parameters::count; ++j)
        kept.values[j] = m_parameters.parameter(j);
    kept.knobLeft = m_knobLeft[k];
    return kept;
}

double ParameterPanel::knobLeftAt(int k, double x) const {
    const double x1 = lineX1(k), x2 = lineX2(k), length = x2 - x1;
    const double knobOffset = x < x1 ? 0 : x > x2 ? length : x - x1;
    return knobHomeLeft + knobOffset;
}

double ParameterPanel::valueAtKnobLeft(int k, double left) const {
    const Range &range = m_parameters.range(k);
    const double length = lineX2(k) - lineX1(k);
    return range.min + (left - knobHomeLeft) / length * (range.max - range.min);
}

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
    const double left = knobLeftAt(k, x);
    const QString text = qtText(fixedText(valueAtKnobLeft(k, left), 1));
    valueLabel[k]->setText(text);
    m_dragValue->setText(text);
    // Above the knob's line, centred on where the knob would stand.
    placeControl(m_dragValue, left + knobSize / 2 - 735.0 / 2, knobTop + rowStep * k - 225, 735,
                 195);
    m_dragValue->show();
    m_dragValue->raise();
}

void ParameterPanel::restore(int k, const Kept &kept) {
    for (int j = 0; j < Parameters::count; ++j)
        m_parameters.parameter(j) = kept.values[j];
    for (int j = 0; j < Parameters::count; ++j)
        showValue(j);
    moveKnob(k, kept.knobLeft);
}

void ParameterPanel::redrawOrRestore(int k, const Kept &kept) {
    if (redraw() == Refusal::None)
        return;
    restore(k, kept);
    redraw();
}

Refusal ParameterPanel::redraw() {
    return m_redraw ? m_redraw() : Refusal::None;
}

void ParameterPanel::showValue(int k) {
    valueLabel[k]->setText(qtText(fixedText(m_parameters.parameter(k), 1)));
    valueLabel[k]->setParameter(m_parameters.parameter(k), m_parameters.range(k));
}

void ParameterPanel::moveKnob(int k, double left) {
    m_knobLeft[k] = left;
    placeControl(knobPictures[k], left, knobTop + rowStep * k, knobSize, knobSize);
}

bool ParameterPanel::isFreeSurface(QPointF position) const {
    const QWidget *under = childAt(position.toPoint());
    return under == m_body;
}
