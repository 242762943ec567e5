#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <QStringList>

class BlackboxRegistryT;

// The base of the Nationale Nederlanden modules. Each product computes with
// NN's own program in the program folder (beside its data file "NB.FIL"):
// the module writes the request as numbered items, one a line ("key:value;"),
// runs the program on that file and reads the answer file in the same form.
//
// The exchange files hold birth dates and amounts, so they are written in the
// calculation's private work folder (never the program folder) and removed
// after reading; the program runs there with a time limit.
class NNbaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    // The full path of the module's calculation program (empty in the base).
    virtual QString GetRekenkern() const;
    // The program's file name ("L76HB160.exe").
    virtual QString RekenkernNaam() const;

    // Runs the program on a request of these lines and reads its answer into
    // the key and line lists. False with foutmelding set when the program or
    // "NB.FIL" is missing or the run gave no answer.
    bool StartRekenkern(const QStringList &aRegels);

    // "YYYYMMDD"; a zero date gives "00000000".
    static QString DatumTekst(TDateTime aDatum);
    // Two decimals, a point, no grouping ("250000.00").
    static QString BedragTekst(double aBedrag);
    // The value of the answer line whose key is exactly aSleutel: the text
    // between its first ":" and its first ";", trimmed. A missing key or an
    // unreadable number gives 0 (the empty text).
    double LeesBedrag(const QString &aSleutel) const;
    double LeesGetal(const QString &aSleutel) const;
    QString LeesTekst(const QString &aSleutel) const;
    // One number as the programs write it: a point or a comma as the decimal
    // separator, no grouping; anything else is no number (0).
    static double leesNNGetal(const QString &aTekst);

    // The whole calculation: the member's checks (the last failing one is
    // kept), the request, the run, errors and warnings, the results.
    int berekenPremie() override;

    // "De rekenkern " + program + " of het databestand " + data file + "
    // konden niet worden gevonden. Berekeningen zijn niet mogelijk."
    QString nietGevondenTekst() const;
    // The request of the last calculation.
    const QStringList &Verzoek() const { return fVerzoek; }

    static QString familieNaam() { return QStringLiteral("NN"); }

protected:
    // Each sets foutmelding when it fails; a later failing check overwrites
    // an earlier one.
    virtual void controleer();
    virtual QStringList verzoekRegels() = 0;
    // Reads the results and checks the minimum premium; 0 or 1.
    virtual int leesResultaten() = 0;

    // The shared checks of ages, term and end age.
    void controleerLeeftijden(bool aGarantieKapitaal);
    // "5:JA;" ... for a premium waiver by occupation class.
    static QStringList vrijstellingRegels(bool aPartnerSleutels, const QString &aKlasse, const QString &anA,
                                          const QString &aB);
    static QString termijnRegel(int aTermijn);

private:
    QStringList fSleutels;
    QStringList fRegels;
    QStringList fVerzoek;
};

// "NN risicoverzekering" ("NNRIS"), program "L76HB160.exe".
class NNrisicoBBT : public NNbaseBBT
{
public:
    using NNbaseBBT::NNbaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    QString RekenkernNaam() const override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

protected:
    void controleer() override;
    QStringList verzoekRegels() override;
    int leesResultaten() override;
};

// "NN Leven Hypotheek" ("NNLH"), program "L76HB130.exe".
class NNlhBBT : public NNbaseBBT
{
public:
    using NNbaseBBT::NNbaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    QString RekenkernNaam() const override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

protected:
    void controleer() override;
    QStringList verzoekRegels() override;
    int leesResultaten() override;

private:
    QStringList dekkingRegels() const;
};

void registreerNNFamilie(BlackboxRegistryT &aRegistry);
