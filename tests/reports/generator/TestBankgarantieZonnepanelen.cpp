// The bank-guarantee and solar-panel sets: the sellers' names and
// addresses, the guarantee's end date, the panels a household's use needs,
// and both sets written by the policies block of a generated document.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "reports/generator/advice/BankgarantieZonnepanelen.h"

namespace {

using namespace generator_test;

class BankgarantieSet : public ::testing::Test
{
protected:
    BankgarantieSet()
    {
        garantie.ProductID.setValue(1);
        garantie.Ingangsdatum.setValue(MakeDate(15, 3, 2024));
        garantie.Starterslening.setValue(12500.0);
        garantie.AantalVerkopers.setValue(2);
        verkoper(1, "J.", "van", "Dijk", "Dorpsstraat", 12, "a", "1234 AB", "Utrecht");
        verkoper(2, "A.", "", "Smit", "Kerkweg", 3, "", "4321 BA", "Zeist");
    }
    void verkoper(int n, const char *aVoorletters, const char *aVoorvoegsel, const char *anAchternaam,
                  const char *aStraat, int aNummer, const char *aToevoeging, const char *aPostcode,
                  const char *aPlaats)
    {
        const bool een = n == 1;
        (een ? garantie.Voorletters1 : garantie.Voorletters2).setValue(QString::fromUtf8(aVoorletters));
        (een ? garantie.Voorvoegsel1 : garantie.Voorvoegsel2).setValue(QString::fromUtf8(aVoorvoegsel));
        (een ? garantie.Achternaam1 : garantie.Achternaam2).setValue(QString::fromUtf8(anAchternaam));
        (een ? garantie.Straatnaam1 : garantie.Straatnaam2).setValue(QString::fromUtf8(aStraat));
        (een ? garantie.Huisnummer1 : garantie.Huisnummer2).setValue(aNummer);
        (een ? garantie.ToevoegingHuisnummer1 : garantie.ToevoegingHuisnummer2).setValue(QString::fromUtf8(aToevoeging));
        (een ? garantie.Postcode1 : garantie.Postcode2).setValue(QString::fromUtf8(aPostcode));
        (een ? garantie.Woonplaats1 : garantie.Woonplaats2).setValue(QString::fromUtf8(aPlaats));
    }
    DocVarBankgarantieT &vul(std::optional<TDateTime> aStart = MakeDate(1, 6, 2024))
    {
        VulBankgarantieVariabelen(set, garantie, 285.5, aStart);
        return set;
    }

    BankgarantieDataT garantie;
    DocVarBankgarantieT set;
};

TEST_F(BankgarantieSet, TwoSellersAtTwoAddressesAreBothNamed)
{
    const DocVarBankgarantieT &v = vul();
    EXPECT_EQ(v.VerkoperNaam, QStringLiteral("J. van Dijk  en A. Smit"));
    EXPECT_EQ(v.VerkoperAdres, QStringLiteral("Dorpsstraat 12 a, 1234 AB Utrecht / Kerkweg 3, 4321 BA Zeist"));
    EXPECT_DOUBLE_EQ(v.b_IntelossenKredieten, 0.0);
    EXPECT_DOUBLE_EQ(v.c_Bankgarantiekosten, 285.5);
    EXPECT_DOUBLE_EQ(v.d_BankgarantieIngangsdatum, MakeDate(15, 3, 2024));
    EXPECT_DOUBLE_EQ(v.b_Starterslening, 12500.0);

    garantie.AdresGelijk.setValue(true);
    EXPECT_EQ(vul().VerkoperAdres, QStringLiteral("Dorpsstraat 12 a, 1234 AB Utrecht"));
    EXPECT_EQ(set.VerkoperNaam, QStringLiteral("J. van Dijk  en A. Smit"));

    garantie.AantalVerkopers.setValue(1);
    garantie.AdresGelijk.setValue(false);
    EXPECT_EQ(vul().VerkoperNaam, QStringLiteral("J. van Dijk"));
    EXPECT_EQ(set.VerkoperAdres, QStringLiteral("Dorpsstraat 12 a, 1234 AB Utrecht"));
}

TEST(BankgarantieVerkoper, NamesAndAddressesLeaveOutEmptyParts)
{
    struct GevalT
    {
        const char *voorletters, *voorvoegsel, *achternaam, *naam;
    };
    const GevalT namen[] = {{"", "", "Smit", "Smit"},
                            {"", "van", "Dijk", "van Dijk"},
                            {"J.", "", "Smit", "J. Smit"},
                            {"J.", "van", "", "J. van"}};
    for (const GevalT &g : namen)
        EXPECT_EQ(BankgarantieVerkoperNaam(g.voorletters, g.voorvoegsel, g.achternaam), QString::fromUtf8(g.naam))
            << g.naam;
    EXPECT_EQ(BankgarantieVerkoperAdres("Kerkweg", 3, "", "4321 BA", "Zeist"), QStringLiteral("Kerkweg 3, 4321 BA Zeist"));
    EXPECT_EQ(BankgarantieVerkoperAdres("Kerkweg", 0, "", "4321 BA", "Zeist"), QStringLiteral("Kerkweg, 4321 BA Zeist"));
}

TEST_F(BankgarantieSet, ANewBuildOrderRunsTwoYearsOthersAMonthAfterTheCalculation)
{
    garantie.ProductID.setValue(4);
    EXPECT_DOUBLE_EQ(vul().d_BankgarantieEinddatum, MakeDate(15, 3, 2026));
    EXPECT_DOUBLE_EQ(vul(std::nullopt).d_BankgarantieEinddatum, MakeDate(15, 3, 2026));
    for (int product : {0, 1, 2, 3}) {
        garantie.ProductID.setValue(product);
        EXPECT_DOUBLE_EQ(vul(MakeDate(1, 6, 2024)).d_BankgarantieEinddatum, MakeDate(1, 7, 2024)) << product;
    }
    // Without a calculation there is no start to count from.
    DocVarBankgarantieT leeg;
    VulBankgarantieVariabelen(leeg, garantie, 0.0, std::nullopt);
    EXPECT_DOUBLE_EQ(leeg.d_BankgarantieEinddatum, DocVarBasisT::kEmpty);
}

TEST(ZonnepaneelSet, ThePanelsNeededAreRoundedUp)
{
    struct GevalT
    {
        int verbruik, ligging, panelen;
    };
    // South yields 0.9 × 260 = 234 kWh a panel, west 0.82 × 260 = 213.2.
    const GevalT gevallen[] = {{3500, 2, 15}, {2340, 2, 10}, {2341, 2, 11}, {3500, 0, 15}, {3500, 1, 15},
                               {2132, 4, 10}, {0, 2, 0},     {3500, 10, DocVarBasisT::kEmpty},
                               {3500, -1, DocVarBasisT::kEmpty}};
    for (const GevalT &g : gevallen)
        EXPECT_EQ(ZonnepanelenNodig(g.verbruik, g.ligging), g.panelen) << g.verbruik << " on " << g.ligging;
}

TEST(ZonnepaneelSet, TheHouseholdsFigures)
{
    BesparingDataT b;
    b.AantalPanelen.setValue(14);
    b.PrijsElec.setValue(23.5);
    b.StijgingElec.setValue(2.25);
    b.VerbruikElec.setValue(3500);
    b.LiggingDak.setValue(2);
    DocVarZonnepaneelT v;
    VulZonnepaneelVariabelen(v, b);
    EXPECT_EQ(v.AantalPanelen, 14);
    EXPECT_DOUBLE_EQ(v.PrijsElekCent, 23.5);
    EXPECT_DOUBLE_EQ(v.p2_StijgingPrijsElek, 2.25);
    EXPECT_EQ(v.TotaalKWh, 3500);
    EXPECT_EQ(v.PanelenNodig, 15);
}

class BankgarantieZonnepanelenDocument : public GeneratorTest
{
protected:
    OnderpandItemDataT &onderpand()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().getOnderpand()
            .getOnderpandItem();
    }
};

