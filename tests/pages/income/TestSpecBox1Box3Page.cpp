// The specification page (I.1) in the advice wizard on a real dossier: the
// employment-history maximum and the fictitious history, the jareneis and
// income-chain rules, the obligation and statement counts, the annuity
// message, the checks in their order, the import buttons, the information
// buttons and the logo; and the page in one-person mode.

#include "pages/income/SpecBox1Box3Page.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelInkomen.h"
#include "pages/income/MijnPensioenOverzichtReader.h"
#include "tests/pages/housing/MeldingenHost.h"
#include "tests/pages/income/InkomenTestSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/wizard/ProductInfoBron.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

using namespace page_test;

void getal(IntegerControlAdapterT &anEdit, int aWaarde)
{
    anEdit.SetValue(aWaarde);
    anEdit.DoChange();
}

class SpecBox1Box3Page : public ::testing::Test
{
protected:
    void SetUp() override
    {
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1980));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 7, 1982));
        algemeen().BurgerlijkeStaat.setValue(2); // single
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    AnalyseInkomenDataT &inkomen() { return t.hs().InkomenGegevens.getAnalyseInkomen(); }
    void metPartner() { algemeen().BurgerlijkeStaat.setValue(0); }

    SpecBox1Box3PageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabInkomen);
        auto *page = t.page<SpecBox1Box3PageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("de specificatie is niet getoond"));
        return *page;
    }
    SpecBox1Box3PageControllerT &page() { return *t.page<SpecBox1Box3PageControllerT>(); }
    const SpecBox1Box3ViewPlaneT::KolomT &kolom(int aPersoon)
    {
        return page().Plane().Kolom(aPersoon);
    }
    // Forward from the page; true when it was left (the step after it may
    // be the last there is: then the analysis asks to be closed, and stays).
    bool verder()
    {
        t.dialogs.clear();
        t.dialogs.addAnswer(IDNO);
        t.forward();
        return t.page<SpecBox1Box3PageControllerT>() == nullptr
            || t.dialogs.texts().contains(PageWizardT::kAfsluiten);
    }
    QString melding() const { return t.dialogs.texts().value(0); }

    PageWizardT t{MakeDate(14, 6, 2026) + 0.4};
};

TEST_F(SpecBox1Box3Page, TheHeaderAndTheGroups)
{
    SpecBox1Box3PageControllerT &p = openPage();
    TfrmBox1Box3Spec &form = p.Plane().Form();
    EXPECT_EQ(form.lblFrmNummer()->text(), QStringLiteral("I.1"));
    EXPECT_EQ(form.titleLabel()->text(),
              QStringLiteral("Specificatie inkomsten, bijtellingen, aftrekposten en verplichtingen"));
    for (CaptionControlAdapterT *kop : p.Plane().ClientKoppen())
        EXPECT_EQ(kop->GetCaption(), QStringLiteral("Cliënt"));
    EXPECT_TRUE(form.btnImportPensioenPartner->isHidden()) << "no partner";
    EXPECT_FALSE(form.btnImportPensioenClient->isHidden());
}

// Born 1 January 1980, in 2026: at most min(28, 46 - 18) + 1 = 29 years.
TEST_F(SpecBox1Box3Page, TheHistoryHasItsMaximumAndTheFictitiousPartIsStored)
{
    openPage();
    PageWizardT::tick(*kolom(kClient).loon[0], true);
    getal(*kolom(kClient).arbeidsverleden, 30);
    EXPECT_FALSE(verder());
    EXPECT_EQ(melding(), QStringLiteral("Het veld [Arbeidsverleden cliënt] mag maximaal 29 zijn."));
    getal(*kolom(kClient).arbeidsverleden, -1);
    EXPECT_FALSE(verder());
    EXPECT_EQ(melding(),
              QStringLiteral("Het veld [Arbeidsverleden cliënt] dient groter of gelijk aan nul te zijn."));
    kolom(kClient).arbeidsverleden->Clear();
    EXPECT_FALSE(verder());
    EXPECT_EQ(melding(), QStringLiteral("Het veld [Arbeidsverleden cliënt] dient ingevuld te worden."));
    getal(*kolom(kClient).arbeidsverleden, 29);
    EXPECT_TRUE(verder()) << melding().toStdString();
    const SpecificatieInkomenFieldT &s = inkomen().SpecInkomenClient;
    EXPECT_EQ(s.ArbeidsverledenFeitelijk.getValue(), 29);
    EXPECT_EQ(s.ArbeidsverledenFictief.getValue(), 0);
    EXPECT_EQ(s.Arbeidsverleden.getValue(), 29);
    EXPECT_TRUE(s.Inkomen.isNull());
}

