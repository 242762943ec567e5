#include "reports/generator/advice/GeldverstrekkerVariabelen.h"

#include "analysis/maximum/Financieringsruimte.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/catalogue/LoanEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelTaxatie.h"
#include "products/constants/Constanten.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/LeningdeelVariabelen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"
#include "reports/generator/advice/TaxatieVariabelen.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int kGldRegelAcceptatieDagen = 28;
constexpr int kGldRegelGeldigheidMaanden = 76;
// The extension of an offer for a new build, and for every other kind.
constexpr int kGldRegelVerlengingNieuwbouw = 135;
constexpr int kGldRegelVerlengingOverig = 87;
// The lender whose transparent offer runs four months when asked.
constexpr int kGldMijTransparant = 211;
constexpr int kGldTransparantMaanden = 4;
constexpr int kGldWaardeINGActierente = 189;
constexpr int kGldMijCardif = 185;
constexpr int kGldMijAvero = 129;
constexpr int kGldAantalLeningdelen = 5;
constexpr int kGldAantalHuidigeDelen = 4;
constexpr int kGldAantalHDNRegels = 5;

QString gldTekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QString::fromLatin1(aSleutel), someWaarden);
}

// ---- Soft criteria

// One soft criterion as the arrangement offers it: the variable, the
// arrangement's entry and the enumeration its value is named by.
struct GldCriteriumRijT
{
    QString DocVarT::*Variabele;
    ArrangementCriteriumT Criterium;
    const EnumerationT &(*Enumeratie)();
};

template <class E> const EnumerationT &gldEnum()
{
    return E::getInstance();
}

const std::array<GldCriteriumRijT, 10> kGldAangebodenCriteria{{
    {&DocVarT::ZCHuidigBVerlengingOfferte, ArrangementCriteriumT::Offerteverlenging,
     gldEnum<VerlengingOfferteEnumerationT>},
    {&DocVarT::ZCHuidigBRenteOpslag, ArrangementCriteriumT::Renteopslag, gldEnum<RenteOpslagEnumerationT>},
    {&DocVarT::ZCHuidigBVerhuisRegeling, ArrangementCriteriumT::Verhuisregeling,
     gldEnum<VerhuisRegelingEnumerationT>},
    {&DocVarT::ZCHuidigBDoorgeefRegeling, ArrangementCriteriumT::Meeneemregeling,
     gldEnum<DoorgeefRegelingEnumerationT>},
    {&DocVarT::ZCHuidigBPasseerRente, ArrangementCriteriumT::Passantenrente, gldEnum<PasseerRenteEnumerationT>},
    {&DocVarT::ZCHuidigBoetevrijAflossen, ArrangementCriteriumT::BoetevrijAflossen,
     gldEnum<BoetevrijAflossenEnumerationT>},
    {&DocVarT::ZCHuidigOrvVerplicht, ArrangementCriteriumT::ORVVerplicht, gldEnum<OrvVerplichtEnumerationT>},
    {&DocVarT::ZCHuidigBAflossingsVrij, ArrangementCriteriumT::Aflossingsvrij, gldEnum<AflossingsVrijEnumerationT>},
    {&DocVarT::ZCHuidigBEuriborRente, ArrangementCriteriumT::Euriborkoppeling, gldEnum<EuriborRenteEnumerationT>},
    {&DocVarT::ZCHuidigRentemiddeling, ArrangementCriteriumT::Rentemiddeling, gldEnum<RenteMiddelingEnumerationT>},
}};

void gldSchrijfGevraagdeCriteria(DocVarT &v, const ZachteCriteriaDataT &z)
{
    v.ZCBoetevrijAflossen = z.BoetevrijAflossen.getDisplayName();
    v.ZCBVerlengingOfferte = z.VerlengingOfferte.getDisplayName();
    v.ZCBPasseerRente = z.PasseerRente.getDisplayName();
    v.ZCBEuriborRente = z.EuriborRente.getDisplayName();
    v.ZCBRenteOpslag = z.RenteOpslag.getDisplayName();
    v.ZCBVerhuisRegeling = z.VerhuisRegeling.getDisplayName();
    v.ZCBDoorgeefRegeling = z.DoorgeefRegeling.getDisplayName();
    v.ZCBAflossingsVrij = z.AflossingsVrij.getDisplayName();
    v.ZCOrvVerplicht = z.OrvVerplicht.getDisplayName();
    v.ZCRentemiddeling = z.RenteMiddeling.getDisplayName();
}

