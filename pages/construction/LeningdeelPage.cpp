#include "pages/construction/LeningdeelPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/catalogue/LoanEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVermogen.h"
#include "products/constants/Constanten.h"
#include "products/records/MijDBLookups.h"
#include "products/records/RateLookup.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/Navigator.h"
#include "pages/construction/ConstructieVragen.h"
#include "pages/construction/INGRenteService.h"
#include "pages/construction/LeningdeelProducten.h"
#include "pages/construction/LeningdeelRente.h"
#include "pages/mortgage/financing/common/NHGGrenzen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

using NNProvisieControlAdapterT = EnumerationControlAdapterOfT<NNProvisieEnumerationT>;

PageRowSpecT rij(const QString &aCaption, PageControlSpecT aControl, const QString &aEenheid = {})
{
    return {aCaption, std::move(aControl), {}, aEenheid, {}};
}

PageControlSpecT bedrag(const QString &aNaam)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.currency = true;
    return spec;
}

PageControlSpecT perc(const QString &aNaam)
{
    PageControlSpecT spec{PageControlKindT::Percentage, aNaam};
    spec.decimals = 3;
    return spec;
}

PageRowSpecT vinkje(const QString &aNaam, const QString &aTekst)
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return {QString(), spec, {}, {}, {}};
}

PageRowSpecT waarde(const QString &aNaam, const QString &aCaption = {})
{
    return {aCaption, {PageControlKindT::Value, aNaam}, {}, {}, {}};
}

PageGroupSpecT groep(const QString &aNaam, const QString &aCaption, QList<PageRowSpecT> aRijen)
{
    PageGroupSpecT g;
    g.name = aNaam;
    g.caption = aCaption;
    g.rows = std::move(aRijen);
    return g;
}

// A button beside a row's control, in the column after its unit.
QPushButton *knopNaast(QWidget *aControl, const QString &aNaam, const QString &aTekst)
{
    auto *box = qobject_cast<QGroupBox *>(aControl->parentWidget());
    auto *knop = new QPushButton(aTekst, aControl->parentWidget());
    knop->setObjectName(aNaam);
    if (auto *grid = box ? qobject_cast<QGridLayout *>(box->layout()) : nullptr) {
        int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
        grid->getItemPosition(grid->indexOf(aControl), &rij, &kolom, &rijen, &kolommen);
        grid->addWidget(knop, rij, 4, Qt::AlignLeft);
    }
    return knop;
}

void transfer(SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aVeld, int aRichting)
{
    TransferAdapterValue(*anAdapter, aVeld, std::uint8_t(aRichting));
}

