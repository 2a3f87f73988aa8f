/*
 * Keeps a drive list, a directory list, a file list and a path box in step and writes the chosen
 * export on OK. Moves start in drvFileChange or chooseDirectory, which try dirFile->setPath first;
 * dirFileChange then carries the new directory to the other controls. showDriveOf sets the drive
 * list with its signals blocked, so the chain ends there instead of looping back into
 * drvFileChange. filFileClick only composes text in txtFile, and cndOKClick takes its target from
 * that text.
 */
#include "export/frmFile.h"

#include "export/DirectoryList.h"
#include "export/FileList.h"
#include "model/Exports.h"
#include "model/ModelState.h"
#include "model/NumberText.h"
#include "ui/Button.h"
#include "ui/FileWrite.h"
#include "ui/Layout.h"
#include "ui/Platform.h"
#include "ui/error_disp.h"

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
    // Comparing up to a slash makes only whole directory names match: "/mnt/a" holds "/mnt/a/b"
    // but not "/mnt/ab".
    return path.startsWith(root.endsWith(QChar('/')) ? root : root + QChar('/'));
}

} // namespace

frmFile::frmFile(ModelState &model, Platform &platform, QWidget *parent)
    : Form(parent), m_model(model), m_platform(platform) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setLayoutGeometry(870, 1215, 5535, 5655);

    drvFile = new QComboBox(this);
    drvFile->setObjectName(QStringLiteral("drvFile"));
    placeControl(drvFile, 240, 240, 2415, 300);
    dirFile = new DirectoryList(this);
    dirFile->setObjectName(QStringLiteral("dirFile"));
    placeControl(dirFile, 240, 840, 2415, 3030);
    filFile = new FileList(this);
    filFile->setObjectName(QStringLiteral("filFile"));
    placeControl(filFile, 2880, 240, 2415, 3870);
    txtFile = new QLineEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    placeControl(txtFile, 240, 4320, 5055, 315);
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QString(), 2520, 4920, 1215, 495);
    cndOK = makeButton(this, QStringLiteral("cndOK"), QString(), 3960, 4920, 1215, 495);
    setDefaultButton(cndOK);
    setEscapeButton(cmdCancel);

    // The lists open on the current directory of the process, the path box empty.
    for (const QString &root : driveRoots(platform.fileSystemRoot))
        drvFile->addItem(root, root);
    const QString current = QDir::currentPath();
    if (dirFile->setPath(current))
        filFile->setPath(dirFile->path());
    // Also records the starting directory as the one to return to on its drive.
    showDriveOf(dirFile->path());
    drvFile->setFocus();

    // These connections come after the fill and the first setPath, so starting up runs no handler
    // and txtFile stays empty.
    connect(drvFile, &QComboBox::currentIndexChanged, this, [this] { drvFileChange(); });
    connect(dirFile, &DirectoryList::directoryChosen, this,
            [this](const QString &directory) { chooseDirectory(directory); });
    // Both signals are needed: a second click on the selected file gives only itemClicked, while a
    // move with the arrow keys gives only itemSelectionChanged.
    connect(filFile, &QListWidget::itemClicked, this, [this] { filFileClick(); });
    connect(filFile, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filFile->selectedItems().isEmpty())
            filFileClick();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
    connect(cndOK, &QPushButton::clicked, this, [this] { cndOKClick(); });
    retranslate();
    displayScaleChanged();
}

void frmFile::displayScaleChanged() {
    // The folder icons as large as the letters beside them.
    const QSize icon(toPixels(240), toPixels(240));
    dirFile->setIconSize(icon);
    drvFile->setIconSize(icon);
}

void frmFile::retranslate() {
    setWindowTitle(tr("ﾌｧｲﾙ読込・保存"));
    drvFile->setAccessibleName(tr("ドライブ"));
    dirFile->setAccessibleName(tr("フォルダー"));
    filFile->setAccessibleName(tr("ファイル"));
    txtFile->setAccessibleName(tr("保存先のパス"));
    cmdCancel->setText(tr("cancel"));
    cndOK->setText(tr("OK"));
}

