#include "export/FileExport.h"

#include "export/ExportWindow.h"
#include "model/ModelState.h"

FileExport::FileExport(ModelState &model, Platform &platform)
    : m_model(model), m_platform(platform) {}

void FileExport::open(SaveKind saveKind) {
    m_model.exportChoice.saveKind = saveKind;
    if (!m_window) {
        m_window = new ExportWindow(m_model, m_platform);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->showInFront();
}

ExportWindow *FileExport::window() const {
    return m_window;
}
