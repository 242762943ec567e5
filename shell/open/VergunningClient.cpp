#include "shell/open/VergunningClient.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"

namespace {

class OnbereikbareWFTwebserviceT : public IWFTwebservice
{
public:
    explicit OnbereikbareWFTwebserviceT(QString anEndpoint) : fEndpoint(std::move(anEndpoint)) {}

    QString TestWFT() override { onbereikbaar(); }
    TfdCheck ValidateFDvergunning(const QString &, const QString &, QString &) override
    {
        onbereikbaar();
    }

private:
    [[noreturn]] void onbereikbaar() const
    {
        if (fEndpoint.isEmpty())
            throw ETarvoError(
                QStringLiteral("Er is geen adres van de vergunningcontrole ingesteld."));
        throw ETarvoError(QStringLiteral("De vergunningcontrole op ") + fEndpoint +
                          QStringLiteral(" is niet bereikbaar."));
    }

    QString fEndpoint;
};

} // namespace

QString WFTEndpoint(const QString &aHost)
{
    const QString host = aHost.trimmed();
    if (host.isEmpty())
        return {};
    return host.endsWith(QLatin1Char('/')) ? host + kWFTSoapPad
                                           : host + QLatin1Char('/') + kWFTSoapPad;
}

std::unique_ptr<IWFTwebservice> GetIWFTwebservice(const QString &anEndpoint)
{
    return std::make_unique<OnbereikbareWFTwebserviceT>(anEndpoint);
}

std::unique_ptr<IWFTwebservice> GetIWFTwebserviceUitInstellingen()
{
    return GetIWFTwebservice(WFTEndpoint(
        EnvironmentInstellingenObjectT::getInstance().readString(kWFTHostInstelling, true)));
}
