// The head-office history: one item per status change on the side that made
// it, the browse list's last messages per message kind, the placeholder of
// the information dialog taken as "no message", and the snapshot.

#include "exchange/headoffice/HKTPHistorie.h"

#include "core/base/Exceptions.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelDossierSchade.h"

#include <gtest/gtest.h>

namespace {

constexpr TDateTime kMoment = 46010.375;

struct DossierT
{
    DossierT()
    {
        registerDossierModelClasses();
        dossier.HKStatusHK.setValue(2);
        dossier.TPStatusHK.setValue(1);
        dossier.HKAcceptantHK.setValue(QStringLiteral("acceptant-hk"));
        dossier.TPAcceptantHK.setValue(QStringLiteral("behandelaar-tp"));
        dossier.HKStatusTP.setValue(4);
        dossier.TPStatusTP.setValue(3);
        dossier.HKAcceptantTP.setValue(QStringLiteral("acceptant-bij-tp"));
        dossier.TPAcceptantTP.setValue(QStringLiteral("adviseur-tp"));
        dossier.BrowseOnlyLaatsteTPMelding.setValue(QStringLiteral("oude tp-melding"));
        dossier.BrowseOnlyLaatsteHKMelding.setValue(QStringLiteral("oude hk-melding"));
    }
    NewDossierHistoryDataT &item(bool aHoofdkantoor, int anIndex = 0)
    {
        HistoryArrayFieldT &lijst = aHoofdkantoor ? dossier.HistoryHK : dossier.HistoryTP;
        return static_cast<NewDossierHistoryDataT &>(lijst.getHistories(anIndex));
    }
    NewDossierDataT dossier;
};

struct KindCaseT
{
    const char *naam;
    bool hoofdkantoor;
    int melding;
    QString info;
    QString tpMelding; // BrowseOnlyLaatsteTPMelding afterwards
    QString hkMelding; // BrowseOnlyLaatsteHKMelding afterwards
};

const QString kOudTP = QStringLiteral("oude tp-melding");
const QString kOudHK = QStringLiteral("oude hk-melding");
const QString kTekst = QStringLiteral("Graag de werkgeversverklaring nasturen.");

class AddHistoryKind : public ::testing::TestWithParam<KindCaseT>
{
};

TEST_P(AddHistoryKind, WritesTheItemOfTheSideAndTheLastMessages)
{
    const KindCaseT &c = GetParam();
    DossierT d;
    HKTPHandlerT().AddHistory(d.dossier, c.info, c.melding, kMoment, c.hoofdkantoor, false);

    HistoryArrayFieldT &eigen = c.hoofdkantoor ? d.dossier.HistoryHK : d.dossier.HistoryTP;
    HistoryArrayFieldT &ander = c.hoofdkantoor ? d.dossier.HistoryTP : d.dossier.HistoryHK;
    ASSERT_EQ(eigen.getCount(), 1);
    EXPECT_EQ(ander.getCount(), 0);
    NewDossierHistoryDataT &item = d.item(c.hoofdkantoor);
    EXPECT_EQ(item.Datum.getValue(), kMoment);
    EXPECT_EQ(item.Info.getValue(), c.info) << "the item keeps the text as given";
    if (c.hoofdkantoor) {
        EXPECT_EQ(int(item.HKStatus.getValue()), 2);
        EXPECT_EQ(int(item.TPStatus.getValue()), 1);
        EXPECT_EQ(item.HKAcceptant.getValue(), QStringLiteral("acceptant-hk"));
        EXPECT_EQ(item.TPAcceptant.getValue(), QStringLiteral("behandelaar-tp"));
    } else {
        EXPECT_EQ(int(item.HKStatus.getValue()), 4);
        EXPECT_EQ(int(item.TPStatus.getValue()), 3);
        EXPECT_EQ(item.HKAcceptant.getValue(), QStringLiteral("acceptant-bij-tp"));
        EXPECT_EQ(item.TPAcceptant.getValue(), QStringLiteral("adviseur-tp"));
    }
    EXPECT_EQ(d.dossier.BrowseOnlyLaatsteTPMelding.getValue(), c.tpMelding);
    EXPECT_EQ(d.dossier.BrowseOnlyLaatsteHKMelding.getValue(), c.hkMelding);
    EXPECT_EQ(item.Scenarios.getCount(), 0) << "no snapshot asked";
}

const QString kPlaceholder = HKTPHandlerT::kBegeleidendeInformatie;

INSTANTIATE_TEST_SUITE_P(
    KindsAndSides, AddHistoryKind,
    ::testing::Values(
        KindCaseT{"HkKind0", true, hmGeenMelding, kTekst, kOudTP, kOudHK},
        KindCaseT{"HkKind1", true, hmMelding, kTekst, kTekst, kOudHK},
        KindCaseT{"HkKind1Placeholder", true, hmMelding, kPlaceholder, QString(), kOudHK},
        KindCaseT{"HkKind2", true, hmOngemoeid, kTekst, kOudTP, kOudHK},
        KindCaseT{"TpKind0", false, hmGeenMelding, kTekst, kOudTP, QString()},
        KindCaseT{"TpKind1", false, hmMelding, kTekst, kOudTP, kTekst},
        KindCaseT{"TpKind1Placeholder", false, hmMelding, kPlaceholder, kOudTP, QString()},
        KindCaseT{"TpKind2", false, hmOngemoeid, kTekst, kOudTP, kOudHK}),
    [](const ::testing::TestParamInfo<KindCaseT> &anInfo) {
        return std::string(anInfo.param.naam);
    });

TEST(AddHistory, PlaceholderCountsAsNoMessageOnlyWhenItIsExactlyThePrompt)
{
    DossierT d;
    const QString bijnaPlaceholder = kPlaceholder + QStringLiteral(" Bel de klant.");
    HKTPHandlerT().AddHistory(d.dossier, bijnaPlaceholder, hmMelding, kMoment, false, false);
    EXPECT_EQ(d.dossier.BrowseOnlyLaatsteHKMelding.getValue(), bijnaPlaceholder);
}

TEST(AddHistory, ItemsAreAppendedInOrder)
{
    DossierT d;
    const HKTPHandlerT handler;
    handler.AddHistory(d.dossier, QStringLiteral("Acceptant toegewezen"), hmOngemoeid, kMoment,
                       true, false);
    d.dossier.HKStatusHK.setValue(2);
    handler.AddHistory(d.dossier, QStringLiteral("In behandeling genomen"), hmOngemoeid,
                       kMoment + 0.001, true, false);
    ASSERT_EQ(d.dossier.HistoryHK.getCount(), 2);
    EXPECT_EQ(d.item(true, 0).Info.getValue(), QStringLiteral("Acceptant toegewezen"));
    EXPECT_EQ(d.item(true, 1).Info.getValue(), QStringLiteral("In behandeling genomen"));
    EXPECT_EQ(d.item(true, 1).Datum.getValue(), kMoment + 0.001);
}

TEST(AddHistory, SnapshotCopiesTheCurrentSituationAndTheFirstCalculation)
{
    DossierT d;
    auto &client = d.dossier.HuidigeSituatie.getHuidigeSituatie()
                       .AlgemeneGegevens.getAnalyseAlgemeen()
                       .ClientGegevens;
    client.Achternaam.setValue(QStringLiteral("Zandbergen"));
    auto &eerste = static_cast<HypotheekBerekeningItemDataT &>(d.dossier.Scenarios.addNew());
    eerste.ArrangementId.setValue(QStringLiteral("ARR-KUSTLICHT"));
    auto &tweede = static_cast<HypotheekBerekeningItemDataT &>(d.dossier.Scenarios.addNew());
    tweede.ArrangementId.setValue(QStringLiteral("ARR-VELDHOVEN"));
    ASSERT_FALSE(DataObjectT::getLinkToOriginal());

    HKTPHandlerT().AddHistory(d.dossier, kTekst, hmMelding, kMoment, true, true);

    NewDossierHistoryDataT &item = d.item(true);
    EXPECT_EQ(item.HuidigeSituatie.getHuidigeSituatie()
                  .AlgemeneGegevens.getAnalyseAlgemeen()
                  .ClientGegevens.Achternaam.getValue(),
              QStringLiteral("Zandbergen"));
    ASSERT_EQ(item.Scenarios.getCount(), 1) << "only the first calculation";
    EXPECT_EQ(item.Scenarios.getHypotheekBerekening(0).ArrangementId.getValue(),
              QStringLiteral("ARR-KUSTLICHT"));
    EXPECT_NE(&item.Scenarios.getHypotheekBerekening(0), &eerste)
        << "a copy, not the dossier's own";
    EXPECT_FALSE(DataObjectT::getLinkToOriginal()) << "the copy mode is switched off again";

    // The snapshot stays what it was when the dossier changes afterwards.
    client.Achternaam.setValue(QStringLiteral("Oranjewoud"));
    EXPECT_EQ(item.HuidigeSituatie.getHuidigeSituatie()
                  .AlgemeneGegevens.getAnalyseAlgemeen()
                  .ClientGegevens.Achternaam.getValue(),
              QStringLiteral("Zandbergen"));
}

TEST(AddHistory, SnapshotOfADossierWithoutCalculationKeepsOnlyTheCurrentSituation)
{
    DossierT d;
    HKTPHandlerT().AddHistory(d.dossier, kTekst, hmOngemoeid, kMoment, false, true);
    EXPECT_EQ(d.item(false).Scenarios.getCount(), 0);
}

TEST(AddHistory, SavesThroughTheCallbackOnceTheItemIsComplete)
{
    DossierT d;
    int saves = 0;
    HKTPHandlerT().AddHistory(d.dossier, kTekst, hmMelding, kMoment, true, false, [&] {
        ++saves;
        ASSERT_EQ(d.dossier.HistoryHK.getCount(), 1);
        EXPECT_EQ(d.item(true).Datum.getValue(), kMoment);
        EXPECT_EQ(d.dossier.BrowseOnlyLaatsteTPMelding.getValue(), kTekst);
    });
    EXPECT_EQ(saves, 1);
}

TEST(AddHistory, AFailingSaveReachesTheCaller)
{
    DossierT d;
    EXPECT_THROW(HKTPHandlerT().AddHistory(d.dossier, kTekst, hmMelding, kMoment, true, false,
                                           [] { throw ETarvoError(QStringLiteral("schijf vol")); }),
                 ETarvoError);
}

TEST(AddHistory, ACalculationWithoutHistoryIsRefused)
{
    registerDossierModelClasses();
    HKTPDataT zonderHistorie;
    try {
        HKTPHandlerT().AddHistory(zonderHistorie, kTekst, hmMelding, kMoment, true, true);
        FAIL() << "no history list to write to";
    } catch (const ETarvoError &fout) {
        EXPECT_FALSE(fout.message().isEmpty());
    }
    EXPECT_TRUE(zonderHistorie.BrowseOnlyLaatsteTPMelding.isNull()) << "nothing changed";
}

TEST(AddHistory, ANonLifeCalculationGetsAnEntryWithoutSnapshot)
{
    registerSchadeDossierClasses();
    SchadeDataT schade;
    schade.HKStatusHK.setValue(2);
    schade.HKAcceptantHK.setValue(QStringLiteral("acceptant-hk"));
    HKTPHandlerT().AddHistory(schade, kTekst, hmMelding, kMoment, true, true);
    ASSERT_EQ(schade.HistoryHK.getCount(), 1);
    EXPECT_EQ(schade.HistoryTP.getCount(), 0);
    const auto &item = static_cast<const SchadeHistoryDataT &>(schade.HistoryHK.getObjects(0));
    EXPECT_DOUBLE_EQ(item.Datum.getValue(), kMoment);
    EXPECT_EQ(item.Info.getValue(), kTekst);
    EXPECT_EQ(item.HKStatus.getValue(), 2);
    EXPECT_EQ(item.HKAcceptant.getValue(), QStringLiteral("acceptant-hk"));
    EXPECT_FALSE(item.heeftScenarios()) << "asked for a snapshot, a non-life entry still carries none";
    EXPECT_EQ(schade.BrowseOnlyLaatsteTPMelding.getValue(), kTekst);
}

} // namespace
