#pragma once
// The rich text of the game comments, as the comments window edits it: runs
// of text that are bold, italic or underlined, in paragraphs. RtfWrite turns
// it into an RTF file that word processors open; RtfRead reads such a file
// back, keeping what this model holds and skipping every other group and
// control word (fonts, colours, pictures, document information).
#include <QString>
#include <string>
#include <string_view>
#include <vector>

struct RtfRun {
  QString text;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  bool SameStyle(const RtfRun& other) const {
    return bold == other.bold && italic == other.italic && underline == other.underline;
  }
  bool operator==(const RtfRun& other) const { return text == other.text && SameStyle(other); }
};

// One paragraph: its runs in order (none for an empty paragraph).
using RtfParagraph = std::vector<RtfRun>;

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;

  // No character at all (an empty document has no paragraph or only empty ones).
  bool IsEmpty() const;
  QString PlainText() const;  // paragraphs joined by "\n"
  bool operator==(const RtfDocument& other) const { return paragraphs == other.paragraphs; }
};

// The document as RTF bytes (ASCII only: characters of the Windows-1252 code
// page as \'hh, others as \uN).
std::string RtfWrite(const RtfDocument& document);

// More text than notes typed by hand can hold (about a hundred pages): a file
// with more is read only this far.
inline constexpr int kMostRtfCharacters = 256 * 1024;

// What the bytes hold. Text that is not RTF at all (no "{\rtf" at its start)
// is read as plain Windows-1252 text, one paragraph per line, so a notes file
// written by hand still opens. `whole` is false when writing the document
// back would lose more than formatting: a picture, an object, headers,
// footers, notes or other parts this model has no place for, or the text past
// kMostRtfCharacters.
RtfDocument RtfRead(std::string_view bytes, bool* whole = nullptr);
