// The bank-package pages BP.1 and BP.2, reached from the savings main page,
// against the demonstration comparison service (standins/si-knab) over TLS:
// the defaults, the pass-count rule, the grid and its remarks, the chart,
// and what the pages do without a service, with a service that fails, an
// answer that is no XML, and fewer or more results than the grid has.

#include "tests/pages/PageTestSupport.h"

#include "exchange/knab/KnabService.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/Bankpakket.h"
#include "modules/savingscheck/BesparenProcess.h"
#include "modules/savingscheck/BesparenSpecificatie.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"

#include <QChart>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace bankpakket_test {

using page_test::PageWizardT;

constexpr int dmBankBesparen = 8;

class Bankpakket : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ca.goed());
        w.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) { AddBesparenStap(aSituatie); };
    }
    void metDienst(const QString &aScenario = QString())
    {
        dienst = std::make_unique<centraaltest::CentraalDienstT>(&ca, aScenario, vang.path(),
                                                                 QList<QPair<QString, QString>>{},
                                                                 QStringLiteral("standins/si-knab"));
        RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Knabservice"), true)
            .writeString(QStringLiteral("Host"), dienst->host());
    }
    template <class P> P *naar(bool aZakelijk)
    {
        w.openAndEnter(dmBankBesparen);
        auto *hoofd = w.page<BesparenPageControllerT>();
        EXPECT_NE(hoofd, nullptr);
        if (!hoofd)
            return nullptr;
        PageWizardT::tick(aZakelijk ? *hoofd->Plane().chkbxBankpakkettenZakelijk : *hoofd->Plane().chkbxBankpakketten,
                          true);
        w.forward();
        return w.page<P>();
    }
    static void aantal(IntegerControlAdapterT &a, int aWaarde)
    {
        a.SetValue(aWaarde);
        a.DoChange();
        a.DoExit();
    }
    int verzoeken() const { return int(QDir(vang.path()).entryList({QStringLiteral("knab-*")}, QDir::Files).size()); }
    QString laatsteVerzoek() const
    {
        const QDir map(vang.path());
        QFile f(map.filePath(QStringLiteral("knab-Calculate-%1.txt").arg(verzoeken())));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    soaptest::InstellingenT instellingen;
    soaptest::TestCaT ca;
    soaptest::TestCaT::VertrouwT vertrouw{ca};
    QTemporaryDir vang;
    std::unique_ptr<centraaltest::CentraalDienstT> dienst;
    PageWizardT w;
};

TEST(BankpakketGrid, HeaderNamesTakeUpToThreeLinesAndTheDifferenceIsColoured)
{
    struct GevalT
    {
        const char *naam;
        QStringList regels;
    };
    for (const GevalT &g : {GevalT{"Demonstratiebank", {"", "Demonstratiebank", ""}},
                            GevalT{"Demonstratie Noordbank", {"Demonstratie", "Noordbank", ""}},
                            GevalT{"Demonstratie Noordbank Basispakket", {"Demonstratie", "Noordbank", "Basispakket"}}})
        EXPECT_EQ(BankGridDelegateT::KopRegels(QString::fromUtf8(g.naam)), g.regels) << g.naam;
    EXPECT_EQ(BankGridDelegateT::VerschilKleur(QStringLiteral("-")), QColor(Qt::darkGreen));
    EXPECT_EQ(BankGridDelegateT::VerschilKleur(QStringLiteral("€ -1,25")), QColor(Qt::darkGreen));
    EXPECT_EQ(BankGridDelegateT::VerschilKleur(QStringLiteral("€ 1,25")), QColor(Qt::red));
    EXPECT_EQ(BedragOfStreepje(0), QStringLiteral("-"));
    EXPECT_EQ(BedragOfStreepje(-1234.5), QStringLiteral("€ -1.234,50"));
    EXPECT_EQ(BankAsLabel(QStringLiteral("Demonstratiebank")), QStringLiteral("\rDemonstratiebank"));
    EXPECT_EQ(BankAsLabel(QStringLiteral("Demonstratie Zuidbank Compleet")),
              QStringLiteral("Demonstratie \rZuidbank Compleet"));
}

