#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/RegelTabellen.h"
#include "core/platform/Log.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>

namespace {

constexpr int kAlgemeneMaatschappij = 0;
constexpr int kRegelLaagsteInkomen = 63;
constexpr int kWaardeLaagsteInkomenAan = 389;
constexpr std::uint8_t kStatusNietVanToepassing = 7;

QMutex &kapitaalrenteLock()
{
    static QMutex theLock;
    return theLock;
}

BlackboxMaximaalT::KapitaalrenteBronT &kapitaalrenteBron()
{
    static BlackboxMaximaalT::KapitaalrenteBronT theBron;
    return theBron;
}

// A new reader from the installed factory; without one the error text says so.
std::unique_ptr<RegelTabellenT> maakLezer(QString &aFout)
{
    std::unique_ptr<RegelTabellenT> lezer = RegelTabellenT::maak();
    aFout = lezer ? lezer->foutTekst()
                  : QStringLiteral("Er zijn geen regeltabellen van geldverstrekkers beschikbaar.");
    return lezer;
}

} // namespace

BlackboxMaximaalT::BlackboxMaximaalT(MaximaalProductDbT *aProductDb)
    : fProductDb(aProductDb ? *aProductDb : MaximaalProductDbT::standaard())
{
    Kapitaalrente = getKapitaalrente(true);
}

BlackboxMaximaalT::~BlackboxMaximaalT() = default;

// ---- Rule tables -------------------------------------------------------------------------

void BlackboxMaximaalT::LaadRegels()
{
    MaatschappijRegels.reset();
    AlgemeneRegels.reset();
    Maatschappij.reset();

    QString fout;
    std::unique_ptr<RegelTabellenT> lezer = maakLezer(fout);
    RegelsFout = fout;
    if (lezer && fout.isEmpty()) {
        Maatschappij = fProductDb.maatschappij(MaatschappijId);
        lezer->setMaatschappijId(MaatschappijId);
        // The general rules (lender 0) always have tables, whatever the
        // record of the general lender says.
        lezer->setValidatieAanwezig(MaatschappijId == kAlgemeneMaatschappij ||
                                    (Maatschappij && Maatschappij->HeeftValidatieInfo));
        lezer->GetValidaties();
        RegelsFout = lezer->foutTekst();
    }
    MaatschappijRegels = std::move(lezer);

    std::unique_ptr<RegelTabellenT> algemeen = maakLezer(fout);
    if (algemeen && fout.isEmpty()) {
        algemeen->setMaatschappijId(kAlgemeneMaatschappij);
        algemeen->setValidatieAanwezig(true);
        algemeen->GetValidaties();
        fout = algemeen->foutTekst();
    }
    AlgemeneRegels = std::move(algemeen);
    // The lender's own failure is the one to report.
    if (RegelsFout.isEmpty())
        RegelsFout = fout;
}

RegelTabellenT *BlackboxMaximaalT::getRegelTabellen() const
{
    return AlgemeneRegelsGebruiken ? AlgemeneRegels.get() : MaatschappijRegels.get();
}

std::optional<BlackboxValidatieT> BlackboxMaximaalT::getRegel(int aValID)
{
    RegelTabellenT *tabellen = getRegelTabellen();
    if (!tabellen)
        return std::nullopt;
    const BlackboxValidatieT *gevonden = tabellen->getRegel(aValID);
    RegelsFout = tabellen->foutTekst();
    if (!gevonden)
        return std::nullopt;
    // A copy: the record may be shared with every other reader of the lender.
    BlackboxValidatieT regel = *gevonden;
    if (aValID == kRegelLaagsteInkomen && fProductDb.waarde(kWaardeLaagsteInkomenAan, 0) == 0) {
        regel.waardeInteger = 0;
        regel.waardeFloat = 0;
        regel.ruweWaarde = 0;
        regel.waardeTekst = QStringLiteral("0");
    }
    return regel;
}

int BlackboxMaximaalT::getRegelInteger(int aValID)
{
    const std::optional<BlackboxValidatieT> regel = getRegel(aValID);
    return regel ? regel->waardeInteger : 0;
}

double BlackboxMaximaalT::getRegelBedrag(int aValID)
{
    const std::optional<BlackboxValidatieT> regel = getRegel(aValID);
    return regel ? regel->waardeFloat : 0.0;
}

