// The office's address lists: the notary's description line and the lists'
// loading and writing through their source.

#include "model/ModelKantoor.h"

#include <gtest/gtest.h>

namespace {

// A source in memory that counts what is asked of it.
class GeheugenBronT : public KantoorAdressenBronT
{
public:
    std::vector<std::unique_ptr<MakelaarDataT>> loadMakelaars() override
    {
        ++laadAantal;
        std::vector<std::unique_ptr<MakelaarDataT>> items;
        for (const QString &naam : makelaars) {
            auto item = std::make_unique<MakelaarDataT>();
            item->MakBedrijfsNaam.setValue(naam);
            items.push_back(std::move(item));
        }
        return items;
    }
    std::vector<std::unique_ptr<NotarisDataT>> loadNotarissen() override
    {
        ++laadAantal;
        std::vector<std::unique_ptr<NotarisDataT>> items;
        for (const QString &guid : notarisGuids) {
            auto item = std::make_unique<NotarisDataT>();
            item->NotarisGUID.setValue(guid);
            items.push_back(std::move(item));
        }
        return items;
    }
    std::vector<std::unique_ptr<InkoopCombinatieDataT>> loadInkoopCombinaties() override
    {
        ++laadAantal;
        std::vector<std::unique_ptr<InkoopCombinatieDataT>> items;
        for (const auto &[naam, nummer] : inkoop) {
            auto item = std::make_unique<InkoopCombinatieDataT>();
            item->InkComBedrijfsNaam.setValue(naam);
            item->InkComHDNnummer.setValue(nummer);
            items.push_back(std::move(item));
        }
        return items;
    }
    std::vector<std::unique_ptr<DAtemplateDataT>> loadDAtemplates() override
    {
        ++laadAantal;
        return {};
    }
    void saveMakelaar(bool anInsert, MakelaarDataT &anItem) override
    {
        if (faalt)
            throw ETarvoError("mislukt");
        if (anInsert)
            anItem.setGUID("NIEUW-GUID");
        log << (anInsert ? "insert makelaar " : "update makelaar ") + anItem.getGUID();
    }
    void saveNotaris(bool anInsert, NotarisDataT &anItem) override
    {
        if (anInsert)
            anItem.NotarisGUID.setValue("N-GUID");
        log << (anInsert ? "insert notaris " : "update notaris ") + anItem.NotarisGUID.getValue();
    }
    void deleteMakelaar(const MakelaarDataT &anItem) override { log << "delete makelaar " + anItem.getGUID(); }
    void deleteNotaris(const NotarisDataT &anItem) override { log << "delete notaris " + anItem.NotarisGUID.getValue(); }
    void updateInkoopCombinatie(const InkoopCombinatieDataT &anItem) override
    {
        log << "update inkoop " + anItem.InkComBedrijfsNaam.getValue();
    }
    void insertDAtemplate(const DAtemplateDataT &anItem) override { log << "insert template " + anItem._DAnaam.getValue(); }
    void deleteDAtemplate(const DAtemplateDataT &anItem) override { log << "delete template " + anItem._DAnaam.getValue(); }

    QStringList makelaars;
    QStringList notarisGuids;
    std::vector<std::pair<QString, QString>> inkoop;
    int laadAantal = 0;
    bool faalt = false;
    QStringList log;
};

struct OmschrijvingCaseT
{
    const char *bedrijf;
    const char *voorletters;
    const char *tussenvoegsels;
    const char *achternaam;
    const char *plaats;
    const char *verwacht;
};

class NotarisOmschrijvingTest : public ::testing::TestWithParam<OmschrijvingCaseT>
{
};

} // namespace

TEST_P(NotarisOmschrijvingTest, DescriptionLine)
{
    const OmschrijvingCaseT &c = GetParam();
    NotarisDataT notaris;
    auto zet = [](DataStringFieldT &aField, const char *aValue) {
        if (aValue)
            aField.setValue(aValue);
    };
    zet(notaris.BedrijfsNaam, c.bedrijf);
    zet(notaris.Voorletters, c.voorletters);
    zet(notaris.TussenVoegsels, c.tussenvoegsels);
    zet(notaris.AchterNaam, c.achternaam);
    zet(notaris.Plaatsnaam, c.plaats);
    EXPECT_EQ(notaris.getOmschrijving(), QString::fromUtf8(c.verwacht));
}

