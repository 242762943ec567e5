#pragma once

// The funeral wizard: a window of its own in which the funeral page process
// runs for one dossier, modally. The dossier is saved after every page left
// and when the window closes; a cost-calculator run then hands the total
// cost, in whole euros, to its starter.
//
// The window shows no navigator and no tabs; of its menus only "&Bestand"
// ("&Sluiten"), the sixth and "&Info" stay. The storage belongs to the
// starter.

#include "ui/wizard/WizardController.h"

#include <QString>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class NewDossierDataT;
class QWidget;
class UitvaartProcessControllerT;

class UitvaartWizardControllerT : public WizardControllerT
{
    Q_OBJECT
public:
    // The callback gets its data and the amount handed back.
    using ResultaatT = std::function<void(void *aData, double aBedrag)>;

    explicit UitvaartWizardControllerT(BDEObjectTreeStorageT &aStorage);
    ~UitvaartWizardControllerT() override;

    void SetResultaat(ResultaatT aResultaat, void *aData)
    {
        fResultaat = std::move(aResultaat);
        fResultaatData = aData;
    }
    void SetStartTekst(const QString &aTekst) { fStartTekst = aTekst; }
    const QString &StartTekst() const { return fStartTekst; }
    void SetCalculator(bool aCalculator) { fCalculator = aCalculator; }
    bool Calculator() const { return fCalculator; }

    // Registers the wizard as the program's current one, builds the window
    // and runs it modally; the wizard that was current before is current
    // again when it returns.
    WizardViewT &CreateView();

    NewDossierDataT &Dossier() const;
    const QString &HypotheekId() const { return fHypotheekId; }
    UitvaartProcessControllerT &Proces() { return *fProces; }

    // WijzigingsDatum := now, then the storage is saved; a failure is shown
    // as "Opslaan mislukt: " + its reason and the run goes on. False when
    // it failed.
    bool SaveDossier();
    // The program's information box (installed at start-up).
    void ShowInfo();

    QString GetCloseQuestionModified() const override;
    QString GetCloseQuestion() const override;

    // What a calculator run hands back: the total cut to whole euros; a
    // browse run hands back 0.
    static double Resultaat(bool aCalculator, double aGrafkosten);

    // The information box of the program; the shell installs it.
    using InfoSchermT = std::function<void(QWidget *)>;
    static void InstalleerInfoScherm(InfoSchermT anInfo);

protected:
    void Start() override;
    void Show() override;
    void Terminate() override;

private:
    void richtVensterIn();

    BDEObjectTreeStorageT &fStorage;
    QString fHypotheekId;
    std::unique_ptr<UitvaartProcessControllerT> fProces;
    ResultaatT fResultaat;
    void *fResultaatData = nullptr;
    QString fStartTekst;
    bool fCalculator = false;
    bool fVensterIngericht = false;
    bool fBeeindigd = false;
};

namespace UitvaartWizardTeksten {
inline const QString kSluiten = QStringLiteral("Weet u zeker dat u deze uitvaartassistent wilt afsluiten? ");
inline const QString kSluitenGewijzigd =
    QStringLiteral("Gewijzigde gegevens op deze pagina zullen verloren gaan.\rGegevens op vorige pagina's zijn wel "
                   "opgeslagen. \rWeet u zeker dat u deze uitvaartassistent wilt afsluiten? ");
inline const QString kOpslaanMislukt = QStringLiteral("Opslaan mislukt: ");
} // namespace UitvaartWizardTeksten
