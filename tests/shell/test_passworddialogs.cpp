/*
 * Tests the two password dialogs and PasswordRule directly, each case on its own TestPlatform
 * whose message double records messages instead of showing them. PasswordEntryDialog is given the
 * stored password and checks what is typed against it. PasswordChangeDialog is given an AppState
 * and, when OK is pressed on valid boxes, writes AccessPassword, PasswordSet and DataChanged into
 * it. The cases cover wrong tries, spaces around a password, cutting to eight characters, accents
 * typed as combining marks and characters the file cannot hold.
 */
#include "shell/passwordchangedialog.h"
#include "shell/passwordentrydialog.h"
#include "shell/passwordrule.h"
#include "testprogram.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kelvarino;

namespace test_passworddialogs {

namespace {

// A work protected with "abc": the change dialog's current box must match it before anything
// changes.
AppState protectedWork()
{
    AppState state;
    state.AccessPassword.set(QStringLiteral("abc"));
    state.PasswordSet = true;
    return state;
}

} // namespace

class TestPasswordDialogs : public QObject
{
    Q_OBJECT

private slots:
    void readAcceptsTheRightPasswordAfterWrongAttempts()
    {
        TestPlatform doubles;
        PasswordEntryDialog dialog(FixedText<8>(QStringLiteral("Κλειδί12")), doubles.platform());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ανάγνωση δεδομένων από αρχείο"));
        // Each wrong try keeps the dialog open, empties the box and shows one message, so three
        // tries give three. The first try differs only in the case of its first letter, and the
        // second lacks the last character.
        for (const char *wrong : {"κλειδί12", "Κλειδί1", "xyz"}) {
            dialog.passwordBox()->setText(QString::fromUtf8(wrong));
            dialog.checkButton()->click();
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.passwordBox()->text().isEmpty());
        }
        QCOMPARE(doubles.messages.shown.size(), 3);
        const MessageRequest &refusal = doubles.messages.shown.first();
        QCOMPARE(refusal.title, QStringLiteral("Λάθος κωδικός προσπέλασης δεδομένων"));
        QCOMPARE(refusal.text, QStringLiteral("Ο κωδικός που εισήγατε δεν είναι ο σωστός. Προσπαθήστε ξανά."));
        QCOMPARE(refusal.icon, MessageIcon::Critical);
        // The spaces around the right password are dropped before the comparison, so this try is
        // accepted and the dialog closes.
        dialog.passwordBox()->setText(QStringLiteral("  Κλειδί12  "));
        dialog.checkButton()->click();
        QVERIFY(dialog.passwordAccepted());
        QVERIFY(!dialog.isVisible());
    }

    void readTakesTheFirstEightCharacters()
    {
        TestPlatform doubles;
        PasswordEntryDialog dialog(FixedText<8>(QStringLiteral("abcdefgh")), doubles.platform());
        // Only the first eight characters count, so the extra "XYZ" does not stop the match with
        // "abcdefgh".
        dialog.passwordBox()->setText(QStringLiteral("abcdefghXYZ"));
        dialog.checkButton()->click();
        QVERIFY(dialog.passwordAccepted());
    }

    void leavingReadRefuses()
    {
        TestPlatform doubles;
        PasswordEntryDialog dialog(FixedText<8>(QStringLiteral("abc")), doubles.platform());
        dialog.show();
        dialog.reject();
        QVERIFY(!dialog.passwordAccepted());
        // Leaving the dialog closes the help windows, which the help double counts once.
        QCOMPARE(doubles.help.closeAllCount, 1);
    }

