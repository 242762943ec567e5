#include "tests/core/catalogue/BasicFieldExpectations.h"
#include "tests/core/catalogue/CatalogueFieldExpectations.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace {

void verifyFieldClasses(std::span<const FieldClassExpectationT> someExpectations)
{
    std::set<QString> names;
    for (const auto &expected : someExpectations) {
        SCOPED_TRACE(expected.className);
        const auto field = expected.make();
        EXPECT_EQ(field->className(), QString::fromUtf8(expected.className));
        EXPECT_TRUE(names.insert(field->className()).second);
        EXPECT_EQ(&field->getEnumeration(), expected.enumeration());
        EXPECT_EQ(field->getName(), QStringLiteral("Veld"));
        EXPECT_EQ(field->getValue(), 0) << "a new field reads as 0";
    }
}

TEST(CatalogueFields, EveryFieldClassIsBoundToItsEnumeration)
{
    EXPECT_EQ(std::size(kFieldClassExpectations), 114u);
    verifyFieldClasses(kFieldClassExpectations);
}

TEST(BasicFields, EveryFieldClassIsBoundToItsEnumeration)
{
    EXPECT_EQ(std::size(kBasicFieldClassExpectations), 20u);
    verifyFieldClasses(kBasicFieldClassExpectations);
}

TEST(BasicFields, TypedValues)
{
    TermijnFieldT termijn(QStringLiteral("Termijn"));
    EXPECT_EQ(termijn.getValue(), termijnEenmalig) << "null reads as Eenmalig";
    termijn.setValue(termijnKwartaal);
    EXPECT_EQ(termijn.getValue(), termijnKwartaal);
    EXPECT_EQ(termijn.getDisplayName(), QStringLiteral("Kwartaal"));

    OpnameStortingFieldT opname(QStringLiteral("OpnameStorting"));
    EXPECT_EQ(opname.getValue(), 0) << "null reads as 0 (Storting), not as the first row";

    ToetsRVPFieldT rvp(QStringLiteral("MaximaalRenteVastPeriode"));
    rvp.setValue(14);
    EXPECT_EQ(rvp.getMaanden(), 180);
    rvp.setValue(1);
    EXPECT_EQ(rvp.getMaanden(), 1);

    GeslachtFieldT geslacht(QStringLiteral("Geslacht"));
    geslacht.setValue(1);
    EXPECT_EQ(geslacht.getDisplayName(), QStringLiteral("Vrouw"));
    geslacht.setValue(7);
    EXPECT_EQ(geslacht.getDisplayName(), QStringLiteral("??"));
}

TEST(CatalogueFields, JaNee)
{
    JaNeeFieldT field(QStringLiteral("Proeftijd"));
    EXPECT_EQ(field.getValue(), 0);
    EXPECT_FALSE(field.isJa());
    field.setJa(false);
    EXPECT_EQ(field.getValue(), 2) << "no is stored as 2, not 0";
    EXPECT_FALSE(field.isJa());
    field.setJa(true);
    EXPECT_EQ(field.getValue(), 1);
    EXPECT_TRUE(field.isJa());
    EXPECT_EQ(field.getDisplayName(), QStringLiteral("Ja"));
}

TEST(CatalogueFields, ValueDependentTexts)
{
    AegonProvisieFieldT provisie(QStringLiteral("AEGONprovisieinstelling"));
    EXPECT_EQ(provisie.getHDNCode(), QString());
    provisie.setValue(1);
    EXPECT_EQ(provisie.getHDNCode(),
              QStringLiteral("AE001 AP 2,00; DP 0.090; Korting AF 0,00 RE 0,000"));

    KoppelingBestaandFieldT koppeling(QStringLiteral("BestaandePolisVerwerking"));
    EXPECT_EQ(koppeling.getOmschrijving(), QStringLiteral("n.v.t."));
    koppeling.setValue(28);
    EXPECT_EQ(koppeling.getOmschrijving(),
              QStringLiteral("De uitkering van dit product wordt op een spaarrekening gestort."));

    ZAO1e2ejaarsalarisFieldT salaris(QStringLiteral("Salaris"));
    EXPECT_DOUBLE_EQ(salaris.getPercentageEersteJaar(), 100);
    EXPECT_DOUBLE_EQ(salaris.getPercentageTweedeJaar(), 70);
    salaris.setValue(2);
    EXPECT_DOUBLE_EQ(salaris.getPercentageEersteJaar(), 90);
    EXPECT_DOUBLE_EQ(salaris.getPercentageTweedeJaar(), 80);

    AOVProductFieldT product(QStringLiteral("Product"));
    EXPECT_TRUE(product.isGeenSelectie());
    product.setValue(8);
    EXPECT_FALSE(product.isGeenSelectie());

    EXPECT_EQ(NationaliteitTypeFieldT::getLandCode(26), QStringLiteral("NL"));
    EXPECT_EQ(LegitimatieSoortFieldT::valueForText(QStringLiteral(" Paspoort ")), 1);
}

} // namespace
