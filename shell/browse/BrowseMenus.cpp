#include "shell/browse/BrowseMenus.h"

namespace {

using C = BrowseCommandT;
using V = BrowseVisibilityT;

const QString kBestand = QStringLiteral("&Bestand");
const QString kBeeld = QStringLiteral("B&eeld");
const QString kInstellingen = QStringLiteral("I&nstellingen");
const QString kHulp = QStringLiteral("H&ulpberekeningen");
const QString kInfo = QStringLiteral("&Info");
const QString kArchiveren = QStringLiteral("Archiveren");
const QString kZavevavi = QStringLiteral("Zavevavi");
const QString kHDN = QStringLiteral("&HDN");
const QString kDossier = QStringLiteral("Dossier");
const QString kRentes = QStringLiteral("&Rentes");
const QString kVergelijker = QStringLiteral("Vergelijker");
const QString kSchade = QStringLiteral("Schade");
const QString kUitvaart = QStringLiteral("&Uitvaart");
const QString kKrediet = QStringLiteral("Kredietverstrekking");
const QString kBesparen = QStringLiteral("Besparen");
const QString kDocumenten = QStringLiteral("&Documenten");
const QString kPlanner = QStringLiteral("&Planner");
const QString kHKTPHoofdkantoor = QStringLiteral("HKTP Hoofdkantoor");
const QString kHKTPTussenpersoon = QStringLiteral("HKTP Tussenpersoon");

void addMenu(QList<BrowseLayoutItemT> &aList, const QString &aMenu, const QStringList &aCaptions,
             const QString &aParent = {})
{
    for (const QString &caption : aCaptions)
        aList << BrowseLayoutItemT{aMenu, caption, QString(), aParent};
}

QList<BrowseLayoutItemT> buildLayout()
{
    QList<BrowseLayoutItemT> list;
    // Toolbar, with the glyph of each button.
    const QList<QPair<QString, QString>> toolbar{
        {QStringLiteral("Nieuwe berekening aanmaken"), QStringLiteral("document_new")},
        {QStringLiteral("Berekening openen"), QStringLiteral("folder_open")},
        {QStringLiteral("Vergrendeling opheffen"), QStringLiteral("unlock")},
        {QStringLiteral("Berekening kopiëren"), QStringLiteral("copy")},
        {QStringLiteral("Beeld vernieuwen"), QStringLiteral("refresh")},
        {QStringLiteral("Berekening verwijderen"), QStringLiteral("delete")},
        {QStringLiteral("HKTP Offertetraject..."), QStringLiteral("agreement")},
        {QStringLiteral("Toon gegenereerde documenten van de geselecteerde berekening"), QStringLiteral("folder")},
        {QStringLiteral("Bekijk het AX-bericht"), QStringLiteral("view")},
        {QStringLiteral("Schakelen tussen weergave HK en TP"), QStringLiteral("list")},
        {QStringLiteral("Ga naar de WebTools"), QStringLiteral("web")},
        {QStringLiteral("Ga naar de BeheersTool"), QStringLiteral("settings")},
        {QStringLiteral("Bekijk de FAQ: veelgestelde vragen"), QStringLiteral("help_book")},
        {QStringLiteral("SNS opgeleverde puntenlijst n.a.v. Salesdagen2011"), QStringLiteral("star")},
        {QStringLiteral("Klant Tevredenheids Onderzoek"), QStringLiteral("chart_bar")},
    };
    for (const auto &[hint, glyph] : toolbar)
        list << BrowseLayoutItemT{kToolbar, hint, glyph, QString()};
    addMenu(list, kToolbar,
            {QStringLiteral("KTO versturen"), QStringLiteral("Resultaten opvragen"), QStringLiteral("-"),
             QStringLiteral("Customer Journey"), QStringLiteral("-"), QStringLiteral("Hoe werkt het KTO?")},
            QStringLiteral("Klant Tevredenheids Onderzoek"));

    addMenu(list, kBestand,
            {QStringLiteral("Nieuwe berekening"), QStringLiteral("&Nieuw los scenario"), QStringLiteral("&Openen"),
             QStringLiteral("-"), QStringLiteral("&Vergrendeling opheffen"), QStringLiteral("-"), QStringLiteral("&Kopiëren "),
             QStringLiteral("&Exporteren"), QStringLiteral("&Importeren"), QStringLiteral("Importeren klantprofiel"),
             QStringLiteral("Importeren uitgavenformulier"), QStringLiteral("Importeren online klantprofiel"),
             QStringLiteral("Importeren online uitgavenformulier"), QStringLiteral("CRM-koppeling"), QStringLiteral("-"),
             QStringLiteral("&Verwijderen"), QStringLiteral("-"), QStringLiteral("Opnieuw inloggen"),
             QStringLiteral("&Sluiten")});
    addMenu(list, kBeeld,
            {QStringLiteral("Ver&nieuwen"), QStringLiteral("-"), QStringLiteral("&Filteren"),
             QStringLiteral("Filter verwij&deren"), QStringLiteral("&Kolommen instellen"),
             QStringLiteral("&Geldverstrekkers instellen"), QStringLiteral("&Verzekeraars instellen"),
             QStringLiteral("Communicatiekanaal instellen"), QStringLiteral("-"), QStringLiteral("Weergave &hoofdkantoor"),
             QStringLiteral("Weergave &tussenpersoon")});
    addMenu(list, kInstellingen,
            {QStringLiteral("&Grondslagen"), QStringLiteral("&Functionaliteit"), QStringLiteral("-"),
             QStringLiteral("&Kantoor"), QStringLiteral("Instellingen &website"), QStringLiteral("-"),
             QStringLiteral("&Ombrel activeren"), QStringLiteral("-"), QStringLiteral("&Makelaar"),
             QStringLiteral("&Notaris"), QStringLiteral("&Inkoopcombinaties"), QStringLiteral("Hoofdkantoren"),
             QStringLiteral("-"), QStringLiteral("Klantprofiel - Vragen definities...")});
    addMenu(list, kHDN,
            {QStringLiteral("&Ontvangen en verwerken HDN-berichten"), QStringLiteral("&Toon status informatie"),
             QStringLiteral("-"), QStringLiteral("Versturen van de offerte via HDN naar de adviseur"),
             QStringLiteral("Versturen van de offerte via E-Mail naar de adviseur"), QStringLiteral("-"),
             QStringLiteral("DA maken en versturen"), QStringLiteral("DA tonen en DX versturen"),
             QStringLiteral("Doorsturen DA"), QStringLiteral("-"), QStringLiteral("Handleiding HDN"),
             QStringLiteral("Handleiding DA/DX")});
    addMenu(list, kHulp,
            {QStringLiteral("&Sneltoets maximale hypotheek"), QStringLiteral("Sneltoets consumptieve hypotheek"),
             QStringLiteral("-"), QStringLiteral("&Premiedepot"), QStringLiteral("&Courtage en taxatiekosten"),
             QStringLiteral("&Notariskosten"), QStringLiteral("&Annuïteiten lening"), QStringLiteral("&Lineaire lening"),
             QStringLiteral("&Executiewaarde bij Nieuwbouw"), QStringLiteral("&Rentescenario"), QStringLiteral("-"),
             QStringLiteral("(Bank)spaar- en beleggingsrekening"), QStringLiteral("-"),
             QStringLiteral("Maximaaltoets huidige normen"), QStringLiteral("Jaarruimte/reserveringsruimte"),
             QStringLiteral("Lijfrente uitkering"), QStringLiteral("-"), QStringLiteral("IBAN / BIC bepalen"),
             QStringLiteral("-"), QStringLiteral("&Boeteberekening"), QStringLiteral("Mi&ddelrente"),
             QStringLiteral("&Oversluiten sneltoets")});
    addMenu(list, kDossier,
            {QStringLiteral("Nieuw"), QStringLiteral("Aanmaken a.d.h.v. geselecteerde berekening"),
             QStringLiteral("Open dossier met geselecteerde berekening"), QStringLiteral("-"),
             QStringLiteral("Handleiding dossier")});
    addMenu(list, kRentes,
            {QStringLiteral("Bekijk rentetarieven"), QStringLiteral("Bekijk aangekondigde rentewijzigingen"),
             QStringLiteral("Vergelijk rentetarieven"), QStringLiteral("Rentehistorie")});
    addMenu(list, kVergelijker, {QStringLiteral("Premievergelijker"), QStringLiteral("Maandlasten")});
    addMenu(list, kSchade, {QStringLiteral("Premie berekening"), QStringLiteral("Schadebrowser starten")});
    addMenu(list, kUitvaart, {QStringLiteral("&Uitvaartverzekering")});
    addMenu(list, kKrediet,
            {QStringLiteral("EDR Works: wie, wat en hoe"), QStringLiteral("Documenten uploaden"),
             QStringLiteral("Extranet van EDR Works")});
    addMenu(list, kBesparen, {QStringLiteral("Bespaartool zonnepanelen"), QStringLiteral("Documenten")});
    addMenu(list, kDocumenten,
            {QStringLiteral("Klantprofiel"), QStringLiteral("Klantprofiel - geen hypotheek"),
             QStringLiteral("Klantprofiel vrij"), QStringLiteral("Klantprofiel vrij - geen hypotheek"),
             QStringLiteral("Klantprofiel (nieuw)"), QStringLiteral("-"), QStringLiteral("Gedragscode GHF augustus 2011"),
             QStringLiteral("NHG &Werkgeversverklaring"), QStringLiteral("Aanvraag bankgarantie"),
             QStringLiteral("NIBUD-uitgavenformulier"), QStringLiteral("-"), QStringLiteral("Handleiding Tarvo"),
             QStringLiteral("Handleiding dossier"), QStringLiteral("Handleiding HDN"), QStringLiteral("Handleiding DA/DX"),
             QStringLiteral("&Handleiding bestaande voorzieningen"), QStringLiteral("Handleiding diverse onderwerpen"),
             QStringLiteral("Korte handleiding Webtools"), QStringLiteral("Korte handleiding Beheerstool"),
             QStringLiteral("-"), QStringLiteral("Scenario Arbeidsongeschiktheid"), QStringLiteral("Scenario lang leven"),
             QStringLiteral("Scenario Overlijden"), QStringLiteral("Scenario Werkloosheid")});
    addMenu(list, kInfo,
            {QStringLiteral("&Info"), QStringLiteral("Ondersteuning"), QStringLiteral("-"),
             QStringLiteral("&Berekening naar helpdesk"), QStringLiteral("Hulp op afstand"), QStringLiteral("-"),
             QStringLiteral("SNS-beheer"), QStringLiteral("-"), QStringLiteral("Wijzigingen in deze versie")});
    addMenu(list, kHKTPHoofdkantoor,
            {QStringLiteral("Meld Offerte gereed..."), QStringLiteral("Meld Afwijzen..."),
             QStringLiteral("Meld Aanvraag Aangepast..."), QStringLiteral("-"),
             QStringLiteral("Documenten naar Tussenpersoon..."), QStringLiteral("Documenten van Tussenpersoon..."),
             QStringLiteral("Documentenverkenner"), QStringLiteral("-"),
             QStringLiteral("Wijs aanvraag toe aan acceptant..."), QStringLiteral("-"), QStringLiteral("Toon Historie"),
             QStringLiteral("Toon Management Informatie"), QStringLiteral("Toon Begeleidende Informatie"),
             QStringLiteral("-"), QStringLiteral("TP-aanvraaginformatie afdrukken")});
    addMenu(list, kHKTPTussenpersoon,
            {QStringLiteral("Offertetraject..."), QStringLiteral("Historie offertetraject"),
             QStringLiteral("Aanvraag afgehandeld"), QStringLiteral("-"), QStringLiteral("Documenten naar Hoofdkantoor..."),
             QStringLiteral("Documenten van Hoofdkantoor..."), QStringLiteral("Documentenverkenner"), QStringLiteral("-"),
             QStringLiteral("Controle hoofdkantoor (eenmalig)"), QStringLiteral("Controle hoofdkantoor (periodiek)"),
             QStringLiteral("Mededelingen van het hoofdkantoor"), QStringLiteral("-"),
             QStringLiteral("Totaaloverzicht aanvragen"), QStringLiteral("-"),
             QStringLiteral("Momentopname van gegevens maken..."), QStringLiteral("Verschil met vorige momentopname tonen"),
             QStringLiteral("Voor De Ontwikkelaar")});
    addMenu(list, kArchiveren,
            {QStringLiteral("Archiveren..."), QStringLiteral("Geselecteerde aanvraag archiveren "), QStringLiteral("-"),
             QStringLiteral("Aanvragen terugzetten uit archief")});
    addMenu(list, kZavevavi, {QStringLiteral("Zavevavi starten")});
    addMenu(list, kPlanner,
            {QStringLiteral("ANW-hiaatberekening"), QStringLiteral("WIA-berekening"), QStringLiteral("WW-berekening"),
             QStringLiteral("Pensioenberekening")});

    addMenu(list, kPopup,
            {QStringLiteral("Nieuwe hypotheekberekening"), QStringLiteral("&Nieuw los scenario"), QStringLiteral("&Openen"),
             QStringLiteral("-"), QStringLiteral("Vergrendeling opheffen"), QStringLiteral("-"), QStringLiteral("&Kopiëren "),
             QStringLiteral("Exporteren"), QStringLiteral("Importeren"), QStringLiteral("Importeren klantprofiel"),
             QStringLiteral("Importeren uitgavenformulier"), QStringLiteral("Importeren online klantprofiel"),
             QStringLiteral("Importeren online uitgavenformulier"), QStringLiteral("-"), QStringLiteral("&Verwijderen"),
             QStringLiteral("-"), QStringLiteral("Aanmaken dossier"), QStringLiteral("Open dossier"), QStringLiteral("-"),
             QStringLiteral("Ve&rnieuwen"), QStringLiteral("-"), QStringLiteral("Bekijk het AX-bericht"),
             QStringLiteral("-"), QStringLiteral("Helpdesk"), QStringLiteral("-"), QStringLiteral("Klant onderzoek")});
    addMenu(list, kPopup,
            {QStringLiteral("Verstuur berekening naar helpdesk"), QStringLiteral("Scenario-instellingen herstellen")},
            QStringLiteral("Helpdesk"));
    return list;
}

QList<BrowseWiringT> buildWiring()
{
    const QString tb = kToolbar;
    const QString pp = kPopup;
    return {
        {kInfo, QStringLiteral("Ondersteuning"), C::None, V::Hidden},
        {tb, QStringLiteral("Nieuwe berekening aanmaken"), C::NewCalculation},
        {tb, QStringLiteral("Berekening openen"), C::OpenSelected},
        {tb, QStringLiteral("Beeld vernieuwen"), C::Refresh},
        {tb, QStringLiteral("Berekening verwijderen"), C::DeleteSelected, V::Visible, true},
        {tb, QStringLiteral("Vergrendeling opheffen"), C::UnlockSelected},
        {tb, QStringLiteral("Berekening kopiëren"), C::CopySelected},
        {tb, QStringLiteral("Toon gegenereerde documenten van de geselecteerde berekening"), C::ShowDocumentFolder},
        {tb, QStringLiteral("HKTP Offertetraject..."), C::OfferProcess},
        {tb, QStringLiteral("Schakelen tussen weergave HK en TP"), C::None, V::Hidden},
        {tb, QStringLiteral("Bekijk het AX-bericht"), C::ShowAXMessage, V::IfViewAXIni},
        {tb, QStringLiteral("Ga naar de WebTools"), C::WebTools},
        {tb, QStringLiteral("Ga naar de BeheersTool"), C::BeheersTool},
        {tb, QStringLiteral("Bekijk de FAQ: veelgestelde vragen"), C::FAQ},
        {tb, QStringLiteral("SNS opgeleverde puntenlijst n.a.v. Salesdagen2011"), C::None, V::Hidden},
        {kBestand, QStringLiteral("Nieuwe berekening"), C::NewCalculation},
        {kBestand, QStringLiteral("&Nieuw los scenario"), C::NewLooseScenario, V::Hidden},
        {kBestand, QStringLiteral("&Openen"), C::OpenSelected},
        {kBestand, QStringLiteral("&Verwijderen"), C::DeleteSelected, V::Visible, true},
        {kBestand, QStringLiteral("&Vergrendeling opheffen"), C::UnlockSelected},
        {kBestand, QStringLiteral("&Kopiëren "), C::CopySelected},
        {kBestand, QStringLiteral("&Exporteren"), C::ExportSelected},
        {kBestand, QStringLiteral("&Importeren"), C::ImportFile},
        {kBestand, QStringLiteral("Importeren klantprofiel"), C::ImportKlantprofiel},
        {kBestand, QStringLiteral("Importeren uitgavenformulier"), C::ImportUitgavenformulier},
        {kBestand, QStringLiteral("Importeren online klantprofiel"), C::ImportOnlineKlantprofiel},
        {kBestand, QStringLiteral("Importeren online uitgavenformulier"), C::ImportOnlineUitgavenformulier},
        {kBestand, QStringLiteral("CRM-koppeling"), C::CrmKoppeling},
        {kBestand, QStringLiteral("Opnieuw inloggen"), C::Relogin},
        {kBestand, QStringLiteral("&Sluiten"), C::CloseWindow},
        {kBeeld, QStringLiteral("Ver&nieuwen"), C::Refresh},
        {kBeeld, QStringLiteral("Weergave &hoofdkantoor"), C::ViewHoofdkantoor},
        {kBeeld, QStringLiteral("Weergave &tussenpersoon"), C::ViewTussenpersoon},
        {kBeeld, QStringLiteral("&Filteren"), C::ShowFilter},
        {kBeeld, QStringLiteral("Filter verwij&deren"), C::ClearFilters},
        {kBeeld, QStringLiteral("&Kolommen instellen"), C::ColumnSettings},
        {kInstellingen, QStringLiteral("&Grondslagen"), C::Grondslagen},
        {kInstellingen, QStringLiteral("&Kantoor"), C::EditOffice, V::Visible, true},
        {kInstellingen, QStringLiteral("Instellingen &website"), C::EditWebsiteSettings},
        {kInstellingen, QStringLiteral("&Makelaar"), C::Makelaar, V::Visible, true},
        {kInstellingen, QStringLiteral("&Notaris"), C::Notaris, V::Visible, true},
        {kInstellingen, QStringLiteral("&Inkoopcombinaties"), C::Inkoopcombinaties},
        {kInstellingen, QStringLiteral("Klantprofiel - Vragen definities..."), C::ClientProfileQuestions},
        {kZavevavi, QStringLiteral("Zavevavi starten"), C::ExportToPlanner},
        {kHulp, QStringLiteral("Maximaaltoets huidige normen"), C::QuickNhgTest},
        {kHulp, QStringLiteral("Jaarruimte/reserveringsruimte"), C::AnnualRoomCalculator},
        {kHulp, QStringLiteral("Lijfrente uitkering"), C::AnnuityPayoutCalculator},
        {kHulp, QStringLiteral("IBAN / BIC bepalen"), C::IbanBic},
        {kArchiveren, QStringLiteral("Archiveren..."), C::ArchiveSelection, V::Visible, true},
        {kArchiveren, QStringLiteral("Geselecteerde aanvraag archiveren "), C::ArchiveSelected, V::Visible, true},
        {kArchiveren, QStringLiteral("Aanvragen terugzetten uit archief"), C::RestoreFromArchive, V::Visible, true},
        {kInfo, QStringLiteral("&Info"), C::Info},
        {kInfo, QStringLiteral("&Berekening naar helpdesk"), C::SendToHelpdesk},
        {kInfo, QStringLiteral("Hulp op afstand"), C::RemoteSupport},
        {kInfo, QStringLiteral("SNS-beheer"), C::ExportUsersCsv, V::IfMasterOffice},
        {pp, QStringLiteral("Nieuwe hypotheekberekening"), C::NewCalculation},
        {pp, QStringLiteral("&Nieuw los scenario"), C::NewLooseScenario, V::Hidden},
        {pp, QStringLiteral("&Openen"), C::OpenSelected},
        {pp, QStringLiteral("&Verwijderen"), C::DeleteSelected, V::Visible, true},
        {pp, QStringLiteral("Vergrendeling opheffen"), C::UnlockSelected},
        {pp, QStringLiteral("&Kopiëren "), C::CopySelected},
        {pp, QStringLiteral("Exporteren"), C::ExportSelected},
        {pp, QStringLiteral("Importeren"), C::ImportFile},
        {pp, QStringLiteral("Importeren klantprofiel"), C::ImportKlantprofiel},
        {pp, QStringLiteral("Importeren uitgavenformulier"), C::ImportUitgavenformulier},
        {pp, QStringLiteral("Importeren online klantprofiel"), C::ImportOnlineKlantprofiel},
        {pp, QStringLiteral("Importeren online uitgavenformulier"), C::ImportOnlineUitgavenformulier},
        {pp, QStringLiteral("Aanmaken dossier"), C::CreateDossier},
        {pp, QStringLiteral("Open dossier"), C::OpenDossier},
        {kHDN, QStringLiteral("&Ontvangen en verwerken HDN-berichten"), C::ReceiveHdnMessages, V::UnlessHdnPollPc},
        {pp, QStringLiteral("Ve&rnieuwen"), C::Refresh},
        {pp, QStringLiteral("Bekijk het AX-bericht"), C::ShowAXMessage, V::IfViewAXIni},
        {pp, QStringLiteral("Verstuur berekening naar helpdesk"), C::SendToHelpdesk},
        {pp, QStringLiteral("Scenario-instellingen herstellen"), C::ResetScenarioSettings},
        {pp, QStringLiteral("Klant onderzoek"), C::None, V::Hidden},
        {tb, QStringLiteral("Klant Tevredenheids Onderzoek"), C::None, V::Hidden},
        {kHKTPHoofdkantoor, QStringLiteral("Meld Offerte gereed..."), C::MeldOfferteGereed},
        {kHKTPHoofdkantoor, QStringLiteral("Meld Afwijzen..."), C::MeldAfgewezen},
        {kHKTPHoofdkantoor, QStringLiteral("Meld Aanvraag Aangepast..."), C::MeldAangepast},
        {kHKTPHoofdkantoor, QStringLiteral("Documenten naar Tussenpersoon..."), C::DocumentsToIntermediary},
        {kHKTPHoofdkantoor, QStringLiteral("Documenten van Tussenpersoon..."), C::DocumentsFromIntermediary},
        {kHKTPHoofdkantoor, QStringLiteral("Documentenverkenner"), C::ShowDocumentFolder},
        {kHKTPHoofdkantoor, QStringLiteral("Wijs aanvraag toe aan acceptant..."), C::AssignAcceptant},
        {kHKTPHoofdkantoor, QStringLiteral("Toon Historie"), C::ShowHistoryHK},
        {kHKTPHoofdkantoor, QStringLiteral("Toon Management Informatie"), C::ManagementInfo},
        {kHKTPHoofdkantoor, QStringLiteral("Toon Begeleidende Informatie"), C::ShowAccompanyingInfo},
        {kHKTPHoofdkantoor, QStringLiteral("TP-aanvraaginformatie afdrukken"), C::PrintIntermediaryInfo},
        {kHKTPTussenpersoon, QStringLiteral("Offertetraject..."), C::OfferProcess},
        {kHKTPTussenpersoon, QStringLiteral("Historie offertetraject"), C::ShowHistoryTP},
        {kHKTPTussenpersoon, QStringLiteral("Aanvraag afgehandeld"), C::SetHandled},
        {kHKTPTussenpersoon, QStringLiteral("Documenten naar Hoofdkantoor..."), C::DocumentsToHeadOffice},
        {kHKTPTussenpersoon, QStringLiteral("Documenten van Hoofdkantoor..."), C::DocumentsFromHeadOffice},
        {kHKTPTussenpersoon, QStringLiteral("Documentenverkenner"), C::ShowDocumentFolder},
        {kHKTPTussenpersoon, QStringLiteral("Controle hoofdkantoor (eenmalig)"), C::CheckHeadOfficeOnce},
        {kHKTPTussenpersoon, QStringLiteral("Controle hoofdkantoor (periodiek)"), C::CheckHeadOfficePeriodic},
        {kHKTPTussenpersoon, QStringLiteral("Mededelingen van het hoofdkantoor"), C::HeadOfficeMessages},
        {kHKTPTussenpersoon, QStringLiteral("Totaaloverzicht aanvragen"), C::TotalOverview},
        {kHKTPTussenpersoon, QStringLiteral("Momentopname van gegevens maken..."), C::MakeSnapshot},
        {kHKTPTussenpersoon, QStringLiteral("Verschil met vorige momentopname tonen"), C::ShowSnapshotDifferences},
        {kHKTPTussenpersoon, QStringLiteral("Voor De Ontwikkelaar"), C::None, V::Hidden},
    };
}

QList<BrowseWiringT> buildDossierWiring()
{
    const QString tb = kToolbar;
    const QString pp = kPopup;
    return {
        {kHDN, QStringLiteral("&Ontvangen en verwerken HDN-berichten"), C::ReceiveHdnMessages, V::UnlessHdnPollPc},
        {kHDN, QStringLiteral("&Toon status informatie"), C::ShowHdnStatus},
        {kHDN, QStringLiteral("Versturen van de offerte via HDN naar de adviseur"), C::ForwardOfferHdn},
        {kHDN, QStringLiteral("Versturen van de offerte via E-Mail naar de adviseur"), C::ForwardOfferEmail},
        {kHDN, QStringLiteral("DA maken en versturen"), C::MakeDA},
        {kHDN, QStringLiteral("DA tonen en DX versturen"), C::ShowDASendDX},
        {kHDN, QStringLiteral("Doorsturen DA"), C::None, V::Hidden},
        {kBeeld, QStringLiteral("&Geldverstrekkers instellen"), C::SelectLenders},
        {kBeeld, QStringLiteral("&Verzekeraars instellen"), C::SelectInsurers},
        {kBeeld, QStringLiteral("Communicatiekanaal instellen"), C::CommunicationChannel},
        {kInstellingen, QStringLiteral("&Functionaliteit"), C::Functionality},
        {kInstellingen, QStringLiteral("&Ombrel activeren"), C::ActivateRateTool},
        {kInstellingen, QStringLiteral("Hoofdkantoren"), C::HeadOffices},
        {kHulp, QStringLiteral("&Sneltoets maximale hypotheek"), C::QuickMaximumTest},
        {kHulp, QStringLiteral("Sneltoets consumptieve hypotheek"), C::QuickConsumptiveTest},
        {kHulp, QStringLiteral("&Premiedepot"), C::PremiumDeposit},
        {kHulp, QStringLiteral("&Courtage en taxatiekosten"), C::BrokerageValuation},
        {kHulp, QStringLiteral("&Notariskosten"), C::NotaryCosts},
        {kHulp, QStringLiteral("&Annuïteiten lening"), C::AnnuityLoan},
        {kHulp, QStringLiteral("&Lineaire lening"), C::LinearLoan},
        {kHulp, QStringLiteral("&Executiewaarde bij Nieuwbouw"), C::NewBuildExecutionValue},
        {kHulp, QStringLiteral("&Boeteberekening"), C::PenaltyCalculator},
        {kHulp, QStringLiteral("Mi&ddelrente"), C::AverageRate},
        {kHulp, QStringLiteral("&Oversluiten sneltoets"), C::QuickRefinancingTest},
        {kHulp, QStringLiteral("(Bank)spaar- en beleggingsrekening"), C::DepositCalculator},
        {kHulp, QStringLiteral("&Rentescenario"), C::None, V::Hidden},
        {kDossier, QStringLiteral("Nieuw"), C::NewDossier},
        {kDossier, QStringLiteral("Aanmaken a.d.h.v. geselecteerde berekening"), C::CreateDossier},
        {kDossier, QStringLiteral("Open dossier met geselecteerde berekening"), C::OpenDossier},
        {kRentes, QStringLiteral("Bekijk rentetarieven"), C::RatesCurrent},
        {kRentes, QStringLiteral("Bekijk aangekondigde rentewijzigingen"), C::RatesAnnounced},
        {kRentes, QStringLiteral("Vergelijk rentetarieven"), C::RatesCompare},
        {kRentes, QStringLiteral("Rentehistorie"), C::RatesHistory},
        {kVergelijker, QStringLiteral("Premievergelijker"), C::PremiumComparer},
        {kVergelijker, QStringLiteral("Maandlasten"), C::MonthlyCosts},
        {kSchade, QStringLiteral("Premie berekening"), C::NonLifePremium},
        {kSchade, QStringLiteral("Schadebrowser starten"), C::NonLifeBrowser},
        {kUitvaart, QStringLiteral("&Uitvaartverzekering"), C::FuneralInsurance},
        {kKrediet, QStringLiteral("EDR Works: wie, wat en hoe"), C::EDRInfo},
        {kKrediet, QStringLiteral("Documenten uploaden"), C::EDRUpload},
        {kKrediet, QStringLiteral("Extranet van EDR Works"), C::EDRPortal},
        {kBesparen, QStringLiteral("Bespaartool zonnepanelen"), C::SolarPanels},
        {kBesparen, QStringLiteral("Documenten"), C::ShowDocumentFolder},
        {kDocumenten, QStringLiteral("Klantprofiel (nieuw)"), C::None, V::Hidden},
        {kDocumenten, QStringLiteral("Korte handleiding Webtools"), C::None, V::Hidden},
        {kDocumenten, QStringLiteral("Korte handleiding Beheerstool"), C::None, V::Hidden},
        {kPlanner, QStringLiteral("ANW-hiaatberekening"), C::AnwPlanner},
        {kPlanner, QStringLiteral("WIA-berekening"), C::WiaPlanner},
        {kPlanner, QStringLiteral("WW-berekening"), C::WwPlanner},
        {kPlanner, QStringLiteral("Pensioenberekening"), C::PensionPlanner},
        {pp, QStringLiteral("Klant onderzoek"), C::SendSurvey},
        {tb, QStringLiteral("Klant Tevredenheids Onderzoek"), C::None},
        {tb, QStringLiteral("KTO versturen"), C::SendSurvey},
        {tb, QStringLiteral("Resultaten opvragen"), C::SurveyResults},
    };
}

} // namespace

