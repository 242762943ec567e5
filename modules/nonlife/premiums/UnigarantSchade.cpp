#include "modules/nonlife/premiums/UnigarantSchade.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/SchadeKosten.h"
#include "modules/nonlife/premiums/SchadeTabel.h"

#include <algorithm>
#include <iterator>

namespace {

const QString kOnjuistePostcode = QStringLiteral("De Postcode is onjuist");

template <std::size_t N>
double tarief(const double (&aTabel)[N][unigarant::kAantalNiveaus], int aKlasse, int aNiveau)
{
    if (aKlasse < 0 || aKlasse >= int(N) || aNiveau < 0 || aNiveau >= unigarant::kAantalNiveaus)
        return 0;
    return aTabel[aKlasse][aNiveau];
}

} // namespace

TUnigarantSchade::TUnigarantSchade(const SchadeDataT *aSchade, SchadeMeldingT aMelding)
    : TSchadeverzekering(aSchade), fMelding(std::move(aMelding))
{
}

void TUnigarantSchade::vulUitSchade()
{
    const SchadeDataT *schade = getSchade();
    if (!schade)
        return;
    const SchadeUnigarantDataT &pakket = schade->Unigarant.getUnigarant();
    setKoopsom(schade->VerzTypeBetaling.getValue() == 1);
    setVerzDuur(schade->UniVerzDuur.getValue());
    invoer = UnigarantInvoerT{};
    invoer.termijn = schade->UniVerzTermijn.getValue();
    invoer.postcodeNummer = schade->getPostcodeNummer();
    invoer.alleenstaand = !schade->Algemeen.heeftPartner();
    invoer.woonhuis = schade->WhsVerzUnigarant.getValue();
    invoer.inboedel = schade->InbVerzUnigarant.getValue();
    invoer.aansprakelijkheid = schade->AvpVerzUnigarant.getValue();
    invoer.rechtsbijstand = schade->RechtVerzUnigarant.getValue();
    invoer.ongevallen = schade->OngVerzUnigarant.getValue();
    invoer.herbouwwaardeKlasse = pakket.Herbouwwaarde.getValue();
    invoer.vloerBeton = pakket.VloerBeton.getValue();
    invoer.bouwAard = pakket.Bouwaard.getValue();
    invoer.woningSoort = pakket.WoningSoort.getValue();
    invoer.coAssWoonhuis = pakket.CoAssWhs.getValue();
    invoer.coAssWoonhuisBedrag = pakket.CoAssWhsBedrag.getValue();
    invoer.inboedelwaardeKlasse = pakket.Inboedelwaarde.getValue();
    invoer.coAssInboedel = pakket.CoAssInb.getValue();
    invoer.coAssInboedelBedrag = pakket.CoAssInbBedrag.getValue();
    invoer.extraA = pakket.ExtraInbA.getValue();
    invoer.extraB = pakket.ExtraInbB.getValue();
    invoer.extraC = pakket.ExtraInbC.getValue();
    invoer.extraD = pakket.ExtraInbD.getValue();
    invoer.rechtVerkeer = pakket.RechtVekeer.getValue();
    invoer.rechtWoonhuis = pakket.RechtWoonhuis.getValue();
}

void TUnigarantSchade::bereken()
{
    fUitkomst = UnigarantUitkomstT{};
    const double premies[] = {berekenWoonhuis(), berekenInboedel(), berekenRechtsbijstand(),
                              berekenAansprakelijkheid(), berekenOngevallen()};
    double *uitkomsten[] = {&fUitkomst.woonhuis, &fUitkomst.inboedel, &fUitkomst.rechtsbijstand,
                            &fUitkomst.aansprakelijkheid, &fUitkomst.ongevallen};
    for (std::size_t i = 0; i < std::size(premies); ++i)
        *uitkomsten[i] = getTermijnBedrag(getPakketKortingBedrag(premies[i]));
    fUitkomst.totaal = fUitkomst.woonhuis + fUitkomst.inboedel + fUitkomst.rechtsbijstand +
                       fUitkomst.aansprakelijkheid + fUitkomst.ongevallen;
    // The accident cover carries no insurance tax.
    const double belast = fUitkomst.totaal - fUitkomst.ongevallen;
    if (belast > 0)
        fUitkomst.assurantiebelasting = belast * schade_kosten::kAssurantiebelasting;
    fUitkomst.totaalVoorBelasting = fUitkomst.totaal;
}

int TUnigarantSchade::getAantalUnigarantDekkingen() const
{
    if (const SchadeDataT *schade = getSchade())
        return int(schade->WhsVerzUnigarant.getValue()) + int(schade->InbVerzUnigarant.getValue()) +
               int(schade->AvpVerzUnigarant.getValue()) + int(schade->OngVerzUnigarant.getValue()) +
               int(schade->RechtVerzUnigarant.getValue());
    return int(invoer.woonhuis) + int(invoer.inboedel) + int(invoer.aansprakelijkheid) +
           int(invoer.ongevallen) + int(invoer.rechtsbijstand);
}

double TUnigarantSchade::getPakketKortingBedrag(double aPremie) const
{
    return aPremie *
           (1 - waardeOf0(unigarant::kPakketKorting, getAantalUnigarantDekkingen()) / 100);
}

double TUnigarantSchade::getTermijnBedrag(double aPremie) const
{
    if (isKoopsom())
        return aPremie;
    // A term the table does not have pays nothing.
    const double deler = waardeOf0(unigarant::kTermijnDeler, invoer.termijn);
    return deler > 0 ? aPremie / deler : 0;
}

double TUnigarantSchade::looptijdKorting(double aPremie) const
{
    if (isKoopsom())
        return aPremie;
    return aPremie * (1 - waardeOf0(unigarant::kLooptijdKorting, getVerzDuur()) / 100);
}