TEST_F(BankgarantieZonnepanelenDocument, ThePoliciesBlockWritesBothSets)
{
    OnderpandItemDataT &o = onderpand();
    o.Bankgarantie.setValue(true);
    o.BankgarantieWaarborg.setValue(true);
    o.Bankgarantiekosten.setValue(350.0);
    BankgarantieDataT &g = o.BankgarantieID.getBankgarantie();
    g.ProductID.setValue(4);
    g.Ingangsdatum.setValue(MakeDate(15, 3, 2024));
    g.AantalVerkopers.setValue(1);
    g.Achternaam1.setValue(QStringLiteral("Smit"));
    dossier->ZonnePanelenSpecificatie.setValue(true);
    BesparingDataT &b = dossier->Besparingen.addNew();
    b.VerbruikElec.setValue(3500);
    b.LiggingDak.setValue(2);

    b.AantalPanelen.setValue(12);
    b.TypeFinanciering.setValue(1);
    b.TotaleKosten.setValue(6000.0);

    GeneratorOpnameT opname({QStringLiteral("DocVarBasis"), QStringLiteral("DocVarBankgarantie"),
                             QStringLiteral("tabelZonnepanelen")});
    const auto generator = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    ASSERT_TRUE(generator->Fill(67, -1, QString()));
    const QHash<QString, QVariant> &w = *opname.waarden;
    // The solar-panel table among the current situation's tables.
    const auto *tabel = opname.log->table(QStringLiteral("tabelZonnepanelen"));
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabel->getRowCount(), 17);
    EXPECT_EQ(tabel->getCellTexts(1, 1), QStringLiteral("€ 6.000,-"));
    EXPECT_EQ(tabel->getCellTexts(1, 2), QStringLiteral("Nee"));
    EXPECT_EQ(w.value("VerkoperNaam").toString(), QStringLiteral("Smit"));
    EXPECT_EQ(w.value("BankgarantieEinddatum").toString(), QStringLiteral("15-03-2026"));
    EXPECT_EQ(w.value("ZonPanelenNodig").toString(), QStringLiteral("15"));
    EXPECT_EQ(w.value("ZonTotaalKWh").toString(), QStringLiteral("3500"));
}

TEST_F(BankgarantieZonnepanelenDocument, WithoutTheGuaranteeFlagOrASavingsCheckNothingIsWritten)
{
    onderpand().Bankgarantie.setValue(true);
    onderpand().BankgarantieWaarborg.setValue(false);
    dossier->ZonnePanelenSpecificatie.setValue(true);
    GeneratorOpnameT opname({QStringLiteral("DocVarBasis"), QStringLiteral("DocVarBankgarantie"),
                             QStringLiteral("tabelZonnepanelen")});
    const auto generator = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    ASSERT_TRUE(generator->Fill(67, -1, QString()));
    // The flag without a savings check: no table, no variables.
    EXPECT_EQ(opname.log->table(QStringLiteral("tabelZonnepanelen")), nullptr);
    EXPECT_FALSE(opname.waarden->contains("VerkoperNaam"));
    EXPECT_FALSE(opname.waarden->contains("ZonPanelenNodig"));
    EXPECT_EQ(generator->DocVar().SubSet(DocVarT::kSlotBankgarantie), nullptr);
    EXPECT_EQ(generator->DocVar().SubSet(DocVarT::kSlotZonnepaneel), nullptr);
}

} // namespace
