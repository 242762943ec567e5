#pragma once

// What the advice wizard reads and writes of the calculation dossier it works
// on, and the services of the program around it. The wizard knows the dossier
// only through this narrow interface, so it runs (and is tested) with any
// dossier that answers it; the shell hands it the real one.

#include "core/base/Types.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The dossier modes: which part of the advice the dossier is opened for.
enum DossierModeT : int {
    dmNvt = 1,
    dmOrientatie = 2,
    dmHuidigeSituatie = 3,
    dmKlantprofiel = 4,
    dmNieuwOnderpand = 5,
    dmHypotheekberekening = 6,
    dmDocumenten = 7,
    dmBesparen = 8,
    dmDoelsparen = 9,
    dmAflossenHypotheek = 10,
    dmOnttrekkingen = 11,
    dmLosProduct = 12,
    dmHerstelAdvies = 13,
    dmScenario = 14,
    dmHypothekenDataNetwerk = 15,
};

// The client as the browse columns show him.
struct AdviceClientT
{
    QString achternaam;
    QString voornaam;
    QString voorvoegsel;
    TDateTime geboorteDatum = 0;
};

// The bookkeeping and browse columns written on every save.
struct AdviceSaveFieldsT
{
    // None: nothing changed since the calculation was opened or last saved
    // with a change, and its change date stays.
    std::optional<TDateTime> wijzigingsDatum;
    QString browseOnlyNaamClient;
    TDateTime browseOnlyGeboorteDatumClient = 0;
    int hdnStatus = 0;
    int hdnActie = 0;
    QString lastUserLog;
    // Orientation dossiers, dossiers started with choice 4 and dossiers with
    // a calculation set these.
    bool setsSoortAanvraag = false;
    QString browseOnlyMij;
    // None: the calculation has no kind of advice chosen yet, and the lists
    // name none (rather than the kind whose value happens to be 0).
    std::optional<int> browseOnlySoortAanvraag;
    // Set only for a dossier with a calculation whose name the adviser did
    // not type herself: the lists of dossiers show the calculation's own
    // description.
    std::optional<QString> browseOnlyOmschrijving;
};

// The calculation of a dossier as the lists of dossiers show it.
struct AdviceBerekeningT
{
    QString omschrijving;
    QString geldverstrekker; // the product line chosen (its arrangement); empty when none chosen
    std::optional<int> soortScenario; // none while no kind of advice is chosen
};

// What the save fields are made from.
struct AdviceSaveInputT
{
    TDateTime now = 0;
    // Something of the calculation changed since it was opened or last saved
    // with a change: the change date becomes now.
    bool gewijzigd = true;
    AdviceClientT client;
    int hdnStatus = 0; // of the dossier's status block
    int hdnActie = 0;
    QString userName;
    bool orientatie = false;
    int startkeuze = 0;
    // The adviser typed the dossier's name herself: it is kept as it is.
    bool naamGetypt = false;
    // The calculation the wizard works on, and every calculation the
    // dossier holds in its order (the current one among them): the lists
    // show one row per dossier, which names each of them.
    std::optional<AdviceBerekeningT> berekening;
    QList<AdviceBerekeningT> berekeningen;
};

AdviceSaveFieldsT ComputeSaveFields(const AdviceSaveInputT &anInput);
// "Achternaam, Voornaam Voorvoegsel", each part trimmed, the whole trimmed.
QString BrowseNameOfClient(const AdviceClientT &aClient);

class AdviceDossierT
{
public:
    virtual ~AdviceDossierT() = default;

    virtual int DossierMode() const = 0;
    // The second mode value; decides the tabs of an HDN dossier (mode 15).
    virtual int TweedeMode() const = 0;
    virtual bool IsHuidigeSituatie() const = 0;
    virtual bool IsOrientatie() const = 0;
    virtual int Startkeuze() const = 0;
    // The adviser named the dossier herself ("Wijzig de naam van het dossier").
    virtual bool NaamGetypt() const = 0;
    // "Dossier van ..." as the caption shows it.
    virtual QString Title() const = 0;
    virtual AdviceClientT Client() const = 0;
    virtual QString HypotheekId() const = 0;
    virtual bool IsHeadOfficeCalculation() const = 0;

    // HDN validation ("HDNActief").
    virtual bool HDNActief() const = 0;
    virtual void SetHDNActief(bool aValue) = 0;
    // The continuation's "EDRfinanciering"; the valuation's "TaxatieVia" set.
    virtual bool EDRFinanciering() const = 0;
    virtual bool TaxatieViaGekozen() const = 0;
    // The dossier's "KlantprofielActief", or the calculation's report choice
    // "PFAAdviesInPFAVerwerken" is "Ja": the client-profile step is wanted.
    virtual bool KlantprofielGevraagd() const = 0;
    // The continuation's "Heeftlijfrentegaten".
    virtual bool HeeftLijfrentegaten() const = 0;

