#include "reports/generator/advice/FinancieringVariabelen.h"

#include "analysis/scenarios/BEPcalculator.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/BrutoMaandlast.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/PersoonVariabelen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The amounts of the purchase or the change of the mortgage, read from the
// financing object of the kind of calculation; absent values are not
// written.
struct FinancieringBedragenT
{
    double Koopsom = 0.0;
    double KostenKoper = 0.0;
    double MeerwerkVerbouw = 0.0;
    std::optional<double> Bouwrente{};
    double Totaal = 0.0;
    double Box3 = 0.0;
    std::optional<double> Inschrijving{};
    double EigenGeld = 0.0;
    double ExtraGeld = 0.0;
    double AfsluitProvisie = 0.0;
    bool NiaNotaris = false;
    std::optional<double> BoeteRente{};
    bool PlusHuidigeHypotheek = false; // the combined total adds the current mortgage
};

using FinancieringLezerT = FinancieringBedragenT (*)(const HypotheekBerekeningItemDataT &,
                                                     const HuidigeSituatieFieldT &);

FinancieringBedragenT leesNieuwbouw(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie)
{
    const NieuwbouwDataT &f = anItem.AankoopNieuwbouw.getNieuwbouw();
    return {.Koopsom = f.Aanneemsom.getValue(), .KostenKoper = f.getKostenKoper(),
            .MeerwerkVerbouw = f.Meerwerk.getValue(), .Bouwrente = f.Renteverlies.getValue(),
            .Totaal = f.getHypotheekbedrag(), .Box3 = f.getBedragBox3(aSituatie),
            .Inschrijving = f.HypothecaireInschrijving.getValue(), .EigenGeld = f.EigenGeld.getValue(),
            .ExtraGeld = f.ExtraBedrag.getValue(), .AfsluitProvisie = f.Afsluitprovisie.getValue(),
            .NiaNotaris = f.NIAnotaris.getValue()};
}

FinancieringBedragenT leesBestaandeBouw(const HypotheekBerekeningItemDataT &anItem,
                                        const HuidigeSituatieFieldT &aSituatie)
{
    const BestaandeBouwDataT &f = anItem.AankoopBestaandeBouw.getBestaandeBouw();
    return {.Koopsom = f.Koopsom.getValue(), .KostenKoper = f.getKostenKoper(),
            .MeerwerkVerbouw = f.Verbouwingskosten.getValue(), .Totaal = f.getHypotheekbedrag(),
            .Box3 = f.getBedragBox3(aSituatie), .Inschrijving = f.HypothecaireInschrijving.getValue(),
            .EigenGeld = f.EigenGeld.getValue(), .ExtraGeld = f.ExtraBedrag.getValue(),
            .AfsluitProvisie = f.Afsluitprovisie.getValue(), .NiaNotaris = f.NIAnotaris.getValue()};
}

FinancieringBedragenT leesVerhogen(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie)
{
    const VerhogenDataT &f = anItem.Verhogen.getVerhogen();
    return {.Koopsom = f.ExtraBedragBox3.getValue(), .MeerwerkVerbouw = f.Verbouwingsbedrag.getValue(),
            .Totaal = f.getHypotheekbedrag(), .Box3 = f.getBedragBox3(aSituatie),
            .ExtraGeld = f.ExtraBedragBox3.getValue(), .AfsluitProvisie = f.Afsluitprovisie.getValue(),
            .PlusHuidigeHypotheek = true};
}

FinancieringBedragenT leesTweedeHypotheek(const HypotheekBerekeningItemDataT &anItem,
                                          const HuidigeSituatieFieldT &aSituatie)
{
    const TweedeHypotheekDataT &f = anItem.TweedeHypotheek.getTweedeHypotheek();
    return {.Koopsom = f.ExtraBedragBox3.getValue(), .MeerwerkVerbouw = f.Verbouwingsbedrag.getValue(),
            .Totaal = f.getHypotheekbedrag(), .Box3 = f.getBedragBox3(aSituatie),
            .Inschrijving = f.HypothecaireInschrijving.getValue(), .ExtraGeld = f.ExtraBedragBox3.getValue(),
            .AfsluitProvisie = f.Afsluitprovisie.getValue(), .NiaNotaris = f.NIAnotaris.getValue(),
            .PlusHuidigeHypotheek = true};
}

