// The rules every walker follows: the walk context stored in the occurrence,
// fields first to the kind's resolver, sub-entities counted once, and a
// repeated sub-entity that keeps the position of the one it repeats.

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"

#include "tests/hdn/HDNTestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// <Entiteit naam="Lening"> with a field, a repeated sub-entity "Deel" and a
// field after it.
std::unique_ptr<HDNEntiteitT> lening()
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QByteArrayLiteral(
        "<Entiteit naam=\"Lening\">"
        "<Veld naam=\"Bedrag\" verplicht=\"ja\"/>"
        "<Entiteit naam=\"Deel\"><Veld naam=\"Nummer\"/></Entiteit>"
        "<Veld naam=\"Slot\" verplicht=\"nee\"/>"
        "</Entiteit>")));
    auto entiteit = std::make_unique<HDNEntiteitT>();
    entiteit->LoadFromNode(document.documentElement(), 0);
    return entiteit;
}

TEST(HDNWandelRegels, ARepeatedSubEntityFollowsItsOriginalInTheMessage)
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    HDNVasteKlokT klok(MakeDate(15, 6, 2026));
    HDNOpnemerT opnemer;
    const HDNWandelOmgevingT omgeving = opnemer.omgeving(klok.diensten(), false, {QStringLiteral("Lening")});
    const HDNProductGegevensT producten;
    HDNWandelingT wandeling(*dossier, *dossier->getHypotheekBerekening(), dossier->HuidigeSituatie, omgeving,
                            producten);
    std::unique_ptr<HDNEntiteitT> entiteit = lening();
    HDNWandelInvoerT invoer;
    invoer.aPad = QStringLiteral("Lening");

    HDNWandelaarT walk(*entiteit, wandeling, invoer);
    EXPECT_EQ(entiteit->Berekening, dossier->getHypotheekBerekening());
    EXPECT_EQ(entiteit->HuidigeSituatie, &dossier->HuidigeSituatie);
    walk.Velden(QStringLiteral("Lening"));
    ASSERT_EQ(opnemer.resolves.size(), 2u);
    EXPECT_EQ(opnemer.resolves[1].veld, QStringLiteral("Slot"));
    EXPECT_EQ(opnemer.resolves[1].veldNummer, 2);
    EXPECT_EQ(entiteit->Velden[0].Entiteit, entiteit.get());

    int bezocht = 0;
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        ++bezocht;
        HDNWandelaarT::Nummer(aSub, 1);
        aSub.Velden[0].Waarde = HDNWaardeT(1);
        for (int n = 2; n <= 3; ++n)
            walk.Herhaal(aSub, n, [&](HDNEntiteitT &aKloon) {
                EXPECT_EQ(walk.SubInvoer(aKloon).aPad, QStringLiteral("Lening.Deel"));
                aKloon.Velden[0].Waarde = HDNWaardeT(n);
            });
    });
    EXPECT_EQ(bezocht, 1) << "clones appended during the loop are not visited";
    ASSERT_EQ(entiteit->Entiteiten.Count(), 3);
    EXPECT_EQ(entiteit->Entiteiten[2].Positie, entiteit->Entiteiten[0].Positie);
    EXPECT_EQ(entiteit->Entiteiten[2].Volgnummer, 3);

    entiteit->Velden[0].Waarde = HDNWaardeT(1000.0);
    entiteit->Velden[1].Waarde = HDNWaardeT(QStringLiteral("eind"));
    QDomDocument document;
    const QDomElement element = SchrijfHDNEntiteit(document, *entiteit, document);
    QStringList volgorde;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        volgorde << e.tagName() + e.attribute(QStringLiteral("Volgnummer"));
    EXPECT_EQ(volgorde, (QStringList{QStringLiteral("Bedrag"), QStringLiteral("Deel1"), QStringLiteral("Deel2"),
                                     QStringLiteral("Deel3"), QStringLiteral("Slot")}));
}

TEST(HDNWandelRegels, TheFirstFiveCoverFlagsAreClearedBeforeEachCover)
{
    HDNResultaatVlaggenT vlaggen;
    vlaggen.verplichting = true;
    vlaggen.lening.fill(true);
    vlaggen.WisDekkingVlaggen();
    EXPECT_TRUE(vlaggen.verplichting);
    EXPECT_TRUE(vlaggen.lening[0]) << "the loan's own flag";
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_FALSE(vlaggen.lening[i]) << i;
    EXPECT_TRUE(vlaggen.lening[6]);
}

