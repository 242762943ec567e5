// Every catalogue field class with the enumeration it is bound to.

#pragma once

#include "core/catalogue/DossierFields.h"
#include "core/catalogue/InsuranceFields.h"
#include "core/catalogue/LoanFields.h"
#include "core/catalogue/ObligationFields.h"
#include "core/catalogue/PersonFields.h"
#include "core/catalogue/PropertyFields.h"
#include "core/catalogue/SavingsInvestmentFields.h"

#include <functional>
#include <memory>

struct FieldClassExpectationT
{
    const char *className;
    std::function<std::unique_ptr<DataEnumerationFieldT>()> make;
    const EnumerationT *(*enumeration)();
};

inline const FieldClassExpectationT kFieldClassExpectations[] = {
    {"JaNeeFieldT",
     [] { return std::unique_ptr<DataEnumerationFieldT>(new JaNeeFieldT(QStringLiteral("Veld"))); },
     []() -> const EnumerationT * { return &JaNeeEnumerationT::getInstance(); }},
    {"JaNeeNVTFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new JaNeeNVTFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &JaNeeNVTEnumerationT::getInstance(); }},
    {"VerzekerdeTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerzekerdeTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerzekerdeTypeEnumerationT::getInstance(); }},
    {"RookGedragFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new RookGedragFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &RookGedragEnumerationT::getInstance(); }},
    {"KlantsegmentTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new KlantsegmentTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &KlantsegmentTypeEnumerationT::getInstance(); }},
    {"NationaliteitTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new NationaliteitTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &NationaliteitTypeEnumerationT::getInstance(); }},
    {"LandWerkgeverTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new LandWerkgeverTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &LandWerkgeverTypeEnumerationT::getInstance(); }},
    {"VerblijfsVergunningTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerblijfsVergunningTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerblijfsVergunningTypeEnumerationT::getInstance(); }},
    {"LegitimatieSoortFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new LegitimatieSoortFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &LegitimatieSoortEnumerationT::getInstance(); }},
    {"RelatieKindTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new RelatieKindTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &RelatieKindTypeEnumerationT::getInstance(); }},
    {"SoortontbondenTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortontbondenTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortontbondenTypeEnumerationT::getInstance(); }},
    {"OpleidingsNiveauTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OpleidingsNiveauTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OpleidingsNiveauTypeEnumerationT::getInstance(); }},
    {"BrancheTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BrancheTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BrancheTypeEnumerationT::getInstance(); }},
    {"InkomenSoortFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new InkomenSoortFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &InkomenSoortEnumerationT::getInstance(); }},
    {"InkomenVerklaringTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new InkomenVerklaringTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &InkomenVerklaringTypeEnumerationT::getInstance(); }},
    {"OndernemingSoortFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OndernemingSoortFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OndernemingSoortEnumerationT::getInstance(); }},
    {"RechtsVormFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new RechtsVormFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &RechtsVormEnumerationT::getInstance(); }},
    {"FaillissementRechtsvormFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new FaillissementRechtsvormFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &FaillissementRechtsvormEnumerationT::getInstance(); }},
    {"OverigInkomenNonConformingTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OverigInkomenNonConformingTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &OverigInkomenNonConformingTypeEnumerationT::getInstance();
     }},
    {"VerplichtingAfgelostFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerplichtingAfgelostFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerplichtingAfgelostEnumerationT::getInstance(); }},
    {"VerplichtingAfloswijzeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerplichtingAfloswijzeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerplichtingAfloswijzeEnumerationT::getInstance(); }},
    {"VerplichtingBKRCodeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerplichtingBKRCodeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerplichtingBKRCodeEnumerationT::getInstance(); }},
    {"VerplichtingOntstaanFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerplichtingOntstaanFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerplichtingOntstaanEnumerationT::getInstance(); }},
    {"VerplichtingAflossenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerplichtingAflossenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerplichtingAflossenEnumerationT::getInstance(); }},
    {"BKRproductTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BKRproductTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BKRproductTypeEnumerationT::getInstance(); }},
    {"ELQscenarioTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new ELQscenarioTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &ELQscenarioTypeEnumerationT::getInstance(); }},
    {"VerlengingOfferteFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerlengingOfferteFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerlengingOfferteEnumerationT::getInstance(); }},
    {"RenteOpslagFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new RenteOpslagFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &RenteOpslagEnumerationT::getInstance(); }},
    {"VerhuisRegelingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerhuisRegelingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerhuisRegelingEnumerationT::getInstance(); }},
    {"DoorgeefRegelingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new DoorgeefRegelingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &DoorgeefRegelingEnumerationT::getInstance(); }},
    {"PasseerRenteFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new PasseerRenteFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &PasseerRenteEnumerationT::getInstance(); }},
    {"BoetevrijAflossenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BoetevrijAflossenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BoetevrijAflossenEnumerationT::getInstance(); }},
    {"OrvVerplichtFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OrvVerplichtFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OrvVerplichtEnumerationT::getInstance(); }},
    {"AflossingsVrijFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AflossingsVrijFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AflossingsVrijEnumerationT::getInstance(); }},
    {"EuriborRenteFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new EuriborRenteFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &EuriborRenteEnumerationT::getInstance(); }},
    {"RenteMiddelingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new RenteMiddelingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &RenteMiddelingEnumerationT::getInstance(); }},
    {"OfferteRenteTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OfferteRenteTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OfferteRenteTypeEnumerationT::getInstance(); }},
    {"DoelstellingOversluitenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new DoelstellingOversluitenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &DoelstellingOversluitenEnumerationT::getInstance(); }},
    {"OverbruggingsSoortTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OverbruggingsSoortTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OverbruggingsSoortTypeEnumerationT::getInstance(); }},
    {"AegonProvisieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AegonProvisieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AegonProvisieEnumerationT::getInstance(); }},
    {"NNProvisieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new NNProvisieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &NNProvisieEnumerationT::getInstance(); }},
    {"ProvisieFalconFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new ProvisieFalconFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &ProvisieFalconEnumerationT::getInstance(); }},
    {"BeloningVariantTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BeloningVariantTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BeloningVariantTypeEnumerationT::getInstance(); }},
    {"ComplexTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new ComplexTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &ComplexTypeEnumerationT::getInstance(); }},
    {"NatwaarborgBGTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new NatwaarborgBGTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &NatwaarborgBGTypeEnumerationT::getInstance(); }},
    {"OnderpandMutatieMeldingTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OnderpandMutatieMeldingTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &OnderpandMutatieMeldingTypeEnumerationT::getInstance();
     }},
    {"VerhuurTypeTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerhuurTypeTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerhuurTypeTypeEnumerationT::getInstance(); }},
    {"OnderhoudsToestandTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OnderhoudsToestandTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OnderhoudsToestandTypeEnumerationT::getInstance(); }},
    {"VerbouwdepotFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerbouwdepotFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerbouwdepotEnumerationT::getInstance(); }},
    {"BronWaardeBepalingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BronWaardeBepalingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BronWaardeBepalingEnumerationT::getInstance(); }},
    {"VerkoopOnderVoorwaardenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerkoopOnderVoorwaardenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerkoopOnderVoorwaardenEnumerationT::getInstance(); }},
    {"EnergielabelFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new EnergielabelFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &EnergielabelEnumerationT::getInstance(); }},
    {"VerkoperTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerkoperTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerkoperTypeEnumerationT::getInstance(); }},
    {"LiggingDakFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new LiggingDakFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &LiggingDakEnumerationT::getInstance(); }},
    {"TypeFinancieringFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TypeFinancieringFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TypeFinancieringEnumerationT::getInstance(); }},
    {"NotarisTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new NotarisTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &NotarisTypeEnumerationT::getInstance(); }},
    {"MakelaarTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new MakelaarTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &MakelaarTypeEnumerationT::getInstance(); }},
    {"TaxatieTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieTypeEnumerationT::getInstance(); }},
    {"VerkoopPromillageTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerkoopPromillageTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerkoopPromillageTypeEnumerationT::getInstance(); }},
    {"TaxatieOptieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieOptieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieOptieEnumerationT::getInstance(); }},
    {"TaxatieViaFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieViaFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieViaEnumerationT::getInstance(); }},
    {"TaxatieTypeviaHDNFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieTypeviaHDNFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieTypeviaHDNEnumerationT::getInstance(); }},
    {"TaxatieVerbouwingsSpecFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieVerbouwingsSpecFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieVerbouwingsSpecEnumerationT::getInstance(); }},
    {"TaxatieDoelFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieDoelFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieDoelEnumerationT::getInstance(); }},
    {"TaxatieOpdrachtgeverFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieOpdrachtgeverFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieOpdrachtgeverEnumerationT::getInstance(); }},
    {"TaxatieStraatNaamToevFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieStraatNaamToevFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieStraatNaamToevEnumerationT::getInstance(); }},
    {"TaxatieSleutelhouderFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieSleutelhouderFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieSleutelhouderEnumerationT::getInstance(); }},
    {"TaxatieTypeFitrexFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieTypeFitrexFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieTypeFitrexEnumerationT::getInstance(); }},
    {"TaxatieDoelFitrexFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieDoelFitrexFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieDoelFitrexEnumerationT::getInstance(); }},
    {"TaxatieVerbouwingFitrexFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieVerbouwingFitrexFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieVerbouwingFitrexEnumerationT::getInstance(); }},
    {"TaxatieDoelHometaxatiesFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new TaxatieDoelHometaxatiesFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TaxatieDoelHometaxatiesEnumerationT::getInstance(); }},
    {"AOVProductFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOVProductFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVProductEnumerationT::getInstance(); }},
    {"AOVVormFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new AOVVormFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVVormEnumerationT::getInstance(); }},
    {"AOVUitgangsPuntFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOVUitgangsPuntFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVUitgangsPuntEnumerationT::getInstance(); }},
    {"AOVVariatieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOVVariatieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVVariatieEnumerationT::getInstance(); }},
    {"AOVuitkeringsduurTAFFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOVuitkeringsduurTAFFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVuitkeringsduurTAFEnumerationT::getInstance(); }},
    {"VerdeelsleutelFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerdeelsleutelFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerdeelsleutelEnumerationT::getInstance(); }},
    {"AOuitkeringFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOuitkeringFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOuitkeringEnumerationT::getInstance(); }},
    {"AOkeuringFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new AOkeuringFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOkeuringEnumerationT::getInstance(); }},
    {"AOVClaimbeoordelingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOVClaimbeoordelingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVClaimbeoordelingEnumerationT::getInstance(); }},
    {"AOVUitkeringshoogteFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOVUitkeringshoogteFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVUitkeringshoogteEnumerationT::getInstance(); }},
    {"AOVKortingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new AOVKortingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &AOVKortingEnumerationT::getInstance(); }},
    {"BBBeroepsKlasseFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BBBeroepsKlasseFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BBBeroepsKlasseEnumerationT::getInstance(); }},
    {"ZAOHiaatExcedentFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new ZAOHiaatExcedentFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &ZAOHiaatExcedentEnumerationT::getInstance(); }},
    {"ZAO1e2ejaarsalarisFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new ZAO1e2ejaarsalarisFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &ZAO1e2ejaarsalarisEnumerationT::getInstance(); }},
    {"ScenarioOverlijdenVerzekeringFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new ScenarioOverlijdenVerzekeringFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &ScenarioOverlijdenVerzekeringEnumerationT::getInstance();
     }},
    {"PVIdekkingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new PVIdekkingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &PVIdekkingEnumerationT::getInstance(); }},
    {"VerzekeringsMotiefFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VerzekeringsMotiefFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VerzekeringsMotiefEnumerationT::getInstance(); }},
    {"PremieSplitsingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new PremieSplitsingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &PremieSplitsingEnumerationT::getInstance(); }},
    {"DepotTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new DepotTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &DepotTypeEnumerationT::getInstance(); }},
    {"WinstdelingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new WinstdelingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &WinstdelingEnumerationT::getInstance(); }},
    {"KoppelingBestaandFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new KoppelingBestaandFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &KoppelingBestaandEnumerationT::getInstance(); }},
    {"HerkomstKoopsomFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new HerkomstKoopsomFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &HerkomstKoopsomEnumerationT::getInstance(); }},
    {"UitkeringsTermijnFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new UitkeringsTermijnFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &UitkeringsTermijnEnumerationT::getInstance(); }},
    {"FiscaleRegelingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new FiscaleRegelingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &FiscaleRegelingEnumerationT::getInstance(); }},
    {"LijfrenteRekenmethodeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new LijfrenteRekenmethodeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &LijfrenteRekenmethodeEnumerationT::getInstance(); }},
    {"LijfrenteOverlijdenDekkingFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new LijfrenteOverlijdenDekkingFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &LijfrenteOverlijdenDekkingEnumerationT::getInstance();
     }},
    {"OpbouwTermijnFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new OpbouwTermijnFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &OpbouwTermijnEnumerationT::getInstance(); }},
    {"SoortLijfrenteFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SoortLijfrenteFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SoortLijfrenteEnumerationT::getInstance(); }},
    {"LijfrenteOvergangTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new LijfrenteOvergangTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &LijfrenteOvergangTypeEnumerationT::getInstance(); }},
    {"NabestaandeLijfrenteAankoopTypeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new NabestaandeLijfrenteAankoopTypeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &NabestaandeLijfrenteAankoopTypeEnumerationT::getInstance();
     }},
    {"SpaarBronnenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new SpaarBronnenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &SpaarBronnenEnumerationT::getInstance(); }},
    {"VermogenSoortFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new VermogenSoortFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &VermogenSoortEnumerationT::getInstance(); }},
    {"InflatieFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new InflatieFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &InflatieEnumerationT::getInstance(); }},
    {"BeleggingProfielFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new BeleggingProfielFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &BeleggingProfielEnumerationT::getInstance(); }},
    {"ING_VPHfondsenFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new ING_VPHfondsenFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &ING_VPHfondsenEnumerationT::getInstance(); }},
    {"RisicoKlasseFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new RisicoKlasseFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &RisicoKlasseEnumerationT::getInstance(); }},
    {"HerstelAdviesProductKeuzeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new HerstelAdviesProductKeuzeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * {
         return &HerstelAdviesProductKeuzeEnumerationT::getInstance();
     }},
    {"HerstelAdviesKeuzeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new HerstelAdviesKeuzeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &HerstelAdviesKeuzeEnumerationT::getInstance(); }},
    {"StartkeuzeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new StartkeuzeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &StartkeuzeEnumerationT::getInstance(); }},
    {"MidOfficeStatusFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new MidOfficeStatusFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &MidOfficeStatusEnumerationT::getInstance(); }},
    {"HKStatusFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new HKStatusFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &HKStatusEnumerationT::getInstance(); }},
    {"TPStatusFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(new TPStatusFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &TPStatusEnumerationT::getInstance(); }},
    {"HDNprinterkeuzeFieldT",
     [] {
         return std::unique_ptr<DataEnumerationFieldT>(
             new HDNprinterkeuzeFieldT(QStringLiteral("Veld")));
     },
     []() -> const EnumerationT * { return &HDNprinterkeuzeEnumerationT::getInstance(); }},
};
