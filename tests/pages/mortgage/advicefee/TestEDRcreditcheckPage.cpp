// The credit-check page EDR.1 with a scripted provider: the split of the
// amount, the credit check and its stored answer, the term choice, the
// invoices, the credit request with its letter and sample agreement, the
// payment link, and the rules before the page is left.

#include "pages/mortgage/advicefee/EDRcreditcheckPage.h"

#include "tests/pages/mortgage/advicefee/ScriptedEDRHandler.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/advicefee/EDRBetaalLinkBrief.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace edr_test;

EDRTermijnT termijn(int aMaanden, bool aBeschikbaar, double aBedrag = 0)
{
    return {aBeschikbaar, aMaanden, aBedrag, 1500, 3.0, 50};
}

class EDRcreditcheckPagina : public ::testing::Test
{
protected:
    EDRcreditcheckPagina() : klok(MakeDate(14, 12, 2026) + 0.5), pagina(omgeving.diensten())
    {
        pagina.SetHost(&host);
        berekening().SoortScenario.setValue(1);
        berekening().AankoopBestaandeBouw.getBestaandeBouw().EDRgefinancieerdBox1.setValue(3000.0);
        dossier.HypotheekId.setValue(QStringLiteral("H2026-0042"));
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Jansen"));
        omgeving.uitvoerMap = map.path();
        omgeving.script.termijnen = {termijn(12, true, 220.5), termijn(24, false), termijn(36, true, 80.25)};
    }

    HypotheekBerekeningItemDataT &berekening() { return dossier.getTijdelijkAdvies(); }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return berekening().getScenariosVervolg(); }
    EDRcreditcheckViewPlaneT &p() { return pagina.Plane(); }

    void open()
    {
        pagina.SetData(&berekening(), &dossier.HuidigeSituatie, &dossier);
        pagina.Activate();
        host.meldingen.clear();
        dialogs.clear();
        omgeving.script.aanroepen.clear();
    }
    static void typ(FloatControlAdapterT &anAdapter, double aWaarde)
    {
        anAdapter.SetValue(aWaarde);
        anAdapter.DoChange();
        anAdapter.DoExit();
    }
    static void vink(BooleanControlAdapterT &aVak, bool aWaarde)
    {
        aVak.SetValue(aWaarde);
        aVak.DoChange();
    }
    // Split 500 / 0 / 2500, credit term 30 days, checked with the provider.
    void gecontroleerd()
    {
        open();
        typ(*p().EDRadviesfactuur, 500);
        p().BetaalTermijnKrediet->SetValue(3);
        p().ButtonCheck->Click();
    }

    ScopedClockOverrideT klok;
    ScriptedDialogServiceT dialogs;
    QTemporaryDir map;
    OmgevingT omgeving;
    MeldingenHostT host;
    NewDossierDataT dossier;
    EDRcreditcheckPageControllerT pagina;
};

TEST_F(EDRcreditcheckPagina, TheInvoicesAreTakenFromTheAmountAndTheRestIsCredit)
{
    open();
    EXPECT_EQ(p().Topregel->GetCaption(),
              QStringLiteral("Er is een bedrag van ") + FormatBedrag(3000.0) +
                  QStringLiteral(" ingegeven voor verwerking door EDR Works"));
    typ(*p().EDRadviesfactuur, 500);
    EXPECT_EQ(p().EDRkredietVoor->GetValue(), 2500);
    EXPECT_TRUE(p().ButtonAanmakenAdviesFactuur->GetEnabled());
    EXPECT_FALSE(p().ButtonAanmakenBemiddelingFactuur->GetEnabled()) << "no mediation invoice";
    EXPECT_TRUE(p().ButtonCheck->GetEnabled());
    EXPECT_TRUE(omgeving.script.aanroepen.isEmpty()) << "leaving an amount does not ask the provider";

    typ(*p().EDRadviesfactuur, 2000);
    typ(*p().EDRBemiddelingsfactuur, 1100.99);
    EXPECT_EQ(p().EDRkredietVoor->GetValue(), -100);
    EXPECT_FALSE(p().ButtonAanmakenAdviesFactuur->GetEnabled());
    EXPECT_FALSE(p().ButtonAanmakenBemiddelingFactuur->GetEnabled());
    EXPECT_FALSE(p().ButtonCheck->GetEnabled());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("Éen van de bedragen is negatief. Dat is niet toegestaan.")});
}