TEST_F(Bankpakket, WithoutAServiceThePageSaysSoAndSendsNothing)
{
    auto *p = naar<BankpakketPageControllerT>(false);
    ASSERT_NE(p, nullptr) << w.dialogs.texts().join('|').toStdString();
    aantal(*p->Plane().Aantal("edtNrCreditcards"), 1);
    EXPECT_EQ(p->Melding(), kKnabserviceNietIngesteld);
    EXPECT_TRUE(p->Plane().Grid().Tekst(1, 1).isEmpty());
    EXPECT_EQ(p->Plane().Grid().Tekst(1, 0), QStringLiteral("Pakketkosten"));
}

TEST_F(Bankpakket, AnUnreachableServiceGivesItsMessageWithAnEmptyGrid)
{
    metDienst();
    auto *p = naar<BankpakketPageControllerT>(false);
    ASSERT_NE(p, nullptr);
    aantal(*p->Plane().Aantal("edtNrCreditcards"), 1);
    ASSERT_EQ(p->Plane().Grid().Tekst(0, 1), QStringLiteral("Demonstratie Noordbank Basispakket"));
    // The service goes away: the old results do not stay as if they held.
    dienst.reset();
    aantal(*p->Plane().Aantal("edtNrCreditcards"), 2);
    EXPECT_FALSE(p->Melding().isEmpty());
    EXPECT_TRUE(p->Plane().Grid().Tekst(0, 1).isEmpty());
    EXPECT_TRUE(p->Plane().Grid().Tekst(10, 1).isEmpty());
    EXPECT_TRUE(p->Plane().Form().Grafiek()->series().isEmpty());
}

