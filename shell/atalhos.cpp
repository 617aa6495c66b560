#include "shell/atalhos.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>
#include <QTreeWidget>

#include "foundation/componente.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"

namespace {
const char* const kArquivo = "\\ini\\Atalhos.ini";
constexpr int TagAtalho = 10;
constexpr int LarguraRotulo = 124;
const int PapelItem = Qt::UserRole;

QString Secao() { return QStringLiteral("atalhos.") + Pg.gCodUsuario; }
QString SecaoDoAtalho(const QString& legenda) { return Secao() + QLatin1Char('.') + legenda; }

QFont FonteAtalho() {
  QFont f(QStringLiteral("Arial"), 10);
  f.setBold(true);
  return f;
}

void PintarDeBranco(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::ButtonText, Qt::white);
  w->setPalette(p);
  w->setFont(FonteAtalho());
}

// An item with sub-items is a QMenu with entries; the rest are leaves.
bool TemSubitens(const QAction* a) { return a->menu() && !a->menu()->actions().isEmpty(); }
QString NomeDoItem(const QAction* a) { return a->menu() ? a->menu()->objectName() : a->objectName(); }
bool Oferecido(const QAction* a) { return !a->isSeparator() && a->isVisible() && a->isEnabled(); }

void EncherArvore(const QList<QAction*>& entradas, QTreeWidgetItem* pai, QTreeWidget* arvore) {
  for (QAction* a : entradas) {
    if (!Oferecido(a)) continue;
    auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
    no->setText(0, SemAcelerador(a->text()));
    if (TemSubitens(a)) EncherArvore(a->menu()->actions(), no, arvore);
    else no->setData(0, PapelItem, QVariant::fromValue(static_cast<QObject*>(a)));
  }
}

void Folhas(const QList<QAction*>& entradas, const QString& nome, QList<QPointer<QAction>>& achadas) {
  for (QAction* a : entradas) {
    if (a->isSeparator()) continue;
    if (TemSubitens(a)) Folhas(a->menu()->actions(), nome, achadas);
    else if (NomeDoItem(a).compare(nome, Qt::CaseInsensitive) == 0) achadas << a;
  }
}

// The controls of the last drawing go away once control is back in the
// event loop (the click that redraws may come from one of them).
void ApagarAtalhos(QWidget& janela) {
  for (QWidget* w : janela.findChildren<QWidget*>()) {
    if (Tag(w) != TagAtalho || !(qobject_cast<QToolButton*>(w) || qobject_cast<QLabel*>(w))) continue;
    SetTag(w, 0);
    w->hide();
    w->deleteLater();
  }
}

QList<QToolButton*> BotoesDeAtalho(QWidget& janela) {
  QList<QToolButton*> botoes;
  for (QToolButton* b : janela.findChildren<QToolButton*>())
    if (Tag(b) == TagAtalho) botoes << b;
  return botoes;
}
}  // namespace

TAtalhos::TAtalhos(QMainWindow& janela, QWidget& pMen) : QObject(&janela), janela_(janela), pMen_(pMen) {
  tvAta_ = Componente<QTreeWidget>(&janela, QStringLiteral("tvAta"));
  if (!tvAta_) {
    tvAta_ = new QTreeWidget(&janela);
    tvAta_->setObjectName(QStringLiteral("tvAta"));
    tvAta_->setHeaderHidden(true);
    tvAta_->resize(320, 420);
    tvAta_->hide();
  }
  connect(tvAta_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) { tvAtaClick(no); });
}

QMenuBar* TAtalhos::Menu() const { return qobject_cast<QMenuBar*>(janela_.menuWidget()); }

void TAtalhos::Inserir1Click() {
  tvAta_->clear();
  if (QMenuBar* menu = Menu()) EncherArvore(menu->actions(), nullptr, tvAta_);
  TForm* dialogo = AbrirPainelDialogo(&janela_, tvAta_, QStringLiteral("Clique nos itens que deseja criar o atalho"));
  struct Devolver {
    TForm* dialogo;
    QWidget* janela;
    QWidget* arvore;
    ~Devolver() { FecharPainelDialogo(dialogo, janela, arvore); }
  } devolver{dialogo, &janela_, tvAta_};
  dialogo->ShowModal();
}

void TAtalhos::tvAtaClick(QTreeWidgetItem* no) {
  if (!no) return;
  if (auto* item = qobject_cast<QAction*>(no->data(0, PapelItem).value<QObject*>())) CadastrarAtalho(item);
}

