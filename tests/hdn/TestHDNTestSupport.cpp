// The shared fixtures of the HDN tests hold what the walkers and resolvers
// will read: the lenders by code and version, the office's numbers and
// address lists, a fixed moment and GUIDs, and one field resolved on its own
// with the dossier fields it marked.

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNXml.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelInkomen.h"
#include "products/controller/BlackboxController.h"

#include "tests/hdn/HDNTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(HDNTestSupport, TheProductDatabaseKnowsEveryLenderByItsArrangement)
{
    HDNProductGegevensT producten = GedeeldeHDNProductDb().gegevens();
    for (const HDNGeldverstrekkerT &g : HDNTestGeldverstrekkers()) {
        const QString code = QString::fromLatin1(g.code);
        const ArrangementBlackboxP arrangement = producten.arrangement(HDNProductDbT::arrangement(code));
        ASSERT_NE(arrangement, nullptr) << g.code;
        const BlackboxMaatschappijP geldverstrekker = producten.maatschappij(arrangement->LeningMaatschappijID);
        ASSERT_NE(geldverstrekker, nullptr) << g.code;
        EXPECT_EQ(geldverstrekker->MaatspCode, code);
        EXPECT_EQ(geldverstrekker->HDNversie, g.hdnVersie);
        EXPECT_EQ(geldverstrekker->IsStater, g.isStater);
    }
}

TEST(HDNTestSupport, TheOfficeHasItsNumbersAndAddressLists)
{
    HDNKantoorT kantoor;
    KantoorDataT &k = kantoor.kantoor();
    EXPECT_EQ(k.TPIDs.getTPNummer(QStringLiteral("902")), QStringLiteral("TP902"));
    EXPECT_EQ(k.TPIDs.getTPNummerVerzekeraar(QStringLiteral("902")), QStringLiteral("TPV902"));
    EXPECT_NE(k.getGebruiker(QStringLiteral("JAN")), nullptr);
    EXPECT_EQ(k.getMakelaars().getCount(), 1);
    NotarisDataT *notaris = k.getNotarissen().findByGUID(HDNKantoorT::notarisGUID());
    ASSERT_NE(notaris, nullptr);
    EXPECT_EQ(int(notaris->NotarisRol.getValue()), 4);
    QString nummer;
    k.getInkoopCombinaties().getHDNnummer(QStringLiteral("demonstratie inkoopcombinatie"), nummer);
    EXPECT_EQ(nummer, QStringLiteral("777001"));
    EXPECT_EQ(k.ProvisieInfoList.getCount(), 3);
}

TEST(HDNTestSupport, OneFieldIsResolvedWithItsFlagsAndTheDossierFieldsItMarked)
{
    HDNVasteKlokT klok(MakeDate(15, 6, 2026) + 0.75);
    HDNWandelDienstenT diensten = klok.diensten();
    EXPECT_EQ(diensten.nu(), MakeDate(15, 6, 2026) + 0.75);
    EXPECT_EQ(diensten.vandaag(), MakeDate(15, 6, 2026));
    EXPECT_EQ(diensten.nieuweGUID(), QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    EXPECT_EQ(diensten.nieuweGUID(), QStringLiteral("{00000000-0000-0000-0000-000000000002}"));

    std::unique_ptr<BusinessruleObjectT> definitie = LaadHDNTestDefinitie(HDNBerichtSoortT::AX, 150);
    ASSERT_NE(definitie, nullptr);
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    omgeving.diensten = diensten;
    // A resolver that marks the overtime it read with the field's obligation.
    omgeving.resolvers.Zet(QStringLiteral("Proef"), [](HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep) {
        InkomenItemDataT &loon = anAanroep.wandeling.HuidigeSituatie()
                                     .getHuidigeSituatie()
                                     .InkomenGegevens.getAnalyseInkomen()
                                     .LoonInkomensClient.getItems(0);
        loon.Overwerk.setState(aVeld.Verplicht);
        aVeld.Waarde = HDNWaardeT(anAanroep.wandeling.Diensten().nieuweGUID());
        aVeld.IsReferentie = true;
    });
    const HDNVeldUitkomstT uitkomst = LosVeldOp(*definitie, QStringLiteral("Header.VerzendDt"), QStringLiteral("Jaar"),
                                                *dossier, omgeving, GedeeldeHDNProductDb().gegevens(),
                                                QStringLiteral("Proef"));
    ASSERT_TRUE(uitkomst.gevonden);
    EXPECT_TRUE(uitkomst.gezet);
    EXPECT_EQ(uitkomst.waarde, QStringLiteral("{00000000-0000-0000-0000-000000000003}"));
    EXPECT_TRUE(uitkomst.isReferentie);
    EXPECT_FALSE(uitkomst.weglaten);
    ASSERT_EQ(uitkomst.markeringen.size(), 1u);
    EXPECT_EQ(uitkomst.markeringen[0].first, QStringLiteral("Overwerk"));
    EXPECT_FALSE(LosVeldOp(*definitie, QStringLiteral("Header.Bestaat"), QStringLiteral("Jaar"), *dossier, omgeving,
                           GedeeldeHDNProductDb().gegevens(), QStringLiteral("Proef"))
                     .gevonden);
}

} // namespace
