#include "reports/charts/ResultaatTabellen.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Dates.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kResultaatTabelBuiten = QStringLiteral("??");

QString resultaatEuro(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

double resultaatSom(const CalculationYearResultsT &aJaar, int aCategorie)
{
    return aJaar.getAmountForKinds(CategorieSetT{aCategorie}, true, true);
}

// The year of the run at that index, nullptr outside the run.
const CalculationYearResultsT *resultaatJaar(const CalculationResultsT &aRun, int anIndex)
{
    return anIndex >= 0 && anIndex < aRun.getYearCount() ? &aRun.getYears(anIndex) : nullptr;
}

// The first calculated year; an empty year for a run without years, so a
// failed run gives tables of zeros instead of an error in the report.
const CalculationYearResultsT &resultaatEersteJaar(const CalculationResultsT &aRun)
{
    static const CalculationYearResultsT leeg;
    const CalculationYearResultsT *eerste = resultaatJaar(aRun, 0);
    return eerste ? *eerste : leeg;
}

// What a debt item of the year owed when the year began: its balance at the
// year's end and what was repaid on it during the year. The documents name
// the current loan at that debt (the balance entered, or what the loan
// still owes when the advice starts), never at the year's end.
double schuldBijBegin(const CalculationYearResultsT &aJaar, const CalculationResultItemT &aPost)
{
    double afgelost = 0.0;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &a = aJaar.getResultItems(i);
        if (a.getCategorie() == Categorie::Aflossing && a.getTekst() == aPost.getTekst() &&
            a.getEigenaarAandeel() == aPost.getEigenaarAandeel())
            afgelost += a.getBedrag();
    }
    return aPost.getBedrag() + afgelost;
}

// What an asset item was worth when the year began: the value the run
// taxes in box 3 (the value on 1 January) of the item of that name and
// share; an asset outside box 3 (the home) at its value in the year. The
// documents name the current assets at the moment they name the debts, the
// value the household typed, not a year's interest later.
const IBelastingResultItemT *box3Waarde(const CalculationYearResultsT &aJaar, const CalculationResultItemT &aPost)
{
    for (int i = 0; i < aJaar.getIBelastingItemCount(); ++i) {
        const IBelastingResultItemT &b = aJaar.getIBelastingItems(i);
        if (b.getSoort() == BelastingSoort::BezitBox3 && b.getTekst() == aPost.getTekst() &&
            b.getEigenaarAandeel() == aPost.getEigenaarAandeel())
            return &b;
    }
    return nullptr;
}

double bezitBijBegin(const CalculationYearResultsT &aJaar, const CalculationResultItemT &aPost)
{
    const IBelastingResultItemT *box3 = box3Waarde(aJaar, aPost);
    return box3 ? box3->getBedrag() : aPost.getBedrag();
}

// The own movements (the own money an advice brings in taken off, money
// paid in added) of the asset item of that name and share in the years
// from aVan up to and including aTot: never its interest.
double eigenMutaties(const CalculationResultsT &aRun, int aVan, int aTot, const CalculationResultItemT &aPost)
{
    double som = 0.0;
    for (int y = std::max(0, aVan); y <= aTot && y < aRun.getYearCount(); ++y) {
        const CalculationYearResultsT &jaar = aRun.getYears(y);
        for (int i = 0; i < jaar.getResultItemCount(); ++i) {
            const CalculationResultItemT &p = jaar.getResultItems(i);
            if (p.getCategorie() != Categorie::BezitSpecificatie || p.getTekst() != aPost.getTekst() ||
                p.getEigenaarAandeel() != aPost.getEigenaarAandeel())
                continue;
            for (const MutationObjectT &m : p.getMutaties())
                som += m.bijschrijving ? m.bedrag : -m.bedrag;
        }
    }
    return som;
}

