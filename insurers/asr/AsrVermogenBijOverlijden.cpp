#include "insurers/asr/AsrVermogenBijOverlijden.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "insurers/asr/ASRVbO.h"
#include "insurers/asr/FortisASRBase.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/productdb/BlackboxSettings.h"

#include <array>
#include <vector>

namespace {

QString vboDatum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("dd-mm-yyyy"));
}

// Only never smoked, stopped more than two years ago and non-smoker count
// as not smoking here (rgNooitGerookt, rgMeerdan2JaarGestopt, rgNietRoker).
int32_t vboRookt(int aRookgedrag)
{
    return aRookgedrag == 1 || aRookgedrag == 2 || aRookgedrag == 5 ? 0 : 1;
}

int32_t vboTermijn(int aTermijn)
{
    switch (aTermijn) {
    case 3: return 'K';
    case 4: return 'H';
    case 5: return 'J';
    default: return 'M';
    }
}

} // namespace

ASRVermogenBijOverlijdenrisicoBBT::ASRVermogenBijOverlijdenrisicoBBT(ProductDb &aDb)
    : VerzekeringBlackboxT(aDb), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

ASRVermogenBijOverlijdenrisicoBBT::~ASRVermogenBijOverlijdenrisicoBBT() = default;

VerzekeringModuleInfoT ASRVermogenBijOverlijdenrisicoBBT::klasseInfo()
{
    VerzekeringModuleInfoT i;
    i.code = QStringLiteral("ASRVBO");
    i.naam = QStringLiteral("ASR VermogenBijOverlijden");
    i.maatschappijNaam = QStringLiteral("ASR");
    i.maatschappijId = 205;
    i.vorm = 4;
    return i;
}

void ASRVermogenBijOverlijdenrisicoBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoRisicoDekkingen = dekkingNamen(FortisASRbaseBBT::AsrDekkingen().first(3));
    i.infoTermijnen = {1, 3, 4, 5};
    i.infoBeroepsKlassen.clear();
    i.infoRookGedrag = {4, 5};
    i.VariabelePremieMogelijk = true;
    BlackboxLog(QStringLiteral("ASR VbO created"));
}

void ASRVermogenBijOverlijdenrisicoBBT::InitUitgangsPositie()
{
    VerzekeringBlackboxT::InitUitgangsPositie();
    UitgangsPositie().zet(7);
}

std::unique_ptr<BlackBoxRisicoDekkingT> ASRVermogenBijOverlijdenrisicoBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(FortisASRbaseBBT::AsrDekkingen().first(3), aNaam);
}

bool ASRVermogenBijOverlijdenrisicoBBT::BedragenGelijkHouden(const QString &) const
{
    return true;
}

int ASRVermogenBijOverlijdenrisicoBBT::CheckProductInvoer()
{
    if (invoer().invoerEenjarigRisico && invoer().invoerPremieTermijn != 5)
        return weiger(QStringLiteral("Bij variabele premie moet de termijn op jaar staan."));
    return 0;
}

