/*
 * Answers questions about a printer's status reply by plain substring search over an ordered
 * table. The first row whose name occurs wins, and rows without a code name defer to
 * GenerationCode. Three fixed rows plus one engine name mark the 400 dpi printers.
 */
#include "core/transport/ModelNameTable.h"

namespace qndv {

namespace {

// Code name left empty: the printer's software version decides.
constexpr std::array<ModelNameRow, 16> kRows = {{
    {"FenmarkR610", "Elder"},
    {"TAVRIN 610", "Elder"},
    {"FenmarkR220", "Alder"},
    {"FenmarkR2", "Gorse"},
    {"TAVRIN 220", "Gorse"},
    {"FenmarkR420", "Cedar"},
    {"FenmarkR410", "Cedar"},
    {"FenmarkR150", "Damson"},
    {"FenmarkR630", "Birch"},
    {"FenmarkR4", ""},
    {"TAVRIN 40", ""},
    {"FenmarkR350", ""},
    {"KL310", ""},
    {"Tavrin Broadsheet 880", "Alder"},
    {"FenmarkK50", "Hazel"},
    {"Tavrin Broadsheet IJ 70", "Hazel"},
}};

// The 400 dpi printers by their rows, and the engine name that also means 400 dpi.
constexpr size_t kLowResolutionRows[] = {0, 1, 8};
constexpr std::string_view kLowResolutionEngine = "Norvale";

}  // namespace

const std::array<ModelNameRow, 16>& ModelNameTable() { return kRows; }

const ModelNameRow* FindModelRow(std::string_view reply) {
  for (const ModelNameRow& row : kRows) {
    if (reply.find(row.name) != std::string_view::npos) return &row;
  }
  return nullptr;
}

std::string_view GenerationCode(char leadingDigit, int threshold) {
  // With threshold 3, digit '2' gives "Others" and '3' gives "Firth2nd". With threshold 0, any
  // digit passes, while the '\0' used for a missing digit gives "Others".
  return leadingDigit < '0' + threshold ? kUnsupportedModel : "Firth2nd";
}

bool IsLowResolutionReply(std::string_view reply) {
  // Indexes into kRows, so they must follow any reordering of the table.
  for (size_t row : kLowResolutionRows) {
    if (reply.find(kRows[row].name) != std::string_view::npos) return true;
  }
  return reply.find(kLowResolutionEngine) != std::string_view::npos;
}

}  // namespace qndv