// Born 1950, in 2026: 76 - 18 - 28 = 30 years before 1998.
TEST_F(SpecBox1Box3Page, AnOlderClientGetsFictitiousYears)
{
    algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 3, 1950));
    openPage();
    PageWizardT::tick(*kolom(kClient).loon[0], true);
    getal(*kolom(kClient).arbeidsverleden, 5);
    ASSERT_TRUE(verder()) << melding().toStdString();
    EXPECT_EQ(inkomen().SpecInkomenClient.ArbeidsverledenFictief.getValue(), 30);
    EXPECT_EQ(inkomen().SpecInkomenClient.Arbeidsverleden.getValue(), 35);
}

TEST_F(SpecBox1Box3Page, TheHistoryOpensTheJareneisBoxes)
{
    openPage();
    const SpecBox1Box3ViewPlaneT::KolomT &c = kolom(kClient);
    getal(*c.arbeidsverleden, 5);
    ASSERT_TRUE(c.jareneisWW->GetEnabled());
    PageWizardT::tick(*c.jareneisWW, true);
    PageWizardT::tick(*c.jareneisAO, true);
    getal(*c.arbeidsverleden, 3);
    EXPECT_FALSE(c.jareneisWW->GetEnabled());
    EXPECT_FALSE(c.jareneisWW->GetValue()) << "cleared";
    EXPECT_TRUE(c.jareneisAO->GetEnabled());
    EXPECT_TRUE(c.jareneisAO->GetValue());
    EXPECT_TRUE(page().Plane().LblJareneis().GetEnabled());
    getal(*c.arbeidsverleden, 1);
    EXPECT_FALSE(c.jareneisWW->GetEnabled());
    EXPECT_FALSE(c.jareneisAO->GetEnabled());
    EXPECT_FALSE(c.jareneisAO->GetValue());
    EXPECT_FALSE(page().Plane().LblJareneis().GetEnabled());
}

TEST_F(SpecBox1Box3Page, SelfEmployedWithoutFirstIncomeClosesTheJareneisBoxes)
{
    openPage();
    const SpecBox1Box3ViewPlaneT::KolomT &c = kolom(kClient);
    PageWizardT::tick(*c.loon[0], false);
    getal(*c.arbeidsverleden, 10);
    PageWizardT::tick(*c.jareneisWW, true);
    PageWizardT::tick(*c.zelfstandige, true);
    EXPECT_FALSE(c.jareneisWW->GetEnabled());
    EXPECT_FALSE(c.jareneisWW->GetValue());
    PageWizardT::tick(*c.loon[0], true);
    EXPECT_TRUE(c.jareneisWW->GetEnabled()) << "first income and self-employed";
    PageWizardT::tick(*c.loon[0], false);
    EXPECT_TRUE(verder()) << "self-employed is an income: " << melding().toStdString();
}

TEST_F(SpecBox1Box3Page, TheIncomeChain)
{
    openPage();
    const SpecBox1Box3ViewPlaneT::KolomT &c = kolom(kClient);
    EXPECT_TRUE(c.loon[0]->GetValue()) << "a new dossier has a first income";
    PageWizardT::tick(*c.loon[0], false);
    EXPECT_FALSE(c.loon[1]->GetEnabled());
    PageWizardT::tick(*c.loon[0], true);
    EXPECT_TRUE(c.loon[1]->GetEnabled());
    EXPECT_FALSE(c.loon[2]->GetEnabled());
    PageWizardT::tick(*c.loon[1], true);
    EXPECT_TRUE(c.loon[2]->GetEnabled());
    PageWizardT::tick(*c.loon[2], true);
    PageWizardT::tick(*c.loon[0], false);
    for (int i : {1, 2}) {
        EXPECT_FALSE(c.loon[size_t(i)]->GetValue());
        EXPECT_FALSE(c.loon[size_t(i)]->GetEnabled());
    }
}

