#pragma once

// The HDN installation of the demonstration office. On a machine without
// the HDN communication software the program makes, in the user's data
// folder, the folder the office's HDN settings point at: "etc/hdn.prm" whose
// "InstallDir" names the folder itself, "schemas" with the schema of every
// definition the program writes (the validator checks against these same
// schemas, made from our own definitions), and the out and in folders the
// HDN client would read and fill ("outdir", "indir"). A message sent from
// the demonstration office is validated and placed in "outdir" as it would
// be for a real installation. The installation names the demonstration HDN
// channel on this machine ("etc/kanaal.ini", the stand-in the program starts
// beside it), so the browse window's "Ontvangen en verwerken HDN-berichten"
// sends the out folder there and processes the lender's answer; nothing
// leaves the machine.
//
// An office that names an HDN folder of its own is never touched.

#include <QString>
#include <QStringList>

namespace HDNDemonstratie {
// The folder below the user's data folder.
inline const QString kMapNaam = QStringLiteral("HDN");
inline const QString kSchemaMap = QStringLiteral("schemas");
inline const QString kOutMap = QStringLiteral("outdir");
inline const QString kInMap = QStringLiteral("indir");
// The demonstration HDN channel (standins/si-hdnkanaal, started beside the
// program on this port).
inline constexpr int kKanaalPoort = 48370;
inline const QString kKanaalAdres = QStringLiteral("http://127.0.0.1:48370/hdn/bericht");
} // namespace HDNDemonstratie

// The demonstration installation's folder below a data folder.
QString HDNDemonstratieMap(const QString &aDataMap);

// Makes (or completes) the installation in aMap, with the schemas of the
// definitions in aDefinitieMap (written there first where missing). A file
// already there is rewritten only when its content differs. Answers the
// problems in Dutch, empty when all went well; a problem leaves the rest
// made.
QStringList MaakHDNDemonstratieInstallatie(const QString &aMap, const QString &aDefinitieMap);
