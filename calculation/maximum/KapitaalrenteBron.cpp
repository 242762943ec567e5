#include "calculation/maximum/KapitaalrenteBron.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

BlackboxMaximaalT::KapitaalrenteBronT MaakKapitaalrenteBron(ProductDb &aDb,
                                                           std::function<std::optional<double>()> anEigenRente)
{
    return [&aDb, anEigenRente](bool aMetEigenWaarde) {
        double rente = 0;
        {
            productdb::TControllerDB lezer(QStringLiteral("RazIvazidevizodUZ"), true, aDb);
            auto rs = lezer.OpenQuery(QStringLiteral("SELECT * FROM Kapitaalrente10jaar"));
            if (rs->Eof())
                throw ETarvoError(QStringLiteral("De tabel Kapitaalrente10jaar is leeg."));
            rente = rs->doubleValue(QStringLiteral("kapitaalrente")) + rs->doubleValue(QStringLiteral("Opslag"));
        }
        if (aMetEigenWaarde && anEigenRente)
            if (const std::optional<double> eigen = anEigenRente())
                return *eigen;
        return rente;
    };
}

void InstalleerKapitaalrenteBron()
{
    BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(ProductDb::instance(), []() -> std::optional<double> {
        EnvironmentInstellingenObjectT &instellingen = EnvironmentInstellingenObjectT::getInstance();
        if (!instellingen.getSpecialeCHFrenteAan())
            return std::nullopt;
        return instellingen.getSpecialeCHFrente();
    }));
}
