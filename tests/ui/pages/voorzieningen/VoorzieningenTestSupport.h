#pragma once

// What the tests of the existing-provisions step share: the advice wizard of
// the page tests opened on the current situation, a product layer of their
// own (the demonstration product database with one test capital product
// registered beside the general modules) and a capital policy that passes
// every check of its page.

#include "tests/ui/pages/PageTestSupport.h"

#include <QLabel>

#include "model/ModelDossier.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/modules/generic/GeneriekeFamilie.h"
#include "tests/products/ProductDbTestSupport.h"
#include "ui/pages/voorzieningen/PolisProductBron.h"

namespace voorzieningen_test {

// A capital product of an insurer that has an HDN name (id 320).
class TestKapitaalBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;
    static VerzekeringModuleInfoT klasseInfo()
    {
        VerzekeringModuleInfoT info;
        info.code = QStringLiteral("TSTKAP");
        info.naam = QStringLiteral("Testpolis Kapitaal");
        info.maatschappijNaam = QStringLiteral("Polder Leven");
        info.maatschappijId = 320;
        info.vorm = 1;
        return info;
    }
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
};

// The product layer of the tests, built once.
inline BlackboxControllerT &testController()
{
    static TestProductDbT theDb(QStringLiteral(
        "INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES "
        "('TSTKAP', 'Testpolis Kapitaal', 1, 320, 1), ('TSTLOOS', 'Zonder module', 1, 320, 1);"));
    static const std::unique_ptr<BlackboxControllerT> theController = [] {
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerGeneriekeFamilie});
        registry.registreer<TestKapitaalBBT>();
        return std::make_unique<BlackboxControllerT>(theDb.db(), std::move(registry));
    }();
    return *theController;
}

// The wizard of the page tests with the test product layer in place.
class VoorzieningenWizardT : public page_test::PageWizardT
{
public:
    using PageWizardT::PageWizardT;
    // Opens the wizard on the current situation and goes to the tab
    // "Voorzieningen" as the adviser does by its tab, past whatever steps
    // stand before it.
    void naarVoorzieningen()
    {
        open(dmHuidigeSituatie);
        wizard->SelectTabPage(tabVoorzieningen);
        run();
    }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen() const
    {
        return hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }

private:
    PolisControllerOverrideT fProducten{testController()};
};

// A box-3 capital policy of the client that every check of the page passes
// (started 1 March 2015, 20 years).
inline void vulGeldigePolis(GemengdeVerzekeringDataT &aPolis, const QString &aNummer)
{
    aPolis.Verzekerden.setValue(0);
    aPolis.KapitaalBijLeven.setValue(50000);
    aPolis.BestaandePolisNummer.setValue(aNummer);
    aPolis.VrijeProduktnaam.setValue(QStringLiteral("Kapitaalpolis"));
    aPolis.VrijeMaatschappijNaam.setValue(QStringLiteral("ING"));
    aPolis.BestaandePolisWaarde.setValue(12000);
    aPolis.FiscaleBehandeling.setValue(5);
    aPolis.DekkingsmethodeClient.setValue(QStringLiteral("Verzekerd gelijkblijvend Kapitaal"));
    aPolis.BedragClient.setValue(25000);
    aPolis.Premie.setValue(100);
    aPolis.Termijn.setValue(TermijnT(1));
    aPolis.BestaandePolisDatum.setValue(MakeDate(1, 3, 2015));
    aPolis.BestaandePolisGeschatDoelvermogen.setValue(45000);
    aPolis.Looptijd.setValue(20);
    aPolis.LooptijdPremie.setValue(20);
}

} // namespace voorzieningen_test
