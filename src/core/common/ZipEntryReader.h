#pragma once

#include "ZipUtil.h"

#include <QByteArray>

#include <memory>

namespace ZipUtil {

// No entry of the name asked for (EntryReader); beside the codes of ErrorCode.
inline constexpr int kMissingEntry = 8;

// One archive opened for reading single entries into memory, for callers that read parts of a document
// (workbooks) and never unpack it. Entries keep the caps: each read is counted while it inflates,
// whatever size the archive declares.
class EntryReader
{
public:
    // kDamaged for a file that is no readable archive, kOverLimits for more entries than allowed or
    // entries that together pass the ratio cap of the whole archive, kRepeatedName when two entries share
    // a name (with `Limits::refuseRepeatedNames`).
    static Expected<EntryReader> open(const QString& archivePath, const Limits& limits = {});
    EntryReader(EntryReader&& other) noexcept;
    EntryReader& operator=(EntryReader&& other) noexcept;
    ~EntryReader();

    // Entry names as stored, in archive order (unsafe ones included: a caller looks up names of its own).
    QStringList names() const;
    bool contains(const QString& name) const;
    // The entry's bytes. kMissingEntry when no entry has this name, kOverLimits once it inflates past
    // `maxBytes` (or the entry cap, whichever is smaller), past its declared size or past the ratio
    // cap, kDamaged when it does not inflate.
    Expected<QByteArray> read(const QString& name, qint64 maxBytes) const;

private:
    struct Data;
    explicit EntryReader(std::unique_ptr<Data> data);
    std::unique_ptr<Data> m_data;
};

} // namespace ZipUtil
