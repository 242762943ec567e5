#include "analysis/maximum/NormtoetsUitkomst.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "core/platform/Log.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"

#include <exception>

std::unique_ptr<MaximaalCalculationResultT> NormtoetsUitkomst(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                              HypotheekBerekeningItemDataT &aBerekening,
                                                              const QString &anArrangementId)
{
    try {
        const ArrangementBlackboxP arrangement = TMijDB::Instance().Controller().GetArrangement(anArrangementId);
        const int lener = arrangement ? arrangement->LeningMaatschappijID : 0;
        auto test = MaximaleHypotheekCalculationT::Create(aHuidigeSituatie, aBerekening, false, false, true);
        return test->BerekenVoorMaatschappij(lener, anArrangementId);
    } catch (const std::exception &anError) {
        TDebug::Log(QString::fromUtf8(anError.what()), QStringLiteral("CHF"));
        return nullptr;
    }
}