void gldSchrijfAangebodenCriteria(DocVarT &v, const HypotheekBerekeningItemDataT &anItem,
                                 const ArrangementBlackboxT &anArrangement, const GeldverstrekkerBronT &aBron)
{
    for (const GldCriteriumRijT &r : kGldAangebodenCriteria)
        v.*r.Variabele = r.Enumeratie().displayNameForValue(anArrangement.criterium(r.Criterium));
    const SelectiecriteriaTellingT telling =
        aBron.Selectiecriteria ? aBron.Selectiecriteria(anItem.ArrangementId.getValue(), anItem)
                               : SelectiecriteriaTellingT{};
    v.ZCHuidigtoetsing =
        QString::number(SelectiecriteriaScore(telling.Vergeleken, telling.Overeen)) + QStringLiteral(" %");
}

// ---- The maximum mortgage under GHF

void gldSchrijfGHF(ReportGeneratorT &aGenerator, const HypotheekBerekeningItemDataT &anItem,
                  const ArrangementBlackboxT &anArrangement, const GeldverstrekkerBronT &aBron)
{
    DocVarT &v = aGenerator.DocVar();
    const std::optional<MaximaalGHFT> maximaal =
        aBron.MaximaalGHF ? aBron.MaximaalGHF(aGenerator, anArrangement.LeningMaatschappijID,
                                              anItem.ArrangementId.getValue())
                          : std::nullopt;
    const double hypotheek = anItem.getHypotheekbedrag();
    const double maximaalCHF = anItem.MaximaalLeningCHF.getValue();
    v.b_Financieringkosten = hypotheek;
    // The maximum is that of the whole mortgage: the room is what it leaves
    // beside the current debt and the new money. A mortgage above the
    // maximum leaves nothing, never a negative amount.
    v.b_ExtraFinancieringsRuimte = std::max(0.0, Financieringsruimte(maximaalCHF, anItem, &aGenerator.Situatie()));
    v.b_MaximaalLeningCHF = maximaalCHF;
    if (!maximaal)
        return;
    v.ToetsRente = maximaal->ToetsRente;
    const GHFVergelijkingT ghf = GHFVergelijking(GevraagdeHypotheek(anItem, aGenerator.Situatie()),
                                                 maximaal->MaximaleHypotheek, maximaal->ExtraInkomen);
    v.CHFPercentageLeensom = ghf.PercentageLeensom;
    if (ghf.PercentageLeensom)
        v.CHFPercentageLeensomText = ghf.PercentageLeensomTekst;
    v.CHFInkomenStijging = ghf.InkomenStijging;
    if (ghf.InkomenStijging)
        v.CHFInkomenStijgingText = ghf.InkomenStijgingTekst;
}

// ---- Interest discounts of loan part 1, by lender

struct GldKortingBronT
{
    int Maatschappij;
    const HypotheekBerekeningItemDataT &Item;
    const LeningdeelDataT &Deel1;
    const GeldverstrekkerBronT &Bron;
};

QString gldSNSKorting(const GldKortingBronT &k)
{
    const bool snel = k.Item.Ingangsdatum.getValue() < AddMonths(2, Today());
    const bool spaarrekening = k.Item.SNSSpaarrekening.getValue();
    QString tekst;
    if (snel || spaarrekening)
        tekst += gldTekst("GvKortingSNSKop");
    if (spaarrekening)
        tekst += gldTekst("GvKortingSNSBetaalrekening");
    if (snel)
        tekst += gldTekst("GvKortingSNSPasseren");
    return tekst;
}

// The lenders with a discount text, in the order they are tested; a later
// row that applies replaces the text of an earlier one.
struct GldKortingRijT
{
    bool (*Geldt)(const GldKortingBronT &);
    QString (*Tekst)(const GldKortingBronT &);
    bool OokSNSBudget;
};

