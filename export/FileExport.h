#pragma once

#include "model/ModelState.h"
#include "model/run/RunTable.h"
#include "ui/OnDemandWindow.h"

class ExportWindow;
struct Platform;

// The two "save" buttons' way to the file window: at most one ExportWindow at a
// time, built afresh when none is open.
class FileExport {
public:
    // The exports of `runTable`, with the choice kept in `model`.
    FileExport(ModelState &model, const RunTable &runTable, Platform &platform);
    ~FileExport();
    FileExport(const FileExport &) = delete;
    FileExport &operator=(const FileExport &) = delete;

    // A save click: the export kind goes into the model's export choice; the
    // file window opens, or the open one comes forward with its path box as
    // it was.
    void open(SaveKind saveKind);
    // The open file window; null when none is open.
    ExportWindow *window() const;

private:
    ModelState &m_model;
    const RunTable &m_runTable;
    Platform &m_platform;
    OnDemandWindow<ExportWindow> m_window;
};
