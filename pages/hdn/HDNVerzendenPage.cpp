#include "pages/hdn/HDNVerzendenPage.h"

#include "pages/hdn/DialogContactpersoon.h"
#include "pages/hdn/HDNVerzendControle.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "exchange/investmentplatform/CommTotalGiro.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtKop.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "hdn/exchange/incoming/FTPBerichtProcessor.h"
#include "hdn/exchange/incoming/FTPChecker.h"
#include "hdn/exchange/incoming/HDNBerichtProcessor.h"
#include "hdn/exchange/model/HDNStatusWijziging.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTimer>

#include <algorithm>
#include <array>

namespace HDNVerzendTeksten {
const QString kDoorgaan = QStringLiteral(
    "Sorry voor het ongemak, maar u heeft nog niet aangegeven dat u door wilt gaan naar de volgende pagina (vinkje "
    "rechts-onderin)\rDit is zo gemaakt om ervoor te zorgen dat uw aandacht wordt gevestigd op de mogelijkheden van "
    "deze pagina.\r\rHet vinkje is nu voor u aangezet, maar controleer a.u.b. of u de functionaliteit van deze "
    "pagina niet nodig heeft, of dat u alles al heeft gedaan");
const QString kNietAangemaakt = QStringLiteral("De aanvraag is niet aangemaakt.");
const QString kNaarHoofdkantoor = QStringLiteral("Deze aanvraag moet naar het hoofdkantoor worden gestuurd.");

QString NietAangemaakt(const QStringList &aRedenen)
{
    if (aRedenen.isEmpty())
        return kNietAangemaakt;
    return QStringLiteral("De aanvraag is niet aangemaakt, omdat:\r- ") + aRedenen.join(QStringLiteral("\r- ")) +
           QStringLiteral("\rPas dit aan en maak de aanvraag daarna opnieuw aan.");
}

QString ReedsAangevraagd(const QString &aVerzonden)
{
    return QStringLiteral("Deze hypotheekberekening is reeds op ") + aVerzonden +
           QStringLiteral(" aangevraagd.\rWilt u een gewijzigde aanvraag voor dezelfde klant bij dezelfde "
                          "geldverstrekker versturen? Kies dan in het menu HDN \"Status naar opnieuw versturen\" en "
                          "druk daarna opnieuw op \"") +
           HDNAanmaakKnopTekst() + QStringLiteral("\".");
}
} // namespace HDNVerzendTeksten

namespace {

using namespace HDNVerzendTeksten;

const QString kNogmaals = QStringLiteral(
    "U kunt deze aanvraag geen tweede keer versturen. \r"
    "Om een gewijzigde aanvraag te versturen, moet u een kopie maken van deze aanvraag, deze kopie wijzigen en "
    "versturen. Vervolgens moet u zelf zorgdragen voor het annuleren van de originele aanvraag.");
const QString kNietNogmaalsHK = QStringLiteral(
    "U kunt deze aanvraag geen tweede keer versturen. "
    "Om een gewijzigde aanvraag te versturen, moet u een kopie maken van deze aanvraag, deze kopie wijzigen en "
    "versturen. Vervolgens moet u zelf zorgdragen voor het annuleren van de originele aanvraag.");
const QString kTPTekstSlot = QStringLiteral(
    "De aanvraag kan hierdoor niet worden aangemaakt.\r"
    "Vul het TP-nummer in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten.");
const QString kVerouderd = QStringLiteral(
    "Een der leningdelen is %1.\rDit leningdeel is verouderd en kan niet meer via HDN aangevraagd worden.\rU kunt nu "
    "kiezen uit een Alkmaar Opstap Hypotheek, Alkmaar Opstap 2.0 Hypotheek, Alkmaar Doorgroei Hypotheek of de Keuze "
    "Vrije Hypotheek.");
const QString kVerbouwing = QStringLiteral(
    "Als gekozen is voor NHG mutatiereden Kwaliteitsverbetering dan moet bij Nationale Nederlanden de "
    "verbouwingskosten groter dan nul zijn.\r\rWilt u de verbouwingskosten nu specificeren? Druk Ja\r  - U komt in "
    "het eerste scherm van het proces: Hypotheekberekening\r  - Met de knop volgende komt u op het scherm \"%1\".\r"
    "Wilt u de verbouwingskosten niet nu specificeren? Druk Nee");
// The client's question has two blanks before "Druk", the partner's one.
const QString kInkomen = QStringLiteral(
    "Vanaf HDN 10.0 kan het verkorte inkomen (zonder specificatie) niet meer met HDN worden meegegeven.\rVoordat u "
    "de aanvraag naar deze geldverstrekker kunt versturen dient u bij de cliënt/partner het inkomen te specificeren"
    "\r\rWilt u het inkomen nu specificeren?%1Druk Ja\r  - U komt in het eerste scherm van het proces: Inkomen\r"
    "Wilt u het inkomen niet nu specificeren?%1Druk Nee");

// The codes a lender takes as an insurer's HDN company code.
constexpr std::array<const char *, 49> kHDNMaatschappijCodes = {
    "AE", "AF", "AM", "AP", "AR", "AU", "AV", "AY", "AZ", "BD", "CA", "CI", "CR", "CX", "DA", "DL", "DV",
    "DZ", "EG", "EL", "ER", "FH", "FL", "GO", "GV", "IL", "IP", "KL", "LE", "LG", "LO", "LV", "LY", "MO",
    "NN", "OG", "OH", "PL", "PQ", "QL", "RA", "RI", "RL", "UL", "UV", "VV", "WI", "ZA", "ZL"};

// Lenders whose applications may go straight to the REAAL extranet.
constexpr std::array<int, 7> kREAALGeldverstrekkers = {13, 38, 99, 107, 248, 266, 311};

// Arrangements whose life loan parts can no longer be applied for.
const struct
{
    const char *arrangement;
    std::array<const char *, 2> producten;
    const char *naam;
} kVerouderdeProducten[] = {
    {"ALK", {"ALKLEV", nullptr}, "Alkmaar - Leven hypotheek"},
    {"COMBI", {"CHLEVNH", nullptr}, "Combi - Leven hypotheek"},
    {"CVH", {"CVHLEVNH", nullptr}, "Combi Voordeel - Leven hypotheek"},
    {"HW", {"HWLEVDR", "HWLEVOR"}, "Holland Woningfinanciering - Leven hypotheek"},
    {"REAALVH", {"REAALVHUL", nullptr}, "Reaal Victorie - Universal Life hypotheek"},
};

constexpr int kStatusVerstuurd = 2;
constexpr int kStatusFTPVerstuurd = 96;
constexpr int kNHGKwaliteitsverbetering = 27;

// An action stops: the reason was shown already.
struct StopT
{
};

// Nationale-Nederlanden wants renovation costs with the NHG mutation
// "Kwaliteitsverbetering": the screen that asks them when they are 0. A
// purchase reads the new home's mutation, the other kinds the current one.
std::optional<QString> verbouwingZonderKosten(const HypotheekBerekeningItemDataT &b, const HuidigeSituatieDataT &hs)
{
    const int soort = b.SoortScenario.getValue();
    if (soort == ssAankoopNieuwbouw || soort == ssAankoopBestaandeBouw) {
        const OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getOnderpand().getOnderpandItem();
        if (soort == ssAankoopBestaandeBouw && onderpand.HOCodeSoortMutatie.getValue() == kNHGKwaliteitsverbetering &&
            b.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.getValue() == 0)
            return QStringLiteral("kosten aankoop woning");
        return std::nullopt;
    }
    double kosten = 0.0;
    switch (soort) {
    case ssVerhogen: kosten = b.Verhogen.getVerhogen().Verbouwingsbedrag.getValue(); break;
    case ssOversluiten: kosten = b.Oversluiten.getOversluiten().Verbouwingsbedrag.getValue(); break;
    case ssTweedeHypotheek:
    case ssEersteHypotheekOnbelast: kosten = b.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.getValue(); break;
    default: return std::nullopt;
    }
    if (hs.getHuidigeWoonsituatie().Koop.HOCodeSoortMutatie.getValue() == kNHGKwaliteitsverbetering && kosten == 0)
        return QStringLiteral("kosten woning");
    return std::nullopt;
}

int dossierHDNStatus(const NewDossierDataT &aDossier)
{
    return aDossier.Status.getObject().statusHDN.getObject().HDNStatus.getValue();
}

} // namespace

