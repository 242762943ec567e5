#include "insurers/avero/AveroAchmeaLeden.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/generic/BankSpaarBase.h"
#include "products/controller/BlackboxRegistry.h"

#include <algorithm>

namespace {

constexpr AveroRijT kVermHypRijen[] = {
    {.module = {"AVEVH", "Avero Achmea Vermogensplan", "Avero Achmea", 16, 1}, .beroepsklassen = nummers({2, 3, 4, 5}),
     .dekkingen = nummers({1, 2, 3, 4, 5, 6, 7, 8}), .posities = nummers({0, 1, 7, 8, 14, 21})},
};

constexpr AveroRijT kSpaarRijen[] = {
    {.module = {"AVESP", "Avero Achmea Spaarverzekering", "Avero Achmea", 16, 2}, .beroepsklassen = nummers({3, 4}),
     .dekkingen = nummers({12, 13, 14, 15}), .posities = nummers({7, 8, 21})},
    // WoonfondsSpaarBBT
    {.module = {"WFSP", "Woonfonds - Spaarverzekering", "WoonFonds", 322, 2}, .beroepsklassen = nummers({3, 4}),
     .dekkingen = nummers({12, 13, 14, 15}), .posities = nummers({7, 8, 21})},
};

// WoonfondsBankspaarBBT: the bank-savings base with positions 8, 9 and 12 as
// well, no premium deposit.
constexpr BankSpaarRijT kWoonfondsBankspaar[] = {
    {.module = {"WFBSP", "Woonfonds Bankspaar rekening", "Woonfonds", 322, 8}, .posities = nummers({7, 8, 9, 12, 21})},
};

constexpr double kMinimumDekking = 2250;

QString avrVzd(int aVolgnummer, TDateTime aGeboorte, int aGeslacht, const QString &aVoor, const QString &aNa)
{
    const QString nr = QString::number(aVolgnummer);
    return QStringLiteral("<VZD VERZEKERDE_VOLGNUMMER=\"%1\" PERSOONSNUMMER_VERZEKERDE=\"%1\" ").arg(nr)
           + QStringLiteral("GEBOORTEDATUM=\"") + ProgramFormatT().datum(aGeboorte, QStringLiteral("dd-mm-yyyy"))
           + QStringLiteral("\" GESLACHT=\"") + (aGeslacht == 0 ? QStringLiteral("M") : QStringLiteral("V"))
           + QStringLiteral("\" ") + aVoor + aNa + QStringLiteral("/>");
}

} // namespace

// ---- Vermogensplan --------------------------------------------------------------------------------

AveroAchmeaVermHypBBT::AveroAchmeaVermHypBBT(ProductDb &aDb, const AveroRijT &aRij)
    : AveroAchmeaBaseBBT(aDb, aRij)
{
}

QString AveroAchmeaVermHypBBT::FondsCategorie(const QString &aCode)
{
    const QString c = aCode.toUpper();
    if (c == QLatin1String("F001"))
        return QStringLiteral("EMERGING");
    if (c == QLatin1String("F002") || c == QLatin1String("F003") || c == QLatin1String("F009") || c == QLatin1String("F010")
        || c == QLatin1String("F011"))
        return QStringLiteral("AANDELEN");
    if (c == QLatin1String("F004") || c == QLatin1String("F005"))
        return QStringLiteral("MIX");
    if (c == QLatin1String("F006"))
        return QStringLiteral("VASTGOED");
    if (c == QLatin1String("F007"))
        return QStringLiteral("DEPOSITO");
    if (c == QLatin1String("F008") || c == QLatin1String("F012"))
        return QStringLiteral("OBLIGATIE");
    return QString();
}

