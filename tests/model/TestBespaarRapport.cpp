// The savings report: its stored form (golden for a new record), reading by
// occurrence, the typed readings, the Dutch number format whatever the
// locale, and marks of elements inside free texts.

#include "model/BespaarRapport.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

namespace {

QString golden()
{
    QFile bestand(QStringLiteral(":/bespaarrapport/nieuw.txt"));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(bestand.readAll());
}

// Sets the default locale for one test and puts the old one back.
class LocaleT
{
public:
    explicit LocaleT(const QLocale &aLocale) : fOud(QLocale()) { QLocale::setDefault(aLocale); }
    ~LocaleT() { QLocale::setDefault(fOud); }

private:
    QLocale fOud;
};

BespaarRapportXML teruggelezen(const BespaarRapportXML &aRapport)
{
    BespaarRapportXML gelezen;
    gelezen.FromXML(aRapport.ToXML());
    return gelezen;
}

} // namespace

TEST(BespaarRapport, NewRecordWritesTheGoldenText)
{
    const QString verwacht = golden();
    ASSERT_FALSE(verwacht.isEmpty());
    const QString tekst = BespaarRapportXML().ToXML();
    // Lines end in a carriage return alone.
    EXPECT_FALSE(tekst.contains(QLatin1Char('\n')));
    ASSERT_TRUE(tekst.endsWith(QLatin1Char('\r')));
    const QStringList regels = tekst.chopped(1).split(QLatin1Char('\r'));
    const QStringList verwachteRegels = verwacht.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(regels.size(), 319);
    ASSERT_EQ(verwachteRegels.size(), 319);
    for (int i = 0; i < regels.size(); ++i)
        EXPECT_EQ(regels.at(i), verwachteRegels.at(i)) << "line " << i + 1;
    EXPECT_EQ(regels.at(5), QStringLiteral("<Inhoud ></Inhoud >"));
}

TEST(BespaarRapport, TableHasEveryElementOnceInOrder)
{
    const auto elementen = BespaarRapportXML::Elementen();
    ASSERT_EQ(elementen.size(), 317u);
    for (int n = 1; n <= 317; ++n) {
        const BespaarElementT &element = BespaarRapportXML::Element(n);
        EXPECT_EQ(element.nummer, n);
        if (element.soort == BespaarSoortT::Index) {
            EXPECT_FALSE(BespaarRapportXML::Lijst(element.lijst).isEmpty()) << n;
        }
        if (element.lezing == BespaarLezingT::TweeTekst) {
            EXPECT_TRUE(element.eerste && element.tweede) << n;
        }
    }
    EXPECT_THROW(BespaarRapportXML::Element(0), std::out_of_range);
    EXPECT_THROW(BespaarRapportXML().Value(318), std::out_of_range);
}

TEST(BespaarRapport, ListsAreKeptVerbatim)
{
    const int aantallen[] = {4, 6, 4, 4, 4, 4, 3, 3, 3, 5, 4, 6, 3, 5, 3, 7, 3, 2, 40, 3, 2, 40, 12, 3, 6, 3, 4, 4, 2};
    for (int l = 1; l <= 29; ++l)
        EXPECT_EQ(BespaarRapportXML::Lijst(l).size(), aantallen[l - 1]) << "L" << l;
    EXPECT_TRUE(BespaarRapportXML::Lijst(30).isEmpty());
    EXPECT_EQ(BespaarRapportXML::Lijst(4).at(3), QStringLiteral("Anders:           m³"));
    EXPECT_EQ(BespaarRapportXML::Lijst(19).at(1), QStringLiteral("  CZ Direct(CZ)"));
    EXPECT_EQ(BespaarRapportXML::Lijst(19).at(8), QStringLiteral("Azivo(MENZIS)"));
    EXPECT_EQ(BespaarRapportXML::Lijst(10).at(0), QStringLiteral("t/m € 1.000,-"));
    EXPECT_EQ(BespaarRapportXML::Lijst(22).at(26), QStringLiteral("Noordhollandse Energie coöperatie"));
    EXPECT_EQ(BespaarRapportXML::Lijst(1), QStringList({"Maand", "Kwartaal", "Half Jaar", "Jaar"}));
}

