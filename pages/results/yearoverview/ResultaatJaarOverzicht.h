#pragma once

// The controllers of the year windows opened from the scenario result page.
//
// ResultaatJaaroverzichtControllerT shows one run year by year ("JR.1"):
// the capital, income/expenses and tax tables of nine years from the chosen
// one, and pies of the year's income, expenses, assets and debts and a bar
// chart of its capital. ResultaatJaarvergelijkControllerT puts the three
// tables of several runs side by side for one year; it also works without
// showing its window, so a report can fill its tables from the grids.
//
// Both choose a year with KiesJaar (clamped to the run's years), which
// titles the window with the client's age in that year (and the partner's)
// and refreshes the active tab. Both print the active tab ("Afdrukken").

#include "pages/results/yearoverview/JaarAfdruk.h"
#include "reports/documents/VergelijkComposer.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class CalculationResultsInfoT;
class CalculationResultsT;
class EigenVermogenGrafiekPlotterT;
class KlasseTaartGrafiekPlotterT;
class NewDossierDataT;
class QPrinter;
class QTableWidget;
class QWidget;
class StringGridControlAdapterT;
class TResultaatJaarFormBase;
class TResultaatJaarOverzichtForm;
class TResultaatJaarVergelijkenForm;

// What both windows share: the grids, the year, the caption, the column
// widths and the print.
class ResultaatJaarControllerBaseT
{
public:
    virtual ~ResultaatJaarControllerBaseT();
    ResultaatJaarControllerBaseT(const ResultaatJaarControllerBaseT &) = delete;
    ResultaatJaarControllerBaseT &operator=(const ResultaatJaarControllerBaseT &) = delete;

    // Selects year index i, clamped to the years there are; titles the
    // window and refreshes it.
    void KiesJaar(int i);
    // The application title, " - Jaaroverzicht (leeftijd cliënt: " and the
    // client's age in year i, with a partner "; leeftijd partner: " and
    // the partner's, then ")".
    QString Caption(int i) const;
    // The column widths for the grid width of the active tab.
    virtual void ZetKolomBreedtes() = 0;
    // Prints the active tab on the printer, turned to landscape for the
    // print and back afterwards; answers the pages printed.
    int Afdrukken(QPrinter &aPrinter);
    // The print dialog, then the print.
    void AfdrukkenMetDialoog();
    // The lines above the printed table: caption, client, analysis, change
    // date, the active tab and the year shown.
    JaarAfdrukKopT AfdrukKop() const;

    int JaarIndex() const { return fJaarIndex; }
    int ClientLeeftijd = 0;
    int PartnerLeeftijd = 0;
    bool HeeftPartner = false;

    StringGridControlAdapterT &getInkomstenUitgavenGrid() { return *fInkomstenUitgaven; }
    StringGridControlAdapterT &getVermogenGrid() { return *fVermogen; }
    StringGridControlAdapterT &getBelastingGrid() { return *fBelasting; }

protected:
    // aDossier (may be none) names the client and the analysis on the print.
    ResultaatJaarControllerBaseT(std::unique_ptr<TResultaatJaarFormBase> aForm, const NewDossierDataT *aDossier);

    TResultaatJaarFormBase &FormBase() const { return *fForm; }
    virtual int AantalJaren() const = 0;
    virtual void Refresh() = 0;
    // The number of value columns the print shows of a table.
    virtual int AfdrukKolommen() const = 0;
    // The chart printed in place of a table on the active tab; none.
    virtual QWidget *AfdrukGrafiek() const { return nullptr; }
    // The year edit and the slider show aJaar.
    void ToonJaar(int aJaar);
    // Sets the widths of every grid: column 0 10, column 1 the labels, the
    // value columns aWaardeBreedte each.
    void ZetBreedtes(int aLabelBreedte, int aWaardeKolommen, int aWaardeBreedte);
    // The grid on the active tab; none on a chart tab.
    QTableWidget *ActiefGrid() const;
    // The width the column widths follow: that of the active tab's grid.
    int GridBreedte() const;
    void LeegGrids();
    bool ShowModal();

    int fJaarIndex = 0;

private:
    std::unique_ptr<TResultaatJaarFormBase> fForm;
    const NewDossierDataT *fDossier;
    std::unique_ptr<StringGridControlAdapterT> fInkomstenUitgaven;
    std::unique_ptr<StringGridControlAdapterT> fVermogen;
    std::unique_ptr<StringGridControlAdapterT> fBelasting;
    bool fToontJaar = false;
};

class ResultaatJaaroverzichtControllerT : public ResultaatJaarControllerBaseT
{
public:
    static constexpr int Kolommen = 10;

    explicit ResultaatJaaroverzichtControllerT(const NewDossierDataT *aDossier);
    ~ResultaatJaaroverzichtControllerT() override;

    // aTab 0 shows the capital, 1 the income/expenses; other values leave the
    // active tab. Computes the capital chart's bounds, selects the year and
    // shows the window modally.
    void Toon(const CalculationResultsT &aRun, int aClientLeeftijd, int aJaarIndex, int aTab, bool aHeeftPartner,
              int aPartnerLeeftijd);
    // The same without showing (what Toon does before the window opens).
    void Bereid(const CalculationResultsT &aRun, int aClientLeeftijd, int aJaarIndex, int aTab, bool aHeeftPartner,
                int aPartnerLeeftijd);

    TResultaatJaarOverzichtForm &Form() const;
    double VermogenMax = 0.0;
    double VermogenMin = 0.0;

    // Over all years: the largest assets (category 0) and the smallest
    // assets less debts (1), each times 1.5; a negative minimum raises the
    // maximum by as much.
    static std::pair<double, double> VermogenGrenzen(const CalculationResultsT &aRun);

    void ZetKolomBreedtes() override;

protected:
    int AantalJaren() const override;
    void Refresh() override;
    int AfdrukKolommen() const override;
    QWidget *AfdrukGrafiek() const override;

private:
    const CalculationResultsT *fRun = nullptr;
    std::array<std::unique_ptr<KlasseTaartGrafiekPlotterT>, 4> fTaarten;
    std::unique_ptr<EigenVermogenGrafiekPlotterT> fVermogenPlotter;
};

class ResultaatJaarvergelijkControllerT : public ResultaatJaarControllerBaseT
{
public:
    explicit ResultaatJaarvergelijkControllerT(const NewDossierDataT *aDossier);
    ~ResultaatJaarvergelijkControllerT() override;

    // aTab 2 shows the capital, 3 the income/expenses, others the capital.
    // Each grid gets (runs + 2) columns; the year index is aLeeftijd less
    // the client's age. Shows the window modally.
    void Toon(VergelijkRunsT someRuns, int aClientLeeftijd, int aLeeftijd, int aTab, bool aHeeftPartner,
              int aPartnerLeeftijd);
    // The same without showing: the grids are filled for the report.
    void Bereid(VergelijkRunsT someRuns, int aClientLeeftijd, int aLeeftijd, int aTab, bool aHeeftPartner,
                int aPartnerLeeftijd);
    // Fills all three grids for the chosen year (the window fills only the
    // active one).
    void VulAlleGrids();

    TResultaatJaarVergelijkenForm &Form() const;
    void ZetKolomBreedtes() override;

protected:
    int AantalJaren() const override;
    void Refresh() override;
    int AfdrukKolommen() const override { return int(fRuns.size()); }

private:
    void vul(QWidget *aTab);

    VergelijkRunsT fRuns;
};
