#include "analysis/incomeprotection/CardifAovHandler.h"

#include "analysis/incomeprotection/CardifRekenkern.h"
#include "analysis/incomeprotection/ProvisieCode.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/Windows1252.h"
#include "core/catalogue/InsuranceEnums.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <exception>

namespace {

constexpr int kCardifProduct = 2;
constexpr int kCardifCOProduct = 18;
constexpr int kCardifSNSProduct = 24;
const QString kCardifZelfstandige = QStringLiteral("Zelfstandige");

// Writes the engine's record fields: packed, little-endian.
class CardifRecordSchrijverT
{
public:
    explicit CardifRecordSchrijverT(QByteArray &aRecord) : fRecord(aRecord) {}

    void teken(int anOffset, char aTeken) { fRecord[anOffset] = aTeken; }
    void byte(int anOffset, int aWaarde) { fRecord[anOffset] = char(aWaarde); }
    void geheel(int anOffset, std::int32_t aWaarde)
    {
        qToLittleEndian<std::int32_t>(aWaarde, fRecord.data() + anOffset);
    }
    void bedrag(int anOffset, double aWaarde)
    {
        qToLittleEndian<double>(aWaarde, fRecord.data() + anOffset);
    }
    // "dd-mm-yyyy" and a zero byte.
    void datum(int anOffset, TDateTime aDatum)
    {
        quint16 jaar = 0, maand = 0, dag = 0;
        DecodeDateParts(aDatum, jaar, maand, dag);
        const QByteArray tekst = QStringLiteral("%1-%2-%3")
                                     .arg(dag, 2, 10, QLatin1Char('0'))
                                     .arg(maand, 2, 10, QLatin1Char('0'))
                                     .arg(jaar)
                                     .toLatin1()
                                     .left(10);
        std::memcpy(fRecord.data() + anOffset, tekst.constData(), size_t(tekst.size()));
        fRecord[anOffset + tekst.size()] = '\0';
    }

private:
    QByteArray &fRecord;
};

double cardifLeesBedrag(const QByteArray &aRecord, int anOffset)
{
    return qFromLittleEndian<double>(aRecord.constData() + anOffset);
}

// The engine's error text, read within its bound also when no zero byte
// comes.
QString cardifLeesFout(const QByteArray &aRecord)
{
    const char *begin = aRecord.constData() + CARDIF_HOP_FOUT_OFFSET;
    int lengte = 0;
    while (lengte < CARDIF_HOP_FOUT_MAX && begin[lengte] != '\0')
        ++lengte;
    return Windows1252T::decode(QByteArray(begin, lengte)).trimmed();
}

int cardifWachttijdInDagen(int aMaanden)
{
    switch (aMaanden) {
    case 3: return 90;
    case 6: return 180;
    case 12: return 365;
    case 24: return 730;
    default: return 0;
    }
}

bool cardifMetAO(int aDekking) { return aDekking == 0 || aDekking == 1 || aDekking == 6 || aDekking == 7; }
bool cardifMetWW(int aDekking) { return aDekking == 1 || aDekking == 5 || aDekking == 7; }
bool cardifMetNB(int aDekking) { return aDekking == 6 || aDekking == 7; }

// One cover's block in the output record.
struct CardifDekkingBlokT
{
    int koopsom;
    int premie;
    int koopsomCombinatie;
    int afsluitProvisie;
    int doorlopendeProvisie;
};
constexpr CardifDekkingBlokT kCardifBlokAO{1088, 1104, 1112, 1120, 1128};
constexpr CardifDekkingBlokT kCardifBlokWW{1144, 1160, 1168, 1176, 1184};
constexpr CardifDekkingBlokT kCardifBlokNB{1200, 1216, 1224, 1232, 1240};

QString cardifProvisieRegels(const QString &aTitel, const QByteArray &anUitvoer,
                             const CardifDekkingBlokT &aBlok, int aMaanden)
{
    return aTitel + QStringLiteral("\rAfsluitprovisie\t") +
           FormatBedrag(cardifLeesBedrag(anUitvoer, aBlok.afsluitProvisie)) +
           QStringLiteral("\rDoorlopende provisie\t") +
           FormatBedragCenten(cardifLeesBedrag(anUitvoer, aBlok.doorlopendeProvisie), true) +
           QStringLiteral(" per maand\r\tgedurende %1 maanden\r\r").arg(aMaanden);
}

} // namespace

