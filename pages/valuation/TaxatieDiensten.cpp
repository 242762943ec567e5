#include "pages/valuation/TaxatieDiensten.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelAdressen.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/valuation/TaxatieViaHDNVerzending.h"
#include "products/constants/HDNLookups.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"

namespace {

std::optional<TaxatieKantoorT> programmaKantoor()
{
    KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
    KantoorDataT *k = db ? db->getKantoor() : nullptr;
    if (!k)
        return std::nullopt;
    TaxatieKantoorT kantoor;
    kantoor.kantoorId =
        EnvironmentInstellingenObjectT::getInstance().getKantoornaam().trimmed().toUpper();
    kantoor.bedrijfsnaam = k->bedrijfsnaam.getValue();
    kantoor.straatnaam = k->straatnaam.getValue();
    kantoor.adresregel = k->getAdresregel();
    kantoor.email = k->email.getValue();
    kantoor.hdnMap = k->HDNLiteMap.getValue();
    MakelaarsArrayT &makelaars = k->getMakelaars();
    for (int i = 0; i < makelaars.getCount(); ++i)
        kantoor.makelaars << makelaars.getMakelaar(i).MakBedrijfsNaam.getValue();
    NotarissenArrayT &notarissen = k->getNotarissen();
    for (int i = 0; i < notarissen.getCount(); ++i)
        kantoor.notarissen << notarissen.getNotaris(i).BedrijfsNaam.getValue();
    return kantoor;
}

} // namespace

TaxatieDienstenT TaxatieDienstenT::programma()
{
    TaxatieDienstenT d;
    d.kantoor = programmaKantoor;
    d.hdnMaatschappijen = [] { return GetHDNMaatschappijen(); };
    d.productNaam = [](const QString &aCode) {
        BlackboxControllerT *bb = aCode.isEmpty() ? nullptr : GetBlackboxController();
        return bb ? bb->GetProductNaam(aCode) : QString();
    };
    d.zoekTaxateur = [](const QString &aSleutel) { return ZoekTaxateur(aSleutel); };
    d.klantnummer = [] {
        return EnvironmentInstellingenObjectT::getInstance().readString(
            QStringLiteral("Klantnummer"), true);
    };
    d.rapportMap = [] {
        return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder();
    };
    d.schrijfTX = [](const TXOpdrachtT &anOpdracht) { return WriteTX(anOpdracht); };
    d.tel = [](const NTStelTellingT &aTelling) { TelTaxatie(aTelling); };
    return d;
}
