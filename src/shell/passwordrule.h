#pragma once

#include "core/codepage1253.h"
#include "core/datafile.h"
#include "core/fixedtext.h"

#include <QTextBoundaryFinder>

namespace kelvarino {

// How a typed password is taken: composed first (a letter typed with a
// combining accent is the one accented letter the data file stores), blanks at
// both ends removed, then cut after the 8th character as the user sees it or
// padded with blanks. Passwords compare as the 8 code-page bytes the data file
// stores, upper and lower case differing.
namespace PasswordRule {

inline QString typedPart(const QString &typed)
{
    const QString composed = TrimBlanks(typed.normalized(QString::NormalizationForm_C));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, composed);
    qsizetype end = 0;
    for (int counted = 0; counted < 8 && end < composed.size(); ++counted) {
        const qsizetype next = characters.toNextBoundary();
        end = next > end ? next : composed.size();
    }
    return composed.left(end);
}

inline FixedText<8> fit(const QString &typed) { return FixedText<8>(typedPart(typed)); }

// Whether every character that counts can be stored in the data file, and
// read back as a password that can be typed.
inline bool storable(const QString &typed)
{
    return Cp1253::canEncode(typedPart(typed)) && IsTypablePassword(fit(typed));
}

} // namespace PasswordRule
} // namespace kelvarino
