// The send page's guarantee order to Nationale Waarborg through the central
// service.

#include "pages/hdn/HDNVerzendenPage.h"

#include "core/base/Exceptions.h"
#include "core/platform/PrivateTempFiles.h"
#include "exchange/central/TarvoWebservice.h"
#include "hdn/exchange/messages/HDNBXBericht.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "products/calculationservice/SoapKlant.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFile>

namespace GarantieOpdrachtTeksten {
const QString kLetOp = QStringLiteral(
    "LET OP: U dient een getekende kopie van het door de klant getekende garantie opdrachtformulier én een door u "
    "getekende verklaring tussenpersoon in uw dossier te hebben alvorens de aanvraag in te schieten naar Nationale "
    "Waarborg !\r\rDruk OK als dit zo is.");
const QString kCaption = QStringLiteral("Versturen van een garantie opdracht naar Nationale Waarborg");
const QString kPrompt = QStringLiteral("Geef a.u.b. uw e-mailadres");
const QString kGeenEmail = QStringLiteral("Een geldig emailadres is verplicht");
} // namespace GarantieOpdrachtTeksten

void HDNVerzendenPageControllerT::SendGarantieOpdracht()
{
    using namespace GarantieOpdrachtTeksten;
    HypotheekBerekeningItemDataT *b = berekening();
    if (!b || !fDossier)
        return;
    const HuidigeSituatieDataT &hs = fDossier->HuidigeSituatie.getHuidigeSituatie();
    // The writer sends what it finds: an order without these would reach the
    // guarantee institution with dates of 1899 and house number 0.
    const QStringList ontbreekt = BankgarantieOntbreekt(*b, hs);
    if (!ontbreekt.isEmpty()) {
        ShowErrorText(BankgarantieTeksten::kOntbreekt.arg(ontbreekt.join(QStringLiteral(", "))));
        return;
    }

    const HDNBXOmgevingT omgeving = fDiensten.bxOmgeving ? fDiensten.bxOmgeving(*b) : HDNBXOmgevingT{};
    const HDNKantoorGegevensT kantoor = fDiensten.kantoor ? fDiensten.kantoor() : HDNKantoorGegevensT{};
    BankgarantieGegevensT g;
    g.kantoornaam = kantoor.bedrijfsnaam;
    g.adviseur = omgeving.gebruiker ? omgeving.gebruiker->getVolledigeNaam() : QString();
    g.kantoorPostcode = kantoor.postcode;
    g.kantoorPlaats = kantoor.plaatsnaam;
    g.afmNummer = kantoor.afmNummer;
    const QString email = omgeving.gebruiker ? omgeving.gebruiker->Email.getValue() : QString();

    if (MessageDlgEx(kLetOp, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbOK) | mbCancel) != IDOK)
        return;
    const std::optional<QString> adres = fDiensten.invoer ? fDiensten.invoer(kCaption, kPrompt, email) : std::nullopt;
    if (!adres)
        return;
    if (adres->trimmed().isEmpty()) {
        ShowMessageEx(kGeenEmail);
        return;
    }

    const auto *volgNr = dynamic_cast<const DataStringFieldT *>(fExtra);
    HDN_BX_xmlT schrijver(omgeving);
    schrijver.WriteBericht(*b, hs, volgNr ? volgNr->getValue() : QString());

    const PersoonsGegevensFieldT &client = hs.AlgemeneGegevens.getClientGegevens();
    const OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getOnderpand().getOnderpandItem();
    g.klantNaam = client.getVolledigeNaam();
    g.klantAdres = client.getAdresregel();
    g.woning = onderpand.getAdresregel();
    g.nieuwbouw = b->SoortScenario.getValue() == ssAankoopNieuwbouw;
    g.bouwnummer = onderpand.BouwPlanNr.getValue();
    g.situatienummer = onderpand.SituatieNr.getValue();

    // Names, BSN and addresses: the file lives only for the call, in this
    // run's private folder, never in the shared temporary folder.
    const PrivateTempFileT bestand(QStringLiteral(".xml"));
    try {
        const QByteArray tekst = schrijver.Tekst();
        QFile uit(bestand.path());
        if (bestand.path().isEmpty() || !uit.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            uit.write(tekst) != tekst.size() || !uit.flush())
            throw ETarvoError(QStringLiteral("Het bestand van de garantieopdracht kan niet worden aangemaakt."));
        uit.close();
        if (fDiensten.garantieOpdracht)
            fDiensten.garantieOpdracht(*adres, g, bestand.path());
    } catch (const ETarvoError &e) {
        ShowErrorText(e.message());
    } catch (const soap::SoapFoutT &e) {
        ShowErrorText(e.tekst());
    }
}