// The value of an asset item of the year at anIndex as the documents name
// it: a box-3 item at the balance the household typed (its value on the
// run's first 1 January, the day the run starts from what was entered),
// whatever later year the advice starts in, so that no interest before the
// advice counts on it, as no repayment before it counts on the debts; with
// aMetMutaties the own movements up to that year made on it (the own money
// brought in taken off). An item the first year does not tax at its value
// on 1 January of its own year (with that year's movements); any other
// item (the home) at its value in the year.
double bezitZoalsIngevoerd(const CalculationResultsT &aRun, int anIndex, const CalculationYearResultsT &aJaar,
                           const CalculationResultItemT &aPost, bool aMetMutaties)
{
    if (const IBelastingResultItemT *ingevoerd = box3Waarde(resultaatEersteJaar(aRun), aPost))
        return std::max(0.0, ingevoerd->getBedrag() + (aMetMutaties ? eigenMutaties(aRun, 0, anIndex, aPost) : 0.0));
    if (const IBelastingResultItemT *box3 = box3Waarde(aJaar, aPost))
        return std::max(0.0, box3->getBedrag() + (aMetMutaties ? eigenMutaties(aRun, anIndex, anIndex, aPost) : 0.0));
    return aPost.getBedrag();
}

double bezitOp(const CalculationResultsT &aRun, int anIndex, const CalculationYearResultsT &aJaar,
               BezitMomentT aMoment)
{
    double som = 0.0;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &post = aJaar.getResultItems(i);
        if (post.getCategorie() != Categorie::BezitSpecificatie || post.getBedrag() <= 0)
            continue;
        switch (aMoment) {
        case BezitMomentT::BeginVanJaar:
            som += bezitZoalsIngevoerd(aRun, anIndex, aJaar, post, false);
            break;
        case BezitMomentT::NaMutaties:
            som += bezitZoalsIngevoerd(aRun, anIndex, aJaar, post, true);
            break;
        case BezitMomentT::EindVanJaar:
            som += post.getBedrag();
            break;
        }
    }
    return som;
}

// The sum over a year's items of one class, each at its value on 1 January.
double somBijBegin(const CalculationYearResultsT &aJaar, int aCategorie,
                   double (*aBijBegin)(const CalculationYearResultsT &, const CalculationResultItemT &))
{
    double som = 0.0;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i) {
        const CalculationResultItemT &post = aJaar.getResultItems(i);
        if (post.getCategorie() == aCategorie && post.getBedrag() > 0)
            som += aBijBegin(aJaar, post);
    }
    return som;
}

} // namespace

double BezitBijBeginVanJaar(const CalculationYearResultsT &aJaar)
{
    return somBijBegin(aJaar, Categorie::BezitSpecificatie, bezitBijBegin);
}

double SchuldBijBeginVanJaar(const CalculationYearResultsT &aJaar)
{
    return somBijBegin(aJaar, Categorie::SchuldSpecificatie, schuldBijBegin);
}

// ---- ResultaatTabelBasisT ---------------------------------------------------

ResultaatTabelBasisT::ResultaatTabelBasisT(std::vector<CellAlignmentT> someUitlijningen, std::vector<int> someBreedtes)
    : fUitlijningen(std::move(someUitlijningen)), fBreedtes(std::move(someBreedtes))
{
}

int ResultaatTabelBasisT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn >= 0 && aColumn < int(fBreedtes.size()) ? fBreedtes[std::size_t(aColumn)] : 0;
}

CellAlignmentT ResultaatTabelBasisT::getCellAlignments(int aColumn, int) const
{
    return aColumn >= 0 && aColumn < int(fUitlijningen.size()) ? fUitlijningen[std::size_t(aColumn)]
                                                                : catRightJustify;
}

// ---- Year table -------------------------------------------------------------

ReportTableFromCalculationResultsT::ReportTableFromCalculationResultsT(const CalculationResultsT &aResultaten)
    : ResultaatTabelBasisT({}, {}), fResultaten(aResultaten)
{
}

int ReportTableFromCalculationResultsT::getRowCount() const
{
    return fResultaten.getYearCount() + 1;
}