void overrideVlag(FloatControlAdapterT *anAdapter, DataBooleanFieldT &aVlag, int aRichting)
{
    if (aRichting == 1)
        anAdapter->SetDeviatesFromDefault(aVlag.getValue());
    else
        aVlag.setValue(anAdapter->DeviatesFromDefault());
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmLeningdeel::Spec()
{
    static const PageFormSpecT spec = [] {
        PageControlSpecT jaren{PageControlKindT::Number, QStringLiteral("edtLooptijdInJaren")};
        jaren.digits = 2;
        PageControlSpecT maanden{PageControlKindT::Number, QStringLiteral("edtLooptijdInMnd")};
        maanden.digits = 2;
        PageGroupSpecT leningdeel = groep(
            QStringLiteral("grpLeningdeel"), QStringLiteral("Leningdeel"),
            {rij(QStringLiteral("Bedrag Box 1:"), bedrag(QStringLiteral("edtBedragBox1"))),
             rij(QStringLiteral("Bedrag Box 3:"), bedrag(QStringLiteral("edtBedragBox3"))),
             waarde(QStringLiteral("lblTotaalbedrag"), QStringLiteral("Totaal:")),
             waarde(QStringLiteral("lblEWperc")),
             rij(QStringLiteral("Looptijd:"), jaren, QStringLiteral("jaar")),
             rij(QStringLiteral("en"), maanden, QStringLiteral("maanden")),
             rij(QStringLiteral("Rentevastperiode:"),
                 {PageControlKindT::List, QStringLiteral("cmbxRentevastperiode"), 220}),
             rij(QStringLiteral("Rente:"), perc(QStringLiteral("edtRente")), QStringLiteral("%")),
             rij(QStringLiteral("Rente na eerste rvp:"), perc(QStringLiteral("edtRenteNa1rvp")),
                 QStringLiteral("%")),
             waarde(QStringLiteral("lblDuurRVPtekst")),
             rij(QStringLiteral("Korting:"), perc(QStringLiteral("edtKorting")))});
        PageGroupSpecT spaar =
            groep(QStringLiteral("pnlSpaarverzekering"), QStringLiteral("Spaarverzekering"),
                  {rij(QStringLiteral("Rentegarantieperiode:"),
                       {PageControlKindT::List, QStringLiteral("cmbxVerzRVP"), 220}),
                   rij(QStringLiteral("Rente:"), perc(QStringLiteral("edtVerzRente")), QStringLiteral("%"))});
        PageGroupSpecT budget = groep(
            QStringLiteral("pnlHypotheekOpties"), QString(),
            {vinkje(QStringLiteral("chkSNSBudgetBoete"),
                    QStringLiteral("Afzien van boetevrij aflossen als gevolg van de verkoop woning")),
             waarde(QStringLiteral("lblSNSBudgetboete")), waarde(QStringLiteral("lblSNSBudget1")),
             waarde(QStringLiteral("lblSNSBudget2")), waarde(QStringLiteral("lblSNSBudgetMelding"))});
        PageGroupSpecT sns =
            groep(QStringLiteral("grpbxSNSpersoneel"), QString(),
                  {vinkje(QStringLiteral("chkbkSNSpersoneelCondities"),
                          QStringLiteral("Op dit leningdeel zijn SNS personeelscondities van toepassing"))});
        PageGroupSpecT nn =
            groep(QStringLiteral("pnlNNProvisieInstelling"), QString(),
                  {rij(QStringLiteral("Provisie instelling:"),
                       {PageControlKindT::List, QStringLiteral("cmbbxNNProvisieInstelling"), 220}),
                   rij(QStringLiteral("Percentage Provisie Uitruil:"), perc(QStringLiteral("edtPercProvisieUitruil")),
                       QStringLiteral("%"))});
        PageGroupSpecT uitruil = groep(
            QStringLiteral("pnlProvisieUitruil"), QStringLiteral("Westland Utrecht Provisie uitruil percentages:"),
            {vinkje(QStringLiteral("chkbkProvisieKeuzeJN"),
                    QStringLiteral("Op dit leningdeel is afwijkende provisiekeuze van toepassing")),
             rij(QStringLiteral("t.b.v. lagere afsluitkosten klant:"),
                 perc(QStringLiteral("edtUitruilAfsluitkostenPerc")), QStringLiteral("%")),
             rij(QStringLiteral("t.b.v. rentekorting looptijd:"), perc(QStringLiteral("edtUitruilLooptijd")),
                 QStringLiteral("%")),
             rij(QStringLiteral("t.b.v. rentekorting eerste RVP:"), perc(QStringLiteral("edtWUUitruilRVPPerc")),
                 QStringLiteral("%")),
             rij(QStringLiteral("Rente inruil korting:"), perc(QStringLiteral("edtRenteInruilLooptijdPerc")),
                 QStringLiteral("%")),
             rij(QString(), perc(QStringLiteral("edtWURenteInruilRVPPerc")), QStringLiteral("%")),
             waarde(QStringLiteral("lblTotaalUitruilPerc"), QStringLiteral("Totaal ingeruild")),
             waarde(QStringLiteral("lblTotaalRenteKortingPerc"), QStringLiteral("Totaal %-korting"))});
        PageGroupSpecT asr = groep(
            QStringLiteral("grpbxASRpersoneel"), QStringLiteral(" Personeelshypotheek ASR/AMEV"),
            {vinkje(QStringLiteral("chkbkASRpersoneelClient"),
                    QStringLiteral("Op dit leningdeel is personeelskorting van de cliënt van toepassing")),
             vinkje(QStringLiteral("chkbkASRpersoneelPartner"),
                    QStringLiteral("Op dit leningdeel is personeelskorting van de partner van toepassing")),
             waarde(QStringLiteral("lblASRkorting"))});
        PageGroupSpecT ing = groep(
            QStringLiteral("grpbxING"), QStringLiteral("Specialiteiten"),
            {rij(QStringLiteral("Loyaliteitsbonusbedrag"), bedrag(QStringLiteral("edtINGLoyaliteitsbonus"))),
             rij(QStringLiteral("Opmerkingen t.a.v. rente"), {PageControlKindT::Memo, QStringLiteral("memINGrente")})});
        PageGroupSpecT restschuld = groep(QStringLiteral("pnlRestschuld"), QString(), {waarde(QStringLiteral("lblrestschuld"))});
        PageGroupSpecT verminderd =
            groep(QStringLiteral("PnlVerminderdInkomen"), QString(), {waarde(QStringLiteral("lblVerminderdInkomen"))});
        PageGroupSpecT hulp = groep(QStringLiteral("pnlHulpLink"), QString(), {waarde(QStringLiteral("lblArgentaSpecialInfo"))});
        return PageFormSpecT{leningdeel, spaar, budget, sns, nn, uitruil, asr, ing, restschuld, verminderd, hulp};
    }();
    return spec;
}

TfrmLeningdeel::TfrmLeningdeel(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmLeningdeel"));
    setWindowTitle(QStringLiteral("Leningdeel"));
    btnRestantBox1 = knopNaast(fControls.find(QStringLiteral("edtBedragBox1")), QStringLiteral("btnRestantBox1"),
                               QStringLiteral("Restant"));
    btnRestantBox3 = knopNaast(fControls.find(QStringLiteral("edtBedragBox3")), QStringLiteral("btnRestantBox3"),
                               QStringLiteral("Restant"));
    btnNettoLasten = knopNaast(fControls.find(QStringLiteral("edtVerzRente")), QStringLiteral("btnNettoLasten"),
                               QStringLiteral("Netto lasten vergelijking"));
    btnWURenteCalculator =
        knopNaast(fControls.find(QStringLiteral("edtWURenteInruilRVPPerc")), QStringLiteral("btnWURenteCalculator"),
                  QStringLiteral("WU Rentecalculator"));
    // The duration of the first period shows once a period is known.
    fControls.get<QLabel>(QStringLiteral("lblDuurRVPtekst"))->clear();
    fControls.get<QLabel>(QStringLiteral("lblVerminderdInkomen"))->setText(QStringLiteral("tekst verminderd inkomen...."));
    auto *link = fControls.get<QLabel>(QStringLiteral("lblArgentaSpecialInfo"));
    link->setText(QStringLiteral("Extra rentekorting mogelijk, klik hier voor meer informatie"));
    for (const char *naam : {"lblrestschuld", "lblASRkorting", "lblSNSBudgetMelding"})
        fControls.get<QLabel>(QLatin1String(naam))->setWordWrap(true);

    // The right half: the help values above the rate list and the rate
    // texts.
    pnlRentelijst = new QWidget(referentiePanel());
    pnlRentelijst->setObjectName(QStringLiteral("pnlRentelijst"));
    auto *rechts = new QVBoxLayout(pnlRentelijst);
    rechts->setContentsMargins(0, 0, 0, 0);
    auto *hulpwaarden = new QGroupBox(QStringLiteral("Hulpwaarden"), pnlRentelijst);
    hulpwaarden->setObjectName(QStringLiteral("grpHulpwaarden"));
    auto *memos = new QHBoxLayout(hulpwaarden);
    for (QPlainTextEdit **memo : {&memLeftInfo, &memRightInfo}) {
        *memo = new QPlainTextEdit(hulpwaarden);
        (*memo)->setReadOnly(true);
        (*memo)->setFixedHeight(90);
        memos->addWidget(*memo);
    }
    memLeftInfo->setObjectName(QStringLiteral("memLeftInfo"));
    memRightInfo->setObjectName(QStringLiteral("memRightInfo"));
    rechts->addWidget(hulpwaarden);
    PageControl1 = new QTabWidget(pnlRentelijst);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setMinimumHeight(345);
    scrRenteTarieven = new QScrollArea;
    scrRenteTarieven->setObjectName(QStringLiteral("scrRenteTarieven"));
    scrRenteTarievenInhoud = new QWidget;
    scrRenteTarievenInhoud->setObjectName(QStringLiteral("scrRenteTarievenInhoud"));
    scrRenteTarieven->setWidget(scrRenteTarievenInhoud);
    scrRenteTarieven->setWidgetResizable(false);
    PageControl1->addTab(scrRenteTarieven, QStringLiteral("Rentetarieven"));
    // Rate texts come from the product database: shown as rich text only,
    // nothing in them runs, and a link is never followed by the browser.
    MemRenteTeksten = new QTextBrowser;
    MemRenteTeksten->setObjectName(QStringLiteral("MemRenteTeksten"));
    MemRenteTeksten->setOpenLinks(false);
    MemRenteTeksten->setOpenExternalLinks(false);
    PageControl1->addTab(MemRenteTeksten, QStringLiteral("Rente informatie"));
    rechts->addWidget(PageControl1, 1);

    PlaatsNaastGroepen(pnlRentelijst, 1);
}

// --- view ---------------------------------------------------------------------------

const QString LeningdeelViewPlaneT::kHelpAdres =
    QStringLiteral("https://www.dravelin.nl/helpdesk/ArgentaSpecialLineInformatieTekst.html");

LeningdeelViewPlaneT::LeningdeelViewPlaneT() : ViewPlaneT(new TfrmLeningdeel, true, QStringLiteral("C.2"))
{
    fForm = static_cast<TfrmLeningdeel *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    auto groep = [this, &c](const char *aNaam) { return AddContainer(c.group(QLatin1String(aNaam))); };
    auto getal = [&](const char *aNaam) { return AddFloat(veld(aNaam), label(aNaam)); };
    auto tekst = [&](const char *aNaam) { return AddCaption(veld(aNaam)); };
    edtBedragBox1 = getal("edtBedragBox1");
    edtBedragBox3 = getal("edtBedragBox3");
    btnRestantBox1 = AddAction(fForm->btnRestantBox1);
    btnRestantBox3 = AddAction(fForm->btnRestantBox3);
    lblTotaalbedrag = tekst("lblTotaalbedrag");
    lblEWperc = tekst("lblEWperc");
    edtLooptijdInJaren = AddInteger(veld("edtLooptijdInJaren"), label("edtLooptijdInJaren"));
    edtLooptijdInMnd = AddInteger(veld("edtLooptijdInMnd"), label("edtLooptijdInMnd"));
    cmbxRentevastperiode = AddString(veld("cmbxRentevastperiode"), label("cmbxRentevastperiode"));
    edtRente = getal("edtRente");
    edtRenteNa1rvp = getal("edtRenteNa1rvp");
    lblDuurRVPtekst = tekst("lblDuurRVPtekst");
    edtKorting = getal("edtKorting");
    pnlSpaarverzekering = groep("pnlSpaarverzekering");
    cmbxVerzRVP = AddString(veld("cmbxVerzRVP"), label("cmbxVerzRVP"));
    edtVerzRente = getal("edtVerzRente");
    btnNettoLasten = AddAction(fForm->btnNettoLasten);
    pnlHypotheekOpties = groep("pnlHypotheekOpties");
    chkSNSBudgetBoete = AddBoolean(veld("chkSNSBudgetBoete"));
    lblSNSBudgetboete = tekst("lblSNSBudgetboete");
    lblSNSBudget1 = tekst("lblSNSBudget1");
    lblSNSBudget2 = tekst("lblSNSBudget2");
    lblSNSBudgetMelding = tekst("lblSNSBudgetMelding");
    grpbxSNSpersoneel = groep("grpbxSNSpersoneel");
    chkbkSNSpersoneelCondities = AddBoolean(veld("chkbkSNSpersoneelCondities"));
    pnlNNProvisieInstelling = groep("pnlNNProvisieInstelling");
    cmbbxNNProvisieInstelling = AddControl(EnumerationControlAdapterDecoratorT::make<NNProvisieControlAdapterT>(
        veld("cmbbxNNProvisieInstelling"), label("cmbbxNNProvisieInstelling"), nullptr));
    edtPercProvisieUitruil = getal("edtPercProvisieUitruil");
    pnlProvisieUitruil = groep("pnlProvisieUitruil");
    chkbkProvisieKeuzeJN = AddBoolean(veld("chkbkProvisieKeuzeJN"));
    edtUitruilAfsluitkostenPerc = getal("edtUitruilAfsluitkostenPerc");
    edtUitruilLooptijd = getal("edtUitruilLooptijd");
    edtWUUitruilRVPPerc = getal("edtWUUitruilRVPPerc");
    edtRenteInruilLooptijdPerc = getal("edtRenteInruilLooptijdPerc");
    edtWURenteInruilRVPPerc = getal("edtWURenteInruilRVPPerc");
    lblTotaalUitruilPerc = tekst("lblTotaalUitruilPerc");
    lblTotaalRenteKortingPerc = tekst("lblTotaalRenteKortingPerc");
    btnWURenteCalculator = AddAction(fForm->btnWURenteCalculator);
    grpbxASRpersoneel = groep("grpbxASRpersoneel");
    chkbkASRpersoneelClient = AddBoolean(veld("chkbkASRpersoneelClient"));
    chkbkASRpersoneelPartner = AddBoolean(veld("chkbkASRpersoneelPartner"));
    lblASRkorting = tekst("lblASRkorting");
    grpbxING = groep("grpbxING");
    edtINGLoyaliteitsbonus = getal("edtINGLoyaliteitsbonus");
    memINGrente = AddString(veld("memINGrente"), label("memINGrente"));
    pnlRestschuld = groep("pnlRestschuld");
    lblrestschuld = tekst("lblrestschuld");
    PnlVerminderdInkomen = groep("PnlVerminderdInkomen");
    lblVerminderdInkomen = tekst("lblVerminderdInkomen");
    auto *link = c.get<QLabel>(QStringLiteral("lblArgentaSpecialInfo"));
    lblArgentaSpecialInfo = AddControl(std::make_unique<WWWlinkControlAdapterT>(link, nullptr, kHelpAdres));
    memLeftInfo = AddString(fForm->memLeftInfo);
    memRightInfo = AddString(fForm->memRightInfo);
    scrRenteTarieven = AddControl(ScrollControlAdapterT::make(fForm->scrRenteTarieven, nullptr, nullptr));

    // After building: the help link on, the optional blocks hidden.
    lblArgentaSpecialInfo->SetEnabled(true);
    for (ContainerControlAdapterT *blok : {grpbxASRpersoneel, pnlProvisieUitruil, grpbxSNSpersoneel,
                                           pnlSpaarverzekering, PnlVerminderdInkomen, grpbxING, pnlHypotheekOpties})
        blok->SetVisible(false);
}

// --- page ---------------------------------------------------------------------------

const QString LeningdeelPageControllerT::kTitelBegin = QStringLiteral("Leningdeel (");
const QString LeningdeelPageControllerT::kOmschrijvingBegin =
    QStringLiteral("Hier kunt u het leningdeel invullen, de rentepercentages zijn op basis van ");
const QString LeningdeelPageControllerT::kRestschuldOmschrijving =
    QStringLiteral("DIT IS HET LENINGDEEL BEDOELD VOOR RESTSCHULD FINANCIERING");
QString LeningdeelPageControllerT::SpecialiteitenKop(const QString &aLener)
{
    return aLener.isEmpty() ? QStringLiteral("Specialiteiten") : aLener + QStringLiteral(" specialiteiten");
}

QString LeningdeelPageControllerT::RenteServiceFout(const QString &aLener, const QString &aFout)
{
    return QStringLiteral("De rente service van %1 geeft de volgende foutmelding.\r").arg(aLener) + aFout
           + QStringLiteral("\r\rHierdoor zijn er geen rentes van %1 beschikbaar.").arg(aLener)
           + QStringLiteral("\rDe rentevastperiodes en rentes komen nu uit de rentetabel van %1.").arg(aLener);
}

QString LeningdeelPageControllerT::RenteServiceUit(const QString &aLener, const QString &aFout)
{
    return QStringLiteral("De rente service van %1 geeft de volgende foutmelding.\r").arg(aLener) + aFout
           + QStringLiteral("\r\rDe rente service wordt niet meer gevraagd tot u het programma opnieuw start: de "
                            "rentes en rentevastperiodes van %1 komen uit de rentetabellen van het programma.")
                 .arg(aLener);
}

bool LeningdeelPageControllerT::IsSleutelGeweigerd(const QString &aFout)
{
    // The relay words its refusal in Dutch, the price tool behind it in
    // English or as the HTTP status.
    static const QStringList kTekenen{QStringLiteral("sleutel"),      QStringLiteral("api-key"),
                                      QStringLiteral("apikey"),       QStringLiteral("api key"),
                                      QStringLiteral("unauthorized"), QStringLiteral("forbidden")};
    for (const QString &teken : kTekenen)
        if (aFout.contains(teken, Qt::CaseInsensitive))
            return true;
    return false;
}

QString LeningdeelPageControllerT::SleutelGeweigerd(const QString &aLener, const QString &aFout)
{
    // The office settings have one tab for the rate tool of all the lender's
    // labels (kInstellingenPlek).
    return QStringLiteral("De rentetool van %1 weigert de sleutel van dit kantoor; controleer %3, veld "
                          "\"API-sleutel\".\r"
                          "Tot dan komen de rentevastperiodes en rentes van %1 uit de rentetabel in de "
                          "productdatabase (tabblad \"Rentetarieven\").\r\r(Melding van de rentetool: %2)")
        .arg(aLener, aFout, INGrenteWS::kInstellingenPlek);
}

QString LeningdeelPageControllerT::RentetoolZonderRentes(const QString &aLener, const QString &aFout)
{
    if (IsSleutelGeweigerd(aFout))
        return QStringLiteral("De rentetool van %1 weigert de sleutel van dit kantoor: deze rentes komen uit de "
                              "rentetabel. Vul de sleutel in onder %2, veld \"API-sleutel\", en open dit "
                              "leningdeel opnieuw.")
            .arg(aLener, INGrenteWS::kInstellingenPlek);
    return QStringLiteral("De rentetool van %1 geeft geen rentes (%2): deze rentes komen uit de rentetabel.")
        .arg(aLener, aFout);
}

QString LeningdeelPageControllerT::ProductNietGevonden(const QString &aCode)
{
    return QStringLiteral("FOUT! in de database hypmaatschappijdb.\rLeningcode ") + aCode
           + QStringLiteral(" kan niet worden gevonden.\r")
           + QStringLiteral("Bericht aan de programmeur: De bijbehorende maatschappij of leningproduct of "
                            "arrangement staat niet actief.\r\r")
           + QStringLiteral("Sorry maar Tarvo kan niet verder gaan met deze berekening.");
}

LeningdeelPageControllerT::LeningdeelPageControllerT(int aNummer, LeningdeelPageServicesT aServices)
    : fNummer(aNummer), fServices(std::move(aServices))
{
    if (!fServices.ingClient)
        fServices.ingClient = &INGrenteWS::Create;
    if (!fServices.ingInGebruik)
        fServices.ingInGebruik = &INGrenteWS::inGebruik;
    if (!fServices.restschuldWoonlast)
        fServices.restschuldWoonlast = &ProgrammaRestschuldWoonlast;
    if (!fServices.kapitaalrente)
        fServices.kapitaalrente = [] { return BlackboxMaximaalT::getKapitaalrente(true); };
}

LeningdeelPageControllerT::~LeningdeelPageControllerT() = default;

std::unique_ptr<WizardPageViewT> LeningdeelPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<LeningdeelViewPlaneT>());
    auto &plane = static_cast<LeningdeelViewPlaneT &>(view->Plane());
    // The "Restant" buttons give this loan part what the construction
    // leaves over.
    plane.btnRestantBox1->OnClick = [this](ControlAdapterT *) { RestantBox1Click(); };
    plane.btnRestantBox3->OnClick = [this](ControlAdapterT *) { RestantBox3Click(); };
    return view;
}

