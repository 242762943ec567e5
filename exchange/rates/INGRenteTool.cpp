#include "exchange/rates/INGRenteTool.h"

#include "calculation/maximum/INGRenteService.h"
#include "core/platform/Log.h"
#include "core/platform/Registry.h"
#include "model/ModelKantoorGeheimen.h"
#include "core/platform/SecretStore.h"

namespace ingrente {

namespace {

RegistryT instellingen()
{
    return RegistryT(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("INGRenteTool"),
                     false);
}

// The maximum test asks one rate of a fixed-rate period per client; the
// product kind is not known there, so the question carries no product type.
class MaximaalBindingT : public INGRenteWST
{
public:
    MaximaalBindingT(INGRenteToolOmgevingT anOmgeving, const INGRenteVraagT &v)
        : fClient(std::move(anOmgeving), 0, v.leningdeelbedrag, v.hypotheekbedrag, v.woningwaarde, false, v.nhg,
                  v.zonderKenmerk75, v.kenmerk41, false)
    {
    }
    std::optional<double> rente(int aMaanden, bool aKorterDan12Maanden) override
    {
        QString fout;
        const double rente = fClient.GetRente(aMaanden, aKorterDan12Maanden, 0, 0, fout);
        if (!fout.isEmpty()) {
            TDebug::Log(QStringLiteral("Rente van ING voor de maximale hypotheek: ") + fout,
                        QStringLiteral("INGrenteWS"));
            return std::nullopt;
        }
        return rente;
    }

private:
    INGrenteWS fClient;
};

} // namespace

QUrl RelayHost()
{
    QString host = instellingen().readString(QStringLiteral("Host")).value_or(QString()).trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    const QUrl adres(host);
    return adres.isValid() ? adres : QUrl();
}

QString ApiKey()
{
    return KantoorGeheimFieldT::secretStore().get(kApiKeyNaam).trimmed();
}

std::optional<INGRenteToolOmgevingT> Omgeving(std::function<bool()> aVraagOpnieuw, const QUrl &aHost)
{
    const QUrl host = aHost.isEmpty() ? RelayHost() : aHost;
    if (host.isEmpty())
        return std::nullopt;
    const QString sleutel = ApiKey();
    if (sleutel.isEmpty()) {
        TDebug::Log(QStringLiteral("ING rentetool niet ingesteld: geen API-sleutel in de kantoorinstellingen"),
                    QStringLiteral("INGrenteWS"));
        return std::nullopt;
    }
    const bool onversleuteld = instellingen().readBool(QStringLiteral("OnversleuteldToestaan")).value_or(false);
    INGRenteToolOmgevingT o;
    o.relay = [host, onversleuteld] { return ingrelay::GetIINGpricetoolProxy(host, onversleuteld); };
    o.apiKey = sleutel;
    o.vraagOpnieuw = std::move(aVraagOpnieuw);
    return o;
}

void InstalleerMaximaalBinding(const std::optional<INGRenteToolOmgevingT> &anOmgeving)
{
    if (!anOmgeving) {
        INGRenteWST::setFactory({});
        return;
    }
    INGRenteWST::setFactory([o = *anOmgeving](const INGRenteVraagT &aVraag) -> std::unique_ptr<INGRenteWST> {
        return std::make_unique<MaximaalBindingT>(o, aVraag);
    });
}

} // namespace ingrente
