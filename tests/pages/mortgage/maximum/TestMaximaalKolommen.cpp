// The column switches of the maximum grid: their defaults, what is read and
// written back, which columns a calculation shows, and saving.

#include "pages/mortgage/maximum/MaximaalKolommen.h"

#include "core/platform/Registry.h"
#include "model/ModelBerekeningItem.h"
#include "tests/pages/mortgage/maximum/MaximaalPageTestSupport.h"

#include <gtest/gtest.h>

using maximaal_test::OnschrijfbaarT;
using maximaal_test::eigenSleutel;

TEST(MaximaalKolommen, WithoutStoredValuesAllButTheLastThreeAreOnAndWrittenBack)
{
    const QString sleutel = eigenSleutel();
    KolommenHandlerT kolommen(HKEY_CURRENT_USER, sleutel);
    const RegistryT opgeslagen(HKEY_CURRENT_USER, sleutel, false);
    ASSERT_TRUE(opgeslagen.isOpen());
    for (int k = 0; k < kMaximaalKolommen; ++k) {
        const QString naam = QString::fromLatin1(MaximaalKolomInfo()[size_t(k)].schakelaar);
        SCOPED_TRACE(naam.toStdString());
        // Written back as read: 14 ("Beschik. woonlast#per jaar") on, 19 to 21 off.
        EXPECT_EQ(opgeslagen.readBool(naam), std::optional<bool>(k <= mkInformatie));
        // The last three carry the page's data and are always on.
        EXPECT_TRUE(kolommen.isKolomAan(k));
    }
}

TEST(MaximaalKolommen, StoredSwitchesAreReadAndTheFixedColumnsForcedOn)
{
    const QString sleutel = eigenSleutel();
    {
        RegistryT schrijf(HKEY_CURRENT_USER, sleutel, true);
        for (int k = 0; k < kMaximaalKolommen; ++k)
            schrijf.writeBool(QString::fromLatin1(MaximaalKolomInfo()[size_t(k)].schakelaar), false);
    }
    const KolommenHandlerT kolommen(HKEY_CURRENT_USER, sleutel);
    for (int k = 0; k < kMaximaalKolommen; ++k) {
        const bool vast = k == mkExplain || k == mkAdvies || k >= mkInformatie;
        EXPECT_EQ(kolommen.isKolomAan(k), vast) << k;
    }
    // Nothing was missing, so the stored values stay as they were.
    EXPECT_EQ(RegistryT(HKEY_CURRENT_USER, sleutel, false).readBool(QStringLiteral("MaxKolomID")),
              std::optional<bool>(false));
}

TEST(MaximaalKolommen, AnUnreadableValueStopsTheReadingAndWritesNothing)
{
    const QString sleutel = eigenSleutel();
    {
        RegistryT schrijf(HKEY_CURRENT_USER, sleutel, true);
        schrijf.writeBool(QStringLiteral("MaxKolomIcon"), false);
        schrijf.writeString(QStringLiteral("MaxKolomNaam"), QStringLiteral("misschien"));
    }
    const KolommenHandlerT kolommen(HKEY_CURRENT_USER, sleutel);
    EXPECT_FALSE(kolommen.isKolomAan(mkIcoon)); // read before the failure
    EXPECT_TRUE(kolommen.isKolomAan(mkProduct)); // the default
    EXPECT_FALSE(kolommen.isKolomAan(mkWoonlast)); // the default: off
    EXPECT_FALSE(RegistryT(HKEY_CURRENT_USER, sleutel, false).valueExists(QStringLiteral("MaxKolomIcoon2")));
    EXPECT_FALSE(RegistryT(HKEY_CURRENT_USER, sleutel, false).valueExists(QStringLiteral("MaxKolomMaxLening")));
}

TEST(MaximaalKolommen, TheDefaultsLeaveOnlyTheHousingCostOut)
{
    KolommenHandlerT kolommen(HKEY_CURRENT_USER, eigenSleutel());
    kolommen.zetStandaard();
    for (int k = 0; k < kMaximaalKolommen; ++k)
        EXPECT_EQ(kolommen.isKolomAan(k), k != mkWoonlast) << k;
}