HDNVerzendenPageControllerT::HDNVerzendenPageControllerT(HDNVerzendDienstenT aDiensten)
    : PlanePageControllerT(kTitel, kOmschrijving)
{
    if (!aDiensten.viaFTP)
        aDiensten.viaFTP = [this](int anId) {
            return GetFTPBerichtProcessor().checker().ServicerForLender(anId) != ftpGeen;
        };
    if (!aDiensten.checkSettings)
        aDiensten.checkSettings = [this](bool aViaFTP) {
            return aViaFTP ? GetFTPBerichtProcessor().CheckSettings() : GetHDNBerichtProcessor().CheckSettings();
        };
    fDiensten = aDiensten.metStandaarden();
}

HDNVerzendenPageControllerT::~HDNVerzendenPageControllerT() = default;

FTPBerichtProcessorT &HDNVerzendenPageControllerT::GetFTPBerichtProcessor()
{
    if (!fFTP)
        fFTP = std::make_unique<FTPBerichtProcessorT>(QString(), [this](const QString &aTekst) { ShowErrorText(aTekst); });
    return *fFTP;
}

HDNBerichtProcessorT &HDNVerzendenPageControllerT::GetHDNBerichtProcessor()
{
    if (!fHDN)
        fHDN = std::make_unique<HDNBerichtProcessorT>(QString(), QString(),
                                                      [this](const QString &aTekst) { ShowErrorText(aTekst); });
    return *fHDN;
}

std::unique_ptr<WizardPageViewT> HDNVerzendenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<HDNverzendenViewPlaneT>());
}

void HDNVerzendenPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    HDNverzendenViewPlaneT &p = Plane();
    p.HDNAanmaken->OnClick = [this](ControlAdapterT *) { SendHDNAanvraag(); };
    p.TotalGiro->OnClick = [this](ControlAdapterT *) { SendVierlander(); };
    p.Backoffice->OnClick = [this](ControlAdapterT *) { SendNaarBackoffice(); };
    p.HDNLevenAanmaken->OnClick = [this](ControlAdapterT *) { SendHDNLevenAanvraag(); };
    p.Kanaal(HDNKanaalT::ToDo).knop->OnClick = [this](ControlAdapterT *) { ExportNaarCRMToDo(); };
    for (const auto &[kanaal, tool] : {std::pair{HDNKanaalT::Elements, HDNToolExportT::Elements},
                                       std::pair{HDNKanaalT::Assistent, HDNToolExportT::Assistent},
                                       std::pair{HDNKanaalT::OnlinePro, HDNToolExportT::OnlinePro},
                                       std::pair{HDNKanaalT::AssuPro, HDNToolExportT::AssuPro}})
        p.Kanaal(kanaal).knop->OnClick = [this, tool = tool](ControlAdapterT *) { ExportNaarTool(tool); };
    p.Kanaal(HDNKanaalT::WelkeFD).knop->OnClick = [this](ControlAdapterT *) { SendNaarWelkeFD(); };
    p.Kanaal(HDNKanaalT::VUN).knop->OnClick = [this](ControlAdapterT *) { SendNaarVUN(); };
    p.Kanaal(HDNKanaalT::DAK).knop->OnClick = [this](ControlAdapterT *) { SendNaarHoofdkantoorClick(); };
    p.Kanaal(HDNKanaalT::Hoofdkantoor).knop->OnClick = [this](ControlAdapterT *) { SendNaarHoofdkantoorClick(); };
    p.Kanaal(HDNKanaalT::NationaleWaarborg).knop->OnClick = [this](ControlAdapterT *) { SendGarantieOpdracht(); };
    p.Hoofdkantoren->OnChange = [this](ControlAdapterT *) { ShowHoofdkantoorPicture(); };
}

