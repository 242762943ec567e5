#pragma once

// Report tables made from the results of a calculation run: the year table,
// the specification of one result category in the first year, the income
// with and without a scenario, own capital and net disposable income, the
// one-cell note and the maximum-mortgage overview of all lenders.
//
// Every amount is client and partner together, written "€ " + whole euros
// (FormatBedragKaal); per month is the yearly amount / 12. A column or row
// outside a table answers "??". The tables that compute their cells on
// demand keep a reference to the run, which must outlive the table (the
// report places and frees a table within one call).

#include "core/base/Types.h"
#include "reports/framework/ReportTable.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class CalculationResultsT;
class CalculationYearResultsT;
class MaximaalCalculationResultInfoT;

// What the computed tables of a run share: no colours, no pictures, the
// alignment and width of each column from a short list.
class ResultaatTabelBasisT : public ReportTableT
{
public:
    int getColumnWidthInPercentage(int aColumn) const override;
    QString getCellImageTexts(int, int) const override { return {}; }
    CellColorT getCellColors(int, int) const override { return ccNormal; }
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;

protected:
    // Columns past the lists are right-aligned and without a width.
    ResultaatTabelBasisT(std::vector<CellAlignmentT> someUitlijningen, std::vector<int> someBreedtes);
    bool buiten(int aColumn, int aRow) const
    {
        return aColumn < 0 || aRow < 0 || aColumn >= getColumnCount() || aRow >= getRowCount();
    }

private:
    std::vector<CellAlignmentT> fUitlijningen;
    std::vector<int> fBreedtes;
};

// One row per calculated year: year, income, expenses, their balance,
// assets, debts and net assets.
class ReportTableFromCalculationResultsT : public ResultaatTabelBasisT
{
public:
    // The debts of each year are those the run holds; the documents give it
    // the obligations beside the mortgage at each year's own balance
    // (MetOverigeSchulden), never one balance for every year.
    explicit ReportTableFromCalculationResultsT(const CalculationResultsT &aResultaten);
    int getRowCount() const override;
    int getColumnCount() const override { return 7; }
    QString getCellTexts(int aColumn, int aRow) const override;

private:
    const CalculationResultsT &fResultaten;
};

// The items of one category (2 income, 3 expenses, 105 assets, 106 debts)
// of the first calculated year with an amount above 0, then "Totaal".
// A debt the run does not hold (a credit or a student loan the household
// carries beside its mortgage): its name and what it owes.
struct OverigeSchuldT
{
    QString naam;
    double bedrag = 0;
};

class ReportKlasseTableFromCalculationResultsT : public ResultaatTabelBasisT
{
public:
    // The items of one class in the run's year at anIndex (the first year
    // outside the run). A debt item shows what it owed when that year began.
    // The other debts stand after the run's items, in the total too: the
    // total names every debt the chapter lists.
    ReportKlasseTableFromCalculationResultsT(const CalculationResultsT &aResultaten, int aKlasse, int anIndex = 0,
                                             const std::vector<OverigeSchuldT> &someOverige = {});
    ~ReportKlasseTableFromCalculationResultsT() override;
    int getRowCount() const override { return fAantal + 1; }
    int getColumnCount() const override;
    QString getCellTexts(int aColumn, int aRow) const override;

private:
    bool perMaand() const;

    const CalculationResultsT &fResultaten;
    std::unique_ptr<CalculationYearResultsT> fPosten;
    int fAantal = 0;
    int fKlasse;
};

// One row of the income difference table: per column slot (the scenario
// year, 2 and 5 years later) the yearly amount without and with the
// scenario; 0 until set.
class ResultDiffT
{
public:
    explicit ResultDiffT(QString aNaam) : fNaam(std::move(aNaam)) {}
    const QString &getNaam() const { return fNaam; }
    // Slots 0..2; 0 when not set.
    double getWithout(int aSlot) const { return fZonder.at(std::size_t(aSlot)); }
    double getWith(int aSlot) const { return fMet.at(std::size_t(aSlot)); }
    void setWithout(int aSlot, double aWaarde) { fZonder.at(std::size_t(aSlot)) = aWaarde; }
    void setWith(int aSlot, double aWaarde) { fMet.at(std::size_t(aSlot)) = aWaarde; }

private:
    QString fNaam;
    std::array<double, 3> fZonder{};
    std::array<double, 3> fMet{};
};

using ResultDiffLijstT = std::vector<std::unique_ptr<ResultDiffT>>;

