#include "shell/browse/CrmMapping.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"

namespace {

using WaardenT = QHash<QString, QString>;

// The text fields of a person, each from one value of the relation.
struct PersoonTekstT
{
    const char *bron;
    DataStringFieldT &(*veld)(PersoonsGegevensFieldT &);
};

const PersoonTekstT kPersoonTeksten[] = {
    {"Voornaam", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.vnmVoluit; }},
    {"Achternaam", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Achternaam; }},
    {"Voorletters", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Voornaam; }},
    {"Nationaliteit", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.HONationaliteitOmschr; }},
    {"EmailAdres1", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.HOEMailAdres; }},
    {"TelefoonPrive", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.HOTelefoonNrPrive; }},
    {"TelefoonZakelijk", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.HOTelefoonNrWerk; }},
    {"BurgerServiceNummer", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Sofinummer; }},
};

// The address of a person, from the first address of the relation.
const PersoonTekstT kPersoonAdres[] = {
    {"Straat", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Straat; }},
    {"Huisnummer", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Huisnummer; }},
    {"Toevoeging", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Huisnummertoevoeging; }},
    {"Postcode", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Postcode; }},
    {"Woonplaats", [](PersoonsGegevensFieldT &p) -> DataStringFieldT & { return p.Plaats; }},
};

// The property, from the second address.
struct OnderpandTekstT
{
    const char *bron;
    DataStringFieldT &(*veld)(OnderpandItemDataT &);
};

const OnderpandTekstT kOnderpandAdres[] = {
    {"Straat", [](OnderpandItemDataT &o) -> DataStringFieldT & { return o.Straat; }},
    {"Huisnummer", [](OnderpandItemDataT &o) -> DataStringFieldT & { return o.Huisnummer; }},
    {"Toevoeging", [](OnderpandItemDataT &o) -> DataStringFieldT & { return o.HuisnummerToevoeging; }},
    {"Postcode", [](OnderpandItemDataT &o) -> DataStringFieldT & { return o.Postcode; }},
    {"Woonplaats", [](OnderpandItemDataT &o) -> DataStringFieldT & { return o.Plaats; }},
};

QString waarde(const WaardenT &aWaarden, const char *aNaam) { return aWaarden.value(QString::fromLatin1(aNaam)); }

// The account field the person uses: IBAN, or the giro number when IBAN is empty.
DataStringFieldT &rekeningVeld(PersoonsGegevensFieldT &aPersoon)
{
    return const_cast<DataStringFieldT &>(aPersoon.getRekeningnummer());
}

void schrijfPersoon(PersoonsGegevensFieldT &aPersoon, InkomenArrayFieldT &aLoon, const WaardenT &aPersoonWaarden,
                    const WaardenT &anAdres, const CrmKoppelingT &aKoppeling)
{
    for (const PersoonTekstT &rij : kPersoonTeksten)
        rij.veld(aPersoon).setValue(waarde(aPersoonWaarden, rij.bron));
    for (const PersoonTekstT &rij : kPersoonAdres)
        rij.veld(aPersoon).setValue(waarde(anAdres, rij.bron));
    aPersoon.Geslacht.setValue(waarde(aPersoonWaarden, "Geslacht").toUpper() == QLatin1String("MAN") ? 0 : 1);
    if (const std::optional<TDateTime> datum = aKoppeling.SetCRMDatum(waarde(aPersoonWaarden, "Geboortedatum")))
        aPersoon.GeboorteDatum.setValue(*datum);
    const QString giro = waarde(aPersoonWaarden, "Giro");
    rekeningVeld(aPersoon).setValue(!giro.isEmpty() ? giro : waarde(aPersoonWaarden, "Bankrekening"));
    static_cast<DataEnumerationFieldT &>(aPersoon.LegitimatieType)
        .setValue(aKoppeling.StrToLegitimatie(waarde(aPersoonWaarden, "Identiteitsbewijs")));
    static_cast<DataEnumerationFieldT &>(aPersoon.HOOpleiding)
        .setValue(aKoppeling.StrToOpleiding(waarde(aPersoonWaarden, "HoogstAfgerondeOpleiding")));
    if (aLoon.getCount() > 0)
        aLoon.getItems(0).Beroep.setValue(waarde(aPersoonWaarden, "Beroep"));
}

} // namespace

