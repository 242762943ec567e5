// The office record and its commission entries as the product modules get
// them from the start-up's source.

#include "model/ModelKantoor.h"
#include "persistence/DatabaseConnectie.h"
#include "shell/startup/KantoorGegevensBron.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct GegevensKantoorT
{
    KantoorDataT kantoor;
    int bewaard = 0;
    bool bewaarMislukt = false;

    KantoorGegevensBronT bron()
    {
        return KantoorGegevensBronT([this] { return &kantoor; },
                                    [this] {
                                        ++bewaard;
                                        if (bewaarMislukt)
                                            throw std::runtime_error("database weg");
                                    });
    }
};

} // namespace

TEST(KantoorGegevensBron, TheOfficeRecordAndItsUsers)
{
    GegevensKantoorT k;
    k.kantoor.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis De Vries"));
    k.kantoor.straatnaam.setValue(QStringLiteral("Singel"));
    k.kantoor.huisnummer.setValue(QStringLiteral("250"));
    k.kantoor.huisnummertoevoeging.setValue(QStringLiteral("A"));
    k.kantoor.postcode.setValue(QStringLiteral("1016 AB"));
    k.kantoor.plaatsnaam.setValue(QStringLiteral("Amsterdam"));
    k.kantoor.telefoon.setValue(QStringLiteral("020-1234567"));
    k.kantoor.SERNummer.setValue(QStringLiteral("SER123"));
    GebruikerDataT &gebruiker = k.kantoor.Gebruikers.addNew();
    gebruiker.Inlognaam.setValue(QStringLiteral("JVRIES"));
    gebruiker.Voorletters.setValue(QStringLiteral("j."));
    gebruiker.Achternaam.setValue(QStringLiteral("Vries"));
    gebruiker.Voorvoegsel.setValue(QStringLiteral("de"));

    KantoorGegevensBronT bron = k.bron();
    const std::optional<KantoorGegevensT> g = bron.kantoor();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->bedrijfsnaam, QStringLiteral("Hypotheekhuis De Vries"));
    EXPECT_EQ(g->adresregel(), QStringLiteral("Singel 250 A"));
    EXPECT_EQ(g->postcode, QStringLiteral("1016 AB"));
    EXPECT_EQ(g->plaatsnaam, QStringLiteral("Amsterdam"));
    EXPECT_EQ(g->telefoon, QStringLiteral("020-1234567"));
    EXPECT_EQ(g->SERNummer, QStringLiteral("SER123"));
    ASSERT_EQ(g->gebruikers.size(), 1u);
    EXPECT_EQ(g->gebruikers[0].inlognaam, QStringLiteral("JVRIES"));
    EXPECT_EQ(g->gebruikers[0].naam, gebruiker.getVolledigeNaam());

    EXPECT_TRUE(bron.dataMap().isEmpty());
    KantoorGegevensBronT metMap([] { return nullptr; }, [] {}, [] { return QStringLiteral("/srv/tarvo/data/"); });
    EXPECT_EQ(metMap.dataMap(), QStringLiteral("/srv/tarvo/data/"));
    EXPECT_EQ(KantoorGegevensBronT::voorProgramma()->dataMap(), TControllerDB::getDataMap());

    KantoorGegevensBronT zonder([] { return nullptr; }, [] {});
    EXPECT_FALSE(zonder.kantoor());
    EXPECT_FALSE(zonder.provisie(QStringLiteral("FOSH")));
    EXPECT_EQ(zonder.provisieAanmaken(QStringLiteral("LVNP")).productCode, QStringLiteral("LVNP"));
}

TEST(KantoorGegevensBron, CommissionEntriesReadOnlyOrCreatedWhenMissing)
{
    GegevensKantoorT k;
    ProvisieDataT &fosh = k.kantoor.addProvisie(QStringLiteral("FOSH"));
    fosh.Basis.setValue(QStringLiteral("2,5"));
    fosh.Optie.setValue(3);
    KantoorGegevensBronT bron = k.bron();

    // Read only: found without regard to case, a missing one is not added.
    const std::optional<ProvisieGegevensT> gevonden = bron.provisie(QStringLiteral("fosh"));
    ASSERT_TRUE(gevonden);
    EXPECT_EQ(gevonden->Basis, QStringLiteral("2,5"));
    EXPECT_EQ(gevonden->Optie, 3);
    EXPECT_FALSE(bron.provisie(QStringLiteral("DL")));
    EXPECT_EQ(k.kantoor.ProvisieInfoList.getCount(), 1);
    EXPECT_EQ(k.bewaard, 0);

    // Created with the office's defaults for the code, and saved once.
    const ProvisieGegevensT nieuw = bron.provisieAanmaken(QStringLiteral("DL"));
    EXPECT_EQ(nieuw.productCode, QStringLiteral("DL"));
    EXPECT_EQ(nieuw.Basis, QStringLiteral("Basis 0%,    Continuatie    0%, Koopsom 8%"));
    EXPECT_EQ(nieuw.Doorlopend, QStringLiteral("0%"));
    EXPECT_EQ(k.kantoor.ProvisieInfoList.getCount(), 2);
    EXPECT_EQ(k.bewaard, 1);
    EXPECT_EQ(bron.provisieAanmaken(QStringLiteral("dl")).Basis, nieuw.Basis);
    EXPECT_EQ(bron.provisieAanmaken(QStringLiteral("FOSH")).Basis, QStringLiteral("2,5"));
    EXPECT_EQ(k.kantoor.ProvisieInfoList.getCount(), 2);
    EXPECT_EQ(k.bewaard, 1);

    // A save that fails keeps the entry for the next save of the record.
    k.bewaarMislukt = true;
    EXPECT_EQ(bron.provisieAanmaken(QStringLiteral("OL")).Keten, QStringLiteral("Geen Keten"));
    EXPECT_EQ(k.kantoor.ProvisieInfoList.getCount(), 3);
    EXPECT_EQ(k.bewaard, 2);
}