TEST(MaximaalKolommen, WhichColumnsACalculationShows)
{
    KolommenHandlerT kolommen(HKEY_CURRENT_USER, eigenSleutel());
    for (int k = 0; k < kMaximaalKolommen; ++k)
        kolommen.setKolomZichtbaar(k, false);
    HypotheekBerekeningItemDataT b;
    b.ExtraSelectieCriteriaToepassen.setValue(true);

    // The loan-to-value only for a purchase, whatever its switch says.
    const struct
    {
        int soort;
        bool marktwaarde;
    } soorten[] = {{ssAankoopNieuwbouw, true}, {ssAankoopBestaandeBouw, true}, {ssTweedeHypotheek, false},
                   {ssOversluiten, false}, {ssOmzetten, false}};
    for (const auto &s : soorten) {
        b.SoortScenario.setValue(s.soort);
        kolommen.setKolomZichtbaar(mkMarktwaarde, false);
        EXPECT_EQ(kolommen.isKolomZichtbaar(mkMarktwaarde, b, false, false), s.marktwaarde) << s.soort;
        kolommen.setKolomZichtbaar(mkMarktwaarde, true);
        EXPECT_EQ(kolommen.isKolomZichtbaar(mkMarktwaarde, b, false, false), s.marktwaarde) << s.soort;
    }
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    for (int k : {mkExplain, mkAdvies, mkInformatie, mkExtraInfo, mkNieuweRente, mkID})
        EXPECT_TRUE(kolommen.isKolomZichtbaar(k, b, false, false)) << k;
    EXPECT_FALSE(kolommen.isKolomZichtbaar(mkProduct, b, false, false));

    // The selection criteria: switched on, no conversion, asked for and a
    // conforming dossier.
    EXPECT_FALSE(kolommen.isKolomZichtbaar(mkSelectie, b, false, false));
    kolommen.setKolomZichtbaar(mkSelectie, true);
    EXPECT_TRUE(kolommen.isKolomZichtbaar(mkSelectie, b, false, false));
    EXPECT_FALSE(kolommen.isKolomZichtbaar(mkSelectie, b, true, false));
    EXPECT_FALSE(kolommen.isKolomZichtbaar(mkSelectie, b, false, true));
    b.ExtraSelectieCriteriaToepassen.setValue(false);
    EXPECT_FALSE(kolommen.isKolomZichtbaar(mkSelectie, b, false, false));
    EXPECT_FALSE(KolommenHandlerT::isSelectieCriteriaMogelijk(b, false));
}

TEST(MaximaalKolommen, SavingWritesEverySwitchAndReportsAFailure)
{
    const QString sleutel = eigenSleutel();
    KolommenHandlerT kolommen(HKEY_CURRENT_USER, sleutel);
    kolommen.setKolomZichtbaar(mkWFD, false);
    ASSERT_TRUE(kolommen.bewaarInstellingen());
    EXPECT_EQ(RegistryT(HKEY_CURRENT_USER, sleutel, false).readBool(QStringLiteral("MaxKolomIcoon2")),
              std::optional<bool>(false));
    EXPECT_FALSE(KolommenHandlerT(HKEY_CURRENT_USER, sleutel).isKolomAan(mkWFD));

    const OnschrijfbaarT onschrijfbaar;
    EXPECT_FALSE(kolommen.bewaarInstellingen());
    EXPECT_EQ(KolommenHandlerT::kBewaarFout,
              QStringLiteral("De wijzigingen in de kolommen konden niet worden opgeslagen."));
}

TEST(MaximaalKolommen, CaptionsFollowNHG)
{
    EXPECT_EQ(MaximaalKolomKop(mkExplain, false), QStringLiteral("Norm#toets"));
    EXPECT_EQ(MaximaalKolomKop(mkExplain, true), QStringLiteral("NHG"));
    EXPECT_EQ(MaximaalKolomKop(mkMaxObvExplain, false), QStringLiteral("Leenbedrag op#basis van norm"));
    EXPECT_EQ(MaximaalKolomKop(mkMaxObvExplain, true), QStringLiteral("Leenbedrag op#basis van NHG"));
    EXPECT_EQ(MaximaalKolomKop(mkMaxLening, true), QStringLiteral("Max.#leenbedrag"));
    // The room is a yearly amount among the grid's other amounts: its unit
    // is in its heading.
    EXPECT_EQ(MaximaalKolomKop(mkWoonlast, false), QStringLiteral("Beschik. woonlast#per jaar"));
}
