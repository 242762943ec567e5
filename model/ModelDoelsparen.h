#pragma once

// A goal-savings plan (doelsparen): a target amount saved towards a date
// through a goal-savings product. The restoration advice of a policy holds
// one for goal saving and one for goal investing.

#include "core/catalogue/BasicFields.h"
#include "model/ModelSupport.h"

#include <QString>
#include <memory>

class BlackboxControllerT;
class HuidigeSituatieFieldT;
class VerzekeringBlackboxT;

class DoelsparenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(DoelsparenDataT, DataObjectT)
public:
    DataStringFieldT &NaamDoel = addStringField("NaamDoel");
    DataDateFieldT &Ingangsdatum = addDateField("Ingangsdatum");
    DataDateFieldT &Einddatum = addDateField("Einddatum");
    DataFloatFieldT &Doelbedrag = addFloatField("Doelbedrag");
    DataFloatFieldT &Rendement = addFloatField("Rendement");
    DataFloatFieldT &Premie = addFloatField("Premie");
    DataStringFieldT &ProductID = addStringField("ProductID");
    TermijnFieldT &Termijn = addField<TermijnFieldT>("Termijn");
    EigenaarFieldT &verzekeringsnemer = addField<EigenaarFieldT>("verzekeringsnemer");
    DataFloatFieldT &VerzekerdBedrag = addFloatField("VerzekerdBedrag");
    DataFloatFieldT &GegarandeerdKapitaal = addFloatField("GegarandeerdKapitaal");

    // Prepares and runs the goal-savings product module of ProductID for the
    // insured person of the current situation (the client when the client is
    // policy holder, otherwise the partner). False with aMelding set when
    // there is no module for ProductID or the module refuses; the module is
    // handed out whenever it was created. Without a controller: the product
    // database's.
    bool getVerzekering(HuidigeSituatieFieldT &aSituatie, std::unique_ptr<VerzekeringBlackboxT> &aModule,
                        QString &aMelding) const;
    bool getVerzekering(BlackboxControllerT &aController, HuidigeSituatieFieldT &aSituatie,
                        std::unique_ptr<VerzekeringBlackboxT> &aModule, QString &aMelding) const;
};

class DoelsparenFieldT : public TypedObjectFieldT<DoelsparenDataT, "DoelsparenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    DoelsparenDataT &getDoelsparen() { return getObject(); }
    const DoelsparenDataT &getDoelsparen() const { return getObject(); }
};
