// Investment accounts, deposit records and funds.

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "core/platform/MiscClasses.h"
#include "model/ModelBeleggingsrekening.h"

#include <gtest/gtest.h>

namespace {

// Collects the messages shown to the user while it lives.
class MeldingenT
{
public:
    MeldingenT()
    {
        SetTarvoMessageSink([this](const QString &, const QString &aText) { fTeksten << aText; });
    }
    ~MeldingenT() { SetTarvoMessageSink(nullptr); }
    const QStringList &teksten() const { return fTeksten; }

private:
    QStringList fTeksten;
};

class FondsNamenT : public ProductNaamBronT
{
public:
    QString getProductNaam(const QString &aProductId) const override
    {
        return aProductId == QStringLiteral("F2") ? QStringLiteral("Wereldfonds")
                                                  : QStringLiteral("?");
    }
};

ExtraStortingDataT &voegToe(BeleggingsrekeningDataT &aRekening, int aSoort, TermijnT aTermijn,
                            double aBedrag, const QString &anOmschrijving = {})
{
    ExtraStortingDataT &record = aRekening.ExtraStortingen.addNew();
    record.OpnameStorting.setValue(aSoort);
    record.Termijn.setValue(aTermijn);
    record.Bedrag.setValue(aBedrag);
    record.Omschrijving.setValue(anOmschrijving);
    return record;
}

void voegFondsToe(FondsArrayFieldT &aLijst, const char *anId, int aVerdeling)
{
    FondsDataT &fonds = aLijst.addNew();
    fonds.FondsId.setValue(anId);
    fonds.Verdeling.setValue(aVerdeling);
}

} // namespace

TEST(Beleggingsrekening, EffectiveRateOfSixPercentCompoundedMonthly)
{
    BeleggingsrekeningDataT rekening;
    rekening.Rente.setValue(6.0);
    EXPECT_NEAR(rekening.getEffectieveRente(), 6.1678, 0.0001);
    rekening.Dividend.setValue(2.0);
    rekening.Koerswinst.setValue(3.0);
    rekening.StockDividend.setValue(0.5);
    rekening.JaarlijkseKosten.setValue(1.25);
    EXPECT_DOUBLE_EQ(rekening.getNettoRendement(), 10.25);
}

TEST(Beleggingsrekening, EmptyAccountAndDefaults)
{
    BeleggingsrekeningDataT rekening;
    EXPECT_TRUE(rekening.isLeeg());
    EXPECT_FALSE(rekening.isBEW.isNull());
    EXPECT_FALSE(rekening.isBEW.getValue());
    rekening.Product.setValue("BR1");
    EXPECT_FALSE(rekening.isLeeg());
}

TEST(ExtraStorting, AmountPerYearByTerm)
{
    const struct
    {
        TermijnT termijn;
        double perJaar;
    } gevallen[] = {{termijn4Week, 1300.0},   {termijnEenmalig, 0.0},   {termijnMaand, 1200.0},
                    {termijnKwartaal, 400.0}, {termijnHalfJaar, 200.0}, {termijnJaar, 100.0},
                    {TermijnPremieVrij, 0.0}};
    for (const auto &geval : gevallen) {
        ExtraStortingDataT record;
        record.Bedrag.setValue(100.0);
        record.Termijn.setValue(geval.termijn);
        EXPECT_DOUBLE_EQ(record.getBedragPerJaar(), geval.perJaar) << geval.termijn;
    }
}

TEST(Beleggingsrekening, InitialAndPeriodicDepositSkipTheInterestDiscountDeposit)
{
    BeleggingsrekeningDataT rekening;
    int termijn = -1;
    EXPECT_EQ(rekening.getAanvangsstorting(), 0.0);
    EXPECT_EQ(rekening.getPeriodiekeStorting(termijn), 0.0);
    EXPECT_EQ(termijn, -1);

    voegToe(rekening, 1, termijnMaand, 40.0); // withdrawal
    voegToe(rekening, 0, termijnEenmalig, 700.0, QStringLiteral("Storting voor Rentekorting"));
    voegToe(rekening, 0, TermijnPremieVrij, 5.0);
    voegToe(rekening, 0, termijnEenmalig, 2500.0);
    voegToe(rekening, 0, termijnKwartaal, 150.0);
    voegToe(rekening, 0, termijnMaand, 75.0);
    EXPECT_EQ(rekening.getAanvangsstorting(), 2500.0);
    EXPECT_EQ(rekening.getPeriodiekeStorting(termijn), 150.0);
    EXPECT_EQ(termijn, termijnKwartaal);
}

