// The mortgage association's send page in the running program: with the
// office's link switched on, a purchase's construction reaches NHB.1 after
// the loan parts, and its send goes to the demonstration association
// (standins/si-hypotheekbond, on loopback, as the demonstration office's
// service) with the login the office was given at its first start, and
// shows its answer; each demonstration lender's loan part goes out with its
// product number.

#include "core/base/Dates.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/ModelKantoorGeheimen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/construction/NatHypBondVerzendenPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "tests/support/TestSupport.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QCloseEvent>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/EigenMachineInstellingen.h"
#include "tests/shell/startup/KantoorInstellingenWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramNatHypBond : public ProgramVerscheeptTest
{
protected:
    // The administrator of the new office: the office settings are his.
    ProgramNatHypBond() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) { gebruiker = QStringLiteral("Admin"); }

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), [this](NewDossierDataT &d) {
            constructie_walk::vulAankoopKerkstraat(d).ArrangementId.setValue(fArrangement);
        });
    }
    void TearDown() override
    {
        // The office record (and its database) outlives the test: later walks
        // of this program must not meet the association's page.
        if (KantoorDatabaseT *db = KantoorDatabaseT::getInstance())
            if (KantoorDataT *kantoor = db->getKantoorData()) {
                kantoor->NatHypoBondAAN.setValue(false);
                db->saveKantoor();
            }
        ProgramVerscheeptTest::TearDown();
        fDienst.kill();
        fDienst.waitForFinished(5000);
    }
    // The demonstration association on a free loopback port, which the
    // adviser names in the office settings. Only the sending walks start it.
    void startDienst(const QString &aScenario = QString())
    {
        // As ./run and the installed program start it: the login and the
        // partner key are the ones it keeps in the secret store, which the
        // office record made at the first start names.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("SI_SCENARIO"));
        if (!aScenario.isEmpty())
            env.insert(QStringLiteral("SI_SCENARIO"), aScenario);
        env.insert(QStringLiteral("SI_CAPTURE_DIR"), fVang.path());
        fDienst.setProcessEnvironment(env);
        fDienst.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-hypotheekbond")),
                      {QStringLiteral("--poort"), QStringLiteral("0"), QStringLiteral("--aanmelding-uit-kluis")});
        ASSERT_TRUE(fDienst.waitForStarted(10000));
        while (fPoort == 0 && fDienst.waitForReadyRead(10000))
            while (fDienst.canReadLine()) {
                const QByteArray regel = fDienst.readLine().trimmed();
                if (regel.startsWith("POORT "))
                    fPoort = regel.mid(6).toInt();
            }
        ASSERT_GT(fPoort, 0);
        // The adviser types its address and switches the link on in the
        // office settings.
        ASSERT_TRUE(kantoor_walk::typInKantoorInstellingen(
            *browse->form(),
            {{&TfrmKantoorInstellingen::edtNatHypBondHost, QStringLiteral("http://127.0.0.1:%1").arg(fPoort)}},
            {&TfrmKantoorInstellingen::rbNatHypBondAan}))
            << waar();
        EXPECT_EQ(RegistryT(ProductRegistryRoot(), hostSleutel(), false).readString(QStringLiteral("Host")),
                  QStringLiteral("http://127.0.0.1:%1").arg(fPoort));
    }
    static QString hostSleutel() { return QString::fromLatin1(TarvoProductKey) + QStringLiteral("NatHypBond"); }
    QString code() const
    {
        WizardPageControllerT *p = wizard ? wizard->CurrentPage() : nullptr;
        return p ? p->GetView().Plane().getPageCode() : QString();
    }
    // The office's link: switched on with the address in the office
    // settings (startDienst), or off; the login is the one of the first
    // start.
    static void zetKoppeling(bool anAan)
    {
        KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
        ASSERT_NE(kantoor, nullptr);
        ASSERT_EQ(KantoorDatabaseT::getInstance()->getKantoor(), kantoor);
        if (anAan)
            EXPECT_TRUE(kantoor->NatHypoBondAAN.getValue()) << "switched on in the office settings";
        else
            kantoor->NatHypoBondAAN.setValue(false);
        EXPECT_EQ(kantoor->NatHypoBondNaam.getValue(), kNatHypBondDemoAdviseur);
    }
    // The loan parts of the send the demonstration association kept.
    QStringList verstuurdeProducten() const
    {
        QStringList producten;
        for (const QString &naam : QDir(fVang.path()).entryList({QStringLiteral("hypotheekbond-soapservices-*.txt")})) {
            QFile f(QDir(fVang.path()).filePath(naam));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString tekst = QString::fromUtf8(f.readAll());
            static const QRegularExpression product(QStringLiteral("productID>(\\d+)<"));
            for (auto m = product.globalMatch(tekst); m.hasNext();)
                producten << m.next().captured(1);
        }
        return producten;
    }
    void verstuurNaarDeBond(const QString &anHypotheek, const QString &aProduct)
    {
        ASSERT_NO_FATAL_FAILURE(startDienst());
        auto *nhb = naarNhb(true, anHypotheek);
        ASSERT_NE(nhb, nullptr) << codes.join(' ').toStdString() << waar();
        NatHypBondVerzendenViewPlaneT &p = nhb->Plane();
        p.Status->SetText(NatHypBondVerzendenViewPlaneT::kOfferte);
        p.Verzenden->Click();
        const QString memo = p.Form().memResultaten->toPlainText();
        EXPECT_TRUE(memo.startsWith(NatHypBondVerzendenPageControllerT::kGelukt)) << memo.toStdString();
        EXPECT_TRUE(memo.contains(QStringLiteral("Demonstratie: klant opgeslagen"))) << memo.toStdString();
        EXPECT_EQ(verstuurdeProducten(), QStringList{aProduct}) << "the lender's annuity at the association";
        schermafdruk(QStringLiteral("-nhb1-") + anHypotheek.toLower());
    }
    // From the browse window to C.1, one annuity part, C.2, then onwards
    // until NHB.1 or the end of the construction.
    NatHypBondVerzendenPageControllerT *naarNhb(bool aKoppeling, const QString &anHypotheek = QStringLiteral("KLANN"))
    {
        openFromBrowseWithoutMessages();
        zetKoppeling(aKoppeling);
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        if (!keuze)
            return nullptr;
        dashboard_walk::kiesOnderpand(*keuze, QStringLiteral("Kerkstraat"));
        forward();
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        if (!fee)
            return nullptr;
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        dashboard_walk::voorbijAanvullingen(*this);
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        if (!overzicht)
            return nullptr;
        overzicht->KiesLening(0, anHypotheek);
        forward();
        for (int stap = 0; stap < 12 && !page<NatHypBondVerzendenPageControllerT>(); ++stap) {
            codes << code();
            if (auto *c2 = page<LeningdeelPageControllerT>())
                if (c2->Plane().edtRente->GetValue() <= 0)
                    c2->Plane().edtRente->SetValue(4.5);
            // The walk's loan part is no lender's: its remarks are passed by.
            if (auto *cv = page<ConstructieValidatiePageControllerT>())
                cv->Plane().chkNegeerValidatie->SetValue(true);
            constructie_walk::motiveerNormoverschrijding(*this);
            const bool naValidatie = codes.last() == QLatin1String("CV.1");
            forward();
            if (naValidatie) {
                codes << code();
                break;
            }
        }
        return page<NatHypBondVerzendenPageControllerT>();
    }

    // The requests that reached the association, one file each ("POST ...").
    int verzoeken() const
    {
        int n = 0;
        for (const QString &naam : QDir(fVang.path()).entryList(QDir::Files)) {
            QFile f(QDir(fVang.path()).filePath(naam));
            if (f.open(QIODevice::ReadOnly) && f.read(4) == "POST")
                ++n;
        }
        return n;
    }

    // The association's host lives in the local machine's settings, which
    // the shards of this program share: the sending walks (more than one)
    // each type their own stand-in's port into a copy of their own.
    EigenMachineInstellingenT fMachine;
    QTemporaryDir fVang;
    QStringList codes;
    QProcess fDienst;
    QString fArrangement = QStringLiteral("KL");
    int fPoort = 0;
};

