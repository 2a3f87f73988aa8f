#include "net/frmNet.h"

#include "net/NetFiles.h"
#include "net/NetPainter.h"
#include "net/NetView.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Platform.h"
#include "ui/error_disp.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A button of the row under the net; the row's layout places it.
QPushButton *rowButton(QWidget *parent, const char *name) {
    return makeButton(parent, QString::fromLatin1(name), QString(), 0, 0, 1095, 435);
}

} // namespace

frmNet::frmNet(Platform &platform, const Dimensions &d, QWidget *parent)
    : Form(parent), m_platform(platform) {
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
    cmdSvg = rowButton(this, "cmdSvg");
    cmdPdf = rowButton(this, "cmdPdf");
    cmdPrint = rowButton(this, "cmdPrint");
    cmdClose = rowButton(this, "cmdClose");
    setDefaultButton(cmdClose);
    setEscapeButton(cmdClose);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkFit);
    buttons->addWidget(lblPages, 1);
    for (QPushButton *b : {cmdSvg, cmdPdf, cmdPrint, cmdClose})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(toPixels(120), toPixels(120), toPixels(120), toPixels(120));
    layout->addWidget(picNet, 1);
    layout->addLayout(buttons);

    connect(chkFit, &QCheckBox::toggled, this, [this] { showPages(); });
    connect(cmdSvg, &QPushButton::clicked, this, [this] { saveSvg(); });
    connect(cmdPdf, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmNet::retranslate() {
    setWindowTitle(tr("展開図"));
    picNet->setAccessibleName(tr("展開図"));
    picNet->setAccessibleDescription(
        tr("穴のあいた円錐の側面と円柱を切り開いた図。実線で切り、破線で折る"));
    chkFit->setText(tr("用紙に合わせる"));
    chkFit->setToolTip(tr("PDFと印刷で、大きな部品を何枚にも分けずに縮小して1枚に収める"));
    cmdSvg->setText(tr("SVG保存…"));
    cmdPdf->setText(tr("PDF保存…"));
    cmdPrint->setText(tr("印刷…"));
    cmdClose->setText(tr("閉じる"));
}

void frmNet::setDimensions(const Dimensions &d) {
    m_dimensions = d;
    m_net = buildNet(d, m_tr);
    picNet->setNet(m_net);
    showPages();
}

PageFit frmNet::pageFit() const {
    return chkFit->isChecked() ? PageFit::FitToPaper : PageFit::TrueScale;
}

void frmNet::showPages() {
    lblPages->setText(
        QString::fromStdString(sheetsSummary(planPages(m_net, pageFit(), m_tr), m_tr)));
}

QString frmNet::chooseFile(const QString &title, const QString &filter, const QString &suffix) {
    return m_platform.dialogs.saveFileName(this, title, QStringLiteral("tobrane-net.") + suffix,
                                           filter, suffix);
}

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
    if (!path.isEmpty())
        saved(saveNetSvg(path, m_net));
}

void frmNet::savePdf() {
    const QString path =
        chooseFile(tr("PDF保存"), tr("PDF ファイル (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        saved(saveNetPdf(path, m_net, pageFit(), m_tr));
}

void frmNet::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setDocName(tr("展開図"));
    if (!m_platform.dialogs.choosePrinter(this, printer))
        return;
    // The sheets as the printer has them, whatever paper was chosen.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    const auto pages = planPages(m_net, pageFit(), m_tr, Paper{paper.width(), paper.height()});
    if (!printNet(printer, m_net, pages))
        m_platform.boxes.show(QStringLiteral("error"), tr("印刷できませんでした。"),
                              MessageIcon::Error);
}
