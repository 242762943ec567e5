#include "reports/generator/advice/TaxatieVariabelen.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <array>
#include <cmath>
#include <exception>

namespace {

// The forced-sale value rule of the general rules, used where the request
// asks the value without the situation.
constexpr int kTxvAlgemeneEWRegel = 6;
constexpr int kTxvHometaxaties = 9;

// The mortgage amount against the forced-sale value the request asks for;
// a value the lender rules cannot give counts as none.
double txvExecutiewaarde(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT *aSituatie,
                         int aMaatschappij)
{
    try {
        return anItem.ExecutiewaardeNaVerbouw(aSituatie, aMaatschappij);
    } catch (const std::exception &) {
        return 0.0;
    }
}

void txvSchrijfMakelaar(TaxatieVariabelenT &s, const TaxatieDataT &t)
{
    s.TaxatieType = t.NTSTypeTax.getDisplayName();
    s.TaxatiePromille = t.NTSpromilageVerkMak.getDisplayName();
    s.MakelaarNaam = t.NTSnaamVerkMak.getValue();
    s.MakelaarPlaats = t.NTSplaatsVerkMak.getValue();
    s.MakelaarTelefoon = t.NTStelVerkMak.getValue();
}

void txvSchrijfOnderpand(TaxatieVariabelenT &s, HuidigeSituatieFieldT &aSituatie, bool aHuidigeWoning)
{
    if (aHuidigeWoning) {
        const PersoonsGegevensFieldT &client = aSituatie.getAlgemeneGegevens().getClientGegevens();
        s.OnderpandAdres = client.getAdresregel();
        s.OnderpandPostcode = client.Postcode.getValue();
        s.OnderpandWoonplaats = client.Plaats.getValue();
        s.b_WOZwaarde = aSituatie.getHuidigeWoonsituatie().Koop.WOZwaarde.getValue();
        return;
    }
    const OnderpandItemDataT &o = aSituatie.getOnderpandGegevens().getOnderpand().getOnderpandItem();
    s.OnderpandAdres = o.getAdresregel();
    s.OnderpandPostcode = o.Postcode.getValue();
    s.OnderpandWoonplaats = o.Plaats.getValue();
    s.b_WOZwaarde = o.WOZwaarde.getValue();
}

// The purchase or the other financing of the advice; a kind without a
// financing of its own writes none of it.
void txvSchrijfFinanciering(TaxatieVariabelenT &s, const HypotheekBerekeningItemDataT &anItem,
                            HuidigeSituatieFieldT &aSituatie, int aMaatschappij)
{
    const int soort = anItem.SoortScenario.getValue();
    const double hypotheek = anItem.getHypotheekbedrag();
    switch (soort) {
    case ssAankoopNieuwbouw:
        s.OnderpandAankoop = true;
        s.b_OnderpandKoopsom = anItem.AankoopNieuwbouw.getNieuwbouw().Aanneemsom.getValue();
        s.PercentageEW = TaxatiePercentageEW(hypotheek, txvExecutiewaarde(anItem, &aSituatie, aMaatschappij));
        break;
    case ssAankoopBestaandeBouw: {
        const BestaandeBouwDataT &b = anItem.AankoopBestaandeBouw.getBestaandeBouw();
        s.OnderpandAankoop = true;
        s.b_OnderpandKoopsom = b.Koopsom.getValue();
        s.b_VerbouwingsKosten = b.Verbouwingskosten.getValue();
        s.PercentageEW = TaxatiePercentageEW(hypotheek, txvExecutiewaarde(anItem, nullptr, kTxvAlgemeneEWRegel));
        break;
    }
    case ssTweedeHypotheek:
    case ssVerhogen:
    case ssOversluiten:
    case ssEersteHypotheekOnbelast:
        s.OnderpandAankoop = false;
        s.b_OnderpandKoopsom = 0.0;
        if (soort == ssTweedeHypotheek)
            s.b_VerbouwingsKosten = anItem.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.getValue();
        else if (soort == ssVerhogen)
            s.b_VerbouwingsKosten = anItem.Verhogen.getVerhogen().Verbouwingsbedrag.getValue();
        else if (soort == ssOversluiten)
            s.b_VerbouwingsKosten = anItem.Oversluiten.getOversluiten().Verbouwingsbedrag.getValue();
        s.PercentageEW = TaxatiePercentageEW(hypotheek, txvExecutiewaarde(anItem, nullptr, kTxvAlgemeneEWRegel));
        break;
    default:
        break;
    }
    s.VerbouwingJaNee = s.b_VerbouwingsKosten > 0.0;
}

void txvSchrijfVijfpunt20(TaxatieVariabelenT &s, const TaxatieDataT &t)
{
    s.vijfp20TaxatieFaxVerst = t.vijfpunt20TaxatieFaxVerst.getValue();
    s.d_vijfp20TaxDatumGereed = t.vijfpunt20TaxDatumGereed.getValue();
    s.vijfp20NaamEigenaar = t.vijfpunt20NaamEigenaar.getValue();
    s.vijfp20TelNrEigenaar = t.vijfpunt20TelNrEigenaar.getValue();
    s.vijfp20naamVerkMak = t.vijfpunt20naamVerkMak.getValue();
    s.vijfp20plaatsVerkMak = t.vijfpunt20plaatsVerkMak.getValue();
    s.vijfp20telVerkMak = t.vijfpunt20telVerkMak.getValue();
    s.vijfp20Contactpersoon = t.vijfpunt20Contactpersoon.getValue();
    const int optie = t.vijfpunt20TaxOptie.getValue();
    s.vijfp20Bouwkundig = optie == 2;
    s.vijfp20Combinatie = optie == 3;
    s.vijf5p20Anders = optie == 4;
    s.vijfp20VerbouwOpnemen = t.vijfpunt20VerbouwOpnemen.getValue();
    const std::array<const DataStringFieldT *, 5> omschrijvingen{
        &t.vijfpunt20Verbouwomsch1, &t.vijfpunt20Verbouwomsch2, &t.vijfpunt20Verbouwomsch3,
        &t.vijfpunt20Verbouwomsch4, &t.vijfpunt20Verbouwomsch5};
    const std::array<const DataFloatFieldT *, 5> bedragen{&t.vijfpunt20Verbouwbedrag1, &t.vijfpunt20Verbouwbedrag2,
                                                          &t.vijfpunt20Verbouwbedrag3, &t.vijfpunt20Verbouwbedrag4,
                                                          &t.vijfpunt20Verbouwbedrag5};
    const std::array<QString TaxatieVariabelenT::*, 5> omschrijvingVars{
        &TaxatieVariabelenT::vijfp20Verbouwomsch1, &TaxatieVariabelenT::vijfp20Verbouwomsch2,
        &TaxatieVariabelenT::vijfp20Verbouwomsch3, &TaxatieVariabelenT::vijfp20Verbouwomsch4,
        &TaxatieVariabelenT::vijfp20Verbouwomsch5};
    const std::array<double TaxatieVariabelenT::*, 5> bedragVars{
        &TaxatieVariabelenT::b_vijfp20Verbouwbedrag1, &TaxatieVariabelenT::b_vijfp20Verbouwbedrag2,
        &TaxatieVariabelenT::b_vijfp20Verbouwbedrag3, &TaxatieVariabelenT::b_vijfp20Verbouwbedrag4,
        &TaxatieVariabelenT::b_vijfp20Verbouwbedrag5};
    for (std::size_t i = 0; i < omschrijvingen.size(); ++i) {
        s.*omschrijvingVars[i] = omschrijvingen[i]->getValue();
        s.*bedragVars[i] = bedragen[i]->getValue();
    }
    s.b_vijfp20BenodigdeExec = t.vijfpunt20BenodigdeExec.getValue();
    s.BenodigdeExecIngevuld = t.vijfpunt20BenodigdeExec.getValue() > 0.0;
    s.vijfp20OptieOmsch = t.vijfpunt20OptieOmsch.getValue();
    s.vijfp20KubiekeMeter = t.vijfpunt20KubiekeMeter.getValue();
    s.vijfp20Herbouwwaarde = t.vijfpunt20Herbouwwaarde.getValue();
    s.vijfp20TaxOptie = t.vijfpunt20TaxOptie.getDisplayName();
    // The request's own explanation; a refinancing has no flag of its own
    // (its option is also the one a request starts with), so none is set.
    s.vijfp20AlgToelichting = t.vijfpunt20AlgToelichting.getValue();
}

void txvSchrijfHometaxaties(TaxatieVariabelenT &s, const TaxatieDataT &t)
{
    s.hometaxvvw = t.HTvvVV.getValue();
    s.hometaxexw = t.HTewVV.getValue();
    s.hometaxkostenverb = t.HTkostenVerbouwing.getValue();
    s.hometaxomschrverb = t.HTOmschrijvingVerbouwing.getValue();
    s.hometaxvvwnaverb = t.HTvvNV.getValue();
    s.hometaxexwnaverb = t.HTewNV.getValue();
    s.homesleutelnaam = t.HTNaamEigenaar.getValue();
    s.homesleuteltel = t.HTTelefoonEigenaar.getValue();
    s.homesleutelmob = t.HTMobielEigenaar.getValue();
    s.homeopmerking = t.HTOpmerkingen.getValue();
}

QString txvDoel(const TaxatieDataT &t, const QString &aGeldverstrekker, bool anNHG)
{
    if (t.HTDoel.getValue() != 0)
        return GeneratorTekst(QStringLiteral("GvTaxatieDoelAnders"));
    QString doel = GeneratorTekst(QStringLiteral("GvTaxatieDoelFinanciering"), {{"geldverstrekker", aGeldverstrekker}});
    if (anNHG)
        doel += GeneratorTekst(QStringLiteral("GvTaxatieDoelNHG"));
    return doel;
}

} // namespace

