#include "hdn/exchange/model/HDNStatusWijziging.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"

int HuidigeHDNStatus(const NewDossierDataT &aDossier)
{
    const HDNStatusFieldT &blok = aDossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatus;
    return blok.isNull() ? int(aDossier.HDNStatus.getValue()) : int(blok.getValue());
}

HDNStatusHistoryItemDataT &WijzigHDNStatus(NewDossierDataT &aDossier, int aStatus,
                                           const QString &aDocument)
{
    const TDateTime nu = Now();
    StatusHDNDataT &blok = aDossier.Status.getStatus().statusHDN.getStatusHDN();
    blok.HDNStatus.setValue(aStatus);
    blok.HDNactie.setValue(kHDNNieuweActie);
    aDossier.HDNStatus.assign(blok.HDNStatus);
    aDossier.HDNactie.assign(blok.HDNactie);
    aDossier.WijzigingsDatum.setValue(nu);

    HDNStatusHistoryItemDataT &rij = blok.HDNStatusHistory.addNew();
    const QString gebruiker =
        EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam().trimmed();
    rij.Persoon.setValue(gebruiker.isEmpty() ? QStringLiteral("Admin") : gebruiker);
    rij.Datum.setValue(nu);
    rij.Document.setValue(aDocument);
    rij.Status.assign(blok.HDNStatus);
    return rij;
}

bool HeeftBerichtHash(const NewDossierDataT &aDossier, const QString &aHash)
{
    const HDNStatusHistoryArrayFieldT &historie = aDossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory;
    for (int i = 0; i < historie.getCount(); ++i)
        if (historie.getStatusHistory(i).BerichtHash.getValue() == aHash)
            return true;
    return false;
}