TEST_F(ProgramNatHypBond, APurchaseReachesThePageAndSendsToTheAssociation)
{
    ASSERT_NO_FATAL_FAILURE(startDienst());
    auto *nhb = naarNhb(true);
    ASSERT_NE(nhb, nullptr) << codes.join(' ').toStdString() << waar();
    ASSERT_GE(codes.size(), 2);
    EXPECT_EQ(codes.at(codes.size() - 2), QStringLiteral("CV.1")) << "NHB.1 follows the validation";
    NatHypBondVerzendenViewPlaneT &p = nhb->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("NHB.1"));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(p.TitleCaption->GetCaption(), NatHypBondVerzendenPageControllerT::kTitel);
    EXPECT_FALSE(p.Form().chkbxHuidigeHypotheekOok->isEnabled()) << "a purchase has no current mortgage to send";
    p.Status->SetText(NatHypBondVerzendenViewPlaneT::kOfferte);
    p.Verzenden->Click();
    const QString memo = p.Form().memResultaten->toPlainText();
    EXPECT_TRUE(memo.startsWith(NatHypBondVerzendenPageControllerT::kGelukt)) << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("Demonstratie: klant opgeslagen"))) << memo.toStdString();
    EXPECT_EQ(verstuurdeProducten(), QStringList{QStringLiteral("41016")}) << "Kustlicht's annuity";
    constructie_walk::expectNetjes(*this, p.Form().referentiePanel(), QStringLiteral("-nhb1.png"));
}

