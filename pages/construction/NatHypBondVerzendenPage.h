#pragma once

// Page NHB.1 of the construction: sends the advised mortgage to the
// mortgage association (an offer or a running mortgage, with or without the
// current mortgage) and shows the outcome with the association's answer
// lines. Every press of the button is one complete send; nothing on the page
// is stored and leaving it is always allowed. The construction shows it only
// when the office has switched the association link on.

#include "pages/construction/ConstructieProcess.h"
#include "pages/support/AchtergrondVerzending.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <functional>
#include <memory>

class HuidigeSituatieDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class VerzendNatHypBondT;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmVerzendenNatHypBond : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmVerzendenNatHypBond(QWidget *aParent = nullptr);

    QLabel *lblStatus;
    QComboBox *cmbxStatus;
    QCheckBox *chkbxHuidigeHypotheekOok;
    QLabel *Image1;
    QPushButton *BtnVerzenden;
    QLabel *lblresultaten;
    QPlainTextEdit *memResultaten;
    QLabel *lblUitzetten;
};

class NatHypBondVerzendenViewPlaneT : public ViewPlaneT
{
public:
    static inline const QString kOfferte = QStringLiteral("Offerte");
    static inline const QString kLopend = QStringLiteral("Lopend");

    NatHypBondVerzendenViewPlaneT();
    TfrmVerzendenNatHypBond &Form() const { return *fForm; }

    bool isStatusLopend() const;

    StringControlAdapterT *Status;
    BooleanControlAdapterT *HuidigeHypotheekOok;
    ActionControlAdapterT *Verzenden;
    StringControlAdapterT *Resultaten;

private:
    TfrmVerzendenNatHypBond *fForm;
};

class NatHypBondVerzendenPageControllerT : public WizardPageControllerT, public ConstructieKindT
{
public:
    // A sender for one send; the program's takes the shipped product list
    // and the current office's account.
    using VerzenderFabriekT = std::function<std::unique_ptr<VerzendNatHypBondT>(
        HuidigeSituatieDataT &, const QString &, HypotheekBerekeningItemDataT &)>;

    explicit NatHypBondVerzendenPageControllerT(VerzenderFabriekT aFabriek = {});
    ~NatHypBondVerzendenPageControllerT() override;

    NatHypBondVerzendenViewPlaneT &Plane()
    {
        return static_cast<NatHypBondVerzendenViewPlaneT &>(GetView().Plane());
    }

    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);
    void Activate() override;
    bool Validate() override { return true; }
    // One send with the page's choices; the outcome goes into the memo.
    void VerzendenClick();
    // The dossier key: HypotheekId of the dossier the current situation
    // belongs to; empty outside a dossier.
    QString DossierSleutel() const;

    void BindConstructie(const ConstructieKindDataT &aData) override;

    static inline const QString kTitel = QStringLiteral("Koppeling met de Nationale Hypotheekbond");
    static inline const QString kOmschrijving = QStringLiteral("Versturen van deze aanvraaggegevens naar NHB");
    static inline const QString kGeenStatus =
        QStringLiteral("De status van de nieuwe leningdelen moet eerst worden gezet.");
    static inline const QString kGelukt = QStringLiteral("Gegevens succesvol verstuurd.");
    static inline const QString kVerzendTitel = QStringLiteral("Gegevens verzenden naar de Nationale Hypotheekbond");

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    VerzenderFabriekT fFabriek;
    AchtergrondVerzendingT fVerzending;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
};