const std::array<GldKortingRijT, 4> kGldKortingen{{
    {[](const GldKortingBronT &k) {
         return k.Bron.InINGGroep && k.Bron.InINGGroep(k.Maatschappij) && k.Bron.Waarde &&
                k.Bron.Waarde(kGldWaardeINGActierente, 0) == 1;
     },
     [](const GldKortingBronT &) { return gldTekst("GvKortingINGActierente"); }, false},
    {[](const GldKortingBronT &k) { return k.Maatschappij == kGldMijCardif && k.Item.UCBmetCardifHOP.getValue(); },
     [](const GldKortingBronT &) { return gldTekst("GvKortingCardifHOP"); }, false},
    {[](const GldKortingBronT &k) { return k.Maatschappij == ConstantenT::MijSNSBank; }, gldSNSKorting, true},
    {[](const GldKortingBronT &k) { return k.Maatschappij == kGldMijAvero; },
     [](const GldKortingBronT &k) {
         return gldTekst(k.Deel1.AveroKrediet.getValue() ? "GvKortingAveroKrediet" : "GvKortingAveroGeenKrediet");
     },
     false},
}};

void gldSchrijfKortingen(DocVarT &v, const GldKortingBronT &k)
{
    for (const GldKortingRijT &r : kGldKortingen) {
        if (!r.Geldt(k))
            continue;
        v.RenteKortingen1 = r.Tekst(k);
        if (r.OokSNSBudget)
            v.SNSBudgetTekst = v.RenteKortingen1;
    }
    if (k.Maatschappij != kGldMijAvero)
        v.AveroKredietAanwezig = 0;
}

// ---- Offer validity

ValidatieRegelT gldRegel(const GeldverstrekkerBronT &aBron, int aMaatschappij, int aRegel)
{
    // A lender without rules says nothing of its offer.
    if (!aBron.ValidatieRegel)
        return {0, true};
    return aBron.ValidatieRegel(aMaatschappij, aRegel).value_or(ValidatieRegelT{0, true});
}

void gldSchrijfGeldigheid(DocVarT &v, const HypotheekBerekeningItemDataT &anItem,
                         const ArrangementBlackboxT &anArrangement, const GeldverstrekkerBronT &aBron)
{
    const int mij = anArrangement.MaatschappijGUID;
    int maanden = gldRegel(aBron, mij, kGldRegelGeldigheidMaanden).Waarde;
    if (mij == kGldMijTransparant && anItem.TransparantHypOfferteLengte.getValue())
        maanden = kGldTransparantMaanden;
    const ValidatieRegelT verlenging =
        gldRegel(aBron, mij,
                anItem.SoortScenario.getValue() == ssAankoopNieuwbouw ? kGldRegelVerlengingNieuwbouw
                                                                      : kGldRegelVerlengingOverig);
    v.GeldigheidsduurOfferte =
        OfferteGeldigheidTekst(gldRegel(aBron, mij, kGldRegelAcceptatieDagen).Waarde, maanden, verlenging, Today());
}

// ---- The existing mortgage moving along

QString gldMeeverhuizenTekst(const HSKoopFieldT &aKoop)
{
    QString tekst = gldTekst("GvMeeverhuizenKop");
    for (int n = 1; n <= kGldAantalHuidigeDelen; ++n) {
        const KoopLeningdeelVeldenT &deel = aKoop.deel(n);
        const double bedrag = deel.getBedrag();
        if (!(bedrag > 0.0))
            continue;
        tekst += gldTekst("GvMeeverhuizenDeel", {{"nummer", QString::number(n)}}) + FormatBedragKaal(bedrag, true);
        if (deel.Meeverhuizen->getValue()) {
            tekst += gldTekst(n == 1 ? "GvMeeverhuizenDeel1Mee" : "GvMeeverhuizenDeelMee") +
                     RenteTekst(deel.renteNaMeeverhuizen()) + QStringLiteral("\r");
        } else {
            tekst += gldTekst(n == 1 ? "GvMeeverhuizenDeel1NietMee" : "GvMeeverhuizenDeelNietMee") +
                     QStringLiteral("\r");
        }
    }
    const double totaal = aKoop.getMeeverhuisBedragBox1() + aKoop.getMeeverhuisBedragBox3();
    return tekst + gldTekst("GvMeeverhuizenTotaal", {{"bedrag", FormatBedragKaal(totaal, true)}});
}