void HDNVerzendenPageControllerT::SendVierlander()
{
    if (!fDossier)
        return;
    using namespace VierlanderTeksten;
    const HDNVerzendDienstenT d = wizardDiensten();
    // The platform's answers, shown once the send is over: it runs off the
    // window's thread.
    QStringList teksten;
    TCommTotalGiro giro(*fDossier, [&teksten](const QString &aTekst) { teksten << aTekst; },
                        d.vierlanderAdres ? d.vierlanderAdres() : QUrl());
    const BeleggingsrekeningDataT *rekening = giro.FindVierlanderRekening();
    if (!rekening) {
        if (d.vraag && d.vraag(kGeenRekening, QStringLiteral("Tarvo")) && d.naarTab)
            d.naarTab(tabConstructie);
    } else if (!rekening->GiroIsVerstuurd.getValue() || (d.vraag && d.vraag(kReedsVerstuurd, kReedsVerstuurdCaption))) {
        VerstuurVierlander(giro, teksten);
    }
    for (const QString &tekst : teksten)
        vierlanderMelding(tekst);
    SetDoorgaan(true);
}

void HDNVerzendenPageControllerT::vierlanderMelding(const QString &aTekst)
{
    // The platform's answers are the wizard's warnings.
    if (Host())
        Host()->ShowWarning(aTekst);
    else
        ShowErrorText(aTekst);
}

void HDNVerzendenPageControllerT::VerstuurVierlander(TCommTotalGiro &aGiro, QStringList &someTeksten)
{
    const HDNKantoorGegevensT kantoor = fDiensten.kantoor ? fDiensten.kantoor() : HDNKantoorGegevensT{};
    // Off the window's thread, the button off meanwhile: a click then sends
    // nothing, and the window keeps turning while the platform answers.
    fVierlanderVerzending.verstuur(Plane().TotalGiro, QStringLiteral("Aanvraag versturen naar Vierlander"), [&] {
        try {
            aGiro.MaakTGRequest(kantoor.vierlanderGebruiker, kantoor.vierlanderWachtwoord);
            aGiro.Verstuur();
        } catch (const ETarvoError &e) {
            someTeksten << e.message();
        }
    });
}

HypotheekBerekeningItemDataT *HDNVerzendenPageControllerT::berekening() const
{
    return fDossier ? fDossier->getHypotheekBerekening() : nullptr;
}

// --- entering and leaving -------------------------------------------------------------

void HDNVerzendenPageControllerT::Enter(HDNHeaderItemFieldT *aHeader, NewDossierDataT *aDossier, bool aGevalideerd,
                                        HDNMXHeaderItemFieldT *aHDNMXHeader, DataFieldT *anExtra,
                                        DataFieldT *anExtra2)
{
    fHeader = aHeader;
    fDossier = aDossier;
    fHDNMXHeader = aHDNMXHeader;
    fExtra = anExtra;
    fExtra2 = anExtra2;
    fGevalideerd = aGevalideerd;
    fLeven = fRisico = fLosseRisico = false;
    if (HypotheekBerekeningItemDataT *b = berekening()) {
        HypConstructieItemDataT &constructie = b->HypotheekConstructie.getObject();
        for (int i = 0; i < constructie.LeningDelen.getCount(); ++i) {
            LeningdeelDataT &deel = constructie.LeningDelen.getItems(i);
            if (deel.Arrangement.getValue().isEmpty())
                continue;
            if (!fLeven && deel.GemengdeVerzekeringen.getCount() > 0 &&
                !deel.GemengdeVerzekeringen.getItems(0).Product.getValue().isEmpty() &&
                deel.GemengdeVerzekeringen.getItems(0).HDNLevenaanvraag.getValue())
                fLeven = true;
            const RisicoVerzekeringDataT &risico = deel.RisicoVerzekering.getObject();
            if (!fRisico && !risico.Product.getValue().isEmpty() && risico.HDNRisicoaanvraag.getValue() == 1)
                fRisico = true;
        }
        const RisicoVerzekeringDataT &los = constructie.RisicoVerzekering.getObject();
        fLosseRisico = !los.Product.getValue().isEmpty() && los.HDNRisicoaanvraag.getValue() == 1;
    }
    vulInkoopCombinaties();
    TransferValues(1);
}

void HDNVerzendenPageControllerT::vulInkoopCombinaties()
{
    StringControlAdapterT &lijst = *Plane().InkComBedrijfsNaam;
    const QString getoond = lijst.GetText();
    lijst.ClearItems();
    lijst.SetText(QString());
    if (!fDiensten.kantoor)
        return;
    for (const auto &[naam, mogelijk] : fDiensten.kantoor().inkoopCombinaties) {
        if (!mogelijk)
            continue;
        lijst.AddItem(naam);
        const int index = lijst.GetItems().indexOf(getoond);
        if (index >= 0)
            lijst.SetItemIndex(index);
        else
            lijst.SetText(getoond);
    }
}

void HDNVerzendenPageControllerT::TransferValues(int aRichting)
{
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b)
        return;
    HDNverzendenViewPlaneT &p = Plane();
    HypotheekBerekeningVervolgItemDataT &v = b->getScenariosVervolg();
    if (aRichting == 0) {
        b->GekozenInkoopCombinatie.setValue(p.InkComBedrijfsNaam->GetText());
        b->VerzendenNaarInkoopCombinatievinkje.setValue(p.InkComHDNAanvraag->GetValue());
        v.TussenpersoonNr.setValue(p.OverruleTPnummerEdit->GetText());
        b->OverruleTPnummervinkje.setValue(p.OverruleTPnummer->GetValue());
        b->ExtranetMijnREAALvinkje.setValue(p.ExtranetMijnREAAL->GetValue());
    } else {
        const QString gekozen = b->GekozenInkoopCombinatie.getValue();
        const int index = p.InkComBedrijfsNaam->GetItems().indexOf(gekozen);
        if (index >= 0)
            p.InkComBedrijfsNaam->SetItemIndex(index);
        else
            p.InkComBedrijfsNaam->SetText(gekozen);
        p.InkComHDNAanvraag->SetValue(b->VerzendenNaarInkoopCombinatievinkje.getValue());
        p.OverruleTPnummerEdit->SetText(v.TussenpersoonNr.getValue());
        p.OverruleTPnummer->SetValue(b->OverruleTPnummervinkje.getValue());
        p.ExtranetMijnREAAL->SetValue(b->ExtranetMijnREAALvinkje.getValue());
    }
}

void HDNVerzendenPageControllerT::SetDoorgaan(bool aWaarde)
{
    Plane().Doorgaan->SetValue(aWaarde);
}

