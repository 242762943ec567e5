// The demonstration "aegon.dll" in-process: its meta-info and calculations,
// and one load of the built library.

#include "insurers/aegon/AegonBibliotheek.h"
#include "tests/support/TestSupport.h"
#include "standins/aegon/AegonStandin.h"
#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"
#include "tests/core/base/QtPrinters.h"

#include <QDir>
#include <QLibrary>

#include <gtest/gtest.h>

using namespace si;

namespace {

// A request of the Aegon modules' shape for one insured man of 40.
QString verzoek(const QString &aCode, int aSituatie, const QString &aExtra = QString(),
                const QString &aDekking = QStringLiteral("Gelijkblijvend"))
{
    return QStringLiteral("<qdw><verzekeringguid>%1</verzekeringguid><uitgangssituatie>%2</uitgangssituatie>"
                          "<aanvangsdatum>2026-01-01</aanvangsdatum><rendement>4</rendement>"
                          "<premietermijn>1</premietermijn><looptijdmaanden>240</looptijdmaanden>"
                          "<looptijdpremiemaanden>240</looptijdpremiemaanden>%3"
                          "<verzekerden><verzekerde><geboortedatum>1986-01-01</geboortedatum><geslacht>m</geslacht>"
                          "<roker>false</roker><orvdekkingsmethode>%4</orvdekkingsmethode><orvbedrag>150000</orvbedrag>"
                          "</verzekerde></verzekerden></qdw>")
        .arg(aCode)
        .arg(aSituatie)
        .arg(aExtra, aDekking);
}

XmlKnoopT antwoord(const QString &aTekst)
{
    std::optional<XmlKnoopT> xml = XmlKnoopT::lees(aTekst);
    EXPECT_TRUE(xml) << aTekst.left(200).toStdString();
    return xml.value_or(XmlKnoopT{});
}

} // namespace

