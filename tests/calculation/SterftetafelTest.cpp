#include "calculation/engine/Sterftetafel.h"

#include "core/base/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

void schrijfTafel(const QString &aBestand, const QByteArray &aInhoud)
{
    QFile file(aBestand);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aInhoud);
}

// A table text of the given survivors from age 0 on.
QByteArray tafelTekst(std::initializer_list<const char *> aLevenden)
{
    QByteArray tekst = "; een tafel\n[Sterftetafel]\n";
    int leeftijd = 0;
    for (const char *l : aLevenden)
        tekst += QByteArray::number(leeftijd++) + '=' + l + '\n';
    return tekst;
}

struct IngebouwdeTafel
{
    const char *naam;
    int laatsteLeeftijd;
    double levensverwachting;

    friend void PrintTo(const IngebouwdeTafel &t, std::ostream *os)
    {
        *os << t.naam;
    }
};

class IngebouwdeTafels : public ::testing::TestWithParam<IngebouwdeTafel>
{
};

TEST_P(IngebouwdeTafels, AnkersEnLevensverwachting)
{
    const IngebouwdeTafel &p = GetParam();
    const SterftetafelsT tafels{QString()};
    const QString naam = QString::fromLatin1(p.naam);
    const SterftetafelT &t = naam == SterftetafelsT::kBestandUniseks ? tafels.uniseks()
                             : naam == SterftetafelsT::kBestandMan  ? tafels.voor(GeslachtT::Man)
                                                                     : tafels.voor(GeslachtT::Vrouw);
    EXPECT_EQ(t.laatsteLeeftijd(), p.laatsteLeeftijd);
    EXPECT_EQ(t.levenden(0), 10'000'000.0);
    for (int x = 0; x <= t.laatsteLeeftijd(); ++x) {
        EXPECT_EQ(t.levenden(x), std::round(t.levenden(x))) << "leeftijd " << x;
        if (x > 0) {
            EXPECT_LE(t.levenden(x), t.levenden(x - 1)) << "leeftijd " << x;
        }
    }
    EXPECT_NEAR(t.levensverwachting(0), p.levensverwachting, 0.3);
    // The age beyond the table reads as nobody.
    EXPECT_EQ(t.levenden(p.laatsteLeeftijd + 1), 0.0);
    EXPECT_EQ(t.levenden(-1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Tabel, IngebouwdeTafels,
                         ::testing::Values(IngebouwdeTafel{"Sterftetafel.ini", 107, 81.7},
                                           IngebouwdeTafel{"SterftetafelMan.ini", 120, 80.2},
                                           IngebouwdeTafel{"SterftetafelVrouw.ini", 120, 83.2}));

TEST(Sterftetafel, UniseksAnkerOp107)
{
    const SterftetafelsT tafels{QString()};
    EXPECT_EQ(tafels.uniseks().levenden(107), 48.0);
    // Women outlive men at every age where either lives.
    for (int x = 1; x <= 100; ++x)
        EXPECT_GT(tafels.voor(GeslachtT::Vrouw).levenden(x), tafels.voor(GeslachtT::Man).levenden(x)) << x;
}

TEST(Sterftetafel, LevensverwachtingVolgtDeTafel)
{
    const SterftetafelT t({1000, 800, 400, 100});
    EXPECT_DOUBLE_EQ(t.levensverwachting(0), (800 + 400 + 100) / 1000.0 + 0.5);
    EXPECT_DOUBLE_EQ(t.levensverwachting(2), 100 / 400.0 + 0.5);
    EXPECT_DOUBLE_EQ(t.levensverwachting(3), 0.5);
    EXPECT_EQ(t.levensverwachting(4), 0.0);
    EXPECT_EQ(SterftetafelT({1000, 0}).levensverwachting(1), 0.0);
}

TEST(Sterftetafel, OngeldigeTafelWordtGeweigerd)
{
    for (const std::vector<double> &l : std::vector<std::vector<double>>{
             {}, {0, 0}, {-5}, {1000, 1200}, {1000, -1}, {1000, std::nan("")}})
        EXPECT_THROW(SterftetafelT{l}, ETarvoError) << l.size();
}

TEST(Sterftetafel, BestandInIniMapVervangtDeIngebouwde)
{
    QTemporaryDir map;
    // A name in other case is the same file.
    schrijfTafel(map.filePath("sterftetafelman.ini"), tafelTekst({"1000", "900,5", "500", "0"}));
    const SterftetafelsT tafels(map.path());
    const SterftetafelT &man = tafels.voor(GeslachtT::Man);
    EXPECT_EQ(man.laatsteLeeftijd(), 3);
    EXPECT_EQ(man.levenden(1), 900.5);
    // The other tables stay the built-in ones.
    EXPECT_EQ(tafels.uniseks().laatsteLeeftijd(), 107);
    EXPECT_EQ(tafels.voor(GeslachtT::Vrouw).laatsteLeeftijd(), 120);
}

struct OngeldigBestand
{
    const char *omschrijving;
    QByteArray inhoud;
    const char *fout;

    friend void PrintTo(const OngeldigBestand &b, std::ostream *os)
    {
        *os << b.omschrijving;
    }
};

class OngeldigeBestanden : public ::testing::TestWithParam<OngeldigBestand>
{
};

TEST_P(OngeldigeBestanden, IngebouwdeTafelBlijft)
{
    const OngeldigBestand &p = GetParam();
    QTemporaryDir map;
    schrijfTafel(map.filePath("Sterftetafel.ini"), p.inhoud);
    QString fout;
    EXPECT_FALSE(SterftetafelT::laad(map.filePath("Sterftetafel.ini"), &fout).has_value());
    EXPECT_EQ(fout, QString::fromUtf8(p.fout));
    const SterftetafelsT tafels(map.path());
    EXPECT_EQ(tafels.uniseks().laatsteLeeftijd(), 107);
    EXPECT_EQ(tafels.uniseks().levenden(107), 48.0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, OngeldigeBestanden,
    ::testing::Values(
        OngeldigBestand{"leeg", "[Sterftetafel]\n", "de tafel heeft geen leeftijden"},
        OngeldigBestand{"andere sectie", "[Tafel]\n0=1000\n", "de tafel heeft geen leeftijden"},
        OngeldigBestand{"gat", "[Sterftetafel]\n0=1000\n1=900\n3=100\n", "leeftijd 2 ontbreekt"},
        OngeldigBestand{"begint niet bij 0", "[Sterftetafel]\n1=900\n", "leeftijd 0 ontbreekt"},
        OngeldigBestand{"stijgend", "[Sterftetafel]\n0=1000\n1=1001\n",
                        "het aantal levenden op leeftijd 1 is negatief of groter dan op de leeftijd ervoor"},
        OngeldigBestand{"geen getal", "[Sterftetafel]\n0=1000\n1=veel\n",
                        "regel \"1\" is geen leeftijd met een aantal"},
        OngeldigBestand{"geen leeftijd", "[Sterftetafel]\n0=1000\nx=900\n",
                        "regel \"x\" is geen leeftijd met een aantal"},
        OngeldigBestand{"dubbel", "[Sterftetafel]\n0=1000\n00=900\n", "leeftijd 0 staat er twee keer in"},
        OngeldigBestand{"niemand bij geboorte", "[Sterftetafel]\n0=0\n",
                        "het aantal levenden op leeftijd 0 is niet groter dan 0"}),
    [](const auto &anInfo) {
        QString naam = QString::fromUtf8(anInfo.param.omschrijving);
        naam.replace(QLatin1Char(' '), QLatin1Char('_'));
        return naam.toStdString();
    });

TEST(Sterftetafel, InstallerenEnVergeten)
{
    SterftetafelsT::installeer(SterftetafelsT(SterftetafelT({10, 5}), SterftetafelT({10}), SterftetafelT({10})));
    const auto vast = SterftetafelsT::getInstance();
    EXPECT_EQ(vast->uniseks().laatsteLeeftijd(), 1);
    SterftetafelsT::herlaad(QString());
    EXPECT_EQ(SterftetafelsT::getInstance()->uniseks().laatsteLeeftijd(), 107);
    // An earlier answer stays usable after the tables were replaced.
    EXPECT_EQ(vast->uniseks().levenden(1), 5.0);
    SterftetafelsT::vergeet();
}

TEST(Sterftetafel, GeslachtUitWaarde)
{
    EXPECT_EQ(geslachtUitWaarde(0), GeslachtT::Man);
    EXPECT_EQ(geslachtUitWaarde(1), GeslachtT::Vrouw);
    EXPECT_EQ(geslachtUitWaarde(2), GeslachtT::Man);
    EXPECT_EQ(geslachtUitWaarde(-1), GeslachtT::Man);
}

} // namespace
