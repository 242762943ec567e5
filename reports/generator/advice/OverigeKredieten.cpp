#include "reports/generator/advice/OverigeKredieten.h"

#include "model/VerplichtingMaandtermijn.h"
#include "model/VerplichtingNaam.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "reports/framework/Report.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/InventarisatieSecties.h"
#include "reports/generator/advice/ReportGenerator.h"

namespace {

// The fiscal treatment of an own-home (box 1) credit.
constexpr int kKredietBox1 = 2;
// The registry's kinds a credit of the income specification is scheduled as:
// revolving ("RK") and instalment ("AK").
constexpr int kSoortDoorlopend = 0;
constexpr int kSoortAflopend = 1;

// The share of an obligation's debt that is the client's, as the run
// counts its charge: the partner's own none, a joint one half.
double kredietAandeel(const HuidigeSituatieFieldT &aSituatie, const VerplichtingBKRDataT &aKrediet)
{
    return aSituatie.clientAandeel(aKrediet.Contractant.getValue());
}

QString kredietTekst(const char *aSleutel)
{
    return GeneratorTekst(QString::fromLatin1(aSleutel));
}

void kredietRegels(LineListT &aLijst, const VerplichtingBKRDataT &aKrediet, bool isTweede,
                   const std::function<bool()> &aTeken, TDateTime aPeildatum)
{
    // A balance or a limit reads in whole euros; a monthly charge is paid to
    // the cent (DUO's € 160,95), so it keeps its cents.
    const auto bedrag = [&](const QString &aLabel, double aBedrag, bool aCenten = false) {
        const bool teken = aTeken ? aTeken() : true;
        aLijst.push_back(
            Word97LineT::CreateAmount(true, aLabel, aBedrag, 0, 0, teken, false, aCenten, false));
    };
    const auto tekst = [&](const char *aSleutel, const QString &aWaarde) {
        aLijst.push_back(Word97LineT::CreateText(kredietTekst(aSleutel), aWaarde, 0, 0));
    };
    const bool box1 = aKrediet.Box1Box3.getValue() == kKredietBox1;
    QString soort = aKrediet.Soort.getDisplayName();
    if (box1)
        soort += kredietTekst("KredietBox1");
    tekst("KredietSoort", soort);
    tekst("KredietOpNaamVan", aKrediet.Contractant.getDisplayName());
    tekst("KredietContractnummer", aKrediet.Contractnummer.getValue());
    tekst("KredietMaatschappij", aKrediet.NaamVerstrekker.getValue());
    // The second column's labels carry a colon, as the document has them.
    bedrag(kredietTekst(isTweede ? "KredietHoofdsom2" : "KredietHoofdsom"),
           aKrediet.Limiet.getValue());
    bedrag(kredietTekst(isTweede ? "KredietSaldo2" : "KredietSaldo"),
           aKrediet.UitstaandSaldo.getValue());
    // A rate nobody typed is no rate of 0 %.
    tekst("KredietRente", !aKrediet.Rente.isNull()
                              ? GeneratorTekst(QStringLiteral("KredietRenteWaarde"),
                                               {{"rente", ProgramFormatT().getal(aKrediet.Rente.getValue(), 2)}})
                              : kredietTekst("KredietRenteOnbekend"));
    tekst("KredietAflossen", aKrediet.Aflossen.getDisplayName());
    if (aKrediet.AflossenTot.getValue() > 0.0)
        bedrag(kredietTekst("KredietAflossenTot"), aKrediet.AflossenTot.getValue());
    if (box1)
        aLijst.push_back(Word97LineT::CreateDate(kredietTekst("KredietIngangsdatum"),
                                                 aKrediet.Ingangsdatum.getValue(), 0, 0));
    else
        bedrag(kredietTekst("KredietMaandbedrag"), VerplichtingMaandtermijn(aKrediet, aPeildatum), true);
}

} // namespace