const QList<BrowseWiringT> &DossierBrowseWiring()
{
    static const QList<BrowseWiringT> wiring = buildDossierWiring();
    return wiring;
}

const QList<BrowseLayoutItemT> &BrowseLayout()
{
    static const QList<BrowseLayoutItemT> layout = buildLayout();
    return layout;
}

const QStringList &BrowseTopMenus()
{
    static const QStringList menus{kBestand,
                                   kBeeld,
                                   kInstellingen,
                                   kHDN,
                                   kHulp,
                                   QStringLiteral("Dossier"),
                                   QStringLiteral("&Rentes"),
                                   QStringLiteral("Vergelijker"),
                                   QStringLiteral("Schade"),
                                   QStringLiteral("&Uitvaart"),
                                   QStringLiteral("Kredietverstrekking"),
                                   QStringLiteral("Besparen"),
                                   QStringLiteral("&Documenten"),
                                   kInfo,
                                   kHKTPHoofdkantoor,
                                   kHKTPTussenpersoon,
                                   kArchiveren,
                                   kZavevavi,
                                   QStringLiteral("&Planner")};
    return menus;
}

const QList<BrowseWiringT> &BrowseWiring()
{
    static const QList<BrowseWiringT> wiring = buildWiring();
    return wiring;
}

bool BrowseItemVisible(const BrowseWiringT &anItem, const BrowseEnvironmentT &anEnvironment)
{
    if (anItem.administrator && !anEnvironment.administrator)
        return false;
    if (BrowseMenuNeedsAdministrator(anItem.menu) && !anEnvironment.administrator)
        return false;
    switch (anItem.visibility) {
    case V::Visible: return true;
    case V::Hidden: return false;
    case V::IfViewAXIni: return anEnvironment.viewAxIni;
    case V::UnlessHdnPollPc: return !anEnvironment.hdnPollPc;
    case V::IfMasterOffice: return anEnvironment.masterOffice;
    }
    return true;
}

bool BrowseMenuNeedsAdministrator(const QString &aMenu) { return aMenu == kArchiveren; }

QString BrowseItemName(const QString &aMenu, const QString &aCaption) { return aMenu + QLatin1Char('|') + aCaption; }
