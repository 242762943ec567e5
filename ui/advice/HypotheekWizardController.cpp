#include "ui/advice/HypotheekWizardController.h"

#include "core/platform/PlatformPaths.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "persistence/BDEObjectStorage.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "ui/advice/BewaardBijTabWissel.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/WizardView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

const QString kBestand = QStringLiteral("&Bestand");
const QString kBeeld = QStringLiteral("Beel&d");
const QString kHDN = QStringLiteral("&HDN");
const QString kHulp = QStringLiteral("H&ulpberekeningen");
const QString kRentes = QStringLiteral("Rentes");
const QString kBesparing = QStringLiteral("Besparing");
const QString kInfo = QStringLiteral("&Info");
const QString kValideer = QStringLiteral("Valideer voor geldig HDN bericht");
const QString kOpnieuwVersturen = QStringLiteral("&Status naar opnieuw versturen");

const QString kResendQuestion = QStringLiteral(
    "LET OP ! De functie HDN \"De status naar opnieuw versturen\" mag uitsluitend gebruikt worden als er sprake is "
    "van: \r - wijziging in deze aanvraag voor dezelfde klant én \r - deze aanvraag bestemd is voor dezelfde "
    "geldverstrekker.\rGraag hier rekening mee houden.\rWilt u deze aanvraag opnieuw versturen?  Druk Ja\rWilt u "
    "deze aanvraag niet opnieuw versturen?  Druk Nee");
const QString kMarkedForResend =
    QStringLiteral("De HDN status van de hypotheekberekening is op \"Gereed voor opnieuw aanvragen\" gezet.");
const QString kPreparedHistory = QStringLiteral("Offerteaanvraag gereed gemaakt voor opnieuw aanvragen");

// What the adviser does next, after the calculation was readied.
QString klaarOmOpnieuwTeVersturen()
{
    return QStringLiteral("De aanvraag staat klaar om opnieuw te versturen; druk op tabblad \"HDN\", op de "
                          "pagina \"Offerteaanvraag creëren en klaarzetten\", op \"") +
           HDNAanmaakKnopTekst() + QStringLiteral("\" om een nieuwe versie te maken.");
}
// Why nothing changed: the application is neither made nor sent.
const QString kNietsOpnieuwTeVersturen = QStringLiteral(
    "Er is niets opnieuw te versturen: van deze hypotheekberekening is nog geen HDN-aanvraag aangemaakt of "
    "verstuurd. De HDN status is niet gewijzigd.");

constexpr int kStatusGereedVoorOpnieuw = 81;

const QString kNieuweBerekeningSluiten = QStringLiteral(
    "Deze nieuwe berekening is nog niet opgeslagen.\r\rWilt u de berekening opslaan?\r\r"
    "Ja: de berekening opslaan en het venster sluiten.\r"
    "Nee: het venster sluiten; van deze berekening wordt niets bewaard.\r"
    "Annuleren: terug naar de berekening.");
const QString kWijzigingenSluiten = QStringLiteral(
    "De wijzigingen op deze pagina zijn nog niet opgeslagen.\r\rWilt u deze wijzigingen opslaan?\r\r"
    "Ja: de wijzigingen opslaan en het venster sluiten.\r"
    "Nee: het venster sluiten zonder deze wijzigingen; wat eerder is opgeslagen, blijft bewaard.\r"
    "Annuleren: terug naar de pagina.");
const QString kNietVerwijderd = QStringLiteral(
    "De nieuwe berekening kon niet worden verwijderd: %1\rVerwijder de lege berekening in de lijst met "
    "\u201CBerekening verwijderen\u201D.");

} // namespace

// --- tables -------------------------------------------------------------------

TabsForModeT TabsForDossierMode(const TabsForModeInputT &anInput)
{
    TabsForModeT result;
    result.hidesOthers = anInput.mode != dmNvt;
    auto set = [&result](int aContainer, QList<int> aVisible) {
        result.container = aContainer;
        result.visible = std::move(aVisible);
    };
    QList<int> edr;
    if (anInput.edrFinanciering)
        edr << tabEDR;
    switch (anInput.mode) {
    case dmOrientatie:
        set(tabOrientatie, {tabOrientatie});
        break;
    case dmHuidigeSituatie:
        set(tabPersoon,
            {tabPersoon, tabInkomen, tabOnderpand, tabUitgaven, tabVermogen, tabVoorzieningen, tabRapportage});
        break;
    case dmKlantprofiel:
        set(tabKlantProfiel, {tabKlantProfiel, tabRapportage});
        break;
    case dmNieuwOnderpand:
        set(tabOnderpand, {tabOnderpand, tabRapportage});
        break;
    case dmHypotheekberekening: {
        // The valuation request follows the results once the calculation
        // names a route for it.
        QList<int> tabs{tabHypotheek, tabConstructie, tabResultaten};
        if (anInput.taxatieViaGekozen)
            tabs << tabNTS;
        set(tabHypotheek, tabs + QList<int>{tabRapportage} + edr);
        break;
    }
    case dmDocumenten:
        set(tabRapportage, {tabRapportage});
        break;
    case dmBesparen:
        set(tabBesparen, {tabBesparen, tabRapportage});
        break;
    case dmDoelsparen:
        set(tabDoelsparen, {tabDoelsparen, tabRapportage});
        break;
    case dmAflossenHypotheek:
    case dmOnttrekkingen:
        set(tabPreResultaten, {tabPreResultaten, tabResultaten});
        break;
    case dmLosProduct:
        set(tabLosseProducten, {tabLosseProducten, tabResultaten, tabRapportage});
        break;
    case dmScenario:
        result.visible = {tabResultaten, tabRapportage};
        break;
    case dmHypothekenDataNetwerk: {
        QList<int> tabs{tabPersoon, tabHDN};
        if (anInput.tweedeMode == 2) {
            tabs << tabInkomen << tabOnderpand << tabUitgaven << tabHypotheek << tabVermogen << tabVoorzieningen
                 << tabResultaten;
            if (anInput.taxatieViaGekozen)
                tabs << tabNTS;
            tabs += edr;
        } else if (anInput.tweedeMode == 3 || anInput.tweedeMode == 4) {
            tabs << tabInkomen << tabUitgaven << tabVermogen << tabVoorzieningen << tabResultaten;
        }
        set(tabPersoon, tabs);
        break;
    }
    default:
        break;
    }
    return result;
}

MenusForModeT MenusForDossierMode(int aStoredMode, int aMode)
{
    MenusForModeT result;
    if (aStoredMode != dmNvt) {
        result.hidden = {kBestand, kBeeld, kHulp, kRentes, kBesparing};
        result.shown = {kHDN};
        result.hdnValidationOnly = true;
    }
    QSet<QString> show;
    if (aMode == dmHypotheekberekening)
        show = {kBestand, kBeeld, kHDN, kHulp, kRentes, kBesparing, kInfo};
    else if (aMode == dmHuidigeSituatie)
        show = {kHulp};
    else if (aMode == dmBesparen)
        show = {kBesparing};
    result.shown += show;
    result.hidden -= show;
    return result;
}

