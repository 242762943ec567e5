#include "hdn/exchange/HDNBerichtKop.h"

#include "model/ModelDossier.h"
#include "model/ModelHDNStatus.h"

HDNHeaderGegevensT HDNHeaderGegevensVan(const HDNHeaderDataT &aHeader)
{
    HDNHeaderGegevensT g;
    g.Tekstregel1 = aHeader.Tekstregel1.getValue();
    g.Tekstregel2 = aHeader.Tekstregel2.getValue();
    g.Tekstregel3 = aHeader.Tekstregel3.getValue();
    g.Tekstregel4 = aHeader.Tekstregel4.getValue();
    g.Tekstregel5 = aHeader.Tekstregel5.getValue();
    g.HDNNrOntvangerKPG = aHeader.HDNNrOntvangerKPG.getValue();
    g.OntvangernaamKPG = aHeader.OntvangernaamKPG.getValue();
    g.HDNNrOntvangerRKPG = aHeader.HDNNrOntvangerRKPG.getValue();
    g.OntvangernaamRKPG = aHeader.OntvangernaamRKPG.getValue();
    g.AlgVoorwaarden = aHeader.AlgVoorwaarden.getValue();
    return g;
}

HDNHeaderGegevensT HDNHeaderGegevensVan(const NewDossierDataT &aDossier)
{
    return HDNHeaderGegevensVan(
        aDossier.Status.getStatus().statusHDN.getStatusHDN().HDN.getHDNHeader());
}
