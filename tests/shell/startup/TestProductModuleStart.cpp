// The program's start-up installs the product families before it builds the
// product-module controller.

#include "products/controller/MijDB.h"
#include "shell/startup/ProductModuleStart.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProductModuleStart, TheProgramsControllerKnowsTheFamilies)
{
    // The product database of this start stays for the rest of the run.
    static QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    StartProductModuleBuild(data.path());
    WaitForProductModuleBuild();

    // The controller as the start-up builds it.
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    for (const char *code : {"ARIS", "VIBS", "ALGDSP", "AEGBS", "DLZP"}) {
        const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(code));
        ASSERT_TRUE(module) << code;
        EXPECT_EQ(module->GetCode(), QString::fromLatin1(code));
    }
    EXPECT_EQ(controller->GetVerzekeringCodes(8),
              (QStringList{QStringLiteral("ZBBSR"), QStringLiteral("VIBS"), QStringLiteral("BLGSEW"),
                           QStringLiteral("FLRBSP"), QStringLiteral("AEGBS"), QStringLiteral("AEGBSX2"),
                           QStringLiteral("DLZP")}));
}