TEST_F(SpecBox1Box3Page, TheOtherObligationsFollowTheirCount)
{
    static_cast<VerplichtingBKRDataT &>(inkomen().Verplichtingen.addNew())
        .NaamVerstrekker.setValue(QStringLiteral("Eigen bank"));
    openPage();
    EXPECT_EQ(page().Plane().AantalVerplichtingen().GetValue(), 1);
    getal(page().Plane().AantalVerplichtingen(), 3);
    page().StoreData(inkomen());
    const VerplichtingenBKRFieldT &lijst = inkomen().Verplichtingen;
    ASSERT_EQ(lijst.getCount(), 3);
    EXPECT_EQ(lijst.getVerplichtingenBKR(0).NaamVerstrekker.getValue(), QStringLiteral("Eigen bank"));
    for (int i : {1, 2}) {
        const VerplichtingBKRDataT &v = lijst.getVerplichtingenBKR(i);
        EXPECT_EQ(v.NaamVerstrekker.getValue(), QStringLiteral("Onbekend"));
        EXPECT_EQ(v.TypeVerstrekker.getValue(), QStringLiteral("Algemene banken"));
        EXPECT_EQ(v.Contractant.getValue(), 0);
        EXPECT_EQ(v.UitstaandSaldo.getValue(), 0);
    }
    EXPECT_TRUE(inkomen().SpecInkomenClient.VerplichtingenOverig.getValue());
    getal(page().Plane().AantalVerplichtingen(), 0);
    page().StoreData(inkomen());
    EXPECT_EQ(lijst.getCount(), 0);
    EXPECT_FALSE(inkomen().SpecInkomenClient.VerplichtingenOverig.getValue());
}

TEST_F(SpecBox1Box3Page, NewStatementsAreNumberedAndOwned)
{
    metPartner();
    openPage();
    getal(*kolom(kClient).aantalUPO, 2);
    getal(*kolom(kPartner).aantalUPO, 1);
    page().StoreData(inkomen());
    ASSERT_EQ(inkomen().UPOCL.getCount(), 2);
    EXPECT_EQ(inkomen().UPOCL.getUPO(0).UpoWerkgever.getValue(), QStringLiteral("UPO 1"));
    EXPECT_EQ(inkomen().UPOCL.getUPO(1).UpoWerkgever.getValue(), QStringLiteral("UPO 2"));
    EXPECT_EQ(inkomen().UPOCL.getUPO(1).UpoEigenaar.getValue(), 0);
    ASSERT_EQ(inkomen().UPOPA.getCount(), 1);
    EXPECT_EQ(inkomen().UPOPA.getUPO(0).UpoEigenaar.getValue(), 1);
    getal(*kolom(kClient).aantalUPO, 1);
    page().StoreData(inkomen());
    EXPECT_EQ(inkomen().UPOCL.getCount(), 1) << "surplus removed from the end";
}

TEST_F(SpecBox1Box3Page, TheAnnuityMessageShowsOnce)
{
    inkomen().SpecInkomenClient.AftrekpostLijfrente.setValue(true);
    DuurBedragFieldT &premie = inkomen().BijAfVersClient.getBijAfVerItem().Lijfrentepremies;
    premie.Bedrag.setValue(1234.4);
    premie.Duur.setValue(120);
    openPage();
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(melding(),
              QStringLiteral("Deze berekening had een lijfrente aftrekpost voor de cliënt. De premie "
                             "was € 1.234 voor een duur van 120 maanden.\rU dient zelf, bij "
                             "bestaande voorzieningen, deze lijfrente op te voeren, want een "
                             "automatisch conversie is niet mogelijk. (onthou deze melding, hij "
                             "komt maar 1 keer)."));
    EXPECT_FALSE(inkomen().SpecInkomenClient.AftrekpostLijfrente.getValue());
    t.dialogs.clear();
    t.openOnTab(dmHuidigeSituatie, tabInkomen);
    ASSERT_NE(t.page<SpecBox1Box3PageControllerT>(), nullptr);
    EXPECT_EQ(t.dialogs.count(), 0);
}

