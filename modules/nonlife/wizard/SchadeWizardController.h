#pragma once

// The non-life wizard: one calculation (SchadeDataT) worked through in a
// modal window whose one page process walks the fifteen places of
// SchadePaginaVolgorde.h. The calculation is saved after every page left and
// when the window closes; closing releases the opening's lock and reports the
// total premium, in whole euros, to whoever started the wizard.
//
// The storage belongs to the starter; the wizard neither frees it nor keeps
// it past its own life.

#include "modules/nonlife/wizard/SchadePaginaVolgorde.h"
#include "ui/wizard/Navigator.h"
#include "ui/wizard/WizardController.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class PersoonPageControllerT;
class QDockWidget;
class SchadeAllBasisDataT;
class SchadeDataT;
class SchadeWizardControllerT;

// What a non-life page does with the calculation when the process enters
// and leaves it. The pages of the other places implement it.
class SchadePaginaT
{
public:
    virtual ~SchadePaginaT() = default;
    virtual void enterPage(SchadeDataT &aSchade) = 0;
    virtual void leavePage(SchadeDataT &aSchade) = 0;
};

// Fills one place of the process with its page; a place without maker stays
// empty and is passed by.
using SchadePaginaMakerT = std::function<std::unique_ptr<WizardPageControllerT>()>;
// Fills a place with a nested process instead (the documents); a process
// that is also a SchadePaginaT is entered with the calculation.
using SchadeProcesMakerT = std::function<std::unique_ptr<WizardProcessControllerT>()>;

// The makers of the places, registered once by the modules of the pages.
// A place has a page maker or a process maker; the last registered wins.
class SchadePaginaMakersT
{
public:
    static void registreer(SchadeSlotT aSlot, SchadePaginaMakerT aMaker);
    static void registreerProces(SchadeSlotT aSlot, SchadeProcesMakerT aMaker);
    static const SchadePaginaMakerT &maker(SchadeSlotT aSlot);
    static const SchadeProcesMakerT &procesMaker(SchadeSlotT aSlot);
};

// The navigator of the non-life wizard: the calculation's tree (the client,
// the partner when there is one). Built hidden beside the window.
class SchadeNavigatorT : public NavigatorT
{
    Q_OBJECT
public:
    SchadeNavigatorT(WizardControllerT *aWizard, QWidget *anOwner);
    void SetSchade(SchadeDataT *aSchade);
    void RebuildNode(const void *anObject, QTreeWidgetItem *aNode) override;

private:
    SchadeDataT *fSchade = nullptr;
};

class SchadeProcessControllerT : public SerialProcessControllerT
{
public:
    explicit SchadeProcessControllerT(SchadeWizardControllerT &aWizard);
    ~SchadeProcessControllerT() override;

    void SetSchade(SchadeDataT *aSchade);
    SchadeDataT *Schade() const { return fSchade; }

    // The application's title + " (Schade) - " + the client's full name.
    QString getCaption() const;
    void AppendCaption(QString &aCaption) const override { aCaption += getCaption(); }

    // The page of a place; none for an empty one or a process.
    WizardPageControllerT *Pagina(SchadeSlotT aSlot) const { return fPaginas[size_t(aSlot)]; }
    // The nested process of a place; none for a page or an empty place.
    WizardProcessControllerT *Proces(SchadeSlotT aSlot) const { return fProcessen[size_t(aSlot)]; }
    // The place a child stands for.
    SchadeSlotT SlotVan(const WizardChildT &aChild) const;

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    SchadeWizardControllerT &fWizard;
    SchadeDataT *fSchade = nullptr;
    SchadeAllBasisDataT *fBasis = nullptr;
    bool fNavigatorGevuld = false;
    std::array<WizardPageControllerT *, kAantalSchadeSlots> fPaginas{};
    std::array<WizardProcessControllerT *, kAantalSchadeSlots> fProcessen{};
    PersoonPageControllerT *fClient = nullptr;
    PersoonPageControllerT *fPartner = nullptr;
};

