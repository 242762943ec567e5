#include "products/calculationservice/KPRAegon.h"

namespace {

using S = KPRSoortT;

constexpr KPRVeldT kHeaderVelden[] = {{"ClientID"}, {"CorrelationID"}, {"ErrorCode"}, {"ErrorDescription"}};
constexpr KPRKlasseT kHeader = kprKlasse("TKPRAEGON_AILHeader", kHeaderVelden);

// calculateUVL
constexpr KPRVeldT kGezondheidVelden[] = {{"ROKER", S::JaNee}};
constexpr KPRKlasseT kGezondheid = kprKlasse("GEZONDHEID", kGezondheidVelden);
constexpr KPRVeldT kPersoonVelden[] = {{"GESLACH"}, {"GEBDAT"}, {"GEZONDHEID", S::Object, &kGezondheid}};
constexpr KPRKlasseT kPersoon = kprKlasse("_AE_PERSOON", kPersoonVelden);
constexpr KPRVeldT kPartijVelden[] = {{"VOLGNUM", S::Geheel}, {"RELNUM"}, {"_AE_PERSOON", S::Object, &kPersoon}};
constexpr KPRKlasseT kPartij = kprKlasse("_PARTIJ_REQ_calculateUVL", kPartijVelden);
constexpr KPRVeldT kVerzekerdeVelden[] = {{"_AE_ROL_VOLGNUM", S::Geheel}, {"_AE_PARTIJ_VOLGNUM", S::Geheel}};
constexpr KPRKlasseT kVerzekerde = kprKlasse("_VERZEKERDE_REQ_calculateUVL", kVerzekerdeVelden);
constexpr KPRVeldT kVormVelden[] = {{"CODE"}, {"VERLOOP"}};
constexpr KPRKlasseT kVorm = kprKlasse("DEKKING_LEVEN_VORM", kVormVelden);
constexpr KPRVeldT kDekkingVelden[] = {{"EINDDATUM"},
                                       {"VERZEKERD_BEDRAG", S::Getal},
                                       {"PERCENTAGE_VERLOOP"},
                                       {"EINDSALDO", S::Getal},
                                       {"VERZEKERDE", S::Lijst, &kVerzekerde},
                                       {"DEKKING_LEVEN_VORM", S::Object, &kVorm}};
constexpr KPRKlasseT kDekking = kprKlasse("_DEKKING_LEVEN_REQ_calculateUVL", kDekkingVelden);
constexpr KPRVeldT kCodeVelden[] = {{"CODE"}};
constexpr KPRKlasseT kCode = kprKlasse("CODE", kCodeVelden);
constexpr KPRVeldT kHypotheekVelden[] = {
    {"HOOFDSOM", S::Getal}, {"RENTE", S::Getal}, {"DEELPERCENTAGE", S::Getal}, {"EXPIRATIEDATUM_RENTEVAST"}};
constexpr KPRKlasseT kHypotheek = kprKlasse("CONTRACT_HYPOTHEEK", kHypotheekVelden);
constexpr KPRVeldT kDepotVelden[] = {{"DEPOT_TYPE"}, {"EINDDATUM"}};
constexpr KPRKlasseT kDepot = kprKlasse("DEPOT", kDepotVelden);
constexpr KPRVeldT kAfspraakVelden[] = {{"EINDDATUM"}, {"BEDRAG", S::Getal}, {"AFSPRAAK_TYPE"}};
constexpr KPRKlasseT kAfspraak = kprKlasse("_BETALINGSAFSPRAAK_REQ_calculateUVL", kAfspraakVelden);
constexpr KPRVeldT kStuurVelden[] = {{"REKENEN"}, {"PREMIE_GELIJKBLIJVEND", S::JaNee}};
constexpr KPRKlasseT kStuur = kprKlasse("STUUR_FACTOREN", kStuurVelden);
constexpr KPRVeldT kConversieVelden[] = {{"OORSPRONKELIJKE_INGDAT"}, {"WAARDE", S::Getal}};
constexpr KPRKlasseT kConversie = kprKlasse("CONVERSIE", kConversieVelden);
constexpr KPRVeldT kRolVelden[] = {{"_AE_PARTIJ_VOLGNUM", S::Geheel}, {"ENTITEI"}, {"VOLGNUM", S::Geheel}};
constexpr KPRKlasseT kRol = kprKlasse("_AE_PARTIJCONTRACTROL_REQ_calculateUVL", kRolVelden);
constexpr KPRVeldT kFondsVelden[] = {
    {"FONDS", S::Object, &kCode}, {"PERCENTAGE_PREMIE", S::Getal}, {"PERCENTAGE_KOOPSOM", S::Getal}};
constexpr KPRKlasseT kFonds = kprKlasse("_FONDS_VERDELING_REQ_calculateUVL", kFondsVelden);
constexpr KPRVeldT kContractVelden[] = {{"INGANGSDATUM"},
                                        {"OFFERTEDATUM"},
                                        {"FISCALE_INGANGSDATUM"},
                                        {"EINDDATUM_DOELBEDRAG"},
                                        {"INCASSO_VERLOOP", S::Geheel},
                                        {"INCASSO_VERVALMAAND", S::Geheel},
                                        {"DOELBEDRAG", S::Getal},
                                        {"DOEL_PERCENTAGE", S::Getal},
                                        {"DEKKING_LEVEN", S::Lijst, &kDekking},
                                        {"PRODUCT_LEVEN", S::Object, &kCode},
                                        {"CONTRACT_HYPOTHEEK", S::Object, &kHypotheek},
                                        {"DEPOT", S::Object, &kDepot},
                                        {"BETALINGSAFSPRAAK", S::Lijst, &kAfspraak},
                                        {"PREMIEREGELING", S::Object, &kCode},
                                        {"KVEW", S::JaNee},
                                        {"STUUR_FACTOREN", S::Object, &kStuur},
                                        {"CONVERSIE", S::Object, &kConversie},
                                        {"_AE_PARTIJCONTRACTROL", S::Lijst, &kRol},
                                        {"_FONDS_VERDELING", S::Lijst, &kFonds}};
constexpr KPRKlasseT kContract = kprKlasse("CONTRACT_LEVEN_REQ_calculateUVL", kContractVelden);
constexpr KPRVeldT kUvlDossierVelden[] = {
    {"FUNCTIE"}, {"PARTIJ", S::Lijst, &kPartij}, {"CONTRACT_LEVEN", S::Object, &kContract}};
constexpr KPRKlasseT kUvlDossier = kprKlasse("DOSSIER_REQ_calculateUVL", kUvlDossierVelden);
constexpr KPRVeldT kUvlVelden[] = {{"DOSSIER", S::Object, &kUvlDossier}};
constexpr KPRKlasseT kUvl = kprKlasse("BScalculateUVLRequestType", kUvlVelden);

// calculateGKI
constexpr KPRVeldT kGkiPersoonVelden[] = {{"VOLGNUM", S::Geheel}, {"GESLACH"}, {"GEBDAT"}};
constexpr KPRKlasseT kGkiPersoon = kprKlasse("_AE_OBJECT_PERSOON", kGkiPersoonVelden);
constexpr KPRVeldT kGkiOverigVelden[] = {{"_AE_OBJECT_PERSOON", S::Object, &kGkiPersoon}};
constexpr KPRKlasseT kGkiOverig = kprKlasse("_AE_OVERIG", kGkiOverigVelden);
constexpr KPRVeldT kGkiObjectVelden[] = {{"_AE_OVERIG", S::Object, &kGkiOverig}};
constexpr KPRKlasseT kGkiObject = kprKlasse("_AE_VERZEKERD_OBJECT", kGkiObjectVelden);
constexpr KPRVeldT kInlegVelden[] = {{"_AE_KOOPSM", S::Getal}, {"KOOPHRK"}};
constexpr KPRKlasseT kInleg = kprKlasse("STORTING_INLEG", kInlegVelden);
constexpr KPRVeldT kGarantieVelden[] = {
    {"OPERLL", S::Getal}, {"OPERMV", S::Getal}, {"PRCSTRT", S::Getal}, {"UITTERM", S::Geheel}};
constexpr KPRKlasseT kGarantie = kprKlasse("_AE_POLIS_GARANTIE_INKOMEN", kGarantieVelden);
constexpr KPRVeldT kGkiLevenVelden[] = {{"_AE_POLIS_GARANTIE_INKOMEN", S::Object, &kGarantie}};
constexpr KPRKlasseT kGkiLeven = kprKlasse("_AE_LEVEN_POLIS", kGkiLevenVelden);
constexpr KPRVeldT kGkiDekkingVelden[] = {
    {"VOLGNUM"}, {"CODE"}, {"ENTITEI"}, {"MYCODE"}, {"VERZSOM", S::Getal}};
constexpr KPRKlasseT kGkiDekking = kprKlasse("DEKKING", kGkiDekkingVelden);
constexpr KPRVeldT kGkiPolisVelden[] = {{"APRC", S::Getal},
                                        {"EXPDAT"},
                                        {"INGDAT"},
                                        {"PRODUCT"},
                                        {"_AE_VERZEKERD_OBJECT", S::Lijst, &kGkiObject},
                                        {"STORTING_INLEG", S::Object, &kInleg},
                                        {"_AE_LEVEN_POLIS", S::Object, &kGkiLeven},
                                        {"DEKKING", S::Object, &kGkiDekking}};
constexpr KPRKlasseT kGkiPolis = kprKlasse("CONTRACT_POLIS_REQ_calculateGKI", kGkiPolisVelden);
constexpr KPRVeldT kGkiDossierVelden[] = {{"_AE_BEHEREND_TP_NUMMER"}, {"CONTRACT_POLIS", S::Object, &kGkiPolis}};
constexpr KPRKlasseT kGkiDossier = kprKlasse("DOSSIER_REQ_calculateGKI", kGkiDossierVelden);
constexpr KPRVeldT kGkiVelden[] = {{"DOSSIER", S::Object, &kGkiDossier}};
constexpr KPRKlasseT kGki = kprKlasse("BScalculateGKIRequestType", kGkiVelden);

// calculateGKS
constexpr KPRVeldT kGksPersoonVelden[] = {{"VOLGNUM", S::Geheel}, {"GESLACH"}, {"GEBDAT"}, {"GSSC"}};
constexpr KPRKlasseT kGksPersoon = kprKlasse("_AE_OBJECT_PERSOON", kGksPersoonVelden);
constexpr KPRVeldT kGksOverigVelden[] = {{"_AE_OBJECT_PERSOON", S::Object, &kGksPersoon}};
constexpr KPRKlasseT kGksOverig = kprKlasse("_AE_OVERIG", kGksOverigVelden);
constexpr KPRVeldT kGksObjectVelden[] = {{"_AE_OVERIG", S::Object, &kGksOverig}};
constexpr KPRKlasseT kGksObject = kprKlasse("_AE_VERZEKERD_OBJECT", kGksObjectVelden);
constexpr KPRVeldT kGksLevenVelden[] = {{"FISCREG"}};
constexpr KPRKlasseT kGksLeven = kprKlasse("_AE_LEVEN_POLIS", kGksLevenVelden);
constexpr KPRVeldT kGksDekkingVelden[] = {{"VOLGNUM"}, {"CODE"}, {"ENTITEI"}, {"MYCODE"}};
constexpr KPRKlasseT kGksDekking = kprKlasse("DEKKING", kGksDekkingVelden);
constexpr KPRVeldT kGksPolisVelden[] = {{"EXPDAT"},
                                        {"INGDAT"},
                                        {"PRODUCT"},
                                        {"_AE_VERZEKERD_OBJECT", S::Object, &kGksObject},
                                        {"STORTING_INLEG", S::Object, &kInleg},
                                        {"_AE_LEVEN_POLIS", S::Object, &kGksLeven},
                                        {"DEKKING", S::Object, &kGksDekking},
                                        {"TAP", S::Getal},
                                        {"_AE_DIGITAALAANLEVER"}};
constexpr KPRKlasseT kGksPolis = kprKlasse("CONTRACT_POLIS_REQ_calculateGKS", kGksPolisVelden);
constexpr KPRVeldT kGksDossierVelden[] = {{"CONTRACT_POLIS", S::Object, &kGksPolis}};
constexpr KPRKlasseT kGksDossier = kprKlasse("DOSSIER_REQ_calculateGKS", kGksDossierVelden);
constexpr KPRVeldT kGksVelden[] = {{"DOSSIER", S::Object, &kGksDossier}};
constexpr KPRKlasseT kGks = kprKlasse("BScalculateGKSRequestType", kGksVelden);

} // namespace

