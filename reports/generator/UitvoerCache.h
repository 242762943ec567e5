#pragma once

// The output cache of one document or of one run of documents: the shared
// state the fill routines of a generation leave for one another. It creates
// and owns the document-variable set into which every advice variable is
// written before DocVarT::FillForTemplate writes the sets the template asks
// for.
//
// It also keeps the three product modules the policy routines calculate
// (the Goudse Flexx module, the capital-policy module, the savings-policy
// module) and the scenario calculator of the advice. The slots share
// ownership: one module may sit in two slots (a Goudse Flexx policy is also
// the capital policy) and is freed once, when the last slot lets go. The
// calculator is made once per cache and run once, when its results are
// first read (ReportGeneratorT::ScenarioResultaten), so every later document
// over the same cache gets the same figures without running it again.

#include "reports/generator/HuishoudenStand.h"
#include "reports/variables/DocVar.h"

#include <memory>

class HypotheekCalculatorT;
class VerzekeringBlackboxT;

class UitvoerCacheT
{
public:
    UitvoerCacheT() : fDocVar(std::make_unique<DocVarT>()) {}
    UitvoerCacheT(const UitvoerCacheT &) = delete;
    UitvoerCacheT &operator=(const UitvoerCacheT &) = delete;

    DocVarT &DocVar() const { return *fDocVar; }

    // The product modules, empty until the routine that calculates them.
    std::shared_ptr<VerzekeringBlackboxT> FlexxModule;
    std::shared_ptr<VerzekeringBlackboxT> KapitaalModule;
    std::shared_ptr<VerzekeringBlackboxT> SpaarModule;

    // The advice's scenario calculator, empty until the first document with
    // a calculation item; ScenarioBerekend tells whether it has run.
    std::shared_ptr<HypotheekCalculatorT> ScenarioCalculator;
    bool ScenarioBerekend = false;

    // The household figures of the advice-variable pass (HuishoudenStand.h).
    HuishoudenStandT Huishouden;

private:
    std::unique_ptr<DocVarT> fDocVar;
};