// The row of that name; nullptr when there is none.
ResultDiffT *findResultDiff(const ResultDiffLijstT &someRijen, const QString &aNaam);

// The scenario kinds by name: 0 "overlijden" .. 7 "pensionering"; "??"
// for any other kind.
QString ScenarioSoortNaam(int aSoort);

// Income per month without and with a scenario in the scenario year and 2
// and 5 years later; the year offset is the scenario year's index in both
// runs. For "pensionering" the run without the scenario is read one year
// earlier. A year outside a run shows "-".
class ReportDiffKlasseTableFromCalculationResultsT : public ResultaatTabelBasisT
{
public:
    ReportDiffKlasseTableFromCalculationResultsT(const CalculationResultsT &aZonder, const CalculationResultsT &aMet,
                                                 int aSoort, int aJaarOffset);
    int getRowCount() const override { return int(fRijen.size()) + 1; }
    int getColumnCount() const override { return 5; }
    QString getCellTexts(int aColumn, int aRow) const override;
    bool getCellTextsBold(int aColumn, int aRow) const override;

    // The current calendar year (the runs' first) plus the year offset.
    int getScenarioYear() const;
    const ResultDiffLijstT &rijen() const { return fRijen; }

private:
    // The income items of both runs for the slot into the rows; the run
    // without the scenario is read at aJaarIndex + the shift.
    void addIncomeItems(int aSlot, int aJaarIndex, ResultDiffLijstT &someRijen);
    // The four total rows for the slot, appended on the first call.
    void addTotals(int aSlot, int aJaarIndex, ResultDiffLijstT &someRijen);
    // The year a slot reads in one run; nullptr when outside the run.
    const CalculationYearResultsT *jaarVanSlot(int aSlot, bool aMetScenario) const;

    const CalculationResultsT &fZonder;
    const CalculationResultsT &fMet;
    ResultDiffLijstT fRijen;
    ResultDiffT *fTotaalBruto = nullptr;
    int fSoort;
    QString fNaam;
    int fJaarOffset;
    int fOffset1 = 2;
    int fOffset2 = 5;
    int fVerschuiving = 0;
};

// A label and one yearly amount.
struct ResultEVT
{
    QString naam;
    double bedrag = 0.0;
};

// What the run's debts owed when that year began (their balance at its end
// and what was repaid on them in it): the debt the documents name.
double SchuldBijBeginVanJaar(const CalculationYearResultsT &aJaar);
// What the run's assets were worth when that year began: each asset taxed
// in box 3 at its value on 1 January, any other (the home) at its value in
// the year.
double BezitBijBeginVanJaar(const CalculationYearResultsT &aJaar);

// The moment a table values the assets at, beside debts as the year began:
// as the household typed them (the current situation: each box-3 item at its
// value on the run's first 1 January, whatever year the table reads);
// as typed with the own movements up to the year made (the advice's year:
// the own money brought in taken off, no interest before or in it); assets
// outside box 3 at their value in the year; or at the year's end.
enum class BezitMomentT
{
    BeginVanJaar,
    NaMutaties,
    EindVanJaar,
};

// Assets, debts and own capital of one year of the run: the first, or the
// one at anIndex; the debts as the year began.
class EigenVermogenTableT : public ResultaatTabelBasisT
{
public:
    // anOverigeSchuld: the debts the run does not hold (OverigeSchuldT),
    // owed beside its own. aBedragKop heads the amounts' column ("Bedrag"
    // when empty): the moment the figures stand at, where a document has
    // figures of another moment beside them.
    explicit EigenVermogenTableT(const CalculationResultsT &aResultaten, int anIndex = 0,
                                 double anOverigeSchuld = 0.0, BezitMomentT aBezitMoment = BezitMomentT::EindVanJaar,
                                 QString aBedragKop = {});
    int getRowCount() const override { return 4; }
    int getColumnCount() const override { return 2; }
    QString getCellTexts(int aColumn, int aRow) const override;

private:
    std::vector<ResultEVT> fRijen;
    QString fBedragKop;
};

// Gross income, expenses and tax, and net disposable income of the first
// year, per year and per month. The heading names that year ("Specificatie
// 2026"): the risk tables state the NBI of later years beside it.
class NBITableT : public ResultaatTabelBasisT
{
public:
    explicit NBITableT(const CalculationResultsT &aResultaten);
    int getRowCount() const override { return 4; }
    int getColumnCount() const override { return 3; }
    QString getCellTexts(int aColumn, int aRow) const override;

private:
    std::vector<ResultEVT> fRijen;
    int fJaar = 0;
};