class SchadeWizardControllerT : public WizardControllerT
{
    Q_OBJECT
public:
    // Called once when the wizard closes, with the total premium in whole
    // euros (the starter binds its owner into it).
    using TerugmeldingT = std::function<void(int aPremie)>;
    // Gives up the opening's lock; the wizard calls it once when it closes.
    using SlotVrijgaveT = std::function<void()>;

    explicit SchadeWizardControllerT(BDEObjectTreeStorageT &aStorage);
    ~SchadeWizardControllerT() override;

    void SetTerugmelding(TerugmeldingT aTerugmelding) { fTerugmelding = std::move(aTerugmelding); }
    void SetStarterCaption(const QString &aCaption) { fStarterCaption = aCaption; }
    const QString &StarterCaption() const { return fStarterCaption; }
    // Without one, closing clears the lock fields of the calculation as it
    // stands (an opening that took no lock).
    void SetSlotVrijgave(SlotVrijgaveT aVrijgave) { fSlotVrijgave = std::move(aVrijgave); }

    // Records the wizard as the program's current one, builds the window and
    // runs it modally; returns when it has closed.
    WizardViewT &CreateView();

    // Ends the wizard as closing does (saved, lock given up), once; for a
    // wizard whose window never ran.
    void Sluit() { Terminate(); }

    SchadeDataT &getSchadeData() const;
    const QString &HypotheekId() const { return fHypotheekId; }
    SchadeProcessControllerT &Proces() { return *fProces; }
    QDockWidget *NavigatorVenster() const { return fNavigatorVenster; }

    // Saves the calculation with the browse name and birth date of the
    // client; a failure is shown as "Opslaan mislukt: " + its reason and the
    // wizard stays open. False when it failed.
    bool Opslaan();
    // Builds the navigator window on the first call; shows it when the menu
    // entry (none: the user setting) carries its check mark.
    void ToonNavigator(QAction *anEntry);

    QString GetCloseQuestionModified() const override;
    QString GetCloseQuestion() const override;

    // "Jansen, Piet de": surname, ", " + first name when there is one, " " +
    // prefix, trimmed.
    static QString BrowseNaam(const QString &anAchternaam, const QString &aVoornaam, const QString &aVoorvoegsel);
    // A total premium in whole euros as the starter gets it: cut, not rounded.
    static int PremieInEuros(double aTotaal);

protected:
    void Start() override;
    void Show() override;
    void Terminate() override;

private:
    void richtVensterIn();
    void bewaarNavigatorInstellingen();

    BDEObjectTreeStorageT &fStorage;
    QString fHypotheekId;
    std::unique_ptr<SchadeProcessControllerT> fProces;
    TerugmeldingT fTerugmelding;
    SlotVrijgaveT fSlotVrijgave;
    QString fStarterCaption;
    QDockWidget *fNavigatorVenster = nullptr;
    SchadeNavigatorT *fNavigator = nullptr;
    bool fVensterIngericht = false;
    bool fBeeindigd = false;
};

namespace SchadeWizardTeksten {
inline const QString kSluiten = QStringLiteral("Weet u zeker dat u deze schadeassistent wilt afsluiten? ");
inline const QString kSluitenGewijzigd =
    QStringLiteral("Gewijzigde gegevens op deze pagina zullen verloren gaan.\rGegevens op vorige pagina's zijn wel "
                   "opgeslagen. \rWeet u zeker dat u deze schadeassistent wilt afsluiten? ");
inline const QString kOpslaanMislukt = QStringLiteral("Opslaan mislukt: ");
// In the status bar of the windows behind the wizard while it is open.
inline const QString kAndereVenstersWachten = QStringLiteral(
    "De schadeassistent is geopend: sluit eerst de schadeassistent om dit venster weer te gebruiken.");
inline const QString kCaptionSchade = QStringLiteral(" (Schade) - ");
} // namespace SchadeWizardTeksten
