#pragma once

// What the tests of the applicant and income walkers share: the reference
// dossier at a lender of the test's choosing (with or without the lender's
// "WerksituatieUitgefaseerdJN"), a today of the test's choosing, definitions
// built in the test (entities with a field each, at positions), and
// resolvers that record every field they are given with the walker's
// working values and income inputs, and give it a value so that the
// written message shows it.

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/walkers/HDNAanvragerWalker.h"
#include "hdn/walkers/HDNInkomenWalker.h"
#include "model/ModelBerekeningItem.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

#include <QDomDocument>

#include <memory>
#include <optional>
#include <vector>

// A field a recording resolver was given.
struct HDNWalkOpgenomenT
{
    QString soort;
    QString pad;
    QString veld;
    int index = 0;
    std::optional<HDNAanvragerInvoerT> aanvrager;
    std::optional<HDNInkomenInvoerT> inkomen;
    const HDNEntiteitT *entiteit = nullptr;
    // The walk's current income when the field was resolved.
    const InkomenItemDataT *huidigInkomen = nullptr;
};

class HDNAanvragerWalkerFixtureT : public HDNAanvragerFixtureT
{
public:
    // The resolver kinds that record.
    static QStringList opnameSoorten()
    {
        return {kHDNAanvragerResolver,     kHDNInkomstenResolver, kHDNDienstBetrekkingResolver,
                kHDNOndernemingResolver,   kHDNUitkeringResolver, kHDNPensioenResolver,
                kHDNOverigeResolver,       kHDNVermogenResolver,  kHDNOverigeInkomstenResolver};
    }

    // A new walk on the dossier: with a lender record of the test's code and
    // version (none when metMij is false), today as the test says.
    HDNWandelingT &wandeling()
    {
        fOmgeving = std::make_unique<HDNWandelOmgevingT>(omgeving());
        const TDateTime dag = vandaag > 0.0 ? vandaag : MakeDate(1, 3, 2026);
        fOmgeving->diensten.nu = [dag] { return dag + 0.5; };
        for (const QString &soort : opnameSoorten())
            fOmgeving->resolvers.Zet(soort, [this, soort](HDNVeldT &aVeld, const HDNResolveAanroepT &a) {
                HDNWalkOpgenomenT o;
                o.soort = soort;
                o.pad = a.invoer.aPad;
                o.veld = aVeld.Naam;
                o.index = a.invoer.anIndex;
                if (a.extra.aanvrager)
                    o.aanvrager = *a.extra.aanvrager;
                if (a.extra.inkomen)
                    o.inkomen = *a.extra.inkomen;
                o.entiteit = &a.entiteit;
                o.huidigInkomen = a.wandeling.HuidigInkomen;
                opgenomen.push_back(o);
                aVeld.Waarde = HDNWaardeT(soort + QLatin1Char(':') + a.invoer.aPad);
                aVeld.Weglaten = false;
            });
        fProducten = producten();
        fWandeling = std::make_unique<HDNWandelingT>(*dossier, berekening(), dossier->HuidigeSituatie, *fOmgeving,
                                                     fProducten);
        if (metMij) {
            fWandeling->HuidigArrangement = fProducten.arrangement(berekening().ArrangementId.getValue());
            fWandeling->HuidigeMaatschappij = fProducten.maatschappij(mijId);
            fWandeling->HuidigeMaatschappij->WerksituatieUitgefaseerdJN = uitgefaseerd;
        }
        opgenomen.clear();
        return *fWandeling;
    }

    // The walk of the last wandeling().
    HDNWandelingT &huidigeWandeling() { return *fWandeling; }

    // ---- definitions ---------------------------------------------------------------

    // An entity with one field "Veld" (so that the writer writes it).
    static std::unique_ptr<HDNEntiteitT> entiteit(const QString &aNaam, int aPositie = 1)
    {
        auto e = std::make_unique<HDNEntiteitT>();
        e->Naam = aNaam;
        e->Positie = aPositie;
        auto veld = std::make_unique<HDNVeldT>();
        veld->Naam = QStringLiteral("Veld");
        veld->Positie = 1;
        e->Velden.Voegtoe(QStringLiteral("Veld"), std::move(veld));
        return e;
    }
    // A sub-entity of aOuder at the next position.
    static HDNEntiteitT &sub(HDNEntiteitT &aOuder, const QString &aNaam)
    {
        const int positie = aOuder.Velden.Count() + aOuder.Entiteiten.Count() + 1;
        return aOuder.Entiteiten.Voegtoe(aNaam, entiteit(aNaam, positie));
    }
    static void subs(HDNEntiteitT &aOuder, const QStringList &someNamen)
    {
        for (const QString &naam : someNamen)
            sub(aOuder, naam);
    }
    // The sub-entities of a name, in list order.
    static std::vector<const HDNEntiteitT *> alle(const HDNEntiteitT &anOuder, const QString &aNaam)
    {
        std::vector<const HDNEntiteitT *> lijst;
        for (const auto &item : anOuder.Entiteiten)
            if (item.first == aNaam)
                lijst.push_back(item.second.get());
        return lijst;
    }
    static const HDNEntiteitT &eerste(const HDNEntiteitT &anOuder, const QString &aNaam)
    {
        const HDNEntiteitT *e = anOuder.Entiteiten.Zoek(aNaam);
        if (!e)
            throw std::runtime_error(aNaam.toStdString());
        return *e;
    }
    // "weg" for a dropped occurrence, "n" for one numbered n, "=" for one
    // kept without a number.
    static QString staat(const HDNEntiteitT &e)
    {
        if (!e.Opnemen)
            return QStringLiteral("weg");
        return e.Genummerd ? QString::number(e.Volgnummer) : QStringLiteral("=");
    }
    static QStringList staten(const HDNEntiteitT &anOuder, const QString &aNaam)
    {
        QStringList s;
        for (const HDNEntiteitT *e : alle(anOuder, aNaam))
            s << staat(*e);
        return s;
    }

    // The first recorded field of a resolver kind whose entity is e.
    const HDNWalkOpgenomenT *opnameVan(const HDNEntiteitT &e) const
    {
        for (const HDNWalkOpgenomenT &o : opgenomen)
            if (o.entiteit == &e)
                return &o;
        return nullptr;
    }

    // The occurrence written as XML.
    static QDomElement schrijf(QDomDocument &aDocument, const HDNEntiteitT &anEntiteit)
    {
        return SchrijfHDNEntiteit(aDocument, anEntiteit, aDocument);
    }

    // ---- the person's data ---------------------------------------------------------------

    // The person's employments: their kinds, switched on from entry 0.
    void lonen(int anIndex, std::initializer_list<int> someSoorten)
    {
        int i = 0;
        for (int s : someSoorten) {
            spec(anIndex).getInkLoon(i).setValue(true);
            loon(anIndex, i).SoortDienstverband.setValue(s);
            ++i;
        }
        for (; i < 3; ++i)
            spec(anIndex).getInkLoon(i).setValue(false);
    }
    PersoonsGegevensFieldT &persoon(int anIndex) { return anIndex == 0 ? client() : partner(); }

    bool metMij = true;
    bool uitgefaseerd = false;
    std::vector<HDNWalkOpgenomenT> opgenomen;
    HDNResultaatVlaggenT vlaggen;

private:
    std::unique_ptr<HDNWandelOmgevingT> fOmgeving;
    HDNProductGegevensT fProducten;
    std::unique_ptr<HDNWandelingT> fWandeling;
};