FinancieringBedragenT leesOversluiten(const HypotheekBerekeningItemDataT &anItem,
                                      const HuidigeSituatieFieldT &aSituatie)
{
    const OversluitenDataT &f = anItem.Oversluiten.getOversluiten();
    return {.Koopsom = f.ExtraBedragBox3.getValue(), .MeerwerkVerbouw = f.Verbouwingsbedrag.getValue(),
            .Totaal = f.getHypotheekbedrag(), .Box3 = f.getBedragBox3(aSituatie),
            .Inschrijving = f.HypothecaireInschrijving.getValue(), .ExtraGeld = f.ExtraBedragBox3.getValue(),
            .AfsluitProvisie = f.Afsluitprovisie.getValue(), .NiaNotaris = f.NIAnotaris.getValue(),
            .BoeteRente = f.Boeterente.getValue(), .PlusHuidigeHypotheek = true};
}

// The five kinds of calculation that have a financing object, by kind.
struct FinancieringKolomT
{
    FinancieringSoortT Soort;
    FinancieringLezerT Lees;
};
constexpr std::array<FinancieringKolomT, 5> kFinancieringKolommen{{
    {FinancieringSoortT::Nieuwbouw, leesNieuwbouw},
    {FinancieringSoortT::BestaandeBouw, leesBestaandeBouw},
    {FinancieringSoortT::Verhogen, leesVerhogen},
    {FinancieringSoortT::TweedeHypotheek, leesTweedeHypotheek},
    {FinancieringSoortT::Oversluiten, leesOversluiten},
}};

std::optional<FinancieringBedragenT> financieringBedragen(const HypotheekBerekeningItemDataT &anItem,
                                                          const HuidigeSituatieFieldT &aSituatie)
{
    const FinancieringSoortT soort = FinancieringVoorSoort(anItem.SoortScenario.getValue());
    for (const FinancieringKolomT &kolom : kFinancieringKolommen)
        if (kolom.Soort == soort)
            return kolom.Lees(anItem, aSituatie);
    return std::nullopt;
}

void schrijfBedragen(DocVarT &v, const FinancieringBedragenT &b, double aHuidigeHypotheek)
{
    v.b_Koopsom = b.Koopsom;
    v.KoopsomZonderEuroteken = b.Koopsom;
    v.b_KostenKoper = b.KostenKoper;
    v.b_MeerwerkVerbouw = b.MeerwerkVerbouw;
    v.HeeftMeerwerkVerbouw = b.MeerwerkVerbouw > 0.0;
    if (b.Bouwrente)
        v.b_Bouwrente = *b.Bouwrente;
    v.b_TotaalHypotheekBedrag = b.Totaal;
    v.TotaalHypotheekBedragZonderEuroteken = b.Totaal;
    v.b_TotaalHypotheekBedragBox3 = b.Box3;
    v.b_TotaalHypotheekBedragBox1 = b.Totaal - b.Box3;
    if (b.Inschrijving) {
        v.b_HypotheekInschrijving = *b.Inschrijving;
        v.HypotheekInschrijvingZonderEuroteken = *b.Inschrijving;
    }
    v.b_EigenGeld = b.EigenGeld;
    v.b_ExtraGeld = b.ExtraGeld;
    v.AfsluitProvisie = b.AfsluitProvisie;
    v.HeeftNiaNotarisService = b.NiaNotaris;
    if (b.BoeteRente) {
        v.b_BoeteRente = *b.BoeteRente;
        v.BoeteRenteZonderEuroteken = *b.BoeteRente;
    }
    v.b_TotaalHypotheekEenPlusTwee = b.Totaal + (b.PlusHuidigeHypotheek ? aHuidigeHypotheek : 0.0);
}

// The monthly deposit of loan part 1's investment account (its first extra
// deposit) and the monthly total with its term-life premium and the fixed
// 7.50 of account costs.
void schrijfUitpondingInleg(DocVarT &v, const HypotheekBerekeningItemDataT &anItem)
{
    const LeningdeelArrayFieldT &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    double inleg = 0.0;
    double premie = 0.0;
    if (delen.getCount() > 0) {
        const LeningdeelDataT &deel = delen.getObjects(0);
        const ExtraStortingenFieldT &stortingen = deel.BelegingsRekening.getBeleggingsrekening().ExtraStortingen;
        if (stortingen.getCount() > 0)
            inleg = stortingen.getExtraStortingen(0).Bedrag.getValue();
        premie = deel.RisicoVerzekering.getRisicoVerzekering().Premie.getValue();
    }
    v.b_MaandInlegUitp = inleg;
    v.b_MaandTotaalUitp = premie + inleg + 7.5;
}