void HDNVerzendenPageControllerT::AfterChange()
{
    HDNverzendenViewPlaneT &p = Plane();
    const bool inkCom = p.InkComHDNAanvraag->GetValue();
    p.InkComBedrijfsNaam->SetEnabled(inkCom);
    inkCom ? p.InkComBedrijfsNaam->Highlight() : p.InkComBedrijfsNaam->Unhighlight();
    const bool tp = p.OverruleTPnummer->GetValue();
    p.OverruleTPnummerEdit->SetEnabled(tp);
    if (tp) {
        p.OverruleTPnummerEdit->Highlight();
    } else {
        p.OverruleTPnummerEdit->Unhighlight();
        p.OverruleTPnummerEdit->SetText(QString());
    }
}

bool HDNVerzendenPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    if (!fGevalideerd || Plane().Doorgaan->GetValue())
        return true;
    SetDoorgaan(true);
    ShowErrorText(kDoorgaan);
    return false;
}

// --- showing --------------------------------------------------------------------------

void HDNVerzendenPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    HDNverzendenViewPlaneT &p = Plane();
    p.ShowOverruleTPNummer(false);
    p.ExtranetMijnREAAL->SetValue(false);
    p.ShowExtranetMijnREAAL(false);

    // Every channel first in its not-possible state.
    for (HDNKanaalT k : {HDNKanaalT::WelkeFD, HDNKanaalT::Elements, HDNKanaalT::Assistent, HDNKanaalT::OnlinePro,
                         HDNKanaalT::AssuPro, HDNKanaalT::DAK, HDNKanaalT::VUN}) {
        HDNverzendenViewPlaneT::KanaalAdaptersT &a = p.Kanaal(k);
        a.paneel->SetVisible(true);
        a.onmogelijk->SetVisible(true);
        a.knop->SetVisible(false);
        if (a.verzonden)
            a.verzonden->SetVisible(false);
    }

    // The panels are placed from the bottom up: the last placed stands first.
    bool bankgarantie = false;
    if (fDossier) {
        const HuidigeSituatieDataT &hs = fDossier->HuidigeSituatie.getHuidigeSituatie();
        const OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getOnderpand().getOnderpandItem();
        bankgarantie = onderpand.Bankgarantie.getValue() && onderpand.BankgarantieWaarborg.getValue();
    }
    p.ShowKanaal(HDNKanaalT::NationaleWaarborg, bankgarantie);
    p.ShowKanaal(HDNKanaalT::ToDo, true);
    p.Kanaal(HDNKanaalT::ToDo).onmogelijk->SetVisible(false);
    toonHoofdkantoor();
    if (fGevalideerd) {
        toonGevalideerd();
    } else {
        p.ShowSendGroup(false, true);
        p.ShowInkoopCombinatie(false);
        p.ShowKanaal(HDNKanaalT::WelkeFD, true);
        for (HDNKanaalT k : {HDNKanaalT::Elements, HDNKanaalT::Assistent, HDNKanaalT::OnlinePro}) {
            p.ShowKanaal(k, true);
            p.Kanaal(k).knop->SetVisible(false);
        }
        p.ShowKanaal(HDNKanaalT::AssuPro, true);
        p.ShowKanaal(HDNKanaalT::DAK, false);
        p.ShowKanaal(HDNKanaalT::VUN, false);
        p.Kanaal(HDNKanaalT::NationaleWaarborg).onmogelijk->SetVisible(true);
    }
    p.Doorgaan->SetVisible(fGevalideerd);
    p.HDNAanmaken->SetEnabled(true);
    // The other channels' actions are bound as they arrive; until then their
    // buttons are shown but cannot be pressed.
    QList<ActionControlAdapterT *> knoppen{p.Backoffice, p.TotalGiro, p.HDNLevenAanmaken};
    for (int k = 0; k < kHDNKanalen; ++k)
        knoppen << p.Kanaal(HDNKanaalT(k)).knop;
    for (ActionControlAdapterT *knop : knoppen)
        knop->SetEnabled(bool(knop->OnClick));
}

void HDNVerzendenPageControllerT::toonHoofdkantoor()
{
    HDNverzendenViewPlaneT &p = Plane();
    HDNverzendenViewPlaneT::KanaalAdaptersT &hk = p.Kanaal(HDNKanaalT::Hoofdkantoor);
    p.ShowKanaal(HDNKanaalT::Hoofdkantoor, true);
    hk.onmogelijk->SetVisible(true);
    p.HKFout->SetVisible(false);
    const QList<HDNHoofdkantoorKeuzeT> lijst = fDiensten.hoofdkantoren ? fDiensten.hoofdkantoren()
                                                                        : QList<HDNHoofdkantoorKeuzeT>{};
    HypotheekBerekeningItemDataT *b = berekening();
    const int verzondenNaar = b ? b->getScenariosVervolg().VerzondenNaarHKID.getValue() : 0;
    if (verzondenNaar < 1) {
        p.Hoofdkantoren->SetVisible(true);
        hk.knop->SetVisible(true);
        hk.verzonden->SetVisible(false);
        p.Hoofdkantoren->ClearItems();
        p.Hoofdkantoren->AddItem(QString());
        QString logo;
        int gekozen = 0;
        for (const HDNHoofdkantoorKeuzeT &h : lijst)
            if (h.gekozen) {
                p.Hoofdkantoren->AddItem(h.naam);
                logo = h.logo;
                ++gekozen;
            }
        if (gekozen == 1) {
            p.Hoofdkantoren->SetItemIndex(1);
            p.ShowHoofdkantoorLogo(logo);
        } else {
            p.Hoofdkantoren->SetItemIndex(0);
            p.ShowHoofdkantoorLogo(QString());
        }
        return;
    }
    QString naam = QStringLiteral(" <onbekende naam> ");
    for (const HDNHoofdkantoorKeuzeT &h : lijst)
        if (h.id == verzondenNaar)
            naam = h.naam;
    hk.verzonden->SetCaption(QStringLiteral("U heeft deze aanvraag al verstuurd op ") +
                             DateTimeToText(b->getScenariosVervolg().VerzendDatumHK.getValue()) +
                             QStringLiteral(" naar ") + naam + QStringLiteral(".\r") + kNietNogmaalsHK);
    hk.verzonden->SetVisible(true);
    hk.knop->SetVisible(false);
    p.Hoofdkantoren->SetVisible(false);
    p.ShowHoofdkantoorLogo(QString());
}

