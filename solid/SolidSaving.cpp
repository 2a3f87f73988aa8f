#include "solid/SolidSaving.h"

#include "solid/SolidFiles.h"
#include "ui/FileErrorBox.h"
#include "ui/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SolidSaving::SolidSaving(Platform &platform)
    : m_platform(platform),
      m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

void SolidSaving::save(QWidget *parent, const Dimensions &d) {
    const QString path = m_platform.dialogs.saveFileName(
        parent, tr("立体を書き出す"), QDir(m_folder).filePath(tr("立体") + QStringLiteral(".stl")),
        tr("STL ファイル (*.stl);;3MF ファイル (*.3mf)"), QStringLiteral("stl"));
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("stl") && suffix != QStringLiteral("3mf")) {
        m_platform.boxes.show(QStringLiteral("error"),
                              tr("立体は .stl か .3mf のファイルに書き出します。\r\n%1").arg(path),
                              MessageIcon::Error);
        return;
    }
    if (const std::optional<FileFailure> failure = saveSolid(path, d, SolidPart::Both)) {
        showFileError(m_platform, *failure);
        return;
    }
    m_folder = QFileInfo(path).absolutePath();
    m_platform.boxes.show(QStringLiteral("Information"),
                          tr("立体を書き出しました (単位は mm)。\r\n%1").arg(path),
                          MessageIcon::Information);
}
