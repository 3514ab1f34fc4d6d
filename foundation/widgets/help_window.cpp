#include "foundation/widgets/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/widgets/main_windows.h"

namespace {

std::vector<HelpTopicProvider>& Providers() {
  static std::vector<HelpTopicProvider> providers;
  return providers;
}

std::map<std::string, THelpWindow*>& Windows() {
  static std::map<std::string, THelpWindow*> windows;
  return windows;
}

QString WindowCaption(const QString& name) {
  if (name == "rules") return "Quillbay 2001 Help - Rules";
  if (name == "proc") return "Quillbay 2001 Help - How to";
  if (name == "refer") return "Quillbay 2001 Help - Reference";
  return "Quillbay 2001 Help";
}

// The look every page shares.
const char* kStyle =
    "body { font-family: sans-serif; font-size: 10pt; color: #202020; margin: 8px; }"
    "h1 { font-size: 16pt; color: #1d5b2a; margin-bottom: 4px; }"
    "h2 { font-size: 12pt; color: #1d5b2a; margin-top: 14px; margin-bottom: 4px; }"
    "p, li { line-height: 130%; }"
    "table.facts td { padding: 2px 10px 2px 0; }"
    "td.k { color: #555555; }"
    "a { color: #1a4f9c; }";

// Reads "help:NNNN" pages from the providers, so that Back and Forward
// move through the topics as through any pages.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::HtmlResource && name.scheme() == "help")
      return FindHelpTopic(name.path().toInt()).html;
    return QTextBrowser::loadResource(type, name);
  }
};

}  // namespace

void AddHelpTopicProvider(HelpTopicProvider provider) { Providers().push_back(std::move(provider)); }

void ResetHelp() {
  Providers().clear();
  const std::map<std::string, THelpWindow*> windows = std::exchange(Windows(), {});
  for (auto& [name, window] : windows) delete window;
}

HelpTopic FindHelpTopic(int context) {
  for (const HelpTopicProvider& provider : Providers())
    if (std::optional<HelpTopic> topic = provider(context)) return *topic;
  return {"Topic not found",
          QString("<h1>Topic not found</h1><p>The help has no topic %1.</p>"
                  "<p><a href=\"help:%2\">Help contents</a></p>")
              .arg(context)
              .arg(kHelpContentsContext)};
}

THelpWindow::THelpWindow(const QString& windowName, QWidget* owner) : QDialog(owner), name_(windowName) {
  setObjectName("frmHelp_" + windowName);
  setWindowTitle(WindowCaption(windowName));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* bar = new QHBoxLayout;
  btnContents = new QPushButton("&Contents", this);
  btnBack = new QPushButton("&Back", this);
  btnForward = new QPushButton("&Forward", this);
  for (QPushButton* b : {btnContents, btnBack, btnForward}) {
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  bar->addStretch(1);
  layout->addLayout(bar);
  txtTopic = new HelpBrowser(this);
  txtTopic->setObjectName("txtTopic");
  txtTopic->setOpenLinks(false);
  txtTopic->document()->setDefaultStyleSheet(kStyle);
  layout->addWidget(txtTopic, 1);
  btnBack->setEnabled(false);
  btnForward->setEnabled(false);
  connect(txtTopic, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == "help") ShowTopic(url.path().toInt());
  });
  connect(btnContents, &QPushButton::clicked, this, [this] { ShowTopic(kHelpContentsContext); });
  connect(btnBack, &QPushButton::clicked, txtTopic, &QTextBrowser::backward);
  connect(btnForward, &QPushButton::clicked, txtTopic, &QTextBrowser::forward);
  connect(txtTopic, &QTextBrowser::backwardAvailable, btnBack, &QPushButton::setEnabled);
  connect(txtTopic, &QTextBrowser::forwardAvailable, btnForward, &QPushButton::setEnabled);
  connect(txtTopic, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    if (url.scheme() != "help") return;
    context_ = url.path().toInt();
    setWindowTitle(WindowCaption(name_) + " - " + FindHelpTopic(context_).title);
  });
  resize(560, 620);
}

void THelpWindow::ShowTopic(int context) {
  const QUrl url(QString("help:%1").arg(context));
  if (txtTopic->source() == url)
    txtTopic->reload();  // the topic may have changed (a game's rules)
  else
    txtTopic->setSource(url, QTextDocument::HtmlResource);
}

namespace {

// A modal dialog blocks every window but its own: a help window it asks for
// becomes its child window, above it and taking input; when the dialog is
// done the help window goes back to the main window, still open.
void PlaceAboveCaller(THelpWindow* form) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == form) return;
  QWidget* owner = modal ? modal : MainForm();
  if (form->parentWidget() == owner) return;
  const QRect where = form->geometry();
  const bool wasShown = form->isVisible();
  form->setParent(owner, form->windowFlags());
  if (wasShown) form->setGeometry(where);
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    QObject::connect(dialog, &QDialog::finished, form, [form, dialog] {
      if (form->parentWidget() != dialog) return;
      const bool shown = form->isVisible();
      const QRect at = form->geometry();
      form->setParent(MainForm(), form->windowFlags());
      form->setGeometry(at);
      if (shown) form->show();
    }, Qt::SingleShotConnection);
  }
}

}  // namespace

THelpWindow* ShowHelpTopic(const std::string& window, int context) {
  THelpWindow*& form = Windows()[window];
  if (!form) {
    form = new THelpWindow(QString::fromStdString(window), MainForm());
    // A caller's dialog deleted with its help window still a child of it.
    QObject::connect(form, &QObject::destroyed, [window] {
      auto found = Windows().find(window);
      if (found != Windows().end()) Windows().erase(found);
    });
  }
  PlaceAboveCaller(form);
  form->ShowTopic(context);
  form->show();
  form->raise();
  form->activateWindow();
  return form;
}

THelpWindow* FindHelpWindow(const std::string& window) {
  auto found = Windows().find(window);
  return found == Windows().end() ? nullptr : found->second;
}
