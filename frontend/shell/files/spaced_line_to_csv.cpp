#include "frontend/shell/files/spaced_line_to_csv.h"

namespace torvi {
namespace {

// R counts the current run of separators, K the leading run (while no text was seen, T false).
// Inside a run every separator after the first replaces the one before it, so the run collapses to
// one; every twelfth extra separator, and the eighth of a leading run, is kept as an empty field.
template <class Text, class Char>
Text convert(const Text& line, Char sep, Char rep) {
    Text r;
    if (line.isEmpty()) return r;
    r.reserve(line.size() + 8);
    r.append(line[0]);
    int run = 0;
    int leading = 0;
    bool textSeen = false;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const Char a = line[i - 1];
        const Char b = line[i];
        if (a == sep && b == sep) {
            ++run;
            if (!textSeen) ++leading;
            if (!r.isEmpty()) r.chop(1);
        } else {
            run = 0;
            textSeen = true;
        }
        if (run > 11 || (textSeen && leading == 7)) {
            r.append(sep);
            run = 0;
            leading = 0;
        }
        r.append(b);
    }
    if (rep != sep) r.replace(sep, rep);
    if (r.startsWith(rep)) r.remove(0, 1);
    if (r.endsWith(rep)) r.chop(1);
    return r;
}

}  // namespace

QString csvFromSpacedLine(const QString& line, QChar sep, QChar rep) { return convert<QString, QChar>(line, sep, rep); }

QByteArray csvFromSpacedLine(const QByteArray& line, char sep, char rep) {
    return convert<QByteArray, char>(line, sep, rep);
}

}  // namespace torvi