TEST_F(Bankpakket, ThePrivatePageComparesTenPackagesWithTheReference)
{
    metDienst();
    auto *p = naar<BankpakketPageControllerT>(false);
    ASSERT_NE(p, nullptr) << w.dialogs.texts().join('|').toStdString();
    BankpakketViewPlaneT &v = p->Plane();
    EXPECT_EQ(v.getPageCode(), QStringLiteral("BP.1"));
    EXPECT_EQ(v.Aantal("edtNrGezamelijkRekeningen")->GetValue(), 1);
    EXPECT_EQ(v.Aantal("edtNrGezamelijkPassen")->GetValue(), 1);
    EXPECT_EQ(v.Grid().Tekst(0, 0), QStringLiteral("Kosten per maand"));
    EXPECT_EQ(v.Grid().Tekst(11, 0), QStringLiteral("Nadeel t.o.v. Knab plusrekening"));
    // The defaults go out as the service's request, the amount in whole
    // euros.
    v.Bedrag("edtCreditSaldo")->SetValue(1234.5);
    v.Bedrag("edtCreditSaldo")->DoExit();
    ASSERT_EQ(verzoeken(), 1);
    EXPECT_TRUE(laatsteVerzoek().contains(QStringLiteral(
        "<DataIn xsi:type=\"xsd:string\">&lt;KnabCalculationRequest&gt;&lt;AantalGezamenlijkeRekeningen&gt;1&lt;/"
        "AantalGezamenlijkeRekeningen&gt;&lt;AantalGezamenlijkeBetaalpassen&gt;1&lt;/AantalGezamenlijkeBetaalpassen&gt;"
        "&lt;AantalPersoonlijkerekeningen&gt;0&lt;/AantalPersoonlijkerekeningen&gt;&lt;AantalPersoonlijkebetaalpassen&gt;"
        "0&lt;/AantalPersoonlijkebetaalpassen&gt;&lt;AantalCreditcard&gt;0&lt;/AantalCreditcard&gt;&lt;CreditSaldo&gt;"
        "1234&lt;/CreditSaldo&gt;&lt;DebetSaldo&gt;0&lt;/DebetSaldo&gt;&lt;AantalDagenDebet&gt;0&lt;/AantalDagenDebet&gt;"
        "&lt;SaldoSpaarrekening&gt;0&lt;/SaldoSpaarrekening&gt;&lt;FinancieelPlan&gt;99&lt;/FinancieelPlan&gt;&lt;/"
        "KnabCalculationRequest&gt;</DataIn>")))
        << laatsteVerzoek().toStdString();
    v.Bedrag("edtCreditSaldo")->SetValue(2400);
    v.Bedrag("edtCreditSaldo")->DoExit();
    EXPECT_TRUE(p->Melding().isEmpty()) << p->Melding().toStdString();
    const BankGridModelT &g = v.Grid();
    EXPECT_EQ(g.Tekst(0, 1), QStringLiteral("Demonstratie Noordbank Basispakket"));
    EXPECT_EQ(g.Tekst(1, 1), QStringLiteral("€ -2,95"));
    EXPECT_EQ(g.Tekst(0, 10), QStringLiteral("Demonstratie Knab plusrekening"));
    // The reference against itself: "-", drawn green.
    EXPECT_EQ(g.Tekst(11, 10), QStringLiteral("-"));
    // 2400 at 0.5 % a year: 1 a month on the reference's account.
    EXPECT_EQ(g.Tekst(5, 10), QStringLiteral("€ 1,00"));
    EXPECT_EQ(g.Tekst(12, 3), QStringLiteral("<klik>"));
    EXPECT_EQ(g.Tekst(12, 1), QStringLiteral("-"));
    EXPECT_EQ(p->Opmerking(3), QStringLiteral("Demonstratie Zuidbank Compleet\rDemonstratie: alleen met een vast "
                                              "inkomen\r\nVraag naar de voorwaarden#Tarieven 2026"));
    w.dialogs.clear();
    p->GridSelectCell(12, 3);
    EXPECT_EQ(w.dialogs.texts().value(0), p->Opmerking(3));
    w.dialogs.clear();
    p->GridSelectCell(12, 1);
    EXPECT_TRUE(w.dialogs.texts().isEmpty());
    EXPECT_EQ(v.Form().Grafiek()->series().size(), 2);
    // Leaving stores the inputs.
    w.forward();
    const BankpakketDataT &b = w.dossier().Bankpakket.getItems(0);
    EXPECT_EQ(b.NrGezamelijkRekeningen.getValue(), 1);
    EXPECT_DOUBLE_EQ(b.GemiddeldCreditSaldo.getValue(), 2400.0);
}

TEST_F(Bankpakket, NoJointAccountsClearsAndDisablesTheirPassCount)
{
    metDienst();
    auto *p = naar<BankpakketPageControllerT>(false);
    ASSERT_NE(p, nullptr);
    BankpakketViewPlaneT &v = p->Plane();
    EXPECT_FALSE(v.Aantal("edtNrClientPassen")->GetEnabled());
    aantal(*v.Aantal("edtNrGezamelijkRekeningen"), 0);
    EXPECT_FALSE(v.Aantal("edtNrGezamelijkPassen")->GetEnabled());
    EXPECT_TRUE(v.Aantal("edtNrGezamelijkPassen")->IsEmpty());
    aantal(*v.Aantal("edtNrGezamelijkRekeningen"), 1);
    EXPECT_TRUE(v.Aantal("edtNrGezamelijkPassen")->GetEnabled());
    EXPECT_TRUE(v.Aantal("edtNrGezamelijkPassen")->IsEmpty());
}

