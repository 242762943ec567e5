// The bank-package comparison's messages: the request text as the service
// wants it, reading a request node, and reading the answer (numbers in
// either decimal form, the remark's line break, slots and bad answers).

#include "exchange/knab/KnabData.h"

#include <QDomDocument>

#include <clocale>

#include <gtest/gtest.h>

namespace {

TKnabInputdata knabStandaardVerzoek()
{
    // BP.1's defaults: one joint account with one pass.
    TKnabInputdata d;
    d.SetWaarde(TKnabInputdata::AantalGezamenlijkeRekeningen, 1);
    d.SetWaarde(TKnabInputdata::AantalGezamenlijkeBetaalpassen, 1);
    return d;
}

QString knabResultaat(const QString &aNaam, const QString &aBinnen)
{
    return QStringLiteral("<resultaat naam=\"%1\">%2</resultaat>").arg(aNaam, aBinnen);
}

QString knabAntwoord(int anAantal)
{
    QString lijst;
    for (int i = 1; i <= anAantal; ++i)
        lijst += knabResultaat(QStringLiteral("Bank %1").arg(i), QStringLiteral("<TotaleKosten>%1</TotaleKosten>").arg(i));
    return QStringLiteral("<KnabCalculationResults><DatumLaatsteWijziging>01-01-2026</DatumLaatsteWijziging>"
                          "<knabresults>%1</knabresults></KnabCalculationResults>")
        .arg(lijst);
}

} // namespace

TEST(KnabData, ThePrivateDefaultsGiveTheGoldenRequestWithoutBlanksOrLineBreaks)
{
    EXPECT_EQ(knabStandaardVerzoek().ToXML(),
              QStringLiteral("<KnabCalculationRequest><AantalGezamenlijkeRekeningen>1</AantalGezamenlijkeRekeningen>"
                             "<AantalGezamenlijkeBetaalpassen>1</AantalGezamenlijkeBetaalpassen>"
                             "<AantalPersoonlijkerekeningen>0</AantalPersoonlijkerekeningen>"
                             "<AantalPersoonlijkebetaalpassen>0</AantalPersoonlijkebetaalpassen>"
                             "<AantalCreditcard>0</AantalCreditcard><CreditSaldo>0</CreditSaldo>"
                             "<DebetSaldo>0</DebetSaldo><AantalDagenDebet>0</AantalDagenDebet>"
                             "<SaldoSpaarrekening>0</SaldoSpaarrekening><FinancieelPlan>99</FinancieelPlan>"
                             "</KnabCalculationRequest>"));
}

TEST(KnabData, TheBusinessRequestIsAlwaysAStartersInItsOwnOrder)
{
    TKnabZakelijkInputdata d;
    d.SetWaarde(TKnabZakelijkInputdata::AantalRekeningen, 1);
    d.SetWaarde(TKnabZakelijkInputdata::AantalTransacties, 10);
    EXPECT_EQ(d.ToXML(), QStringLiteral("<KnabCalculationRequest><AantalRekeningen>1</AantalRekeningen>"
                                        "<AantalBetaalpassen>0</AantalBetaalpassen><AantalCreditcard>0</AantalCreditcard>"
                                        "<CreditSaldo>0</CreditSaldo><SaldoSpaarrekening>0</SaldoSpaarrekening>"
                                        "<AantalTransacties>10</AantalTransacties><IsStarter>1</IsStarter>"
                                        "</KnabCalculationRequest>"));
}

TEST(KnabData, AmountsAreSentInWholeEurosHalvesToEven)
{
    struct GevalT
    {
        double bedrag;
        int euros;
    };
    for (const GevalT g : {GevalT{1234.5, 1234}, GevalT{1235.5, 1236}, GevalT{1234.49, 1234}, GevalT{-2.5, -2}}) {
        TKnabInputdata d;
        d.SetWaarde(TKnabInputdata::CreditSaldo, TKnabInputdataBase::Euros(g.bedrag));
        EXPECT_TRUE(d.ToXML().contains(QStringLiteral("<CreditSaldo>%1</CreditSaldo>").arg(g.euros))) << g.bedrag;
    }
}

TEST(KnabData, ARequestNodeIsReadBackWithASentencePerMissingOrBadElement)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(knabStandaardVerzoek().ToXML()
                                   .replace(QStringLiteral("<CreditSaldo>0</CreditSaldo>"), QString())
                                   .replace(QStringLiteral("<DebetSaldo>0<"), QStringLiteral("<DebetSaldo>veel<"))));
    TKnabInputdata d;
    d.SetWaarde(TKnabInputdata::CreditSaldo, 7);
    d.FromNode(doc.documentElement());
    EXPECT_EQ(d.Waarde(TKnabInputdata::AantalGezamenlijkeRekeningen), 1);
    EXPECT_EQ(d.Waarde(TKnabInputdata::CreditSaldo), 0);
    EXPECT_EQ(d.Waarde(TKnabInputdata::FinancieelPlan), 99);
    EXPECT_EQ(d.Melding, QStringLiteral("<CreditSaldo> niet gevonden. <DebetSaldo> heeft ongeldige waarde. "));
}