// The costs of a purchase that only new build and existing home have.
void schrijfAankoopKosten(DocVarT &v, const HypotheekBerekeningItemDataT &anItem, bool aNieuwbouw)
{
    if (aNieuwbouw) {
        const NieuwbouwDataT &n = anItem.AankoopNieuwbouw.getNieuwbouw();
        v.b_AfsluitprovisieBedrag = n.getAfsluitprovisieBedrag();
        v.b_NotarisKostenLevering = n.NotariskostenLevering.getValue();
        v.b_NotarisKostenHypotheek = n.NotariskostenHypotheek.getValue();
        v.b_Overdrachtkosten = 0.0;
        v.b_Taxatiekosten = 0.0;
        v.b_Financieringkosten = n.getFinancieringskosten();
        v.b_Aankoopkosten = n.Aanneemsom.getValue();
        v.RedenGroterBox1 = anItem.BijzondereFiscaleSituatie.getValue() ? anItem.RedenGroterBox1.getValue() : QString();
    } else {
        const BestaandeBouwDataT &b = anItem.AankoopBestaandeBouw.getBestaandeBouw();
        v.b_AfsluitprovisieBedrag = b.getAfsluitprovisieBedrag();
        v.b_NotarisKostenLevering = b.NotariskostenLevering.getValue();
        v.b_NotarisKostenHypotheek = b.NotariskostenHypotheek.getValue();
        v.b_Overdrachtkosten = b.Overdrachtsbelasting.getValue();
        v.b_Taxatiekosten = b.Taxatiekosten.getValue();
        v.TaxatiekostenZonderEuroteken = v.b_Taxatiekosten;
        v.b_Financieringkosten = v.b_AfsluitprovisieBedrag + b.NHGStortingMeeFin.getValue();
        v.b_Aankoopkosten = b.Koopsom.getValue() + b.Overdrachtsbelasting.getValue();
        v.b_NHGInlegMeeFin = b.NHGStortingMeeFin.getValue();
        v.KostenKoperJaNee = b.Koopvoorwaarde.getValue() == 0;
        v.VONJaNee = b.Koopvoorwaarde.getValue() == 1;
    }
    v.AfsluitprovisieBedragZonderEuroteken = v.b_AfsluitprovisieBedrag;
    v.NotarisKostenHypotheekZonderEuroteken = v.b_NotarisKostenHypotheek;
    v.FinancieringkostenZonderEuroteken = v.b_Financieringkosten;
    v.AankoopkostenZonderEuroteken = v.b_Aankoopkosten;
    schrijfUitpondingInleg(v, anItem);
}

QString financieringRente(double aRente) { return RenteCijfers(aRente); }

// The variables of one current loan part, a row of members per part.
struct HuidigDeelVeldenT
{
    bool DocVarT::*Aanwezig;
    double DocVarT::*Box1;
    double DocVarT::*Box3;
    QString DocVarT::*Rente;
    double DocVarT::*Ingangsdatum;
    QString DocVarT::*HypVorm;
    int DocVarT::*RVP;
    QString DocVarT::*RVPstr;
    QString DocVarT::*RestRVPstr;
    int DocVarT::*Looptijd;
    QString DocVarT::*RenteNaRVP;
    bool DocVarT::*Omzetten;
    bool DocVarT::*NietOmzetten;
};

#define TARVO_HUIDIG_DEEL(n)                                                                                       \
    HuidigDeelVeldenT                                                                                              \
    {                                                                                                              \
        &DocVarT::HuidigeLening##n##aanwezig, &DocVarT::b_HuidigeLeningdeel##n##BedragBox1,                        \
            &DocVarT::b_HuidigeLeningdeel##n##BedragBox3, &DocVarT::HuidigeLeningdeel##n##Rente,                   \
            &DocVarT::d_HuidigeLeningdeel##n##Ingangsdatum, &DocVarT::HuidigeLeningdeel##n##HypVorm,               \
            &DocVarT::HuidigeLeningdeel##n##RVP, &DocVarT::HuidigeLeningdeel##n##RVPstr,                           \
            &DocVarT::HuidigeLeningdeel##n##RestRVPstr, &DocVarT::HuidigeLeningdeel##n##Looptijd,                  \
            &DocVarT::HuidigeLeningdeel##n##RenteNaRVP, &DocVarT::HuidigeLening##n##omzetten,                      \
            &DocVarT::HuidigeLening##n##NIETomzetten                                                               \
    }
const std::array<HuidigDeelVeldenT, 4> kHuidigeDelen{TARVO_HUIDIG_DEEL(1), TARVO_HUIDIG_DEEL(2),
                                                      TARVO_HUIDIG_DEEL(3), TARVO_HUIDIG_DEEL(4)};
