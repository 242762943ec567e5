#pragma once

// AEGON's housing-cost insurance ("AEGON Woonlastenverzekering", product 11):
// acceptance rules, single and periodic premiums of the disability (AO) and
// unemployment (WW) cover from AEGON's two rate files beside the program,
// "Aegonaov.csv" and "AegonaovWW.csv", and the monthly disability benefit
// by degree. The page calls BerekenKoopsomAegon and BerekenPremieAegon; the
// contract's BerekenKoopsom answers the single premiums the same way.
//
// The rate files are outside files: a file that is missing or holds a line
// that does not read is refused whole, and every calculation then answers
// a message that names it; the benefit needs no rates.

#include "analysis/incomeprotection/AOVHandler.h"

#include <QChar>
#include <QString>

#include <map>
#include <optional>

// One line of "Aegonaov.csv": key;code;number;code;number;number;number;
// periodic rate;single rate;number. Rates per 1,000 of yearly insured
// amount; only the key and the two rates are used.
struct AegonAOVdataItemT
{
    QString sleutel;
    QChar code1;
    int getal1 = 0;
    QChar code2;
    int getal2 = 0;
    int getal3 = 0;
    int getal4 = 0;
    double premieTarief = 0.0;
    double koopsomTarief = 0.0;
    int getal5 = 0;
};

// One line of "AegonaovWW.csv": key;code;code;number;periodic rate;single
// rate.
struct AegonAOVWWdataItemT
{
    QString sleutel;
    QChar code1;
    QChar code2;
    int getal = 0;
    double premieTarief = 0.0;
    double koopsomTarief = 0.0;
};

// Both rate tables by key (case ignored; the first line of a key wins).
class AEGONAOVdataT
{
public:
    static QString aoBestandsnaam() { return QStringLiteral("Aegonaov.csv"); }
    static QString wwBestandsnaam() { return QStringLiteral("AegonaovWW.csv"); }

    // Reads both files from a folder; none, with the reason in aFout, when
    // a file is missing or a line does not read.
    static std::optional<AEGONAOVdataT> laad(const QString &aMap, QString &aFout);
    // Reads the two files' texts. "." and "," both read as the decimal mark;
    // blanks in the unemployment file are left out.
    static std::optional<AEGONAOVdataT> lees(const QString &anAO, const QString &aWW,
                                             QString &aFout);

    // The table keys: prefix by employment and waiting period, "K" (single)
    // or "1" (periodic), benefit years, contract years, age band 40 or 45.
    static QString aoSleutel(bool aZelfstandig, int anEigenRisicoMaanden, bool aKoopsom,
                             int aLeeftijd, int aContractJaren, int anUitkeringJaren);
    static QString wwSleutel(bool aKoopsom, int aContractJaren);

    // The rates; -1 for a key the table lacks.
    double KoopsomTarief(bool aZelfstandig, int anEigenRisicoMaanden, int aLeeftijd,
                         int aContractJaren, int anUitkeringJaren) const;
    double PremieTarief(bool aZelfstandig, int anEigenRisicoMaanden, int aLeeftijd,
                        int aContractJaren, int anUitkeringJaren) const;
    double KoopsomTariefWW(int aContractJaren) const;
    double PremieTariefWW(int aContractJaren) const;

    const AegonAOVdataItemT *aoRegel(const QString &aSleutel) const;
    const AegonAOVWWdataItemT *wwRegel(const QString &aSleutel) const;
    int aantalAO() const { return int(fAO.size()); }
    int aantalWW() const { return int(fWW.size()); }

private:
    std::map<QString, AegonAOVdataItemT> fAO;
    std::map<QString, AegonAOVWWdataItemT> fWW;
};

class AEGONaovHandler : public AOVHandlerT
{
public:
    // The rate files are read from aMap on first need; empty: the program's
    // folder.
    explicit AEGONaovHandler(QString aMap = {});
    ~AEGONaovHandler() override;

    // 1 for "Zelfstandige", else 0.
    int GetBeroepIndex(const QString &aBeroep) const override;
    int GetKeuzePositie(int aJaren) const override;

    // The acceptance rules' messages joined by carriage returns; empty when
    // accepted.
    QString Controleer() const;
    // Single premiums in whole euros (halves to even).
    void BerekenKoopsomAegon(double &aKoopsomAO, double &aKoopsomWW, QString &aFout);
    // Premiums per payment term, in euros and cents.
    void BerekenPremieAegon(double &aPremieAO, double &aPremieWW, QString &aFout);
    void BerekenKoopsom(double &aKoopsomAO, double &aKoopsomWW, double &aKoopsomDerde,
                        QString &aFout) override;

    // The yearly amount by degree (below 25 %: nothing; 30, 40, 50, 60 and
    // 75 % in bands; 100 % from 80 %) / 12, from the disability's start for
    // UitkeringsduurAO months, not past the contract unless
    // UitkeringNaContracteinde, and not from the person's 65th birthday on.
    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                          TDateTime anUitkeringStart) const override;

    // The policy cost per year (periodic) or once (single premium), after
    // commission, in cents.
    double PolisKosten(bool aKoopsom) const;

    // The tables; none, with the reason in aFout, when the files do not read.
    const AEGONAOVdataT *Tabellen(QString &aFout);

private:
    bool zelfstandig() const;
    // The tables once the acceptance rules pass; none, with the reason.
    const AEGONAOVdataT *aanvaard(QString &aFout);
    // The disability rate's amount per year (single premium or periodic)
    // before policy costs; none for a key the table lacks.
    std::optional<double> tariefBedrag(const AEGONAOVdataT &aTabellen, bool aKoopsom) const;
    int contractJaren() const { return ContractduurIndex + 1; }
    int leeftijdOp(TDateTime aDatum) const;

    QString fMap;
    std::optional<AEGONAOVdataT> fTabellen;
    QString fTabelFout;
    bool fGeladen = false;
};
