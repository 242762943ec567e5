#pragma once

// Page 2.2 of the Vierlander investment account ("Beleggingsrekening (Kosten
// en Opbrengst)"): the owner and reinvestment settings, the profile and the
// expected end capital that Opal gave, and the account's capital and its
// income and expenses over 30 years in two charts. The kind, returns and
// costs stay bound to the account but hidden: Opal decides them.

#include "pages/products/investment/BeleggenItemPage.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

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

class TBeleggenOpalForm : public TbaseForm
{
    Q_OBJECT
public:
    explicit TBeleggenOpalForm(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    QChartView *chrtbezit() const { return fBezit; }
    QChartView *chrtinkomen() const { return fInkomen; }
    // Hidden: the page's calculation runs when the page is entered.
    QPushButton *btnKoersdoelBelRek() const { return fKoersdoel; }

private:
    PageFormControlsT fControls;
    QChartView *fBezit;
    QChartView *fInkomen;
    QPushButton *fKoersdoel;
};

class BeleggenOpalViewPlaneT : public ViewPlaneT
{
public:
    BeleggenOpalViewPlaneT();
    TBeleggenOpalForm &getForm() const { return *fForm; }

    EnumerationControlAdapterT *cmbxEigenaar;
    IntegerControlAdapterT *edtLooptijd;
    BooleanControlAdapterT *cmbxHerbeleggen;
    BooleanControlAdapterT *chckbxAgioStock;
    CaptionControlAdapterT *edtBeleggingProfiel;
    FloatControlAdapterT *edtEinddoel;
    ActionControlAdapterT *btnKoersdoelBelRek;
    // Kind, returns and costs: bound, hidden; the kind's rule still holds.
    const BeleggingRendementControlsT &Rendement() const { return fRendement; }

private:
    TBeleggenOpalForm *fForm;
    BeleggingRendementControlsT fRendement;
};

class BeleggenItemOpalPageControllerT : public PlanePageControllerT<BeleggenOpalViewPlaneT>
{
public:
    // The calculation of one account (the program's runs OnderdeelCalculatorT).
    explicit BeleggenItemOpalPageControllerT(BeleggenItemServicesT aServices = {});
    ~BeleggenItemOpalPageControllerT() override;

    void SetData(BeleggingsrekeningDataT *aRekening, AnalyseAlgemeenFieldT *anAlgemeen,
                 HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening);
    // The controls into the account.
    void StoreAccount();
    // 1 the account to the controls, 0 the controls to the account.
    void TransferData(int aRichting);

    void Activate() override;
    bool Validate() override;
    void SetTitel(const QString &aTitel) { fTitel = aTitel; }

    // Runs the account over 30 years and draws both charts; false when the
    // check or the run failed. The account's own term is not changed.
    bool BerekenBeleggingsresultaat();
    const CalculationResultsT *Resultaten() const { return fResultaten.get(); }

    static constexpr int kJaren = 30;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;
    void AfterChange() override;

private:
    BeleggenItemServicesT fServices;
    BeleggingsrekeningDataT *fRekening = nullptr;
    AnalyseAlgemeenFieldT *fAlgemeen = nullptr;
    HuidigeSituatieFieldT *fHuidig = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    QString fTitel;
    std::unique_ptr<CalculationResultsT> fResultaten;
    std::unique_ptr<VermogenGrafiekPlotterT> fBezit;
    std::unique_ptr<InkomenUitgavenGrafiekPlotterT> fInkomen;
};
