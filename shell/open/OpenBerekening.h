#pragma once

// Opening a stored calculation: the one road from the browse window, the
// dossier window and a start-up script into the advice wizard. It takes the
// calculation's lock, applies the head-office rules for applications that
// came from an intermediary (permit check, assignment to an acceptant,
// status "In behandeling genomen"), stores the calculation and opens the
// wizard. Every outside thing it uses comes through OpenBerekeningServicesT,
// so tests run it on a database of their own without a person at the screen.
//
// The lock is taken first, in the database with one conditional statement,
// so of two advisers opening one calculation at the same moment exactly one
// gets it; the calculation is read under it, so nothing another workstation
// saved before is overwritten. It belongs to this opening (not to the user:
// the same user on a second workstation is refused), every save tests that
// the opening still holds it, and it is held by a BerekeningSlotT and
// released on every way out: when opening fails at any step after the lock
// was taken, and when the wizard closes. A stale lock that is taken over is
// recorded in the calculation's history.

#include "core/base/Types.h"
#include "shell/open/VergunningClient.h"

#include <QString>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class HKTPDataT;
class HuidigeSituatieProcessControllerT;
class HypotheekDatabaseT;
class HypotheekWizardControllerT;
class KantoorDataT;
class NewDossierDataT;
class TopLevelControllerManagerT;

// The lock one opening holds on a calculation's row. Released once: by
// vrijgeven or, at the latest, when the last owner lets go of it.
class BerekeningSlotT
{
public:
    // aVrijgeven clears the row's lock; false when that failed.
    BerekeningSlotT(QString aHypotheekId, std::function<bool()> aVrijgeven);
    ~BerekeningSlotT();
    BerekeningSlotT(const BerekeningSlotT &) = delete;
    BerekeningSlotT &operator=(const BerekeningSlotT &) = delete;

    void vrijgeven();
    bool vrijgegeven() const { return fVrijgegeven; }
    const QString &hypotheekId() const { return fHypotheekId; }

private:
    QString fHypotheekId;
    std::function<bool()> fVrijgeven;
    bool fVrijgegeven = false;
};

// What the advice wizard needs of the program when a calculation is opened
// into it.
struct HypotheekWizardDienstenT
{
    // Puts the tab processes (the main page first) into the current-situation
    // process; the wizard shows only the tabs that get a process.
    using AddTabsT = std::function<void(HuidigeSituatieProcessControllerT &,
                                        BDEObjectTreeStorageT &, NewDossierDataT &)>;
    AddTabsT addTabs;
    // The registry of top-level windows (none: the program's).
    TopLevelControllerManagerT *registry = nullptr;
    std::function<TDateTime()> now;
    std::function<QString()> userName;
    std::function<QString()> applicationTitle;
    std::function<QString()> rapportUitvoerFolder;
    std::function<int(const QString &anArrangementId)> servicerForLender;
    // "Hulp op afstand" of the menu "&Info" (none: the item stays disabled).
    std::function<void()> hulpOpAfstand;
    // Builds and shows the window (none: CreateView, which shows it once the
    // event loop runs).
    std::function<void(HypotheekWizardControllerT &)> toon;
    // The calculation was stored just now, only so that this opening could
    // hold its lock (a new one from the list): the adviser closing it
    // without keeping it removes it from the dossier database, and then
    // naVerwijderen runs (the list that showed it reads itself again).
    bool nieuweBerekening = false;
    std::function<void()> naVerwijderen;
};

struct OpenBerekeningServicesT
{
    std::function<TDateTime()> now;
    // The logged-in user's name (the remembered "Gebruikersnaam").
    std::function<QString()> userName;
    std::function<bool(const QString &anInlognaam)> heeftBeheerderrechten;
    // The office record of the logged-in user (none: no office known).
    std::function<KantoorDataT *()> kantoor;
    // The dossier database.
    std::function<HypotheekDatabaseT &()> database;
    // The permit service.
    std::function<std::unique_ptr<IWFTwebservice>()> vergunningClient;
    // The funder code of the lender of an arrangement (empty: unknown).
    std::function<QString(const QString &anArrangementId)> funderCode;
    // Lets pending window messages run before the wizard opens.
    std::function<void()> verwerkBerichten;
    // Hands an error to the crash reporter of the platform (the log).
    std::function<void(const QString &aTekst)> rapporteerFout;

    HypotheekWizardDienstenT wizard;
    // Opens the advice wizard; none: OpenHypotheekWizard with `wizard`. The
    // opener keeps the lock while its window is open.
    std::function<void(std::unique_ptr<BDEObjectTreeStorageT>, std::shared_ptr<BerekeningSlotT>)>
        openHypotheekWizard;
};