int ASRVermogenBijOverlijdenrisicoBBT::berekenPremie()
{
    if (!fBibliotheek->geladen()) {
        RekenmoduleGeladen = true;
        const QString pad = ZoekInMap(GetModuleMap(), QStringLiteral("FortisASR/") + BibliotheekNaam());
        const QString map = pad.isEmpty() ? GetModuleMap() + QStringLiteral("FortisASR/") : MapVan(pad);
        if (!fBibliotheek->laad(pad.isEmpty() ? map + BibliotheekNaam() : pad, {ASR_INGANG_VBO})) {
            // The adviser sees the short text; the log and the debug dialog
            // name the file.
            MeldLaadFout(NietBenaderdTekst(map + BibliotheekNaam(), QStringLiteral("ASR")), fBibliotheek->reden());
            return weiger(QStringLiteral("DLL not found"));
        }
    }
    if (CheckProductInvoer() != 0)
        return 1;

    const InvoerT &in = invoer();
    // With only the partner insured, the partner is person 1 and every
    // amount and cover passed for person 1 is the partner's.
    const bool persoon1Partner = !in.invoerClientVerzekerd;
    const bool twee = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const QString &dekking = persoon1Partner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
    const bool gelijk = dekking == QLatin1String("Gelijkblijvend");
    const auto bedragen = [gelijk](double aBedrag, double aDaaltNaar) {
        return std::array<double, 2>{aBedrag, gelijk ? aBedrag : aDaaltNaar};
    };
    const std::array<double, 2> een = persoon1Partner
                                          ? bedragen(in.invoerPartnerBedrag, in.invoerPartnerBedragDaaltNaar)
                                          : bedragen(in.invoerClientBedrag, in.invoerClientBedragDaaltNaar);
    const std::array<double, 2> twee2 =
        twee ? bedragen(in.invoerPartnerBedrag, in.invoerPartnerBedragDaaltNaar) : std::array<double, 2>{0, 0};
    const double percentage =
        gelijk || dekking == QLatin1String("Lineair dalend")
            ? 0
            : (persoon1Partner ? in.invoerPartnerPercentage : in.invoerClientPercentage);

    const QByteArray geboorte1 =
        NaarAnsi(vboDatum(persoon1Partner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient));
    const QByteArray geboorte2 = NaarAnsi(twee ? vboDatum(in.invoerGeboorteDatumPartner) : QString());
    const QByteArray start = NaarAnsi(vboDatum(in.invoerAanvangstDatum));
    const QByteArray einde = NaarAnsi(vboDatum(AddMonths(in.invoerMaandenLooptijd, in.invoerAanvangstDatum)));
    std::vector<double> tabel1(ASR_VBO_MAANDEN, 0.0);
    std::vector<double> premies(ASR_VBO_MAANDEN, 0.0);
    std::vector<double> tabel3(ASR_VBO_MAANDEN, 0.0);
    std::array<char, ASR_VBO_MELDING> melding{};
    int32_t resultaat1 = 0;
    int32_t resultaat2 = 0;

    const auto ingang = fBibliotheek->functie<AsrBrkASRVbOF>(ASR_INGANG_VBO);
    const int32_t resultaat = ingang(
        geboorte1.constData(), vboRookt(persoon1Partner ? in.invoerRookgedragPartner : in.invoerRookgedragClient),
        twee ? 1 : 0, geboorte2.constData(), twee ? vboRookt(in.invoerRookgedragPartner) : 0,
        in.invoerEenjarigRisico ? 'E' : 'R', start.constData(), einde.constData(), &resultaat1, &resultaat2,
        vboTermijn(in.invoerPremieTermijn), een[0], een[1], twee2[0], twee2[1], gelijk ? 0 : 1, percentage,
        tabel1.data(), premies.data(), tabel3.data(), melding.data(), ASR_VBO_MELDING);

    UitvoerT &u = uitvoerDirect();
    if (resultaat != 0) {
        u.uitvoerPremie = 0;
        u.uitvoerJaarPremies.clear();
        melding.back() = 0;
        const QString tekst = Windows1252T::decode(QByteArray(melding.data()));
        return weiger(tekst.isEmpty() ? GeenAntwoordTekst(BibliotheekNaam()) : tekst);
    }
    u.uitvoerPremie = premies[0];
    if (in.invoerEenjarigRisico) {
        // Months 0, 12, ..., 480: the premiums of policy years 1 to 41.
        std::vector<double> jaren;
        for (int m = 0; m < ASR_VBO_MAANDEN; m += 12)
            jaren.push_back(premies[std::size_t(m)]);
        const JaarPremieWrapperT wrapper(jaren);
        u.uitvoerJaarPremies = wrapper.getTekst();
        // Stored directly: the setter would clear the results just written.
        invoerDirect().invoerMaandenLooptijdPremieBetalen = 12 * wrapper.getAantal();
    }
    foutmelding.clear();
    return 0;
}
