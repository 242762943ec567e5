// Reading the answers of EDR Works: the credit check's options with their
// derived amounts, the pre-check and invoice answers, and what a garbled or
// missing answer gives.

#include "exchange/creditcheck/EDRInfoHandler.h"
#include "exchange/creditcheck/EDRResults.h"

#include <gtest/gtest.h>

namespace {

QString optie(const QString &aInhoud)
{
    return QStringLiteral("<Antwoord><Termijnen><Optie>%1</Optie></Termijnen></Antwoord>").arg(aInhoud);
}

TEST(EDRCreditCheckAntwoord, OptionsWithFactorsMaximaAndRates)
{
    const QString antwoord = QStringLiteral(
        "<Antwoord>"
        "<Settings><Factorloon>"
        "<F aantal=\"12\"><Percentage>4.5</Percentage><MinBedrag>50</MinBedrag></F>"
        "<F aantal=\"24\"><Percentage>5</Percentage><MinBedrag>60</MinBedrag></F>"
        "<F aantal=\"36\"><Percentage>6.25</Percentage><MinBedrag>75</MinBedrag></F>"
        "</Factorloon></Settings>"
        "<Termijnen>"
        "<T><Aantal>12</Aantal><TermijnBedrag>110.25</TermijnBedrag><Mogelijk>TRUE</Mogelijk>"
        "<Maximaal><Bedrag>8000</Bedrag><TermijnBedrag>700.10</TermijnBedrag></Maximaal>"
        "<Rentes><R Termijn=\"1\">95.50</R><R Termijn=\"2\">120</R></Rentes></T>"
        "<T><Aantal>24</Aantal><TermijnBedrag>60</TermijnBedrag><Mogelijk>0</Mogelijk>"
        "<Maximaal><Bedrag>900</Bedrag></Maximaal></T>"
        "<T><Aantal>36</Aantal><TermijnBedrag>42</TermijnBedrag><Mogelijk>false</Mogelijk></T>"
        "<T><Aantal>18</Aantal><Mogelijk>1</Mogelijk></T>"
        "</Termijnen></Antwoord>");
    const EDRResultCreditCheckT r = EDRInfoHandler::ParseCreditCheck(antwoord, 1200.0);
    ASSERT_EQ(r.Termijnen.size(), 4u);

    const EDRResultTermijnT &t12 = r.Termijnen[0];
    EXPECT_EQ(t12.Aantal, 12);
    EXPECT_TRUE(t12.Mogelijk);
    EXPECT_DOUBLE_EQ(t12.TermijnBedrag, 110.25);
    EXPECT_DOUBLE_EQ(t12.FactorloonPercentage, 4.5);
    EXPECT_DOUBLE_EQ(t12.FactorloonMinBedrag, 50);
    EXPECT_DOUBLE_EQ(t12.MaximaalBedrag, 8000);
    EXPECT_DOUBLE_EQ(t12.MaximaalTermijnBedrag, 700.10);
    // The maximum counts as 5000 at most.
    EXPECT_DOUBLE_EQ(t12.AdditioneelBedrag, 3800);
    ASSERT_EQ(t12.Rentes.size(), 2u);
    EXPECT_EQ(t12.Rentes[0].Termijn, 1);
    EXPECT_DOUBLE_EQ(t12.Rentes[0].Bedrag, 95.50);
    EXPECT_DOUBLE_EQ(t12.Rentes[0].Verschil, 14.75);
    EXPECT_DOUBLE_EQ(t12.Rentes[1].Verschil, 0);

    const EDRResultTermijnT &t24 = r.Termijnen[1];
    EXPECT_FALSE(t24.Mogelijk);
    EXPECT_DOUBLE_EQ(t24.FactorloonPercentage, 5);
    EXPECT_DOUBLE_EQ(t24.MaximaalBedrag, 900);
    EXPECT_DOUBLE_EQ(t24.AdditioneelBedrag, 0);

    // Without Maximaal the three amounts stay 0.
    const EDRResultTermijnT &t36 = r.Termijnen[2];
    EXPECT_DOUBLE_EQ(t36.FactorloonMinBedrag, 75);
    EXPECT_DOUBLE_EQ(t36.MaximaalBedrag, 0);
    EXPECT_DOUBLE_EQ(t36.MaximaalTermijnBedrag, 0);
    EXPECT_DOUBLE_EQ(t36.AdditioneelBedrag, 0);
    EXPECT_TRUE(t36.Rentes.empty());

    // A term the factor table does not know is read, with factors 0.
    const EDRResultTermijnT &t18 = r.Termijnen[3];
    EXPECT_EQ(t18.Aantal, 18);
    EXPECT_TRUE(t18.Mogelijk);
    EXPECT_DOUBLE_EQ(t18.FactorloonPercentage, 0);
    EXPECT_DOUBLE_EQ(t18.FactorloonMinBedrag, 0);
}

TEST(EDRCreditCheckAntwoord, NumbersAndBooleansAsTheFirmWritesThem)
{
    struct GevalT
    {
        const char *tekst;
        double getal;
        bool janee;
    } gevallen[] = {
        {"12.5", 12.5, true}, {"12,5", 0.0, false}, {"0", 0.0, false}, {"2", 2.0, true},
        {"True", 0.0, true},  {"FALSE", 0.0, false}, {"ja", 0.0, false},
    };
    for (const GevalT &g : gevallen) {
        const QString t = QString::fromLatin1(g.tekst);
        const EDRResultCreditCheckT r = EDRInfoHandler::ParseCreditCheck(
            optie(QStringLiteral("<TermijnBedrag>%1</TermijnBedrag><Mogelijk>%1</Mogelijk>").arg(t)), 0.0);
        ASSERT_EQ(r.Termijnen.size(), 1u) << g.tekst;
        EXPECT_DOUBLE_EQ(r.Termijnen[0].TermijnBedrag, g.getal) << g.tekst;
        EXPECT_EQ(r.Termijnen[0].Mogelijk, g.janee) << g.tekst;
        EXPECT_EQ(EDRJaNee(t), g.janee) << g.tekst;
    }
}

TEST(EDRCreditCheckAntwoord, EmptyMissingAndMalformedAnswers)
{
    EXPECT_TRUE(EDRInfoHandler::ParseCreditCheck(QString(), 0).Termijnen.empty());
    EXPECT_TRUE(EDRInfoHandler::ParseCreditCheck(QStringLiteral("<Iets><Termijnen><T/></Termijnen></Iets>"), 0)
                    .Termijnen.empty());
    EXPECT_TRUE(EDRInfoHandler::ParseCreditCheck(QStringLiteral("<Antwoord><Termijnen/></Antwoord>"), 0)
                    .Termijnen.empty());
    // An empty Rentes gives no rates; a Settings without Factorloon no factors.
    const EDRResultCreditCheckT r = EDRInfoHandler::ParseCreditCheck(
        QStringLiteral("<Antwoord><Settings><Iets/></Settings><Termijnen><T><Aantal>12</Aantal><Rentes/>"
                       "<TermijnBedrag></TermijnBedrag></T></Termijnen></Antwoord>"),
        0);
    ASSERT_EQ(r.Termijnen.size(), 1u);
    EXPECT_TRUE(r.Termijnen[0].Rentes.empty());
    EXPECT_DOUBLE_EQ(r.Termijnen[0].FactorloonPercentage, 0);
    EXPECT_DOUBLE_EQ(r.Termijnen[0].TermijnBedrag, 0);

    EXPECT_THROW(EDRInfoHandler::ParseCreditCheck(QStringLiteral("<Antwoord><Termijnen>"), 0), EDRAntwoordFoutT);
    EXPECT_THROW(LeesEDRPreCheck(QStringLiteral("geen xml")), EDRAntwoordFoutT);
    EXPECT_THROW(LeesEDRInvoice(QStringLiteral("<Antwoord>&bestaatniet;</Antwoord>")), EDRAntwoordFoutT);
}

TEST(EDRAntwoorden, PreCheckAndInvoice)
{
    EXPECT_TRUE(LeesEDRPreCheck(QStringLiteral("<Antwoord><Geaccepteerd>true</Geaccepteerd></Antwoord>")).Geaccepteerd);
    EXPECT_FALSE(LeesEDRPreCheck(QStringLiteral("<Antwoord><Geaccepteerd>0</Geaccepteerd></Antwoord>")).Geaccepteerd);
    EXPECT_FALSE(LeesEDRPreCheck(QStringLiteral("<Antwoord/>")).Geaccepteerd);
    EXPECT_FALSE(LeesEDRPreCheck(QString()).Geaccepteerd);

    const EDRResultCreateInvoiceT f = LeesEDRInvoice(QStringLiteral(
        "<Antwoord><Aangemaakt>True</Aangemaakt><Reden>In behandeling</Reden><ID>4711</ID>"
        "<IDeal>https://betalen.example/ideal?id=4711&amp;x=1</IDeal></Antwoord>"));
    EXPECT_TRUE(f.Aangemaakt);
    EXPECT_EQ(f.Reden, QStringLiteral("In behandeling"));
    EXPECT_EQ(f.ID, 4711);
    EXPECT_EQ(f.IDeal, QStringLiteral("https://betalen.example/ideal?id=4711&x=1"));

    // Without Antwoord the defaults stay: not created.
    const EDRResultCreateInvoiceT leeg = LeesEDRInvoice(QStringLiteral("<Fout><Aangemaakt>true</Aangemaakt></Fout>"));
    EXPECT_FALSE(leeg.Aangemaakt);
    EXPECT_EQ(leeg.ID, 0);
}

} // namespace
