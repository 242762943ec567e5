// Dela's funeral module: the PL69 message (blocks per insured, products,
// capitals, end ages, start dates, escaping), the walk of PL69_OUT per
// insured, its failures, and a run through the demonstration service.

#include "core/base/Dates.h"
#include "insurers/dela/UitvaartDela.h"
#include "core/platform/Registry.h"
#include "tests/insurers/SoapTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <QDomDocument>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// An adult man with services in kind and 5000.75, a girl with 3000, monthly
// to age 80, from 1 March 2027.
void uvdTweeVerzekerden(DelaBBT &m)
{
    m.setIngangsdatum(MakeDate(1, 3, 2027));
    m.setPremieTermijn(1);
    m.PremieduurKeuze = 0;
    m.Geboortedatums[0] = MakeDate(15, 6, 1970);
    m.Geslachten[0] = 1;
    m.Kapitalen[0] = 5000.75;
    m.NaturaDekkingen[0] = true;
    m.Geboortedatums[1] = MakeDate(2, 2, 2015);
    m.Geslachten[1] = 2;
    m.Kapitalen[1] = 3000;
    m.Kinderpolissen[1] = true;
}

QDomDocument uvdLees(const QString &aTekst)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(aTekst)) << aTekst.toStdString();
    return doc;
}

std::vector<QDomElement> uvdBlokken(const QDomDocument &aDoc)
{
    std::vector<QDomElement> v;
    const QDomElement polis = uwstest::element(aDoc.documentElement(), QStringLiteral("PL69_IN/POLISBLOK"));
    for (QDomElement e = polis.firstChildElement(QStringLiteral("DEKKINGBLOK")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("DEKKINGBLOK")))
        v.push_back(e);
    return v;
}

QString uvdAntwoord(const QString &aDekkingen)
{
    return uwstest::envelop(QStringLiteral("<DELA><PL69_OUT><POLISBLOK>") + aDekkingen
                            + QStringLiteral("</POLISBLOK></PL69_OUT></DELA>"));
}

QString uvdDekking(const char *aNaw, const char *aMaand, const char *aKoopsom = "100.00")
{
    return QStringLiteral("<DEKKINGBLOK><VERZEKERDEBLOK><NAW_ID_VRZ>%1</NAW_ID_VRZ>"
                          "<KOOPSOMPREMIE_VRZ>%3</KOOPSOMPREMIE_VRZ><MAANDPREMIE_VRZ>%2</MAANDPREMIE_VRZ>"
                          "<KWARTAALPREMIE_VRZ>1</KWARTAALPREMIE_VRZ><HALFJAARPREMIE_VRZ>2</HALFJAARPREMIE_VRZ>"
                          "<JAARPREMIE_VRZ>4</JAARPREMIE_VRZ></VERZEKERDEBLOK></DEKKINGBLOK>")
        .arg(QLatin1String(aNaw), QLatin1String(aMaand), QLatin1String(aKoopsom));
}

} // namespace

TEST(UitvaartDela, TheMessageHoldsABlockPerCoverNumberedInOrder)
{
    DelaBBT m;
    uvdTweeVerzekerden(m);
    const QDomDocument doc = uvdLees(m.bericht());
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/INPUTBLOK/BERICHTTYPE")), QStringLiteral("PL69"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/INPUTBLOK/INITIATOR_ID")), DelaBBT::afzenderCode());
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/INPUTBLOK/BEDRIJFSCODE")), DelaBBT::afzenderCode());
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/POLISBLOK/INSCHRIJVERNUMMER")), DelaBBT::inschrijverNummer());
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/POLISBLOK/COMMERCIEEL_PRODUCT")), QStringLiteral("D"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/POLISBLOK/INGANGSDATUM_POLISMUTATIE")),
              QStringLiteral("01-03-2027"));
    const std::vector<QDomElement> b = uvdBlokken(doc);
    ASSERT_EQ(b.size(), 3u) << m.bericht().toStdString();
    const struct
    {
        const char *id;
        const char *product;
        const char *kapitaal; // empty: no KAPITAAL_VERZEKERD
        bool eindLeeftijd;
        const char *geboren;
        const char *geslacht;
    } verwacht[] = {
        {"1", "300", "", true, "15-06-1970", "M"},
        {"2", "400", "5000", true, "15-06-1970", "M"},
        {"3", "210", "3000", false, "02-02-2015", "V"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto &v = verwacht[i];
        const QDomElement &e = b[size_t(i)];
        EXPECT_EQ(e.firstChildElement(QStringLiteral("DEKKING_ID_DEK")).text(), QLatin1String(v.id)) << i;
        EXPECT_EQ(e.firstChildElement(QStringLiteral("ELEMENTAIR_PRODUCT_ID")).text(), QLatin1String(v.product)) << i;
        EXPECT_EQ(e.firstChildElement(QStringLiteral("KAPITAAL_VERZEKERD")).isNull(), *v.kapitaal == 0) << i;
        if (*v.kapitaal) {
            EXPECT_EQ(e.firstChildElement(QStringLiteral("KAPITAAL_VERZEKERD")).text(), QLatin1String(v.kapitaal)) << i;
        }
        EXPECT_EQ(!e.firstChildElement(QStringLiteral("EINDLEEFTIJD_BETALING")).isNull(), v.eindLeeftijd) << i;
        if (v.eindLeeftijd) {
            EXPECT_EQ(e.firstChildElement(QStringLiteral("EINDLEEFTIJD_BETALING")).text(), QStringLiteral("80"));
        }
        EXPECT_EQ(uwstest::element(e, QStringLiteral("VERZEKERDEBLOK/GEB_DAT")).text(), QLatin1String(v.geboren)) << i;
        EXPECT_EQ(uwstest::element(e, QStringLiteral("VERZEKERDEBLOK/GESLACHT")).text(), QLatin1String(v.geslacht)) << i;
    }
}

