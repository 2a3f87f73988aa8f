#pragma once

#include "ui/Form.h"

#include <QHash>
#include <QStringList>

class DirectoryList;
class FileList;
class QComboBox;
class QLineEdit;
class QPushButton;
struct ModelState;
struct Platform;
struct RunTable;

// The file window of the two exports: the mounted file systems, a directory
// list, the files of its directory, the path that OK writes to, "cancel" and
// "OK" (Enter presses it). The export written is the one of model.exportChoice.saveKind.
class ExportWindow : public Form {
    Q_OBJECT
public:
    // The export `model` chooses of `runTable`, read as they stand when "OK"
    // is pressed.
    ExportWindow(const ModelState &model, const RunTable &runTable, Platform &platform,
                 QWidget *parent = nullptr);

    QComboBox *driveList;
    DirectoryList *folderList;
    FileList *fileList;
    QLineEdit *fileNameEdit;
    QPushButton *cancelButton;
    QPushButton *okButton;

    // Another file system chosen: the directory list moves to that file
    // system's directory, or, when it cannot be read, everything stays.
    void driveListChange();
    // The directory list moved: the file list follows, and the path box gets
    // the directory alone.
    void folderListChange();
    // A file chosen: the path box gets the directory and the file's name.
    void fileListClick();
    // Close the window without writing.
    void cancelButtonClick();
    // Write the chosen export to the path of fileNameEdit, close and report the
    // record count; on a failure report it and stay open. An existing
    // regular file is replaced only when the user agrees.
    void okButtonClick();

    // `directory` and `fileName` joined by one "/".
    static QString filePathText(const QString &directory, const QString &fileName);
    // The top of the file system first, then the mounted file systems below it.
    static QStringList driveRoots(const QString &fileSystemRoot);

protected:
    void retranslate() override;
    void displayScaleChanged() override;

private:
    // Whether the export may go to `path`: yes unless it names an existing
    // regular file and the user declines to replace it.
    bool mayReplace(const QString &path);
    void chooseDirectory(const QString &directory);
    int driveIndexOf(const QString &directory) const;
    void showDriveOf(const QString &directory);

    const ModelState &m_model;
    const RunTable &m_runTable;
    Platform &m_platform;
    int m_driveIndex = 0;
    // The last directory shown on each file system, by its root.
    QHash<QString, QString> m_driveDirectory;
};
