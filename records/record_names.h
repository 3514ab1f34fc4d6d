#pragma once
// Names the user types that the record files keep (players, series): a name
// stands on a line of its own or as a key or value of a settings line, so it
// may not hold what would end or split that line.
#include <string>
#include <string_view>

// "[", "]", "=", a control character (a line break among them) or a byte the
// Windows-1252 code page leaves undefined.
bool IsForbiddenInRecordName(unsigned char c);
bool HasForbiddenRecordNameCharacter(std::string_view name);
