#include "insurers/generic/VrijeInvoer.h"
#include "tests/insurers/ModuleTestSupport.h"

namespace {

// What a free-input module was given.
void vulInvoer(VerzekeringBlackboxT &aModule)
{
    aModule.set(&InvoerT::invoerPremie, 123.0);
    aModule.set(&InvoerT::invoerPremieWissel, 45.0);
    aModule.set(&InvoerT::invoerKapitaal, 67890.0);
    aModule.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1000.0);
    aModule.set(&InvoerT::invoerRendement, 5.5);
    aModule.set(&InvoerT::invoerHoogLaagVerhouding, 2.5);
    aModule.invoerDirect().invoerLijfrenteUitkering = 500;
}

// Outputs a previous calculation left behind.
void vulOudeUitvoer(VerzekeringBlackboxT &aModule)
{
    aModule.uitvoerDirect().uitvoerGarantieKapitaal = 9;
    aModule.uitvoerDirect().uitvoerProductRendementStandaard = 9;
    aModule.uitvoerDirect().uitvoerLijfrenteUitkeringGemiddeld = 9;
    aModule.uitvoerJaarResultaten().push_back(BlackBoxJaarResultaatT{});
    aModule.uitvoerTotaalResultaat().KapitaalKeuze = 9;
    aModule.foutmelding = QStringLiteral("oud");
}

struct VrijCase
{
    const char *code;
    int (VerzekeringBlackboxT::*berekening)();
    const char *naam;
};

const VrijCase kVrijeBerekeningen[] = {
    {"VILV", &VerzekeringBlackboxT::berekenPremie, "premie"},
    {"VILU", &VerzekeringBlackboxT::berekenPremieEenmalig, "eenmalig"},
    {"VIBL", &VerzekeringBlackboxT::berekenLijfrenteKoopsom, "koopsom"},
    {"VIBLU", &VerzekeringBlackboxT::berekenLijfrentePremie, "lijfrentepremie"},
    {"VILR", &VerzekeringBlackboxT::berekenLijfrenteKoopsom, "koopsom"},
    {"VILR", &VerzekeringBlackboxT::berekenPremieEenmalig, "eenmalig"},
    {"VIRV", &VerzekeringBlackboxT::berekenKapitaal, "kapitaal"},
    {"VIRV", &VerzekeringBlackboxT::berekenPremie, "premie"},
    {"VIAV", &VerzekeringBlackboxT::berekenPremieDepot, "depot"},
    {"VISV", &VerzekeringBlackboxT::berekenKapitaal, "kapitaal"},
    {"VISV", &VerzekeringBlackboxT::berekenPremie, "premie"},
};

} // namespace

TEST(VrijeInvoer, EveryAnsweredCalculationCopiesTheInputs)
{
    for (const VrijCase &c : kVrijeBerekeningen) {
        auto module = maakModule(c.code);
        ASSERT_TRUE(module);
        vulInvoer(*module);
        vulOudeUitvoer(*module);
        EXPECT_EQ(((*module).*c.berekening)(), 0) << c.code << " " << c.naam;
        EXPECT_TRUE(module->foutmelding.isEmpty());
        const UitvoerT &u = module->uitvoer();
        EXPECT_EQ(u.uitvoerPremie, 123);
        EXPECT_EQ(u.uitvoerPremieWissel, 45);
        EXPECT_EQ(u.uitvoerKapitaal, 67890);
        EXPECT_EQ(u.uitvoerAanvangsStorting, 1000);
        EXPECT_EQ(u.uitvoerLijfrenteUitkering, 500);
        EXPECT_EQ(u.uitvoerLijfrenteUitkeringGemiddeld, 0);
        EXPECT_EQ(u.uitvoerProductRendementKeuze, 5.5);
        EXPECT_EQ(u.uitvoerProductRendementStandaard, 0);
        EXPECT_EQ(u.uitvoerHoogLaagVerhouding, 2.5);
        EXPECT_EQ(u.uitvoerGarantieKapitaal, 0);
        EXPECT_TRUE(module->uitvoerJaarResultaten().empty());
        EXPECT_EQ(module->uitvoerTotaalResultaat().KapitaalKeuze, 0);
    }
}

TEST(VrijeInvoer, WithoutInputsEveryOutputIsEmpty)
{
    for (const VrijCase &c : kVrijeBerekeningen) {
        auto module = maakModule(c.code);
        ASSERT_TRUE(module);
        EXPECT_EQ(((*module).*c.berekening)(), 0) << c.code << " " << c.naam;
        const UitvoerT leeg;
        UitvoerT::velden([&](const char *aNaam, auto aLid) {
            EXPECT_EQ(module->uitvoer().*aLid, leeg.*aLid) << c.code << " " << aNaam;
        });
    }
}

TEST(VrijeInvoer, OtherCalculationsKeepTheContractsAnswer)
{
    auto lijfrente = maakModule("VILV");
    EXPECT_EQ(lijfrente->berekenKapitaal(), 1);
    EXPECT_EQ(lijfrente->berekenPremieWissel(), 1);
    EXPECT_EQ(lijfrente->foutmelding, VerzekeringBlackboxT::nietBeschikbaarTekst());
    auto risico = maakModule("VIRV");
    EXPECT_EQ(risico->berekenPremieenpremieWissel(), 1);
    EXPECT_EQ(risico->foutmelding, VerzekeringBlackboxT::nietBeschikbaarTekst());
    // Free input is the result of starting position 21 as well.
    risico->set(&InvoerT::invoerPremie, 12.5);
    EXPECT_EQ(risico->bereken(21), 0);
    EXPECT_EQ(risico->GetUitvoerPremie(), 12.5);
}