QString ReportTableFromCalculationResultsT::getCellTexts(int aColumn, int aRow) const
{
    static const QStringList koppen{QStringLiteral("Jaar"),        QStringLiteral("Inkomsten"),
                                    QStringLiteral("Uitgaven"),    QStringLiteral("Saldo inkomsten / uitgaven"),
                                    QStringLiteral("Bezittingen eind jaar"), QStringLiteral("Schulden eind jaar"),
                                    QStringLiteral("Vermogen eind jaar")};
    if (buiten(aColumn, aRow))
        return kResultaatTabelBuiten;
    if (aRow == 0)
        return koppen[aColumn];
    const CalculationYearResultsT &jaar = fResultaten.getYears(aRow - 1);
    const double inkomen = resultaatSom(jaar, Categorie::Inkomen);
    const double uitgaven = resultaatSom(jaar, Categorie::Uitgaven);
    const double bezit = resultaatSom(jaar, Categorie::Bezit);
    const double schuld = resultaatSom(jaar, Categorie::Schuld);
    switch (aColumn) {
    case 0:
        return QString::number(fResultaten.startYear() + aRow - 1);
    case 1:
        return resultaatEuro(inkomen);
    case 2:
        return resultaatEuro(uitgaven);
    case 3:
        return resultaatEuro(inkomen - uitgaven);
    case 4:
        return resultaatEuro(bezit);
    case 5:
        return resultaatEuro(schuld);
    default:
        return resultaatEuro(bezit - schuld);
    }
}

// ---- Class table ------------------------------------------------------------

ReportKlasseTableFromCalculationResultsT::ReportKlasseTableFromCalculationResultsT(
    const CalculationResultsT &aResultaten, int aKlasse, int anIndex, const std::vector<OverigeSchuldT> &someOverige)
    : ResultaatTabelBasisT({catLeftJustify, catRightJustify, catRightJustify}, {60}), fResultaten(aResultaten),
      fPosten(std::make_unique<CalculationYearResultsT>()), fKlasse(aKlasse)
{
    const CalculationYearResultsT *gevraagd = resultaatJaar(fResultaten, anIndex);
    const CalculationYearResultsT &eerste = gevraagd ? *gevraagd : resultaatEersteJaar(fResultaten);
    double totaal = 0.0;
    for (int i = 0; i < eerste.getResultItemCount(); ++i) {
        const CalculationResultItemT &post = eerste.getResultItems(i);
        if (post.getCategorie() != fKlasse || post.getBedrag() <= 0)
            continue;
        const double bedrag = fKlasse == Categorie::SchuldSpecificatie   ? schuldBijBegin(eerste, post)
                              : fKlasse == Categorie::BezitSpecificatie
                                  ? bezitZoalsIngevoerd(fResultaten, gevraagd ? anIndex : 0, eerste, post, false)
                                                                        : post.getBedrag();
        fPosten->addResultItem(fKlasse, post.getTekst(), post.getEigenaarAandeel(), bedrag);
        totaal += bedrag;
    }
    for (const OverigeSchuldT &schuld : someOverige) {
        if (schuld.bedrag <= 0)
            continue;
        fPosten->addResultItem(fKlasse, schuld.naam, 100, schuld.bedrag);
        totaal += schuld.bedrag;
    }
    fPosten->addResultItem(fKlasse, QStringLiteral("Totaal"), 100, totaal);
    fAantal = fPosten->getResultItemCount();
}

ReportKlasseTableFromCalculationResultsT::~ReportKlasseTableFromCalculationResultsT() = default;

bool ReportKlasseTableFromCalculationResultsT::perMaand() const
{
    return fKlasse == Categorie::Inkomen || fKlasse == Categorie::Uitgaven;
}

int ReportKlasseTableFromCalculationResultsT::getColumnCount() const
{
    return perMaand() ? 3 : 2;
}

QString ReportKlasseTableFromCalculationResultsT::getCellTexts(int aColumn, int aRow) const
{
    if (buiten(aColumn, aRow))
        return kResultaatTabelBuiten;
    if (aRow == 0) {
        if (aColumn == 1)
            return perMaand() ? QStringLiteral("Bedrag per jaar") : QStringLiteral("Bedrag");
        if (aColumn == 2)
            return QStringLiteral("Bedrag per maand");
        switch (fKlasse) {
        case Categorie::Inkomen:
            return QStringLiteral("Inkomen specificatie");
        case Categorie::Uitgaven:
            return QStringLiteral("Uitgave specificatie");
        case Categorie::BezitSpecificatie:
            return QStringLiteral("Bezit specificatie");
        default:
            return QStringLiteral("Schuld specificatie");
        }
    }
    const CalculationResultItemT &post = fPosten->getResultItems(aRow - 1);
    if (aColumn == 0)
        return post.getTekst();
    return resultaatEuro(aColumn == 1 ? post.getBedrag() : post.getBedrag() / 12);
}

// ---- Difference table -------------------------------------------------------

