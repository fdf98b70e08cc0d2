#include "frontend/shell/files/cp932_text.h"

#include "protocol/cp932.h"

namespace torvi {
namespace {

// Length of the code page 932 character that starts with byte b: lead bytes 0x81-0x9F and 0xE0-0xFC
// take a second byte.
int charLength(unsigned char b) { return ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1; }

}  // namespace

std::optional<QByteArray> toCp932(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    auto out = utf8ToCp932(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    if (!out) return std::nullopt;
    return QByteArray(out->data(), static_cast<qsizetype>(out->size()));
}

std::optional<QString> fromCp932(const QByteArray& bytes) {
    auto out = cp932ToUtf8(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!out) return std::nullopt;
    return QString::fromUtf8(out->data(), static_cast<qsizetype>(out->size()));
}

QString fromCp932Lenient(const QByteArray& bytes) {
    if (auto whole = fromCp932(bytes)) return *whole;
    // Convert character by character; ASCII runs are taken as they are.
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text.append(QChar(b));
            ++i;
            continue;
        }
        const qsizetype n = std::min<qsizetype>(charLength(b), bytes.size() - i);
        if (auto one = fromCp932(bytes.mid(i, n))) {
            text.append(*one);
            i += n;
        } else {
            text.append(QChar(0xFFFD));
            ++i;
        }
    }
    return text;
}

}  // namespace torvi
