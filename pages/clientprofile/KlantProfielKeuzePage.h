#pragma once

// "K.0": the choice of the client profile at the start of the questionnaire.
// The adviser chooses the standard profile (the themes and their questions)
// or a self-composed one (six free texts); the two exclude each other and
// may both stay unchecked (then only this page is walked). Each click is
// stored at once, so the pages that follow appear in the navigator while the
// adviser chooses. Beside it: the office's code of conduct (the user setting
// "LidvanGHF") and, for a calculation whose advice goes into the personal
// financial advice, the adviser's introduction to it.

#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

class BooleanControlAdapterT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class KlantProfielDataT;
class KlantProfielNewDataT;
class NewDossierDataT;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

class TfrmKlantKeuzeProfiel : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmKlantKeuzeProfiel(QWidget *aParent = nullptr);

    // The PFA group stands at this top with the choice panel shown, else at
    // the other.
    static constexpr int kToelichtingOnderPaneel = 225;
    static constexpr int kToelichtingBoven = 7;

    QWidget *pnlKlantprofiel;
    QGroupBox *grpbxInleiding;
    QLabel *lblInleiding;
    QCheckBox *chkKlantprofielNew;
    QCheckBox *chkKlantprofielVrij;
    QCheckBox *chkSkipKlantprofiel;
    QGroupBox *grpbxGHF;
    QCheckBox *chkLidGHF;
    QGroupBox *grpbxToelichtingInventarisatie;
    QPlainTextEdit *memoPFATekst;
};

class KlantKeuzeProfielViewPlaneT : public ViewPlaneT
{
public:
    KlantKeuzeProfielViewPlaneT();
    TfrmKlantKeuzeProfiel &Form() const { return *fForm; }

    BooleanControlAdapterT *KlantprofielNew;
    BooleanControlAdapterT *KlantprofielVrij;
    BooleanControlAdapterT *SkipKlantprofiel;
    BooleanControlAdapterT *LidGHF;
    StringControlAdapterT *PFATekst;

private:
    TfrmKlantKeuzeProfiel *fForm;
};

class KlantProfielKeuzePageControllerT : public WizardPageControllerT
{
public:
    static const QString kOmschrijving;
    // The user setting the code-of-conduct box follows.
    static const QString kLidvanGHF;

    KlantKeuzeProfielViewPlaneT &Plane() { return static_cast<KlantKeuzeProfielViewPlaneT &>(GetView().Plane()); }

    // Keeps the older profile, the profile, the situation and the calculation
    // (the last two none outside the advice wizard), resets the profile's
    // "KlantProfielKeuze", loads the page and shows the PFA group only for a
    // calculation whose PFA advice is "Ja".
    void SetProfiel(KlantProfielDataT *anOud, KlantProfielNewDataT *aProfiel, HuidigeSituatieDataT *aSituatie,
                    HypotheekBerekeningItemDataT *aBerekening);
    // Loading: the older profile's flags win for the two boxes both hold.
    // Storing first writes the code-of-conduct box to the user setting.
    void TransferFields(TransferDirectionT aRichting);
    void StorePage();

    void Activate() override;
    // Every click is stored at once and the navigation follows; the two
    // profile boxes exclude each other.
    void Changed(ControlAdapterT *anAdapter) override;
    // In the advice wizard a changed page is stored and the dossier saved.
    void ControlExit(ControlAdapterT *anAdapter) override;

    bool GeenBerekening() const { return fBerekening == nullptr; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    // The advice wizard's dossier; none outside it.
    NewDossierDataT *dossier() const;
    bool pfaAdvies() const;

    KlantProfielDataT *fOud = nullptr;
    KlantProfielNewDataT *fProfiel = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fBezig = false;
};
