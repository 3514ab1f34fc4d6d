// The comments reader: RTF (or plain text) notes as any word processor or
// editor may have left them.
//
// Properties: what was read stays within the text notes can hold; notes
// written back read as whole and, once written, read back as themselves.
#include "fuzz/fuzz_support.h"
#include "shell/rtf_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool whole = false;
  const RtfDocument read = RtfRead(bytes, &whole);
  if (read.PlainText().size() > kMostRtfCharacters + static_cast<qsizetype>(read.paragraphs.size()))
    FUZZ_PROPERTY_BROKEN();
  // The writer leaves out what notes cannot hold (control characters); from
  // then on a document goes round unchanged.
  bool writtenWhole = false;
  const RtfDocument written = RtfRead(RtfWrite(read), &writtenWhole);
  if (!writtenWhole) FUZZ_PROPERTY_BROKEN();
  if (RtfRead(RtfWrite(written)) != written) FUZZ_PROPERTY_BROKEN();
  return 0;
}
