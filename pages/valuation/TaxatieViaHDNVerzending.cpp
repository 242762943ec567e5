#include "pages/valuation/TaxatieViaHDNVerzending.h"

#include "hdn/definitions/HDNBerichtOpties.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/MyXML.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"
#include "hdn/exchange/HDNBerichtSchrijver.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "hdn/exchange/HDNPlaatsing.h"
#include "model/HDNEnums.h"

#include <QDir>
#include <QFileInfo>

TXUitkomstT WriteTX(const TXOpdrachtT &o)
{
    TXUitkomstT uit;
    auto *object = dynamic_cast<HDNObjectT *>(o.hdnObject);
    if (!object || !o.dossier)
        return uit;

    HDNBerichtOptiesT opties;
    opties.aDossier = o.dossier;
    opties.aTaxatieAanvraag = true;
    // The Header's AanvraagVolgNr: the valuer's answers find the dossier by it.
    opties.anAanvraagVolgNr = &o.dossier->HypotheekId;
    opties.aTaxateurNaam = o.taxateur.bedrijfsnaam;
    opties.aTaxateurNummer = o.taxateur.hdnNummer;
    opties.aTaxateurOntvangerCode = o.taxateur.ontvangerCode;
    opties.aTaxateurVersie = o.taxateur.hdnVersie;
    if (!object->PrepareMessage(opties))
        return uit;
    // The valuation request keeps the rule of every message: checked
    // before it is placed, refused with its findings.
    object->setHuidigeHDNVersie(o.taxateur.hdnVersie);
    const HDNGecontroleerdBerichtT gecontroleerd = SchrijfGecontroleerdHDNBericht(*object);
    if (!gecontroleerd.isVerzendbaar()) {
        uit.tekst = HDNWeigeringTekst(gecontroleerd.bevindingen);
        return uit;
    }

    hdn::MyXMLT bericht(o.kantoorId, o.melding);
    bericht.Document() = SchrijfHDNBericht(*object, HDNBerichtSoortT::TX, o.taxateur.hdnVersie);
    uit.bestandsnaam = object->MakeMessageFileName(QStringLiteral("TX"), nullptr,
                                                   o.taxateur.hdnNummer, nullptr, o.berekening);
    const HDNAfleveringT aflevering = HDNPlaatsingT(bericht).DeliverHDNBericht(
        uit.bestandsnaam, HDNStatusWaarden::kTaxatieAanvraagKlaargezet, false, true, *o.dossier,
        o.storage);
    uit.tekst = aflevering.resultaat;

    const QString hdnMap = o.hdnMap.trimmed();
    const bool inOutMap =
        !hdnMap.isEmpty() &&
        QFileInfo(QDir(HDNClientOutMap(hdnMap)).filePath(uit.bestandsnaam)).isFile();
    if (inOutMap && !aflevering.fout) {
        uit.geplaatst = object->WriteSBF(uit.bestandsnaam.left(2), uit.bestandsnaam.mid(2, 6),
                                         uit.bestandsnaam, hdnMap);
        return uit;
    }
    if (uit.tekst.isEmpty() && !aflevering.inSupportGevonden && !aflevering.inSupportGestart &&
        !aflevering.direktbankAanwezig && !aflevering.blgAanwezig)
        uit.tekst = HDNSchrijfTeksten::kHDNPathOnjuist;
    return uit;
}
