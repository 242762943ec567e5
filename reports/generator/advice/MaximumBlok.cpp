#include "reports/generator/advice/MaximumBlok.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/charts/ResultaatTabellen.h"
#include "reports/framework/Report.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/InventarisatieSecties.h"
#include "reports/generator/advice/ReportGenerator.h"

#include "core/base/Numbers.h"

#include <QStringList>

#include <exception>

namespace {

const QString kParagraaf = QStringLiteral("MaximaalBerekeningGegevens");
const QString kTabel = QStringLiteral("TabelMaximaalOverzicht");
// The name of the maximum-mortgage document, which always tests every lender.
const QString kMaximaalDocument = QStringLiteral("Maximaal berekening");

constexpr int kVetOnderstreept = 6;
// The zero forms of the box amounts carry style flag 1, which no back end draws.
constexpr int kNulVorm = 1;

QString tekst(const char *aSleutel, std::initializer_list<std::pair<const char *, QString>> someWaarden = {})
{
    return GeneratorTekst(QString::fromLatin1(aSleutel), someWaarden);
}

// How the block writes amounts: the generator's valuta, the currency sign
// as the template asks.
struct BedragOpmaakT
{
    bool euro;
    bool metTeken;
};

std::unique_ptr<AbstactLineT> bedragRegel(const BedragOpmaakT &anOpmaak, const QString &aLabel, double aBedrag,
                                          int anIndent = 0)
{
    return Word97LineT::CreateAmount(anOpmaak.euro, aLabel, aBedrag, 0, anIndent, anOpmaak.metTeken, false, false,
                                     false);
}

// ---- The obligations of one person (lines 1 to 8).

struct PersoonVerplichtingenT
{
    const char *kop;
    bool leegRegelVooraf; // the partner's heading follows a blank line
    const SpecificatieInkomenFieldT &(AnalyseInkomenFieldT::*spec)() const;
    const BijAfVerItemFieldT &(AnalyseInkomenFieldT::*bijAf)() const;
    // What the maximum's test object weighed of this person's registered
    // credits: the student loans' monthly instalment and yearly charge, and
    // the other credits' monthly charges.
    double BlackboxMaximaalT::*studieMaandlast;
    double BlackboxMaximaalT::*studieLast;
    double BlackboxMaximaalT::*kredietLasten;
    // The limits the test weighs outside NHG: revolving credits and other
    // credits (an instalment loan's original sum).
    double BlackboxMaximaalT::*doorlopend;
    double BlackboxMaximaalT::*aflopend;
    // Whose H.1's choices for the revolving credit and the instalment loan
    // are: the client's or the partner's.
    bool client;
};

// "Niet aflossen": the advice keeps the credit and the maximum weighs it.
constexpr int kKredietBlijft = 0;

const PersoonVerplichtingenT kPersonen[] = {
    {"MaxVerplichtingenClient", false, &AnalyseInkomenFieldT::getSpecInkomenClient,
     &AnalyseInkomenFieldT::getBijAfVersClient, &BlackboxMaximaalT::StudieschuldMaandlastClient,
     &BlackboxMaximaalT::StudieschuldLastClient, &BlackboxMaximaalT::LastenKredietenClient,
     &BlackboxMaximaalT::DoorlopendKredietClient, &BlackboxMaximaalT::AflopendKredietClient, true},
    {"MaxVerplichtingenPartner", true, &AnalyseInkomenFieldT::getSpecInkomenPartner,
     &AnalyseInkomenFieldT::getBijAfVersPartner, &BlackboxMaximaalT::StudieschuldMaandlastPartner,
     &BlackboxMaximaalT::StudieschuldLastPartner, &BlackboxMaximaalT::LastenKredietenPartner,
     &BlackboxMaximaalT::DoorlopendKredietPartner, &BlackboxMaximaalT::AflopendKredietPartner, false},
};

// The obligations the maximum weighed for one person: those typed with the
// income that the advice keeps (a credit H.1 pays off before the deed or in
// the mortgage is not weighed, so not listed) and, from the test object of
// the maximum (none: not tested), the registered credits as the test counted
// them, a student loan with the factor its rate gave.
void voegVerplichtingenToe(LineListT &aRegels, const BedragOpmaakT &anOpmaak, const AnalyseInkomenFieldT &anInkomen,
                           const HypotheekBerekeningItemDataT *anAdvies, const PersoonVerplichtingenT &aPersoon,
                           const BlackboxMaximaalT *aToets)
{
    const SpecificatieInkomenFieldT &spec = (anInkomen.*aPersoon.spec)();
    const BijAfVerItemDataT &bijAf = (anInkomen.*aPersoon.bijAf)().getBijAfVerItem();
    const auto blijft = [anAdvies](bool aClient, bool aLening) {
        if (!anAdvies)
            return true;
        const VerplichtingAflossenFieldT &keuze =
            aClient ? (aLening ? anAdvies->AflVerplClient2 : anAdvies->AflVerplClient1)
                    : (aLening ? anAdvies->AflVerplPartner2 : anAdvies->AflVerplPartner1);
        return keuze.getValue() == kKredietBlijft;
    };
    const bool krediet = spec.VerplichtingDK.getValue() && blijft(aPersoon.client, false);
    const bool lening = spec.VerplichtingPL.getValue() && blijft(aPersoon.client, true);
    const bool alimentatie = spec.AftrekpostAlimentatie.getValue();
    const double studieMaandlast = aToets ? aToets->*aPersoon.studieMaandlast : 0.0;
    const double studieLast = aToets ? aToets->*aPersoon.studieLast : 0.0;
    // Each credit typed with the income as the test weighed it: under NHG its
    // monthly charge, else a share of its limit (without a test object, the
    // charge it carries).
    const auto gewogen = [aToets](const VerplichtingFieldT &aKrediet) {
        const double last = maandlastKrediet(aKrediet);
        return aToets ? aToets->gewogenKredietMaandlast(last, aKrediet.Limiet.getValue()) : last;
    };
    const double kredietLast = krediet ? gewogen(bijAf.ConsumptiefKrediet1) : 0.0;
    const double leningLast = lening ? gewogen(bijAf.ConsumptiefKrediet2) : 0.0;
    // The test's credit charges hold those of the two credits above: what is
    // left is the registered credits'.
    const double kredietLasten =
        aToets ? aToets->gewogenKredietMaandlast(aToets->*aPersoon.kredietLasten,
                                                 aToets->*aPersoon.doorlopend + aToets->*aPersoon.aflopend) -
                     kredietLast - leningLast
               : 0.0;
    const bool studie = studieMaandlast > 0 && studieLast > 0;
    if (!krediet && !lening && !alimentatie && !studie && kredietLasten < 0.5)
        return;
    if (aPersoon.leegRegelVooraf)
        aRegels.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
    aRegels.push_back(Word97LineT::CreateLabel(tekst(aPersoon.kop), 0, 0));
    // The monthly charge the test weighed, never the limit: a kept revolving
    // credit of 5.000 weighs as its 100 a month.
    if (krediet)
        aRegels.push_back(bedragRegel(anOpmaak, tekst("MaxMaandlastDoorlopendKrediet"), kredietLast));
    if (lening)
        aRegels.push_back(bedragRegel(anOpmaak, tekst("MaxMaandbedragPersoonlijkeLening"), leningLast));
    if (alimentatie)
        aRegels.push_back(
            bedragRegel(anOpmaak, tekst("MaxAlimentatie"), bijAf.AlimentatieVerplichtingen.Bedrag.getValue()));
    // The monthly charge to the cent, so that the line's product is the sum
    // it shows.
    if (studie)
        aRegels.push_back(bedragRegel(
            anOpmaak,
            tekst("MaxStudieschuld",
                  {{"maandlast", FormatBedragCenten(anOpmaak.euro, true, true, false, studieMaandlast)},
                   {"factor", FixedText(aToets->StudieschuldFactorGebruikt, 2)}}),
            studieLast));
    if (kredietLasten >= 0.5)
        aRegels.push_back(bedragRegel(anOpmaak, tekst("MaxKredietlasten"), kredietLasten));
}

// ---- The mortgage amounts by box (lines 14 to 19).

struct BoxBedragenT
{
    double bestaandBox1;
    double bestaandBox3;
    double nieuwBox1; // the mortgage amount minus its box-3 part
    double nieuwBox3;
};

struct BoxRegelT
{
    const char *label;
    int tabsVoorNul; // the tabs between label and "€ 0,-" in the zero form
    int indent;
    double BoxBedragenT::*bedrag;
};

// A second mortgage or an increase shows what exists and what is added;
// every other kind what is needed.
const BoxRegelT kBoxRegelsErbij[] = {
    {"MaxBestaandBox1", 2, 0, &BoxBedragenT::bestaandBox1},
    {"MaxBestaandBox3", 1, 0, &BoxBedragenT::bestaandBox3},
    {"MaxExtraBox1", 1, 0, &BoxBedragenT::nieuwBox1},
    {"MaxExtraBox3", 1, 1, &BoxBedragenT::nieuwBox3},
};
const BoxRegelT kBoxRegelsNieuw[] = {
    {"MaxBenodigdBox1", 1, 0, &BoxBedragenT::nieuwBox1},
    {"MaxBenodigdBox3", 1, 0, &BoxBedragenT::nieuwBox3},
};

template <std::size_t N>
void voegBoxRegelsToe(LineListT &aRegels, const BedragOpmaakT &anOpmaak, const BoxBedragenT &aBedragen,
                      const BoxRegelT (&someRegels)[N])
{
    for (const BoxRegelT &r : someRegels) {
        const QString label = tekst(r.label);
        const double bedrag = aBedragen.*r.bedrag;
        if (bedrag > 0)
            aRegels.push_back(bedragRegel(anOpmaak, label, bedrag, r.indent));
        else
            // Written with the euro sign whatever the valuta.
            aRegels.push_back(Word97LineT::CreateLabel(
                label + QString(r.tabsVoorNul, QLatin1Char('\t')) + tekst("MaxNulBedrag"), kNulVorm, 0));
    }
}

int arrangementMaatschappij(ReportGeneratorT &aGenerator, const MaximumBronT &aBron)
{
    const QString id = aGenerator.Item() ? aGenerator.Item()->ArrangementId.getValue() : QString();
    if (id.isEmpty() || !aBron.ArrangementMaatschappij)
        return -1;
    return aBron.ArrangementMaatschappij(id);
}

// The rates of the advice's loan parts in use, in their order.
std::vector<double> deelRentes(const HypotheekBerekeningItemDataT *anItem)
{
    std::vector<double> uit;
    if (!anItem)
        return uit;
    const LeningdeelArrayFieldT &delen = anItem->HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        if (!delen.getItems(i).isLeeg())
            uit.push_back(delen.getItems(i).Rente.getValue());
    return uit;
}

void plaatsTabel(ReportGeneratorT &aGenerator, const MaximaalCalculationResultInfoT &anInfo, int aMaatschappij)
{
    aGenerator.MaximaalTabelGeschreven = true;
    // The advice lender's row names the parts' rates also when its test was
    // stopped.
    const std::vector<double> rentes = deelRentes(aGenerator.Item());
    aGenerator.Report().InsertTableFromMaximum(
        true, kTabel, anInfo, aMaatschappij,
        [rentes](const MaximaalCalculationResultInfoT &i, int m) -> ReportT::TablePtr {
            return CreateMaximaalOverzichtTable(i, m, rentes);
        },
        true, 0);
}

void plaatsParagraaf(ReportGeneratorT &aGenerator, LineListT aRegels)
{
    // An empty list would add a second, empty paragraph at the bookmark.
    if (aRegels.empty())
        return;
    aGenerator.Report().InsertParagraph(kParagraaf, std::move(aRegels), 2, aGenerator.Valuta() != 0);
}

} // namespace

