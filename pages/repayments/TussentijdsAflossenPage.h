#pragma once

// "Tussentijds aflossen" (TA.1): up to five planned extra repayments on the
// loan parts of the current own home (year, loan part, amount, the penalty
// included in it, source unknown) and up to three existing assets that pay
// for them, each keeping a floor amount. The page computes only its choice
// lists; the calculation applies the stored repayments.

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
class QCheckBox;
class QComboBox;
class QPushButton;
class ShownListItemsT;
class TEuroControlEx;

class TfrmTussentijdsAflossen : public TbaseForm
{
    Q_OBJECT
public:
    static constexpr int kAflossingen = 5;
    static constexpr int kBronnen = 3;

    explicit TfrmTussentijdsAflossen(QWidget *aParent = nullptr);

    // Row n (0-based) of "Aflossingen": cbTAjaar<n+1>jaar, ...leningdeel,
    // edtTAjaar<n+1>bedrag, ...boetebedrag, cbTAjaar<n+1>bron.
    struct AflossingRijT
    {
        QComboBox *jaar;
        QComboBox *leningdeel;
        TEuroControlEx *bedrag;
        TEuroControlEx *boetebedrag;
        QCheckBox *bron;
    };
    std::array<AflossingRijT, kAflossingen> aflossingen;
    std::array<QComboBox *, kBronnen> cbTAbron;
    std::array<TEuroControlEx *, kBronnen> edtTAbodembedrag;
    QPushButton *btnTAbox3box1, *btnTAbrononbekend, *btnTAboetebedrag, *btnTAbodembedrag;

    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class TussentijdsAflossenViewPlaneT : public ViewPlaneT
{
public:
    TussentijdsAflossenViewPlaneT();

    TfrmTussentijdsAflossen &Form() const { return *fForm; }

    struct RijT
    {
        StringControlAdapterT *jaar;
        StringControlAdapterT *leningdeel;
        FloatControlAdapterT *bedrag;
        FloatControlAdapterT *boetebedrag;
        BooleanControlAdapterT *bron;
    };
    const RijT &Rij(int anIndex) const { return fRijen.at(size_t(anIndex)); }
    StringControlAdapterT &Bron(int anIndex) const { return *fBronnen.at(size_t(anIndex)); }
    FloatControlAdapterT &Bodembedrag(int anIndex) const { return *fBodems.at(size_t(anIndex)); }
    const std::array<StringControlAdapterT *, TfrmTussentijdsAflossen::kBronnen> &Bronnen() const
    {
        return fBronnen;
    }
    const std::array<FloatControlAdapterT *, TfrmTussentijdsAflossen::kBronnen> &Bodems() const
    {
        return fBodems;
    }
    ActionControlAdapterT *Info(const QString &aButtonName) const;

private:
    TfrmTussentijdsAflossen *fForm;
    std::array<RijT, TfrmTussentijdsAflossen::kAflossingen> fRijen;
    std::array<StringControlAdapterT *, TfrmTussentijdsAflossen::kBronnen> fBronnen;
    std::array<FloatControlAdapterT *, TfrmTussentijdsAflossen::kBronnen> fBodems;
    QList<ActionControlAdapterT *> fInfo;
};

class TussentijdsAflossenPageControllerT
    : public PlanePageControllerT<TussentijdsAflossenViewPlaneT>
{
public:
    TussentijdsAflossenPageControllerT();
    ~TussentijdsAflossenPageControllerT() override;

    // The checks of this page, in place of the framework's field checks.
    bool Validate() override;

    // With aLoad the controls show the model; without, the controls are
    // stored into the model.
    virtual void StoreData(bool aLoad);
    // Keeps the dossier and the calculation, rebuilds the choice lists from
    // the dossier as it is now, loads the page and applies the enabling.
    virtual void LoadData(NewDossierDataT &aDossier, HypotheekBerekeningItemDataT *aBerekening);

    // The candidates of the loan-part and source lists, one per entry after
    // the empty one ("tmp" and "tmpbron").
    DataArrayFieldT &Leningdelen() const { return *fTmp; }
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
    void vulLijsten();
    void laad();
    void bewaar();
    void pasInschakelingToe();
    void resetRij(int aRij);
    bool compleet(int aRij);
    int leningdeelKeuze(int aRij);

    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    std::unique_ptr<DataArrayFieldT> fTmp;
    std::unique_ptr<DataArrayFieldT> fTmpBron;
    std::unique_ptr<BronRijenT> fBronRijen;
    std::unique_ptr<ShownListItemsT> fGetoond;
};