TBaseKPRAEGON::TBaseKPRAEGON(QString aTag, QString aServiceFunctie, const KPRKlasseT &anAanvraag)
    : fTag(std::move(aTag))
    , fServiceFunctie(std::move(aServiceFunctie))
    , fHeader(std::make_unique<KPRObjectT>(kHeader))
    , fAanvraag(std::make_unique<KPRObjectT>(anAanvraag))
{
}

TBaseKPRAEGON::~TBaseKPRAEGON() = default;

QString TBaseKPRAEGON::eigenschappenXML() const
{
    return fHeader->xml(QStringLiteral("AILHEADER")) + fAanvraag->xml(QStringLiteral("AANVRAAG"));
}

std::unique_ptr<TBaseKPRAEGON> maakKPRAegonUvl(AegonUvlProductT aProduct)
{
    switch (aProduct) {
    case AegonUvlProductT::ORV:
        return std::make_unique<TBaseKPRAEGON>(QStringLiteral("KPRAEGON_UVL_ORV"), QStringLiteral("AANVRAAG_AEGON_ORV"),
                                               kUvl);
    case AegonUvlProductT::SPAAR:
        return std::make_unique<TBaseKPRAEGON>(QStringLiteral("KPRAEGON_UVL_SPAAR"),
                                               QStringLiteral("AANVRAAG_AEGON_SPAAR"), kUvl);
    case AegonUvlProductT::VERZEKERENBELEGGENWONEN:
        break;
    }
    return std::make_unique<TBaseKPRAEGON>(QStringLiteral("KPRAEGON_UVL_VERZEKERENBELEGGENWONEN"),
                                           QStringLiteral("AANVRAAG_AEGON_VERZEKERENBELEGGENWONEN"), kUvl);
}

std::unique_ptr<TBaseKPRAEGON> maakKPRAegonGKI()
{
    return std::make_unique<TBaseKPRAEGON>(QStringLiteral("KPRAEGON_GKI"), QStringLiteral("AANVRAAG_AEGON_GKI"), kGki);
}

std::unique_ptr<TBaseKPRAEGON> maakKPRAegonGKS()
{
    return std::make_unique<TBaseKPRAEGON>(QStringLiteral("KPRAEGON_GKS"), QStringLiteral("AANVRAAG_AEGON_GKS"), kGks);
}
