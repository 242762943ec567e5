#include "model/ModelInkomen.h"

#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <algorithm>
#include <cmath>

TARVO_DATA_CLASS_DEFINITION(InkomenItemDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(AnalyseInkomenDataT, DataObjectT)

namespace {
bool inSoorten(int aSoort, std::initializer_list<int> someSoorten)
{
    return std::find(someSoorten.begin(), someSoorten.end(), aSoort) != someSoorten.end();
}
} // namespace

// ---------------------------------------------------------------------------

int InkomenItemDataT::getAantalTermijnenPerJaar() const
{
    switch (InkomenTermijn.getValue()) {
    case 1: return 12;
    case 2: return 13;
    case 3: return 4;
    case 4: return 2;
    case 5: return 1;
    default: return 0;
    }
}

double InkomenItemDataT::getJaarloon() const
{
    switch (SoortDienstverband.getValue()) {
    case 15: case 16: case 20: case 27: return 0.0;
    default: return getJaarInkomen();
    }
}

double InkomenItemDataT::getVakantiegeld() const
{
    return RoundHalfEven(getJaarInkomen() * Vakantiegeld.getValue() / 100.0);
}

double InkomenItemDataT::getBrutoJaarsalaris() const
{
    const double jaar = getJaarInkomen();
    return jaar + (Maand13.getValue() ? jaar / 12.0 : 0.0) + (Maand14.getValue() ? jaar / 12.0 : 0.0)
           + getVakantiegeld();
}

double InkomenItemDataT::getBrutoJaarinkomen() const
{
    if (SoortDienstverband.getValue() == 7)
        return Pensioen.getValue();
    return getBrutoJaarsalaris() + VastEindeJaar.getValue() + getOverwerkPerJaar()
           + getOnregelmatigheidsToeslagPerJaar() + Provisie.getValue() + Tantiemes.getValue() + Bonus.getValue()
           + VEBtoeslag.getValue();
}

double InkomenItemDataT::getVUTUitkering() const
{
    if (SoortDienstverband.getValue() != 20)
        return 0.0;
    return RoundHalfEven(getJaarInkomen() * (1.0 + Vakantiegeld.getValue() / 100.0));
}

// ---------------------------------------------------------------------------

SpecificatieInkomenFieldT::SpecificatieInkomenFieldT(QString aName) : DataCompositeFieldT(std::move(aName))
{
    InkomenLoon.setValue(true);
}

const DataBooleanFieldT &SpecificatieInkomenFieldT::getInkLoon(int anIndex) const
{
    switch (anIndex) {
    case 0: return InkomenLoon;
    case 1: return InkomenLoon1;
    case 2: return InkomenLoon2;
    default:
        throw ETarvoError(
            QStringLiteral("InkLoonArray[index]: Index moet 0, 1 of 2 zijn. Opgegeven index=%1.").arg(anIndex));
    }
}

DataBooleanFieldT &SpecificatieInkomenFieldT::getInkLoon(int anIndex)
{
    return const_cast<DataBooleanFieldT &>(static_cast<const SpecificatieInkomenFieldT &>(*this).getInkLoon(anIndex));
}

int SpecificatieInkomenFieldT::getAantalLoonInkomens() const
{
    if (InkomenLoon2.getValue())
        return 3;
    if (InkomenLoon1.getValue())
        return 2;
    return InkomenLoon.getValue() ? 1 : 0;
}

// ---------------------------------------------------------------------------

void AnalyseInkomenDataT::maakStandaardLoonInkomens()
{
    for (InkomenArrayFieldT *lijst : {&LoonInkomensClient, &LoonInkomensPartner})
        while (lijst->getCount() < 3)
            lijst->addNew().Vakantiegeld.setValue(8.0);
}

bool AnalyseInkomenDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *ander = dynamic_cast<const AnalyseInkomenDataT *>(&anOther);
    const bool verschil = root().differs(anOther.root(), nullptr);
    if (!verschil || !aList || !ander)
        return ander ? verschil : DataObjectT::differs(anOther, aList);

    aList->push_back(DataDiffT::captionOnly(QStringLiteral("Inkomensgegevens cliënt")));
    aList->push_back(DataDiffT::levelChange(1));
    const SpecificatieInkomenFieldT &eigenSpec = SpecInkomenClient;
    const SpecificatieInkomenFieldT &anderSpec = ander->SpecInkomenClient;
    for (int i = 0; i < 3; ++i) {
        if (!eigenSpec.getInkLoon(i).getValue())
            continue;
        if (i >= LoonInkomensClient.getCount() || i >= ander->LoonInkomensClient.getCount())
            continue;
        CompareFlaggedValue(aList, QString(), eigenSpec.getInkLoon(i), anderSpec.getInkLoon(i),
                            LoonInkomensClient.getItems(i).root(), ander->LoonInkomensClient.getItems(i).root());
    }
    const BijAfVerItemDataT &e = BijAfVersClient.getBijAfVerItem();
    const BijAfVerItemDataT &a = ander->BijAfVersClient.getBijAfVerItem();
    const struct
    {
        const DataBooleanFieldT &eigenSchakelaar;
        const DataBooleanFieldT &anderSchakelaar;
        const DataFieldT &eigen;
        const DataFieldT &andere;
    } regels[] = {
        {eigenSpec.InkomenOverig, anderSpec.InkomenOverig, e.OverigInkomen1, a.OverigInkomen1},
        {eigenSpec.InkomenOverig, anderSpec.InkomenOverig, e.OverigInkomen2, a.OverigInkomen2},
        {eigenSpec.InkomenOverig, anderSpec.InkomenOverig, e.OverigInkomen3, a.OverigInkomen3},
        {eigenSpec.BijtellingAlimentatie, anderSpec.BijtellingAlimentatie, e.AlimentatieOntvangsten,
         a.AlimentatieOntvangsten},
        {eigenSpec.BijtellingAuto, anderSpec.BijtellingAuto, e.AutoCatalogusWaarde, a.AutoCatalogusWaarde},
        {eigenSpec.BijtellingAuto, anderSpec.BijtellingAuto, e.AutoEigenBijdrage, a.AutoEigenBijdrage},
        {eigenSpec.BijtellingAuto, anderSpec.BijtellingAuto, e.AutoPercentage, a.AutoPercentage},
        {eigenSpec.BijtellingOverig, anderSpec.BijtellingOverig, e.OverigeBijtellingen, a.OverigeBijtellingen},
        {eigenSpec.AftrekpostAlimentatie, anderSpec.AftrekpostAlimentatie, e.AlimentatieVerplichtingen,
         a.AlimentatieVerplichtingen},
        {eigenSpec.AftrekpostLijfrente, anderSpec.AftrekpostLijfrente, e.Lijfrentepremies, a.Lijfrentepremies},
        {eigenSpec.AftrekpostOverig, anderSpec.AftrekpostOverig, e.OverigeAftrekposten, a.OverigeAftrekposten},
        {eigenSpec.VerplichtingDK, anderSpec.VerplichtingDK, e.ConsumptiefKrediet1, a.ConsumptiefKrediet1},
        {eigenSpec.VerplichtingPL, anderSpec.VerplichtingPL, e.ConsumptiefKrediet2, a.ConsumptiefKrediet2},
    };
    for (const auto &r : regels)
        CompareFlaggedField(aList, QString(), r.eigenSchakelaar, r.anderSchakelaar, r.eigen, r.andere);
    aList->push_back(DataDiffT::levelChange(-1));
    return verschil;
}