void ApplyCrmRelatie(NewDossierDataT &aDossier, const CrmRelatieT &aRelatie, const CrmKoppelingT &aKoppeling,
                     const CrmDoelT &aDoel)
{
    const WaardenT leeg;
    const WaardenT &client = aRelatie.personen.isEmpty() ? leeg : aRelatie.personen.at(0);
    const WaardenT &eersteAdres = aRelatie.adressen.isEmpty() ? leeg : aRelatie.adressen.at(0);

    HuidigeSituatieDataT &hs = aDossier.HuidigeSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();

    if (aDoel.nieuw) {
        aDossier.initialiseNew(aDoel.los, aDoel.kantoor);
        // The calculation the relation is for, with its five empty loan parts.
        NewDossierDataT::initialiseBerekening(static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.addNew()));
        algemeen.PartnerHeeftAdresClient.setValue(true);
        algemeen.ClientGegevens.HOHoofdAansprakelijk.setValue(true);
        algemeen.PartnerGegevens.HOHoofdAansprakelijk.setValue(true);
        aDossier.BrowseOnlyNaamClient.setValue(waarde(client, "Achternaam") + QStringLiteral(", ") +
                                               waarde(client, "Voorletters"));
        aDossier.AanmaakDatum.setValue(aDoel.nu);
    }
    aDossier.WijzigingsDatum.setValue(aDoel.nu);

    schrijfPersoon(algemeen.ClientGegevens, inkomen.LoonInkomensClient, client, eersteAdres, aKoppeling);
    algemeen.BurgerlijkeStaat.setValue(aKoppeling.StrToBurgelijkeStaat(waarde(client, "BurgerlijkeStaat")));
    if (aRelatie.personen.size() > 1) {
        const WaardenT &partner = aRelatie.personen.at(1);
        schrijfPersoon(algemeen.PartnerGegevens, inkomen.LoonInkomensPartner, partner, eersteAdres, aKoppeling);
        // Written after the client's: the partner's value stays.
        algemeen.BurgerlijkeStaat.setValue(aKoppeling.StrToBurgelijkeStaat(waarde(partner, "BurgerlijkeStaat")));
    }

    if (aRelatie.adressen.size() > 1) {
        const WaardenT &tweedeAdres = aRelatie.adressen.at(1);
        OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getObject().Onderpand.getObject();
        for (const OnderpandTekstT &rij : kOnderpandAdres)
            rij.veld(onderpand).setValue(waarde(tweedeAdres, rij.bron));
        bool isGetal = false;
        const int bouwjaar = waarde(tweedeAdres, "Bouwjaar").trimmed().toInt(&isGetal);
        if (isGetal)
            onderpand.Bouwjaar.setValue(bouwjaar);
    }

    const QString omschrijving = QStringLiteral("Import CRM - ") + waarde(client, "VolledigeNaam");
    if (aDossier.Scenarios.getCount() > 0)
        static_cast<HypotheekBerekeningItemDataT &>(aDossier.Scenarios.getObjects(0)).Omschrijving.setValue(omschrijving);
    aDossier.BrowseOnlyOmschrijving.setValue(omschrijving);
    if (algemeen.ClientGegevens.GeboorteDatum.isNull())
        aDossier.BrowseOnlyGeboorteDatumClient.clear();
    else
        aDossier.BrowseOnlyGeboorteDatumClient.setValue(algemeen.ClientGegevens.GeboorteDatum.getValue());
    aDossier.BrowseOnlyMij.clear();
    aDossier.TPKantoorId.setValue(aDoel.kantoor);
    if (aDoel.nieuw)
        aDossier.HypotheekId.setValue(aDoel.nieuwId);
}
