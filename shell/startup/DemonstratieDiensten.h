#pragma once

// The demonstration office's services for the installed program. An office
// that installs the package has no `./run` to start the stand-ins beside the
// program, so the program follows the same table itself
// ("standins/demodiensten.txt" in its program folder): first the stand-ins'
// registrations into the local machine's settings, then every service on its
// own loopback port, each stopped again when the program ends. A port that
// is already taken means the service there is used; a service for which the
// office has set an address of its own is not started.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDeadlineTimer;
class QProcess;
class QTimer;

struct DemonstratieRijT
{
    enum class SoortT { Dienst, Registratie };
    SoortT soort = SoortT::Dienst;
    QString naam;
    quint16 poort = 0;
    // The setting that holds the office's own address: the key under the
    // product key (empty: the product key itself, "/" in the table) and the
    // value name; the value name is empty when the service has none.
    QString sleutel;
    QString waarde;
    // The program (a path inside the program folder, or a program name on
    // the PATH) and its arguments, "{poort}", "{programmamap}" and "{map}"
    // not yet replaced.
    QStringList opdracht;
};

struct DemonstratieTabelT
{
    QList<DemonstratieRijT> rijen;
    // One Dutch line per row that could not be read (the row is left out).
    QStringList fouten;
};

// The rows of the table's text; comments ("#") and blank lines are skipped.
DemonstratieTabelT LeesDemonstratieTabel(const QString &aTekst);

// True when the setting leaves the service to the demonstration office: not
// set, or naming this machine at the service's own port. An empty setting
// means the service was switched off, an other address that the office has
// its own: both false.
bool IsDemonstratieAdres(const std::optional<QString> &aAdres, quint16 aPoort);

// The line of the services that did not start, for the browse window's
// status bar: the program's start sets it once, the browse window reads it.
void ZetDemonstratieStatusTekst(const QString &aTekst);
QString DemonstratieStatusTekst();

class DemonstratieDienstenT
{
public:
    // Reads the setting <waarde> under the product key's <sleutel>.
    using InstellingT = std::function<std::optional<QString>(const QString &aSleutel, const QString &aWaarde)>;

    DemonstratieDienstenT(QString aProgrammaMap, QString aInstellingenMap, InstellingT anInstelling);
    // Stops every service this object started.
    ~DemonstratieDienstenT();
    DemonstratieDienstenT(const DemonstratieDienstenT &) = delete;
    DemonstratieDienstenT &operator=(const DemonstratieDienstenT &) = delete;

    // Runs the registrations, then starts the services, and returns when
    // each started one accepts connections (or has given up). A table that
    // cannot be read starts nothing; the reason is in fouten().
    void start();
    void stop();
    // The services found on a port another program held (alInGebruik) whose
    // port is free again, that program having stopped them: started now by
    // this one, as at its own start. Gives the names that run again. After
    // start() a timer asks it every few seconds while any service is
    // another program's.
    QStringList neemVerdwenenOver();

    // What start() did, by service name.
    QStringList gestart() const { return fGestart; }
    QStringList alInGebruik() const { return fAlInGebruik; }
    QStringList eigenAdres() const { return fEigenAdres; }
    // The services that should have run but do not (no program, no start, no
    // connection); the reasons are in fouten() and the log.
    QStringList nietGestart() const { return fNietGestart; }
    QStringList fouten() const { return fFouten; }
    // The line the browse window shows while a service is missing; empty
    // when none is.
    QString statusTekst() const;

    // The table in the given program folder.
    static QString tabelBestand(const QString &aProgrammaMap);

private:
    std::optional<QString> programmaVan(const DemonstratieRijT &aRij);
    void registreer(const DemonstratieRijT &aRij);
    void startDienst(const DemonstratieRijT &aRij);
    void startProces(const DemonstratieRijT &aRij);
    void wachtOpPoorten();

    QString fProgrammaMap;
    QString fInstellingenMap;
    InstellingT fInstelling;
    struct ProcesT
    {
        QString naam;
        quint16 poort;
        std::unique_ptr<QProcess> proces;
    };
    std::vector<ProcesT> fProcessen;
    // False when the service does not take connections in time (it is then
    // named in nietGestart()).
    bool wachtOp(const ProcesT &aProces, const QDeadlineTimer &aUiterlijk);
    static constexpr int kBewakingMs = 5000;
    // The rows of the services another program runs, and the timer that
    // looks whether they are still there.
    std::vector<DemonstratieRijT> fGeleend;
    std::unique_ptr<QTimer> fBewaking;
    QStringList fNietGestart;
    QStringList fGestart;
    QStringList fAlInGebruik;
    QStringList fEigenAdres;
    QStringList fFouten;
};
