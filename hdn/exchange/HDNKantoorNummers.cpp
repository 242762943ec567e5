#include "hdn/exchange/HDNKantoorNummers.h"

namespace HDNKantoorNummerTeksten {

namespace {

// %1 the party, %2 the name in the company list, %3 the field.
const QString kTPNummer = QStringLiteral(
    "Het TP-nummer is het nummer waaronder %1 uw kantoor als tussenpersoon kent; %1 geeft het uw kantoor bij de "
    "inschrijving als tussenpersoon. Vul het in onder Instellingen → Kantoor, tabblad \"Communicatie\", groep "
    "\"TP-nummer\": maatschappij \"%2\", veld \"%3\".");

} // namespace

QString TPNummer(const QString &aGeldverstrekker, const QString &aLijstNaam)
{
    return kTPNummer.arg(aGeldverstrekker, aLijstNaam.isEmpty() ? aGeldverstrekker : aLijstNaam,
                         QStringLiteral("TP nummer Hypotheken"));
}

QString LevenTPNummer(const QString &aMaatschappij)
{
    return kTPNummer.arg(aMaatschappij, aMaatschappij, QStringLiteral("TP nummer Leven"));
}

} // namespace HDNKantoorNummerTeksten
