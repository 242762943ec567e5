// The adapters of the non-life enumerations on a drop-down list: the
// display names in table order with their aligning blanks, typed value
// access, and the subset a page offers.

#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/NonLifeControlAdapters.h"

#include "AdapterTestSupport.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

QStringList keuzeTeksten(const QComboBox *aBox)
{
    QStringList result;
    for (int i = 0; i < aBox->count(); ++i)
        result.append(aBox->itemText(i));
    return result;
}

// Each adapter class fills its list with every item of its own enumeration.
template <class Adapter, class Enumeration> void vultZijnLijst(AdapterWindowT &aWindow)
{
    SCOPED_TRACE(typeid(Adapter).name());
    auto *box = aWindow.add<QComboBox>(QStringLiteral("cb"));
    auto a = EnumerationControlAdapterDecoratorT::make<Adapter>(box, nullptr, nullptr);
    const Enumeration &e = Enumeration::getInstance();
    ASSERT_EQ(box->count(), e.count());
    for (int i = 0; i < e.count(); ++i)
        EXPECT_EQ(box->itemText(i), e.displayNameForIndex(i));
    a->setValue(e.count() - 1);
    EXPECT_EQ(box->currentIndex(), e.count() - 1);
    EXPECT_EQ(a->getValue(), e.count() - 1);
}

#define NONLIFE_ADAPTER(Prefix) vultZijnLijst<Prefix##ControlAdapterT, Prefix##EnumerationT>(w)

TEST(NonLifeControlAdapters, EveryAdapterOffersItsEnumerationInTableOrder)
{
    AdapterWindowT w;
    NONLIFE_ADAPTER(VerzTypeBetalingSoort);
    NONLIFE_ADAPTER(VerzDuurSoort);
    NONLIFE_ADAPTER(VerzTermijnSoort);
    NONLIFE_ADAPTER(VerzBedragSoort);
    NONLIFE_ADAPTER(GezinsSamenstellingSoort);
    NONLIFE_ADAPTER(EigenRisicoSoort);
    NONLIFE_ADAPTER(TypeVerzekeringSoort);
    NONLIFE_ADAPTER(StatusRuitenSoort);
    NONLIFE_ADAPTER(GebruikWoonhuisSoort);
    NONLIFE_ADAPTER(OnderhoudWoonhuisSoort);
    NONLIFE_ADAPTER(InbWaardeMeterLeeftijdSoort);
    NONLIFE_ADAPTER(InbWaardeMeterHuishoudenSoort);
    NONLIFE_ADAPTER(InbWaardeMeterInkomenSoort);
    NONLIFE_ADAPTER(InbWaardeMeterWozSoort);
    NONLIFE_ADAPTER(InbWaardeMeterHuurdersBelangSoort);
    NONLIFE_ADAPTER(WhsWaardemeterTypeWoningSoort);
    NONLIFE_ADAPTER(WhsWaardemeterAfwerkingSoort);
    NONLIFE_ADAPTER(WhsWaardemeterAfwerkingKamerSoort);
    NONLIFE_ADAPTER(MateriaalVloerenSoort);
    NONLIFE_ADAPTER(HerbouwwaardeSoort);
    NONLIFE_ADAPTER(BouwAardSoort);
    NONLIFE_ADAPTER(InboedelWaardeSoort);
    NONLIFE_ADAPTER(ExtraVerzBedragSoort);
    NONLIFE_ADAPTER(WoningSoort);
    NONLIFE_ADAPTER(BouwkundigeStaatSoort);
    NONLIFE_ADAPTER(BeveiligingSoort);
    NONLIFE_ADAPTER(LooptijdSoort);
    NONLIFE_ADAPTER(GewensteDekkingSoort);
}

#undef NONLIFE_ADAPTER

TEST(NonLifeControlAdapters, ALiabilityPageOffersOnlyTheAllowedAmountsAndDeductibles)
{
    AdapterWindowT w;
    auto *bedragen = w.add<QComboBox>(QStringLiteral("cbVerzekerdBedrag"));
    auto bedrag = EnumerationControlAdapterDecoratorT::make<VerzBedragSoortControlAdapterT>(bedragen, nullptr, nullptr);
    EXPECT_EQ(keuzeTeksten(bedragen), (QStringList{QStringLiteral("€   500.000,-"), QStringLiteral("€ 1.000.000,-"),
                                            QStringLiteral("€ 1.500.000,-"), QStringLiteral("€ 2.000.000,-")}));
    bedrag->setValue(3);
    bedrag->setAllowedValues({0, 1});
    EXPECT_EQ(keuzeTeksten(bedragen), (QStringList{QStringLiteral("€   500.000,-"), QStringLiteral("€ 1.000.000,-")}));
    EXPECT_TRUE(bedrag->IsEmpty()) << "the chosen amount is no longer offered";
    bedrag->setValue(1);
    EXPECT_EQ(bedrag->getValue(), 1);
    bedrag->setValue(2);
    EXPECT_TRUE(bedrag->IsEmpty());

    auto *risico = w.add<QComboBox>(QStringLiteral("cbEigenRisico"));
    auto eigenRisico = EnumerationControlAdapterDecoratorT::make<EigenRisicoSoortControlAdapterT>(risico, nullptr, nullptr);
    eigenRisico->setValue(2);
    eigenRisico->setAllowedValues({0, 2});
    EXPECT_EQ(keuzeTeksten(risico),
              (QStringList{QStringLiteral("Geen"), QStringLiteral("€ 150,- voor schade door kinderen")}));
    EXPECT_EQ(eigenRisico->getValue(), 2) << "a choice still offered stays";
    EXPECT_EQ(risico->currentIndex(), 1);
}

TEST(NonLifeControlAdapters, ExtraAmountsRunFromStandardToFortyThousand)
{
    AdapterWindowT w;
    auto *box = w.add<QComboBox>(QStringLiteral("cbExtraInbA"));
    auto a = EnumerationControlAdapterDecoratorT::make<ExtraVerzBedragSoortControlAdapterT>(box, nullptr, nullptr);
    ASSERT_EQ(box->count(), 41);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Standaard"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("€  1.000"));
    EXPECT_EQ(box->itemText(9), QStringLiteral("€  9.000"));
    EXPECT_EQ(box->itemText(10), QStringLiteral("€ 10.000"));
    EXPECT_EQ(box->itemText(40), QStringLiteral("€ 40.000"));
    a->setAllowedValues(ValueSetT::range(0, 5));
    EXPECT_EQ(box->count(), 6);
    a->setValue(5);
    EXPECT_EQ(a->getValue(), 5);
}

} // namespace