TEST_F(EDRcreditcheckPagina, TheCheckShowsTheAvailableTerms)
{
    gecontroleerd();
    EXPECT_EQ(omgeving.script.aanroepen, QStringList{QStringLiteral("CreditCheck vragen")});
    EXPECT_TRUE(pagina.CheckGedaan());
    EXPECT_TRUE(p().GroupResultaten->GetVisible());
    EXPECT_EQ(pagina.Antwoord(), omgeving.script.antwoordTekst);
    const auto &t12 = p().Termijnen[0];
    EXPECT_EQ(t12.bedrag->GetCaption(), FormatBedragCenten(220.5));
    EXPECT_EQ(t12.totaal->GetCaption(), FormatBedragKaal(220.5 * 12, false));
    EXPECT_EQ(t12.maxBedrag->GetCaption(), FormatBedragKaal(1500.0, false));
    // The adviser receives the credit less the provider's fee with VAT: 3 %
    // of 2500 is 75, above the minimum of 50.
    const double btw = HypInstellingenT::getInstance().getBTW();
    EXPECT_EQ(t12.adviseur->GetCaption(), FormatBedragKaal(2500 - (1 + btw) * 75, false));
    EXPECT_TRUE(t12.kies->GetEnabled());
    const auto &t24 = p().Termijnen[1];
    EXPECT_EQ(t24.bedrag->GetCaption(), FormatBedragKaal(0.0, false));
    EXPECT_FALSE(t24.kies->GetEnabled()) << "an unavailable term cannot be ticked";
    EXPECT_TRUE(t24.nee->isVisibleTo(&p().Form()));
    EXPECT_FALSE(t24.ja->isVisibleTo(&p().Form()));
    pagina.StoreData();
    EXPECT_EQ(vervolg().EDRcreditcheckdata.getValue(), omgeving.script.samenvatting);
    EXPECT_EQ(vervolg().EDRresultaten.getValue(), omgeving.script.antwoordTekst);
}

TEST_F(EDRcreditcheckPagina, OneTermIsChosenAndStoredWithItsInstalment)
{
    gecontroleerd();
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.value(0),
              QStringLiteral("Kies één van de betalingstermijnen die mogelijk is (12 maanden, 24 maanden of 36 maanden)."));
    vink(*p().Termijnen[0].kies, true);
    EXPECT_TRUE(p().GroupDownload->GetVisible());
    EXPECT_TRUE(p().ButtonAanvraagVerzenden->GetVisible());
    vink(*p().Termijnen[2].kies, true);
    EXPECT_FALSE(p().Termijnen[0].kies->GetValue()) << "one term at a time";
    host.meldingen.clear();
    EXPECT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();
    pagina.StoreData();
    EXPECT_EQ(vervolg().EDRtermijn.getValue(), 36);
    EXPECT_EQ(vervolg().EDRtermijnbetaling.getValue(), 80.25);
    EXPECT_EQ(vervolg().EDRBedragLosseFactuur.getValue(), 500);
    EXPECT_EQ(vervolg().EDRtermijnbetalingKrediet.getValue(), 3);
}

TEST_F(EDRcreditcheckPagina, AStoredAnswerIsReadAgainWhileTheInputIsTheSame)
{
    vervolg().EDRBedragLosseFactuur.setValue(500.0);
    vervolg().EDRtermijnbetalingKrediet.setValue(2);
    vervolg().EDRtermijn.setValue(36);
    vervolg().EDRresultaten.setValue(QStringLiteral("<opgeslagen/>"));
    vervolg().EDRcreditcheckdata.setValue(omgeving.script.samenvatting);
    open();
    EXPECT_TRUE(pagina.CheckGedaan());
    EXPECT_TRUE(p().GroupResultaten->GetVisible());
    EXPECT_TRUE(p().Termijnen[2].kies->GetValue()) << "the stored term is ticked again";
    EXPECT_TRUE(pagina.Validate()) << host.meldingen.join('|').toStdString();

    // The provider was never asked: the stored answer was read.
    pagina.SetData(&berekening(), &dossier.HuidigeSituatie, &dossier);
    pagina.Activate();
    EXPECT_FALSE(omgeving.script.aanroepen.filter(QStringLiteral("CreditCheck <opgeslagen/>")).isEmpty());
    EXPECT_TRUE(omgeving.script.aanroepen.filter(QStringLiteral("vragen")).isEmpty());
}

