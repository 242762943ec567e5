#include "analysis/lenderrules/ValidatieFactories.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/OverbruggingsRegel.h"
#include "calculation/maximum/Executiewaarde.h"
#include "model/ModelOnderpand.h"
#include "products/controller/MijDB.h"
#include "products/productdb/MaatschappijDB.h"

namespace {

// The program's lender record of an id; none when the product layer could
// not be built.
BlackboxMaatschappijP programmaMaatschappij(int aMaatschappijId)
{
    try {
        return TMijDB::Instance().Controller().GetMaatschappij(aMaatschappijId);
    } catch (const ETarvoError &) {
        return nullptr;
    }
}

} // namespace

void InstalleerValidatieFactories()
{
    TMaatschappijDB::setRegelsFactory(
        []() -> std::unique_ptr<MaatschappijRegelsT> { return std::make_unique<BlackboxHypotheekValidatieT>(); });
    RegelTabellenT::setFactory(
        []() -> std::unique_ptr<RegelTabellenT> { return std::make_unique<TBlackboxHypotheekValidatieDB>(); });
    OverbruggingsRegelT::setBron(OverbruggingsBron(programmaMaatschappij));
    setStandaardExecutiewaardeRegel([](bool aBereken, int aMaatschappij, bool aTaxatieRapport, double aMarktwaarde,
                                       double aBedragA, double aBedragB, double aVerbouwing, double aBedragC,
                                       double aTaxatieWaarde, double aBedragD) {
        return BerekenExecutiewaarde(aBereken, aMaatschappij, aTaxatieRapport, aMarktwaarde, aBedragA, aBedragB,
                                     aVerbouwing, aBedragC, aTaxatieWaarde, aBedragD);
    });
}