    // The dossier's HDN status block and the calculation's continuation.
    virtual int HDNStatus() const = 0;
    virtual void SetHDNStatus(int aValue) = 0;
    virtual int HDNActie() const = 0;
    virtual int AXHDNStatus() const = 0;
    virtual void SetAXHDNStatus(int aValue) = 0;
    virtual int AanvraagVersieNr() const = 0;
    virtual void SetAanvraagVersieNr(int aValue) = 0;
    // The date of the status block's message header, as shown to the user.
    virtual QString BerichtHeaderDatum() const = 0;
    // The text of the first history item (a file name with its folder).
    virtual QString EersteHistorieTekst() const = 0;
    virtual void AddHistorie(TDateTime aDatum, const QString &aGebruiker, const QString &aTekst, int aStatus) = 0;
    // The calculation's "ArrangementId": finds its lender.
    virtual QString ArrangementId() const = 0;

    virtual void WriteSaveFields(const AdviceSaveFieldsT &aFields) = 0;
    // Empties "LockedBy" and "LockedSince".
    virtual void ClearLock() = 0;
    // A calculation just made, whose kind of advice was never stored: the
    // adviser has not yet kept anything of it.
    virtual bool IsNieuweBerekening() const { return false; }
};

// How lenders receive HDN messages (the FTP checker's answer).
constexpr int kServicerNietViaFtp = 3;

// The caption of the advice window's first tab, the dossier page where the
// HDN validation is switched: the texts that send the adviser there name it.
inline const QString &DossierTabTekst()
{
    static const QString tekst = QStringLiteral("Dossier");
    return tekst;
}

// The caption of the button on the send page that makes the mortgage
// application: the menu's re-send texts name it, so both read the same.
inline const QString &HDNAanmaakKnopTekst()
{
    static const QString tekst = QStringLiteral("Aanmaken HDN Hypotheek bericht");
    return tekst;
}

// The services of the program the advice wizard uses; the shell fills them.
// Unset services do nothing (and a missing clock gives day 0).
struct AdviceServicesT
{
    // Writes the dossier's storage; raises on failure.
    std::function<void()> save;
    // A calculation stored only so that this opening could hold it (a new
    // one from the list): removes it again when the adviser keeps nothing of
    // it; raises on failure. Unset: the calculation is the adviser's already,
    // and closing without saving leaves it as it was stored.
    std::function<void()> removeNew;
    // The top-level window registry; unregistering may free the wizard.
    std::function<void()> registerWindow;
    std::function<void()> unregisterWindow;
    std::function<TDateTime()> now;
    std::function<QString()> userName;
    // The application title; "Tarvo" when blank.
    std::function<QString()> applicationTitle;
    // How the lender of an arrangement is served (kServicerNietViaFtp: not over FTP).
    std::function<int(const QString &anArrangementId)> servicerForLender;
    // The report output folder of the installation.
    std::function<QString()> rapportUitvoerFolder;
    // The type value of the product arrangement with that id; none when there
    // is no such arrangement; may raise. Unset: the product layer is asked.
    std::function<std::optional<int>(const QString &anArrangementId)> arrangementType;
    // The penalty-interest calculator of the menu "H&ulpberekeningen"
    // (a plain calculator, not bound to the dossier).
    std::function<void()> boeteberekening;
    // The annual-room and annuity-payout calculators of that menu
    // ("Jaarruimte/reserveringsruimte", "Lijfrente uitkering"), plain too.
    std::function<void()> jaarruimte;
    std::function<void()> lijfrenteUitkering;
    // The calculator windows of that menu by their caption ("&Premiedepot",
    // ...); an item without one stays disabled.
    std::vector<std::pair<QString, std::function<void()>>> hulpberekeningen;
    // The solar-panel calculator of the menu "Besparing" ("Bespaartool
    // Zonnepanelen"); unset: the item stays disabled.
    std::function<void()> bespaartoolZonnepanelen;
    // The rate viewers of the menu "Rentes" by their caption ("Bekijk
    // rentetarieven", ...); an item without one stays disabled.
    std::vector<std::pair<QString, std::function<void()>>> rentes;
    // "Hulp op afstand" of the menu "&Info": the browse window's own action
    // (the office's remote-support page, or where its address is set);
    // unset: the item stays disabled.
    std::function<void()> hulpOpAfstand;
};
