#pragma once

// The demonstration product layer of the tests of the policy tables: two
// insurance modules ("ORV1", "GV1") and one investment module ("BEL1");
// every other code is unknown.

#include "reports/tables/AdviesPolissenProducten.h"

#include <map>

namespace tabel_test {

inline AdviesPolissenProductDienstT DemoAdviesPolissenDienst()
{
    return {[](const QString &aCode) { return QStringLiteral("Product ") + aCode; },
            [](const QString &aCode) -> std::optional<AdviesVerzekeringModuleT> {
                static const std::map<QString, AdviesVerzekeringModuleT> modules = {
                    {QStringLiteral("ORV1"), {QStringLiteral("Demonstratie ORV"), QStringLiteral("Demo Leven N.V.")}},
                    {QStringLiteral("GV1"), {QStringLiteral("Demonstratie Spaar"), QStringLiteral("Demo Spaar N.V.")}},
                };
                const auto gevonden = modules.find(aCode);
                if (gevonden == modules.end())
                    return std::nullopt;
                return gevonden->second;
            },
            [](const QString &aCode) -> std::optional<QString> {
                if (aCode == QLatin1String("BEL1"))
                    return QStringLiteral("Demo Bank");
                return std::nullopt;
            },
            {},
            {}};
}

} // namespace tabel_test
