#include "model/ModelBeleggingsrekening.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "core/platform/MiscClasses.h"

#include <cmath>
#include <mutex>

TARVO_DATA_CLASS_DEFINITION(ExtraStortingDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(FondsDataT, DataObjectT)

namespace {

enum OpnameStortingT
{
    opsStorting = 0,
    opsOpname = 1,
    opsInlegAfkoopwaarde = 2
};

std::mutex gBronMutex;
std::shared_ptr<const ProductNaamBronT> gBron;

template <class F> const F &sameClass(const DataFieldT &anOther)
{
    const auto *other = dynamic_cast<const F *>(&anOther);
    if (!other)
        throw EInvalidCastError();
    return *other;
}

bool isAanvangsstorting(const ExtraStortingDataT &aRecord)
{
    return aRecord.OpnameStorting.getValue() == opsStorting &&
           aRecord.Termijn.getValue() == termijnEenmalig &&
           aRecord.Omschrijving.getValue() != BeleggingsrekeningDataT::rentekortingOmschrijving();
}

} // namespace

// ---------------------------------------------------------------------------
// Product names

void SetProductNaamBron(std::shared_ptr<const ProductNaamBronT> aBron)
{
    std::lock_guard lock(gBronMutex);
    gBron = std::move(aBron);
}

QString GetProductNaam(const QString &aProductId)
{
    std::shared_ptr<const ProductNaamBronT> bron;
    {
        std::lock_guard lock(gBronMutex);
        bron = gBron;
    }
    return bron ? bron->getProductNaam(aProductId) : aProductId;
}

// ---------------------------------------------------------------------------
// ExtraStortingDataT, ExtraStortingenFieldT

double ExtraStortingDataT::getBedragPerJaar() const
{
    return Bedrag.getValue() * BetalingenPerJaar(Termijn.getValue());
}

bool ExtraStortingenFieldT::differs(const DataFieldT &anOther, DataDiffListT *aList) const
{
    const auto &other = sameClass<ExtraStortingenFieldT>(anOther);
    const int common = std::min(getCount(), other.getCount());
    if (!aList) {
        if (getCount() != other.getCount())
            return true;
        for (int i = 0; i < common; ++i)
            if (getObjects(i).differs(other.getObjects(i), nullptr))
                return true;
        return false;
    }

    bool result = false;
    if (differs(other, nullptr))
        aList->push_back(DataDiffT::fields(DataDiffT::ValueChanged, this, &other));
    for (int i = 0; i < common; ++i) {
        if (getObjects(i).differs(other.getObjects(i), nullptr)) {
            getObjects(i).differs(other.getObjects(i), aList);
            result = true;
        }
    }
    if (other.getCount() > getCount()) {
        aList->push_back(DataDiffT::objects(DataDiffT::OwnNull, nullptr,
                                            &other.getObjects(other.getCount() - 1)));
        result = true;
    } else if (other.getCount() < getCount()) {
        aList->push_back(
            DataDiffT::objects(DataDiffT::OtherNull, &getObjects(getCount() - 1), nullptr));
        result = true;
    }
    return result;
}

// ---------------------------------------------------------------------------
// FondsDataT, FondsArrayFieldT

bool FondsDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *other = dynamic_cast<const FondsDataT *>(&anOther);
    if (!other)
        throw EInvalidCastError();
    if (!Verdeling.differs(other->Verdeling, nullptr))
        return false;
    if (aList) {
        aList->push_back(DataDiffT::captionOnly(GetProductNaam(FondsId.getValue())));
        aList->push_back(DataDiffT::levelChange(1));
        aList->push_back(DataDiffT::fields(DataDiffT::ValueChanged, &Verdeling, &other->Verdeling));
        aList->push_back(DataDiffT::levelChange(-1));
    }
    return true;
}

namespace {

const FondsDataT *findFonds(const FondsArrayFieldT &aList, const QString &aFondsId)
{
    for (int i = 0; i < aList.getCount(); ++i)
        if (aList.getItems(i).FondsId.getValue() == aFondsId)
            return &aList.getItems(i);
    return nullptr;
}

} // namespace