void TAtalhos::CadastrarAtalho(QAction* item) {
  const QString legenda = SemAcelerador(item->text());
  {
    TPerfil ini(QString::fromLatin1(kArquivo));
    ini.WriteString(Secao(), legenda, QString());
    ini.WriteString(SecaoDoAtalho(legenda), QStringLiteral("Item"), NomeDoItem(item));
    ini.WriteString(SecaoDoAtalho(legenda), QStringLiteral("Caption"), legenda);
  }
  CriarAtalhos();
}

void TAtalhos::ExcluirAtalhos1Click() {
  for (QToolButton* b : BotoesDeAtalho(janela_)) {
    disconnect(b, &QToolButton::clicked, nullptr, nullptr);
    connect(b, &QToolButton::clicked, this, [this, b] { ExcluirAtalho(b); });
  }
  ExibirMensagem(QStringLiteral("Excluindo Atalho"), QStringLiteral("Clique no atalho que deseja excluir"), 4, 1);
}

void TAtalhos::ExcluirAtalho(QAbstractButton* botao) {
  const QString legenda = botao->toolTip();
  {
    TPerfil ini(QString::fromLatin1(kArquivo));
    ini.DeleteKey(Secao(), legenda);
    ini.EraseSection(SecaoDoAtalho(legenda));
  }
  CriarAtalhos();
}

void TAtalhos::CriarAtalhos() {
  ApagarAtalhos(janela_);
  if (Pg.gCodUsuario.isEmpty()) return;
  TPerfil ini(QString::fromLatin1(kArquivo));
  const QStringList chaves = ini.ReadSection(Secao());
  for (int i = 0; i < chaves.size(); ++i) {
    const QString legenda = ini.ReadString(SecaoDoAtalho(chaves[i]), QStringLiteral("Caption"));
    // The product register changed its name; the label follows from the
    // next drawing on.
    if (legenda == QLatin1String("Mercadoria"))
      ini.WriteString(SecaoDoAtalho(chaves[i]), QStringLiteral("Caption"), QStringLiteral("Produto"));
    DesenharAtalho(i, chaves[i], legenda);
  }
}

void TAtalhos::DesenharAtalho(int i, const QString& chave, const QString& legenda) {
  auto* botao = new QToolButton(&pMen_);
  botao->setAutoRaise(true);   // flat
  botao->setGeometry(8, 40 * i + 70, 130, 40);
  botao->setToolTip(chave);
  PintarDeBranco(botao);
  SetTag(botao, TagAtalho);
  connect(botao, &QToolButton::clicked, this, [this, botao] { AtalhoClick(botao); });

  auto* rotulo = new QLabel(legenda, &pMen_);
  PintarDeBranco(rotulo);
  rotulo->setAlignment(Qt::AlignCenter);
  rotulo->setWordWrap(true);
  rotulo->setAttribute(Qt::WA_TranslucentBackground);
  rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);   // the click goes to the button
  const QFontMetrics medida(rotulo->font());
  const int descida = medida.horizontalAdvance(legenda) <= LarguraRotulo ? medida.height() / 2 : 0;
  rotulo->setGeometry(11, 40 * i + 73 + descida, LarguraRotulo, 34);
  SetTag(rotulo, TagAtalho);
  botao->show();
  rotulo->show();
  rotulo->raise();
}

void TAtalhos::AtalhoClick(QAbstractButton* botao) {
  QPointer<QAbstractButton> b = botao;
  b->setEnabled(false);
  // The button comes back also when the item's command raised.
  struct Reabilitar {
    QPointer<QAbstractButton>& b;
    ~Reabilitar() {
      Relogio::Dormir(50);
      QApplication::processEvents();
      if (b) b->setEnabled(true);
    }
  } reabilitar{b};
  const QString legenda = SemAcelerador(b->toolTip());
  const QString item =
      TPerfil(QString::fromLatin1(kArquivo)).ReadString(SecaoDoAtalho(legenda), QStringLiteral("Item"));
  ExecutarItemMenu(item);
}

void TAtalhos::ExecutarItemMenu(const QString& nome) {
  QMenuBar* menu = Menu();
  if (!menu || nome.isEmpty()) return;
  QList<QPointer<QAction>> achadas;
  Folhas(menu->actions(), nome, achadas);
  for (const QPointer<QAction>& a : achadas)
    if (a) a->trigger();
}
