#include "insurers/goudse/GoudseTypen.h"

#include "insurers/goudse/GoudseTransport.h"
#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"

// The tables follow the services' published message types element by element.
namespace goudse {

using codec::SoortT;
using codec::TypeT;
using codec::VeldT;

namespace flexx {

constexpr VeldT kVerzekerdeVelden[] = {
    {"geboortedatum", SoortT::Datum},
    {"sexe", SoortT::Tekst},
    {"roker", SoortT::Tekst},
    {"dekkingsType", SoortT::Tekst},
    {"dekkingsWaarde", SoortT::Getal},
    {"metPremievrijstellingBijAO", SoortT::Booleaan},
    {"tariefPremievrijstellingBijAO", SoortT::Tekst},
};
extern const TypeT kVerzekerde = {"Verzekerde", "bbGoudseUniversalLife", kVerzekerdeVelden};

constexpr VeldT kGegevensPerFondsVelden[] = {
    {"fondsNaam", SoortT::Tekst},
    {"fondsInvesteringsPercentage", SoortT::Geheel},
    {"fondsAanvangsWaardePercentage", SoortT::Geheel},
    {"userRend", SoortT::Getal},
};
extern const TypeT kGegevensPerFonds = {"GegevensPerFonds", "bbGoudseUniversalLife", kGegevensPerFondsVelden};

constexpr VeldT kInvoerDataVelden[] = {
    {"productNaam", SoortT::Tekst},
    {"personeelsPost", SoortT::Booleaan},
    {"afsluitprovisieUitTeKeren", SoortT::Getal},
    {"afsluitprovisieTeOnttrekken", SoortT::Getal},
    {"OverrideCommDeductRate", SoortT::Getal},
    {"OverrideRenCommDeductRate", SoortT::Getal},
    {"ProvisieBudget", SoortT::Getal},
    {"verzekerden", SoortT::Lijst, &kVerzekerde, "Verzekerden", "bbGoudseEigenEffectPlan"},
    {"ingangsdatum", SoortT::Datum},
    {"einddatum", SoortT::Datum},
    {"aanvangsWaarde", SoortT::Getal},
    {"fondsGegevens", SoortT::Lijst, &kGegevensPerFonds, "FondsGegevens", "bbGoudseUniversalLife"},
    {"termijnCode", SoortT::Tekst},
    {"eindKapitaal", SoortT::Getal},
    {"premie", SoortT::Getal},
    {"constructie", SoortT::Tekst},
    {"koopsom", SoortT::Getal},
    {"factorHoogLaag", SoortT::Getal},
    {"indexPerc", SoortT::Getal},
    {"NHGSwitch", SoortT::Booleaan},
};
extern const TypeT kInvoerData = {"InvoerData", "bbGoudseUniversalLife", kInvoerDataVelden};

constexpr VeldT kFondsPrognoseVelden[] = {
    {"fondsNaam", SoortT::Tekst},
    {"fondsRend", SoortT::Getal},
    {"fondsBedrag", SoortT::Getal},
    {"fondsProdrend", SoortT::Getal},
};
extern const TypeT kFondsPrognose = {"FondsPrognose", "bbGoudseUniversalLife", kFondsPrognoseVelden};

constexpr VeldT kPrognoseVelden[] = {
    {"soortRend", SoortT::Tekst},
    {"totaalBedrag", SoortT::Getal},
    {"totaalProdrend", SoortT::Getal},
    {"fondsen", SoortT::Lijst, &kFondsPrognose, "FondsPrognoses", "bbGoudseEigenEffectPlan"},
};
extern const TypeT kPrognose = {"Prognose", "bbGoudseUniversalLife", kPrognoseVelden};

constexpr VeldT kVerloopValueVelden[] = {
    {"datum", SoortT::Datum},
    {"somPremies", SoortT::Getal},
    {"afkoopWaardeSTD", SoortT::Getal},
    {"afkoopWaardeAVG", SoortT::Getal},
    {"afkoopWaardePES", SoortT::Getal},
    {"afkoopWaardeUSR", SoortT::Getal},
    {"afkoopWaardeGAR", SoortT::Getal},
    {"cumRendementBedragSTD", SoortT::Getal},
    {"cumRendementBedragAVG", SoortT::Getal},
    {"cumRendementBedragPES", SoortT::Getal},
    {"cumRendementBedragUSR", SoortT::Getal},
    {"cumRendementBedragGAR", SoortT::Getal},
    {"cumRisicoPremieSTD", SoortT::Getal},
    {"cumRisicoPremieAVG", SoortT::Getal},
    {"cumRisicoPremiePES", SoortT::Getal},
    {"cumRisicoPremieUSR", SoortT::Getal},
    {"cumRisicoPremieGAR", SoortT::Getal},
    {"cumOverigeKostenSTD", SoortT::Getal},
    {"cumOverigeKostenAVG", SoortT::Getal},
    {"cumOverigeKostenPES", SoortT::Getal},
    {"cumOverigeKostenUSR", SoortT::Getal},
    {"cumOverigeKostenGAR", SoortT::Getal},
    {"afkoopKostenSTD", SoortT::Getal},
    {"afkoopKostenAVG", SoortT::Getal},
    {"afkoopKostenPES", SoortT::Getal},
    {"afkoopKostenUSR", SoortT::Getal},
    {"afkoopKostenGAR", SoortT::Getal},
    {"nettoRendPercCumSTD", SoortT::Getal},
    {"nettoRendPercCumAVG", SoortT::Getal},
    {"nettoRendPercCumPES", SoortT::Getal},
    {"nettoRendPercCumUSR", SoortT::Getal},
    {"nettoRendPercCumGAR", SoortT::Getal},
};
extern const TypeT kVerloopValue = {"VerloopValue", "bbGoudseUniversalLife", kVerloopValueVelden};

constexpr VeldT kKostenDeRuiterDataVelden[] = {
    {"sumRenCost", SoortT::Getal},
    {"sumInitComm", SoortT::Getal},
    {"sumRenComm", SoortT::Getal},
    {"sumInitCost_Temp", SoortT::Getal},
    {"sumInitCost", SoortT::Getal},
    {"sumRenCost_M1", SoortT::Getal},
    {"sumInitComm_M1", SoortT::Getal},
    {"sumRenComm_M1", SoortT::Getal},
    {"sumInitCost_Temp_M1", SoortT::Getal},
    {"sumInitCost_M1", SoortT::Getal},
    {"riskPremLife_M1", SoortT::Getal},
    {"wopPrem_M1", SoortT::Getal},
    {"vrzPrem_M1", SoortT::Getal},
    {"inspComm_M1", SoortT::Getal},
    {"allInCostRate", SoortT::Getal},
};
extern const TypeT kKostenDeRuiterData = {"KostenDeRuiterData", "bbGoudseUniversalLife", kKostenDeRuiterDataVelden};

constexpr VeldT kFondsKostenVelden[] = {
    {"fondsNaam", SoortT::Tekst},
    {"terperc", SoortT::Getal},
    {"bareOfferPerc", SoortT::Getal},
    {"saleCostPerc", SoortT::Getal},
};
extern const TypeT kFondsKosten = {"FondsKosten", "bbGoudseUniversalLife", kFondsKostenVelden};

constexpr VeldT kUitvoerDataVelden[] = {
    {"premie", SoortT::Getal},
    {"koopsom", SoortT::Getal},
    {"factorHoogLaag", SoortT::Getal},
    {"maxAfsluit", SoortT::Getal},
    {"minDoorlopend", SoortT::Getal},
    {"afsluitprovisieUitTeKeren", SoortT::Getal},
    {"afsluitprovisieTeOnttrekken", SoortT::Getal},
    {"OverrideCommDeductRate", SoortT::Getal},
    {"OverrideRenCommDeductRate", SoortT::Getal},
    {"premiePremievrijstellingBijAO", SoortT::Getal},
    {"provisieBudget", SoortT::Getal},
    {"afsluitProvisie", SoortT::Getal},
    {"doorlopendeProvisie", SoortT::Getal},
    {"doorlopendeProvisiePerJaar", SoortT::Getal},
    {"prognoses", SoortT::Lijst, &kPrognose, "Prognoses", "bbGoudseUniversalLife"},
    {"verloop", SoortT::Lijst, &kVerloopValue, "VerloopValues", "bbGoudseEigenEffectPlan"},
    {"extraverloop", SoortT::Lijst, &kVerloopValue, "VerloopValues", "bbGoudseEigenEffectPlan"},
    {"kostenDeRuiter", SoortT::Record, &kKostenDeRuiterData},
    {"fondsKosten", SoortT::Lijst, &kFondsKosten, "FondsKostenDataArray", "bbGoudseUniversalLife"},
    {"foutMelding", SoortT::Tekst},
};
extern const TypeT kUitvoerData = {"UitvoerData", "bbGoudseUniversalLife", kUitvoerDataVelden};

} // namespace flexx

namespace traditional {

constexpr VeldT kVerzekerdeVelden[] = {
    {"IsVerzorger", SoortT::Booleaan},
    {"geboortedatum", SoortT::Datum},
    {"sexe", SoortT::Tekst},
    {"IsRoker", SoortT::Booleaan},
    {"EindDatumVerzorging", SoortT::Datum},
    {"IsMetPremieVrijstellingBijAO", SoortT::Booleaan},
};
extern const TypeT kVerzekerde = {"Verzekerde", "bbGoudseTraditionalLife", kVerzekerdeVelden};

constexpr VeldT kInvoerDataVelden[] = {
    {"ProductNaam", SoortT::Tekst},
    {"Geslacht", SoortT::Tekst},
    {"Geboortedatum", SoortT::Datum},
    {"IngangsDatum", SoortT::Datum},
    {"EindDatum", SoortT::Datum},
    {"EindDatumPremie", SoortT::Datum},
    {"Inruil", SoortT::Getal},
    {"VerzekerdKapitaal", SoortT::Getal},
    {"VerzekerdKapitaal2", SoortT::Getal},
    {"IsMetSplitsing", SoortT::Booleaan},
    {"TermijnCode", SoortT::Tekst},
    {"IsMetKinderDekking", SoortT::Booleaan},
    {"KinderDekking", SoortT::Getal},
    {"DalingsPercentage", SoortT::Getal},
    {"Premie", SoortT::Getal},
    {"AlleVerzekerden", SoortT::Lijst, &kVerzekerde, "Verzekerden", "bbGoudseTraditionalLife"},
    {"LevenInd", SoortT::Tekst},
    {"LevenInd2", SoortT::Tekst},
};
extern const TypeT kInvoerData = {"InvoerData", "bbGoudseTraditionalLife", kInvoerDataVelden};

constexpr VeldT kRisicoVerloopValueVelden[] = {
    {"datum", SoortT::Datum},
    {"somp", SoortT::Getal},
    {"afkw", SoortT::Getal},
    {"pvw", SoortT::Getal},
};
extern const TypeT kRisicoVerloopValue = {"TRisicoVerloopValue", "bbGoudseTraditionalLife", kRisicoVerloopValueVelden};

constexpr VeldT kUitvoerDataVelden[] = {
    {"Premie", SoortT::Getal},
    {"Ris_premie", SoortT::Getal},
    {"as1_premie", SoortT::Getal},
    {"as2_premie", SoortT::Getal},
    {"vrz_premie", SoortT::Getal},
    {"kd_premie", SoortT::Getal},
    {"Splitsing_1p", SoortT::Getal},
    {"Splitsing_2p", SoortT::Getal},
    {"Splitsing_1pAS", SoortT::Getal},
    {"Splitsing_2pAS", SoortT::Getal},
    {"Omvangskorting", SoortT::Getal},
    {"PolisOpslag", SoortT::Getal},
    {"Verloop", SoortT::Lijst, &kRisicoVerloopValue, "TRisicoVerloopValues", "bbGoudseTraditionalLife"},
    {"ErrMsg", SoortT::Tekst},
};
extern const TypeT kUitvoerData = {"UitvoerData", "bbGoudseTraditionalLife", kUitvoerDataVelden};

} // namespace traditional

namespace depot {

constexpr VeldT kDepotCalDataVelden[] = {
    {"Ingangsdatum", SoortT::Datum},
    {"Einddatum", SoortT::Datum},
    {"Depotrente", SoortT::Getal},
    {"Depottype", SoortT::Tekst},
    {"LPremie", SoortT::Getal},
    {"HPremie", SoortT::Getal},
    {"EDPremie", SoortT::Datum},
    {"Koopsom", SoortT::Getal},
    {"Depot", SoortT::Getal},
    {"Duur", SoortT::Getal},
    {"Errmsg", SoortT::Tekst},
};
extern const TypeT kDepotCalData = {"TDepotCalData", "urn:DepotCalTypes", kDepotCalDataVelden};

} // namespace depot

namespace beleggingsrekening {

constexpr VeldT kAanvullendeStortingVelden[] = {
    {"stortingDatum", SoortT::Datum},
    {"storting", SoortT::Getal},
};
extern const TypeT kAanvullendeStorting = {"goudseBeleggingsrekening.AanvullendeStorting", "urn:goudseBeleggingsrekening", kAanvullendeStortingVelden};

constexpr VeldT kTussentijdseOpnameVelden[] = {
    {"opnameDatum", SoortT::Datum},
    {"opname", SoortT::Getal},
};
extern const TypeT kTussentijdseOpname = {"goudseBeleggingsrekening.TussentijdseOpname", "urn:goudseBeleggingsrekening", kTussentijdseOpnameVelden};

constexpr VeldT kFondsInvoerVelden[] = {
    {"percentageDeelname", SoortT::Getal},
    {"fondsnaam", SoortT::Tekst},
};
extern const TypeT kFondsInvoer = {"goudseBeleggingsrekening.FondsInvoer", "urn:goudseBeleggingsrekening", kFondsInvoerVelden};

constexpr VeldT kProjectieInvoerVelden[] = {
    {"einddatum", SoortT::Datum},
    {"aanvullendeStortingen", SoortT::Lijst, &kAanvullendeStorting, "ArrayOfGoudseBeleggingsrekening.AanvullendeStorting", "urn:goudseBeleggingsrekening"},
    {"eersteInleg", SoortT::Getal},
    {"periodiekeInleg", SoortT::Getal},
    {"tussentijdseOpnames", SoortT::Lijst, &kTussentijdseOpname, "ArrayOfGoudseBeleggingsrekening.TussentijdseOpname", "urn:goudseBeleggingsrekening"},
    {"ingangsdatum", SoortT::Datum},
    {"zelfgekozenRendementspercentage", SoortT::Getal},
    {"fondsen", SoortT::Lijst, &kFondsInvoer, "ArrayOfGoudseBeleggingsrekening.FondsInvoer", "urn:goudseBeleggingsrekening"},
    {"einddatumPeriodiekeInleg", SoortT::Datum},
};
extern const TypeT kProjectieInvoer = {"goudseBeleggingsrekening.ProjectieInvoer", "urn:goudseBeleggingsrekening", kProjectieInvoerVelden};

constexpr VeldT kPrognoseVelden[] = {
    {"soort", SoortT::Tekst},
    {"waarde", SoortT::Getal},
    {"nettoRendement", SoortT::Getal},
};
extern const TypeT kPrognose = {"goudseBeleggingsrekening.Prognose", "urn:goudseBeleggingsrekening", kPrognoseVelden};

constexpr VeldT kFondsUitvoerVelden[] = {
    {"prognoses", SoortT::Lijst, &kPrognose, "ArrayOfGoudseBeleggingsrekening.Prognose", "urn:goudseBeleggingsrekening"},
    {"fondsnaam", SoortT::Tekst},
};
extern const TypeT kFondsUitvoer = {"goudseBeleggingsrekening.FondsUitvoer", "urn:goudseBeleggingsrekening", kFondsUitvoerVelden};

constexpr VeldT kVerloopRegelVelden[] = {
    {"datum", SoortT::Datum},
    {"waarde", SoortT::Getal},
    {"opname", SoortT::Getal},
    {"inleg", SoortT::Getal},
};
extern const TypeT kVerloopRegel = {"goudseBeleggingsrekening.VerloopRegel", "urn:goudseBeleggingsrekening", kVerloopRegelVelden};

constexpr VeldT kProjectieUitvoerVelden[] = {
    {"periodiekeInleg", SoortT::Getal},
    {"prognoses", SoortT::Lijst, &kPrognose, "ArrayOfGoudseBeleggingsrekening.Prognose", "urn:goudseBeleggingsrekening"},
    {"eersteInleg", SoortT::Getal},
    {"fondsen", SoortT::Lijst, &kFondsUitvoer, "ArrayOfGoudseBeleggingsrekening.FondsUitvoer", "urn:goudseBeleggingsrekening"},
    {"verloopOverzicht", SoortT::Lijst, &kVerloopRegel, "ArrayOfGoudseBeleggingsrekening.VerloopRegel", "urn:goudseBeleggingsrekening"},
    {"factorHoogLaag", SoortT::Getal},
};
extern const TypeT kProjectieUitvoer = {"goudseBeleggingsrekening.ProjectieUitvoer", "urn:goudseBeleggingsrekening", kProjectieUitvoerVelden};

} // namespace beleggingsrekening
extern const DienstT kFlexxDienst = {"file://bbgoudse.dll/bbGoudse/soap/FlexxVermogensplan",
                                     "urn:FlexxVermogensplanIntf-FlexxVermogensplan",
                                     "urn:FlexxVermogensplanIntf-FlexxVermogensplan#bereken",
                                     "bereken",
                                     "invoer",
                                     &flexx::kInvoerData,
                                     &flexx::kUitvoerData,
                                     "GoudseFlexx"};
extern const DienstT kDepotDienst = {"file://bbgoudse.dll/bbGoudse/soap/IDepotCalIntf",
                                     "urn:DepotCalIntf-IDepotCalIntf",
                                     "urn:DepotCalIntf-IDepotCalIntf#Bereken",
                                     "Bereken",
                                     "invoer",
                                     &depot::kDepotCalData,
                                     &depot::kDepotCalData,
                                     "GoudseDepot"};
extern const DienstT kTraditionalLifeDienst = {"file://bbgoudse.dll/bbGoudse/soap/TraditionalLife",
                                               "urn:TraditionalLifeIntf-TraditionalLife",
                                               "urn:TraditionalLifeIntf-TraditionalLife#bereken",
                                               "bereken",
                                               "invoer",
                                               &traditional::kInvoerData,
                                               &traditional::kUitvoerData,
                                               "GoudseGaranKap"};
// The investment account's service registers an empty default action; its
// namespace is ours to choose.
extern const DienstT kBeleggingsRekeningDienst = {"file://rekGoudse.dll/rekGoudse/soap/BeleggingsRekening",
                                                  "urn:goudse-BeleggingsRekening",
                                                  "",
                                                  "maakProjectie",
                                                  "invoer",
                                                  &beleggingsrekening::kProjectieInvoer,
                                                  &beleggingsrekening::kProjectieUitvoer,
                                                  "GoudseBelegging"};

QByteArray verzoek(const DienstT &aDienst, const codec::RecordT &anInvoer)
{
    return soap::rpcVerzoek(QLatin1String(aDienst.ns), QLatin1String(aDienst.operatie),
                            {anInvoer.schrijf(QLatin1String(aDienst.parameter))});
}

codec::RecordT roepAan(const DienstT &aDienst, const codec::RecordT &anInvoer)
{
    const GoudseSoapKlantT klant(QLatin1String(aDienst.adres));
    GoudseServerT::setLogPrefix(QLatin1String(aDienst.logPrefix));
    const soap::EnvelopAntwoordT a = klant.roepAan(QByteArray(aDienst.actie), verzoek(aDienst, anInvoer));
    // The response holds one part: the result record (or the in-out
    // parameter).
    const QDomElement r = a.resultaat.firstChildElement();
    if (r.isNull())
        throw soap::SoapFoutT(QStringLiteral("Het antwoord van De Goudse (%1) bevat geen resultaat.")
                                  .arg(QLatin1String(aDienst.operatie)));
    return codec::RecordT::lees(r, *aDienst.uitvoer);
}

} // namespace goudse
