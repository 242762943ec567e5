// Every module that a family registers: it resolves through the controller,
// its class-level values are those of its row in the product database, it is
// created without any outside component, and a standard case answers 0, or 1
// with a message, and never throws. A new family joins by registering.

#include "core/catalogue/UitvaartEnums.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <gmock/gmock.h>

namespace {

std::vector<VerzekeringModuleInfoT> alleModules()
{
    const QList<VerzekeringModuleInfoT> modules = familieRegistry().modules();
    return {modules.begin(), modules.end()};
}

std::string codeNaam(const ::testing::TestParamInfo<VerzekeringModuleInfoT> &anInfo)
{
    // Test names hold letters, digits and "_" only ("FALP+" becomes "FALP_plus").
    return QString(anInfo.param.code).replace(QLatin1Char('+'), QStringLiteral("_plus")).toStdString();
}

BlackboxRegistryT kopieVanFamilies()
{
    BlackboxRegistryT r;
    registreerAlleFamilies(r);
    return r;
}

// A client of 40 insured with the module's first cover, a 20-year policy
// from 2026 with a monthly premium, a capital, a loan and its rate, and an
// annuity for one person.
void vulStandaardGeval(VerzekeringBlackboxT &aModule)
{
    const QStringList dekkingen = aModule.info().infoRisicoDekkingen;
    zetClient(aModule, 0, MakeDate(1, 1, 1986), dekkingen.isEmpty() ? QString() : dekkingen.first(), 100000);
    zetLooptijd(aModule, 240);
    aModule.set(&InvoerT::invoerPremie, 150.0);
    aModule.set(&InvoerT::invoerKapitaal, 100000.0);
    aModule.set(&InvoerT::invoerRendement, 4.0);
    aModule.set(&InvoerT::invoerHypotheekRente, 4.0);
    aModule.set(&InvoerT::invoerLeningBedrag, 100000.0);
    aModule.set(&InvoerT::invoerLeningLooptijdMaanden, 240);
    aModule.set(&InvoerT::invoerRentevastMaanden, 120);
    aModule.set(&InvoerT::invoerPremieDepotRente, 3.0);
    aModule.invoerDirect().invoerLijfrenteUitkering = 500;
    aModule.invoerDirect().invoerLijfrenteAantalVerz = 1;
}

class ModuleFamilySweep : public ::testing::TestWithParam<VerzekeringModuleInfoT>
{
protected:
    ModuleFamilySweep()
        : fController(sharedTestProductDb(), kopieVanFamilies())
    {
    }
    BlackboxControllerT fController;
};

} // namespace

TEST(ModuleFamilies, EveryFamilyIsRegisteredWithItsCodes)
{
    // One code of each family (and the placeholders of the product layer).
    for (const char *code : {"XXXXBSP", "VILV", "ARIS", "AMENG", "VIBS", "ALGDSP", "BLGSEW", "FLRBSP", "AEGBS", "DBSPR", "SNSSPP",
                             "SNSSPD", "WFORV", "ARGSP", "HTARGSP", "WLZSP", "DAKSDSP",
                             "AEGBSX2", "DLZP", "FLRR", "FLRRN", "FLRR2L", "FLRSP", "BLGSP", "BFR", "BFSP", "CHRP",
                             "DBVRV", "ERMORV", "ERMORVWS", "CLSORV", "CLSORVVP", "CARDIFR", "CRDLC", "ARLORV"})
        EXPECT_TRUE(familieRegistry().zoekCode(QString::fromLatin1(code))) << code;
    EXPECT_GE(familieRegistry().aantal(), 20);
}

TEST(ModuleFamilies, EveryCodeYieldsOneClass)
{
    // A code that two families (or two rows) register would silently give
    // the class registered last.
    EXPECT_TRUE(familieRegistry().dubbeleCodes().isEmpty())
        << familieRegistry().dubbeleCodes().join(QStringLiteral(", ")).toStdString();

    BlackboxRegistryT r;
    registreerAlleFamilies(r);
    registreerAlleFamilies(r);
    // The funeral modules' codes count among them.
    EXPECT_EQ(r.dubbeleCodes().size(), r.aantal() + r.uitvaartModules().size());
}

