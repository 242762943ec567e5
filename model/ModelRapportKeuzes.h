#pragma once

// What a calculation carries besides its figures: the choices of the advice
// report and the advice fees with the totals that the financing rules, the
// report and the mortgage-exchange message read. The restoration advice of a
// policy lives in ModelHerstelAdvies.h.

#include "core/catalogue/PersonFields.h"
#include "model/ModelHerstelAdvies.h"
#include "model/ModelSupport.h"

#include <array>

// The choices of the advice report: objectives, regulator-prescribed
// sections, the checklists and the chapters shown.
class RapportageAdviesDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(RapportageAdviesDataT, DataObjectT)

    // Numbered fields "Vraag<n><aSuffix>", n = 1..N, appended in number order.
    template <class F, std::size_t N> std::array<F *, N> addGenummerd(const char *aPrefix, const char *aSuffix)
    {
        std::array<F *, N> result{};
        for (std::size_t i = 0; i < N; ++i)
            result[i] = &addField<F>(QString::fromLatin1(aPrefix) + QString::number(i + 1) +
                                     QString::fromLatin1(aSuffix));
        return result;
    }

public:
    static constexpr int AantalHoofdstukken = 19;

    JaNeeFieldT &PFAAdviesInPFAVerwerken = addField<JaNeeFieldT>("PFAAdviesInPFAVerwerken");
    JaNeeFieldT &AFMAdviesInPFAVerwerken = addField<JaNeeFieldT>("AFMAdviesInPFAVerwerken");
    DataBooleanFieldT &PFAAankoopWoning = addBooleanField("PFAAankoopWoning");
    DataBooleanFieldT &PFAVerbouwingWoning = addBooleanField("PFAVerbouwingWoning");
    DataBooleanFieldT &PFALagereMaanlast = addBooleanField("PFALagereMaanlast");
    DataBooleanFieldT &PFAHoogAflLening = addBooleanField("PFAHoogAflLening");
    DataBooleanFieldT &PFAOverlijden = addBooleanField("PFAOverlijden");
    DataBooleanFieldT &PFAVermogenOpbouw = addBooleanField("PFAVermogenOpbouw");
    DataBooleanFieldT &PFAStabielMaanlast = addBooleanField("PFAStabielMaanlast");
    DataBooleanFieldT &PFAOversluiten = addBooleanField("PFAOversluiten");
    DataBooleanFieldT &PFAAnders = addBooleanField("PFAAnders");
    DataStringFieldT &PFATekstInleiding = addStringField("PFATekstInleiding");
    DataBooleanFieldT &PFAArbeidsongeschiktheid = addBooleanField("PFAArbeidsongeschiktheid");
    DataBooleanFieldT &PFAWoonlastenWW = addBooleanField("PFAWoonlastenWW");
    DataBooleanFieldT &PFAWoonlastenPensioen = addBooleanField("PFAWoonlastenPensioen");
    DataBooleanFieldT &AFMFiscaliteiten = addBooleanField("AFMFiscaliteiten");
    DataBooleanFieldT &AFMOversluiten = addBooleanField("AFMOversluiten");
    DataBooleanFieldT &AFMOverlijdensrisicoverzekering = addBooleanField("AFMOverlijdensrisicoverzekering");
    DataBooleanFieldT &AFMArbeidsongeschiktheidsverzekering = addBooleanField("AFMArbeidsongeschiktheidsverzekering");
    DataBooleanFieldT &AFMWerkeloosheidsverzekering = addBooleanField("AFMWerkeloosheidsverzekering");
    DataBooleanFieldT &AFMHypothecairKrediet = addBooleanField("AFMHypothecairKrediet");
    DataBooleanFieldT &AFMHypothecairKredietViaBelVerz = addBooleanField("AFMHypothecairKredietViaBelVerz");
    DataStringFieldT &TekstAfstandAOV = addStringField("TekstAfstandAOV");

    // The checklists; entry i is question i + 1.
    const std::array<JaNeeNVTFieldT *, 12> ChecklistFiscaliteiten =
        addGenummerd<JaNeeNVTFieldT, 12>("Vraag", "PFAChecklistFiscaliteiten");
    const std::array<JaNeeFieldT *, 12> ChecklistOversluiten =
        addGenummerd<JaNeeFieldT, 12>("Vraag", "PFAChecklistOversluiten");
    const std::array<JaNeeNVTFieldT *, 13> ChecklistOverlijdensrisicoverzekering =
        addGenummerd<JaNeeNVTFieldT, 13>("Vraag", "PFAChecklistOverlijdensrisicoverzekering");
    const std::array<JaNeeNVTFieldT *, 6> ChecklistArbeidsongeschiktheidsverzekering =
        addGenummerd<JaNeeNVTFieldT, 6>("Vraag", "PFAChecklistArbeidsongeschiktheidsverzekering");
    const std::array<JaNeeNVTFieldT *, 3> ChecklistWerkeloosheidsverzekering =
        addGenummerd<JaNeeNVTFieldT, 3>("Vraag", "PFAChecklistWerkeloosheidsverzekering");
    const std::array<JaNeeNVTFieldT *, 6> ChecklistHypothecairKrediet =
        addGenummerd<JaNeeNVTFieldT, 6>("Vraag", "PFAChecklistHypothecairKrediet");
    const std::array<JaNeeNVTFieldT *, 8> ChecklistHypothecairKredietViaBelVerz =
        addGenummerd<JaNeeNVTFieldT, 8>("Vraag", "PFAChecklistHypothecairKredietViaBelVerz");

    // Entry i shows report chapter i + 1 ("PFAToonHoofdstuk<n>").
    const std::array<DataBooleanFieldT *, AantalHoofdstukken> ToonHoofdstuk =
        addGenummerd<DataBooleanFieldT, AantalHoofdstukken>("PFAToonHoofdstuk", "");
    DataStringFieldT &PFAVolgorde = addStringField("PFAVolgorde");
};

