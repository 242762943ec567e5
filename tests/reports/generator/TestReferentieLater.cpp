// The reference stamp of the advice documents on a fresh installation, on
// the run's today and any day up to three years after the build: the
// product database the installation builds carries the moment of that
// build, so its documents print their code, not "RF" (which the 500-day
// rule keeps for a database that was not renewed for that long).

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"
#include "tests/support/RunKlok.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ReferentieLater, AFreshInstallationStampsItsDocumentsUpToThreeYearsAfterTheBuild)
{
    const struct
    {
        const char *naam;
        TDateTime moment;
    } gevallen[] = {
        {"today", tarvo::test::runNu()},
        {"30 months after the build", tarvo::test::maandenNaBouwdag(30)},
        {"36 months after the build", tarvo::test::maandenNaBouwdag(tarvo::test::kGeldigheidGeleverdeDataMaanden)},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const ScopedClockOverrideT klok(geval.moment);
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        const ScopedProductDbPadT pad(ProductDbInstallerT::install(data.path()));

        // What the advice documents print as "OmbrelLastUpdate".
        const QString code = ProgrammaGeneratorDiensten(nullptr).ReferentieCode();
        EXPECT_NE(code, QStringLiteral("RF"));
        EXPECT_TRUE(code.startsWith(FormatDateTimeText(QStringLiteral("yyyy-mm-dd-hhnn-"), geval.moment)))
            << code.toStdString();

        // The same installation 500 days on has not been renewed: "RF".
        const ScopedClockOverrideT veelLater(geval.moment + 500);
        EXPECT_EQ(MakeReferenceCode(), QStringLiteral("RF"));
    }
}
