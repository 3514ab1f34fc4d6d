#include "shell/rtf_text.h"

#include <cctype>
#include <cstdint>
#include <set>

#include "platform/ansi_text.h"
#include "platform/file_io.h"

namespace {

// A line break within a paragraph, as the editor keeps it.
constexpr char16_t kLineBreak = 0x2028;

// The document's opening: Windows-1252 text, one sans-serif font of 8 points
// (\fs counts half points), one fallback character after each \u.
constexpr std::string_view kRtfHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs16 ";

bool IsRtf(std::string_view bytes) {
  size_t start = 0;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
  while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start]))) ++start;
  return bytes.substr(start, 5) == "{\\rtf";
}

// --- Writing ---

void AppendSwitch(std::string& out, bool was, bool now, const char* on, const char* off) {
  if (was == now) return;
  out += now ? on : off;
}

void AppendEscaped(std::string& out, const QString& text) {
  static const char* hex = "0123456789abcdef";
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u == kLineBreak) {
      out += "\\line ";
    } else if (u >= 0x20 && u < 0x7F) {
      out += static_cast<char>(u);
    } else if (u < 0x20 || u == 0x7F) {
      // Control characters have no place in the notes.
    } else {
      const std::string ansi = platform::ToAnsi(QString(ch));
      if (ansi.size() == 1 && ansi != "?") {
        const auto byte = static_cast<unsigned char>(ansi[0]);
        out += "\\'";
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
      } else {
        // \u takes a signed 16-bit number; '?' is the fallback for readers
        // that know no Unicode.
        out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
      }
    }
  }
}

// --- Reading ---

struct ReadState {
  bool bold = false, italic = false, underline = false;
  int unicodeSkip = 1;    // \ucN: characters that follow a \u as its fallback
  bool skip = false;      // inside a destination whose text is not shown
  bool optional = false;  // after "\*": the next control word names a destination
};

// Groups whose contents are not text of the document: tables and settings
// of the word processor that wrote the file, which the notes do without.
const std::set<std::string>& FormattingDestinations() {
  static const std::set<std::string> names = {
      "fonttbl",  "colortbl",  "stylesheet", "info",      "fldinst", "listtable", "listoverridetable",
      "generator", "xmlnstbl", "themedata",  "colorschememapping",   "latentstyles", "datastore",
      "rsidtbl",  "mmathPr",   "pgdsctbl",   "filetbl",   "revtbl",  "bkmkstart", "bkmkend"};
  return names;
}

// Groups that hold the user's own content this model has no place for.
const std::set<std::string>& ContentDestinations() {
  static const std::set<std::string> names = {
      "pict",    "object",  "header",  "footer",   "headerl",    "headerr",   "headerf",
      "footerl", "footerr", "footerf", "footnote", "annotation", "nonshppict"};
  return names;
}

class RtfReader {
 public:
  explicit RtfReader(std::string_view bytes) : in_(bytes) {}

  // False when something was left out that writing back would lose.
  bool Whole() const { return whole_; }

