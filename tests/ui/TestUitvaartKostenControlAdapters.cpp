// The adapters of the funeral-cost catalogue and of the policy's choices on
// a drop-down list, and the number of persons the refreshments are
// multiplied by.

#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/UitvaartControlAdapters.h"
#include "ui/adapters/UitvaartKostenControlAdapters.h"

#include "AdapterTestSupport.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

template <class Adapter, class Enumeration> void biedtZijnLijst(AdapterWindowT &aWindow)
{
    SCOPED_TRACE(typeid(Adapter).name());
    auto *box = aWindow.add<QComboBox>(QStringLiteral("cb"));
    auto a = EnumerationControlAdapterDecoratorT::make<Adapter>(box, nullptr, nullptr);
    const Enumeration &e = Enumeration::getInstance();
    ASSERT_EQ(box->count(), e.count());
    for (int i = 0; i < e.count(); ++i)
        EXPECT_EQ(box->itemText(i), e.displayNameForIndex(i));
    a->setValue(e.count() - 1);
    EXPECT_EQ(a->getValue(), e.count() - 1);
}

} // namespace

TEST(UitvaartKostenControlAdapters, AdaptersOfferTheirListInTableOrder)
{
    AdapterWindowT w;
    biedtZijnLijst<UitvaartTypeControlAdapterT, UitvaartTypeEnumerationT>(w);
    biedtZijnLijst<PlechtigheidControlAdapterT, PlechtigheidEnumerationT>(w);
    biedtZijnLijst<VervoerBuitenlandControlAdapterT, VervoerBuitenlandEnumerationT>(w);
    biedtZijnLijst<CondoleanceBoxControlAdapterT, CondoleanceBoxEnumerationT>(w);
    biedtZijnLijst<AantalPersonenControlAdapterT, AantalPersonenEnumerationT>(w);
}

TEST(UitvaartKostenControlAdapters, NumberOfPersonsIsZeroWhileDisabledOrEmpty)
{
    AdapterWindowT w;
    auto *box = w.add<QComboBox>(QStringLiteral("cbAantalPersonen"));
    auto a = EnumerationControlAdapterDecoratorT::make<AantalPersonenControlAdapterT>(box, nullptr,
                                                                                      nullptr);
    const struct
    {
        int gekozen;
        int personen;
    } gevallen[] = {{0, 0}, {1, 25}, {2, 50}, {3, 100}};
    for (const auto &geval : gevallen) {
        a->setValue(geval.gekozen);
        EXPECT_EQ(a->getAantalPersonen(), geval.personen) << geval.gekozen;
    }
    a->setValue(2);
    a->SetEnabled(false);
    EXPECT_EQ(a->getAantalPersonen(), 0);
    a->SetEnabled(true);
    EXPECT_EQ(a->getAantalPersonen(), 50);
}

TEST(UitvaartKostenControlAdapters, PremiumPageOffersOnlyTheTermsOfItsInsurer)
{
    AdapterWindowT w;
    biedtZijnLijst<UitvaartVerzekeraarControlAdapterT, UitvaartVerzekeraarEnumerationT>(w);
    biedtZijnLijst<UitvaartPremieduurControlAdapterT, UitvaartPremieduurEnumerationT>(w);
    biedtZijnLijst<uitvaart::GeslachtControlAdapterT, uitvaart::GeslachtEnumerationT>(w);
    auto *box = w.add<QComboBox>(QStringLiteral("cbTermijn"));
    auto termijn = EnumerationControlAdapterDecoratorT::make<UitvaartPremieTermijnControlAdapterT>(
        box, nullptr, nullptr);
    termijn->setAllowedValues({UitvaartPremieTermijnEnumerationT::Koopsom,
                               UitvaartPremieTermijnEnumerationT::Maand,
                               UitvaartPremieTermijnEnumerationT::Jaar});
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), QStringLiteral("Jaar"));
    termijn->setValue(UitvaartPremieTermijnEnumerationT::Jaar);
    EXPECT_EQ(termijn->getValue(), UitvaartPremieTermijnEnumerationT::Jaar);
}