    void settingAFirstPassword()
    {
        TestPlatform doubles;
        AppState state;
        PasswordChangeDialog dialog(state, doubles.platform());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ορισμός κωδικού προσπέλασης δεδομένων"));
        QCOMPARE(dialog.okButton()->text(), QStringLiteral("Ορισμός"));
        // With no password set, the current box is disabled. Once one is set, a new dialog enables
        // it and its OK button has a different text.
        QVERIFY(!dialog.currentBox()->isEnabled());
        dialog.proposedBox()->setText(QStringLiteral("μυστικό"));
        dialog.validateBox()->setText(QStringLiteral("μυστικό"));
        dialog.okButton()->click();
        QCOMPARE(state.AccessPassword, FixedText<8>(QStringLiteral("μυστικό")));
        QVERIFY(state.PasswordSet);
        // Setting the first password marks the data changed as well as storing the password.
        QVERIFY(state.DataChanged);

        PasswordChangeDialog next(state, doubles.platform());
        QCOMPARE(next.okButton()->text(), QStringLiteral("Αλλαγή"));
        QVERIFY(next.currentBox()->isEnabled());
    }

    void wrongCurrentPasswordEmptiesAllThreeBoxes()
    {
        TestPlatform doubles;
        AppState state = protectedWork();
        PasswordChangeDialog dialog(state, doubles.platform());
        dialog.show();
        // "ABC" differs from the stored "abc" only in case, so it is wrong: all three boxes are
        // emptied and the stored password stays.
        dialog.currentBox()->setText(QStringLiteral("ABC"));
        dialog.proposedBox()->setText(QStringLiteral("new"));
        dialog.validateBox()->setText(QStringLiteral("new"));
        dialog.okButton()->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.currentBox()->text().isEmpty() && dialog.proposedBox()->text().isEmpty()
                && dialog.validateBox()->text().isEmpty());
        QCOMPARE(doubles.messages.shown.last().title,
                 QStringLiteral("Πρόβλημα στην εισαγωγή του κωδικού προσπέλασης των δεδομένων σας"));
        QCOMPARE(state.AccessPassword, FixedText<8>(QStringLiteral("abc")));
    }

    void mismatchEmptiesOnlyTheNewBoxes()
    {
        TestPlatform doubles;
        AppState state = protectedWork();
        PasswordChangeDialog dialog(state, doubles.platform());
        dialog.show();
        // The current password is right but the two new ones differ, so only the new boxes are
        // emptied and the data is not marked changed.
        dialog.currentBox()->setText(QStringLiteral("abc"));
        dialog.proposedBox()->setText(QStringLiteral("one"));
        dialog.validateBox()->setText(QStringLiteral("two"));
        dialog.okButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.currentBox()->text(), QStringLiteral("abc"));
        QVERIFY(dialog.proposedBox()->text().isEmpty() && dialog.validateBox()->text().isEmpty());
        QCOMPARE(doubles.messages.shown.last().title,
                 QStringLiteral("Πρόβλημα στον ορισμό νέου κωδικού προσπέλασης των δεδομένων σας"));
        QVERIFY(!state.DataChanged);
    }

    void removingAndKeepingThePassword()
    {
        TestPlatform doubles;
        AppState state = protectedWork();
        {
            PasswordChangeDialog same(state, doubles.platform());
            same.currentBox()->setText(QStringLiteral("abc"));
            // Once the spaces are trimmed, both new boxes hold the current password, so nothing is
            // marked changed.
            same.proposedBox()->setText(QStringLiteral(" abc"));
            same.validateBox()->setText(QStringLiteral("abc "));
            same.okButton()->click();
            QVERIFY(!state.DataChanged);
        }
        PasswordChangeDialog remove(state, doubles.platform());
        // Leaving both new boxes empty after the right current password removes the password: it
        // becomes blank and unset, and the data is marked changed.
        remove.currentBox()->setText(QStringLiteral("abc"));
        remove.okButton()->click();
        QVERIFY(state.AccessPassword.isBlank());
        QVERIFY(!state.PasswordSet);
        QVERIFY(state.DataChanged);
    }

    // A password is composed before it is cut to 8 characters, and the two new
    // boxes compare as the passwords they store: an accent typed as a
    // combining mark counts as part of its letter.
    void typedPasswordsAreComposedThenCut()
    {
        const QString acute = QString(QChar(0x0301));
        const QString alpha = QString(QChar(0x03B1)); // without its accent
        struct Case
        {
            QString typed;
            QString stored;
        };
        // Traced: alpha plus a combining acute composes into one character, so the third typed
        // string has 9 code points but 8 characters once composed, and none is cut. In the fifth,
        // trimming leaves abcdefgh plus the composed ά, and the cut to 8 drops the ά.
        const Case cases[] = {
            {QStringLiteral("άλφα"), QStringLiteral("άλφα")},
            {alpha + acute + QStringLiteral("λφα"), QStringLiteral("άλφα")},
            {alpha + acute + QStringLiteral("βγδεζηθ"), QStringLiteral("άβγδεζηθ")},
            {QStringLiteral("abcdefg") + alpha + acute, QStringLiteral("abcdefgά")},
            {QStringLiteral("  abcdefgh") + alpha + acute + QStringLiteral("  "), QStringLiteral("abcdefgh")},
            {QStringLiteral(" ") + alpha + acute + QStringLiteral(" "), QStringLiteral("ά")},
        };
        for (const Case &c : cases) {
            QCOMPARE(PasswordRule::typedPart(c.typed), c.stored);
            QCOMPARE(PasswordRule::fit(c.typed), FixedText<8>(c.stored));
            QVERIFY(PasswordRule::storable(c.typed));
            // Opening a file that holds it.
            TestPlatform doubles;
            PasswordEntryDialog entry(FixedText<8>(c.stored), doubles.platform());
            entry.passwordBox()->setText(c.typed);
            entry.checkButton()->click();
            QVERIFY2(entry.passwordAccepted(), qPrintable(c.stored));
        }

        // Typed one way and confirmed the other, both ways round.
        const QString composed = QStringLiteral("άλφα");
        const QString decomposed = alpha + acute + QStringLiteral("λφα");
        // Each order is tried in a fresh dialog. Neither shows a message, and both store the
        // composed form.
        for (const auto &[proposed, confirmed] : {std::pair(composed, decomposed), std::pair(decomposed, composed)}) {
            TestPlatform doubles;
            AppState state;
            PasswordChangeDialog dialog(state, doubles.platform());
            dialog.proposedBox()->setText(proposed);
            dialog.validateBox()->setText(confirmed);
            dialog.okButton()->click();
            QVERIFY(doubles.messages.shown.isEmpty());
            QCOMPARE(state.AccessPassword, FixedText<8>(composed));
            QVERIFY(state.PasswordSet);
        }
    }

    // Characters the file cannot hold, and control codes (a pasted tab),
    // which the file would hold but a reader takes for damage.
    void charactersTheFileCannotHoldAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("Cyrillic") << QStringLiteral("ключ");
        // A tab inside and a line feed at the end are refused like the Cyrillic letters, although
        // the file could hold them.
        QTest::newRow("a tab inside") << QStringLiteral("ab\tcd");
        QTest::newRow("a line feed at the end") << QStringLiteral("abcd\n");
    }
    void charactersTheFileCannotHoldAreRefused()
    {
        QFETCH(QString, typed);
        TestPlatform doubles;
        AppState state;
        PasswordChangeDialog dialog(state, doubles.platform());
        dialog.show();
        dialog.proposedBox()->setText(typed);
        dialog.validateBox()->setText(typed);
        dialog.okButton()->click();
        // A refusal keeps the dialog open, stores nothing, leaves the data unchanged and shows
        // exactly one message.
        QVERIFY(dialog.isVisible());
        QVERIFY(state.AccessPassword.isBlank());
        QVERIFY(!state.DataChanged);
        QCOMPARE(doubles.messages.shown.size(), 1);
    }
};

KV_TEST_MAIN(TestPasswordDialogs)

} // namespace test_passworddialogs
#include "test_passworddialogs.moc"
