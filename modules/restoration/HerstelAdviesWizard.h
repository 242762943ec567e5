#pragma once

// The restoration wizard: a window of its own in which the restoration
// process runs, modally, for one existing capital policy of a dossier and
// the first item of its restoration list. The dossier is saved after every
// page left and when the window closes.
//
// The window shows no tabs, no navigator and no logo; of its menus only
// "&Bestand" ("&Sluiten") and "&Info" stay. The storage belongs to the
// starter.

#include "modules/restoration/HerstelAdviesGeneriekProductPage.h"
#include "modules/restoration/HerstelAdviesResultPage.h"
#include "ui/wizard/WizardController.h"
#include "ui/wizard/WizardProcessController.h"

#include <QString>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class GemengdeVerzekeringDataT;
class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class QWidget;

namespace HerstelAdviesWizardTeksten {
inline const QString kSluiten = QStringLiteral("Weet u zeker dat u deze hersteladviesassistent wilt afsluiten? ");
inline const QString kSluitenGewijzigd =
    QStringLiteral("Gewijzigde gegevens op deze pagina zullen verloren gaan.\rGegevens op vorige pagina's zijn wel "
                   "opgeslagen. \rWeet u zeker dat u deze hersteladviesassistent wilt afsluiten? ");
inline const QString kOpslaanMislukt = QStringLiteral("Opslaan mislukt: ");
} // namespace HerstelAdviesWizardTeksten

// The restoration approach the wizard works with: replace the policy by a
// new product with the same premium.
inline constexpr int kHerstelAanpakZelfdePremie = 4;

// The pages in order: the new product (HA.4), the result at 4 % and the
// result at the risk profile's return (both HA.3); the last ends the
// process.
class HerstelAdviesProcessControllerT : public SerialProcessControllerT
{
public:
    explicit HerstelAdviesProcessControllerT(WizardControllerT *aWizard = nullptr,
                                             const HerstelAdviesResultDienstenT &aDiensten = {});
    ~HerstelAdviesProcessControllerT() override;

    // Binds the process before it is entered; nothing is owned.
    void SetData(NewDossierDataT *aDossier, HypotheekBerekeningItemDataT *aBerekening,
                 GemengdeVerzekeringDataT *aPolis);

    // The program's title + " (HerstelAdvies) - " + the client's full name.
    QString getCaption() const;
    void AppendCaption(QString &aCaption) const override;

    HerstelAdviesGeneriekProductPageControllerT *GeneriekProduct() const { return fGeneriekProduct; }
    HerstelAdviesResult4PageControllerT *Result4() const { return fResult4; }
    HerstelAdviesResultReeelPageControllerT *ResultReeel() const { return fResultReeel; }
    GemengdeVerzekeringDataT *Polis() const { return fPolis; }

protected:
    // First the item's approach := 4, then the serial process's own rule.
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    // Stores the page, then the wizard saves the dossier.
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    HerstelAdviesGeneriekProductPageControllerT *fGeneriekProduct = nullptr;
    HerstelAdviesResult4PageControllerT *fResult4 = nullptr;
    HerstelAdviesResultReeelPageControllerT *fResultReeel = nullptr;
};

class HerstelAdviesWizardControllerT : public WizardControllerT
{
    Q_OBJECT
public:
    explicit HerstelAdviesWizardControllerT(BDEObjectTreeStorageT &aStorage);
    ~HerstelAdviesWizardControllerT() override;

    void SetPolis(GemengdeVerzekeringDataT *aPolis) { fPolis = aPolis; }
    GemengdeVerzekeringDataT *Polis() const { return fPolis; }

    // Registers the wizard as the program's current one, builds the window
    // and runs it modally; the wizard that was current before is current
    // again when it returns.
    WizardViewT &CreateView();

    NewDossierDataT &Dossier() const;
    const QString &HypotheekId() const { return fHypotheekId; }
    HerstelAdviesProcessControllerT &Proces() { return *fProces; }

    // WijzigingsDatum := now, then the storage is saved; a failure is shown
    // as "Opslaan mislukt: " + its reason and the wizard stays open. False
    // when it failed.
    bool Opslaan();

    QString GetCloseQuestionModified() const override;
    QString GetCloseQuestion() const override;

    // The program's information box (installed at start-up).
    using InfoSchermT = std::function<void(QWidget *)>;
    static void InstalleerInfoScherm(InfoSchermT anInfo);

protected:
    void Start() override;
    void Show() override;
    void Terminate() override;

private:
    void richtVensterIn();

    BDEObjectTreeStorageT &fStorage;
    GemengdeVerzekeringDataT *fPolis = nullptr;
    QString fHypotheekId;
    std::unique_ptr<HerstelAdviesProcessControllerT> fProces;
    bool fVensterIngericht = false;
    bool fBeeindigd = false;
};

// The start both entry pages reach (through the existing-policy page's
// seam): the wizard for the policy, run modally.
void StartHerstelAdviesWizard(GemengdeVerzekeringDataT &aPolis, BDEObjectTreeStorageT *aStorage);
// Installs StartHerstelAdviesWizard into the existing-policy page's seam.
void InstalleerHerstelAdviesWizard();