ResultDiffT *findResultDiff(const ResultDiffLijstT &someRijen, const QString &aNaam)
{
    for (const auto &rij : someRijen)
        if (rij->getNaam() == aNaam)
            return rij.get();
    return nullptr;
}

QString ScenarioSoortNaam(int aSoort)
{
    static const QStringList namen{QStringLiteral("overlijden"),       QStringLiteral("AO 100%"),
                                   QStringLiteral("AO 50%, BRVC 50%"), QStringLiteral("AO 50%"),
                                   QStringLiteral("AO eigen keus"),    QStringLiteral("werkloosheid"),
                                   QStringLiteral("eerder stoppen"),   QStringLiteral("pensionering")};
    return aSoort >= 0 && aSoort < namen.size() ? namen[aSoort] : kResultaatTabelBuiten;
}

ReportDiffKlasseTableFromCalculationResultsT::ReportDiffKlasseTableFromCalculationResultsT(
    const CalculationResultsT &aZonder, const CalculationResultsT &aMet, int aSoort, int aJaarOffset)
    : ResultaatTabelBasisT({catLeftJustify, catRightJustify, catRightJustify, catRightJustify, catRightJustify},
                           {40}),
      fZonder(aZonder), fMet(aMet), fSoort(aSoort), fNaam(ScenarioSoortNaam(aSoort)), fJaarOffset(aJaarOffset),
      fVerschuiving(aSoort == 7 ? -1 : 0)
{
    auto totaal = std::make_unique<ResultDiffT>(QStringLiteral("Totaal Bruto Inkomen"));
    fTotaalBruto = totaal.get();
    const std::array<int, 3> jaren{fJaarOffset, fJaarOffset + fOffset1, fJaarOffset + fOffset2};
    for (int slot = 0; slot < 3; ++slot)
        addIncomeItems(slot, jaren[std::size_t(slot)], fRijen);
    fRijen.push_back(std::move(totaal));
    for (int slot = 0; slot < 3; ++slot)
        addTotals(slot, jaren[std::size_t(slot)], fRijen);
}

const CalculationYearResultsT *ReportDiffKlasseTableFromCalculationResultsT::jaarVanSlot(int aSlot,
                                                                                         bool aMetScenario) const
{
    const int index = fJaarOffset + std::array<int, 3>{0, fOffset1, fOffset2}.at(std::size_t(aSlot));
    return aMetScenario ? resultaatJaar(fMet, index) : resultaatJaar(fZonder, index + fVerschuiving);
}

void ReportDiffKlasseTableFromCalculationResultsT::addIncomeItems(int aSlot, int aJaarIndex,
                                                                  ResultDiffLijstT &someRijen)
{
    for (const bool metScenario : {false, true}) {
        const CalculationYearResultsT *jaar = metScenario ? resultaatJaar(fMet, aJaarIndex)
                                                          : resultaatJaar(fZonder, aJaarIndex + fVerschuiving);
        if (!jaar)
            continue; // the slot stays empty and shows "-"
        double totaal = 0.0;
        for (int i = 0; i < jaar->getResultItemCount(); ++i) {
            const CalculationResultItemT &post = jaar->getResultItems(i);
            if (post.getCategorie() != Categorie::Inkomen || post.getBedrag() <= 0)
                continue;
            ResultDiffT *rij = findResultDiff(someRijen, post.getTekst());
            if (!rij) {
                someRijen.push_back(std::make_unique<ResultDiffT>(post.getTekst()));
                rij = someRijen.back().get();
            }
            // Items of the same text in one year add up, as they do in the total.
            if (metScenario)
                rij->setWith(aSlot, rij->getWith(aSlot) + post.getBedrag());
            else
                rij->setWithout(aSlot, rij->getWithout(aSlot) + post.getBedrag());
            totaal += post.getBedrag();
        }
        if (metScenario)
            fTotaalBruto->setWith(aSlot, totaal);
        else
            fTotaalBruto->setWithout(aSlot, totaal);
    }
}