class RapportageAdviesFieldT : public TypedObjectFieldT<RapportageAdviesDataT, "RapportageAdviesFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;
    RapportageAdviesDataT &getRapportageAdvies() { return getObject(); }
    const RapportageAdviesDataT &getRapportageAdvies() const { return getObject(); }
};

// One advice-fee line.
class AdviesVergoedingDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AdviesVergoedingDataT, DataObjectT)
public:
    DataPercentageFieldT &AfsluitPercentage = addPercentageField("AfsluitPercentage");
    DataFloatFieldT &VastBedrag = addFloatField("VastBedrag");
    DataFloatFieldT &VastBedragBox3 = addFloatField("VastBedragBox3");
    DataStringFieldT &Naam = addStringField("Naam");
    DataFloatFieldT &AantalUur = addFloatField("AantalUur");
    DataFloatFieldT &Uurtarief = addFloatField("Uurtarief");
    DataIntegerFieldT &Volgorde = addIntegerField("Volgorde");
    DataBooleanFieldT &GeenProvisie = addBooleanField("GeenProvisie");
};

// The fee lines of a calculation with their totals. "Rounded" is half to
// even: to whole euros with aHeleEuros, otherwise to cents.
class AdviesVergoedingArrayFieldT : public FixedListFieldT<AdviesVergoedingDataT, "AdviesVergoedingArrayFieldT">
{
public:
    using FixedListFieldT::FixedListFieldT;

    // The percentage of the first line that has one above 0; 0 when none.
    double getAfsluitPercentage() const;
    // Hours times rate, or the fixed fee for a line without hours, plus the
    // percentage fee over aBasisBedrag and that sum (grossed up, so the fee
    // is a percentage of the total financed including itself); rounded.
    double getTotaalUren(bool aHeleEuros, double aBasisBedrag) const;
    // The box-3 fixed fees, rounded.
    double getTotaalVast(bool aHeleEuros) const;
    double getTotaal(bool aHeleEuros, double aBasisBedrag) const;
    bool heeftGeenProvisie() const;
    // Every fixed fee and every line's hours, without the percentage fee, in
    // whole euros.
    double getTotaalAfgerond() const;
};