#undef TARVO_HUIDIG_DEEL

// Each part at what it still owes on aStart, the advice's start.
void vulHuidigeDelen(DocVarT &v, const HSKoopFieldT &k, bool anOmzetten, TDateTime aStart)
{
    const std::array<const DataBooleanFieldT *, 4> omzetten{&k.Deel1Omzetten, &k.Deel2Omzetten, &k.Deel3Omzetten,
                                                            &k.Deel4Omzetten};
    v.HuidigeLeningOmzetten = false;
    v.HuidigeLeningNIETomzetten = false;
    for (int n = 0; n < 4; ++n) {
        const KoopLeningdeelVeldenT &d = k.deel(n + 1);
        const HuidigDeelVeldenT &f = kHuidigeDelen[static_cast<std::size_t>(n)];
        const double rente = d.Rente->getValue();
        v.*f.Aanwezig = rente > 0.0;
        const double aandeel = d.aandeelOp(aStart);
        v.*f.Box1 = d.BedragBox1->getValue() * aandeel;
        v.*f.Box3 = d.BedragBox3->getValue() * aandeel;
        v.*f.Rente = financieringRente(rente);
        v.*f.Ingangsdatum = d.IngangsDatum->getValue();
        v.*f.HypVorm = d.SoortHypotheek->getDisplayName();
        // The fixed period left when the advice starts, as the application
        // sends it, not the months typed as left today.
        const int restRVP = d.rentevastMaandenVanaf(aStart, Today());
        v.*f.RVP = restRVP;
        v.*f.RVPstr = MonthsText(d.OorsprRVP->getValue());
        v.*f.RestRVPstr = MonthsText(restRVP);
        v.*f.Looptijd = d.Looptijd->getValue();
        v.*f.RenteNaRVP = d.RenteNaRVP->getValue() > 0.0 ? financieringRente(d.RenteNaRVP->getValue()) : v.*f.Rente;
        const bool om = anOmzetten && omzetten[static_cast<std::size_t>(n)]->getValue();
        v.*f.Omzetten = om;
        v.*f.NietOmzetten = anOmzetten && !om && rente > 0.0;
        v.HuidigeLeningOmzetten = v.HuidigeLeningOmzetten || v.*f.Omzetten;
        v.HuidigeLeningNIETomzetten = v.HuidigeLeningNIETomzetten || v.*f.NietOmzetten;
    }
}

void wisHuidigeHypotheek(DocVarT &v)
{
    v.b_OpbrengstHuidigeWoning = 0.0;
    v.b_executieHuidigeWoning = 0.0;
    v.b_HuidigeHypotheek = 0.0;
    v.b_RestschuldBijVerkoop = 0.0;
    v.b_TotaleFinancieringskosten = 0.0;
    v.b_HuidigeBrutoMaandlast = 0.0;
    v.HuidigeGeldgever.clear();
    v.HuidigeHypotheeknummer.clear();
    v.HuidigeWoningIsVerkochtJN.clear();
    v.BEPFinancieringskosten.clear();
    v.BEPFinancieringskostenExtra.clear();
    v.HuidigeWoningIsVerkocht = false;
    v.BEPFinancieringskostenAanwezig = false;
    v.BEPFinancieringskostenExtraAanwezig = false;
    v.BEPFinancieringskostenExtraPositief = false;
    v.BEPFinancieringskostenPositief = false;
    for (const HuidigDeelVeldenT &f : kHuidigeDelen) {
        v.*f.Box1 = 0.0;
        v.*f.Box3 = 0.0;
        (v.*f.Rente).clear();
    }
}

int oversluitJaren(ReportGeneratorT &aGenerator)
{
    const NewDossierDataT *root = aGenerator.DossierRoot();
    if (!root)
        return 30;
    const ScenarioInstellingenDataT *inst =
        root->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario().InstGeenScenario.getScenarioInstellingen();
    return inst && !inst->ScenarioDuur.isNull() ? inst->ScenarioDuur.getValue() : 30;
}

