#pragma once

// "HA.4", the first page of restoration advice: the existing capital policy
// (read-only, left) beside the product that replaces it with the same
// monthly outlay (right): insurer, name, start date, term, tax regime,
// one-off deposit, premium, gross return and costs (plain or in detail),
// the end capital with its average net return, the guarantee, the insured
// with their death cover and a term-life product whose premium comes from
// the term-life product modules. What is entered goes into the policy's
// first restoration item (GenericProduct).
//
// The end capital is recomputed on "Bereken" and when one of its inputs
// changes (term, premium term, deposit, premium, gross return, costs, the
// cost details); any other change keeps the amount the adviser typed.

#include "modules/restoration/HerstelRisicoPremies.h"
#include "modules/restoration/formulas/HerstelAdviesUtils.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class GemengdeVerzekeringDataT;
class HerstelAdviesGenericProductItemDataT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmHerstelAdviesGeneriekProduct : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHerstelAdviesGeneriekProduct(QWidget *aParent = nullptr);

    // A control of either column by its name.
    QWidget *veld(const QString &aNaam) const;
    template <class W> W *get(const QString &aNaam) const { return qobject_cast<W *>(veld(aNaam)); }

    QLabel *lblHuidigProduct, *lblNewProduct, *lblIngangsDatum, *lblHuidigNettoRendement, *lblNewNettoRendement;
    QLabel *lblKostenDetailx, *lblNewKosten;
    QPushButton *btnKapitaal, *btnRisList, *btnRisPremie, *btnkosten, *btnInleg;
    QCheckBox *chkbxHuidigPremievrijstellingAOClient, *chkbxHuidigPremievrijstellingAOPartner;

private:
    void onthoud(QWidget *aWidget);

    QGridLayout *fRooster;
    // By name: the wizard moves the form's panel into its own window, out of
    // reach of findChild on the form.
    std::map<QString, QWidget *> fVelden;
};

class HerstelAdviesNewProdViewPlaneT : public ViewPlaneT
{
public:
    HerstelAdviesNewProdViewPlaneT();
    TfrmHerstelAdviesGeneriekProduct &Form() const { return *fForm; }

    EnumerationControlAdapterT *Productsoort, *Regime, *Verzekerden, *DekkingClient, *DekkingPartner;
    StringControlAdapterT *ProductMij, *Productnaam, *RisicoProduct;
    DateTimeControlAdapterT *Ingangsdatum;
    IntegerControlAdapterT *Looptijd, *PremieLooptijd;
    FloatControlAdapterT *Koopsom, *Premie, *BrutoRendement, *Kosten, *Doelkapitaal, *GarantieKapitaal;
    FloatControlAdapterT *RisicoPremie, *KapitaalClient, *KapitaalPartner, *DaaltNaarClient, *DaaltNaarPartner;
    FloatControlAdapterT *PercentageClient, *PercentagePartner;
    BooleanControlAdapterT *KostenDetail, *PVAOClient, *PVAOPartner;

private:
    TfrmHerstelAdviesGeneriekProduct *fForm;
};

// Where the page finds the product layer: the term-life modules and the
// insurers' names. The program's product layer unless a test sets another.
struct HerstelProductBronT
{
    herstel::RisicoModuleBronT risico;
    std::function<QStringList()> maatschappijen;
    static const HerstelProductBronT &Huidig();
    // None: the program's product layer again.
    static void Zet(const HerstelProductBronT *aBron);
};

class HerstelAdviesGeneriekProductPageControllerT : public PlanePageControllerT<HerstelAdviesNewProdViewPlaneT>
{
public:
    HerstelAdviesGeneriekProductPageControllerT();

    static inline const QString kTitel = QStringLiteral("Herstel advies");
    static inline const QString kFoutPremie = QStringLiteral("Fout bij het berekenen van de premie: ");

    // Entering: the policy's first restoration item into the controls, the
    // owner list as the household allows.
    void SetData(HuidigeSituatieDataT *aSituatie, HypotheekBerekeningItemDataT *aBerekening,
                 GemengdeVerzekeringDataT &aPolis);
    // Leaving: the premium term cut to the term, then the controls into the
    // item.
    void StoreData(GemengdeVerzekeringDataT &aPolis);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override { return true; }

    // The buttons.
    void BerekenKapitaal();
    void KostenDetails();
    void RisicoLijst();
    void RisicoPremieBerekenen();

    // The term-life products of the list, with their codes.
    const std::vector<herstel::RisInfoT> &RisicoProducten() const { return fRisicoProducten; }
    // The page's current inputs for the premium modules.
    herstel::RisicoPremieInvoerT RisicoInvoer() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    HerstelAdviesGenericProductItemDataT *product() const;
    herstel::KostenDetailsT kostenDetails() const;
    void transfer(bool aLaden);
    void vulHuidig();
    void zetStandaarden();
    void toonNettoRendement();
    void kostenZichtbaar();
    void risicoProductGekozen();
    void risicoPremieGewijzigd();
    void verzekerdenGewijzigd();
    void risicoPremieToegang();
    void dekkingGewijzigd(bool aPartner);
    double huidigeMaandpremie() const;
    bool isInvoerEindkapitaal(ControlAdapterT *anAdapter) const;

    GemengdeVerzekeringDataT *fPolis = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    int fKeuze = 0;
    bool fHeeftPartner = false;
    int fBezig = 0; // > 0 while the page changes its own controls
    std::vector<herstel::RisInfoT> fRisicoProducten;
};
