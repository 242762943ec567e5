// ASR's Vermogen bij Overlijden term life against an in-process fake of
// "ASRVbO.dll", and the bank-savings accounts of ASR Woongerust and Obvion.

#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/asr/AsrTestSupport.h"

namespace {

std::unique_ptr<VerzekeringBlackboxT> vboModule()
{
    auto m = maakModule("ASRVBO");
    EXPECT_TRUE(dynamic_cast<ASRVermogenBijOverlijdenrisicoBBT *>(m.get()));
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 200000);
    zetLooptijd(*m, 360, 5);
    return m;
}

} // namespace

TEST(AsrVermogenBijOverlijden, WhatThePageOffers)
{
    auto m = vboModule();
    EXPECT_EQ(m->GetCode(), QStringLiteral("ASRVBO"));
    EXPECT_EQ(m->MaatschappijID(), 205);
    EXPECT_EQ(m->VerzekeringsVorm(), 4);
    EXPECT_EQ(m->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"), QStringLiteral("Annuitair dalend")}));
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_TRUE(m->info().infoBeroepsKlassen.isEmpty());
    EXPECT_TRUE(m->info().VariabelePremieMogelijk);
    EXPECT_TRUE(m->UitgangsPositie().mogelijk(7));
    EXPECT_TRUE(m->UitgangsPositie().mogelijk(21));
    EXPECT_TRUE(m->BedragenGelijkHouden(QStringLiteral("Gelijkblijvend")));
    ASSERT_TRUE(m->GetRisicoDekking(QStringLiteral("Annuitair dalend")));
    EXPECT_TRUE(m->GetRisicoDekking(QStringLiteral("Annuitair dalend"))->percentage);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Geen")));
}

TEST(AsrVermogenBijOverlijden, ALevelPremiumOfACouple)
{
    const asrtest::NepAsrT nep;
    nep.vbo().premies[0] = 31.25;
    auto m = vboModule();
    zetPartner(*m, 1, MakeDate(9, 3, 1988), QStringLiteral("Gelijkblijvend"), 150000);
    m->set(&InvoerT::invoerRookgedragPartner, 0); // not applicable counts as smoking here
    m->set(&InvoerT::invoerPremieTermijn, 3);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 31.25);
    EXPECT_TRUE(m->uitvoer().uitvoerJaarPremies.isEmpty());
    ASSERT_EQ(nep.vbo().aanroepen.size(), 1u);
    const auto &a = nep.vbo().aanroepen.front();
    EXPECT_EQ(a.geboorte1, QStringLiteral("01-01-1986"));
    EXPECT_EQ(a.rookt1, 0);
    EXPECT_EQ(a.twee, 1);
    EXPECT_EQ(a.geboorte2, QStringLiteral("09-03-1988"));
    EXPECT_EQ(a.rookt2, 1);
    EXPECT_EQ(a.soort, 'R');
    EXPECT_EQ(a.start, QStringLiteral("01-01-2026"));
    EXPECT_EQ(a.einde, QStringLiteral("01-01-2056"));
    EXPECT_EQ(a.termijn, 'K');
    EXPECT_EQ(a.bedrag1, 200000);
    EXPECT_EQ(a.eind1, 200000);
    EXPECT_EQ(a.bedrag2, 150000);
    EXPECT_EQ(a.eind2, 150000);
    EXPECT_EQ(a.dalend, 0);
    EXPECT_EQ(a.annuiteit, 0);
    EXPECT_EQ(a.meldingCapaciteit, 130);
}

TEST(AsrVermogenBijOverlijden, TheCoverFollowsPersonOne)
{
    const asrtest::NepAsrT nep;
    // An annuity-shaped cover of the client sends its end amount and rate.
    auto m = vboModule();
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientBedragDaaltNaar, 20000.0);
    m->set(&InvoerT::invoerClientPercentage, 4.1);
    ASSERT_EQ(m->bereken(22), 0);
    EXPECT_EQ(nep.vbo().aanroepen.back().eind1, 20000);
    EXPECT_EQ(nep.vbo().aanroepen.back().dalend, 1);
    EXPECT_EQ(nep.vbo().aanroepen.back().annuiteit, 4.1);

    // Only the partner insured: person 1 is the partner, with her amounts.
    auto p = vboModule();
    p->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*p, 1, MakeDate(9, 3, 1988), QStringLiteral("Lineair dalend"), 120000);
    p->set(&InvoerT::invoerPartnerBedragDaaltNaar, 60000.0);
    p->set(&InvoerT::invoerPartnerPercentage, 3.0);
    ASSERT_EQ(p->bereken(22), 0);
    const auto &a = nep.vbo().aanroepen.back();
    EXPECT_EQ(a.geboorte1, QStringLiteral("09-03-1988"));
    EXPECT_EQ(a.twee, 0);
    EXPECT_EQ(a.geboorte2, QString());
    EXPECT_EQ(a.bedrag1, 120000);
    EXPECT_EQ(a.eind1, 60000);
    EXPECT_EQ(a.bedrag2, 0);
    EXPECT_EQ(a.dalend, 1);
    EXPECT_EQ(a.annuiteit, 0); // linear: no rate
}

