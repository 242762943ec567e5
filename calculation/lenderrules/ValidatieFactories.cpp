#include "calculation/lenderrules/ValidatieFactories.h"

#include "calculation/lenderrules/HypotheekValidatie.h"
#include "calculation/lenderrules/HypotheekValidatieDB.h"
#include "products/productdb/MaatschappijDB.h"

void InstalleerValidatieFactories()
{
    TMaatschappijDB::setRegelsFactory(
        []() -> std::unique_ptr<MaatschappijRegelsT> { return std::make_unique<BlackboxHypotheekValidatieT>(); });
    RegelTabellenT::setFactory(
        []() -> std::unique_ptr<RegelTabellenT> { return std::make_unique<TBlackboxHypotheekValidatieDB>(); });
}