CardifAovHandlerT::CardifAovHandlerT() : CardifAovHandlerT(kCardifProduct) {}

CardifAovHandlerT::CardifAovHandlerT(int aProduct) : AOVHandlerT(aProduct)
{
    EigenRisicoDuren = QStringList{QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("12"),
                                   QStringLiteral("24")};
    PremieTermijnOpties = 0b11;
    DekkingOpties = 0b11;
    Beroepen = QStringList{QStringLiteral("Loondienst"), kCardifZelfstandige};
    EindLeeftijden = QStringList{};
    ContractduurOpties = (1u << 30) - 1u;
    MinLooptijd = 2;
    MinLeeftijd = 17;
    MaxLeeftijd = 49;
    MinVerzekerdBedrag = 125.0;
    MaxVerzekerdBedrag = 2500.0;
    UitkeringNaContracteinde = false;
}

CardifAovHandlerT::~CardifAovHandlerT() = default;

Cardif4SNSAovHandlerT::Cardif4SNSAovHandlerT() : CardifAovHandlerT(kCardifSNSProduct) {}

QString CardifAovHandlerT::GetProductNaam() const
{
    if (getProduct() == kCardifSNSProduct)
        return AOVHandlerT::GetProductNaam();
    return AOVProductEnumerationT::getInstance().displayNameForValue(VariantCO ? kCardifCOProduct
                                                                               : kCardifProduct);
}

int CardifAovHandlerT::GetKeuzePositie(int) const
{
    return 0;
}

void CardifAovHandlerT::SetVariantCO(bool aVariantCO)
{
    VariantCO = aVariantCO;
}

void CardifAovHandlerT::SetBeroep(const QString &aBeroep)
{
    Beroep = aBeroep;
    QStringList duren{QStringLiteral("12"), QStringLiteral("24")};
    if (aBeroep != kCardifZelfstandige)
        duren = QStringList{QStringLiteral("3"), QStringLiteral("6")} + duren;
    EigenRisicoDuren = duren;
}

QString CardifAovHandlerT::foutVoorvoegsel()
{
    return QStringLiteral("De rekenkern van Cardif geeft een foutmelding ipv te rekenen: ");
}

QByteArray CardifAovHandlerT::InvoerRecord() const
{
    QByteArray record(CARDIF_HOP_INVOER_GROOTTE, '\0');
    CardifRecordSchrijverT schrijf(record);
    schrijf.datum(0, Ingangsdatum);
    if (CombinatieBetaling) {
        schrijf.teken(11, 'C');
        schrijf.geheel(12, CombinatieKoopsomDuur);
    } else if (PremieTermijn == 0) {
        schrijf.teken(11, 'K');
        schrijf.geheel(12, 1);
    } else {
        schrijf.teken(11, 'M');
    }
    schrijf.bedrag(16, AfsluitProvisie);
    schrijf.bedrag(24, DoorlopendeProvisie);
    schrijf.byte(32, 1);
    schrijf.byte(33, 1);
    schrijf.datum(34, Geboortedatum);
    schrijf.teken(45, Beroep == kCardifZelfstandige ? 'Z' : 'L');
    if (cardifMetAO(Dekking)) {
        schrijf.byte(50, 1);
        schrijf.teken(51, UitkeringType == 0 ? 'V' : 'P');
        schrijf.teken(52, KeuringType == 0 ? 'U' : KeuringType == 1 ? 'M' : 'B');
        schrijf.geheel(53, cardifWachttijdInDagen(EigenRisicoDuur));
        schrijf.geheel(57, (ContractduurIndex + 1) * 12);
        schrijf.bedrag(61, VerzekerdBedragAO / 12.0);
    }
    if (cardifMetWW(Dekking)) {
        schrijf.byte(71, 1);
        schrijf.geheel(78, (ContractduurIndexWW + 1) * 12);
        schrijf.bedrag(82, VerzekerdBedragWW / 12.0);
    }
    if (cardifMetNB(Dekking)) {
        schrijf.byte(92, 1);
        schrijf.geheel(99, (ContractduurIndexDerde + 1) * 12);
        schrijf.bedrag(103, VerzekerdKapitaalDerde);
        schrijf.teken(111, Geslacht == 0 ? 'M' : 'V');
        schrijf.byte(112, Roker ? 1 : 0);
    }
    qToLittleEndian<std::uint32_t>(CARDIF_HOP_BEWAKER, record.data() + CARDIF_HOP_BEWAKER_INVOER);
    return record;
}

