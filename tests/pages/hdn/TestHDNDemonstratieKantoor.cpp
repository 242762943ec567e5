// The office a new installation makes, on the shipped product database: it
// holds an intermediary number at the lender of every shipped arrangement,
// under a name the office settings' company list offers, and its life
// number at the insurer whose term-life insurance takes HDN life
// applications; the send's lender checks let its application through, and
// an office without the numbers is told what the number is, who gives it
// and where it is typed, under the name the list shows.

#include "pages/hdn/HDNLevenAanvraag.h"
#include "pages/hdn/HDNVerzendDiensten.h"

#include "model/ModelKantoor.h"
#include "model/databases/DemonstratieKantoor.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class HDNDemonstratieKantoor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programma = HDNVerzendDienstenT{}.metStandaarden();
        DemonstratieKantoor::Vul(demonstratie);
    }

    // The shipped arrangements with their loan lender, as the send reads them.
    std::vector<HDNArrangementT> arrangementen()
    {
        std::vector<HDNArrangementT> lijst;
        for (const QString &id : TMijDB::Instance().Controller().GetArrangementLijst()) {
            const std::optional<HDNArrangementT> a = programma.arrangement(id);
            EXPECT_TRUE(a && a->heeftMaatschappij) << id.toStdString();
            if (a && a->heeftMaatschappij)
                lijst.push_back(*a);
        }
        return lijst;
    }

    TestProductDbT fDb;
    const ScopedProductDbPadT fPad{fDb.path()};
    HDNVerzendDienstenT programma;
    KantoorDataT demonstratie;
};

} // namespace

TEST_F(HDNDemonstratieKantoor, HoldsANumberAtTheLenderOfEveryShippedArrangement)
{
    const std::vector<HDNArrangementT> lijst = arrangementen();
    ASSERT_GE(lijst.size(), 6u) << "the shipped arrangements";
    for (const HDNArrangementT &a : lijst) {
        EXPECT_FALSE(HDNTPNummerVan(demonstratie, a.geldverstrekkerNaam).isEmpty()) << a.geldverstrekkerNaam.toStdString();
        // A Stater lender asks the office's SHS number besides.
        if (a.isStater) {
            EXPECT_FALSE(demonstratie.SHSnummer.getValue().trimmed().isEmpty()) << a.geldverstrekkerNaam.toStdString();
        }
    }
    // An office without the rows has none.
    EXPECT_TRUE(HDNTPNummerVan(KantoorDataT(), lijst.front().geldverstrekkerNaam).isEmpty());
}

// Every row stands under a name the office settings' company list offers
// (a lender's short name, else its name): a row under another name would
// show no company there and lose it when the adviser edits the row.
TEST_F(HDNDemonstratieKantoor, EveryRowStandsUnderANameTheOfficeSettingsList)
{
    QSet<QString> lijst;
    for (const MaatschappijLijstItemT &item : TMijDB::Instance().Controller().GetGeldverstrekkers())
        lijst.insert(item.naam);
    for (const DemonstratieKantoor::PartijT &partij : DemonstratieKantoor::Partijen())
        EXPECT_TRUE(lijst.contains(QString::fromUtf8(partij.naam))) << partij.naam;
}

// Aegon's term-life insurance takes HDN life applications: the office's
// life number there lets the check through; a new office without it is
// told where to type it.
TEST_F(HDNDemonstratieKantoor, TheLifeApplicationsInsurerFindsItsNumber)
{
    // The insurance's insurer (128 in the shipped database) by its own name
    // and by the name the settings list it by, as the send reads a module.
    const BlackboxMaatschappijP aegon = TMijDB::Instance().GetMaatschappijObject(128);
    ASSERT_NE(aegon, nullptr);
    HDNLevenControleT c;
    c.module = HDNVerzekeringModuleT{QStringLiteral("AEGOVR"), aegon->Naam,
                                     aegon->DisplayNaam != aegon->Naam ? aegon->DisplayNaam : QString()};
    QStringList meldingen;
    c.waarschuw = [&meldingen](const QString &aTekst) { meldingen << aTekst; };
    c.tpNummerVerzekeraar = [this](const QString &aNaam) { return demonstratie.TPIDs.getTPNummerVerzekeraar(aNaam); };
    EXPECT_TRUE(HDNCheckLevenTPNummer(c)) << meldingen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldingen.isEmpty());

    KantoorDataT zonder;
    c.tpNummerVerzekeraar = [&zonder](const QString &aNaam) { return zonder.TPIDs.getTPNummerVerzekeraar(aNaam); };
    EXPECT_FALSE(HDNCheckLevenTPNummer(c));
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].contains(QStringLiteral("maatschappij \"Aegon\", veld \"TP nummer Leven\"")))
        << meldingen[0].toStdString();
}

// The refusal of an office without the number names the lender as the
// message does and the company as the settings list it, where the two
// differ ("Noorderlicht Hypotheken" listed as "Noorderlicht").
TEST_F(HDNDemonstratieKantoor, TheRefusalNamesTheCompanyAsTheSettingsListIt)
{
    for (const HDNArrangementT &a : arrangementen()) {
        if (a.geldverstrekkerNaam != QLatin1String("Noorderlicht Hypotheken"))
            continue;
        EXPECT_EQ(a.lijstNaam, QStringLiteral("Noorderlicht"));
        const QString tekst = HDNGeenTPNummerTekst(a, QStringLiteral("Slot."));
        EXPECT_EQ(tekst,
                  QStringLiteral("In kantoorinstellingen is bij deze geldverstrekker, Noorderlicht Hypotheken ,geen "
                                 "TP-nummer ingevuld.\rHet TP-nummer is het nummer waaronder Noorderlicht Hypotheken uw "
                                 "kantoor als tussenpersoon kent; Noorderlicht Hypotheken geeft het uw kantoor bij de "
                                 "inschrijving als tussenpersoon. Vul het in onder Instellingen → Kantoor, tabblad "
                                 "\"Communicatie\", groep \"TP-nummer\": maatschappij \"Noorderlicht\", veld \"TP "
                                 "nummer Hypotheken\".\rSlot."));
        return;
    }
    FAIL() << "no shipped arrangement of Noorderlicht Hypotheken";
}