QString TaxatiePercentageEW(double aHypotheek, double anExecutiewaarde)
{
    if (!(anExecutiewaarde > 0.0) || !std::isfinite(aHypotheek))
        return {};
    return QString::number(static_cast<long long>(std::trunc(aHypotheek / anExecutiewaarde * 100.0)));
}

bool TaxatieAanvraagVoorDocument(const TaxatieDataT &aTaxatie)
{
    return aTaxatie.NTSaanvragenNTS.getValue() || aTaxatie.TaxatieVia.getValue() == kTxvHometaxaties ||
           aTaxatie.vijfpunt20TaxatieAanvraag.getValue();
}

void FillTaxatieVariables(ReportGeneratorT &aGenerator)
{
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item)
        return;
    DocVarT &v = aGenerator.DocVar();
    TaxatieVariabelenT &s = *v.PrepareTaxatie();
    const TaxatieDataT &t = item->Taxatieaanvraag.getTaxatie();
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    const int soort = item->SoortScenario.getValue();

    txvSchrijfMakelaar(s, t);
    txvSchrijfOnderpand(s, situatie,
                        soort == ssTweedeHypotheek || soort == ssVerhogen || soort == ssOversluiten ||
                            soort == ssEersteHypotheekOnbelast);
    txvSchrijfFinanciering(s, *item, situatie, v.GeldverstrekkerNummer);
    txvSchrijfVijfpunt20(s, t);
    txvSchrijfHometaxaties(s, t);
    s.hometaxdoel = txvDoel(t, v.GeldverstrekkerNaam, item->isNHG());
}
