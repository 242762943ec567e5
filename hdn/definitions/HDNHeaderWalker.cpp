#include "hdn/definitions/HDNHeaderWalker.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelTaxatie.h"

namespace {

// The sub-entities the Header walker handles; any other stays as loaded.
const QStringList kBehandeld = {
    QStringLiteral("VerzendTijd"),        QStringLiteral("VerzendDt"),
    QStringLiteral("RetourPostbus"),      QStringLiteral("RetourPostbusKopie"),
    QStringLiteral("StukkenPerPost"),     QStringLiteral("HeaderTekst"),
    QStringLiteral("TekstRegels"),        QStringLiteral("VoorlopigeOfferteDt"),
    QStringLiteral("RoerendeOnroerendeZaken"), QStringLiteral("VerwachteVerkoopDt"),
    QStringLiteral("OntbVwdnDt"),         QStringLiteral("AanvragerBestaandeHyp"),
    QStringLiteral("KortingsRegeling"),   QStringLiteral("TussenPersoon"),
    QStringLiteral("TweedeTussenPersoon"),
};
// Numbered 1 whether they are kept or not.
const QStringList kAltijdGenummerd = {QStringLiteral("HeaderTekst"), QStringLiteral("RetourPostbus"),
                                      QStringLiteral("RetourPostbusKopie")};
// Never written from the Header.
const QStringList kNooit = {QStringLiteral("StukkenPerPost"), QStringLiteral("VoorlopigeOfferteDt")};
const QStringList kAltijdWeg = {QStringLiteral("VerwachteVerkoopDt"), QStringLiteral("OntbVwdnDt"),
                                QStringLiteral("AanvragerBestaandeHyp"), QStringLiteral("KortingsRegeling"),
                                QStringLiteral("TweedeTussenPersoon")};

const QString kHeaderTekst = QStringLiteral("HeaderTekst");
const QString kTekstRegels = QStringLiteral("TekstRegels");

bool heeftTekst(const HDNHeaderGegevensT *aHeader)
{
    return aHeader && !aHeader->Tekstregel1.isEmpty();
}

// The free text lines of the message's kind: their options, or none when the
// kind has no header text for this message.
std::optional<HDNBerichtOptiesT> tekstRegelOpties(const HDNEntiteitT &anEntiteit, const HDNBerichtOptiesT &o)
{
    HDNBerichtOptiesT opties = o.Gereset();
    if (o.aLevenAanvraag && o.aRisicoAanvraag) {
        if (!o.aRisicoVerzekering || o.aRisicoVerzekering->HeaderHDNRisicoaanvraag.getValue().isEmpty())
            return std::nullopt;
        opties.aGemengdeVerzekering = o.aGemengdeVerzekering;
        opties.aLevenAanvraag = true;
        opties.aRisicoAanvraag = true;
        opties.aRisicoVerzekering = o.aRisicoVerzekering;
        opties.aTaxateurNummer.clear();
        return opties;
    }
    if (o.aLevenAanvraag) {
        if (!o.aGemengdeVerzekering || o.aGemengdeVerzekering->HeaderHDNLevenaanvraag.getValue().isEmpty())
            return std::nullopt;
        opties.aGemengdeVerzekering = o.aGemengdeVerzekering;
        opties.aLevenAanvraag = true;
        return opties;
    }
    if (o.aTaxatieAanvraag) {
        if (!anEntiteit.Berekening ||
            anEntiteit.Berekening->Taxatieaanvraag.getTaxatie().TaxHeaderTaxatie.getValue().isEmpty())
            return std::nullopt;
        opties.aTaxatieAanvraag = true;
        opties.aTaxateurNaam = o.aTaxateurNaam;
        opties.aTaxateurNummer = o.aTaxateurNummer;
        opties.aTaxateurOntvangerCode = o.aTaxateurOntvangerCode;
        opties.aTaxateurVersie = o.aTaxateurVersie;
        return opties;
    }
    if (!heeftTekst(anEntiteit.HDNHeader))
        return std::nullopt;
    return opties;
}

// A return box needs the receiver's HDN number, and is never part of a
// valuation request.
bool heeftOntvanger(const HDNEntiteitT &anEntiteit, const HDNBerichtOptiesT &o, bool aKopie)
{
    const HDNHeaderGegevensT *header = anEntiteit.HDNHeader;
    if (o.aTaxatieAanvraag || !header)
        return false;
    return !(aKopie ? header->HDNNrOntvangerRKPG : header->HDNNrOntvangerKPG).isEmpty();
}

} // namespace

void WalkHeader(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    walk.Velden(kHDNHeaderResolver);
    const HDNBerichtOptiesT &o = anInvoer.opties;

    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        const QString &naam = aSub.Naam;
        if (!kBehandeld.contains(naam))
            return;
        if (kAltijdGenummerd.contains(naam))
            HDNWandelaarT::Nummer(aSub, 1);

        if (kNooit.contains(naam)) {
            HDNWandelaarT::LaatWeg(aSub);
        } else if (naam == kHeaderTekst) {
            if (!heeftTekst(anEntiteit.HDNHeader)) {
                HDNWandelaarT::LaatWeg(aSub);
            } else {
                HDNWandelInvoerT invoer = walk.SubInvoer(aSub);
                invoer.opties = o.Gereset();
                WalkHeader(aSub, aWandeling, invoer);
            }
        } else if (naam == kTekstRegels) {
            if (const std::optional<HDNBerichtOptiesT> opties = tekstRegelOpties(anEntiteit, o)) {
                HDNWandelaarT::Nummer(aSub, 1);
                HDNWandelInvoerT invoer = walk.SubInvoer(aSub);
                invoer.opties = *opties;
                WalkHeader(aSub, aWandeling, invoer);
            } else {
                HDNWandelaarT::LaatWeg(aSub);
            }
        } else if (naam == QLatin1String("RetourPostbus")) {
            if (!heeftOntvanger(anEntiteit, o, false))
                HDNWandelaarT::LaatWeg(aSub);
        } else if (naam == QLatin1String("RetourPostbusKopie")) {
            if (!heeftOntvanger(anEntiteit, o, true))
                HDNWandelaarT::LaatWeg(aSub);
        }

        if (kAltijdWeg.contains(naam))
            HDNWandelaarT::LaatWeg(aSub);

        if (aSub.Opnemen && naam != kHeaderTekst && naam != kTekstRegels) {
            HDNWandelInvoerT invoer = walk.SubInvoer(aSub);
            invoer.opties.aToolExport = false;
            invoer.opties.aViaHoofdkantoor = false;
            invoer.opties.aOrigineleVerzender = false;
            invoer.opties.aCRMToDo = false;
            WalkHeader(aSub, aWandeling, invoer);
        }
    });
}
