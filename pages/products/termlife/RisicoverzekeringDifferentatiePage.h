#pragma once

// The health-discount page RV.0, before the policy page: who is insured and
// the personal facts some insurers price on (length, weight, smoking, the
// date someone stopped, cigarettes per day, a healthy lifestyle, the highest
// education). The facts are the persons' own data in the dossier, shared
// with every other product. For the free-input product ("VIRV") the page
// also records the product and insurer names, filled and locked when the
// adviser picks a listed product. What is shown follows the product's
// module: the differentiation groups for the insurers that price on them,
// the lifestyle declaration for Legal & General, the education for Allianz.

#include "pages/products/termlife/RisicoverzekeringProcess.h"
#include "pages/provisions/BestaandePolisBasePage.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class PersoonsGegevensFieldT;
class RisicoVerzekeringDataT;
class VerzekeringBlackboxT;

using RookGedragControlAdapterT = EnumerationControlAdapterOfT<RookGedragEnumerationT>;
using OpleidingsNiveauControlAdapterT = EnumerationControlAdapterOfT<OpleidingsNiveauTypeEnumerationT>;

class TfrmRisicoVerzekeringDifferentatie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmRisicoVerzekeringDifferentatie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    static const QString kAllianzTekst;

private:
    PageFormControlsT fControls;
};

class RisicoVerzekeringDifferentatieViewPlaneT : public ViewPlaneT
{
public:
    // The controls of one person.
    struct PersoonT
    {
        ContainerControlAdapterT *grp = nullptr;
        IntegerControlAdapterT *edtLengte = nullptr;
        IntegerControlAdapterT *edtGewicht = nullptr;
        RookGedragControlAdapterT *cmbRookGedrag = nullptr;
        DateTimeControlAdapterT *clndrRookStop = nullptr;
        IntegerControlAdapterT *edtRookAantal = nullptr;
        BooleanControlAdapterT *chkbxGezondeLevensstijl = nullptr;
        ActionControlAdapterT *btnGezondhulp = nullptr;
        OpleidingsNiveauControlAdapterT *cmbbxOpleidingsnivo = nullptr;
    };

    RisicoVerzekeringDifferentatieViewPlaneT();
    TfrmRisicoVerzekeringDifferentatie &getForm() const { return *fForm; }

    ContainerControlAdapterT *grpVerzekerden;
    EigenaarControlAdapterT *cmbxVerzekerden;
    PersoonT Client;
    PersoonT Partner;
    ContainerControlAdapterT *grpOpleiding;
    ContainerControlAdapterT *grpProduct;
    StringControlAdapterT *cmbbxTarvoProduct;
    StringControlAdapterT *edtProductnaam;
    StringControlAdapterT *cmbxMaatschappij;
    ContainerControlAdapterT *grpBxAllianz;

private:
    TfrmRisicoVerzekeringDifferentatie *fForm;
};

class RisicoverzekeringDifferentatiePageControllerT
    : public PlanePageControllerT<RisicoVerzekeringDifferentatieViewPlaneT>,
      public RisicoKindT
{
public:
    static const QString kHelpLegalGeneral;
    static const QString kHelpLevensstijl;
    static const QString kRookStopDatum;

    RisicoverzekeringDifferentatiePageControllerT();
    ~RisicoverzekeringDifferentatiePageControllerT() override;

    // Binds the page when it is entered: makes the product's module and,
    // with one, loads the controls and fills the product list; without one
    // the product layer's reason is shown and nothing is loaded.
    void SetData(RisicoVerzekeringDataT *aPolis, LeningdeelDataT *aLeningdeel, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // When the page is left: the controls go to the policy and the persons.
    // A page that loaded nothing stores nothing.
    void Store();

    // The lifestyle declaration of the product.
    void ToonLevensstijlHulp();
    const QString &GekozenCode() const { return fGekozenCode; }
    const VerzekeringBlackboxT *Module() const { return fModule.get(); }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // RisicoKindT
    void BindRisico(const RisicoKindDataT &aData) override;
    void BewaarRisico(const RisicoKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    using PersoonT = RisicoVerzekeringDifferentatieViewPlaneT::PersoonT;

    QString product() const;
    QString moduleCode() const;
    bool heeftPartner() const;
    bool isCode(std::initializer_list<const char *> someCodes) const;
    void transfer(bool aLaden);
    void verzekerdenKeuzes();
    void verzekerdenRegel();
    void rookRegel(PersoonT &aPersoon);
    void productRegel();
    void nnRisWsRegel();
    bool persoonControles(PersoonT &aPersoon, const QString &aWie, const QString &aOpleiding);
    bool verzekerd(const PersoonT &aPersoon) const;
    bool groepGetoond(const PersoonT &aPersoon) const;
    bool rookGetoond(const PersoonT &aPersoon) const;
    bool levensstijlGetoond(const PersoonT &aPersoon) const;

    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    RisicoVerzekeringDataT *fPolis = nullptr;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    bool fIsReaal = false;
    QString fGekozenCode;
    ProductLijstT fProducten;
};
