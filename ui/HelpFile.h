#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its help text velkor.txt.

// The folders searched for velkor.txt, in order: beside the executable (the
// build folder), the installed data folder reached from the executable's
// folder (so a moved install still finds its own), then the current folder.
QStringList helpFolders(const QString &executableFolder, const QString &currentFolder);

// The absolute path of velkor.txt in the first of `folders` that has it;
// empty when none has.
QString findHelpFile(const QStringList &folders);

// The help file this program opens; empty when there is none. Needs the
// application object.
QString programHelpFile();
