#pragma once

#include "model/Dimensions.h"

#include <QCoreApplication>
#include <QString>

class QWidget;
struct Platform;

// ファイル → 立体を書き出す…: the cone with its bore and the tube, as two
// bodies, saved as STL or 3MF in the file the platform's dialog gives.
// Failures and the success are told in boxes; the next dialog opens in the
// folder last saved to.
class SolidSaving {
    Q_DECLARE_TR_FUNCTIONS(SolidSaving)
public:
    explicit SolidSaving(Platform &platform);

    // Asks for the file over `parent` and writes the solids with parameters d.
    void save(QWidget *parent, const Dimensions &d);

private:
    Platform &m_platform;
    QString m_folder;
};
