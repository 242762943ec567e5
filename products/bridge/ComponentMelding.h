#pragma once

#include <QString>

// The Dutch texts of the bridge to outside components, shared by every
// family, and the one way a load failure is reported.

// "Het bestand " + file + " kan niet worden benaderd.", followed, when aVoor
// names a party, by the line break and "Hierdoor kunnen berekeningen voor " +
// aVoor + " niet worden gemaakt.". The components' descriptions differ in the
// line break ("\r" or "\r\n"), so the caller gives it.
QString NietBenaderdTekst(const QString &aBestand, const QString &aVoor = QString(),
                          const QString &aRegeleinde = QStringLiteral("\r"));

// A component's answer did not fit the buffer the program gave it.
QString AntwoordTeLangTekst(const QString &aComponent, int aCapaciteit);
// A component answered nothing (an empty text, or its error result).
QString GeenAntwoordTekst(const QString &aComponent);
// A component's answer could not be read as its format says.
QString OnleesbaarAntwoordTekst(const QString &aComponent, const QString &aReden);
// A component's answer lacks an element that the module needs.
QString OntbrekendAntwoordTekst(const QString &aComponent, const QString &anElement);
// A second calculation of a family while its first still runs.
QString BezigTekst(const QString &aFamilie);

// Reports a failure to load a component: appends the text (with the system's
// reason, when there is one) to the blackbox log and, with the blackbox debug
// setting on, shows it in the message window under aTitel (empty: the
// program's name). The module's own foutmelding is its caller's business.
void MeldLaadFout(const QString &aTekst, const QString &aSysteemReden = QString(),
                  const QString &aTitel = QString());
