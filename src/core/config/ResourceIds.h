/*
 * Gives names to numeric resource string ids, grouped by the part of the program that shows them.
 * Each constant is inline constexpr, so every translation unit shares one definition and the
 * values work in switch labels and other constant expressions. A name stands only for its number:
 * changing a value makes the name refer to another resource string. No two constants here share a
 * value, and numbers within a group are often not adjacent, so a free number cannot be inferred
 * from a group's neighbours.
 */
#pragma once

namespace qndv::res {

// Resource string ids the program refers to by name.
inline constexpr int kUnknownFormat = 118;
// These early ids are scattered between 118 and 690, unlike the program's own messages that
// follow, which run from 901.
inline constexpr int kDefaultSettingsName = 145;
inline constexpr int kInvalidSettingsFile = 480;
inline constexpr int kSettingsBlockFailed = 516;
inline constexpr int kNoTempDirectory = 517;
inline constexpr int kNoTempFile = 518;
inline constexpr int kJobFileError = 521;
inline constexpr int kPrivatePrintCancelled = 631;
inline constexpr int kFirmwareSettingsName = 690;

// The program's own messages.
inline constexpr int kControlCharacterInValue = 901;
// The program's own messages take 901 through 907 without a gap.
inline constexpr int kTicketUnreadable = 902;
inline constexpr int kOutputNotSaved = 903;
inline constexpr int kCompositionCancelled = 904;
inline constexpr int kUsageError = 905;
inline constexpr int kSettingsNotFound = 906;
inline constexpr int kSecurityPinNotEncoded = 907;

// -- registry and configuration --
inline constexpr int kPrinterAlreadyListed = 234;
// The duplicate messages differ by page: AddOwnerToList and EditOwnerInList refuse a name already
// listed with 224, while the printer list uses 234.
inline constexpr int kOwnerAlreadyListed = 224;
// 511 is refused extension text; ListMessageInserts gives it the refused character and the refused
// set as inserts instead of the text.
inline constexpr int kExtensionRefusedCharacter = 511;
inline constexpr int kNotInstalled = 523;
// 544 is the names' counterpart of 511, with the same two inserts, and is used for owner and
// printer names.
inline constexpr int kNameRefusedCharacter = 544;
inline constexpr int kPrivatePrintMarker = 653;
inline constexpr int kPrinterNotListed = 910;
inline constexpr int kOwnerNotListed = 911;
// 912 refuses owner names, printer names and extensions alike, its insert being the entry's text.
inline constexpr int kNameNotStorable = 912;
inline constexpr int kNameListNotWritten = 913;
// 914 and 915 sit next to each other, one for each outcome of writing the installation key.
inline constexpr int kInstallationKeyNotWritten = 914;
inline constexpr int kInstallationKeyWritten = 915;
// -- model description --
inline constexpr int kColorBlack = 360;
// The colour names 360 to 362 are adjacent; kColorGray at 545 is not, so it cannot be reached by
// offset from kColorBlack.
inline constexpr int kColorWhite = 361;
inline constexpr int kColorRed = 362;
inline constexpr int kColorGray = 545;
inline constexpr int kModelDescriptionMissing = 930;
// -- error log --
inline constexpr int kLogCategoryPdf = 678;
// The log kinds 679 to 682 follow the category 678 directly.
inline constexpr int kLogKindVersionUnknown = 679;
inline constexpr int kLogKindPageWithoutArea = 680;
inline constexpr int kLogKindPageTooLarge = 681;
inline constexpr int kLogKindPageTreeUnreadable = 682;
// -- secure print --
inline constexpr int kSecurityUserNameEmpty = 566;
// The secure print ids are spread from 566 to 635, and this program's additions to that group sit
// at 950 to 952.
inline constexpr int kSecurityUserNameInvalid = 567;
inline constexpr int kSecurityPinEmpty = 568;
inline constexpr int kLoginNameSource = 622;
inline constexpr int kEnteredNameSource = 623;
inline constexpr int kPrivateUserNameEmpty = 627;
inline constexpr int kSecurityPinInvalid = 628;
inline constexpr int kPrivateUserNameInvalid = 632;
inline constexpr int kPrivateDaidInvalid = 633;
inline constexpr int kPrivatePasswordInvalid = 635;
// 950 to 952 run without a gap.
inline constexpr int kPrivatePrintRecordTooLong = 950;
inline constexpr int kPrivatePrintNotStored = 951;
inline constexpr int kPrivatePrintStored = 952;
// -- secure print dialogs: captions, labels, list entries --
inline constexpr int kJobNameFromFile = 278;
// 278 and 279 are the two job name sources; the dialog strings from 1200 to 1216 are consecutive.
inline constexpr int kJobNameEntered = 279;
inline constexpr int kPrivatePrintCaption = 1200;
inline constexpr int kPrivateOwnerLabel = 1201;
inline constexpr int kUserNameLabel = 1202;
inline constexpr int kPasswordLabel = 1203;
inline constexpr int kDaidLabel = 1204;
inline constexpr int kPrivateUseStored = 1205;
inline constexpr int kPrivateAskAtPrintTime = 1206;
inline constexpr int kSecurityPrintCaption = 1207;
inline constexpr int kPinLabel = 1208;
inline constexpr int kJobNameSourceLabel = 1209;
inline constexpr int kJobNameLabel = 1210;
inline constexpr int kSecurityPrintHint = 1211;
inline constexpr int kOkButton = 1212;
inline constexpr int kCancelButton = 1213;
inline constexpr int kInformationIcon = 1214;
inline constexpr int kPrivateTimingGroup = 1215;
inline constexpr int kPrivatePrintTimeHint = 1216;

// Job checks.
inline constexpr int kCopiesOutOfRange = 250;
// 250 to 254 are adjacent, and the remaining job checks are scattered from 559 to 722.
inline constexpr int kUnknownFormatRefused = 251;
inline constexpr int kNoPrinter = 252;
inline constexpr int kNoOwner = 253;
inline constexpr int kQueueOutOfRange = 254;
inline constexpr int kNoPostScriptOption = 559;
inline constexpr int kSecurityPrintOff = 565;
inline constexpr int kSecurityCredentialsShort = 634;
inline constexpr int kSecurityCredentialsRefused = 637;
inline constexpr int kFirmwareNeedsOneFile = 689;
inline constexpr int kFirmwareNeedsPjl = 691;
inline constexpr int kFirmwareFileInJob = 694;
inline constexpr int kMixedOutputRefused = 710;
inline constexpr int kPageScalingRefused = 717;
inline constexpr int kModelRefused = 722;

// The send driver.
inline constexpr int kNoSettingsToSend = 541;
// The firmware ids 692 to 698 are shared with kFirmwareModeText and kPrinterNumberEmpty further
// down, which take 696 and 697.
inline constexpr int kSendSettingsConfirm = 638;
inline constexpr int kFirmwareConfirm = 692;
inline constexpr int kFirmwareModelRefused = 693;
inline constexpr int kFirmwareInstalled = 695;
inline constexpr int kFirmwareCancelled = 698;
// 683 lies numerically next to the log kinds 678 to 682 but is grouped with the send driver.
inline constexpr int kPdfNotConverted = 683;

// -- transport --
inline constexpr int kWebPagePrinterNotAnswering = 527;
inline constexpr int kPrinterNotAnswering = 528;
inline constexpr int kStatusAddress = 960;
inline constexpr int kStatusModel = 961;
inline constexpr int kStatusFirmware = 962;
inline constexpr int kStatusPdfOption = 963;
// 963/964, 965/966 and 967/968 are on/off pairs, the first of each pair for the present or on
// state.
inline constexpr int kStatusNoPdfOption = 964;
inline constexpr int kStatusSecurityOn = 965;
inline constexpr int kStatusSecurityOff = 966;
inline constexpr int kStatusStampOption = 967;
inline constexpr int kStatusNoStampOption = 968;
inline constexpr int kStatusResolution = 969;

// -- upload --
inline constexpr int kSendingJob = 522;
// Each id named with "Text" is one below its partner: 530 with 531, 537 with 538.
inline constexpr int kAskingPrinter = 529;
inline constexpr int kUploadLoginDeniedText = 530;
inline constexpr int kUploadLoginDenied = 531;
inline constexpr int kUploadUnreachableText = 537;
inline constexpr int kUploadUnreachable = 538;
// 970 to 972 follow the last status id, 969, directly.
inline constexpr int kUploadFileUnreadable = 970;
inline constexpr int kUploadHostInvalid = 971;
inline constexpr int kUploadLoginInvalid = 972;

// -- transport: why a printer could not be asked or sent to, and a send's stops --
inline constexpr int kHostNotResolved = 1050;
// The transport reasons 1050 to 1062 run without a gap.
inline constexpr int kConnectionRefused = 1051;
inline constexpr int kPrinterUnreachable = 1052;
inline constexpr int kNotAPrinterOfTheFamily = 1053;
inline constexpr int kBadFtpPort = 1054;
inline constexpr int kPortGluedOn = 1055;
inline constexpr int kOlderModelUnsupported = 1056;
inline constexpr int kSendCancelled = 1057;
inline constexpr int kQueryCancelled = 1058;
inline constexpr int kSendBusy = 1059;
inline constexpr int kQueueFolderMissing = 1060;
inline constexpr int kTransferBroken = 1061;
inline constexpr int kRemoteNameRefused = 1062;

// -- printer web pages --
// The page templates, "http://%1/..." with the printer's address for %1: the home page
// and the two other pages, each in three columns by model (Gorse, Firth2nd, Elder,
// Damson and Cedar; Birch and Alder; every other model).
inline constexpr int kHomePageUrl = 112;
// Each column of the page templates is a trio in the same order, home, third, second: 112 to 114,
// 561 to 563 for the other models, and 650 to 652 for Birch and Alder.
inline constexpr int kThirdPageUrl = 113;
inline constexpr int kSecondPageUrl = 114;
inline constexpr int kHomePageUrlOther = 561;
inline constexpr int kThirdPageUrlOther = 562;
inline constexpr int kSecondPageUrlOther = 563;
inline constexpr int kHomePageUrlBirchAlder = 650;
inline constexpr int kThirdPageUrlBirchAlder = 651;
inline constexpr int kSecondPageUrlBirchAlder = 652;
// The stamp registration page has two templates: 654 for Damson and 655 for the rest.
inline constexpr int kStampRegistrationUrlDamson = 654;
inline constexpr int kStampRegistrationUrl = 655;
// 164 lies far below the other web page ids.
inline constexpr int kNoPrinterForWebPage = 164;
inline constexpr int kStampRegistrationPrinterNotAnswering = 661;
inline constexpr int kNoStampOption = 662;
inline constexpr int kNoPrinterForStampRegistration = 664;
// 980 and 981 come right before the PDF reader's run of 982 to 989.
inline constexpr int kWebPageNotOpened = 980;
inline constexpr int kNoStampRegistrationPage = 981;
// -- pdf reader --
inline constexpr int kPdfVersion = 982;
// The PDF reader ids 982 to 989 are consecutive.
inline constexpr int kPdfVersionUnknown = 983;
inline constexpr int kPdfPageCount = 984;
inline constexpr int kPdfPage = 985;
inline constexpr int kPdfNotOpened = 986;
inline constexpr int kPdfNoPages = 987;
inline constexpr int kPdfPagesNotListed = 988;
inline constexpr int kPdfReadByLibrary = 989;

// -- honest endings: refusals and outcomes that name what to change --
inline constexpr int kAnsweredNo = 1000;
// The ids from 1000 to 1012 are consecutive.
inline constexpr int kNoFileLeftToSend = 1001;
inline constexpr int kFileNotReadable = 1002;
inline constexpr int kIsAFolder = 1003;
inline constexpr int kPrivatePrintNoTerminal = 1004;
inline constexpr int kJobSent = 1005;
inline constexpr int kSettingsKeyMissing = 1006;
inline constexpr int kSettingsFolderMissing = 1007;
inline constexpr int kPrivatePrintPromptSource = 1008;
inline constexpr int kPrivatePrintPromptUserName = 1009;
inline constexpr int kPrivatePrintPromptPassword = 1010;
inline constexpr int kPrivatePrintPromptDaid = 1011;
inline constexpr int kOutputIsPayload = 1012;

// -- desktop program: main window captions, labels, menus, tooltips and messages --
inline constexpr int kAboutText = 103;
// The desktop ids fall in two ranges: scattered older ids from 103 to 697, and 1150 to 1199 for
// this program's window.
inline constexpr int kAddFolderTitle = 110;
inline constexpr int kAddFilesFilter = 111;
inline constexpr int kCopiesInvalidMessage = 126;
inline constexpr int kCollateOffMessage = 515;
inline constexpr int kSecurityPrintNotSet = 564;
inline constexpr int kFirmwareModeText = 696;
inline constexpr int kPrinterNumberEmpty = 697;
// 1150 to 1187 are consecutive; no constant here takes 1188 or 1189.
inline constexpr int kComposingJob = 1150;
inline constexpr int kFilesGroup = 1151;
inline constexpr int kJobListName = 1152;
inline constexpr int kAddFilesButton = 1153;
inline constexpr int kAddFolderButton = 1154;
inline constexpr int kRemoveButton = 1155;
inline constexpr int kRemoveAllButton = 1156;
inline constexpr int kMoveUpButton = 1157;
inline constexpr int kMoveDownButton = 1158;
inline constexpr int kFileNameColumn = 1159;
inline constexpr int kFormatColumn = 1160;
inline constexpr int kCopiesColumn = 1161;
inline constexpr int kDestinationGroup = 1162;
inline constexpr int kPrinterLabel = 1163;
inline constexpr int kPrinterNumberLabel = 1164;
inline constexpr int kOwnerLabel = 1165;
inline constexpr int kSettingsLabel = 1166;
inline constexpr int kPrinterSettingsButton = 1167;
inline constexpr int kJobOptionsGroup = 1168;
inline constexpr int kCollateBox = 1169;
inline constexpr int kCommonCopiesLabel = 1170;
inline constexpr int kReverseOrderBox = 1171;
inline constexpr int kSecurityPrintBox = 1172;
inline constexpr int kSecuritySettingsButton = 1173;
inline constexpr int kPrivateSettingsButton = 1174;
inline constexpr int kPrintButton = 1175;
inline constexpr int kSendSettingsButton = 1176;
inline constexpr int kOptionsButton = 1177;
inline constexpr int kFileMenu = 1178;
inline constexpr int kQuitCommand = 1179;
inline constexpr int kJobMenu = 1180;
inline constexpr int kToolsMenu = 1181;
inline constexpr int kHelpMenu = 1182;
inline constexpr int kHomePageCommand = 1183;
inline constexpr int kStatusPageCommand = 1184;
inline constexpr int kJobsPageCommand = 1185;
inline constexpr int kHelpCommand = 1186;
inline constexpr int kAboutCommand = 1187;
// 1190 to 1199 run on to 1200, where the secure print dialog strings begin.
inline constexpr int kHelpFileMissing = 1190;
inline constexpr int kCloseDuringSend = 1191;
inline constexpr int kJobSentStatus = 1192;
inline constexpr int kSendCancelledStatus = 1193;
inline constexpr int kJobListTip = 1194;
inline constexpr int kPrinterTip = 1195;
inline constexpr int kCollateTip = 1196;
inline constexpr int kPrintTip = 1197;
inline constexpr int kSendSettingsTip = 1198;
inline constexpr int kWindowTitle = 1199;

// -- options sheet: its pages, the input dialog, extensions and PDF conversion lists --
inline constexpr int kExtensionCaption = 205;
// The options sheet uses older ids from 205 to 233, with captions and labels in pairs, and its own
// run from 1270 to 1294.
inline constexpr int kAddWord = 209;
inline constexpr int kEditWord = 210;
inline constexpr int kExtensionLabel = 211;
// 212 refuses an extension that any format already lists, compared without regard to case, and is
// also used by SetFormatExtensions when an extension is given twice.
inline constexpr int kExtensionAlreadyListed = 212;
inline constexpr int kOwnerNameLabel = 222;
inline constexpr int kOwnerNameCaption = 223;
inline constexpr int kPrinterNameLabel = 232;
inline constexpr int kPrinterNameCaption = 233;
// 1270 is the reply of SetFormatExtensions and RemoveFormatExtension when no format has the given
// name.
inline constexpr int kNotADataFormat = 1270;
// 1271 is the reply of RemoveFormatExtension when the format does not list the extension.
inline constexpr int kExtensionNotListed = 1271;
// 1272 takes two inserts from WriteFailureInserts, the file and the system's reason.
inline constexpr int kConfigFileNotWritten = 1272;
inline constexpr int kEntryNotKept = 1273;
inline constexpr int kOptionsCaption = 1274;
// The four page names follow the order of OptionsPage's enumerators.
inline constexpr int kFormatExtensionsPage = 1275;
inline constexpr int kOwnerNamesPage = 1276;
inline constexpr int kPrinterNamesPage = 1277;
inline constexpr int kPdfConversionPage = 1278;
inline constexpr int kDataFormatLabel = 1279;
inline constexpr int kExtensionsListLabel = 1280;
inline constexpr int kEditButton = 1281;
inline constexpr int kDeleteButton = 1282;
inline constexpr int kAddButton = 1283;
inline constexpr int kOwnerNamesListLabel = 1284;
inline constexpr int kPrinterNamesListLabel = 1285;
inline constexpr int kConvertGroup = 1286;
// 1287 and 1288 follow the values 0 and 1 of PdfConversionChoice::convertCondition; 1290 and 1291
// follow errorCondition the same way.
inline constexpr int kConvertEveryPdf = 1287;
inline constexpr int kConvertNewerPdf = 1288;
inline constexpr int kErrorGroup = 1289;
inline constexpr int kErrorAsk = 1290;
inline constexpr int kErrorSkip = 1291;
inline constexpr int kApplyButton = 1292;
inline constexpr int kPrivatePrintBox = 1293;
inline constexpr int kPdfConversionUnavailable = 1294;

// -- kept values and job list files --
inline constexpr int kNoPrinterToSendTo = 1100;

// -- printer-settings editor: the pen and colour pages --
inline constexpr int kPenWidthOutOfRange = 355;
// The pen page messages are 355 and 359; 356 to 358 are not named here.
inline constexpr int kPenValueUnreadable = 359;

// -- printer-settings editor: the finisher page --
inline constexpr int kFolderProgramNumberOutOfRange = 1340;
// The two finisher range messages are adjacent.
inline constexpr int kFolderBinNumberOutOfRange = 1341;

// -- printer-settings editor: the stamp pages --
inline constexpr int kStampGridX = 435;
// The stamp grid ids 435 to 437 and 439 to 445 leave 438 unnamed; the switch states take 570 to
// 572.
inline constexpr int kStampGridY = 436;
inline constexpr int kStampGridRotation = 437;
inline constexpr int kStampXOutOfRange = 439;
inline constexpr int kStampYOutOfRange = 440;
inline constexpr int kStampNumberOutOfRange = 441;
inline constexpr int kStampNumberingTextRefused = 442;
inline constexpr int kStampNumberingNone = 443;
inline constexpr int kStampNumberingLabel = 444;
inline constexpr int kStampNumberingUser = 445;
// The switch states are three in a row: as on the printer, off, on.
inline constexpr int kStampSwitchAsOnPrinter = 570;
inline constexpr int kStampSwitchOff = 571;
inline constexpr int kStampSwitchOn = 572;

// -- printer-settings editor: the sheet's shared rules and saving --
inline constexpr int kAutoPaperWhileStampOn = 534;
// 534 and 535 are adjacent messages for the two settings that exclude each other, automatic paper
// and the stamp.
inline constexpr int kStampWhileAutoPaper = 535;
inline constexpr int kSettingsNotSaved = 1300;
inline constexpr int kReservedSettingsName = 542;

// -- qndv settings --
inline constexpr int kSettingNotOffered = 1400;
// The qndv settings ids 1400 to 1402 come right after the pen, colour and stamp run that ends at
// 1399.
inline constexpr int kSettingOutOfRange = 1401;
inline constexpr int kSettingsWorkFolder = 1402;

// -- printer-settings editor: the sheet, its tabs, the paper and scale, general and
// finisher tabs --
inline constexpr int kSettingsSaveButton = 448;
// The sheet mixes older ids (448, 539, 513, 546 and the column headers 484 to 486) with this
// program's runs 1360 to 1379 and 1420 to 1444.
inline constexpr int kSettingsCloseButton = 539;
inline constexpr int kSettingsFileFilter = 513;
inline constexpr int kSettingsSaveTitle = 546;
inline constexpr int kInputSizeHeader = 484;
inline constexpr int kOutputSizeHeader = 485;
inline constexpr int kPaperSizeHeader = 486;
inline constexpr int kPaperScaleTab = 1360;
inline constexpr int kPenTab = 1361;
inline constexpr int kColorTab = 1362;
inline constexpr int kFinisherTab = 1363;
inline constexpr int kStampTab = 1364;
inline constexpr int kStamp2Tab = 1365;
inline constexpr int kGeneralTab = 1366;
inline constexpr int kSettingsSheetCaption = 1367;
inline constexpr int kInputPaperGroupLabel = 1368;
inline constexpr int kOutputPaperGroupLabel = 1369;
inline constexpr int kRollPaperGroupLabel = 1370;
inline constexpr int kPaperCutLabel = 1371;
inline constexpr int kAutoPaperBox = 1372;
inline constexpr int kOutputAsInputButton = 1373;
inline constexpr int kPageScalingBox = 1374;
inline constexpr int kScalingPercentLabel = 1375;
inline constexpr int kScaleGridName = 1376;
inline constexpr int kPaperGridName = 1377;
inline constexpr int kManualFeedBox = 1378;
inline constexpr int kErrorLabelBox = 1379;
inline constexpr int kLabelBox = 1420;
inline constexpr int kDateLabelBox = 1421;
inline constexpr int kLabelPositionGroup = 1422;
inline constexpr int kLabelUpperLeft = 1423;
inline constexpr int kLabelUpperRight = 1424;
inline constexpr int kLabelLowerLeft = 1425;
inline constexpr int kLabelLowerRight = 1426;
inline constexpr int kOutputTrayLabel = 1427;
inline constexpr int kMediaTypeLabel = 1428;
inline constexpr int kJobAttrLabel = 1429;
inline constexpr int kPrintAnywayLabel = 1430;
inline constexpr int kFolderLabel = 1431;
inline constexpr int kFoldBox = 1432;
inline constexpr int kFolderRotateBox = 1433;
inline constexpr int kFolderSizeLabel = 1434;
inline constexpr int kFolderMarginLabel = 1435;
inline constexpr int kCornerFoldBox = 1436;
inline constexpr int kStackerLabel = 1437;
inline constexpr int kStackBinLabel = 1438;
inline constexpr int kBalerBox = 1439;
inline constexpr int kFolderProgramLabel = 1440;
inline constexpr int kProgramNumberLabel = 1441;
inline constexpr int kNoProgramBox = 1442;
inline constexpr int kFolderOutputBinLabel = 1443;
inline constexpr int kBinNumberLabel = 1444;

// -- printer-settings editor: the pen, colour and stamp tabs --
inline constexpr int kPenNumberHeader = 350;
// The pen column headers 350 to 354 are consecutive; 370 and 371 head the raster and vector
// columns.
inline constexpr int kPenWidthHeader = 351;
inline constexpr int kPenEndHeader = 352;
inline constexpr int kPenJointHeader = 353;
inline constexpr int kPenColorHeader = 354;
inline constexpr int kRasterDrawingHeader = 370;
inline constexpr int kVectorDrawingHeader = 371;
// No other constant here takes 504 to 510, and the next number, 511, is already
// kExtensionRefusedCharacter.
inline constexpr int kSourceColorWhite = 503;  ///< to 510: white, black, red, green, blue,
                                               ///< yellow, magenta, cyan
inline constexpr int kPenWidthChangeBox = 1380;
inline constexpr int kPenEndStyleNames = 1381;
inline constexpr int kPenJointStyleNames = 1382;
inline constexpr int kPenGridName = 1383;
inline constexpr int kRasterColorLabel = 1384;
inline constexpr int kRasterColorOffBox = 1385;
inline constexpr int kReplaceColorsBox = 1386;
inline constexpr int kTiffColorModeLabel = 1387;
inline constexpr int kColorGridName = 1388;
inline constexpr int kStampSwitchLabel = 1389;
inline constexpr int kStampNumberLabel = 1390;
inline constexpr int kStampColorLabel = 1391;
inline constexpr int kStampDateLabel = 1392;
inline constexpr int kStampDelimiterLabel = 1393;
inline constexpr int kStampNumberingListLabel = 1394;
inline constexpr int kStampNumberingTextLabel = 1395;
inline constexpr int kPrinterPositionsBox = 1396;
inline constexpr int kStampRegistrationButton = 1397;
inline constexpr int kStampGridName = 1398;
inline constexpr int kRepeatedControlName = 1399;

}  // namespace qndv::res