void HDNVerzendenPageControllerT::toonVerzonden(HDNKanaalT aKanaal, bool aVerzonden, double aDatum,
                                                 const QString &aNaar)
{
    HDNverzendenViewPlaneT &p = Plane();
    HDNverzendenViewPlaneT::KanaalAdaptersT &k = p.Kanaal(aKanaal);
    p.ShowKanaal(aKanaal, true);
    if (aVerzonden) {
        k.verzonden->SetCaption(QStringLiteral("U heeft deze aanvraag op ") + DateTimeToText(aDatum) + aNaar +
                                kNogmaals);
        k.verzonden->SetVisible(true);
        k.knop->SetVisible(false);
        k.onmogelijk->SetVisible(false);
    } else {
        k.knop->SetVisible(true);
        k.verzonden->SetVisible(false);
        k.onmogelijk->SetVisible(false);
    }
}

void HDNVerzendenPageControllerT::toonGevalideerd()
{
    HDNverzendenViewPlaneT &p = Plane();
    p.Kanaal(HDNKanaalT::Hoofdkantoor).onmogelijk->SetVisible(false);
    p.ShowSendGroup(true, true);
    p.ShowInkoopCombinatie(true);
    AfterChange();
    p.ShowOverruleTPNummer(true);
    HypotheekBerekeningItemDataT *b = berekening();
    int geldverstrekker = 0;
    if (b && fDiensten.arrangement)
        if (const auto a = fDiensten.arrangement(b->ArrangementId.getValue()))
            geldverstrekker = a->geldverstrekkerId;
    const bool reaal = std::find(kREAALGeldverstrekkers.begin(), kREAALGeldverstrekkers.end(), geldverstrekker) !=
                       kREAALGeldverstrekkers.end();
    if (!reaal)
        p.ExtranetMijnREAAL->SetValue(false);
    p.ShowExtranetMijnREAAL(reaal);
    p.TotalGiro->SetVisible(true);
    p.Backoffice->SetVisible(true);
    p.Backoffice->SetCaption(QStringLiteral("naar ") + HDNBackOfficeToolNaam());
    p.HDNLevenAanmaken->SetVisible(fLeven || fRisico || fLosseRisico);

    const HypotheekBerekeningVervolgItemDataT *v = b ? &b->getScenariosVervolg() : nullptr;
    toonVerzonden(HDNKanaalT::WelkeFD, v && v->VerzondenWelkeFD.getValue(), v ? v->VerzendDatumWelkeFD.getValue() : 0,
                  QStringLiteral(" verzonden naar Welke FD. "));
    for (HDNKanaalT k : {HDNKanaalT::Elements, HDNKanaalT::Assistent, HDNKanaalT::OnlinePro, HDNKanaalT::AssuPro}) {
        p.ShowKanaal(k, true);
        p.Kanaal(k).knop->SetVisible(true);
        p.Kanaal(k).onmogelijk->SetVisible(false);
    }
    toonVerzonden(HDNKanaalT::DAK, v && v->VerzondenDAK.getValue(), v ? v->VerzendDatumDAK.getValue() : 0,
                  QStringLiteral(" verzonden naar DAK. "));
    toonVerzonden(HDNKanaalT::VUN, v && v->VerzondenVUN.getValue(), v ? v->VerzendDatumVUN.getValue() : 0,
                  QStringLiteral(" verzonden naar VUN. "));
    p.Kanaal(HDNKanaalT::NationaleWaarborg).onmogelijk->SetVisible(false);
}

// --- predicates -----------------------------------------------------------------------

bool HDNVerzendenPageControllerT::LeningdeelHeeftProduct(int anIndex, const QString &aCode) const
{
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b)
        return false;
    LeningdeelArrayFieldT &delen = b->HypotheekConstructie.getObject().LeningDelen;
    return anIndex >= 0 && anIndex < delen.getCount() && delen.getItems(anIndex).Arrangement.getValue() == aCode;
}

bool HDNVerzendenPageControllerT::HeeftLeningdeelProduct(const QString &aCode) const
{
    HypotheekBerekeningItemDataT *b = berekening();
    const int n = b ? b->HypotheekConstructie.getObject().LeningDelen.getCount() : 0;
    for (int i = 0; i < n; ++i)
        if (LeningdeelHeeftProduct(i, aCode))
            return true;
    return false;
}

bool HDNVerzendenPageControllerT::IsHDNMaatschappijCode(const QString &aCode)
{
    return std::any_of(kHDNMaatschappijCodes.begin(), kHDNMaatschappijCodes.end(),
                       [&aCode](const char *c) { return aCode == QLatin1String(c); });
}

// --- the send gate --------------------------------------------------------------------

namespace {

// The gate reports through the page: its warnings, the wizard's tabs and
// its stored values.
class PaginaMelderT final : public HDNControleMelderT
{
public:
    PaginaMelderT(HDNVerzendenPageControllerT &aPagina, std::function<void(const QString &)> aMelding,
                  std::function<void(int)> aNaarTab)
        : fPagina(aPagina), fMelding(std::move(aMelding)), fNaarTab(std::move(aNaarTab))
    {
    }
    void Melding(const QString &aTekst) override { fMelding(aTekst); }
    void NaarTab(int aTab) override
    {
        if (fNaarTab)
            fNaarTab(aTab);
    }
    void StorePage() override { fPagina.StorePage(); }

private:
    HDNVerzendenPageControllerT &fPagina;
    std::function<void(const QString &)> fMelding;
    std::function<void(int)> fNaarTab;
};

} // namespace

std::function<bool(const HDNContactpersoonT &)> HDNVerzendenPageControllerT::contactpersoonVraag()
{
    // Asked only where the answer can be stored; one the dialog's checks
    // would refuse is not stored either.
    if (!fDiensten.vraagContactpersoon || !fDiensten.bewaarContactpersoon)
        return {};
    return [this](const HDNContactpersoonT &aHuidig) {
        const std::optional<HDNContactpersoonT> naam = fDiensten.vraagContactpersoon(aHuidig);
        if (!naam)
            return false;
        const HDNContactpersoonT geschoond = ContactpersoonGeschoond(*naam);
        if (const QString fout = ContactpersoonFout(geschoond); !fout.isEmpty())
            throw ETarvoError(QStringLiteral("De aanvraag is niet verstuurd: ") + fout);
        fDiensten.bewaarContactpersoon(geschoond);
        return true;
    };
}

