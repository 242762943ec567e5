// The members of the Falcon family: class-level values, what each takes from
// its family, and the capabilities the pages read.

#include "tests/core/base/QtPrinters.h"
#include "products/constants/Constanten.h"
#include "tests/insurers/falcon/FalconTestSupport.h"


TEST(FalconLeden, TheTwentyTwoMembersWithTheirClassValues)
{
    const struct
    {
        const char *code, *naam, *maatschappij;
        int id, vorm;
    } leden[] = {
        {"FALP", "ASR LevensPlan+", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FALP+", "ASR LevensPlan+ met PlusGarantie", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FAHH", "Falcon BalansPlan", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"ILHH", "Interlloyd Hybride Hypotheekverzekering", "Interlloyd Leven verzekeringen N.V.", 247, 1},
        {"FABP", "All in One BudgetPlan", "Interlloyd Levensverzekering Maatschappij N.V.", 230, 1},
        {"FABP+", "All in One BudgetPlan met PlusGarantie", "Interlloyd Levensverzekering Maatschappij N.V.", 230, 1},
        {"FADF", "D.I.N. FuturePlan", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FADF+", "D.I.N. FuturePlan met PlusGarantie", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FAFP", "FinancePlan", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FAFP+", "FinancePlan met PlusGarantie", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FANP", "Falcon NabestaandenPlan", "Falcon Leven verzekeringen N.V.", 209, 4},
        {"NHPNP", "Interlloyd NabestaandenPlan", "Falcon Leven verzekeringen N.V.", 290, 4},
        {"NHPNPN", "Interlloyd NabestaandenPlan", "Falcon Leven verzekeringen N.V.", 290, 4},
        {"NHPNPB", "Interlloyd NabestaandenPlan (bruto)", "Falcon Leven verzekeringen N.V.", 290, 4},
        {"FAHP", "Interlloyd HorizonPlan", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FAHP+", "Interlloyd HorizonPlan met PlusGarantie", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FALZP", "ASR Leef Zeker Plan", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FALZP+", "ASR Leef Zeker Plan met PlusGarantie", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FALZPN", "ASR Leef Zeker Plan", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FALZPB", "ASR Leef Zeker Plan (bruto)", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FALZP+N", "ASR Leef Zeker Plan met PlusGarantie", "Falcon Leven verzekeringen N.V.", 209, 1},
        {"FALZP+B", "ASR Leef Zeker Plan met PlusGarantie (bruto)", "Falcon Leven verzekeringen N.V.", 209, 1},
    };
    for (const auto &l : leden) {
        auto m = maakModule(l.code);
        ASSERT_TRUE(m) << l.code;
        const VerzekeringModuleInfoT info = m->moduleInfo();
        EXPECT_EQ(info.code, QString::fromLatin1(l.code));
        EXPECT_EQ(info.naam, QString::fromUtf8(l.naam)) << l.code;
        EXPECT_EQ(info.maatschappijNaam, QString::fromUtf8(l.maatschappij)) << l.code;
        EXPECT_EQ(info.maatschappijId, l.id) << l.code;
        EXPECT_EQ(info.vorm, l.vorm) << l.code;
        // The pages' and the lender rules' Falcon rules know every member.
        EXPECT_TRUE(ConstantenT::IsFalconProduct(info.code)) << l.code;
    }
}

TEST(FalconLeden, LeefZekerPlanPlusNettoIsAtOncePlusGarantieLeefZekerPlanAndNet)
{
    auto m = falconModule("FALZP+N");
    FalconbaseBBT &f = falcon(*m);
    EXPECT_TRUE(f.isPlusGarantie());
    EXPECT_TRUE(f.isFamilie(FalconFamilieT::LeefZekerPlan));
    EXPECT_TRUE(f.isNetto());
    EXPECT_EQ(m->invoer().invoerPremieSoort, 1);
    EXPECT_EQ(f.FondsCodePrefix(), QStringLiteral("I."));
    EXPECT_EQ(f.OfferteSjabloon(), QStringLiteral("LeefZekerPlan.doc"));
    m->GetFondsController().fondsen().clear();
    m->set(&InvoerT::invoerGarantie, true);
    const TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(4061), QStringLiteral("G"));
    EXPECT_EQ(d.waarde(4062), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(138), QStringLiteral("123")); // the net product number
    EXPECT_EQ(d.waarde(1349 + 1), QStringLiteral("XA01"));
    EXPECT_EQ(d.waarde(1349 + 2), QStringLiteral("Interlloyd Garantiefonds")); // fund 407
    EXPECT_EQ(d.waarde(5000), QStringLiteral("geen"));
    EXPECT_EQ(d.waarde(3948), QStringLiteral("Zeer Groot"));
}