// ---------------------------------------------------------------------------

double AOWBronT::getAOWLeeftijd(int aLeeftijd) const
{
    const TDateTime geboren = AddMonths(-12 * aLeeftijd, Today());
    return InstellingenObjectT::getInstance().getAOWLeeftijd(geboren);
}

double AOWBronT::getAOWPerMaand(int aKortingsjaren, bool aSamenwonend) const
{
    return AOWCalculationObjectT::getAOWPerMaand(aKortingsjaren, aSamenwonend);
}

const AOWBronT &AOWBronT::standaard()
{
    static const AOWBronT bron;
    return bron;
}

// ---------------------------------------------------------------------------

const SpecificatieInkomenFieldT &AnalyseInkomenFieldT::specificatie(bool isClient) const
{
    return isClient ? getObject().SpecInkomenClient : getObject().SpecInkomenPartner;
}

const BijAfVerItemDataT &AnalyseInkomenFieldT::bijAfVer(bool isClient) const
{
    return (isClient ? getObject().BijAfVersClient : getObject().BijAfVersPartner).getBijAfVerItem();
}

const InkomenItemDataT *AnalyseInkomenFieldT::record(bool isClient, int anIndex) const
{
    const InkomenArrayFieldT &lijst = isClient ? getObject().LoonInkomensClient : getObject().LoonInkomensPartner;
    return anIndex >= 0 && anIndex < lijst.getCount() ? &lijst.getItems(anIndex) : nullptr;
}