TEST_F(SpecBox1Box3Page, TheChecksInTheirOrder)
{
    const QString alimentatie = QStringLiteral(
        "Bij opvoeren alimentatieverplichting t.g.v. partner dient ook op het scherm "
        "persoongegevens %1 de optie \reerder huwelijk en/of geregistreerd partnerschap ontbonden "
        "aangevinkt te worden.");
    struct GevalT
    {
        const char *naam;
        bool partner;
        std::function<void(SpecBox1Box3PageControllerT &)> zet;
        QString melding;
    };
    const GevalT gevallen[] = {
        {"no income, single", false, [](auto &) {},
         QStringLiteral("Er moet bij de cliënt minimaal een inkomen gespecificeerd zijn. Dit kan "
                        "hoofdinkomen, overig inkomen of inkomen als zelfstandige zijn")},
        {"no income, with partner", true, [](auto &) {},
         QStringLiteral("Er moet bij een van beide minimaal een inkomen gespecificeerd zijn. Dit "
                        "kan hoofdinkomen, overig inkomen of inkomen als zelfstandige zijn")},
        {"the partner's income counts", true,
         [](auto &p) { PageWizardT::tick(*p.Plane().Kolom(kPartner).overig, true); }, QString()},
        {"alimony paid without an ended marriage", false,
         [](auto &p) {
             PageWizardT::tick(*p.Plane().Kolom(kClient).aftrekAlimentatie, true);
         },
         alimentatie.arg(QStringLiteral("cliënt"))},
        {"the partner's alimony paid", true,
         [](auto &p) {
             PageWizardT::tick(*p.Plane().Kolom(kClient).loon[0], true);
             PageWizardT::tick(*p.Plane().Kolom(kPartner).aftrekAlimentatie, true);
         },
         alimentatie.arg(QStringLiteral("partner"))},
        {"child alimony owed without children", false,
         [](auto &p) {
             PageWizardT::tick(*p.Plane().Kolom(kClient).loon[0], true);
             PageWizardT::tick(*p.Plane().Kolom(kClient).alimentatieplichtKinderen, true);
         },
         QStringLiteral("Er zijn geen kinderen opgegeven, terwijl er aangegeven is dat er "
                        "alimentatieplicht is naar kinderen.")},
        {"child alimony received without children", true,
         [](auto &p) {
             PageWizardT::tick(*p.Plane().Kolom(kClient).zelfstandige, true);
             PageWizardT::tick(*p.Plane().Kolom(kPartner).alimentatieKinderenInkomsten, true);
         },
         QStringLiteral("Er zijn geen kinderen opgegeven, terwijl er aangegeven is dat er "
                        "alimentatieinkomsten kinderen zijn.")},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        algemeen().BurgerlijkeStaat.setValue(geval.partner ? 0 : 2);
        openPage();
        getal(*kolom(kClient).arbeidsverleden, 2);
        if (geval.partner)
            getal(*kolom(kPartner).arbeidsverleden, 2);
        PageWizardT::tick(*kolom(kClient).loon[0], false);
        PageWizardT::tick(*kolom(kPartner).loon[0], false);
        geval.zet(page());
        if (geval.melding.isEmpty()) {
            EXPECT_TRUE(verder()) << melding().toStdString();
        } else {
            EXPECT_FALSE(verder());
            EXPECT_EQ(melding(), geval.melding);
        }
    }
}

TEST_F(SpecBox1Box3Page, NonConformingClosesTheCreditBoxes)
{
    metPartner();
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().SpecInkomenPartner.VerplichtingPL.setValue(true);
    algemeen().NonConforming.setValue(true);
    openPage();
    for (int p : {kClient, kPartner})
        for (BooleanControlAdapterT *vink :
             {kolom(p).doorlopendKrediet, kolom(p).persoonlijkeLeningen}) {
            EXPECT_FALSE(vink->GetValue());
            EXPECT_FALSE(vink->GetEnabled());
        }
}

