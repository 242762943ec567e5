#pragma once

// The small windows of the imports and the helpdesk send, run through the
// program's form runner (a test fills them in and closes them).

#include <QDialog>
#include <QString>

class QButtonGroup;
class QLineEdit;
class QLabel;

// "Selecteer de doelberekening voor de import": where an import goes.
class TfrmImportTarget : public QDialog
{
    Q_OBJECT
public:
    // The choices in the order of the radio group.
    enum KeuzeT { NieuwStandaard, NieuwLos, OverschrijfStandaard, OverschrijfLos };
    static const QString &caption(KeuzeT aKeuze);

    explicit TfrmImportTarget(QWidget *aParent = nullptr);
    KeuzeT keuze() const;
    void setKeuze(KeuzeT aKeuze);
    static bool isNieuw(KeuzeT aKeuze) { return aKeuze == NieuwStandaard || aKeuze == NieuwLos; }
    static bool isLos(KeuzeT aKeuze) { return aKeuze == NieuwLos || aKeuze == OverschrijfLos; }

private:
    QButtonGroup *fGroup;
};

// One question with a line of text ("Geef a.u.b. uw e-mailadres").
class TfrmVraag : public QDialog
{
    Q_OBJECT
public:
    TfrmVraag(const QString &aCaption, const QString &aPrompt, const QString &aDefault, QWidget *aParent = nullptr);
    QString answer() const;
    void setAnswer(const QString &aText);
    QString prompt() const;

private:
    QLabel *fPrompt;
    QLineEdit *fAnswer;
};
