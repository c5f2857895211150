#pragma once

#include <string>

#include "core/transport/PrinterStatusQuery.h"

namespace qndv {

class UserInterface;

/// Tells the user why the printer `host` (as typed) could not be asked on `port`: one
/// message for each kind of failure, saying what to change. Nothing for kAnswered, nor
/// for kCancelled (the user knows; the front end says what it wants).
void ReportQueryFailure(UserInterface& ui, QueryResult result, const std::string& host, int port);

}  // namespace qndv