const InkomenItemDataT *AnalyseInkomenFieldT::telt(bool isClient, int anIndex) const
{
    if (!specificatie(isClient).getInkLoon(anIndex).getValue())
        return nullptr;
    return record(isClient, anIndex);
}

int AnalyseInkomenFieldT::getAantalLoonInkomens(bool isClient) const
{
    int aantal = 0;
    for (int i = 0; i < 3; ++i)
        if (specificatie(isClient).getInkLoon(i).getValue())
            ++aantal;
    return aantal;
}

double AnalyseInkomenFieldT::getBrutoJaarinkomenLoon(bool isClient, int anIndex) const
{
    const InkomenItemDataT *r = telt(isClient, anIndex);
    return r ? r->getBrutoJaarinkomen() : 0.0;
}

double AnalyseInkomenFieldT::getLoon(bool isClient) const
{
    if (!specificatie(isClient).InkomenLoon.getValue())
        return specificatie(isClient).Inkomen.getValue();
    double s = 0.0;
    for (int i = 0; i < 3; ++i)
        s += getBrutoJaarinkomenLoon(isClient, i);
    return s;
}

double AnalyseInkomenFieldT::getBrutoJaarinkomen(bool isClient) const
{
    const SpecificatieInkomenFieldT &s = specificatie(isClient);
    double result = getLoon(isClient);
    if (s.InkomenOverig.getValue())
        result += getOverigInkomen(isClient, {10, 15, 17}, -1);
    if (s.BijtellingAlimentatie.getValue())
        result += bijAfVer(isClient).AlimentatieOntvangsten.Bedrag.getValue();
    return result;
}

double AnalyseInkomenFieldT::getOverigInkomen(bool isClient, std::initializer_list<int> someSoorten,
                                              int aMinimaleDuur) const
{
    if (!specificatie(isClient).InkomenOverig.getValue())
        return 0.0;
    double s = 0.0;
    for (int i = 0; i < 3; ++i) {
        const OverigInkomenFieldT &o = bijAfVer(isClient).getOverigInkomen(i);
        if (o.Soort.isNull() || !inSoorten(o.Soort.getValue(), someSoorten))
            continue;
        if (aMinimaleDuur != -1 && !o.Duur.isNull() && o.Duur.getValue() < aMinimaleDuur)
            continue;
        s += o.Bedrag.getValue();
    }
    return s;
}

double AnalyseInkomenFieldT::getAlimentatie(bool isClient, bool aBetaald) const
{
    const SpecificatieInkomenFieldT &s = specificatie(isClient);
    if (aBetaald)
        return s.AftrekpostAlimentatie.getValue() ? bijAfVer(isClient).AlimentatieVerplichtingen.Bedrag.getValue() : 0.0;
    return s.BijtellingAlimentatie.getValue() ? bijAfVer(isClient).AlimentatieOntvangsten.Bedrag.getValue() : 0.0;
}

double AnalyseInkomenFieldT::overigVast(bool isClient, int anIndex) const
{
    if (anIndex == 0 && specificatie(isClient).InkomenOverig.getValue())
        return getOverigInkomen(isClient, {10, 15, 17}, -1);
    return 0.0;
}

