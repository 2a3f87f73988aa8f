/*
 * Runs Qt's file and print dialogs modally and hands back the user's choice, or an empty name or
 * false on cancelling.
 */
#include "net/NetDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

QString QtNetDialogs::saveFileName(QWidget *parent, const QString &title, const QString &suggested,
                                   const QString &filter, const QString &suffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggested);
    // The second test guards constFirst, which needs a list that is not empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtNetDialogs::choosePrinter(QWidget *parent, QPrinter &printer) {
    QPrintDialog dialog(&printer, parent);
    // The dialog works on the caller's printer, so the chosen settings are found there afterwards.
    return dialog.exec() == QDialog::Accepted;
}
