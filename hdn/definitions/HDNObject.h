#pragma once

// The HDN message object: here the choice of the definition file for a
// message (by kind, the lender's, insurer's or valuer's HDN version and
// code) and the version that choice keeps for the writer. Preparing and
// filling a message build on it.

#include "hdn/definitions/MyXML.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ArrangementBlackboxT;
class BlackboxMaatschappijT;
class GemengdeVerzekeringDataT;
class HypotheekBerekeningItemDataT;
class RisicoVerzekeringDataT;
class VerzekeringInfoBBT;

// What the choice asks of the product layer. The program's default reads the
// process-wide product database; tests give their own.
struct HDNProductGegevensT
{
    // The arrangement of an id, or none.
    std::function<std::shared_ptr<ArrangementBlackboxT>(const QString &anId)> arrangement;
    // The company record of an id, or none.
    std::function<std::shared_ptr<BlackboxMaatschappijT>(int anId)> maatschappij;
    // The HDN code of the insurer of the product module of a product code;
    // none when no product module knows the code.
    std::function<std::optional<QString>(const QString &aProduct)> verzekeraarHDNCode;
    // The product's record of table Verzekering, or none.
    std::function<std::unique_ptr<VerzekeringInfoBBT>(const QString &aProduct)> verzekeringInfo;

    static HDNProductGegevensT programma();
};

class HDNObjectT
{
public:
    // aDefinitieMap: the folder of the definition files; empty for the
    // installation's ("..\etc\HDNBusinessRules\" below the data folder).
    HDNObjectT(const QString &aKantoorId, HDNMeldingT anOnFout,
               HDNProductGegevensT aProducten = HDNProductGegevensT::programma(),
               const QString &aDefinitieMap = QString());
    virtual ~HDNObjectT();

    // The definition file of a mortgage application: the lender's own
    // ("HDN" + version + code + "-AX-BR.xml") when present, else the file of
    // the lender's version, else HDN150. Keeps the version.
    QString GetAXDefinitionFile(const HypotheekBerekeningItemDataT &aBerekening);
    // The definition file of a life application for the term-life insurance
    // (aRisicoAanvraag) or the mixed insurance; "HDN-LX-BR.xml" when no
    // product module knows the product. Keeps the version.
    QString GetLXDefinitionFile(const HypotheekBerekeningItemDataT &aBerekening,
                                const GemengdeVerzekeringDataT *aGemengdeVerzekering, bool aRisicoAanvraag,
                                const RisicoVerzekeringDataT *aRisicoVerzekering);
    // The definition file of a valuation request; none (with a message to
    // the error callback) when the valuer number is no whole number.
    std::optional<QString> GetTXDefinitionFile(const QString &aTaxateurNummer, int aTaxateurVersie);
    // The HDN version of the calculation's lender; 1 when the arrangement or
    // its lender is unknown.
    int GetHDNVersie(const HypotheekBerekeningItemDataT &aBerekening);

    // The version of the definition chosen last, which the writer reads.
    int HuidigeHDNVersie() const { return fHuidigeHDNVersie; }
    void setHuidigeHDNVersie(int aVersie) { fHuidigeHDNVersie = aVersie; }

    const QString &KantoorId() const { return fKantoorId; }
    const QString &DefinitieMap() const { return fDefinitieMap; }
    // Hands a failure of the preparation to the error callback.
    void Fout(const QString &aTekst) const;

private:
    QString pad(const QString &aBestand) const;
    QString standaard(const QString &aBestand) const;
    // The lender-specific path when its code is fit for a file name and the
    // file exists.
    std::optional<QString> specifiek(const QString &aVersie, const QString &aCode, const QString &aStaart) const;
    void zorgVoorDefinities();

    QString fKantoorId;
    HDNMeldingT fOnFout;
    HDNProductGegevensT fProducten;
    QString fDefinitieMap;
    int fHuidigeHDNVersie = 150;
};
