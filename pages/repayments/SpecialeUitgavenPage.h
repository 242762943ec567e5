#pragma once

// "Onttrekkeningen" (TA.1): up to five withdrawals the household plans over
// the years (a description, a first and a last year and an amount withdrawn
// in every year of that range) and up to three existing assets that pay for
// them, each keeping a floor amount.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <array>
#include <memory>

class BronRijenT;
class DataArrayFieldT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class QComboBox;
class QLineEdit;
class ShownListItemsT;
class TEuroControlEx;

class TfrmSpecialeUitgaven : public TbaseForm
{
    Q_OBJECT
public:
    static constexpr int kOnttrekkingen = 5;
    static constexpr int kBronnen = 3;
    // The year lists offer this year and the 35 years after it.
    static constexpr int kJaren = 36;

    explicit TfrmSpecialeUitgaven(QWidget *aParent = nullptr);

    // Row n (0-based) of "Onttrekkingen": edtSUomschrijving<n+1>,
    // cbSUvanjaar<n+1>, cbSUtotjaar<n+1>, edtSUbedrag<n+1>.
    struct OnttrekkingRijT
    {
        QLineEdit *omschrijving;
        QComboBox *vanJaar;
        QComboBox *totJaar;
        TEuroControlEx *bedrag;
    };
    std::array<OnttrekkingRijT, kOnttrekkingen> onttrekkingen;
    std::array<QComboBox *, kBronnen> cbSUbron;
    std::array<TEuroControlEx *, kBronnen> edtSUbodembedrag;

    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class SpecialeUitgavenViewPlaneT : public ViewPlaneT
{
public:
    SpecialeUitgavenViewPlaneT();

    TfrmSpecialeUitgaven &Form() const { return *fForm; }

    struct RijT
    {
        StringControlAdapterT *omschrijving;
        StringControlAdapterT *vanJaar;
        StringControlAdapterT *totJaar;
        FloatControlAdapterT *bedrag;
    };
    const RijT &Rij(int anIndex) const { return fRijen.at(size_t(anIndex)); }
    StringControlAdapterT &Bron(int anIndex) const { return *fBronnen.at(size_t(anIndex)); }
    FloatControlAdapterT &Bodembedrag(int anIndex) const { return *fBodems.at(size_t(anIndex)); }
    const std::array<StringControlAdapterT *, TfrmSpecialeUitgaven::kBronnen> &Bronnen() const
    {
        return fBronnen;
    }
    const std::array<FloatControlAdapterT *, TfrmSpecialeUitgaven::kBronnen> &Bodems() const
    {
        return fBodems;
    }

private:
    TfrmSpecialeUitgaven *fForm;
    std::array<RijT, TfrmSpecialeUitgaven::kOnttrekkingen> fRijen;
    std::array<StringControlAdapterT *, TfrmSpecialeUitgaven::kBronnen> fBronnen;
    std::array<FloatControlAdapterT *, TfrmSpecialeUitgaven::kBronnen> fBodems;
};

class SpecialeUitgavenPageControllerT : public PlanePageControllerT<SpecialeUitgavenViewPlaneT>
{
public:
    SpecialeUitgavenPageControllerT();
    ~SpecialeUitgavenPageControllerT() override;

    // The checks of this page, in place of the framework's field checks.
    bool Validate() override;

    // Keeps the dossier and the calculation, rebuilds the choice lists from
    // the dossier as it is now, loads the page and applies the enabling.
    virtual void LoadData(NewDossierDataT &aDossier, HypotheekBerekeningItemDataT *aBerekening);
    // Stores the page into the model.
    virtual void StoreData();

    // The candidates of the source lists, one per entry after the empty one
    // ("tmpbron").
    DataArrayFieldT &Bronkandidaten() const { return *fTmpBron; }
    NewDossierDataT *Dossier() const { return fDossier; }
    HypotheekBerekeningItemDataT *Berekening() const { return fBerekening; }

    static const QString kTitel;
    static const QString kOmschrijving;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    // The enabling rules.
    void AfterChange() override;

private:
    // Loading and storing are one transfer in two directions.
    void transfer(bool aLoad);
    void laad();
    void bewaar();
    void pasInschakelingToe();
    bool rijKlaar(int aRij);

    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    std::unique_ptr<DataArrayFieldT> fTmpBron;
    std::unique_ptr<BronRijenT> fBronRijen;
    std::unique_ptr<ShownListItemsT> fGetoond;
};
