#pragma once

// The folders of the back-office and lender tools that receive copies of HDN
// applications, one setting each in the user scope: the key
// "Software\Dravelin\Tarvo\" + the value name, holding a text value of that
// same name. An empty value gets the default the caller gives, written back
// on first use.

#include <QString>

enum class HDNToolMapT
{
    DBTool,     // "DBTooldir": the Direktbank copy
    ADPBLGTool, // "ADPBLGTooldir": the BLG copy
    OstrikTool, // "OstrikTooldir": the Ostrik tool route
    Elements,   // "Elementsdir": the export for Elements
    Assistent,  // "Assistentdir": the export for Assistent
    ExportXML,  // "ExportXMLMap": the XML export folder
    AssuPro,    // "AssuProDir": the export for AssuPro
};

// The value name of a tool folder ("DBTooldir", ...).
QString HDNToolMapNaam(HDNToolMapT aTool);

// The folder of the tool: the setting, or aStandaard (written into the
// setting) when it is empty. Empty when the key cannot be opened.
QString GetToolDir(HDNToolMapT aTool, const QString &aStandaard);

// The default of the three tools whose default is the delivery's: the report
// output folder + "DirektBankTool", "ADPBLGTool" or "OstrikTool". Empty for
// the others, whose default the send page gives.
QString HDNStandaardToolMap(HDNToolMapT aTool, const QString &aRapportUitvoerMap);

// The back-office tool's name as the send page's button names it: the
// installation's setting "BackOfficeTool", else "Ostrik".
QString HDNBackOfficeToolNaam();
