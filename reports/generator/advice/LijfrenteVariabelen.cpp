#include "reports/generator/advice/LijfrenteVariabelen.h"

#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"
#include "reports/framework/Report.h"
#include "reports/variables/DocVar.h"

namespace {

using LrT = LijfrenteVariabelenT;
using PersoonT = PersoonsGegevensFieldT;

// A date as the set writes it: not entered (0 and before) is empty, not the
// day count 0 that would print as 30-12-1899.
double lrDatum(double aDatum)
{
    return aDatum > 0 ? aDatum : DocVarBasisT::kEmpty;
}

// One text of an insured person: the client's variable, the partner's and
// the person's field it comes from (none: always empty).
struct LrPersoonTekstT
{
    QString LrT::*client;
    QString LrT::*partner;
    QString (*bron)(const PersoonT &);
};
// The first name goes into the initials as entered.
constexpr LrPersoonTekstT kLrPersoonTeksten[] = {
    {&LrT::v1Achternaam, &LrT::v2Achternaam, [](const PersoonT &p) { return p.Achternaam.getValue(); }},
    {&LrT::v1Tussenvoegsel, &LrT::v2Tussenvoegsel, [](const PersoonT &p) { return p.Voorvoegsel.getValue(); }},
    {&LrT::v1Voorletters, &LrT::v2Voorletters, [](const PersoonT &p) { return p.Voornaam.getValue(); }},
    {&LrT::v1Titel, &LrT::v2Titel, nullptr},
    {&LrT::v1Geslacht, &LrT::v2Geslacht, [](const PersoonT &p) { return p.Geslacht.getDisplayName(); }},
    {&LrT::v1BSN, &LrT::v2BSN, [](const PersoonT &p) { return p.Sofinummer.getValue(); }},
    {&LrT::v1Postcode, &LrT::v2Postcode, [](const PersoonT &p) { return p.Postcode.getValue(); }},
    {&LrT::v1Huisnummer, &LrT::v2Huisnummer, [](const PersoonT &p) { return p.Huisnummer.getValue(); }},
    {&LrT::v1Huisnummertoevoeging, &LrT::v2Huisnummertoevoeging,
     [](const PersoonT &p) { return p.Huisnummertoevoeging.getValue(); }},
    {&LrT::v1Straat, &LrT::v2Straat, [](const PersoonT &p) { return p.Straat.getValue(); }},
    {&LrT::v1Plaats, &LrT::v2Plaats, [](const PersoonT &p) { return p.Plaats.getValue(); }},
};

// The client's (aClient) or the partner's variables from a person; none:
// every text and the birth date empty.
void vulPersoon(LrT &v, bool aClient, const PersoonT *aPersoon)
{
    for (const LrPersoonTekstT &t : kLrPersoonTeksten)
        v.*(aClient ? t.client : t.partner) = aPersoon && t.bron ? t.bron(*aPersoon) : QString();
    double &geboren = aClient ? v.d_v1Geboortedatum : v.d_v2Geboortedatum;
    geboren = aPersoon ? lrDatum(aPersoon->GeboorteDatum.getValue()) : DocVarBasisT::kEmpty;
}

void vulOpbouw(LrT &v, const LijfrenteDataT &l)
{
    v.Productcode.clear();
    v.d_Einddatumoudcontract = DocVarBasisT::kEmpty;
    v.Herkomstbedrag = l.OpbouwHerkomstKoopsom.getDisplayName();
    v.d_Ingangsdatumcontract = lrDatum(l.OpbouwAankoopDatum.getValue());
    v.Fiscalespelregels = l.OpbouwFiscaleRegeling.getDisplayName();
    v.Soortlijfrente.clear();
    v.c_Koopsom = l.OpbouwAankoopBedrag.getValue();
    v.d_Einddatumcontract = lrDatum(l.OpbouwEindDatum.getValue());
    v.p2_Overgangspercentage = 0;
    v.p2_Verlooppercentage = l.OpbouwAankoopRendement.getValue();
    v.p2_Stijgingspercentage = 0;
    v.Uitkeringtermijn.clear();
    v.Dekkingbijoverlijden = l.OpbouwDekkingBijOverlijden.getDisplayName();
}

void vulUitkering(LrT &v, const LijfrenteDataT &l)
{
    v.Productcode.clear();
    v.d_Einddatumoudcontract = DocVarBasisT::kEmpty;
    v.Herkomstbedrag = l.UitkeringHerkomstKoopsom.getDisplayName();
    v.d_Ingangsdatumcontract = lrDatum(l.UitkeringIngangsDatum.getValue());
    v.Fiscalespelregels = l.UitkeringFiscaleRegelingUitkering.getDisplayName();
    v.Soortlijfrente.clear();
    v.c_Koopsom = l.UitkeringKoopsom.getValue();
    v.d_Einddatumcontract = lrDatum(l.UitkeringEindeDatum.getValue());
    v.p2_Overgangspercentage = l.UitkeringOvergangOpPartner.getValue();
    v.p2_Verlooppercentage = 0;
    v.p2_Stijgingspercentage = l.UitkeringStijging.getValue();
    v.Uitkeringtermijn = l.UitkeringUitkeringsTermijn.getDisplayName();
}

} // namespace

void VulLijfrenteVariabelen(LijfrenteVariabelenT &v, const LijfrenteDataT &aLijfrente,
                            const HuidigeSituatieFieldT &aSituatie)
{
    if (aLijfrente.isOpbouw.getValue())
        vulOpbouw(v, aLijfrente);
    if (aLijfrente.isUitkering.getValue())
        vulUitkering(v, aLijfrente);
    v.Tussenpersoon.clear();
    v.Contactpersoon.clear();
    v.Provisie = 0;

    const AnalyseAlgemeenFieldT &algemeen = aSituatie.getHuidigeSituatie().AlgemeneGegevens;
    vulPersoon(v, true, &algemeen.getClientGegevens());
    vulPersoon(v, false, aSituatie.heeftPartner() ? &algemeen.getPartnerGegevens() : nullptr);
}

void FillDocVarLijfrente(const HuidigeSituatieFieldT &aSituatie, ReportT &aReport,
                         const LijfrenteDataT &aLijfrente, DocVarT &aDocVar)
{
    if (!aReport.Contains(QStringLiteral("DocVarLijfrente")) || !aLijfrente.isIngevuld())
        return;
    DocVarLijfrenteT *set = aDocVar.PrepareLijfrente();
    VulLijfrenteVariabelen(*set, aLijfrente, aSituatie);
    set->Filled = true;
    set->FillAll();
}
