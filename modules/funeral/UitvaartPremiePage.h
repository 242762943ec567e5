#pragma once

// UV.92, the funeral premium page of NorthWest and Caelesta: per insured
// one way of paying (monthly to 65 or to 85, single premium, child
// policy), the premiums from NorthWest's tariff and the totals, the term,
// payment method, indexation and built-in commission. The rules are
// UitvaartPremieRegels'; this page moves them to and from its rows.

#include "modules/funeral/UitvaartPagina.h"
#include "modules/funeral/UitvaartPremieRegels.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TEuroControlEx;

struct UitvaartPremieRijWidgetsT
{
    QLineEdit *edtNaam;
    TEuroControlEx *edtVerzekerdeWaarde;
    QLineEdit *edtLeeftijd;
    // To 65, to 85, single, child.
    std::array<QCheckBox *, 4> cb;
    std::array<TEuroControlEx *, 4> edt;
};

class TfrmUitvaartPremie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaartPremie(QWidget *aParent = nullptr);

    std::array<UitvaartPremieRijWidgetsT, kUitvaartPremieRijen> Rijen;
    QLabel *lblKinderpolis;
    TEuroControlEx *edtPremiePerMaand;
    TEuroControlEx *edtPremiePerKwartaal;
    TEuroControlEx *edtPremiePerJaar;
    TEuroControlEx *edtPremiePerEenmalig;
    QComboBox *cmbBetalingsTermijn;
    QComboBox *cmbBetalingswijze;
    QGroupBox *gbKinderPolisInfo;
    QCheckBox *cbIndexatie;
    QComboBox *cmbProvisiePremie;
    QComboBox *cmbProvisieEenmalig;
};

class UitvaartPremieViewPlaneT : public ViewPlaneT
{
public:
    UitvaartPremieViewPlaneT();
    TfrmUitvaartPremie &Form() const { return *fForm; }

private:
    TfrmUitvaartPremie *fForm;
};

class UitvaartPremiePageControllerT : public UitvaartPaginaT
{
public:
    UitvaartPremieViewPlaneT &Plane() { return static_cast<UitvaartPremieViewPlaneT &>(GetView().Plane()); }

    void SetData(UitvaartVerzekeringDataT &aPolis);
    void StoreData();
    void Activate() override;
    bool Validate() override;

    const UitvaartPremieStandT &Stand() const { return fStand; }
    // A row's option box clicked.
    void KiesOptie(int aRij, int anOptie);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void verbind();
    void leesKeuzes();
    void toon();
    void gewijzigd();

    UitvaartPremieStandT fStand;
    bool fVerbonden = false;
    bool fBezig = false;
};
