#pragma once

// The definition files this program ships. One readable source per message
// kind (":/hdn/AX.xml", "LX.xml", "TX.xml", from resources/hdn/) holds every
// entity and field; a node that exists only in some versions says so with
// "vanafVersie" and "totVersie" (both inclusive). From them the program
// writes the file of every version the file choice can ask for into the
// definitions folder: on first use, and again when it ships other sources.
// A file it did not write (a published one) is left alone and wins.

#include "hdn/definitions/HDNXml.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One file the program writes.
struct HDNDefinitieDoelT
{
    HDNBerichtSoortT soort;
    int versie;
    QString bestand;
};

// Every file the choice can ask for: AX 32, 41 to 46, 62, 70, 90, 91, 100,
// 111, 140, 150; LX 70, 80, 90, 110, 111, 150 and "HDN-LX-BR.xml" (as 150);
// TX 70 and 80.
const std::vector<HDNDefinitieDoelT> &HDNDefinitieDoelen();

// The shipped source of a kind.
QByteArray HDNDefinitieBron(HDNBerichtSoortT aSoort);

// The definition of one version made from a source: the nodes outside the
// version left out, the version attributes removed, the root stating
// "bericht", "versie" and that this program made it.
QByteArray MaakHDNDefinitie(const QByteArray &aBron, HDNBerichtSoortT aSoort, int aVersie);

// Writes the files of HDNDefinitieDoelen into the folder (created when
// missing) where they are missing or are an older version of the program's
// own. Answers the problems in Dutch, empty when all went well.
QStringList InstalleerHDNDefinities(const QString &aMap);

// The file of that name in the folder, found without regard to case (an exact
// match first); empty when there is none.
QString ZoekHDNBestand(const QString &aMap, const QString &aNaam);

// True when the file is one this program wrote.
bool IsEigenHDNDefinitie(const QString &aPad);