QString AveroAchmeaVermHypBBT::VerzekerdeElement(bool aPartner) const
{
    const InvoerT &in = invoer();
    if (!(aPartner ? in.invoerPartnerVerzekerd : in.invoerClientVerzekerd))
        return QString();
    QString klasse;
    if (aPartner ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient) {
        const int k = (aPartner ? in.invoerBeroepsklassePartner : in.invoerBeroepsklasseClient).trimmed().toInt();
        if (k >= 2 && k <= 5)
            klasse = attribuut("BEROEPSKLASSE", QString::number(k - 1));
    }
    const QString dienst = attribuut("CODE_DIENSTVERBAND", QStringLiteral("L")) + attribuut("PARTTIME_PERC_VERZ", QStringLiteral("100"));
    return aPartner ? avrVzd(2, in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, dienst, klasse)
                    : avrVzd(1, in.invoerGeboorteDatumClient, in.invoerGeslachtClient, klasse, dienst);
}

QString AveroAchmeaVermHypBBT::vermogensdekking(bool aBerekend) const
{
    const InvoerT &in = invoer();
    const int methode = DekkingNummer(in.invoerClientVerzekerd ? in.invoerClientDekkingMethode : in.invoerPartnerDekkingMethode);
    QString r = QStringLiteral("<VERMOGENSDEKKING ")
                + (aBerekend ? attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("5"))
                             : attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("2")) + attribuut("DOELVERMOGEN", bedrag(in.invoerKapitaal)))
                + attribuut("NDL_PERCENTAGE", methode == 4 ? QStringLiteral("90") : QStringLiteral("110"))
                + attribuut("TYPE", QStringLiteral("KAP")) + attribuut("INGANGSDATUM", datum(in.invoerAanvangstDatum))
                + attribuut("EINDDATUM", datum(einde())) + QStringLiteral(">");
    for (bool partner : {false, true}) {
        const QString vzd = VerzekerdeElement(partner);
        if (!vzd.isEmpty())
            r += QStringLiteral("\r\n") + vzd;
    }
    return r + QStringLiteral("\r\n</VERMOGENSDEKKING>");
}

void AveroAchmeaVermHypBBT::schrijfRisico(QStringList &r, bool aPartner, bool aPremievrijstelling)
{
    const InvoerT &in = invoer();
    const int methode = DekkingNummer(aPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode);
    const double bedragP = aPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    const double daaltNaar = methode == 6 || methode == 7 ? 0 : (aPartner ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar);
    const double percentage = aPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage;
    const bool annuitair = methode == 2 || methode == 6;
    if ((methode == 2 || methode == 3) && daaltNaar < kMinimumDekking) {
        foutmelding = QStringLiteral("Het minimale bedrag van de risicodekking is € 2.250,-");
        return;
    }
    if ((methode == 1 || methode == 2 || methode == 3 || methode == 6 || methode == 7) && bedragP < kMinimumDekking) {
        foutmelding = QStringLiteral("Het verzekerd bedrag van de risicodekking moet minimaal € 2.250,- bedragen.");
        return;
    }
    if (annuitair && !(percentage > 0)) {
        foutmelding = QStringLiteral("Het annuitair percentage moet groter zijn dan nul.");
        return;
    }
    QStringList delen;
    const QString niveau = attribuut("TYPE", QStringLiteral("OVLR")) + attribuut("NDL_PERCENTAGE", QStringLiteral("110"))
                           + attribuut("VERZEKERDBEDRAG", bedrag(bedragP));
    const QString annuiteit = attribuut("TYPE", QStringLiteral("ANN")) + attribuut("NDL_PERCENTAGE", QStringLiteral("0"))
                              + attribuut("VERZEKERDBEDRAG", bedrag(bedragP - daaltNaar))
                              + attribuut("PERCENTAGE_ANNUITEIT", bedrag(percentage));
    const QString lineair = attribuut("TYPE", QStringLiteral("LIN")) + attribuut("NDL_PERCENTAGE", QStringLiteral("0"))
                            + attribuut("VERZEKERDBEDRAG", bedrag(bedragP - daaltNaar));
    switch (methode) {
    case 1: delen << niveau; break;
    case 2: delen << niveau << annuiteit; break;
    case 3: delen << niveau << lineair; break;
    case 4: delen << attribuut("TYPE", QStringLiteral("OVLR")) + attribuut("NDL_PERCENTAGE", QStringLiteral("90")); break;
    case 5: delen << attribuut("TYPE", QStringLiteral("OVLR")) + attribuut("NDL_PERCENTAGE", QStringLiteral("110")); break;
    case 6: delen << annuiteit; break;
    case 7: delen << lineair; break;
    case 8: delen << attribuut("TYPE", QStringLiteral("PRMR")) + attribuut("NDL_PERCENTAGE", QStringLiteral("0")); break;
    default: break;
    }
    const QString start = attribuut("INGANGSDATUM", datum(in.invoerAanvangstDatum));
    const QString eind = attribuut("EINDDATUM", datum(premieEinde()));
    const QString vzd = VerzekerdeElement(aPartner);
    for (const QString &deel : delen) {
        const QString kop = aPremievrijstelling
                                ? start + attribuut("PREMIE_ALS_OPSLAG", QStringLiteral("N"))
                                      + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("4")) + eind
                                      + attribuut("TYPE", QStringLiteral("PVA")) + attribuut("VARIANT", QStringLiteral("AIV_CB"))
                                      + attribuut("WACHTTIJD", QStringLiteral("12"))
                                      + attribuut("PERCENTAGE_KORTING", QStringLiteral("10.00"))
                                      + attribuut("UITKERINGSKLASSE", QStringLiteral("7")) + attribuut("AO_CRITERIUM", QStringLiteral("G"))
                                : start + attribuut("PREMIE_ALS_OPSLAG", QStringLiteral("N")) + eind
                                      + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("2")) + deel;
        r << QStringLiteral("<RISICODEKKING ") + kop + QStringLiteral(">\r\n") + vzd + QStringLiteral("\r\n</RISICODEKKING>");
    }
}