QString CaptionSuffixForMode(int aMode)
{
    switch (aMode) {
    case dmOrientatie:
        return QStringLiteral(" [Financieel advies: oriëntatie]");
    case dmHuidigeSituatie:
        return QStringLiteral(" [Financieel advies: huidige situatie]");
    case dmKlantprofiel:
        return QStringLiteral(" [Financieel advies: klantprofiel]");
    case dmHypotheekberekening:
        return QStringLiteral(" [Financieel advies: hypotheekberekening]");
    case dmDocumenten:
        return QStringLiteral(" [Financieel advies: documenten]");
    case dmBesparen:
        return QStringLiteral(" [Financieel advies: besparen]");
    case dmDoelsparen:
        return QStringLiteral(" [Financieel advies: doelsparen]");
    case dmAflossenHypotheek:
        return QStringLiteral(" [Financieel advies: tussentijds aflossen]");
    case dmLosProduct:
        return QStringLiteral(" [Financieel advies: los product]");
    case dmHerstelAdvies:
        return QStringLiteral(" [Financieel advies: herstel advies]");
    case dmScenario:
        return QStringLiteral(" [Financieel advies: scenario]");
    default:
        return QString();
    }
}

const QList<HDNResendRuleT> &HDNResendRules()
{
    using M = HDNResendRuleT::MessageT;
    using H = HDNResendRuleT::HistoryT;
    static const QList<HDNResendRuleT> rules = [] {
        QList<HDNResendRuleT> r;
        // Prepared before: only says when.
        HDNResendRuleT prepared;
        prepared.statuses = {6};
        prepared.axHdnStatus = kStatusGereedVoorOpnieuw;
        prepared.message = M::AlreadyPrepared;
        r << prepared;
        // A lender outside the FTP route: only after the adviser confirms.
        HDNResendRuleT notFtp;
        notFtp.onlyNotOverFtp = true;
        notFtp.asksConfirmation = true;
        notFtp.newHdnStatus = kStatusGereedVoorOpnieuw;
        notFtp.newAxHdnStatus = kStatusGereedVoorOpnieuw;
        notFtp.history = H::PreparedText;
        notFtp.saves = true;
        notFtp.message = M::MarkedForResend;
        r << notFtp;
        // Sent once: sent again, the old AX messages go.
        // The calculation is ready for a new application as well: without
        // it the send page refuses it as made before, and the first rule
        // (status 6, ready again) could never hold.
        HDNResendRuleT sent;
        sent.statuses = {1};
        sent.newHdnStatus = 6;
        sent.newAxHdnStatus = kStatusGereedVoorOpnieuw;
        sent.bumpsVersion = true;
        sent.history = H::FileNameOfFirst;
        sent.saves = true;
        sent.deletesAxFiles = true;
        r << sent;
        HDNResendRuleT answered;
        answered.statuses = {2, 96, 12};
        answered.newHdnStatus = kStatusGereedVoorOpnieuw;
        answered.bumpsVersion = true;
        answered.history = H::FileNameOfFirst;
        answered.saves = true;
        answered.message = M::MarkedForResend;
        r << answered;
        return r;
    }();
    return rules;
}

const HDNResendRuleT *HDNResendRuleFor(int anHdnStatus, int anAxHdnStatus, bool aNotServedOverFtp)
{
    for (const HDNResendRuleT &rule : HDNResendRules()) {
        if (!rule.statuses.isEmpty() && !rule.statuses.contains(anHdnStatus))
            continue;
        if (rule.axHdnStatus >= 0 && rule.axHdnStatus != anAxHdnStatus)
            continue;
        if (rule.onlyNotOverFtp && !aNotServedOverFtp)
            continue;
        return &rule;
    }
    return nullptr;
}

// --- processes ----------------------------------------------------------------

void AdviceProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    // Storing takes the page's values as its unchanged state.
    const bool gewijzigd = aChild.page() && aChild.page()->Modified();
    StoreChild(aChild, aBackward);
    if (aChild.page())
        if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
            wizard->SaveAfterLeaving(*aChild.page(), gewijzigd);
}

// --- the steps ------------------------------------------------------------------

namespace {

// For each mode, the steps its rule shows; a mode without a row (0, 1, 13,
// 15) leaves every step to its own rule.
struct ModeStepsT
{
    int mode;
    QList<int> shown;
};

const QList<ModeStepsT> &modeSteps()
{
    static const QList<ModeStepsT> rows = {
        {2, {2}},
        {3, {3, 4, 5, 6, 7, 8, 20}},
        {4, {1, 20}},
        {5, {7, 20}},
        {7, {20}},
        {8, {9, 20}},
        {9, {14, 20}},
        {10, {13, 17}},
        {11, {13, 17}},
        {12, {16, 17, 20}},
        {14, {17, 20}},
    };
    return rows;
}

bool skippedByMode(int aStep, const StepSkipInputT &anInput)
{
    if (anInput.mode == 6) {
        // With HDN on, the calculation also offers its valuation request
        // (19), which asks for the required-field check itself. The HDN
        // pages (18) are a step of every calculation: the switch decides
        // which checks run on the way, not whether the application can be
        // made.
        QList<int> shown = anInput.hdnActief ? QList<int>{3, 4, 5, 6, 8, 10, 11, 17, 18, 19, 20}
                                             : QList<int>{10, 11, 17, 18, 20};
        if (anInput.edrFinanciering)
            shown << tabEDR;
        return !shown.contains(aStep);
    }
    for (const ModeStepsT &row : modeSteps())
        if (row.mode == anInput.mode)
            return !row.shown.contains(aStep);
    return false;
}

bool skippedByOwnRule(int aStep, const StepSkipInputT &anInput)
{
    switch (aStep) {
    case tabKlantProfiel:
        return anInput.mode != 4 && !(anInput.klantprofielGevraagd && anInput.mode != 2);
    case tabOrientatie:
        return anInput.mode != 2;
    case tabBesparen:
        return anInput.mode != 8;
    case tabEDR:
        return !anInput.edrFinanciering;
    case tabPreResultaten:
        return anInput.mode != 10 && anInput.mode != 11;
    case tabLijfrente:
        return !anInput.lijfrentegaten;
    case tabLosseProducten:
        return anInput.mode != 12;
    case tabHDN:
        return !anInput.hdnActief && anInput.mode != dmHypotheekberekening;
    case tabNTS:
        return !(anInput.checksOn && anInput.taxatieVia);
    default:
        return false;
    }
}

const QString kArrangementFout = QStringLiteral("Fout bij het ophalen van maatschappij gegevens");

// The lender type when the arrangement could not be found.
constexpr int kOnbekendeGeldverstrekker = 6;

std::optional<int> productLayerArrangementType(const QString &anId)
{
    ArrangementBlackboxP arrangement = TMijDB::Instance().Controller().GetArrangement(anId);
    return arrangement ? std::optional<int>(arrangement->Type) : std::nullopt;
}

// The lender's name of an arrangement; empty when none is chosen or the
// product data does not know it.
// The product line the adviser chose, by the name M.1 shows it: the company
// behind it may carry another name (a bank's label).
QString gekozenProductlijn(const QString &anId)
{
    if (anId.trimmed().isEmpty())
        return {};
    try {
        const ArrangementBlackboxP arrangement = TMijDB::Instance().Controller().GetArrangement(anId);
        return arrangement ? arrangement->Naam.trimmed() : QString();
    } catch (...) {
        return {};
    }
}

AdviceBerekeningT lijstBerekening(const HypotheekBerekeningItemDataT &anItem)
{
    return AdviceBerekeningT{anItem.Omschrijving.getValue(), gekozenProductlijn(anItem.ArrangementId.getValue()),
                             anItem.SoortScenario.isNull() ? std::nullopt
                                                           : std::optional<int>(int(anItem.SoortScenario.getValue()))};
}

HuidigeSituatieStapT *stapVan(const WizardChildT &aChild)
{
    if (WizardPageControllerT *page = aChild.page())
        return dynamic_cast<HuidigeSituatieStapT *>(page);
    return dynamic_cast<HuidigeSituatieStapT *>(aChild.process());
}

} // namespace