void HDNVerzendenPageControllerT::vraagLevenContactpersoon()
{
    const HDNKantoorGegevensT k = fDiensten.kantoor ? fDiensten.kantoor() : HDNKantoorGegevensT{};
    if (!HDNContactpersoonOntbreekt(k))
        return;
    const std::function<bool(const HDNContactpersoonT &)> vraag = contactpersoonVraag();
    if (!vraag)
        throw ETarvoError(HDNContactpersoonTeksten::kInstellingen);
    if (!vraag(HDNKantoorContactpersoon(k)))
        throw ETarvoError(HDNContactpersoonTeksten::kGeannuleerd);
}

bool HDNVerzendenPageControllerT::CheckVerzending()
{
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b || !fDossier)
        return false;
    HDNControleGegevensT g;
    g.dossier = fDossier;
    g.berekening = b;
    g.arrangement = fDiensten.arrangement ? fDiensten.arrangement(b->ArrangementId.getValue()) : std::nullopt;
    g.kantoor = fDiensten.kantoor ? fDiensten.kantoor() : HDNKantoorGegevensT{};
    HDNverzendenViewPlaneT &p = Plane();
    g.pagina = {p.InkComHDNAanvraag->GetValue(), p.InkComBedrijfsNaam->GetText(), p.OverruleTPnummer->GetValue(),
                p.OverruleTPnummerEdit->GetText()};
    g.huidigeMaatschappijCode = fDiensten.huidigeMaatschappijCode;
    g.verzekeringsCode = fDiensten.verzekeringsCode;
    g.contactpersoon = contactpersoonVraag();
    g.nu = Now();
    PaginaMelderT melder(*this, [this](const QString &aTekst) { ShowErrorText(aTekst); }, wizardDiensten().naarTab);
    HDNControleT controle(g, melder);
    const bool akkoord = HDNVerzendControles().Voer(controle);
    // Nee on every question leaves the adviser on the page: said in so many
    // words, or the button would seem to do nothing.
    if (controle.StilGeweigerd())
        ShowErrorText(NietAangemaakt(controle.Geweigerd()));
    return akkoord;
}

// --- the mortgage application ---------------------------------------------------------

void HDNVerzendenPageControllerT::SendHDNAanvraag()
{
    try {
        maakAanvraag();
    } catch (const StopT &) {
    } catch (const ETarvoError &e) {
        ShowErrorText(e.message());
    }
    if (fWacht && Host())
        Host()->EndWait();
    fWacht = false;
    SetDoorgaan(true);
}

HDNVerzendDienstenT HDNVerzendenPageControllerT::wizardDiensten()
{
    HDNVerzendDienstenT d = fDiensten;
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host());
    if (wizard)
        vulWizardDiensten(d, *wizard);
    if (!d.schrijf && d.schrijfBericht)
        d.schrijf = [schrijfBericht = d.schrijfBericht](const HDNSchrijfOpdrachtT &o, QString &aFout) {
            if (!o.dossier)
                return false;
            const int voor = o.dossier->Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
            QString resultaat;
            try {
                resultaat = schrijfBericht(o);
            } catch (const ETarvoError &e) {
                aFout = e.message();
                return false;
            }
            if (HDNBerichtGeplaatst(*o.dossier, voor))
                return true;
            aFout = resultaat;
            return false;
        };
    return d;
}

void HDNVerzendenPageControllerT::vulWizardDiensten(HDNVerzendDienstenT &d, HypotheekWizardControllerT &aWizard)
{
    HypotheekWizardControllerT *wizard = &aWizard;
    auto object = [wizard]() { return dynamic_cast<HDNObjectT *>(wizard->GetHDNObject()); };
    if (!d.prepareMessage)
        d.prepareMessage = [object](const HDNBerichtOptiesT &anOpties, QStringList &someBevindingen) {
            HDNObjectT *o = object();
            if (!o)
                return false;
            const bool klaar = o->PrepareMessage(anOpties);
            someBevindingen = o->Bevindingen();
            return klaar;
        };
    if (!d.waarschuwingen)
        d.waarschuwingen = [object] {
            HDNObjectT *o = object();
            return o ? o->Waarschuwingen() : QStringList();
        };
    if (!d.opslaan)
        d.opslaan = [wizard] { return wizard->Save(); };
    if (!d.schrijfBericht)
        d.schrijfBericht = [this, wizard, object](const HDNSchrijfOpdrachtT &o) {
            HDNObjectT *hdn = object();
            if (!hdn || !o.dossier)
                return QString();
            HDNBerichtXMLT schrijver(QString(), [this](const QString &aTekst) { ShowErrorText(aTekst); });
            schrijver.WriteHDNBericht(o.viaFTP, o.echteHDN, false, false, false, nullptr, QStringLiteral("0"),
                                      QString(), *hdn, false, nullptr, *o.dossier, wizard->Storage(), false);
            return schrijver.Resultaat();
        };
    if (!d.overdracht && HDNProgrammaOverdracht())
        d.overdracht = [wizard] { return HDNProgrammaOverdracht()(wizard->Storage()); };
    if (!d.berichtNaam)
        d.berichtNaam = [this, object] {
            HDNObjectT *o = object();
            return o ? o->MakeMessageFileName(QStringLiteral("AX"), nullptr, QStringLiteral("0"), nullptr, berekening())
                     : QString();
        };
    if (!d.naarTab)
        d.naarTab = [wizard](int aTab) { QTimer::singleShot(0, wizard, [wizard, aTab] { wizard->JumpToTabForInput(aTab); }); };
}

void HDNVerzendenPageControllerT::toonWaarschuwingen(const HDNVerzendDienstenT &aDiensten)
{
    if (!aDiensten.waarschuwingen)
        return;
    for (const QString &waarschuwing : aDiensten.waarschuwingen())
        ShowErrorText(waarschuwing);
}

bool HDNVerzendenPageControllerT::bereidBerichtVoor(const HDNVerzendDienstenT &aDiensten,
                                                    const HDNBerichtOptiesT &anOpties)
{
    fBevindingen.clear();
    const bool klaar = aDiensten.prepareMessage && aDiensten.prepareMessage(anOpties, fBevindingen);
    if (!klaar) {
        for (const QString &bevinding : std::as_const(fBevindingen))
            ShowErrorText(bevinding);
        return false;
    }
    if (!fBevindingen.isEmpty()) {
        ShowErrorText(HDNWeigeringTekst(fBevindingen));
        return false;
    }
    toonWaarschuwingen(aDiensten);
    return true;
}