// The program's services: clock, login, office database, dossier database,
// permit client from the installation's settings, the product layer's
// lenders, the program's window registry.
OpenBerekeningServicesT ProgramOpenBerekeningServices();

// A calculation opened for editing: its tree, read under the lock, and the
// lock. Empty when the calculation is unknown or held by another opening.
struct GeslotenBerekeningT
{
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    std::shared_ptr<BerekeningSlotT> slot;
    // The holder of the stale lock this opening took over (empty: none).
    QString overgenomenVan;
    TDateTime overgenomenVanaf = 0.0;
};

// Opens the calculation with that HypotheekId: the lock first, then the
// tree. An unknown id does nothing, a locked one is refused by the database
// (which tells the adviser who holds it). Errors are shown as "Kan de
// analyse niet openen: ..." under "Fout" and the lock taken here is released.
void OpenBerekeningById(const QString &aHypotheekId, const OpenBerekeningServicesT &aServices);

// Opens a stored calculation that was read before its lock was taken: a
// mortgage calculation is read again under the lock (as OpenBerekeningById),
// so only what the database holds then is opened.
void OpenBerekening(std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                    const OpenBerekeningServicesT &aServices);

// Opens a calculation whose lock this opening holds already (LockBerekening),
// as OpenBerekeningById goes on once it has the lock: the HDN question, the
// head-office rules, the store and the wizard. Errors release the lock.
void OpenGeslotenBerekening(GeslotenBerekeningT aBerekening, const OpenBerekeningServicesT &aServices);

// Takes the calculation's lock for the user, then reads it. Empty when
// unknown or held (the database tells the adviser who holds it); a failing
// statement is raised.
GeslotenBerekeningT LockBerekening(const QString &aHypotheekId, const OpenBerekeningServicesT &aServices);

// Assigns an application from an intermediary to an acceptant of the office
// (administrators only) and stores it.
void WijsAanvraagToe(BDEObjectTreeStorageT &aStorage, const OpenBerekeningServicesT &aServices);

// The calculation is opened in orientation mode.
bool IsOrientatie(const NewDossierDataT &aDossier);

// Opens the advice wizard on the storage and shows it; the wizard owns the
// storage and the lock until it closes, and frees both then.
void OpenHypotheekWizard(std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                         std::shared_ptr<BerekeningSlotT> aSlot,
                         const HypotheekWizardDienstenT &aDiensten);

// Runs the non-life wizard on a stored calculation; closing it saves the
// calculation and releases the lock (only this opening's). Without a lock
// the calculation is opened anew under its own, and refused while another
// opening holds it. A tree that is no non-life calculation is refused and
// its lock released.
void OpenSchadeWizard(std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                      std::shared_ptr<BerekeningSlotT> aSlot);

// The permit check; a service that cannot be reached gives fdNN without a
// message.
TfdCheck ValidateVergunning(const QString &aVergunningNr, const QString &aFunder, QString &aMelding,
                            const OpenBerekeningServicesT &aServices);

// The texts of this module.
namespace OpenBerekeningTeksten {
inline const QString kHDNVraag =
    QStringLiteral("Door het openen van de hypotheekberekening\rwordt de HDN-Statusindicator "
                   "verwijderd.\r\rWilt u dat?");
inline const QString kToewijzenVraag = QStringLiteral(
    "De aanvraag is nog niet aan een acceptant toegewezen, wilt u de aanvraag nu toewijzen?");
inline const QString kGeenBeheerder =
    QStringLiteral("Voor deze actie zijn beheerdersrechten vereist.");
inline const QString kNietVanTussenpersoon =
    QStringLiteral("Aanvraag is niet afkomstig van een tussenpersoon, en kan derhalve niet aan een "
                   "acceptant worden toegewezen.");
inline const QString kGeenGebruikers =
    QStringLiteral("Het kantoor heeft geen gebruikers aan wie de aanvraag kan worden toegewezen.");
inline const QString kAcceptantToegewezen = QStringLiteral("Acceptant toegewezen");
inline const QString kInBehandeling = QStringLiteral("In behandeling genomen");
inline const QString kKanNietOpenen = QStringLiteral("Kan de analyse niet openen: ");
inline const QString kGeenSchadeberekening = QStringLiteral("Kan de analyse niet openen: geen schadeberekening.");
inline const QString kGeenPaginas =
    QStringLiteral("De adviesmodule heeft nog geen pagina's om te tonen.");
// History entry of a stale lock taken over: %1 its holder, %2 since when.
inline const QString kSlotOvergenomen = QStringLiteral("Slot overgenomen van \"%1\" (geopend vanaf %2)");
} // namespace OpenBerekeningTeksten