bool AveroAchmeaVermHypBBT::SchrijfAveroInvoer(QStringList &r)
{
    const InvoerT &in = invoer();
    const QString start = datum(in.invoerAanvangstDatum);
    QStringList ctr{QStringLiteral("<CTR ") + attribuut("BEDRAG_FRANCHISE", QStringLiteral("10000.00"))
                    + attribuut("BEREKEN_COMMUNICATIEPREMIE", QStringLiteral("N"))
                    + attribuut("BEREKEN_PESS_RENDEMENT", QStringLiteral("J"))
                    + attribuut("BEREKEN_PRODUCTRENDEMENTEN", QStringLiteral("J")) + attribuut("EINDDATUM_POLIS", datum(einde()))
                    + attribuut("INGANGSDATUM_BEREKENING", start) + attribuut("INGANGSDATUM_POLIS", start)
                    + attribuut("PREMIESPLITSING", QStringLiteral("N")) + attribuut("PARTIEEL", QStringLiteral("STOPPEN"))
                    + QStringLiteral(">")};
    ctr << QStringLiteral("<DOELVERMOGEN TYPE=\"USER\"/>") << QStringLiteral("<DOELVERMOGEN TYPE=\"VIER_PROCENT_BRUTO\"/>")
        << QStringLiteral("<DOELVERMOGEN TYPE=\"HISTORISCH\"/>");
    ctr << QStringLiteral("<PRODUCT ") + attribuut("TYPE", QStringLiteral("SPAAR")) + attribuut("NUMMER", QStringLiteral("200"))
               + attribuut("EERSTE_KOSTEN", QStringLiteral("300.00")) + attribuut("DOORLOPENDE_KOSTEN", QStringLiteral("60.00"))
               + attribuut("AFSLUITPROVISIE_PERC", QStringLiteral("4.00")) + attribuut("BEHEERPROVISIE_PERC", QStringLiteral("7.5"))
               + attribuut("EX_STORT_PROV_PERC", QStringLiteral("7.5")) + attribuut("PERCENTAGE_NHT", QStringLiteral("0.3"))
               + attribuut("MAXIMALE_DUUR_AP", QString::number(in.invoerMaandenLooptijd)) + QStringLiteral("/>");
    r << ctr.join(QStringLiteral("\r\n"));
    for (bool partner : {false, true}) {
        const QString vzd = VerzekerdeElement(partner);
        if (!vzd.isEmpty())
            r << vzd;
    }
    schrijfStortingen(r, false);

    for (const BlackBoxFondsT &f : GetFondsController().fondsen()) {
        if (!(f.Deelname > 0))
            continue;
        const double historisch = f.GetHistorischRendement() + f.GetBeheerskosten();
        r << QStringLiteral("<FONDS ") + attribuut("CODE", f.Code) + attribuut("PERCENTAGE_INLEG_PREMIE", bedrag(f.Deelname))
                 + attribuut("PERCENTAGE_BEHEER", bedrag(f.GetBeheerskosten())) + attribuut("PERCENTAGE_HISTORISCH", bedrag(historisch))
                 + attribuut("PERCENTAGE_USER", bedrag(std::min(in.invoerRendement, historisch)))
                 + attribuut("PERCENTAGE_AANKOOPKOSTEN", QStringLiteral("3")) + attribuut("PERCENTAGE_WINST", QStringLiteral("0.75"))
                 + attribuut("METHODE_OPRENTING", QStringLiteral("2")) + attribuut("CATEGORIE", FondsCategorie(f.Code))
                 + QStringLiteral("/>");
    }

    // Both insured: the covers must be the same, by the client's method.
    if (in.invoerClientVerzekerd && in.invoerPartnerVerzekerd) {
        const int m = DekkingNummer(in.invoerClientDekkingMethode);
        const bool ongelijk =
            ((m == 1 || m == 2 || m == 3 || m == 6 || m == 7) && in.invoerClientBedrag != in.invoerPartnerBedrag)
            || ((m == 2 || m == 6) && in.invoerClientPercentage != in.invoerPartnerPercentage)
            || ((m == 2 || m == 3) && in.invoerClientBedragDaaltNaar != in.invoerPartnerBedragDaaltNaar);
        if (ongelijk) {
            foutmelding = QStringLiteral("De risicodekkingen moeten volledig identiek zijn.");
            return false;
        }
    }
    if (in.invoerClientVerzekerd)
        schrijfRisico(r, false, false);
    if (in.invoerPartnerVerzekerd)
        schrijfRisico(r, true, false);
    if (in.invoerClientVerzekerd && in.invoerPremievrijstellingAOClient)
        schrijfRisico(r, false, true);
    if (in.invoerPartnerVerzekerd && in.invoerPremievrijstellingAOPartner)
        schrijfRisico(r, true, true);
    return foutmelding.isEmpty();
}

