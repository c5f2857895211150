#pragma once

#include <string>
#include <string_view>

#include "core/jobcompose/JobFile.h"
#include "core/jobcompose/SettingsReader.h"

namespace qndv {

struct ComposeContext;

// Pieces of the settings lines shared by the DEFAULT blocks of the older and newer
// models and the per-document SET lines. Each returns false as soon as a required key
// is absent or a value is out of range; lines written before that stay written.

/// Pens 1 to 32 (width, end style, joint style, colour) and PENWIDTHCHANGE, as
/// "@PJL <verb> ..." lines. With `mitterAsMiter` a stored "MITTER" goes out as "MITER".
bool WritePenLines(const SettingsReader& s, JobFile& f, std::string_view verb, bool mitterAsMiter);

enum class DrawingColors { Vector, Raster };

/// The eight drawing colour lines (VDRAWCOLOR_* or RDRAWCOLOR_*), in the printer's
/// colour order. With `required`, an absent key fails; otherwise it is sent as read.
bool WriteDrawingColorLines(const SettingsReader& s, JobFile& f, std::string_view verb,
                            DrawingColors which, bool required);

/// Both stamps, giving the settings file the second stamp's keys first when it lacks
/// them. With `dateDelimiter` a stamp with a date also carries its date delimiter.
bool WriteStampLines(const SettingsReader& s, JobFile& f, const ComposeContext& ctx,
                     bool dateDelimiter);

/// LABELERROR, LABELNAME, LABELDATE, LABELLOC and MEDIATYPE.
bool WriteLabelAndMediaLines(const SettingsReader& s, JobFile& f);

/// INPUTMODE, OUTPUTMODE, SCALE and the fifteen output and paper sizes.
bool WriteModeAndSizeLines(const SettingsReader& s, JobFile& f);

/// The bin that a stack bin digit ("0" to "9", "A" to "D") picks from the given
/// 14-entry table; empty when the first character is outside the table.
std::string StackBinName(const std::string& stackBin, const char* const (&table)[14]);

}  // namespace qndv