TEST(FalconLeden, TheNHPMembersAreFoundApartAndWriteTheInterlloydPrefix)
{
    auto netto = maakModule("NHPNPN");
    auto gewoon = maakModule("NHPNP");
    ASSERT_TRUE(netto && gewoon);
    EXPECT_EQ(netto->moduleInfo().naam, gewoon->moduleInfo().naam);
    EXPECT_EQ(netto->moduleInfo().code, QStringLiteral("NHPNPN"));
    EXPECT_EQ(gewoon->moduleInfo().code, QStringLiteral("NHPNP"));
    EXPECT_TRUE(falcon(*netto).isNetto());
    EXPECT_FALSE(falcon(*gewoon).isNetto());
    // The members' table names them one by one with "I.", although they are
    // NabestaandenPlan members like FANP ("F.").
    for (const char *code : {"NHPNP", "NHPNPN", "NHPNPB"}) {
        auto m = maakModule(code);
        EXPECT_EQ(falcon(*m).FondsCodePrefix(), QStringLiteral("I.")) << code;
        EXPECT_TRUE(falcon(*m).isFamilie(FalconFamilieT::NabestaandenPlan)) << code;
    }
    EXPECT_EQ(falcon(*maakModule("FANP")).FondsCodePrefix(), QStringLiteral("F."));
}

TEST(FalconLeden, PrefixTemplateAndCoversByFamily)
{
    const struct
    {
        const char *code, *prefix, *sjabloon;
        QStringList dekkingen;
        bool blok1, blok2;
    } gevallen[] = {
        {"FALP+", "F.", "ASR Levensplan.doc",
         {"Gelijkblijvend, 110% u.w.", "Lineair dalend, 110% u.w.", "Annuitair dalend, 110% u.w.", "90% u.w.", "0% u.w."},
         true, true},
        {"FAHH", "F.", "Balansplan.doc", {"Gelijkblijvend"}, true, false},
        {"ILHH", "I.", "Interlloyd Hybride.doc", {"Gelijkblijvend"}, false, false},
        {"FABP", "I.", "All In One Budget plan.doc",
         {"Gelijkblijvend, 110% u.w.", "Lineair dalend, 110% u.w.", "Annuitair dalend, 110% u.w.", "90% u.w."}, true, true},
        {"FADF+", "I.", "VUD Futureplan.doc", {"Gelijkblijvend, 110% u.w.", "90% u.w.", "0% u.w."}, true, true},
        {"FAFP", "I.", "Financeplan.doc",
         {"Gelijkblijvend, 110% u.w.", "Lineair dalend, 110% u.w.", "Annuitair dalend, 110% u.w.", "90% u.w.", "0% u.w."},
         true, true},
        {"FANP", "F.", "NabestaandenPlan.doc",
         {"Gelijkblijvend, 110% u.w.", "Lineair dalend, 110% u.w.", "Annuitair dalend, 110% u.w."}, true, true},
        {"FAHP", "I.", "HorizonPlan.doc",
         {"Gelijkblijvend, 110% u.w.", "Lineair dalend, 110% u.w.", "Annuitair dalend, 110% u.w.", "90% u.w.", "0% u.w."},
         true, true},
    };
    for (const auto &g : gevallen) {
        auto m = maakModule(g.code);
        FalconbaseBBT &f = falcon(*m);
        EXPECT_EQ(f.FondsCodePrefix(), QString::fromLatin1(g.prefix)) << g.code;
        EXPECT_EQ(f.OfferteSjabloon(), QString::fromLatin1(g.sjabloon)) << g.code;
        EXPECT_EQ(m->info().infoRisicoDekkingen, g.dekkingen) << g.code;
        EXPECT_EQ(m->info().toonDekkingsblok1, g.blok1) << g.code;
        EXPECT_EQ(m->info().toonDekkingsblok2, g.blok2) << g.code;
        EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
        EXPECT_EQ(m->info().infoBeroepsKlassen, (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
    }
    EXPECT_FALSE(maakModule("NHPNPB")->DekkingsMethodenGelijk(QStringLiteral("Gelijkblijvend, 110% u.w.")));
}

TEST(FalconLeden, CoverDescriptionsAndStartingPositions)
{
    auto m = maakModule("FAFP");
    const auto annuitair = m->GetRisicoDekking(QStringLiteral("Annuitair dalend, 110% u.w."));
    ASSERT_TRUE(annuitair);
    EXPECT_TRUE(annuitair->bedrag && annuitair->bedragdaaltnaar && annuitair->percentage);
    EXPECT_EQ(annuitair->dekkinginvoertype, 5);
    EXPECT_EQ(annuitair->dekkingtype, 2);
    EXPECT_EQ(annuitair->volgorde, 3);
    EXPECT_TRUE(annuitair->naam.isEmpty());
    const auto nul = m->GetRisicoDekking(QStringLiteral("0% u.w."));
    ASSERT_TRUE(nul);
    EXPECT_EQ(nul->dekkingtype, 4);
    EXPECT_EQ(nul->volgorde, 5);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("gelijkblijvend")));
    for (int p = 0; p <= 25; ++p)
        EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 8 || p == 9 || p == 12 || p == 21) << p;
    EXPECT_EQ(m->berekenKapitaal(), 1);
}