TEST_F(EDRcreditcheckPagina, AStoredAnswerWhoseInputChangedIsDroppedOnEntering)
{
    vervolg().EDRBedragLosseFactuur.setValue(500.0);
    vervolg().EDRtermijnbetalingKrediet.setValue(2);
    vervolg().EDRtermijn.setValue(12);
    vervolg().EDRresultaten.setValue(QStringLiteral("<opgeslagen/>"));
    vervolg().EDRcreditcheckdata.setValue(QStringLiteral("advies=900;PostcodeNr1=1071;"));
    open();
    EXPECT_FALSE(pagina.CheckGedaan());
    EXPECT_TRUE(pagina.Antwoord().isEmpty());
    EXPECT_FALSE(p().GroupResultaten->GetVisible());
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen,
              QStringList{QStringLiteral("U dient eerst een creditcheck te doen alvorens verder te gaan.")});
}

TEST_F(EDRcreditcheckPagina, AStoredAnswerNeedsTheCreditTerm)
{
    vervolg().EDRBedragLosseFactuur.setValue(500.0);
    vervolg().EDRtermijn.setValue(12);
    vervolg().EDRresultaten.setValue(QStringLiteral("<opgeslagen/>"));
    vervolg().EDRcreditcheckdata.setValue(omgeving.script.samenvatting);
    pagina.SetData(&berekening(), &dossier.HuidigeSituatie, &dossier);
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("De betalingstermijn moet worden ingevuld."));
    EXPECT_TRUE(omgeving.script.aanroepen.filter(QStringLiteral("CreditCheck")).isEmpty());
}

TEST_F(EDRcreditcheckPagina, WithNoTermAvailableThePageCannotBeLeft)
{
    omgeving.script.termijnen = {termijn(12, false), termijn(24, false), termijn(36, false), termijn(48, true)};
    gecontroleerd();
    for (const auto &k : p().Termijnen)
        EXPECT_FALSE(k.kies->GetEnabled());
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(
        QStringLiteral("De creditcheck van EDR Works geeft aan dat de lening niet geaccepteerd kan worden.")));
}

TEST_F(EDRcreditcheckPagina, ARefusedMediationInvoiceDropsOnlyItsNumber)
{
    vervolg().EDRAdviesfactuurID.setValue(11);
    vervolg().EDRBemiddelingsfactuurID.setValue(12);
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    pagina.OnAanvraagVerzenden();
    ASSERT_EQ(pagina.Referentie(), 77);
    const QString link = pagina.BetaalLink();
    const QString brief = pagina.BriefBestand();
    ASSERT_FALSE(brief.isEmpty());

    typ(*p().EDRBemiddelingsfactuur, 300);
    p().BetaalTermijnBemiddelingFactuur->SetValue(4);
    omgeving.script.factuur = {false, QStringLiteral("Debiteur onbekend"), 0};
    omgeving.script.aanroepen.clear();
    dialogs.clear();
    p().ButtonAanmakenBemiddelingFactuur->Click();
    EXPECT_EQ(omgeving.script.aanroepen, QStringList{QStringLiteral("UpdateFactuur 3 12")});
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("De factuur kon niet worden aangemaakt vanwege: \rDebiteur onbekend")});
    EXPECT_EQ(pagina.Factuurnummer(edrFactuurBemiddeling), -1);
    EXPECT_EQ(pagina.Factuurnummer(edrFactuurAdvies), 11);
    EXPECT_EQ(pagina.Referentie(), 77);
    EXPECT_EQ(pagina.BetaalLink(), link) << "the credit's payment link stays";
    EXPECT_EQ(pagina.BriefBestand(), brief);
    EXPECT_EQ(p().ButtonAanmakenBemiddelingFactuur->GetCaption(), QStringLiteral("Bemiddelingsfactuur aanmaken"));
}

