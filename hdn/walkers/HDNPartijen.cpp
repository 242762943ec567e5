#include "hdn/walkers/HDNPartijen.h"

#include "hdn/definitions/HDNWandeling.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelTaxatie.h"

namespace {

// "Verzekerden" and "TaxBetOpdrachtgever" values the list reads.
constexpr int kPartijEigenaarClient = 0;
constexpr int kPartijEigenaarPartner = 1;
constexpr int kPartijEigenaarBeiden = 2;
constexpr int kPartijOpdrachtgeverClient = 1;
constexpr int kPartijOpdrachtgeverBeiden = 2;

// Term-life products that insure one person even when the policy is of both.
const QStringList kPartijEenVerzekerdeRisico = {QStringLiteral("FLRR"), QStringLiteral("FLRRN")};

// The owner and whether a third party exists, of the policy of a life
// application.
struct HDNPartijLevenPolisT
{
    int eigenaar = 0;
    bool derde = false;
};

HDNPartijLevenPolisT partijLevenPolis(const HDNBerichtOptiesT &o)
{
    HDNPartijLevenPolisT polis;
    QString product;
    if (o.aRisicoAanvraag && o.aRisicoVerzekering) {
        polis.eigenaar = int(o.aRisicoVerzekering->Verzekerden.getValue());
        product = o.aRisicoVerzekering->Product.getValue();
    } else if (!o.aRisicoAanvraag && o.aGemengdeVerzekering) {
        polis.eigenaar = int(o.aGemengdeVerzekering->Verzekerden.getValue());
    }
    polis.derde = polis.eigenaar == kPartijEigenaarBeiden &&
                  !(o.aRisicoAanvraag && kPartijEenVerzekerdeRisico.contains(product));
    return polis;
}

} // namespace

HDNPartijLijstT HDNPartijLijstT::van(const HDNBerichtOptiesT &anOpties, const HypotheekBerekeningItemDataT &aBerekening,
                                     const HuidigeSituatieDataT &aSituatie)
{
    HDNPartijLijstT lijst;
    QStringList &r = lijst.fRollen;
    r << HDNPartijRolT::Tussenpersoon;
    switch (anOpties.Soort()) {
    case HDNBerichtSoortT::AX:
        r << HDNPartijRolT::Client;
        if (aSituatie.heeftPartner())
            r << HDNPartijRolT::Partner;
        if (!aBerekening.NotarisID.getNotaris().NotarisGUID.getValue().isEmpty())
            r << HDNPartijRolT::Notaris;
        break;
    case HDNBerichtSoortT::LX: {
        const HDNPartijLevenPolisT polis = partijLevenPolis(anOpties);
        // An owner of another value (nobody, apart) has no person of its own:
        // its occurrence travels without a role.
        if (polis.eigenaar == kPartijEigenaarClient || polis.eigenaar == kPartijEigenaarBeiden)
            r << HDNPartijRolT::Client;
        else if (polis.eigenaar == kPartijEigenaarPartner)
            r << HDNPartijRolT::Partner;
        else
            r << QString();
        if (polis.derde)
            r << (aSituatie.heeftPartner() ? HDNPartijRolT::Partner : HDNPartijRolT::Notaris);
        break;
    }
    case HDNBerichtSoortT::TX: {
        const TaxatieDataT &tax = aBerekening.Taxatieaanvraag.getTaxatie();
        const int opdrachtgever = int(tax.TaxBetOpdrachtgever.getValue());
        if (opdrachtgever == kPartijOpdrachtgeverClient || opdrachtgever == kPartijOpdrachtgeverBeiden)
            r << HDNPartijRolT::Client;
        if (opdrachtgever == kPartijOpdrachtgeverBeiden)
            r << HDNPartijRolT::Partner;
        if (tax.TaxMakelaarOpnemen.getValue())
            r << HDNPartijRolT::Makelaar;
        if (tax.TaxNotarisOpnemen.getValue())
            r << HDNPartijRolT::Notaris;
        break;
    }
    }
    return lijst;
}

HDNPartijLijstT HDNPartijLijstT::van(const HDNWandelingT &aWandeling, const HDNBerichtOptiesT &anOpties)
{
    return van(anOpties, aWandeling.Berekening(), aWandeling.HuidigeSituatie().getHuidigeSituatie());
}

QString HDNPartijLijstT::Referentie(const QString &aRol) const
{
    const qsizetype plaats = aRol.isEmpty() ? -1 : fRollen.indexOf(aRol);
    return plaats < 0 ? QString() : QStringLiteral("ref%1").arg(plaats + 1);
}

namespace {

// The first item of an office list whose company name equals aNaam ignoring
// case.
template <class T, class F>
T *partijZoekOpNaam(KantoorAdresLijstT<T> &aLijst, const QString &aNaam, F aBedrijfsNaam)
{
    if (aNaam.trimmed().isEmpty())
        return nullptr;
    for (int i = 0; i < aLijst.getCount(); ++i)
        if (aBedrijfsNaam(aLijst.getItem(i)).compare(aNaam, Qt::CaseInsensitive) == 0)
            return &aLijst.getItem(i);
    return nullptr;
}

} // namespace

MakelaarDataT *HDNZoekMakelaar(KantoorDataT *aKantoor, const QString &aNaam)
{
    return aKantoor ? partijZoekOpNaam(aKantoor->getMakelaars(), aNaam,
                                       [](const MakelaarDataT &m) { return m.MakBedrijfsNaam.getValue(); })
                    : nullptr;
}

NotarisDataT *HDNZoekNotaris(KantoorDataT *aKantoor, const QString &aNaam)
{
    return aKantoor ? partijZoekOpNaam(aKantoor->getNotarissen(), aNaam,
                                       [](const NotarisDataT &n) { return n.BedrijfsNaam.getValue(); })
                    : nullptr;
}

namespace {

KantoorDataT *partijKantoor(const HDNWandelingT &aWandeling)
{
    const HDNWandelDienstenT &diensten = aWandeling.Diensten();
    return diensten.kantoor ? diensten.kantoor(QString()) : nullptr;
}

} // namespace

MakelaarDataT *HDNBerichtMakelaar(const HDNWandelingT &aWandeling)
{
    return HDNZoekMakelaar(partijKantoor(aWandeling),
                           aWandeling.Berekening().Taxatieaanvraag.getTaxatie().TaxMakelaar.getValue());
}

NotarisDataT *HDNBerichtNotaris(const HDNWandelingT &aWandeling, bool aTaxatieAanvraag)
{
    HypotheekBerekeningItemDataT &berekening = aWandeling.Berekening();
    if (aTaxatieAanvraag)
        return HDNZoekNotaris(partijKantoor(aWandeling), berekening.Taxatieaanvraag.getTaxatie().TaxNotaris.getValue());
    return &berekening.NotarisID.getNotaris();
}

PersoonsGegevensFieldT *HDNPartijPersoon(const HDNWandelingT &aWandeling, const QString &aRol)
{
    AnalyseAlgemeenDataT &algemeen = aWandeling.HuidigeSituatie().getAlgemeneGegevens().getAnalyseAlgemeen();
    if (aRol == HDNPartijRolT::Client)
        return &algemeen.ClientGegevens;
    if (aRol == HDNPartijRolT::Partner)
        return &algemeen.PartnerGegevens;
    return nullptr;
}
