#pragma once

#include <string>

#include "common/fields.h"
#include "common/mice_const.h"
#include "platform/desktop.h"

namespace brenvik {

// One 40-byte record: a row of both tables, or the header.
struct RecordsRec {
    std::string ObzName = std::string(TextFieldLength, '\0');
    double ObzValue = 0;
    std::string BysName = std::string(TextFieldLength, '\0');
    double BysValue = 0;
};

// The file beside the program that keeps the best-ten tables and their thresholds. Its failures
// never trouble the player: they go to standard error.
class RecordsFile {
public:
    RecordsFile(Desktop& desktop, MiceConst& vars) : desktop_(desktop), vars_(vars) {}

    void Read();
    void Write();

private:
    Path Location() const;

    Desktop& desktop_;
    MiceConst& vars_;
    // Never cleared: the header's unused name field gets the last grams name that passed through.
    RecordsRec RecordsBuf;
    // The file may hold results that this run has not seen, so it must not be replaced.
    bool unreadable_ = false;
};

// Takes both thresholds from the tables' tenth rows.
void RenewThresholds(MiceConst& vars);

}  // namespace brenvik
