#include "insurers/allianz/AllianzRisicoNieuwLeven.h"

#include "calculation/engine/CalculationUtils.h"
#include "core/base/ProgramFormat.h"
#include "insurers/ModuleRij.h"
#include "products/bridge/ComponentMelding.h"

namespace {

constexpr ModuleRijT kRisicoNieuwLevenRij = {"ALIRNL", "Allianz Overlijdensrisicoverzekering", "Allianz Nederland",
                                             108, 4};

} // namespace

VerzekeringModuleInfoT AllianzRisicoNieuwLevenBBT::klasseInfo()
{
    return ::moduleInfo(kRisicoNieuwLevenRij);
}

void AllianzRisicoNieuwLevenBBT::Create()
{
    AllianzBaseBBT::Create();
    info().GeenPremieDuurRegel = true;
}

QString AllianzRisicoNieuwLevenBBT::premieDuurTekst(int aJaren)
{
    return QStringLiteral("Voor deze looptijd moet de duur van de premiebetaling worden aangepast naar %1 jaar.")
        .arg(aJaren);
}

QString AllianzRisicoNieuwLevenBBT::RisicoAttributen() const
{
    if (invoer().invoerEenjarigRisico)
        return QStringLiteral(" eenjarig_risico=\"true\" doorlopende_provisie=\"0\">\r\n");
    return QStringLiteral(" eenjarig_risico=\"false\"  afsluitprovisie=\"0.0\" doorlopende_provisie=\"0\">\r\n");
}

int AllianzRisicoNieuwLevenBBT::VerwerkUitvoer()
{
    const QString begin = QStringLiteral("<termijnpremie>");
    const qsizetype p = UitvoerXML.indexOf(begin);
    if (p < 0)
        return weiger(OntbrekendAntwoordTekst(familieNaam(), QStringLiteral("termijnpremie")));
    QString premie = UitvoerXML.mid(p + begin.size(), 15);
    const qsizetype slot = premie.indexOf(QStringLiteral("</t"));
    if (slot >= 0)
        premie.truncate(slot);
    uitvoerDirect().uitvoerPremie =
        premie.trimmed().isEmpty() ? 1.0 : ProgramFormatT::leesGetal(premie.trimmed()).value_or(1.0);
    if (!ControleerPremie())
        return 1;

    const QString jaarBegin = QStringLiteral("<jaarpremies>");
    const qsizetype j = UitvoerXML.indexOf(jaarBegin);
    if (j < 0) {
        uitvoerDirect().uitvoerJaarPremies.clear();
        return 0;
    }
    const qsizetype van = j + jaarBegin.size();
    const qsizetype tot = UitvoerXML.indexOf(QStringLiteral("</jaarpremies>"), van);
    const JaarPremieWrapperT jaren = JaarPremieWrapperT::vanLijst(UitvoerXML.mid(van, tot < 0 ? -1 : tot - van));
    if (invoer().invoerEenjarigRisico)
        uitvoerDirect().uitvoerJaarPremies = jaren.getTekst();
    else
        uitvoerDirect().uitvoerJaarPremies.clear();
    if (jaren.getAantal() * 12 != invoer().invoerMaandenLooptijdPremieBetalen)
        return weiger(premieDuurTekst(jaren.getAantal()));
    return 0;
}
