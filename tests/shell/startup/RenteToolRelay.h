#pragma once

// The rate tool's relay as the installed program meets it in a fresh home:
// the demonstration services (standins/si-centraal on a free port) with the
// office's key, installed for the construction pages and the maximum test
// alike. Everything it sets is taken away again when it goes.

#include "calculation/maximum/INGRenteService.h"
#include "core/platform/SecretStore.h"
#include "exchange/rates/INGRenteTool.h"
#include "exchange/rates/INGrenteWSController.h"
#include "model/ModelKantoorGeheimen.h"
#include "pages/construction/INGRenteService.h"
#include "pages/construction/INGRenteToolKoppeling.h"

#include <QString>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

#include "tests/exchange/counters/CentraalDienstSupport.h"

namespace rentetool_relay {

class RelayT
{
public:
    // aVangMap: where the relay leaves the questions it was asked (none when
    // empty). With aWeigertSleutel the relay knows a key of its own and
    // refuses the office's, as the price tool does a key it did not issue:
    // it is in use and answers every question with its error.
    explicit RelayT(const QString &aVangMap = QString(), bool aWeigertSleutel = false)
    {
        // The relay checks no office key of its own: the test's key is the
        // office's.
        const QByteArray eigenSleutel = qgetenv("SI_ING_APIKEY");
        const bool hadSleutel = qEnvironmentVariableIsSet("SI_ING_APIKEY");
        qunsetenv("SI_ING_APIKEY");
        QList<QPair<QString, QString>> omgeving;
        if (aWeigertSleutel)
            omgeving.append({QStringLiteral("SI_ING_APIKEY"), kEigenSleutel});
        fDienst = std::make_unique<centraaltest::CentraalDienstT>(nullptr, QString(), aVangMap, omgeving);
        if (hadSleutel)
            qputenv("SI_ING_APIKEY", eigenSleutel);
        ingrente::INGrenteWS::VergeetAntwoorden();
        EXPECT_TRUE(KantoorGeheimFieldT::secretStore().put(ingrente::kApiKeyNaam,
                                                           QStringLiteral("demonstratie-sleutel")));
        fHost = QUrl(fDienst->host());
        fGeinstalleerd = InstalleerINGRenteTool(fHost);
        EXPECT_TRUE(fGeinstalleerd);
        EXPECT_TRUE(INGrenteWS::inGebruik());
        EXPECT_TRUE(INGRenteWST::isBeschikbaar());
    }
    ~RelayT()
    {
        VerwijderINGRenteTool();
        ZetINGRenteToolActief(true);
        // The machine names the demonstration relay's host: with the key
        // left behind, the next start of this program would install it.
        KantoorGeheimFieldT::secretStore().remove(ingrente::kApiKeyNaam);
        ingrente::INGrenteWS::VergeetAntwoorden();
    }
    RelayT(const RelayT &) = delete;
    RelayT &operator=(const RelayT &) = delete;

    bool geinstalleerd() const { return fGeinstalleerd; }

    // The key a refusing relay knows: the office's own, once the adviser
    // has entered it.
    static inline const QString kEigenSleutel = QStringLiteral("sleutel-van-een-ander-kantoor");

    // The adviser enters aSleutel on the office settings' rate-tool tab and
    // confirms: stored, and the client installed again for it, as the
    // settings window does on OK.
    void zetKantoorSleutel(const QString &aSleutel)
    {
        ASSERT_TRUE(KantoorGeheimFieldT::secretStore().put(ingrente::kApiKeyNaam, aSleutel));
        ASSERT_TRUE(InstalleerINGRenteTool(fHost));
    }

private:
    QUrl fHost;
    std::unique_ptr<centraaltest::CentraalDienstT> fDienst;
    bool fGeinstalleerd = false;
};

} // namespace rentetool_relay