static LeningdeelProductenT &leningdeelProducten(const LeningdeelPageServicesT &aServices)
{
    return aServices.producten ? *aServices.producten : LeningdeelProductenT::programma();
}

bool LeningdeelPageControllerT::isING() const
{
    return IsINGGeldverstrekker(fMaatschappij);
}

QString LeningdeelPageControllerT::lenerNaam() const
{
    return leningdeelProducten(fServices).maatschappijNaam(fMaatschappij);
}

bool LeningdeelPageControllerT::ingService() const
{
    return isING() && fServices.ingInGebruik && fServices.ingInGebruik();
}

bool LeningdeelPageControllerT::ingRentes() const
{
    return fING && ingService() && fINGFout.isEmpty();
}

INGRentelijstT LeningdeelPageControllerT::vraagINGRentelijst()
{
    INGRentelijstT antwoord = fING->GetRentelijst(Plane().edtINGLoyaliteitsbonus->GetValue());
    if (antwoord.fout.isEmpty())
        fINGFout.clear();
    else
        toonINGFout(antwoord.fout);
    return antwoord;
}

double LeningdeelPageControllerT::hypotheekTotaalConstructie() const
{
    return fConstructie ? fConstructie->getHypotheekTotaal() : fHypotheekTotaal;
}

double LeningdeelPageControllerT::bedragBox3Berekening() const
{
    if (fConstructie)
        return fConstructie->getBedragBox3();
    if (!fBerekening || !fHuidigeSituatie)
        return 0;
    return fBerekening->getBedragBox3(*fHuidigeSituatie, false);
}

RenteContextT LeningdeelPageControllerT::renteContext() const
{
    auto &p = const_cast<LeningdeelPageControllerT *>(this)->Plane();
    RenteContextT c;
    c.maatschappij = fMaatschappij;
    c.product = fLeningdeel ? fLeningdeel->Arrangement.getValue() : QString();
    c.ingService = ingRentes();
    c.nhg = fNHG;
    c.percEW = fPercEW;
    c.percMW = fPercMW;
    c.leningdeelBedrag = p.edtBedragBox1->GetValue() + p.edtBedragBox3->GetValue();
    c.provisieKeuze = p.chkbkProvisieKeuzeJN->GetValue();
    c.renteInruilLooptijd = p.edtRenteInruilLooptijdPerc->GetValue();
    c.renteInruilRVP = p.edtWURenteInruilRVPPerc->GetValue();
    return c;
}

QString LeningdeelPageControllerT::PaginaNummer() const
{
    const QString code = const_cast<LeningdeelPageControllerT *>(this)->Plane().getPageCode();
    return code + QLatin1Char('.') + QChar(char16_t(u'a' + fNummer));
}

void LeningdeelPageControllerT::SetData(LeningdeelDataT *aLeningdeel, HuidigeSituatieFieldT *aHuidigeSituatie,
                                        HypotheekBerekeningItemDataT *aBerekening, double aPercentage)
{
    Q_UNUSED(aPercentage);
    // 1.
    TfrmLeningdeel &form = Plane().getForm();
    form.PageControl1->setTabVisible(0, true);
    form.PageControl1->setTabVisible(1, true);
    form.PageControl1->setCurrentIndex(0);
    // 2.
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    if (!fLeningdeel || !fBerekening)
        return;
    fLeningdeel->Korting.setValue(0.0);
    // 3.
    fProduct = leningdeelProducten(fServices).lening(fLeningdeel->Arrangement.getValue());
    // The page's own lender from the start (the residual-debt help on
    // entering asks for it).
    fMaatschappij = fProduct ? fProduct->MaatschappijID : 0;
    // 4.
    fRestschuld = fBerekening->isRestschuldLeningdeel(*fLeningdeel);
    // 5.
    fHypotheekTotaal = fBerekening->getHypotheekbedrag();
    const int soort = fBerekening->SoortScenario.getValue();
    if (fHuidigeSituatie) {
        if (soort == 2 || soort == 3)
            fHypotheekTotaal += fHuidigeSituatie->getHuidigeSituatie().getHuidigeWoonsituatie().Koop.getTotaalBedrag();
        else if (soort == 7)
            fHypotheekTotaal = fBerekening->getHypotheekbedragInclOmzettingFT(*fHuidigeSituatie);
        if (fBerekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue())
            fHypotheekTotaal = fBerekening->getTotaleHypotheekFT(*fHuidigeSituatie);
    }
    // 6.
    fNHG = fBerekening->getNHG();
    // 7., 8.
    // The rate band is the whole loan against the value the maximum test
    // counted (it writes that value into the calculation), for every
    // lender: the same figure the maximum test and its explanation ask.
    const double marktwaarde = fBerekening->getScenariosVervolg().Marktwaarde.getValue();
    fPercMW = RateLookup::bandLtv(fHypotheekTotaal, marktwaarde, 0);
    fPercEW = fPercMW;
    fToonMW = fProduct != nullptr;
    // 9.
    TransferData(1);
    fRVPMaanden = fLeningdeel->DuurRVPMaanden.getValue();
    fHuidigeRente = fLeningdeel->Rente.getValue();
    // 10.
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(fLeningdeel, false);
}

