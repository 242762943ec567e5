// A dossier or office record of an older release names the demonstration
// lenders by their former names: reading it converts exactly the fields that
// keep a lender by name, and leaves every other text (a typed insurer, a
// lender unknown to the table) as it was.

#include "model/LenerNaamOmzetting.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"

#include <gtest/gtest.h>

namespace {

PersoonsGegevensFieldT &client(NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
}

HSKoopFieldT &koop(NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
}

TEST(LenerNaamOmzetting, TheLenderOfTheHomeAndOfTheValuationTakeTheirCurrentNames)
{
    registerDossierModelClasses();
    NewDossierDataT dossier;
    koop(dossier).Geldverstrekker.setValue(QStringLiteral("Argenta"));
    HypotheekBerekeningItemDataT &eerste = dossier.Scenarios.addNew();
    eerste.Taxatieaanvraag.getTaxatie().TaxFinancier.setValue(QStringLiteral(" ing "));
    HypotheekBerekeningItemDataT &tweede = dossier.Scenarios.addNew();
    tweede.Taxatieaanvraag.getTaxatie().TaxFinancier.setValue(QStringLiteral("SNS Bank"));
    // The same text in a field that is no lender by name stays.
    client(dossier).Achternaam.setValue(QStringLiteral("ING"));

    EXPECT_TRUE(ZetOudeLenerNamenOm(dossier));
    EXPECT_EQ(koop(dossier).Geldverstrekker.getValue(), QStringLiteral("Kustlicht"));
    EXPECT_EQ(eerste.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue(), QStringLiteral("Oranjebank"));
    EXPECT_EQ(tweede.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue(), QStringLiteral("SNS Bank"));
    EXPECT_EQ(client(dossier).Achternaam.getValue(), QStringLiteral("ING"));
    // Read once more: nothing left to convert.
    EXPECT_FALSE(ZetOudeLenerNamenOm(dossier));

    // A dossier of the first release, whose lenders had longer names.
    koop(dossier).Geldverstrekker.setValue(QStringLiteral("Kustlicht Hypotheken"));
    eerste.Taxatieaanvraag.getTaxatie().TaxFinancier.setValue(QStringLiteral("Delta Noval Hypotheken"));
    tweede.Taxatieaanvraag.getTaxatie().TaxFinancier.setValue(QStringLiteral("Oranjebank Hypotheken"));
    EXPECT_TRUE(ZetOudeLenerNamenOm(dossier));
    EXPECT_EQ(koop(dossier).Geldverstrekker.getValue(), QStringLiteral("Kustlicht"));
    EXPECT_EQ(eerste.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue(), QStringLiteral("Delta Noval"));
    EXPECT_EQ(tweede.Taxatieaanvraag.getTaxatie().TaxFinancier.getValue(), QStringLiteral("Oranjebank"));
}

TEST(LenerNaamOmzetting, AnOfficesIntermediaryNumbersMoveToTheCurrentNameUnlessOneIsTypedThere)
{
    KantoorDataT kantoor;
    auto rij = [&](const char *aMij, const char *aNummer) {
        TPIDDataT &tpid = kantoor.TPIDs.addNew();
        tpid.mijdid.setValue(QString::fromUtf8(aMij));
        tpid.tpnummer.setValue(QString::fromUtf8(aNummer));
    };
    rij("Argenta", "TP-1");
    rij("ING", "TP-2");
    rij("Oranjebank", "TP-3"); // typed under the current name after the change
    rij("86", "TP-4");         // a row under the lender's id

    EXPECT_TRUE(ZetOudeLenerNamenOm(kantoor.TPIDs));
    EXPECT_EQ(kantoor.TPIDs.getTPNummer(QStringLiteral("Kustlicht")), QStringLiteral("TP-1"));
    EXPECT_EQ(kantoor.TPIDs.getTPNummer(QStringLiteral("Argenta")), QString());
    // The number typed under the current name is the one the send reads.
    EXPECT_EQ(kantoor.TPIDs.getTPNummer(QStringLiteral("Oranjebank")), QStringLiteral("TP-3"));
    EXPECT_EQ(kantoor.TPIDs.getTPNummer(QStringLiteral("86")), QStringLiteral("TP-4"));
    EXPECT_FALSE(ZetOudeLenerNamenOm(kantoor.TPIDs));
}

} // namespace