void HDNVerzendenPageControllerT::maakAanvraag()
{
    const HDNVerzendDienstenT diensten = wizardDiensten();
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b || !fDossier)
        throw StopT{};
    const HDNKantoorGegevensT kantoor = fDiensten.kantoor ? fDiensten.kantoor() : HDNKantoorGegevensT{};
    StorePage();
    HDNverzendenViewPlaneT &p = Plane();
    HypotheekBerekeningVervolgItemDataT &v = b->getScenariosVervolg();

    const QString arrangementId = b->ArrangementId.getValue();
    const std::optional<HDNArrangementT> arrangement =
        fDiensten.arrangement ? fDiensten.arrangement(arrangementId) : std::nullopt;
    if (!arrangement) {
        ShowErrorText(QStringLiteral("Fout bij inlezen van Arrangement met ID ") + arrangementId);
        throw StopT{};
    }
    const int id = arrangement->geldverstrekkerId;
    if (fDiensten.viaFunder && !fDiensten.viaFunder(id)) {
        ShowErrorText(kNaarHoofdkantoor);
        throw StopT{};
    }
    const bool echteHDN = !arrangement->heeftMaatschappij || arrangement->echteHDN;

    if (p.InkComHDNAanvraag->GetValue()) {
        const QString combinatie = p.InkComBedrijfsNaam->GetText();
        if (id == 372 && combinatie != QLatin1String("DAK Hypotheken")) {
            ShowErrorText(QStringLiteral(
                "U heeft rechtsboven in het scherm versturen naar inkoopcombinatie aangevinkt.\rNIBC Direkt Hypotheek "
                "kan dan alleen nog maar bij de inkoopcombinaties DAK aangevraagd worden.\rU dient rechtsboven in het "
                "scherm bij versturen naar inkoopcombinatie de inkoopcombinaties DAK te selecteren.\rU kunt de lijst "
                "inkoopcombinaties via het hoofdmenu Instellingen/Inkoopcombinaties opvoeren.\rRechtstreeks versturen "
                "naar NIBC Direkt Hypotheek is ook mogelijk hierdoor dient u het vinkje bij inkoopcombinatie te "
                "verwijderen."));
            throw StopT{};
        }
        if (fDiensten.isWelkeFD && fDiensten.isWelkeFD(id) && combinatie != QLatin1String("Welke Financiele Diensten")) {
            ShowErrorText(QStringLiteral(
                "WelkeFD arrangementen kunnen alleen bij de inkoopcombinatie WelkeFD aangevraagd worden.\rU dient "
                "rechtsboven in het scherm bij versturen naar inkoopcombinatie de inkoopcombinatie Welke Financiele "
                "Diensten te selecteren.\rU kunt de lijst inkoopcombinaties via het hoofdmenu "
                "Instellingen/Inkoopcombinaties opvoeren."));
            throw StopT{};
        }
        if (fDiensten.isDAK && fDiensten.isDAK(id) && combinatie != QLatin1String("DAK Hypotheken")) {
            ShowErrorText(QStringLiteral(
                "DAK arrangementen kunnen alleen bij de inkoopcombinatie DAK Hypotheken aangevraagd worden.\rU dient "
                "rechtsboven in het scherm bij versturen naar inkoopcombinatie de inkoopcombinatie DAK Hypotheken te "
                "selecteren.\rU kunt de lijst inkoopcombinaties via het hoofdmenu Instellingen/Inkoopcombinaties "
                "opvoeren."));
            throw StopT{};
        }
    }
    if (!(fDiensten.checkVerzending ? fDiensten.checkVerzending() : CheckVerzending()))
        throw StopT{};

    if (Host()) {
        Host()->BeginWait();
        fWacht = true;
    }
    const int axStatus = v.AXHDNStatus.getValue();
    const int dossierStatus = dossierHDNStatus(*fDossier);
    if (axStatus != 0 &&
        (dossierStatus == kStatusVerstuurd || dossierStatus == kStatusFTPVerstuurd || axStatus == 1)) {
        ShowMessageEx(ReedsAangevraagd(DateTimeToText(b->HOVerzendDatum.getValue())));
        throw StopT{};
    }

    const bool viaFTP = fDiensten.viaFTP && fDiensten.viaFTP(id);
    bool magVerzenden = fDiensten.checkSettings ? fDiensten.checkSettings(viaFTP) : true;
    StorePage();

    const HuidigeSituatieDataT &hs = fDossier->HuidigeSituatie.getHuidigeSituatie();
    const bool partner = hs.heeftPartner();
    QStringList geweigerd;
    auto vraag = [&diensten, &geweigerd](const QString &aTekst, int aTab) {
        if (MessageDlgEx(aTekst, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) != IDYES)
            geweigerd << HDNVraagReden(aTekst);
        else if (diensten.naarTab)
            diensten.naarTab(aTab);
    };

    if (arrangement->heeftMaatschappij) {
        const QString code = arrangement->maatspCode;
        const QString naam = arrangement->geldverstrekkerNaam;
        if (arrangement->isStater && code != QLatin1String("FH") && !b->VerzendenNaarInkoopCombinatievinkje.getValue()) {
            const QString shs = kantoor.shsNummer.trimmed();
            if (shs.isEmpty() || shs == QLatin1String("0")) {
                ShowMessageEx(HDNGeenSHSNummerTekst(*arrangement));
                throw StopT{};
            }
        }
        const auto tpNummer = [&kantoor](const QString &aNaam) {
            return kantoor.tpNummer ? kantoor.tpNummer(aNaam) : QString();
        };
        if (!viaFTP && tpNummer(naam).isEmpty()) {
            ShowErrorText(HDNGeenTPNummerTekst(*arrangement, kTPTekstSlot));
            throw StopT{};
        }
        if (code == QLatin1String("RG") || code == QLatin1String("BL")) {
            const auto [onder, boven] = fDiensten.tpBereik ? fDiensten.tpBereik() : std::pair<int, int>{0, 0};
            bool getal = false;
            const int nummer = tpNummer(arrangement->eigenNaam).trimmed().toInt(&getal);
            if (!getal || nummer < onder || nummer > boven)
                throw ETarvoError(QStringLiteral("Voordat u de aanvraag kan versturen dient het TP-nummer "
                                                 "(geldverstrekker) bij ") +
                                  arrangement->eigenNaam + QStringLiteral(" in range van ") + QString::number(onder) +
                                  QStringLiteral(" t/m ") + QString::number(boven) + QStringLiteral(" te vallen.\r") +
                                  kTPTekstSlot);
        }
        if (code == QLatin1String("NN")) {
            const int soort = b->SoortScenario.getValue();
            if (soort == ssOversluiten)
                for (bool client : GezamenlijkeKoopwoningen(hs)) {
                    const HSKoopFieldT &koop = hs.koop(client);
                    if (diensten.huidigeMaatschappijCode &&
                        HDNIsHuidigeGeldverstrekker(arrangement,
                                                    diensten.huidigeMaatschappijCode(koop.Geldverstrekker.getValue())))
                        throw ETarvoError(QStringLiteral("Nationale Nederlanden ondersteunt de gekozen regeling, "
                                                         "interne oversluiting, niet via HDN. Stuur aanvraag in via "
                                                         "papier/fax."));
                }
            if (const std::optional<QString> scherm = verbouwingZonderKosten(*b, hs)) {
                vraag(kVerbouwing.arg(*scherm), tabHypotheek);
                magVerzenden = false;
            }
            const QString retour = kantoor.voorkeursRetournering;
            if (!retour.isEmpty() && retour != QLatin1String("Per email"))
                throw ETarvoError(QStringLiteral(
                    "Voordat u de aanvraag kunt versturen dient u voor Nationale Nederlanden in de "
                    "kantoorinstellingen, tabblad communicatie,\ruw HDN-AanvullendeVerzendwijze te wijzigen in \"Per "
                    "email\".\rDe aanvraag kan hierdoor niet worden aangemaakt.\rVul de HDN-AanvullendeVerzendwijze "
                    "in, u hoeft deze hypotheekberekening hiervoor niet af te sluiten."));
        }
    }
    {
        const AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
        if (inkomen.SpecInkomenClient.Inkomen.getValue() != 0) {
            vraag(kInkomen.arg(QStringLiteral("  ")), tabInkomen);
            magVerzenden = false;
        }
        if (partner && inkomen.SpecInkomenPartner.Inkomen.getValue() != 0) {
            vraag(kInkomen.arg(QStringLiteral(" ")), tabInkomen);
            magVerzenden = false;
        }
    }
    if (arrangement->heeftMaatschappij && arrangement->maatspCode == QLatin1String("EQ")) {
        const auto &algemeen = hs.AlgemeneGegevens.getObject();
        if (algemeen.ClientGegevens.HOTelefoonNrPrive.getValue().trimmed().isEmpty())
            throw ETarvoError(QStringLiteral("Voordat u de aanvraag naar deze geldverstrekker (ELQ) kunt versturen "
                                             "dient u bij de cliënt het het telefoonummer privé in te vullen"));
        if (partner && algemeen.PartnerGegevens.HOTelefoonNrPrive.getValue().trimmed().isEmpty())
            throw ETarvoError(QStringLiteral("Voordat u de aanvraag naar deze geldverstrekker (ELQ) kunt versturen "
                                             "dient u bij de partner het het telefoonummer privé in te vullen"));
    }
    if (arrangement->heeftMaatschappij)
        for (const auto &r : kVerouderdeProducten) {
            if (arrangementId != QLatin1String(r.arrangement))
                continue;
            for (const char *product : r.producten)
                if (product && HeeftLeningdeelProduct(QLatin1String(product)))
                    throw ETarvoError(kVerouderd.arg(QString::fromUtf8(r.naam)));
        }

    if (!magVerzenden) {
        ShowErrorText(NietAangemaakt(geweigerd));
        throw StopT{};
    }

    // Created: the values a failed write takes back.
    const TDateTime oudeDatum = b->HOVerzendDatum.getValue();
    const bool oudeDatumLeeg = b->HOVerzendDatum.isNull();
    const int oudeVersie = v.HDNAXAanvraagVersieNr.getValue();
    const int oudeStatus = v.AXHDNStatus.getValue();
    b->HOVerzendDatum.setValue(Now());
    v.HDNAXAanvraagVersieNr.setValue(oudeVersie + 1);
    v.AXHDNStatus.setValue(1);

    // An AX with every option off: valuer number "0", version 70.
    const HDNHeaderGegevensT header = HDNHeaderGegevensVan(*fDossier);
    HDNBerichtOptiesT opties;
    opties.aDossier = fDossier;
    opties.aHDNHeader = &header;
    opties.anAanvraagVolgNr = aanvraagVolgNr();
    fBevindingen.clear();
    const bool voorbereid = diensten.prepareMessage && diensten.prepareMessage(opties, fBevindingen);
    // A prepared message with findings would go out incomplete: refused
    // with what it lacks, nothing is written.
    const bool verzendbaar = voorbereid && fBevindingen.isEmpty();
    if (!voorbereid)
        for (const QString &bevinding : std::as_const(fBevindingen))
            ShowErrorText(bevinding);
    if (verzendbaar)
        toonWaarschuwingen(diensten);
    if (diensten.opslaan)
        diensten.opslaan();
    QString fout;
    const bool geschreven =
        verzendbaar && diensten.schrijf && diensten.schrijf({viaFTP, echteHDN, fDossier, nullptr}, fout);
    if (!geschreven) {
        if (oudeDatumLeeg)
            b->HOVerzendDatum.setNull();
        else
            b->HOVerzendDatum.setValue(oudeDatum);
        v.HDNAXAanvraagVersieNr.setValue(oudeVersie);
        v.AXHDNStatus.setValue(oudeStatus);
        if (diensten.opslaan)
            diensten.opslaan();
        if (voorbereid && !verzendbaar)
            ShowErrorText(HDNWeigeringTekst(fBevindingen));
        else
            ShowErrorText(QStringLiteral("De aanvraag is niet verstuurd: ") +
                          (fout.isEmpty() ? QStringLiteral("het bericht kon niet worden gemaakt.") : fout));
        throw StopT{};
    }
    if (fHDNMXHeader)
        fHDNMXHeader->getObject().HOVerzenddatumHDNMX.setNull();
    // The maker's data warehouse gets its summary; never stops the send.
    if (diensten.naVerzending)
        diensten.naVerzending(*fDossier, viaFTP ? 8 : 2);
}
