#include "model/HuidigeSituatieGegevensLezer.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"

namespace {

HuidigeSituatieGegevensT::PersoonT leesPersoonGegevens(const PersoonsGegevensFieldT &p)
{
    HuidigeSituatieGegevensT::PersoonT r;
    r.Voornaam = p.Voornaam.getValue();
    r.Voorvoegsel = p.Voorvoegsel.getValue();
    r.Achternaam = p.Achternaam.getValue();
    r.Straat = p.Straat.getValue();
    r.Huisnummer = p.Huisnummer.getValue();
    r.Huisnummertoevoeging = p.Huisnummertoevoeging.getValue();
    r.Postcode = p.Postcode.getValue();
    r.Plaats = p.Plaats.getValue();
    r.Sofinummer = p.Sofinummer.getValue();
    r.Roker = p.Roker.getValue();
    r.GeboorteDatum = p.GeboorteDatum.getValue();
    r.Nationaliteit = p.HONationaliteit.isNull() ? p.HONationaliteitOmschr.getValue()
                                                 : p.HONationaliteit.getDisplayName();
    r.EMailAdres = p.HOEMailAdres.getValue();
    r.LegitimatieType = p.LegitimatieType.isNull() ? 0 : int(p.LegitimatieType.getValue());
    r.LegitimatieNummer = p.LegitimatieNummer.getValue();
    r.LegitimatiePlaats = p.LegitimatiePlaats.getValue();
    r.LegitimatieDatum = p.LegitimatieDatum.getValue();
    r.IBAN = p.IBAN.getValue();
    r.BankgiroNummer = p.BankgiroNummer.getValue();
    r.BankgiroNummerTnv = p.BankgiroNummerTnv.getValue();
    r.BankgiroNummerPlaats = p.BankgiroNummerPlaats.getValue();
    return r;
}

HuidigeSituatieGegevensT::InkomenT leesInkomenGegevens(const AnalyseInkomenFieldT &anInkomen, bool isClient)
{
    HuidigeSituatieGegevensT::InkomenT r;
    const int aantal = anInkomen.getAantalLoonInkomens(isClient);
    const InkomenArrayFieldT &items =
        isClient ? anInkomen.getLoonInkomensClient() : anInkomen.getLoonInkomensPartner();
    for (int i = 0; i < aantal; ++i) {
        r.totaal += anInkomen.getBrutoJaarinkomenLoon(isClient, i);
        r.variabel += anInkomen.getVariabelInkomen(isClient, i);
        r.urenPerWeek += anInkomen.getUrenPerWeek(isClient, i);
        if (i < items.getCount() && items.getObjects(i).Proeftijd.isJa()
            && !items.getObjects(i).ProeftijdVerstreken.isJa())
            r.proeftijd = true;
    }
    if (aantal > 0)
        r.dienstverband = anInkomen.getSoortDienstverband(isClient, 0);
    return r;
}

} // namespace

HuidigeSituatieGegevensT leesHuidigeSituatieGegevens(const HuidigeSituatieFieldT &aSituatie)
{
    return leesHuidigeSituatieGegevens(aSituatie.getHuidigeSituatie());
}

HuidigeSituatieGegevensT leesHuidigeSituatieGegevens(const HuidigeSituatieDataT &h)
{
    const AnalyseAlgemeenDataT &algemeen = h.AlgemeneGegevens.getAnalyseAlgemeen();
    HuidigeSituatieGegevensT r;
    r.BurgerlijkeStaat = algemeen.BurgerlijkeStaat.isNull() ? -1 : int(algemeen.BurgerlijkeStaat.getValue());
    r.client = leesPersoonGegevens(algemeen.ClientGegevens);
    r.partner = leesPersoonGegevens(algemeen.PartnerGegevens);
    r.inkomenClient = leesInkomenGegevens(h.InkomenGegevens, true);
    r.inkomenPartner = leesInkomenGegevens(h.InkomenGegevens, false);
    return r;
}
