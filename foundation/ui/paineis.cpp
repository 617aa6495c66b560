#include "foundation/ui/paineis.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <iterator>

#include "foundation/ui/conteudo_janela.h"
#include "foundation/ui/form.h"
#include "foundation/ui/teclas_formulario.h"

namespace {
constexpr int Margem = 8;

void Centralizar(QWidget& w) {
  const QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return;
  const QRect r = tela->availableGeometry();
  w.move(r.x() + (r.width() - w.width()) / 2, r.y() + (r.height() - w.height()) / 2);
}

void Acomodar(TForm& dialogo, QWidget& painel, const QString& legenda) {
  dialogo.setWindowFlags((dialogo.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  painel.setParent(&dialogo);
  painel.move(Margem, Margem);
  painel.show();
  AcomodarPainel(painel);
  dialogo.setFixedSize(painel.width() + 2 * Margem, painel.height() + 2 * Margem);
  Centralizar(dialogo);
  dialogo.SetCaption(legenda);
  AnexarTeclasFormulario(dialogo);
}

void Devolver(QWidget* painel, QWidget* pai) {
  if (!painel) return;
  painel->hide();
  painel->setParent(pai);
}
}  // namespace

TForm* AbrirPainelDialogo(QWidget* dono, QWidget* painel, const QString& legenda) {
  auto* dialogo = new TForm(dono);
  Acomodar(*dialogo, *painel, legenda);
  return dialogo;
}

void FecharPainelDialogo(TForm* dialogo, QWidget* pai, QWidget* painel) {
  Devolver(painel, pai);
  if (!dialogo) return;
  dialogo->hide();
  dialogo->deleteLater();   // the close may come from a button of the dialog itself
}

int ExibirPainelModal(QWidget* painel, const QString& legenda, const QString& nomeFormulario) {
  QPointer<QWidget> pai = painel->parentWidget();
  auto* dialogo = new TForm;
  // The panel goes back to its form also when the run raises.
  struct Devolucao {
    TForm* dialogo;
    QPointer<QWidget> pai, painel;
    ~Devolucao() { FecharPainelDialogo(dialogo, pai, painel); }
  } devolucao{dialogo, pai, painel};
  dialogo->SetName(nomeFormulario);
  Acomodar(*dialogo, *painel, legenda);
  return dialogo->ShowModal();
}

void LigarBotoesPainel(QPushButton* confirmar, QPushButton* cancelar, std::function<bool()> aceitar) {
  for (const auto& [botao, resultado] : {std::pair{confirmar, mrOk}, std::pair{cancelar, mrCancel}}) {
    if (!botao) continue;   // a panel with one button only
    const std::function<bool()> conferir = resultado == mrOk ? aceitar : std::function<bool()>();
    QObject::connect(botao, &QPushButton::clicked, botao, [botao, resultado, conferir] {
      if (conferir && !conferir()) return;
      if (TForm* f = FormularioDe(botao)) f->SetModalResult(resultado);
    });
  }
}

void EmpilharPainel(QWidget& painel, std::initializer_list<QWidget*> partes, std::initializer_list<QWidget*> botoes) {
  constexpr int kBotoesEMargens = 60, kAcimaDosBotoes = 16, kEntreBotoes = 6;
  const auto tamanho = [](const QWidget& w) {
    return w.layout() ? w.sizeHint().expandedTo(w.minimumSizeHint()) : w.size().expandedTo(w.minimumSize());
  };
  int largura = 0, larguraBotoes = 0;
  for (const QWidget* parte : partes)
    if (parte && !parte->isHidden()) largura = std::max(largura, tamanho(*parte).width());
  for (const QWidget* b : botoes) larguraBotoes += b->sizeHint().width() + kEntreBotoes;
  largura = std::max(largura, larguraBotoes);
  int y = 0;
  for (QWidget* parte : partes) {
    if (!parte || parte->isHidden()) continue;
    const QSize t = tamanho(*parte);
    parte->setGeometry(0, y, parte->layout() ? largura : t.width(), t.height());
    y += t.height();
  }
  int x = largura;
  for (auto b = std::rbegin(botoes); b != std::rend(botoes); ++b) {
    const QSize d = (*b)->sizeHint();
    x -= d.width();
    (*b)->setGeometry(x, y + kAcimaDosBotoes, d.width(), d.height());
    x -= kEntreBotoes;
  }
  painel.setFixedSize(largura, y + kBotoesEMargens);
}