bool IsStepSkipped(int aStep, const StepSkipInputT &anInput)
{
    if (aStep == tabInventarisatie)
        return false;
    if (anInput.tabJumpPending)
        return true;
    return skippedByMode(aStep, anInput) || skippedByOwnRule(aStep, anInput);
}

WoonKeuzesT WoonKeuzesVoorMode(int aMode, int aWoonsituatieClient, int aWoonsituatiePartner)
{
    constexpr int kKoopwoning = 1;
    WoonKeuzesT keuzes;
    if (aMode == 5) {
        keuzes.zet(0);
    } else if (aMode == 3) {
        if (aWoonsituatieClient == kKoopwoning)
            keuzes.zet(2);
        if (aWoonsituatiePartner == kKoopwoning)
            keuzes.zet(3);
    }
    return keuzes;
}

// --- the current-situation process --------------------------------------------------

HuidigeSituatieProcessControllerT::HuidigeSituatieProcessControllerT() = default;
HuidigeSituatieProcessControllerT::~HuidigeSituatieProcessControllerT() = default;

void HuidigeSituatieProcessControllerT::placeTab(int aTabId, const std::function<void(int)> &anInsert)
{
    if (aTabId < 0 || aTabId >= WizardTabCount())
        throw ETarvoError(QStringLiteral("Het advies kent geen tab %1.").arg(aTabId));
    if (HasTab(aTabId))
        throw ETarvoError(QStringLiteral("De tab %1 van het advies heeft al een stap.").arg(aTabId));
    const auto at = std::lower_bound(fTabs.begin(), fTabs.end(), aTabId);
    const int index = int(at - fTabs.begin());
    fTabs.insert(at, aTabId);
    anInsert(index);
}

void HuidigeSituatieProcessControllerT::AddTab(int aTabId, std::unique_ptr<WizardProcessControllerT> aProcess)
{
    placeTab(aTabId, [&](int anIndex) { InsertChild(anIndex, std::move(aProcess)); });
}

void HuidigeSituatieProcessControllerT::AddTab(int aTabId, std::unique_ptr<WizardPageControllerT> aPage)
{
    placeTab(aTabId, [&](int anIndex) { InsertChild(anIndex, std::move(aPage)); });
}

QSet<int> HuidigeSituatieProcessControllerT::Tabs() const
{
    return QSet<int>(fTabs.begin(), fTabs.end());
}

int HuidigeSituatieProcessControllerT::TabOfChild(int anIndex) const
{
    return anIndex >= 0 && anIndex < int(fTabs.size()) ? fTabs[size_t(anIndex)] : -1;
}

int HuidigeSituatieProcessControllerT::ChildOfTab(int aTabId) const
{
    const auto at = std::lower_bound(fTabs.begin(), fTabs.end(), aTabId);
    return at != fTabs.end() && *at == aTabId ? int(at - fTabs.begin()) : -1;
}

void HuidigeSituatieProcessControllerT::SetData(BDEObjectTreeStorageT *aStorage)
{
    fStorage = aStorage;
    fDossier = aStorage ? dynamic_cast<NewDossierDataT *>(aStorage->getObject()) : nullptr;
    fHuidigeSituatie = fDossier ? &fDossier->HuidigeSituatie : nullptr;
    fScenarios = fDossier ? &fDossier->Scenarios : nullptr;
}

void HuidigeSituatieProcessControllerT::ClearData()
{
    fHuidigeSituatie = nullptr;
    fScenarios = nullptr;
}

StepSkipInputT HuidigeSituatieProcessControllerT::SkipInput() const
{
    StepSkipInputT input;
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
    if (!wizard)
        return input;
    const AdviceDossierT &dossier = wizard->Dossier();
    input.mode = dossier.DossierMode();
    input.tabJumpPending = wizard->TabJumpMode();
    input.hdnActief = dossier.HDNActief();
    input.edrFinanciering = dossier.EDRFinanciering();
    input.taxatieVia = dossier.TaxatieViaGekozen();
    input.checksOn = wizard->GetRequiredCheck();
    input.klantprofielGevraagd = dossier.KlantprofielGevraagd();
    input.lijfrentegaten = dossier.HeeftLijfrentegaten();
    return input;
}

bool HuidigeSituatieProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (AdviceProcessControllerT::SkipChild(aChild))
        return true;
    const int tab = TabOfChild(IndexOfChild(aChild));
    return tab < 0 || IsStepSkipped(tab, SkipInput());
}

int HuidigeSituatieProcessControllerT::NextIndex() const
{
    const int target = ChildOfTab(fJumpTarget);
    return target >= 0 ? target : AdviceProcessControllerT::NextIndex();
}

int HuidigeSituatieProcessControllerT::PreviousIndex() const
{
    const int target = ChildOfTab(fJumpTarget);
    return target >= 0 ? target : AdviceProcessControllerT::PreviousIndex();
}

bool HuidigeSituatieProcessControllerT::jumpToTarget(bool aBackward)
{
    const int target = ChildOfTab(fJumpTarget);
    if (target < 0)
        return false;
    if (!LeaveCurrent(aBackward))
        return true;
    fJumpTarget = -1;
    const bool forward = target > CurrentIndex();
    // The same step again is entered afresh.
    if (target == CurrentIndex())
        ForgetCurrent();
    SetCurrent(target, forward);
    return true;
}

void HuidigeSituatieProcessControllerT::Navigate(int anAction)
{
    if (!jumpToTarget(anAction == waBack))
        AdviceProcessControllerT::Navigate(anAction);
}

void HuidigeSituatieProcessControllerT::ChildEnded(WizardProcessControllerT *aChild, bool aBackward)
{
    const bool current = CurrentIndex() >= 0 && CurrentIndex() < ChildCount()
        && getPages(CurrentIndex()).process() == aChild;
    if (!(current && jumpToTarget(aBackward)))
        AdviceProcessControllerT::ChildEnded(aChild, aBackward);
}