TEST(BespaarRapport, TwinNamesAreReadByOccurrence)
{
    BespaarRapportXML rapport;
    rapport.SetValue(75, 1);
    rapport.SetValue(114, 2);
    rapport.SetValue(77, 1);
    rapport.SetValue(111, 2);
    rapport.SetValue(5, 3);
    const BespaarRapportXML gelezen = teruggelezen(rapport);
    EXPECT_EQ(gelezen.Value(75).toString(), QStringLiteral("1"));
    EXPECT_EQ(gelezen.Value(114).toString(), QStringLiteral("2"));
    EXPECT_EQ(gelezen.Value(77).toString(), QStringLiteral("1"));
    EXPECT_EQ(gelezen.Value(111).toString(), QStringLiteral("2"));
    EXPECT_EQ(gelezen.getIndex(5), 3);
}

TEST(BespaarRapport, ElementsInAnyOrderAndMissingMarksReadEmpty)
{
    BespaarRapportXML rapport;
    rapport.FromXML(QStringLiteral("<Ongevallen>1</Ongevallen><Auto>1</Auto><Reis>0</Reis><Ongevallen>2</Ongevallen>"
                                   "<Motor>1<Zorg></Zorg><Onbekend>9</Onbekend>"));
    EXPECT_EQ(rapport.Value(136).toString(), QStringLiteral("1"));
    EXPECT_EQ(rapport.Value(77).toString(), QStringLiteral("1"));
    EXPECT_EQ(rapport.Value(111).toString(), QStringLiteral("2"));
    EXPECT_EQ(rapport.Value(75).toString(), QStringLiteral("0"));
    EXPECT_EQ(rapport.Value(114).toString(), QString());
    EXPECT_EQ(rapport.Value(148).toString(), QString()); // no closing mark
    EXPECT_EQ(rapport.Value(149).typeId(), QMetaType::QString);

    BespaarRapportXML leeg;
    leeg.FromXML(QString());
    EXPECT_EQ(leeg.getAmount(1), -99.0);
    EXPECT_EQ(leeg.getText(32), QString());
}

TEST(BespaarRapport, MemoWithLineBreaksRoundTrips)
{
    BespaarRapportXML rapport;
    const QString memo = QStringLiteral("Eerste regel\r\nTweede regel & <meer> \"tekst\"\r\n");
    rapport.SetValue(145, memo);
    EXPECT_TRUE(rapport.ToXML().contains(QStringLiteral("<Schade>") + memo + QStringLiteral("</Schade>")));
    EXPECT_EQ(teruggelezen(rapport).getText(145), memo);
}

TEST(BespaarRapport, MarkOfAnElementInAFreeTextCannotOverrideIt)
{
    BespaarRapportXML rapport;
    rapport.SetValue(32, QStringLiteral("<LetselschadeJN>1</LetselschadeJN>"));
    rapport.SetValue(145, QStringLiteral("zie </Schade> en <Inhoud >"));
    const BespaarRapportXML gelezen = teruggelezen(rapport);
    EXPECT_EQ(gelezen.getText(249), QString());
    EXPECT_EQ(gelezen.getThreeState(249), 0);
    EXPECT_EQ(gelezen.getText(32), QStringLiteral("< LetselschadeJN>1< /LetselschadeJN>"));
    EXPECT_EQ(gelezen.getText(145), QStringLiteral("zie < /Schade> en < Inhoud >"));
    EXPECT_EQ(gelezen.getText(5), QString());
}

TEST(BespaarRapport, EmptyValuesGiveTheEmptyReadings)
{
    BespaarRapportXML rapport;
    rapport.SetValue(37, QString()); // an amount field left empty
    const BespaarRapportXML gelezen = teruggelezen(rapport);
    EXPECT_EQ(gelezen.getAmount(37), -99.0);
    EXPECT_EQ(gelezen.getWhole(2), 0);
    EXPECT_EQ(gelezen.getIndex(3), -1);
    EXPECT_EQ(gelezen.getThreeState(34), 0);
    EXPECT_EQ(gelezen.Lees(37), QString());
}

