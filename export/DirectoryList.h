#pragma once

#include <QListWidget>

// A directory list: the directories from the top of the file system down to
// the current one, each indented one step further, then the directories in
// the current one. A double click on an entry asks for that directory.
class DirectoryList : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryList(QWidget *parent = nullptr);

    // The directory shown, absolute and without a trailing "/" (except "/").
    QString path() const { return m_path; }
    // Show `directory`; false, with the list as it was, when it cannot be read.
    bool setPath(const QString &directory);
    // The directory of row `row`.
    QString pathAt(int row) const;

signals:
    // The user asked for `directory` (a double click on its entry).
    void directoryChosen(const QString &directory);

private:
    QString m_path;
};