void vulOversluitvoordeel(ReportGeneratorT &aGenerator, const FinancieringBronT &aBron,
                          const HypotheekBerekeningItemDataT &anItem, const HSKoopFieldT &aKoop)
{
    DocVarT &v = aGenerator.DocVar();
    if (anItem.getHypotheekbedrag() < aKoop.getTotaalBedrag())
        return;
    v.BEPFinancieringskostenAanwezig = true;
    const std::optional<OversluitVoordeelT> voordeel =
        aBron.Oversluitvoordeel ? aBron.Oversluitvoordeel(aGenerator, oversluitJaren(aGenerator)) : std::nullopt;
    v.KortsteRVP = GetKortsteRVP(anItem);
    const OversluitTekstenT t =
        OversluitTeksten(voordeel ? voordeel->Besparing : 0.0, anItem.Oversluiten.getOversluiten().getKosten(),
                         v.KortsteRVP, anItem.Ingangsdatum.getValue(), voordeel ? voordeel->BreakEvenDatum : 0.0);
    v.b_UwVoordeelBEPFinancieringskosten = t.Voordeel;
    v.BEPFinancieringskostenExtra = t.FinancieringskostenExtra;
    v.B_WerkelijkeBesparingMaandlast = t.BesparingPerMaand;
    v.BEPTekst = t.Tekst;
}

void vulHuidigeHypotheek(ReportGeneratorT &aGenerator, const FinancieringBronT &aBron,
                         const HypotheekBerekeningItemDataT &anItem)
{
    DocVarT &v = aGenerator.DocVar();
    const HuishoudenStandT &s = aGenerator.Cache().Huishouden;
    if (s.WoonsituatieClient != 1) {
        wisHuidigeHypotheek(v);
        return;
    }
    const HSKoopFieldT &k = aGenerator.Situatie().getHuidigeWoonsituatie().Koop;
    v.b_OpbrengstHuidigeWoning = k.VVW.getValue();
    v.b_executieHuidigeWoning = k.Executiewaarde.getValue();
    // The current loan as it stands when the advice starts: what is repaid
    // or kept then, the same debt the year tables open with.
    const TDateTime start = anItem.getIngangsdatum();
    v.b_HuidigeHypotheek = k.getSchuldOp(start);
    v.HuidigeHypotheekZonderEuroteken = v.b_HuidigeHypotheek;
    v.HuidigeGeldgever = k.Geldverstrekker.getValue();
    v.HuidigeHypotheeknummer = k.HypotheekNummer.getValue();
    v.HeefthuidigeHypotheeknummer = !v.HuidigeHypotheeknummer.isEmpty();
    v.HuidigeHypotheekHeeftNHG = GeneratorTekst(k.NHGgarantie.getValue() ? QStringLiteral("FvJa") : QStringLiteral("FvNee"));
    v.HuidigeHypothecaireInschrijvingAanwezig = k.HypothecaireInschrijving.getValue() > 0.0;
    v.b_HuidigeHypothecaireInschrijving = k.HypothecaireInschrijving.getValue();
    v.HuidigeWoningIsVerkocht = k.Verkocht.getValue();
    v.HuidigeWoningIsVerkochtJN =
        GeneratorTekst(k.Verkocht.getValue() ? QStringLiteral("FvVerkochtPer") : QStringLiteral("FvNietVerkocht"));
    v.b_RestschuldBijVerkoop = std::max(0.0, v.b_HuidigeHypotheek - k.VVW.getValue());
    v.b_TotaleFinancieringskosten = anItem.Oversluiten.getOversluiten().getKosten();
    v.HuidigeHypothecairOnbelast = k.HypothecairOnbelast.getValue();
    vulHuidigeDelen(v, k, s.Omzetten, start);
    v.b_HuidigeBrutoMaandlast = GetHuidigeBrutoMaandlast(aGenerator.Situatie());
    v.b_NieuweBrutoMaandlast = GetNieuweBrutoMaandlast(anItem, &aGenerator.Situatie());
    if (s.Oversluiten)
        vulOversluitvoordeel(aGenerator, aBron, anItem, k);
}

void vulOverbrugging(DocVarT &v, const HypotheekBerekeningItemDataT &anItem)
{
    v.HeeftOverbrugging = anItem.Overbrugging.getValue();
    if (!v.HeeftOverbrugging)
        return;
    v.b_OverbruggingBedrag = anItem.OverbruggingBedrag.getValue();
    v.OverbruggingBedragZonderEuroteken = v.b_OverbruggingBedrag;
    v.OverbruggingRente = anItem.OverbruggingRente.getValue();
    v.OverbruggingDuur = anItem.OverbruggingDuur.getValue();
    v.b_OverbruggingKosten = anItem.OverbruggingKosten.getValue();
    v.OverbruggingTekst = GeneratorTekst(QStringLiteral("FvOverbrugging"));
}