bool BlackboxMaximaalT::getRegelJa(int aValID)
{
    const std::optional<BlackboxValidatieT> regel = getRegel(aValID);
    return regel && regel->waardeBoolean;
}

QString BlackboxMaximaalT::getRegelTekst(int aValID)
{
    const std::optional<BlackboxValidatieT> regel = getRegel(aValID);
    return regel ? regel->waardeTekst : QString();
}

// ---- Loan parts ---------------------------------------------------------------------------

void BlackboxMaximaalT::setLeningdelen(const std::vector<TInputLeningDeel> *aDelen)
{
    Leningdelen.clear();
    if (aDelen)
        Leningdelen = MaakLeningdelen(fProductDb.db(), *aDelen);
    HeeftLeningdelen = !Leningdelen.empty();
}

// ---- Result cache ---------------------------------------------------------------------------

bool BlackboxMaximaalT::isInvoerGewijzigd() const
{
    return !fVorigeInvoer || !(invoer() == *fVorigeInvoer);
}

std::unique_ptr<BlackboxMaximaalT> BlackboxMaximaalT::KopieerInvoer() const
{
    auto kopie = std::make_unique<BlackboxMaximaalT>(&fProductDb);
    kopie->invoer() = invoer();
    return kopie;
}

bool BlackboxMaximaalT::InvoerVerschilt(const BlackboxMaximaalT &anAnder) const
{
    return !(invoer() == anAnder.invoer());
}

void BlackboxMaximaalT::VergeetVorigeInvoer()
{
    fVorigeInvoer.reset();
}

bool BlackboxMaximaalT::heeftResultaat(int aMaatschappijId, const QString &anArrangementCode) const
{
    return fResultaten.count({aMaatschappijId, anArrangementCode}) > 0;
}

bool BlackboxMaximaalT::HerstelResultaat(int aMaatschappijId, const QString &anArrangementCode)
{
    const auto it = fResultaten.find({aMaatschappijId, anArrangementCode});
    if (it == fResultaten.end())
        return false;
    resultaat() = it->second;
    return true;
}

TMaximaalResultaat &BlackboxMaximaalT::BewaarResultaat(int aMaatschappijId,
                                                       const QString &anArrangementCode)
{
    TMaximaalResultaat &bewaard = fResultaten[{aMaatschappijId, anArrangementCode}];
    static_cast<MaximaalResultaatVeldenT &>(bewaard) = resultaat();
    bewaard.MaatschappijId = aMaatschappijId;
    return bewaard;
}

std::optional<std::uint8_t> BlackboxMaximaalT::ResultaatUitCache(int aMaatschappijId,
                                                                 const QString &anArrangementCode)
{
    if (isInvoerGewijzigd()) {
        fResultaten.clear();
        return std::nullopt;
    }
    if (!HerstelResultaat(aMaatschappijId, anArrangementCode))
        return std::nullopt;
    return ToetsUitkomst;
}

void BlackboxMaximaalT::StartBerekening()
{
    WisResultaat();
    fVorigeInvoer = std::make_unique<MaximaalInvoerT>(invoer());
}

void BlackboxMaximaalT::WisResultaat()
{
    resultaat() = MaximaalResultaatVeldenT{};
    Status = kStatusNietVanToepassing;
    MaandenTotVerminderdInkomen = 0;
}

// ---- Capital rate ------------------------------------------------------------------------------

BlackboxMaximaalT::KapitaalrenteBronT
BlackboxMaximaalT::setKapitaalrenteBron(KapitaalrenteBronT aBron)
{
    QMutexLocker locker(&kapitaalrenteLock());
    KapitaalrenteBronT vorige = std::move(kapitaalrenteBron());
    kapitaalrenteBron() = std::move(aBron);
    return vorige;
}

double BlackboxMaximaalT::getKapitaalrente(bool aMetEigenWaarde)
{
    KapitaalrenteBronT bron;
    {
        QMutexLocker locker(&kapitaalrenteLock());
        bron = kapitaalrenteBron();
    }
    if (!bron)
        return kKapitaalrenteTerugval;
    try {
        return bron(aMetEigenWaarde);
    } catch (const std::exception &fout) {
        TDebug::Log(QStringLiteral("Kapitaalrente niet te bepalen: ") +
                        QString::fromUtf8(fout.what()),
                    QStringLiteral("BlackboxMaximaalT"));
        return kKapitaalrenteTerugval;
    }
}