void gldSchrijfMeeverhuizen(DocVarT &v, const HypotheekBerekeningItemDataT &anItem, HuidigeSituatieFieldT &aSituatie)
{
    v.HeeftHypotheekmeeverhuizenTekst = false;
    const int soort = anItem.SoortScenario.getValue();
    if (!anItem.getScenariosVervolg().HypotheekMeeverhuizen.getValue() ||
        (soort != ssAankoopNieuwbouw && soort != ssAankoopBestaandeBouw)) {
        v.HypotheekmeeverhuizenTekst.clear();
        return;
    }
    v.HeeftHypotheekmeeverhuizenTekst = true;
    v.HypotheekmeeverhuizenTekst = gldMeeverhuizenTekst(aSituatie.getHuidigeWoonsituatie().Koop);
}

// Runs a step after what the block already does, so that the blocks that
// several subjects fill keep every subject's step.
void gldVoegToe(ReportGeneratorDienstenT &d, AdviesBlokT aBlok, ReportGeneratorDienstenT::StapT aStap)
{
    ReportGeneratorDienstenT::StapT eerder = std::move(d.Blok(aBlok));
    d.Blok(aBlok) = [eerder = std::move(eerder), stap = std::move(aStap)](ReportGeneratorT &g) {
        if (eerder)
            eerder(g);
        stap(g);
    };
}

} // namespace

QString GeldverstrekkerVastGetal(double aWaarde, int aPrecisie, int aDecimalen)
{
    const double afgerond = QString::number(aWaarde, 'g', aPrecisie).toDouble();
    return FixedText(afgerond, aDecimalen);
}

GHFVergelijkingT GHFVergelijking(double aGevraagd, double aMaximum, double anExtraInkomen)
{
    GHFVergelijkingT g;
    if (aMaximum > 0.0) {
        const double overschrijding = aGevraagd / aMaximum * 100.0 - 100.0;
        // Every excess is shown, also the largest.
        g.PercentageLeensom = overschrijding > 0.0;
        if (g.PercentageLeensom)
            g.PercentageLeensomTekst =
                gldTekst("GvGHFPercentage", {{"percentage", GeldverstrekkerVastGetal(overschrijding, 4, 1)}});
    }
    g.InkomenStijging = anExtraInkomen > 0.0;
    if (g.InkomenStijging)
        g.InkomenStijgingTekst = gldTekst("GvGHFInkomen", {{"bedrag", FormatBedragKaal(anExtraInkomen, true)}});
    return g;
}

QString OfferteGeldigheidTekst(int anAcceptatieDagen, int aGeldigheidMaanden, const ValidatieRegelT &aVerlenging,
                               TDateTime aVandaag)
{
    if (aGeldigheidMaanden < 1)
        return {};
    QString tekst;
    if (anAcceptatieDagen >= 1)
        tekst += gldTekst("GvAcceptatie", {{"dagen", QString::number(anAcceptatieDagen)},
                                          {"datum", DateToText(aVandaag + anAcceptatieDagen)}});
    tekst += gldTekst("GvGeldigheid", {{"maanden", QString::number(aGeldigheidMaanden)},
                                      {"datum", DateToText(AddMonths(aGeldigheidMaanden, aVandaag))}});
    if (aVerlenging.Waarde < 1)
        tekst += gldTekst(aVerlenging.Onbekend ? "GvVerlengingOnbekend" : "GvGeenVerlenging");
    else
        tekst += gldTekst("GvVerlenging", {{"maanden", QString::number(aVerlenging.Waarde)},
                                          {"datum", DateToText(AddMonths(aVerlenging.Waarde, aVandaag))}});
    return tekst + gldTekst("GvOfferteSlot");
}