QStringList frmFile::driveRoots(const QString &fileSystemRoot) {
    QStringList others;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Takes only ready volumes below the given root, and each mount point once even when
        // several volumes share it.
        if (volume.isValid() && volume.isReady() && root != fileSystemRoot &&
            isBelow(root, fileSystemRoot) && !others.contains(root))
            others.append(root);
    }
    others.sort();
    // The given root must stay at index 0, the entry driveIndexOf falls back on; sorting the
    // others separately keeps it there.
    return QStringList{fileSystemRoot} + others;
}

QString frmFile::filePathText(const QString &directory, const QString &fileName) {
    return directory.endsWith(QChar('/')) ? directory + fileName
                                          : directory + QChar('/') + fileName;
}

void frmFile::drvFileChange() {
    const QString root = drvFile->currentData().toString();
    // value() falls back on the root itself when no directory has been recorded for this drive.
    const QString directory = m_driveDirectory.value(root, root);
    if (!dirFile->setPath(directory)) {
        // Without the blocker, putting the old entry back would emit currentIndexChanged, reload
        // the old directory and overwrite the text in txtFile.
        const QSignalBlocker blocker(drvFile);
        drvFile->setCurrentIndex(m_driveIndex);
        error_disp(m_platform, FileFailure::DiskNotReady);
        return;
    }
    m_driveIndex = drvFile->currentIndex();
    dirFileChange();
}

void frmFile::dirFileChange() {
    filFile->setPath(dirFile->path());
    showDriveOf(dirFile->path());
    txtFile->setText(filFile->path());
}

void frmFile::filFileClick() {
    const QString name = filFile->fileName();
    if (!name.isEmpty())
        txtFile->setText(filePathText(filFile->path(), name));
}

void frmFile::cmdCancelClick() {
    close();
}

void frmFile::cndOKClick() {
    const QString information = QStringLiteral("Information");
    if (m_model.results.contacts.empty()) {
        m_platform.boxes.show(information, tr("データがありません。"), MessageIcon::Information);
        return;
    }
    const QString path = txtFile->text();
    if (!mayReplace(path))
        return;
    // One copy of the kind serves both the records and the count, so the number reported belongs
    // to the export just written.
    const SaveKind kind = m_model.exportChoice.saveKind;
    const std::optional<FileFailure> failure = writeFile(path, exportRecords(m_model, kind));
    if (failure) {
        error_disp(m_platform, *failure);
        return;
    }
    const std::string count = plainText(exportRecordCount(m_model, kind));
    close();
    m_platform.boxes.show(information,
                          tr("%1件のデータを作成しました。").arg(QString::fromStdString(count)),
                          MessageIcon::Information);
}

bool frmFile::mayReplace(const QString &path) {
    // Devices and pipes are written, not replaced: nothing to ask about.
    const QFileInfo file(path);
    // Only an existing regular file leads to the question; an empty path or a directory also
    // passes here and is left to writeFile.
    if (path.isEmpty() || !file.exists() || !file.isFile())
        return true;
    return m_platform.boxes.ask(tr("確認"),
                                tr("%1 は既に存在します。上書きしますか？").arg(file.fileName()));
}

void frmFile::chooseDirectory(const QString &directory) {
    if (!dirFile->setPath(directory)) {
        error_disp(m_platform, FileFailure::InvalidPath);
        return;
    }
    dirFileChange();
}

int frmFile::driveIndexOf(const QString &directory) const {
    // Entry 0 is the fallback and a longer matching root replaces it. With "/", "/home" and
    // "/srv", the directory "/home/ann" moves `best` to 1 and "/srv" does not match, while "/etc"
    // stays at 0.
    int best = 0;
    for (int i = 1; i < drvFile->count(); ++i) {
        const QString root = drvFile->itemData(i).toString();
        if (isBelow(directory, root) && root.size() > drvFile->itemData(best).toString().size())
            best = i;
    }
    return best;
}

// The drive list follows the directory list onto the file system it is in.
void frmFile::showDriveOf(const QString &directory) {
    m_driveIndex = driveIndexOf(directory);
    // Saved on each move, so after leaving "/mnt/a/b" for another drive, choosing "/mnt/a" again
    // reopens "/mnt/a/b".
    m_driveDirectory.insert(drvFile->itemData(m_driveIndex).toString(), directory);
    const QSignalBlocker blocker(drvFile);
    drvFile->setCurrentIndex(m_driveIndex);
}