TEST_F(EDRcreditcheckPagina, AnInvoiceNeedsItsTermAndIsCreatedThenChanged)
{
    open();
    typ(*p().EDRadviesfactuur, 500);
    p().ButtonAanmakenAdviesFactuur->Click();
    EXPECT_EQ(host.meldingen, QStringList{QStringLiteral("De betalingstermijn moet worden ingevuld.")});
    EXPECT_TRUE(omgeving.script.aanroepen.isEmpty());
    p().BetaalTermijnAdviesFactuur->SetValue(2);
    p().ButtonAanmakenAdviesFactuur->Click();
    p().ButtonAanmakenAdviesFactuur->Click();
    EXPECT_EQ(omgeving.script.aanroepen,
              (QStringList{QStringLiteral("CreateFactuur 2"), QStringLiteral("UpdateFactuur 2 501")}));
    EXPECT_EQ(p().ButtonAanmakenAdviesFactuur->GetCaption(), QStringLiteral("Adviesfactuur wijzigen"));
    dialogs.clear();
    p().ButtonAdviesInfo->Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Factuur voor advies verstuurd op 14-12-2026 12:00.")});

    omgeving.script.fout = QStringLiteral("Service niet bereikbaar");
    dialogs.clear();
    p().ButtonAanmakenAdviesFactuur->Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(
                                   "De factuur kon niet worden aangemaakt vanwege: \rService niet bereikbaar")});
    EXPECT_EQ(pagina.Factuurnummer(edrFactuurAdvies), 501) << "a failure changes nothing";
}

TEST_F(EDRcreditcheckPagina, TheRequestWritesTheLetterAndKeepsTheAgreementAsPdf)
{
    omgeving.script.aanvraag.betaalLink = QStringLiteral("https://betalen.edr.test/ideal?x={a}\\b&naam=Müller");
    const QString contract = map.filePath(QStringLiteral("ontvangen.bin"));
    {
        QFile f(contract);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n%sample\n");
    }
    omgeving.script.contract = contract;
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    omgeving.script.aanroepen.clear();
    dialogs.addAnswer(IDYES);
    p().ButtonAanvraagVerzenden->Click();
    EXPECT_EQ(omgeving.script.aanroepen, (QStringList{QStringLiteral("CreateInvoice"), QStringLiteral("GetCKContract 77")}));
    EXPECT_EQ(vervolg().EDRworkflowID.getValue(), 77);
    EXPECT_EQ(vervolg().EDRkredietDT.getValue(), MakeDate(14, 12, 2026) + 0.5);

    const QString folder = map.filePath(QStringLiteral("H2026-0042"));
    EXPECT_EQ(pagina.BriefBestand(), folder + QStringLiteral("/26dec14_1200 Ideal urllink EDR works.rtf"));
    QFile brief(pagina.BriefBestand());
    ASSERT_TRUE(brief.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromLatin1(brief.readAll());
    EXPECT_EQ(LeesEDRBetaalLink(tekst), omgeving.script.aanvraag.betaalLink);
    EXPECT_TRUE(tekst.contains(QStringLiteral("ten behoefte van uw klant Jansen.\\par")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("De referentie van deze kredietovereenkomst is 77.")));

    const QString bewaard = folder + QLatin1Char('/') + kEDRVoorbeeldContract;
    EXPECT_TRUE(QFile::exists(bewaard));
    EXPECT_FALSE(QFile::exists(contract)) << "the download is not left behind";
    EXPECT_EQ(omgeving.geopend, QStringList{bewaard}) << "opened on yes";
    EXPECT_TRUE(p().ButtonShowIDeal->GetVisible());
    EXPECT_TRUE(p().ButtonGotoIDeal->GetVisible());
    EXPECT_TRUE(p().Betalen14dagenLabel->GetVisible());

    // A new term needs a new request; sending again changes the request.
    vink(*p().Termijnen[2].kies, true);
    EXPECT_FALSE(p().ButtonShowIDeal->GetVisible());
    EXPECT_FALSE(p().ButtonGotoIDeal->GetVisible());
    omgeving.script.aanroepen.clear();
    dialogs.addAnswer(IDNO);
    pagina.OnAanvraagVerzenden();
    EXPECT_EQ(omgeving.script.aanroepen.value(0), QStringLiteral("UpdateInvoice 77"));
}

// A request the client refuses before or during its call (a missing
// identification, an unreachable firm) is told on the page and changes
// nothing: a request already entered keeps its reference, no agreement is
// fetched and nothing is saved.
TEST_F(EDRcreditcheckPagina, ARequestThatFailsIsToldAndChangesNothing)
{
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    omgeving.script.aanroepen.clear();
    omgeving.script.fout = QStringLiteral("Er is geen legitimatie van de cliënt en/of partner ingevuld.");
    dialogs.clear();
    p().ButtonAanvraagVerzenden->Click();
    EXPECT_EQ(omgeving.script.aanroepen, QStringList{QStringLiteral("CreateInvoice")}) << "no agreement fetched";
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("De aanvraag kon niet worden geaccepteerd vanwege: \rEr is "
                                                          "geen legitimatie van de cliënt en/of partner ingevuld.")});
    EXPECT_LE(vervolg().EDRworkflowID.getValue(), 0);
    EXPECT_FALSE(p().ButtonDocUpload->GetVisible());

    // Entered before, the request keeps its reference through a failed change.
    omgeving.script.fout.clear();
    dialogs.addAnswer(IDNO);
    p().ButtonAanvraagVerzenden->Click();
    ASSERT_EQ(vervolg().EDRworkflowID.getValue(), 77);
    omgeving.script.aanroepen.clear();
    omgeving.script.fout = QStringLiteral("Service niet bereikbaar");
    dialogs.clear();
    p().ButtonAanvraagVerzenden->Click();
    EXPECT_EQ(omgeving.script.aanroepen, QStringList{QStringLiteral("UpdateInvoice 77")});
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("De aanvraag kon niet worden geaccepteerd vanwege: \rService niet bereikbaar")});
    EXPECT_EQ(pagina.Referentie(), 77);
}

