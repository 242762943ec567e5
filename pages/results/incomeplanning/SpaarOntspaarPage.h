#pragma once

// Page SPB.1 "Tekorten oplossen met behulp Sparen en ontsparen": the income
// shortfalls of one scenario solved by saving and withdrawing. The adviser
// sets up to three consecutive periods with a desired minimum and maximum
// net disposable income per month; the page lists the household's sources
// of capital (payouts of the scenario's insurances, savings, shares,
// investment accounts, home equity or an extra loan amount), lets him say
// per source whether and how it may be drawn down (dialog "Instellen
// Ontsparen"), and shows per period what is withdrawn and what must still be
// saved, with a chart of the yearly income against the desired band. The
// computation is repeated until the periods' deposits settle (at most 20
// passes). The chart is written as a picture for the advice documents.

#include "ui/controls/BaseForm.h"
#include "ui/controls/QuantumGridComponents.h"
#include "ui/controls/QuantumGridControlAdapter.h"
#include "ui/view/ViewFramework.h"
#include "ui/advice/HypotheekWizardController.h"
#include "pages/results/incomeplanning/PeriodeHandlers.h"
#include "pages/results/incomeplanning/SpaarOntspaarBronnen.h"
#include "pages/support/PlanePageController.h"

#include <QPointer>
#include <QString>
#include <QTableView>

#include <array>
#include <functional>
#include <memory>

class CalculationResultsT;
class ChartControlAdapterT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class QChartView;
class QCheckBox;
class QGroupBox;
class QPushButton;
class ScenarioInkomensVormingFieldT;
class ScenarioInkomensVormingPeriodeDataT;
class SparenOntsparenArrayFieldT;

class TfrmSpaarOntspaarBronnen : public TbaseForm
{
public:
    explicit TfrmSpaarOntspaarBronnen(QWidget *aParent = nullptr);

    // The controls of a period (1..3) by the base name of period 1
    // ("edtSOoms", "cbSOstartjaar", ...).
    QWidget *PeriodeControl(const QString &aNaam, int aPeriode) const;
    static QString PeriodeNaam(const QString &aNaam, int aPeriode);

    QWidget *GridForm;
    QuantumLayoutT *GridLayout;
    QuantumGridT *GridGrid;
    QuantumStyleRepositoryT *GridStijlen;
    QuantumPrinterT *GridPrinter;
    QPushButton *btnWijzigBron;
    QCheckBox *chkBox3;
    QChartView *Grafiek;
    // The groups: sources, periods, chart.
    QGroupBox *grpBronnen;
    QGroupBox *pnlPerioden;
    QGroupBox *grpGrafiek;

private:
    void bouwPerioden();
};

// The sources grid: one level "Onstpaar bronnen" with the bands "Bron
// informatie" and "Ontspaar instellingen".
class SpaarOntspaarBronGridControlAdapterT : public QuantumGridControlAdapterT
{
public:
    explicit SpaarOntspaarBronGridControlAdapterT(TfrmSpaarOntspaarBronnen &aForm);
    enum KolomT { kSoort, kOmschrijving, kSaldo1, kSaldo2, kSaldo3, kRendement, kOntsparen, kBodem, kPrioriteit };
    // The row the adviser selected; -1 for none.
    int GeselecteerdeRij() const;
    void SelecteerRij(int aRij);
};

class SpaarOntspaarViewPlaneT : public ViewPlaneT
{
public:
    SpaarOntspaarViewPlaneT();
    TfrmSpaarOntspaarBronnen &getForm() const { return *fForm; }

    SpaarOntspaarBronGridControlAdapterT *Grid;
    ChartControlAdapterT *Chart;
    ActionControlAdapterT *btnWijzigBron;
    BooleanControlAdapterT *chkBox3;
    std::array<PeriodeAdaptersT, 3> Perioden;

private:
    TfrmSpaarOntspaarBronnen *fForm;
};

// What the page needs outside itself; the program's defaults read the
// user's settings and run the dialog modally.
struct SpaarOntspaarDienstenT
{
    // The report output folder (the pictures go below it).
    std::function<QString()> uitvoerMap;
    // Opens the settings dialog of one source; true when it was confirmed.
    std::function<bool(SparenOntsparenItemDataT &aBron, bool aIsHuidigeSituatie, bool aIsUitkering,
                       bool aIsOverwaarde, bool aIsExtraLening)>
        instellen;
};

