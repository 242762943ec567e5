// The demonstration "prdf_og.dll" of Onderlinge 's Gravenhage in-process:
// its catalogue, templates, rate check and calculations.

#include "standins/onderlinge/OnderlingeStandin.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

namespace ogstandin {

namespace og = si::onderlinge;

namespace {

const QString kEsc = QString(QChar(0x1B));

QString velden(std::initializer_list<std::pair<const char *, const char *>> aVelden)
{
    QString t;
    for (const auto &[naam, waarde] : aVelden)
        t += QLatin1String(naam) + QLatin1Char('=') + QString::fromUtf8(waarde) + kEsc;
    return t;
}

double getal(const QString &aTekst, const char *aNaam)
{
    for (const QString &deel : aTekst.split(kEsc))
        if (deel.startsWith(QLatin1String(aNaam) + QLatin1Char('=')))
            return deel.mid(int(qstrlen(aNaam)) + 1).toDouble();
    return -1;
}

// The items of a series field.
QStringList reeks(const QString &aTekst, const char *aNaam)
{
    const QString sleutel = QLatin1String(aNaam) + QLatin1Char('=');
    const qsizetype start = aTekst.indexOf(kEsc + sleutel);
    if (start < 0)
        return {};
    const qsizetype van = start + 1 + sleutel.size();
    QString rest = aTekst.mid(van);
    // The field ends at an ESC without NAK before it.
    QStringList items;
    QString item;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == QChar(0x15) && i + 1 < rest.size() && rest[i + 1] == QChar(0x1B)) {
            items << item;
            item.clear();
            ++i;
        } else if (rest[i] == QChar(0x1B)) {
            items << item;
            break;
        } else {
            item += rest[i];
        }
    }
    return items;
}

const QString kPersoon = velden({{"DATUM_GEB_VZ1", "19850301"}, {"CODE_GESLACHT_VZ1", "M"}, {"PERC_REND_ACT", "3.0000"}});

QString risico(const char *aBedrag, const char *aDalend = "100.00")
{
    return velden({{"DATUM_INGANG", "20260101"}, {"DATUM_EIND", "20460101"}, {"BEDRAG_UITGANGSPUNT", aBedrag},
                   {"CODE_TERMIJN", "1"}, {"ROOKGEDRAG_VZ1", "N"}, {"PERC_KAP_DALEND", aDalend}});
}

} // namespace

TEST(OnderlingeStandinLogica, TheCatalogueOfEachGroup)
{
    const QString hyp = og::productLijst(QStringLiteral("HYP"));
    EXPECT_TRUE(hyp.startsWith(QStringLiteral("CODE_PRODUCT=301") + kEsc + QStringLiteral("NAAM=30") + QChar(0x15) + kEsc));
    for (const char *sleutel : {"30", "31", "2-30", "2-31", "76", "20", "20/03", "1-20/03", "2-20", "2-20/03", "4-20/03"})
        EXPECT_TRUE(hyp.contains(QStringLiteral("NAAM=") + QLatin1String(sleutel) + QChar(0x15))
                    || hyp.endsWith(QStringLiteral("NAAM=") + QLatin1String(sleutel) + kEsc))
            << sleutel;
    EXPECT_EQ(og::productLijst(QStringLiteral("BGRF")), QStringLiteral("CODE_PRODUCT=101") + kEsc + QStringLiteral("NAAM=10") + kEsc);
    EXPECT_TRUE(og::productLijst(QStringLiteral("KSPR")).contains(QStringLiteral("NAAM=40")));
    EXPECT_TRUE(og::productLijst(QStringLiteral("LYFKV")).contains(QStringLiteral("CODE_PRODUCT=58") + kEsc + QStringLiteral("NAAM=6-76")));
    EXPECT_TRUE(og::productLijst(QStringLiteral("ZVRIS")).contains(QStringLiteral("NAAM=4-20/03")));
    EXPECT_TRUE(og::productLijst(QStringLiteral("ONBEKEND")).isEmpty());
}

