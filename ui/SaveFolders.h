#pragma once

#include <QString>

class OutputDialogs;
class QWidget;

// Where the save dialogs start: in the folder a file of the same kind was
// last saved in (kept in the settings), else in the user's Documents folder
// (pictures: the Pictures folder), made where it is missing; never in the
// folder the program was started from.

enum class FileKind { Net, Picture };

// The folder a save dialog for files of `kind` starts in.
QString startFolder(FileKind kind);

// The path to save a file of `kind` to, asked through `dialogs` over
// `parent` (OutputDialogs::saveFileName), offering `name` in the start
// folder; the folder of the path chosen becomes the one kept for `kind`.
// Empty when the user cancelled.
QString askSavePath(OutputDialogs &dialogs, QWidget *parent, FileKind kind, const QString &title,
                    const QString &name, const QString &filter, const QString &suffix);