TEST_F(SpecBox1Box3Page, WithoutAPartnerThePartnersColumnIsClearedAndItsStatementsGo)
{
    inkomen().SpecInkomenPartner.BijtellingAuto.setValue(true);
    inkomen().UPOPA.addNew();
    openPage();
    EXPECT_FALSE(kolom(kPartner).autoVanDeZaak->GetValue());
    EXPECT_FALSE(kolom(kPartner).autoVanDeZaak->GetEnabled());
    EXPECT_EQ(kolom(kPartner).aantalUPO->GetValue(), 0);
    page().StoreData(inkomen());
    EXPECT_FALSE(inkomen().SpecInkomenPartner.BijtellingAuto.getValue());
    EXPECT_EQ(inkomen().UPOPA.getCount(), 0);
}

TEST_F(SpecBox1Box3Page, TheInformationButtonsAndTheLogo)
{
    openPage();
    SpecBox1Box3ViewPlaneT &plane = page().Plane();
    t.dialogs.clear();
    plane.JareneisWW->Click();
    plane.JareneisAO->Click();
    plane.Help->Click();
    ASSERT_EQ(t.dialogs.count(), 3);
    EXPECT_TRUE(t.dialogs.texts().at(0).startsWith(
        QStringLiteral("Iemand voldoet aan de \"jareneis WW\" als er in 4 van de 5 voorgaande jaren")));
    EXPECT_EQ(t.dialogs.texts().at(1),
              QStringLiteral("Iemand voldoet aan de \"jareneis AO\" indien men de twee jaren\r"
                             "voorafgaande aan het jaar dat men ziek werd heeft gewerkt."));
    EXPECT_TRUE(t.dialogs.texts().at(2).contains(QStringLiteral("NIET VOLLEDIG")));

    QList<QUrl> geopend;
    SetUrlOpener([&](const QUrl &anUrl) { geopend << anUrl; });
    plane.Form().mijnpensioenoverzicht->click();
    SetUrlOpener({});
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_EQ(geopend.at(0).host(), QStringLiteral("www.mijnpensioenoverzicht.nl"));
}

TEST_F(SpecBox1Box3Page, AnImportRaisesTheCountAndAFailedOneChangesNothing)
{
    QTemporaryDir map;
    const QString goed = map.filePath(QStringLiteral("goed.xml"));
    const QString fout = map.filePath(QStringLiteral("fout.xml"));
    for (const auto &[pad, bedrag] : {std::pair{goed, QStringLiteral("15000")},
                                      std::pair{fout, QStringLiteral("veel")}}) {
        QFile file(pad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<PensioenGegevens><Details><OuderdomsPensioen>"
                                  "<Pensioen herkenningsnummer=\"1\" pensioenuitvoerder=\"ABP\" "
                                  "tebereiken=\"%1\" opgebouwd=\"9000\" van=\"067\" tot=\"overlijden\"/>"
                                  "</OuderdomsPensioen></Details></PensioenGegevens>")
                       .arg(bedrag)
                       .toUtf8());
    }
    openPage();
    QString kies;
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); },
                             [&](const OpenFileRequestT &) { return kies; });

    kies = fout;
    t.dialogs.clear();
    page().Plane().Form().btnImportPensioenClient->click();
    EXPECT_EQ(inkomen().UPOCL.getCount(), 0);
    EXPECT_EQ(kolom(kClient).aantalUPO->GetValue(), 0);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_TRUE(melding().startsWith(QStringLiteral("Er zijn geen UPO's geïmporteerd.\r")));
    EXPECT_TRUE(melding().contains(QStringLiteral("tebereiken")));

    kies = goed;
    t.dialogs.clear();
    t.dialogs.addAnswer(IDOK);
    page().ImportClient();
    EXPECT_EQ(kolom(kClient).aantalUPO->GetValue(), 1);
    ASSERT_EQ(inkomen().UPOCL.getCount(), 1);
    EXPECT_EQ(inkomen().UPOCL.getUPO(0).UpoOP.getValue(), 15000);

    // Cancelling the summary of a new statement: the count keeps its value,
    // and storing takes the appended statement off again.
    inkomen().UPOCL.getUPO(0).Herkenningsnummer = QStringLiteral("ander");
    t.dialogs.addAnswer(IDCANCEL);
    page().ImportClient();
    EXPECT_EQ(kolom(kClient).aantalUPO->GetValue(), 1);
    EXPECT_EQ(inkomen().UPOCL.getCount(), 1);

    kies.clear();
    t.dialogs.clear();
    page().ImportPartner();
    EXPECT_EQ(t.dialogs.count(), 0) << "a cancelled file question does nothing";
}