class ProgramNatHypBondOranjebank : public ProgramNatHypBond
{
protected:
    ProgramNatHypBondOranjebank() { fArrangement = QStringLiteral("OB"); }
};

TEST_F(ProgramNatHypBondOranjebank, ItsLoanPartGoesWithItsProductNumber)
{
    verstuurNaarDeBond(QStringLiteral("OBAN"), QStringLiteral("42026"));
}

class ProgramNatHypBondNoorderlicht : public ProgramNatHypBond
{
protected:
    ProgramNatHypBondNoorderlicht() { fArrangement = QStringLiteral("NR"); }
};

TEST_F(ProgramNatHypBondNoorderlicht, ItsLoanPartGoesWithItsProductNumberNotAsUnknown)
{
    verstuurNaarDeBond(QStringLiteral("NRANN"), QStringLiteral("43036"));
}

// The association answers slowly. While the send waits the adviser clicks
// the send button again and the wizard's own close button, and closes the
// wizard's window: the second click sends nothing, the send ends and shows
// its answer on the page, and only then the wizard closes; the program goes
// on with its browse window.
TEST_F(ProgramNatHypBond, TheWizardClosedDuringASlowSendClosesAfterItAndASecondClickSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startDienst(QStringLiteral("traag")));
    auto *nhb = naarNhb(true);
    ASSERT_NE(nhb, nullptr) << codes.join(' ').toStdString() << waar();
    NatHypBondVerzendenViewPlaneT &p = nhb->Plane();
    p.Status->SetText(NatHypBondVerzendenViewPlaneT::kOfferte);
    QPointer<QWidget> venster = wizard->View()->window();
    QPushButton *verzenden = p.Form().BtnVerzenden;
    QPushButton *sluiten = wizard->View()->CloseButton();
    const int verzoekenVooraf = verzoeken();
    // The questions of a closing analysis, both yes, for when it closes.
    dialogs.addAnswer(IDYES);
    dialogs.addAnswer(IDYES);
    QTimer::singleShot(300, [&] {
        QTest::mouseClick(verzenden, Qt::LeftButton);
        QTest::mouseClick(sluiten, Qt::LeftButton);
    });
    QTimer::singleShot(500, [&] { QCoreApplication::postEvent(venster->windowHandle(), new QCloseEvent); });
    p.Verzenden->Click();

    // The send ended on its page, which is still there.
    ASSERT_FALSE(venster.isNull());
    const QString memo = p.Form().memResultaten->toPlainText();
    EXPECT_TRUE(memo.startsWith(NatHypBondVerzendenPageControllerT::kGelukt)) << memo.toStdString();
    EXPECT_EQ(verzoeken() - verzoekenVooraf, 1) << "one press, one request";
    // Then the wizard closes as asked, and the program runs on.
    for (int i = 0; i < 400 && wizard; ++i)
        QTest::qWait(5);
    EXPECT_FALSE(wizard) << "closed and freed";
    EXPECT_TRUE(venster.isNull() || !venster->isVisible());
    ASSERT_TRUE(browse);
    EXPECT_TRUE(browse->form()->isVisible());
}

TEST_F(ProgramNatHypBond, AnOfficeWithoutTheLinkNeverShowsThePage)
{
    EXPECT_EQ(naarNhb(false), nullptr);
    ASSERT_GE(codes.size(), 2);
    EXPECT_EQ(codes.at(codes.size() - 2), QStringLiteral("CV.1")) << codes.join(' ').toStdString();
    EXPECT_NE(codes.last(), QStringLiteral("NHB.1"));
    EXPECT_NE(codes.last(), QStringLiteral("CV.1")) << "the walk went on past the validation";
}

} // namespace
