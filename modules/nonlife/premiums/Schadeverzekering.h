#pragma once

// The base of the non-life premium calculators. A calculator is created for
// one non-life calculation, filled, asked once and freed by its caller; it
// reads the calculation (for the covers chosen with it) and never owns it.
// Nothing inside a calculation is rounded.

class SchadeDataT;

class TSchadeverzekering
{
public:
    // aSchade may be null: a calculator without a calculation gives no
    // package discount and no term conversion.
    explicit TSchadeverzekering(const SchadeDataT *aSchade);
    virtual ~TSchadeverzekering();

    TSchadeverzekering(const TSchadeverzekering &) = delete;
    TSchadeverzekering &operator=(const TSchadeverzekering &) = delete;

    // The duration class ("1 jaar", "3 jaar", "5 jaar" as 0..2).
    void setVerzDuur(int aVerzDuur);
    // Paid once ("Koopsom") rather than per term.
    TSchadeverzekering &setKoopsom(bool aKoopsom);

    // The package discount in percent.
    virtual double getPakketKorting() const;

    // What the separately priced covers ask of the calculation: an apartment
    // ("Flat/Appartement", with or without garage) in an owners' association,
    // and how many of those covers were chosen (0..3).
    bool isAppartementMetVVE() const;
    int getAantalGoudseDekkingen() const;
    // The surcharge in percent for the duration class: 5, 3 or 0.
    double getDuurToeslag() const;

protected:
    const SchadeDataT *getSchade() const { return fSchade; }
    int getVerzDuur() const { return fVerzDuur; }
    bool isKoopsom() const { return fKoopsom; }

private:
    int fVerzDuur = 0;
    const SchadeDataT *fSchade;
    bool fKoopsom = false;
};