double AnalyseInkomenFieldT::getVariabelInkomen(bool isClient, int anIndex) const
{
    const InkomenItemDataT *r = telt(isClient, anIndex);
    const double eigen = r ? r->Provisie.getValue() + r->Tantiemes.getValue() + r->Bonus.getValue()
                                 + r->VEBtoeslag.getValue()
                           : 0.0;
    return eigen + overigVast(isClient, anIndex);
}

double AnalyseInkomenFieldT::getVariabelInkomenZonderProvisie(bool isClient, int anIndex) const
{
    const InkomenItemDataT *r = telt(isClient, anIndex);
    const double eigen = r ? r->Tantiemes.getValue() + r->Bonus.getValue() + r->VEBtoeslag.getValue() : 0.0;
    return eigen + overigVast(isClient, anIndex);
}

double AnalyseInkomenFieldT::getTantiemesBonus(bool isClient, int anIndex) const
{
    const InkomenItemDataT *r = telt(isClient, anIndex);
    const double eigen = r ? r->Tantiemes.getValue() + r->Bonus.getValue() : 0.0;
    return eigen + overigVast(isClient, anIndex);
}

namespace {
double metMaanden(const InkomenItemDataT &r)
{
    const double jaar = r.getJaarInkomen();
    return jaar + (r.Maand13.getValue() ? jaar / 12.0 : 0.0) + (r.Maand14.getValue() ? jaar / 12.0 : 0.0);
}
} // namespace

double AnalyseInkomenFieldT::getJaarsalaris(bool isClient, int anIndex) const
{
    const double onbepaald = specificatie(isClient).Inkomen.getValue();
    if (onbepaald > 0.0)
        return onbepaald;
    const InkomenItemDataT *r = telt(isClient, anIndex);
    return r ? metMaanden(*r) : 0.0;
}

double AnalyseInkomenFieldT::getJaarsalarisMetOverwerk(bool isClient, int anIndex) const
{
    const double onbepaald = specificatie(isClient).Inkomen.getValue();
    if (onbepaald > 0.0)
        return onbepaald;
    const InkomenItemDataT *r = record(isClient, anIndex);
    return getJaarsalaris(isClient, anIndex) + (r ? r->getOverwerkPerJaar() : 0.0);
}

double AnalyseInkomenFieldT::getVastJaarinkomen(bool isClient, int anIndex) const
{
    const double onbepaald = specificatie(isClient).Inkomen.getValue();
    if (onbepaald > 0.0)
        return onbepaald;
    const InkomenItemDataT *r = telt(isClient, anIndex);
    if (!r)
        return 0.0;
    return metMaanden(*r) + r->VastEindeJaar.getValue() + r->getOnregelmatigheidsToeslagPerJaar()
           + r->getOverwerkPerJaar();
}

int AnalyseInkomenFieldT::getSoortDienstverband(bool isClient, int anIndex) const
{
    const InkomenItemDataT *r = telt(isClient, anIndex);
    return r ? r->SoortDienstverband.getValue() : 11;
}

int AnalyseInkomenFieldT::getUrenPerWeek(bool isClient, int anIndex) const
{
    const InkomenItemDataT *r = telt(isClient, anIndex);
    if (!r)
        return 0;
    if (anIndex == 0 && r->UrenPerWeek.isNull()) {
        if (!isClient)
            return 40;
        switch (r->SoortDienstverband.getValue()) {
        case 5: case 6: case 8: case 9: case 10: case 17: case 18: case 19: case 20: case 21: case 27: return 0;
        default: return 40;
        }
    }
    return r->UrenPerWeek.getValue();
}

int AnalyseInkomenFieldT::getTotaalUrenPerWeek(bool isClient) const
{
    int s = 0;
    for (int i = 0; i < 3; ++i)
        s += getUrenPerWeek(isClient, i);
    return s;
}

double AnalyseInkomenFieldT::getDeeltijdPercentage(bool isClient) const
{
    const double p = RoundHalfEven(getTotaalUrenPerWeek(isClient) / 40.0 * 100.0 * 100.0) / 100.0;
    return std::min(p, 100.0);
}