void LeningdeelPageControllerT::TransferData(int aRichting)
{
    if (!fLeningdeel)
        return;
    LeningdeelViewPlaneT &p = Plane();
    LeningdeelDataT &l = *fLeningdeel;
    if (aRichting == 0) {
        // A disabled rate after the first period follows the rate.
        if (!p.edtRenteNa1rvp->GetEnabled())
            p.edtRenteNa1rvp->SetValue(p.edtRente->GetValue());
    }
    transfer(p.edtBedragBox1, l.BedragBox1, aRichting);
    transfer(p.edtBedragBox3, l.BedragBox3, aRichting);
    transfer(p.edtLooptijdInJaren, l.Looptijd, aRichting);
    transfer(p.edtLooptijdInMnd, l.LooptijdInMnd, aRichting);
    transfer(p.cmbxRentevastperiode, l.RentevastPeriode, aRichting);
    transfer(p.edtRente, l.Rente, aRichting);
    overrideVlag(p.edtRente, l.RenteNotDefault, aRichting);
    transfer(p.edtRenteNa1rvp, l.RenteNa1rvp, aRichting);
    overrideVlag(p.edtRenteNa1rvp, l.RenteNa1rvpND, aRichting);
    transfer(p.edtKorting, l.Korting, aRichting);
    transfer(p.cmbxVerzRVP, l.VerzekeringRVP, aRichting);
    transfer(p.edtVerzRente, l.VerzekeringRente, aRichting);
    overrideVlag(p.edtVerzRente, l.VerzekeringRenteND, aRichting);
    transfer(p.chkSNSBudgetBoete, l.SNSBudgetBoeteHypotheekOptie, aRichting);
    transfer(p.chkbkSNSpersoneelCondities, l.SNSpersoneelsconditieOptie, aRichting);
    transfer(p.cmbbxNNProvisieInstelling, l.NNprovisieinstelling, aRichting);
    transfer(p.edtPercProvisieUitruil, l.NNProvisieUitruil, aRichting);
    transfer(p.chkbkProvisieKeuzeJN, l.ProvisiekeuzeAfwijkendJN, aRichting);
    transfer(p.edtUitruilAfsluitkostenPerc, l.UitruilPercAfsluitprovisie, aRichting);
    transfer(p.edtUitruilLooptijd, l.UitruilPercLooptijd, aRichting);
    transfer(p.edtWUUitruilRVPPerc, l.WUHUitruilPercRVP, aRichting);
    transfer(p.edtRenteInruilLooptijdPerc, l.RentekortingLooptijd, aRichting);
    transfer(p.edtWURenteInruilRVPPerc, l.WUHRentekortingRVP, aRichting);
    transfer(p.chkbkASRpersoneelClient, l.ASRpersoneelClient, aRichting);
    transfer(p.chkbkASRpersoneelPartner, l.ASRpersoneelPartner, aRichting);
    transfer(p.edtINGLoyaliteitsbonus, l.INGloyaliteitsbonus, aRichting);
    l.AveroKrediet.setValue(false);
    l.AEGONprovisieinstelling.setValue(0);
    if (aRichting == 0) {
        l.Bestaand.setValue(false);
        l.DuurRVPMaanden.setValue(fRVPMaanden);
        const bool personeel = (fASR || fAMEV) && fRekenMetKorting;
        l.ASRrente.setValue(personeel ? fPersoneelsrente : p.edtRente->GetValue());
    }
}

void LeningdeelPageControllerT::GetData()
{
    TransferData(0);
    SetModified(false);
}

void LeningdeelPageControllerT::SelecteerItem(StringControlAdapterT &aLijst, const QStringList &aItems,
                                              const QString &aTekst)
{
    aLijst.ClearItems();
    for (const QString &item : aItems)
        aLijst.AddItem(item);
    aLijst.ItemsChanged();
    aLijst.SetItemIndex(int(aItems.indexOf(aTekst)));
}

void LeningdeelPageControllerT::verbergBudgetOpties()
{
    LeningdeelViewPlaneT &p = Plane();
    p.pnlHypotheekOpties->SetVisible(false);
    p.pnlHypotheekOpties->SetEnabled(false);
    p.chkSNSBudgetBoete->SetVisible(false);
    p.chkSNSBudgetBoete->SetEnabled(false);
    p.chkSNSBudgetBoete->SetValue(false);
    for (CaptionControlAdapterT *label : {p.lblSNSBudgetboete, p.lblSNSBudget1, p.lblSNSBudget2, p.lblSNSBudgetMelding}) {
        label->SetVisible(false);
        label->SetEnabled(false);
    }
}

QStringList LeningdeelPageControllerT::periodeNamen()
{
    return leningdeelProducten(fServices).rvpNamen(fLeningdeel->Arrangement.getValue());
}

void LeningdeelPageControllerT::toonINGFout(const QString &aFout)
{
    // The page goes on with the lender's sheet, as for a lender without a
    // tool: a period chosen keeps no rate of the tool's. Once the adviser
    // stopped asking the service ("Nee" after a failed call), the memo says
    // so: it is not asked again until the program starts anew.
    fINGFout = aFout;
    Plane().memINGrente->SetText(ingService() ? RenteServiceFout(lenerNaam(), aFout)
                                              : RenteServiceUit(lenerNaam(), aFout));
    // A refused key is the adviser's to mend: he is told where, once per
    // refusal; the rate panel says it on every visit.
    if (IsSleutelGeweigerd(aFout) && fSleutelFoutGemeld != aFout) {
        fSleutelFoutGemeld = aFout;
        ShowMessageEx(SleutelGeweigerd(lenerNaam(), aFout));
    }
}

