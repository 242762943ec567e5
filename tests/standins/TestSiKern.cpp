#include "standins/core/SiKern.h"
#include "standins/core/SiScenario.h"
#include "standins/core/SiTekst.h"
#include "tests/core/base/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace si;

TEST(SiKern, TheMortalityLaw)
{
    const auto q = [](double x) { return 1 - std::exp(-(0.0002 + 0.00002 * std::pow(1.105, x + 0.5))); };
    const PersoonT man{40, false, false};
    EXPECT_DOUBLE_EQ(sterftekans(man, 40), q(40));
    EXPECT_DOUBLE_EQ(sterftekans(man, 65), q(65));
    // A woman is four years younger; a smoker's force of mortality is 1.8 times.
    EXPECT_DOUBLE_EQ(sterftekans(PersoonT{40, true, false}, 40), q(36));
    EXPECT_NEAR(sterftekans(PersoonT{40, false, true}, 40), 1 - std::exp(-1.8 * -std::log(1 - q(40))), 1e-15);
    EXPECT_NEAR(sterftekans(man, 40), 0.0013, 0.0002);
    EXPECT_EQ(sterftekans(man, 300), 1.0);
}

TEST(SiKern, CoverCourses)
{
    DekkingT gelijk{VerloopT::Gelijkblijvend, 100000, 0, 0, 120};
    DekkingT lineair{VerloopT::Lineair, 100000, 20000, 0, 120};
    DekkingT annuitair{VerloopT::Annuitair, 100000, 0, 5, 120};
    EXPECT_EQ(dekkingInJaar(gelijk, 9), 100000);
    EXPECT_EQ(dekkingInJaar(lineair, 0), 100000);
    EXPECT_EQ(dekkingInJaar(lineair, 5), 60000);
    EXPECT_EQ(dekkingInJaar(annuitair, 0), 100000);
    // The balance of a 10-year annuity loan at 5 % after 5 payments.
    EXPECT_NEAR(dekkingInJaar(annuitair, 5), 100000 * (1 - std::pow(1.05, -5)) / (1 - std::pow(1.05, -10)), 1e-6);
    EXPECT_GT(dekkingInJaar(annuitair, 5), dekkingInJaar(DekkingT{VerloopT::Lineair, 100000, 0, 0, 120}, 5));
    annuitair.rente = 0;
    EXPECT_EQ(dekkingInJaar(annuitair, 5), 50000);
}

TEST(SiKern, TheRiskPremiumOfAOneYearCover)
{
    // One year: the single premium is the amount times q discounted one year;
    // one premium at the start; 15 % loading.
    const PersoonT man{40, false, false};
    const DekkingT dekking{VerloopT::Gelijkblijvend, 100000, 0, 0, 12};
    EXPECT_NEAR(risicoJaarpremie(man, dekking, 12), 100000 * sterftekans(man, 40) / 1.03 * 1.15, 1e-9);
    // Longer, older, smoking or more cover costs more a year; a shorter
    // premium term costs more a year for the same cover.
    const DekkingT twintig{VerloopT::Gelijkblijvend, 100000, 0, 0, 240};
    const double basis = risicoJaarpremie(man, twintig, 240);
    EXPECT_GT(risicoJaarpremie(PersoonT{50, false, false}, twintig, 240), basis);
    EXPECT_GT(risicoJaarpremie(PersoonT{40, false, true}, twintig, 240), basis);
    EXPECT_LT(risicoJaarpremie(PersoonT{40, true, false}, twintig, 240), basis);
    EXPECT_GT(risicoJaarpremie(man, twintig, 120), basis);
    EXPECT_LT(risicoJaarpremie(man, DekkingT{VerloopT::Lineair, 100000, 0, 0, 240}, 240), basis);
}