TEST(KnabData, NumbersReadWithACommaOrAPointUnderEveryLocale)
{
    const std::string vorige = std::setlocale(LC_NUMERIC, nullptr);
    for (const char *locale : {"C", "nl_NL.UTF-8"}) {
        std::setlocale(LC_NUMERIC, locale);
        EXPECT_DOUBLE_EQ(KnabGetal(QStringLiteral("12,5")), 12.5) << locale;
        EXPECT_DOUBLE_EQ(KnabGetal(QStringLiteral("12.5")), 12.5) << locale;
        EXPECT_DOUBLE_EQ(KnabGetal(QStringLiteral("-3,25")), -3.25) << locale;
        EXPECT_DOUBLE_EQ(KnabGetal(QStringLiteral("")), 0.0) << locale;
        EXPECT_DOUBLE_EQ(KnabGetal(QStringLiteral("n.v.t.")), 0.0) << locale;
    }
    std::setlocale(LC_NUMERIC, vorige.c_str());
}

TEST(KnabData, AResultReadsItsNumbersNameAndRemarkWithOneLineBreakAtTheFirstHash)
{
    TKnabOutputData uit;
    ASSERT_TRUE(uit.FromXML(QStringLiteral(
        "<KnabCalculationResults><DatumLaatsteWijziging>01-01-2026</DatumLaatsteWijziging><knabresults>"
        "<resultaat naam=\"Demonstratie Noordbank\"><PakketKosten>2,95</PakketKosten><CreditCard>x</CreditCard>"
        "<TotaleKosten>4.5</TotaleKosten><Foutmelding>Alleen met inkomen#Vraag ernaar#Tarieven 2026</Foutmelding>"
        "</resultaat></knabresults></KnabCalculationResults>")));
    EXPECT_EQ(uit.DatumLaatsteWijziging, QStringLiteral("01-01-2026"));
    ASSERT_EQ(uit.Aantal(), 1);
    const TKnabOutBankdata &r = uit.Resultaat(1);
    EXPECT_EQ(r.Naam, QStringLiteral("Demonstratie Noordbank"));
    EXPECT_DOUBLE_EQ(r.Getal(TKnabOutBankdata::PakketKosten), 2.95);
    EXPECT_DOUBLE_EQ(r.Getal(TKnabOutBankdata::CreditCard), 0.0);
    EXPECT_DOUBLE_EQ(r.Getal(TKnabOutBankdata::DebetRente), 0.0);
    EXPECT_DOUBLE_EQ(r.Getal(TKnabOutBankdata::TotaleKosten), 4.5);
    EXPECT_EQ(r.Foutmelding, QStringLiteral("Alleen met inkomen\r\nVraag ernaar#Tarieven 2026"));
}

TEST(KnabData, FewerResultsFillFewerSlotsAndMoreThanElevenAreNotRead)
{
    struct GevalT
    {
        int gestuurd;
        int gelezen;
    };
    for (const GevalT g : {GevalT{3, 3}, GevalT{11, 11}, GevalT{12, 11}, GevalT{0, 0}}) {
        TKnabOutputData uit;
        ASSERT_TRUE(uit.FromXML(knabAntwoord(g.gestuurd)));
        EXPECT_EQ(uit.Aantal(), g.gelezen) << g.gestuurd;
        if (g.gelezen > 0) {
            EXPECT_EQ(uit.Resultaat(g.gelezen).Naam, QStringLiteral("Bank %1").arg(g.gelezen));
            EXPECT_DOUBLE_EQ(uit.Resultaat(g.gelezen).Getal(TKnabOutBankdata::TotaleKosten), g.gelezen);
        }
        EXPECT_FALSE(uit.Ontvangen(g.gelezen + 1));
    }
}

TEST(KnabData, ASiblingOfAnotherNameTakesASlotAsAnEmptyResult)
{
    TKnabZakelijkOutputData uit;
    ASSERT_TRUE(uit.FromXML(QStringLiteral("<KnabCalculationResults><knabresults>"
                                           "<resultaat naam=\"A\"><TotaleKosten>1</TotaleKosten></resultaat>"
                                           "<reclame naam=\"B\"><TotaleKosten>2</TotaleKosten></reclame>"
                                           "<resultaat naam=\"C\"><TotaleKostenJaar1>3</TotaleKostenJaar1></resultaat>"
                                           "</knabresults></KnabCalculationResults>")));
    ASSERT_EQ(uit.Aantal(), 3);
    EXPECT_TRUE(uit.Resultaat(2).Naam.isEmpty());
    EXPECT_DOUBLE_EQ(uit.Resultaat(2).Getal(TKnabZakelijkOutBankdata::TotaleKosten), 0.0);
    EXPECT_DOUBLE_EQ(uit.Resultaat(3).Getal(TKnabZakelijkOutBankdata::TotaleKostenJaar1), 3.0);
}

TEST(KnabData, AnAnswerThatIsNoXmlReadsNothingAndSaysSo)
{
    TKnabOutputData uit;
    ASSERT_TRUE(uit.FromXML(knabAntwoord(4)));
    EXPECT_FALSE(uit.FromXML(QStringLiteral("<KnabCalculationResults><knabresults><resultaat naam=\"x\">")));
    EXPECT_EQ(uit.Foutmelding, QStringLiteral("Invoer is geen valide xml"));
    EXPECT_EQ(uit.Aantal(), 0);
}
