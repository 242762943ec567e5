#pragma once

// The costs and returns of an investment account (page AB.1,
// "Beleggingsrekening (Kosten en Opbrengst)"): its kind, owner, term, risk
// profile, returns and costs, and the investment result ("Beleggingsresultaat")
// worked out by a run of this one account, with its capital chart and its
// income and expenditure chart.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <functional>
#include <memory>

class AnalyseAlgemeenFieldT;
class BeleggingsrekeningDataT;
class CalculationResultsT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class InkomenUitgavenGrafiekPlotterT;
class QChartView;
class QPushButton;
class VermogenGrafiekPlotterT;

// The kind, returns and costs of an account as one set of controls: the
// costs-and-returns page shows them, the Vierlander page keeps them bound
// but hidden. The kind decides which returns apply: interest-bearing kinds
// (bonds, tariff funds) have interest and no dividend, liquidity not even a
// price gain, the others no interest.
struct BeleggingRendementControlsT
{
    EnumerationControlAdapterT *soort = nullptr;
    FloatControlAdapterT *dividend = nullptr;
    FloatControlAdapterT *stockdividend = nullptr;
    BooleanControlAdapterT *stockdividendBelast = nullptr;
    FloatControlAdapterT *koerswinst = nullptr;
    FloatControlAdapterT *rente = nullptr;
    FloatControlAdapterT *aankoopkosten = nullptr;
    FloatControlAdapterT *verkoopkosten = nullptr;
    FloatControlAdapterT *jaarlijkseKosten = nullptr;
    BooleanControlAdapterT *aankoopkostenHerbeleggen = nullptr;

    // The kinds these pages offer: shares and bonds.
    static ValueSetT AangebodenSoorten();
    // 0: controls to the account, 1: account to the controls (the stock
    // dividend's tax flag is left to the page that shows it).
    void Transfer(BeleggingsrekeningDataT &aRekening, int aRichting) const;
    // The kind's rule; nothing while the kind is empty.
    void PasSoortRegelToe() const;
};

// The returns group (" Rendement ") and the costs group ("Kosten") of the
// account pages, with the controls named as the set above expects them.
PageGroupSpecT BeleggenRendementGroep();
PageGroupSpecT BeleggenKostenGroep();

// Binds the returns and costs controls of a form built from the two groups
// above, and the kind's list of the given name; the tax flag of the stock
// dividend is the page's own control.
BeleggingRendementControlsT BindBeleggingRendement(ViewPlaneT &aPlane, const PageFormControlsT &aControls,
                                                   const QString &aSoortNaam,
                                                   BooleanControlAdapterT *aStockdividendBelast);

class TBeleggenForm : public TbaseForm
{
    Q_OBJECT
public:
    explicit TBeleggenForm(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QWidget *edtBeleggingsresultaat() const { return fResultaat; }
    QWidget *lblBeleggingsresultaat() const { return fResultaatLabel; }
    QPushButton *btnBereken() const { return fBereken; }
    QChartView *chrtVermogen() const { return fVermogen; }
    QChartView *chrtInkomenUitgaven() const { return fInkomenUitgaven; }

private:
    PageFormControlsT fControls;
    QWidget *fResultaat;
    QWidget *fResultaatLabel;
    QPushButton *fBereken;
    QChartView *fVermogen;
    QChartView *fInkomenUitgaven;
};

class BeleggenViewPlaneT : public ViewPlaneT
{
public:
    BeleggenViewPlaneT();
    TBeleggenForm &getForm() const { return *fForm; }
    const BeleggingRendementControlsT &Rendement() const { return fRendement; }

    EnumerationControlAdapterT *cmbxSoort;
    EnumerationControlAdapterT *cmbxEigenaar;
    IntegerControlAdapterT *edtLooptijd;
    EnumerationControlAdapterT *cmbxBeleggingProfiel;
    BooleanControlAdapterT *chkbxDividendHerbeleggen;
    BooleanControlAdapterT *chkbxStockdividendBelast;
    BooleanControlAdapterT *chkbxNietVerpand;
    FloatControlAdapterT *edtDividend;
    FloatControlAdapterT *edtStockdividend;
    FloatControlAdapterT *edtKoerswinst;
    FloatControlAdapterT *edtRente;
    FloatControlAdapterT *edtAankoopkosten;
    FloatControlAdapterT *edtVerkoopkosten;
    FloatControlAdapterT *edtJaarlijkseKosten;
    BooleanControlAdapterT *chkbxAankoopkostenHerbeleggen;
    FloatControlAdapterT *edtBeleggingsresultaat;
    ActionControlAdapterT *btnBereken;

private:
    TBeleggenForm *fForm;
    BeleggingRendementControlsT fRendement;
};

// The run of one account for the current situation and the calculation,
// over its term; raises ECalculationError when it cannot be made. The
// program's default runs OnderdeelCalculatorT.
struct BeleggenItemServicesT
{
    std::function<std::unique_ptr<CalculationResultsT>(const HuidigeSituatieFieldT &,
                                                       const HypotheekBerekeningItemDataT &,
                                                       const BeleggingsrekeningDataT &, int aJaren)>
        bereken;
};

// The program's run of one account: OnderdeelCalculatorT over the years
// asked.
std::unique_ptr<CalculationResultsT> BerekenRekeningStandaard(const HuidigeSituatieFieldT &aHuidig,
                                                              const HypotheekBerekeningItemDataT &anAdvies,
                                                              const BeleggingsrekeningDataT &aRekening, int aJaren);

class BeleggenItemPageControllerT : public PlanePageControllerT<BeleggenViewPlaneT>
{
public:
    explicit BeleggenItemPageControllerT(BeleggenItemServicesT aServices = {});
    ~BeleggenItemPageControllerT() override;

    // Binds the page and loads it from the account; an empty term becomes 0.
    void SetData(BeleggingsrekeningDataT *aRekening, AnalyseAlgemeenFieldT *anAlgemeen,
                 HuidigeSituatieFieldT *aHuidigeSituatie, HypotheekBerekeningItemDataT *aBerekening);
    // 0: controls to the account, 1: account to the controls.
    void TransferData(int aRichting);
    // Validates, stores, runs the account and shows its result and charts;
    // false when the check or the run failed. With aStil nothing is shown.
    bool CalculateResult(bool aStil = false);
    // The result is filled.
    bool HeeftResultaat();

    void Activate() override;
    bool Validate() override;
    // The process's caption, as the page's title.
    void SetTitel(const QString &aTitel) { fTitel = aTitel; }

    // The last run; none before the first.
    const CalculationResultsT *Resultaten() const { return fResultaten.get(); }

    static const QString kNegatiefResultaat;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;
    void AfterChange() override;

private:
    void fout(const QString &aText, SimpleDataControlAdapterT *anAdapter);
    bool negatief(FloatControlAdapterT &anAdapter, const QString &aNaam);

    BeleggenItemServicesT fServices;
    BeleggingsrekeningDataT *fRekening = nullptr;
    AnalyseAlgemeenFieldT *fAlgemeen = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    QString fTitel;
    bool fStil = false;
    std::unique_ptr<CalculationResultsT> fResultaten;
    std::unique_ptr<VermogenGrafiekPlotterT> fVermogen;
    std::unique_ptr<InkomenUitgavenGrafiekPlotterT> fInkomenUitgaven;
};
