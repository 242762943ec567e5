// A goal-savings plan calculated through a product module that the module
// controller creates; a test module registered for the purpose records what
// the plan hands it.

#include "core/base/Dates.h"
#include "model/ModelDoelsparen.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records the inputs and the starting position of its calculation and
// answers as configured.
class DoelsparenTestModuleT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT klasseInfo()
    {
        VerzekeringModuleInfoT i;
        i.code = QStringLiteral("DOELTEST");
        i.naam = QStringLiteral("Doelsparen testmodule");
        i.vorm = 12;
        return i;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }

    int bereken(int aUitgangsPositie) override
    {
        positie = aUitgangsPositie;
        gezien = invoer();
        if (weigeren)
            return weiger(QStringLiteral("Doelbedrag niet haalbaar"));
        return 0;
    }

    // Set before creation through the registry's factory.
    static inline bool weigeren = false;
    int positie = -1;
    InvoerT gezien;
};

void registreerTestModule(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<DoelsparenTestModuleT>();
}

class Doelsparen : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        theDir = new QTemporaryDir;
        const QString pad = theDir->filePath(QStringLiteral("productdb.db"));
        ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql());
        theDb = new ProductDb(pad);
    }
    static void TearDownTestSuite()
    {
        delete theDb;
        delete theDir;
    }

    Doelsparen() : fController(*theDb, registry())
    {
        DoelsparenTestModuleT::weigeren = false;
        fPlan.ProductID.setValue(QStringLiteral("DOELTEST"));
        fPlan.Ingangsdatum.setValue(MakeDate(31, 1, 2026));
        fPlan.Einddatum.setValue(MakeDate(1, 7, 2036)); // 10 years and 6 months, days ignored
        fPlan.Termijn.setValue(TermijnT(1));
        fPlan.Doelbedrag.setValue(25000);
        fPlan.Rendement.setValue(3.5);

        AnalyseAlgemeenDataT &algemeen = fSituatie.getAlgemeneGegevens().getObject();
        algemeen.ClientGegevens.Geslacht.setValue(0);
        algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 4, 1980));
        algemeen.ClientGegevens.Roker.setValue(true);
        algemeen.PartnerGegevens.Geslacht.setValue(1);
        algemeen.PartnerGegevens.GeboorteDatum.setValue(MakeDate(9, 10, 1982));
        algemeen.PartnerGegevens.Roker.setValue(false);
    }

    static BlackboxRegistryT registry()
    {
        BlackboxRegistryT result;
        result.registreerFamilies({&registreerTestModule});
        return result;
    }

    DoelsparenTestModuleT &bereken(bool aVerwacht)
    {
        const bool result = fPlan.getVerzekering(fController, fSituatie, fModule, fMelding);
        EXPECT_EQ(result, aVerwacht) << fMelding.toStdString();
        auto *module = dynamic_cast<DoelsparenTestModuleT *>(fModule.get());
        if (!module)
            throw std::runtime_error("no test module handed out");
        return *module;
    }

    static inline QTemporaryDir *theDir = nullptr;
    static inline ProductDb *theDb = nullptr;

    BlackboxControllerT fController;
    HuidigeSituatieFieldT fSituatie{QStringLiteral("HuidigeSituatie")};
    DoelsparenDataT fPlan;
    std::unique_ptr<VerzekeringBlackboxT> fModule;
    QString fMelding = QStringLiteral("vorige melding");
};

} // namespace

TEST_F(Doelsparen, ThePlanIsHandedToTheModuleWithTheClientInsured)
{
    fPlan.verzekeringsnemer.setValue(0); // "Cliënt"
    const DoelsparenTestModuleT &module = bereken(true);
    EXPECT_TRUE(fMelding.isEmpty());
    EXPECT_EQ(module.positie, 7);
    const auto &in = module.gezien;
    EXPECT_EQ(in.invoerMaandenLooptijd, 126);
    EXPECT_EQ(in.invoerMaandenLooptijdPremieBetalen, 126);
    EXPECT_EQ(in.invoerAanvangstDatum, MakeDate(31, 1, 2026));
    EXPECT_EQ(in.invoerPremieTermijn, 1);
    EXPECT_DOUBLE_EQ(in.invoerKapitaal, 25000);
    EXPECT_DOUBLE_EQ(in.invoerRendement, 3.5);
    EXPECT_TRUE(in.invoerClientVerzekerd);
    EXPECT_FALSE(in.invoerPartnerVerzekerd);
    EXPECT_EQ(in.invoerGeslachtClient, 0);
    EXPECT_EQ(in.invoerGeboorteDatumClient, MakeDate(3, 4, 1980));
    EXPECT_EQ(in.invoerRookgedragClient, 4);
    EXPECT_DOUBLE_EQ(in.invoerPremie, 0);
}

TEST_F(Doelsparen, EveryOtherPolicyHolderInsuresThePartner)
{
    for (int houder : {1, 2, 3, 4}) { // partner, "Beiden", nobody, apart
        fPlan.verzekeringsnemer.setValue(houder);
        const DoelsparenTestModuleT &module = bereken(true);
        const auto &in = module.gezien;
        EXPECT_EQ(in.invoerGeslachtClient, 1) << houder;
        EXPECT_EQ(in.invoerGeboorteDatumClient, MakeDate(9, 10, 1982)) << houder;
        EXPECT_EQ(in.invoerRookgedragClient, 1) << houder;
        EXPECT_FALSE(in.invoerPartnerVerzekerd) << houder;
    }
}

TEST_F(Doelsparen, ARefusingModuleGivesItsMessageAndIsStillHandedOut)
{
    DoelsparenTestModuleT::weigeren = true;
    const DoelsparenTestModuleT &module = bereken(false);
    EXPECT_EQ(fMelding, QStringLiteral("Doelbedrag niet haalbaar"));
    EXPECT_EQ(module.positie, 7);
}

TEST_F(Doelsparen, AnUnknownProductGivesTheNotFoundMessage)
{
    fPlan.ProductID.setValue(QStringLiteral("ONBEKEND"));
    EXPECT_FALSE(fPlan.getVerzekering(fController, fSituatie, fModule, fMelding));
    EXPECT_EQ(fMelding, QStringLiteral("Verzekering met ID ONBEKEND niet gevonden."));
    EXPECT_EQ(fModule, nullptr);
}
