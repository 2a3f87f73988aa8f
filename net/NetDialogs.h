#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The modal dialogs of the net window, a seam that tests replace.
class NetDialogs {
public:
    virtual ~NetDialogs() = default;
    // The path to save to, asked with the platform's file dialog, which asks
    // before replacing an existing file; `suffix` is added to a name without
    // one. Empty when the user cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &suggested,
                                 const QString &filter, const QString &suffix) = 0;
    // The printer and its settings chosen in the print dialog; false when the
    // user cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
};

// QFileDialog and QPrintDialog.
class QtNetDialogs : public NetDialogs {
public:
    QString saveFileName(QWidget *parent, const QString &title, const QString &suggested,
                         const QString &filter, const QString &suffix) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
};
