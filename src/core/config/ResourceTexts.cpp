/*
 * Holds the built-in English text for each resource id as a constant array of id and text pairs,
 * grouped by the area that shows them. ResourceStrings copies the array into its map, and a
 * Res.ini entry with the same id replaces a text. Texts that hold %1 to %9 are patterns for
 * FormatInserts. Their numbers refer to the insert list, not to their order in the sentence, so
 * entry 1006 uses %3 before %2. A '%' that is not followed by a digit from 1 to 9, as in "100%
 * scale", is copied as it is.
 */
#include "core/config/ResourceTexts.h"

namespace qndv {

// Ids are looked up through a map, so the order and grouping here matter only if an id were
// repeated: the constructor would then keep the later text. The web page entries take the
// printer's name or address as %1. Leading spaces, as in " *", are kept as part of the text.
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
     "carriage return, ESC or another byte below 0x20), or a double quote where the value "
     "stands between double quotes."},
    {902, "The job ticket %1 cannot be used: %2"},
    {903, "The job file could not be saved as %1: %2"},
    {904, "Composition was cancelled."},
    {905, "%1"},
    {906, "The printer settings \"%1\" were not found."},
    {907, "The security print PIN could not be encoded; the job was not composed."},
    // -- registry and configuration --
    {224, "%1 is already in the owner list."},
    {234, "%1 is already in the printer list."},
    {511, "An extension cannot contain %1. These characters cannot be used: %2"},
    {523,
     "QN-Dravelle is not installed: the installation key HKEY_LOCAL_MACHINE\\%1 is missing "
     "from %2. Run the install step (README.md, \"Installation key\")."},
    {544, "A name cannot contain %1. These characters cannot be used: %2"},
    {653, " *"},
    {910, "%1 is not in the printer list."},
    {911, "%1 is not in the owner list."},
    {912, "%1 cannot be kept in the list: a name may not begin with # or hold control characters."},
    {913, "The list could not be written to %1."},
    {914, "The installation key could not be written to %1."},
    {915, "The installation key HKEY_LOCAL_MACHINE\\%1 is in %2."},
    // -- model description --
    {360, "Black"},
    {361, "White"},
    {362, "Red"},
    {545, "Gray"},
    {930, "No printer model description was found at %1; it offers no lists or ranges."},
    // -- error log --
    {678, "PDF conversion"},
    {679, "PDF version unknown"},
    {680, "page without area"},
    {681, "page too large"},
    {682, "page tree unreadable"},
    // -- secure print --
    {566, "Enter the user name for security print."},
    {567, "The security print user name may hold only the characters ! to ~ of ASCII, no spaces "
          "and no double quotes."},
    {568, "Enter the PIN for security print."},
    {622, "Login name"},
    {623, "Entered name"},
    {627, "Enter the user name for private print."},
    {628, "The PIN must be 4 to 12 digits."},
    {632, "The private print user name may hold up to 32 printable ASCII characters, no double "
          "quotes."},
    {633, "The private print identifier may hold up to 32 printable ASCII characters."},
    {635, "The private print password must be empty or 4 to 12 printable ASCII characters."},
    {950, "The private print settings are too long to be stored (at most 99 characters in all); "
          "shorten the user name or the identifier. The settings stored before are kept."},
    {951, "The private print settings could not be stored in %1."},
    {952, "The private print settings are stored."},
    // -- secure print dialogs: captions, labels, list entries --
    {278, "File name"},
    {279, "Entered name"},
    {1200, "Private Print"},
    {1201, "Owner"},
    {1202, "User name"},
    {1203, "Password"},
    {1204, "Identifier"},
    {1205, "Use these values for every print"},
    {1206, "Ask for the values at each print"},
    {1207, "Security Print"},
    {1208, "PIN"},
    {1209, "Job name from"},
    {1210, "Job name"},
    {1211, "The job is held in the printer until you release it there with this user name and "
           "PIN."},
    {1212, "OK"},
    {1213, "Cancel"},
    {1214, "Information"},
    {1215, "Values"},
    {1216, "Enter the private print values for this job."},
    // Job checks.
    {250, "%1: the number of copies must be 1 to 99."},
    {251, "%1: the format of this file is not known. Choose its format or register its "
          "extension."},
    {252, "Enter the printer to send to."},
    {253, "Enter the owner of the job."},
    {254, "The printer queue number must be 0 to 99."},
    {559, "%1: this printer has no PostScript/PDF option, and PDF files cannot be converted "
          "here."},
    {565, "Security print is switched off at this printer."},
    {634, "This printer takes security print user names of up to 7 characters and PINs of 4 "
          "to 7 digits."},
    {637, "This printer takes security print user names of up to 7 characters."},
    {689, "Firmware installation sends exactly one file."},
    {691, "Firmware installation sends a PJL file only."},
    {694, "A PJL file cannot be printed while firmware installation mode is on."},
    {710, "Mixed output sizes (MIX3) can be printed on this printer model only with other "
          "settings."},
    {717, "%1: this printer model prints only at 100% scale; choose settings without page "
          "scaling."},
    {722, "This printer model is not supported."},
    // The send driver.
    {541, "The printer's own default settings are chosen: there are no settings to send."},
    {638, "The printer takes the chosen settings as its defaults and prints its current "
          "settings. Send them?"},
    {692, "Install firmware on %1 (firmware %2 now) from %3? The printer must not be switched "
          "off until it has restarted."},
    {693, "Firmware can be installed only on the current printer models."},
    {695, "The firmware file is sent. The printer installs it and restarts."},
    {698, "Sending the firmware file was cancelled."},
    {683, "%1 cannot be converted for this printer. Leave it out and send the rest of the "
          "job? (A job of this file alone is then not sent.)"},
    // -- transport --
    {527, "The printer did not answer, so its web page cannot be opened. Check the printer "
          "name or address and that the printer is switched on."},
    {528, "The printer did not answer. Check the printer name or address, and that the "
          "printer is switched on and connected to the network."},
    // Why a printer could not be asked or sent to, and a send's stops.
    {1050, "The printer name %1 is not known on this network. Check the name, or give the "
           "printer's IP address."},
    {1051, "%1 refused the connection on port %2. Check the printer's address, and "
           "QNDV_FTP_PORT when its FTP service uses another port than 21."},
    {1052, "Nothing answered at %1 in time. Check that the printer is switched on and "
           "connected to the network."},
    {1053, "%1 answered as an FTP server, but not as a printer this program sends to: it "
           "gave no printer status."},
    {1054, "QNDV_FTP_PORT is \"%1\", which is not a port number (1 to 65535)."},
    {1055, "\"%1\" has a port number attached. Give the printer as %2, and the port as "
           "QNDV_FTP_PORT=%3."},
    {1056, "The printer at %1 is an older model that does not report its software version; "
           "jobs cannot be sent to it."},
    {1057, "The send was cancelled."},
    {1058, "Asking the printer was cancelled."},
    {1059, "A send is under way; wait until it has ended."},
    {1060, "The printer has no queue folder %1. Choose a queue number that the printer has "
           "(qndv: -q QUEUE; the main window: the printer number)."},
    {1061, "The transfer to the printer broke off after %1 of %2 bytes; the printer has not "
           "got the job."},
    {1062, "The printer refused to store the job as %1 in %2."},
    {960, "Address: %1"},
    {961, "Model: %1"},
    {962, "Firmware version: %1"},
    {963, "PostScript/PDF option: yes (PDF %1)"},
    {964, "PostScript/PDF option: no"},
    {965, "Security print: on"},
    {966, "Security print: off"},
    {967, "Stamp option: yes"},
    {968, "Stamp option: no"},
    {969, "Resolution: %1 dpi"},
    // -- upload --
    {522, "Sending %1 to the printer ..."},
    {529, "Asking the printer ..."},
    // 530 and 537 are libcurl's own words in the upload's error text, matched there to
    // pick messages 531 and 538: a translation keeps them in English.
    {530, "Login denied"},
    {531, "The printer refused the login. Check the FTP user name and password that this "
          "program uses for the printer."},
    {537, "Couldn't connect to server"},
    {538, "The printer cannot be reached. Check the printer name or address, and that the "
          "printer is switched on and connected to the network."},
    {970, "The job file %1 could not be read."},
    {971, "\"%1\" is neither a printer name nor an IP address."},
    {972, "The FTP user name or password for the printer holds a control character."},
    // -- printer web pages --
    {112, "http://%1/index.html"},
    {114, "http://%1/status.html"},
    {113, "http://%1/jobs.html"},
    {650, "http://%1/web/home.html"},
    {652, "http://%1/web/status.html"},
    {651, "http://%1/web/jobs.html"},
    {561, "http://%1/"},
    {563, "http://%1/cgi-bin/status"},
    {562, "http://%1/cgi-bin/jobs"},
    {655, "http://%1/web/stamp/register.html"},
    {654, "http://%1/stamp/register.html"},
    {164, "Enter the printer whose web page is to be opened."},
    {664, "Enter the printer whose stamp registration page is to be opened."},
    {661, "The printer did not answer, so its stamp registration page cannot be opened. Check "
          "the printer name or address and that the printer is switched on."},
    {662, "This printer has no stamp option, so it has no stamps to register."},
    {980, "The web page %1 could not be opened: the program that opens web pages (xdg-open) "
          "could not be started."},
    {981, "The printer model %1 has no stamp registration page."},
    // -- pdf reader --
    {982, "PDF version: %1"},
    {983, "PDF version: unknown"},
    {984, "Page count: %1"},
    {985, "Page %1: %2 x %3 points, rotation %4"},
    {986, "The PDF file %1 cannot be opened."},
    {987, "No page was found in the page tree of %1."},
    {988, "Pages after page %1 are not listed."},
    {989, "The page tree was read with libqpdf: the text of the file shows none (its objects "
          "are in compressed object streams)."},
    // -- honest endings: refusals and outcomes that name what to change --
    {1000, "Nothing was sent: the question was answered no."},
    {1001, "No file is left to send: every file of the job was left out."},
    {1002, "%1 cannot be read: %2"},
    {1003, "%1 is a folder; give a file."},
    {1004, "Private print asks for its owner and password at print time, and there is no "
           "terminal to ask at. Give them with --private-user NAME, --private-password-stdin "
           "and --private-id ID, or in a job ticket's [PrivatePrint] section."},
    {1005, "Sent %1 to %2, queue folder %3: %4 bytes."},
    {1006, "The printer settings file %1 lacks the key %3 in section [%2]."},
    {1007, "The printer settings folder %1 was not found."},
    {1008, "Private print owner: 1 = login name (%1), 2 = entered name"},
    {1009, "Private print user name"},
    {1010, "Private print password (empty, or 4 to 12 characters)"},
    {1011, "Private print identifier (empty for none)"},
    {1012, "%1 is one of the files of the job; write the job file elsewhere."},
    // -- desktop program: main window captions, labels, menus, tooltips and messages --
    {103, "QN-Dravelle\nVersion %1\n\nSends plot files to wide-format printers."},
    {110, "Add the files of a folder"},
    {111, "Plot files (*.plt *.hpg *.hp2 *.gl2 *.tif *.tiff *.cal *.cg4 *.cgm *.ps *.pdf "
          "*.pjl);;All files (*)"},
    {126, "The number of copies must be 1 to 99."},
    {515, "The copies of one file were changed, so collated copies are switched off."},
    {564, "Security print needs a user name and a PIN; security print stays off."},
    {696, "firmware installation mode"},
    {697, "Enter a printer number from 0 to 99."},
    {1150, "Composing the job ..."},
    {1151, "Files to print"},
    {1152, "Job list"},
    {1153, "Add files..."},
    {1154, "Add folder..."},
    {1155, "Remove"},
    {1156, "Remove all"},
    {1157, "Move up"},
    {1158, "Move down"},
    {1159, "File name"},
    {1160, "Format"},
    {1161, "Copies"},
    {1162, "Destination"},
    {1163, "Printer"},
    {1164, "Printer number"},
    {1165, "Owner"},
    {1166, "Printer settings"},
    {1167, "Edit printer settings..."},
    {1168, "Job options"},
    {1169, "Collate"},
    {1170, "Copies of every file"},
    {1171, "Reverse order"},
    {1172, "Security print"},
    {1173, "Security print settings..."},
    {1174, "Private print settings..."},
    {1175, "Print"},
    {1176, "Send settings"},
    {1177, "Options..."},
    {1178, "File"},
    {1179, "Quit"},
    {1180, "Job"},
    {1181, "Tools"},
    {1182, "Help"},
    {1183, "Printer home page"},
    {1184, "Printer status page"},
    {1185, "Printer jobs page"},
    {1186, "User guide"},
    {1187, "About QN-Dravelle"},
    {1188, "The printer settings file %1 is valid. Editing printer settings in this window comes "
           "with a later version of QN-Dravelle; until then the file can be edited with a text "
           "editor."},
    {1189, "The options sheet comes with a later version of QN-Dravelle. Until then, type a "
           "printer or an owner into its field, or add it to the lists with \"qndv printers add "
           "HOST\" or \"qndv owners add NAME\"; the lists are read again when this message "
           "closes."},
    {1190, "Not Exist Html Help File\n\n   File Path [ %1 ]"},
    {1191, "A job is being sent. Cancel the send and close QN-Dravelle?"},
    {1192, "The job was sent to %1."},
    {1193, "The send was cancelled."},
    {1194, "The files of the job, in the order they are printed. Double-click a format or a "
           "copies count to change it; drop files or folders here to add them."},
    {1195, "The printer's host name or address; an entry marked for private print sends the "
           "job as a private print."},
    {1196, "One copies count for every file, printed as whole sets."},
    {1197, "Send the files of the list to the printer."},
    {1198, "Send only the chosen printer settings: the printer takes them as its defaults and "
           "prints them."},
    {1199, "QN-Dravelle"},
    // -- options sheet: its pages, the input dialog, extensions and PDF conversion lists --
    {205, "%1 Extension"},
    {209, "Add"},
    {210, "Edit"},
    {211, "Extension (without the dot)"},
    {212, "%1 is already an extension of a data format."},
    {222, "Owner name"},
    {223, "%1 Owner Name"},
    {232, "Printer name or address"},
    {233, "%1 Printer"},
    {1270, "%1 is not a data format of the extension file."},
    {1271, "%1 is not an extension of %2."},
    {1272, "The changes could not be saved in %1: %2"},
    {1273, "the file cannot keep one of the entries"},
    {1274, "Options"},
    {1275, "Format extensions"},
    {1276, "Owner names"},
    {1277, "Printer names"},
    {1278, "PDF conversion"},
    {1279, "Data format"},
    {1280, "Extensions"},
    {1281, "Edit..."},
    {1282, "Delete"},
    {1283, "Add..."},
    {1284, "Owner name list"},
    {1285, "Printer list"},
    {1286, "Which PDF files are converted"},
    {1287, "Convert every PDF file"},
    {1288, "Convert only PDF files newer than the printer accepts"},
    {1289, "When a PDF file cannot be converted"},
    {1290, "Ask what to do"},
    {1291, "Skip it without asking"},
    {1292, "Apply"},
    {1293, "Private print"},
    {1294, "PDF conversion is not available on this computer."},
    // -- kept values and job list files --
    {1100, "There is no printer to send to: give one with -P PRINTER, or add one to the "
           "printer list (qndv printers add HOST)."},
    // -- printer-settings editor: the pen and colour pages --
    {355, "The pen width must be a whole number from %1 to %2."},
    {359,
     "A pen of the settings file could not be read: a pen needs a width, an end style, a "
     "joint style and a colour. The other pens were read; the unreadable ones are kept as "
     "they are."},
    // -- printer-settings editor: the sheet's shared rules and saving --
    {534, "Automatic paper selection cannot be switched on while a stamp is on."},
    {535, "A stamp cannot be switched on while automatic paper selection is on."},
    {1300, "The printer settings could not be saved in %1: %2"},
    {542,
     "The printer settings cannot be saved under this name: choose a new name ending in "
     "\".prn\" other than the printer's defaults."},
};

// The count comes from sizeof, so it follows additions to the array and is a constant expression.
// It is therefore set before any dynamic initialization, including the first call to Resources().
// The extern declaration in the included header gives this const its external linkage.
const int kResourceTextCount = sizeof(kResourceTexts) / sizeof(kResourceTexts[0]);

}  // namespace qndv