void FillGeldverstrekkerVoorwaarden(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron)
{
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item || aGenerator.IsHuidigeSituatie)
        return;
    DocVarT &v = aGenerator.DocVar();
    gldSchrijfGevraagdeCriteria(v, item->ZachteCriteria.getZachteCriteria());
    const QString id = item->ArrangementId.getValue();
    const ArrangementBlackboxP arrangement = !id.isEmpty() && aBron.Arrangement ? aBron.Arrangement(id) : nullptr;
    if (!arrangement)
        return;
    gldSchrijfAangebodenCriteria(v, *item, *arrangement, aBron);
    gldSchrijfGHF(aGenerator, *item, *arrangement, aBron);
}

void FillLeningdelenEnOfferte(ReportGeneratorT &aGenerator, const GeldverstrekkerBronT &aBron)
{
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item)
        return;
    DocVarT &v = aGenerator.DocVar();
    for (bool DocVarT::*aanwezig : {&DocVarT::Lening1aanwezig, &DocVarT::Lening2aanwezig, &DocVarT::Lening3aanwezig,
                                    &DocVarT::Lening4aanwezig, &DocVarT::Lening5aanwezig})
        v.*aanwezig = false;
    v.HeeftAlleenVariabeleRente = true;
    v.SNSplafondrenteTekst.clear();

    const LeningdeelArrayFieldT &delen = item->HypotheekConstructie.getHypConstructie().LeningDelen;
    const int aantal = std::min(delen.getCount(), kGldAantalLeningdelen);
    if (aantal > 0 && !delen.getItems(0).isLeeg()) {
        FillLeningdeelVariables(aGenerator, aBron, 1, delen.getItems(0));
        gldSchrijfKortingen(v, {v.GeldverstrekkerNummer, *item, delen.getItems(0), aBron});
    }

    if (!aGenerator.IsHuidigeSituatie) {
        const QString id = item->ArrangementId.getValue();
        if (const ArrangementBlackboxP arrangement = aBron.Arrangement ? aBron.Arrangement(id) : nullptr)
            gldSchrijfGeldigheid(v, *item, *arrangement, aBron);
        v.HeeftTaxatieService = item->Taxatieaanvraag.getTaxatie().TaxatieVia.getValue() != 0;
        for (int i = 1; i < aantal; ++i)
            FillLeningdeelVariables(aGenerator, aBron, i + 1, delen.getItems(i));
    }
    gldSchrijfMeeverhuizen(v, *item, aGenerator.Situatie());
}

void FillStarterslening(ReportGeneratorT &aGenerator)
{
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item)
        return;
    const HypotheekBerekeningVervolgItemDataT &vervolg = item->getScenariosVervolg();
    if (!vervolg.Starterslening.getValue())
        return;
    DocVarT &v = aGenerator.DocVar();
    v.starterslening = true;
    v.b_startersleningBedrag = vervolg.StartersleningBedrag.getValue();
    v.p2_startersleningRente = vervolg.StartersleningRente.getValue();
    v.startersleningLooptijd = vervolg.StartersleningLooptijd.getValue() * 12;
    v.startersleningTekst = gldTekst("GvStarterslening");
}

void FillHDNTekstregels(ReportGeneratorT &aGenerator)
{
    const HDNHeaderItemFieldT *kop = aGenerator.HDNKop();
    if (!kop)
        return;
    const HDNHeaderDataT &h = kop->getHDNHeader();
    const std::array<const DataStringFieldT *, kGldAantalHDNRegels> regels{&h.Tekstregel1, &h.Tekstregel2,
                                                                          &h.Tekstregel3, &h.Tekstregel4,
                                                                          &h.Tekstregel5};
    const std::array<std::pair<bool DocVarT::*, QString DocVarT::*>, kGldAantalHDNRegels> variabelen{{
        {&DocVarT::HeeftHDNTekstregel1, &DocVarT::HDNTekstregel1},
        {&DocVarT::HeeftHDNTekstregel2, &DocVarT::HDNTekstregel2},
        {&DocVarT::HeeftHDNTekstregel3, &DocVarT::HDNTekstregel3},
        {&DocVarT::HeeftHDNTekstregel4, &DocVarT::HDNTekstregel4},
        {&DocVarT::HeeftHDNTekstregel5, &DocVarT::HDNTekstregel5},
    }};
    DocVarT &v = aGenerator.DocVar();
    for (std::size_t i = 0; i < regels.size(); ++i) {
        const QString regel = regels[i]->getValue();
        v.*variabelen[i].first = !regel.isEmpty();
        if (!regel.isEmpty())
            v.*variabelen[i].second = regel;
    }
}

