#pragma once

// What the tests of the party walkers and resolvers share: the reference
// dossier (a couple with a notary of role 4) at a lender whose code and
// version a test chooses, the office of the HDN tests with "jan" logged in,
// and a field of a party, estate agent or notary resolved on its own or an
// occurrence walked.

#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNPartijResolver.h"
#include "hdn/walkers/HDNPartijWalkers.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelTaxatie.h"
#include "tests/hdn/HDNTestSupport.h"

#include <gtest/gtest.h>

#include <map>

class HDNPartijFixtureT : public ::testing::Test
{
public:
    HDNPartijFixtureT() { opties.aDossier = dossier.get(); }

    HypotheekBerekeningItemDataT &berekening() { return *dossier->getHypotheekBerekening(); }
    AnalyseAlgemeenDataT &algemeen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }
    PersoonsGegevensFieldT &client() { return algemeen().ClientGegevens; }
    PersoonsGegevensFieldT &partner() { return algemeen().PartnerGegevens; }
    TaxatieDataT &taxatie() { return berekening().Taxatieaanvraag.getTaxatie(); }
    KantoorDataT &kantoor() { return fKantoor.kantoor(); }

    // A valuation request commissioned by aOpdrachtgever, with or without
    // the office's estate agent and notary.
    void taxatieAanvraag(int aOpdrachtgever, bool aMakelaar, bool aNotaris)
    {
        opties.aTaxatieAanvraag = true;
        taxatie().TaxBetOpdrachtgever.setValue(aOpdrachtgever);
        taxatie().TaxMakelaarOpnemen.setValue(aMakelaar);
        taxatie().TaxMakelaar.setValue(QStringLiteral("demonstratie makelaardij"));
        taxatie().TaxNotarisOpnemen.setValue(aNotaris);
        taxatie().TaxNotaris.setValue(QStringLiteral("NOTARISKANTOOR PASSEREND"));
    }
    void zonderPartner() { algemeen().BurgerlijkeStaat.setValue(2); }

    HDNWandelOmgevingT omgeving()
    {
        HDNWandelOmgevingT o = HDNWandelOmgevingT::programma();
        o.diensten = fKlok.diensten();
        o.diensten.kantoor = [this](const QString &) { return &kantoor(); };
        const QString gebruiker = inlognaam;
        o.diensten.gebruikersnaam = [gebruiker] { return gebruiker; };
        return o;
    }

    // The lender of every arrangement: code and version of the test.
    HDNProductGegevensT producten()
    {
        HDNProductGegevensT p;
        const QString mijCode = code;
        const int hdnVersie = versie;
        const int id = mijId;
        p.arrangement = [id](const QString &anId) -> ArrangementBlackboxP {
            auto arrangement = std::make_shared<ArrangementBlackboxT>();
            arrangement->GUID = anId;
            arrangement->MaatschappijGUID = id;
            arrangement->LeningMaatschappijID = id;
            return arrangement;
        };
        p.maatschappij = [mijCode, hdnVersie, id](int anId) -> BlackboxMaatschappijP {
            if (anId != id || mijCode.isEmpty())
                return nullptr;
            auto m = std::make_shared<BlackboxMaatschappijT>();
            m->GUID = anId;
            m->MaatspCode = mijCode;
            m->HDNversie = hdnVersie;
            return m;
        };
        return p;
    }

    const BusinessruleObjectT &definitie()
    {
        static std::map<int, std::unique_ptr<BusinessruleObjectT>> theDefinities;
        const HDNBerichtSoortT soort = opties.Soort();
        std::unique_ptr<BusinessruleObjectT> &def = theDefinities[int(soort)];
        if (!def)
            def = LaadHDNTestDefinitie(soort, 150);
        return *def;
    }

    HDNWandelInvoerT invoer(int anIndex) const
    {
        HDNWandelInvoerT in;
        in.opties = opties;
        in.anIndex = anIndex;
        return in;
    }

    // A field at aPad of a party, estate agent or notary occurrence anIndex.
    HDNVeldUitkomstT los(const QString &aPad, const QString &aVeld, int anIndex, const QString &aResolver)
    {
        return LosVeldOp(definitie(), aPad, aVeld, *dossier, omgeving(), producten(), aResolver, invoer(anIndex));
    }
    HDNVeldUitkomstT partij(const QString &aVeld, int anIndex, const QString &aPad = QStringLiteral("PartijNAWData"))
    {
        return los(aPad, aVeld, anIndex, kHDNPartijResolver);
    }

    // Occurrence anIndex of an entity kind walked by its walker on a walk
    // of its own.
    std::unique_ptr<HDNEntiteitT> walk(HDNSlotT aSlot, HDNWalkerT aWalker, int anIndex)
    {
        const HDNEntiteitT *def = definitie().Slot(aSlot);
        if (!def)
            return nullptr;
        std::unique_ptr<HDNEntiteitT> kloon = def->Clone();
        fOmgeving = std::make_unique<HDNWandelOmgevingT>(omgeving());
        fProducten = producten();
        fWandeling = std::make_unique<HDNWandelingT>(*dossier, berekening(), dossier->HuidigeSituatie, *fOmgeving,
                                                     fProducten);
        HDNWandelInvoerT in = invoer(anIndex);
        in.aPad = kloon->Naam;
        aWalker(*kloon, *fWandeling, in);
        return kloon;
    }
    HDNWandelingT &wandeling() { return *fWandeling; }

    HDNKantoorT fKantoor;
    HDNVasteKlokT fKlok{MakeDate(1, 8, 2026) + 0.5};
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    HDNBerichtOptiesT opties;
    QString code = QStringLiteral("XX");
    int versie = 150;
    // The id of the lender of every arrangement.
    int mijId = 950;
    QString inlognaam = QStringLiteral("jan");

private:
    std::unique_ptr<HDNWandelOmgevingT> fOmgeving;
    HDNProductGegevensT fProducten;
    std::unique_ptr<HDNWandelingT> fWandeling;
};

// The value a field got, or "<weg>" when left out and "<ongemoeid>" when no
// rule touched it.
inline QString HDNPartijWaarde(const HDNVeldUitkomstT &u)
{
    if (!u.gevonden)
        return QStringLiteral("<geen veld>");
    if (u.weglaten)
        return QStringLiteral("<weg>");
    if (!u.gezet)
        return QStringLiteral("<ongemoeid>");
    return u.waarde;
}
