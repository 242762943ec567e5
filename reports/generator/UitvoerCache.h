#pragma once

// The output cache of one document or of one run of documents: the shared
// state the fill routines of a generation leave for one another. It creates
// and owns the document-variable set into which every advice variable is
// written before DocVarT::FillForTemplate writes the sets the template asks
// for. The product modules the fill routines calculate and the cached
// scenario calculator join it with those routines.

#include "reports/variables/DocVar.h"

#include <memory>

class UitvoerCacheT
{
public:
    UitvoerCacheT() : fDocVar(std::make_unique<DocVarT>()) {}
    UitvoerCacheT(const UitvoerCacheT &) = delete;
    UitvoerCacheT &operator=(const UitvoerCacheT &) = delete;

    DocVarT &DocVar() const { return *fDocVar; }

private:
    std::unique_ptr<DocVarT> fDocVar;
};
