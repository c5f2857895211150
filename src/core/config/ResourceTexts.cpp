#include "core/config/ResourceTexts.h"

namespace qndv {

const ResourceText kResourceTexts[] = {
    {118, "Unknown format"},
    {145, "Printer default settings"},
    {480, "The printer settings file is not valid. Choose another printer settings file."},
    {516,
     "The printer settings could not be put into the job: the settings file lacks a "
     "required setting or holds a value out of range."},
    {517, "The folder for temporary files could not be found."},
    {518, "The temporary job file could not be created."},
    {521, "The job file could not be written."},
    {631, "Private print was cancelled; the job was not sent."},
    {690, "Firmware installation"},
    {901,
     "%1 cannot go into the job: its value \"%2\" holds a control character (line feed, "
     "carriage return, ESC or another byte below 0x20)."},
    {902, "The job ticket %1 cannot be used: %2"},
    {903, "The job file could not be saved as %1: %2"},
    {904, "Composition was cancelled."},
    {905, "%1"},
    {906, "The printer settings \"%1\" were not found."},
    {907, "The security print PIN could not be encoded; the job was not composed."},
    // -- registry and configuration --
    // -- model description --
    // -- error log --
    // -- secure print --
};

const int kResourceTextCount = sizeof(kResourceTexts) / sizeof(kResourceTexts[0]);

}  // namespace qndv