TEST_F(EDRcreditcheckPagina, AnAgreementThatIsNoPdfIsNotKept)
{
    const QString contract = map.filePath(QStringLiteral("contract.exe"));
    {
        QFile f(contract);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MZ\x90\x00");
    }
    omgeving.script.contract = contract;
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    dialogs.addAnswer(IDYES);
    pagina.OnAanvraagVerzenden();
    EXPECT_FALSE(QFile::exists(map.filePath(QStringLiteral("H2026-0042/")) + kEDRVoorbeeldContract));
    EXPECT_TRUE(omgeving.geopend.isEmpty());
}

TEST_F(EDRcreditcheckPagina, ADossierIdThatIsNoPlainNameGetsNoLetter)
{
    dossier.HypotheekId.setValue(QStringLiteral("../buiten"));
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    dialogs.addAnswer(IDNO);
    pagina.OnAanvraagVerzenden();
    EXPECT_EQ(pagina.Referentie(), 77);
    EXPECT_TRUE(pagina.BriefBestand().isEmpty());
    EXPECT_FALSE(QDir(map.path()).exists(QStringLiteral("../buiten")));
    EXPECT_FALSE(p().ButtonShowIDeal->GetVisible());
}

TEST_F(EDRcreditcheckPagina, ARefusedRequestForgetsItsReferenceAndLink)
{
    omgeving.script.aanvraag = {false, QStringLiteral("Krediet afgewezen"), 0, {}};
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    dialogs.clear();
    pagina.OnAanvraagVerzenden();
    EXPECT_EQ(pagina.Referentie(), -1);
    EXPECT_TRUE(pagina.BetaalLink().isEmpty());
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("De aanvraag kon niet worden geaccepteerd vanwege: \rKrediet afgewezen")});
}

// Leaving without a credit drops the answer, yet a request the provider
// accepted keeps its reference: the next send changes it instead of
// opening a second credit.
TEST_F(EDRcreditcheckPagina, LeavingWithoutCreditKeepsAnAcceptedRequest)
{
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    dialogs.addAnswer(IDNO);
    pagina.OnAanvraagVerzenden();
    ASSERT_EQ(pagina.Referentie(), 77);

    typ(*p().EDRadviesfactuur, 3000);
    ASSERT_EQ(p().EDRkredietVoor->GetValue(), 0);
    EXPECT_TRUE(pagina.Validate());
    EXPECT_EQ(pagina.Referentie(), 77);
    EXPECT_TRUE(pagina.Antwoord().isEmpty());
    pagina.StoreData();
    EXPECT_EQ(vervolg().EDRworkflowID.getValue(), 77);
    EXPECT_TRUE(vervolg().EDRresultaten.getValue().isEmpty());

    typ(*p().EDRadviesfactuur, 500);
    omgeving.script.aanroepen.clear();
    dialogs.addAnswer(IDNO);
    pagina.OnAanvraagVerzenden();
    EXPECT_EQ(omgeving.script.aanroepen.value(0), QStringLiteral("UpdateInvoice 77"));
}