// ---- Spaarverzekering ---------------------------------------------------------------------------------

AveroAchmeaSpaarBBT::AveroAchmeaSpaarBBT(ProductDb &aDb, const AveroRijT &aRij)
    : AveroAchmeaBaseBBT(aDb, aRij)
{
}

QString AveroAchmeaSpaarBBT::VerzekerdeElement(bool aPartner) const
{
    const InvoerT &in = invoer();
    if (!(aPartner ? in.invoerPartnerVerzekerd : in.invoerClientVerzekerd))
        return QString();
    QString klasse;
    if (aPartner ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient) {
        const int k = (aPartner ? in.invoerBeroepsklassePartner : in.invoerBeroepsklasseClient).trimmed().toInt();
        klasse = attribuut("BEROEPSKLASSE", k == 4 ? QStringLiteral("3") : QStringLiteral("2"));
    }
    return aPartner ? avrVzd(2, in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, klasse, QString())
                    : avrVzd(1, in.invoerGeboorteDatumClient, in.invoerGeslachtClient, klasse, QString());
}

QString AveroAchmeaSpaarBBT::vermogensdekking(bool aBerekend) const
{
    const InvoerT &in = invoer();
    QString r = QStringLiteral("<VERMOGENSDEKKING ") + attribuut("HYPOTHEEKRENTE", bedrag(in.invoerHypotheekRente))
                + (aBerekend ? attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("5"))
                             : attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("2")) + attribuut("VERZEKERDBEDRAG", bedrag(in.invoerKapitaal)))
                + attribuut("TYPE", QStringLiteral("SPH")) + attribuut("INGANGSDATUM", datum(in.invoerAanvangstDatum))
                + attribuut("EINDDATUM", datum(einde())) + QStringLiteral(">");
    for (bool partner : {false, true}) {
        const QString vzd = VerzekerdeElement(partner);
        if (!vzd.isEmpty())
            r += QStringLiteral("\r\n") + vzd;
    }
    return r + QStringLiteral("\r\n</VERMOGENSDEKKING>");
}

