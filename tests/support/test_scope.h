#pragma once
// The context of a test's queued calls (QTimer::singleShot and the like): it
// goes when the test ends, and every call still queued on it goes with it,
// so that no call meant for one test runs in the next one, on what the first
// has freed.
#include <QObject>

namespace qbtest {

inline QObject*& TestScopeObject() {
  static QObject* scope = nullptr;
  return scope;
}

inline QObject* TestScope() {
  if (!TestScopeObject()) TestScopeObject() = new QObject;
  return TestScopeObject();
}

// Called by the test main after each test.
inline void EndTestScope() {
  delete TestScopeObject();
  TestScopeObject() = nullptr;
}

}  // namespace qbtest
