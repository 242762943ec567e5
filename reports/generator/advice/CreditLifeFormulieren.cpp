#include "reports/generator/advice/CreditLifeFormulieren.h"

#include "core/base/ProgramFormat.h"
#include "core/catalogue/InsuranceEnums.h"
#include "core/catalogue/PersonFields.h"
#include "core/enum/Enumerations.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>

namespace {

const QString kJa = QStringLiteral("Yes");
constexpr double kLeegGetal = -999;

// A date as the system's short date; nothing for a date that is not set.
QString clDatum(double aDatum)
{
    return aDatum > 0 ? ProgramFormatT().datum(aDatum).trimmed() : QString();
}

// A number in its shortest form; nothing for an empty number.
QString clGetal(double aGetal)
{
    return aGetal == kLeegGetal ? QString() : ProgramFormatT().algemeen(aGetal);
}

QString clPostcodeRegel(const QString &aPostcode, const QString &aPlaats)
{
    return (aPostcode + QStringLiteral("  ") + aPlaats).trimmed();
}

void clVink(QString &aVeld, bool aAan)
{
    if (aAan)
        aVeld = kJa;
}

// ---- The intermediary, on both forms.

void clTussenpersoon(PdfVarT &f, const DocVarT &v)
{
    f.VRSNR.clear();
    f.TP_nummer = v.KantoorTPnummer;
    f.TP_naam = v.KantoorNaam;
    f.TP_adres = v.KantoorAdres;
    f.TP_postcode_plaats = v.KantoorPostcode + QStringLiteral("  ") + v.KantoorPlaats;
    f.TP_telefoon = v.KantoorTelefoon;
    f.TP_email = v.KantoorEmail;
}

// ---- The income-protection form.

// A person group of the income-protection form ("aovVN_", "aovGVK_").
struct ClAovPersoonVeldenT
{
    QString PdfAovVarT::*voorletters;
    QString PdfAovVarT::*tussenvoegsels;
    QString PdfAovVarT::*achternaam;
    QString PdfAovVarT::*man;
    QString PdfAovVarT::*vrouw;
    QString PdfAovVarT::*geboortedatum;
    QString PdfAovVarT::*bsn;
    QString PdfAovVarT::*adres;
    QString PdfAovVarT::*postcode;
};
using A = PdfAovVarT;
const ClAovPersoonVeldenT kClAovPersonen[] = {
    {&A::aovVN_voorletters, &A::aovVN_tussenvoegsels, &A::aovVN_achternaam, &A::aovVN_geslacht_man,
     &A::aovVN_geslacht_vrouw, &A::aovVN_geboortedatum, &A::aovVN_BSN, &A::aovVN_adres,
     &A::aovVN_postcode_woonplaats},
    {&A::aovGVK_voorletters, &A::aovGVK_tussenvoegsels, &A::aovGVK_achternaam,
     &A::aovGVK_geslacht_man, &A::aovGVK_geslacht_vrouw, &A::aovGVK_geboortedatum, &A::aovGVK_BSN,
     &A::aovGVK_adres, &A::aovGVK_postcode_woonplaats},
};

// A tick chosen by a text of the income-protection set; the last row
// (without text) serves every other text.
struct ClAovKeuzeT
{
    const char *tekst;
    QString PdfAovVarT::*vinkje;
};
const ClAovKeuzeT kClWachttijd[] = {{"1", &A::aovVG_wachttijd30},
                                    {"12", &A::aovVG_wachttijd365},
                                    {nullptr, &A::aovVG_wachttijd730}};
const ClAovKeuzeT kClUitkeringsduurWW[] = {{"12", &A::aovVG_uitkeringsduurww_12},
                                           {nullptr, &A::aovVG_uitkeringsduurww_24}};

void clKies(PdfAovVarT &f, const QString &aTekst, std::span<const ClAovKeuzeT> someRijen)
{
    for (const ClAovKeuzeT &r : someRijen)
        if (r.tekst == nullptr || aTekst == QLatin1String(r.tekst)) {
            f.*r.vinkje = kJa;
            return;
        }
}

void clAovFormulier(PdfAovVarT &f, const DocVarAOVVerzekeringT &s, HuidigeSituatieFieldT &aSituatie)
{
    AnalyseAlgemeenFieldT &algemeen = aSituatie.getAlgemeneGegevens();
    const PersoonsGegevensFieldT &p =
        s.AOVclientverzekerd ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens();
    for (const ClAovPersoonVeldenT &g : kClAovPersonen) {
        f.*g.voorletters = p.Voornaam.getValue().trimmed();
        f.*g.tussenvoegsels = p.Voorvoegsel.getValue().trimmed();
        f.*g.achternaam = p.Achternaam.getValue().trimmed();
        f.*(p.Geslacht.getValue() == 1 ? g.vrouw : g.man) = kJa;
        f.*g.geboortedatum = clDatum(p.GeboorteDatum.getValue());
        f.*g.bsn = p.Sofinummer.getValue().trimmed();
        f.*g.adres = p.getAdresregel().trimmed();
        f.*g.postcode = clPostcodeRegel(p.Postcode.getValue(), p.Plaats.getValue());
    }
    f.aovVN_email = p.HOEMailAdres.getValue().trimmed();
    f.aovVN_telefoon = p.HOTelefoonNrPrive.getValue().trimmed();
    f.aovVN_nationaliteit = p.HONationaliteitOmschr.getValue().trimmed();
    f.aovVN_rekeningnummer = p.getRekeningnummer().getValue().trimmed();
    const OnderpandItemDataT &onderpand =
        aSituatie.getOnderpandGegevens().getOnderpand().getOnderpandItem();
    f.aovVN_adres_nieuw = onderpand.getAdresregel().trimmed();
    f.aovVN_postcode_woonplaats_nieuw =
        clPostcodeRegel(onderpand.Postcode.getValue(), onderpand.Plaats.getValue());

    const AOVClaimbeoordelingEnumerationT &claim = AOVClaimbeoordelingEnumerationT::getInstance();
    f.*(s.AOVVerzekeraar == QLatin1String("TAF Credit Life") ? &A::aovVG_insurerCL
                                                             : &A::aovVG_insurerQL) = kJa;
    clKies(f, s.AOVEigenRisicoTermijn, kClWachttijd);
    f.*(s.AOVUitkeringsduur == QLatin1String("5 jaar") ? &A::aovVG_ao_duur_5
                                                       : &A::aovVG_ao_duur_eindelooptijd) = kJa;
    if (s.AOVClaimBeoordeling == claim.displayNameForValue(1))
        f.aovVG_beoordeling_gangbaar = kJa;
    else if (s.AOVClaimBeoordeling == claim.displayNameForValue(0))
        f.aovVG_beoordeling_passend = kJa;
    else
        f.aovVG_beoordeling_beroepsarbeid = kJa;
    f.*(s.AOVUitkeringvariant == QLatin1String("Volledige uitkering")
            ? &A::aovVG_uitkeringshoogte_volledig
            : &A::aovVG_uitkeringshoogte_naarrato) = kJa;
    f.aovVG_betaling_maand = kJa;
    f.*(s.AOVheeftWW ? &A::aovVG_dekking_ww_ja : &A::aovVG_dekking_ww_nee) = kJa;
    if (s.AOVheeftWW)
        clKies(f, s.AOVEigenRisicoTermijn, kClUitkeringsduurWW);

    // An empty contract duration gives no term rather than -999 x 12.
    if (s.AOVcontractduurJaar != int(kLeegGetal))
        f.aovVG_looptijd = QString::number(s.AOVcontractduurJaar * 12);
    f.aovVG_ingangsdatum = clDatum(s.d_AOVBegindatum);
    f.aovVG_einddatum = clDatum(s.d_AOVEinddatum);
    f.aovVG_bedrag = clGetal(s.AOVClientverzekerdmaandbedragAO);
    f.aovVG_maandpremieAO = clGetal(s.c_AOVPremieAO);
    if (s.AOVheeftWW) {
        f.aovVG_bedrag_ww = clGetal(s.AOVClientverzekerdmaandbedragWW);
        f.aovVG_maandpremieWW = clGetal(s.c_AOVPremieWW);
    }
}

// ---- The term-life form.

using O = PdfOrvVarT;

// A policyholder group ("VN_", "MV_").
struct ClNemerVeldenT
{
    QString O::*voorletters, O::*tussenvoegsels, O::*achternaam, O::*man, O::*vrouw,
        O::*geboortedatum, O::*bsn, O::*adres, O::*postcode, O::*email, O::*telefoon,
        O::*nationaliteit, O::*rekeningnummer, O::*adresNieuw, O::*postcodeNieuw, O::*beroep,
        O::*europeseId, O::*rijbewijs, O::*paspoortEU, O::*verblijfBepaald, O::*legitimatieNummer,
        O::*legitimatiePlaats, O::*legitimatieDatum;
};
const ClNemerVeldenT kClVN{&O::VN_voorletters,
                           &O::VN_tussenvoegsels,
                           &O::VN_achternaam,
                           &O::VN_geslacht_man,
                           &O::VN_geslacht_vrouw,
                           &O::VN_geboortedatum,
                           &O::VN_BSN,
                           &O::VN_adres,
                           &O::VN_postcode_woonplaats,
                           &O::VN_email,
                           &O::VN_telefoon,
                           &O::VN_nationaliteit,
                           &O::VN_rekeningnummer,
                           &O::VN_adres_nieuw,
                           &O::VN_postcode_woonplaats_nieuw,
                           &O::VN_beroep,
                           &O::VN_europese_identiteitskaart,
                           &O::VN_rijbewijs,
                           &O::VN_paspoort_binnen_eu,
                           &O::VN_verblijfsvergunning_bepaalde_tijd,
                           &O::VN_legitimatie_nummer,
                           &O::VN_legitimatie_plaats_afgifte,
                           &O::VN_legitimatie_datum_afgifte};
const ClNemerVeldenT kClMV{&O::MV_voorletters,
                           &O::MV_tussenvoegsels,
                           &O::MV_achternaam,
                           &O::MV_geslacht_man,
                           &O::MV_geslacht_vrouw,
                           &O::MV_geboortedatum,
                           &O::MV_BSN,
                           &O::MV_adres,
                           &O::MV_postcode_woonplaats,
                           &O::MV_email,
                           &O::MV_telefoon,
                           &O::MV_nationaliteit,
                           &O::MV_rekeningnummer,
                           &O::MV_adres_nieuw,
                           &O::MV_postcode_woonplaats_nieuw,
                           &O::MV_beroep,
                           &O::MV_europese_identiteitskaart,
                           &O::MV_rijbewijs,
                           &O::MV_paspoort_binnen_eu,
                           &O::MV_verblijfsvergunning_bepaalde_tijd,
                           &O::MV_legitimatie_nummer,
                           &O::MV_legitimatie_plaats_afgifte,
                           &O::MV_legitimatie_datum_afgifte};

// An insured group ("VZ1_", "VZ2_", "GVK_"; the last without occupation).
struct ClVerzekerdeVeldenT
{
    QString O::*voorletters, O::*tussenvoegsels, O::*achternaam, O::*man, O::*vrouw,
        O::*geboortedatum, O::*bsn, O::*adres, O::*postcode, O::*beroep;
};
const ClVerzekerdeVeldenT kClVZ1{
    &O::VZ1_voorletters2,  &O::VZ1_tussenvoegsels2, &O::VZ1_achternaam2,
    &O::VZ1_geslacht_man2, &O::VZ1_geslacht_vrouw2, &O::VZ1_geboortedatum2,
    &O::VZ1_BSN2,          &O::VZ1_adres2,          &O::VZ1_postcode_woonplaats2,
    &O::VZ1_beroep2};
const ClVerzekerdeVeldenT kClVZ2{
    &O::VZ2_voorletters2,  &O::VZ2_tussenvoegsels2, &O::VZ2_achternaam2,
    &O::VZ2_geslacht_man2, &O::VZ2_geslacht_vrouw2, &O::VZ2_geboortedatum2,
    &O::VZ2_BSN2,          &O::VZ2_adres2,          &O::VZ2_postcode_woonplaats2,
    &O::VZ2_beroep2};
const ClVerzekerdeVeldenT kClGVK{&O::GVK_voorletters,
                                 &O::GVK_tussenvoegsels,
                                 &O::GVK_achternaam,
                                 &O::GVK_geslacht_man,
                                 &O::GVK_geslacht_vrouw,
                                 &O::GVK_geboortedatum,
                                 &O::GVK_BSN,
                                 &O::GVK_adres,
                                 &O::GVK_postcode_woonplaats,
                                 nullptr};

// The identity documents the form has a box for, by their kind
// (LegitimatieSoortFieldT); other kinds tick nothing.
struct ClLegitimatieT
{
    int soort;
    QString O::*ClNemerVeldenT::*vinkje;
};
const ClLegitimatieT kClLegitimaties[] = {{6, &ClNemerVeldenT::europeseId},
                                          {2, &ClNemerVeldenT::rijbewijs},
                                          {1, &ClNemerVeldenT::paspoortEU},
                                          {4, &ClNemerVeldenT::verblijfBepaald}};

template <class VeldenT> void clVerzekerdeBasis(O &f, const VeldenT &g, const DocVarPersoonT &p)
{
    f.*g.voorletters = p.Voorletters.trimmed();
    f.*g.tussenvoegsels = p.Tussenvoegsel.trimmed();
    f.*g.achternaam = p.Achternaam.trimmed();
    f.*(p.Geslachtman ? g.man : g.vrouw) = kJa;
    f.*g.geboortedatum = clDatum(p.d_Geboortedatum);
    f.*g.bsn = p.Sofinummer.trimmed();
    f.*g.adres = p.Adres.trimmed();
    f.*g.postcode = clPostcodeRegel(p.Postcode, p.Woonplaats);
}

void clNemer(O &f, const ClNemerVeldenT &g, const DocVarPersoonT &p,
             const OnderpandItemDataT &anOnderpand)
{
    clVerzekerdeBasis(f, g, p);
    f.*g.email = p.EmailAdres.trimmed();
    f.*g.telefoon = p.TelefoonnummerPrive.trimmed();
    f.*g.nationaliteit = p.Nationaliteit.trimmed();
    f.*g.rekeningnummer = p.BankGironummer.trimmed();
    f.*g.adresNieuw = anOnderpand.getAdresregel().trimmed();
    f.*g.postcodeNieuw =
        clPostcodeRegel(anOnderpand.Postcode.getValue(), anOnderpand.Plaats.getValue());
    f.*g.beroep = p.Beroep.trimmed();
    const int soort = LegitimatieSoortFieldT::valueForText(p.LegitimatieType);
    for (const ClLegitimatieT &l : kClLegitimaties)
        if (l.soort == soort)
            f.*(g.*l.vinkje) = kJa;
    f.*g.legitimatieNummer = p.LegitimatieNummer.trimmed();
    f.*g.legitimatiePlaats = p.LegitimatieAfgiftePlaats.trimmed();
    f.*g.legitimatieDatum = clDatum(p.d_LegitimatieAfgifteDatum);
}

void clVerzekerde(O &f, const ClVerzekerdeVeldenT &g, const DocVarPersoonT &p)
{
    clVerzekerdeBasis(f, g, p);
    if (g.beroep)
        f.*g.beroep = p.Beroep.trimmed();
}

// The cover courses of the form by the term-life set's cover name, with the
// rate boxes of a course (matched by the rate's value) and whether the end
// capital is written.
struct ClRenteT
{
    double rente;
    QString O::*vinkje;
};
struct ClVerloopT
{
    const char *dekking;
    QString O::*vinkje;
    std::span<const ClRenteT> renten;
    bool eindkapitaal = false;
};
const ClRenteT kClRentenAnnuitair[] = {{4.0, &O::VG_rente_4},
                                       {5.0, &O::VG_rente_5},
                                       {6.0, &O::VG_rente_6},
                                       {7.0, &O::VG_rente_7},
                                       {8.0, &O::VG_rente_8}};
const ClRenteT kClRentenStijgend[] = {{0.5, &O::VG_rente_0_5},
                                      {1.0, &O::VG_rente_1_0},
                                      {1.5, &O::VG_rente_1_5},
                                      {2.0, &O::VG_rente_2_0},
                                      {2.5, &O::VG_rente_2_5}};
const ClVerloopT kClVerlopen[] = {
    {"Gelijkblijvend", &O::VG_verloop_gelijkblijvend, {}},
    {"Lineair dalend", &O::VG_verloop_lineair_dalend, {}},
    {"Annuitair dalend", &O::VG_verloop_annuitair_dalend, kClRentenAnnuitair},
    {"lineair stijgend", &O::VG_verloop_lineair_stijgend, {}, true},
    {"jaarlijks stijgend", &O::VG_verloop_jaarlijks_stijgend, kClRentenStijgend},
};

// The rate of a percentage text ("4 %", "0,5 %"); none when it is no number.
std::optional<double> clRente(const QString &aPercentage)
{
    QString t = aPercentage.trimmed();
    if (!t.endsWith(QLatin1Char('%')))
        return std::nullopt;
    t.chop(1);
    return ProgramFormatT::leesGetal(t);
}

const ClVerloopT *clVerloop(const QString &aDekking)
{
    for (const ClVerloopT &v : kClVerlopen)
        if (aDekking == QLatin1String(v.dekking))
            return &v;
    return nullptr;
}

void clOrvFormulier(O &f, const DocVarRisicoVerzekeringT &r, HuidigeSituatieFieldT &aSituatie)
{
    const OnderpandItemDataT &onderpand =
        aSituatie.getOnderpandGegevens().getOnderpand().getOnderpandItem();
    const DocVarPersoonT *s1 = r.ClientSet;
    if (s1 != nullptr) {
        clNemer(f, kClVN, *s1, onderpand);
        clVerzekerde(f, kClVZ1, *s1);
        clVerzekerde(f, kClGVK, *s1);
    }

    if (r.ProductNaam == QLatin1String("Quantum Leben"))
        f.VG_verzekeraar_Quantum = kJa;
    else if (r.ProductNaam == QLatin1String("ACE Europe Life Limited"))
        f.VG_verzekeraar_ACE = kJa;
    else
        f.VG_verzekeraar_CreditLife = kJa;
    if (r.LooptijdJaar != int(kLeegGetal))
        f.VG_looptijd = QString::number(r.LooptijdJaar);
    f.VG_ingangsdatum = clDatum(r.d_ingangsdatum);
    f.VG_einddatum = clDatum(r.d_einddatum);
    f.VG_bedrag = clGetal(r.c_Premie);
    const TermijnEnumerationT &termijnen = TermijnEnumerationT::getInstance();
    if (r.Termijn == termijnen.displayNameForValue(termijnEenmalig)) {
        f.VG_koopsom = clGetal(r.c_Premie);
    } else {
        f.VG_premie = clGetal(r.c_Premie);
        clVink(f.VG_betaling_maand, r.Termijn == termijnen.displayNameForValue(termijnMaand));
        clVink(f.VG_betaling_jaar, r.Termijn == termijnen.displayNameForValue(termijnJaar));
    }
    f.VG_kapitaal1 = clGetal(r.b_Bedrag1);

    const ClVerloopT *verloop = clVerloop(r.Verzekeringvorm1);
    if (verloop != nullptr) {
        f.*verloop->vinkje = kJa;
        if (const std::optional<double> rente = clRente(r.Percentage1))
            for (const ClRenteT &rij : verloop->renten)
                if (std::abs(rij.rente - *rente) < 1e-9)
                    f.*rij.vinkje = kJa;
        if (verloop->eindkapitaal)
            f.VG_eindkapitaal1 = clGetal(r.b_BedragDaaltNaar1);
    }

    for (QString O::*nee : {&O::VG_terminale_ziekte_nee, &O::VG_kinderdekking_nee,
                            &O::VG_ongevalendekking_nee, &O::VG_gerichte_lijfrente_nee})
        f.*nee = kJa;
    const bool vrijstelling =
        r.PremievrijstellingAOClient || r.PremievrijstellingAOPartner || r.PremieVrijAOMeeverzekerd;
    f.*(vrijstelling ? &O::VG_premievrijstelling_ao_ja : &O::VG_premievrijstelling_ao_nee) = kJa;

    // The second person: only a person set the personal data filled.
    if (s1 != nullptr && !s1->Absent && r.PartnerSet != nullptr) {
        const DocVarPersoonT &s2 = *r.PartnerSet;
        clNemer(f, kClMV, s2, onderpand);
        clVerzekerde(f, kClVZ2, s2);
        f.VG_kapitaal2 = clGetal(r.b_Bedrag2);
        if (verloop != nullptr && verloop->eindkapitaal)
            f.VG_eindkapitaal2 = clGetal(r.b_BedragDaaltNaar2);
    }

    clVink(f.verpanding_ja, !r.IsNietVerpand);
}

} // namespace

void FillTAFCreditLifeVariables(ReportGeneratorT &aGenerator)
{
    DocVarT &v = aGenerator.DocVar();
    PdfAovVarT *aov = v.PreparePdfAov();
    PdfOrvVarT *orv = v.PreparePdfOrv();
    if (aov == nullptr || orv == nullptr)
        return;
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();

    clTussenpersoon(*aov, v);
    if (const auto *s = v.SubSetAs<DocVarAOVVerzekeringT>(DocVarT::kSlotAOVVerzekering))
        clAovFormulier(*aov, *s, situatie);

    clTussenpersoon(*orv, v);
    if (const auto *r = v.SubSetAs<DocVarRisicoVerzekeringT>(DocVarT::kSlotRisicoVerzekering))
        clOrvFormulier(*orv, *r, situatie);
}