TEST(Beleggingsrekening, PageAmountsBecomeRecords)
{
    BeleggingsrekeningDataT rekening;
    rekening.IngangsDatum.setValue(DateFromQDate(QDate(2025, 1, 1)));
    rekening.Looptijd.setValue(10);
    rekening.LooptijdInMnd.setValue(6);
    rekening.Aanvangststorting.setValue(999.0);
    rekening.StortingPerTermijn.setValue(99.0);
    rekening.OnttrekkingTermijn.setValue(termijnJaar);
    voegToe(rekening, 0, termijnJaar, 1.0); // replaced

    StortingInvoerT pagina;
    pagina.Aanvangsstorting = 0.0;   // nothing for an initial deposit of 0
    pagina.PeriodiekeStorting = 0.0; // a periodic deposit of 0 is still recorded
    pagina.StortingTermijn = termijnMaand;
    pagina.PeriodiekeOnttrekking = 200.0;
    pagina.OnttrekkingTermijn = termijnKwartaal;
    pagina.StortingAfkoopwaarde = 15000.0;
    rekening.verwerkMutaties(false, pagina);

    ASSERT_EQ(rekening.ExtraStortingen.getCount(), 3);
    const ExtraStortingDataT &storting = rekening.ExtraStortingen.getExtraStortingen(0);
    EXPECT_EQ(storting.Omschrijving.getValue(), QStringLiteral("Periodieke storting"));
    EXPECT_EQ(storting.OpnameStorting.getValue(), 0);
    EXPECT_EQ(storting.Termijn.getValue(), termijnMaand);
    EXPECT_FALSE(storting.Bedrag.isNull());
    EXPECT_EQ(storting.Bedrag.getValue(), 0.0);
    EXPECT_EQ(storting.BeginDatum.getValue(), DateFromQDate(QDate(2025, 1, 1)));
    EXPECT_EQ(storting.EindDatum.getValue(), DateFromQDate(QDate(2035, 7, 1)));
    const ExtraStortingDataT &onttrekking = rekening.ExtraStortingen.getExtraStortingen(1);
    EXPECT_EQ(onttrekking.Omschrijving.getValue(), QStringLiteral("Periodieke onttrekking"));
    EXPECT_EQ(onttrekking.OpnameStorting.getValue(), 1);
    EXPECT_EQ(onttrekking.Termijn.getValue(), termijnKwartaal);
    EXPECT_EQ(onttrekking.EindDatum.getValue(), DateFromQDate(QDate(2035, 7, 1)));
    const ExtraStortingDataT &afkoop = rekening.ExtraStortingen.getExtraStortingen(2);
    EXPECT_EQ(afkoop.Omschrijving.getValue(),
              QStringLiteral("Storting afkoopwaarde bestaande voorziening"));
    EXPECT_EQ(afkoop.OpnameStorting.getValue(), 2);
    EXPECT_EQ(afkoop.Termijn.getValue(), termijnEenmalig);
    EXPECT_EQ(afkoop.EindDatum.getValue(), DateFromQDate(QDate(2025, 1, 1)));

    EXPECT_EQ(rekening.Aanvangststorting.getValue(), 0.0);
    EXPECT_EQ(rekening.StortingPerTermijn.getValue(), 0.0);
    EXPECT_EQ(rekening.OnttrekkingPerTermijn.getValue(), 0.0);
    EXPECT_TRUE(rekening.OnttrekkingTermijn.isNull());
}

TEST(Beleggingsrekening, PageWithoutAmountsLeavesOnlyEmptyRecords)
{
    BeleggingsrekeningDataT rekening; // no start date either
    voegToe(rekening, 0, termijnJaar, 1.0);
    StortingInvoerT pagina; // a page that offers none of the amounts
    rekening.verwerkMutaties(false, pagina);
    EXPECT_EQ(rekening.ExtraStortingen.getCount(), 0);

    pagina.Aanvangsstorting = 500.0;
    rekening.verwerkMutaties(false, pagina);
    ASSERT_EQ(rekening.ExtraStortingen.getCount(), 1);
    EXPECT_EQ(rekening.ExtraStortingen.getExtraStortingen(0).Omschrijving.getValue(),
              QStringLiteral("Aanvangsstorting storting"));
    EXPECT_TRUE(rekening.ExtraStortingen.getExtraStortingen(0).BeginDatum.isNull());
}

