// The entries of the demonstration "generali/APGEN01.DLL" (insurers/
// generali/APGEN01.h): one calculator object per APGEN01_Maak. At
// APGEN01_Bereken it writes the inputs to SI_CAPTURE_DIR and follows
// SI_SCENARIO.

#include "insurers/generali/APGEN01.h"
#include "standins/core/SiTekst.h"
#include "standins/generali/GeneraliStandin.h"

namespace {

si::generali::SpaarT *apgenObject(void *anObject)
{
    return static_cast<si::generali::SpaarT *>(anObject);
}

} // namespace

TARVO_COMPONENT_INGANG void *APGEN01_Maak(void)
{
    return new si::generali::SpaarT;
}

TARVO_COMPONENT_INGANG void APGEN01_Vrij(void *anObject)
{
    delete apgenObject(anObject);
}

TARVO_COMPONENT_INGANG int32_t APGEN01_Label(void *anObject, const TarvoUtf16 *aLabel)
{
    apgenObject(anObject)->label = si::leesUtf16(aLabel);
    return 0;
}

TARVO_COMPONENT_INGANG int32_t APGEN01_ZetTekst(void *anObject, const TarvoUtf16 *aNaam, const TarvoUtf16 *aWaarde)
{
    apgenObject(anObject)->zet(si::leesUtf16(aNaam), si::leesUtf16(aWaarde));
    return 0;
}

TARVO_COMPONENT_INGANG int32_t APGEN01_ZetGeheel(void *anObject, const TarvoUtf16 *aNaam, int32_t aWaarde)
{
    apgenObject(anObject)->zet(si::leesUtf16(aNaam), int(aWaarde));
    return 0;
}

TARVO_COMPONENT_INGANG int32_t APGEN01_ZetReeel(void *anObject, const TarvoUtf16 *aNaam, double aWaarde)
{
    apgenObject(anObject)->zet(si::leesUtf16(aNaam), aWaarde);
    return 0;
}

TARVO_COMPONENT_INGANG int32_t APGEN01_Bereken(void *anObject)
{
    si::generali::SpaarT *object = apgenObject(anObject);
    si::vang(QLatin1String(si::generali::kSpaarComponent), QStringLiteral(APGEN_INGANG_BEREKEN),
             object->verzoek().toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    return object->bereken(scenario);
}

TARVO_COMPONENT_INGANG int32_t APGEN01_LeesReeel(void *anObject, const TarvoUtf16 *aNaam, double *aWaarde)
{
    return apgenObject(anObject)->lees(si::leesUtf16(aNaam), *aWaarde);
}
