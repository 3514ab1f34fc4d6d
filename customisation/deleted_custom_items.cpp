#include "customisation/deleted_custom_items.h"

#include "customisation/customize_tables.h"
#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

namespace customize {
namespace {

constexpr const char* kPreference = "Preference";
constexpr const char* kFirstBuiltInSet = "001";
constexpr const char* kNormalSize = "B";
constexpr const char* kDefaultBack = "011";

bool IsPlayersItem(const TreeChoice& choice, const std::string& text) {
  return choice.selected && choice.code == kCustomItemCode && choice.text == text;
}

struct Replacement {
  bool named = false;   // the store names the deleted item
  bool filed = false;   // the file names it
  std::vector<std::pair<CfgField, std::string>> fields;
  std::vector<std::pair<const char*, std::string>> keys;  // the file's keys
};

// The built-in set "Card" and "Card_Size" keep (they are never the player's),
// or the first set at the normal size.
Replacement CardSetReplacement(const std::string& name, const CustomizeValues& applied,
                               const platform::IniFile& cfg) {
  Replacement r;
  r.filed = cfg.ReadString(kPreference, "Customized_Cards_Set", "") == name;
  r.named = GetCfgField(cfg_field::kCustomizedCardSet) == "Y" && (r.filed || IsPlayersItem(applied.cardSet, name));
  std::string set = IntToStrZero(StrToIntDef(cfg.ReadString(kPreference, "Card", ""), 0), 3);
  std::string size = cfg.ReadString(kPreference, "Card_Size", kNormalSize);
  if (CardSetCodeFor(set, size) == 0) set = kFirstBuiltInSet, size = kNormalSize;
  r.fields = {{cfg_field::kCardSet, set}, {cfg_field::kCardSize, size}, {cfg_field::kCustomizedCardSet, "N"}};
  r.keys = {{"Customized_Cards_Set", ""}, {"Card", IntToStr(StrToIntDef(set, 1))}, {"Card_Size", size}};
  return r;
}

Replacement CardBackReplacement(const std::string& name, const CustomizeValues& applied,
                                const platform::IniFile& cfg) {
  Replacement r;
  r.filed = cfg.ReadString(kPreference, "Customized_Deck", "") == name;
  r.named = GetCfgField(cfg_field::kCustomizedCardBack) == "Y" && (r.filed || IsPlayersItem(applied.cardBack, name));
  r.fields = {{cfg_field::kCardBack, kDefaultBack}, {cfg_field::kCustomizedCardBack, "N"}};
  r.keys = {{"Customized_Deck", ""}, {"Back_Card", IntToStr(StrToIntDef(kDefaultBack, 0))}};
  return r;
}

// The default background, as the "Colors" folder stands for it.
Replacement BackgroundReplacement(const std::string& name, const CustomizeValues& applied,
                                  const platform::IniFile& cfg) {
  Replacement r;
  r.filed = cfg.ReadString(kPreference, "Customized_Background", "") == ParseBackgroundName(name);
  r.named =
      GetCfgField(cfg_field::kCustomizedBackground) == "Y" && (r.filed || IsPlayersItem(applied.background, name));
  const BackgroundFields b = BackgroundFieldsOf(TreeChoice{true, kFolderCode, {}}, 0);
  r.fields = {{cfg_field::kBackgroundPicture, b.picture},
              {cfg_field::kBackgroundColour, IntToStr(b.colour)},
              {cfg_field::kFixedBackgroundColour, IntToStr(b.fixedColour)},
              {cfg_field::kDefaultBackground, b.isDefault},
              {cfg_field::kCustomizedBackground, b.isCustom}};
  r.keys = {{"Customized_Background", ""},
            {"Background_bmp", b.picture},
            {"Background_Fixed_Col", IntToStr(b.fixedColour)},
            {"Background_Def", b.isDefault}};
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
    for (const auto& [key, value] : r.keys) cfg.WriteString(kPreference, key, value);
  return {r.fields, r.named, r.filed};
}

}  // namespace customize
