// Every field class of the basic enumerations with the enumeration it is bound to.

#pragma once

#include "core/catalogue/BasicFields.h"
#include "tests/core/catalogue/CatalogueFieldExpectations.h"

inline const FieldClassExpectationT kBasicFieldClassExpectations[] = {
    {"GeslachtFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new GeslachtFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SexEnumerationT::getInstance(); }},
    {"BurgerlijkeStaatFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BurgerlijkeStaatFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BurgerlijkeStaatEnumerationT::getInstance(); }},
    {"EigenaarFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new EigenaarFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &EigenaarEnumerationT::getInstance(); }},
    {"SoortHypotheekFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortHypotheekFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortHypotheekEnumerationT::getInstance(); }},
    {"TermijnFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new TermijnFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TermijnEnumerationT::getInstance(); }},
    {"TermijnBetalenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TermijnBetalenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TermijnBetalenEnumerationT::getInstance(); }},
    {"OverlijdensdekkingMethodeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OverlijdensdekkingMethodeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &OverlijdensdekkingMethodeEnumerationT::getInstance();
     }},
    {"BewoningFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new BewoningFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BewoningEnumerationT::getInstance(); }},
    {"OpnameStortingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OpnameStortingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OpnameStortingEnumerationT::getInstance(); }},
    {"SoortBeleggenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortBeleggenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortBeleggenEnumerationT::getInstance(); }},
    {"FiscaleBehandelingKVFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new FiscaleBehandelingKVFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &FiscaleBehandelingKVEnumerationT::getInstance(); }},
    {"SoortWoningFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortWoningFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortWoningEnumerationT::getInstance(); }},
    {"SoortVerplichtingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortVerplichtingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortVerplichtingEnumerationT::getInstance(); }},
    {"SoortDienstverbandFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortDienstverbandFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortDienstverbandEnumerationT::getInstance(); }},
    {"SoortScenarioFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortScenarioFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortScenarioEnumerationT::getInstance(); }},
    {"SoortConstructieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortConstructieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortConstructieEnumerationT::getInstance(); }},
    {"KoopvoorwaardeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new KoopvoorwaardeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &KoopvoorwaardeEnumerationT::getInstance(); }},
    {"WoonsituatieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new WoonsituatieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &WoonsituatieEnumerationT::getInstance(); }},
    {"VerzekeringUitgangssituatieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerzekeringUitgangssituatieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &VerzekeringUitgangssituatieEnumerationT::getInstance();
     }},
    {"ToetsRVPFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new ToetsRVPFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &ToetsRVPEnumerationT::getInstance(); }},
};