TEST_P(ModuleFamilySweep, ResolvesMatchesItsRowAndCalculatesWithoutThrowing)
{
    const VerzekeringModuleInfoT &verwacht = GetParam();
    std::unique_ptr<VerzekeringBlackboxT> module;
    ASSERT_NO_THROW(module = fController.CreateVerzekeringBlackbox(verwacht.code.toLower()));
    ASSERT_TRUE(module) << fController.lastError().toStdString();

    // The instance answers its class-level values.
    EXPECT_EQ(module->GetCode(), verwacht.code);
    EXPECT_EQ(module->VerzekeringsNaam(), verwacht.naam);
    EXPECT_EQ(module->MaatschappijNaam(), verwacht.maatschappijNaam);
    EXPECT_EQ(module->MaatschappijID(), verwacht.maatschappijId);
    EXPECT_EQ(module->VerzekeringsVorm(), verwacht.vorm);

    // Its row in the product database holds the same.
    productdb::TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, sharedTestProductDb());
    auto rs = reader.OpenQuery(QStringLiteral("SELECT code, Naam, VerzekeringsVorm, MaatschappijID FROM Verzekering "
                                              "WHERE code = ?"),
                               {verwacht.code});
    ASSERT_FALSE(rs->Eof()) << "no Verzekering row";
    EXPECT_EQ(rs->textValue(QStringLiteral("code")), verwacht.code);
    EXPECT_EQ(rs->textValue(QStringLiteral("Naam")), verwacht.naam);
    EXPECT_EQ(rs->intValue(QStringLiteral("VerzekeringsVorm")), verwacht.vorm);
    EXPECT_EQ(rs->intValue(QStringLiteral("MaatschappijID")), verwacht.maatschappijId);
    // Its insurer has a row, which the module read when it was created.
    EXPECT_TRUE(fController.GetMaatschappij(verwacht.maatschappijId));
    EXPECT_TRUE(module->Maatschappij());
    EXPECT_TRUE(module->foutmelding.isEmpty()) << module->foutmelding.toStdString();

    // The standard case from every starting position the module allows (and
    // the risk premium of a term-life product): done, or refused with a
    // message.
    vulStandaardGeval(*module);
    std::vector<int> posities;
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        if (module->UitgangsPositie().mogelijk(p))
            posities.push_back(p);
    if (verwacht.vorm == 4)
        posities.push_back(22);
    EXPECT_FALSE(posities.empty());
    for (int positie : posities) {
        int antwoord = -2;
        EXPECT_NO_THROW(antwoord = module->bereken(positie)) << "position " << positie;
        // Done is 0, or -1 where a module's calculation answers that (De
        // Goudse's guaranteed capital and premium deposit); 1 is refused.
        EXPECT_THAT(antwoord, ::testing::AnyOf(-1, 0, 1)) << "position " << positie;
        if (antwoord == 1) {
            EXPECT_FALSE(module->foutmelding.isEmpty()) << "position " << positie << " refused without a message";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AlleCodes, ModuleFamilySweep, ::testing::ValuesIn(alleModules()), codeNaam);

TEST(ModuleFamilies, EveryFuneralInsurerCodeCreatesItsModuleOnItsRow)
{
    BlackboxControllerT controller(sharedTestProductDb(), kopieVanFamilies());
    QStringList codes;
    for (const UitvaartModuleInfoT &info : controller.registry().uitvaartModules())
        codes << info.code;
    codes.sort();
    EXPECT_EQ(codes, QStringList({QStringLiteral("CUV"), QStringLiteral("NWUV"), QStringLiteral("OGUV"),
                                  QStringLiteral("YUV")}));

    productdb::TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, sharedTestProductDb());
    for (const UitvaartModuleInfoT &info : controller.registry().uitvaartModules()) {
        SCOPED_TRACE(info.code.toStdString());
        // A policy keeps the code of the insurer list: it resolves in any case.
        std::unique_ptr<UitvaartBlackboxT> module = controller.CreateUitvaartBlackbox(info.code.toLower());
        ASSERT_TRUE(module);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT Naam, VerzekeringsVorm, MaatschappijID FROM Verzekering "
                                                  "WHERE code = ?"),
                                   {info.code});
        ASSERT_FALSE(rs->Eof()) << "no Verzekering row";
        EXPECT_EQ(rs->textValue(QStringLiteral("Naam")), info.naam);
        EXPECT_EQ(rs->intValue(QStringLiteral("VerzekeringsVorm")), 11);
        EXPECT_EQ(rs->intValue(QStringLiteral("MaatschappijID")), info.maatschappijId);
        EXPECT_TRUE(controller.GetMaatschappij(info.maatschappijId));

        // A client of 50 with a capital of 5000 prices without throwing.
        module->Leeftijd = 50;
        module->setKapitaal(5000).setPremieTermijn(1).setGeslacht(1);
        EXPECT_NO_THROW(module->premieMaandTot85());
        EXPECT_NO_THROW(module->koopsom());
    }
    // Each insurer of the list whose module is built is found by its code.
    for (int verzekeraar : {0, 1, 2, 5})
        EXPECT_TRUE(controller.CreateUitvaartBlackbox(UitvaartVerzekeraarEnumerationT::codeVoor(verzekeraar)))
            << verzekeraar;
    EXPECT_FALSE(controller.CreateUitvaartBlackbox(QStringLiteral("XXUV")));
    EXPECT_EQ(controller.lastError(), QStringLiteral("Verzekering niet gevonden"));
    // The mortgage-side lookup does not hand out a funeral module.
    EXPECT_FALSE(controller.CreateVerzekeringBlackbox(QStringLiteral("YUV")));
}

