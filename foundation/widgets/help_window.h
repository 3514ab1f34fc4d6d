#pragma once
// The program's help: HTML topics found by context number and shown in a
// help window. Each named window of the help file ("rules", "proc",
// "refer") is one window, reused for every topic shown in it. Topics come
// from providers (the games' rules pages, the program's own pages); a link
// "help:NNNN" opens topic NNNN in the same window.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QTextBrowser;
class QPushButton;

struct HelpTopic {
  QString title;
  QString html;  // the body of the page
};

// Answers the topics it knows; nothing for the others.
using HelpTopicProvider = std::function<std::optional<HelpTopic>(int context)>;

// Adds a provider; the first that knows a context gives its topic.
void AddHelpTopicProvider(HelpTopicProvider provider);
// Removes every provider and closes the windows (tests, shutdown).
void ResetHelp();

// The topic of a context, or the page that says it is missing.
HelpTopic FindHelpTopic(int context);

class THelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit THelpWindow(const QString& windowName, QWidget* owner = nullptr);

  QTextBrowser* txtTopic;
  QPushButton *btnContents, *btnBack, *btnForward;

  void ShowTopic(int context);
  int CurrentContext() const { return context_; }

 private:
  QString name_;
  int context_ = -1;
};

// Shows the topic in the named window (created on first use) and raises it.
THelpWindow* ShowHelpTopic(const std::string& window, int context);
// The named window, null when it was never opened.
THelpWindow* FindHelpWindow(const std::string& window);

// The context of the help's contents page.
inline constexpr int kHelpContentsContext = 1;