// The additions of one person; client and partner differ only in names.
struct BijtellingVeldenT
{
    bool DocVarT::*HeeftAuto;
    int DocVarT::*AutoPercentage;
    double DocVarT::*Catalogus;
    double DocVarT::*EigenBijdrage;
    double DocVarT::*PerMaand;
    bool DocVarT::*HeeftBijtellingen;
    bool DocVarT::*HeeftOverige;
    QString DocVarT::*OverigeOmschr;
    double DocVarT::*OverigeBedrag;
    int DocVarT::*OverigeDuur;
};
const BijtellingVeldenT kClientBijtelling{
    &DocVarT::HeeftAutovdZaakClient, &DocVarT::AutovdZaakPercentageClient, &DocVarT::b_HeeftAutovdZaakCatalogusClient,
    &DocVarT::b_HeeftAutovdZaakEigenBijdrageClient, &DocVarT::b_HeeftAutovdZaakEigenBijdragePerMaandClient,
    &DocVarT::HeeftBijtellingenClient, &DocVarT::HeeftoverigeBijtellingClient, &DocVarT::OverigeBijtellingOmschrClient,
    &DocVarT::b_OverigeBijtellingBedragClient, &DocVarT::OverigeBijtellingDuurinMndClient};
const BijtellingVeldenT kPartnerBijtelling{
    &DocVarT::HeeftAutovdZaakPartner, &DocVarT::AutovdZaakPercentagePartner,
    &DocVarT::b_HeeftAutovdZaakCatalogusPartner, &DocVarT::b_HeeftAutovdZaakEigenBijdragePartner,
    &DocVarT::b_HeeftAutovdZaakEigenBijdragePerMaandPartner, &DocVarT::HeeftBijtellingenPartner,
    &DocVarT::HeeftoverigeBijtellingPartner, &DocVarT::OverigeBijtellingOmschrPartner,
    &DocVarT::b_OverigeBijtellingBedragPartner, &DocVarT::OverigeBijtellingDuurinMndPartner};

void vulBijtellingen(DocVarT &v, const BijtellingVeldenT &f, const SpecificatieInkomenFieldT &aSpec,
                     const BijAfVerItemDataT &aBij, bool aClient)
{
    const bool auto_ = aSpec.BijtellingAuto.getValue();
    const bool overig = aSpec.BijtellingOverig.getValue();
    if (aClient || auto_) {
        v.*f.HeeftAuto = auto_;
        v.*f.AutoPercentage = aBij.AutoPercentage.getValue();
        v.*f.Catalogus = aBij.AutoCatalogusWaarde.getValue();
        v.*f.EigenBijdrage = aBij.AutoEigenBijdrage.getValue();
        v.*f.PerMaand = AutoVanDeZaakPerMaand(aBij.AutoPercentage.getValue(), aBij.AutoCatalogusWaarde.getValue());
    }
    if (aClient || overig) {
        v.*f.HeeftBijtellingen = overig || auto_;
        v.*f.HeeftOverige = overig;
        v.*f.OverigeOmschr = aBij.OverigeBijtellingen.Omschrijving.getValue();
        v.*f.OverigeBedrag = aBij.OverigeBijtellingen.Bedrag.getValue();
        v.*f.OverigeDuur = aBij.OverigeBijtellingen.Duur.getValue();
    }
}

double financieringBedragOfNul(double aWaarde)
{
    return aWaarde == -999.0 ? 0.0 : aWaarde;
}

double saldoOverigVermogen(const DocVarPersoonT *aSet)
{
    if (!aSet)
        return 0.0;
    return financieringBedragOfNul(aSet->b_Spaargelden) + financieringBedragOfNul(aSet->b_aandelenObligaties) +
           financieringBedragOfNul(aSet->b_overigVermogen) - financieringBedragOfNul(aSet->b_TotaalSchuldVerplichtingen);
}

void vulVermogen(DocVarT &v, HuidigeSituatieFieldT &aSituatie, const HuishoudenStandT &s)
{
    const HuidigeSituatieDataT::VervreemdingssaldiT saldi =
        aSituatie.getHuidigeSituatie().getVervreemdingssaldi(s.HeeftPartner);
    const double deelClient = saldi.client;
    const double deelPartner = saldi.partner;
    v.b_VervreemdingsSaldoDeelClient = deelClient;
    v.b_VervreemdingsSaldoDeelPartner = deelPartner;
    v.b_VervreemdingsSaldo = deelClient + deelPartner;
    v.b_EigenWoningreserveClientBijVerkoop =
        aSituatie.getHypVerledenClient().getAnalyseHypotheekverleden().Eigenwoningreserve.getValue() + deelClient;
    v.b_EigenWoningreservePartnerBijVerkoop =
        aSituatie.getHypVerledenPartner().getAnalyseHypotheekverleden().Eigenwoningreserve.getValue() + deelPartner;
    const HSKoopFieldT &k = aSituatie.getHuidigeWoonsituatie().Koop;
    v.b_VerkoopkostenHuidigeWoning = k.VerkoopKosten.getValue();
    v.b_TotaalLeningdeelBox3HuidigeSituatie = k.getTotaalBedragBox3();
    v.b_SaldoOverigVermogenClient = saldoOverigVermogen(v.ClientSet());
    v.b_SaldoOverigVermogenPartner = s.HeeftPartner ? saldoOverigVermogen(v.PartnerSet()) : 0.0;
    v.b_BeschikbaarVermogen = v.b_VervreemdingsSaldo + v.b_SaldoOverigVermogenClient +
                              v.b_SaldoOverigVermogenPartner - v.b_TotaalLeningdeelBox3HuidigeSituatie;
}

