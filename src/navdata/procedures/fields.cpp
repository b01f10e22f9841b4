/*
 * Cuts a line into words and keeps exactly the given count of fields through each removal and
 * insertion.
 */
#include "navdata/procedures/fields.h"

#include "support/text.h"

namespace k40::deck {

Fields::Fields(std::string_view line, size_t count) {
  for (const auto& word : SplitWords(line)) fields_.emplace_back(word);
  // Words beyond the count are cut off here.
  fields_.resize(count);
}

double Fields::Number(size_t field) const { return LeadingNumber((*this)[field]); }

int Fields::Whole(size_t field) const { return LeadingInt((*this)[field]); }

LatLon Fields::Position(size_t latitude_field) const { return {Number(latitude_field), Number(latitude_field + 1)}; }

bool Fields::Is(size_t field, std::string_view word) const { return EqualsIgnoringCase((*this)[field], word); }

// An empty first field gives npos, so a blank line is no remark.
bool Fields::IsRemark() const { return fields_.front().find_first_of("*;[") == 0; }

void Fields::Remove(size_t field) {
  fields_.erase(fields_.begin() + static_cast<std::ptrdiff_t>(field - 1));
  fields_.emplace_back();
}

void Fields::Insert(size_t field, std::string text) {
  // Makes room first, so that the count stays the same.
  fields_.pop_back();
  fields_.insert(fields_.begin() + static_cast<std::ptrdiff_t>(field - 1), std::move(text));
}

}  // namespace k40::deck