// ---- Capabilities and covers of the general insurer's modules --------------------------------

TEST(AlgemeneModules, CapabilitiesAndStartingPositions)
{
    struct Case
    {
        const char *code;
        QStringList dekkingen;
        std::vector<int> posities;
        bool depot;
        bool vrijeInvoer;
        bool dekkingGelijk;
    };
    const QStringList lijfrente{QString()};
    const QStringList drie{QStringLiteral("Verzekerd gelijkblijvend Kapitaal"), QStringLiteral("Lineair dalend"),
                           QStringLiteral("Annuitair dalend")};
    const QStringList vijf = drie + QStringList{QStringLiteral("Premierestitutie"), QStringLiteral("Geen risicodekking")};
    const Case cases[] = {
        {"VILV", lijfrente, {21}, false, true, false},
        {"VIBLU", lijfrente, {21}, false, true, false},
        {"ARIS", {QStringLiteral("Gelijkblijvend"), QStringLiteral("Liniear dalend naar 0")}, {21}, false, false, true},
        {"VIRV", drie, {21}, false, true, false},
        {"AMENG", vijf, {0, 7, 21}, true, false, false},
        {"VIAV", vijf, {21}, false, true, false},
        {"VISV", drie, {21}, false, true, false},
    };
    for (const Case &c : cases) {
        auto module = maakModule(c.code);
        ASSERT_TRUE(module);
        const VerzekeringBlackboxT::InfoT &i = module->info();
        EXPECT_EQ(i.infoRisicoDekkingen, c.dekkingen) << c.code;
        EXPECT_EQ(i.infoTermijnen, (std::vector<int>{1, 3, 4, 5})) << c.code;
        EXPECT_EQ(i.infoPremieDepotMogelijk, c.depot) << c.code;
        EXPECT_EQ(i.infoLooptijdInMaanden, c.vrijeInvoer) << c.code;
        EXPECT_EQ(i.infoVrijeHoogLaagVerhouding, c.vrijeInvoer) << c.code;
        EXPECT_EQ(i.PremievrijstellingKeuze, c.vrijeInvoer ? 0 : 2) << c.code;
        EXPECT_EQ(module->DekkingsMethodenGelijk(c.dekkingen.first()), c.dekkingGelijk) << c.code;
        std::vector<int> posities;
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            if (module->UitgangsPositie().mogelijk(p))
                posities.push_back(p);
        EXPECT_EQ(posities, c.posities) << c.code;
    }
    auto risico = maakModule("ARIS");
    EXPECT_EQ(risico->info().RendementInfoTekst,
              QStringLiteral("Rendementen zijn niet van toepassing voor een risicoverzekering."));
    EXPECT_EQ(risico->info().infoBeroepsKlassen, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(risico->info().infoRookGedrag, (std::vector<int>{4, 5}));
    EXPECT_EQ(maakModule("AMENG")->info().RendementInfoTekst, QStringLiteral("Keuzerendement"));
    EXPECT_EQ(maakModule("VIAV")->info().RendementInfoTekst, QStringLiteral("Keuzerendement"));
}

TEST(AlgemeneModules, CoverDescriptionsByExactName)
{
    struct Case
    {
        const char *code;
        const char *naam;
        bool bestaat;
        bool bedrag, daalt, percentage;
        int invoerType, type, volgorde;
    };
    const Case cases[] = {
        {"ARIS", "Gelijkblijvend", true, true, false, false, 2, 0, 1},
        {"ARIS", "Liniear dalend naar 0", true, true, false, false, 2, 1, 2},
        {"ARIS", "Lineair dalend", false, false, false, false, 0, 0, 0}, // not in its list
        {"ARIS", "gelijkblijvend", false, false, false, false, 0, 0, 0}, // letter case counts
        {"VIRV", "Verzekerd gelijkblijvend Kapitaal", true, true, false, false, 2, 0, 1},
        {"VIRV", "Lineair dalend", true, true, true, false, 3, 1, 2},
        {"VISV", "Annuitair dalend", true, true, true, true, 5, 2, 3},
        {"VISV", "Premierestitutie", false, false, false, false, 0, 0, 0},
        {"AMENG", "Premierestitutie", true, false, false, false, 0, 4, 4},
        {"VIAV", "Geen risicodekking", true, false, false, false, 0, 6, 5},
        {"VILU", "wat dan ook", true, false, false, false, 0, 4, 1},
        {"VIBL", "", true, false, false, false, 0, 4, 1},
    };
    for (const Case &c : cases) {
        auto module = maakModule(c.code);
        ASSERT_TRUE(module);
        const auto dekking = module->GetRisicoDekking(QString::fromUtf8(c.naam));
        ASSERT_EQ(bool(dekking), c.bestaat) << c.code << " " << c.naam;
        if (!dekking)
            continue;
        EXPECT_EQ(dekking->bedrag, c.bedrag) << c.code << " " << c.naam;
        EXPECT_EQ(dekking->bedragdaaltnaar, c.daalt) << c.code << " " << c.naam;
        EXPECT_EQ(dekking->percentage, c.percentage) << c.code << " " << c.naam;
        EXPECT_EQ(dekking->dekkinginvoertype, c.invoerType) << c.code << " " << c.naam;
        EXPECT_EQ(dekking->dekkingtype, c.type) << c.code << " " << c.naam;
        EXPECT_EQ(dekking->volgorde, c.volgorde) << c.code << " " << c.naam;
        EXPECT_TRUE(dekking->naam.isEmpty());
    }
}
