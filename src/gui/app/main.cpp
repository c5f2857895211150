/*
 * The entry point; the whole run and its exit status come from RunApplication.
 */
#include "gui/app/Application.h"

int main(int argc, char** argv) { return qndv::gui::RunApplication(argc, argv); }
