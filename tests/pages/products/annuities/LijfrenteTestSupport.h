#pragma once

// What the tests of the annuity pages share: a product layer of their own
// (the demonstration product database with rows for the test codes, the
// general modules with the free-input annuities, and a test module per
// code), the advice wizard of the page tests with the separate products'
// step holding the program's annuity process, and a scenario step holding
// the annuity processes of insurances and of bank annuities.

#include "tests/pages/PageTestSupport.h"
#include "tests/products/ProductDbTestSupport.h"

#include "insurers/generic/GeneriekeFamilie.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelLijfrente.h"
#include "model/ModelLosseProducten.h"
#include "pages/products/annuities/LijfrenteSelectiePage.h"
#include "pages/products/annuities/LijfrenteSoortSelectiePage.h"
#include "pages/products/annuities/LijfrentesProcess.h"
#include "pages/provisions/PolisProductBron.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "ui/advice/AdviceDossier.h"

namespace lijfrente_test {

// A test product: its record's kind and bank flag, and its module's kind,
// name and insurer.
struct TestProductT
{
    const char *code;
    const char *naam;
    int recordSoort;
    bool bancair;
    int moduleSoort;
    const char *maatschappij;
};

// TSTMIS: a build-up record whose module pays out, offered nowhere.
// TSTGEEN: a record without a module, offered nowhere.
inline constexpr TestProductT kProducten[] = {
    {"TSTLV", "Polder Lijfrente Opbouw", 9, false, 9, "Polder Leven"},
    {"TSTBL", "SNS Bank Lijfrentesparen", 9, true, 9, "SNS Bank"},
    {"TSTLU", "Polder Lijfrente Uitkering", 10, false, 10, "Polder Leven"},
    {"TSTBU", "SNS Bank Lijfrente Uitkeren", 10, true, 10, "SNS Bank"},
    {"TSTMIS", "Verkeerde Soort", 9, false, 10, "Polder Leven"},
};

class TestLijfrenteBBT : public VerzekeringBlackboxT
{
public:
    TestLijfrenteBBT(ProductDb &aDb, const TestProductT &aProduct) : VerzekeringBlackboxT(aDb), fProduct(aProduct) {}
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT i;
        i.code = QLatin1String(fProduct.code);
        i.naam = QLatin1String(fProduct.naam);
        i.maatschappijNaam = QLatin1String(fProduct.maatschappij);
        i.maatschappijId = 320;
        i.vorm = fProduct.moduleSoort;
        return i;
    }

private:
    const TestProductT &fProduct;
};

inline BlackboxControllerT &lijfrenteController()
{
    static TestProductDbT theDb([] {
        QString sql = QStringLiteral("INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, "
                                     "isBancair) VALUES ('TSTGEEN', 'Zonder module', 9, 320, 1, 0)");
        for (const TestProductT &p : kProducten)
            sql += QStringLiteral(", ('%1', '%2', %3, 320, 1, %4)")
                       .arg(QLatin1String(p.code), QLatin1String(p.naam))
                       .arg(p.recordSoort)
                       .arg(p.bancair ? 1 : 0);
        return sql + QLatin1Char(';');
    }());
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        for (const TestProductT &p : kProducten) {
            VerzekeringModuleInfoT info;
            info.code = QLatin1String(p.code);
            info.vorm = p.moduleSoort;
            registry.voegToe(info, [&p](ProductDb &aDb) { return std::make_unique<TestLijfrenteBBT>(aDb, p); });
        }
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

// A scenario step holding the calculation's annuity in a process of
// insurances and one of bank annuities, in that order; on the construction
// tab, which a dossier opened on a separate product does not show.
class ScenarioStapT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    explicit ScenarioStapT(const LijfrentesKinderenT &aKinderen)
    {
        for (bool bancair : {false, true})
            processen.push_back(static_cast<LijfrentesProcessControllerT *>(
                AddChild(std::make_unique<LijfrentesProcessControllerT>(bancair, aKinderen))));
    }
    void SetStapData(const HuidigeSituatieStapDataT &aData) override
    {
        berekening = aData.berekening;
        situatie = aData.huidigeSituatieField;
    }
    std::vector<LijfrentesProcessControllerT *> processen;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *situatie = nullptr;

protected:
    void EnterChild(const WizardChildT &aChild) override
    {
        auto *proces = static_cast<LijfrentesProcessControllerT *>(aChild.process());
        proces->SetData(&berekening->getScenariosVervolg().Lijfrente.getLijfrente(), situatie, berekening);
    }
};

// The page wizard with the program's separate-products step (its annuity
// slot filled) and the scenario step.
class LijfrenteWizardT : public page_test::PageWizardT
{
public:
    LijfrenteWizardT()
    {
        kinderen.zet(slotLosLijfrente, &MaakLosseLijfrente);
        extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            aSituatie.AddTab(tabLosseProducten, std::make_unique<LosseProductenProcessControllerT>(kinderen));
            auto stap = std::make_unique<ScenarioStapT>(scenarioKinderen);
            scenario = stap.get();
            aSituatie.AddTab(tabConstructie, std::move(stap));
        };
    }
    // A new separate annuity in the dossier, opened on it.
    LijfrenteDataT &openLosseLijfrente()
    {
        LijfrenteDataT &l = dossier().LosseProducten.getObject().Lijfrentes.addNew();
        dossier().setLosProduct(4, &l);
        openAndEnter(dmLosProduct);
        return l;
    }
    LijfrenteDataT &scenarioLijfrente() const
    {
        return dossier().getTijdelijkAdvies().getScenariosVervolg().Lijfrente.getLijfrente();
    }
    std::string meldingen() const { return dialogs.texts().join('|').toStdString(); }

    LosseProductenKinderenT kinderen;
    // The build-up and payout pages of the scenario's processes.
    LijfrentesKinderenT scenarioKinderen;
    ScenarioStapT *scenario = nullptr;

private:
    PolisControllerOverrideT fProducten{lijfrenteController()};
};

// The adviser's hand on the kind's radio group.
inline void kiesSoort(LijfrenteSoortSelectieViewPlaneT &p, int aSoort)
{
    p.soort->SetValue(aSoort);
    p.soort->DoChange();
}

} // namespace lijfrente_test