void LeningdeelPageControllerT::Activate()
{
    // 1.
    WizardPageControllerT::Activate();
    if (!fLeningdeel || !fBerekening)
        return;
    fOpbouwen = true;
    LeningdeelViewPlaneT &p = Plane();
    TfrmLeningdeel &form = p.getForm();
    LeningdeelProductenT &db = leningdeelProducten(fServices);
    const QString code = fLeningdeel->Arrangement.getValue();
    const int soort = fBerekening->SoortScenario.getValue();
    // 2.
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             p.edtLooptijdInMnd, p.grpbxING, p.memINGrente, p.grpbxASRpersoneel, p.pnlHypotheekOpties,
             p.pnlSpaarverzekering, p.pnlNNProvisieInstelling, p.pnlProvisieUitruil, p.grpbxSNSpersoneel,
             p.lblVerminderdInkomen, p.lblArgentaSpecialInfo})
        a->SetVisible(false);
    fPersoneelsrente = -1;
    // 3.
    ShowProductImage(code);
    fRenteOverride = p.edtRente->DeviatesFromDefault();
    fRenteNa1Override = p.edtRenteNa1rvp->DeviatesFromDefault();
    fVerzRenteOverride = p.edtVerzRente->DeviatesFromDefault();
    // 4.
    fLaatste = fConstructie ? fConstructie->isLaatsteLeningdeel(*fLeningdeel)
                            : fBerekening->isLaatsteLeningdeel(*fLeningdeel);
    p.pnlRestschuld->SetVisible(false);
    fMaxRestschuldLooptijd = -1;
    if (fRestschuld && fNHG) {
        p.pnlRestschuld->SetVisible(true);
        BerekenRestschuldLooptijd();
    }
    // 5.
    if (!fProduct) {
        ShowErrorText(ProductNietGevonden(code));
        fOpbouwen = false;
        return;
    }
    const QString productNaam = fProduct->naam;
    // 6.
    p.edtLooptijdInMnd->SetVisible(true);
    fMaatschappij = fProduct->MaatschappijID;
    // 7.
    p.memINGrente->SetVisible(false);
    if (!isING()) {
        p.grpbxING->SetVisible(false);
        p.edtINGLoyaliteitsbonus->SetEnabled(false);
        p.edtINGLoyaliteitsbonus->SetReadOnly(true);
        p.edtINGLoyaliteitsbonus->SetValue(0);
    } else {
        p.grpbxING->SetVisible(true);
        p.grpbxING->SetCaption(SpecialiteitenKop(lenerNaam()));
        const bool bonus = fBerekening->heeftProductKenmerk(76) && fProduct->Hypotheekvorm != 12;
        p.edtINGLoyaliteitsbonus->SetEnabled(bonus);
        p.edtINGLoyaliteitsbonus->SetReadOnly(!bonus);
        if (!bonus)
            p.edtINGLoyaliteitsbonus->SetValue(0);
    }
    // 8.
    fING.reset();
    fINGFout.clear();
    if (ingService()) {
        p.memINGrente->SetVisible(true);
        p.memINGrente->SetEnabled(true);
        p.memINGrente->SetReadOnly(true);
        INGRenteAanvraagT aanvraag;
        aanvraag.productSoort = fProduct->Hypotheekvorm;
        aanvraag.restschuld = fRestschuld;
        aanvraag.nietKenmerk75 = !fBerekening->heeftProductKenmerk(75);
        aanvraag.kenmerk41 = fBerekening->heeftProductKenmerk(41);
        aanvraag.nhg = fNHG;
        aanvraag.kenmerk76 = fBerekening->heeftProductKenmerk(76);
        aanvraag.marktwaarde = fBerekening->getScenariosVervolg().Marktwaarde.getValue();
        if (fHuidigeSituatie)
            aanvraag.hypotheekTotaal = soort == 7 ? fBerekening->getHypotheekbedragInclOmzettingFT(*fHuidigeSituatie)
                                                  : fBerekening->getTotaleHypotheekFT(*fHuidigeSituatie);
        aanvraag.leningdeelBedrag = fLeningdeel->getBedrag();
        aanvraag.lener = lenerNaam();
        fING = fServices.ingClient(aanvraag);
    }
    // 9.
    fASR = ConstantenT::IsASRPersoneelMij(fMaatschappij);
    fAMEV = ConstantenT::IsAMEVPersoneelMij(fMaatschappij);
    fRekenMetKorting = fBerekening->getScenariosVervolg().ASRpersoneelRekenMetKorting.getValue();
    fDeeltijdClient = deeltijd(true);
    fDeeltijdPartner = fHuidigeSituatie && fHuidigeSituatie->heeftPartner() ? deeltijd(false) : 0;
    p.lblASRkorting->SetCaption(fRekenMetKorting ? QStringLiteral("Er wordt gerekend MET kortingstarieven.")
                                                 : QStringLiteral("Er wordt gerekend ZONDER kortingstarieven."));
    if (fASR || fAMEV) {
        p.grpbxASRpersoneel->SetVisible(true);
        p.grpbxASRpersoneel->SetHeight(94);
        p.chkbkASRpersoneelClient->SetVisible(true);
        p.chkbkASRpersoneelPartner->SetVisible(true);
        p.chkbkASRpersoneelClient->SetEnabled(fRekenMetKorting);
        p.chkbkASRpersoneelPartner->SetEnabled(fRekenMetKorting);
        const PersoonsGegevensFieldT *client = nullptr;
        const PersoonsGegevensFieldT *partner = nullptr;
        if (fHuidigeSituatie) {
            const AnalyseAlgemeenDataT &a = fHuidigeSituatie->getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
            client = &a.ClientGegevens;
            partner = &a.PartnerGegevens;
        }
        if (!client || !client->ASRpersoneelslid.getValue()) {
            p.chkbkASRpersoneelClient->SetEnabled(false);
            p.chkbkASRpersoneelClient->SetValue(false);
        }
        if (!partner || !partner->ASRpersoneelslid.getValue()) {
            p.chkbkASRpersoneelPartner->SetEnabled(false);
            p.chkbkASRpersoneelPartner->SetValue(false);
        }
    } else {
        p.grpbxASRpersoneel->SetVisible(false);
        p.chkbkASRpersoneelClient->SetVisible(false);
        p.chkbkASRpersoneelPartner->SetVisible(false);
        p.chkbkASRpersoneelClient->SetValue(false);
        p.chkbkASRpersoneelPartner->SetValue(false);
    }
    // 10.
    verbergBudgetOpties();
    // 11.
    fVerzekeringLabel.clear();
    fVerzekeringModus = 0;
    p.pnlSpaarverzekering->SetVisible(false);
    if (code == QLatin1String("GDSSSSP") && fNummer == 1) {
        fVerzekeringModus = 1;
        fVerzekeringLabel = QStringLiteral("rentegarantieperiode");
    } else if (code == QLatin1String("WUSPX") || code == QLatin1String("WUBMSPX")) {
        fVerzekeringModus = 2;
        fVerzekeringLabel = QStringLiteral("rentevastperiode polis");
    } else if (code == QLatin1String("NNBOSP") || code == QLatin1String("NNOSP")) {
        fVerzekeringModus = 3;
        fVerzekeringLabel = QStringLiteral("rentevastperiode polis");
    }
    p.pnlSpaarverzekering->SetEnabled(false);
    if (QLabel *label = form.Controls().label(QStringLiteral("cmbxVerzRVP")); label && fVerzekeringModus != 0)
        label->setText(fVerzekeringLabel + QLatin1Char(':'));
    // 12.
    p.TitleCaption->SetCaption(kTitelBegin + QString::number(fNummer) + QStringLiteral(") ") + productNaam);
    form.lblFrmNummer()->setText(PaginaNummer());
    QString basis;
    if (fNHG)
        basis = QStringLiteral(" NHG");
    else if (fToonMW)
        basis = FixedText(fPercMW, 2) + QStringLiteral("% marktwaarde");
    else
        basis = FixedText(fPercEW, 2) + QStringLiteral("% EW");
    p.DescriptionCaption->SetCaption(fRestschuld ? kRestschuldOmschrijving
                                                 : kOmschrijvingBegin + basis + QLatin1Char('.'));
    // 13.
    const bool hulpLink = QList<int>{292, 328, 329, 338, 351, 352, 384, 386, 387, 406, 407}.contains(fMaatschappij)
                          && db.waardeInt(400, 0) == 1;
    p.lblArgentaSpecialInfo->SetVisible(hulpLink);
    if (QGroupBox *groep = form.Controls().group(QStringLiteral("pnlHulpLink")))
        groep->setVisible(hulpLink);
    // 14.
    if (!code.isEmpty()) {
        if (fLeningdeel->RentevastPeriode.getValue().isEmpty())
            if (const QString naam = standaardPeriode(); !naam.isEmpty())
                fLeningdeel->RentevastPeriode.setValue(naam);
        QStringList lijst = periodeNamen();
        if (fVerzekeringModus == 1) {
            lijst.clear();
            for (const BlackboxRVPT &rvp : fProduct->rvps)
                if (rvp.Vorm != 6 && rvp.Vorm != 7)
                    lijst << rvp.Naam;
        }
        if (fING) {
            const double bonus = p.edtINGLoyaliteitsbonus->GetValue();
            fING->StartVerzoek(bonus);
            LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getObject().LeningDelen;
            const int eigen = fBerekening->getLeningdeelIndex(*fLeningdeel);
            for (int i = 0; i < eigen && i < delen.getCount(); ++i) {
                LeningdeelDataT &deel = delen.getItems(i);
                if (deel.isLeeg())
                    continue;
                auto ander = db.lening(deel.Arrangement.getValue());
                const int maanden = db.rvpLooptijd(deel.Arrangement.getValue(), deel.RentevastPeriode.getValue(), 1);
                fING->VoegLeningdeelToe(ander ? ander->Hypotheekvorm : 0, maanden, deel.getBedrag(),
                                        deel.INGloyaliteitsbonus.getValue(), maanden < 13, 0, 0, 0);
            }
            // Refused, the sheet's periods stay in the list.
            const INGRentelijstT antwoord = vraagINGRentelijst();
            if (antwoord.fout.isEmpty()) {
                lijst.clear();
                for (const INGRentePeriodeT &periode : antwoord.perioden)
                    lijst << periode.naam;
            }
        }
        SelecteerItem(*p.cmbxRentevastperiode, lijst, fLeningdeel->RentevastPeriode.getValue());
        if (code == QLatin1String("INGVPH2BEL") && p.edtBedragBox1->IsEmpty()) {
            const double verschil = hypotheekTotaalConstructie() - fBerekening->getING_VPH2_Aflosvrij();
            p.edtBedragBox1->SetValue(verschil);
            if (verschil < 0)
                p.edtBedragBox3->SetValue(verschil);
        }
        if (fVerzekeringModus != 0) {
            QStringList verz;
            for (const BlackboxRVPT &rvp : fProduct->rvps) {
                if (rvp.LooptijdInMaanden < 12 || rvp.RentebedenktijdVorm != 1 || rvp.Vorm != 1)
                    continue;
                verz << (fVerzekeringModus == 2 ? rvp.Naam + QStringLiteral(" (")
                                                      + QString::number(GetRentegarantieRente(rvp.Naam), 'f', 2)
                                                      + QStringLiteral(" %)")
                                                : rvp.Naam);
            }
            SelecteerItem(*p.cmbxVerzRVP, verz, fLeningdeel->VerzekeringRVP.getValue());
        }
    } else {
        p.cmbxRentevastperiode->ClearItems();
        p.cmbxVerzRVP->ClearItems();
    }
    // 15.
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.edtBedragBox1, p.edtBedragBox3,
                                                                       p.btnRestantBox1, p.btnRestantBox3})
        a->SetEnabled(true);
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             p.edtBedragBox1, p.edtBedragBox3, p.edtLooptijdInJaren, p.cmbxRentevastperiode})
        a->SetRequired(true);
    // 16.
    if (fLaatste) {
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.edtBedragBox1, p.edtBedragBox3,
                                                                           p.btnRestantBox1, p.btnRestantBox3}) {
            a->SetEnabled(false);
            a->SetRequired(false);
        }
    }
    // 17.
    const double box3 = bedragBox3Berekening();
    if (box3 == 0 && soort != 7) {
        p.edtBedragBox3->SetRequired(false);
        p.edtBedragBox3->SetEnabled(false);
        p.edtBedragBox3->SetValue(0);
        p.btnRestantBox3->SetEnabled(false);
    }
    const double totaalVoorBox3 = soort == 7 && fHuidigeSituatie
                                      ? fBerekening->getHypotheekbedragInclOmzettingFT(*fHuidigeSituatie)
                                      : fHypotheekTotaal;
    if (box3 == totaalVoorBox3 && totaalVoorBox3 != 0) {
        p.edtBedragBox1->SetRequired(false);
        p.edtBedragBox1->SetEnabled(false);
        p.edtBedragBox1->SetValue(0);
        p.btnRestantBox1->SetEnabled(false);
    }
    // The last loan part takes what the construction leaves (its amounts
    // are not the adviser's to enter); its checks say when the others hold
    // too much. The calculation knows which part that is: the ING VPH2
    // part has its own amount (step 14), the guarantee part its savings.
    if (fLaatste && fConstructie && fBerekening->isRestantLeningdeel(*fLeningdeel)) {
        RestantBox1Click();
        RestantBox3Click();
    }
    if (fVerzekeringModus == 1) {
        for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.edtBedragBox1, p.edtBedragBox3,
                                                                           p.btnRestantBox1, p.btnRestantBox3})
            a->SetEnabled(false);
        p.edtBedragBox1->SetRequired(false);
        p.edtBedragBox3->SetRequired(false);
    }
    // 18.
    p.edtRente->SetRequired(true);
    p.edtKorting->SetReadOnly(true);
    p.edtKorting->SetVisible(fLeningdeel->Korting.getValue() != 0);
    p.edtRenteNa1rvp->SetVisible(true);
    p.lblDuurRVPtekst->SetVisible(true);
    if (fMaatschappij == ConstantenT::MijAegon) {
        p.edtKorting->SetVisible(false);
        p.edtKorting->SetValue(0);
    }
    // 19.
    ToonNNProvisie();
    if ((ConstantenT::IsWestlandUtrechtProduct(code) || IsNNGeldverstrekker(fMaatschappij)) && Now() > 41274) {
        p.edtUitruilAfsluitkostenPerc->SetValue(0);
        p.edtUitruilLooptijd->SetValue(0);
        p.edtWUUitruilRVPPerc->SetValue(0);
    }
    ToonProvisieUitruil();
    // 20.
    p.PnlVerminderdInkomen->SetVisible(false);
    p.lblVerminderdInkomen->SetVisible(false);
    p.lblVerminderdInkomen->SetEnabled(false);
    if (p.edtBedragBox1->IsEmpty())
        p.edtBedragBox1->SetValue(0);
    if (p.edtBedragBox3->IsEmpty())
        p.edtBedragBox3->SetValue(0);
    // 21.
    if (p.edtLooptijdInJaren->IsEmpty())
        vulStandaardLooptijd();
    // 22.
    if (p.edtRente->IsEmpty())
        p.edtRente->SetValue(0);
    // 23.
    const bool snsPersoneel = fHuidigeSituatie && fHuidigeSituatie->isSNSPersoneel();
    if (snsPersoneel) {
        p.grpbxSNSpersoneel->SetVisible(true);
        p.chkbkSNSpersoneelCondities->SetVisible(true);
        const bool eigen = IsSNSPersoneelsProduct(code);
        p.chkbkSNSpersoneelCondities->SetEnabled(eigen);
        if (!eigen)
            p.chkbkSNSpersoneelCondities->SetValue(false);
    } else {
        p.grpbxSNSpersoneel->SetVisible(false);
        p.chkbkSNSpersoneelCondities->SetVisible(false);
        p.chkbkSNSpersoneelCondities->SetValue(false);
    }
    // 24.
    VulRentetarieven();
    // 25.
    toonRenteTeksten();
    // 26., 27.
    wijziging(p.cmbxRentevastperiode);
    if (fRenteOverride && fLeningdeel->RentevastPeriode.getValue() != p.cmbxRentevastperiode->GetText())
        wijziging(p.cmbxRentevastperiode);
    wijziging(p.lblDuurRVPtekst);
    // 28.
    const QString periode = p.cmbxRentevastperiode->GetText();
    fHuidigeRente = db.rente(code, periode, fNHG, fPercEW, fPercMW);
    fHuidigeRente = PasRenteAan(db, *fBerekening, renteContext(), db.rvp(code, periode), fHuidigeRente);
    // 30.
    if (fRenteOverride) {
        p.edtRente->SetValue(fLeningdeel->Rente.getValue());
        p.edtRente->SetDeviatesFromDefault(true);
        p.cmbxRentevastperiode->SetDeviatesFromDefault(true);
    }
    if (fRenteNa1Override) {
        p.edtRenteNa1rvp->SetValue(fLeningdeel->RenteNa1rvp.getValue());
        p.edtRenteNa1rvp->SetDeviatesFromDefault(true);
    }
    if (p.edtRenteNa1rvp->IsEmpty())
        p.edtRenteNa1rvp->SetValue(p.edtRente->GetValue());
    bewaarVoorgesteldeRente();
    // 31.
    if (p.edtVerzRente->DeviatesFromDefault() && fLeningdeel->VerzekeringRVP.getValue() != p.cmbxVerzRVP->GetText())
        wijziging(p.cmbxVerzRVP);
    // 32.
    VulHulpwaarden();
    toonTotaalEnPercentage();
    p.edtBedragBox1->SetFocus();
    fOpbouwen = false;
    SetModified(false);
}