std::unique_ptr<MaximaleHypotheekCalculationT> DocumentMaximaal(const HuidigeSituatieFieldT &aSituatie,
                                                                HypotheekBerekeningItemDataT &anItem, int aMaatschappij)
{
    const bool metDelen = aMaatschappij >= 0 && !ConstructieRentevastperioden(anItem).isEmpty();
    return MaximaleHypotheekCalculationT::Create(aSituatie, anItem, !metDelen, false, metDelen);
}

QString ConstructieRentevastperioden(const HypotheekBerekeningItemDataT &anItem)
{
    QStringList perioden;
    const LeningdeelArrayFieldT &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const LeningdeelDataT &d = delen.getObjects(i);
        const QString periode = d.RentevastPeriode.getValue();
        if (!d.isLeeg() && !periode.isEmpty() && !perioden.contains(periode))
            perioden << periode;
    }
    return perioden.join(QStringLiteral(", "));
}

MaximumBronT ProgrammaMaximumBron()
{
    MaximumBronT b;
    b.ArrangementMaatschappij = [](const QString &anId) {
        try {
            const ArrangementBlackboxP arrangement = TMijDB::Instance().Controller().GetArrangement(anId);
            return arrangement ? arrangement->LeningMaatschappijID : -1;
        } catch (const std::exception &) {
            return -1;
        }
    };
    b.Bereken = [](ReportGeneratorT &g, int aMaatschappij) -> std::shared_ptr<MaximaalCalculationResultInfoT> {
        if (!g.Item())
            return nullptr;
        g.Maximaal = DocumentMaximaal(g.Situatie(), *g.Item(), aMaatschappij);
        return g.Maximaal ? g.Maximaal->BerekenAlleMaatschappijen(g.Progress, aMaatschappij) : nullptr;
    };
    return b;
}

