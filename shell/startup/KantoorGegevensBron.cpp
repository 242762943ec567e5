#include "shell/startup/KantoorGegevensBron.h"

#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "persistence/DatabaseConnectie.h"

#include <exception>

namespace {

ProvisieGegevensT gegevensVan(const ProvisieDataT &aProvisie)
{
    ProvisieGegevensT p;
    p.productCode = aProvisie.GUID.getValue();
    p.Basis = aProvisie.Basis.getValue();
    p.Doorlopend = aProvisie.Doorlopend.getValue();
    p.Uitruil = aProvisie.Uitruil.getValue();
    p.Keten = aProvisie.Keten.getValue();
    p.Optie = aProvisie.Optie.getValue();
    return p;
}

ProvisieDataT *zoekProvisie(KantoorDataT &aKantoor, const QString &aProductCode)
{
    for (int i = 0; i < aKantoor.ProvisieInfoList.getCount(); ++i) {
        ProvisieDataT &provisie = aKantoor.ProvisieInfoList.getItems(i);
        if (provisie.GUID.getValue().compare(aProductCode.trimmed(), Qt::CaseInsensitive) == 0)
            return &provisie;
    }
    return nullptr;
}

KantoorDatabaseT *programmaDatabase()
{
    const QString kantoor = UpperCaseText(EnvironmentInstellingenObjectT::getInstance().getKantoornaam().trimmed());
    return KantoorDatabaseT::getInstance(kantoor);
}

} // namespace

KantoorGegevensBronT::KantoorGegevensBronT(std::function<KantoorDataT *()> aKantoor, std::function<void()> aBewaar,
                                           std::function<QString()> aDataMap)
    : fKantoor(std::move(aKantoor)), fBewaar(std::move(aBewaar)), fDataMap(std::move(aDataMap))
{
}

QString KantoorGegevensBronT::dataMap()
{
    return fDataMap ? fDataMap() : QString();
}

std::shared_ptr<KantoorGegevensBronT> KantoorGegevensBronT::voorProgramma()
{
    return std::make_shared<KantoorGegevensBronT>(
        [] {
            KantoorDatabaseT *db = programmaDatabase();
            return db ? db->getKantoor() : nullptr;
        },
        [] {
            if (KantoorDatabaseT *db = programmaDatabase())
                db->saveKantoor();
        },
        [] { return TControllerDB::getDataMap(); });
}

std::optional<KantoorGegevensT> KantoorGegevensBronT::kantoor()
{
    KantoorDataT *k = fKantoor();
    if (!k)
        return std::nullopt;
    KantoorGegevensT g;
    g.bedrijfsnaam = k->bedrijfsnaam.getValue();
    g.straatnaam = k->straatnaam.getValue();
    g.huisnummer = k->huisnummer.getValue();
    g.huisnummertoevoeging = k->huisnummertoevoeging.getValue();
    g.postcode = k->postcode.getValue();
    g.plaatsnaam = k->plaatsnaam.getValue();
    g.telefoon = k->telefoon.getValue();
    g.SERNummer = k->SERNummer.getValue();
    for (int i = 0; i < k->Gebruikers.getCount(); ++i) {
        const GebruikerDataT &gebruiker = k->Gebruikers.getItems(i);
        g.gebruikers.push_back({gebruiker.Inlognaam.getValue(), gebruiker.getVolledigeNaam()});
    }
    return g;
}

std::optional<ProvisieGegevensT> KantoorGegevensBronT::provisie(const QString &aProductCode)
{
    KantoorDataT *k = fKantoor();
    if (!k)
        return std::nullopt;
    const ProvisieDataT *provisie = zoekProvisie(*k, aProductCode);
    if (!provisie)
        return std::nullopt;
    return gegevensVan(*provisie);
}

ProvisieGegevensT KantoorGegevensBronT::provisieAanmaken(const QString &aProductCode)
{
    KantoorDataT *k = fKantoor();
    if (!k) {
        ProvisieGegevensT zonder;
        zonder.productCode = aProductCode;
        return zonder;
    }
    if (const ProvisieDataT *provisie = zoekProvisie(*k, aProductCode))
        return gegevensVan(*provisie);
    const ProvisieGegevensT nieuw = gegevensVan(k->addProvisie(aProductCode));
    try {
        fBewaar();
    } catch (const std::exception &e) {
        // The entry stays in the record in memory; the next save of the
        // office record stores it.
        TDebug::Log(QStringLiteral("Provisie-instelling voor %1 niet opgeslagen: %2")
                        .arg(aProductCode, QString::fromUtf8(e.what())),
                    QStringLiteral("KantoorGegevensBronT"));
    }
    return nieuw;
}