void ReportDiffKlasseTableFromCalculationResultsT::addTotals(int aSlot, int aJaarIndex, ResultDiffLijstT &someRijen)
{
    static const QStringList namen{QStringLiteral("Totaal belasting"), QStringLiteral("Totaal Netto Inkomen"),
                                   QStringLiteral("Totaal Uitgaven"),
                                   QStringLiteral("Totaal Netto Besteedbaar Inkomen")};
    for (const QString &naam : namen)
        if (!findResultDiff(someRijen, naam))
            someRijen.push_back(std::make_unique<ResultDiffT>(naam));
    ResultDiffT *belasting = findResultDiff(someRijen, namen[0]);
    ResultDiffT *netto = findResultDiff(someRijen, namen[1]);
    ResultDiffT *uitgaven = findResultDiff(someRijen, namen[2]);
    ResultDiffT *besteedbaar = findResultDiff(someRijen, namen[3]);
    const auto belastingVan = [](const CalculationYearResultsT &aJaar) {
        const auto &ib = aJaar.getInkomstenBelastingen();
        return std::max(ib.client.getNettoBelasting(), 0.0) + std::max(ib.partner.getNettoBelasting(), 0.0);
    };
    for (const bool metScenario : {false, true}) {
        const CalculationYearResultsT *jaar = metScenario ? resultaatJaar(fMet, aJaarIndex)
                                                          : resultaatJaar(fZonder, aJaarIndex + fVerschuiving);
        if (!jaar)
            continue;
        // Without the scenario the income (and its tax) may be the year
        // before, but the costs are those of the year the column is headed
        // with: the rent and charges of that year go on without retiring.
        const CalculationYearResultsT *kostenJaar = metScenario ? jaar : resultaatJaar(fZonder, aJaarIndex);
        if (!kostenJaar)
            kostenJaar = jaar;
        const double tax = belastingVan(*jaar);
        const double bruto = metScenario ? fTotaalBruto->getWith(aSlot) : fTotaalBruto->getWithout(aSlot);
        const double kosten = resultaatSom(*kostenJaar, Categorie::Uitgaven) - belastingVan(*kostenJaar);
        const std::array<std::pair<ResultDiffT *, double>, 4> waarden{
            {{belasting, tax}, {netto, bruto - tax}, {uitgaven, kosten}, {besteedbaar, bruto - tax - kosten}}};
        for (const auto &[rij, waarde] : waarden)
            metScenario ? rij->setWith(aSlot, waarde) : rij->setWithout(aSlot, waarde);
    }
}

int ReportDiffKlasseTableFromCalculationResultsT::getScenarioYear() const
{
    return fMet.startYear() + fJaarOffset;
}

QString ReportDiffKlasseTableFromCalculationResultsT::getCellTexts(int aColumn, int aRow) const
{
    if (buiten(aColumn, aRow))
        return kResultaatTabelBuiten;
    const QString jaar = QString::number(getScenarioYear());
    if (aRow == 0) {
        switch (aColumn) {
        case 0:
            return QStringLiteral("Inkomen specificatie");
        case 1:
            return QStringLiteral("Situatie in ") + jaar + QStringLiteral(" zonder ") + fNaam;
        case 2:
            return QStringLiteral("Na ") + fNaam + QLatin1Char(' ') + jaar;
        case 3:
            return QString::number(fOffset1) + QStringLiteral(" jaar na ") + fNaam;
        default:
            return QString::number(fOffset2) + QStringLiteral(" jaar na ") + fNaam;
        }
    }
    const ResultDiffT &rij = *fRijen[std::size_t(aRow - 1)];
    if (aColumn == 0)
        return rij.getNaam();
    const bool zonder = aColumn == 1;
    const int slot = zonder ? 0 : aColumn - 2;
    if (!jaarVanSlot(slot, !zonder))
        return QStringLiteral("-");
    return resultaatEuro((zonder ? rij.getWithout(slot) : rij.getWith(slot)) / 12);
}

bool ReportDiffKlasseTableFromCalculationResultsT::getCellTextsBold(int aColumn, int aRow) const
{
    if (buiten(aColumn, aRow))
        return false;
    const int n = int(fRijen.size());
    return aRow == n - 4 || aRow == n - 2 || aRow == n;
}

// ---- Own capital and net disposable income ------------------------------------

