#include "insurers/zwitserleven/ZLRecords.h"

#include "core/base/Dates.h"

namespace zleven {

DatumVeldenT datumVelden(double aDatum)
{
    const int jaar = YearOfDate(aDatum);
    const int eeuw = jaar >= 2000 ? 20 : 19;
    return {eeuw, jaar - 100 * eeuw, MonthOfDate(aDatum), DayOfDate(aDatum)};
}

QString tekstVan(const QByteArray &aBytes, int anOffset, const QStringList &aTeksten)
{
    const int n = leesInt(aBytes, anOffset);
    return n >= 1 && n <= aTeksten.size() ? aTeksten.at(n - 1) : QString();
}

namespace {

// Writes the texts of a record into its list and their places into the
// fields.
class ZLSchrijverT
{
public:
    explicit ZLSchrijverT(int aGrootte) { fRecord.bytes = QByteArray(aGrootte, '\0'); }
    void tekst(int anOffset, const QString &aTekst)
    {
        fRecord.teksten << aTekst;
        zetInt(fRecord.bytes, anOffset, int(fRecord.teksten.size()));
    }
    void geheel(int anOffset, int aWaarde) { zetInt(fRecord.bytes, anOffset, aWaarde); }
    void single(int anOffset, float aWaarde) { zetSingle(fRecord.bytes, anOffset, aWaarde); }
    void dubbel(int anOffset, double aWaarde) { zetDouble(fRecord.bytes, anOffset, aWaarde); }
    void datum(int anOffset, const DatumVeldenT &aDatum)
    {
        geheel(anOffset, aDatum.eeuw);
        geheel(anOffset + 4, aDatum.jaar);
        geheel(anOffset + 8, aDatum.maand);
        geheel(anOffset + 12, aDatum.dag);
    }
    GeschrevenRecordT klaar() { return std::move(fRecord); }

private:
    GeschrevenRecordT fRecord;
};

} // namespace

GeschrevenRecordT schrijf(const RisicoRecordT &r)
{
    using namespace risico;
    ZLSchrijverT s(ZL_RISICO_GROOTTE);
    s.tekst(kVersie, r.versie);
    s.geheel(kLog, r.log);
    s.tekst(kSoort, r.soort);
    s.tekst(kBrt, r.brt);
    s.tekst(kSpatie, r.spatie);
    s.tekst(kSoort2, r.soort2);
    s.single(kProvisie, r.provisie);
    s.tekst(kTariefCode, r.tariefCode);
    s.tekst(kGeslacht1, r.geslacht1);
    s.datum(kGeboorte1, r.geboorte1);
    s.tekst(kGeslacht2, r.geslacht2);
    s.datum(kGeboorte2, r.geboorte2);
    s.datum(kStart, r.start);
    s.geheel(kLooptijd, r.looptijdJaren);
    s.geheel(kPremieJaren, r.premieJaren);
    s.geheel(kVrijstelling, r.vrijstellingMaanden);
    s.single(kBedrag, r.bedrag);
    s.geheel(kWerkgebied, 1);
    // The out fields start at 0.
    return s.klaar();
}

GeschrevenRecordT schrijf(const RecuRecordT &r)
{
    using namespace recu;
    ZLSchrijverT s(ZL_RECU_GROOTTE);
    s.tekst(kVersie, r.versie);
    s.geheel(kLog, r.log);
    s.tekst(kVariant, r.variant);
    s.geheel(kStartJaar, r.startJaar);
    s.geheel(kStartMaand, r.startMaand);
    s.tekst(kLevens, r.levens);
    s.tekst(kSoort, r.soort);
    s.tekst(kGeslachtClient, r.geslachtClient);
    s.tekst(kGeslachtPartner, r.geslachtPartner);
    s.geheel(kLeeftijdClient, r.leeftijdClient);
    s.geheel(kLeeftijdPartner, r.leeftijdPartner);
    s.tekst(kVrijstellingClient, r.vrijstellingClient);
    s.tekst(kVrijstellingPartner, r.vrijstellingPartner);
    s.tekst(kPlan, r.plan);
    s.tekst(kEindClient, r.eindClient);
    s.tekst(kEindPartner, r.eindPartner);
    s.geheel(kVast76, r.vast76);
    s.geheel(kLooptijd, r.looptijd);
    s.geheel(kPremieLooptijd, r.premieLooptijd);
    s.dubbel(kPremie, r.premie);
    s.dubbel(kRendement, r.rendement);
    s.geheel(kMaandenPerTermijn, r.maandenPerTermijn);
    s.tekst(kFondsDelen, r.fondsDelen);
    s.tekst(kFondsRendementen, r.fondsRendementen);
    s.dubbel(kBedragClient, r.bedragClient);
    s.dubbel(kEindBedragClient, r.eindBedragClient);
    s.dubbel(kBedragPartner, r.bedragPartner);
    s.dubbel(kEindBedragPartner, r.eindBedragPartner);
    s.dubbel(kKapitaal, r.kapitaal);
    s.dubbel(kProvisie, r.provisie);
    s.dubbel(kDoorlopend, r.doorlopend);
    s.dubbel(kVast180, r.vast180);
    s.dubbel(kHonderd, r.honderd);
    s.dubbel(kPerKapitaal, r.perKapitaal);
    s.geheel(kWisselBetalingen, r.wisselBetalingen);
    s.dubbel(kHoogLaag, r.hoogLaag);
    s.tekst(kStortingA, r.stortingA);
    s.tekst(kStortingB, r.stortingB);
    s.tekst(kStortingC, r.stortingC);
    s.geheel(kVast240, r.vast240);
    s.geheel(kVast244, r.vast244);
    s.tekst(kVast248, r.vast248);
    // Areas 0 to 8 as places 1 to 9: 0 at 252, 1 to 6 from 292, 7 at 316,
    // 8 at 496.
    s.geheel(kGebied0, 1);
    for (int i = 1; i <= 7; ++i)
        s.geheel(kGebied1 + 4 * (i - 1), i + 1);
    s.geheel(kGebied8, 9);
    return s.klaar();
}

void leesUit(const QByteArray &aBytes, RisicoRecordT &aRecord)
{
    aRecord.premie = leesSingle(aBytes, risico::kPremie);
    aRecord.resultaat = leesInt(aBytes, risico::kResultaat);
}

void leesUit(const QByteArray &aBytes, RecuRecordT &aRecord)
{
    aRecord.premieUit = leesDouble(aBytes, recu::kPremieUit);
    aRecord.extra = leesDouble(aBytes, recu::kExtra);
    aRecord.resultaat = leesInt(aBytes, recu::kResultaat);
}

} // namespace zleven
