#include "modules/nonlife/premiums/Schadeverzekering.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/premiums/SchadeGoudseConstants.h"
#include "modules/nonlife/premiums/SchadeTabel.h"

namespace {

// "Flat/Appartement" and "Flat/Appartement met garage".
constexpr int kFlat = 3;
constexpr int kFlatMetGarage = 4;

} // namespace

TSchadeverzekering::TSchadeverzekering(const SchadeDataT *aSchade) : fSchade(aSchade) {}

TSchadeverzekering::~TSchadeverzekering() = default;

void TSchadeverzekering::setVerzDuur(int aVerzDuur)
{
    fVerzDuur = aVerzDuur;
}

TSchadeverzekering &TSchadeverzekering::setKoopsom(bool aKoopsom)
{
    fKoopsom = aKoopsom;
    return *this;
}

double TSchadeverzekering::getPakketKorting() const
{
    return 0;
}

bool TSchadeverzekering::isAppartementMetVVE() const
{
    if (!fSchade)
        return false;
    const SchadeAllBasisDataT &basis = fSchade->SchadeAllBasis.getSchadeAllBasis();
    const int soort = basis.SoortWoning.getValue();
    return (soort == kFlat || soort == kFlatMetGarage) && !basis.GeenVVE.getValue();
}

int TSchadeverzekering::getAantalGoudseDekkingen() const
{
    if (!fSchade)
        return 0;
    return int(fSchade->WoonhuisVerzGoudse.getValue()) +
           int(fSchade->InboedelVerzGoudse.getValue()) +
           int(fSchade->AansprakelijkheidsVerzGoudse.getValue());
}

double TSchadeverzekering::getDuurToeslag() const
{
    return waardeOf0(goudse::kDuurToeslag, fVerzDuur);
}
