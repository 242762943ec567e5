#pragma once

// Page SNS.2 ("SNS Extra Inkomen Hypotheek"): the starting points of an SNS
// extra-income mortgage, shown on the tab "Hypotheek" for a calculation
// that carries one. The adviser says whether the exception rule applies;
// when it does, principal, deposit, rate and fixed-rate period (which is
// also the term) give the expected extra income per month. When it does not,
// the page only explains that the data are asked on the loan part later
// (page SNS.3). The lender's rates for the product stand beside it.

#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class HypotheekBerekeningItemDataT;
class QLabel;
class QScrollArea;

class TfrmSNSextraInkomen : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSNSextraInkomen(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QWidget *GroupBox2;
    QLabel *lblRenteKop1;
    QLabel *lblRenteKop2;
    QScrollArea *scrRenteTarieven;
    // The rate rows are placed on this widget inside the scroll box.
    QWidget *scrRenteTarievenInhoud;

    static const QString kVraag;
    static const QString kNietInAanmerking;

private:
    PageFormControlsT fControls;
};

class SnsEihViewPlaneT : public ViewPlaneT
{
public:
    SnsEihViewPlaneT();
    TfrmSNSextraInkomen &getForm() const { return *fForm; }

    EnumerationControlAdapterT *cmbbxUitzondering;
    FloatControlAdapterT *edtHoofdsom;
    FloatControlAdapterT *edtStorting;
    FloatControlAdapterT *edtRente;
    StringControlAdapterT *cmbxRentevastperiode;
    FloatControlAdapterT *edtVerwachtInkomen;
    ContainerControlAdapterT *pnlGegevens;
    ContainerControlAdapterT *pnlNietInAanmerking;
    ContainerControlAdapterT *GroupBox2;

private:
    TfrmSNSextraInkomen *fForm;
};

// What the page asks outside itself: the lender's rates of the product
// (period name and rate, in the product's order); the program's default
// reads the product database.
struct SnsEihPageServicesT
{
    std::function<QList<QPair<QString, double>>()> tarieven;
};

class SnsEihPageControllerT : public WizardPageControllerT
{
public:
    explicit SnsEihPageControllerT(SnsEihPageServicesT aServices = {});
    ~SnsEihPageControllerT() override;

    SnsEihViewPlaneT &Plane() { return static_cast<SnsEihViewPlaneT &>(GetView().Plane()); }

    // Binds the calculation before the page is shown and loads it; the
    // partner's birth date is 0 without a partner.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, double aGeboortedatumPartner,
                 double aGeboortedatumClient);
    // Stores into the calculation's scenario specials.
    void GetData();
    // 0: controls to the calculation, 1: calculation to the controls.
    void TransferData(int aRichting);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // The term in whole years of the chosen period.
    int Looptijd() const { return fJaren; }
    // The fixed-rate periods offered, with their months.
    static const QList<QPair<QString, int>> &Perioden();
    // The rates SNSBEIH gives at 74 % of the forced-sale value (60 % of the
    // market value), from the program's product database.
    static QList<QPair<QString, double>> ProgrammaTarieven();
    // The texts of the rate rows as shown (name, rate, name, rate, ...).
    QStringList TariefTeksten() const;

    static const QString kGeefKeuze;
    static const QString kMinimaleHoofdsom;
    static const QString kKiesPeriode;
    static const QString kRenteBuitenGrenzen;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool uitzondering();
    void periodeGekozen();
    void keuzeGewijzigd();
    void berekenEnToon();
    void toonInkomen();
    void vulTarieven();

    SnsEihPageServicesT fServices;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    double fGeboortedatumPartner = 0;
    double fGeboortedatumClient = 0;
    int fJaren = 0;
    double fInkomen = -1;
};