void LeningdeelPageControllerT::bewaarVoorgesteldeRente()
{
    // The part holds the rate the page shows from the moment it shows it,
    // as it holds the period proposed: a tab jump stores a page only when
    // the adviser changed it, and a part left without its sheet rate would
    // be printed at 0 % and tested for the maximum at the norm's floor
    // rather than at the rate beside it here.
    LeningdeelViewPlaneT &p = Plane();
    LeningdeelDataT &l = *fLeningdeel;
    if (!p.edtRente->DeviatesFromDefault())
        transfer(p.edtRente, l.Rente, 0);
    if (!p.edtRenteNa1rvp->DeviatesFromDefault())
        l.RenteNa1rvp.setValue(p.edtRenteNa1rvp->GetEnabled() ? p.edtRenteNa1rvp->GetValue() : p.edtRente->GetValue());
    l.DuurRVPMaanden.setValue(fRVPMaanden);
    // So does a part without a term hold the one the page proposes: the
    // results and the documents refuse a part without one.
    if (l.Looptijd.getValue() * 12 + l.LooptijdInMnd.getValue() <= 0) {
        transfer(p.edtLooptijdInJaren, l.Looptijd, 0);
        transfer(p.edtLooptijdInMnd, l.LooptijdInMnd, 0);
    }
}

void LeningdeelPageControllerT::vulStandaardLooptijd()
{
    LeningdeelViewPlaneT &p = Plane();
    GemengdeVerzekeringArrayFieldT &polissen = fLeningdeel->GemengdeVerzekeringen;
    if (polissen.getCount() > 0 && polissen.getItems(0).GekoppeldeBestaandeVerzekering.getValue()) {
        p.edtLooptijdInJaren->SetValue(polissen.getItems(0).Looptijd.getValue());
        p.edtLooptijdInMnd->SetValue(polissen.getItems(0).LooptijdInMnd.getValue());
        return;
    }
    const BeleggingsrekeningDataT &rekening = fLeningdeel->BelegingsRekening.getBeleggingsrekening();
    if (rekening.GekoppeldeBestaandeRekening.getValue()) {
        p.edtLooptijdInJaren->SetValue(rekening.Looptijd.getValue());
        p.edtLooptijdInMnd->SetValue(rekening.LooptijdInMnd.getValue());
        return;
    }
    if (fHuidigeSituatie) {
        const GemengdeVerzekeringDataT *polis = fHuidigeSituatie->getBestaandeVoorzieningenGegevens()
                                                    .getAnalyseBestaandeVoorzieningen()
                                                    .getPolisVoorVerwerking(fNummer + 1);
        if (polis) {
            const int maanden = polis->Looptijd.getValue() * 12 + polis->LooptijdInMnd.getValue();
            p.edtLooptijdInJaren->SetValue(maanden / 12);
            p.edtLooptijdInMnd->SetValue(maanden % 12);
            return;
        }
    }
    p.edtLooptijdInJaren->SetValue(fBerekening->MaximaalhypLooptijd.getValue());
}

void LeningdeelPageControllerT::toonRenteTeksten()
{
    TfrmLeningdeel &form = Plane().getForm();
    fRenteTekstHtml.clear();
    const QStringList teksten = leningdeelProducten(fServices).renteTeksten(fLeningdeel->Arrangement.getValue());
    if (teksten.isEmpty()) {
        form.MemRenteTeksten->clear();
        return;
    }
    QString html = QStringLiteral("<HTML><BODY bgcolor=#E3F1FE  STYLE=\"font-family: sans-serif; font-size: 9pt;\">\n");
    for (const QString &regel : teksten)
        html += DecodeURLText(regel) + QStringLiteral("<br/>\n");
    html += QStringLiteral("</BODY></HTML>");
    fRenteTekstHtml = html;
    // Rich text only: QTextBrowser runs no script, loads no outside
    // resource and (with open links off) follows no link.
    form.MemRenteTeksten->setHtml(html);
}

double LeningdeelPageControllerT::GetRentegarantieRente(const QString &aNaam)
{
    return ::GetRentegarantieRente(leningdeelProducten(fServices), fLeningdeel ? fLeningdeel->Arrangement.getValue() : QString(),
                                   aNaam);
}