double AnalyseInkomenFieldT::getJaarInkomen(bool isClient) const
{
    // Against the holiday pay of the switched-on employments only, so the
    // percentage below compares like with like.
    double s = 0.0;
    for (int i = 0; i < 3; ++i)
        if (const InkomenItemDataT *r = telt(isClient, i))
            s += r->getJaarInkomen();
    return s;
}

double AnalyseInkomenFieldT::getVakantiegeld(bool isClient, int anIndex) const
{
    const InkomenItemDataT *r = telt(isClient, anIndex);
    return r ? r->getVakantiegeld() : 0.0;
}

double AnalyseInkomenFieldT::getTotaalVakantiegeld(bool isClient) const
{
    double s = 0.0;
    for (int i = 0; i < 3; ++i)
        s += getVakantiegeld(isClient, i);
    return s;
}

double AnalyseInkomenFieldT::getVakantiegeldPercentage(bool isClient) const
{
    const double jaar = getJaarInkomen(isClient);
    if (jaar <= 0.0)
        return 0.0;
    return RoundHalfEven(getTotaalVakantiegeld(isClient) / jaar * 100.0 * 100.0) / 100.0;
}

bool AnalyseInkomenFieldT::heeft13eMaand(bool isClient) const
{
    for (int i = 0; i < 3; ++i)
        if (const InkomenItemDataT *r = telt(isClient, i); r && r->Maand13.getValue())
            return true;
    return false;
}

double AnalyseInkomenFieldT::getPensioenInkomen(bool isClient, bool aSamenwonend, int aLeeftijd,
                                                int aKortingsjarenAOW, const AOWBronT &aBron) const
{
    const SpecificatieInkomenFieldT &s = specificatie(isClient);
    const bool aowBereikt = aLeeftijd >= aBron.getAOWLeeftijd(aLeeftijd);
    double result = 0.0;
    if (aowBereikt && !s.InkomenLoon.getValue()) {
        result = s.Inkomen.getValue();
    } else {
        for (int i = 0; i < 3; ++i)
            if (const InkomenItemDataT *r = telt(isClient, i); r && r->SoortDienstverband.getValue() == 7)
                result += r->getPensioen();
    }
    // Both persons receive the state pension from their state-pension age,
    // and neither before it.
    if (aowBereikt)
        result += aBron.getAOWPerMaand(aKortingsjarenAOW, aSamenwonend) * 12.0;
    return result;
}

double AnalyseInkomenFieldT::getZelfstandigInkomen(bool isClient) const
{
    if (!specificatie(isClient).InkomenZelfstandige.getValue())
        return 0.0;
    const AnalyseZelfstandigInkomenDataT &z = getObject().ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen();
    return (isClient ? z.ClientGegevens : z.PartnerGegevens).Gemiddeld3jaar();
}

int AnalyseInkomenFieldT::getSoortInkomen(bool isClient) const
{
    const double z = getZelfstandigInkomen(isClient);
    double d = 0.0;
    double s = 0.0;
    double grootste = 0.0;
    int soort = 0;
    for (int i = 0; i < 3; ++i) {
        if (!telt(isClient, i))
            continue;
        const double bedrag = getBrutoJaarinkomenLoon(isClient, i);
        const int dienstverband = getSoortDienstverband(isClient, i);
        if (dienstverband == 12)
            d += bedrag;
        else
            s += bedrag;
        if (bedrag >= grootste) {
            grootste = bedrag;
            soort = dienstverband;
        }
    }
    if (d == 0.0 && z == 0.0 && s == 0.0)
        return 11;
    if (d >= z && d >= s)
        return 12;
    if (d <= z && z >= s)
        return 4;
    return soort;
}

QString AnalyseInkomenFieldT::getBeroepen(bool isClient) const
{
    QStringList beroepen;
    for (int i = 0; i < 3; ++i)
        if (const InkomenItemDataT *r = telt(isClient, i); r && !r->Beroep.getValue().trimmed().isEmpty())
            beroepen << r->Beroep.getValue();
    return beroepen.join(QStringLiteral(" / "));
}