TEST(UitvaartDela, EndAgeStartDateAndCapitalRules)
{
    struct Geval
    {
        const char *naam;
        int termijn;
        int duurKeuze;
        TDateTime ingang;
        const char *eindLeeftijd;
        const char *start;
    };
    for (const Geval &g : {Geval{"koopsom", 0, 0, MakeDate(1, 3, 2027), "koopsom", "01-03-2027"},
                           Geval{"levenslang", 1, 11, MakeDate(1, 3, 2027), "", "01-03-2027"},
                           Geval{"tot 65", 4, 10, MakeDate(1, 3, 2027), "65", "01-03-2027"},
                           Geval{"vaste jaren", 1, 4, MakeDate(1, 3, 2027), "", "01-03-2027"},
                           Geval{"2 maart", 1, 0, MakeDate(2, 3, 2027) + 0.5, "80", "01-04-2027"},
                           Geval{"31 december", 1, 0, MakeDate(31, 12, 2027), "80", "01-01-2028"}}) {
        DelaBBT m;
        m.setIngangsdatum(g.ingang);
        m.setPremieTermijn(g.termijn);
        m.PremieduurKeuze = std::uint8_t(g.duurKeuze);
        m.Geboortedatums[0] = MakeDate(1, 1, 1960);
        m.Kapitalen[0] = 6000;
        // A capital of 0 takes no part.
        m.Geboortedatums[1] = MakeDate(1, 1, 1962);
        m.Kapitalen[1] = 0;
        m.NaturaDekkingen[1] = true;
        const QDomDocument doc = uvdLees(m.bericht());
        const std::vector<QDomElement> b = uvdBlokken(doc);
        ASSERT_EQ(b.size(), 1u) << g.naam;
        const QDomElement eind = b[0].firstChildElement(QStringLiteral("EINDLEEFTIJD_BETALING"));
        ASSERT_FALSE(eind.isNull()) << g.naam;
        EXPECT_EQ(eind.text(), QLatin1String(g.eindLeeftijd)) << g.naam;
        EXPECT_EQ(b[0].firstChildElement(QStringLiteral("INGANGSDATUM_DEKKING")).text(), QLatin1String(g.start)) << g.naam;
    }
}

TEST(UitvaartDela, TheAgreedCodesAreSettingsAndEveryValueIsEscaped)
{
    soaptest::InstellingenT instellingen;
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Dela"), true);
    ASSERT_TRUE(reg.writeString(QStringLiteral("Afzendercode"), QStringLiteral("A<&B")));
    ASSERT_TRUE(reg.writeString(QStringLiteral("Inschrijvernummer"), QStringLiteral("12345")));
    DelaBBT m;
    uvdTweeVerzekerden(m);
    const QDomDocument doc = uvdLees(m.bericht());
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/INPUTBLOK/INITIATOR_ID")), QStringLiteral("A<&B"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/INPUTBLOK/BEDRIJFSCODE")), QStringLiteral("A<&B"));
    EXPECT_EQ(uwstest::tekst(doc, QStringLiteral("PL69_IN/POLISBLOK/INSCHRIJVERNUMMER")), QStringLiteral("12345"));
    EXPECT_EQ(uvdBlokken(doc).size(), 3u);
}