TEST(ModuleFamilies, BankSavingsLoansResolveToTheirOwnAccount)
{
    BlackboxControllerT controller(sharedTestProductDb(), kopieVanFamilies());
    struct Case
    {
        const char *lening;
        const char *code;
    };
    for (const Case &c : {Case{"blgbsh", "BLGSEW"}, Case{"FLRBSH", "FLRBSP"}, Case{"aegbsh", "AEGBS"},
                          Case{"DLZPH", "DLZP"}, Case{"ZBBSP", "XXXXBSP"}, Case{"INGBSH1", "INGSEWV1"},
                          Case{"ingbsh2", "INGSEWV2"}, Case{"SNSBSH", "SNSBSP"}, Case{"SRBBSH", "SRBBSP"},
                          Case{"WUHBSH", "WUHSEW"}}) {
        auto module = controller.CreateBankSpaarBlackbox(QString::fromLatin1(c.lening));
        ASSERT_TRUE(module) << c.lening;
        EXPECT_EQ(module->GetCode(), QString::fromLatin1(c.code)) << c.lening;
    }
    EXPECT_EQ(controller.GetVerzekeringCodes(8),
              (QStringList{QStringLiteral("ZBBSR"), QStringLiteral("VIBS"), QStringLiteral("BLGSEW"),
                           QStringLiteral("FLRBSP"), QStringLiteral("AEGBS"), QStringLiteral("AEGBSX2"),
                           QStringLiteral("DLZP"), QStringLiteral("WFBSP"), QStringLiteral("NNSEWP"),
                           QStringLiteral("ASRBSP"), QStringLiteral("OBVSEW"), QStringLiteral("INGSEWV1"),
                           QStringLiteral("INGSEWV2"), QStringLiteral("INGSEWV2X2"), QStringLiteral("SNSBSP"),
                           QStringLiteral("SRBBSP"), QStringLiteral("MYESEW"), QStringLiteral("DBBS"),
                           QStringLiteral("WLRBSP"), QStringLiteral("WUHSEW"), QStringLiteral("AZPHBS"),
                           QStringLiteral("AABSP"), QStringLiteral("AAKGS"), QStringLiteral("ZLBSR")}));
    EXPECT_EQ(controller.GetMaatschappijNaam(128), QStringLiteral("Aegon Bankspaarrekening"));
    EXPECT_EQ(controller.GetMaatschappijNaam(259), QStringLiteral("Delta Lloyd Verzekeringen"));
}

// Whether a module calculates through an insurer's component library shows
// on the module after its calculation, against the stand-ins of the program
// folder: a row per family of library bridges, and own-code modules of the
// same insurers.
TEST(ModuleFamilies, ModulesThatCalculateInAComponentLibrarySaySo)
{
    const bridgetest::StandinProgrammaMapT standins;
    BlackboxControllerT controller(sharedTestProductDb(), kopieVanFamilies());
    const struct
    {
        const char *code;
        bool component;
    } rijen[] = {
        {"DLORV", true},  {"ZLRISP", true}, {"WTOPT", true}, {"WUHORV", true}, {"LDVRIS", true},
        {"CRDLC", true},  {"BNPSP", true},  {"DBVRV", true}, {"BOSSP", true},  {"TAFOVR", true},
        {"CLSORV", true}, {"ERMORV", true}, {"ARLORV", true}, {"TUUL", true},
        {"DLZP", false},  {"ZLSP", false},  {"WUHSEW", false},
    };
    for (const auto &rij : rijen) {
        SCOPED_TRACE(rij.code);
        std::unique_ptr<VerzekeringBlackboxT> module = controller.CreateVerzekeringBlackbox(QLatin1String(rij.code));
        ASSERT_TRUE(module) << controller.lastError().toStdString();
        vulStandaardGeval(*module);
        int positie = module->VerzekeringsVorm() == 4 ? 22 : 7;
        for (int p = BlackboxUitgangsPositieT::kAantal - 1; p >= 0; --p)
            if (p != 21 && module->UitgangsPositie().mogelijk(p))
                positie = p;
        module->bereken(positie);
        EXPECT_EQ(module->RekenmoduleAangeroepen, rij.component) << module->foutmelding.toStdString();
        module->Create();
        EXPECT_FALSE(module->RekenmoduleAangeroepen);
    }
}
