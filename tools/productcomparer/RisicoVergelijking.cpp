#include "tools/productcomparer/RisicoVergelijking.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/products/termlife/RisVergelijkProduct.h"
#include "products/controller/BlackboxController.h"

namespace {

// The kind of the term-life products in the product layer's list.
constexpr int kRisicoVergelijkingVorm = 4;

} // namespace

QString VergelijkerLogoTekst(const QString &aPlaatje, bool aMetMaatschappij, const QString &aNaam)
{
    const QString markering = QStringLiteral("##");
    return aMetMaatschappij ? markering + aPlaatje + markering + aNaam : markering + markering + aNaam;
}

QString VergelijkerZichtbareTekst(const QString &aCel)
{
    const qsizetype plek = aCel.lastIndexOf(QStringLiteral("##"));
    return plek < 0 ? aCel : aCel.mid(plek + 2);
}

int VergelijkerVoortgang(int aGedaan, int anAantal)
{
    return anAantal <= 0 ? 100 : aGedaan * 95 / anAantal + 5;
}

void VergelijkRisicoverzekeringen(const RisicoVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                  const RisicoVergelijkingVolgT &aVolg)
{
    RisVergelijkInvoerT in;
    in.verzekerden = anInvoer.verzekerden;
    in.uitkering = anInvoer.uitkering;
    in.dekkingsmethode = anInvoer.dekkingsmethode;
    in.annuitairPercentage = anInvoer.annuitairPercentage;
    in.looptijd = anInvoer.gegevens.looptijd;
    in.looptijdPremie = anInvoer.gegevens.looptijdPremie;
    in.lengteClient = anInvoer.gegevens.client.lengte;
    in.gewichtClient = anInvoer.gegevens.client.gewicht;
    in.lengtePartner = anInvoer.gegevens.partner.lengte;
    in.gewichtPartner = anInvoer.gegevens.partner.gewicht;
    in.vergelijker = true;
    PersoonsGegevensFieldT client{QStringLiteral("ClientGegevens")};
    PersoonsGegevensFieldT partner{QStringLiteral("PartnerGegevens")};
    VergelijkerNaarPersoon(anInvoer.gegevens.client, client);
    VergelijkerNaarPersoon(anInvoer.gegevens.partner, partner);
    const RisVergelijkPersonenT personen{client, partner};
    const RisVergelijkBronT bron{aBron.producten, aBron.maatschappijMap, aBron.aanvang};

    const QStringList codes = aBron.producten.GetVerzekeringCodes(kRisicoVergelijkingVorm);
    for (int i = 0; i < codes.size(); ++i) {
        if (aVolg.voortgang)
            aVolg.voortgang(i, int(codes.size()));
        const std::optional<RisVergelijkRijT> rij = VergelijkRisicoProduct(codes.at(i), in, personen, bron);
        if (!rij)
            continue;
        RisicoVergelijkingRijT uit;
        uit.verzekering = VergelijkerLogoTekst(rij->icoon, !rij->icoon.isEmpty(), rij->product);
        uit.versie = rij->versie;
        uit.premie = rij->premie;
        uit.opmerking = rij->opmerking;
        if (aVolg.rij)
            aVolg.rij(uit);
    }
}