TEST(BespaarRapport, OptionAndTwoTextReadings)
{
    const QString alle = QStringLiteral("Perfect / Goed / Achterstallig / Bouwval");
    struct GevalT
    {
        QVariant waarde;
        QString verwacht;
    };
    const GevalT gevallen[] = {{-1, alle}, {7, alle}, {QString(), alle}, {1, QStringLiteral("Goed")}};
    for (const GevalT &geval : gevallen) {
        BespaarRapportXML rapport;
        rapport.SetValue(4, geval.waarde);
        EXPECT_EQ(teruggelezen(rapport).getOption(4, BespaarRapportXML::Lijst(3)), geval.verwacht)
            << geval.waarde.toString().toStdString();
        EXPECT_EQ(teruggelezen(rapport).Lees(4), geval.verwacht);
    }

    BespaarRapportXML rapport;
    rapport.SetValue(7, 0);
    rapport.SetValue(44, 2);
    rapport.SetValue(34, 1);
    rapport.SetValue(53, 0);
    const BespaarRapportXML gelezen = teruggelezen(rapport);
    EXPECT_EQ(gelezen.getTwoText(7, QStringLiteral("Steen"), QStringLiteral("Hout")), QStringLiteral("Steen / Hout"));
    EXPECT_EQ(gelezen.Lees(7), QStringLiteral("Steen / Hout"));
    EXPECT_EQ(gelezen.Lees(44), QStringLiteral("Partner"));
    EXPECT_EQ(gelezen.getThreeState(34), 1);
    EXPECT_EQ(gelezen.getThreeState(53), 0);
}

TEST(BespaarRapport, NumbersAreDutchWhateverTheLocale)
{
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Dutch, QLocale::Netherlands)};
    const char *oud = std::setlocale(LC_NUMERIC, nullptr);
    const std::string bewaard = oud ? oud : "C";
    std::setlocale(LC_NUMERIC, "C");
    for (const QLocale &locale : locales) {
        LocaleT zet(locale);
        BespaarRapportXML rapport;
        rapport.SetValue(37, 1234.5);
        rapport.SetValue(56, 250.0);
        rapport.SetValue(213, -0.1);
        rapport.SetValue(209, 1234567.891);
        const QString tekst = rapport.ToXML();
        EXPECT_TRUE(tekst.contains(QStringLiteral("<Premie1>1234,5</Premie1>")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<Premie2>250</Premie2>")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<KostenEnergie>-0,1</KostenEnergie>")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("<PremieInboedel>1234567,891</PremieInboedel>")));
        const BespaarRapportXML gelezen = teruggelezen(rapport);
        EXPECT_DOUBLE_EQ(gelezen.getAmount(37), 1234.5);
        EXPECT_DOUBLE_EQ(gelezen.getAmount(56), 250.0);
        EXPECT_DOUBLE_EQ(gelezen.getAmount(213), -0.1);
    }
    std::setlocale(LC_NUMERIC, bewaard.c_str());

    // Readings accept a comma or a point; a point beside a comma groups.
    BespaarRapportXML rapport;
    rapport.FromXML(QStringLiteral("<Premie1>1234.5</Premie1><Premie2>1.234,5</Premie2><Bouwjaar>1998</Bouwjaar>"
                                   "<KostenAV>geen</KostenAV>"));
    EXPECT_DOUBLE_EQ(rapport.getAmount(37), 1234.5);
    EXPECT_DOUBLE_EQ(rapport.getAmount(56), 1234.5);
    EXPECT_EQ(rapport.getWhole(2), 1998);
    EXPECT_EQ(rapport.getAmount(103), -99.0);
    EXPECT_EQ(BespaarRapportXML::NaarTekst(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(BespaarRapportXML::NaarTekst(1e16), QStringLiteral("10000000000000000"));
}

TEST(BespaarRapport, ValuesNoPageTouchesPassThrough)
{
    BespaarRapportXML rapport;
    rapport.FromXML(QStringLiteral("<Kenteken1>AB-12-CD</Kenteken1><Premie1>12,34</Premie1><InboedelLabel>01-02-2026</InboedelLabel>"));
    const BespaarRapportXML gelezen = teruggelezen(rapport);
    EXPECT_EQ(gelezen.getText(35), QStringLiteral("AB-12-CD"));
    EXPECT_EQ(gelezen.getText(37), QStringLiteral("12,34"));
    EXPECT_EQ(gelezen.getText(261), QStringLiteral("01-02-2026"));
    EXPECT_EQ(gelezen.ToXML(), rapport.ToXML());
}