HuidigeSituatieStapDataT HuidigeSituatieProcessControllerT::gemeenschappelijkeData(int aTabId) const
{
    HuidigeSituatieStapDataT data;
    data.stap = aTabId;
    data.storage = fStorage;
    data.dossier = fDossier;
    data.huidigeSituatieField = fHuidigeSituatie;
    data.scenarios = fScenarios;
    if (!fDossier)
        return data;
    data.berekening = fDossier->getHypotheekBerekening();
    data.risicoEnLifeCycleScenario = &fDossier->RisicoEnLifeCycleScenario;
    StatusHDNDataT &status = fDossier->Status.getStatus().statusHDN.getStatusHDN();
    data.hdnStatus = &status;
    data.hypotheekId = &fDossier->HypotheekId;
    if (data.berekening) {
        const int soort = data.berekening->SoortScenario.getValue();
        data.tweedeHypotheekOfVerhogen = soort == ssTweedeHypotheek || soort == ssVerhogen;
    }
    if (fHuidigeSituatie) {
        HuidigeSituatieDataT &situatie = fHuidigeSituatie->getHuidigeSituatie();
        data.huidigeSituatie = &situatie;
        data.algemeneGegevens = &situatie.AlgemeneGegevens;
        data.klantProfiel = &situatie.AlgemeneGegevens.getAnalyseAlgemeen().KlantProfiel;
        data.klantProfielNew = &situatie.AlgemeneGegevens.getAnalyseAlgemeen().KlantProfielNew;
        data.uitgavenGegevens = &situatie.UitgavenGegevens;
        data.bestaandeVoorzieningenGegevens = &situatie.BestaandeVoorzieningenGegevens;
        data.heeftPartner = situatie.heeftPartner();
        // Who owns the current home is the housing choice made on the
        // person pages, kept with the property data; the persons' own
        // housing records hold their homes, not that choice.
        const SpecificatieOnderpandFieldT &woonsituatie = situatie.getSpecificatie();
        data.woonKeuzes = WoonKeuzesVoorMode(fDossier->getDossierMode(),
                                             int(woonsituatie.HuidigeWoonSituatieClient.getValue()),
                                             int(woonsituatie.HuidigeWoonSituatiePartner.getValue()));
    }
    return data;
}

ConstructieStapDataT HuidigeSituatieProcessControllerT::constructieData(const HuidigeSituatieStapDataT &aData)
{
    ConstructieStapDataT result;
    HypotheekBerekeningItemDataT *berekening = aData.berekening;
    if (!berekening)
        return result;
    result.arrangementId = berekening->ArrangementId.getValue();
    if (!result.arrangementId.isEmpty()) {
        // The lender type is decided inside the try: GCC 12 cannot see that
        // an optional left behind by a throwing look-up is never read.
        int type = kOnbekendeGeldverstrekker;
        std::exception_ptr failure;
        try {
            auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
            const auto &lookup = wizard ? wizard->Services().arrangementType : nullptr;
            type = (lookup ? lookup(result.arrangementId) : productLayerArrangementType(result.arrangementId))
                       .value_or(kOnbekendeGeldverstrekker);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            type = kOnbekendeGeldverstrekker;
            MessageBoxEx(ExceptionText(failure), kArrangementFout, MB_OK);
        }
        result.geldverstrekkerType = type;
    }
    if (aData.huidigeSituatie) {
        const HSKoopFieldT &koop = aData.huidigeSituatie->getHuidigeWoonsituatie().Koop;
        const int soort = berekening->SoortScenario.getValue();
        if (soort == ssTweedeHypotheek || soort == ssVerhogen || soort == ssOmzetten
            || soort == ssEersteHypotheekOnbelast)
            result.meeverhuisBedrag = koop.getTotaalBedrag();
        else if ((soort == ssAankoopNieuwbouw || soort == ssAankoopBestaandeBouw)
                 && berekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue())
            result.meeverhuisBedrag = koop.getMeeverhuisBedragBox1() + koop.getMeeverhuisBedragBox3();
    }
    result.executiewaardeNaVerbouw =
        berekening->ExecutiewaardeNaVerbouw(aData.huidigeSituatieField, result.geldverstrekkerType);
    const DataFloatFieldT &marktwaarde = berekening->getScenariosVervolg().Marktwaarde;
    result.marktwaarde = marktwaarde.isNull() ? 0 : marktwaarde.getValue();
    result.isNHG = berekening->isNHG();
    return result;
}

HuidigeSituatieStapDataT HuidigeSituatieProcessControllerT::StapData(int aTabId)
{
    HuidigeSituatieStapDataT data = gemeenschappelijkeData(aTabId);
    if (aTabId == tabConstructie) {
        data.constructie = constructieData(data);
    } else if (aTabId == tabDoelsparen && fDossier) {
        // The first item of the target savings is made on the way in.
        if (fDossier->DoelsparenArrayID.getCount() == 0)
            fDossier->DoelsparenArrayID.addNew();
        data.doelsparen = &fDossier->DoelsparenArrayID.getItems(0);
    }
    return data;
}

void HuidigeSituatieProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    const int tab = TabOfChild(IndexOfChild(aChild));
    // The step's tab is shown, also when the mode's tabs leave it out: a
    // page must never land on a hidden sheet.
    if (WizardControllerT *wizard = FindWizardController())
        if (WizardViewT *view = wizard->View()) {
            view->SetTabVisible(tab, true);
            view->SelectTab(tab);
        }
    if (HuidigeSituatieStapT *stap = stapVan(aChild); stap && fDossier) {
        HuidigeSituatieStapDataT data = StapData(tab);
        // A step may show or print the advice's figures (the results, the
        // documents, the HDN application): the loan parts it reads follow a
        // need changed on a financing page since the construction was left.
        if (data.berekening && data.huidigeSituatieField)
            data.berekening->volgHypotheekbedragInLeningdeel(*data.huidigeSituatieField);
        stap->SetStapData(data);
    }
}

void HuidigeSituatieProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    AdviceProcessControllerT::LeaveChild(aChild, aBackward);
    const int tab = TabOfChild(IndexOfChild(aChild));
    if (HuidigeSituatieStapT *stap = stapVan(aChild); stap && fDossier)
        stap->VerlaatStap(gemeenschappelijkeData(tab));
    if (tab == tabRapportage)
        ClearScenarioCache();
}

// --- the root -----------------------------------------------------------------------

HypotheekItemControllerT::HypotheekItemControllerT(HypotheekWizardControllerT &aWizard,
                                                   std::unique_ptr<HuidigeSituatieProcessControllerT> aSituation)
    : fWizard(aWizard), fSituatie(aSituation.get())
{
    if (!fSituatie)
        throw ETarvoError(QStringLiteral("Het advies heeft geen proces voor de huidige situatie."));
    AddChild(std::move(aSituation));
}

void HypotheekItemControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fSituatie)
        fSituatie->SetData(fWizard.Storage());
}

void HypotheekItemControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    fWizard.Bewaar();
    if (aChild.process() == fSituatie)
        fSituatie->ClearData();
}

bool HypotheekItemControllerT::CanEnd(bool aBackward) const
{
    return fWizard.Confirm(aBackward ? QStringLiteral("Weet u zeker dat u de wijzigingen in de analyse wilt annuleren?")
                                     : QStringLiteral("Weet u zeker dat u de analyse wilt afsluiten?"));
}

