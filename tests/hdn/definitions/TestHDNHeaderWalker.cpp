// The Header walker: which sub-entities of the Header (and of the
// intermediary) are walked, dropped, numbered or left as loaded, by the kind
// of message and the header data.

#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/definitions/HDNHeaderWalker.h"
#include "hdn/definitions/HDNXml.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelTaxatie.h"

#include "tests/hdn/HDNTestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// A definition of the kind with, when asked, an extra sub-entity
// "Aanvullend" at the end of the Header.
std::unique_ptr<BusinessruleObjectT> definitie(HDNBerichtSoortT aSoort, bool anAanvullend = false)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(MaakHDNDefinitie(HDNDefinitieBron(aSoort), aSoort, 150)));
    if (anAanvullend) {
        for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.attribute(QStringLiteral("naam")) != QLatin1String("Header"))
                continue;
            QDomElement extra = document.createElement(QStringLiteral("Entiteit"));
            extra.setAttribute(QStringLiteral("naam"), QStringLiteral("Aanvullend"));
            QDomElement veld = document.createElement(QStringLiteral("Veld"));
            veld.setAttribute(QStringLiteral("naam"), QStringLiteral("Kenmerk"));
            veld.setAttribute(QStringLiteral("verplicht"), QStringLiteral("ja"));
            extra.appendChild(veld);
            e.appendChild(extra);
        }
    }
    auto businessrules = std::make_unique<BusinessruleObjectT>();
    businessrules->LoadEntities(document.documentElement());
    return businessrules;
}

class HeaderWalker : public ::testing::Test
{
protected:
    HeaderWalker()
    {
        dossier = MaakHDNReferentieDossier();
        header.Tekstregel1 = QStringLiteral("Graag spoed");
        header.HDNNrOntvangerKPG = QStringLiteral("100200");
        header.HDNNrOntvangerRKPG = QStringLiteral("100300");
    }

    // Walks a clone of the definition's top-level entity of that slot as
    // the filling does, with a resolver for the Header's fields that records.
    std::unique_ptr<HDNEntiteitT> walk(const BusinessruleObjectT &aDefinitie, HDNSlotT aSlot,
                                       const HDNBerichtOptiesT &anOpties, const QString &aPad = QStringLiteral("Header"))
    {
        fOmgeving = opnemer.omgeving(klok.diensten(), true, {kHDNHeaderResolver});
        wandeling = std::make_unique<HDNWandelingT>(*dossier, *dossier->getHypotheekBerekening(),
                                                    dossier->HuidigeSituatie, fOmgeving, producten);
        std::unique_ptr<HDNEntiteitT> kloon = aDefinitie.Slot(aSlot)->Clone();
        HDNWandelInvoerT invoer;
        invoer.aPad = aPad;
        invoer.aBerichtSoort = anOpties.BerichtSoort();
        invoer.opties = anOpties;
        WalkHeader(*kloon, *wandeling, invoer);
        return kloon;
    }

    // Walks the AX Header with the walkers and resolvers of anOmgeving and
    // the fixed clock.
    std::unique_ptr<HDNEntiteitT> walkAXHeaderIn(HDNWandelOmgevingT anOmgeving)
    {
        fOmgeving = std::move(anOmgeving);
        fOmgeving.diensten = klok.diensten();
        wandeling = std::make_unique<HDNWandelingT>(*dossier, *dossier->getHypotheekBerekening(),
                                                    dossier->HuidigeSituatie, fOmgeving, producten);
        const auto def = definitie(HDNBerichtSoortT::AX);
        std::unique_ptr<HDNEntiteitT> h = def->Slot(HDNSlotT::Header)->Clone();
        HDNWandelInvoerT invoer;
        invoer.aPad = QStringLiteral("Header");
        invoer.opties = opties(true);
        WalkHeader(*h, *wandeling, invoer);
        return h;
    }

    HDNBerichtOptiesT opties(bool aMetHeader) const
    {
        HDNBerichtOptiesT o;
        o.aDossier = dossier.get();
        o.aHDNHeader = aMetHeader ? &header : nullptr;
        return o;
    }

    static HDNEntiteitT &sub(HDNEntiteitT &anEntiteit, const char *aNaam)
    {
        HDNEntiteitT *s = anEntiteit.Entiteiten.Zoek(QString::fromLatin1(aNaam));
        EXPECT_NE(s, nullptr) << aNaam;
        return *s;
    }

    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
    HDNOpnemerT opnemer;
    HDNProductGegevensT producten;
    std::unique_ptr<NewDossierDataT> dossier;
    HDNHeaderGegevensT header;
    HDNWandelOmgevingT fOmgeving;
    std::unique_ptr<HDNWandelingT> wandeling;
};