HuishoudenKredietenT::HuishoudenKredietenT(const HuidigeSituatieFieldT &aSituatie,
                                           const HypotheekBerekeningItemDataT *anAdvies)
{
    const HuidigeSituatieDataT &situatie = aSituatie.getHuidigeSituatie();
    const AnalyseInkomenDataT &inkomen = situatie.InkomenGegevens.getObject();
    // The credits typed with each person's income: a revolving credit keeps
    // its drawn amount (nothing repays it), an instalment loan is repaid by
    // its charge and ends after the months typed. H.1's choice for it is the
    // advice's, not the credit's.
    const struct
    {
        bool aan;
        const VerplichtingFieldT &krediet;
        int soort;
        int contractant;
        const VerplichtingAflossenFieldT *keuze;
        const char *naam;
    } specKredieten[] = {
        {inkomen.SpecInkomenClient.VerplichtingDK.getValue(), inkomen.BijAfVersClient.getObject().ConsumptiefKrediet1,
         kSoortDoorlopend, 0, anAdvies ? &anAdvies->AflVerplClient1 : nullptr, "KredietDoorlopendClient"},
        {inkomen.SpecInkomenClient.VerplichtingPL.getValue(), inkomen.BijAfVersClient.getObject().ConsumptiefKrediet2,
         kSoortAflopend, 0, anAdvies ? &anAdvies->AflVerplClient2 : nullptr, "KredietAflopendClient"},
        {situatie.heeftPartner() && inkomen.SpecInkomenPartner.VerplichtingDK.getValue(),
         inkomen.BijAfVersPartner.getObject().ConsumptiefKrediet1, kSoortDoorlopend, 1,
         anAdvies ? &anAdvies->AflVerplPartner1 : nullptr, "KredietDoorlopendPartner"},
        {situatie.heeftPartner() && inkomen.SpecInkomenPartner.VerplichtingPL.getValue(),
         inkomen.BijAfVersPartner.getObject().ConsumptiefKrediet2, kSoortAflopend, 1,
         anAdvies ? &anAdvies->AflVerplPartner2 : nullptr, "KredietAflopendPartner"},
    };
    for (const auto &k : specKredieten) {
        if (!k.aan || k.krediet.Opgenomen.getValue() <= 0.0)
            continue;
        auto v = std::make_unique<VerplichtingBKRDataT>();
        v->Soort.setValue(k.soort);
        v->Contractant.setValue(k.contractant);
        v->Limiet.setValue(k.krediet.Limiet.getValue());
        v->UitstaandSaldo.setValue(k.krediet.Opgenomen.getValue());
        v->Maandtermijn.setValue(k.krediet.Bedrag.getValue());
        v->Rente.setValue(k.krediet.Rente.getValue());
        v->VerplichtingAfgelostOverlijden.setValue(k.krediet.VerplichtingAfgelostOverlijden.getValue());
        if (k.soort == kSoortAflopend && k.krediet.Duur.getValue() > 0)
            v->Einddatum.setValue(AddMonths(k.krediet.Duur.getValue(), Today()));
        if (k.keuze)
            v->Aflossen.setValue(k.keuze->getValue());
        fPosten.push_back({kredietTekst(k.naam), v.get()});
        fEigen.push_back(std::move(v));
    }
    const VerplichtingenBKRFieldT &lijst = inkomen.Verplichtingen;
    for (int i = 0; i < lijst.getCount(); ++i)
        fPosten.push_back({VerplichtingNaam(lijst.getItems(i)), &lijst.getItems(i)});
}

HuishoudenKredietenT::~HuishoudenKredietenT() = default;

std::vector<OverigeSchuldT> OverigeSchulden(const HuidigeSituatieFieldT &aSituatie)
{
    std::vector<OverigeSchuldT> schulden;
    const HuishoudenKredietenT kredieten(aSituatie, nullptr);
    for (const HuishoudenKredietenT::PostT &post : kredieten.posten())
        schulden.push_back({post.naam, post.krediet->UitstaandSaldo.getValue()});
    return schulden;
}

double OverigeSchuldTotaal(const HuidigeSituatieFieldT &aSituatie)
{
    double totaal = 0.0;
    for (const OverigeSchuldT &schuld : OverigeSchulden(aSituatie))
        totaal += std::max(0.0, schuld.bedrag);
    return totaal;
}

std::array<LineListT, 2> BuildOverigeKredieten(const HuidigeSituatieFieldT &aSituatie,
                                               const std::function<bool()> &aMetValutaTeken,
                                               TDateTime aPeildatum)
{
    std::array<LineListT, 2> kolommen;
    const VerplichtingenBKRFieldT &kredieten =
        aSituatie.getHuidigeSituatie().InkomenGegevens.getVerplichtingen();
    for (int i = 0; i < kredieten.getCount(); ++i) {
        LineListT &kolom = kolommen[static_cast<std::size_t>(i % 2)];
        if (i >= 2)
            kolom.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
        kredietRegels(kolom, kredieten.getItems(i), i % 2 == 1, aMetValutaTeken, aPeildatum);
    }
    return kolommen;
}

