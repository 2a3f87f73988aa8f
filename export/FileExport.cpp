/*
 * Stores the export kind in the shared model before opening the window, so a window that is
 * already open writes the new kind at its next OK.
 */
#include "export/FileExport.h"

#include "export/ExportWindow.h"
#include "model/ModelState.h"

FileExport::FileExport(ModelState &model, const RunTable &runTable, Platform &platform)
    : m_model(model), m_runTable(runTable), m_platform(platform) {}

FileExport::~FileExport() = default;

void FileExport::open(SaveKind saveKind) {
    m_model.exportChoice.saveKind = saveKind;
    m_window.open([this] { return new ExportWindow(m_model, m_runTable, m_platform); });
}

ExportWindow *FileExport::window() const {
    return m_window.window();
}
