#pragma once

#include "ui/Language.h"

#include <QString>
#include <QStringList>

// Where the program finds its help text: help-ja.txt, or help-en.txt for
// the English interface.

// The help file's name for `language` ("ja" or "en").
QString helpFileName(const QString &language);

// The folders searched for the help file, in order: beside the executable (the
// build folder), then the installed data folder reached from the executable's
// folder (so a moved install still finds its own). Never the current folder:
// whatever lies there under the help file's name is not the program's.
QStringList helpFolders(const QString &executableFolder);

// The absolute path of `fileName` (help-ja.txt unless given) in the first of
// `folders` that has it; empty when none has.
QString findHelpFile(const QStringList &folders,
                     const QString &fileName = QStringLiteral("help-ja.txt"));

// The help file this program opens for `language`, the interface's unless
// given; empty when there is none. Needs the application object.
QString programHelpFile(const QString &language = programLanguage());