TEST_F(HeaderWalker, AnApplicationWithoutHeaderLinesDropsBothTextsAndNumbersOnlyTheHeaderText)
{
    const auto def = definitie(HDNBerichtSoortT::AX);
    for (bool metHeader : {false, true}) {
        header.Tekstregel1.clear();
        std::unique_ptr<HDNEntiteitT> h = walk(*def, HDNSlotT::Header, opties(metHeader));
        HDNEntiteitT &tekst = sub(*h, "HeaderTekst");
        HDNEntiteitT &regels = sub(*h, "TekstRegels");
        EXPECT_FALSE(tekst.Opnemen) << metHeader;
        EXPECT_TRUE(tekst.Genummerd);
        EXPECT_EQ(tekst.Volgnummer, 1);
        EXPECT_FALSE(regels.Opnemen);
        EXPECT_FALSE(regels.Genummerd);
        // The return boxes follow the receivers, not the text lines.
        EXPECT_EQ(sub(*h, "RetourPostbus").Opnemen, metHeader);
        EXPECT_EQ(sub(*h, "RetourPostbusKopie").Opnemen, metHeader);
    }
}

TEST_F(HeaderWalker, HeaderLinesKeepBothTextsNumberedAndWalkThemWithTheOptionsReset)
{
    const auto def = definitie(HDNBerichtSoortT::AX);
    HDNBerichtOptiesT o = opties(true);
    o.aToolExport = true;
    o.aViaHoofdkantoor = true;
    std::unique_ptr<HDNEntiteitT> h = walk(*def, HDNSlotT::Header, o);
    for (const char *naam : {"HeaderTekst", "TekstRegels", "RetourPostbus", "RetourPostbusKopie"}) {
        HDNEntiteitT &s = sub(*h, naam);
        EXPECT_TRUE(s.Opnemen) << naam;
        EXPECT_TRUE(s.Genummerd) << naam;
        EXPECT_EQ(s.Volgnummer, 1) << naam;
        EXPECT_EQ(s.Ouder, h.get()) << naam;
        EXPECT_EQ(s.HDNHeader, &header) << naam;
    }
    // Every field of the Header and of each walked sub-entity reached the
    // Header resolver, with its path and its place in its entity.
    QStringList paden;
    for (const HDNResolveOpnameT &r : opnemer.resolves)
        if (!paden.contains(r.pad))
            paden << r.pad;
    EXPECT_EQ(paden, (QStringList{QStringLiteral("Header"), QStringLiteral("Header.VerzendDt"),
                                  QStringLiteral("Header.VerzendTijd"), QStringLiteral("Header.RetourPostbus"),
                                  QStringLiteral("Header.RetourPostbusKopie"), QStringLiteral("Header.HeaderTekst"),
                                  QStringLiteral("Header.TekstRegels")}));
    int nummer = 0;
    for (const HDNResolveOpnameT &r : opnemer.resolves) {
        if (r.pad == QLatin1String("Header")) {
            EXPECT_EQ(r.veldNummer, ++nummer) << r.veld.toStdString();
        }
    }
    EXPECT_EQ(nummer, h->Velden.Count());
}

TEST_F(HeaderWalker, AValuationRequestDropsBothReturnBoxesEvenWithCopyReceivers)
{
    const auto def = definitie(HDNBerichtSoortT::TX);
    HDNBerichtOptiesT o = opties(true);
    o.aTaxatieAanvraag = true;
    dossier->getHypotheekBerekening()->Taxatieaanvraag.getTaxatie().TaxHeaderTaxatie.setValue(QStringLiteral("Sleutel bij buren"));
    std::unique_ptr<HDNEntiteitT> h = walk(*def, HDNSlotT::Header, o);
    EXPECT_FALSE(sub(*h, "RetourPostbus").Opnemen);
    EXPECT_FALSE(sub(*h, "RetourPostbusKopie").Opnemen);
    EXPECT_TRUE(sub(*h, "RetourPostbus").Genummerd);
    EXPECT_TRUE(sub(*h, "TekstRegels").Opnemen) << "the valuation's own header text";
}

TEST_F(HeaderWalker, TheTextLinesOfALifeApplicationFollowThePolicysHeaderText)
{
    const auto def = definitie(HDNBerichtSoortT::LX);
    GemengdeVerzekeringDataT polis;
    HDNBerichtOptiesT o = opties(false);
    o.aLevenAanvraag = true;
    o.aGemengdeVerzekering = &polis;
    EXPECT_FALSE(sub(*walk(*def, HDNSlotT::Header, o), "TekstRegels").Opnemen);
    polis.HeaderHDNLevenaanvraag.setValue(QStringLiteral("Polis bij voorkeur digitaal"));
    std::unique_ptr<HDNEntiteitT> h = walk(*def, HDNSlotT::Header, o);
    EXPECT_TRUE(sub(*h, "TekstRegels").Opnemen);
    EXPECT_FALSE(sub(*h, "HeaderTekst").Opnemen) << "no header data";
}