TEST_F(EDRcreditcheckPagina, LeavingWithoutCreditOrRequestMarksTheReferenceNone)
{
    open();
    typ(*p().EDRadviesfactuur, 3000);
    EXPECT_TRUE(pagina.Validate());
    EXPECT_EQ(pagina.Referentie(), -1);
}

struct LinkGevalT
{
    const char *link;
    bool geopend;
};

class EDRBetaalLinkOpenen : public EDRcreditcheckPagina, public ::testing::WithParamInterface<LinkGevalT>
{
};

TEST_P(EDRBetaalLinkOpenen, OnlyAnHttpsLinkOnTheProvidersHostIsOpened)
{
    omgeving.script.aanvraag.betaalLink = QString::fromUtf8(GetParam().link);
    gecontroleerd();
    vink(*p().Termijnen[0].kies, true);
    dialogs.addAnswer(IDNO);
    pagina.OnAanvraagVerzenden();
    omgeving.geopend.clear();
    dialogs.clear();
    p().ButtonGotoIDeal->Click();
    EXPECT_EQ(omgeving.geopend.size(), GetParam().geopend ? 1 : 0);
    EXPECT_EQ(dialogs.count(), GetParam().geopend ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EDRcreditcheck, EDRBetaalLinkOpenen,
                         ::testing::Values(LinkGevalT{"https://betalen.edr.test/ideal?id=77", true},
                                           LinkGevalT{"https://BETALEN.edr.test/x", true},
                                           LinkGevalT{"http://betalen.edr.test/ideal?id=77", false},
                                           LinkGevalT{"https://betalen.edr.test.evil.example/ideal", false},
                                           LinkGevalT{"https://anders.example/ideal", false},
                                           LinkGevalT{"https://iemand@betalen.edr.test/ideal", false},
                                           LinkGevalT{"file:///etc/passwd", false}));

TEST_F(EDRcreditcheckPagina, ThePortalAndTheUploadFollowTheDemoSwitch)
{
    omgeving.kantoor.testserver = true;
    open();
    EXPECT_TRUE(pagina.Demo());
    p().ButtonExtraNet->Click();
    p().ButtonDocUpload->Click();
    EXPECT_EQ(omgeving.geopend, QStringList{QStringLiteral("https://demo.edr.test/")});
    EXPECT_EQ(dialogs.texts().value(1),
              QStringLiteral("In de demo kunnen er geen documenten worden ge-upload naar EDR Works."));
    EXPECT_TRUE(omgeving.script.aanroepen.isEmpty());

    omgeving.kantoor.testserver = false;
    open();
    EXPECT_FALSE(pagina.Demo());
    omgeving.geopend.clear();
    p().ButtonExtraNet->Click();
    EXPECT_EQ(dialogs.texts().value(0),
              QStringLiteral("U gaat nu naar de productie-omgeving van EDR Works Portaal IFP."));
    EXPECT_EQ(omgeving.geopend, QStringList{QStringLiteral("https://portaal.edr.test/")});
    p().ButtonDocUpload->Click();
    EXPECT_EQ(omgeving.script.aanroepen, QStringList{QStringLiteral("ToonUpload 0")});

    omgeving.kantoorAanwezig = false;
    open();
    EXPECT_TRUE(pagina.Demo()) << "without an office record the page works in demo";
}

TEST_F(EDRcreditcheckPagina, WithoutAProviderClientItsButtonsAreNotAvailable)
{
    omgeving.zonderHandler = true;
    open();
    typ(*p().EDRadviesfactuur, 500);
    p().BetaalTermijnAdviesFactuur->SetValue(2);
    omgeving.kantoor.testserver = false;
    pagina.Activate();
    dialogs.clear();
    for (ActionControlAdapterT *knop : {p().ButtonCheck, p().ButtonAanmakenAdviesFactuur, p().ButtonAanvraagVerzenden,
                                        p().ButtonDocUpload})
        knop->Click();
    EXPECT_EQ(dialogs.texts(), QStringList(4, kEDRNietBeschikbaar));
    EXPECT_FALSE(pagina.CheckGedaan());
}

} // namespace