  RtfDocument Read() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        stack_.push_back(state_);
      } else if (c == '}') {
        if (!stack_.empty()) {
          state_ = stack_.back();
          stack_.pop_back();
        }
      } else if (c == '\\') {
        ControlSymbolOrWord();
      } else if (c == '\r' || c == '\n') {
        // Line ends of the file are not text.
      } else {
        AppendAnsi(c);
      }
    }
    document_.paragraphs.push_back(std::move(paragraph_));
    if (document_.IsEmpty()) document_.paragraphs.clear();
    return std::move(document_);
  }

 private:
  void Append(QChar ch) {
    if (state_.skip) return;
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (characters_ >= kMostRtfCharacters) {
      whole_ = false;
      return;
    }
    ++characters_;
    RtfRun style;
    style.bold = state_.bold;
    style.italic = state_.italic;
    style.underline = state_.underline;
    if (paragraph_.empty() || !paragraph_.back().SameStyle(style)) paragraph_.push_back(style);
    paragraph_.back().text += ch;
  }
  void AppendAnsi(char byte) {
    if (state_.skip) return;  // the bulk of a picture's hex digits
    const QString text = platform::FromAnsi(std::string_view(&byte, 1));
    if (!text.isEmpty()) Append(text[0]);
  }
  void EndParagraph() {
    if (state_.skip) return;
    pendingSkip_ = 0;
    document_.paragraphs.push_back(std::move(paragraph_));
    paragraph_.clear();
  }

  void ControlSymbolOrWord() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    std::string word;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) word += in_[pos_++];
    bool hasParam = false;
    long param = 0;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      hasParam = true;
      if (param < 1000000) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the word's delimiter
    ControlWord(word, hasParam, static_cast<int>(param));
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}': Append(QLatin1Char(c)); break;
      case '~': Append(QChar(0x00A0)); break;
      case '_': Append(QLatin1Char('-')); break;
      case '*': state_.optional = true; break;  // an optional destination follows
      case '\r':
      case '\n': EndParagraph(); break;
      case '\'': {
        if (pos_ + 2 <= in_.size()) {
          bool ok = false;
          const int value = QString::fromLatin1(in_.substr(pos_, 2).data(), 2).toInt(&ok, 16);
          pos_ += 2;
          if (ok) AppendAnsi(static_cast<char>(value));
        }
        break;
      }
      default: break;  // \- optional hyphen and the like show nothing
    }
  }

  void ControlWord(const std::string& word, bool hasParam, int param) {
    const bool on = !hasParam || param != 0;
    const bool optional = state_.optional;
    state_.optional = false;
    if (FormattingDestinations().count(word)) {
      state_.skip = true;
    } else if (ContentDestinations().count(word) || optional) {
      // An optional destination this reader does not know may hold anything.
      if (!state_.skip) whole_ = false;
      state_.skip = true;
    } else if (word == "b") state_.bold = on;
    else if (word == "i") state_.italic = on;
    else if (word == "ul") state_.underline = on;
    else if (word == "ulnone") state_.underline = false;
    else if (word == "plain") state_.bold = state_.italic = state_.underline = false;
    else if (word == "par") EndParagraph();
    else if (word == "line") Append(QChar(kLineBreak));
    else if (word == "tab") Append(QLatin1Char('\t'));
    else if (word == "uc" && hasParam) state_.unicodeSkip = std::max(0, param);
    else if (word == "u" && hasParam) {
      Append(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
      pendingSkip_ = state_.unicodeSkip;
    } else if (word == "emdash") Append(QChar(0x2014));
    else if (word == "endash") Append(QChar(0x2013));
    else if (word == "bullet") Append(QChar(0x2022));
    else if (word == "lquote") Append(QChar(0x2018));
    else if (word == "rquote") Append(QChar(0x2019));
    else if (word == "ldblquote") Append(QChar(0x201C));
    else if (word == "rdblquote") Append(QChar(0x201D));
  }

  std::string_view in_;
  size_t pos_ = 0;
  ReadState state_;
  std::vector<ReadState> stack_;
  int pendingSkip_ = 0;
  int characters_ = 0;
  bool whole_ = true;
  RtfParagraph paragraph_;
  RtfDocument document_;
};

RtfDocument ReadPlainText(std::string_view bytes, bool& whole) {
  RtfDocument document;
  if (bytes.size() > static_cast<size_t>(kMostRtfCharacters)) {
    bytes = bytes.substr(0, static_cast<size_t>(kMostRtfCharacters));
    whole = false;
  }
  for (const std::string& line : platform::SplitLines(bytes)) {
    RtfParagraph paragraph;
    if (!line.empty()) paragraph.push_back(RtfRun{platform::FromAnsi(line)});
    document.paragraphs.push_back(std::move(paragraph));
  }
  if (document.IsEmpty()) document.paragraphs.clear();
  return document;
}

}  // namespace

bool RtfDocument::IsEmpty() const {
  for (const RtfParagraph& paragraph : paragraphs)
    for (const RtfRun& run : paragraph)
      if (!run.text.isEmpty()) return false;
  return true;
}

QString RtfDocument::PlainText() const {
  QString text;
  for (size_t p = 0; p < paragraphs.size(); ++p) {
    if (p > 0) text += QLatin1Char('\n');
    for (const RtfRun& run : paragraphs[p]) text += run.text;
  }
  return text;
}

std::string RtfWrite(const RtfDocument& document) {
  std::string out(kRtfHeader);
  RtfRun current;
  for (size_t p = 0; p < document.paragraphs.size(); ++p) {
    if (p > 0) out += "\\par\r\n";
    for (const RtfRun& run : document.paragraphs[p]) {
      if (run.text.isEmpty()) continue;
      const size_t before = out.size();
      AppendSwitch(out, current.bold, run.bold, "\\b", "\\b0");
      AppendSwitch(out, current.italic, run.italic, "\\i", "\\i0");
      AppendSwitch(out, current.underline, run.underline, "\\ul", "\\ulnone");
      if (out.size() != before) out += ' ';  // the last control word's delimiter
      current = run;
      AppendEscaped(out, run.text);
    }
  }
  out += "\\par\r\n}\r\n";
  return out;
}

RtfDocument RtfRead(std::string_view bytes, bool* whole) {
  bool all = true;
  if (whole) *whole = true;
  if (!IsRtf(bytes)) {
    RtfDocument plain = ReadPlainText(bytes, all);
    if (whole) *whole = all;
    return plain;
  }
  RtfReader reader(bytes);
  RtfDocument document = reader.Read();
  if (whole) *whole = reader.Whole();
  // The writer closes the last paragraph with \par, as word processors do:
  // that closing mark opens no paragraph of its own.
  if (document.paragraphs.size() > 1 && document.paragraphs.back().empty()) document.paragraphs.pop_back();
  return document;
}
