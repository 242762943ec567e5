// The non-life calculation as a model: a new one is empty, its fields come
// in the order of the model XML after the inherited exchange state, the
// discount is a percentage on the home cover and an amount on the others,
// the postcode number, and history entries that never carry a snapshot.

#include "model/ModelDossierSchade.h"

#include <gtest/gtest.h>

namespace {

QStringList veldnamen(const DataObjectT &anObject)
{
    QStringList namen;
    for (int i = 0; i < anObject.root().getFieldCount(); ++i)
        namen << anObject.root().getFields(i).getName();
    return namen;
}

TEST(SchadeModel, FieldsFollowTheInheritedOnesInExportOrder)
{
    registerSchadeDossierClasses();
    const SchadeDataT schade;
    const QStringList namen = veldnamen(schade);
    const QStringList geerfd = veldnamen(HKTPDataT());
    ASSERT_GT(namen.size(), geerfd.size());
    EXPECT_EQ(namen.mid(0, geerfd.size()), geerfd) << "the exchange state comes first";
    const QStringList eigen = {
        "SchadeAllBasis",     "Herbouwwaardemeter",        "GhsWhs",
        "InboedelWaardemeter", "GhsInb",                   "GhsAvp",
        "Unigarant",          "WoonhuisVerzGoudse",        "WoonhuisWaardeMeterGoudse",
        "InboedelVerzGoudse", "InboedelWaardeMeterGoudse", "AansprakelijkheidsVerzGoudse",
        "WhsUnigarantHwMeter", "WhsVerzUnigarant",         "InbVerzUnigarant",
        "AvpVerzUnigarant",   "RechtVerzUnigarant",        "OngVerzUnigarant",
        "VerzTypeBetaling",   "VerzDuur",                  "VerzTermijn",
        "UniVerzDuur",        "UniVerzTermijn",            "UniAutoIncasso",
        "UniVerzDatum",       "UniVerzDatumWhs",           "UniVerzDatumInb",
        "UniVerzDatumAvp",    "UniVerzDatumRecht",         "UniVerzDatumOng",
        "UniDatums",          "Algemeen",                  "HistoryHK",
        "HistoryTP",          "ConnectedHypotheekId",      "VerstuurdDatum"};
    EXPECT_EQ(namen.mid(geerfd.size()), eigen);
}

TEST(SchadeModel, NewCalculationHasEverySubObjectAndNullFields)
{
    SchadeDataT schade;
    EXPECT_TRUE(schade.VerzTypeBetaling.isNull()) << "no payment kind until one is chosen";
    EXPECT_EQ(schade.VerzTypeBetaling.getValue(), 0);
    EXPECT_TRUE(schade.WoonhuisVerzGoudse.isNull());
    EXPECT_TRUE(schade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.isNull());
    EXPECT_TRUE(schade.Herbouwwaardemeter.getHerbouwwaardemeter().TypeWoning.isNull());
    EXPECT_TRUE(schade.GhsWhs.getGhsWhs().Bedrag.isNull());
    EXPECT_TRUE(schade.InboedelWaardemeter.getInboedelwaardemeter().Leeftijd.isNull());
    EXPECT_TRUE(schade.GhsInb.getGhsInb().Bedrag.isNull());
    EXPECT_TRUE(schade.GhsAvp.getGhsAvp().VerzekerdBedrag.isNull());
    EXPECT_TRUE(schade.Unigarant.getUnigarant().BedragTot.isNull());
    EXPECT_EQ(schade.HistoryHK.getCount(), 0);
    EXPECT_EQ(schade.HistoryTP.getCount(), 0);
    EXPECT_TRUE(schade.ConnectedHypotheekId.getValue().isEmpty());
    // The typed getters hand out the objects the fields own.
    EXPECT_EQ(&schade.GhsAvp.getGhsAvp(), &schade.GhsAvp.getObject());
    EXPECT_EQ(schade.Unigarant.getUnigarant().ExtraInbA.className(), QStringLiteral("ExtraVerzBedragSoortFieldT"));
    EXPECT_EQ(schade.UniVerzDuur.className(), QStringLiteral("LooptijdSoortFieldT"));
    EXPECT_EQ(schade.UniVerzTermijn.className(), QStringLiteral("VerzTermijnSoortFieldT"));
}

TEST(SchadeModel, DiscountIsAPercentageOnTheHomeCoverOnly)
{
    SchadeDataT schade;
    DataFieldT &woonhuis = schade.GhsWhs.getGhsWhs().Korting;
    DataFieldT &inboedel = schade.GhsInb.getGhsInb().Korting;
    DataFieldT &aansprakelijkheid = schade.GhsAvp.getGhsAvp().Korting;
    EXPECT_NE(dynamic_cast<DataPercentageFieldT *>(&woonhuis), nullptr);
    EXPECT_EQ(dynamic_cast<DataPercentageFieldT *>(&inboedel), nullptr);
    EXPECT_EQ(dynamic_cast<DataPercentageFieldT *>(&aansprakelijkheid), nullptr);
    // Both kinds keep a double as it was given.
    schade.GhsWhs.getGhsWhs().Korting.setValue(7.5);
    schade.GhsInb.getGhsInb().Korting.setValue(12.34);
    schade.GhsAvp.getGhsAvp().Korting.setValue(0.125);
    EXPECT_DOUBLE_EQ(schade.GhsWhs.getGhsWhs().Korting.getValue(), 7.5);
    EXPECT_DOUBLE_EQ(schade.GhsInb.getGhsInb().Korting.getValue(), 12.34);
    EXPECT_DOUBLE_EQ(schade.GhsAvp.getGhsAvp().Korting.getValue(), 0.125);
}

TEST(SchadeModel, PostcodeNumber)
{
    const struct
    {
        const char *postcode;
        int nummer;
    } gevallen[] = {
        {"1234 AB", 1234}, {"9999 ZZ", 9999}, {"1011 AB", 1011},
        {"1234AB", 0},     // six characters
        {"ABCD EF", 0},    // letters where the digits belong
        {"", 0},           {"1234 AB ", 0}, {"12345AB", 1234},
        {"-123 AB", 0},    // a sign is no part of a postcode
        {" 123 AB", 0},    {"12a4 AB", 0},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.postcode);
        SchadeDataT schade;
        schade.SchadeAllBasis.getSchadeAllBasis().OnderpandPostcode.setValue(QString::fromUtf8(geval.postcode));
        EXPECT_EQ(schade.getPostcodeNummer(), geval.nummer);
    }
    EXPECT_EQ(SchadeDataT().getPostcodeNummer(), 0) << "no postcode at all";
}