void HypotheekItemControllerT::AppendCaption(QString &aCaption) const
{
    const auto &title = fWizard.Services().applicationTitle;
    aCaption = title ? title().trimmed() : QString();
    if (aCaption.isEmpty())
        aCaption = QStringLiteral("Tarvo");
    if (fDossier)
        aCaption += QStringLiteral(" - ") + fDossier->Title() + CaptionSuffixForMode(fDossier->DossierMode());
}

// --- the wizard ---------------------------------------------------------------

const QString HypotheekWizardControllerT::kHDNValidatieAan = QStringLiteral("HDN Validatie aan");
const QString HypotheekWizardControllerT::kHDNValidatieUit = QString();
const QString HypotheekWizardControllerT::kTabVerlatenVraag =
    QStringLiteral("%1 worden niet opgeslagen, wilt u doorgaan?\rAls u ze wilt bewaren, kies dan \"Nee\" en druk "
                   "eerst op \"Volgende\".");
const QString HypotheekWizardControllerT::kHDNMenuVerborgen =
    QStringLiteral("Menu HDN uit: tegel \"Controle op correcte invoer voor HDN\" op het dashboard");

HypotheekWizardControllerT::HypotheekWizardControllerT(AdviceDossierT &aDossier, AdviceServicesT aServices,
                                                       std::unique_ptr<HuidigeSituatieProcessControllerT> aSituation)
    : fDossier(aDossier), fServices(std::move(aServices)),
      fRoot(std::make_unique<HypotheekItemControllerT>(*this, std::move(aSituation))),
      fNieuwAdviesItem(std::make_unique<DataLinkFieldT>(QStringLiteral("NieuwAdviesItem"),
                                                        HypotheekBerekeningItemDataT::staticDataClass()))
{
    SetActiveWizardController(this);
    SetRequiredCheck(fDossier.HDNActief());
}

HypotheekWizardControllerT::~HypotheekWizardControllerT() = default;

NewDossierDataT *HypotheekWizardControllerT::GetDossierData() const
{
    return fStorage ? dynamic_cast<NewDossierDataT *>(fStorage->getObject()) : nullptr;
}

HypotheekBerekeningItemDataT *HypotheekWizardControllerT::GetBerekeningItem() const
{
    NewDossierDataT *dossier = GetDossierData();
    return dossier ? dossier->getHypotheekBerekening() : nullptr;
}

AdviceHDNObjectT *HypotheekWizardControllerT::GetHDNObject()
{
    if (!fHDNObject)
        fHDNObject = MaakAdviceHDNObject(
            {[this](const QString &aTekst) { ShowWarning(aTekst); }, [this] { return GetDossierData(); }});
    return fHDNObject.get();
}

TDateTime HypotheekWizardControllerT::now() const
{
    return fServices.now ? fServices.now() : TDateTime(0);
}

QString HypotheekWizardControllerT::userName() const
{
    return fServices.userName ? fServices.userName() : QString();
}

bool HypotheekWizardControllerT::Save()
{
    MarkeerGewijzigd();
    return Bewaar();
}

bool HypotheekWizardControllerT::Bewaar()
{
    HourglassGuardT busy;
    std::exception_ptr failure;
    try {
        AdviceSaveInputT input;
        input.now = now();
        input.gewijzigd = fGewijzigd;
        input.client = fDossier.Client();
        input.hdnStatus = fDossier.HDNStatus();
        input.hdnActie = fDossier.HDNActie();
        input.userName = userName();
        input.orientatie = fDossier.IsOrientatie();
        input.startkeuze = fDossier.Startkeuze();
        input.naamGetypt = fDossier.NaamGetypt();
        // Only a calculation of the dossier names it in the lists: the stand-in
        // that the current situation and the loose products work on while no
        // calculation is chosen is no advice of the client's.
        if (const NewDossierDataT *dossier = GetDossierData()) {
            const HypotheekBerekeningItemDataT *item = GetBerekeningItem();
            for (int i = 0; i < dossier->Scenarios.getCount(); ++i) {
                const HypotheekBerekeningItemDataT &berekening = dossier->Scenarios.getHypotheekBerekening(i);
                input.berekeningen << lijstBerekening(berekening);
                if (&berekening == item)
                    input.berekening = input.berekeningen.back();
            }
        }
        fDossier.WriteSaveFields(ComputeSaveFields(input));
        if (fServices.save)
            fServices.save();
        fGewijzigd = false;
        return true;
    } catch (...) {
        failure = std::current_exception();
    }
    ShowWarning(QStringLiteral("Opslaan mislukt: ") +
                SafetyNet::AdviserText(failure, QStringLiteral("HypotheekWizardControllerT.Save")));
    return false;
}

bool HypotheekWizardControllerT::SaveAfterLeaving(WizardPageControllerT &aPage, bool aGewijzigd)
{
    if (aGewijzigd)
        MarkeerGewijzigd();
    if (!Bewaar())
        return false;
    // Kept once: closing no longer asks whether to keep it.
    if (!IsMainPage(&aPage)) {
        fNieuweBerekening = false;
        fNieuwAdviesItem->unlink();
    }
    return true;
}

bool HypotheekWizardControllerT::GetRequiredCheck() const
{
    if (fDossier.IsHuidigeSituatie() || fDossier.IsOrientatie())
        return false;
    return WizardControllerT::GetRequiredCheck();
}

bool HypotheekWizardControllerT::IsMainPage(WizardPageControllerT *aPage) const
{
    return !aPage || dynamic_cast<AdviceMainPageT *>(aPage) != nullptr;
}

bool HypotheekWizardControllerT::ContinueUnwinding() const
{
    return TopProcess() && TopProcess() != &fRoot->Situatie();
}