bool CardifAovHandlerT::laadEngine()
{
    if (EngineKlaar)
        return true;
    // Only the installation's folder: never a folder a setting points at.
    const QString map = VerzekeringBlackboxT::GetModuleMap();
    const QString pad = ZoekInMap(map, QStringLiteral(CARDIF_HOP_BESTAND));
    if (pad.isEmpty()) {
        EngineFout = QStringLiteral("DLL niet gevonden in \"%1\"").arg(map);
        MeldLaadFout(EngineFout);
        return false;
    }
    if (!fEngine.laad(pad, {CARDIF_HOP_INGANG})) {
        EngineFout = QStringLiteral("De DLL \"%1\" bevat niet de gewenste functionaliteit").arg(pad);
        MeldLaadFout(EngineFout, fEngine.reden());
        EngineKlaar = false;
        return false;
    }
    EngineKlaar = true;
    EngineGeladen = true;
    return true;
}

void CardifAovHandlerT::RekenkernAanroep(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomNB,
                                         double &aPremieAO, double &aPremieWW, double &aPremieNB)
{
    aKoopsomAO = aKoopsomWW = aKoopsomNB = aPremieAO = aPremieWW = aPremieNB = 0.0;
    EngineFout.clear();
    const QByteArray invoer = InvoerRecord();
    QByteArray uitvoer(CARDIF_HOP_UITVOER_GROOTTE, '\0');
    qToLittleEndian<std::uint32_t>(CARDIF_HOP_BEWAKER, uitvoer.data() + CARDIF_HOP_BEWAKER_UITVOER_1);
    qToLittleEndian<std::uint32_t>(CARDIF_HOP_BEWAKER, uitvoer.data() + CARDIF_HOP_BEWAKER_UITVOER_2);

    if (!laadEngine())
        EngineFout += QLatin1Char(' ');
    if (EngineFout.isEmpty()) {
        auto *ingang = VariantCO ? reinterpret_cast<CardifHopBerekenF>(fEngineEntryCO)
                                 : fEngine.functie<CardifHopBerekenF>(CARDIF_HOP_INGANG);
        if (!ingang) {
            EngineFout = QStringLiteral("De DLL \"%1\" bevat geen rekenfunctie voor de CO-variant")
                             .arg(QStringLiteral(CARDIF_HOP_BESTAND));
        } else {
            try {
                ingang(reinterpret_cast<const unsigned char *>(invoer.constData()),
                       reinterpret_cast<unsigned char *>(uitvoer.data()));
                EngineFout = cardifLeesFout(uitvoer);
            } catch (const std::exception &e) {
                EngineFout = QString::fromLocal8Bit(e.what());
            } catch (...) {
                EngineFout = QStringLiteral("Onbekende fout in de rekenkern");
            }
        }
    }
    if (!EngineFout.isEmpty())
        return;

    aKoopsomAO = cardifLeesBedrag(uitvoer, CombinatieBetaling ? kCardifBlokAO.koopsomCombinatie
                                                              : kCardifBlokAO.koopsom);
    aKoopsomWW = cardifLeesBedrag(uitvoer, CombinatieBetaling ? kCardifBlokWW.koopsomCombinatie
                                                              : kCardifBlokWW.koopsom);
    aKoopsomNB = cardifLeesBedrag(uitvoer, CombinatieBetaling ? kCardifBlokNB.koopsomCombinatie
                                                              : kCardifBlokNB.koopsom);
    aPremieAO = cardifLeesBedrag(uitvoer, kCardifBlokAO.premie);
    aPremieWW = cardifLeesBedrag(uitvoer, kCardifBlokWW.premie);
    aPremieNB = cardifLeesBedrag(uitvoer, kCardifBlokNB.premie);

    ProvisieTekst.clear();
    if (cardifMetAO(Dekking))
        ProvisieTekst += cardifProvisieRegels(QStringLiteral("Arbeidsongeschiktheid"), uitvoer,
                                              kCardifBlokAO, (ContractduurIndex + 1) * 12);
    if (cardifMetWW(Dekking))
        ProvisieTekst += cardifProvisieRegels(QStringLiteral("Werkloosheid"), uitvoer, kCardifBlokWW,
                                              (ContractduurIndexWW + 1) * 12);
    if (cardifMetNB(Dekking))
        ProvisieTekst += cardifProvisieRegels(QStringLiteral("Nabestaanden"), uitvoer, kCardifBlokNB,
                                              (ContractduurIndexDerde + 1) * 12);
}

