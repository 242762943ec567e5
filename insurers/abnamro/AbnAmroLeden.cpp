#include "insurers/abnamro/AbnAmroLeden.h"

#include "core/base/Dates.h"
#include "insurers/generic/BankSpaarBase.h"
#include "products/controller/BlackboxRegistry.h"

namespace {

constexpr const char *kAbnAmro = "ABN AMRO hypotheken";
constexpr int kAbnAmroId = 169;

constexpr AbnAmroRijT kAbnAmroMGH[] = {
    {.module = {"AAMG", "ABN AMRO Meegroeiverzekering", kAbnAmro, kAbnAmroId, 1}, .productCode = "MGH"},
    {.module = {"AASG", "ABN AMRO Spaargroeiverzekering", kAbnAmro, kAbnAmroId, 2},
     .productCode = "SGV",
     .posities = nummers({7, 8, 12}),
     .spaar = true},
};

constexpr AbnAmroRijT kAbnAmroStartzeker[] = {
    {.module = {"AASZ", "ABN AMRO Startzekerverzekering", kAbnAmro, kAbnAmroId, 2},
     .productCode = "MGH",
     .posities = nummers({7, 8, 12}),
     .spaar = true},
};

constexpr BankSpaarRijT kAbnAmroBankSpaar[] = {
    {.module = {"AABSP", "ABN AMRO Spaarrekening Eigen Woning", kAbnAmro, kAbnAmroId, 8},
     .premiedepotMogelijk = true,
     .depotSoorten = nummers({1, 3, 4, 7, 8, 9}),
     .posities = nummers({7, 8, 9, 12, 21})},
    {.module = {"AAKGS", "ABN AMRO - Kapitaalgroei (UHA)", kAbnAmro, kAbnAmroId, 8}},
};

// Age in calendar years in the policy's start year.
int abnLeeftijd(TDateTime aStart, TDateTime aGeboorte)
{
    return YearsBetweenYears(NextMonthStart(aStart), aGeboorte);
}

} // namespace

int ABNAMROMGHBBT::controleerLidInvoer()
{
    const InvoerT &in = invoer();
    if (in.invoerMaandenLooptijd < 120 && !in.invoerKEW)
        return weiger(box3Tekst());
    if (in.invoerMaandenLooptijd < 180 && in.invoerKEW)
        return weiger(box1Tekst());
    return controleerLeeftijden();
}

int ABNAMROMGHBBT::controleerLeeftijden()
{
    const InvoerT &in = invoer();
    if (in.invoerClientVerzekerd && abnLeeftijd(in.invoerAanvangstDatum, in.invoerGeboorteDatumClient) > 56)
        return weiger(clientLeeftijdTekst());
    if (in.invoerPartnerVerzekerd && abnLeeftijd(in.invoerAanvangstDatum, in.invoerGeboorteDatumPartner) > 56)
        return weiger(partnerLeeftijdTekst());
    return 0;
}

int ABNAMROMGHBBT::BerekenMetProgramma(RichtingT aRichting, RunT aRun)
{
    if (controleerLidInvoer() != 0)
        return 1;
    return ABNAMROBaseBBT::BerekenMetProgramma(aRichting, aRun);
}

void ABNAMROStartzekerBBT::Create()
{
    ABNAMROMGHBBT::Create();
    // Only as own-home capital insurance.
    info().box3Mogelijk = false;
}

int ABNAMROStartzekerBBT::BerekenMetProgramma(RichtingT aRichting, RunT aRun)
{
    if (invoer().invoerMaandenLooptijd < 120 && invoer().invoerKEW)
        return weiger(altijd30JaarTekst());
    if (controleerLeeftijden() != 0)
        return 1;
    return ABNAMROMGHBBT::BerekenMetProgramma(aRichting, aRun);
}

bool ABNAMROStartzekerBBT::VerzekerdeBedragenGelijk(const QString &aNaam) const
{
    if (aNaam == dekkingGelijkblijvend() || aNaam == dekkingSplitsing())
        return true;
    return ABNAMROMGHBBT::VerzekerdeBedragenGelijk(aNaam);
}

void registreerAbnAmroFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<ABNAMROMGHBBT>(aRegistry, kAbnAmroMGH);
    registreerRijen<ABNAMROStartzekerBBT>(aRegistry, kAbnAmroStartzeker);
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kAbnAmroBankSpaar);
}