TEST(Beleggingsrekening, RecordsShownOnThePageLaterOnesWinAndOneWarning)
{
    MeldingenT meldingen;
    BeleggingsrekeningDataT rekening;
    voegToe(rekening, 0, termijnEenmalig, 1000.0);
    voegToe(rekening, 0, termijnMaand, 50.0);
    voegToe(rekening, 0, termijnKwartaal, 120.0);
    voegToe(rekening, 1, termijnJaar, 300.0);
    voegToe(rekening, 0, termijnEenmalig, 800.0, QStringLiteral("Storting voor Rentekorting"));

    StortingInvoerT pagina;
    rekening.verwerkMutaties(true, pagina);
    EXPECT_EQ(pagina.Aanvangsstorting, 1000.0);
    EXPECT_EQ(pagina.PeriodiekeStorting, 120.0);
    EXPECT_EQ(pagina.StortingTermijn, termijnKwartaal);
    EXPECT_EQ(pagina.PeriodiekeOnttrekking, 300.0);
    EXPECT_EQ(pagina.OnttrekkingTermijn, termijnJaar);
    EXPECT_FALSE(pagina.StortingAfkoopwaarde.has_value());
    ASSERT_EQ(meldingen.teksten().size(), 1);
    EXPECT_EQ(meldingen.teksten().first(),
              QStringLiteral("U heeft waarschijnlijk een ander beleggingsproduct omgewisseld voor "
                             "dit beleggingsproduct."));
}

TEST(Beleggingsrekening, PlainFieldsShownOnThePageWithoutWarning)
{
    MeldingenT meldingen;
    BeleggingsrekeningDataT rekening;
    rekening.Aanvangststorting.setValue(400.0);
    rekening.OnttrekkingPerTermijn.setValue(25.0);
    rekening.OnttrekkingTermijn.setValue(termijnMaand);
    StortingInvoerT pagina;
    rekening.verwerkMutaties(true, pagina);
    EXPECT_EQ(pagina.Aanvangsstorting, 400.0);
    EXPECT_FALSE(pagina.PeriodiekeStorting.has_value());
    EXPECT_EQ(pagina.PeriodiekeOnttrekking, 25.0);
    EXPECT_EQ(pagina.OnttrekkingTermijn, termijnMaand);
    EXPECT_TRUE(meldingen.teksten().isEmpty());
}

TEST(Beleggingsrekening, RequiredReturnThroughTheSolver)
{
    BeleggingsrekeningDataT rekening;
    rekening.Looptijd.setValue(10);
    rekening.Einddoel.setValue(20000.0);
    voegToe(rekening, 0, termijnMaand, 100.0);
    const double verwacht =
        CalculationUtilsT::getRendementVoorKapitaal(120, 0, 100.0, 12, 20000.0, 0.0, 0.0);
    ASSERT_NE(verwacht, CalculationUtilsT::kRendementNietGevonden);
    EXPECT_DOUBLE_EQ(rekening.getBenodigdRendement(), verwacht);
    EXPECT_GT(verwacht, 0.0);

    // Without a periodic deposit the solver is asked with a deposit of 0:
    // no return reaches the goal, which gives 6.
    rekening.ExtraStortingen.clear();
    EXPECT_DOUBLE_EQ(rekening.getBenodigdRendement(), 6.0);
}

TEST(BeleggingsrekeningLijst, IndexedGetterAppendsEmptyAccounts)
{
    BeleggingsrekeningArrayFieldT lijst(QStringLiteral("Rekeningen"));
    lijst.getItems(3);
    EXPECT_EQ(lijst.getCount(), 4);
    EXPECT_TRUE(lijst.getItems(0).isLeeg());
    EXPECT_THROW(lijst.getItems(-1), EListError);
    EXPECT_EQ(lijst.getCount(), 4);

    BeleggingsrekeningDataT rekening;
    EXPECT_THROW(rekening.ExtraStortingen.getExtraStortingen(0), EListError);
    EXPECT_THROW(rekening.Fondsenkeuze.getItems(0), EListError);
    EXPECT_EQ(rekening.ExtraStortingen.getCount(), 0);
    EXPECT_EQ(rekening.Fondsenkeuze.getCount(), 0);
}

TEST(Fondsen, MatchedByIdNotByPosition)
{
    BeleggingsrekeningDataT een;
    BeleggingsrekeningDataT twee;
    voegFondsToe(een.Fondsenkeuze, "F1", 60);
    voegFondsToe(een.Fondsenkeuze, "F2", 40);
    voegFondsToe(twee.Fondsenkeuze, "F2", 40);
    voegFondsToe(twee.Fondsenkeuze, "F1", 60);
    DataDiffListT verschillen;
    EXPECT_FALSE(een.Fondsenkeuze.differs(twee.Fondsenkeuze, &verschillen));
    EXPECT_TRUE(verschillen.empty());
}