// One centred cell with a note, in the plain style at 8 points.
class ReportInfoTableT : public ResultaatTabelBasisT
{
public:
    explicit ReportInfoTableT(QString aTekst);
    int getRowCount() const override { return 1; }
    int getColumnCount() const override { return 1; }
    QString getCellTexts(int aColumn, int aRow) const override;

private:
    QString fTekst;
};

// The builders; the report places and frees what they return.
// The year table (ReportTableFromCalculationResultsT).
std::unique_ptr<ReportTableT> CreateTableFromCalculationResults(const CalculationResultsT &aResultaten);
std::unique_ptr<ReportTableT> CreateInkomenSpecificatieTable(const CalculationResultsT &aResultaten);
std::unique_ptr<ReportTableT> CreateUitgaveSpecificatieTable(const CalculationResultsT &aResultaten);
// The asset items of the first year as it began (see BezitBijBeginVanJaar).
std::unique_ptr<ReportTableT> CreateBezitSpecificatieTable(const CalculationResultsT &aResultaten);
// The asset items of the year at anIndex at the values the household typed
// (BezitMomentT::BeginVanJaar): the items the own capital of that year adds.
std::unique_ptr<ReportTableT> CreateBezitSpecificatieTableInJaar(const CalculationResultsT &aResultaten, int anIndex);
std::unique_ptr<ReportTableT> CreateSchuldSpecificatieTable(const CalculationResultsT &aResultaten);
// The debt items as they stood when the year at anIndex began, and after
// them the household's other debts (those with an amount).
std::unique_ptr<ReportTableT> CreateSchuldSpecificatieTableInJaar(const CalculationResultsT &aResultaten, int anIndex,
                                                                  const std::vector<OverigeSchuldT> &someOverige = {});
std::unique_ptr<ReportTableT> CreateEigenVermogenTable(const CalculationResultsT &aResultaten);
// The own capital in the year at anIndex of the run (see ResultaatJaarIndex)
// when the advice starts: its debts as the year began, its assets once the
// own money is brought in (BezitMomentT::NaMutaties); the other debts owed
// count in its debt, as in the debt table.
std::unique_ptr<ReportTableT> CreateEigenVermogenTableInJaar(const CalculationResultsT &aResultaten, int anIndex,
                                                             double anOverigeSchuld = 0.0,
                                                             const QString &aBedragKop = {});
// The heading of amounts that stand at the advice's start:
// "Bij de start van het advies (01-04-2027)".
QString KopBijStartAdvies(TDateTime anIngangsdatum);
// The current own capital of the year at anIndex (the advice's start): the
// assets as the household typed them, the debts (the other debts with them)
// as that year began.
std::unique_ptr<ReportTableT> CreateHuidigEigenVermogenTable(const CalculationResultsT &aResultaten, int anIndex,
                                                             double anOverigeSchuld = 0.0);
// The index of the first year of the run from aJaar (a calendar year) on: an
// advice that starts after the run's first year is read from its own start,
// not from the year before the home is bought. 0 when no year is that late.
int ResultaatJaarIndex(const CalculationResultsT &aResultaten, int aJaar);
std::unique_ptr<ReportTableT> CreateNBITable(const CalculationResultsT &aResultaten);
std::unique_ptr<ReportTableT> CreateDiffKlasseTable(const CalculationResultsT &aZonder, const CalculationResultsT &aMet,
                                                    int aSoort, int aJaarOffset);
std::unique_ptr<ReportTableT> CreateReportInfoTable(const QString &aTekst);

// The maximum mortgage per lender result, 8 columns at 8 points. With a
// lender filter of 0 or more only that lender's results get a row. The
// maximum, rate and required cover stand as M.1 shows them
// (MaximaalCalculationResultT::HeeftBedragen). someDeelRentes: the rates of
// the advice's loan parts, the rate of the filtered lender's row when its
// test was stopped without its own (a validation stop wipes them): the
// parts' rates are the construction's, whatever the test concluded.
std::unique_ptr<MaxFilledInReportTableT> CreateMaximaalOverzichtTable(const MaximaalCalculationResultInfoT &aResultaten,
                                                                      int aMaatschappijFilter,
                                                                      const std::vector<double> &someDeelRentes = {});