EigenVermogenTableT::EigenVermogenTableT(const CalculationResultsT &aResultaten, int anIndex, double anOverigeSchuld,
                                         BezitMomentT aBezitMoment, QString aBedragKop)
    : ResultaatTabelBasisT({catLeftJustify, catRightJustify}, {}), fBedragKop(std::move(aBedragKop))
{
    const CalculationYearResultsT *gevraagd = resultaatJaar(aResultaten, anIndex);
    const CalculationYearResultsT &jaar = gevraagd ? *gevraagd : resultaatEersteJaar(aResultaten);
    const double bezit = bezitOp(aResultaten, gevraagd ? anIndex : 0, jaar, aBezitMoment);
    const double schuld = SchuldBijBeginVanJaar(jaar) + std::max(0.0, anOverigeSchuld);
    fRijen = {{QStringLiteral("Bezit"), bezit},
              {QStringLiteral("Schuld"), schuld},
              {QStringLiteral("Eigen vermogen"), bezit - schuld}};
}

QString EigenVermogenTableT::getCellTexts(int aColumn, int aRow) const
{
    if (buiten(aColumn, aRow))
        return kResultaatTabelBuiten;
    if (aRow == 0)
        return aColumn == 0 ? QStringLiteral("Specificatie")
                            : (fBedragKop.isEmpty() ? QStringLiteral("Bedrag") : fBedragKop);
    const ResultEVT &rij = fRijen[std::size_t(aRow - 1)];
    return aColumn == 0 ? rij.naam : resultaatEuro(rij.bedrag);
}

NBITableT::NBITableT(const CalculationResultsT &aResultaten)
    : ResultaatTabelBasisT({catLeftJustify, catRightJustify, catRightJustify}, {}), fJaar(aResultaten.startYear())
{
    const CalculationYearResultsT &jaar = resultaatEersteJaar(aResultaten);
    const double inkomen = resultaatSom(jaar, Categorie::Inkomen);
    const double uitgaven = resultaatSom(jaar, Categorie::Uitgaven);
    fRijen = {{QStringLiteral("Inkomen (bruto)"), inkomen},
              {QStringLiteral("Uitgaven en belasting"), uitgaven},
              {QStringLiteral("Netto besteedbaar inkomen"), inkomen - uitgaven}};
}

QString NBITableT::getCellTexts(int aColumn, int aRow) const
{
    static const QStringList koppen{QStringLiteral("Specificatie"), QStringLiteral("Bedrag per jaar"),
                                    QStringLiteral("Bedrag per maand")};
    if (buiten(aColumn, aRow))
        return kResultaatTabelBuiten;
    if (aRow == 0 && aColumn == 0 && fJaar > 0)
        return koppen[0] + QLatin1Char(' ') + QString::number(fJaar);
    if (aRow == 0)
        return koppen[aColumn];
    const ResultEVT &rij = fRijen[std::size_t(aRow - 1)];
    if (aColumn == 0)
        return rij.naam;
    return resultaatEuro(aColumn == 1 ? rij.bedrag : rij.bedrag / 12);
}

// ---- One-cell note ----------------------------------------------------------

ReportInfoTableT::ReportInfoTableT(QString aTekst) : ResultaatTabelBasisT({catCenter}, {100}), fTekst(std::move(aTekst))
{
    basic = true;
    fontsize = 8;
}

QString ReportInfoTableT::getCellTexts(int aColumn, int aRow) const
{
    return buiten(aColumn, aRow) ? kResultaatTabelBuiten : fTekst;
}

// ---- Builders -----------------------------------------------------------------

std::unique_ptr<ReportTableT> CreateTableFromCalculationResults(const CalculationResultsT &aResultaten)
{
    return std::make_unique<ReportTableFromCalculationResultsT>(aResultaten);
}

std::unique_ptr<ReportTableT> CreateInkomenSpecificatieTable(const CalculationResultsT &aResultaten)
{
    return std::make_unique<ReportKlasseTableFromCalculationResultsT>(aResultaten, Categorie::Inkomen);
}

std::unique_ptr<ReportTableT> CreateUitgaveSpecificatieTable(const CalculationResultsT &aResultaten)
{
    return std::make_unique<ReportKlasseTableFromCalculationResultsT>(aResultaten, Categorie::Uitgaven);
}

std::unique_ptr<ReportTableT> CreateBezitSpecificatieTable(const CalculationResultsT &aResultaten)
{
    return std::make_unique<ReportKlasseTableFromCalculationResultsT>(aResultaten, Categorie::BezitSpecificatie);
}