class SpaarOntspaarPageControllerT : public PlanePageControllerT<SpaarOntspaarViewPlaneT>
{
public:
    static constexpr int kMaxPassen = 20;
    static inline const QString kTitel = QStringLiteral("Tekorten oplossen met behulp Sparen en ontsparen");
    static inline const QString kOmschrijving =
        QStringLiteral("Hier kunt u aangeven hoe u mbv vermogensbronnen een gewenst netto inkomen kunt bereiken");

    explicit SpaarOntspaarPageControllerT(SpaarOntspaarDienstenT aDiensten = {});
    ~SpaarOntspaarPageControllerT() override;

    // Builds the sources anew and loads the periods; the results are the
    // scenario's run (none: no payouts, no years to choose).
    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening,
                 ScenarioInkomensVormingFieldT *anInkomensvorming, CalculationResultsT *aResultaten,
                 int aScenarioSoort, int anOptie);
    // The sources' settings and the three periods into the composite.
    void Store(ScenarioInkomensVormingFieldT &anInkomensvorming);
    // The computation repeated until the deposits of periods 1 and 2 settle.
    void Recalculate(bool aFinal);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The grid's rows anew from the working sources.
    void VulGrid();
    // The chart anew, then its picture for the documents.
    void TekenGrafiek();
    // Opens the dialog for the selected source; nothing without one.
    void WijzigBron();

    // Writes the chart as "<name>.png" and "<name>.jpg" at 560 × 285 into
    // the dossier's picture folder; empty on success or when the kind has
    // no picture, else the message. An id that is no plain file name, or a
    // folder that would lie outside the output folder, writes nothing.
    QString SchrijfGrafiekAfbeelding();
    // The picture's file name (without extension) of a scenario kind; empty
    // for kinds without one.
    static QString AfbeeldingNaam(int aScenarioSoort);

    AllePeriodenHandlerT &Perioden() { return fAlle; }
    periodeHandlerT &Periode(int aNummer) { return *fPerioden.at(static_cast<std::size_t>(aNummer - 1)); }
    SparenOntsparenArrayFieldT &WerkBronnen() { return *fWerk; }
    const SpaarOntspaarWerkBronT &WerkBron() const { return fWerkBron; }
    int LaatstePassen() const { return fPassen; }
    // The three series of the chart by year index 1 ..: current NBI, minimum
    // and maximum.
    struct GrafiekReeksenT
    {
        QList<int> jaren;
        QList<double> huidig, minimum, maximum;
    };
    GrafiekReeksenT GrafiekReeksen() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    void wijzigReactie(ControlAdapterT *anAdapter);
    void markeerVerplicht(int aPeriode, bool aAan);
    QString saldoTekst(const SparenOntsparenItemDataT &aBron, int aPeriode);

    SpaarOntspaarDienstenT fDiensten;
    AllePeriodenHandlerT fAlle;
    std::array<std::unique_ptr<periodeHandlerT>, 3> fPerioden;
    std::unique_ptr<SparenOntsparenArrayFieldT> fWerk;
    SpaarOntspaarWerkBronT fWerkBron;
    std::array<ScenarioInkomensVormingPeriodeDataT *, 3> fPeriodeData{};
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioInkomensVormingFieldT *fInkomensvorming = nullptr;
    CalculationResultsT *fResultaten = nullptr;
    int fScenarioSoort = 0;
    int fPassen = 0;
    bool fBezig = false;
    QPointer<QTableView> fDubbelklikTabel;
};

// The process the scenario results open for saving and withdrawing: one
// page, skipped unless the scenario's income forming is switched on.
class SpaarOntspaarProcessControllerT : public AdviceProcessControllerT
{
public:
    explicit SpaarOntspaarProcessControllerT(SpaarOntspaarDienstenT aDiensten = {});

    // The results are copied; the composite and the fields are kept by
    // reference. aNummer and aVlag are the caller's and unused here.
    void SetData(HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening, int aNummer,
                 int anOptie, int aScenarioSoort, const CalculationResultsT *aResultaten,
                 ScenarioInkomensVormingFieldT *anInkomensvorming, bool aVlag);
    void AfterLeave() {}

    SpaarOntspaarPageControllerT &Pagina() const { return *fPagina; }
    const CalculationResultsT *Resultaten() const { return fResultaten.get(); }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    SpaarOntspaarPageControllerT *fPagina;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    ScenarioInkomensVormingFieldT *fInkomensvorming = nullptr;
    std::unique_ptr<CalculationResultsT> fResultaten;
    int fScenarioSoort = 0;
    int fOptie = 0;
    int fNummer = 0;
    bool fVlag = false;
};