TEST_F(HeaderWalker, PapersByPostAreNeverWritten)
{
    for (HDNBerichtSoortT soort : {HDNBerichtSoortT::AX, HDNBerichtSoortT::LX, HDNBerichtSoortT::TX}) {
        const auto def = definitie(soort);
        HDNBerichtOptiesT o = opties(true);
        o.aLevenAanvraag = soort == HDNBerichtSoortT::LX;
        o.aTaxatieAanvraag = soort == HDNBerichtSoortT::TX;
        std::unique_ptr<HDNEntiteitT> h = walk(*def, HDNSlotT::Header, o);
        // Give the box's fields values, as a resolver might.
        HDNEntiteitT &post = sub(*h, "StukkenPerPost");
        for (int i = 0; i < post.Velden.Count(); ++i)
            post.Velden[i].Waarde = HDNWaardeT(QStringLiteral("J Ja"));
        EXPECT_FALSE(post.Opnemen);
        QDomDocument document;
        const QDomElement element = SchrijfHDNEntiteit(document, *h, document);
        EXPECT_TRUE(element.firstChildElement(QStringLiteral("StukkenPerPost")).isNull())
            << HDNBerichtSoortTekst(soort).toStdString();
    }
}

TEST_F(HeaderWalker, TheIntermediaryDropsASecondIntermediary)
{
    const auto def = definitie(HDNBerichtSoortT::AX);
    std::unique_ptr<HDNEntiteitT> tp = walk(*def, HDNSlotT::TussenPersoon, opties(true), QStringLiteral("TussenPersoon"));
    EXPECT_FALSE(sub(*tp, "TweedeTussenPersoon").Opnemen);
    EXPECT_FALSE(opnemer.resolves.empty());
    for (const HDNResolveOpnameT &r : opnemer.resolves)
        EXPECT_EQ(r.pad, QStringLiteral("TussenPersoon")) << "the dropped sub-entity is not walked";
}

TEST_F(HeaderWalker, AnUnlistedSubEntityIsLeftAsLoaded)
{
    const auto def = definitie(HDNBerichtSoortT::AX, true);
    std::unique_ptr<HDNEntiteitT> h = walk(*def, HDNSlotT::Header, opties(true));
    HDNEntiteitT &aanvullend = sub(*h, "Aanvullend");
    EXPECT_TRUE(aanvullend.Opnemen);
    EXPECT_FALSE(aanvullend.Genummerd);
    EXPECT_EQ(aanvullend.Ouder, nullptr) << "not walked";
    EXPECT_FALSE(aanvullend.Velden[0].Waarde.isGezet());
    for (const HDNResolveOpnameT &r : opnemer.resolves)
        EXPECT_NE(r.pad, QStringLiteral("Header.Aanvullend"));
}

TEST_F(HeaderWalker, WithoutTheHeaderResolverTheRequiredFieldsAreReportedAndNotWritten)
{
    // The program's walker with an empty resolver table.
    HDNWandelOmgevingT omgeving;
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkHeader, &WalkHeader);
    const std::unique_ptr<HDNEntiteitT> h = walkAXHeaderIn(std::move(omgeving));
    const HDNWandelingT &w = *wandeling;
    int verplicht = 0;
    for (int i = 0; i < h->Velden.Count(); ++i)
        if (h->Velden[i].Verplicht == hdnVerplicht) {
            ++verplicht;
            EXPECT_TRUE(w.Bevindingen().contains(
                QStringLiteral("Het verplichte veld \"Header.%1\" kan nog niet worden gevuld.").arg(h->Velden[i].Naam)));
        }
    EXPECT_GT(verplicht, 0);
    QDomDocument document;
    const QDomElement element = SchrijfHDNEntiteit(document, *h, document);
    EXPECT_TRUE(element.firstChildElement().isNull()) << "no field of the Header is written";
}

TEST_F(HeaderWalker, WithTheProgramsResolverTheRequiredFieldsAreWritten)
{
    const std::unique_ptr<HDNEntiteitT> h = walkAXHeaderIn(HDNWandelOmgevingT::programma());
    const HDNWandelingT &w = *wandeling;
    for (const QString &veld : {QStringLiteral("BerichtSoort"), QStringLiteral("Valuta")}) {
        ASSERT_NE(h->Velden.Zoek(veld), nullptr);
        EXPECT_TRUE(h->Velden.Zoek(veld)->Waarde.isGezet()) << veld.toStdString();
        EXPECT_FALSE(w.Bevindingen().contains(
            QStringLiteral("Het verplichte veld \"Header.%1\" kan nog niet worden gevuld.").arg(veld)));
    }
    EXPECT_EQ(h->Velden.Zoek(QStringLiteral("Valuta"))->Waarde.tekst(), QStringLiteral("002 EUR"));
}

} // namespace
