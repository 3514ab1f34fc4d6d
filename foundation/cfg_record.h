#pragma once
// The settings store: three fixed-width text fields addressed as one space of
// 1-based positions (1-249, 251-499, 501-999). Everything the program reads at
// run time is kept here; dialogs write the configuration file key by key and
// update the store.
#include <string>
#include <string_view>

#include "foundation/cfg_fields.h"

void CreateCfgRecord();
void DoneCfgRecord();
// With `fill`, every field becomes 250 blanks, the program folder goes to
// 501/200 and "DATA\Cfg.dat" to 1/20. Tests call it to start clean.
void InitCfgRecord(bool fill);

// The characters at pos (fewer where the field ends earlier), trailing blanks
// removed. Positions 250, 500 and from 1000 on read as empty.
std::string GetCfgField(int pos, int len);
// Leading blanks dropped, then padded or cut to `len` and written in place; a
// write past the end of a field's text extends it.
void SetCfgField(int pos, int len, std::string_view value);
// The same, through the field's name (foundation/cfg_fields.h).
std::string GetCfgField(CfgField field);
void SetCfgField(CfgField field, std::string_view value);
void ResetCfgCounters();

// Length of the text of field 1, 2 or 3 (for tests and diagnostics).
int CfgFieldLength(int field);

// Field 501/200 as the store holds it: the program folder with a trailing
// slash when it fits in 200 characters, else empty. A program folder never
// ends up cut short there: an empty prefix leaves the path relative, and
// relative paths are resolved against the program folder.
std::string CfgProgramFolderPrefix();

// The configuration file as the store names it: the program folder followed by
// the file's relative name.
std::string CfgFilePath();
