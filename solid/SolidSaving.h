#pragma once

#include "model/Dimensions.h"
#include "model/solid/SolidExport.h"

#include <QCoreApplication>
#include <QString>

class QWidget;
struct Platform;

// ファイル → 立体を書き出す…: the cone with its bore, the tube, or both as two
// bodies, as the user chooses first, saved as STL or 3MF in the file the
// platform's dialog gives. Failures and the success are told in boxes; the
// next dialogs open with the part and in the folder last saved.
class SolidSaving {
    Q_DECLARE_TR_FUNCTIONS(SolidSaving)
public:
    explicit SolidSaving(Platform &platform);

    // Asks for the part and the file over `parent` and writes the solids with
    // parameters d.
    void save(QWidget *parent, const Dimensions &d);

private:
    Platform &m_platform;
    QString m_folder;
    SolidPart m_part = SolidPart::Both;
};
