/*
 * Puts a built-in item in the place of a player's card set, card back or background that has been
 * deleted. One helper for each kind works out whether the store and the file name the deleted item
 * and lists the replacement values for both. ReplaceDeletedCustomItem picks the helper and does
 * the writing afterwards, so the comparisons see the settings as they were before the change. The
 * store and the file are decided separately, and either can be left alone.
 */
#include "customisation/deleted_custom_items.h"

#include "customisation/customize_tables.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_settings.h"
#include "foundation/cfg_values.h"
#include "foundation/text_utils.h"

namespace customize {
namespace {

constexpr const char* kFirstBuiltInSet = "001";
constexpr const char* kNormalSize = "B";
constexpr const char* kDefaultBack = "011";

// The code is tested as well as the text, so a built-in entry that happens to have the same text
// does not match.
bool IsPlayersItem(const TreeChoice& choice, const std::string& text) {
  return choice.selected && choice.code == kCustomItemCode && choice.text == text;
}

struct Replacement {
  bool named = false;   // the store names the deleted item
  bool filed = false;   // the file names it
  // Filled whether or not `named` is set, because the caller gets them back either way.
  std::vector<std::pair<CfgField, std::string>> fields;
  // The file's keys; the store takes `fields` when it names the item.
  std::vector<std::pair<const CfgKey*, std::string>> keys;
};

// The built-in set "Card" and "Card_Size" keep (they are never the player's),
// or the first set at the normal size.
Replacement CardSetReplacement(const std::string& name, const CustomizeValues& applied,
                               const platform::IniFile& cfg) {
  Replacement r;
  r.filed = ReadSetting(cfg, cfg_key::kCustomizedCardSet) == name;
  // The store field is only a flag and cannot tell which item is meant; the name comes from the
  // file or from the applied choice.
  r.named = CfgFlag(cfg_field::kCustomizedCardSet) && (r.filed || IsPlayersItem(applied.cardSet, name));
  // A file value of "7" becomes "007"; a missing or non-numeric one becomes "000".
  std::string set = IntToStrZero(StrToIntDef(ReadSetting(cfg, cfg_key::kCardSet, ""), 0), 3);
  std::string size = ReadSetting(cfg, cfg_key::kCardSize, kNormalSize);
  // A code of 0 counts as no such set at that size. Set and size are replaced together so that
  // they still form a valid pair.
  if (CardSetCodeFor(set, size) == 0) set = kFirstBuiltInSet, size = kNormalSize;
  r.fields = {{cfg_field::kCardSet, set}, {cfg_field::kCardSize, size}, {cfg_field::kCustomizedCardSet, "N"}};
  // The store keeps the three-digit form and the file the plain number: "001" is filed as "1".
  r.keys = {{&cfg_key::kCustomizedCardSet, ""},
            {&cfg_key::kCardSet, IntToStr(StrToIntDef(set, 1))},
            {&cfg_key::kCardSize, size}};
  return r;
}

// Unlike the card set, the back does not depend on the file's earlier choice: it is "011" in the
// store and "11" in the file.
Replacement CardBackReplacement(const std::string& name, const CustomizeValues& applied,
                                const platform::IniFile& cfg) {
  Replacement r;
  r.filed = ReadSetting(cfg, cfg_key::kCustomizedCardBack) == name;
  r.named = CfgFlag(cfg_field::kCustomizedCardBack) && (r.filed || IsPlayersItem(applied.cardBack, name));
  r.fields = {{cfg_field::kCardBack, kDefaultBack}, {cfg_field::kCustomizedCardBack, "N"}};
  r.keys = {{&cfg_key::kCustomizedCardBack, ""}, {&cfg_key::kCardBack, IntToStr(StrToIntDef(kDefaultBack, 0))}};
  return r;
}

// The default background, as the "Colors" folder stands for it.
Replacement BackgroundReplacement(const std::string& name, const CustomizeValues& applied,
                                  const platform::IniFile& cfg) {
  Replacement r;
  // The file holds a path while `name` is the display text, so the name is parsed before
  // comparing. The applied choice below holds display text and is compared with `name` as it is.
  r.filed = ReadSetting(cfg, cfg_key::kCustomizedBackground) == ParseBackgroundName(name);
  r.named =
      CfgFlag(cfg_field::kCustomizedBackground) && (r.filed || IsPlayersItem(applied.background, name));
  const BackgroundFields b = BackgroundFieldsOf(TreeChoice{true, kFolderCode, {}}, 0);
  r.fields = {{cfg_field::kBackgroundPicture, b.picture},
              {cfg_field::kBackgroundColour, IntToStr(b.colour)},
              {cfg_field::kFixedBackgroundColour, IntToStr(b.fixedColour)},
              {cfg_field::kDefaultBackground, b.isDefault},
              {cfg_field::kCustomizedBackground, b.isCustom}};
  // The colour goes to the store only; the file gets the fixed colour but no key for b.colour.
  r.keys = {{&cfg_key::kCustomizedBackground, ""},
            {&cfg_key::kBackgroundPicture, b.picture},
            {&cfg_key::kFixedBackgroundColour, IntToStr(b.fixedColour)},
            {&cfg_key::kDefaultBackground, b.isDefault}};
  return r;
}

}  // namespace

DeletedItemReplacement ReplaceDeletedCustomItem(CustomItemKind kind, const std::string& name,
                                                const CustomizeValues& applied, platform::IniFile& cfg) {
  const Replacement r = kind == CustomItemKind::CardSet    ? CardSetReplacement(name, applied, cfg)
                        : kind == CustomItemKind::CardBack ? CardBackReplacement(name, applied, cfg)
                                                           : BackgroundReplacement(name, applied, cfg);
  if (r.named)
    for (const auto& [field, value] : r.fields) SetCfgField(field, value);
  if (r.filed)
    for (const auto& [key, value] : r.keys) WriteSettingFileOnly(cfg, *key, value);
  return {r.fields, r.named, r.filed};
}

}  // namespace customize