void vulInkomen(DocVarT &v, const HuishoudenStandT &s)
{
    v.b_TotaalBrutoJaarinkomenClient = s.InkomenClient;
    v.TotaalBrutoJaarinkomenZonderEurotekenClient = s.InkomenClient;
    v.b_TotaalBrutoJaarinkomenPartner = s.InkomenPartner;
    v.TotaalBrutoJaarinkomenZonderEurotekenPartner = s.InkomenPartner;
    v.ClientIsMetPensioen = s.ClientHeeftPensioen;
    v.PartnerIsMetPensioen = s.PartnerHeeftPensioen;
    auto upo = [](DocVarPersoonT *aSet, double anInkomen) {
        if (aSet)
            aSet->b_UPOOpgebouwdInkomen = financieringBedragOfNul(aSet->b_UPOOpgebouwdInkomen) + anInkomen;
    };
    if (s.ClientHeeftPensioen)
        upo(v.ClientSet(), s.InkomenClient);
    if (s.PartnerHeeftPensioen)
        upo(v.PartnerSet(), s.InkomenPartner);
    v.b_TotaalBrutoJaarinkomen = s.InkomenClient + (s.HeeftPartner ? s.InkomenPartner : 0.0);
    v.TotaalBrutoJaarinkomen = v.b_TotaalBrutoJaarinkomen;
}

void vulRenteopslag(DocVarT &v, const HypotheekBerekeningItemDataT &anItem)
{
    v.HeeftRenteoplagTextLening =
        anItem.RenteOpslag.getValue() != 0.0 || !anItem.RenteOpslagTekst.getValue().isEmpty();
    v.SNSbudgetExtraTekst.clear();
    if (!v.HeeftRenteoplagTextLening) {
        v.RenteoplagTextLening.clear();
        return;
    }
    v.RenteoplagTextLening = RenteopslagTekst(anItem.RenteOpslagTekst.getValue());
    v.SNSbudgetExtraTekst = SNSBudgetTekst(anItem.ArrangementId.getValue());
}

} // namespace

FinancieringBronT ProgrammaFinancieringBron()
{
    FinancieringBronT bron;
    bron.Oversluitvoordeel = [](ReportGeneratorT &g, int aJaren) -> std::optional<OversluitVoordeelT> {
        NewDossierDataT *root = g.DossierRoot();
        const HypotheekBerekeningItemDataT *item = g.Item();
        if (!root || !item)
            return std::nullopt;
        BEPcalculatorT calculator(*root, root->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(), g.Situatie(),
                                  *item);
        if (!calculator.Bereken(aJaren))
            return std::nullopt;
        return OversluitVoordeelT{calculator.getBesparingEindeRVP(), calculator.getBreakEvenDatumKosten()};
    };
    return bron;
}

QString RenteopslagTekst(const QString &aTekst)
{
    QString tekst = aTekst;
    return tekst.remove(QLatin1Char('\n'));
}

QString SNSBudgetTekst(const QString &anArrangementId)
{
    const QString id = anArrangementId.toUpper();
    if (id == QLatin1String("SNSB") || id == QLatin1String("SNSRB"))
        return GeneratorTekst(QStringLiteral("FvSNSBudget"));
    if (id == QLatin1String("SNSP"))
        return GeneratorTekst(QStringLiteral("FvSNSBudgetPersoneel"));
    return {};
}

double AutoVanDeZaakPerMaand(int aPercentage, double aCatalogusWaarde)
{
    return aPercentage * (aCatalogusWaarde / 100.0) / 12.0;
}

