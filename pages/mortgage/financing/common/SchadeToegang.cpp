#include "pages/mortgage/financing/common/SchadeToegang.h"

#include "model/ModelDossier.h"

namespace {
std::unique_ptr<SchadeToegangT> &geinstalleerdeSchadeToegang()
{
    static std::unique_ptr<SchadeToegangT> toegang;
    return toegang;
}
} // namespace

SchadeToegangT *SchadeToegangT::programma()
{
    return geinstalleerdeSchadeToegang().get();
}

void SchadeToegangT::installeer(std::unique_ptr<SchadeToegangT> aToegang)
{
    geinstalleerdeSchadeToegang() = std::move(aToegang);
}

NewDossierDataT *SchadeToegangT::dossierVan(DataObjectT *anObject)
{
    for (DataObjectT *o = anObject; o;) {
        if (auto *dossier = dynamic_cast<NewDossierDataT *>(o))
            return dossier;
        DataContainerFieldT *veld = o->getOwnerField();
        o = veld ? veld->getOwnerObject() : nullptr;
    }
    return nullptr;
}
