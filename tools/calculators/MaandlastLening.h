#pragma once

// Tool windows S.13 "Maandlast van een annuïteiten lening" and S.15
// "Maandlast van een lineaire lening": the monthly payment of one loan and
// its repayment schedule (a summary of months, every year or every month),
// with a printout handed to the desktop. The twins share this window; what
// differs between them is a row of texts (MaandlastSoortT) and the three
// questions each asks its own schedule.

#include "calculation/engine/CalculationLening.h"
#include "tools/calculators/KostenToolVenster.h"

#include <functional>
#include <memory>
#include <vector>

class EuroControlT;
class QRadioButton;
class QTableWidget;
class TNumericEdit;

// The texts in which the twins differ.
struct MaandlastSoortT
{
    const char *objectNaam;
    const char *titel;        // window caption and printout title
    const char *code;         // "S.13"
    const char *resultaatNaam;  // "edtAnnuiteit"
    const char *resultaatLabel; // "Annuïteit:"
    const char *resultaatEenheid;
    const char *kolom3;         // heading of grid column 3
    const char *kop;            // the printout's <h1> line
    bool gegevensMetWit;        // the printout's data table ends in "<p><br>"
    const char *resultaatRegel; // caption of the printout's result line
    const char *opmerking;      // the printout's remark under a summary
};

class TfrmMaandlastLening : public KostenToolVensterT
{
    Q_OBJECT
public:
    // Hands a written printout to the desktop; false when it could not.
    using OpenerT = std::function<bool(const QString &aBestand)>;

    enum class WeergaveT { Samenvatting, AlleJaren, AlleMaanden };

    ~TfrmMaandlastLening() override;

    void Activeer() override;
    // Recalculates the schedule from the inputs and fills the grid.
    void Change();
    // Grid row aRij with the figures of month aMaand (blank past the term).
    void VulRegel(int aRij, int aMaand);
    // Writes the printout and hands it to the opener; false when either
    // failed (silently for the adviser).
    bool btnPrintUitvoerClick();

    // The months listed for a display choice and a term (before the walk
    // that ends on the term).
    static std::vector<int> Maanden(WeergaveT aWeergave, int aLooptijd);
    WeergaveT Weergave() const;
    const AflossingsSchemaT &schema() const { return *fSchema; }
    const QString &LaatstePagina() const { return fPagina; }

    TNumericEdit *edtHoofdsom = nullptr;
    TNumericEdit *edtRente = nullptr;
    TNumericEdit *edtLooptijd = nullptr;
    QRadioButton *cbEnkeleJaren = nullptr;
    QRadioButton *cbAlleJaren = nullptr;
    QRadioButton *cbAlles = nullptr;
    TNumericEdit *edtResultaat = nullptr; // edtAnnuiteit or edtLineair
    TNumericEdit *edtPerJaar = nullptr;
    QTableWidget *gridAflossingsschema = nullptr;
    QPushButton *btnPrintUitvoer = nullptr;

    static constexpr int kMinRijen = 16;

protected:
    TfrmMaandlastLening(const MaandlastSoortT &aSoort, std::unique_ptr<AflossingsSchemaT> aSchema, OpenerT anOpener,
                        QWidget *aParent);

    // The rate entered (percent a year) given to the schedule.
    virtual void zetRente(double aPercentage) = 0;
    // The figure of the result edit: the payment or the repayment a month.
    virtual double resultaat() const = 0;
    // What is paid in month m (column 3).
    virtual double betaling(int aMaand) const = 0;

    AflossingsSchemaT &schemaRw() { return *fSchema; }

private:
    QStringList printRegels();

    const MaandlastSoortT &fSoort;
    std::unique_ptr<AflossingsSchemaT> fSchema;
    OpenerT fOpener;
    QString fPagina;
};

class TfrmAnnuiteit : public TfrmMaandlastLening
{
    Q_OBJECT
public:
    explicit TfrmAnnuiteit(OpenerT anOpener = {}, QWidget *aParent = nullptr);
    TNumericEdit *&edtAnnuiteit = edtResultaat;

protected:
    void zetRente(double aPercentage) override;
    double resultaat() const override;
    double betaling(int aMaand) const override;
};

class TfrmLineair : public TfrmMaandlastLening
{
    Q_OBJECT
public:
    explicit TfrmLineair(OpenerT anOpener = {}, QWidget *aParent = nullptr);
    TNumericEdit *&edtLineair = edtResultaat;

protected:
    void zetRente(double aPercentage) override;
    double resultaat() const override;
    double betaling(int aMaand) const override;
};
