#pragma once

#include <QPointer>
#include <cstdint>

class frmFile;
struct ModelState;
struct Platform;

// The two "save" buttons' way to the file window: at most one frmFile at a
// time, built afresh when none is open.
class FileExport {
public:
    FileExport(ModelState &model, Platform &platform);

    // A save click: the export kind (1 contact coordinates, 2 analysis) goes
    // into the model; the file window opens, or the open one comes forward
    // with its path box as it was.
    void open(int16_t saveKind);
    // The open file window; null when none is open.
    frmFile *window() const;

private:
    ModelState &m_model;
    Platform &m_platform;
    QPointer<frmFile> m_window;
};
