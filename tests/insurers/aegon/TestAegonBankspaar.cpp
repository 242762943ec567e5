#include "insurers/aegon/AegonBankspaar.h"
#include "tests/insurers/ModuleTestSupport.h"

namespace {

const QString kClientTeOud = QStringLiteral("De eindleeftijd van de cliënt mag maximaal 75 jaar zijn.");
const QString kPartnerTeOud = QStringLiteral("De eindleeftijd van de partner mag maximaal 75 jaar zijn.");

// A 15-year account from January 2026 (end date 1 January 2041) towards
// 100,000 at 4 %.
std::unique_ptr<VerzekeringBlackboxT> aegonRekening(const char *aCode = "AEGBS")
{
    auto module = maakModule(aCode);
    zetLooptijd(*module, 180);
    module->set(&InvoerT::invoerHypotheekRente, 4.0);
    module->set(&InvoerT::invoerKapitaal, 100000.0);
    module->set(&InvoerT::invoerHoogLaagVerhouding, 5.0);
    module->set(&InvoerT::invoerAantalWisselStortingen, 2);
    return module;
}

} // namespace

TEST(AegonBankspaar, EndAgeOfTheInsured)
{
    struct Case
    {
        const char *naam;
        TDateTime client;
        TDateTime partner; // 0: not insured
        QString fout;
    };
    const Case cases[] = {
        {"client turns 76 on the end date", MakeDate(1, 1, 1965), 0, kClientTeOud},
        {"client a day younger", MakeDate(2, 1, 1965), 0, QString()},
        {"partner turns 76 on the end date", MakeDate(1, 1, 1980), MakeDate(1, 1, 1965), kPartnerTeOud},
        {"partner a day younger", MakeDate(1, 1, 1980), MakeDate(2, 1, 1965), QString()},
        {"both too old: the partner's text", MakeDate(1, 1, 1950), MakeDate(1, 1, 1955), kPartnerTeOud},
        {"client too old, partner not", MakeDate(1, 1, 1950), MakeDate(1, 1, 1980), kClientTeOud},
    };
    for (const Case &c : cases)
        for (int positie : {7, 12}) {
            auto module = aegonRekening();
            zetClient(*module, 0, c.client, QString(), 0);
            if (c.partner > 0)
                zetPartner(*module, 1, c.partner, QString(), 0);
            EXPECT_EQ(module->bereken(positie), c.fout.isEmpty() ? 0 : 1) << c.naam << " " << positie;
            EXPECT_EQ(module->foutmelding, c.fout) << c.naam << " " << positie;
            if (c.fout.isEmpty())
                EXPECT_GT(module->GetUitvoerPremie(), 0) << c.naam;
            else
                EXPECT_EQ(module->GetUitvoerPremie(), 0) << c.naam; // the base did not run
        }
}

TEST(AegonBankspaar, TheSecondAccountKeepsItsTarget)
{
    for (const char *code : {"AEGBS", "AEGBSX2"}) {
        auto module = aegonRekening(code);
        module->set(&InvoerT::invoerLeningBedrag, 150000.0);
        ASSERT_EQ(module->bereken(7), 0) << code;
        const bool vast = QLatin1String(code) == QLatin1String("AEGBSX2");
        EXPECT_EQ(module->GetUitvoerKapitaal(), vast ? 100000 : 150000) << code;
        EXPECT_EQ(module->info().DoelkapitaalVast, vast);
        EXPECT_EQ(module->info().AantalMogelijkeVerzekerden, 1);
        EXPECT_TRUE(dynamic_cast<AegonBankspaarBBT *>(module.get())) << code;
    }
}

TEST(DeltaLloydBankspaar, TheBaseWithoutPremiumDeposit)
{
    auto zekerPlus = maakModule("DLZP");
    BankSpaarBaseBBT basis(sharedTestProductDb());
    basis.Create();
    for (VerzekeringBlackboxT *m : {zekerPlus.get(), static_cast<VerzekeringBlackboxT *>(&basis)}) {
        zetLooptijd(*m, 240);
        m->set(&InvoerT::invoerHypotheekRente, 3.5);
        m->set(&InvoerT::invoerLeningBedrag, 180000.0);
        ASSERT_EQ(m->bereken(7), 0);
    }
    EXPECT_EQ(zekerPlus->GetUitvoerPremie(), basis.GetUitvoerPremie());
    EXPECT_EQ(zekerPlus->uitvoerJaarResultaten().size(), basis.uitvoerJaarResultaten().size());
    EXPECT_FALSE(zekerPlus->info().infoPremieDepotMogelijk);
    EXPECT_EQ(zekerPlus->MaatschappijID(), 259);
    EXPECT_EQ(zekerPlus->MaatschappijNaam(), QStringLiteral("Delta Lloyd Verzekeringen"));
}
