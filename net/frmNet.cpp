/*
 * Shows a net with the controls that shape it, and saves or prints the result. Everything turns on
 * m_net: setDimensions is the one place that builds it, and it then brings the picture, the
 * warning and the page count into line. The controls reach it by way of optionsChanged, new
 * parameters call it directly, and a change of language repeats it with the stored dimensions. The
 * output methods build nothing themselves and use the m_net they find.
 */
#include "net/frmNet.h"

#include "model/NetOrdinates.h"
#include "model/NetPaperModel.h"
#include "net/NetFiles.h"
#include "net/NetPainter.h"
#include "net/NetView.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Platform.h"
#include "ui/SaveFolders.h"
#include "ui/error_disp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A button of the row under the net; the row's layout places it.
QPushButton *rowButton(QWidget *parent, const char *name) {
    // Made without a caption, which comes from retranslate() so that it can change with the
    // language.
    return makeButton(parent, QString::fromLatin1(name), QString(), 0, 0, 1095, 435);
}

} // namespace

// platform is held by reference and used for every dialog and message box, so it has to live
// longer than the window.
frmNet::frmNet(Platform &platform, const Dimensions &d, QWidget *parent)
    : Form(parent), m_platform(platform) {
    // The member pointers have no value until this call returns, so it must come before the two
    // calls below, which use them.
    buildLayout();
    retranslate();
    setDimensions(d);
    // The net's captions follow the language too.
    connect(this, &Form::retranslated, this, [this] { setDimensions(m_dimensions); });
}

