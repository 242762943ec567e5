#include "ui/controls/FormQDWCustom.h"

#include "ui/controls/ScreenScaling.h"

#include <QComboBox>
#include <QLineEdit>

TfrmQDWCustom::TfrmQDWCustom(QWidget *aParent, Qt::WindowFlags aFlags)
    : QDialog(aParent, aFlags)
{
    FixFormFonts(this);
}

QString TfrmQDWCustom::fillerHint()
{
    return QStringLiteral("  ") + QChar(0);
}

void TfrmQDWCustom::Loaded()
{
    if (fEditHintsApplied)
        return;
    fEditHintsApplied = true;
    FixFormFonts(this);
    const QList<QLineEdit *> edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        // An editable combo box's own line edit is handled through the box.
        if (qobject_cast<QComboBox *>(edit->parentWidget()) != nullptr)
            continue;
        if (edit->placeholderText().isEmpty())
            edit->setPlaceholderText(fillerHint());
    }
    const QList<QComboBox *> combos = findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (combo->isEditable() && combo->placeholderText().isEmpty())
            combo->setPlaceholderText(fillerHint());
    }
}

void TfrmQDWCustom::showEvent(QShowEvent *anEvent)
{
    Loaded();
    QDialog::showEvent(anEvent);
}