// The dossier wizards run the page for one person: no partner column, and
// only that person is stored (the hidden partner column used to overwrite
// the partner's ticks and empty the partner's statements).
TEST(SpecBox1Box3EenPersoon, OnlyItsOwnPersonIsStored)
{
    ScriptedDialogServiceT dialogs;
    HuidigeSituatieDataT situatie;
    AnalyseAlgemeenDataT &algemeen = situatie.AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.BurgerlijkeStaat.setValue(0);
    algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1980));
    AnalyseInkomenDataT &inkomen = situatie.InkomenGegevens.getAnalyseInkomen();
    inkomen.SpecInkomenPartner.BijtellingAuto.setValue(true);
    static_cast<UPODataT &>(inkomen.UPOPA.addNew()).UpoWerkgever.setValue(QStringLiteral("Partner"));

    SpecBox1Box3PageControllerT page;
    page.LoadData(&situatie, inkomen, true, false);
    page.Activate();
    SpecBox1Box3ViewPlaneT &plane = page.Plane();
    for (QWidget *w : plane.Form().PartnerKolom())
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // The partner's page heads its one column with the partner.
    for (CaptionControlAdapterT *kop : plane.ClientKoppen())
        EXPECT_EQ(kop->GetCaption(), QStringLiteral("Partner"));
    plane.Kolom(kClient).aantalUPO->SetValue(1);
    page.StoreData(inkomen);
    ASSERT_EQ(inkomen.UPOCL.getCount(), 1);
    EXPECT_EQ(inkomen.UPOCL.getUPO(0).UpoEigenaar.getValue(), 1) << "the person is the partner";
    ASSERT_EQ(inkomen.UPOPA.getCount(), 1);
    EXPECT_EQ(inkomen.UPOPA.getUPO(0).UpoWerkgever.getValue(), QStringLiteral("Partner"));
    EXPECT_TRUE(inkomen.SpecInkomenPartner.BijtellingAuto.getValue());
}

// On the partner's own page the one column is the partner's: the history's
// message names her and its maximum is of her age. The page reads her own
// record, where her page P.1 keeps her birth date as that record's first
// person. Born 1 January 1990, in 2026: at most min(28, 36 - 18) + 1 = 19
// years (the client, born 1980 and her record's partner, would allow 29).
TEST(SpecBox1Box3EenPersoon, ThePartnersPageNamesThePartnerAndCountsHerAge)
{
    ScopedClockOverrideT klok(MakeDate(14, 6, 2026) + 0.4);
    ScriptedDialogServiceT dialogs;
    HuidigeSituatieDataT situatie;
    AnalyseAlgemeenDataT &algemeen = situatie.AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.BurgerlijkeStaat.setValue(0);
    algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1990));
    algemeen.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1980));
    AnalyseInkomenDataT &inkomen = situatie.InkomenGegevens.getAnalyseInkomen();

    SpecBox1Box3PageControllerT page;
    housing_test::MeldingenT host;
    page.SetHost(&host);
    page.LoadData(&situatie, inkomen, true, false);
    page.Activate();
    IntegerControlAdapterT &verleden = *page.Plane().Kolom(kClient).arbeidsverleden;
    for (const auto &[jaren, melding] : std::initializer_list<std::pair<int, const char *>>{
             {20, "Het veld [Arbeidsverleden partner] mag maximaal 19 zijn."},
             {-1, "Het veld [Arbeidsverleden partner] dient groter of gelijk aan nul te zijn."}}) {
        verleden.SetValue(jaren);
        host.teksten.clear();
        EXPECT_FALSE(page.Validate());
        EXPECT_EQ(host.teksten.value(0), QString::fromUtf8(melding));
    }
    verleden.SetValue(19);
    host.teksten.clear();
    EXPECT_TRUE(page.Validate()) << host.teksten.join('|').toStdString();
}

} // namespace