LineListT MaximumMortgageLines(ReportGeneratorT &aGenerator, const MaximaalCalculationResultInfoT &anInfo)
{
    LineListT regels;
    const BedragOpmaakT opmaak{aGenerator.Valuta() != 0, UseCurrencySign(aGenerator)};
    const AnalyseInkomenFieldT &inkomen = aGenerator.Situatie().getInkomenGegevens();
    const BlackboxMaximaalT *toets = aGenerator.Maximaal ? &aGenerator.Maximaal->Blackbox() : nullptr;
    for (const PersoonVerplichtingenT &persoon : kPersonen)
        voegVerplichtingenToe(regels, opmaak, inkomen, aGenerator.Item(), persoon, toets);

    regels.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
    regels.push_back(Word97LineT::CreateLabel(tekst("MaxGewensteHypotheek"), kVetOnderstreept, 0));
    const HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item)
        return regels;
    regels.push_back(Word97LineT::CreateText(tekst("MaxHypotheeksituatie"), item->SoortScenario.getDisplayName(), 0, 0));
    regels.push_back(Word97LineT::CreateText(tekst("MaxNHG"), tekst(item->getNHG() ? "MaxJa" : "MaxNee"), 0, 0));
    regels.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));

    const HSKoopFieldT &koop = aGenerator.Situatie().getHuidigeWoonsituatie().Koop;
    const double box3 = item->getBedragBox3(aGenerator.Situatie(), false);
    // The current mortgage as it stands when the advice starts: the debt the
    // increase is added to.
    const TDateTime start = item->getIngangsdatum();
    const double bestaandBox1 = koop.getSchuldBox1Op(start);
    const BoxBedragenT bedragen{bestaandBox1, koop.getSchuldOp(start) - bestaandBox1,
                                item->getHypotheekbedrag() - box3, box3};
    const int soort = item->SoortScenario.getValue();
    if (soort == ssTweedeHypotheek || soort == ssVerhogen)
        voegBoxRegelsToe(regels, opmaak, bedragen, kBoxRegelsErbij);
    else
        voegBoxRegelsToe(regels, opmaak, bedragen, kBoxRegelsNieuw);

    regels.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
    regels.push_back(Word97LineT::CreateText(
        tekst("MaxLooptijd"), tekst("MaxJaren", {{"jaren", QString::number(item->MaximaalhypLooptijd.getValue())}}), 0,
        0));
    // The period the lender's row was tested with: the construction's parts
    // when the test read them, else the maximum page's.
    const QString perioden = ConstructieRentevastperioden(*item);
    const bool metDelen = aGenerator.Maximaal && !aGenerator.Maximaal->AlleMaatschappijen() && !perioden.isEmpty();
    regels.push_back(Word97LineT::CreateText(
        tekst("MaxRentevastperiode"), metDelen ? perioden : item->MaximaalRenteVastPeriode.getDisplayName(), 0, 0));
    const double extraStorting = item->MaximaalExtraStorting.getValue();
    if (extraStorting > 0)
        regels.push_back(Word97LineT::CreateText(tekst("MaxZekerheid"),
                                                 FormatBedragKaal(opmaak.euro, true, extraStorting), 0, 0));
    if (anInfo.PremieVerzekeringenPerJaar > 0)
        regels.push_back(bedragRegel(opmaak, tekst("MaxLevensverzekering"), anInfo.PremieVerzekeringenPerJaar));
    return regels;
}

