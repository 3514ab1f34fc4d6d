// The comments' own RTF: what the window writes reads back the same, and
// files of word processors read as their text with its three styles.
#include "shell/rtf_text.h"

#include <gtest/gtest.h>

namespace {

// Builds one run from a UTF-16 literal, read up to its terminating zero, so a run made here cannot
// hold a zero character. The flags stand in the order bold, italic, underline.
RtfRun Text(const char16_t* text, bool bold = false, bool italic = false, bool underline = false) {
  return RtfRun{QString::fromUtf16(text), bold, italic, underline};
}

// The nested braces of a document are its paragraphs, then the runs of each; an empty pair among
// the paragraphs is a paragraph without runs.
struct RoundTripCase {
  const char* what;
  RtfDocument document;
};

TEST(RtfText, WrittenNotesReadBackUnchanged) {
  const RoundTripCase cases[] = {
      {"styles switched within and across paragraphs",
       {{{Text(u"plain "), Text(u"bold", true), Text(u" both", true, true), Text(u" all", true, true, true)},
         {Text(u"underlined only", false, false, true), Text(u" then plain")},
         {Text(u"italic", false, true)}}}},
      {"accented letters of the code page",
       {{{Text(u"Caf\u00e9 na\u00efve \u00c5ngstr\u00f6m \u0153uvre \u20ac5 \u00bf\u00f1?")}}}},
      {"characters beyond the code page, a surrogate pair among them",
       {{{Text(u"\u03a9mega \u4e2d\u6587 \U0001F0A1 \u2028next", true)}}}},
      {"RTF's own characters and a tab",
       {{{Text(u"back\\slash {braces} \ttab")}, {Text(u"\\b not a control word")}}}},
      {"empty paragraphs between and at the end",
       {{{Text(u"first")}, {}, {Text(u"third", false, true)}, {}}}},
      {"a leading blank after a style switch", {{{Text(u"x"), Text(u" spaced", true), Text(u"  two")}}}},
  };
  for (const RoundTripCase& c : cases) {
    const std::string bytes = RtfWrite(c.document);
    // The byte is taken as unsigned on purpose: as a signed char, 0xE9 would be negative and pass
    // the comparison with 0x80.
    for (unsigned char byte : bytes) ASSERT_LT(byte, 0x80) << c.what << ": the file is plain ASCII";
    EXPECT_EQ(RtfRead(bytes), c.document) << c.what << "\n" << bytes;
    // U+2028 is 8232 in decimal, so this is the escape a line break would get if it were treated
    // like other characters beyond the code page.
    EXPECT_EQ(bytes.find("\\u8232"), std::string::npos) << c.what << ": a line break is written as \\line";
  }
}

TEST(RtfText, CodePageLettersAreWrittenAsHexAndOthersAsUnicode) {
  // In code page 1252 the letter U+00E9 is byte e9 and the euro sign U+20AC is byte 80. Omega,
  // U+03A9, has no byte there, so it goes out as decimal 937 with a question mark for readers
  // without Unicode.
  const std::string bytes = RtfWrite({{{Text(u"\u00e9\u20ac\u03a9")}}});
  EXPECT_NE(bytes.find("\\'e9\\'80\\u937?"), std::string::npos) << bytes;
  // A reverse search from position 0 can match only at the start, so this asks that the file begin
  // with the header.
  EXPECT_EQ(bytes.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
}

TEST(RtfText, WordProcessorFileReadsAsItsTextAndStyles) {
  const std::string file =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1 Symbol;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Some Editor 5.1;}{\\info{\\author Someone}}\\viewkind4\\uc1\\pard\\cf1\\lang1040\\f0\\fs20 "
      "Partita {\\b vinta} in 3\\'b4\\u8364?\\par\r\n"
      "\\pard\\i corsivo\\i0  e \\ul sottolineato\\ulnone\\tab fine\\line next\\par\r\n"
      "{\\pict\\wmetafile8 0102030405}\\uc2\\u20013 ??x{\\*\\unknown hidden}\\plain\\~\\emdash\\par\r\n}";
  // Neighbouring text of one style is expected as a single run, whether it came as letters, hex or
  // Unicode escapes. The \par before the closing brace ends the third paragraph and opens no
  // fourth.
  const RtfDocument expected{{{Text(u"Partita "), Text(u"vinta", true), Text(u" in 3\u00b4\u20ac")},
                              {Text(u"corsivo", false, true), Text(u" e "), Text(u"sottolineato", false, false, true),
                               Text(u"\tfine\u2028next")},
                              {Text(u"\u4e2dx\u00a0\u2014")}}};
  EXPECT_EQ(RtfRead(file), expected);
}

TEST(RtfText, TextThatIsNotRtfOpensAsPlainLines) {
  // The lone byte e8 is not valid UTF-8; it is expected as its code page letter. The last line end
  // adds no empty paragraph.
  const RtfDocument read = RtfRead("first line\r\nsecond \xe8 line\r\n");
  EXPECT_EQ(read, (RtfDocument{{{Text(u"first line")}, {Text(u"second \u00e8 line")}}}));
  EXPECT_TRUE(RtfRead("").IsEmpty());
  EXPECT_TRUE(RtfRead(RtfWrite({})).IsEmpty());
}

// Writing back what was read must lose no more than formatting: a file with
// parts this model cannot hold is marked as not read whole.
TEST(RtfText, PartsLeftOutMarkTheReadingAsNotWhole) {
  // Made of another letter than the long texts, so a single character kept past the limit would
  // show in the comparison.
  const std::string pad(40, 'a');
  struct Case {
    const char* what;
    std::string bytes;
    bool whole;
    QString text;
  };
  // Font and colour tables and the generator note may go without the reading counting as partial,
  // while pictures, headers and unknown optional groups may not. The limit is inclusive: exactly
  // kMostRtfCharacters is whole, 40 more are cut back to it.
  const Case cases[] = {
      {"our own file", RtfWrite({{{Text(u"note")}}}), true, QStringLiteral("note")},
      {"a word processor's tables and settings",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator Riched20 10.0;}"
       "\\viewkind4\\uc1\\pard\\f0\\fs20 note\\par}",
       true, QStringLiteral("note")},
      {"a picture", "{\\rtf1 note{\\pict\\pngblip 89504e470d0a1a0a}}", false, QStringLiteral("note")},
      {"a picture for new readers", "{\\rtf1 note{\\*\\shppict{\\pict\\pngblip 8950}}}", false, QStringLiteral("note")},
      {"a header", "{\\rtf1{\\header page head}note}", false, QStringLiteral("note")},
      {"an optional part this reader does not know", "{\\rtf1 note{\\*\\mystery kept text}}", false,
       QStringLiteral("note")},
      {"plain text longer than notes hold", std::string(kMostRtfCharacters, 'x') + pad, false,
       QString(kMostRtfCharacters, QLatin1Char('x'))},
      {"rich text longer than notes hold", "{\\rtf1 " + std::string(kMostRtfCharacters, 'y') + pad + "}", false,
       QString(kMostRtfCharacters, QLatin1Char('y'))},
      {"plain text just within", std::string(kMostRtfCharacters, 'z'), true,
       QString(kMostRtfCharacters, QLatin1Char('z'))},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what is expected, so a reading that never sets it fails the check.
    bool whole = !c.whole;
    const RtfDocument read = RtfRead(c.bytes, &whole);
    EXPECT_EQ(whole, c.whole) << c.what;
    EXPECT_EQ(read.PlainText(), c.text) << c.what;
  }
}

TEST(RtfText, DamagedFilesReadWithoutFault) {
  // Unbalanced groups, a cut-off escape and a huge number end the text, no more.
  for (const char* damaged : {"{\\rtf1 abc}}}} def", "{\\rtf1 {{{ text", "{\\rtf1 end\\'4", "{\\rtf1 \\u99999999999 x",
                              "{\\rtf1 \\", "{\\rtf1\\uc-5\\u65 z}"}) {
    const RtfDocument read = RtfRead(damaged);
    // None of these samples holds a \par, so more than one paragraph would be made up; none at all
    // is accepted too.
    EXPECT_LE(read.paragraphs.size(), 1u) << damaged;
  }
  // The surplus closing braces are dropped and the text after them is still read, its leading
  // blank included.
  EXPECT_EQ(RtfRead("{\\rtf1 abc}}}} def").PlainText(), QStringLiteral("abc def"));
}

}  // namespace