TEST_F(Bankpakket, BadAnswersFewerAndMoreResultsAndAFailingServiceAreShownSoundly)
{
    struct GevalT
    {
        const char *scenario;
        QString melding;
        QString kolom4Naam;
        QString verschil1;
    };
    const GevalT gevallen[] = {
        {"knab-onzin", QStringLiteral("Invoer is geen valide xml"), QString(), QString()},
        {"knab-weinig", QString(), QString(), QString()},
        {"knab-veel", QString(), QStringLiteral("Demonstratie Westbank Online"), QStringLiteral("€ 0,90")},
        {"soap-fout", QStringLiteral("Demonstratie: de vergelijkingsdienst weigert."), QString(), QString()},
    };
    for (const GevalT &g : gevallen) {
        metDienst(QString::fromLatin1(g.scenario));
        auto *p = naar<BankpakketPageControllerT>(false);
        ASSERT_NE(p, nullptr);
        aantal(*p->Plane().Aantal("edtNrCreditcards"), 1);
        const BankGridModelT &grid = p->Plane().Grid();
        EXPECT_TRUE(p->Melding().contains(g.melding)) << g.scenario << ": " << p->Melding().toStdString();
        EXPECT_EQ(g.melding.isEmpty(), p->Melding().isEmpty()) << g.scenario;
        EXPECT_EQ(grid.Tekst(0, 4), g.kolom4Naam) << g.scenario;
        EXPECT_EQ(grid.Tekst(11, 1), g.verschil1) << g.scenario;
        if (QLatin1String(g.scenario) == QLatin1String("knab-weinig")) {
            EXPECT_EQ(grid.Tekst(0, 3), QStringLiteral("Demonstratie Zuidbank Compleet"));
            EXPECT_EQ(grid.Tekst(1, 4), QStringLiteral("-"));
            EXPECT_TRUE(p->Plane().Form().Grafiek()->series().isEmpty());
        }
        if (!g.melding.isEmpty()) {
            EXPECT_TRUE(p->Plane().Form().Grafiek()->series().isEmpty()) << g.scenario;
        }
        if (QLatin1String(g.scenario) == QLatin1String("knab-veel")) {
            EXPECT_EQ(grid.Tekst(0, 10), QStringLiteral("Demonstratie Knab plusrekening"));
        }
        w.close();
    }
}

TEST_F(Bankpakket, TheBusinessPageStartsWithItsDefaultsAndSendsNothingWithoutAccounts)
{
    metDienst();
    auto *p = naar<BankpakketZakelijkPageControllerT>(true);
    ASSERT_NE(p, nullptr) << w.dialogs.texts().join('|').toStdString();
    BankpakketViewPlaneT &v = p->Plane();
    EXPECT_EQ(v.getPageCode(), QStringLiteral("BP.2"));
    EXPECT_EQ(v.Aantal("edtZakelijkAantalRekeningen")->GetValue(), 1);
    EXPECT_EQ(v.Aantal("edtZakelijkAantalbankpassen")->GetValue(), 1);
    EXPECT_EQ(v.Aantal("edtZakelijkTransacties")->GetValue(), 10);
    aantal(*v.Aantal("edtZakelijkAantalCreditcards"), 1);
    const BankGridModelT &g = v.Grid();
    EXPECT_EQ(g.Tekst(0, 4), QStringLiteral("Demonstratie Knab zakelijke rekening"));
    EXPECT_EQ(g.Tekst(5, 4), QStringLiteral("niet mogelijk"));
    EXPECT_EQ(g.Tekst(9, 1), QStringLiteral("€ 176,40"));
    EXPECT_EQ(g.Tekst(10, 4), QStringLiteral("-"));
    EXPECT_EQ(g.Tekst(11, 2), QStringLiteral("<klik>"));
    EXPECT_EQ(g.Tekst(12, 1), QStringLiteral("€ 86,40"));
    const int gestuurd = verzoeken();
    aantal(*v.Aantal("edtZakelijkAantalRekeningen"), 0);
    EXPECT_EQ(verzoeken(), gestuurd);
    for (int r = 1; r <= 13; ++r)
        for (int k = 1; k <= 4; ++k)
            EXPECT_TRUE(g.Tekst(r, k).isEmpty()) << r << "," << k;
}

} // namespace bankpakket_test
