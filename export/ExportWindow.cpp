/*
 * Lets the user pick a drive, a folder and a file name and writes the chosen export there. A new
 * drive or folder first moves the folder list, and only when that succeeds do the file list, the
 * drive list and the path box follow through folderListChange. A click on a file merely fills the
 * path box, and OK writes to whatever text stands in that box. The model and the run table are
 * held by reference and read at the press of OK, so both must outlive the window.
 */
#include "export/ExportWindow.h"

#include "export/DirectoryList.h"
#include "export/FileList.h"
#include "model/ModelState.h"
#include "model/analysis/Exports.h"
#include "model/text/NumberText.h"
#include "ui/Button.h"
#include "ui/FileErrorBox.h"
#include "ui/FileWrite.h"
#include "ui/Layout.h"
#include "ui/Platform.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace {

// Whether `path` is `root` or lies below it.
bool isBelow(const QString &path, const QString &root) {
    if (path == root || root == QStringLiteral("/"))
        return true;
    // The added "/" ends the match at a whole name: /media/a holds /media/a/x but not /media/ab.
    return path.startsWith(root.endsWith(QChar('/')) ? root : root + QChar('/'));
}

} // namespace

ExportWindow::ExportWindow(const ModelState &model, const RunTable &runTable, Platform &platform,
                           QWidget *parent)
    : Form(parent), m_model(model), m_runTable(runTable), m_platform(platform) {
    // CustomizeWindowHint turns the default decorations off, so only the title, the system menu
    // and the close button named here remain.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setLayoutGeometry(870, 1215, 5535, 5655);

    driveList = new QComboBox(this);
    driveList->setObjectName(QStringLiteral("driveList"));
    placeControl(driveList, 240, 240, 2415, 300);
    folderList = new DirectoryList(this);
    folderList->setObjectName(QStringLiteral("folderList"));
    placeControl(folderList, 240, 840, 2415, 3030);
    fileList = new FileList(this);
    fileList->setObjectName(QStringLiteral("fileList"));
    placeControl(fileList, 2880, 240, 2415, 3870);
    fileNameEdit = new QLineEdit(this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    placeControl(fileNameEdit, 240, 4320, 5055, 315);
    cancelButton =
        makeButton(this, QStringLiteral("cancelButton"), QString(), 2520, 4920, 1215, 495);
    okButton = makeButton(this, QStringLiteral("okButton"), QString(), 3960, 4920, 1215, 495);
    setDefaultButton(okButton);
    setEscapeButton(cancelButton);

    // The lists open on the current directory of the process, the path box empty.
    for (const QString &root : driveRoots(platform.fileSystemRoot))
        driveList->addItem(root, root);
    const QString current = QDir::currentPath();
    if (folderList->setPath(current))
        fileList->setPath(folderList->path());
    showDriveOf(folderList->path());
    driveList->setFocus();

    // Connected after the lists are filled, because adding the first drive and selecting the
    // current one would otherwise run driveListChange during construction.
    connect(driveList, &QComboBox::currentIndexChanged, this, [this] { driveListChange(); });
    connect(folderList, &DirectoryList::directoryChosen, this,
            [this](const QString &directory) { chooseDirectory(directory); });
    // A click on the entry already selected changes no selection, yet must put its path back over
    // an edited one.
    connect(fileList, &QListWidget::itemClicked, this, [this] { fileListClick(); });
    // Covers a selection moved by the keyboard. A cleared selection sends the same signal and
    // leaves the path box alone.
    connect(fileList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fileList->selectedItems().isEmpty())
            fileListClick();
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelButtonClick(); });
    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    // The buttons were made without text, and both calls need the controls to exist.
    retranslate();
    displayScaleChanged();
}

void ExportWindow::displayScaleChanged() {
    // The folder icons as large as the letters beside them.
    const QSize icon(toPixels(240), toPixels(240));
    folderList->setIconSize(icon);
    driveList->setIconSize(icon);
}

void ExportWindow::retranslate() {
    setWindowTitle(tr("ﾌｧｲﾙ読込・保存"));
    driveList->setAccessibleName(tr("ドライブ"));
    folderList->setAccessibleName(tr("フォルダー"));
    fileList->setAccessibleName(tr("ファイル"));
    fileNameEdit->setAccessibleName(tr("保存先のパス"));
    cancelButton->setText(tr("cancel"));
    okButton->setText(tr("OK"));
}