TEST(OnderlingeStandinLogica, TemplatesByProduct)
{
    // The funeral product has no end of its cover, only the end of the
    // premium payment, which a single premium lacks too.
    const QString periodiek = og::sjabloon(QStringLiteral("101"), false);
    EXPECT_TRUE(periodiek.contains(QStringLiteral("DATUM_EIND_PREMIEBET") + kEsc));
    EXPECT_FALSE(periodiek.contains(QStringLiteral("DATUM_EIND") + kEsc));
    const QString koopsom = og::sjabloon(QStringLiteral("101"), true);
    EXPECT_FALSE(koopsom.contains(QStringLiteral("DATUM_EIND")));
    EXPECT_FALSE(koopsom.contains(QStringLiteral("CODE_TERMIJN")));
    EXPECT_TRUE(og::sjabloon(QStringLiteral("401"), false).contains(QStringLiteral("VOORBEELDRENDEMENT")));
    EXPECT_FALSE(og::sjabloon(QStringLiteral("201"), false).contains(QStringLiteral("DOELVERMOGEN")));
    EXPECT_TRUE(og::sjabloon(QStringLiteral("999"), false).isEmpty());
}

TEST(OnderlingeStandinLogica, TheRateCheck)
{
    // The demonstration product database's row: 1 December 2026 at 3 %.
    EXPECT_EQ(og::controleGetal(20261201, 3.0), 6119);
    const auto tekst = [](const char *aVersie, const char *aGetal) {
        return QStringLiteral("VERSIE_NR=%1").arg(QLatin1String(aVersie)) + kEsc
            + QStringLiteral("DATUM_INGANG=20261201") + kEsc + QStringLiteral("PERC_REKENRENTE=3.0000") + kEsc
            + QStringLiteral("CONTROLE_GETAL=%1").arg(QLatin1String(aGetal));
    };
    EXPECT_TRUE(og::rekenrenteGoed(tekst("Demonstratie prdf_og 1.0", "6119")));
    EXPECT_FALSE(og::rekenrenteGoed(tekst("Demonstratie prdf_og 1.0", "6120")));
    EXPECT_FALSE(og::rekenrenteGoed(tekst("Demonstratie prdf_og 0.9", "6119")));
    EXPECT_FALSE(og::rekenrenteGoed(QString()));
}

TEST(OnderlingeStandinLogica, TermLifePremiums)
{
    const double gelijk = getal(og::bereken(QStringLiteral("201"), risico("150000.00"), kPersoon).waarden,
                                "BEDRAG_PREMIE_PERIODIEK");
    EXPECT_GT(gelijk, 5);
    const double dubbel = getal(og::bereken(QStringLiteral("201"), risico("300000.00"), kPersoon).waarden,
                                "BEDRAG_PREMIE_PERIODIEK");
    EXPECT_NEAR(dubbel, 2 * gelijk, 0.02);
    const double lineair = getal(og::bereken(QStringLiteral("203"), risico("150000.00"), kPersoon).waarden,
                                 "BEDRAG_PREMIE_PERIODIEK");
    EXPECT_LT(lineair, gelijk);
    // Decreasing by half costs more than decreasing to nothing.
    const double half = getal(og::bereken(QStringLiteral("203"), risico("150000.00", "50.00"), kPersoon).waarden,
                              "BEDRAG_PREMIE_PERIODIEK");
    EXPECT_GT(half, lineair);
    EXPECT_LT(half, gelijk);
    const og::ResultaatT r = og::bereken(QStringLiteral("201"), risico("150000.00"), kPersoon);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.codes.contains(QStringLiteral("1LEV") + kEsc));
    EXPECT_TRUE(r.codes.contains(QStringLiteral("NWINST") + kEsc));
}