void LeningdeelPageControllerT::VulRentetarieven()
{
    if (!fLeningdeel || !fBerekening)
        return;
    LeningdeelViewPlaneT &p = Plane();
    TfrmLeningdeel &form = p.getForm();
    LeningdeelProductenT &db = leningdeelProducten(fServices);
    const QString code = fLeningdeel->Arrangement.getValue();
    // The tool is asked first: while it refuses, the list is the sheet's.
    INGRentelijstT ing;
    if (fING && ingService())
        ing = vraagINGRentelijst();
    RentelijstInvoerT invoer;
    if (ingRentes())
        invoer.ing = &ing;
    invoer.context = renteContext();
    invoer.soortScenario = fBerekening->SoortScenario.getValue();
    invoer.gekozenPeriode = p.cmbxRentevastperiode->GetText();
    invoer.snsPersoneel = IsSNSPersoneelsProduct(code) && p.chkbkSNSpersoneelCondities->GetValue();
    if (fAMEV && fRekenMetKorting)
        fNHG = invoer.context.nhg = true;
    invoer.personeelTweeDerde = fAMEV && fRekenMetKorting;
    invoer.personeelKorting = fASR && fRekenMetKorting;
    invoer.personeelClient = p.chkbkASRpersoneelClient->GetValue();
    invoer.personeelPartner = p.chkbkASRpersoneelPartner->GetValue();
    invoer.deeltijdClient = fDeeltijdClient;
    invoer.deeltijdPartner = fDeeltijdPartner;
    invoer.hypotheekTotaal = hypotheekTotaalConstructie();
    invoer.bedragBox3 = bedragBox3Berekening();

    // The old rows go with their content widget.
    QWidget *inhoud = new QWidget;
    inhoud->setObjectName(QStringLiteral("scrRenteTarievenInhoud"));
    form.scrRenteTarieven->setWidget(inhoud);
    form.scrRenteTarievenInhoud = inhoud;
    const RentelijstT lijst = BouwRentelijst(db, *fBerekening, invoer);
    const int breedte = qMax(form.scrRenteTarieven->viewport()->width(), 380);
    auto label = [inhoud](const QString &aTekst, int aLinks, int aBoven, bool aVet) {
        auto *l = new QLabel(aTekst, inhoud);
        l->setObjectName(QStringLiteral("lblRentelijst"));
        QFont f = l->font();
        f.setBold(aVet);
        l->setFont(f);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->move(aLinks, aBoven);
        l->adjustSize();
        // The scroll box is on screen already: a new row shows itself.
        l->show();
        return l;
    };
    int boven = 0;
    auto blok = [&](const QString &aTekst, bool aRood) {
        QString zichtbaar = aTekst;
        zichtbaar.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QLabel *l = label(zichtbaar, 10, boven, true);
        l->setWordWrap(true);
        if (aRood)
            l->setStyleSheet(QStringLiteral("color: red;"));
        const int hoogte = 15 + 19 * int(aTekst.count(QLatin1Char('\r')));
        l->setFixedSize(breedte - 20, hoogte);
        boven += hoogte;
    };
    // A message shown once leaves later visits with these rows alone: they
    // say themselves where they come from while the tool gives none.
    if (!fINGFout.isEmpty()) {
        QLabel *l = label(RentetoolZonderRentes(lenerNaam(), fINGFout), 10, boven, true);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: red;"));
        const int hoogte = l->heightForWidth(breedte - 20);
        l->setFixedSize(breedte - 20, hoogte);
        boven += hoogte + 5;
    }
    for (const RentelijstRijT &r : lijst.rijen) {
        label(r.naam, 30, boven, true);
        label(r.tekst, 230, boven, true);
        boven += 15;
    }
    if (!lijst.inclusief.isEmpty())
        blok(lijst.inclusief, false);
    if (!lijst.lijstTekst.isEmpty())
        blok(lijst.lijstTekst, true);
    inhoud->resize(breedte, boven + 10);
    // 9.
    const QString gekozen = p.cmbxRentevastperiode->GetText();
    SelecteerItem(*p.cmbxRentevastperiode, lijst.namen, gekozen);
    if (!fOpbouwen) {
        if (!p.edtRente->DeviatesFromDefault())
            herberekenRente();
    }
}