void frmNet::buildLayout() {
    setObjectName(QStringLiteral("frmNet"));
    // A window of its own size: the net is scaled to whatever it is made.
    moveTo(1200, 900);
    resize(toPixels(13500), toPixels(9000));
    setMinimumSize(toPixels(7200), toPixels(5400));

    picNet = new NetView(this);
    picNet->setObjectName(QStringLiteral("picNet"));
    chkFit = new QCheckBox(this);
    chkFit->setObjectName(QStringLiteral("chkFit"));
    lblPages = new QLabel(this);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    chkBase = new QCheckBox(this);
    chkBase->setObjectName(QStringLiteral("chkBase"));
    chkCaps = new QCheckBox(this);
    chkCaps->setObjectName(QStringLiteral("chkCaps"));
    lblThickness = new QLabel(this);
    lblThickness->setObjectName(QStringLiteral("lblThickness"));
    spnThickness = new QDoubleSpinBox(this);
    spnThickness->setObjectName(QStringLiteral("spnThickness"));
    // The lower end, 0, gives the plain paper net. With one decimal set below, the box yields
    // thicknesses in steps of 0.1 mm.
    spnThickness->setRange(0, thicknessMax);
    spnThickness->setSingleStep(0.1);
    spnThickness->setDecimals(1);
    spnThickness->setSuffix(QStringLiteral(" mm"));
    // Links the label's mnemonic to the box, so that Alt+T moves the focus there; the seam and
    // table labels do the same with Alt+S and Alt+O.
    lblThickness->setBuddy(spnThickness);
    chkCutter = new QCheckBox(this);
    chkCutter->setObjectName(QStringLiteral("chkCutter"));
    lblSeam = new QLabel(this);
    lblSeam->setObjectName(QStringLiteral("lblSeam"));
    spnSeam = new QDoubleSpinBox(this);
    spnSeam->setObjectName(QStringLiteral("spnSeam"));
    spnSeam->setDecimals(0);
    spnSeam->setSuffix(QStringLiteral("°"));
    lblSeam->setBuddy(spnSeam);
    lblOrdinates = new QLabel(this);
    lblOrdinates->setObjectName(QStringLiteral("lblOrdinates"));
    cboOrdinates = new QComboBox(this);
    cboOrdinates->setObjectName(QStringLiteral("cboOrdinates"));
    // Must remain the first entry, because retranslate() sets the text of index 0. Its stored 0
    // reaches m_options.ordinateDivisions when no table is wanted.
    cboOrdinates->addItem(QString(), 0);
    for (int n : ordinateChoices)
        cboOrdinates->addItem(QString::number(n), n);
    lblOrdinates->setBuddy(cboOrdinates);
    lblWarning = new QLabel(this);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    lblWarning->setStyleSheet(QStringLiteral("color: #d00000"));
    cmdSvg = rowButton(this, "cmdSvg");
    cmdDxf = rowButton(this, "cmdDxf");
    cmdPdf = rowButton(this, "cmdPdf");
    cmdPrint = rowButton(this, "cmdPrint");
    cmdClose = rowButton(this, "cmdClose");
    setDefaultButton(cmdClose);
    setEscapeButton(cmdClose);

    auto *choices = new QHBoxLayout;
    for (QWidget *w :
         std::initializer_list<QWidget *>{chkBase, chkCaps, lblThickness, spnThickness, chkCutter,
                                          lblSeam, spnSeam, lblOrdinates, cboOrdinates})
        choices->addWidget(w);
    // The warning stands last in this row and takes its spare width.
    choices->addWidget(lblWarning, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkFit);
    buttons->addWidget(lblPages, 1);
    for (QPushButton *b : {cmdSvg, cmdDxf, cmdPdf, cmdPrint, cmdClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(120));
    // Only the picture has a stretch, so extra height goes to it and the two rows below keep
    // theirs.
    layout->addWidget(picNet, 1);
    layout->addLayout(choices);
    layout->addLayout(buttons);

    // These connections come last on purpose. Adding the first entry to an empty combo box changes
    // its index, and with the signal connected that would build a net before setDimensions() had
    // stored any parameters.
    connect(chkFit, &QCheckBox::toggled, this, [this] { showPages(); });
    for (QCheckBox *c : {chkBase, chkCaps})
        connect(c, &QCheckBox::toggled, this, [this] { optionsChanged(); });
    connect(spnThickness, &QDoubleSpinBox::valueChanged, this, [this] { optionsChanged(); });
    connect(cboOrdinates, &QComboBox::currentIndexChanged, this, [this] { optionsChanged(); });
    connect(spnSeam, &QDoubleSpinBox::valueChanged, this, [this] { optionsChanged(); });
    // chkCutter is not among the connected controls: it matters only for the SVG file, and
    // saveSvg() asks for its state then.
    connect(cmdSvg, &QPushButton::clicked, this, [this] { saveSvg(); });
    connect(cmdDxf, &QPushButton::clicked, this, [this] { saveDxf(); });
    connect(cmdPdf, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Sets texts only, so it can run again for another language without touching values or choices. It
// needs the widgets and the first combo entry to exist.
void frmNet::retranslate() {
    setWindowTitle(tr("展開図"));
    picNet->setAccessibleName(tr("展開図"));
    picNet->setAccessibleDescription(
        tr("穴のあいた円錐の側面と円柱を切り開いた図。実線で切り、破線で折る"));
    chkFit->setText(tr("用紙に合わせる"));
    chkFit->setToolTip(tr("PDFと印刷で、大きな部品を何枚にも分けずに縮小して1枚に収める"));
    chkBase->setText(tr("底面をつける"));
    chkBase->setToolTip(tr("円錐の底面の円を、のりしろをつけて加える"));
    chkCaps->setText(tr("円柱のふたをつける"));
    chkCaps->setToolTip(tr("円柱の両端をふさぐ二つの円を、のりしろをつけて加える"));
    lblThickness->setText(tr("板厚(&T):"));
    spnThickness->setToolTip(
        tr("板金などの厚い材料のとき、板の厚さの中央の面で展開する（0 で紙の展開図）"));
    chkCutter->setText(tr("SVGを切断プロッター用に"));
    chkCutter->setToolTip(
        tr("切る線を純粋な赤、折る線を純粋な青、線の太さ 0.1 mm、文字なしで保存する"));
    lblSeam->setText(tr("継ぎ目(&S):"));
    spnSeam->setToolTip(tr("円錐の側面を切り開く線を、穴の間で円錐のまわりに動かす（後ろへ正）"));
    lblOrdinates->setText(tr("座標表(&O):"));
    cboOrdinates->setItemText(0, tr("なし"));
    cboOrdinates->setToolTip(tr("PDFと印刷に、手で写すための座標表を円柱の周の等分ごとに加える"));
    cmdSvg->setText(tr("SVG保存…"));
    cmdDxf->setText(tr("DXF保存…"));
    cmdDxf->setToolTip(
        tr("切断機用の DXF (R12)。長さは mm なので、読み込むプログラムの単位を mm にする"));
    cmdPdf->setText(tr("PDF保存…"));
    cmdPrint->setText(tr("印刷…"));
    cmdClose->setText(tr("閉じる"));
}

void frmNet::setDimensions(const Dimensions &d) {
    m_dimensions = d;
    // The seam may move only as far as the holes of these parameters leave
    // room; none for a cone in pieces.
    const SeamRange seams = seamRange(meanSurface(d, m_options.thickness));
    {
        // Without this, a value pushed back into range would emit valueChanged and run
        // optionsChanged(), and so this method, a second time from within. The blocker lasts only
        // to the closing brace.
        const QSignalBlocker quiet(spnSeam);
        spnSeam->setRange(seams.from, seams.to);
    }
    // A range with equal ends leaves nothing to choose, so the box is greyed out.
    spnSeam->setEnabled(seams.to > seams.from);
    // Takes the value as the box now holds it. With a seam of -15 and a new range of -10 to 10,
    // the net is built with -10, and box and net agree.
    m_options.seam = spnSeam->value();
    m_net = buildNet(d, m_options, m_tr);
    picNet->setNet(m_net);
    // The warning shows only where the paper gets thin.
    lblWarning->setText(QString::fromStdString(thinWarning(m_net, m_tr)));
    // An empty text means there is nothing to warn of, and the label is hidden.
    lblWarning->setVisible(!lblWarning->text().isEmpty());
    // Has to follow buildNet(), or the label would count the sheets of the previous net.
    showPages();
}

NetOptions frmNet::options() const {
    return m_options;
}

// The single handler for parts, thickness, table and seam: it reads them all whichever one
// changed. The seam stored here is provisional, as setDimensions() may limit it once the new
// thickness has set the range.
void frmNet::optionsChanged() {
    m_options.baseDisc = chkBase->isChecked();
    m_options.endCaps = chkCaps->isChecked();
    m_options.thickness = spnThickness->value();
    m_options.ordinateDivisions = cboOrdinates->currentData().toInt();
    m_options.seam = spnSeam->value();
    setDimensions(m_dimensions);
}

// Decides only how the net is laid on sheets. showPages(), savePdf() and print() each ask for it,
// so they follow the box without a stored copy.
PageFit frmNet::pageFit() const {
    return chkFit->isChecked() ? PageFit::FitToPaper : PageFit::TrueScale;
}

// Runs after each rebuild and when chkFit is toggled. The plan is made only for the summary and
// then dropped; print() makes its own.
void frmNet::showPages() {
    lblPages->setText(
        QString::fromStdString(sheetsSummary(planPages(m_net, pageFit(), m_tr), m_tr)));
}

QString frmNet::chooseFile(const QString &title, const QString &filter, const QString &suffix) {
    return askSavePath(m_platform.dialogs, this, FileKind::Net, title,
                       QStringLiteral("tobrane-net.") + suffix, filter, suffix);
}

// Takes the result of a save: a failure goes to error_disp() and ends there, and no value leads to
// the confirmation.
void frmNet::saved(std::optional<FileFailure> failure) {
    if (failure) {
        error_disp(m_platform, *failure);
        return;
    }
    m_platform.boxes.show(QStringLiteral("Information"), tr("展開図を保存しました。"),
                          MessageIcon::Information);
}

void frmNet::saveSvg() {
    const QString path =
        chooseFile(tr("SVG保存"), tr("SVG ファイル (*.svg)"), QStringLiteral("svg"));
    // An empty path means that no file was chosen, so nothing is written or reported.
    if (!path.isEmpty())
        saved(saveNetSvg(path, m_net, chkCutter->isChecked()));
}

// Does not use saved(), because the confirmation must also tell the user to set the reading
// program to millimetres.
void frmNet::saveDxf() {
    const QString path =
        chooseFile(tr("DXF保存"), tr("DXF ファイル (*.dxf)"), QStringLiteral("dxf"));
    if (path.isEmpty())
        return;
    if (const std::optional<FileFailure> failure = saveNetDxf(path, m_net)) {
        error_disp(m_platform, *failure);
        return;
    }
    m_platform.boxes.show(QStringLiteral("Information"),
                          tr("展開図を DXF で保存しました。長さは mm です。読み込むプログラムの"
                             "単位を mm にしてください。"),
                          MessageIcon::Information);
}

void frmNet::savePdf() {
    const QString path =
        chooseFile(tr("PDF保存"), tr("PDF ファイル (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        saved(saveNetPdf(path, m_net, pageFit(), m_tr));
}

// A4 is only the starting choice. The dialog receives the printer itself and may change its paper,
// so the sheets are planned after it and not before.
void frmNet::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Full page measures from the edge of the sheet, as the plan does, since it is given the whole
    // paper and not the area inside the margins.
    printer.setFullPage(true);
    printer.setDocName(tr("展開図"));
    if (!m_platform.dialogs.choosePrinter(this, printer))
        return;
    // The sheets as the printer has them, whatever paper was chosen.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    const auto pages = planPages(m_net, pageFit(), m_tr, Paper{paper.width(), paper.height()});
    // Only a failure is reported here; a finished print shows no message.
    if (!printNet(printer, m_net, pages))
        m_platform.boxes.show(QStringLiteral("error"), tr("印刷できませんでした。"),
                              MessageIcon::Error);
}
