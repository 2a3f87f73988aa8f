/*
 * Leads the user through writing the solids: choose the part, choose the file, check its ending,
 * write it with saveSolid, and report the outcome. Cancelling either dialog ends it silently. The
 * folder and the part last written are kept in the object and offered the next time.
 */
#include "solid/SolidSaving.h"

#include "solid/SolidFiles.h"
#include "ui/FileErrorBox.h"
#include "ui/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>

SolidSaving::SolidSaving(Platform &platform)
    : m_platform(platform),
      m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

namespace {

// The parts in the order the choice offers them, both first.
constexpr SolidPart offeredParts[] = {SolidPart::Both, SolidPart::Cone, SolidPart::Cylinder};

} // namespace

void SolidSaving::save(QWidget *parent, const Dimensions &d) {
    // In the order of offeredParts, since the chosen index is used for both.
    const QStringList parts{tr("円錐と円柱"), tr("円錐"), tr("円柱")};
    // The position of the part last written: the cylinder gives 2.
    const int current =
        static_cast<int>(std::find(std::begin(offeredParts), std::end(offeredParts), m_part) -
                         std::begin(offeredParts));
    const int chosen = m_platform.dialogs.chooseItem(parent, tr("立体を書き出す"),
                                                     tr("書き出す立体:"), parts, current);
    if (chosen < 0 || chosen >= static_cast<int>(std::size(offeredParts)))
        return;
    const SolidPart part = offeredParts[chosen];
    const QString path = m_platform.dialogs.saveFileName(
        parent, tr("立体を書き出す"), QDir(m_folder).filePath(tr("立体") + QStringLiteral(".stl")),
        tr("STL ファイル (*.stl);;3MF ファイル (*.3mf)"), QStringLiteral("stl"));
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A typed name can have another ending, which saveSolid would write as STL whatever it says.
    // The suffix is in lower case here, so .STL passes.
    if (suffix != QStringLiteral("stl") && suffix != QStringLiteral("3mf")) {
        m_platform.boxes.show(QStringLiteral("error"),
                              tr("立体は .stl か .3mf のファイルに書き出します。\r\n%1").arg(path),
                              MessageIcon::Error);
        return;
    }
    if (const std::optional<FileError> failure = saveSolid(path, d, part)) {
        showSaveError(m_platform, path, *failure);
        return;
    }
    // Remembered only after a successful write.
    m_folder = QFileInfo(path).absolutePath();
    m_part = part;
    m_platform.boxes.show(QStringLiteral("Information"),
                          tr("立体を書き出しました (単位は mm)。\r\n%1").arg(path),
                          MessageIcon::Information);
}
