#include "calculation/engine/CalculationResults.h"

#include "calculation/engine/CalculationYearResults.h"

#include "core/base/Exceptions.h"

CalculationResultsT::CalculationResultsT() = default;
CalculationResultsT::~CalculationResultsT() = default;

void CalculationResultsT::clear()
{
    fJaren.clear();
}

void CalculationResultsT::append(std::unique_ptr<CalculationYearResultsT> aJaar)
{
    if (aJaar != nullptr)
        fJaren.push_back(std::move(aJaar));
}

CalculationYearResultsT &CalculationResultsT::getYears(int anIndex)
{
    if (anIndex < 0 || anIndex >= getYearCount())
        throw EListError(anIndex);
    return *fJaren[static_cast<std::size_t>(anIndex)];
}

const CalculationYearResultsT &CalculationResultsT::getYears(int anIndex) const
{
    return const_cast<CalculationResultsT *>(this)->getYears(anIndex);
}

void CalculationResultsT::setLeeftijden(int aClient, int aPartner)
{
    fClientLeeftijd = aClient;
    fPartnerLeeftijd = aPartner;
}

std::unique_ptr<CalculationResultsT> CalculationResultsT::Copy() const
{
    auto kopie = std::make_unique<CalculationResultsT>();
    kopie->fStartJaar = fStartJaar;
    kopie->fClientLeeftijd = fClientLeeftijd;
    kopie->fPartnerLeeftijd = fPartnerLeeftijd;
    kopie->fJaren.reserve(fJaren.size());
    for (const auto &jaar : fJaren)
        kopie->fJaren.push_back(std::make_unique<CalculationYearResultsT>(*jaar));
    return kopie;
}

CalculationResultsInfoT::CalculationResultsInfoT(std::unique_ptr<CalculationResultsT> aResultaten,
                                                 CategorieSetT aSet1, CategorieSetT aSet2,
                                                 QString aTekst)
    : fResultaten(aResultaten != nullptr ? std::move(aResultaten)
                                         : std::make_unique<CalculationResultsT>()),
      fSet1(aSet1), fSet2(aSet2), fTekst(std::move(aTekst))
{
}

CalculationResultsInfoT::~CalculationResultsInfoT() = default;
