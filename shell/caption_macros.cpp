#include "shell/caption_macros.h"

#include "foundation/cfg_record.h"
#include "foundation/text_utils.h"

std::string MainCaptionText() {
  std::string caption = std::string(kProgramTitle) + " [" + GetCfgField(cfg_field::kGameName) + "]  [" +
                        GetCfgField(cfg_field::kPlayer) + "]";
  const std::string deal = GetCfgField(cfg_field::kDealNumber);
  if (!deal.empty()) caption += "  [" + deal + "]";
  return caption;
}

std::string ExpandTextMacros(std::string_view text) {
  std::string out(text);
  for (const std::string macro : {"[Program]", "[Program_sw]"}) {
    const size_t at = out.find(macro);
    if (at != std::string::npos) out.replace(at, macro.size(), kProgramTitle);
  }
  return out;
}

std::string ClockText(long long elapsedSeconds) {
  if (elapsedSeconds < 0) elapsedSeconds = 0;
  return SecondsToHMS(elapsedSeconds, 1);
}

long long ElapsedSecondsOf(std::string_view clockText) {
  // A time of day: hours 0-23, minutes and seconds 0-59, each one or two digits.
  const char sep = LocaleTimeSeparator();
  int parts[3] = {0, 0, 0};
  int count = 0;
  size_t start = 0;
  for (size_t i = 0; i <= clockText.size(); ++i) {
    if (i < clockText.size() && clockText[i] != sep) continue;
    const std::string_view piece = clockText.substr(start, i - start);
    if (count == 3 || piece.empty() || piece.size() > 2 || !IsDigitsOnly(piece)) return 0;
    parts[count++] = StrToIntDef(piece, 0);
    start = i + 1;
  }
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return 0;
  return parts[0] * 3600LL + parts[1] * 60LL + parts[2];
}