std::unique_ptr<ReportTableT> CreateBezitSpecificatieTableInJaar(const CalculationResultsT &aResultaten, int anIndex)
{
    return std::make_unique<ReportKlasseTableFromCalculationResultsT>(aResultaten, Categorie::BezitSpecificatie,
                                                                      anIndex);
}

std::unique_ptr<ReportTableT> CreateSchuldSpecificatieTable(const CalculationResultsT &aResultaten)
{
    return std::make_unique<ReportKlasseTableFromCalculationResultsT>(aResultaten, Categorie::SchuldSpecificatie);
}

std::unique_ptr<ReportTableT> CreateSchuldSpecificatieTableInJaar(const CalculationResultsT &aResultaten, int anIndex,
                                                                  const std::vector<OverigeSchuldT> &someOverige)
{
    return std::make_unique<ReportKlasseTableFromCalculationResultsT>(aResultaten, Categorie::SchuldSpecificatie,
                                                                      anIndex, someOverige);
}

std::unique_ptr<ReportTableT> CreateEigenVermogenTable(const CalculationResultsT &aResultaten)
{
    return std::make_unique<EigenVermogenTableT>(aResultaten);
}

std::unique_ptr<ReportTableT> CreateEigenVermogenTableInJaar(const CalculationResultsT &aResultaten, int anIndex,
                                                             double anOverigeSchuld, const QString &aBedragKop)
{
    return std::make_unique<EigenVermogenTableT>(aResultaten, anIndex, anOverigeSchuld, BezitMomentT::NaMutaties,
                                                 aBedragKop);
}

QString KopBijStartAdvies(TDateTime anIngangsdatum)
{
    return QStringLiteral("Bij de start van het advies (%1)")
        .arg(DateToText(anIngangsdatum));
}

std::unique_ptr<ReportTableT> CreateHuidigEigenVermogenTable(const CalculationResultsT &aResultaten, int anIndex,
                                                             double anOverigeSchuld)
{
    return std::make_unique<EigenVermogenTableT>(aResultaten, anIndex, anOverigeSchuld, BezitMomentT::BeginVanJaar);
}

int ResultaatJaarIndex(const CalculationResultsT &aResultaten, int aJaar)
{
    for (int i = 0; i < aResultaten.getYearCount(); ++i)
        if (aResultaten.getYears(i).getJaar() >= aJaar)
            return i;
    return 0;
}

std::unique_ptr<ReportTableT> CreateNBITable(const CalculationResultsT &aResultaten)
{
    return std::make_unique<NBITableT>(aResultaten);
}

std::unique_ptr<ReportTableT> CreateDiffKlasseTable(const CalculationResultsT &aZonder, const CalculationResultsT &aMet,
                                                    int aSoort, int aJaarOffset)
{
    return std::make_unique<ReportDiffKlasseTableFromCalculationResultsT>(aZonder, aMet, aSoort, aJaarOffset);
}

std::unique_ptr<ReportTableT> CreateReportInfoTable(const QString &aTekst)
{
    return std::make_unique<ReportInfoTableT>(aTekst);
}

// ---- Maximum-mortgage overview ----------------------------------------------------

namespace {

bool maximaalGeaccepteerd(int aStatus)
{
    return aStatus == 0 || aStatus == 16 || aStatus == 19 || aStatus == 20;
}

// Whether the code of conduct allows the amount asked. A stop of the
// lender's own validation (status 15, which the maximum sets on both
// statuses) is no verdict of the code: "Nee" beside a code maximum above the
// loan would say the code refuses it, so the cell names the stop instead.
QString maximaalMogelijkVolgensGHF(const MaximaalCalculationResultT &r)
{
    if (maximaalGeaccepteerd(r.GHFStatus()))
        return QStringLiteral("Ja");
    if (r.GHFStatus() == 15)
        return r.StatusTekst.isEmpty() ? QStringLiteral("Validatiestop") : r.StatusTekst;
    return QStringLiteral("Nee");
}

// The documents' one form of a rate, as the maximum page shows rates too.
QString maximaalPercentage(double aRente) { return RenteTekst(aRente); }

// The rate of the lender's row. Tested on the construction's parts, each
// part's own rate (each rate once, in the parts' order, a line apiece):
// their weighted mean matches none of the rates the household signs for.
// The parts' rates are a fact of the construction, printed also when the
// lender's validation stopped the test (its amounts are then wiped); the
// rate of the lender's sheet only beside amounts.
QString maximaalWerkelijkeRente(const MaximaalCalculationResultT &r, const std::vector<double> &someDeelRentes)
{
    QStringList rentes;
    // A test on the lender's rate sheet has no parts' rates; a stopped one
    // may have lost them, and then the advice's parts name theirs.
    const bool vanDelen = r.LeningdeelRentes.empty() && !r.HeeftBedragen();
    for (double rente : vanDelen ? someDeelRentes : r.LeningdeelRentes) {
        const QString tekst = maximaalPercentage(rente);
        if (rente > 0 && !rentes.contains(tekst))
            rentes << tekst;
    }
    if (!rentes.isEmpty())
        return rentes.join(QLatin1Char('\r'));
    return r.HeeftBedragen() && r.AnnuiteitenRente() != 0 ? maximaalPercentage(r.AnnuiteitenRente())
                                                          : QStringLiteral("-");
}

} // namespace

