#!/usr/bin/env bash
# The settings check reports each numbered use of a field, each key spelled
# outside its table and each field read or set as its stored text, and only
# those.
set -u
checker="$1/scripts/check-named-settings"
fixtures="$1/tests/fixtures/named_settings"
status=0

out=$("$checker" "$fixtures/bare")
if [[ $? -ne 1 ]]; then echo "numbered uses were not refused"; status=1; fi
for line in 4 5 6 7 8 9 10; do
  if ! grep -q "bare_uses.cpp:$line:" <<<"$out"; then echo "line $line of bare_uses.cpp not reported"; status=1; fi
done
if grep -q "bare_uses.cpp:[123]:" <<<"$out"; then echo "a comment line was reported"; status=1; fi

out=$("$checker" "$fixtures/spelled")
if [[ $? -ne 1 ]]; then echo "spelled keys were not refused"; status=1; fi
for line in 4 5 6 7 8; do
  if ! grep -q "spelled_keys.cpp:$line:" <<<"$out"; then echo "line $line of spelled_keys.cpp not reported"; status=1; fi
done
if grep -qE "spelled_keys.cpp:[1239]:" <<<"$out"; then echo "a comment or a line without a key was reported"; status=1; fi

out=$("$checker" "$fixtures/as_text")
if [[ $? -ne 1 ]]; then echo "fields read as their text were not refused"; status=1; fi
for line in 4 5 6 7 8 9 10 11 12; do
  if ! grep -q "text_uses.cpp:$line:" <<<"$out"; then echo "line $line of text_uses.cpp not reported"; status=1; fi
done
if grep -qE "text_uses.cpp:([123]|1[3-9]):" <<<"$out"; then echo "a comment, a text field or an accessor was reported"; status=1; fi

out=$("$checker" "$fixtures/named")
if [[ $? -ne 0 ]]; then echo "named uses were refused:"; echo "$out"; status=1; fi
exit $status
