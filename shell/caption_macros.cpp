/*
 * Builds short display texts from settings fields, the program title or a count of seconds,
 * keeping no state.
 */
#include "shell/caption_macros.h"

#include "foundation/cfg_record.h"
#include "foundation/program_title.h"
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
  // One replacement per macro: in "[Program] [Program]" the second stays as it is.
  for (const std::string macro : {"[Program]", "[Program_sw]"}) {
    const size_t at = out.find(macro);
    if (at != std::string::npos) out.replace(at, macro.size(), kProgramTitle);
  }
  return out;
}

std::string ClockText(long long elapsedSeconds) {
  // A negative count shows as zero.
  if (elapsedSeconds < 0) elapsedSeconds = 0;
  return SecondsToHMS(elapsedSeconds, 1);
}