TEST(AsrVermogenBijOverlijden, AVariablePremiumBecomesYearlyPremiums)
{
    const asrtest::NepAsrT nep;
    // A one-year risk premium rising by 10 a year for twenty years, then 0.
    for (int m = 0; m < 240; ++m)
        nep.vbo().premies[std::size_t(m)] = 100 + 10 * (m / 12) + 0.4;
    auto m = vboModule();
    m->set(&InvoerT::invoerEenjarigRisico, true);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(nep.vbo().aanroepen.back().soort, 'E');
    EXPECT_EQ(nep.vbo().aanroepen.back().termijn, 'J');
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 100.4);
    EXPECT_TRUE(m->uitvoer().uitvoerJaarPremies.startsWith(QStringLiteral("00=0#01=100#02=110#")));
    EXPECT_TRUE(m->uitvoer().uitvoerJaarPremies.endsWith(QStringLiteral("#20=290#")));
    // Stored without clearing the results just read.
    EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 240);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 100.4);
}

TEST(AsrVermogenBijOverlijden, RefusalsBeforeAndByTheLibrary)
{
    const asrtest::NepAsrT nep;
    auto m = vboModule();
    m->set(&InvoerT::invoerEenjarigRisico, true);
    m->set(&InvoerT::invoerPremieTermijn, 1);
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Bij variabele premie moet de termijn op jaar staan."));
    EXPECT_TRUE(nep.vbo().aanroepen.empty());

    nep.vbo().resultaat = 3;
    nep.vbo().melding = "Eindleeftijd te hoog";
    m->set(&InvoerT::invoerPremieTermijn, 5);
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Eindleeftijd te hoog"));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    EXPECT_TRUE(m->uitvoer().uitvoerJaarPremies.isEmpty());

    // A refusal without a text still says something.
    nep.vbo().melding.clear();
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_FALSE(m->foutmelding.isEmpty());
}

TEST(AsrVermogenBijOverlijden, AMissingLibrary)
{
    const bridgetest::ProgrammaMapT map;
    auto m = vboModule();
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("DLL not found"));
}

TEST(AsrBankSpaar, TheWoongerustAccountAddsItsMonthlyAmount)
{
    // The same account of 15 years towards 100,000 at 4 %.
    const auto storting = [](ProductDb &aDb, const char *aCode) {
        auto m = familieRegistry().maak(QString::fromLatin1(aCode), aDb);
        EXPECT_TRUE(m) << aCode;
        if (!m)
            return -1.0;
        EXPECT_FALSE(m->info().infoPremieDepotMogelijk);
        zetLooptijd(*m, 180);
        m->set(&InvoerT::invoerHypotheekRente, 4.0);
        m->set(&InvoerT::invoerKapitaal, 100000.0);
        m->set(&InvoerT::invoerLeningBedrag, 100000.0);
        EXPECT_EQ(m->bereken(7), 0) << aCode << ": " << m->foutmelding.toStdString();
        return m->uitvoer().uitvoerPremie;
    };
    TestProductDbT met(QStringLiteral("UPDATE WaardenAllerlei SET waarde = 12.5 WHERE ID = 334;"));
    TestProductDbT zonder(QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID = 334;"));
    const double obvion = storting(met.db(), "OBVSEW");
    ASSERT_GT(obvion, 0);
    EXPECT_NEAR(storting(met.db(), "ASRBSP") - obvion, 12.5, 1e-9);
    EXPECT_NEAR(storting(zonder.db(), "ASRBSP") - storting(zonder.db(), "OBVSEW"), 9, 1e-9);
    EXPECT_NEAR(storting(sharedTestProductDb(), "ASRBSP") - obvion, 9, 1e-9);
}