TEST(HDNWandelRegels, ResetOptionsKeepOnlyDossierHeaderAndSequenceText)
{
    HDNHeaderGegevensT header;
    HDNBerichtOptiesT o;
    o.aHDNHeader = &header;
    o.aToolExport = true;
    o.aTaxatieAanvraag = true;
    o.aTaxateurNummer = QStringLiteral("12");
    o.aTaxateurVersie = 80;
    o.aCRMToDo = true;
    const HDNBerichtOptiesT r = o.Gereset();
    EXPECT_EQ(r.aHDNHeader, &header);
    EXPECT_FALSE(r.aToolExport);
    EXPECT_FALSE(r.aTaxatieAanvraag);
    EXPECT_EQ(r.aTaxateurNummer, QStringLiteral("0"));
    EXPECT_EQ(r.aTaxateurVersie, 70);
    EXPECT_FALSE(r.aCRMToDo);
    EXPECT_EQ(o.BerichtSoort(), QStringLiteral("TX"));
    o.aLevenAanvraag = true;
    EXPECT_EQ(o.BerichtSoort(), QStringLiteral("LX"));
}

} // namespace

// The product modules are read once per product for a walk, and afresh for
// the next one.
TEST(HDNWandelRegels, AWalkReadsEachProductModuleOnce)
{
    auto dossier = MaakHDNReferentieDossier();
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    auto gelezen = std::make_shared<int>(0);
    HDNProductGegevensT producten;
    producten.productModule = [gelezen](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        ++*gelezen;
        if (aProduct != QLatin1String("XXXXSP"))
            return std::nullopt;
        HDNProductModuleT m;
        m.verzekeringsNaam = aProduct;
        return m;
    };
    producten.beleggingModule = producten.productModule;
    for (int walk = 1; walk <= 2; ++walk) {
        HDNWandelingT w(*dossier, *dossier->getHypotheekBerekening(), dossier->HuidigeSituatie, omgeving, producten);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(w.Producten().productModule(QStringLiteral("XXXXSP")));
            EXPECT_EQ(w.Producten().productModule(QStringLiteral("XXXXSP"))->verzekeringsNaam, QStringLiteral("XXXXSP"));
            EXPECT_FALSE(w.Producten().beleggingModule(QStringLiteral("ONBEKEND")));
        }
        EXPECT_EQ(*gelezen, 2 * walk);
    }
}

namespace {

// A parent with a field, a sub-entity "Regel" listed once or more with a
// maximum, and a field after it.
std::unique_ptr<HDNEntiteitT> metRegels(int aMaxAantal, int aVermeld)
{
    QByteArray xml = "<Entiteit naam=\"Taxatie\"><Veld naam=\"Doel\"/>";
    for (int i = 0; i < aVermeld; ++i)
        xml += "<Entiteit naam=\"Regel\" maxAantal=\"" + QByteArray::number(aMaxAantal) +
               "\"><Veld naam=\"Bedrag\"/></Entiteit>";
    xml += "<Veld naam=\"Slot\"/></Entiteit>";
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml));
    auto entiteit = std::make_unique<HDNEntiteitT>();
    entiteit->LoadFromNode(document.documentElement(), 0);
    return entiteit;
}

// A walk of one parent on the reference dossier.
struct PlaatsWandelingT
{
    PlaatsWandelingT() : dossier(MaakHDNReferentieDossier())
    {
        omgeving = opnemer.omgeving(klok.diensten(), false, {});
        wandeling = std::make_unique<HDNWandelingT>(*dossier, *dossier->getHypotheekBerekening(),
                                                    dossier->HuidigeSituatie, omgeving, producten);
        invoer.aPad = QStringLiteral("Taxatie");
    }

    std::unique_ptr<NewDossierDataT> dossier;
    HDNVasteKlokT klok{MakeDate(15, 6, 2026)};
    HDNOpnemerT opnemer;
    HDNWandelOmgevingT omgeving;
    const HDNProductGegevensT producten;
    std::unique_ptr<HDNWandelingT> wandeling;
    HDNWandelInvoerT invoer;
};

// The numbers of the written "Regel" elements, in message order.
QStringList geschrevenRegels(const HDNEntiteitT &anEntiteit)
{
    QDomDocument document;
    const QDomElement element = SchrijfHDNEntiteit(document, anEntiteit, document);
    QStringList uit;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        uit << e.tagName() + e.attribute(QStringLiteral("Volgnummer"));
    return uit;
}

} // namespace

