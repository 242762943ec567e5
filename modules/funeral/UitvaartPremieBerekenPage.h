#pragma once

// UV.93, the funeral premium page of Klaverblad, Dela and Onderlinge: per
// insured the payment duration, child policy and services cover, the payment
// term, and the button "Bereken" that asks the insurer's module (a premium
// service, the universal calculation service or the Onderlinge engine) for
// the premiums. The rules are UitvaartPremieBerekenRegels'; this page moves
// them to and from its rows and shows the module's failure text.

#include "modules/funeral/UitvaartPagina.h"
#include "modules/funeral/UitvaartPremieBerekenRegels.h"
#include "modules/funeral/UitvaartProces.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "pages/support/AchtergrondVerzending.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TEuroControlEx;

struct UitvaartBerekenRijWidgetsT
{
    QLineEdit *edtNaam;
    TEuroControlEx *edtVerzekerdeWaarde;
    QLineEdit *edtLeeftijd;
    QComboBox *cmbxGeslacht;
    TEuroControlEx *edtPremie;
    QCheckBox *cbKinder;
    QComboBox *cmbxPremieLooptijd;
    QCheckBox *cbDiensten;
};

class TfrmUitvaartPremieMetBerekenKnop : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaartPremieMetBerekenKnop(QWidget *aParent = nullptr);

    std::array<UitvaartBerekenRijWidgetsT, kUitvaartBerekenRijen> Rijen;
    QLabel *Label5;
    QLabel *lblKinderpolis;
    QLabel *lblPremieLooptijd;
    QLabel *lblDiensten;
    QComboBox *cmbBetalingsTermijn;
    TEuroControlEx *edtPremie;
    QLabel *lblBetalingslooptijd;
    QComboBox *cmbxPremieLooptijd;
    QPushButton *btnBereken;
    QGroupBox *gbKinderPolisInfo;
    QWidget *pnlIndexatie;
    QCheckBox *cbIndexatie;
    QWidget *pnlPVA;
    QCheckBox *cbPVA;
    QWidget *pnlVerzorgingsclausule;
    QCheckBox *cbVerzorgingsclausule;
    QGroupBox *gbXtraInfo;
    QLabel *lblXtraInfo;
    QLabel *lblDL1;
    QLabel *lblDL2;
    QLabel *lblDL3;
};

class UitvaartPremieMetBerekenKnopViewPlaneT : public ViewPlaneT
{
public:
    UitvaartPremieMetBerekenKnopViewPlaneT();
    TfrmUitvaartPremieMetBerekenKnop &Form() const { return *fForm; }

private:
    TfrmUitvaartPremieMetBerekenKnop *fForm;
};

class UitvaartPremieMetBerekenKnopPageControllerT : public UitvaartPaginaT, public UitvaartKindT
{
public:
    UitvaartPremieMetBerekenKnopPageControllerT();

    UitvaartPremieMetBerekenKnopViewPlaneT &Plane()
    {
        return static_cast<UitvaartPremieMetBerekenKnopViewPlaneT &>(GetView().Plane());
    }

    void SetData(UitvaartVerzekeringDataT &aPolis);
    void StoreData();
    void Activate() override;
    bool Validate() override;
    // The button "Bereken".
    void BerekenPremie();

    // The slot of the funeral page process.
    void laadUitvaart(const UitvaartKindDataT &aData) override;
    void bewaarUitvaart(const UitvaartKindDataT &aData) override;

    const UitvaartBerekenStandT &Stand() const { return fStand; }
    // How the calculation reaches the modules; a test puts its own in place.
    void SetAanroep(UitvaartModuleAanroepT anAanroep) { fAanroep = std::move(anAanroep); }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void verbind();
    void toon();
    void termijnGekozen();
    void keuzeGewijzigd();

    UitvaartBerekenStandT fStand;
    UitvaartModuleAanroepT fAanroep;
    AchtergrondVerzendingT fVerzending;
    static inline const QString kBerekenTitel = QStringLiteral("Premie berekenen");
    bool fVerbonden = false;
    bool fBezig = false;
};

// Fills the funeral process's slot of the premium page with a calculate
// button.
void RegistreerUitvaartPremieBereken();
