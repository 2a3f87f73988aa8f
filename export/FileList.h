#pragma once

#include <QListWidget>

// A file list: every file of one directory (devices and pipes included, not
// directories), by name.
class FileList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    // The directory listed, absolute and without a trailing "/" (except "/").
    QString path() const { return m_path; }
    // List the files of `directory`; false, with the list as it was, when it
    // cannot be read.
    bool setPath(const QString &directory);
    // The name of the chosen file; empty when none is chosen.
    QString fileName() const;

private:
    QString m_path;
};