TEST(SiKern, SavingsBuildUp)
{
    EXPECT_EQ(betaalMaanden(4, 12), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(betaalMaanden(12, 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(betaalMaanden(1, 25), (std::vector<int>{0, 12, 24}));
    EXPECT_EQ(betaalMaanden(7, 2), (std::vector<int>{0, 1}));
    EXPECT_DOUBLE_EQ(groei(4, 6), std::sqrt(1.04));
    std::vector<BetalingT> betalingen;
    for (int m : betaalMaanden(12, 12))
        betalingen.push_back({m, 100});
    EXPECT_NEAR(waarde(betalingen, 0, 12), 1164, 1e-9);
    EXPECT_NEAR(waarde(betalingen, 0, 6), 582, 1e-9); // the payments before month 6
    EXPECT_NEAR(waarde({{0, 100}}, 12, 12), 97 * 1.12, 1e-9);
    EXPECT_NEAR(waarde({{0, 100}}, 12, 12, 0), 112, 1e-9);
    EXPECT_EQ(bedrag(1234.565), QStringLiteral("1234.56"));
    EXPECT_EQ(bedrag(250000), QStringLiteral("250000"));
    EXPECT_EQ(versie(QStringLiteral("aegon.dll")), QStringLiteral("Demonstratie aegon.dll 1.0"));
}

TEST(SiScenario, NamesCaptureAndRefusal)
{
    struct Row
    {
        const char *naam;
        ScenarioT scenario;
    };
    for (const Row &r : {Row{"", ScenarioT::Normaal}, Row{"weigering", ScenarioT::Weigering}, Row{"LEEG", ScenarioT::Leeg},
                         Row{" ontbrekend ", ScenarioT::Ontbrekend}, Row{"te-lang", ScenarioT::TeLang},
                         Row{"hangt", ScenarioT::Hangt}, Row{"crash", ScenarioT::Crash}, Row{"iets", ScenarioT::Normaal}})
        EXPECT_EQ(scenarioVan(QString::fromLatin1(r.naam)), r.scenario) << r.naam;

    qunsetenv("SI_CAPTURE_DIR");
    EXPECT_TRUE(vang(QStringLiteral("x.dll"), QStringLiteral("In"), "a").isEmpty());
    const QTemporaryDir map;
    qputenv("SI_CAPTURE_DIR", map.path().toLocal8Bit());
    const QString een = vang(QStringLiteral("WU/WURekInt.dll"), QStringLiteral("Bereken"), "eerste");
    const QString twee = vang(QStringLiteral("WU/WURekInt.dll"), QStringLiteral("Bereken"), "tweede");
    qunsetenv("SI_CAPTURE_DIR");
    EXPECT_EQ(QFileInfo(een).fileName(), QStringLiteral("WU_WURekInt.dll-Bereken-1.txt"));
    EXPECT_EQ(QFileInfo(twee).fileName(), QStringLiteral("WU_WURekInt.dll-Bereken-2.txt"));
    QFile file(twee);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("tweede"));
    EXPECT_EQ(weigeringTekst(QStringLiteral("LRM.DLL")), QStringLiteral("Demonstratie: LRM.DLL weigert deze berekening."));
    voerStoringUit(ScenarioT::Weigering); // returns at once
}

TEST(SiTekst, AnswersIntoTheCallersBuffer)
{
    TarvoUtf16 buffer[8] = {};
    int lengte = -1;
    EXPECT_EQ(schrijfUtf16(QStringLiteral("Zo\u00EB"), buffer, 8, &lengte), TARVO_ANTWOORD_GEREED);
    EXPECT_EQ(lengte, 3);
    EXPECT_EQ(leesUtf16(buffer), QStringLiteral("Zo\u00EB"));
    buffer[0] = u'x';
    EXPECT_EQ(schrijfUtf16(QStringLiteral("12345678"), buffer, 8, &lengte), TARVO_ANTWOORD_TE_LANG);
    EXPECT_EQ(lengte, 8);
    EXPECT_EQ(buffer[0], u'x'); // nothing written
    char ansi[8] = {};
    EXPECT_EQ(schrijfAnsi(QStringLiteral("\u20AC 5"), ansi, 8, &lengte), TARVO_ANTWOORD_GEREED);
    EXPECT_EQ(QByteArray(ansi), QByteArray("\x80 5"));
    EXPECT_EQ(leesAnsi(ansi), QStringLiteral("\u20AC 5"));
}

TEST(SiTekst, ARequestTakenApart)
{
    const std::optional<XmlKnoopT> xml = XmlKnoopT::lees(QStringLiteral(
        "<qdw><premie> 12,5 </premie><is_kew>true</is_kew><premiedepot><rente>2.5</rente></premiedepot>"
        "<fondsen><fonds><naam>A</naam></fonds><fonds><naam>B</naam></fonds></fondsen></qdw>"));
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->naam, QStringLiteral("qdw"));
    EXPECT_EQ(xml->getal(QStringLiteral("premie")), 12.5);
    EXPECT_EQ(xml->getal(QStringLiteral("premiedepot/rente")), 2.5);
    EXPECT_TRUE(xml->janee(QStringLiteral("is_kew")));
    EXPECT_EQ(xml->geheel(QStringLiteral("ontbreekt")), 0);
    EXPECT_EQ(xml->waarde(QStringLiteral("premiedepot/bedrag")), QString());
    ASSERT_EQ(xml->kind(QStringLiteral("fondsen"))->alle(QStringLiteral("fonds")).size(), 2u);
    EXPECT_EQ(xml->kind(QStringLiteral("fondsen"))->alle(QStringLiteral("fonds"))[1]->waarde(QStringLiteral("naam")),
              QStringLiteral("B"));
    EXPECT_FALSE(XmlKnoopT::lees(QStringLiteral("<qdw><a></qdw>")));
    EXPECT_FALSE(XmlKnoopT::lees(QString()));
}