TEST(Fondsen, ChangedShareGivesCaptionWithTheFundName)
{
    SetProductNaamBron(std::make_shared<FondsNamenT>());
    FondsArrayFieldT een(QStringLiteral("Fondsenkeuze"));
    FondsArrayFieldT twee(QStringLiteral("Fondsenkeuze"));
    voegFondsToe(een, "F1", 60);
    voegFondsToe(een, "F2", 40);
    voegFondsToe(twee, "F1", 60);
    voegFondsToe(twee, "F2", 50);
    DataDiffListT verschillen;
    EXPECT_TRUE(een.differs(twee, &verschillen));
    SetProductNaamBron(nullptr);

    ASSERT_EQ(verschillen.size(), 5u);
    EXPECT_EQ(verschillen[0].kind, DataDiffT::ValueChanged);
    EXPECT_EQ(verschillen[0].ownField, &een);
    EXPECT_EQ(verschillen[1].caption, QStringLiteral("Wereldfonds"));
    EXPECT_EQ(verschillen[2].kind, DataDiffT::Level);
    EXPECT_EQ(verschillen[3].kind, DataDiffT::ValueChanged);
    EXPECT_EQ(verschillen[3].ownField, &een.getItems(1).Verdeling);
    EXPECT_EQ(verschillen[3].otherField, &twee.getItems(1).Verdeling);
    EXPECT_EQ(verschillen[4].kind, DataDiffT::Level);
    EXPECT_EQ(verschillen[2].level, -verschillen[4].level);
}

TEST(Fondsen, FundsOnOneSideOnly)
{
    FondsArrayFieldT een(QStringLiteral("Fondsenkeuze"));
    FondsArrayFieldT twee(QStringLiteral("Fondsenkeuze"));
    voegFondsToe(een, "F1", 100);
    voegFondsToe(twee, "F3", 100);
    EXPECT_TRUE(een.differs(twee, nullptr));
    DataDiffListT verschillen;
    EXPECT_TRUE(een.differs(twee, &verschillen));
    ASSERT_EQ(verschillen.size(), 3u);
    EXPECT_EQ(verschillen[1].kind, DataDiffT::OtherNull);
    EXPECT_EQ(verschillen[1].ownObject, &een.getItems(0));
    EXPECT_EQ(verschillen[2].kind, DataDiffT::OwnNull);
    EXPECT_EQ(verschillen[2].otherObject, &twee.getItems(0));
}

TEST(ExtraStortingen, ListsComparedPairwiseAndByLength)
{
    BeleggingsrekeningDataT een;
    BeleggingsrekeningDataT twee;
    voegToe(een, 0, termijnMaand, 100.0);
    voegToe(twee, 0, termijnMaand, 100.0);
    EXPECT_FALSE(een.ExtraStortingen.differs(twee.ExtraStortingen, nullptr));

    twee.ExtraStortingen.getExtraStortingen(0).Bedrag.setValue(110.0);
    EXPECT_TRUE(een.ExtraStortingen.differs(twee.ExtraStortingen, nullptr));
    DataDiffListT verschillen;
    EXPECT_TRUE(een.ExtraStortingen.differs(twee.ExtraStortingen, &verschillen));
    ASSERT_GE(verschillen.size(), 2u);
    EXPECT_EQ(verschillen[0].ownField, &een.ExtraStortingen);

    twee.ExtraStortingen.getExtraStortingen(0).Bedrag.setValue(100.0);
    ExtraStortingDataT &extra = voegToe(twee, 1, termijnJaar, 5.0);
    verschillen.clear();
    EXPECT_TRUE(een.ExtraStortingen.differs(twee.ExtraStortingen, &verschillen));
    ASSERT_EQ(verschillen.size(), 2u);
    EXPECT_EQ(verschillen[1].kind, DataDiffT::OwnNull);
    EXPECT_EQ(verschillen[1].otherObject, &extra);
    verschillen.clear();
    EXPECT_TRUE(twee.ExtraStortingen.differs(een.ExtraStortingen, &verschillen));
    EXPECT_EQ(verschillen.back().kind, DataDiffT::OtherNull);
    EXPECT_EQ(verschillen.back().ownObject, &extra);
}

TEST(Beleggingsrekening, EmptyAccountsNeverDiffer)
{
    BeleggingsrekeningDataT een;
    BeleggingsrekeningDataT twee;
    een.Einddoel.setValue(1000.0);
    EXPECT_FALSE(een.differs(twee, nullptr));
    twee.Product.setValue("B");
    DataDiffListT verschillen;
    EXPECT_TRUE(een.differs(twee, &verschillen));
    ASSERT_FALSE(verschillen.empty());
    EXPECT_EQ(verschillen[0].kind, DataDiffT::OwnNull);
    EXPECT_EQ(verschillen[0].otherObject, &twee);
}