LineListT InsertMaximumMortgage(ReportGeneratorT &aGenerator, const MaximaalCalculationResultInfoT *anInfo,
                                const MaximumBronT &aBron)
{
    if (!anInfo) {
        // The table shows the advice's lender only: its test is of the
        // construction the documents advise.
        if (!aGenerator.MaximaalResultaten && aBron.Bereken)
            aGenerator.MaximaalResultaten = aBron.Bereken(aGenerator, arrangementMaatschappij(aGenerator, aBron));
        anInfo = aGenerator.MaximaalResultaten.get();
        if (!anInfo)
            return {};
        if (!aGenerator.MaximaalParagraafGeschreven) {
            plaatsParagraaf(aGenerator, InsertMaximumMortgage(aGenerator, anInfo, aBron));
            aGenerator.MaximaalParagraafGeschreven = true;
        }
    }
    if (!aGenerator.MaximaalTabelGeschreven)
        plaatsTabel(aGenerator, *anInfo, arrangementMaatschappij(aGenerator, aBron));
    if (aGenerator.MaximaalParagraafGeschreven)
        return {};
    aGenerator.MaximaalParagraafGeschreven = true;
    return MaximumMortgageLines(aGenerator, *anInfo);
}

void FillMaximumBlok(ReportGeneratorT &aGenerator, const MaximumBronT &aBron)
{
    // The maximum document tests every lender; the advice's own documents
    // the lender of its arrangement.
    const int maatschappij =
        aGenerator.Report().DocumentName == kMaximaalDocument ? -1 : arrangementMaatschappij(aGenerator, aBron);
    if (aBron.Bereken)
        aGenerator.MaximaalResultaten = aBron.Bereken(aGenerator, maatschappij);
    if (!aGenerator.MaximaalResultaten)
        return;
    if (!aGenerator.MaximaalParagraafGeschreven && aGenerator.Progress) {
        aGenerator.ToonVoortgang(QStringLiteral("VoortgangMaximaal"));
        plaatsParagraaf(aGenerator, InsertMaximumMortgage(aGenerator, nullptr, aBron));
    }
    if (!aGenerator.PFAMode && !aGenerator.MaximaalTabelGeschreven)
        plaatsTabel(aGenerator, *aGenerator.MaximaalResultaten, arrangementMaatschappij(aGenerator, aBron));
}
