/*
 * Sets or changes the data access password kept in AppState. The constructor builds three password
 * boxes and one button, and whether a password is already set decides the title, the button's
 * caption, whether the current box can be typed into and which box gets the focus. confirm then
 * checks in order that the current password matches the stored one, that the new one was typed the
 * same way twice and that it can be stored. Each failure shows an error, empties the boxes from
 * the one at fault onwards and puts the focus back there. Only a new password that differs from
 * the stored one marks the data changed.
 */
#include "shell/passwordchangedialog.h"

#include "shell/passwordrule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kelvarino {

PasswordChangeDialog::PasswordChangeDialog(AppState &state, const Platform &platform, QWidget *parent)
    : PasswordDialog(platform, 6660, 3450, parent), state_(state)
{
    // Read once here; the dialog is not rearranged if PasswordSet changes while it is open.
    const bool changing = state_.PasswordSet;
    setWindowTitle(changing ? QStringLiteral("Αλλαγή κωδικού προσπέλασης δεδομένων")
                            : QStringLiteral("Ορισμός κωδικού προσπέλασης δεδομένων"));
    addLabel(QStringLiteral("Συμπληρώστε τα παρακάτω κουτάκια"), 120, 60, 6300, 255, Qt::AlignHCenter,
             QColor(255, 0, 0));
    addLabel(QStringLiteral("Τρέχων Κωδικός Προσπέλασης:"), 120, 540, 4035, 255, Qt::AlignRight, Qt::white,
             QColor(255, 0, 0));
    addLabel(QStringLiteral("Νέος Κωδικός Προσπέλασης:"), 120, 1020, 4035, 255, Qt::AlignRight, Qt::white,
             QColor(0, 0, 255));
    addLabel(QStringLiteral("Επιβεβαίωση Νέου Κωδικού Προσπέλασης:"), 120, 1500, 4035, 255, Qt::AlignRight,
             Qt::white, QColor(0, 128, 0));
    current_ = addPasswordBox(4320, 540, 2115, 285);
    proposed_ = addPasswordBox(4320, 1020, 2115, 285);
    validate_ = addPasswordBox(4320, 1500, 2115, 285);
    ok_ = addButton(changing ? QStringLiteral("Αλλαγή") : QStringLiteral("Ορισμός"), 2700, 2160, 1620, 360);
    // With no password set, the disabled box stays empty, so confirm's first check passes only if
    // the stored password equals what an empty entry fits to.
    current_->setEnabled(changing);
    connect(ok_, &QPushButton::clicked, this, &PasswordChangeDialog::confirm);
    (changing ? current_ : proposed_)->setFocus();
}

void PasswordChangeDialog::confirm()
{
    MessageService *messages = platform().messages;
    // Compared as fitted values, so blanks at either end and anything after the 8th character do
    // not count: a typed "abc " matches a stored "abc".
    if (PasswordRule::fit(current_->text()) != state_.AccessPassword) {
        messages->error(QStringLiteral("Πρόβλημα στην εισαγωγή του κωδικού προσπέλασης των δεδομένων σας"),
                        QStringLiteral("Τα δεδομένα σας μεταφέρουν κωδικό προσπέλασης. ")
                            + QStringLiteral("Πρέπει πρώτα να εισάγετε τον κωδικό αυτό σωστά, ώστε μετά να "
                                             "μπορέσετε να τον αλλάξετε. Ξαναπροσπαθήστε."));
        // All three boxes are emptied, because new entries typed under a wrong current password
        // are not kept.
        current_->clear();
        proposed_->clear();
        validate_->clear();
        current_->setFocus();
        return;
    }
    const FixedText<8> proposed = PasswordRule::fit(proposed_->text());
    // Both entries are fitted the same way, so two entries that differ only after the 8th
    // character or in their end blanks count as equal.
    if (proposed != PasswordRule::fit(validate_->text())) {
        messages->error(QStringLiteral("Πρόβλημα στον ορισμό νέου κωδικού προσπέλασης των δεδομένων σας"),
                        QStringLiteral("Πρέπει να εισάγετε το νέο κωδικό προσπέλασης των δεδομένων σας 2 φορές, "
                                       "ακριβώς με τον ίδιο τρόπο. ")
                            + QStringLiteral("Στις 2 φορές δεν εισήγατε τον ίδιο κωδικό. Ξαναπροσπαθήστε."));
        proposed_->clear();
        validate_->clear();
        proposed_->setFocus();
        return;
    }
    // A character the data file cannot hold would come back as another one
    // and lock the user out of the file.
    if (!PasswordRule::storable(proposed_->text())) {
        messages->error(QStringLiteral("Πρόβλημα στον ορισμό νέου κωδικού προσπέλασης των δεδομένων σας"),
                        QStringLiteral("Ο νέος κωδικός περιέχει χαρακτήρες που δεν μπορούν να αποθηκευτούν στο "
                                       "αρχείο δεδομένων. Χρησιμοποιήστε ελληνικά ή λατινικά γράμματα, ψηφία "
                                       "και σύμβολα. Ξαναπροσπαθήστε."));
        proposed_->clear();
        validate_->clear();
        proposed_->setFocus();
        return;
    }
    // Setting the same password again leaves DataChanged as it was, but the dialog still accepts.
    if (proposed != state_.AccessPassword) {
        state_.AccessPassword = proposed;
        state_.DataChanged = true;
        // A blank new password removes the password, so the next opening offers "Ορισμός" with the
        // current box disabled.
        state_.PasswordSet = !proposed.isBlank();
    }
    accept();
}

} // namespace kelvarino
