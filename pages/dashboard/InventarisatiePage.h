#pragma once

// "Dashboard" (IN.0): the reason of the advice (which transaction the
// calculation is for), the marital status now and in future, the housing of
// client and partner, and the parts of the advice switched on as tiles (risk
// scenarios, extra modules, ways to fill shortfalls, savings, bridging,
// early repayment and withdrawals). From these choices it decides which
// tabs of the advice wizard are shown.
//
// The page stores on every real change and when it is left, never merely
// because it was opened. The target-saving item is removed only when the
// adviser switches that tile off and confirms it.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QToolButton>

#include <map>
#include <memory>
#include <optional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class InventarisatieWizardT;
class NewDossierDataT;
class TRadioGroup;

// A tile or choice button: a button with two pictures, 0 on and 1 off, and
// under the picture the caption of what it stands for.
class TegelKnopT : public QToolButton
{
    Q_OBJECT
public:
    TegelKnopT(const QString &aNaam, const QString &aHint, QWidget *aParent);
    bool aan() const { return fAan; }
    void zetAan(bool anAan);

private:
    bool fAan = false;
};

class TfrmInventarisatie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmInventarisatie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    TegelKnopT *Knop(const QString &aNaam) const;
    QLabel *Label(const QString &aNaam) const;
    TRadioGroup *pnlWoonClient;
    TRadioGroup *pnlWoonPartner;

    // The tiles and the choice buttons by name, in the form's order.
    static const QStringList &Tegels();
    static const QStringList &KeuzeKnoppen();

private:
    PageFormControlsT fControls;
    std::map<QString, TegelKnopT *> fKnoppen;
    std::map<QString, QLabel *> fLabels;
};

class InventarisatieViewPlaneT : public ViewPlaneT
{
public:
    InventarisatieViewPlaneT();
    TfrmInventarisatie &Form() const { return *fForm; }

    EnumerationControlAdapterT *pnlWoonClient;
    EnumerationControlAdapterT *pnlWoonPartner;
    EnumerationControlAdapterT *cmbxBurgerlijkeStaat;
    EnumerationControlAdapterT *cmbxBurgerlijkeStaatToekomst;
    BooleanControlAdapterT *chkOnbelastClient;
    BooleanControlAdapterT *chkOnbelastPartner;
    BooleanControlAdapterT *ChkbxClientWoningWordtGezamelijk;
    BooleanControlAdapterT *ChkbxPartnerWoningWordtGezamelijk;
    // The partner's housing group as a whole: a client without a partner
    // sees no empty section of it.
    ContainerControlAdapterT *grpWoonPartner;
    StringControlAdapterT *edtOmschrijving;
    // The hidden list of allowed choices.
    EnumerationControlAdapterT *pnlKeuze;

private:
    TfrmInventarisatie *fForm;
};

// The description the page shows for a calculation: the dossier's own
// (its general data's) wins, as the adviser typed it last. In a dossier that
// holds other calculations that text may be another's: a calculation keeps
// its own name there, and one without a name yet shows the dossier's as a
// copy ("Kopie ..."), which the adviser may clear to start empty.
QString DashboardOmschrijving(const QString &aDossierOmschrijving, const QString &aEigenOmschrijving,
                              bool aAndereBerekeningen);

class InventarisatiePageControllerT : public PlanePageControllerT<InventarisatieViewPlaneT>
{
public:
    InventarisatiePageControllerT();
    ~InventarisatiePageControllerT() override;

    static const QString kDoelsparenVerwijderen;

    // The wizard the page asks for tabs, HDN and questions; none outside a
    // wizard.
    void SetWizard(InventarisatieWizardT *aWizard) { fWizard = aWizard; }

    void SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    void StoreData();
    // Loads (true) the page from the model or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    // A tile pressed: toggled, then the change handling.
    void OnTegel(const QString &aTegel);
    // A choice button pressed.
    void KiesAdvies(const QString &aKnop);
    void ZetHDNValidatie();
    void UpdateKeuzes();

    bool TegelAan(const QString &aTegel) const;
    bool TegelEnabled(const QString &aTegel) const;
    QString GekozenKnop() const { return fKnop; }
    bool PartnerGetoond() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void zetTegel(const QString &aTegel, bool anAan);
    void pasTegelsToe();
    void pasTabsToe();
    void pasGezamenlijkToe();
    void zetCaption();
    void wijziging();
    bool doelsparenUit();
    // The choice a calculation without one starts on, from the current
    // housing: a purchase for renters and those living in, a refinancing
    // for an owner whose home carries a mortgage, a first mortgage on one
    // that carries none.
    QString keuzeVanWoonsituatie();

    InventarisatieWizardT *fWizard = nullptr;
    NewDossierDataT *fDossier = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fLaden = true;
    bool fActiveren = false;
    QString fKnop;
    std::optional<bool> fHDNToegepast;
    bool fClientKoop = false, fClientHuur = false, fPartnerKoop = false, fPartnerHuur = false;
    bool fClientOnbelast = false, fPartnerOnbelast = false;
};