OversluitTekstenT OversluitTeksten(double aBesparing, double aKosten, int aKortsteRVP, TDateTime anIngangsdatum,
                                   TDateTime aBreakEvenDatum)
{
    OversluitTekstenT t;
    t.Voordeel = aBesparing - aKosten;
    if (t.Voordeel > 0.0) {
        t.FinancieringskostenExtra =
            aBreakEvenDatum > 0.0 ? QString::number(MonthsBetween(aBreakEvenDatum, anIngangsdatum)) : QString();
        t.BesparingPerMaand = t.Voordeel / aKortsteRVP;
        t.Tekst = GeneratorTekst(QStringLiteral("FvBEPTekst"), {{"voordeel", FormatBedragKaal(t.Voordeel, true)},
                                                               {"maanden", QString::number(aKortsteRVP)}});
    } else {
        t.FinancieringskostenExtra = GeneratorTekst(QStringLiteral("FvGeenVoordeel"));
        t.Tekst = GeneratorTekst(QStringLiteral("FvNvt"));
        t.BesparingPerMaand = 0.0;
    }
    return t;
}

void FillFinancieringVariabelen(ReportGeneratorT &aGenerator, const FinancieringBronT &aBron)
{
    DocVarT &v = aGenerator.DocVar();
    const HuishoudenStandT &s = aGenerator.Cache().Huishouden;
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    vulInkomen(v, s);
    vulVermogen(v, situatie, s);
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item) {
        wisHuidigeHypotheek(v);
        return;
    }
    const OnderpandItemDataT &onderpand = situatie.getOnderpandGegevens().getOnderpand().getOnderpandItem();

    v.KostenKoperJaNee = false;
    v.VONJaNee = false;
    v.b_EigenGeld = item->getEigenMiddelen();
    v.b_BoeteRente = 0.0;
    v.d_Taxatiedatum = onderpand.Taxatiedatum.getValue();
    v.NHGjanee = item->getNHG();
    v.HeeftAdminKosten = item->administratiekosten.getValue() > 0.0;
    v.b_AdminKosten = item->administratiekosten.getValue();

    v.BouwDepotNietgewenst = false;
    if (!onderpand.HOVerbouwDepot.isNull()) {
        const int depot = item->SoortScenario.getValue() >= 2
                              ? situatie.getHuidigeWoonsituatie().Koop.HOVerbouwDepot.getValue()
                              : onderpand.HOVerbouwDepot.getValue();
        v.BouwDepotNietgewenst = depot == 3;
    }
    vulRenteopslag(v, *item);

    const double huidigeHypotheek = situatie.getHuidigeWoonsituatie().Koop.getTotaalBedrag();
    if (const std::optional<FinancieringBedragenT> bedragen = financieringBedragen(*item, situatie))
        schrijfBedragen(v, *bedragen, huidigeHypotheek);
    if (s.Nieuwbouw || s.BestaandeBouw)
        schrijfAankoopKosten(v, *item, s.Nieuwbouw);
    if (s.Oversluiten)
        v.BEPRedenOversluitenTekst = item->DoelstellingOversluiten.getValue();

    if (s.Nieuwbouw || s.BestaandeBouw) {
        v.DuurzameGezamelijkeHuishouding =
            situatie.getHuidigeWoonsituatie().Koop.DuurzaamGezamelijkeHuishouding.getValue() == 1;
        const double perc = std::trunc(onderpand.Eigendomspercentage.getValue());
        v.OnderpandEigendomPercClient = static_cast<int>(perc);
        v.OnderpandEigendomPercPartner = static_cast<int>(std::trunc(100.0 - perc));
    } else if (s.Verhogen || s.Omzetten || s.TweedeHypotheek || s.Oversluiten) {
        const int perc = situatie.getHuidigeSituatie().getSpecificatie().EigendomsPercentageClientNieuweSituatie.getValue();
        v.OnderpandEigendomPercClient = perc;
        v.OnderpandEigendomPercPartner = 100 - perc;
    }

    vulHuidigeHypotheek(aGenerator, aBron, *item);
    vulOverbrugging(v, *item);
    v.ABNAMROBetaalrek = item->ABNAMROBetaalrek.getValue();
    v.ABNAMROTypeOnderpand = item->ABNAMROTypeOnderpand.getValue();

    const AnalyseInkomenFieldT &inkomen = situatie.getInkomenGegevens();
    vulBijtellingen(v, kClientBijtelling, inkomen.getSpecInkomenClient(), inkomen.getBijAfVersClient().getBijAfVerItem(),
                    true);
    if (s.HeeftPartner)
        vulBijtellingen(v, kPartnerBijtelling, inkomen.getSpecInkomenPartner(),
                        inkomen.getBijAfVersPartner().getBijAfVerItem(), false);
}
