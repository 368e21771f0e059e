#include "platform/qt/files.h"

#include <QFile>
#include <QSaveFile>
#include <array>

#include "platform/qt/convert.h"

namespace brenvik::qt {
namespace {

// Opening a pipe or a device could hang the game.
bool OpenPlainFile(QFile& file) {
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

bool CopyTail(const Path& from, qint64 offset, QSaveFile& to) {
    QFile old(from);
    if (!OpenPlainFile(old) || !old.seek(offset)) {
        return false;
    }
    std::array<char, 65536> block{};
    for (;;) {
        const qint64 length = old.read(block.data(), block.size());
        if (length <= 0) {
            return length == 0;
        }
        if (to.write(block.data(), length) != length) {
            return false;
        }
    }
}

}  // namespace

// A file about which the system will not tell counts as there, so that nobody writes over it.
bool FileExists(const Path& file) {
    std::error_code error;
    return std::filesystem::status(file, error).type() != std::filesystem::file_type::not_found;
}

std::optional<Bytes> ReadHead(const Path& file, std::size_t count) {
    QFile in(file);
    if (!OpenPlainFile(in)) {
        return std::nullopt;
    }
    Bytes bytes(count);
    const qint64 length = in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    if (length < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

bool WriteHead(const Path& file, const Bytes& head) {
    const qint64 length = std::ssize(head);
    QSaveFile out(FileName(file));
    // commit() does not notice a failure of its own flush, hence the one before it.
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(head.data()), length) == length &&
           (!FileExists(file) || CopyTail(file, length, out)) && out.flush() && out.commit();
}

}  // namespace brenvik::qt
