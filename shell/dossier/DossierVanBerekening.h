#pragma once

// A new person dossier made from a stored calculation: the household data
// copied in, the calculation linked, and the dossier window opened. The
// persons' citizen service numbers are required; what the calculation lacks
// is asked. The calculation is claimed with its lock while it is read, so no
// adviser changes it meanwhile, and released on every way out; it is not
// changed.

#include <QString>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
struct OpenBerekeningServicesT;

namespace DossierVanBerekeningTeksten {
inline const QString kGeenSelectie = QStringLiteral("Geen geselecteerde hypotheekberekening.");
inline const QString kGeenGegevens = QStringLiteral("De geselecteerde hypotheekberekening bevat geen nuttige gegevens.");
inline const QString kGeopend = QStringLiteral(
    "De geselecteerde hypotheekberekening is ál geopend door %1.\rOp dit moment kan er hierdoor geen dossier worden "
    "gemaakt van deze berekening.");
inline const QString kAlGekoppeld = QStringLiteral(
    "Deze berekening is al gekoppeld aan een ander dossier.\r\rWeet u zeker dat u deze berekening wilt gebruiken om "
    "een nieuw dossier mee te maken?");
inline const QString kNietIngeladen = QStringLiteral(
    "De geselecteerde hypotheekberekening kan niet worden ingeladen. Een oorzaak zou kunnen zijn, dat deze niet "
    "(meer) bestaat niet.");
} // namespace DossierVanBerekeningTeksten

struct DossierVanBerekeningServicesT
{
    // The claim and the database (OpenBerekeningServicesT.database, userName).
    const OpenBerekeningServicesT *openen = nullptr; // required
    // The user's office name, the new dossier's KantoorID.
    std::function<QString()> kantoornaam;
    // The dossier window on the new dossier (none: not opened).
    std::function<void(std::shared_ptr<BDEObjectTreeStorageT>)> openDossierWindow;
};

// The new dossier's DossierID; empty when none was made (the adviser has
// been told why).
QString CreateDossierFromCalculation(const QString &aHypotheekId, bool anOpenWindow,
                                     const DossierVanBerekeningServicesT &aServices);