void CardifAovHandlerT::BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW,
                                       double &aKoopsomDerde, QString &aFout)
{
    double premieAO = 0.0, premieWW = 0.0, premieNB = 0.0;
    RekenkernAanroep(aKoopsomAO, aKoopsomWW, aKoopsomDerde, premieAO, premieWW, premieNB);
    aKoopsomAO = RoundHalfEven(aKoopsomAO);
    aKoopsomWW = RoundHalfEven(aKoopsomWW);
    aKoopsomDerde = RoundHalfEven(aKoopsomDerde);
    aFout = EngineFout.isEmpty() ? QString() : foutVoorvoegsel() + EngineFout;
}

void CardifAovHandlerT::BerekenKoopsomEnPremie(double &aKoopsomAO, double &aKoopsomWW,
                                               double &aKoopsomDerde, double &aPremieAO,
                                               double &aPremieWW, double &aPremieDerde,
                                               QString &aFout)
{
    RekenkernAanroep(aKoopsomAO, aKoopsomWW, aKoopsomDerde, aPremieAO, aPremieWW, aPremieDerde);
    aFout = EngineFout;
}

void CardifAovHandlerT::BerekenPremie(double &aPremieAO, double &aPremieWW, double &aPremieDerde,
                                      QString &aFout)
{
    double koopsomAO = 0.0, koopsomWW = 0.0, koopsomNB = 0.0;
    RekenkernAanroep(koopsomAO, koopsomWW, koopsomNB, aPremieAO, aPremieWW, aPremieDerde);
    aFout = EngineFout.isEmpty() ? QString() : foutVoorvoegsel() + EngineFout;
}

double CardifAovHandlerT::GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                                         TDateTime anUitkeringStart) const
{
    if (anAOPercentage < 35.0)
        return 0.0;
    const double volledig =
        AOVHandlerT::GetUitkeringAO(aPersoon, anAOPercentage, aDatum, anUitkeringStart);
    if (UitkeringType == 1 && anAOPercentage < 80.0)
        return anAOPercentage * volledig / 100.0;
    return volledig;
}

void CardifAovHandlerT::ProvisieUitCode(const QString &aCode, double &anAfsluit,
                                        double &aDoorlopend)
{
    ProvisieCode::lees(QStringLiteral("cardif "), aCode, anAfsluit, aDoorlopend);
}

QString CardifAovHandlerT::CodeUitProvisie(double anAfsluit, double aDoorlopend)
{
    return ProvisieCode::maak(QStringLiteral("cardif "), anAfsluit, aDoorlopend);
}