double TUnigarantSchade::woonhuisOfInboedelBasis(double aPremie, double aKoopsom, bool aCoAss,
                                                 double aCoAssBedrag, double aKlasseBedrag) const
{
    if (isKoopsom())
        return aKoopsom;
    // Insured in part elsewhere: the share insured there lowers the premium,
    // never below 0, and a class without an amount (the tenant's interest)
    // has no share to take.
    if (!aCoAss || aKlasseBedrag <= 0)
        return aPremie;
    const double aandeel = std::max(0.0, aCoAssBedrag) / aKlasseBedrag;
    return std::max(0.0, aPremie - aPremie * aandeel * unigarant::kCoAssurantieFactor);
}

double TUnigarantSchade::zoneEnLooptijd(double aPremie,
                                        const double (&aZoneFactor)[unigarant::kAantalZones]) const
{
    const int zone = UnigarantPostcodeZone(invoer.postcodeNummer);
    if (zone < 0 || zone >= unigarant::kAantalZones) {
        if (fMelding)
            fMelding(kOnjuistePostcode);
        return 0;
    }
    return looptijdKorting(aPremie * (1 + aZoneFactor[zone] / 100));
}

double TUnigarantSchade::berekenWoonhuis() const
{
    if (!invoer.woonhuis)
        return 0;
    const int klasse = invoer.herbouwwaardeKlasse;
    const int niveau = invoer.niveauWoonhuis;
    double premie = woonhuisOfInboedelBasis(tarief(unigarant::kWoonhuisPremie, klasse, niveau),
                                            tarief(unigarant::kWoonhuisKoopsom, klasse, niveau),
                                            invoer.coAssWoonhuis, invoer.coAssWoonhuisBedrag,
                                            UnigarantHerbouwwaardeBedrag(klasse));
    if (invoer.woningSoort != 0)
        premie *= 1 + waardeOf0(unigarant::kWoningSoortToeslag, niveau) / 100;
    if (!invoer.vloerBeton)
        premie *= 1 + waardeOf0(unigarant::kVloerToeslag, niveau) / 100;
    // A level the tables lack has no tariff: the premium is 0 in any zone.
    const bool bekend = niveau >= 0 && niveau < unigarant::kAantalNiveaus;
    return zoneEnLooptijd(premie, unigarant::kWoonhuisZoneFactor[bekend ? niveau : 0]);
}

double TUnigarantSchade::berekenInboedel() const
{
    if (!invoer.inboedel)
        return 0;
    const int klasse = invoer.inboedelwaardeKlasse;
    const int niveau = invoer.niveauInboedel;
    double premie = woonhuisOfInboedelBasis(tarief(unigarant::kInboedelPremie, klasse, niveau),
                                            tarief(unigarant::kInboedelKoopsom, klasse, niveau),
                                            invoer.coAssInboedel, invoer.coAssInboedelBedrag,
                                            UnigarantInboedelwaardeBedrag(klasse));
    premie += UnigarantExtraBedrag(invoer.extraA) * unigarant::kExtraTariefA +
              UnigarantExtraBedrag(invoer.extraB) * unigarant::kExtraTariefB +
              UnigarantExtraBedrag(invoer.extraC) * unigarant::kExtraTariefC +
              UnigarantExtraBedrag(invoer.extraD) * unigarant::kExtraTariefD;
    // A level the tables lack has no tariff: the premium is 0 in any zone.
    const bool bekend = niveau >= 0 && niveau < unigarant::kAantalNiveaus;
    return zoneEnLooptijd(premie, unigarant::kInboedelZoneFactor[bekend ? niveau : 0]);
}

double TUnigarantSchade::berekenAansprakelijkheid() const
{
    if (!invoer.aansprakelijkheid)
        return 0;
    const auto &tabel =
        isKoopsom() ? unigarant::kAansprakelijkheidKoopsom : unigarant::kAansprakelijkheidPremie;
    double premie = waardeOf0(tabel, invoer.niveauAansprakelijkheid);
    if (invoer.alleenstaand)
        premie *= unigarant::kAlleenstaandFactor;
    return looptijdKorting(premie);
}

double TUnigarantSchade::berekenOngevallen() const
{
    if (!invoer.ongevallen)
        return 0;
    const auto &tabel = isKoopsom() ? unigarant::kOngevallenKoopsom : unigarant::kOngevallenPremie;
    double premie = waardeOf0(tabel, invoer.niveauOngevallen);
    if (invoer.alleenstaand)
        premie *= unigarant::kAlleenstaandFactor;
    return looptijdKorting(premie);
}

double TUnigarantSchade::berekenRechtsbijstand() const
{
    if (!invoer.rechtsbijstand)
        return 0;
    if (isKoopsom()) {
        double premie = waardeOf0(unigarant::kRechtsbijstandKoopsom, invoer.niveauRechtsbijstand);
        // Only "Goud" has a single premium; the deductions make no premium of the others.
        if (premie <= 0)
            return 0;
        if (invoer.alleenstaand)
            premie -= unigarant::kRechtsbijstandAlleenstaandKoopsom;
        // The single premium has its modules; the periodic one has none.
        if (!invoer.rechtVerkeer)
            premie -= unigarant::kRechtsbijstandZonderVerkeer;
        if (!invoer.rechtWoonhuis)
            premie -= unigarant::kRechtsbijstandZonderWoonhuis;
        return premie;
    }
    double premie = waardeOf0(unigarant::kRechtsbijstandPremie, invoer.niveauRechtsbijstand);
    if (invoer.alleenstaand)
        premie -= unigarant::kRechtsbijstandAlleenstaandPremie;
    return looptijdKorting(premie);
}