INSTANTIATE_TEST_SUITE_P(
    Notarissen, NotarisOmschrijvingTest,
    ::testing::Values(
        // The comma after the company stays; only its blank goes.
        OmschrijvingCaseT{"Notariaat X", nullptr, nullptr, nullptr, "Delft", "Notariaat X,, Delft"},
        OmschrijvingCaseT{" Notariaat X ", "J.", "van", " Dam ", " Delft ", "Notariaat X, J. van Dam, Delft"},
        OmschrijvingCaseT{"Notariaat X", "J.", nullptr, "Dam", nullptr, "Notariaat X, J. Dam"},
        OmschrijvingCaseT{nullptr, nullptr, nullptr, "Dam", nullptr, ", Dam"},
        // Without last name and place the text keeps its trailing blank.
        OmschrijvingCaseT{"Notariaat X", nullptr, nullptr, nullptr, nullptr, "Notariaat X, "},
        // Empty (not Null) initials and prefix still get their blank, which trimming removes.
        OmschrijvingCaseT{"N", "", "", "", "Delft", "N,, Delft"}));

TEST(KantoorAdressenTest, ListsLoadOnceOnFirstUseAndAreNotReloaded)
{
    GeheugenBronT bron;
    bron.makelaars = {"Makelaar A", "Makelaar B"};
    KantoorDataT kantoor;
    kantoor.setAdressenBron(&bron);

    EXPECT_FALSE(kantoor.getMakelaars().isLoaded());
    EXPECT_EQ(bron.laadAantal, 0);
    EXPECT_EQ(kantoor.getMakelaars().getCount(), 2);
    EXPECT_EQ(bron.laadAantal, 1);

    bron.makelaars << "Makelaar C";
    EXPECT_EQ(kantoor.getMakelaars().getCount(), 2);
    EXPECT_EQ(kantoor.getMakelaars().getMakelaar(1).MakBedrijfsNaam.getValue(), "Makelaar B");
    EXPECT_EQ(bron.laadAantal, 1);
    EXPECT_THROW(kantoor.getMakelaars().getMakelaar(2), EListError);
}

TEST(KantoorAdressenTest, AddInsertsTheRowAndTheItemGetsItsGuid)
{
    GeheugenBronT bron;
    bron.makelaars = {"Bestaand"};
    MakelaarsArrayT lijst;
    lijst.setBron(&bron);

    auto nieuw = std::make_unique<MakelaarDataT>();
    nieuw->MakBedrijfsNaam.setValue("Nieuw");
    MakelaarDataT &toegevoegd = lijst.add(std::move(nieuw));
    EXPECT_EQ(toegevoegd.getGUID(), "NIEUW-GUID");
    EXPECT_EQ(lijst.getCount(), 2);
    EXPECT_EQ(&lijst.getMakelaar(1), &toegevoegd);

    lijst.update(toegevoegd);
    lijst.remove(toegevoegd);
    EXPECT_EQ(lijst.getCount(), 1);
    EXPECT_EQ(bron.log, (QStringList{"insert makelaar NIEUW-GUID", "update makelaar NIEUW-GUID",
                                     "delete makelaar NIEUW-GUID"}));
}

TEST(KantoorAdressenTest, AFailedInsertLeavesTheListAsItWas)
{
    GeheugenBronT bron;
    bron.faalt = true;
    MakelaarsArrayT lijst;
    lijst.setBron(&bron);
    EXPECT_THROW(lijst.add(std::make_unique<MakelaarDataT>()), ETarvoError);
    EXPECT_EQ(lijst.getCount(), 0);
}

TEST(KantoorAdressenTest, NotarisFindByGuidIgnoresTheCaseOfTheGuidAsked)
{
    GeheugenBronT bron;
    bron.notarisGuids = {"AB-12", "CD-34"};
    NotarissenArrayT lijst;
    lijst.setBron(&bron);

    NotarisDataT *gevonden = lijst.findByGUID("cd-34");
    ASSERT_NE(gevonden, nullptr);
    EXPECT_EQ(gevonden, &lijst.getNotaris(1));
    EXPECT_EQ(lijst.findByGUID("ef-56"), nullptr);

    NotarisDataT &nieuw = lijst.add(std::make_unique<NotarisDataT>());
    lijst.remove(nieuw);
    EXPECT_EQ(bron.log, (QStringList{"insert notaris N-GUID", "delete notaris N-GUID"}));
    EXPECT_EQ(lijst.getCount(), 2);
}