TEST(SchadeModel, HistoryEntriesNeverCarryASnapshot)
{
    SchadeDataT schade;
    auto &item = static_cast<SchadeHistoryDataT &>(schade.HistoryHK.addNew());
    item.Info.setValue(QStringLiteral("Aanvraag verstuurd"));
    item.HKStatus.setValue(1);
    schade.HistoryTP.addNew();
    EXPECT_EQ(schade.HistoryHK.getItemClass().name(), QStringLiteral("SchadeHistoryDataT"));
    EXPECT_FALSE(schade.HistoryHK.getHistories(0).heeftScenarios());
    EXPECT_FALSE(schade.HistoryTP.getHistories(0).heeftScenarios());
}

TEST(SchadeModel, BrowseRowHasEveryColumnOfTheList)
{
    const SchadeBrowseDataT rij;
    EXPECT_EQ(veldnamen(rij),
              (QStringList{"HypotheekId",      "Omschrijving",      "VoornaamClient",   "AchternaamClient",
                           "GeboorteDatumClient", "AanmaakDatum",   "WijzigingsDatum",  "LockedBy",
                           "TPStatusTP",       "HKStatusTP",        "TPStatusHK",       "HKStatusHK",
                           "TPAcceptantTP",    "HKAcceptantTP",     "TPAcceptantHK",    "HKAcceptantHK",
                           "HKTPStatusDatumTP", "HKTPStatusDatumHK", "HKTPTPNR",        "TPGroep",
                           "Maatschappij",     "SoortAanvraag",     "LaatsteTPMelding", "LaatsteHKMelding",
                           "LaatsteAanvraagDatum", "VerstuurdDatum", "VerzTypeBetaling"}));
}

} // namespace