void HypotheekWizardControllerT::Start()
{
    // Before any page stores the kind of advice: it tells a calculation made
    // just now from one opened again.
    fNieuweBerekening = fServices.removeNew
        || (fDossier.IsNieuweBerekening() && !fDossier.IsHuidigeSituatie() && !fDossier.IsOrientatie());
    // The window exists now: the registry holds the wizard from here on.
    if (fServices.registerWindow)
        fServices.registerWindow();
    WizardViewT *view = View();
    if (view) {
        auto wire = [this, view](const QString &aMenu, const QString &anItem, auto aHandler) {
            if (QAction *action = view->MenuItem(aMenu, anItem)) {
                connect(action, &QAction::triggered, this, aHandler);
                action->setEnabled(true);
            }
        };
        // A tool the program does not offer (yet) stays disabled in its menu.
        if (QMenu *hulp = view->Menu(kHulp))
            for (QAction *action : hulp->actions())
                action->setEnabled(action->isSeparator());
        wire(kBestand, QStringLiteral("Pagina herladen"), [this] { ReloadPage(); });
        wire(kBestand, QStringLiteral("&Sluiten"), [this] { Quit(); });
        // The chart choices are the user's; the page shows them again.
        EnvironmentInstellingenObjectT &settings = EnvironmentInstellingenObjectT::getInstance();
        if (QAction *threeD = view->MenuItem(kBeeld, QStringLiteral("&Driedimensionale grafieken"))) {
            threeD->setCheckable(true);
            threeD->setChecked(settings.getGrafiekIn3D());
            connect(threeD, &QAction::toggled, this, [this](bool anOn) {
                EnvironmentInstellingenObjectT::getInstance().setGrafiekIn3D(anOn);
                if (CurrentPage())
                    SetActivePage(CurrentPage());
            });
        }
        QAction *bar = view->MenuItem(kBeeld, QStringLiteral("&Staafgrafieken"));
        QAction *line = view->MenuItem(kBeeld, QStringLiteral("L&ijn-grafieken"));
        if (bar && line) {
            bar->setCheckable(true);
            line->setCheckable(true);
            const bool isBar = settings.getBarGrafiek();
            bar->setChecked(isBar);
            line->setChecked(!isBar && settings.getLineGrafiek());
            auto choose = [this, bar, line](bool aBar) {
                bar->setChecked(aBar);
                line->setChecked(!aBar);
                if (aBar)
                    EnvironmentInstellingenObjectT::getInstance().setBarGrafiek(true);
                else
                    EnvironmentInstellingenObjectT::getInstance().setLineGrafiek(true);
                if (CurrentPage())
                    SetActivePage(CurrentPage());
            };
            connect(bar, &QAction::triggered, this, [choose] { choose(true); });
            connect(line, &QAction::triggered, this, [choose] { choose(false); });
        }
        if (QAction *navigator = view->MenuItem(kBeeld, QStringLiteral("&Navigator tonen")))
            navigator->setVisible(false);
        wire(kHDN, kValideer, [this] { ToggleHDNValidation(); });
        wire(kHDN, kOpnieuwVersturen, [this] { ResendHDNStatus(); });
        if (fServices.boeteberekening)
            wire(kHulp, QStringLiteral("&Boeteberekening"), [this] { fServices.boeteberekening(); });
        if (fServices.jaarruimte)
            wire(kHulp, QStringLiteral("Jaarruimte/reserveringsruimte"), [this] { fServices.jaarruimte(); });
        if (fServices.lijfrenteUitkering)
            wire(kHulp, QStringLiteral("Lijfrente uitkering"), [this] { fServices.lijfrenteUitkering(); });
        for (const auto &[caption, toon] : fServices.hulpberekeningen)
            if (toon)
                wire(kHulp, caption, toon);
        if (fServices.bespaartoolZonnepanelen)
            wire(kBesparing, QStringLiteral("Bespaartool Zonnepanelen"),
                 [this] { fServices.bespaartoolZonnepanelen(); });
        for (const auto &[caption, toon] : fServices.rentes)
            if (toon)
                wire(kRentes, caption, toon);
        if (QAction *hulp = view->MenuItem(kInfo, QStringLiteral("Hulp op afstand")))
            hulp->setEnabled(false);
        if (fServices.hulpOpAfstand)
            wire(kInfo, QStringLiteral("Hulp op afstand"), [this] { fServices.hulpOpAfstand(); });
        view->SetStatusPanel(2, userName());
        view->SetContainer(tabInventarisatie);
        view->SetTabVisible(tabPreResultaten, true);
    }
    fRoot->SetDossier(&fDossier);
    ShowTabsForDossierMode(fDossier.DossierMode());
    ShowMenusForDossierMode(fDossier.DossierMode());
    if (view)
        view->SetTabCaption(tabInventarisatie, DossierTabTekst());
    applyHDNDisplay(fDossier.HDNActief());
    if (Modal()) {
        DoStartProcess(fRoot.get());
        Show();
    } else {
        StartProcess(fRoot.get());
        PostShow();
    }
}

void HypotheekWizardControllerT::applyHDNDisplay(bool anOn)
{
    WizardViewT *view = View();
    if (!view)
        return;
    if (QAction *item = view->MenuItem(kHDN, kValideer)) {
        item->setData(anOn ? 0 : 2);
        item->setText(anOn ? QStringLiteral("Uitzetten valideren voor geldig HDN bericht")
                           : QStringLiteral("Aanzetten valideren voor geldig HDN bericht"));
        // Found by its first caption from now on.
        item->setObjectName(kValideer);
    }
    applyHDNMenu(anOn);
}

// No mode of the dossier hides the HDN menu (MenusForDossierMode shows it or
// leaves it), so the tile alone decides whether it is on the menu bar.
void HypotheekWizardControllerT::applyHDNMenu(bool anOn)
{
    WizardViewT *view = View();
    if (!view)
        return;
    if (QMenu *menu = view->Menu(kHDN))
        menu->menuAction()->setVisible(!fHDNMenuHiddenByTile);
    // A calculation with the HDN validation on makes applications on tab
    // "HDN": the item that readies a changed one is there too (the refusal
    // of a second application names it).
    if (QAction *opnieuw = view->MenuItem(kHDN, kOpnieuwVersturen))
        opnieuw->setVisible(anOn && fMenuMode == dmHypotheekberekening);
    view->SetStatusPanel(4, anOn ? kHDNValidatieAan : fHDNMenuHiddenByTile ? kHDNMenuVerborgen : kHDNValidatieUit);
}

void HypotheekWizardControllerT::ApplyHDNTile(bool anOn)
{
    if (anOn)
        fHDNMenuHiddenByTile = false;
    else if (fDossier.HDNActief())
        fHDNMenuHiddenByTile = true;
    fDossier.SetHDNActief(anOn);
    // The switch's caption follows the state the tile set, as the menu's
    // own switch sets it.
    applyHDNDisplay(anOn);
}

void HypotheekWizardControllerT::ShowTabsForDossierMode(int aMode)
{
    WizardViewT *view = View();
    if (!view)
        return;
    TabsForModeInputT input;
    input.mode = aMode;
    input.tweedeMode = fDossier.TweedeMode();
    input.edrFinanciering = fDossier.EDRFinanciering();
    input.taxatieViaGekozen = fDossier.TaxatieViaGekozen();
    const TabsForModeT tabs = TabsForDossierMode(input);
    if (tabs.hidesOthers)
        for (int id = 0; id < WizardTabCount(); ++id)
            if (id != tabInventarisatie)
                view->SetTabVisible(id, false);
    if (tabs.container >= 0)
        view->SetContainer(tabs.container);
    for (int id : tabs.visible)
        view->SetTabVisible(id, true);
    // A calculation runs on to the HDN pages whether or not the HDN
    // validation is on: the switch decides which checks run there.
    if (aMode == dmHypotheekberekening)
        view->SetTabVisible(tabHDN, true);
    // A tab whose pages are not there is never offered.
    const QSet<int> present = fRoot->Situatie().Tabs();
    for (int id = 0; id < WizardTabCount(); ++id)
        if (!present.contains(id))
            view->SetTabVisible(id, false);
}

