#pragma once

#include "model/Dimensions.h"
#include "model/run/RunTable.h"

#include <string>

// The two exports as the bytes of their files: comma-separated records, texts
// in double quotes, numbers with a point whatever the locale, CR LF after
// every record, ASCII only. Both read the table of a run of the lengths `d`.

// The export a "save" asks for.
enum class SaveKind { ContactCoordinates, AnalysisData };

// The contact coordinate export: the count record, the contact points, their
// mirror image, then points on the cone and cylinder outlines, in the frame
// centred where the cylinder axis crosses the cone axis (X toward the viewer,
// Y up, Z to the viewer's left; model units).
std::string contactExport(const Dimensions &d, const RunTable &table);

// The analysis export: the header record of seven column names, then one
// record of the seven analysis values per contact angle, in increasing angle.
std::string analysisExport(const RunTable &table);

// The export that `saveKind` selects.
std::string exportRecords(const Dimensions &d, const RunTable &table, SaveKind saveKind);

// Records after the first of that export: twice the contacts plus 667 for
// the contact coordinates, one per contact for the analysis.
int exportRecordCount(const RunTable &table, SaveKind saveKind);