TEST(OnderlingeStandinLogica, TheSeriesHoldTheReportedPoints)
{
    // Ten years from January: the months 12 .. 120 and the end.
    const QString invoer = velden({{"DATUM_INGANG", "20260101"}, {"DATUM_EIND", "20360101"},
                                   {"BEDRAG_UITGANGSPUNT", "50000.00"}, {"CODE_TERMIJN", "1"},
                                   {"CODE_TARIEF_WINST", "GEM"}, {"PERC_KAP_LEVEN", "0.0000"}});
    const og::ResultaatT r = og::bereken(QStringLiteral("301"), invoer, kPersoon);
    ASSERT_EQ(r.status, 0);
    const QStringList data = reeks(r.waarden, "DATUM_BEREKENING_AFKOOP");
    ASSERT_EQ(data.size(), 11);
    EXPECT_EQ(data.first(), QStringLiteral("20261201"));
    EXPECT_EQ(data[9], QStringLiteral("20351201"));
    EXPECT_EQ(data[10], QStringLiteral("20360101"));
    const QStringList garantie = reeks(r.waarden, "AFKOOPWAARDE_GARANTIEKAPITAAL");
    ASSERT_EQ(garantie.size(), 11);
    // The guaranteed capital is reached at the end.
    EXPECT_NEAR(garantie.last().toDouble(), 50000, 1);
    EXPECT_NEAR(getal(r.waarden, "GEGARANDEERD_KAPITAAL"), 50000, 0.01);
    EXPECT_GT(getal(r.waarden, "VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE"),
              getal(r.waarden, "VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE"));
    // "31" with 60 % of the amount as the guaranteed capital.
    const QString invoer31 = velden({{"DATUM_INGANG", "20260101"}, {"DATUM_EIND", "20360101"},
                                     {"BEDRAG_UITGANGSPUNT", "50000.00"}, {"CODE_TERMIJN", "1"},
                                     {"CODE_TARIEF_WINST", "LEVEN"}, {"PERC_KAP_LEVEN", "60.0000"}});
    EXPECT_NEAR(getal(og::bereken(QStringLiteral("311"), invoer31, kPersoon).waarden, "GEGARANDEERD_KAPITAAL"), 30000,
                0.01);
}

TEST(OnderlingeStandinLogica, ScriptedMessagesAndRefusals)
{
    const og::ResultaatT waarschuwing = og::bereken(QStringLiteral("201"), risico("150000.00"), kPersoon,
                                                    si::ScenarioT::Normaal, 1);
    EXPECT_EQ(waarschuwing.status, 1);
    EXPECT_EQ(waarschuwing.melding, QStringLiteral("STRING_MELDING=Demonstratie: melding van niveau 1.") + kEsc
                                        + QStringLiteral("CODE_MELDINGNIVEAU=1") + kEsc);
    // A warning still calculates; levels 2 and 3 do not.
    EXPECT_GT(getal(waarschuwing.waarden, "BEDRAG_PREMIE_PERIODIEK"), 0);
    EXPECT_TRUE(og::bereken(QStringLiteral("201"), risico("150000.00"), kPersoon, si::ScenarioT::Normaal, 3)
                    .waarden.isEmpty());
    const og::ResultaatT weigering =
        og::bereken(QStringLiteral("201"), risico("150000.00"), kPersoon, si::ScenarioT::Weigering);
    EXPECT_EQ(weigering.status, 1);
    EXPECT_TRUE(weigering.melding.contains(QStringLiteral("CODE_MELDINGNIVEAU=3")));
    const og::ResultaatT onbekend = og::bereken(QStringLiteral("999"), QString(), kPersoon);
    EXPECT_EQ(onbekend.status, 1);
    EXPECT_TRUE(onbekend.melding.contains(QStringLiteral("onbekend product")));
    EXPECT_GT(og::bereken(QStringLiteral("201"), risico("150000.00"), kPersoon, si::ScenarioT::TeLang).waarden.size(),
              10240);
}

} // namespace ogstandin