TEST(HDNWandelRegels, ARepeatableSubEntityHasAPlaceUpToItsMaximumForEveryItem)
{
    // (maximum, items): the rule sees every place; the places beyond the
    // items are dropped and taken out, the items follow their original.
    struct GevalT
    {
        int max;
        int items;
        int bezocht;
        QStringList geschreven;
    };
    const GevalT gevallen[] = {
        {5, 3, 5, {"Doel", "Regel1", "Regel2", "Regel3", "Slot"}},
        {5, 0, 5, {"Doel", "Slot"}},
        {1, 3, 1, {"Doel", "Regel1", "Slot"}},
        {0, 3, 1, {"Doel", "Regel1", "Slot"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.max * 10 + g.items);
        PlaatsWandelingT w;
        std::unique_ptr<HDNEntiteitT> taxatie = metRegels(g.max, 1);
        taxatie->Velden[0].Waarde = HDNWaardeT(QStringLiteral("doel"));
        taxatie->Velden[1].Waarde = HDNWaardeT(QStringLiteral("slot"));
        HDNWandelaarT walk(*taxatie, *w.wandeling, w.invoer);
        std::vector<int> plaatsen;
        int k = 0;
        walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
            plaatsen.push_back(walk.Plaats());
            if (++k > g.items) {
                HDNWandelaarT::LaatWeg(aSub);
                return;
            }
            aSub.Ouder = taxatie.get();
            aSub.Velden[0].Waarde = HDNWaardeT(100.0 * k);
            HDNWandelaarT::Nummer(aSub, k);
        });
        EXPECT_EQ(int(plaatsen.size()), g.bezocht);
        for (int i = 0; i < int(plaatsen.size()); ++i)
            EXPECT_EQ(plaatsen[std::size_t(i)], i + 1);
        EXPECT_EQ(geschrevenRegels(*taxatie), g.geschreven);
        // A dropped place was never part of the definition: only the listed
        // one stays behind when it is dropped.
        EXPECT_EQ(taxatie->Entiteiten.Count(), std::max(1, std::min(g.items, std::max(g.max, 1))));
    }
}

TEST(HDNWandelRegels, NoPlacesForASubEntityLeftAsLoadedOrRepeatedByItsWalker)
{
    PlaatsWandelingT w;
    std::unique_ptr<HDNEntiteitT> taxatie = metRegels(5, 1);
    HDNWandelaarT walk(*taxatie, *w.wandeling, w.invoer);
    int bezocht = 0;
    walk.SubEntiteiten([&](HDNEntiteitT &) { ++bezocht; });
    EXPECT_EQ(bezocht, 1) << "left as loaded";

    std::unique_ptr<HDNEntiteitT> zelf = metRegels(5, 1);
    HDNWandelaarT zelfWalk(*zelf, *w.wandeling, w.invoer);
    bezocht = 0;
    zelfWalk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        ++bezocht;
        zelfWalk.HerhaaltZelf(aSub);
        HDNWandelaarT::Nummer(aSub, 1);
        for (int n = 2; n <= 3; ++n)
            zelfWalk.Herhaal(aSub, n, {});
    });
    EXPECT_EQ(bezocht, 1);
    EXPECT_EQ(zelf->Entiteiten.Count(), 3);
}

TEST(HDNWandelRegels, ADefinitionThatListsItsPlacesGetsNoMore)
{
    // A published definition lists the entity once per place.
    PlaatsWandelingT w;
    std::unique_ptr<HDNEntiteitT> taxatie = metRegels(3, 3);
    HDNWandelaarT walk(*taxatie, *w.wandeling, w.invoer);
    std::vector<int> plaatsen;
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        plaatsen.push_back(walk.Plaats());
        HDNWandelaarT::Nummer(aSub, walk.Plaats());
    });
    EXPECT_EQ(plaatsen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(taxatie->Entiteiten.Count(), 3);
    EXPECT_EQ(walk.Plaatsen(taxatie->Entiteiten[0]), 3);
}

TEST(HDNWandelRegels, MoreItemsThanPlacesIsAFindingThatNamesTheEntityAndTheCount)
{
    PlaatsWandelingT w;
    std::unique_ptr<HDNEntiteitT> taxatie = metRegels(5, 1);
    HDNWandelaarT walk(*taxatie, *w.wandeling, w.invoer);
    const HDNEntiteitT &regel = taxatie->Entiteiten[0];
    EXPECT_TRUE(walk.Past(regel, 5));
    EXPECT_TRUE(w.wandeling->Bevindingen().isEmpty());
    EXPECT_FALSE(walk.Past(regel, 6));
    ASSERT_EQ(w.wandeling->Bevindingen().size(), 1);
    EXPECT_EQ(w.wandeling->Bevindingen().first(),
              QStringLiteral("\"Taxatie.Regel\" komt in het dossier 6 keer voor, maar het HDN-bericht kan er ten "
                             "hoogste 5 bevatten: het bericht zou onvolledig zijn en wordt zo niet verstuurd."));
    // Without a stated maximum the definition does not bound the entity.
    std::unique_ptr<HDNEntiteitT> open = metRegels(0, 1);
    HDNWandelaarT openWalk(*open, *w.wandeling, w.invoer);
    EXPECT_TRUE(openWalk.Past(open->Entiteiten[0], 1000));
}