void HypotheekWizardControllerT::ShowMenusForDossierMode(int aMode)
{
    WizardViewT *view = View();
    if (!view)
        return;
    fMenuMode = aMode;
    const MenusForModeT menus = MenusForDossierMode(fDossier.DossierMode(), aMode);
    for (const QString &caption : menus.hidden)
        if (QMenu *menu = view->Menu(caption))
            menu->menuAction()->setVisible(false);
    for (const QString &caption : menus.shown)
        if (QMenu *menu = view->Menu(caption))
            menu->menuAction()->setVisible(true);
    if (menus.hdnValidationOnly)
        if (QMenu *hdn = view->Menu(kHDN))
            for (QAction *item : hdn->actions())
                item->setVisible(item == view->MenuItem(kHDN, kValideer));
    // The main page sets the mode's menus at every choice on its tree; the
    // HDN menu the dashboard's tile took away stays away on every tab.
    applyHDNMenu(fDossier.HDNActief());
}

void HypotheekWizardControllerT::DossierModeChanged(int aMode)
{
    ShowTabsForDossierMode(aMode);
    ShowMenusForDossierMode(aMode);
    RefreshCaption();
    if (aMode != 0)
        if (WizardProcessControllerT *top = TopProcess())
            SetNavigation(top->CanNavigate(waBack), top->CanNavigate(waForward), HomeEnabled());
}

void HypotheekWizardControllerT::UpdateConstructieTab(bool aConstructieVanToepassing, bool anExistingPolicies)
{
    WizardViewT *view = View();
    if (!view)
        return;
    if (!fDossier.IsHuidigeSituatie()) {
        view->SetTabCaption(tabConstructie, QStringLiteral("Constructie"));
        return;
    }
    if (!anExistingPolicies)
        view->SetTabCaption(tabConstructie, QStringLiteral("Motivatie"));
    else
        view->SetTabCaption(tabConstructie, aConstructieVanToepassing ? QStringLiteral("Koppelen")
                                                                      : QStringLiteral("Koppel/Motivatie"));
    view->SetTabVisible(tabConstructie, (!aConstructieVanToepassing || anExistingPolicies)
                                            && fRoot->Situatie().HasTab(tabConstructie));
}

void HypotheekWizardControllerT::UpdateHypotheekTab()
{
    if (WizardViewT *view = View())
        view->SetTabCaption(tabHypotheek, fDossier.IsHuidigeSituatie() ? QStringLiteral("Adviesvergoeding")
                                                                        : QStringLiteral("Hypotheek"));
}

void HypotheekWizardControllerT::SetMortgageTabsVisible(bool anOn)
{
    WizardViewT *view = View();
    if (!view)
        return;
    for (int id : {int(tabHypotheek), int(tabHDN)})
        view->SetTabVisible(id, anOn && fRoot->Situatie().HasTab(id));
    if (QAction *item = view->MenuItem(kHDN, kOpnieuwVersturen))
        item->setVisible(anOn);
}

void HypotheekWizardControllerT::ReloadPage()
{
    auto *top = dynamic_cast<SerialProcessControllerT *>(TopProcess());
    if (!top || top->CurrentIndex() < 0 || top->CurrentIndex() >= top->ChildCount())
        return;
    top->ReloadChild(top->getPages(top->CurrentIndex()));
}

// --- tab jumps ----------------------------------------------------------------

bool HypotheekWizardControllerT::CanChangeTab()
{
    fTargetDepth = ProcessCount();
    WizardPageControllerT *page = CurrentPage();
    if (!page)
        return false;
    const QString caption = QStringLiteral(" \u201C")
        + (View() ? View()->TabCaption(View()->GetSelectedTab()).trimmed() : QString()) + QStringLiteral("\u201D");
    const QString question = kTabVerlatenVraag;
    if (page->Modified()) {
        // Back to the tab that asked for the value, or a page whose step
        // keeps what it shows: stored as "Volgende" stores it, nothing asked.
        if (returnsToAskingTab() || dynamic_cast<const BewaardBijTabWisselT *>(page)) {
            if (!storeCurrentPage())
                return false;
        } else {
            if (!page->Validate())
                return false;
            // On the main page the jump is a step forward, which stores the
            // page: nothing is lost, so nothing is asked.
            if (ProcessCount() > 2
                && !Confirm(question.arg(QStringLiteral("De gegevens ingevoerd op deze pagina van de tab") + caption)))
                return false;
        }
    }
    if (ProcessCount() > 2) {
        bool unsaved = false;
        for (int depth = 2; depth < ProcessCount(); ++depth)
            if (auto *serial = dynamic_cast<SerialProcessControllerT *>(ProcessAt(depth)))
                unsaved = unsaved || serial->HasUnsavedInput();
        if (unsaved && !Confirm(question.arg(QStringLiteral("De gegevens ingevoerd in de tab") + caption)))
            return false;
        fTargetDepth = 2;
    }
    return true;
}

bool HypotheekWizardControllerT::returnsToAskingTab() const
{
    const WizardViewT *view = View();
    return view && fAskingTab >= 0 && view->GetSelectedTab() == fInputTab && view->Tabs()->currentIndex() == fAskingTab;
}

bool HypotheekWizardControllerT::storeCurrentPage()
{
    auto *process = dynamic_cast<SerialProcessControllerT *>(TopProcess());
    if (!process || process->CurrentIndex() < 0 || process->CurrentIndex() >= process->ChildCount()
        || process->getPages(process->CurrentIndex()).page() != CurrentPage())
        return false;
    return process->LeaveCurrent(false);
}

void HypotheekWizardControllerT::JumpToTabForInput(int aTabId)
{
    const int asking = View() ? View()->GetSelectedTab() : -1;
    SelectTabPage(aTabId);
    if (View() && View()->GetSelectedTab() == aTabId && asking != aTabId) {
        fInputTab = aTabId;
        fAskingTab = asking;
    }
}

void HypotheekWizardControllerT::SelectTabPage(int aTabId)
{
    fInputTab = -1;
    fAskingTab = -1;
    // A tab without pages is hidden and cannot be the goal of a jump.
    if (!fRoot->Situatie().HasTab(aTabId))
        return;
    fRoot->Situatie().SetJumpTarget(aTabId);
    if (WizardViewT *view = View())
        view->SelectTab(aTabId);
    if (ProcessCount() == 2) {
        PostAction(waForward);
    } else if (ProcessCount() > fTargetDepth) {
        SetUnwinding(true);
        TerminateProcess(true);
    }
    fRecalculate = true;
    ClearScenarioCache();
    SetTabJumpMode(true);
}

// --- HDN ----------------------------------------------------------------------

void HypotheekWizardControllerT::ToggleHDNValidation()
{
    if (!IsMainPage(CurrentPage()) || !CurrentPage()) {
        ShowMessageEx(QStringLiteral("Aan- en uitzetten van het valideren voor HDN kan enkel op het eerste scherm "
                                     "(tabblad \"%1\"): klik op dat tabblad en kies daar opnieuw in het menu \"HDN\".")
                          .arg(DossierTabTekst()));
        return;
    }
    const bool on = !fDossier.HDNActief();
    // The adviser used the menu: it stays, whatever the tile did before.
    fHDNMenuHiddenByTile = false;
    applyHDNDisplay(on);
    fDossier.SetHDNActief(on);
    SetRequiredCheck(on);
    Save();
    ShowTabsForDossierMode(fDossier.DossierMode());
}

