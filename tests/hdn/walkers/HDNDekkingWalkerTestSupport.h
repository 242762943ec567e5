#pragma once

// What the tests of the cover walkers share: the applicant walkers' fixture
// with a mixed, a term-life and an investment policy of its own, a walk whose
// cover resolvers record what they are given (the policy and the walker's
// record, the walk's current person and employment), and product modules of
// the test's choosing.

#include "hdn/definitions/HDNObject.h"
#include "hdn/walkers/HDNDekkingWalkers.h"
#include "hdn/walkers/HDNLeningDeelResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "tests/hdn/walkers/HDNAanvragerWalkerTestSupport.h"

#include <map>
#include <optional>

// A field the cover resolvers were given.
struct HDNDkwOpnameT
{
    QString soort;
    QString pad;
    const HDNEntiteitT *entiteit = nullptr;
    std::optional<HDNDekkingResolveT> record;
    const PersoonsGegevensFieldT *huidigPersoon = nullptr;
    const InkomenItemDataT *huidigInkomen = nullptr;
    const HDNEntiteitT *ouder = nullptr;
    // The field, the occurrence number and what the loan walkers hand on.
    QString veld;
    int volgnummer = 0;
    std::optional<HDNLeningDeelInvoerT> leningDeel;
    std::optional<QString> hypotheekOptie;
};

class HDNDekkingWalkerFixtureT : public HDNAanvragerWalkerFixtureT
{
public:
    static QStringList dekkingSoorten()
    {
        return {kHDNVerzekerdeDebiteurResolver, kHDNVerzekerdeResolver, kHDNVerzekerdeKortResolver,
                kHDNVerzekeringNemerContractantResolver, kHDNVerzekeringNemerResolver,
                kHDNVerzekeringNemerSNSResolver, kHDNVerzekerdKapitaalResolver, kHDNVerzekerdKapitaalRisicoResolver,
                kHDNVerzekerdKapitaalLevenResolver, kHDNPremieInlegResolver, kHDNRisicoPremieResolver,
                kHDNPremieOnttrekkingResolver, kHDNFinancieleDekkingResolver, kHDNRisicoDekkingResolver,
                kHDNFinancieleDekkingSNSResolver, kHDNFondsenResolver, kHDNInkomstenResolver};
    }

    // The kinds of the parts of a separate cover and of the bank covers,
    // whose resolvers the program does not have yet.
    static QStringList onderdeelSoorten()
    {
        return {kHDNPolisLopendResolver,       kHDNPolisLopendVariantResolver, kHDNVerpandingResolver,
                kHDNVerpandingVariantResolver, kHDNProvisieKeuzeResolver,      kHDNBancaireDekkingResolver,
                kHDNBancaireDekkingBeleggenResolver};
    }

    // A walk whose cover resolvers record what they are given; the lender
    // of the test's code unless metMij is false.
    HDNWandelingT &dekkingWandeling()
    {
        fOmg = std::make_unique<HDNWandelOmgevingT>(omgeving());
        for (const QString &soort : dekkingSoorten() + onderdeelSoorten() + extraOpnameSoorten)
            fOmg->resolvers.Zet(soort, [this, soort](HDNVeldT &aVeld, const HDNResolveAanroepT &a) {
                HDNDkwOpnameT o;
                o.soort = soort;
                o.pad = a.invoer.aPad;
                o.entiteit = &a.entiteit;
                o.ouder = a.invoer.aParent;
                o.veld = aVeld.Naam;
                o.volgnummer = a.invoer.aVolgnummer;
                if (a.extra.dekking)
                    o.record = *a.extra.dekking;
                if (a.extra.leningDeel)
                    o.leningDeel = *a.extra.leningDeel;
                if (a.extra.hypotheekOptie)
                    o.hypotheekOptie = *a.extra.hypotheekOptie;
                o.huidigPersoon = a.wandeling.HuidigPersoon;
                o.huidigInkomen = a.wandeling.HuidigInkomen;
                dkw.push_back(o);
            });
        fProd = producten();
        const std::map<QString, HDNProductModuleT> modules = productModules;
        fProd.productModule = [modules](const QString &aProduct) -> std::optional<HDNProductModuleT> {
            const auto it = modules.find(aProduct);
            return it == modules.end() ? std::nullopt : std::optional<HDNProductModuleT>(it->second);
        };
        fProd.beleggingModule = fProd.productModule;
        if (extraProducten)
            extraProducten(fProd);
        fWalk = std::make_unique<HDNWandelingT>(*dossier, berekening(), dossier->HuidigeSituatie, *fOmg, fProd);
        if (metMij) {
            fWalk->HuidigArrangement = fProd.arrangement(berekening().ArrangementId.getValue());
            fWalk->HuidigeMaatschappij = fProd.maatschappij(mijId);
        }
        dkw.clear();
        return *fWalk;
    }

    HDNWandelingT &huidigeDekkingWandeling() { return *fWalk; }

    HDNWandelInvoerT dekkingInvoer(const QString &aPad)
    {
        HDNWandelInvoerT in = invoer(0);
        in.aParent = &fDekking;
        in.aPad = aPad;
        return in;
    }

    // The first record given for the fields of e.
    const HDNDkwOpnameT *van(const HDNEntiteitT &e) const
    {
        for (const HDNDkwOpnameT &o : dkw)
            if (o.entiteit == &e)
                return &o;
        return nullptr;
    }
    std::vector<const HDNEntiteitT *> bij(const HDNEntiteitT &e, const QString &aNaam) const { return alle(e, aNaam); }
    // The first records given for the fields of the walked sub-entities of
    // a name, in list order.
    std::vector<const HDNDkwOpnameT *> opnamen(const HDNEntiteitT &e, const QString &aNaam) const
    {
        std::vector<const HDNDkwOpnameT *> l;
        for (const HDNEntiteitT *s : alle(e, aNaam))
            if (const HDNDkwOpnameT *o = van(*s))
                l.push_back(o);
        return l;
    }

    // n sub-entities of one name.
    static QStringList herhaald(const char *aNaam, int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QLatin1String(aNaam);
        return l;
    }

    static HDNVerzekerdeInvoerT persoonInvoer(int aVerzekerden, int anIndex, bool aLeven)
    {
        HDNVerzekerdeInvoerT p;
        p.aVerzekerden = aVerzekerden;
        p.anIndex = anIndex;
        p.aLevenAanvraag = aLeven;
        return p;
    }

    GemengdeVerzekeringDataT gemengd;
    RisicoVerzekeringDataT risico;
    BeleggingsrekeningDataT rekening;
    std::vector<HDNDkwOpnameT> dkw;
    // The product modules by product code (none for other codes).
    std::map<QString, HDNProductModuleT> productModules;
    // Further resolver kinds that record (the loan's, the options').
    QStringList extraOpnameSoorten;

private:
    HDNEntiteitT fDekking;
    std::unique_ptr<HDNWandelOmgevingT> fOmg;
    HDNProductGegevensT fProd;
    std::unique_ptr<HDNWandelingT> fWalk;
};

