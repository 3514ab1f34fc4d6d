#include "catalogue/deal_selection.h"

#include <algorithm>
#include <map>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "records/record_context.h"
#include "records/stat_log.h"

namespace {

using namespace stat_log_field;

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

DealNumberChoice CheckDealNumber(const std::string& typed) {
  if (typed.empty()) return {};
  if (!std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return {DealNumberCheck::NotDigits, {}};
  std::string deal = std::string(kDealNumberDigits, '0') + typed;
  deal = deal.substr(deal.size() - kDealNumberDigits);
  if (deal == std::string(kDealNumberDigits, '0')) return {DealNumberCheck::Zero, {}};
  return {DealNumberCheck::Playable, deal};
}

LoggedDeal ParseLoggedDeal(const std::string& logLine) {
  LoggedDeal entry;
  entry.date = Copy(logLine, kDateColumn, kDateWidth);
  entry.time = Copy(logLine, kTimeColumn, kTimeWidth);
  entry.game = TrimRightBlanks(Copy(logLine, kGameNameColumn, kGameNameWidth));
  entry.player = TrimRightBlanks(Copy(logLine, kPlayerColumn, kPlayerWidth));
  entry.won = Copy(logLine, kResultColumn, kResultWidth) == kWonResult;
  entry.deal = WithoutBlanks(Copy(logLine, kDealColumn, kDealWidth));
  return entry;
}

StringList ReadGameLogLines() {
  std::string bytes;
  if (!platform::ReadFileBytes(platform::ResolvePath(RecordFileName(kStatLogFile)), bytes)) return {};
  StringList lines;
  for (std::string& line : platform::SplitLines(bytes))
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<LoggedDeal> PreviousGames(const StringList& logLines, int limit) {
  std::vector<LoggedDeal> shown;
  for (auto it = logLines.rbegin(); it != logLines.rend() && static_cast<int>(shown.size()) < limit; ++it)
    shown.push_back(ParseLoggedDeal(*it));
  return shown;
}

std::vector<LoggedDeal> LostDeals(const StringList& logLines, const std::string& gameName) {
  const std::string wanted = TrimRightBlanks(gameName);
  // Per deal: won by anyone, else the loss first by player, date and time.
  struct DealFate {
    bool won = false;
    bool lost = false;
    LoggedDeal shownLoss;
  };
  const auto lossKey = [](const LoggedDeal& e) { return e.player + '\n' + e.date + e.time; };
  std::map<std::string, DealFate> fates;
  for (const std::string& line : logLines) {
    LoggedDeal entry = ParseLoggedDeal(line);
    if (entry.game != wanted || entry.deal.empty()) continue;
    DealFate& fate = fates[entry.deal];
    if (entry.won) fate.won = true;
    else if (!fate.lost || lossKey(entry) < lossKey(fate.shownLoss)) {
      fate.lost = true;
      fate.shownLoss = std::move(entry);
    }
  }
  std::vector<LoggedDeal> lost;
  for (auto& [deal, fate] : fates)
    if (!fate.won) lost.push_back(std::move(fate.shownLoss));
  std::stable_sort(lost.begin(), lost.end(), [](const LoggedDeal& a, const LoggedDeal& b) {
    return a.date + a.time > b.date + b.time;
  });
  return lost;
}