QStringList ExportWindow::driveRoots(const QString &fileSystemRoot) {
    QStringList others;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The top is left out here because it is put in front below, and a root mounted over twice
        // is listed once.
        if (volume.isValid() && volume.isReady() && root != fileSystemRoot &&
            isBelow(root, fileSystemRoot) && !others.contains(root))
            others.append(root);
    }
    others.sort();
    return QStringList{fileSystemRoot} + others;
}

QString ExportWindow::filePathText(const QString &directory, const QString &fileName) {
    return directory.endsWith(QChar('/')) ? directory + fileName
                                          : directory + QChar('/') + fileName;
}

void ExportWindow::driveListChange() {
    const QString root = driveList->currentData().toString();
    // The directory last shown on that file system, or its root on the first visit.
    const QString directory = m_driveDirectory.value(root, root);
    if (!folderList->setPath(directory)) {
        // The box already shows the new drive. It goes back to the last good index, blocked so
        // that this does not count as another choice.
        const QSignalBlocker blocker(driveList);
        driveList->setCurrentIndex(m_driveIndex);
        showFileError(m_platform, FileFailure::DiskNotReady);
        return;
    }
    m_driveIndex = driveList->currentIndex();
    folderListChange();
}

// Expects the folder list to have moved already. Any file name typed in the path box is
// overwritten.
void ExportWindow::folderListChange() {
    fileList->setPath(folderList->path());
    showDriveOf(folderList->path());
    fileNameEdit->setText(fileList->path());
}

void ExportWindow::fileListClick() {
    const QString name = fileList->fileName();
    if (!name.isEmpty())
        fileNameEdit->setText(filePathText(fileList->path(), name));
}

void ExportWindow::cancelButtonClick() {
    close();
}

void ExportWindow::okButtonClick() {
    const QString information = QStringLiteral("Information");
    // Without contacts nothing is written, whatever the path, and the window stays open.
    if (m_runTable.contacts.empty()) {
        m_platform.boxes.show(information, tr("データがありません。"), MessageIcon::Information);
        return;
    }
    const QString path = fileNameEdit->text();
    if (!mayReplace(path))
        return;
    const SaveKind kind = m_model.exportChoice.saveKind;
    const std::optional<FileError> failure =
        writeFile(path, exportRecords(m_model.parameters.dimensions(), m_runTable, kind));
    if (failure) {
        showSaveError(m_platform, path, *failure);
        return;
    }
    const std::string count = plainText(exportRecordCount(m_runTable, kind));
    close();
    m_platform.boxes.show(information,
                          tr("%1件のデータを作成しました。").arg(QString::fromStdString(count)),
                          MessageIcon::Information);
}

bool ExportWindow::mayReplace(const QString &path) {
    // Devices and pipes are written, not replaced: nothing to ask about.
    const QFileInfo file(path);
    // An empty path, a new name and a directory also pass without a question; the outcome is then
    // left to writeFile.
    if (path.isEmpty() || !file.exists() || !file.isFile())
        return true;
    return m_platform.boxes.ask(tr("確認"),
                                tr("%1 は既に存在します。上書きしますか？").arg(file.fileName()));
}

// A failed setPath leaves the folder list as it was, so unlike in driveListChange there is nothing
// to put back.
void ExportWindow::chooseDirectory(const QString &directory) {
    if (!folderList->setPath(directory)) {
        showFileError(m_platform, FileFailure::InvalidPath);
        return;
    }
    folderListChange();
}

// File systems nest, so the longest root holding the directory wins: with /, /media and
// /media/usb, the directory /media/usb/x lies below all three and gives 2. Index 0, the top,
// stands when no other root matches.
int ExportWindow::driveIndexOf(const QString &directory) const {
    int best = 0;
    for (int i = 1; i < driveList->count(); ++i) {
        const QString root = driveList->itemData(i).toString();
        if (isBelow(directory, root) && root.size() > driveList->itemData(best).toString().size())
            best = i;
    }
    return best;
}

// The drive list follows the directory list onto the file system it is in.
void ExportWindow::showDriveOf(const QString &directory) {
    m_driveIndex = driveIndexOf(directory);
    // Filed under the root that really holds the directory, which is where driveListChange looks
    // it up.
    m_driveDirectory.insert(driveList->itemData(m_driveIndex).toString(), directory);
    // Unblocked, a changed index would run driveListChange, which leads back here.
    const QSignalBlocker blocker(driveList);
    driveList->setCurrentIndex(m_driveIndex);
}