TEST(KantoorAdressenTest, InkoopCombinatieHdnNummer)
{
    GeheugenBronT bron;
    bron.inkoop = {{"Combi Een", "HDN1"}, {"combi een", "HDN2"}, {"Combi Twee", "HDN3"}};
    InkoopCombinatiesArrayT lijst;
    lijst.setBron(&bron);

    QString nummer = "ONVERANDERD";
    lijst.getHDNnummer("COMBI EEN", nummer);
    EXPECT_EQ(nummer, "HDN1");
    nummer = "ONVERANDERD";
    lijst.getHDNnummer("Combi Drie", nummer);
    EXPECT_EQ(nummer, "ONVERANDERD");

    lijst.update(lijst.getInkoopCombinatie(2));
    EXPECT_EQ(bron.log, QStringList{"update inkoop Combi Twee"});
}

TEST(KantoorAdressenTest, DAtemplates)
{
    GeheugenBronT bron;
    DAtemplatesArrayT lijst;
    lijst.setBron(&bron);
    auto item = std::make_unique<DAtemplateDataT>();
    item->_DAnaam.setValue("Standaard");
    DAtemplateDataT &template_ = lijst.add(std::move(item));
    EXPECT_EQ(lijst.getCount(), 1);
    EXPECT_EQ(&lijst.getDAtemplate(0), &template_);
    lijst.remove(template_);
    EXPECT_EQ(lijst.getCount(), 0);
    EXPECT_EQ(bron.log, (QStringList{"insert template Standaard", "delete template Standaard"}));
}

TEST(KantoorAdressenTest, DeletingATemplateRemovesEveryTemplateOfItsName)
{
    GeheugenBronT bron;
    DAtemplatesArrayT lijst;
    lijst.setBron(&bron);
    for (const char *naam : {"Starter", "Ander", "Starter"}) {
        auto item = std::make_unique<DAtemplateDataT>();
        item->_DAnaam.setValue(QString::fromLatin1(naam));
        lijst.add(std::move(item));
    }
    lijst.remove(lijst.getDAtemplate(2));
    ASSERT_EQ(lijst.getCount(), 1);
    EXPECT_EQ(lijst.getDAtemplate(0)._DAnaam.getValue(), QStringLiteral("Ander"));
    EXPECT_EQ(bron.log.last(), QStringLiteral("delete template Starter"));
    EXPECT_EQ(bron.log.count(QStringLiteral("delete template Starter")), 1);
}

TEST(KantoorAdressenTest, WithoutADatabaseTheListsAreEmptyAndWritesAreRefused)
{
    ASSERT_EQ(KantoorAdressenBronT::standaard(), nullptr);
    KantoorDataT kantoor;
    EXPECT_EQ(kantoor.getNotarissen().getCount(), 0);
    EXPECT_THROW(kantoor.getNotarissen().add(std::make_unique<NotarisDataT>()), ETarvoError);
    EXPECT_EQ(kantoor.getNotarissen().getCount(), 0);
}

TEST(KantoorAdressenTest, TheDefaultSourceServesRecordsWithoutOne)
{
    GeheugenBronT bron;
    bron.notarisGuids = {"X"};
    KantoorAdressenBronT::setStandaard(&bron);
    KantoorDataT kantoor;
    const int count = kantoor.getNotarissen().getCount();
    KantoorAdressenBronT::setStandaard(nullptr);
    EXPECT_EQ(count, 1);
}

TEST(KantoorAdressenTest, NotarisFieldHoldsOneNotary)
{
    NotarisFieldT field("Notaris");
    field.getNotaris().BedrijfsNaam.setValue("Notariaat Y");
    EXPECT_EQ(field.getNotaris().BedrijfsNaam.getValue(), "Notariaat Y");
    EXPECT_EQ(field.className(), "NotarisFieldT");
}
