#pragma once

#include "model/Dimensions.h"
#include "model/solid/SolidExport.h"
#include "ui/FileErrorBox.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

// The solids written to files for 3D printing: binary STL, or 3MF through
// lib3mf. Needs no application object.

// The bodies as a 3MF package in millimetres, one mesh object and one build
// item a body; empty when lib3mf could not make it.
std::string solid3mf(const std::vector<ClosedMesh> &bodies);

// Whether `path` names a 3MF file (else it is written as STL).
bool is3mfFile(const QString &path);

// Writes `part` of the solids with parameters d to `path`, as 3MF or STL by
// its extension. 0 on success, else the file failure code for showFileError;
// a failed write leaves no file and an old file as it was.
std::optional<FileError> saveSolid(const QString &path, const Dimensions &d, SolidPart part);
