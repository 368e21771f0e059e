/*
 * Moves the high-score tables and their thresholds between vars_ and a file of fixed-length
 * records: a header first, then one record for each row, shared by both tables. Read() and Write()
 * pass every record through RecordsBuf and Transfer(). A failed read is remembered in unreadable_
 * and stops later writes.
 */
#include "records/records_file.h"

#include <algorithm>

#include "common/numbers.h"

namespace brenvik {
namespace {

constexpr const char* Signature = "I am ®Snorq.";
constexpr std::size_t RecordLength = 40;
// One header and ten rows of 40 bytes make 440.
constexpr std::size_t FileLength = (1 + TableRows) * RecordLength;

constexpr std::int32_t LeastObzThreshold = 300;
constexpr double LeastBysThreshold = 1.0;

// Reader and writer share this one list, so the order of fields in the file cannot differ between
// them. Changing it changes the file format.
template <typename Stream>
void Transfer(Stream& stream, RecordsRec& record) {
    stream.Fields(record.ObzName, record.ObzValue, record.BysName, record.BysValue);
}

}  // namespace

Path RecordsFile::Location() const {
    return desktop_.ProgramFile().replace_extension(".snq");
}

void RecordsFile::Read() {
    const Path file = Location();
    // A missing file is first created empty and then read like any other. If that fails, vars_
    // keeps its values and Write() may still try.
    if (!desktop_.FileExists(file) && !desktop_.WriteHead(file, {})) {
        desktop_.Warn("cannot create the records file " + PathText(file));
        return;
    }
    std::optional<Bytes> bytes = desktop_.ReadHead(file, FileLength);
    if (!bytes) {
        unreadable_ = true;
        desktop_.Warn("cannot read the records file " + PathText(file));
        return;
    }

    FieldReader reader(std::move(*bytes));
    Transfer(reader, RecordsBuf);
    // The header's slots are crossed, and they count even without the signature: that is how an
    // empty file lets the very first game into the tables.
    if (const std::optional<std::int32_t> grams = Nearest(RecordsBuf.BysValue)) {
        // Both thresholds are taken or neither: a grams value that Nearest() cannot give as an
        // integer leaves the rate alone too.
        vars_.ObzThreshold = *grams;
        vars_.BysThreshold = RecordsBuf.ObzValue;
    }
    if (RecordsBuf.BysName != Signature) {
        return;
    }
    for (std::size_t row = 0; row < TableRows; ++row) {
        Transfer(reader, RecordsBuf);
        vars_.BysNames[row] = RecordsBuf.BysName;
        vars_.ObzGrams[row] = RecordsBuf.ObzValue;
        vars_.BysPerMin[row] = RecordsBuf.BysValue;
        vars_.ObzNames[row] = RecordsBuf.ObzName;
    }
}

void RecordsFile::Write() {
    const Path file = Location();
    if (unreadable_) {
        desktop_.Warn("not replacing the records file that could not be read: " + PathText(file));
        return;
    }

    FieldWriter writer;
    RecordsBuf.BysName = Signature;
    // Crossed in the same way as in Read(): grams go into the Bys slot and the rate into the Obz
    // slot.
    RecordsBuf.BysValue = vars_.ObzThreshold;
    RecordsBuf.ObzValue = vars_.BysThreshold;
    Transfer(writer, RecordsBuf);
    for (std::size_t row = 0; row < TableRows; ++row) {
        RecordsBuf = {.ObzName = vars_.ObzNames[row],
                      .ObzValue = vars_.ObzGrams[row],
                      .BysName = vars_.BysNames[row],
                      .BysValue = vars_.BysPerMin[row]};
        Transfer(writer, RecordsBuf);
    }
    if (!desktop_.WriteHead(file, writer.Written())) {
        desktop_.Warn("cannot write the records file " + PathText(file));
    }
}

void RenewThresholds(MiceConst& vars) {
    const double rate = vars.BysPerMin.back();
    // Written this way round so that a rate that is not a number gives the least threshold.
    vars.BysThreshold = rate >= LeastBysThreshold ? rate : LeastBysThreshold;
    // A tenth row of 450 grams gives 450, while 120, or a value without a nearest integer, gives
    // the least threshold of 300.
    vars.ObzThreshold = std::max(Nearest(vars.ObzGrams.back()).value_or(0), LeastObzThreshold);
}

}  // namespace brenvik