TEST(AegonStandinLogica, MetaInfoOfTheProducts)
{
    const XmlKnoopT ovr = antwoord(aegon::metaInfo(QStringLiteral("AEGOVR")));
    const XmlKnoopT *m = ovr.kind(QStringLiteral("Metainfo"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->waarde(QStringLiteral("VerzekeringsVorm")), QStringLiteral("4"));
    EXPECT_EQ(m->waarde(QStringLiteral("Versie")), QStringLiteral("Demonstratie aegon.dll 1.0"));
    EXPECT_EQ(m->kind(QStringLiteral("Risicodekkingen"))->alle(QStringLiteral("Risicodekking")).size(), 3u);
    EXPECT_EQ(m->kind(QStringLiteral("UitgangsPosities"))->alle(QStringLiteral("UitgangsPositie")).size(), 1u);
    EXPECT_EQ(m->waarde(QStringLiteral("UitgangsPosities/UitgangsPositie")), QStringLiteral("8"));
    EXPECT_EQ(m->waarde(QStringLiteral("ProvisieCodes/ProvisieCode")), QStringLiteral("0;0"));
    EXPECT_EQ(m->waarde(QStringLiteral("Beroepsklasses/Beroepsklasse")), QStringLiteral("3-Klassen A"));

    const XmlKnoopT llw = antwoord(aegon::metaInfo(QStringLiteral("AEGLLW")));
    EXPECT_EQ(llw.kind(QStringLiteral("Metainfo"))->kind(QStringLiteral("Fondsen"))->alle(QStringLiteral("Fonds")).size(), 3u);
    EXPECT_EQ(llw.waarde(QStringLiteral("Metainfo/ProvisieCodes/ProvisieCode")), QStringLiteral("0.0;0"));

    const XmlKnoopT onbekend = antwoord(aegon::metaInfo(QStringLiteral("XYZ")));
    EXPECT_FALSE(onbekend.kind(QStringLiteral("Metainfo"))->kind(QStringLiteral("UitgangsPosities")));
}

TEST(AegonStandinLogica, ThePremiumForATargetIsTheInverseOfTheCapitalForAPremium)
{
    // Situation 8: the premium that reaches 100,000.
    const XmlKnoopT doel =
        antwoord(aegon::bereken(verzoek(QStringLiteral("AEGLLW"), 8, QStringLiteral("<doelkapitaal>100000</doelkapitaal>"))));
    ASSERT_TRUE(doel.waarde(QStringLiteral("error")).isEmpty()) << doel.waarde(QStringLiteral("error")).toStdString();
    const double premie = doel.getal(QStringLiteral("premie"));
    EXPECT_NEAR(doel.getal(QStringLiteral("Kapitaal")), 100000, 0.01);
    ASSERT_EQ(doel.kind(QStringLiteral("jaarresultaten"))->alle(QStringLiteral("jaarresultaat")).size(), 20u);
    EXPECT_NEAR(doel.getal(QStringLiteral("einddatumresultaat/kapitaalbijkeuzerendement")), 100000, 0.01);
    EXPECT_EQ(doel.waarde(QStringLiteral("RekenmoduleVersie")), QStringLiteral("Demonstratie aegon.dll 1.0"));

    // Situation 1: that premium (in cents) gives that capital back, to the
    // half cent of premium over 240 months.
    const XmlKnoopT kapitaal = antwoord(aegon::bereken(
        verzoek(QStringLiteral("AEGLLW"), 1, QStringLiteral("<premie>%1</premie>").arg(premie, 0, 'f', 2))));
    EXPECT_NEAR(kapitaal.getal(QStringLiteral("Kapitaal")), 100000, 2.0);

    // A higher return needs a lower premium; a deposit lowers it too and is
    // reported whole, the brought-in value included.
    const XmlKnoopT hoger = antwoord(aegon::bereken(verzoek(QStringLiteral("AEGLLW"), 8,
                                                            QStringLiteral("<doelkapitaal>100000</doelkapitaal>"))
                                                        .replace(QStringLiteral("<rendement>4</rendement>"),
                                                                 QStringLiteral("<rendement>6</rendement>"))));
    EXPECT_LT(hoger.getal(QStringLiteral("premie")), premie);
    const XmlKnoopT storting = antwoord(aegon::bereken(verzoek(
        QStringLiteral("AEGLLW"), 9,
        QStringLiteral("<doelkapitaal>100000</doelkapitaal><aanvangsstorting>5000</aanvangsstorting>"
                       "<ingebrachtafkoopwaarde>2500</ingebrachtafkoopwaarde>"))));
    EXPECT_LT(storting.getal(QStringLiteral("premie")), premie);
    EXPECT_EQ(storting.getal(QStringLiteral("AanvangsStorting")), 7500);
    EXPECT_NEAR(storting.getal(QStringLiteral("Kapitaal")), 100000, 0.01);

    // The ratio: the deposit is (ratio - 1) yearly premiums; with high
    // premiums for 5 years instead, the high premium is 5 times the low one.
    const XmlKnoopT verhouding = antwoord(aegon::bereken(verzoek(
        QStringLiteral("AEGLLW"), 12,
        QStringLiteral("<doelkapitaal>100000</doelkapitaal><premieverhouding>5</premieverhouding>"))));
    const double laag = verhouding.getal(QStringLiteral("premie"));
    EXPECT_NEAR(verhouding.getal(QStringLiteral("HoogLaagVerhouding")), 5, 0.02);
    EXPECT_GT(verhouding.getal(QStringLiteral("AanvangsStorting")), 0);
    EXPECT_LT(laag, premie);
    EXPECT_NEAR(verhouding.getal(QStringLiteral("Kapitaal")), 100000, 0.01);
    const XmlKnoopT hoogLaag = antwoord(aegon::bereken(verzoek(
        QStringLiteral("AEGLLW"), 13,
        QStringLiteral("<doelkapitaal>100000</doelkapitaal><premieverhouding>5</premieverhouding>"
                       "<aantal_jaar_premie_wissel>5</aantal_jaar_premie_wissel>"))));
    EXPECT_NEAR(hoogLaag.getal(QStringLiteral("PremieWissel")), 5 * hoogLaag.getal(QStringLiteral("premie")), 0.03);
    EXPECT_NEAR(hoogLaag.getal(QStringLiteral("Kapitaal")), 100000, 0.01);
    EXPECT_EQ(hoogLaag.getal(QStringLiteral("AanvangsStorting")), 0);
}

TEST(AegonStandinLogica, TermLifePricesTheCoverAlone)
{
    const XmlKnoopT ovr = antwoord(aegon::bereken(verzoek(QStringLiteral("AEGOVR"), 8)));
    const double premie = ovr.getal(QStringLiteral("premie"));
    // 150,000 level for 20 years for a man of 40, monthly.
    const PersoonT man{40, false, false};
    const DekkingT dekking{VerloopT::Gelijkblijvend, 150000, 0, 0, 240};
    EXPECT_NEAR(premie, risicoJaarpremie(man, dekking, 240) / 12, 0.006);
    EXPECT_EQ(ovr.getal(QStringLiteral("Kapitaal")), 0);
    const XmlKnoopT dalend =
        antwoord(aegon::bereken(verzoek(QStringLiteral("AEGOVR"), 8, QString(), QStringLiteral("Lineair dalend"))));
    EXPECT_LT(dalend.getal(QStringLiteral("premie")), premie);
}

TEST(AegonStandinLogica, RefusalsAndScenarios)
{
    struct Row
    {
        QString verzoek;
        ScenarioT scenario;
        const char *fout;
    };
    const Row rows[] = {
        {verzoek(QStringLiteral("XYZ"), 8), ScenarioT::Normaal, "Demonstratie: onbekend product XYZ."},
        {QStringLiteral("<qdw><a></qdw>"), ScenarioT::Normaal, "Demonstratie: de invoer kan niet worden gelezen."},
        {verzoek(QStringLiteral("AEGLLW"), 8), ScenarioT::Normaal, "Er is geen doelkapitaal opgegeven."},
        {verzoek(QStringLiteral("AEGLLW"), 5), ScenarioT::Normaal,
         "Demonstratie: uitgangssituatie 5 wordt niet ondersteund."},
        {verzoek(QStringLiteral("AEGLLW"), 8).replace(QStringLiteral("1986-01-01"), QStringLiteral("1960-01-01")),
         ScenarioT::Normaal, "De eindleeftijd van een verzekerde mag niet hoger zijn dan 75 jaar."},
        {verzoek(QStringLiteral("AEGLLW"), 8), ScenarioT::Weigering, "Demonstratie: aegon.dll weigert deze berekening."},
    };
    for (const Row &r : rows)
        EXPECT_EQ(antwoord(aegon::bereken(r.verzoek, r.scenario)).waarde(QStringLiteral("error")),
                  QString::fromUtf8(r.fout));
    const QString volledig = verzoek(QStringLiteral("AEGOVR"), 8);
    EXPECT_TRUE(aegon::bereken(volledig, ScenarioT::Leeg).isEmpty());
    EXPECT_FALSE(antwoord(aegon::bereken(volledig, ScenarioT::Ontbrekend)).kind(QStringLiteral("premie")));
    EXPECT_TRUE(antwoord(aegon::bereken(volledig)).kind(QStringLiteral("premie")));
    EXPECT_GT(aegon::bereken(volledig, ScenarioT::TeLang).size(), 4 << 20);
}

TEST(AegonStandinLogica, TheBuiltLibraryAnswersThroughItsEntries)
{
    QLibrary bibliotheek(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("aegon.dll")));
    ASSERT_TRUE(bibliotheek.load()) << bibliotheek.errorString().toStdString();
    const auto start = reinterpret_cast<AegonStartBerekeningF>(bibliotheek.resolve(AEGON_INGANG_STARTBEREKENING));
    ASSERT_TRUE(start);
    const QString tekst = verzoek(QStringLiteral("AEGOVR"), 8);
    TarvoUtf16 klein[16];
    int lengte = 0;
    EXPECT_EQ(start(reinterpret_cast<const TarvoUtf16 *>(tekst.utf16()), klein, 16, &lengte), TARVO_ANTWOORD_TE_LANG);
    std::vector<TarvoUtf16> buffer(std::size_t(lengte + 1));
    int tweede = 0;
    ASSERT_EQ(start(reinterpret_cast<const TarvoUtf16 *>(tekst.utf16()), buffer.data(), lengte + 1, &tweede),
              TARVO_ANTWOORD_GEREED);
    EXPECT_EQ(tweede, lengte);
    EXPECT_EQ(leesUtf16(buffer.data()), aegon::bereken(tekst));
    bibliotheek.unload();
}