void FillOverigeKredieten(ReportGeneratorT &aGenerator)
{
    if (aGenerator.Situatie().getHuidigeSituatie().InkomenGegevens.getVerplichtingen().getCount() ==
        0)
        return;
    const TDateTime start = aGenerator.Item() ? aGenerator.Item()->getIngangsdatum() : TDateTime(0.0);
    const TDateTime peildatum = start > 0 ? start : Today();
    std::array<LineListT, 2> kolommen = BuildOverigeKredieten(
        aGenerator.Situatie(), [&aGenerator] { return UseCurrencySign(aGenerator); }, peildatum);
    const std::array<const char *, 2> bladwijzers{"DocVarOverigeKredieten1",
                                                  "DocVarOverigeKredieten2"};
    for (std::size_t k = 0; k < kolommen.size(); ++k)
        if (!kolommen[k].empty())
            aGenerator.Report().InsertParagraph(QString::fromLatin1(bladwijzers[k]),
                                                std::move(kolommen[k]), 2, true);
}

VerplichtingVerloopDatumsT OverigeSchuldDatums(TDateTime anAdviesStart)
{
    const TDateTime vandaag = Today();
    const bool advies = anAdviesStart >= 1.0;
    return {vandaag, advies ? anAdviesStart : vandaag, advies ? anAdviesStart : TDateTime(0.0)};
}

double OverigeSchuldOp(const HuidigeSituatieFieldT &aSituatie, const HypotheekBerekeningItemDataT *anAdvies,
                       TDateTime aDatum, const VerplichtingVerloopDatumsT &someDatums)
{
    double totaal = 0.0;
    const HuishoudenKredietenT kredieten(aSituatie, anAdvies);
    for (const HuishoudenKredietenT::PostT &post : kredieten.posten())
        totaal += VerplichtingSaldoOp(*post.krediet, aDatum, someDatums);
    return totaal;
}

namespace {

// The balance a year ends with, on the next 1 January: a death of that day
// is the next year's, so what it remits is still owed at this year's end
// (the charges run to the death, and so does the debt).
VerplichtingVerloopDatumsT datumsTotEinde(VerplichtingVerloopDatumsT someDatums, TDateTime anEinde)
{
    if (someDatums.overlijden >= anEinde)
        someDatums.overledene = -1;
    return someDatums;
}

} // namespace

std::unique_ptr<CalculationResultsT> MetOverigeSchulden(const CalculationResultsT &aRun,
                                                        const HuidigeSituatieFieldT &aSituatie,
                                                        const HypotheekBerekeningItemDataT *anAdvies,
                                                        const VerplichtingVerloopDatumsT &someDatums)
{
    std::unique_ptr<CalculationResultsT> kopie = aRun.Copy();
    const HuishoudenKredietenT kredieten(aSituatie, anAdvies);
    // Obligations of one name and owner are one debt: the start of a year's
    // debt adds the repayments of its name, so two items of one name would
    // each count the other's.
    struct PostT
    {
        QString naam;
        double aandeel;
        double begin;
        double einde;
    };
    for (int j = 0; j < kopie->getYearCount(); ++j) {
        CalculationYearResultsT &jaar = kopie->getYears(j);
        const TDateTime begin = FirstDayOfYearOf(jaar.getJaar());
        const TDateTime einde = FirstDayOfYearOf(jaar.getJaar() + 1);
        const VerplichtingVerloopDatumsT totEinde = datumsTotEinde(someDatums, einde);
        std::vector<PostT> posten;
        for (const HuishoudenKredietenT::PostT &k : kredieten.posten()) {
            const VerplichtingBKRDataT &krediet = *k.krediet;
            const PostT post{k.naam, kredietAandeel(aSituatie, krediet),
                             VerplichtingSaldoOp(krediet, begin, someDatums),
                             VerplichtingSaldoOp(krediet, einde, totEinde)};
            const auto zelfde = std::find_if(posten.begin(), posten.end(), [&post](const PostT &p) {
                return p.naam == post.naam && p.aandeel == post.aandeel;
            });
            if (zelfde == posten.end()) {
                posten.push_back(post);
            } else {
                zelfde->begin += post.begin;
                zelfde->einde += post.einde;
            }
        }
        for (const PostT &post : posten) {
            if (post.einde > 0.0) {
                jaar.addResultItem(Categorie::Schuld, post.naam, post.aandeel, post.einde);
                jaar.addResultItem(Categorie::SchuldSpecificatie, post.naam, post.aandeel, post.einde);
            }
            if (post.begin > post.einde)
                jaar.addResultItem(Categorie::Aflossing, post.naam, post.aandeel, post.begin - post.einde);
        }
    }
    return kopie;
}