bool AveroAchmeaSpaarBBT::SchrijfAveroInvoer(QStringList &r)
{
    InvoerT &in = invoerDirect();
    // The covers insure the target capital.
    in.invoerClientBedrag = in.invoerKapitaal;
    in.invoerPartnerBedrag = in.invoerKapitaal;
    const QString start = datum(in.invoerAanvangstDatum);
    QStringList ctr{QStringLiteral("<CTR ") + attribuut("INGANGSDATUM_MUTATIE", start) + attribuut("INGANGSDATUM_BEREKENING", start)
                    + attribuut("INGANGSDATUM_POLIS", start) + attribuut("EINDDATUM_POLIS", datum(einde()))
                    + attribuut("VERJAARDATUM", start) + QStringLiteral(">")};
    ctr << QStringLiteral("<PRODUCT ") + attribuut("TYPE", QStringLiteral("TRADITIONEEL")) + attribuut("NUMMER", QStringLiteral("60"))
               + attribuut("DOORLOPENDE_PROVISIE_PERC", QStringLiteral("0.0")) + attribuut("AFSLUITPROVISIE_PERC", QStringLiteral("160"))
               + QStringLiteral("/>");
    r << ctr.join(QStringLiteral("\r\n"));
    for (bool partner : {false, true}) {
        const QString vzd = VerzekerdeElement(partner);
        if (!vzd.isEmpty())
            r << vzd;
    }
    schrijfStortingen(r, true);

    const QString periode = attribuut("INGANGSDATUM", start) + attribuut("EINDDATUM", datum(premieEinde()));
    const auto dekking = [&](bool aPartner, const QString &anAttributen) {
        r << QStringLiteral("<RISICODEKKING ") + anAttributen + QStringLiteral(">\r\n") + VerzekerdeElement(aPartner)
                 + QStringLiteral("\r\n</RISICODEKKING>");
    };
    for (bool partner : {false, true}) {
        const bool verzekerd = partner ? in.invoerPartnerVerzekerd : in.invoerClientVerzekerd;
        if (!verzekerd || !(partner ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient))
            continue;
        const int k = (partner ? in.invoerBeroepsklassePartner : in.invoerBeroepsklasseClient).trimmed().toInt();
        dekking(partner, periode + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("5")) + attribuut("TYPE", QStringLiteral("PVI"))
                             + attribuut("VARIANT", QStringLiteral("TABEL"))
                             + attribuut("UITKERINGSKLASSE", k == 4 ? QStringLiteral("3") : QStringLiteral("2"))
                             + attribuut("HYPOTHEEKRENTE", bedrag(in.invoerHypotheekRente)));
    }
    for (bool partner : {false, true}) {
        const int m = DekkingNummer(partner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode);
        if ((partner ? in.invoerPartnerVerzekerd : in.invoerClientVerzekerd) && (m == 13 || m == 15))
            dekking(partner, periode + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("5"))
                                 + attribuut("TYPE", QStringLiteral("VRZO")) + attribuut("REKENRENTE", QStringLiteral("3.0")));
    }
    for (bool partner : {false, true}) {
        const int m = DekkingNummer(partner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode);
        if ((partner ? in.invoerPartnerVerzekerd : in.invoerClientVerzekerd) && (m == 14 || m == 15))
            dekking(partner, periode + attribuut("CODE_BEREKENINGSWIJZE", QStringLiteral("2"))
                                 + attribuut("TYPE", QStringLiteral("ONGV"))
                                 + attribuut("VERZEKERD_BEDRAG", bedrag(in.invoerKapitaal)));
    }
    return foutmelding.isEmpty();
}

void registreerAveroFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<AveroAchmeaVermHypBBT>(aRegistry, kVermHypRijen);
    registreerRijen<AveroAchmeaSpaarBBT>(aRegistry, kSpaarRijen);
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kWoonfondsBankspaar);
}
