#pragma once

// Page B.4 of the construction, shown when the advice carries an HDN life
// or risk application: what the insurer must know beforehand. Three
// questions, each with its details: (1) did an insurer ever refuse or
// cancel a health, disability or life insurance, (2) was one ever taken out
// with a higher premium or an exclusion, (3) was another term-life
// insurance taken out or applied for in the last three years (only shown,
// stored and checked when the construction itself asks an HDN application:
// the term-life section flag). An insurer is chosen from the HDN companies
// or "Anders" with its name typed; a name typed in the insurer box itself
// is kept as free text.

#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QStringList>

#include <array>
#include <functional>

class HypotheekBerekeningItemDataT;
class QGroupBox;

// The three questions, in page order.
enum ComplianceVraagT : int
{
    vraagGeweigerd = 0,
    vraagUitsluiting,
    vraagOVR,
    kComplianceVragen
};

class TfrmCompliance : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmCompliance(QWidget *aParent = nullptr);
    // gbGeweigerd, gbUitsluiting, gbOVR.
    std::array<QGroupBox *, kComplianceVragen> groepen{};
};

class ComplianceViewPlaneT : public ViewPlaneT
{
public:
    ComplianceViewPlaneT();
    TfrmCompliance &Form() const { return *fForm; }

    struct SectieT
    {
        ContainerControlAdapterT *groep = nullptr;
        // Questions 1 and 2: the text "Ja"/"Nee"; question 3: JaNee.
        StringControlAdapterT *antwoordTekst = nullptr;
        EnumerationControlAdapterT *antwoordKeuze = nullptr;
        StringControlAdapterT *verzekeraar = nullptr;
        StringControlAdapterT *naam = nullptr;
        DateTimeControlAdapterT *wanneer = nullptr; // 1, 2
        StringControlAdapterT *reden = nullptr;      // 1, 2
        EnumerationControlAdapterT *verzekerde = nullptr;
        FloatControlAdapterT *bedrag = nullptr;      // 3
        DateTimeControlAdapterT *ingang = nullptr;   // 3
    };
    const SectieT &Sectie(int aVraag) const { return fSecties[size_t(aVraag)]; }
    // "Ja", "Nee" or empty.
    QString Antwoord(int aVraag) const;

private:
    TfrmCompliance *fForm;
    std::array<SectieT, kComplianceVragen> fSecties;
};

// The HDN company names the insurer boxes offer (before "Anders").
using HDNMaatschappijenT = std::function<QStringList()>;

class CompliancePageControllerT : public PlanePageControllerT<ComplianceViewPlaneT>
{
public:
    explicit CompliancePageControllerT(HDNMaatschappijenT aMaatschappijen = {});

    static const QString kAnders;
    static const QString kEersteVraag;
    static const QString kTweedeVraag;

    // The page has nothing to ask: the construction asks no HDN life or
    // risk application.
    static bool IsOverbodig(HypotheekBerekeningItemDataT &aBerekening);

    void LoadData(HypotheekBerekeningItemDataT *aBerekening);
    void StoreData();
    void Activate() override;
    bool Validate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    bool MetOVR() const { return fMetOVR; }
    // A mixed insurance in the construction whose application needs no date
    // or reason of a refusal or exclusion.
    bool ProductUitzondering() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void pasAndersToe(int aVraag);
    void pasAntwoordToe(int aVraag);
    bool ingangVerplicht() const;
    bool checkNaam(int aVraag, const QString &aVeld);
    bool checkVerplicht(SimpleDataControlAdapterT &anAdapter, const QString &aVeld);
    void transfer(bool aNaarVeld);
    void vulVerzekeraars();

    HDNMaatschappijenT fMaatschappijen;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    bool fMetOVR = false;
};
