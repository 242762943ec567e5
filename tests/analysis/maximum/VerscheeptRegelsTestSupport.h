#pragma once

// The maximum test on the shipped product database with the program's own
// lender rules, as start-up arranges them, instead of the tests' tables in
// memory.

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "calculation/maximum/RegelTabellen.h"
#include "calculation/maximum/Woonquote.h"
#include "products/productdb/MaatschappijDB.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

// Every lender record gets its validation engine on the given product
// database.
class MetValidatieT
{
public:
    explicit MetValidatieT(ProductDb &aDb)
    {
        ValidatieCacheT::reset();
        TMaatschappijDB::setRegelsFactory(
            [&aDb]() -> std::unique_ptr<MaatschappijRegelsT> { return std::make_unique<BlackboxHypotheekValidatieT>(aDb); });
    }
    ~MetValidatieT()
    {
        TMaatschappijDB::setRegelsFactory({});
        ValidatieCacheT::reset();
    }
};

inline MaximaalProductDbBouwerT &verscheeptDb()
{
    static MaximaalProductDbBouwerT theDb;
    return theDb;
}

// The maximum test reads its rule tables through the program's rule reader.
class ProgrammaRegelsT
{
public:
    explicit ProgrammaRegelsT(ProductDb &aDb) : fValidatie(aDb)
    {
        VergeetWoonquoteTabellen();
        fVorige = RegelTabellenT::setFactory(
            [&aDb]() -> std::unique_ptr<RegelTabellenT> { return std::make_unique<TBlackboxHypotheekValidatieDB>(aDb); });
    }
    ~ProgrammaRegelsT()
    {
        RegelTabellenT::setFactory(fVorige);
        VergeetWoonquoteTabellen();
    }

private:
    MetValidatieT fValidatie;
    RegelTabellenT::FactoryT fVorige;
};