void HypotheekWizardControllerT::ResendHDNStatus()
{
    const bool notOverFtp =
        fServices.servicerForLender && fServices.servicerForLender(fDossier.ArrangementId()) == kServicerNietViaFtp;
    const HDNResendRuleT *rule = HDNResendRuleFor(fDossier.HDNStatus(), fDossier.AXHDNStatus(), notOverFtp);
    if (!rule) {
        const int status = fDossier.HDNStatus();
        if (status == 6 || status == kStatusGereedVoorOpnieuw)
            ShowWarning(QStringLiteral("De HDN status is niet gewijzigd: de aanvraag stond al klaar.\r") +
                        klaarOmOpnieuwTeVersturen());
        else
            ShowWarning(kNietsOpnieuwTeVersturen);
        return;
    }
    using M = HDNResendRuleT::MessageT;
    using H = HDNResendRuleT::HistoryT;
    if (rule->message == M::AlreadyPrepared) {
        ShowWarning(QStringLiteral("Deze aanvraag is reeds op ") + fDossier.BerichtHeaderDatum()
                    + QStringLiteral(" gereed gemaakt voor opnieuw verzenden."));
        return;
    }
    if (rule->asksConfirmation
        && MessageDlgEx(kResendQuestion, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) != IDYES)
        return;
    if (rule->newAxHdnStatus >= 0)
        fDossier.SetAXHDNStatus(rule->newAxHdnStatus);
    if (rule->newHdnStatus >= 0)
        fDossier.SetHDNStatus(rule->newHdnStatus);
    if (rule->bumpsVersion)
        fDossier.SetAanvraagVersieNr(fDossier.AanvraagVersieNr() + 1);
    if (rule->history == H::PreparedText)
        fDossier.AddHistorie(now(), userName(), kPreparedHistory, kStatusGereedVoorOpnieuw);
    else if (rule->history == H::FileNameOfFirst)
        fDossier.AddHistorie(now(), userName(),
                             QFileInfo(QString(fDossier.EersteHistorieTekst()).replace(QLatin1Char('\\'), QLatin1Char('/')))
                                 .fileName(),
                             kStatusGereedVoorOpnieuw);
    bool saved = true;
    if (rule->saves && fServices.save) {
        std::exception_ptr failure;
        try {
            fServices.save();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            saved = false;
            ShowWarning(QStringLiteral("Opslaan mislukt: ") +
                        SafetyNet::AdviserText(failure, QStringLiteral("HypotheekWizardControllerT.ResendHDNStatus")));
        }
    }
    if (rule->deletesAxFiles && saved)
        deleteAxFiles();
    if (!saved)
        return;
    if (rule->message == M::MarkedForResend)
        ShowWarning(kMarkedForResend + QLatin1Char('\r') + klaarOmOpnieuwTeVersturen());
    else
        ShowWarning(klaarOmOpnieuwTeVersturen());
}

void HypotheekWizardControllerT::deleteAxFiles()
{
    if (!fServices.rapportUitvoerFolder)
        return;
    const QString id = fDossier.HypotheekId();
    if (!PlatformPathsT::isPlainFileName(id))
        return;
    QString root = fServices.rapportUitvoerFolder();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QDir folder(root + id + QStringLiteral("/HDN"));
    if (!folder.exists())
        return;
    HourglassGuardT busy;
    const QStringList files = folder.entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : files) {
        try {
            if (name.startsWith(QStringLiteral("AX"), Qt::CaseSensitive))
                QFile::remove(folder.filePath(name)); // one that stays is passed over
        } catch (const std::exception &e) {
            ShowWarning(
                QStringLiteral("Tarvo: Fout bij het het verwijderen van het AX-bericht uit de uitvoer/HDN folder: ")
                + QString::fromLocal8Bit(e.what()));
        }
    }
}

// --- ending -------------------------------------------------------------------

void HypotheekWizardControllerT::CloseRequest()
{
    const bool gewijzigd = CurrentPage() && CurrentPage()->Modified();
    // The wizard's own question would say the page's changes are lost while
    // the close saves what the pages hold; and a first try the adviser walks
    // away from must not be kept unasked. Here the answer decides.
    const bool nieuw = isNieuw();
    if (EndedRootAsked() || (!nieuw && !gewijzigd)) {
        WizardControllerT::CloseRequest();
        return;
    }
    const int antwoord = MessageBoxEx(nieuw ? kNieuweBerekeningSluiten : kWijzigingenSluiten,
                                      QStringLiteral("Bevestiging"), MB_YESNO_CANCEL | MB_ICONQUESTION);
    if (antwoord == IDCANCEL) {
        resumeEndedRoot();
        return;
    }
    if (antwoord == IDYES) {
        // Stored as "Volgende" stores it; the page tells why it refuses. A
        // new calculation keeps what its page shows, typed on or not (the
        // kind of advice the dashboard proposes among it).
        if ((gewijzigd || (nieuw && !IsMainPage(CurrentPage()))) && !storeCurrentPage()) {
            resumeEndedRoot();
            return;
        }
        fNietBewaren = false;
        fNieuwAdviesItem->unlink();
    } else {
        fNietBewaren = true;
        fVerwijderen = fNieuweBerekening && fServices.removeNew;
    }
    CloseAgreed();
}

void HypotheekWizardControllerT::NieuwAdviesItem(HypotheekBerekeningItemDataT &anItem)
{
    fNieuwAdviesItem->setLinkedObject(&anItem);
    MarkeerGewijzigd();
}

bool HypotheekWizardControllerT::isNieuw() const
{
    return fNieuweBerekening || fNieuwAdviesItem->getLinkedObject();
}

void HypotheekWizardControllerT::removeNewAdviesItem()
{
    NewDossierDataT *dossier = GetDossierData();
    DataObjectT *item = fNieuwAdviesItem->getLinkedObject();
    fNieuwAdviesItem->unlink();
    if (!dossier || !item)
        return;
    for (int i = 0; i < dossier->Scenarios.getCount(); ++i)
        if (&dossier->Scenarios.getObjects(i) == item) {
            dossier->Scenarios.removeAt(i);
            break;
        }
    // The dossier as it was before the item was added: the main page stored
    // the item at once.
    Save();
}

void HypotheekWizardControllerT::removeNewCalculation()
{
    std::exception_ptr failure;
    try {
        fServices.removeNew();
        return;
    } catch (...) {
        failure = std::current_exception();
    }
    ShowWarning(kNietVerwijderd.arg(
        SafetyNet::AdviserText(failure, QStringLiteral("HypotheekWizardControllerT.removeNewCalculation"))));
}

void HypotheekWizardControllerT::Terminate()
{
    fDossier.ClearLock();
    if (fVerwijderen)
        removeNewCalculation();
    else if (fNietBewaren && fNieuwAdviesItem->getLinkedObject())
        removeNewAdviesItem(); // saves the lock cleared as well
    else if (!fNietBewaren)
        Bewaar();
    fNieuwAdviesItem->unlink();
    WizardControllerT::Terminate();
    // Last: the registry may free this wizard.
    if (fServices.unregisterWindow)
        fServices.unregisterWindow();
}