void FillArrangementVlaggen(ReportGeneratorT &aGenerator)
{
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item)
        return;
    const QString id = item->ArrangementId.getValue();
    DocVarT &v = aGenerator.DocVar();
    v.IsGOVER = id == ConstantenT::CodeArrangementGoudseVerzekerd;
    v.IsEDC = id == QLatin1String("EDCK") || id == QLatin1String("EDCE");
}

void InstalleerGeldverstrekkerBlokken(ReportGeneratorDienstenT &aDiensten, GeldverstrekkerBronT aBron)
{
    const auto bron = std::make_shared<const GeldverstrekkerBronT>(std::move(aBron));
    gldVoegToe(aDiensten, AdviesBlokT::Geldverstrekker,
              [bron](ReportGeneratorT &g) { FillGeldverstrekkerVoorwaarden(g, *bron); });
    gldVoegToe(aDiensten, AdviesBlokT::GeldverstrekkerNaam,
              [bron](ReportGeneratorT &g) { FillGeldverstrekkerNaam(g, *bron); });
    gldVoegToe(aDiensten, AdviesBlokT::Leningdelen,
              [bron](ReportGeneratorT &g) { FillLeningdelenEnOfferte(g, *bron); });
    gldVoegToe(aDiensten, AdviesBlokT::HDNRegels, FillHDNTekstregels);
    gldVoegToe(aDiensten, AdviesBlokT::Taxatie, [](ReportGeneratorT &g) {
        if (g.Item() && TaxatieAanvraagVoorDocument(g.Item()->Taxatieaanvraag.getTaxatie()))
            FillTaxatieVariables(g);
    });
    gldVoegToe(aDiensten, AdviesBlokT::GoverEdc, FillArrangementVlaggen);
}

double GevraagdeHypotheek(const HypotheekBerekeningItemDataT &anItem, HuidigeSituatieFieldT &aSituatie)
{
    return HypotheekNaAdvies(anItem, &aSituatie);
}

void ZetHypotheekNaAdvies(ReportT &aReport, const HypotheekBerekeningItemDataT &anItem,
                          HuidigeSituatieFieldT &aSituatie)
{
    const int soort = anItem.SoortScenario.getValue();
    const bool erbij = soort == ssVerhogen || soort == ssTweedeHypotheek;
    const double huidig = aSituatie.getHuidigeWoonsituatie().Koop.getSchuldOp(anItem.getIngangsdatum());
    const bool noemen = erbij && huidig > 0.0;
    aReport.SetVariable(QStringLiteral("PFAHuidigeHypotheek"),
                        noemen ? QVariant(FormatBedragKaal(huidig, true)) : QVariant(QString()));
    // A purchase that takes parts of the current mortgage along names them
    // and the total beside the new money, the sentences of that road
    // standing under "PFAMeeverhuizen".
    const double meegenomen = MeeverhuisdeHypotheek(anItem, &aSituatie);
    aReport.SetVariable(QStringLiteral("PFAMeeverhuizen"),
                        QVariant(meegenomen > 0.0 ? QStringLiteral("True") : QStringLiteral("False")));
    aReport.SetVariable(QStringLiteral("PFAMeegenomenHypotheek"),
                        meegenomen > 0.0 ? QVariant(FormatBedragKaal(meegenomen, true)) : QVariant(QString()));
    aReport.SetVariable(QStringLiteral("PFATotaleHypotheek"),
                        noemen || meegenomen > 0.0
                            ? QVariant(FormatBedragKaal(GevraagdeHypotheek(anItem, aSituatie), true))
                            : QVariant(QString()));
}
