#include "insurers/florius/FloriusRisico.h"

#include "products/productdb/BlackboxSettings.h"

void FloriusRisicoBBT::Create()
{
    FloriusBBT::Create();
    InfoT &i = info();
    i.AantalMogelijkeVerzekerden = 1;
    i.infoRisicoDekkingen = {QStringLiteral("Gelijkblijvend"), annuitairNaam()};
    i.RendementInfoTekst = QStringLiteral("Risicoverzekeringen hebben geen rendement");
    i.infoPremieDepotMogelijk = false;
    // The term life has no return and no deposit.
    i.RendementKeuzeNietVrij = true;
    BlackboxLog(QStringLiteral("Florius risico created"));
}

bool FloriusRisicoBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

void FloriusRisicoBBT::controleerMinimumLeeftijd(bool aVerzekerd, int aLeeftijd)
{
    if (aVerzekerd && aLeeftijd < 18)
        foutmelding = QStringLiteral("De minimale leeftijd is 18 jaar.");
}

void FloriusRisicoBBT::controleerMaximumLeeftijd(bool aVerzekerd, int aLeeftijd)
{
    if (aVerzekerd && aLeeftijd > 80)
        foutmelding = QStringLiteral("De maximale aanvangsleeftijd is 80 jaar.");
}

void FloriusRisicoBBT::controleerEindLeeftijd(bool aVerzekerd, int aLeeftijd)
{
    if (foutmelding.isEmpty() && aVerzekerd && invoer().invoerMaandenLooptijd / 12.0 + aLeeftijd > 75)
        foutmelding = QStringLiteral("De maximale eindleeftijd is 75 jaar.");
}

void FloriusRisicoBBT::controleerLooptijd()
{
    if (invoer().invoerMaandenLooptijd < 120)
        foutmelding = QStringLiteral("De minimale looptijd is 10 jaar.");
    if (invoer().invoerMaandenLooptijd > 360)
        foutmelding = QStringLiteral("De maximale looptijd is 30 jaar.");
}

void FloriusRisicoBBT::controleerPremieDuur(bool aAnnuitair)
{
    const InvoerT &in = invoer();
    if (aAnnuitair && in.invoerMaandenLooptijd != in.invoerMaandenLooptijdPremieBetalen + 60)
        foutmelding = QStringLiteral("Bij annuitair-dalende risicodekking moet de duur van premiebetaling 5 jaar "
                                     "korter zijn dan de duur van de verzekering.");
    if (!aAnnuitair && in.invoerMaandenLooptijd != in.invoerMaandenLooptijdPremieBetalen)
        foutmelding = QStringLiteral("Bij de gelijkblijvende risicodekking moet de duur van premiebetaling gelijk "
                                     "zijn aan de duur van de verzekering.");
}

void FloriusRisicoBBT::controleerMinimumBedrag(bool aVerzekerd, double aBedrag)
{
    if (foutmelding.isEmpty() && aVerzekerd && aBedrag < kMinimumBedrag)
        foutmelding = QStringLiteral("Bij de risicoverzekering van Florius is het minimaal te verzekeren bedrag "
                                     "50.000 euro.");
}

int FloriusRisicoBBT::berekenPremie()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    controleerMinimumLeeftijd(client, in.invoerLeeftijdClient);
    controleerMaximumLeeftijd(client, in.invoerLeeftijdClient);
    controleerEindLeeftijd(client, in.invoerLeeftijdClient);
    controleerLooptijd();
    const bool annuitair = client && in.invoerClientDekkingMethode == annuitairNaam();
    controleerPremieDuur(annuitair);
    controleerMinimumBedrag(client, in.invoerClientBedrag);

    bool ok = false;
    double premie = 0;
    if (foutmelding.isEmpty())
        premie = berekenFloriusPremie(annuitair, netto(), in.invoerClientBedrag, ok);
    uitvoerDirect().uitvoerPremie = ok ? premie : 0;
    return ok ? 0 : 1;
}

void FloriusRisicoNetto2LBBT::Create()
{
    FloriusRisicoBBT::Create();
    info().AantalMogelijkeVerzekerden = 2;
    BlackboxLog(QStringLiteral("Florius risico 2L created"));
}

bool FloriusRisicoNetto2LBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

int FloriusRisicoNetto2LBBT::berekenPremie()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    if (!(client && partner))
        foutmelding = QStringLiteral("Deze verzekering is alleen geschikt voor het verzekeren van twee levens");
    controleerMinimumLeeftijd(client, in.invoerLeeftijdClient);
    controleerMinimumLeeftijd(partner, in.invoerLeeftijdPartner);
    controleerMaximumLeeftijd(client, in.invoerLeeftijdClient);
    controleerMaximumLeeftijd(partner, in.invoerLeeftijdPartner);
    controleerEindLeeftijd(client, in.invoerLeeftijdClient);
    controleerEindLeeftijd(partner, in.invoerLeeftijdPartner);
    controleerLooptijd();
    const bool annuitair = (client && in.invoerClientDekkingMethode == annuitairNaam())
                           || (partner && in.invoerPartnerDekkingMethode == annuitairNaam());
    controleerPremieDuur(annuitair);
    controleerMinimumBedrag(client, in.invoerClientBedrag);
    controleerMinimumBedrag(partner, in.invoerPartnerBedrag);

    bool ok = false;
    double premie = 0;
    if (foutmelding.isEmpty())
        premie = berekenFloriusPremie2L(annuitair, in.invoerClientBedrag, in.invoerPartnerBedrag, ok);
    uitvoerDirect().uitvoerPremie = ok ? premie : 0;
    return ok ? 0 : 1;
}
