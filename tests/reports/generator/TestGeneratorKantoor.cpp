// The office of a document: the advice wizard's office, which is the office
// its dossier belongs to; without a wizard the current user's office.

#include "tests/reports/generator/GeneratorTestSupport.h"
#include "tests/ui/advice/AdviceTestSupport.h"

#include "reports/generator/advice/ReportGenerator.h"
#include "ui/advice/AdviceDossierModel.h"
#include "ui/advice/HypotheekWizardController.h"

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

TEST(GeneratorKantoor, TheDocumentsOfficeIsTheWizardsOffice)
{
    advice_test::DossierStoreT store;
    NewDossierAdviceT advies(store.dossier());
    HypotheekWizardControllerT wizard(advies, AdviceServicesT{}, std::make_unique<HuidigeSituatieProcessControllerT>());
    wizard.SetStorage(store.storage.get());

    GeneratorOpnameT opname({});
    QStringList gevraagd;
    opname.diensten.Kantoor = [&gevraagd](const QString &aKantoorId) -> KantoorDataT * {
        gevraagd << aKantoorId;
        return nullptr;
    };
    const auto generator = [&](HypotheekWizardControllerT *aWizard) {
        return std::make_unique<ReportGeneratorT>(aWizard, *opname.medium, QStringLiteral("Adviesrapport.dotx"), 1,
                                                  store.dossier().HuidigeSituatie, nullptr, 0, nullptr,
                                                  QStringLiteral("TP1"), nullptr, QStringLiteral("Document"), -1,
                                                  false, opname.diensten);
    };

    // A dossier of another office of the firm: that office.
    store.dossier().TPKantoorId.setValue(QStringLiteral("FILIAAL"));
    generator(&wizard)->GetKantoor();
    // The dossier of the adviser's own office asks for that office.
    store.dossier().TPKantoorId.setValue(QStringLiteral("KANTOOR1"));
    generator(&wizard)->GetKantoor();
    // No wizard: the current user's office (the empty key).
    generator(nullptr)->GetKantoor();
    EXPECT_EQ(gevraagd, (QStringList{QStringLiteral("FILIAAL"), QStringLiteral("KANTOOR1"), QString()}));
}

} // namespace