TEST(UitvaartDela, TheReplyIsAddedUpPerInsuredUnderAnyLocale)
{
    const QLocale vorige;
    for (const QLocale &locale : {QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale::c()}) {
        QLocale::setDefault(locale);
        uwstest::NepUwsT nep;
        // The services and the capital cover of insured 1, the child's cover,
        // and a cover of an insured who took no part.
        nep.antwoord = uvdAntwoord(uvdDekking("NAW0001", "2.25") + uvdDekking("NAW0001", "12.5") + uvdDekking("NAW0002", "1.75")
                                + uvdDekking("NAW0003", "99"));
        DelaBBT m;
        uvdTweeVerzekerden(m);
        ASSERT_EQ(m.berekenPremie(), 0) << m.Foutmelding.toStdString();
        EXPECT_EQ(nep.functies, QStringList{QStringLiteral("AANVRAAG_DELA_DUP")});
        EXPECT_EQ(nep.invoer(), m.bericht());
        EXPECT_DOUBLE_EQ(m.PeriodiekePremies[0], 14.75) << locale.name().toStdString();
        EXPECT_DOUBLE_EQ(m.PeriodiekePremies[1], 1.75);
        EXPECT_DOUBLE_EQ(m.PeriodiekePremies[2], 0);
        EXPECT_DOUBLE_EQ(m.KoopsomPremies[0], 0);
        EXPECT_DOUBLE_EQ(m.Premie, 16.5);
        // A single premium reads the single-premium element per insured.
        m.setPremieTermijn(0);
        ASSERT_EQ(m.berekenPremie(), 0);
        EXPECT_DOUBLE_EQ(m.KoopsomPremies[0], 200);
        EXPECT_DOUBLE_EQ(m.PeriodiekePremies[0], 0);
        EXPECT_DOUBLE_EQ(m.Premie, 300);
    }
    QLocale::setDefault(vorige);
}

TEST(UitvaartDela, FailuresReturnOneWithTheirText)
{
    struct Geval
    {
        const char *naam;
        bool succes;
        QString antwoord;
        QString fout;
    };
    const QString kanNiet = DelaBBT::nietUitvoerbaarTekst();
    for (const Geval &g :
         {Geval{"onbereikbaar", false, QString(), UwsNietBereiktTekst()},
          Geval{"verzekeraar", true, uwstest::envelop(QString(), {QStringLiteral("Geboortedatum ongeldig")}),
                QStringLiteral("Geboortedatum ongeldig")},
          Geval{"geen POLISBLOK", true, uwstest::envelop(QStringLiteral("<DELA><PL69_OUT/></DELA>")), kanNiet},
          Geval{"geen VERZEKERDEBLOK", true, uvdAntwoord(QStringLiteral("<DEKKINGBLOK/>")), kanNiet},
          Geval{"geen NAW_ID_VRZ", true,
                uvdAntwoord(QStringLiteral("<DEKKINGBLOK><VERZEKERDEBLOK><MAANDPREMIE_VRZ>3</MAANDPREMIE_VRZ>"
                                        "</VERZEKERDEBLOK></DEKKINGBLOK>")),
                kanNiet},
          Geval{"NAW zonder nummer", true, uvdAntwoord(uvdDekking("NAWXX", "3")), kanNiet},
          Geval{"geen premie-element", true,
                uvdAntwoord(QStringLiteral("<DEKKINGBLOK><VERZEKERDEBLOK><NAW_ID_VRZ>N01</NAW_ID_VRZ>"
                                        "<JAARPREMIE_VRZ>3</JAARPREMIE_VRZ></VERZEKERDEBLOK></DEKKINGBLOK>")),
                kanNiet},
          Geval{"totaal nul", true, uvdAntwoord(uvdDekking("N01", "0")), kanNiet}}) {
        uwstest::NepUwsT nep;
        nep.succes = g.succes;
        nep.melding = UwsNietBereiktTekst();
        nep.antwoord = g.antwoord;
        DelaBBT m;
        uvdTweeVerzekerden(m);
        EXPECT_EQ(m.berekenPremie(), 1) << g.naam;
        EXPECT_EQ(m.Foutmelding, g.fout) << g.naam;
        EXPECT_EQ(m.Premie, 0) << g.naam;
        EXPECT_EQ(m.PeriodiekePremies[0], 0) << g.naam;
    }
}

TEST(UitvaartDela, TheDemonstrationServicePricesEveryInsured)
{
    uwstest::UwsDienstT dienst;
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    DelaBBT m;
    uvdTweeVerzekerden(m);
    ASSERT_EQ(m.berekenPremie(), 0) << m.Foutmelding.toStdString();
    EXPECT_GT(m.PeriodiekePremies[0], 0);
    EXPECT_GT(m.PeriodiekePremies[1], 0);
    // The services cover adds to the adult's premium.
    EXPECT_GT(m.PeriodiekePremies[0], m.PeriodiekePremies[1]);
    EXPECT_NEAR(m.Premie, m.PeriodiekePremies[0] + m.PeriodiekePremies[1], 1e-9);
    // The service's scenario capital: the insurer's error.
    m.Kapitalen[0] = 1313;
    EXPECT_EQ(m.berekenPremie(), 1);
    EXPECT_TRUE(m.Foutmelding.contains(QStringLiteral("Demonstratie"))) << m.Foutmelding.toStdString();
}

TEST(UitvaartDela, TheDemonstrationServiceWithoutPolicyBlockFails)
{
    uwstest::UwsDienstT dienst(QStringLiteral("ontbrekend"));
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    DelaBBT m;
    uvdTweeVerzekerden(m);
    EXPECT_EQ(m.berekenPremie(), 1);
    EXPECT_EQ(m.Foutmelding, DelaBBT::nietUitvoerbaarTekst());
}
