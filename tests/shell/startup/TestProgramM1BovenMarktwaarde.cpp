// A couple buying their first home of 350.000 in Utrecht with no own funds
// and the costs financed: the loan is above the market value. The lenders
// that refuse it for the value (no rate for the loan-to-value, or their
// validation's limit) still show on M.1 what the income carries: the income
// maximum is a limit of its own, which the value limit does not make 0, and
// the row names the value limit as its reason.
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "pages/mortgage/maximum/MaximaalGrid.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/mortgage/maximum/MaximaalKolommen.h"

#include "tests/shell/startup/AankoopUtrechtWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramM1BovenMarktwaarde : public ProgramVerscheeptTest
{
protected:
    ProgramM1BovenMarktwaarde() : ProgramVerscheeptTest(MakeDate(15, 1, 2027) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Utrecht"), QStringLiteral("Visser"), [](NewDossierDataT &d) {
            aankoop_utrecht_walk::vulDossier(d, {.achternaam = QStringLiteral("Visser"),
                                                 .marktwaarde = 346000.0,
                                                 .wozWaarde = 340000,
                                                 .koopsom = 350000.0,
                                                 .eigenGeld = 0.0,
                                                 .vakantiegeldPartner = 8.0,
                                                 .arrangement = QString(),
                                                 .nhg = false});
        });
    }
};

TEST_F(ProgramM1BovenMarktwaarde, LendersRefusingForTheValueStillShowTheIncomeMaximum)
{
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarM1(*this));
    auto *maximaal = page<MaximaalPageControllerT>();
    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_GT(item->getHypotheekbedrag(), 346000 * 1.02) << "the loan is above the market value";
    int opWaarde = 0;
    for (int r = 1; r < maximaal->RijAantal(); ++r) {
        const QString id = maximaal->Grid().Cel(mkID, r);
        const MaximaalCalculationResultT *res = maximaal->Resultaat(id);
        ASSERT_NE(res, nullptr) << id.toStdString();
        const QString reden = maximaal->Grid().Cel(mkInformatie, r);
        if (reden != QLatin1String("Bovengrens %EW overschreden") && reden != QLatin1String("Validatiestop: zie Advies"))
            continue;
        ++opWaarde;
        EXPECT_GT(res->MaxLeningInkomen(), item->getHypotheekbedrag()) << id.toStdString() << ": " << reden.toStdString();
        EXPECT_EQ(maximaal->Grid().Cel(mkGHFNormInkomen, r).trimmed(), MaximaalGetal(res->MaxLeningInkomen(), 8, 0).trimmed())
            << id.toStdString();
        EXPECT_FALSE(maximaal->Grid().Cel(mkGHFNormOnderpand, r).trimmed().isEmpty()) << id.toStdString();
    }
    EXPECT_GE(opWaarde, 2) << "Oranjebank has no rate above the value, Kustlicht's validation stops it";
}

} // namespace