QStringList LeningdeelPageControllerT::RentelijstTeksten() const
{
    QStringList teksten;
    const TfrmLeningdeel &form = const_cast<LeningdeelPageControllerT *>(this)->Plane().getForm();
    if (!form.scrRenteTarievenInhoud)
        return teksten;
    for (QLabel *l : form.scrRenteTarievenInhoud->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        teksten << l->text();
    return teksten;
}

QString LeningdeelPageControllerT::standaardPeriode()
{
    LeningdeelProductenT &db = leningdeelProducten(fServices);
    const QString code = fLeningdeel->Arrangement.getValue();
    const int maanden = fBerekening->MaximaalRenteVastPeriode.getMaanden();
    for (const QString &naam : periodeNamen()) {
        const auto rvp = db.rvp(code, naam);
        if (rvp && rvp->LooptijdInMaanden == maanden && (rvp->Vorm == 1 || rvp->Vorm == 2))
            return naam;
    }
    return QString();
}

// The service's lines for the chosen period: the standard rate and every
// adjustment that is not 0.
void LeningdeelPageControllerT::toonINGRegels(const INGRentePeriodeT &aPeriode)
{
    const double opslag = leningdeelProducten(fServices).waarde(397, 0.25);
    const QString begin = QStringLiteral("Renteaanpassing: \t");
    const double standaard = aPeriode.soort == 2 ? aPeriode.standaardRente : aPeriode.standaardRente - opslag;
    QStringList regels{QStringLiteral("Standaardtarief: \t") + RenteGetal(standaard) + QStringLiteral("%")};
    if (aPeriode.loyaliteitsAanpassing != 0)
        regels << begin + RenteGetal(aPeriode.loyaliteitsAanpassing) + QStringLiteral("% (Loyaliteitsbonus)");
    if (aPeriode.soort != 2 && aPeriode.actieveBetaalrekening == 0)
        regels << begin + QStringLiteral("+") + RenteGetal(opslag)
                      + QStringLiteral("% (opslag géén actieve betaalrekening)");
    if (aPeriode.dagrenteOpslag != 0)
        regels << begin + QStringLiteral("+") + RenteGetal(aPeriode.dagrenteOpslag) + QStringLiteral("% (opslag dagrente)");
    if (aPeriode.variabelDeel != 0)
        regels << begin + RenteGetal(aPeriode.variabelDeel) + QStringLiteral("% (variabele rente)");
    if (aPeriode.ltvOpslag != 0)
        regels << begin + RenteGetal(aPeriode.ltvOpslag) +
                      QStringLiteral("% (opslag verhouding lening en woningwaarde)");
    Plane().memINGrente->SetText(regels.join(QLatin1Char('\r')));
}

void LeningdeelPageControllerT::herberekenRente()
{
    LeningdeelViewPlaneT &p = Plane();
    LeningdeelProductenT &db = leningdeelProducten(fServices);
    const QString code = fLeningdeel->Arrangement.getValue();
    const QString naam = p.cmbxRentevastperiode->GetText();
    if (naam.isEmpty())
        return;
    const double opslag = fBerekening->RenteOpslag.getValue();
    double rente = 0;
    // 4.1, 4.2, 4.3.
    if (ingService() && fING) {
        fING->VoegLBSRKortingToe();
        // Refused, the period's rate is the sheet's below, never the rate of
        // the period chosen before.
        const INGRentelijstT antwoord = vraagINGRentelijst();
        for (const INGRentePeriodeT &periode : antwoord.perioden)
            if (periode.naam == naam) {
                rente = periode.rente;
                toonINGRegels(periode);
            }
    }
    if (!ingRentes()) {
        // A surcharge moves a rate; without a rate in the loan's band there
        // is none to move (the box would show the surcharge as the rate).
        // No other band's rate and no 0,00 %: the box stays empty, so the
        // part cannot go on with a rate the lender does not give it.
        auto geenRente = [&](const QString &aWaarom) {
            p.edtRente->Clear();
            p.edtRenteNa1rvp->Clear();
            ShowErrorText(aWaarom);
            duurTekst();
        };
        if (fNHG) {
            const QString nhg = NHGRenteBovenWaarde(NHGLtv(*fBerekening, fPercMW),
                                                    fBerekening->getScenariosVervolg().Marktwaarde.getValue(),
                                                    fBerekening->getEnergieBesparendeVoorzieningen(),
                                                    NHGGrenzenT::uit());
            if (!nhg.isEmpty())
                return geenRente(nhg);
        }
        const RenteEnTekstT tarief = db.renteEnTekst(code, naam, fNHG, fPercEW, fPercMW);
        if (!(tarief.rente > 0) && db.rvp(code, naam))
            return geenRente(tarief.waarschuwing);
        rente = tarief.rente;
        if (rente > 0 && !(fMaatschappij == 283 && !code.startsWith(QLatin1String("SNSPB_"))))
            rente += opslag;
    }
    // 4.4.
    const auto periode = db.rvp(code, naam);
    // 4.5: the SNS staff conditions give 70 percent of the list tariff, cut
    // to whole hundredths (a hair above the product keeps 4.3 × 70 at 301).
    if (IsSNSPersoneelsProduct(code) && p.chkbkSNSpersoneelCondities->GetValue())
        rente = periode ? std::trunc(db.snsLijsttarief(naam, fNHG, fPercEW, rente) * 70 + 1e-9) / 100 : 0;
    // 4.6.
    if (rente > 0 && (code == QLatin1String("SNSBEIH") || code == QLatin1String("SNSBERH")))
        rente -= opslag;
    // 4.7.
    rente = PasRenteAan(db, *fBerekening, renteContext(), periode, rente);
    // 4.8.
    if (fRekenMetKorting) {
        if (fAMEV) {
            fPersoneelsrente = fNHG ? rente : db.rente(code, naam, false, fPercEW, fPercMW);
            rente = PersoneelsrenteTweeDerde(rente);
        } else if (fASR) {
            fPersoneelsrente = rente;
            rente = PersoneelsrenteKorting(rente);
        }
    }
    // 4.9.
    p.edtRente->SetDefaultValue(rente);
    // 4.10.
    fRVPMaanden = db.rvpLooptijd(code, naam, 1);
    const int looptijd = p.edtLooptijdInJaren->GetValue() * 12 + p.edtLooptijdInMnd->GetValue();
    p.edtRenteNa1rvp->SetEnabled(true);
    p.lblDuurRVPtekst->SetEnabled(true);
    if (looptijd <= fRVPMaanden || fRVPMaanden < 12) {
        p.edtRenteNa1rvp->SetEnabled(false);
        p.lblDuurRVPtekst->SetEnabled(false);
        p.edtRenteNa1rvp->SetValue(rente);
    }
    p.edtRenteNa1rvp->SetDefaultValue(rente);
    duurTekst();
}

double LeningdeelPageControllerT::PersoneelsrenteTweeDerde(double aRente) const
{
    LeningdeelViewPlaneT &p = const_cast<LeningdeelPageControllerT *>(this)->Plane();
    return ::PersoneelsrenteTweeDerde(aRente, p.chkbkASRpersoneelClient->GetValue(),
                                      p.chkbkASRpersoneelPartner->GetValue(), fRekenMetKorting);
}

double LeningdeelPageControllerT::PersoneelsrenteKorting(double aRente) const
{
    LeningdeelViewPlaneT &p = const_cast<LeningdeelPageControllerT *>(this)->Plane();
    return ::PersoneelsrenteKorting(aRente, p.chkbkASRpersoneelClient->GetValue(),
                                    p.chkbkASRpersoneelPartner->GetValue(), fDeeltijdClient, fDeeltijdPartner);
}

double LeningdeelPageControllerT::deeltijd(bool aClient)
{
    if (!fHuidigeSituatie)
        return 0;
    AnalyseInkomenFieldT &inkomen = fHuidigeSituatie->getInkomenGegevens();
    const InkomenArrayFieldT &lonen = aClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
    return lonen.getCount() > 0 ? lonen.getObjects(0).PercentageDeeltijd.getValue() : 0;
}

// The insurance period chosen: its rate becomes edtVerzRente's default.
void LeningdeelPageControllerT::verzekeringsperiodeGekozen()
{
    LeningdeelViewPlaneT &p = Plane();
    const QString tekst = p.cmbxVerzRVP->GetText();
    double rente = 0;
    if (fVerzekeringModus == 2) {
        rente = GetRentegarantieRente(tekst.section(QLatin1Char('('), 0, 0).trimmed());
    } else {
        rente = leningdeelProducten(fServices).rente(fLeningdeel->Arrangement.getValue(), tekst, fNHG, fPercEW,
                                                     fPercMW);
        if (rente > 0)
            rente += fBerekening->RenteOpslag.getValue();
    }
    if (!p.edtVerzRente->IsEmpty() && p.edtVerzRente->GetValue() == rente)
        p.edtVerzRente->SetDeviatesFromDefault(false);
    p.edtVerzRente->SetDefaultValue(rente);
}

void LeningdeelPageControllerT::duurTekst()
{
    LeningdeelViewPlaneT &p = Plane();
    fRVPMaanden = leningdeelProducten(fServices).rvpLooptijd(fLeningdeel->Arrangement.getValue(),
                                                   p.cmbxRentevastperiode->GetText(), 1);
    // A period the products do not know has no duration to tell.
    p.lblDuurRVPtekst->SetCaption(
        fRVPMaanden <= 0 ? QString()
                         : QStringLiteral("(Eerste rvp = ") + QString::number(fRVPMaanden)
                               + (fRVPMaanden == 1 ? QStringLiteral(" maand)") : QStringLiteral(" maanden)")));
}

void LeningdeelPageControllerT::ToonTotaalEnPercentage(ControlAdapterT *anAdapter)
{
    LeningdeelViewPlaneT &p = Plane();
    if (anAdapter == p.edtBedragBox1 || anAdapter == p.edtBedragBox3)
        toonTotaalEnPercentage();
}

void LeningdeelPageControllerT::toonTotaalEnPercentage()
{
    LeningdeelViewPlaneT &p = Plane();
    if (!fBerekening)
        return;
    const double totaal = p.edtBedragBox1->GetValue() + p.edtBedragBox3->GetValue();
    p.lblTotaalbedrag->SetCaption(FormatBedragKaal(true, true, totaal));
    // Dutch whatever the system's language ("64,9 % marktwaarde").
    const QLocale locale(QLocale::Dutch);
    QString percentage;
    const double marktwaarde = fBerekening->getScenariosVervolg().Marktwaarde.getValue();
    if (marktwaarde > 0)
        percentage = QStringLiteral("(") + locale.toString(totaal / marktwaarde * 100, 'f', 1)
                     + QStringLiteral(" % marktwaarde)");
    const double lening = fNHG && fHuidigeSituatie ? fBerekening->getTotaleHypotheekFT(*fHuidigeSituatie) : 0;
    if (lening > 0)
        percentage = QStringLiteral("(") + locale.toString(totaal / lening * 100, 'f', 1)
                     + QStringLiteral(" % van de lening)");
    p.lblEWperc->SetCaption(percentage);
}

// What the construction leaves for this part, by the calculation's rule of
// the remainder; outside a construction the part alone carries the need.
// Pressed on a part of its own, a negative remainder shows as 0 and the
// amount check says the parts do not add up.
LeningdeelRestantT LeningdeelPageControllerT::restant() const
{
    if (!fConstructie)
        return LeningdeelRestant(fHypotheekTotaal, bedragBox3Berekening(), 0, 0);
    return LeningdeelRestant(fConstructie->getHypotheekTotaal(), fConstructie->getBox3Totaal(),
                             fConstructie->getSomBox1() - fLeningdeel->BedragBox1.getValue(),
                             fConstructie->getSomBox3() - fLeningdeel->BedragBox3.getValue());
}

void LeningdeelPageControllerT::RestantBox1Click()
{
    if (!fLeningdeel)
        return;
    Plane().edtBedragBox1->SetValue(MaxFloat(0, restant().box1));
    toonTotaalEnPercentage();
}

void LeningdeelPageControllerT::RestantBox3Click()
{
    if (!fLeningdeel)
        return;
    Plane().edtBedragBox3->SetValue(MaxFloat(0, restant().box3));
    toonTotaalEnPercentage();
}

void LeningdeelPageControllerT::ToonNNProvisie()
{
    LeningdeelViewPlaneT &p = Plane();
    p.cmbbxNNProvisieInstelling->Clear();
    p.edtPercProvisieUitruil->Clear();
    for (ControlAdapterT *a :
         std::initializer_list<ControlAdapterT *>{p.pnlNNProvisieInstelling, p.cmbbxNNProvisieInstelling,
                                                  p.edtPercProvisieUitruil}) {
        a->SetVisible(false);
        a->SetEnabled(false);
    }
}

void LeningdeelPageControllerT::ToonProvisieUitruil()
{
    Plane().pnlProvisieUitruil->SetVisible(false);
}

void LeningdeelPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (fOpbouwen || !fLeningdeel || !fBerekening || !fProduct)
        return;
    wijziging(anAdapter);
}

void LeningdeelPageControllerT::wijziging(ControlAdapterT *anAdapter)
{
    LeningdeelViewPlaneT &p = Plane();
    // 1.
    if (anAdapter == p.lblDuurRVPtekst)
        duurTekst();
    // 2.
    if (anAdapter == p.cmbxRentevastperiode)
        verbergBudgetOpties();
    // 3.
    if (p.cmbxRentevastperiode->GetText().isEmpty())
        if (const QString naam = standaardPeriode(); !naam.isEmpty())
            p.cmbxRentevastperiode->SetItemIndex(int(p.cmbxRentevastperiode->GetItems().indexOf(naam)));
    // 4.
    if (anAdapter == p.cmbxRentevastperiode
        || (anAdapter == p.edtLooptijdInJaren && !p.cmbxRentevastperiode->GetText().isEmpty()))
        herberekenRente();
    // 5.
    if (anAdapter == p.chkbkSNSpersoneelCondities)
        VulRentetarieven();
    // 6. At most one staff box is ticked.
    if (anAdapter == p.chkbkASRpersoneelClient || anAdapter == p.chkbkASRpersoneelPartner) {
        BooleanControlAdapterT *ander =
            anAdapter == p.chkbkASRpersoneelClient ? p.chkbkASRpersoneelPartner : p.chkbkASRpersoneelClient;
        if (static_cast<BooleanControlAdapterT *>(anAdapter)->GetValue() && ander->GetValue())
            ander->SetValue(false);
        VulRentetarieven();
    }
    // 7.
    if (anAdapter == p.cmbxVerzRVP)
        verzekeringsperiodeGekozen();
    // 8.
    ToonTotaalEnPercentage(anAdapter);
}

void LeningdeelPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    if (!fLeningdeel || !fBerekening || !HasView())
        return;
    LeningdeelViewPlaneT &p = Plane();
    // 1.
    ToonTotaalEnPercentage(anAdapter);
    // 2. Whole years of the months move to the years; exactly 12 stay.
    if (anAdapter == p.edtLooptijdInMnd && p.edtLooptijdInMnd->GetValue() > 12) {
        const int maanden = p.edtLooptijdInMnd->GetValue();
        p.edtLooptijdInJaren->SetValue(p.edtLooptijdInJaren->GetValue() + maanden / 12);
        p.edtLooptijdInMnd->SetValue(maanden % 12);
    }
    // 3.
    if (anAdapter == p.edtINGLoyaliteitsbonus)
        VulRentetarieven();
    // 4.
    if (fRestschuld
        && (anAdapter == p.edtRente || anAdapter == p.cmbxRentevastperiode || anAdapter == p.edtLooptijdInJaren
            || anAdapter == p.edtLooptijdInMnd))
        BerekenRestschuldLooptijd();
}