std::unique_ptr<MaxFilledInReportTableT> CreateMaximaalOverzichtTable(const MaximaalCalculationResultInfoT &aResultaten,
                                                                      int aMaatschappijFilter,
                                                                      const std::vector<double> &someDeelRentes)
{
    // A row per lender the filter keeps: no blank rows for the others.
    const auto getoond = [&](const MaximaalCalculationResultT &r) {
        return aMaatschappijFilter < 0 || r.MaatschappijId == aMaatschappijFilter;
    };
    int rijen = 0;
    for (int i = 0; i < aResultaten.Count(); ++i)
        rijen += getoond(*aResultaten.GetResult(i)) ? 1 : 0;
    auto tabel = std::make_unique<MaxFilledInReportTableT>(rijen + 1, 8);
    const QStringList koppen{QStringLiteral("Product"),
                             QStringLiteral("Max bedrag*"),
                             QStringLiteral("Werkelijke rente"),
                             QStringLiteral("Min OVL dekking**"),
                             QStringLiteral("Max bedrag (inkomen)"),
                             QStringLiteral("Max bedrag (GHF)*"),
                             QStringLiteral("Mogelijk vlgs GHF"),
                             QStringLiteral("Toets-\rrente")};
    for (int k = 0; k < koppen.size(); ++k)
        tabel->setCellTexts(k, 0, koppen[k]);
    int rij = 0;
    for (int i = 0; i < aResultaten.Count(); ++i) {
        const MaximaalCalculationResultT &r = *aResultaten.GetResult(i);
        if (!getoond(r))
            continue;
        ++rij;
        // The lender's maximum, rate and required cover as M.1 shows them:
        // also when the amount asked is above the maximum ("Mogelijk vlgs
        // GHF" says whether it fits).
        const bool bedragen = r.HeeftBedragen();
        const auto bedragOfStreep = [](bool aToon, double aBedrag) {
            return aToon ? resultaatEuro(aBedrag) : QStringLiteral("-");
        };
        tabel->setCellTexts(0, rij, r.ProductNaam());
        tabel->setCellTexts(1, rij, bedragOfStreep(bedragen && r.MaxLening() != 0, r.MaxLening()));
        tabel->setCellTexts(2, rij,
                            maximaalWerkelijkeRente(r, aMaatschappijFilter >= 0 ? someDeelRentes
                                                                                : std::vector<double>{}));
        tabel->setCellTexts(3, rij, bedragen && r.VerplichteRisicodekking > 0 ? resultaatEuro(r.VerplichteRisicodekking)
                                                                               : QStringLiteral("0"));
        tabel->setCellTexts(4, rij, bedragOfStreep(r.MaxLeningInkomen() != 0, r.MaxLeningInkomen()));
        tabel->setCellTexts(5, rij, bedragOfStreep(r.MaxLeningGHF() != 0, r.MaxLeningGHF()));
        tabel->setCellTexts(6, rij, maximaalMogelijkVolgensGHF(r));
        // A lender whose test was stopped has its maxima and test rate wiped:
        // a dash, as for its rate, not a test at 0 %.
        tabel->setCellTexts(7, rij, r.ToetsRente() > 0 ? maximaalPercentage(r.ToetsRente()) : QStringLiteral("-"));
    }
    tabel->fontsize = 8;
    return tabel;
}
