#pragma once

// The question of the accompanying information of a head-office action:
// a text to send along with it, starting from the prompt.

#include <QDialog>
#include <QString>

#include <optional>

class QPlainTextEdit;
class QPushButton;

class TfrmBegeleidendeInformatie : public QDialog
{
    Q_OBJECT
public:
    TfrmBegeleidendeInformatie(const QString &anAction, const QString &aPrompt, QWidget *aParent = nullptr);

    QPlainTextEdit *memo() const { return fMemo; }
    QPushButton *btnOK() const { return fOK; }
    QPushButton *btnAnnuleren() const { return fAnnuleren; }

private:
    QPlainTextEdit *fMemo;
    QPushButton *fOK;
    QPushButton *fAnnuleren;
};

// Runs the window through the program's form runner; the text after "OK",
// none after "Annuleren".
std::optional<QString> VraagBegeleidendeInformatie(const QString &anAction, const QString &aPrompt);
