// The adapters of the client-profile answers: a radio group offers, in the
// table's order, only the values its question allows.

#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ClientProfileControlAdapters.h"
#include "ui/adapters/ControlAdapters.h"

#include "AdapterTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ClientProfileControlAdapters, ARadioGroupOffersTheQuestionsValuesInTableOrder)
{
    AdapterWindowT w;
    auto *groep = w.add<TRadioGroup>("rgHypotheken2Vraag1", 10, 10, 400, 150);
    groep->setTitle(QStringLiteral("19. Bent u bekend met de fiscale regels?"));
    auto a = EnumerationControlAdapterDecoratorT::make<TypeKlantProfielNew6VraagSoortControlAdapterT>(groep, nullptr,
                                                                                                     nullptr);
    a->setAllowedValues({13, 39, 12});
    EXPECT_EQ(groep->items(),
              (QStringList{QStringLiteral("Ik ben bekend met het verschil tussen de fiscale aftrekbaarheid van leningen "
                                          "voor de eigen woning en voor bijvoorbeeld een auto."),
                           QStringLiteral("Waaruit blijkt dat?"),
                           QStringLiteral("Ik heb me geori\u00ebnteerd door het bestuderen van financi\u00eble bijsluiters.")}));
    a->setValue(39);
    EXPECT_EQ(groep->itemIndex(), 1);
    EXPECT_EQ(a->getValue(), 39);
    a->setValue(40);
    EXPECT_TRUE(a->IsEmpty()) << "a value the question does not offer";
}

TEST(ClientProfileControlAdapters, TheDisclaimerChoiceOffersItsThreeValues)
{
    AdapterWindowT w;
    auto *groep = w.add<TRadioGroup>("rgDisclaimerAfdrukkenAlgemeen", 10, 10, 300, 100);
    groep->setTitle(QStringLiteral("Disclaimer algemeen"));
    auto a = EnumerationControlAdapterDecoratorT::make<TypeKlantProfielDisclaimerVraagSoortControlAdapterT>(
        groep, nullptr, nullptr);
    EXPECT_EQ(groep->items(), (QStringList{QStringLiteral("Niet afdrukken"), QStringLiteral("Afdrukken, zonder aanvulling"),
                                           QStringLiteral("Afdrukken, met aanvulling")}));
    a->setValue(2);
    EXPECT_EQ(groep->itemIndex(), 2);
}

} // namespace
