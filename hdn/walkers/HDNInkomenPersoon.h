#pragma once

// The income data of the person an applicant or income walk concerns, the
// client or the partner: personal data, income specification, additions and
// deductions, self-employed data, employment entries and pension statements.

#include "hdn/definitions/HDNWandeling.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelZelfstandigInkomen.h"

enum class HDNUpoBronT;

struct HDNInkomenPersoonT
{
    bool isClient = true;
    PersoonsGegevensFieldT *persoon = nullptr;
    SpecificatieInkomenFieldT *spec = nullptr;
    BijAfVerItemDataT *bijAfVer = nullptr;
    ZelfstandigInkomenGegevensFieldT *zelfstandig = nullptr;
    InkomenArrayFieldT *lonen = nullptr;
    AnalyseInkomenDataT *inkomens = nullptr;

    // The person rule of the income entities: the partner for the second
    // applicant or insured person (anIndex 1); for the first the client,
    // except in a life application whose policy insures the partner alone
    // (aVerzekerden neither 0, the client, nor 2, both).
    static bool isClientVan(int anIndex, bool aLevenAanvraag, int aVerzekerden)
    {
        return anIndex == 0 && !(aLevenAanvraag && aVerzekerden != 0 && aVerzekerden != 2);
    }

    static HDNInkomenPersoonT van(const HDNWandelingT &aWandeling, bool aIsClient)
    {
        HDNInkomenPersoonT p;
        HuidigeSituatieFieldT &situatie = aWandeling.HuidigeSituatie();
        AnalyseAlgemeenDataT &algemeen = situatie.getAlgemeneGegevens().getAnalyseAlgemeen();
        AnalyseInkomenDataT &inkomens = situatie.getInkomenGegevens().getAnalyseInkomen();
        AnalyseZelfstandigInkomenDataT &zelfstandig = inkomens.ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen();
        p.isClient = aIsClient;
        p.persoon = aIsClient ? &algemeen.ClientGegevens : &algemeen.PartnerGegevens;
        p.spec = aIsClient ? &inkomens.SpecInkomenClient : &inkomens.SpecInkomenPartner;
        p.bijAfVer = aIsClient ? &inkomens.BijAfVersClient.getBijAfVerItem() : &inkomens.BijAfVersPartner.getBijAfVerItem();
        p.zelfstandig = aIsClient ? &zelfstandig.ClientGegevens : &zelfstandig.PartnerGegevens;
        p.lonen = aIsClient ? &inkomens.LoonInkomensClient : &inkomens.LoonInkomensPartner;
        p.inkomens = &inkomens;
        return p;
    }

    // The number of employment entries: by the specification's switches.
    int aantalLonen() const { return spec->getAantalLoonInkomens(); }
    // The employment entry at an index; none where the person has none.
    InkomenItemDataT *loon(int anIndex) const
    {
        return anIndex >= 0 && anIndex < aantalLonen() && anIndex < lonen->getCount() ? &lonen->getItems(anIndex)
                                                                                       : nullptr;
    }
    // The pension statements of a source; none for HDNUpoBronT::Geen.
    UPOArrayFieldT *upoLijst(HDNUpoBronT aBron) const;

    // The walk values of this person (the current income is set apart).
    void zetWandelWaarden(HDNWandelingT &aWandeling) const
    {
        aWandeling.HuidigPersoon = persoon;
        aWandeling.HuidigeBijAfVer = bijAfVer;
        aWandeling.HuidigeInkomenSpecificatie = spec;
        aWandeling.HuidigeZelfstandigeGegevens = zelfstandig;
    }
};