bool FondsArrayFieldT::differs(const DataFieldT &anOther, DataDiffListT *aList) const
{
    const auto &other = sameClass<FondsArrayFieldT>(anOther);
    if (aList && differs(other, nullptr))
        aList->push_back(DataDiffT::fields(DataDiffT::ValueChanged, this, &other));

    bool result = false;
    for (int i = 0; i < getCount(); ++i) {
        const FondsDataT &own = getItems(i);
        if (const FondsDataT *match = findFonds(other, own.FondsId.getValue())) {
            if (own.differs(*match, aList))
                result = true;
        } else {
            if (aList)
                aList->push_back(DataDiffT::objects(DataDiffT::OtherNull, &own, nullptr));
            result = true;
        }
    }
    for (int i = 0; i < other.getCount(); ++i) {
        const FondsDataT &theirs = other.getItems(i);
        if (!findFonds(*this, theirs.FondsId.getValue())) {
            if (aList)
                aList->push_back(DataDiffT::objects(DataDiffT::OwnNull, nullptr, &theirs));
            result = true;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// BeleggingsrekeningDataT

TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(BeleggingsrekeningDataT, DataObjectT)
BeleggingsrekeningDataT::BeleggingsrekeningDataT()
{
    isBEW.setValue(false);
}

bool BeleggingsrekeningDataT::isLeeg() const
{
    return Product.getValue().isEmpty();
}

double BeleggingsrekeningDataT::getEffectieveRente() const
{
    return (std::pow(1.0 + Rente.getValue() / 1200.0, 12.0) - 1.0) * 100.0;
}

double BeleggingsrekeningDataT::getNettoRendement() const
{
    return Dividend.getValue() + Koerswinst.getValue() + StockDividend.getValue() +
           Rente.getValue() - JaarlijkseKosten.getValue();
}

double BeleggingsrekeningDataT::getAanvangsstorting() const
{
    for (int i = 0; i < ExtraStortingen.getCount(); ++i)
        if (isAanvangsstorting(ExtraStortingen.getItems(i)))
            return ExtraStortingen.getItems(i).Bedrag.getValue();
    return 0.0;
}

double BeleggingsrekeningDataT::getPeriodiekeStorting(int &aTermijn) const
{
    for (int i = 0; i < ExtraStortingen.getCount(); ++i) {
        const ExtraStortingDataT &record = ExtraStortingen.getItems(i);
        const int termijn = record.Termijn.getValue();
        if (record.OpnameStorting.getValue() == opsStorting && termijn != termijnEenmalig &&
            termijn != TermijnPremieVrij) {
            aTermijn = termijn;
            return record.Bedrag.getValue();
        }
    }
    return 0.0;
}

double BeleggingsrekeningDataT::getBenodigdRendement() const
{
    // Without a periodic deposit (or with a term that has no yearly count)
    // the solver is asked monthly with a deposit of 0.
    int termijn = termijnMaand;
    const double storting = getPeriodiekeStorting(termijn);
    int perJaar = BetalingenPerJaar(termijn);
    if (perJaar == 0)
        perJaar = 12;
    const int maanden = Looptijd.getValue() * 12 + LooptijdInMnd.getValue();
    const double rendement = CalculationUtilsT::getRendementVoorKapitaal(
        maanden, 0, storting, perJaar, Einddoel.getValue(), 0.0, 0.0);
    return rendement == CalculationUtilsT::kRendementNietGevonden ? 6.0 : rendement;
}

void BeleggingsrekeningDataT::verwerkMutaties(bool aNaarPagina, StortingInvoerT &aPagina)
{
    if (aNaarPagina)
        mutatiesNaarPagina(aPagina);
    else
        mutatiesVanPagina(aPagina);
}

void BeleggingsrekeningDataT::mutatiesVanPagina(const StortingInvoerT &aPagina)
{
    ExtraStortingen.clear();

    // Without a start date the records get no dates rather than dates
    // counted from the day-count origin.
    const bool heeftIngang = !IngangsDatum.isNull();
    const TDateTime ingang = IngangsDatum.getValue();
    const TDateTime einde = AddMonths(Looptijd.getValue() * 12 + LooptijdInMnd.getValue(), ingang);
    const auto voegToe = [&](int aSoort, std::optional<int> aTermijn, double aBedrag,
                             const char *anOmschrijving, bool aTotEinde) {
        ExtraStortingDataT &record = ExtraStortingen.addNew();
        record.OpnameStorting.setValue(aSoort);
        if (aTermijn)
            record.Termijn.setValue(static_cast<TermijnT>(*aTermijn));
        record.Bedrag.setValue(aBedrag);
        record.Omschrijving.setValue(QString::fromUtf8(anOmschrijving));
        if (heeftIngang) {
            record.BeginDatum.setValue(ingang);
            record.EindDatum.setValue(aTotEinde ? einde : ingang);
        }
    };

    if (aPagina.Aanvangsstorting && *aPagina.Aanvangsstorting > 0.0)
        voegToe(opsStorting, termijnEenmalig, *aPagina.Aanvangsstorting,
                "Aanvangsstorting storting", false);
    if (aPagina.PeriodiekeStorting && *aPagina.PeriodiekeStorting >= 0.0)
        voegToe(opsStorting, aPagina.StortingTermijn, *aPagina.PeriodiekeStorting,
                "Periodieke storting", true);
    if (aPagina.PeriodiekeOnttrekking && *aPagina.PeriodiekeOnttrekking > 0.0)
        voegToe(opsOpname, aPagina.OnttrekkingTermijn, *aPagina.PeriodiekeOnttrekking,
                "Periodieke onttrekking", true);
    if (aPagina.StortingAfkoopwaarde && *aPagina.StortingAfkoopwaarde > 0.0)
        voegToe(opsInlegAfkoopwaarde, termijnEenmalig, *aPagina.StortingAfkoopwaarde,
                "Storting afkoopwaarde bestaande voorziening", false);

    Aanvangststorting.setValue(0.0);
    StortingPerTermijn.setValue(0.0);
    OnttrekkingPerTermijn.setValue(0.0);
    OnttrekkingTermijn.setNull();
}

void BeleggingsrekeningDataT::mutatiesNaarPagina(StortingInvoerT &aPagina) const
{
    if (Aanvangststorting.getValue() > 0.0)
        aPagina.Aanvangsstorting = Aanvangststorting.getValue();
    if (StortingPerTermijn.getValue() > 0.0)
        aPagina.PeriodiekeStorting = StortingPerTermijn.getValue();
    if (OnttrekkingPerTermijn.getValue() > 0.0) {
        aPagina.PeriodiekeOnttrekking = OnttrekkingPerTermijn.getValue();
        aPagina.OnttrekkingTermijn = OnttrekkingTermijn.getValue();
    }

    int aanvangsstortingen = 0;
    int periodiekeStortingen = 0;
    int onttrekkingen = 0;
    for (int i = 0; i < ExtraStortingen.getCount(); ++i) {
        const ExtraStortingDataT &record = ExtraStortingen.getItems(i);
        const int soort = record.OpnameStorting.getValue();
        const int termijn = record.Termijn.getValue();
        if (isAanvangsstorting(record)) {
            aPagina.Aanvangsstorting = record.Bedrag.getValue();
            ++aanvangsstortingen;
        } else if (soort == opsStorting && termijn != termijnEenmalig) {
            aPagina.PeriodiekeStorting = record.Bedrag.getValue();
            aPagina.StortingTermijn = termijn;
            ++periodiekeStortingen;
        } else if (soort == opsOpname && termijn != termijnEenmalig) {
            aPagina.PeriodiekeOnttrekking = record.Bedrag.getValue();
            aPagina.OnttrekkingTermijn = termijn;
            ++onttrekkingen;
        }
    }
    if (aanvangsstortingen > 1 || periodiekeStortingen > 1 || onttrekkingen > 1)
        ShowTarvoMessage(QStringLiteral("U heeft waarschijnlijk een ander beleggingsproduct "
                                        "omgewisseld voor dit beleggingsproduct."));
}

bool BeleggingsrekeningDataT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    const auto *other = dynamic_cast<const BeleggingsrekeningDataT *>(&anOther);
    if (!other)
        throw EInvalidCastError();
    return DiffersWhenFilled(*this, isLeeg(), *other, other->isLeeg(), aList);
}
